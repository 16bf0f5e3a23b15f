#pragma once
// The platform's file system, as the core uses it. Paths are CP932 byte
// strings with backslash separators, relative to the current directory (the
// project folder) or absolute in the platform's form ("C:\x" on Windows,
// "\tmp\x" natively). Implementations turn them into host paths; a 0x5C byte
// that is the second byte of a double-byte character is never a separator.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/types.h"

// A reparse point is a link only when its tag says the system reaches
// another place through its name (a symbolic link, a junction, a mount
// point), or when the system marks it without a tag (Wine's Unix links).
// Every other reparse point is the file or folder it is: a cloud file's
// placeholder (a synced Documents folder), a deduplicated or system
// compressed file.
bool IsLinkReparsePoint(bool bMarked, u32 dwTag);
constexpr u32 kReparseTagNameSurrogate = 0x20000000;

struct cDirEntry {
    std::string strName;
    // A folder, or a link that leads to one.
    bool bFolder = false;
    // A symbolic link, a junction or a mount point: what it leads to is
    // not part of the folder listed.
    bool bLink = false;
    // A name the system's calls can't take (one Windows forbids, which a
    // Unix folder may hold and Wine lists as it is): the entry can be
    // named, never reached. Its strName is for the user to read, never a
    // path to act on.
    bool bUnusable = false;
};

// A name, as a folder listing gives it, that the system's calls take: not
// "." or "..", none of \ / : * ? " < > | nor a control character, not
// ending in a dot or a space, not a device's name (CON, NUL, COM1, with an
// extension or not: the system's calls reach the device). The bytes are
// code page 932: a 0x5C or 0x7C that is the second byte of a double-byte
// character is part of it.
bool IsUsableName(const std::string& strName);
// A character no name may hold: a control character or \ / : * ? " < > |.
bool IsForbiddenNameChar(unsigned nCode);
// The part of a name before its first dot (spaces at its end left out)
// names a device: CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, in any
// case.
bool IsDeviceName(const std::string& strName);

// What stands under a name, a link not followed.
enum class eStanding : unsigned char {
    kNothing,
    kFile,
    kFolder,
    // A symbolic link, a junction or a mount point (whether what it leads
    // to is there or not), or a name through which the system reaches
    // another place.
    kLink,
    // The name is taken by an entry the system does not show (under Wine, a
    // link whose target is gone).
    kUnseen,
};

// A file's size and last-write time, as exactly as the platform keeps them:
// the same stamp before and after a read means nothing wrote to the file
// meanwhile.
struct cFileStamp {
    unsigned long long nSize = 0;
    unsigned long long nTime = 0;
    bool operator==(const cFileStamp& o) const { return nSize == o.nSize && nTime == o.nTime; }
    bool operator!=(const cFileStamp& o) const { return !(*this == o); }
};

// A moment as the local calendar and clock show it.
struct cLocalTime {
    int nYear = 0, nMonth = 0, nDay = 0, nHour = 0, nMinute = 0, nSecond = 0;
};

class cFileSystem {
public:
    virtual ~cFileSystem() = default;

