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
        return IsHeldOpen(CreateFileA(strPath.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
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
    cFileSystem& WithLongPaths() override;
};

// The wide calls on "\\?\" paths, which take any length. Names are turned
// from and into the ANSI code page, as the ANSI calls turn them.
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
    bool MakeFolder(const std::string& strPath) override { return CreateDirectoryW(Long(strPath).c_str(), nullptr) != 0; }
    bool RemoveFile(const std::string& strPath) override { return DeleteFileW(Long(strPath).c_str()) != 0; }
    bool RemoveFolder(const std::string& strPath) override { return RemoveDirectoryW(Long(strPath).c_str()) != 0; }
    bool MakeWritable(const std::string& strPath) override
    {
        const DWORD dwAttr = Attributes(strPath);
        return dwAttr != INVALID_FILE_ATTRIBUTES &&
               SetFileAttributesW(Long(strPath).c_str(), dwAttr & ~DWORD(FILE_ATTRIBUTE_READONLY)) != 0;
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
        return MoveFileExW(Long(strFrom).c_str(), Long(strTo).c_str(), MOVEFILE_WRITE_THROUGH) != 0;
    }
    bool CopyOneFile(const std::string& strFrom, const std::string& strTo) override
    {
        return CopyFileW(Long(strFrom).c_str(), Long(strTo).c_str(), TRUE) != 0;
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
        std::string strPattern = strFolder;
        if (!strPattern.empty() && !EndsWithSeparator(strPattern)) strPattern += '\\';
        WIN32_FIND_DATAW fd;
        HANDLE h = FindFirstFileW(Long(strPattern + '*').c_str(), &fd);
        if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
        do {
            const std::wstring strName(fd.cFileName);
            if (strName == L"." || strName == L"..") continue;
            cDirEntry e;
            e.strName = Narrow(strName);
            e.bFolder = (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
            entries.push_back(e);
        } while (FindNextFileW(h, &fd));
        FindClose(h);
        return true;
    }
    cFileSystem& WithLongPaths() override { return *this; }

private:
    static constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    static std::wstring Wide(const std::string& str)
    {
        const int n = MultiByteToWideChar(CP_ACP, 0, str.data(), static_cast<int>(str.size()), nullptr, 0);
        std::wstring wstr(n > 0 ? n : 0, L'\0');
        if (n > 0) MultiByteToWideChar(CP_ACP, 0, str.data(), static_cast<int>(str.size()), &wstr[0], n);
        return wstr;
    }
    static std::string Narrow(const std::wstring& wstr)
    {
        const int n = WideCharToMultiByte(CP_ACP, 0, wstr.data(), static_cast<int>(wstr.size()), nullptr, 0,
                                          nullptr, nullptr);
        std::string str(n > 0 ? n : 0, '\0');
        if (n > 0)
            WideCharToMultiByte(CP_ACP, 0, wstr.data(), static_cast<int>(wstr.size()), &str[0], n, nullptr, nullptr);
        return str;
    }
    // The whole path, made absolute, behind the prefix that lifts the limit
    // (a network path's as "\\?\UNC\server\share").
    static std::wstring Long(const std::string& strPath)
    {
        const std::wstring wstrPath = Wide(strPath);
        if (wstrPath.rfind(L"\\\\?\\", 0) == 0) return wstrPath;
        const DWORD n = GetFullPathNameW(wstrPath.c_str(), 0, nullptr, nullptr);
        if (n == 0) return wstrPath;
        std::wstring wstrFull(n, L'\0');
        const DWORD nLen = GetFullPathNameW(wstrPath.c_str(), n, &wstrFull[0], nullptr);
        wstrFull.resize(nLen < n ? nLen : 0);
        // The prefix takes the path as it is: no separator may end it.
        if (wstrFull.size() > 3 && wstrFull.back() == L'\\') wstrFull.pop_back();
        if (wstrFull.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + wstrFull.substr(2);
        return L"\\\\?\\" + wstrFull;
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
