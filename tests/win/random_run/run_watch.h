#pragma once
// The signs of a failure that the editor leaves outside its windows: fatal
// lines in its report log, messages of Wine's heap checking in its debug
// output, a crash's report, and message boxes with a fatal text.
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "editor_scan.h"

class cRunWatch {
public:
    // strWineLog: the file the editor's Wine debug output goes to (empty:
    // none is read).
    cRunWatch(const std::string& strProject, const std::string& strWineLog);
    // A new start of the editor: its report log starts over.
    void EditorStarted(DWORD dwPid);
    // What went wrong since the last look (empty: nothing).
    std::string Problems(const std::vector<cTopWindow>& windows);
    // Wine's lines about an unhandled exception since the run began.
    std::string CrashLines();

private:
    std::vector<std::string> NewLines(const std::string& strFile, size_t& nOffset, std::string& strPartial);
    void ReadWineLog();

    std::string m_strReportLog;
    std::string m_strWineLog;
    size_t m_nReportAt = 0;
    size_t m_nWineAt = 0;
    std::string m_strReportPartial, m_strWinePartial;
    std::string m_strPid;  // "0124:", how the editor's lines begin
    std::vector<std::string> m_vHeap, m_vCrash;
    size_t m_nHeapTold = 0;
    std::set<HWND> m_Checked;
};

// The editor running on with no window a user can go to: none of its
// windows shown and enabled for the limit's time, its process alive. A
// program that stays so has lost its end (a loop took its quit).
class cNoWindowWatch {
public:
    explicit cNoWindowWatch(DWORD dwLimitMs) : m_dwLimitMs(dwLimitMs) {}
    // What the editor shows at dwNow, and whether it has ended: the
    // failure once it has shown nothing for the limit's time (empty: none).
    std::string Look(const std::vector<cTopWindow>& windows, bool bEnded, DWORD dwNow);

private:
    DWORD m_dwLimitMs;
    bool m_bNone = false;  // since m_dwSince
    DWORD m_dwSince = 0;
};

// A message box text that only a programming error shows.
bool IsFatalText(const std::string& strText);
