#include "data/project_backup.h"

#include <cstring>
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

bool CanBackUp(eDataFolder eFolder) { return !IsFatalError() && FileSystem().IsFolder(DataFolderPath(eFolder)); }

// Files named in a message; the report log has them all.
constexpr size_t kNamedFiles = 10;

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

// Takes away what stands under a name in the new copy, file or folder.
bool RemoveEntry(const std::string& strPath)
{
    cFileSystem& fs = FileSystem();
    return fs.IsFolder(strPath) ? DeleteFolderTree(strPath) : !fs.Exists(strPath) || fs.RemoveFile(strPath);
}

// Both files can be read and hold the same bytes.
bool SameBytes(const std::string& strA, const std::string& strB)
{
    cFileSystem& fs = FileSystem();
    if (fs.IsFolder(strA) || fs.IsFolder(strB)) return false;
    FILE* fpA = fs.Open(strA, "rb");
    FILE* fpB = fpA ? fs.Open(strB, "rb") : nullptr;
    bool bSame = fpB != nullptr;
    while (bSame) {
        char bufA[4096], bufB[4096];
        const size_t nA = std::fread(bufA, 1, sizeof bufA, fpA), nB = std::fread(bufB, 1, sizeof bufB, fpB);
        bSame = nA == nB && std::memcmp(bufA, bufB, nA) == 0 && !std::ferror(fpA) && !std::ferror(fpB);
        if (nA < sizeof bufA) break;
    }
    if (fpB) fs.Close(fpB);
    if (fpA) fs.Close(fpA);
    return bSame;
}

// Puts the previous backup's copy of a file into the new copy, when there
// is one that fits there and, for a kind the editor reads, loads. False
// when such a copy could not be put there whole.
bool KeepPreviousCopy(eDataFolder eFolder, const std::string& strNew, const std::string& strPrevious,
                      const std::string& strInner, cLeftOutFile& file)
{
    cFileSystem& fs = FileSystem();
    const std::string strTo = strNew + "\\" + strInner, strFrom = strPrevious + "\\" + strInner;
    if (!fs.Exists(strFrom) || fs.IsFolder(strFrom) || file.IsTooLong()) return true;
    const cDataKind kind = DataKindIn(eFolder, strInner);
    if (kind.IsKnown() && CheckDataFile(kind, strFrom) != eFileProblem::kNone) return true;
    file.bKept = MakeFoldersOf(strNew, strInner) && fs.CopyOneFile(strFrom, strTo) && SameBytes(strFrom, strTo);
    return file.bKept;
}

// Every file of the folder must have come into the new copy whole: the
// shell's copy leaves out a file it cannot write (its path there too long)
// and still succeeds. A file that did not takes the previous backup's copy
// where there is one; a part copy never stands for it. False when the new
// copy can't be made to hold what the previous backup held of such a file.
bool FindLeftOutFiles(eDataFolder eFolder, const std::string& strNew, const std::string& strPrevious,
                      tLeftOutFiles& leftOut)
{
    const std::string strFolder = DataFolderPath(eFolder);
    std::vector<std::string> files;
    if (!ListFilesBelow(strFolder.substr(0, strFolder.size() - 1), "", files)) return false;
    for (const std::string& strInner : files) {
        const std::string strSource = strFolder + strInner, strCopy = strNew + "\\" + strInner;
        if (SameBytes(strSource, strCopy)) continue;
        const cLeftOutFile file = {strSource, PathChars(strCopy), DiskProblemOf(strSource), false};
        // Gone since the copy: there is nothing to back up.
        if (file.eSource == eDiskProblem::kMissing && !file.IsTooLong()) continue;
        leftOut.push_back(file);
        if (!RemoveEntry(strCopy) || !KeepPreviousCopy(eFolder, strNew, strPrevious, strInner, leftOut.back()))
            return false;
    }
    return true;
}

bool IsLeftOut(const tLeftOutFiles& leftOut, const std::string& strFile)
{
    for (const cLeftOutFile& l : leftOut)
        if (l.strFile == strFile) return true;
    return false;
}

