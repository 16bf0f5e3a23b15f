/*
 * Writes two logs behind one recursive mutex. The first is the report log: OpenReportLog creates
 * it empty, and every later writer appends to it by reopening the file. The second is the error
 * log, which is written only while InitErrLog's debug flag is on. The file also turns the host's
 * machine reports into text: an OS name and version pair, a disk figure clamped to 31 bits, and a
 * system report appended to the report log.
 */
#include "app/log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/str_util.h"

namespace {

// The MIDI thread writes these logs too.
std::recursive_mutex g_LogMutex;
std::string g_strReportPath;
std::string g_strErrLogName;
u32 g_bDebug = 0;
bool g_bErrLogStarted = false;

u32 AppendReportText(const std::string& strText)
{
    std::lock_guard<std::recursive_mutex> lock(g_LogMutex);
    // Until OpenReportLog succeeds the path is empty, so every report write returns 0 and writes
    // nothing.
    if (g_strReportPath.empty()) return 0;
    // "r+" needs the file to exist already, so a report log removed since OpenReportLog makes
    // every write fail rather than recreate it.
    FILE* fp = FileSystem().Open(g_strReportPath, "r+");
    if (!fp) return 0;
    fseek(fp, 0, SEEK_END);
    fwrite(strText.data(), 1, strText.size(), fp);
    fclose(fp);
    return 1;
}

u32 AppendReportLine(const std::string& strText) { return AppendReportText(strText + "\n"); }

}  // namespace

u32 OpenReportLog(const std::string& strPath)
{
    std::lock_guard<std::recursive_mutex> lock(g_LogMutex);
    // "w" empties any earlier report. The path is replaced only when the file could be created, so
    // a failed open keeps the previous log in use.
    FILE* fp = FileSystem().Open(strPath, "w");
    if (!fp) return 0;
    fclose(fp);
    g_strReportPath = strPath;
    return 1;
}

u32 LogPrintf(const char* lpFormat, ...)
{
    va_list args;
    va_start(args, lpFormat);
    std::string str = VFormat(lpFormat, args);
    va_end(args);
    // Goes to the report log only; LogPrintfBoth also writes the error log.
    return AppendReportLine(str);
}

u32 LogText(const std::string& strText)
{
    // The result tells only whether the report log was written, since ErrLog reports nothing back.
    u32 bOk = AppendReportLine(strText);
    ErrLog(strText);
    return bOk;
}

u32 LogOneLine(std::string strText)
{
    // Only line feeds are replaced; a carriage return stays in the text.
    std::replace(strText.begin(), strText.end(), '\n', ' ');
    return LogText(strText);
}

u32 LogPrintfBoth(const char* lpFormat, ...)
{
    va_list args;
    va_start(args, lpFormat);
    std::string str = VFormat(lpFormat, args);
    va_end(args);
    return LogText(str);
}

u32 LogPrintfBox(const char* lpFormat, ...)
{
    va_list args;
    va_start(args, lpFormat);
    std::string str = VFormat(lpFormat, args);
    va_end(args);
    u32 bOk = LogText(str);
    // The text is already in both logs before the box is shown.
    ErrorBox(str);
    return bOk;
}

const std::string& InitErrLog(u32 bDebug, const std::string& strName)
{
    std::lock_guard<std::recursive_mutex> lock(g_LogMutex);
    g_bDebug = bDebug;
    g_strErrLogName = strName;
    // Clearing the flag makes the next ErrLog truncate the file, even when the name is the same as
    // before.
    g_bErrLogStarted = false;
    return g_strErrLogName;
}

bool IsDebugFlag() { return g_bDebug != 0; }

void ErrLog(const std::string& strText)
{
    std::lock_guard<std::recursive_mutex> lock(g_LogMutex);
    if (!g_bDebug) return;
    // The first line of a run replaces the previous run's log.
    FILE* fp = FileSystem().Open(g_strErrLogName, g_bErrLogStarted ? "a" : "w");
    // The flag is set even when the open fails, so later lines append to whatever the file already
    // held.
    g_bErrLogStarted = true;
    if (!fp) return;
    fwrite(strText.data(), 1, strText.size(), fp);
    fputc('\n', fp);
    fclose(fp);
}

void ErrLogPrintf(const char* lpFormat, ...)
{
    va_list args;
    va_start(args, lpFormat);
    std::string str = VFormat(lpFormat, args);
    va_end(args);
    ErrLog(str);
}

