/*
 * Works on CP932 backslash paths by first finding the separators that are not trail bytes of
 * double-byte characters, then building splitting, comparison, extension and relative or absolute
 * conversion on them. Current-folder, listing and existence queries go through FileSystem(), so
 * the same code runs on whichever file system is installed. Deletion walks a tree recursively:
 * TakeAway dispatches on what stands at a name, folders recurse through DeleteTreeBelow, and the
 * first failure fills the optional cStuckEntry and unwinds as false. The last part reads the text
 * of file dialogs and checks that typed names, and the names a save derives from them, fit a path
 * buffer.
 */
#include "app/path.h"

#include <cstring>

#include "app/file_system.h"
#include "app/log.h"
#include "app/str_util.h"

namespace {

// Byte positions of the separators, double-byte aware.
std::vector<size_t> SeparatorPositions(const std::string& strPath)
{
    std::vector<size_t> pos;
    for (size_t i = 0; i < strPath.size(); ++i) {
        u8 c = static_cast<u8>(strPath[i]);
        // A lead byte followed by a valid trail byte is skipped as one character, so a backslash
        // in the trail byte is never taken for a separator; a lead byte in the last position is
        // treated as a single byte.
        if (IsSjisLead(c) && i + 1 < strPath.size() && IsSjisTrail(static_cast<u8>(strPath[i + 1]))) {
            ++i;
        } else if (c == '\\') {
            pos.push_back(i);
        }
    }
    return pos;
}

// Splits at every separator, so n separators give n+1 parts; a leading or trailing separator gives
// an empty first or last part, e.g. "C:\a\" gives "C:", "a" and "".
std::vector<std::string> SplitComponents(const std::string& strPath)
{
    std::vector<std::string> parts;
    size_t nStart = 0;
    for (size_t nSep : SeparatorPositions(strPath)) {
        parts.push_back(strPath.substr(nStart, nSep - nStart));
        nStart = nSep + 1;
    }
    parts.push_back(strPath.substr(nStart));
    return parts;
}

// ASCII letters compare without case (as the Windows file system does); the
// bytes of double-byte characters compare exactly.
bool SameComponent(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        u8 x = static_cast<u8>(a[i]), y = static_cast<u8>(b[i]);
        // A lead byte takes the next byte with it, whether or not that is a valid trail byte, and
        // both must match exactly.
        if (IsSjisLead(x) && i + 1 < a.size()) {
            if (x != y || a[i + 1] != b[i + 1]) return false;
            ++i;
            continue;
        }
        // Only ASCII capitals are folded; every other single byte must match as it is.
        if (x >= 'A' && x <= 'Z') x += 'a' - 'A';
        if (y >= 'A' && y <= 'Z') y += 'a' - 'A';
        if (x != y) return false;
    }
    return true;
}

// Position of the dot that starts the extension of the file name, or npos.
size_t FindExtDot(const std::string& strPath)
{
    // The dot must lie after the last separator, so "a.b\c" has no extension: rfind finds the dot
    // at 1, before the name's start at 4. A name that starts with a dot, such as ".cfg", is all
    // extension.
    size_t nSep = FindLastSeparator(strPath);
    size_t nStart = nSep == std::string::npos ? 0 : nSep + 1;
    size_t nDot = strPath.rfind('.');
    return nDot != std::string::npos && nDot >= nStart ? nDot : std::string::npos;
}

std::string StripTrailingSeparator(std::string str)
{
    // A lone separator is kept as it is, and only one trailing separator is removed; "C:\" becomes
    // "C:".
    if (str.size() > 1 && EndsWithSeparator(str)) str.pop_back();
    return str;
}

}  // namespace

bool IsAbsolutePath(const std::string& strPath)
{
    // A leading backslash counts, or an ASCII drive letter followed by a colon, whatever comes
    // after it, so "C:a" counts too.
    if (!strPath.empty() && strPath[0] == '\\') return true;
    return strPath.size() >= 2 && strPath[1] == ':' &&
           ((strPath[0] >= 'A' && strPath[0] <= 'Z') || (strPath[0] >= 'a' && strPath[0] <= 'z'));
}

