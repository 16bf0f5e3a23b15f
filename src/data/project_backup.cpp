#include "data/project_backup.h"

#include <string>

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/host.h"
#include "app/log.h"
#include "app/path.h"
#include "app/str_util.h"
#include "data/prj_option.h"
#include "data/project_paths.h"

namespace {

bool CanBackUp(ePath nFrom) { return !IsFatalError() && FileSystem().IsFolder(g_strPath[nFrom]); }

// A folder entry of the path table without its trailing separator, so that
// it also names a file of the same name.
std::string WithoutSeparator(ePath nFolder)
{
    std::string str = g_strPath[nFolder];
    if (EndsWithSeparator(str)) str.pop_back();
    return str;
}

}  // namespace

bool CreateDefaultData(tWnd hOwner)
{
    cFileSystem& fs = FileSystem();
    if (fs.IsFolder(g_strPath[kPathData])) return true;
    if (!fs.IsFolder(g_strPath[kPathDefault])) return false;
    if (ShowMessageBox(hOwner, "データが存在しません！デフォルトデータを作成しますか？\n", "デフォルトデータ作成の確認",
                       kMbYesNo) != kIdYes)
        return false;
    // A file in the data folder's place is the user's; leave it alone.
    if (fs.Exists(WithoutSeparator(kPathData))) return false;
    // The copy becomes the data folder only once it is complete, so that an
    // interrupted copy is never taken for the project's data.
    return CopyFolder(hOwner, g_strPath[kPathData], g_strPath[kPathDefault]) != 0;
}

bool BackupEditData(tWnd hOwner)
{
    if (!CanBackUp(kPathData)) return false;
    Host().ShowWaitMessage(hOwner, "エディットデータをバックアップしています...", "バックアップ");
    u32 bOk = CopyFolder(hOwner, g_strPath[kPathDataBackup], g_strPath[kPathData]);
    Host().CloseWaitMessage();
    return bOk != 0;
}

bool BackupEditorSettings(tWnd hOwner)
{
    return CanBackUp(kPathEData) && CopyFolder(hOwner, g_strPath[kPathEDataBackup], g_strPath[kPathEData]) != 0;
}

bool RecoverBackups()
{
    if (IsFatalError()) return false;
    const bool bData = RecoverFolderCopy(g_strPath[kPathDataBackup]) != 0;
    return RecoverFolderCopy(g_strPath[kPathEDataBackup]) != 0 && bData;
}

bool IsBackupDue(u32 dwIntervalHours, u32 dwLastMinutes, u32 dwNowMinutes)
{
    const s32 nDue = static_cast<s32>(dwIntervalHours * 60 + dwLastMinutes);
    const s32 nNow = static_cast<s32>(dwNowMinutes);
    return nNow >= nDue || nNow < static_cast<s32>(dwLastMinutes);
}

tStartFindings& StartFindings()
{
    static tStartFindings s_Findings;
    return s_Findings;
}

void NoteStartFinding(const std::string& strFile, eStartFinding eKind) { StartFindings().push_back({strFile, eKind}); }

const char* StartFindingText(eStartFinding eKind)
{
    switch (eKind) {
    case eStartFinding::kMissing: return DiskProblemText(eDiskProblem::kMissing);
    case eStartFinding::kRecovered: return "バックアップから復旧しました。";
    case eStartFinding::kSubstituted: return "「default」フォルダのファイルで補いました。";
    case eStartFinding::kDamaged: break;
    }
    return DiskProblemText(eDiskProblem::kNone);
}

eTimedBackup RunTimedBackup(tWnd hOwner, cPrjOption& options, u32 dwNowMinutes, const tStartFindings& findings)
{
    if (!options.m_dwBackupOn) return eTimedBackup::Off;
    if (!IsBackupDue(options.m_dwBackupInterval, options.m_dwLastBackup, dwNowMinutes)) return eTimedBackup::NotDue;
    // The backup folders hold the last good copies: a file this start could
    // not use as it was must not replace its copy there.
    if (!findings.empty()) {
        LogText("起動時に問題のあったファイルがあるため、バックアップを行いませんでした…");
        for (const cStartFinding& f : findings) LogPrintfBoth("  %s : %s", f.strFile.c_str(), StartFindingText(f.eKind));
        return eTimedBackup::Skipped;
    }
    // The options are saved with the new time first, so that the backup
    // holds it; a backup that fails puts the old time back, to be tried
    // again at the next start.
    const char* lpOptions = g_strPath[kPathPrjOption];
    const u32 dwPrevious = options.m_dwLastBackup;
    options.m_dwLastBackup = dwNowMinutes;
    std::vector<std::string> failures;
    auto fail = [&](const std::string& strLine) {
        LogText(strLine);
        failures.push_back(strLine);
    };
    const bool bSaved = options.SaveFile(lpOptions) != 0;
    if (!bSaved) fail(Format("%s の保存に失敗…", lpOptions));
    if (!BackupEditData(hOwner)) {
        fail("「data」フォルダのバックアップに失敗…");
        options.m_dwLastBackup = dwPrevious;
        if (bSaved && !options.SaveFile(lpOptions)) fail(Format("%s の保存に失敗…", lpOptions));
    }
    if (!BackupEditorSettings(hOwner)) fail("「e_data」フォルダのバックアップに失敗…");
    if (failures.empty()) return eTimedBackup::Done;
    // Under the fatal-error flag every save was refused and told already.
    if (IsFatalError()) return eTimedBackup::Failed;
    std::string strText = "バックアップを作成できませんでした！";
    for (const std::string& strLine : failures) strText += "\n" + strLine;
    strText += "\n前回のバックアップはそのまま残っています。";
    ShowMessageBox(hOwner, strText, "エラー", kMbOk);
    return eTimedBackup::Failed;
}