std::string OsNameOf(const cOsVersion& ver, u32& dwMajor, u32& dwMinor)
{
    const int nMajor = static_cast<int>(ver.dwMajor), nMinor = static_cast<int>(ver.dwMinor);
    const std::string strUnknown = Format("Windows ？ (%d.%d)", nMajor, nMinor);
    dwMajor = ver.dwMajor;
    dwMinor = ver.dwMinor;
    // The pair returned is not always the record's pair. Platform 0 reports 1.0, and platform 1
    // keeps its minor but gets major 1, so 4.10 gives "Windows 98" with 1.10. An
    // IsOsVersionOrLater(4, 0) there is therefore false.
    switch (ver.dwPlatformId) {
    case 0:
        dwMajor = 1;
        dwMinor = 0;
        return "Windows 3.1";
    case 1:
        if (ver.dwMinor == 0 || ver.dwMinor == 10 || ver.dwMinor == 90) {
            dwMajor = 1;
            return ver.dwMinor == 0 ? "Windows 95" : ver.dwMinor == 10 ? "Windows 98" : "Windows Me";
        }
        return strUnknown;
    case 2:
        switch (ver.dwMajor) {
        case 3: return "Windows NT 3.51";
        case 4: return "Windows NT 4.0";
        case 5:
            if (ver.dwMinor == 0) return "Windows 2000";
            if (ver.dwMinor == 1) return "Windows XP";
            if (ver.dwMinor == 2) return "Windows XP Professional x64 Edition ?";
            return strUnknown;
        case 6:
            if (ver.dwMinor == 0) return "Windows Vista";
            if (ver.dwMinor == 1) return "Windows 7";
            if (ver.dwMinor == 2) return "Windows 8.0？";
            if (ver.dwMinor == 3) return "Windows 8.1？";
            // For example, 6.4 gives "Windows 8.X？ (6,4)".
            return Format("Windows 8.X？ (%d,%d)", nMajor, nMinor);
        case 10: return Format("Windows 10.%d？", nMinor);
        default: return strUnknown;
        }
    default:
        return strUnknown;
    }
}

void GetOsName(std::string* lpName, u32* lpMajor, u32* lpMinor)
{
    cOsVersion ver;
    Host().GetOsVersion(ver);
    u32 dwMajor, dwMinor;
    std::string strName = OsNameOf(ver, dwMajor, dwMinor);
    // An empty service pack leaves two spaces between the name and "PID".
    if (lpName) {
        *lpName = Format("%s %s PID %d Build %d", strName.c_str(), ver.strServicePack.c_str(),
                         static_cast<int>(ver.dwPlatformId), static_cast<int>(ver.dwBuild));
    }
    if (lpMajor) *lpMajor = dwMajor;
    if (lpMinor) *lpMinor = dwMinor;
}

bool IsOsVersion(u32 dwMajor, u32 dwMinor)
{
    u32 a, b;
    GetOsName(nullptr, &a, &b);
    return a == dwMajor && b == dwMinor;
}

bool IsOsVersionOrLater(u32 dwMajor, u32 dwMinor)
{
    u32 a, b;
    GetOsName(nullptr, &a, &b);
    // Major is compared first, then minor: 6.1 passes for 5.2, while 5.1 does not.
    s32 nMajor = static_cast<s32>(a), nMinor = static_cast<s32>(b);
    return nMajor > static_cast<s32>(dwMajor) ||
           (nMajor == static_cast<s32>(dwMajor) && nMinor >= static_cast<s32>(dwMinor));
}

void GetMemoryStatus(cMemoryStatus& status) { Host().GetMemoryStatus(status); }

u64 GetFreePhysMemory()
{
    cMemoryStatus status;
    GetMemoryStatus(status);
    return status.qwAvailPhys;
}

void GetCpuInfo(CpuInfo& info) { Host().GetCpuInfo(info); }

u32 GetDiskFreeBytes(const std::string& strRoot)
{
    u64 qwFree = 0;
    if (!Host().GetDiskFree(strRoot, qwFree)) return 0;
    // Free space above 2 GB is reported as 0x7FFFFFFF, and a failed query as 0, so 0 can mean
    // unknown as well as a full disk.
    return qwFree < 0x80000000ull ? static_cast<u32>(qwFree) : 0x7FFFFFFFu;
}

u32 WriteSystemReport()
{
    const float fMega = 9.5367431640625e-07f;
    std::string strOs;
    GetOsName(&strOs, nullptr, nullptr);
    CpuInfo cpu;
    GetCpuInfo(cpu);
    cMemoryStatus mem;
    GetMemoryStatus(mem);
    int nWidth = 0, nHeight = 0;
    Host().GetScreenSize(nWidth, nHeight);
    cFontInfo font;
    Host().GetIconTitleFont(font);

    std::string str;
    StrAppendFormat(str, "OS : %s\n", strOs.c_str());
    StrAppendFormat(str, "CPU : %s %s %d\n", cpu.strVendor.c_str(), cpu.strBrand.c_str(),
                    static_cast<int>(cpu.dClock * 0.000001));
    // The product is computed in float, so byte counts above 16,777,216 are rounded before
    // printing.
    StrAppendFormat(str, "Mem Total : %.3fMB\n", static_cast<double>(mem.dwTotalPhys * fMega));
    StrAppendFormat(str, "Mem Free : %3.fMB\n", static_cast<double>(mem.dwAvailPhys * fMega));
    StrAppendFormat(str, "Vir Total : %.3fMB\n", static_cast<double>(mem.dwTotalVirtual * fMega));
    StrAppendFormat(str, "Vir Free : %3.fMB\n", static_cast<double>(mem.dwAvailVirtual * fMega));
    // Uses the disk of the current directory, clamped, so any disk with more than 2 GB free shows
    // the same figure.
    StrAppendFormat(str, "HD Free : %3.fMB\n", static_cast<double>(GetDiskFreeBytes() * fMega));
    StrAppendFormat(str, "Display : (%d,%d)\n", nWidth, nHeight);
    std::string strFont;
    StrFormat(strFont, "System Font : %s (%d,%d) %u\n", font.strFace.c_str(), font.nWidth, font.nHeight,
              static_cast<unsigned>(font.byPitchAndFamily));
    str += strFont;
    // The whole report goes in one append, and nothing is written unless OpenReportLog succeeded
    // earlier.
    return AppendReportText(str);
}