bool EndsWithSeparator(const std::string& strPath)
{
    // Compares the last real separator with the last index, so a backslash that is a trail byte in
    // the last position gives false.
    return !strPath.empty() && FindLastSeparator(strPath) == strPath.size() - 1;
}

size_t FindLastSeparator(const std::string& strPath, size_t nLast)
{
    size_t nFound = std::string::npos;
    for (size_t nSep : SeparatorPositions(strPath)) {
        // The positions come in ascending order, so the first one beyond nLast ends the search.
        if (nSep > nLast) break;
        nFound = nSep;
    }
    return nFound;
}

size_t PathChars(const std::string& strPath)
{
    size_t nChars = 0;
    // A valid pair advances i twice but nChars once; e.g. two ASCII bytes and one pair are 4 bytes
    // but count 3.
    for (size_t i = 0; i < strPath.size(); ++i, ++nChars)
        if (IsSjisLead(static_cast<u8>(strPath[i])) && i + 1 < strPath.size() &&
            IsSjisTrail(static_cast<u8>(strPath[i + 1])))
            ++i;
    return nChars;
}

bool SamePathIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    const auto lower = [](u8 c) { return c >= 'A' && c <= 'Z' ? static_cast<u8>(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i) {
        const u8 ca = static_cast<u8>(a[i]), cb = static_cast<u8>(b[i]);
        // Equal bytes pass whatever they are; a differing byte fails outright when it is the lead
        // or trail of a pair in a, so case folding only ever applies to single bytes.
        if (ca == cb) continue;
        // A double-byte character is compared exactly.
        if (IsDbcsPairAt(a, i) || (i > 0 && IsDbcsPairAt(a, i - 1))) return false;
        if (lower(ca) != lower(cb)) return false;
    }
    return true;
}

bool IsPathBelow(const std::string& strPath, const std::string& strFolder, std::string* lpInner)
{
    // strPath must be strictly longer, so a path equal to the folder is not below it; the first
    // bytes of strPath, as many as the folder has, are compared with it.
    if (strPath.size() <= strFolder.size() || !SamePathIgnoringCase(strPath.substr(0, strFolder.size()), strFolder))
        return false;
    // The folder's name must end where its separator does, not inside a
    // double-byte character.
    if (!strFolder.empty() && !EndsWithSeparator(strPath.substr(0, strFolder.size()))) return false;
    // E.g. "C:\A\b.txt" below "c:\a\" matches without case and gives "b.txt". An empty folder
    // matches any non-empty path, which is then all inner.
    if (lpInner) *lpInner = strPath.substr(strFolder.size());
    return true;
}

u32 MakeRelativePath(std::string& strPath, u32 bStrip)
{
    // A relative path keeps its own text and goes straight to the strip step.
    std::string strResult = strPath;
    if (IsAbsolutePath(strPath)) {
        std::string strCur;
        if (!FileSystem().GetCurrentFolder(strCur)) return 0;
        // The current folder loses one trailing separator first, so a root such as "C:\" splits to
        // just "C:" with no empty part after it.
        std::vector<std::string> from = SplitComponents(StripTrailingSeparator(strCur));
        std::vector<std::string> to = SplitComponents(strPath);
        // Different first components, another drive or a path starting with a separator, mean no
        // relative path: 0 with strPath unchanged.
        if (from.empty() || to.empty() || !SameComponent(from[0], to[0])) return 0;
        size_t nCommon = 0;
        // nCommon + 1 < to.size() keeps at least the target's last component out of the common
        // part, so the result always names something.
        while (nCommon < from.size() && nCommon + 1 < to.size() && SameComponent(from[nCommon], to[nCommon]))
            ++nCommon;
        strResult.clear();
        // E.g. from "C:\a" to "C:\a\x.txt": nCommon reaches 2, all of from, giving ".\x.txt". From
        // "C:\a\b" to "C:\a\c\d.txt": nCommon 2 of 3, one ".." and then "\c\d.txt" gives
        // "..\c\d.txt".
        if (nCommon == from.size()) {
            strResult = ".";
        } else {
            for (size_t i = nCommon; i < from.size(); ++i) strResult += i == nCommon ? ".." : "\\..";
        }
        for (size_t i = nCommon; i < to.size(); ++i) strResult += "\\" + to[i];
    }
    // Only a leading ".\" is stripped, so "..\" prefixes stay; a relative input is stripped as
    // well.
    if (bStrip && strResult.compare(0, 2, ".\\") == 0) strResult.erase(0, 2);
    strPath = strResult;
    return 1;
}

