// The Windows file system: the ANSI functions take the CP932 paths as they are.
#include <windows.h>
#include <io.h>

#include <cstdio>
#include <cstring>

#include "app/file_system.h"
#include "app/path.h"
#include "app/str_util.h"

namespace {

class cWin32FileSystem : public cFileSystem {
public:
    FILE* Open(const std::string& strPath, const char* lpMode) override
    {
        return fopen(strPath.c_str(), lpMode);
    }
    bool Flush(FILE* fp) override { return fflush(fp) == 0 && _commit(_fileno(fp)) == 0; }
    bool Exists(const std::string& strPath) override
    {
        return !strPath.empty() && GetFileAttributesA(strPath.c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    bool IsFolder(const std::string& strPath) override
    {
        DWORD dw = strPath.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(strPath.c_str());
        return dw != INVALID_FILE_ATTRIBUTES && (dw & FILE_ATTRIBUTE_DIRECTORY);
    }
    bool MakeFolder(const std::string& strPath) override
    {
        return CreateDirectoryA(strPath.c_str(), nullptr) != 0;
    }
    // Whatever changes or takes away a name goes through the wide calls,
    // which never act through a link (the names of the code page convert
    // exactly).
    eStanding WhatStands(const std::string& strPath) override { return WithLongPaths().WhatStands(strPath); }
    bool RemoveFile(const std::string& strPath) override { return WithLongPaths().RemoveFile(strPath); }
    bool RemoveFolder(const std::string& strPath) override { return WithLongPaths().RemoveFolder(strPath); }
    bool RemoveLink(const std::string& strPath) override { return WithLongPaths().RemoveLink(strPath); }
    bool MakeWritable(const std::string& strPath) override { return WithLongPaths().MakeWritable(strPath); }
    bool Stamp(const std::string& strPath, cFileStamp& stamp) override { return WithLongPaths().Stamp(strPath, stamp); }
    bool IsReadOnly(const std::string& strPath) override
    {
        const DWORD dwAttr = GetFileAttributesA(strPath.c_str());
        return dwAttr != INVALID_FILE_ATTRIBUTES && (dwAttr & FILE_ATTRIBUTE_READONLY) != 0;
    }
    bool IsInUse(const std::string& strPath) override
    {
        return IsHeldOpen(CreateFileA(strPath.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    }
    bool IsHeldAgainstChange(const std::string& strPath) override
    {
        return WithLongPaths().IsHeldAgainstChange(strPath);
    }
    // A file opened for writing and deleting with every sharing allowed (h,
    // closed here) is held when the open failed for another program's hold.
    // A file that may not be changed at all is refused, not held.
    static bool IsHeldFromChange(HANDLE h)
    {
        if (h == INVALID_HANDLE_VALUE) return IsHeldError(GetLastError());
        CloseHandle(h);
        return false;
    }
    // A file opened for reading with every sharing allowed (h, closed here)
    // is held when the open failed for another program's hold, or when a
    // lock on its first bytes stops every read of them.
    static bool IsHeldOpen(HANDLE h)
    {
        if (h == INVALID_HANDLE_VALUE) return IsHeldError(GetLastError());
        char c;
        DWORD dwRead = 0;
        const bool bLocked = !ReadFile(h, &c, 1, &dwRead, nullptr) && IsHeldError(GetLastError());
        CloseHandle(h);
        return bLocked;
    }
    // Another program reading the old file (the game, a backup or virus
    // scanner) holds it for a moment: the replace waits for it a little
    // before it counts as failed. A file that may not be changed at all
    // (read-only, or unchangeable for the system) fails at once.
    bool MoveOver(const std::string& strFrom, const std::string& strTo) override
    {
        const DWORD dwTarget = GetFileAttributesA(strTo.c_str());
        if (dwTarget != INVALID_FILE_ATTRIBUTES && (dwTarget & FILE_ATTRIBUTE_READONLY)) {
            SetLastError(ERROR_ACCESS_DENIED);
            return false;
        }
        for (int nTry = 0;; ++nTry) {
            if (MoveFileExA(strFrom.c_str(), strTo.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
                return true;
            const DWORD dwError = GetLastError();
            const bool bHeld = IsHeldError(dwError) ||
                               (dwError == ERROR_ACCESS_DENIED && !IsRefused(strFrom) && !IsRefused(strTo));
            if (!bHeld || nTry >= kMoveTries) {
                SetLastError(dwError);
                return false;
            }
            Sleep(kMoveWaitMs);
        }
    }
    static bool IsHeldError(DWORD dwError)
    {
        return dwError == ERROR_SHARING_VIOLATION || dwError == ERROR_LOCK_VIOLATION;
    }
    // The file is not allowed to be written, whoever holds it: opening it
    // for writing is refused, not shared out.
    static bool IsRefused(const std::string& strPath)
    {
        HANDLE h = CreateFileA(strPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            CloseHandle(h);
            return false;
        }
        return GetLastError() == ERROR_ACCESS_DENIED;
    }
    static constexpr int kMoveTries = 40;
    static constexpr DWORD kMoveWaitMs = 50;
    // A passing hold on the file is waited through as the replace waits for
    // one; a name already taken fails at once.
    bool Rename(const std::string& strFrom, const std::string& strTo) override
    {
        return RenameThroughAPassingHold(WithLongPaths(), strFrom, strTo, kMoveTries, [] { Sleep(kMoveWaitMs); });
    }
    bool CopyOneFile(const std::string& strFrom, const std::string& strTo) override
    {
        return CopyFileA(strFrom.c_str(), strTo.c_str(), TRUE) != 0;
    }
    bool LastWriteTime(const std::string& strPath, cLocalTime& time) override
    {
        WIN32_FILE_ATTRIBUTE_DATA data;
        SYSTEMTIME utc, local;
        // The zone's rule for that day, summer time or not, as the shell shows it.
        if (strPath.empty() || !GetFileAttributesExA(strPath.c_str(), GetFileExInfoStandard, &data) ||
            !FileTimeToSystemTime(&data.ftLastWriteTime, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
            return false;
        time.nYear = local.wYear;
        time.nMonth = local.wMonth;
        time.nDay = local.wDay;
        time.nHour = local.wHour;
        time.nMinute = local.wMinute;
        time.nSecond = local.wSecond;
        return true;
    }
    // A read-only file can't be opened to be flushed; it is left to the
    // system's own writing.
    bool FlushFile(const std::string& strPath) override
    {
        HANDLE h = CreateFileA(strPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD dwAttr = GetFileAttributesA(strPath.c_str());
            return dwAttr != INVALID_FILE_ATTRIBUTES && (dwAttr & FILE_ATTRIBUTE_READONLY);
        }
        const bool bOk = FlushFileBuffers(h) != 0;
        CloseHandle(h);
        return bOk;
    }
    // The renames are written through; the file system keeps its folder
    // entries in its journal.
    bool SyncFolder(const std::string&) override { return true; }
    // Names as they are on the disk, never the best-fit names of the ANSI
    // calls (which name another file, or hold a '?').
    bool ListFolder(const std::string& strFolder, std::vector<cDirEntry>& entries) override
    {
        return WithLongPaths().ListFolder(strFolder, entries);
    }
    bool Identity(const std::string& strPath, std::string& strId) override
    {
        return WithLongPaths().Identity(strPath, strId);
    }
    bool GetCurrentFolder(std::string& strPath) override
    {
        char buf[MAX_PATH];
        DWORD n = GetCurrentDirectoryA(sizeof buf, buf);
        if (n == 0 || n >= sizeof buf) return false;
        strPath.assign(buf, n);
        return true;
    }
    bool SetCurrentFolder(const std::string& strPath) override
    {
        return SetCurrentDirectoryA(strPath.c_str()) != 0;
    }
    cFileSystem& WithLongPaths() override;
};

// The wide calls on "\\?\" paths, which take any length. Names are turned
// from and into the ANSI code page exactly (see Narrow). What removes or
// renames an entry acts on a handle that holds that entry itself: a link is
// opened as the link where the system can, and a system that follows it
// anyway (Wine does, for every call) shows where the handle leads by its
// final path, which is then not the name asked for; such a handle is never
// used to change anything.
class cWin32LongFileSystem : public cWin32FileSystem {
public:
    FILE* Open(const std::string& strPath, const char* lpMode) override
    {
        return _wfopen(Long(strPath).c_str(), Wide(lpMode).c_str());
    }
    bool Exists(const std::string& strPath) override { return Attributes(strPath) != INVALID_FILE_ATTRIBUTES; }
    bool IsFolder(const std::string& strPath) override
    {
        const DWORD dw = Attributes(strPath);
        return dw != INVALID_FILE_ATTRIBUTES && (dw & FILE_ATTRIBUTE_DIRECTORY);
    }
    eStanding WhatStands(const std::string& strPath) override
    {
        cEntry entry;
        OpenEntry(strPath, 0, entry, true);
        return entry.eWhat;
    }
    bool MakeFolder(const std::string& strPath) override { return CreateDirectoryW(Long(strPath).c_str(), nullptr) != 0; }
    bool RemoveFile(const std::string& strPath) override { return Dispose(strPath, eStanding::kFile); }
    bool RemoveFolder(const std::string& strPath) override { return Dispose(strPath, eStanding::kFolder); }
    bool RemoveLink(const std::string& strPath) override { return Dispose(strPath, eStanding::kLink); }
    bool MakeWritable(const std::string& strPath) override
    {
        cEntry entry;
        if (!OpenItself(strPath, FILE_WRITE_ATTRIBUTES, entry) || entry.eWhat == eStanding::kLink) return false;
        FILE_BASIC_INFO info;
        if (!GetFileInformationByHandleEx(entry.h, FileBasicInfo, &info, sizeof info)) return false;
        // Times of 0 are left as they are.
        info.CreationTime.QuadPart = info.LastAccessTime.QuadPart = 0;
        info.LastWriteTime.QuadPart = info.ChangeTime.QuadPart = 0;
        info.FileAttributes &= ~DWORD(FILE_ATTRIBUTE_READONLY);
        if (info.FileAttributes == 0) info.FileAttributes = FILE_ATTRIBUTE_NORMAL;
        return SetFileInformationByHandle(entry.h, FileBasicInfo, &info, sizeof info) != 0;
    }
    bool IsReadOnly(const std::string& strPath) override
    {
        const DWORD dwAttr = Attributes(strPath);
        return dwAttr != INVALID_FILE_ATTRIBUTES && (dwAttr & FILE_ATTRIBUTE_READONLY) != 0;
    }
    bool IsInUse(const std::string& strPath) override
    {
        return IsHeldOpen(CreateFileW(Long(strPath).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    }
    bool IsHeldAgainstChange(const std::string& strPath) override
    {
        return IsHeldFromChange(CreateFileW(Long(strPath).c_str(), GENERIC_WRITE | DELETE, kShareAll, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    }
    bool MoveOver(const std::string& strFrom, const std::string& strTo) override
    {
        if (IsReadOnly(strTo)) {
            SetLastError(ERROR_ACCESS_DENIED);
            return false;
        }
        return MoveFileExW(Long(strFrom).c_str(), Long(strTo).c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    }
    bool Rename(const std::string& strFrom, const std::string& strTo) override
    {
        cEntry entry;
        if (!OpenItself(strFrom, DELETE, entry) || entry.eWhat == eStanding::kLink) return false;
        // The system's own form of the whole path ("\??\C:\x").
        std::wstring wstrTo = Long(strTo);
        if (wstrTo.empty()) return false;
        if (wstrTo.rfind(L"\\\\?\\", 0) == 0) wstrTo[1] = L'?';
        const size_t nBytes = sizeof(FILE_RENAME_INFO) + wstrTo.size() * sizeof(wchar_t);
        std::vector<char> buffer(nBytes, 0);
        FILE_RENAME_INFO* lpInfo = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
        lpInfo->ReplaceIfExists = FALSE;
        lpInfo->RootDirectory = nullptr;
        lpInfo->FileNameLength = static_cast<DWORD>(wstrTo.size() * sizeof(wchar_t));
        memcpy(lpInfo->FileName, wstrTo.data(), lpInfo->FileNameLength);
        return SetFileInformationByHandle(entry.h, FileRenameInfo, lpInfo, static_cast<DWORD>(nBytes)) != 0;
    }
    bool CopyOneFile(const std::string& strFrom, const std::string& strTo) override
    {
        return CopyFileW(Long(strFrom).c_str(), Long(strTo).c_str(), TRUE) != 0;
    }
    bool Stamp(const std::string& strPath, cFileStamp& stamp) override
    {
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (strPath.empty() || !GetFileAttributesExW(Long(strPath).c_str(), GetFileExInfoStandard, &data)) return false;
        stamp.nSize = (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
        stamp.nTime = (static_cast<unsigned long long>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                      data.ftLastWriteTime.dwLowDateTime;
        return true;
    }
    bool FlushFile(const std::string& strPath) override
    {
        HANDLE h = CreateFileW(Long(strPath).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) return IsReadOnly(strPath);
        const bool bOk = FlushFileBuffers(h) != 0;
        CloseHandle(h);
        return bOk;
    }
    bool ListFolder(const std::string& strFolder, std::vector<cDirEntry>& entries) override
    {
        std::wstring wstrPattern = Long(strFolder);
        if (wstrPattern.empty()) return false;
        if (wstrPattern.back() != L'\\') wstrPattern += L'\\';
        WIN32_FIND_DATAW fd;
        HANDLE h = FindFirstFileW((wstrPattern + L'*').c_str(), &fd);
        if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
        do {
            const std::wstring strName(fd.cFileName);
            if (strName == L"." || strName == L"..") continue;
            cDirEntry e;
            e.strName = Narrow(strName);
            e.bFolder = (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
            e.bLink = IsListedLink(fd);
            e.bUnusable = !IsUsableWideName(strName);
            entries.push_back(e);
        } while (FindNextFileW(h, &fd));
        FindClose(h);
        return true;
    }
    bool Identity(const std::string& strPath, std::string& strId) override
    {
        cEntry entry;
        if (!OpenItself(strPath, 0, entry)) return false;
        // The volume and the file's number on it (NTFS adds a count of the
        // number's reuse to it).
        BY_HANDLE_FILE_INFORMATION info;
        if (!GetFileInformationByHandle(entry.h, &info)) return false;
        strId = Format("%lx:%08lx%08lx", info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow);
        return true;
    }
    cFileSystem& WithLongPaths() override { return *this; }

private:
    static constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

    // What stands under a name, opened.
    struct cEntry {
        HANDLE h = INVALID_HANDLE_VALUE;
        eStanding eWhat = eStanding::kNothing;
        // The handle holds the entry itself (a link too), not what it leads to.
        bool bItself = false;
        cEntry() = default;
        cEntry(const cEntry&) = delete;
        cEntry& operator=(const cEntry&) = delete;
        ~cEntry()
        {
            if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
        }
    };

    // Opens what stands under the name with dwAccess besides reading its
    // attributes, and tells what it is. Where it can't be opened, what the
    // name tells (no handle); an unseen entry only when asked (bSeekUnseen).
    static void OpenEntry(const std::string& strPath, DWORD dwAccess, cEntry& entry, bool bSeekUnseen = false)
    {
        const std::wstring wstrPath = Long(strPath);
        entry.h = CreateFileW(wstrPath.c_str(), dwAccess | FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (entry.h == INVALID_HANDLE_VALUE) {
            const DWORD dwError = GetLastError();
            entry.eWhat = StandingOfName(wstrPath, bSeekUnseen);
            SetLastError(dwError);
            return;
        }
        FILE_ATTRIBUTE_TAG_INFO tag;
        if (!GetFileInformationByHandleEx(entry.h, FileAttributeTagInfo, &tag, sizeof tag)) {
            entry.eWhat = eStanding::kLink;
            return;
        }
        // A reparse point that is no link (a cloud file's placeholder) is
        // opened as itself, and is what it is.
        const bool bLinkByTag =
            IsLinkReparsePoint((tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0, tag.ReparseTag);
        std::wstring wstrFinal, wstrExpected;
        if (FinalPath(entry.h, wstrFinal) && ExpectedFinalPath(wstrPath, wstrExpected))
            entry.bItself = CompareStringOrdinal(wstrFinal.c_str(), -1, wstrExpected.c_str(), -1, TRUE) == CSTR_EQUAL;
        else
            // Wine names no handle whose path is longer than the usual calls
            // take: the link's mark and tag alone tell (Wine marks a link
            // to a folder, not one to a file), and a link's handle may hold
            // what it leads to.
            entry.bItself = !bLinkByTag;
        if (!entry.bItself || bLinkByTag)
            entry.eWhat = eStanding::kLink;
        else
            entry.eWhat = (tag.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? eStanding::kFolder : eStanding::kFile;
    }
    // Opened, and the handle holds the entry itself.
    static bool OpenItself(const std::string& strPath, DWORD dwAccess, cEntry& entry)
    {
        OpenEntry(strPath, dwAccess, entry);
        if (entry.h != INVALID_HANDLE_VALUE && entry.bItself) return true;
        if (entry.h != INVALID_HANDLE_VALUE) SetLastError(ERROR_REPARSE_ATTRIBUTE_CONFLICT);
        return false;
    }
    // Deletes the entry when it is what is asked for (a file, an empty
    // folder, a link held as itself).
    static bool Dispose(const std::string& strPath, eStanding eWhat)
    {
        cEntry entry;
        if (!OpenItself(strPath, DELETE, entry)) return false;
        if (entry.eWhat != eWhat) {
            SetLastError(ERROR_REPARSE_ATTRIBUTE_CONFLICT);
            return false;
        }
        FILE_DISPOSITION_INFO info;
        info.DeleteFile = TRUE;
        return SetFileInformationByHandle(entry.h, FileDispositionInfo, &info, sizeof info) != 0;
    }
    // What a name that can't be opened tells by its attributes. A name that
    // the system says is not there may still be taken, by an entry it
    // doesn't show (Wine hides a link whose target is gone): a file made
    // under it for a moment tells. It goes when its handle closes, whatever
    // becomes of this process.
    static eStanding StandingOfName(const std::wstring& wstrPath, bool bSeekUnseen)
    {
        const DWORD dwAttr = GetFileAttributesW(wstrPath.c_str());
        if (dwAttr != INVALID_FILE_ATTRIBUTES) {
            if ((dwAttr & FILE_ATTRIBUTE_REPARSE_POINT) && IsLinkByListing(wstrPath)) return eStanding::kLink;
            return (dwAttr & FILE_ATTRIBUTE_DIRECTORY) ? eStanding::kFolder : eStanding::kFile;
        }
        if (!bSeekUnseen || GetLastError() != ERROR_FILE_NOT_FOUND) return eStanding::kNothing;
        HANDLE h = CreateFileW(wstrPath.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            CloseHandle(h);
            return eStanding::kNothing;
        }
        const DWORD dwError = GetLastError();
        return dwError == ERROR_FILE_EXISTS || dwError == ERROR_ALREADY_EXISTS ? eStanding::kUnseen : eStanding::kNothing;
    }
    // The path the system names an open handle's entry by, links resolved.
    static bool FinalPath(HANDLE h, std::wstring& wstrFinal)
    {
        const DWORD n = GetFinalPathNameByHandleW(h, nullptr, 0, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (n == 0) return false;
        wstrFinal.assign(n, L'\0');
        const DWORD nLen = GetFinalPathNameByHandleW(h, &wstrFinal[0], n, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (nLen == 0 || nLen >= n) return false;
        wstrFinal.resize(nLen);
        return true;
    }
    // The final path an entry that is no link has: its folder's (reached as
    // the system reaches it) and its own name.
    static bool ExpectedFinalPath(const std::wstring& wstrPath, std::wstring& wstrExpected)
    {
        const size_t nSep = wstrPath.rfind(L'\\');
        if (nSep == std::wstring::npos || nSep + 1 >= wstrPath.size()) return false;
        std::wstring wstrFolder = wstrPath.substr(0, nSep);
        // A drive's root folder is named with its separator.
        if (!wstrFolder.empty() && wstrFolder.back() == L':') wstrFolder += L'\\';
        HANDLE h = CreateFileW(wstrFolder.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                               FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (h == INVALID_HANDLE_VALUE) return false;
        const bool bOk = FinalPath(h, wstrExpected);
        CloseHandle(h);
        if (!bOk) return false;
        if (wstrExpected.empty() || wstrExpected.back() != L'\\') wstrExpected += L'\\';
        wstrExpected += wstrPath.substr(nSep + 1);
        return true;
    }

    // Names are kept as they are on the disk, one to one. A character the
    // code page can't spell (a "café.txt" another program wrote) stands as
    // "<U+XXXX>" and becomes that character again on its way to the disk (a
    // best-fit conversion would name another file, "cafe.txt"). A character
    // Windows forbids in a name, which a Unix folder may hold under Wine
    // ("a\b.txt", "caf<U+00E9>.txt" itself), stands as its escape too, which
    // is never turned back: such a name (flagged by the listing) is never a
    // path and reaches no other entry.
    static std::string Narrow(const std::wstring& wstr)
    {
        std::string str;
        if (IsUsableWideName(wstr) && NarrowExactly(wstr, str)) return str;
        str.clear();
        for (size_t i = 0; i < wstr.size();) {
            const size_t n = IS_HIGH_SURROGATE(wstr[i]) && i + 1 < wstr.size() && IS_LOW_SURROGATE(wstr[i + 1]) ? 2 : 1;
            const unsigned nCode = n == 2 ? 0x10000u + ((wstr[i] - 0xD800u) << 10) + (wstr[i + 1] - 0xDC00u)
                                          : static_cast<unsigned>(wstr[i]);
            std::string strChar;
            if (!IsForbiddenNameChar(nCode) && NarrowExactly(wstr.substr(i, n), strChar))
                str += strChar;
            else
                StrAppendFormat(str, "<U+%04X>", nCode);
            i += n;
        }
        return str;
    }
    // The code page's bytes for the text, when they turn back into it.
    static bool NarrowExactly(const std::wstring& wstr, std::string& str)
    {
        if (wstr.empty()) return true;
        BOOL bDefault = FALSE;
        const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wstr.data(), static_cast<int>(wstr.size()),
                                          nullptr, 0, nullptr, &bDefault);
        if (n <= 0 || bDefault) return false;
        str.assign(n, '\0');
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wstr.data(), static_cast<int>(wstr.size()), &str[0], n,
                            nullptr, &bDefault);
        return !bDefault && FromCodePage(str) == wstr;
    }
    static std::wstring FromCodePage(const std::string& str)
    {
        const int n = MultiByteToWideChar(CP_ACP, 0, str.data(), static_cast<int>(str.size()), nullptr, 0);
        std::wstring wstr(n > 0 ? n : 0, L'\0');
        if (n > 0) MultiByteToWideChar(CP_ACP, 0, str.data(), static_cast<int>(str.size()), &wstr[0], n);
        return wstr;
    }
    static std::wstring CharOf(unsigned nCode)
    {
        if (nCode < 0x10000) return std::wstring(1, static_cast<wchar_t>(nCode));
        return {static_cast<wchar_t>(0xD800 + ((nCode - 0x10000) >> 10)),
                static_cast<wchar_t>(0xDC00 + ((nCode - 0x10000) & 0x3FF))};
    }
    // The character of an escape at nAt and its length, when it is one that
    // Narrow writes for a character a name may hold: "<U+00E9>", never
    // "<U+0041>" (the code page spells A), "<U+e9>", "<U+005C>" or a
    // surrogate half.
    static bool ParseEscape(const std::string& str, size_t nAt, unsigned& nCode, size_t& nLen)
    {
        if (str.compare(nAt, 3, "<U+") != 0) return false;
        const size_t nEnd = str.find('>', nAt + 3);
        if (nEnd == std::string::npos || nEnd - (nAt + 3) < 4 || nEnd - (nAt + 3) > 6) return false;
        nCode = 0;
        for (size_t i = nAt + 3; i < nEnd; ++i) {
            const char c = str[i];
            if (!(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'F')) return false;
            nCode = nCode * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : c - 'A' + 10);
        }
        if (nCode > 0x10FFFF || (nCode >= 0xD800 && nCode <= 0xDFFF) || IsForbiddenNameChar(nCode)) return false;
        nLen = nEnd + 1 - nAt;
        std::string strSpelled;
        return str.substr(nAt, nLen) == Format("<U+%04X>", nCode) && !NarrowExactly(CharOf(nCode), strSpelled);
    }
    // '<' is never the second byte of a double-byte character, so the bytes
    // are read one by one.
    static std::wstring Wide(const std::string& str)
    {
        std::wstring wstr;
        size_t nRun = 0;
        for (size_t i = 0; i < str.size();) {
            unsigned nCode = 0;
            size_t nLen = 0;
            if (str[i] != '<' || !ParseEscape(str, i, nCode, nLen)) {
                ++i;
                continue;
            }
            wstr += FromCodePage(str.substr(nRun, i - nRun)) + CharOf(nCode);
            i += nLen;
            nRun = i;
        }
        return wstr + FromCodePage(str.substr(nRun));
    }
    // A name from a listing that the system's calls take: the rule is all
    // about ASCII characters, so any other stands as one that is allowed.
    static bool IsUsableWideName(const std::wstring& wstrName)
    {
        std::string strAscii;
        for (wchar_t c : wstrName) strAscii += c < 0x80 ? static_cast<char>(c) : '_';
        return IsUsableName(strAscii);
    }
    // A whole path holds no character that a name can't (a wildcard, an
    // escape left as it is): none can make a call reach other entries.
    static bool IsUsableWidePath(const std::wstring& wstrFull)
    {
        const size_t nStart = wstrFull.size() > 1 && wstrFull[1] == L':' ? 2 : 0;
        for (size_t i = nStart; i < wstrFull.size(); ++i)
            if (wstrFull[i] != L'\\' && wstrFull[i] != L'/' && IsForbiddenNameChar(wstrFull[i])) return false;
        return true;
    }
    // The whole path, made absolute, behind the prefix that lifts the limit
    // (a network path's as "\\?\UNC\server\share"); empty, which every call
    // refuses, when a name in it can't be used.
    static std::wstring Long(const std::string& strPath)
    {
        const std::wstring wstrPath = Wide(strPath);
        if (wstrPath.rfind(L"\\\\?\\", 0) == 0) return IsUsableWidePath(wstrPath.substr(4)) ? wstrPath : std::wstring();
        const DWORD n = GetFullPathNameW(wstrPath.c_str(), 0, nullptr, nullptr);
        if (n == 0) return std::wstring();
        std::wstring wstrFull(n, L'\0');
        const DWORD nLen = GetFullPathNameW(wstrPath.c_str(), n, &wstrFull[0], nullptr);
        wstrFull.resize(nLen < n ? nLen : 0);
        if (!IsUsableWidePath(wstrPath) || !IsUsableWidePath(wstrFull)) return std::wstring();
        // A device's name in the path ("con.txt") is made the device.
        if (wstrFull.rfind(L"\\\\.\\", 0) == 0 && wstrPath.rfind(L"\\\\.\\", 0) != 0) return std::wstring();
        // The prefix takes the path as it is: no separator may end it.
        if (wstrFull.size() > 3 && wstrFull.back() == L'\\') wstrFull.pop_back();
        if (wstrFull.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + wstrFull.substr(2);
        return L"\\\\?\\" + wstrFull;
    }
    // A listing gives a reparse point's tag in its reserved field.
    static bool IsListedLink(const WIN32_FIND_DATAW& fd)
    {
        const bool bMarked = (fd.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        return IsLinkReparsePoint(bMarked, bMarked ? fd.dwReserved0 : 0);
    }
    // The entry's tag, as its folder's listing gives it, says whether it is
    // a link.
    static bool IsLinkByListing(const std::wstring& wstrPath)
    {
        WIN32_FIND_DATAW fd;
        HANDLE h = FindFirstFileExW(wstrPath.c_str(), FindExInfoBasic, &fd, FindExSearchNameMatch, nullptr, 0);
        if (h == INVALID_HANDLE_VALUE) return true;
        FindClose(h);
        return IsListedLink(fd);
    }
    static DWORD Attributes(const std::string& strPath)
    {
        return strPath.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(Long(strPath).c_str());
    }
};

cFileSystem& cWin32FileSystem::WithLongPaths()
{
    static cWin32LongFileSystem fs;
    return fs;
}

}  // namespace

cFileSystem& PlatformFileSystem()
{
    static cWin32FileSystem fs;
    return fs;
}
