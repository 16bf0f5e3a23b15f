#pragma once
// Path, file and folder helpers. Paths are CP932 byte strings with backslash
// separators; a backslash that is the second byte of a double-byte character
// is part of that character, never a separator.
#include <functional>
#include <string>
#include <vector>

#include "app/types.h"

bool IsAbsolutePath(const std::string& strPath);
// True when the last byte is a separator (not the second byte of a
// double-byte character).
bool EndsWithSeparator(const std::string& strPath);
// Position of the last separator at or before nLast, or npos.
size_t FindLastSeparator(const std::string& strPath, size_t nLast = std::string::npos);

// The characters of a path as the platform's file calls count them against
// kMaxPath (with the terminator): a double-byte character is one.
size_t PathChars(const std::string& strPath);

// The same file name as Windows compares them: ASCII letters in either
// case; the bytes of double-byte characters exactly.
bool SamePathIgnoringCase(const std::string& a, const std::string& b);
// strPath begins with the folder strFolder (ending in a separator),
// compared as file names are; strInner is what follows it.
bool IsPathBelow(const std::string& strPath, const std::string& strFolder, std::string* lpInner = nullptr);

// An absolute path becomes relative to the current directory; a relative one
// is left as it is. With bStrip a leading ".\" is removed. 0 when the current
// directory can't be read or no relative path exists (another drive); the
// path is then unchanged.
u32 MakeRelativePath(std::string& strPath, u32 bStrip);
// A relative path becomes absolute against the current directory.
u32 MakeAbsolutePath(std::string& strPath);

// Keeps the text behind the last separator (a separator in the last byte
// doesn't count); unchanged when there is none.
void GetFileName(std::string& strPath);
// Cuts the text behind the last separator, which stays; no separator: empty.
void RemoveFileName(std::string& strPath);

// The extension helpers look for the last dot of the file name, never of a
// folder name. 0 when the name has no dot.
u32 ChangeFileExt(std::string& strOut, const std::string& strPath, const char* lpExt);
u32 RemoveFileExt(std::string& strPath);
u32 GetFileExt(std::string& strOut, const std::string& strPath);
bool HasFileExt(const std::string& strPath, const std::string& strExt);

// Appends "folder\name" for every entry matching "folder\*.ext"; 1 when
// anything matched.
u32 ListFiles(std::vector<std::string>& list, const std::string& strFolder, const std::string& strExt);

// The newest numbered version "<base>_ddd" (999 down to 000) of a path whose
// extension is replaced by the base extension; 1 when one exists.
u32 FindNumberedFile(std::string& strOut, const std::string& strPath, const char* lpBaseExt);

// The working-folder rule of start-up: started in the developer's build
// folder (compared exactly), the editor works in "..\\Game" beside it;
// started anywhere else the current directory is the project folder. False
// when the change failed ("SetCurrentDirectory失敗？" in the error log).
bool ApplyWorkingFolderRule(const std::string& strBuildFolder);

// A name beside a damaged file to keep it under: "<file>.broken", or
// "<file>.broken<n>" when that is taken. False when every name is taken.
bool FreeBrokenName(const std::string& strPath, std::string& strFree);

// What a deletion could not take away: the file or folder (in the form of
// the path given), why, and what it is: held or not allowed, a link the
// system can't take away without what it leads to, a name taken by
// something the system doesn't show, or an entry whose name the system's
// calls can't take (never a path to act on).
enum class eStuck : u8 { kHeld, kLink, kUnseen, kUnusable };
struct cStuckEntry {
    std::string strPath;
    std::string strWhy;
    eStuck eKind = eStuck::kHeld;
};
// Deletes a folder with everything in it, read-only files and paths longer
// than the usual calls take too; the first failure stops the walk and is
// told in lpStuck. A name the system's calls can't take stays and is told:
// no name read from the disk is made into a path to anything else. No
// deletion goes through a link: a link in the tree (or the tree itself a
// link) is taken away as a link, what it leads to stays; where the system
// can't do that, the link stays and is told.
bool DeleteFolderTree(const std::string& strFolder, cStuckEntry* lpStuck = nullptr);
// Takes away whatever stands under a name, as DeleteFolderTree does: a
// folder tree, a file (a read-only one too) or a link. True when nothing
// is left.
bool ClearName(const std::string& strPath, cStuckEntry* lpStuck = nullptr);

// Splits the file buffer of a multiple-selection open dialog: one text is a
// full path; several are the folder and the names in it.
void SplitSelectedFiles(const char* lpBuffer, size_t nSize, std::vector<std::string>& list);

// The names typed into a file dialog's name box: the text itself, or each
// name in quotes when it holds several.
std::vector<std::string> TypedFileNames(const std::string& strText);
// A folder whose files are copied below another, as a backup copies them:
// both absolute, ending in a separator.
struct cCopiedFolder {
    std::string strFolder;
    std::string strCopy;
};
// The names a save writes besides the one chosen: its temporary file, the
// chosen path with nSuffix bytes added, and the file under its own name in
// other folders (absolute, ending in a separator) it is later moved into.
// Each of them below a copied folder is also written below its copy.
struct cSaveNames {
    size_t nSuffix = 0;
    std::vector<std::string> vFolders;
    std::vector<cCopiedFolder> vCopies;
};
// Whether every typed name, joined to the folder the dialog shows, fits a
// path buffer of nLimit bytes with its terminator and the default extension
// (nDefExt bytes and its dot) that the dialog may add, and so does every
// name the save writes for it, and its copy. A name with a drive stands
// alone. Lengths are bytes, as the ANSI dialogs count them.
bool TypedNamesFit(const std::string& strFolder, const std::string& strText, size_t nDefExt, size_t nLimit,
                   const cSaveNames& also = cSaveNames());