// A file gone from the new copy, or one that doesn't load as its kind,
// takes the previous backup's copy when that one loads: a backup never
// holds less that loads than the one it replaces. A file the copy left out
// was seen to already.
bool KeepGoodCopies(eDataFolder eFolder, const std::string& strNew, const std::string& strPrevious,
                    const tLeftOutFiles& leftOut, tKeptCopies& kept)
{
    cFileSystem& fs = FileSystem();
    std::vector<std::string> files;
    if (!fs.IsFolder(strPrevious)) return true;
    if (!ListFilesBelow(strPrevious, "", files)) return false;
    const std::string strFolder = DataFolderPath(eFolder);
    for (const std::string& strInner : files) {
        const cDataKind kind = DataKindIn(eFolder, strInner);
        if (!kind.IsKnown() || IsLeftOut(leftOut, strFolder + strInner)) continue;
        const std::string strTo = strNew + "\\" + strInner, strFrom = strPrevious + "\\" + strInner;
        const eFileProblem eWhy = CheckDataFile(kind, strTo);
        // A newer program's file is whole: it is the copy to keep.
        if (eWhy == eFileProblem::kNone || eWhy == eFileProblem::kNewer) continue;
        if (CheckDataFile(kind, strFrom) != eFileProblem::kNone) continue;
        if (!RemoveEntry(strTo)) return false;
        if (!MakeFoldersOf(strNew, strInner) || !fs.CopyOneFile(strFrom, strTo)) return false;
        kept.push_back({strFolder + strInner, eWhy});
    }
    return true;
}

bool BackUp(tWnd hOwner, eDataFolder eFolder, tKeptCopies* lpKept, tLeftOutFiles* lpLeftOut)
{
    tKeptCopies kept;
    tLeftOutFiles leftOut;
    const bool bOk = CopyFolder(hOwner, BackupFolderPath(eFolder), DataFolderPath(eFolder),
                                [&](const std::string& strNew, const std::string& strPrevious) {
                                    kept.clear();
                                    leftOut.clear();
                                    return FindLeftOutFiles(eFolder, strNew, strPrevious, leftOut) &&
                                           KeepGoodCopies(eFolder, strNew, strPrevious, leftOut, kept);
                                }) != 0;
    if (bOk && lpKept) lpKept->insert(lpKept->end(), kept.begin(), kept.end());
    if (bOk && lpLeftOut) lpLeftOut->insert(lpLeftOut->end(), leftOut.begin(), leftOut.end());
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
        if (i < kNamedFiles) strText += Format("\n%s : %s", kept[i].strFile.c_str(), lpWhy);
    }
    if (kept.size() > kNamedFiles) strText += Format("\nほか %u 件", static_cast<unsigned>(kept.size() - kNamedFiles));
    strText += "\n残したコピーは「data_backup」フォルダ（エディタの設定は「e_data_backup」フォルダ）にあります。";
    ShowMessageBox(hOwner, strText, "エラー", kMbOk);
}

// A folder entry of the path table without its trailing separator, so that
// it also names a file of the same name.
std::string WithoutSeparator(const char* lpFolder)
{
    std::string str = lpFolder;
    if (EndsWithSeparator(str)) str.pop_back();
    return str;
}

// Why a file is not in the backup, and what the backup holds for it.
std::string LeftOutText(const cLeftOutFile& file)
{
    std::string strWhy;
    if (file.IsTooLong())
        strWhy = Format("バックアップ先でのパスが長すぎます。（%u 文字になります。%u 文字までです）",
                        static_cast<unsigned>(file.nCopyChars), static_cast<unsigned>(kMaxPath - 1));
    else if (file.eSource == eDiskProblem::kNone || file.eSource == eDiskProblem::kEmpty)
        strWhy = "コピーに失敗しました。";
    else
        strWhy = DiskProblemText(file.eSource);
    return strWhy + (file.bKept ? "前回のバックアップのコピーを残しました。" : "バックアップにはありません。");
}

// A backup made without some of its files: the line that says so, then
// each file with its reason (the first kNamedFiles of them; the report log
// has a line for every one).
void TellLeftOut(eDataFolder eFolder, const tLeftOutFiles& leftOut, std::vector<std::string>& lines)
{
    const std::string strBackup = WithoutSeparator(BackupFolderPath(eFolder));
    lines.push_back(Format("「%s」フォルダのバックアップ（%s）は作成しましたが、次のファイルはコピーできませんでした。",
                           WithoutSeparator(DataFolderPath(eFolder)).c_str(), strBackup.c_str()));
    for (size_t i = 0; i < leftOut.size(); ++i) {
        const std::string strWhy = LeftOutText(leftOut[i]);
        LogPrintfBoth("%s : %s にコピーできませんでした。%s", leftOut[i].strFile.c_str(), strBackup.c_str(), strWhy.c_str());
        if (i < kNamedFiles) lines.push_back(Format("%s : %s", leftOut[i].strFile.c_str(), strWhy.c_str()));
    }
    if (leftOut.size() > kNamedFiles)
        lines.push_back(Format("ほか %u 件", static_cast<unsigned>(leftOut.size() - kNamedFiles)));
}