    virtual FILE* Open(const std::string& strPath, const char* lpMode) = 0;
    // Writing a file opened for a save. Flush pushes what was written
    // through the C library's buffer and the system's cache to the disk, so
    // that the file is complete before it replaces another.
    virtual size_t Write(FILE* fp, const void* lpData, size_t nSize);
    virtual bool Flush(FILE* fp);
    virtual bool Close(FILE* fp);
    // A file or a folder exists under the path.
    virtual bool Exists(const std::string& strPath) = 0;
    virtual bool IsFolder(const std::string& strPath) = 0;
    // What stands under the name itself, a link not followed. Where the
    // platform has no links: a file, a folder or nothing.
    virtual eStanding WhatStands(const std::string& strPath);
    // What tells the entry under a name from any other, whatever it is
    // renamed to (its volume and file number), a link not followed. False
    // when there is none or the platform can't tell.
    virtual bool Identity(const std::string&, std::string&) { return false; }
    virtual bool MakeFolder(const std::string& strPath) = 0;
    // Removes a file, or an empty folder. Neither ever goes through a link:
    // a name that is one (or that the system reaches another place through)
    // fails, and only RemoveLink takes it away.
    virtual bool RemoveFile(const std::string& strPath) = 0;
    virtual bool RemoveFolder(const std::string& strPath) = 0;
    // Takes a link itself away, never what it leads to. False where the
    // platform can't (Wine follows every link it is handed, so it would
    // take the target away).
    virtual bool RemoveLink(const std::string&) { return false; }
    // Takes a file's read-only mark away, where the platform has one that
    // stops its removal; false when it can't.
    virtual bool MakeWritable(const std::string& strPath) { return Exists(strPath); }
    // Another program holds the file so that it can't be read or replaced
    // now (it opened it without sharing, or locked a part of it). Only a
    // platform with such locks says so.
    virtual bool IsInUse(const std::string&) { return false; }
    // Another program holds the file so that it can't be written over,
    // moved or deleted now, though it may still be read (it opened it
    // sharing reading only). Only a platform with such holds says so.
    virtual bool IsHeldAgainstChange(const std::string&) { return false; }
    // The file carries the platform's read-only mark, which stops every
    // write and replace whoever runs the program. Only a platform with such
    // a mark says so.
    virtual bool IsReadOnly(const std::string&) { return false; }
    // Moves a file over the target, replacing it; the write is flushed to
    // the disk before it returns.
    virtual bool MoveOver(const std::string& strFrom, const std::string& strTo) = 0;
    // Renames a file or folder; fails when the target exists, and on a link
    // (the platforms that follow one would move what it leads to). The new name
    // may still be only in the system's cache: SyncFolder on the folder
    // holding it puts it on the disk.
    virtual bool Rename(const std::string& strFrom, const std::string& strTo) = 0;
    // The copy keeps the file's last-write time. It may still be only in the
    // system's cache: FlushFile puts it on the disk.
    virtual bool CopyOneFile(const std::string& strFrom, const std::string& strTo) = 0;
    // When the file's content was last written, in local time. A copy
    // keeps its original's. False when it can't be told (no such file, or
    // a file system that keeps no times).
    virtual bool LastWriteTime(const std::string&, cLocalTime&) { return false; }
    // False when it can't be told: a file system that keeps no times can't
    // say whether a file was written.
    virtual bool Stamp(const std::string&, cFileStamp&) { return false; }
    // Pushes a closed file's content through the system's cache to the disk.
    // The platforms do; a file system without a cache of its own (one in
    // memory) has nothing to push.
    virtual bool FlushFile(const std::string& strPath) { return Exists(strPath); }
    // Pushes a folder's entries (names made, renamed or removed in it) to the
    // disk.
    virtual bool SyncFolder(const std::string& strFolder) { return IsFolder(strFolder); }
    // The entries of a folder but "." and "..", in the platform's order.
    virtual bool ListFolder(const std::string& strFolder, std::vector<cDirEntry>& entries) = 0;
    virtual bool GetCurrentFolder(std::string& strPath) = 0;
    virtual bool SetCurrentFolder(const std::string& strPath) = 0;
    // The same file system, with calls that take paths of any length: the
    // platform's usual calls stop at kMaxPath - 1 characters, and a backup
    // folder can hold longer paths (a project moved to a longer folder, a
    // spare name longer than the backup's own).
    virtual cFileSystem& WithLongPaths() { return *this; }
};

// The file system in use: the platform's, unless a test put in another.
cFileSystem& FileSystem();
// Installs a file system (null puts the platform's back); returns the
// previous one.
cFileSystem* SetFileSystem(cFileSystem* lpFs);
// The platform's own implementation.
cFileSystem& PlatformFileSystem();

// While it stands, the file system in use takes paths of any length.
class cLongPathScope {
public:
    cLongPathScope() : m_lpOld(SetFileSystem(&FileSystem().WithLongPaths())) {}
    ~cLongPathScope() { SetFileSystem(m_lpOld); }
    cLongPathScope(const cLongPathScope&) = delete;
    cLongPathScope& operator=(const cLongPathScope&) = delete;

private:
    cFileSystem* m_lpOld;
};

// Renames a file that another program may hold for a moment (the game, a
// backup or virus scanner reading it): while the file stays held, the
// rename is tried again after each wait, up to nMoreTries more times. A name
// already taken fails at once.
bool RenameThroughAPassingHold(cFileSystem& fs, const std::string& strFrom, const std::string& strTo,
                               int nMoreTries, const std::function<void()>& wait);

// Copies a folder tree file by file. The destination must not exist.
bool CopyTreeByFiles(cFileSystem& fs, const std::string& strDst, const std::string& strSrc);
// Copies what a folder holds into an existing folder, file by file. A name
// the system's calls can't take is left out.
bool CopyEntriesByFiles(cFileSystem& fs, const std::string& strDst, const std::string& strSrc);

// Why a file can't be read, as far as the disk tells before its content is
// looked at: gone, a folder in its place, held by another program, not to
// be opened (not allowed), or empty. kReadOnly is only ever the answer of
// WriteProblemOf, kTooLong (its whole path longer than the system takes)
// of cSafeFile::TempProblemOf; kFolderUnreadable is a folder whose entries
// can't be listed; kUnusableName a name the system's calls can't take
// (IsUsableName), as a listing gives it.
enum class eDiskProblem {
    kNone,
    kMissing,
    kFolder,
    kInUse,
    kUnopenable,
    kEmpty,
    kReadOnly,
    kTooLong,
    kFolderUnreadable,
    kUnusableName,
};
eDiskProblem DiskProblemOf(const std::string& strPath);
// Why an existing file can't be written over or moved away: held by another
// program, or not allowed (read-only, or made unchangeable); kNone when it
// can be opened for writing.
eDiskProblem WriteProblemOf(const std::string& strPath);
// One line that tells the reason; kNone is a file whose content is wrong.
const char* DiskProblemText(eDiskProblem eProblem);
extern const char* const kUnusableNameText;
// What a name the system's calls take is, for the user.
extern const char* const kUsableNameRule;
