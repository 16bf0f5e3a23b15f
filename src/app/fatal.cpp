/*
 * Records fatal errors for the whole process, and shows message boxes through the host. A fatal
 * report sets an atomic flag that any thread can read without locking. It writes each distinct
 * report line to the log once, and asks the main window to close only on the first report that
 * closes. The list of logged lines and the close request are guarded by one mutex.
 * ClearFatalErrorForTests resets all three.
 */
#include "app/fatal.h"

#include <atomic>
#include <cstdarg>
#include <mutex>
#include <set>

#include "app/host.h"
#include "app/log.h"
#include "app/str_util.h"

namespace {
std::atomic<u32> g_bFatalError{0};
std::mutex g_FatalMutex;
// This set guards LogText, so a check that fails repeatedly writes its line only once.
std::set<std::string> g_FatalSites;  // the lines told
bool g_bCloseAsked = false;
const char* const kErrorTitle = "エラー";
}

// This uses an atomic load, so it can be called from any thread and often, without the mutex.
bool IsFatalError() { return g_bFatalError.load() != 0; }
void SetFatalError() { g_bFatalError.store(1); }
void ClearFatalErrorForTests()
{
    g_bFatalError.store(0);
    // The flag is cleared outside the lock. The line set and the close request share the mutex
    // with LogFatalOnce.
    std::lock_guard<std::mutex> lock(g_FatalMutex);
    g_FatalSites.clear();
    g_bCloseAsked = false;
}

int ShowMessageBox(tWnd hOwner, const std::string& strText, const std::string& strTitle, u32 uType)
{
    return Host().ShowMessage(hOwner, strText, strTitle, uType);
}

int ShowActiveMessageBox(const std::string& strText, const std::string& strTitle, u32 uType)
{
    return ShowMessageBox(Host().ActiveWindow(), strText, strTitle, uType);
}

int ErrorBox(const std::string& strText) { return ShowActiveMessageBox(strText, kErrorTitle, kMbOk); }

int MesBox(const char* lpFormat, ...)
{
    va_list args;
    va_start(args, lpFormat);
    std::string str = VFormat(lpFormat, args);
    va_end(args);
    return ShowActiveMessageBox(str, kErrorTitle, kMbOk);
}

int MesBoxOwner(tWnd hOwner, const char* lpFormat, ...)
{
    va_list args;
    va_start(args, lpFormat);
    std::string str = VFormat(lpFormat, args);
    va_end(args);
    return ShowMessageBox(hOwner, str, kErrorTitle, kMbOk);
}

int DebugMesBox(const char* lpFormat, ...)
{
    // Outside debug mode, nothing is formatted or shown, and the return value is 0.
    if (!IsDebugFlag()) return 0;
    va_list args;
    va_start(args, lpFormat);
    std::string str = VFormat(lpFormat, args);
    va_end(args);
    return ShowActiveMessageBox(str, kErrorTitle, kMbOk);
}

std::string SiteText(const cSite& site)
{
    std::string strFile = site.lpFile ? site.lpFile : "?";
    for (const char* lpRoot : {"/src/", "/tests/", "/tools/", "/bench/"}) {
        const size_t n = strFile.find(lpRoot);
        if (n != std::string::npos) {
            strFile.erase(0, n + 1);
            break;
        }
    }
    return Format("%s:%d", strFile.c_str(), site.nLine);
}

namespace {

// Logs the report (each line once) and sets the flag; true the first time
// the main window is to be asked to close.
bool LogFatalOnce(const std::string& strWhat, const cSite& site, bool bClose)
{
    // A check met at every paint would fill the log.
    const std::string strLine = strWhat + " in " + SiteText(site);
    bool bFirst = false;
    {
        std::lock_guard<std::mutex> lock(g_FatalMutex);
        if (g_FatalSites.insert(strLine).second) LogText(strLine);
        // bFirst is true only on the first closing report. Later ones log but never close again.
        bFirst = bClose && !g_bCloseAsked;
        if (bClose) g_bCloseAsked = true;
    }
    // The flag is set even for a line already logged.
    SetFatalError();
    return bFirst;
}

}  // namespace

void LogFatal(const std::string& strWhat, const cSite& site) { LogFatalOnce(strWhat, site, false); }

void ReportFatal(const std::string& strWhat, const cSite& site)
{
    if (LogFatalOnce(strWhat, site, true)) Host().CloseMainWindow();
}

void ReportOutOfMemory(const char* lpFile, int nLine)
{
    // The out-of-memory box appears only before any fatal error is set, so repeated failures don't
    // stack boxes.
    if (!IsFatalError()) ErrorBox("メモリが不足しています！");
    ReportFatal("err memory", {lpFile, nLine});
}

void ReportNoResources(const char* lpFile, int nLine)
{
    // The resource box shows only in debug mode, and the beep always sounds.
    DebugMesBox("システムリソース不足です！");
    Host().Beep();
    ReportFatal("err resources", {lpFile, nLine});
}

void ReportBadIndex(char cKind, long long nIndex, size_t nCount, size_t nElemSize, const char* lpFile, int nLine)
{
    // The index and counts are cast to int to suit the %d format.
    ReportFatal(Format("err %c[%d] ( %d , %d )", cKind, static_cast<int>(nIndex), static_cast<int>(nCount),
                       static_cast<int>(nElemSize)),
                {lpFile, nLine});
}

bool ConfirmQuit(tWnd hOwner, bool bEnglish)
{
    if (bEnglish) return ShowMessageBox(hOwner, "Would you like to quit?\n", "End confirmation", kMbYesNo) == kIdYes;
    return ShowMessageBox(hOwner, "終了しますか？\n", "終了確認", kMbYesNo) == kIdYes;
}
