/*
 * Reads failure signs the editor leaves outside its windows by following files as they grow.
 * NewLines reads a file from a saved offset, holds back an unfinished last line in a partial
 * buffer, and starts again from zero when the file got shorter. Problems gathers the report log's
 * "err " lines, the Wine log's heap lines that begin with the editor's pid prefix, and message
 * boxes not yet looked at whose text holds a fatal substring. CrashLines returns every "Unhandled"
 * line gathered so far. EditorStarted must be called at each start so that the pid prefix and
 * report offset belong to the new process.
 */
#include "run_watch.h"

#include <algorithm>
#include <cstdio>

namespace {

const char* const kFatalTexts[] = {"コントロールID", "メモリが不足しています", "システムリソース不足",
                                   "用意されていません", "ウインドウの破棄に失敗"};
constexpr int kBoxText = 0xFFFF;

}  // namespace

std::string cNoWindowWatch::Look(const std::vector<cTopWindow>& windows, bool bEnded, DWORD dwNow)
{
    // An empty window list counts as nothing shown, unless the editor has ended.
    const bool bNone =
        !bEnded && std::none_of(windows.begin(), windows.end(), [](const cTopWindow& w) { return w.bEnabled; });
    if (!bNone) {
        m_bNone = false;
        return "";
    }
    // The timer starts at the first look that sees nothing, and any look with an enabled window
    // stops it.
    if (!m_bNone) {
        m_bNone = true;
        m_dwSince = dwNow;
    }
    // Example: a limit of 30000 and a first empty look at 1000 make a look at 31000 report the
    // failure, naming 30 seconds.
    if (dwNow - m_dwSince < m_dwLimitMs) return "";
    return "the editor runs on with no window shown and enabled for " + std::to_string(m_dwLimitMs / 1000) +
           " seconds: it never ended";
}

// This is a substring test, so a fatal text inside a longer message still counts.
bool IsFatalText(const std::string& strText)
{
    for (const char* lpText : kFatalTexts)
        if (strText.find(lpText) != std::string::npos) return true;
    return false;
}

cRunWatch::cRunWatch(const std::string& strProject, const std::string& strWineLog)
    : m_strReportLog(strProject + "\\Report_Editor.txt"), m_strWineLog(strWineLog)
{
    // Only what the editors of this run write counts.
    if (!m_strWineLog.empty()) {
        std::string strPartial;
        // Skips to the log's present end so that lines of earlier editors are never read; the
        // returned lines are dropped.
        NewLines(m_strWineLog, m_nWineAt, strPartial);
    }
}

void cRunWatch::EditorStarted(DWORD dwPid)
{
    char buf[16];
    // The pid is printed as at least four lowercase hex digits and a colon: 0x124 gives "0124:".
    snprintf(buf, sizeof buf, "%04lx:", static_cast<unsigned long>(dwPid));
    m_strPid = buf;
    m_nReportAt = 0;
    m_strReportPartial.clear();
    // Boxes of the new process are looked at afresh.
    m_Checked.clear();
}

std::vector<std::string> cRunWatch::NewLines(const std::string& strFile, size_t& nOffset, std::string& strPartial)
{
    std::vector<std::string> lines;
    HANDLE hFile = CreateFileA(strFile.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, 0, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) return lines;
    LARGE_INTEGER size = {};
    GetFileSizeEx(hFile, &size);
    // A file written anew (the report log at a new start) is read again.
    if (static_cast<size_t>(size.QuadPart) < nOffset) {
        nOffset = 0;
        strPartial.clear();
    }
    LARGE_INTEGER at = {};
    at.QuadPart = static_cast<LONGLONG>(nOffset);
    SetFilePointerEx(hFile, at, nullptr, FILE_BEGIN);
    std::string strText = strPartial;
    char buf[65536];
    DWORD dwRead = 0;
    // The offset counts the bytes read, not the lines returned; a tail without '\n' waits in
    // strPartial for the next call.
    while (ReadFile(hFile, buf, sizeof buf, &dwRead, nullptr) && dwRead) {
        strText.append(buf, dwRead);
        nOffset += dwRead;
    }
    CloseHandle(hFile);
    size_t nFrom = 0;
    for (size_t n; (n = strText.find('\n', nFrom)) != std::string::npos; nFrom = n + 1) {
        std::string strLine = strText.substr(nFrom, n - nFrom);
        if (!strLine.empty() && strLine.back() == '\r') strLine.pop_back();
        lines.push_back(strLine);
    }
    strPartial = strText.substr(nFrom);
    return lines;
}

void cRunWatch::ReadWineLog()
{
    if (m_strWineLog.empty()) return;
    for (const std::string& strLine : NewLines(m_strWineLog, m_nWineAt, m_strWinePartial)) {
        // Crash lines are kept whatever the process. Heap lines are kept only after EditorStarted
        // and only when they carry its prefix.
        if (strLine.find("Unhandled") != std::string::npos) m_vCrash.push_back(strLine);
        if (!m_strPid.empty() && strLine.compare(0, m_strPid.size(), m_strPid) == 0 &&
            strLine.find(":heap:") != std::string::npos)
            m_vHeap.push_back(strLine);
    }
}

std::string cRunWatch::Problems(const std::vector<cTopWindow>& windows)
{
    std::string strProblems;
    for (const std::string& strLine : NewLines(m_strReportLog, m_nReportAt, m_strReportPartial))
        if (strLine.compare(0, 4, "err ") == 0) strProblems += "report log: " + strLine + "\n";
    ReadWineLog();
    // m_nHeapTold makes each heap line reported once.
    for (; m_nHeapTold < m_vHeap.size(); ++m_nHeapTold) strProblems += "heap: " + m_vHeap[m_nHeapTold] + "\n";
    for (const cTopWindow& w : windows) {
        // A false second from insert means this box was read before, so each box is checked once.
        if (w.eKind != eWin::kMessageBox || !m_Checked.insert(w.hWnd).second) continue;
        char buf[1024] = "";
        GetWindowTextA(GetDlgItem(w.hWnd, kBoxText), buf, sizeof buf);
        if (IsFatalText(buf)) strProblems += "message box \"" + w.strTitle + "\": " + buf + "\n";
    }
    return strProblems;
}

std::string cRunWatch::CrashLines()
{
    ReadWineLog();
    std::string str;
    // Every call returns all crash lines since construction, not only new ones.
    for (const std::string& strLine : m_vCrash) str += strLine + "\n";
    return str;
}
