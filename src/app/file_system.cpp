/*
 * Holds the shared file-system helpers: default write, flush and close on a FILE*, a link-blind
 * WhatStands built from Exists and IsFolder, checks that a code page 932 name is one Windows
 * takes, the switchable current file system, file-by-file tree copies, a rename retried while
 * another program holds the file, and disk-problem checks with their user texts. The free
 * functions that touch the disk go through a cFileSystem, passed in or from FileSystem(), so a
 * file system installed with SetFileSystem sees their calls.
 */
#include "app/file_system.h"

#include <cstring>

#include "app/str_util.h"
#include "app/types.h"

namespace {
cFileSystem* g_lpFs = nullptr;
}

size_t cFileSystem::Write(FILE* fp, const void* lpData, size_t nSize) { return fwrite(lpData, 1, nSize, fp); }

bool cFileSystem::Flush(FILE* fp) { return fflush(fp) == 0; }

bool cFileSystem::Close(FILE* fp) { return fclose(fp) == 0; }

eStanding cFileSystem::WhatStands(const std::string& strPath)
{
    if (!Exists(strPath)) return eStanding::kNothing;
    return IsFolder(strPath) ? eStanding::kFolder : eStanding::kFile;
}

// A marked entry with tag 0 counts as a link; otherwise only a tag with the bit 0x20000000 set
// does.
bool IsLinkReparsePoint(bool bMarked, u32 dwTag) { return bMarked && (dwTag == 0 || (dwTag & kReparseTagNameSurrogate)); }

bool IsDeviceName(const std::string& strName)
{
    // Without a dot, find gives npos and the whole name is kept: "con .txt" becomes "con ", then
    // "CON", a device.
    std::string strBase = strName.substr(0, strName.find('.'));
    while (!strBase.empty() && strBase.back() == ' ') strBase.pop_back();
    for (char& c : strBase) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    for (const char* lpDevice : {"CON", "PRN", "AUX", "NUL"})
        if (strBase == lpDevice) return true;
    // Only one digit 1 to 9 counts: "COM0" and "COM10" are not devices.
    return strBase.size() == 4 && (strBase.compare(0, 3, "COM") == 0 || strBase.compare(0, 3, "LPT") == 0) &&
           strBase[3] >= '1' && strBase[3] <= '9';
}

bool IsForbiddenNameChar(unsigned nCode)
{
    // Code 0 is caught by the first test, before strchr, which would match the list's terminating
    // zero.
    return nCode < 0x20 || (nCode < 0x80 && std::strchr("\\/:*?\"<>|", static_cast<int>(nCode)));
}

bool IsUsableName(const std::string& strName)
{
    if (strName.empty() || strName == "." || strName == ".." || IsDeviceName(strName)) return false;
    if (strName.back() == '.' || strName.back() == ' ') return false;
    for (size_t i = 0; i < strName.size(); ++i) {
        const u8 c = static_cast<u8>(strName[i]);
        if (IsSjisLead(c) && i + 1 < strName.size() && IsSjisTrail(static_cast<u8>(strName[i + 1]))) {
            ++i;
            continue;
        }
        if (IsForbiddenNameChar(c)) return false;
    }
    return true;
}

cFileSystem& FileSystem() { return g_lpFs ? *g_lpFs : PlatformFileSystem(); }

cFileSystem* SetFileSystem(cFileSystem* lpFs)
{
    // Read before the swap, so with nothing installed the platform's object is returned, and
    // handing it back later puts the same object in place.
    cFileSystem* lpOld = &FileSystem();
    g_lpFs = lpFs;
    return lpOld;
}

bool CopyTreeByFiles(cFileSystem& fs, const std::string& strDst, const std::string& strSrc)
{
    // An existing destination fails before anything is made; a later failure leaves the part
    // already copied.
    if (!fs.IsFolder(strSrc) || fs.Exists(strDst) || !fs.MakeFolder(strDst)) return false;
    return CopyEntriesByFiles(fs, strDst, strSrc);
}

bool CopyEntriesByFiles(cFileSystem& fs, const std::string& strDst, const std::string& strSrc)
{
    std::vector<cDirEntry> entries;
    if (!fs.IsFolder(strDst) || !fs.ListFolder(strSrc, entries)) return false;
    for (const cDirEntry& e : entries) {
        // Such an entry can't be reached by name, so copying it would fail the whole copy.
        if (e.bUnusable) continue;
        std::string strFrom = strSrc + "\\" + e.strName;
        std::string strTo = strDst + "\\" + e.strName;
        bool bOk = e.bFolder ? CopyTreeByFiles(fs, strTo, strFrom) : fs.CopyOneFile(strFrom, strTo);
        if (!bOk) return false;
    }
    return true;
}

