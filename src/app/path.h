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
// the path given) and why, one line.
struct cStuckEntry {
    std::string strPath;
    std::string strWhy;
};
// Deletes a folder with everything in it, read-only files and paths longer
// than the usual calls take too; the first failure stops the walk and is
// told in lpStuck.
bool DeleteFolderTree(const std::string& strFolder, cStuckEntry* lpStuck = nullptr);
// Takes away whatever stands under a name, as DeleteFolderTree does: a
// folder tree, or a file (a read-only one too). True when nothing is left.
bool ClearName(const std::string& strPath, cStuckEntry* lpStuck = nullptr);

// Why a folder copy was not made, for the user: what stopped it (the path,
// relative to the project folder, and why) and what they can do.
struct cCopyStop {
    std::string strWhat;
    std::string strAdvice;
};
// The advice when a write into the project folder failed for no cause the
// editor can tell.
extern const char* const kCheckDiskAdvice;
// Copies the folder tree strSrc (a folder path ending in a backslash) to
// strDst. The copy goes into a new folder first (NewCopyFolderOf); an
// existing strDst is replaced only when the copy succeeded, so a failure
// keeps it as it was. Whatever stands under the spare names it uses (left
// by an earlier copy, or a file of that name) is taken away first; what
// can't be is told in lpStop, as is every other step that failed but the
// check.
// A check, when given, sees the complete new copy before it replaces the
// previous one (both absolute folder paths without a trailing separator;
// the previous one may be missing) and may change the new copy; false
// from it fails the copy. It runs with calls that take long paths.
using tFolderCopyCheck = std::function<bool(const std::string& strNew, const std::string& strPrevious)>;
u32 CopyFolder(tWnd hOwner, const std::string& strDst, const std::string& strSrc,
               const tFolderCopyCheck& check = tFolderCopyCheck(), cCopyStop* lpStop = nullptr);
// The folder CopyFolder makes the new copy of strDst (no trailing
// separator) in: "<dst>.new". The other names it gives the folder while it
// swaps the copies (the previous copy put aside, then thrown away) are no
// longer, so a file whose path fits below it fits below them all.
std::string NewCopyFolderOf(const std::string& strDst);
// Puts back the previous copy of strDst when a CopyFolder onto it was cut
// short between taking the old copy away and putting the new one in place;
// 0 when that was needed and failed.
u32 RecoverFolderCopy(const std::string& strDst);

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
