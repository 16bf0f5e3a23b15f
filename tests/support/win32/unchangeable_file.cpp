#include "support/win32/unchangeable_file.h"

#include <windows.h>

#include "app/win32/proc_address.h"

namespace {

// The host's path of a file, from Wine's own export.
std::string HostPathOf(const std::string& strPath)
{
    using tUnixName = char*(CDECL*)(LPCWSTR);
    const auto pfnUnixName = ProcAddress<tUnixName>(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name");
    char szFull[MAX_PATH];
    wchar_t szWide[MAX_PATH];
    if (!pfnUnixName || !GetFullPathNameA(strPath.c_str(), MAX_PATH, szFull, nullptr) ||
        !MultiByteToWideChar(CP_ACP, 0, szFull, -1, szWide, MAX_PATH))
        return std::string();
    char* lpUnix = pfnUnixName(szWide);
    if (!lpUnix) return std::string();
    std::string strUnix = lpUnix;
    HeapFree(GetProcessHeap(), 0, lpUnix);
    return strUnix;
}

bool IsWritable(const std::string& strPath)
{
    HANDLE h = CreateFileA(strPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    return true;
}

// Runs the host's chattr on the file; false when it could not be started.
bool RunChattr(const std::string& strHost, bool bOn)
{
    // Wine starts a host program as it is.
    std::string strCommand = std::string("/usr/bin/chattr ") + (bOn ? "+i" : "-i") + " \"" + strHost + "\"";
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(nullptr, &strCommand[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    return true;
}

}  // namespace

bool SetUnchangeable(const std::string& strPath, bool bOn)
{
    const std::string strHost = HostPathOf(strPath);
    if (strHost.empty() || !RunChattr(strHost, bOn)) return false;
    // A host program's end can't be waited for: the file says when it is done.
    for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < 5000; Sleep(20))
        if (IsWritable(strPath) != bOn) return true;
    // Never left unchangeable by a try that seemed to fail.
    if (bOn) RunChattr(strHost, false);
    return false;
}