bool RenameThroughAPassingHold(cFileSystem& fs, const std::string& strFrom, const std::string& strTo,
                               int nMoreTries, const std::function<void()>& wait)
{
    // The hold may end between a failed try and the look at it: a file
    // seen free is tried once more before the rename counts as failed.
    bool bSeenFree = false;
    // With nMoreTries 3: a held failure waits, a free failure retries at once without waiting, and
    // a second free failure returns false; nMoreTries 0 allows one try only.
    for (int nTry = 0;; ++nTry) {
        if (fs.Rename(strFrom, strTo)) return true;
        // A taken target can't come free by waiting, so it fails without retrying.
        if (nTry >= nMoreTries || fs.Exists(strTo)) return false;
        if (fs.IsHeldAgainstChange(strFrom)) {
            bSeenFree = false;
            wait();
        } else if (bSeenFree) {
            return false;
        } else {
            bSeenFree = true;
        }
    }
}

eDiskProblem DiskProblemOf(const std::string& strPath)
{
    cFileSystem& fs = FileSystem();
    if (strPath.empty() || !fs.Exists(strPath)) return eDiskProblem::kMissing;
    if (fs.IsFolder(strPath)) return eDiskProblem::kFolder;
    if (fs.IsInUse(strPath)) return eDiskProblem::kInUse;
    FILE* fp = fs.Open(strPath, "rb");
    if (!fp) return eDiskProblem::kUnopenable;
    // One byte tells empty from not; EOF together with a stream error is a read failure, not an
    // empty file.
    const bool bEmpty = std::fgetc(fp) == EOF;
    const bool bReadError = bEmpty && std::ferror(fp);
    fs.Close(fp);
    if (bReadError) return eDiskProblem::kUnopenable;
    return bEmpty ? eDiskProblem::kEmpty : eDiskProblem::kNone;
}

eDiskProblem WriteProblemOf(const std::string& strPath)
{
    cFileSystem& fs = FileSystem();
    if (strPath.empty() || !fs.Exists(strPath)) return eDiskProblem::kMissing;
    if (fs.IsFolder(strPath)) return eDiskProblem::kFolder;
    // A hold against change blocks writing only, which is why DiskProblemOf does not check it.
    if (fs.IsInUse(strPath) || fs.IsHeldAgainstChange(strPath)) return eDiskProblem::kInUse;
    if (fs.IsReadOnly(strPath)) return eDiskProblem::kReadOnly;
    // Opened for reading and writing, nothing is changed.
    FILE* fp = fs.Open(strPath, "r+b");
    // A file that passed the checks above but won't open for writing is reported as not allowed.
    if (!fp) return eDiskProblem::kReadOnly;
    fs.Close(fp);
    return eDiskProblem::kNone;
}

const char* const kUnusableNameText = "Windows では使えない名前のため、開けません。";
const char* const kUsableNameRule =
    "\\ / : * ? \" < > | を含まず、末尾が「.」か空白でなく、CON や NUL などの装置の名前でない名前";

// The kTooLong text says 259 bytes, kMaxPath - 1.
static_assert(kMaxPath == 260, "the text of kTooLong gives the longest path");

const char* DiskProblemText(eDiskProblem eProblem)
{
    switch (eProblem) {
    case eDiskProblem::kMissing: return "ファイルが見つかりません。";
    case eDiskProblem::kFolder: return "ファイルの代わりに同じ名前のフォルダがあります。";
    case eDiskProblem::kInUse: return "ファイルが他のプログラムで使用中です。";
    case eDiskProblem::kUnopenable: return "ファイルを開けません。（他のプログラムが使用中か、読み取りが許可されていません）";
    case eDiskProblem::kEmpty: return "ファイルが空です。";
    case eDiskProblem::kReadOnly: return "ファイルへの書き込みが許可されていません。（読み取り専用か、変更できないファイルです）";
    case eDiskProblem::kTooLong: return "パスが長すぎます。（フォルダとファイルの名前を合わせて259バイトまでです）";
    case eDiskProblem::kFolderUnreadable: return "フォルダの中を読み取れません。（他のプログラムが使用中か、読み取りが許可されていません）";
    case eDiskProblem::kUnusableName: return kUnusableNameText;
    case eDiskProblem::kNone: break;
    }
    // kNone ends here: the disk showed no problem, so the content is wrong.
    return "ファイルが壊れています。";
}