bool AnyTooLong(const tLeftOutFiles& leftOut)
{
    for (const cLeftOutFile& file : leftOut)
        if (file.IsTooLong()) return true;
    return false;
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
    if (fs.Exists(WithoutSeparator(g_strPath[kPathData]))) return false;
    // The copy becomes the data folder only once it is complete, so that an
    // interrupted copy is never taken for the project's data.
    return CopyFolder(hOwner, g_strPath[kPathData], g_strPath[kPathDefault]) != 0;
}

bool BackupEditData(tWnd hOwner, tKeptCopies* lpKept, tLeftOutFiles* lpLeftOut)
{
    if (!CanBackUp(eDataFolder::kData)) return false;
    Host().ShowWaitMessage(hOwner, "エディットデータをバックアップしています...", "バックアップ");
    const bool bOk = BackUp(hOwner, eDataFolder::kData, lpKept, lpLeftOut);
    Host().CloseWaitMessage();
    return bOk;
}

bool BackupEditorSettings(tWnd hOwner, tKeptCopies* lpKept, tLeftOutFiles* lpLeftOut)
{
    return CanBackUp(eDataFolder::kEditorData) && BackUp(hOwner, eDataFolder::kEditorData, lpKept, lpLeftOut);
}

bool cLeftOutFile::IsTooLong() const { return nCopyChars >= kMaxPath; }

std::vector<cCopiedFolder> TimedBackupCopies()
{
    std::vector<cCopiedFolder> copies;
    for (eDataFolder eFolder : {eDataFolder::kData, eDataFolder::kEditorData}) {
        std::string strFolder = DataFolderPath(eFolder), strBackup = BackupFolderPath(eFolder);
        strBackup.pop_back();
        if (MakeAbsolutePath(strFolder) && MakeAbsolutePath(strBackup))
            copies.push_back({strFolder, NewCopyFolderOf(strBackup) + "\\"});
    }
    return copies;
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
    // holds it; a data backup that fails, or is made without some of its
    // files, puts the old time back, to be tried again at the next start.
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
    tLeftOutFiles dataLeftOut, editorLeftOut;
    const bool bData = BackupEditData(hOwner, &kept, &dataLeftOut);
    if (bData && dataLeftOut.empty()) {
        lines.push_back("「data」フォルダのバックアップ（data_backup）は作成しました。");
    } else {
        if (bData)
            TellLeftOut(eDataFolder::kData, dataLeftOut, lines);
        else
            fail("「data」フォルダのバックアップに失敗しました。前回のバックアップ（data_backup）はそのまま残っています。");
        bFailed = true;
        options.m_dwLastBackup = dwPrevious;
        if (bSaved && !options.SaveFile(lpOptions)) optionsFailed();
    }
    const bool bEditor = BackupEditorSettings(hOwner, &kept, &editorLeftOut);
    if (!bEditor) {
        fail("「e_data」フォルダのバックアップに失敗しました。前回のバックアップ（e_data_backup）はそのまま残っています。");
    } else if (!editorLeftOut.empty()) {
        TellLeftOut(eDataFolder::kEditorData, editorLeftOut, lines);
        bFailed = true;
    } else {
        lines.push_back("「e_data」フォルダのバックアップ（e_data_backup）は作成しました。");
    }
    TellKeptCopies(hOwner, kept);
    if (!bFailed) return eTimedBackup::Done;
    // Under the fatal-error flag every save was refused and told already.
    if (IsFatalError()) return eTimedBackup::Failed;
    if (AnyTooLong(dataLeftOut) || AnyTooLong(editorLeftOut))
        lines.push_back("パスが長すぎるファイルは、名前を短くするか、プロジェクトのフォルダを短いパスへ移して下さい。");
    // The time of the backup lives only in the options' file.
    if (!bData || !dataLeftOut.empty())
        lines.push_back("次の起動でもう一度バックアップします。");
    else if (!bSaved)
        lines.push_back("バックアップした時刻を記録できなかったため、次の起動でもバックアップします。");
    std::string strText = bData || bEditor ? "バックアップの一部に失敗しました！" : "バックアップを作成できませんでした！";
    for (const std::string& strLine : lines) strText += "\n" + strLine;
    ShowMessageBox(hOwner, strText, "エラー", kMbOk);
    return eTimedBackup::Failed;
}
