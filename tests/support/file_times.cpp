/*
 * Sets a file's last-write time from a broken-down local time. On Windows this goes through the
 * file-time calls; elsewhere it goes through mktime and utimensat.
 */
#include "support/file_times.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#endif

bool SetLastWriteTime(const std::string& strPath, const cLocalTime& time)
{
#ifdef _WIN32
    SYSTEMTIME local = {};
    local.wYear = static_cast<WORD>(time.nYear);
    local.wMonth = static_cast<WORD>(time.nMonth);
    local.wDay = static_cast<WORD>(time.nDay);
    local.wHour = static_cast<WORD>(time.nHour);
    local.wMinute = static_cast<WORD>(time.nMinute);
    local.wSecond = static_cast<WORD>(time.nSecond);
    SYSTEMTIME utc;
    FILETIME ft;
    if (!TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc) || !SystemTimeToFileTime(&utc, &ft)) return false;
    // Backup semantics let the handle open a folder as well as a file.
    HANDLE h = CreateFileA(strPath.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    // Passing null for the creation and access times leaves them as they are.
    const bool bOk = SetFileTime(h, nullptr, nullptr, &ft) != 0;
    CloseHandle(h);
    return bOk;
#else
    struct tm local = {};
    // tm counts years from 1900 and months from 0.
    local.tm_year = time.nYear - 1900;
    local.tm_mon = time.nMonth - 1;
    local.tm_mday = time.nDay;
    local.tm_hour = time.nHour;
    local.tm_min = time.nMinute;
    local.tm_sec = time.nSecond;
    // -1 lets mktime decide whether daylight saving applies at that time.
    local.tm_isdst = -1;
    const time_t t = mktime(&local);
    if (t == static_cast<time_t>(-1)) return false;
    std::string strHost = strPath;
    std::replace(strHost.begin(), strHost.end(), '\\', '/');
    // Both the access and the modification time become t, in whole seconds.
    const struct timespec times[2] = {{t, 0}, {t, 0}};
    return utimensat(AT_FDCWD, strHost.c_str(), times, 0) == 0;
#endif
}