u32 MakeAbsolutePath(std::string& strPath)
{
    if (IsAbsolutePath(strPath)) return 1;
    std::string strCur;
    if (!FileSystem().GetCurrentFolder(strCur)) return 0;
    std::vector<std::string> parts;
    // Empty parts of the current folder are dropped, except the first part, so a trailing
    // separator leaves no empty part.
    for (const std::string& part : SplitComponents(strCur))
        if (parts.empty() || !part.empty()) parts.push_back(part);
    // The first part is the root; ".." never pops it, so "..\..\x" from "C:\a" pops "a", keeps
    // "C:" and gives "C:\x".
    const size_t nRootParts = 1;
    for (const std::string& part : SplitComponents(strPath)) {
        // Empty parts from doubled or trailing separators and "." parts add nothing.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (parts.size() > nRootParts) parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string strResult = parts[0];
    for (size_t i = 1; i < parts.size(); ++i) strResult += "\\" + parts[i];
    // A bare root gets its separator back, e.g. "C:" becomes "C:\".
    if (parts.size() == 1) strResult += "\\";
    // A trailing separator in the input stays, so a folder path remains a folder path.
    if (EndsWithSeparator(strPath) && !EndsWithSeparator(strResult))
        strResult += "\\";
    strPath = strResult;
    return 1;
}

void GetFileName(std::string& strPath)
{
    if (strPath.size() < 2) return;
    // Searching up to size-2 passes over a separator in the last byte: "a\b\" finds the separator
    // at 1, not the one at 3, and keeps "b\". A string under 2 bytes is left as it is.
    size_t nSep = FindLastSeparator(strPath, strPath.size() - 2);
    if (nSep != std::string::npos) strPath.erase(0, nSep + 1);
}

void RemoveFileName(std::string& strPath)
{
    size_t nSep = FindLastSeparator(strPath);
    // E.g. "a\b.txt" becomes "a\"; "b.txt" becomes empty.
    strPath.resize(nSep == std::string::npos ? 0 : nSep + 1);
}

u32 ChangeFileExt(std::string& strOut, const std::string& strPath, const char* lpExt)
{
    size_t nDot = FindExtDot(strPath);
    strOut = strPath;
    if (nDot == std::string::npos) return 0;
    // With lpExt the dot stays and the new extension follows it ("a.txt" with "bak" gives
    // "a.bak"); with null the dot goes too. With no extension strOut holds the path unchanged.
    strOut.resize(lpExt ? nDot + 1 : nDot);
    if (lpExt) strOut += lpExt;
    return 1;
}

u32 RemoveFileExt(std::string& strPath)
{
    size_t nDot = FindExtDot(strPath);
    if (nDot == std::string::npos) return 0;
    strPath.resize(nDot);
    return 1;
}

u32 GetFileExt(std::string& strOut, const std::string& strPath)
{
    size_t nDot = FindExtDot(strPath);
    if (nDot == std::string::npos) return 0;
    // E.g. "x.tar.gz" gives "gz"; a name ending in a dot gives an empty extension and 1.
    strOut = strPath.substr(nDot + 1);
    return 1;
}

bool HasFileExt(const std::string& strPath, const std::string& strExt)
{
    std::string strGot;
    // The extension compares exactly, case included, unlike in ListFiles.
    return GetFileExt(strGot, strPath) && strGot == strExt;
}

u32 ListFiles(std::vector<std::string>& list, const std::string& strFolder, const std::string& strExt)
{
    std::vector<cDirEntry> entries;
    // A folder that can't be listed returns 0 and leaves list as it was; matches are appended to
    // what list already holds.
    if (!FileSystem().ListFolder(strFolder, entries)) return 0;
    u32 bFound = 0;
    for (const cDirEntry& e : entries) {
        std::string strGot;
        // Entries with unusable names are skipped, and the extension matches without ASCII case,
        // so "A.TXT" matches "txt".
        if (e.bUnusable || !GetFileExt(strGot, e.strName) || !SameComponent(strGot, strExt)) continue;
        list.push_back(strFolder + "\\" + e.strName);
        bFound = 1;
    }
    return bFound;
}

u32 FindNumberedFile(std::string& strOut, const std::string& strPath, const char* lpBaseExt)
{
    std::string strBase;
    // The result is ignored: with no extension in strPath, strBase is the path unchanged.
    ChangeFileExt(strBase, strPath, lpBaseExt);
    // Counts down, so the highest existing number is found first, after up to 1000 checks; e.g.
    // base "a.dat" and n 7 give "a.dat_007".
    for (int n = 999; n >= 0; --n) {
        std::string strName = Format("%s_%d%d%d", strBase.c_str(), n / 100, n / 10 % 10, n % 10);
        if (FileSystem().Exists(strName)) {
            strOut = strName;
            return 1;
        }
    }
    return 0;
}

bool ApplyWorkingFolderRule(const std::string& strBuildFolder)
{
    cFileSystem& fs = FileSystem();
    std::string strCurrent;
    // A current folder that can't be read, or that differs from the build folder in any byte or
    // case, leaves everything as it is and counts as success.
    if (!fs.GetCurrentFolder(strCurrent) || strCurrent != strBuildFolder) return true;
    // The relative change is taken from the build folder, so it lands in its sibling "Game".
    if (fs.SetCurrentFolder("..\\Game")) return true;
    ErrLog("SetCurrentDirectory失敗？");
    return false;
}

bool FreeBrokenName(const std::string& strPath, std::string& strFree)
{
    constexpr int kMaxKeptNames = 1000;
    for (int n = 1; n <= kMaxKeptNames; ++n) {
        // The first try has no number and the next ones start at 2: "x.broken", "x.broken2", up to
        // "x.broken1000"; on false strFree holds the last name tried.
        strFree = strPath + ".broken" + (n == 1 ? std::string() : Format("%d", n));
        if (!FileSystem().Exists(strFree)) return true;
    }
    return false;
}

namespace {

const char* const kLinkStays = "リンクです。リンク先を残したままリンクだけを削除することが、このシステムではできません。";
const char* const kUnseenName = "表示されない項目（リンク先のないリンクなど）がこの名前を使っています。";
const char* const kUnusableStays = "Windows では使えない名前のため、削除できません。";

// Records the failure when lpStuck is given and always returns false, so each caller returns its
// result as its own failure.
bool Stuck(cStuckEntry* lpStuck, const std::string& strPath, const char* lpWhy, eStuck eKind = eStuck::kHeld)
{
    if (lpStuck) *lpStuck = {strPath, lpWhy, eKind};
    return false;
}

// Declared ahead because TakeAway and the helpers below call each other.
bool TakeAway(const std::string& strPath, eStanding eWhat, cStuckEntry* lpStuck);

bool TakeLinkAway(const std::string& strPath, cStuckEntry* lpStuck)
{
    // Only the link itself is removed; when the file system refuses, the link is reported as kLink
    // and what it leads to is untouched.
    return FileSystem().RemoveLink(strPath) || Stuck(lpStuck, strPath, kLinkStays, eStuck::kLink);
}

// The trees deleted are the editor's own copies (a backup's spare, a copy
// cut short): a read-only mark copied into one doesn't keep it.
bool DeleteTreeBelow(const std::string& strDir, cStuckEntry* lpStuck)
{
    cFileSystem& fs = FileSystem();
    std::vector<cDirEntry> entries;
    // The listing comes before any removal, so an unreadable folder stops the walk with nothing in
    // it taken.
    if (!fs.ListFolder(strDir, entries)) return Stuck(lpStuck, strDir, DiskProblemText(eDiskProblem::kFolderUnreadable));
    if (fs.IsReadOnly(strDir)) fs.MakeWritable(strDir);
    for (const cDirEntry& e : entries) {
        const std::string strChild = strDir + "\\" + e.strName;
        // An unusable name stops the whole walk at once; its path is only reported, never acted
        // on.
        if (e.bUnusable) return Stuck(lpStuck, strChild, kUnusableStays, eStuck::kUnusable);
        // A folder is entered only once it is known to be no link.
        const eStanding eWhat = e.bLink ? eStanding::kLink : e.bFolder ? fs.WhatStands(strChild) : eStanding::kFile;
        // Folders come back here through TakeAway, files and links go to their own helpers; the
        // first false ends the walk and every later entry stays.
        if (!TakeAway(strChild, eWhat, lpStuck)) return false;
    }
    // A refused removal is tried once more after clearing the read-only mark.
    if (fs.RemoveFolder(strDir) || (fs.MakeWritable(strDir) && fs.RemoveFolder(strDir))) return true;
    // Nothing left that the system shows, and still not empty.
    entries.clear();
    // A folder that can't be removed but lists empty holds something the listing doesn't show; any
    // other refusal is reported as held.
    if (fs.ListFolder(strDir, entries) && entries.empty())
        return Stuck(lpStuck, strDir, "フォルダを削除できません。（中に表示されない項目（リンク先のないリンクなど）があります）",
                     eStuck::kUnseen);
    return Stuck(lpStuck, strDir, "フォルダを削除できません。（他のプログラムが使用中か、削除が許可されていません）");
}

bool TakeFileAway(const std::string& strPath, cStuckEntry* lpStuck)
{
    cFileSystem& fs = FileSystem();
    if (fs.RemoveFile(strPath)) return true;
    // A link to a file carries no mark under Wine: the removal refused it.
    const eStanding eWhat = fs.WhatStands(strPath);
    // A name that turns out to be a link, a folder or unseen is handed to TakeAway to deal with as
    // that; one that vanished counts as taken.
    if (eWhat != eStanding::kFile) return TakeAway(strPath, eWhat, lpStuck);
    // A plain file is tried once more after clearing its read-only mark.
    if (fs.MakeWritable(strPath) && fs.RemoveFile(strPath)) return true;
    // Only in-use and read-only get their own text; every other problem gets the general message.
    const eDiskProblem eWhy = WriteProblemOf(strPath);
    return Stuck(lpStuck, strPath,
                 eWhy == eDiskProblem::kInUse || eWhy == eDiskProblem::kReadOnly
                     ? DiskProblemText(eWhy)
                     : "ファイルを削除できません。（他のプログラムが使用中か、削除が許可されていません）");
}

bool TakeAway(const std::string& strPath, eStanding eWhat, cStuckEntry* lpStuck)
{
    // Nothing standing is success; an unseen entry is reported without being touched.
    switch (eWhat) {
    case eStanding::kNothing: return true;
    case eStanding::kLink: return TakeLinkAway(strPath, lpStuck);
    case eStanding::kUnseen: return Stuck(lpStuck, strPath, kUnseenName, eStuck::kUnseen);
    case eStanding::kFolder: return DeleteTreeBelow(strPath, lpStuck);
    case eStanding::kFile: return TakeFileAway(strPath, lpStuck);
    }
    return false;
}

}  // namespace

bool DeleteFolderTree(const std::string& strFolder, cStuckEntry* lpStuck)
{
    cLongPathScope longPaths;
    // One trailing separator is removed first, so the kind check and the reported path name the
    // folder itself.
    const std::string strDir = StripTrailingSeparator(strFolder);
    const eStanding eWhat = FileSystem().WhatStands(strDir);
    // Only a folder or a link is taken away; a file, an unseen entry or nothing is reported as
    // missing.
    if (eWhat == eStanding::kFolder || eWhat == eStanding::kLink) return TakeAway(strDir, eWhat, lpStuck);
    return Stuck(lpStuck, strDir, DiskProblemText(eDiskProblem::kMissing));
}

bool ClearName(const std::string& strPath, cStuckEntry* lpStuck)
{
    cLongPathScope longPaths;
    const std::string str = StripTrailingSeparator(strPath);
    // Unlike DeleteFolderTree, a name with nothing under it is success.
    return TakeAway(str, FileSystem().WhatStands(str), lpStuck);
}

void SplitSelectedFiles(const char* lpBuffer, size_t nSize, std::vector<std::string>& list)
{
    std::vector<std::string> texts;
    size_t i = 0;
    // Reads NUL-terminated texts until an empty one or the buffer's end; strnlen keeps each read
    // inside nSize, and the +1 below steps past the terminator.
    while (i < nSize && lpBuffer[i] != '\0') {
        size_t nLen = strnlen(lpBuffer + i, nSize - i);
        texts.emplace_back(lpBuffer + i, nLen);
        i += nLen + 1;
    }
    // One text is already the full path; with several, each name after the first is joined to the
    // first, e.g. "C:\d", "a", "b" give "C:\d\a" and "C:\d\b". An empty buffer appends nothing.
    if (texts.size() == 1) {
        list.push_back(texts[0]);
        return;
    }
    for (size_t k = 1; k < texts.size(); ++k) list.push_back(texts[0] + "\\" + texts[k]);
}

std::vector<std::string> TypedFileNames(const std::string& strText)
{
    // A quote is never the second byte of a double-byte character.
    if (strText.find('"') == std::string::npos) return {strText};
    std::vector<std::string> vNames;
    size_t nAt = 0;
    // Each name lies between a quote and the next one; text outside quotes is dropped, and an
    // unclosed last quote takes the rest of the text.
    while ((nAt = strText.find('"', nAt)) != std::string::npos) {
        const size_t nEnd = strText.find('"', nAt + 1);
        vNames.push_back(strText.substr(nAt + 1, nEnd == std::string::npos ? nEnd : nEnd - nAt - 1));
        if (nEnd == std::string::npos) break;
        nAt = nEnd + 1;
    }
    return vNames;
}

bool TypedNamesFit(const std::string& strFolder, const std::string& strText, size_t nDefExt, size_t nLimit,
                   const cSaveNames& also)
{
    // The default extension counts its dot too, so a 3-byte extension adds 4; none adds nothing.
    const size_t nExt = nDefExt ? nDefExt + 1 : 0;
    // A path with nAdded bytes to come, and its copy where it has one.
    const auto fits = [&](const std::string& strPath, size_t nAdded) {
        // The +1 is the terminator: with nLimit 260 a path may hold 259 bytes with everything
        // added.
        if (strPath.size() + nAdded + 1 > nLimit) return false;
        std::string strInner;
        // Every copied folder the path lies under must also fit its copy: the copy's folder, the
        // inner part and the same added bytes.
        for (const cCopiedFolder& c : also.vCopies)
            if (IsPathBelow(strPath, c.strFolder, &strInner) &&
                c.strCopy.size() + strInner.size() + nAdded + 1 > nLimit)
                return false;
        return true;
    };
    for (const std::string& strName : TypedFileNames(strText)) {
        // A name with a drive letter is checked as it stands; any other is joined to the dialog's
        // folder with a separator.
        const bool bHasDrive = strName.size() >= 2 && strName[1] == ':';
        // The chosen path also takes the save's suffix bytes; the names in other folders take only
        // the extension.
        if (!fits(bHasDrive ? strName : strFolder + "\\" + strName, nExt + also.nSuffix)) return false;
        std::string strBare = strName;
        // Only the file name part goes into the other folders, which end in a separator and so are
        // joined directly.
        GetFileName(strBare);
        for (const std::string& strOther : also.vFolders)
            if (!fits(strOther + strBare, nExt)) return false;
    }
    return true;
}
