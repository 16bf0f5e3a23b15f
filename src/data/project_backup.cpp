#include "data/project_backup.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/host.h"
#include "app/log.h"
#include "app/path.h"
#include "app/str_util.h"
#include "data/backup_restore.h"
#include "data/data_kinds.h"
#include "data/file_messages.h"
#include "data/prj_option.h"
#include "data/project_paths.h"

namespace {

bool CanBackUp(eDataFolder eFolder) { return !IsFatalError() && FileSystem().IsFolder(DataFolderPath(eFolder)); }

// Files named in a message; the report log has them all.
constexpr size_t kNamedFiles = 10;

// Every file below a folder, by its path below it; a folder below it whose
// entries can't be listed goes to unreadable, and a file or folder whose
// name the system's calls can't take to lpUnusable (never a path to act
// on; left out when not asked for). False when the folder itself can't be
// listed. The folder backed up is read as the shell's copy reads it,
// through its links; in a backup the editor made a link is none of its own
// (bSkipLinks).
bool ListFilesBelow(const std::string& strFolder, const std::string& strInner, std::vector<std::string>& files,
                    std::vector<std::string>& unreadable, bool bSkipLinks = false,
                    std::vector<std::string>* lpUnusable = nullptr)
{
    std::vector<cDirEntry> entries;
    if (!FileSystem().ListFolder(strInner.empty() ? strFolder : strFolder + "\\" + strInner, entries)) {
        if (strInner.empty()) return false;
        unreadable.push_back(strInner);
        return true;
    }
    for (const cDirEntry& e : entries) {
        if (bSkipLinks && e.bLink) continue;
        const std::string strPath = strInner.empty() ? e.strName : strInner + "\\" + e.strName;
        if (e.bUnusable) {
            if (lpUnusable) lpUnusable->push_back(strPath);
        } else if (!e.bFolder) {
            files.push_back(strPath);
        } else {
            ListFilesBelow(strFolder, strPath, files, unreadable, bSkipLinks, lpUnusable);
        }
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

// The characters of a path, made absolute, as the platform counts them.
size_t FullPathChars(std::string strPath)
{
    MakeAbsolutePath(strPath);
    return PathChars(strPath);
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

// A path of the new copy as the user finds it: under the backup's own name,
// relative to the project folder.
std::string ShownInBackup(eDataFolder eFolder, const std::string& strInner)
{
    return BackupFolderPath(eFolder) + strInner;
}

// What the backup could not do to its new copy, named, and what the user
// can do.
bool Stop(cCopyStop& stop, const std::string& strWhat, const char* lpAdvice)
{
    stop = {strWhat, lpAdvice};
    return false;
}

const char* const kCloseOrAllow = "そのファイルやフォルダを使っているプログラムを閉じるか、読み取りを許可して下さい。";

// Takes away what stands under a name in the new copy, file or folder.
bool RemoveEntry(eDataFolder eFolder, const std::string& strNew, const std::string& strInner, cCopyStop& stop)
{
    cStuckEntry stuck;
    if (ClearName(strNew + "\\" + strInner, &stuck)) return true;
    return Stop(stop, Format("%s : %s", ShownInBackup(eFolder, strInner).c_str(), stuck.strWhy.c_str()), kCloseOrAllow);
}

// Puts the previous backup's copy of a file into the new copy, when there
// is one and, for a kind the editor reads, it loads. False when such a
// copy could not be put there whole.
bool KeepPreviousCopy(eDataFolder eFolder, const std::string& strNew, const std::string& strPrevious,
                      const std::string& strInner, bool& bKept, cCopyStop& stop)
{
    cFileSystem& fs = FileSystem();
    const std::string strTo = strNew + "\\" + strInner, strFrom = strPrevious + "\\" + strInner;
    if (!fs.Exists(strFrom) || fs.IsFolder(strFrom)) return true;
    const cDataKind kind = DataKindIn(eFolder, strInner);
    if (kind.IsKnown() && CheckDataFile(kind, strFrom) != eFileProblem::kNone) return true;
    bKept = MakeFoldersOf(strNew, strInner) && fs.CopyOneFile(strFrom, strTo) && SameBytes(strFrom, strTo);
    if (bKept) return true;
    return Stop(stop,
                Format("%s : 前回のバックアップのコピーを新しいバックアップに入れられませんでした。",
                       ShownInBackup(eFolder, strInner).c_str()),
                kCheckDiskAdvice);
}

// The previous backup's copy of a folder that could not be read: each file
// of it as KeepPreviousCopy keeps one.
bool KeepPreviousFolder(eDataFolder eFolder, const std::string& strNew, const std::string& strPrevious,
                        const std::string& strInner, bool& bKept, cCopyStop& stop)
{
    if (!FileSystem().IsFolder(strPrevious + "\\" + strInner)) return true;
    std::vector<std::string> files, unreadable;
    if (!ListFilesBelow(strPrevious, strInner, files, unreadable, true) || !unreadable.empty()) {
        const std::string strWhere = unreadable.empty() ? strInner : unreadable[0];
        return Stop(stop,
                    Format("%s : %s", ShownInBackup(eFolder, strWhere).c_str(),
                           DiskProblemText(eDiskProblem::kFolderUnreadable)),
                    kCloseOrAllow);
    }
    for (const std::string& strFile : files) {
        bool bFileKept = false;
        if (!KeepPreviousCopy(eFolder, strNew, strPrevious, strFile, bFileKept, stop)) return false;
        bKept = bKept || bFileKept;
    }
    return true;
}

enum class eRecopy { kSame, kWhole, kNone };

// A file whose copy does not hold what it holds, copied once more (a few
// times at most, while another program writes it): kSame once a copy holds
// what the file holds; kWhole for a copy that holds all the file held at
// one moment (nothing wrote to it while it was copied, and it was written
// after): the newest whole copy read, kept. bWritten: the file was seen
// being written.
eRecopy CopyOnceMore(eDataFolder eFolder, const std::string& strNew, const std::string& strInner, bool& bWritten)
{
    constexpr int kCopyTries = 3;
    cFileSystem& fs = FileSystem();
    const std::string strSource = DataFolderPath(eFolder) + strInner, strCopy = strNew + "\\" + strInner;
    for (int nTry = 0; nTry < kCopyTries; ++nTry) {
        cCopyStop unused;
        if (!RemoveEntry(eFolder, strNew, strInner, unused) || !MakeFoldersOf(strNew, strInner)) return eRecopy::kNone;
        cFileStamp before, after, now, copy;
        const bool bStamped = fs.Stamp(strSource, before);
        const bool bCopied = fs.CopyOneFile(strSource, strCopy);
        const bool bStill = bStamped && fs.Stamp(strSource, after) && before == after;
        if (bCopied && SameBytes(strSource, strCopy)) return eRecopy::kSame;
        if (!bStamped || !fs.Stamp(strSource, now)) continue;
        bWritten = bWritten || !bStill || now != after;
        // A copy that differs from a file nothing wrote to is no copy of it.
        if (bCopied && bStill && now != after && fs.Stamp(strCopy, copy) && copy.nSize == after.nSize)
            return eRecopy::kWhole;
    }
    return eRecopy::kNone;
}

// Every file of the folder must have come into the new copy whole. The
// shell's copy leaves out, and still succeeds, a file whose path in the copy
// is longer than it takes, a file it could not read, and every file of a
// folder it could not read; a file may also be written after it was copied.
// Such a file is copied once more (with calls that take long paths); one
// that still does not come whole takes the previous backup's copy where
// there is one, and a part copy never stands for it. False when the new
// copy can't be made to hold what the previous backup held of it.
bool FindLeftOutFiles(eDataFolder eFolder, const std::string& strNew, const std::string& strPrevious,
                      tLeftOutFiles& leftOut, cCopyStop& stop)
{
    cFileSystem& fs = FileSystem();
    const std::string strFolder = DataFolderPath(eFolder);
    const std::string strRoot = strFolder.substr(0, strFolder.size() - 1);
    std::vector<std::string> files, unreadable, unusable;
    if (!ListFilesBelow(strRoot, "", files, unreadable, false, &unusable))
        return Stop(stop, Format("%s : %s", strRoot.c_str(), DiskProblemText(eDiskProblem::kFolderUnreadable)),
                    kCloseOrAllow);
    // The shell's copy leaves them out and says nothing (Wine); no call
    // reaches them, so the backup holds none.
    for (const std::string& strInner : unusable)
        leftOut.push_back({strFolder + strInner, 0, eDiskProblem::kUnusableName, false});
    for (const std::string& strInner : unreadable) {
        leftOut.push_back({strFolder + strInner, FullPathChars(strNew + "\\" + strInner), eDiskProblem::kFolderUnreadable,
                           false});
        if (!RemoveEntry(eFolder, strNew, strInner, stop) ||
            !KeepPreviousFolder(eFolder, strNew, strPrevious, strInner, leftOut.back().bKept, stop))
            return false;
    }
    for (const std::string& strInner : files) {
        const std::string strSource = strFolder + strInner, strCopy = strNew + "\\" + strInner;
        if (SameBytes(strSource, strCopy)) continue;
        // Gone since the copy: there is nothing more to back up.
        if (!fs.Exists(strSource)) continue;
        bool bWritten = false;
        switch (CopyOnceMore(eFolder, strNew, strInner, bWritten)) {
        case eRecopy::kSame: continue;
        case eRecopy::kWhole:
            LogPrintf("%s : バックアップの間に書き込まれたため、書き込みの合間に読んだコピーをバックアップしました",
                      strSource.c_str());
            continue;
        case eRecopy::kNone: break;
        }
        leftOut.push_back({strSource, FullPathChars(strCopy), DiskProblemOf(strSource), false, bWritten});
        if (!RemoveEntry(eFolder, strNew, strInner, stop) ||
            !KeepPreviousCopy(eFolder, strNew, strPrevious, strInner, leftOut.back().bKept, stop))
            return false;
    }
    return true;
}

// The file, or a folder above it, was left out of the new copy.
bool IsLeftOut(const tLeftOutFiles& leftOut, const std::string& strFile)
{
    for (const cLeftOutFile& l : leftOut)
        if (l.strFile == strFile || IsPathBelow(strFile, l.strFile + "\\")) return true;
    return false;
}

// A file that loads as its kind; a newer program's file is whole too.
bool IsWhole(eFileProblem eWhy) { return eWhy == eFileProblem::kNone || eWhy == eFileProblem::kNewer; }

// A stage the editor saved under a newer data version: the older file it
// moved to old_ver\ (and so into this backup there) or deleted went on
// purpose. The new copy holds the same stage under a higher number, and
// this editor loads that file whole: a damaged one stands for nothing, nor
// does a newer program's, which can't be checked past its header (it may
// be cut short), and the gone stage's copy may be the only one that loads.
// A stage gone with the newest number, or beside an older one (kept by the
// project option, or copied there), is no such file. strNew: the new copy,
// which lacks the stage strInner.
bool IsReplacedStage(const cDataKind& kind, const std::string& strNew, const std::string& strInner,
                     const std::vector<std::string>& newFiles)
{
    if (kind.eKind != eDataKind::kStage || FileSystem().Exists(strNew + "\\" + strInner)) return false;
    for (const std::string& strFile : newFiles) {
        if (!IsHigherStageVersion(strFile, strInner)) continue;
        if (CheckDataFile(kind, strNew + "\\" + strFile) == eFileProblem::kNone) return true;
    }
    return false;
}

// A file that is there and does not load as its kind.
bool IsDamage(eFileProblem eWhy) { return !IsWhole(eWhy) && eWhy != eFileProblem::kMissing; }

// A file gone from the new copy, or one that doesn't load as its kind,
// takes the previous backup's copy when that one loads: a backup never
// holds less that loads than the one it replaces. So does a file whose copy
// the user chose not to put back in this run. A file that does not load
// and has no such copy (a new stage cut short) stays in the backup as it
// is, and is told. A file the copy left out was seen to already.
bool KeepGoodCopies(eDataFolder eFolder, const std::string& strNew, const std::string& strPrevious,
                    const tLeftOutFiles& leftOut, tKeptCopies& kept, cCopyStop& stop)
{
    cFileSystem& fs = FileSystem();
    std::vector<std::string> files, unreadable, newFiles;
    const bool bPrevious = fs.IsFolder(strPrevious);
    if (bPrevious && (!ListFilesBelow(strPrevious, "", files, unreadable, true) || !unreadable.empty()))
        return Stop(stop,
                    Format("%s : %s", ShownInBackup(eFolder, unreadable.empty() ? "" : unreadable[0]).c_str(),
                           DiskProblemText(eDiskProblem::kFolderUnreadable)),
                    kCloseOrAllow);
    ListFilesBelow(strNew, "", newFiles, unreadable, true);
    const std::string strFolder = DataFolderPath(eFolder);
    // What stands for a stage gone from the folder is judged on the folder's
    // own files, before a previous copy goes into the new one in place of
    // one that doesn't load. A copy the user declined to put back at this
    // start stays in this start's backup, whatever stands beside it.
    std::vector<std::string> replaced;
    for (const std::string& strInner : files)
        if (!IsDeclinedRestore(strFolder + strInner) &&
            IsReplacedStage(DataKindIn(eFolder, strInner), strNew, strInner, newFiles))
            replaced.push_back(strInner);
    for (const std::string& strInner : files) {
        const cDataKind kind = DataKindIn(eFolder, strInner);
        if (!kind.IsKnown() || IsLeftOut(leftOut, strFolder + strInner)) continue;
        const std::string strTo = strNew + "\\" + strInner, strFrom = strPrevious + "\\" + strInner;
        const bool bDeclined = IsDeclinedRestore(strFolder + strInner);
        const eFileProblem eWhy = CheckDataFile(kind, strTo);
        // A newer program's file is whole: it is the copy to keep.
        if (!bDeclined && IsWhole(eWhy)) continue;
        if (eWhy == eFileProblem::kMissing && std::find(replaced.begin(), replaced.end(), strInner) != replaced.end())
            continue;
        if (CheckDataFile(kind, strFrom) != eFileProblem::kNone) {
            if (IsDamage(eWhy)) kept.push_back({strFolder + strInner, eWhy, false, true});
            continue;
        }
        if (bDeclined && SameBytes(strFrom, strTo)) continue;
        bool bKept = false;
        if (!RemoveEntry(eFolder, strNew, strInner, stop) ||
            !KeepPreviousCopy(eFolder, strNew, strPrevious, strInner, bKept, stop))
            return false;
        // A file that can't be used is told as such, declined or not.
        kept.push_back({strFolder + strInner, eWhy, IsWhole(eWhy)});
    }
    // The files the previous backup has no copy of.
    for (const std::string& strInner : newFiles) {
        const cDataKind kind = DataKindIn(eFolder, strInner);
        if (!kind.IsKnown() || IsLeftOut(leftOut, strFolder + strInner)) continue;
        const auto inPrevious = [&](const std::string& str) { return SamePathIgnoringCase(str, strInner); };
        if (std::any_of(files.begin(), files.end(), inPrevious)) continue;
        const eFileProblem eWhy = CheckDataFile(kind, strNew + "\\" + strInner);
        if (IsDamage(eWhy)) kept.push_back({strFolder + strInner, eWhy, false, true});
    }
    return true;
}

bool BackUp(tWnd hOwner, eDataFolder eFolder, tKeptCopies* lpKept, tLeftOutFiles* lpLeftOut, cCopyStop* lpStop,
            cCopyLeftBehind* lpLeftBehind)
{
    tKeptCopies kept;
    tLeftOutFiles leftOut;
    cCopyStop stop;
    cCopyLeftBehind left;
    const bool bOk = CopyFolder(hOwner, BackupFolderPath(eFolder), DataFolderPath(eFolder),
                                [&](std::string strNew, std::string strPrevious) {
                                    kept.clear();
                                    leftOut.clear();
                                    // Named from the project folder, as the editor
                                    // names its files: its readers take no longer
                                    // names, whatever the calls below them take.
                                    MakeRelativePath(strNew, 1);
                                    MakeRelativePath(strPrevious, 1);
                                    return FindLeftOutFiles(eFolder, strNew, strPrevious, leftOut, stop) &&
                                           KeepGoodCopies(eFolder, strNew, strPrevious, leftOut, kept, stop);
                                },
                                &stop, &left) != 0;
    if (bOk && lpLeftBehind) *lpLeftBehind = left;
    if (bOk && lpKept) lpKept->insert(lpKept->end(), kept.begin(), kept.end());
    if (bOk && lpLeftOut) lpLeftOut->insert(lpLeftOut->end(), leftOut.begin(), leftOut.end());
    if (!bOk && lpStop) *lpStop = stop;
    return bOk;
}

// A message names the first kNamedFiles files of a list (the report log
// has a line for every one), then how many more there are.
std::vector<std::string> FirstNamedLines(std::vector<std::string> lines)
{
    if (lines.size() <= kNamedFiles) return lines;
    const size_t nMore = lines.size() - kNamedFiles;
    lines.resize(kNamedFiles);
    lines.push_back(Format("ほか %u 件", static_cast<unsigned>(nMore)));
    return lines;
}

// The files that could not be used: each in both logs, and one error
// message for them all: those whose previous copy was kept, then those the
// backup holds as they are, having no copy that loads.
void TellDamaged(tWnd hOwner, const tKeptCopies& kept, const tKeptCopies& asItIs)
{
    std::vector<std::string> lines, asItIsLines;
    for (const cKeptCopy& k : kept) {
        const char* lpWhy = FileProblemText(k.eWhy);
        LogPrintfBoth("%s : %s前回のバックアップのコピーを残しました", k.strFile.c_str(), lpWhy);
        lines.push_back(Format("%s : %s", k.strFile.c_str(), lpWhy));
    }
    for (const cKeptCopy& k : asItIs) {
        const char* lpWhy = FileProblemText(k.eWhy);
        const std::string strCopy = BackupCopyOf(k.strFile);
        LogPrintfBoth("%s : %s読み込めるコピーがないため、そのままバックアップしました（%s）", k.strFile.c_str(), lpWhy,
                      strCopy.c_str());
        asItIsLines.push_back(Format("%s : %s（コピー : %s）", k.strFile.c_str(), lpWhy, strCopy.c_str()));
    }
    std::string strText;
    if (!kept.empty()) {
        strText = "バックアップに使えないファイルがあったため、そのファイルは前回のバックアップのコピーを残しました！";
        for (const std::string& strLine : FirstNamedLines(lines)) strText += "\n" + strLine;
        strText += "\n残したコピーは「data_backup」フォルダ（エディタの設定は「e_data_backup」フォルダ）にあります。";
    }
    if (!asItIs.empty()) {
        if (!strText.empty()) strText += "\n";
        strText += "次のファイルは読み込めません。前回のバックアップにも読み込めるコピーがないため、そのままバックアップしました！";
        for (const std::string& strLine : FirstNamedLines(asItIsLines)) strText += "\n" + strLine;
    }
    ShowMessageBox(hOwner, strText, "エラー", kMbOk);
}

// The copies kept of files gone from the folder: nothing failed, but the
// user hears at every backup where each copy is, so that a file they took
// away on purpose can go from the backup too (and that a restore of the
// whole backup brings it back).
void TellGoneKept(tWnd hOwner, const tKeptCopies& gone)
{
    std::vector<std::string> lines;
    for (const cKeptCopy& k : gone) {
        const std::string strCopy = BackupCopyOf(k.strFile);
        LogPrintf("%s : 無くなっていたため、前回のバックアップのコピー %s を残しました", k.strFile.c_str(), strCopy.c_str());
        lines.push_back(Format("%s（コピー : %s）", k.strFile.c_str(), strCopy.c_str()));
    }
    std::string strText = "次のファイルは無くなっていたため、前回のバックアップのコピーを残しました。";
    for (const std::string& strLine : FirstNamedLines(lines)) strText += "\n" + strLine;
    strText += "\nいらないコピーは削除して下さい。コピーが残っている間は、バックアップのたびにお知らせします。";
    ShowMessageBox(hOwner, strText, "バックアップ", kMbOk);
}

// Each kept copy in the report log; the user is told of the damaged files'
// and the gone files' apart. A copy kept because the user did not put it
// back is no news to them.
void TellKeptCopies(tWnd hOwner, const tKeptCopies& kept)
{
    tKeptCopies damaged, asItIs, gone;
    for (const cKeptCopy& k : kept) {
        if (k.bDeclined)
            LogPrintf("%s : 復元しなかったバックアップのコピーを、このバックアップにも残しました", k.strFile.c_str());
        else
            (k.bAsItIs ? asItIs : k.eWhy == eFileProblem::kMissing ? gone : damaged).push_back(k);
    }
    if (!damaged.empty() || !asItIs.empty()) TellDamaged(hOwner, damaged, asItIs);
    if (!gone.empty()) TellGoneKept(hOwner, gone);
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
    else if ((file.eSource == eDiskProblem::kNone || file.eSource == eDiskProblem::kEmpty) && file.bWritten)
        strWhy = "バックアップの間に他のプログラムが書き込み続けていたため、コピーできませんでした。";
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
    std::vector<std::string> files;
    for (const cLeftOutFile& file : leftOut) {
        const std::string strWhy = LeftOutText(file);
        LogPrintfBoth("%s : %s にコピーできませんでした。%s", file.strFile.c_str(), strBackup.c_str(), strWhy.c_str());
        files.push_back(Format("%s : %s", file.strFile.c_str(), strWhy.c_str()));
    }
    for (std::string& strLine : FirstNamedLines(files)) lines.push_back(std::move(strLine));
}

// Some file left out of either backup is one pred tells.
template <class tPred>
bool AnyLeftOut(const tLeftOutFiles& data, const tLeftOutFiles& editor, tPred pred)
{
    return std::any_of(data.begin(), data.end(), pred) || std::any_of(editor.begin(), editor.end(), pred);
}

// The previous backup that could not be thrown away once the new one was
// in place: where it stays and whether it is whole, what keeps it and what
// the user can do, and that the next backup stops on it meanwhile; in the
// message and one line of the report log.
void TellLeftBehind(const cCopyLeftBehind& left, std::vector<std::string>& lines)
{
    const std::string strWhere =
        left.bPartly ? Format("前回のバックアップを削除しきれず、%s に残っています。削除の途中のため、"
                              "一部のファイルが無くなっていることがあります。バックアップとして使わないで下さい。",
                              left.strFolder.c_str())
                     : Format("前回のバックアップを削除できず、%s に残っています。", left.strFolder.c_str());
    const char* const lpNext = "これを削除できるまで、次のバックアップは作成できません。";
    LogText(strWhere + left.stop.strWhat + left.stop.strAdvice + lpNext);
    lines.push_back(strWhere);
    if (!left.stop.strWhat.empty()) lines.push_back(left.stop.strWhat);
    if (!left.stop.strAdvice.empty()) lines.push_back(left.stop.strAdvice);
    lines.push_back(lpNext);
}

// What became of one folder's backup, for the message: made, made without
// some of its files (each named), or not made, with what stopped it and
// what the user can do (one line of the report log); a made backup whose
// previous one stayed tells that too. True when it was made in full.
bool TellBackup(eDataFolder eFolder, bool bMade, const tLeftOutFiles& leftOut, const cCopyStop& stop,
                const cCopyLeftBehind& left, std::vector<std::string>& lines)
{
    const std::string strData = WithoutSeparator(DataFolderPath(eFolder));
    const std::string strBackup = WithoutSeparator(BackupFolderPath(eFolder));
    if (bMade && leftOut.empty())
        lines.push_back(Format("「%s」フォルダのバックアップ（%s）は作成しました。", strData.c_str(), strBackup.c_str()));
    else if (bMade)
        TellLeftOut(eFolder, leftOut, lines);
    if (bMade && left.IsThere()) TellLeftBehind(left, lines);
    if (bMade) return leftOut.empty();
    const std::string strFailed = Format("「%s」フォルダのバックアップに失敗しました。前回のバックアップ（%s）はそのまま残っています。",
                                         strData.c_str(), strBackup.c_str());
    LogText(strFailed);
    lines.push_back(strFailed);
    if (!stop.strWhat.empty()) {
        LogText(stop.strWhat + stop.strAdvice);
        lines.push_back(stop.strWhat);
        if (!stop.strAdvice.empty()) lines.push_back(stop.strAdvice);
    }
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
    // The copy becomes the data folder only once it is complete, so that an
    // interrupted copy is never taken for the project's data. What stands in
    // the data folder's place is the user's and stays (a file, a link).
    cCopyStop stop;
    if (CopyFolder(hOwner, g_strPath[kPathData], g_strPath[kPathDefault], tFolderCopyCheck(), &stop)) return true;
    std::string strText = "デフォルトデータを作成できませんでした！";
    if (!stop.strWhat.empty()) strText += "\n" + stop.strWhat + "\n" + stop.strAdvice;
    LogOneLine(strText);
    ShowMessageBox(hOwner, strText, "エラー", kMbOk);
    return false;
}

bool BackupEditData(tWnd hOwner, tKeptCopies* lpKept, tLeftOutFiles* lpLeftOut, cCopyStop* lpStop,
                    cCopyLeftBehind* lpLeftBehind)
{
    if (!CanBackUp(eDataFolder::kData)) return false;
    Host().ShowWaitMessage(hOwner, "エディットデータをバックアップしています...", "バックアップ");
    const bool bOk = BackUp(hOwner, eDataFolder::kData, lpKept, lpLeftOut, lpStop, lpLeftBehind);
    Host().CloseWaitMessage();
    return bOk;
}

bool BackupEditorSettings(tWnd hOwner, tKeptCopies* lpKept, tLeftOutFiles* lpLeftOut, cCopyStop* lpStop,
                          cCopyLeftBehind* lpLeftBehind)
{
    return CanBackUp(eDataFolder::kEditorData) &&
           BackUp(hOwner, eDataFolder::kEditorData, lpKept, lpLeftOut, lpStop, lpLeftBehind);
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
    // holds it; a backup that fails, or is made without some of its files,
    // puts the old time back, to be made again at the next start.
    const char* lpOptions = g_strPath[kPathPrjOption];
    const u32 dwPrevious = options.m_dwLastBackup;
    options.m_dwLastBackup = dwNowMinutes;
    // What the message says, a line each: what was saved or made, what
    // failed and why, what was kept.
    std::vector<std::string> lines;
    bool bFailed = false;
    // Told with the reason every failed save gives, inside this message.
    auto saveFailed = [&](const std::string& strFile) {
        const std::string strLine = Format("%s の保存に失敗しました！ %s", strFile.c_str(), SaveProblemText(strFile).c_str());
        LogText(strLine);
        lines.push_back(strLine);
        bFailed = true;
    };
    const bool bSaved = options.SaveFile(lpOptions) != 0;
    if (!bSaved) saveFailed(lpOptions);
    tKeptCopies kept;
    tLeftOutFiles dataLeftOut, editorLeftOut;
    cCopyStop dataStop, editorStop;
    cCopyLeftBehind dataLeft, editorLeft;
    const bool bData = BackupEditData(hOwner, &kept, &dataLeftOut, &dataStop, &dataLeft);
    const bool bEditor = BackupEditorSettings(hOwner, &kept, &editorLeftOut, &editorStop, &editorLeft);
    const bool bDataWhole = TellBackup(eDataFolder::kData, bData, dataLeftOut, dataStop, dataLeft, lines);
    const bool bEditorWhole =
        TellBackup(eDataFolder::kEditorData, bEditor, editorLeftOut, editorStop, editorLeft, lines);
    const bool bWhole = bDataWhole && bEditorWhole;
    // A previous backup that stayed is no failure of this one, but the next
    // stops on it: the user hears of it now.
    const bool bLeftBehind = dataLeft.IsThere() || editorLeft.IsThere();
    if (!bWhole) {
        bFailed = true;
        options.m_dwLastBackup = dwPrevious;
        // The backup's copy of the options keeps the time of the file it
        // would put back, so that a project restored from it is backed up.
        const std::string strCopy = BackupCopyOf(lpOptions);
        if (bSaved && !options.SaveFile(lpOptions))
            saveFailed(lpOptions);
        else if (bSaved && bData && !IsLeftOut(dataLeftOut, lpOptions) && !options.SaveFile(strCopy))
            saveFailed(strCopy);
    }
    TellKeptCopies(hOwner, kept);
    // The backup's one error box: its first line, then a line each.
    const auto tell = [&](const char* lpFirst) {
        std::string strText = lpFirst;
        for (const std::string& strLine : lines) strText += "\n" + strLine;
        ShowMessageBox(hOwner, strText, "エラー", kMbOk);
    };
    if (!bFailed && bLeftBehind) tell("バックアップは作成しましたが、前回のバックアップを削除できませんでした！");
    if (!bFailed) return eTimedBackup::Done;
    // Under the fatal-error flag every save was refused and told already.
    if (IsFatalError()) return eTimedBackup::Failed;
    if (AnyLeftOut(dataLeftOut, editorLeftOut, [](const cLeftOutFile& f) { return f.IsTooLong(); }))
        lines.push_back("パスが長すぎるファイルは、名前を短くするか、プロジェクトのフォルダを短いパスへ移して下さい。");
    const auto unusable = [](const cLeftOutFile& f) { return f.eSource == eDiskProblem::kUnusableName; };
    if (AnyLeftOut(dataLeftOut, editorLeftOut, unusable))
        lines.push_back(Format("Windows では使えない名前のファイルは、Windows で使える名前（%s）に変えて下さい。", kUsableNameRule));
    // The time of the backup lives only in the options' file.
    if (!bWhole)
        lines.push_back("次の起動でもう一度バックアップします。");
    else if (!bSaved)
        lines.push_back("バックアップした時刻を記録できなかったため、次の起動でもバックアップします。");
    tell(bData || bEditor ? "バックアップの一部に失敗しました！" : "バックアップを作成できませんでした！");
    return eTimedBackup::Failed;
}
