// The Windows file system: the ANSI functions take the CP932 paths as they are.
#include <windows.h>
#include <io.h>

#include "app/file_system.h"
#include "app/path.h"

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
    bool RemoveFile(const std::string& strPath) override
    {
        return DeleteFileA(strPath.c_str()) != 0;
    }
    bool RemoveFolder(const std::string& strPath) override
    {
        return RemoveDirectoryA(strPath.c_str()) != 0;
    }
    bool MakeWritable(const std::string& strPath) override
    {
        const DWORD dwAttr = GetFileAttributesA(strPath.c_str());
        return dwAttr != INVALID_FILE_ATTRIBUTES &&
               SetFileAttributesA(strPath.c_str(), dwAttr & ~DWORD(FILE_ATTRIBUTE_READONLY)) != 0;
    }
    bool IsReadOnly(const std::string& strPath) override
    {
        const DWORD dwAttr = GetFileAttributesA(strPath.c_str());
        return dwAttr != INVALID_FILE_ATTRIBUTES && (dwAttr & FILE_ATTRIBUTE_READONLY) != 0;
    }
    bool IsInUse(const std::string& strPath) override
    {
        HANDLE h = CreateFileA(strPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) return IsHeldError(GetLastError());
        // A lock on its first bytes stops every read of them.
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
    bool Rename(const std::string& strFrom, const std::string& strTo) override
    {
        return MoveFileExA(strFrom.c_str(), strTo.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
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
    bool ListFolder(const std::string& strFolder, std::vector<cDirEntry>& entries) override
    {
        std::string strPattern = strFolder;
        if (!strPattern.empty() && !EndsWithSeparator(strPattern)) strPattern += '\\';
        strPattern += '*';
        WIN32_FIND_DATAA fd;
        HANDLE h = FindFirstFileA(strPattern.c_str(), &fd);
        if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
        do {
            std::string strName(fd.cFileName);
            if (strName == "." || strName == "..") continue;
            cDirEntry e;
            e.strName = strName;
            e.bFolder = (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
            entries.push_back(e);
        } while (FindNextFileA(h, &fd));
        FindClose(h);
        return true;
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
};

}  // namespace

cFileSystem& PlatformFileSystem()
{
    static cWin32FileSystem fs;
    return fs;
}
