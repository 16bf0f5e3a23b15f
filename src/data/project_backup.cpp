#include "data/project_backup.h"

#include <string>

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/host.h"
#include "app/log.h"
#include "app/path.h"
#include "app/str_util.h"
#include "data/data_kinds.h"
#include "data/file_messages.h"
#include "data/prj_option.h"
#include "data/project_paths.h"

namespace {

bool CanBackUp(ePath nFrom) { return !IsFatalError() && FileSystem().IsFolder(g_strPath[nFrom]); }

// Kept copies named in the message; the report log has them all.
constexpr size_t kNamedKeptCopies = 10;

// Every file below a folder, by its path below it.
bool ListFilesBelow(const std::string& strFolder, const std::string& strInner, std::vector<std::string>& files)
{
    std::vector<cDirEntry> entries;
    if (!FileSystem().ListFolder(strInner.empty() ? strFolder : strFolder + "\\" + strInner, entries)) return false;
    for (const cDirEntry& e : entries) {
        const std::string strPath = strInner.empty() ? e.strName : strInner + "\\" + e.strName;
        if (!e.bFolder)
            files.push_back(strPath);
        else if (!ListFilesBelow(strFolder, strPath, files))
            return false;
    }
    return true;
}

// The folders of a path below strRoot, made where missing.
bool MakeFoldersOf(const std::string& strRoot, const std::string& strInner)
{
    std::vector<std::string> folders;
    for (size_t n = FindLastSeparator(strInner); n != std::string::npos && n > 0; n = FindLastSeparator(strInner, n - 1))
        folders.push_back(strRoot + "\\" + strInner.substr(0, n));
    cFileSystem& fs = FileSystem();
    for (auto it = folders.rbegin(); it != folders.rend(); ++it)
        if (!fs.IsFolder(*it) && !fs.MakeFolder(*it)) return false;
    return true;
}

// A file gone from the new copy, or one that doesn't load as its kind,
// takes the previous backup's copy when that one loads: a backup never
// holds less that loads than the one it replaces.
bool KeepGoodCopies(eDataFolder eFolder, const std::string& strNew, const std::string& strPrevious, tKeptCopies& kept)
{
    cFileSystem& fs = FileSystem();
    std::vector<std::string> files;
    if (!fs.IsFolder(strPrevious)) return true;
    if (!ListFilesBelow(strPrevious, "", files)) return false;
    const std::string strFolder = eFolder == eDataFolder::kData ? g_strPath[kPathData] : g_strPath[kPathEData];
    for (const std::string& strInner : files) {
        const cDataKind kind = DataKindIn(eFolder, strInner);
        if (!kind.IsKnown()) continue;
        const std::string strTo = strNew + "\\" + strInner, strFrom = strPrevious + "\\" + strInner;
        const eFileProblem eWhy = CheckDataFile(kind, strTo);
        // A newer program's file is whole: it is the copy to keep.
        if (eWhy == eFileProblem::kNone || eWhy == eFileProblem::kNewer) continue;
        if (CheckDataFile(kind, strFrom) != eFileProblem::kNone) continue;
        if (fs.IsFolder(strTo) ? !DeleteFolderTree(strTo) : fs.Exists(strTo) && !fs.RemoveFile(strTo)) return false;
        if (!MakeFoldersOf(strNew, strInner) || !fs.CopyOneFile(strFrom, strTo)) return false;
        kept.push_back({strFolder + strInner, eWhy});
    }
    return true;
}

bool BackUp(tWnd hOwner, eDataFolder eFolder, ePath nTo, ePath nFrom, tKeptCopies* lpKept)
{
    tKeptCopies kept;
    const bool bOk = CopyFolder(hOwner, g_strPath[nTo], g_strPath[nFrom],
                                [&](const std::string& strNew, const std::string& strPrevious) {
                                    kept.clear();
                                    return KeepGoodCopies(eFolder, strNew, strPrevious, kept);
                                }) != 0;
    if (bOk && lpKept) lpKept->insert(lpKept->end(), kept.begin(), kept.end());
    return bOk;
}

// Each kept copy in the report log, and one message for them all.
void TellKeptCopies(tWnd hOwner, const tKeptCopies& kept)
{
    if (kept.empty()) return;
    std::string strText = "バックアップに使えないファイルがあったため、そのファイルは前回のバックアップのコピーを残しました！";
    for (size_t i = 0; i < kept.size(); ++i) {
        const char* lpWhy = FileProblemText(kept[i].eWhy);
        LogPrintfBoth("%s : %s前回のバックアップのコピーを残しました", kept[i].strFile.c_str(), lpWhy);
        if (i < kNamedKeptCopies) strText += Format("\n%s : %s", kept[i].strFile.c_str(), lpWhy);
    }
    if (kept.size() > kNamedKeptCopies) strText += Format("\nほか %u 件", static_cast<unsigned>(kept.size() - kNamedKeptCopies));
    strText += "\n残したコピーは「data_backup」フォルダ（エディタの設定は「e_data_backup」フォルダ）にあります。";
    ShowMessageBox(hOwner, strText, "エラー", kMbOk);
}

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

bool BackupEditData(tWnd hOwner, tKeptCopies* lpKept)
{
    if (!CanBackUp(kPathData)) return false;
    Host().ShowWaitMessage(hOwner, "エディットデータをバックアップしています...", "バックアップ");
    const bool bOk = BackUp(hOwner, eDataFolder::kData, kPathDataBackup, kPathData, lpKept);
    Host().CloseWaitMessage();
    return bOk;
}

bool BackupEditorSettings(tWnd hOwner, tKeptCopies* lpKept)
{
    return CanBackUp(kPathEData) && BackUp(hOwner, eDataFolder::kEditorData, kPathEDataBackup, kPathEData, lpKept);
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

eTimedBackup RunTimedBackup(tWnd hOwner, cPrjOption& options, u32 dwNowMinutes)
{
    if (!options.m_dwBackupOn) return eTimedBackup::Off;
    if (!IsBackupDue(options.m_dwBackupInterval, options.m_dwLastBackup, dwNowMinutes)) return eTimedBackup::NotDue;
    // The options are saved with the new time first, so that the backup
    // holds it; a backup that fails puts the old time back, to be tried
    // again at the next start.
    const char* lpOptions = g_strPath[kPathPrjOption];
    const u32 dwPrevious = options.m_dwLastBackup;
    options.m_dwLastBackup = dwNowMinutes;
    // What the message says, a line each: what was saved or made, what
    // failed and why, what was kept.
    std::vector<std::string> lines;
    bool bFailed = false;
    auto fail = [&](const std::string& strLine) {
        LogText(strLine);
        lines.push_back(strLine);
        bFailed = true;
    };
    // Told with the reason every failed save gives, inside this message.
    auto optionsFailed = [&] {
        fail(Format("%s の保存に失敗しました！ %s", lpOptions, SaveProblemText(lpOptions).c_str()));
    };
    const bool bSaved = options.SaveFile(lpOptions) != 0;
    if (!bSaved) optionsFailed();
    tKeptCopies kept;
    const bool bData = BackupEditData(hOwner, &kept);
    if (bData) {
        lines.push_back("「data」フォルダのバックアップ（data_backup）は作成しました。");
    } else {
        fail("「data」フォルダのバックアップに失敗しました。前回のバックアップ（data_backup）はそのまま残っています。");
        options.m_dwLastBackup = dwPrevious;
        if (bSaved && !options.SaveFile(lpOptions)) optionsFailed();
    }
    const bool bEditor = BackupEditorSettings(hOwner, &kept);
    if (bEditor)
        lines.push_back("「e_data」フォルダのバックアップ（e_data_backup）は作成しました。");
    else
        fail("「e_data」フォルダのバックアップに失敗しました。前回のバックアップ（e_data_backup）はそのまま残っています。");
    TellKeptCopies(hOwner, kept);
    if (!bFailed) return eTimedBackup::Done;
    // Under the fatal-error flag every save was refused and told already.
    if (IsFatalError()) return eTimedBackup::Failed;
    // The time of the backup lives only in the options' file.
    if (!bData)
        lines.push_back("次の起動でもう一度バックアップします。");
    else if (!bSaved)
        lines.push_back("バックアップした時刻を記録できなかったため、次の起動でもバックアップします。");
    std::string strText = bData || bEditor ? "バックアップの一部に失敗しました！" : "バックアップを作成できませんでした！";
    for (const std::string& strLine : lines) strText += "\n" + strLine;
    ShowMessageBox(hOwner, strText, "エラー", kMbOk);
    return eTimedBackup::Failed;
}
