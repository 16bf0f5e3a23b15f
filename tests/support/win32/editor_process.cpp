#include "support/win32/editor_process.h"

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "app/str_util.h"
#include "resources/resource.h"
#include "support/win32/dialog_driver.h"
#include "support/win32/input_journal.h"
#include "support/win32/input_retry.h"
#include "support/win32/win_test.h"

namespace {

struct cProcessSearch {
    DWORD dwPid;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectWindows(HWND hWnd, LPARAM lParam)
{
    cProcessSearch* lpSearch = reinterpret_cast<cProcessSearch*>(lParam);
    DWORD dwPid = 0;
    GetWindowThreadProcessId(hWnd, &dwPid);
    if (dwPid == lpSearch->dwPid) lpSearch->found.push_back(hWnd);
    return TRUE;
}

}  // namespace

::testing::AssertionResult ShownWithBreaks(const std::string& strShown, const std::string& strText)
{
    size_t i = 0, n = 0;
    for (; n < strShown.size(); ++n) {
        if (i < strText.size() && strShown[n] == strText[i]) ++i;
        else if (strShown[n] != '\n') break;
    }
    if (n == strShown.size() && i == strText.size()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shown:\n" << strShown << "\nnot the text with line feeds put in:\n"
                                         << strText;
}

cEditorProcess::~cEditorProcess()
{
    if (!m_Info.hProcess) return;
    cInputJournal::Get().Forget(m_Info.dwProcessId);
    if (!HasEnded()) TerminateProcess(m_Info.hProcess, 1);
    CloseHandle(m_Info.hProcess);
    CloseHandle(m_Info.hThread);
}

bool cEditorProcess::Start(const std::string& strProjectFolder, const std::vector<std::string>& vEnvironment,
                           const std::string& strOutputFile)
{
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    std::string strExe = HostPath(TARVENOL_EXE);
    std::string strCommand = "\"" + strExe + "\"";
    // This process's environment with the variables given put in.
    std::vector<std::string> vBlock;
    if (char* lpEnv = GetEnvironmentStringsA()) {
        for (const char* lp = lpEnv; *lp; lp += strlen(lp) + 1) vBlock.push_back(lp);
        FreeEnvironmentStringsA(lpEnv);
    }
    for (const std::string& strVar : vEnvironment) {
        const std::string strName = strVar.substr(0, strVar.find('=') + 1);
        vBlock.erase(std::remove_if(vBlock.begin(), vBlock.end(),
                                    [&](const std::string& s) { return _strnicmp(s.c_str(), strName.c_str(), strName.size()) == 0; }),
                     vBlock.end());
        vBlock.push_back(strVar);
    }
    std::string strBlock;
    for (const std::string& strVar : vBlock) strBlock += strVar + '\0';
    strBlock += '\0';
    HANDLE hOutput = INVALID_HANDLE_VALUE;
    if (!strOutputFile.empty()) {
        SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
        hOutput = CreateFileA(strOutputFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa,
                              CREATE_ALWAYS, 0, nullptr);
        if (hOutput == INVALID_HANDLE_VALUE) return false;
        si.dwFlags = STARTF_USESTDHANDLES;
        si.hStdOutput = si.hStdError = hOutput;
    }
    const tCreate create = m_Create ? m_Create
                                    : [](const char* lpExe, char* lpCommand, BOOL bInherit, void* lpEnvironment,
                                         const char* lpFolder, STARTUPINFOA* lpStartup, PROCESS_INFORMATION* lpInfo) {
                                          return CreateProcessA(lpExe, lpCommand, nullptr, nullptr, bInherit, 0,
                                                                lpEnvironment, lpFolder, lpStartup, lpInfo);
                                      };
    bool bStarted = false;
    for (int nTry = 0; nTry < 2 && !bStarted; ++nTry) {
        std::string strCommandLine = strCommand;
        bStarted = create(strExe.c_str(), &strCommandLine[0], hOutput != INVALID_HANDLE_VALUE,
                          vEnvironment.empty() ? nullptr : &strBlock[0], strProjectFolder.c_str(), &si, &m_Info) != 0;
        if (bStarted) break;
        const DWORD dwError = GetLastError();
        const std::string strWhy = Format("CreateProcess of %s in %s failed with error %lu", strExe.c_str(),
                                          strProjectFolder.c_str(), dwError);
        // Wine reports a process that ended in its own start-up, before
        // the program's entry point, as an internal error.
        if (dwError != ERROR_INTERNAL_ERROR || nTry == 1) {
            ADD_FAILURE() << "the editor did not start: " << strWhy;
            break;
        }
        CountRetry("Wine ended the editor before its entry point; started once more", "  " + strWhy + "\n");
    }
    if (hOutput != INVALID_HANDLE_VALUE) CloseHandle(hOutput);
    return bStarted;
}

bool cEditorProcess::StartInWideFolder(const std::wstring& strProjectFolder)
{
    const std::string strExe = HostPath(TARVENOL_EXE);
    std::wstring strExeW(strExe.size() + 1, L'\0');
    const int n = MultiByteToWideChar(CP_ACP, 0, strExe.c_str(), -1, &strExeW[0], static_cast<int>(strExeW.size()));
    if (n <= 0) return false;
    strExeW.resize(static_cast<size_t>(n - 1));
    std::wstring strCommand = L"\"" + strExeW + L"\"";
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    return CreateProcessW(strExeW.c_str(), &strCommand[0], nullptr, nullptr, FALSE, 0, nullptr,
                          strProjectFolder.c_str(), &si, &m_Info) != 0;
}

std::vector<HWND> cEditorProcess::Windows() const
{
    cProcessSearch search{m_Info.dwProcessId, {}};
    EnumWindows(CollectWindows, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<std::string> cEditorProcess::ShownWaitWindows() const
{
    std::vector<std::string> titles;
    for (HWND hWnd : Windows()) {
        if (!IsWindowVisible(hWnd) || ClassOf(hWnd) != "#32770") continue;
        HWND hText = GetWindow(hWnd, GW_CHILD);
        if (hText && GetDlgCtrlID(hText) == IDC_MESSAGE_TEXT && ClassOf(hText) == "Static" &&
            !GetWindow(hText, GW_HWNDNEXT))
            titles.push_back(WindowText(hWnd));
    }
    return titles;
}

HWND cEditorProcess::WaitForWindow(const char* lpClass, const char* lpTitle, DWORD dwTimeoutMs)
{
    const DWORD dwStart = GetTickCount();
    do {
        for (HWND hWnd : Windows()) {
            if (!IsWindowVisible(hWnd)) continue;
            if (lpClass && ClassOf(hWnd) != lpClass) continue;
            if (lpTitle && WindowText(hWnd) != lpTitle) continue;
            return hWnd;
        }
        if (HasEnded()) return nullptr;
        Sleep(20);
    } while (GetTickCount() - dwStart < dwTimeoutMs);
    return nullptr;
}

HWND cEditorProcess::WaitForMessageBox(const char* lpTitle, std::string& strText, DWORD dwTimeoutMs)
{
    HWND hBox = WaitForWindow("#32770", lpTitle, dwTimeoutMs);
    strText = hBox ? DlgItemText(hBox, 0xFFFF) : std::string();
    return hBox;
}

void cEditorProcess::Answer(HWND hBox, int nButton) { ClickButton(hBox, nButton); }

bool cEditorProcess::HasEnded() const { return WaitForSingleObject(m_Info.hProcess, 0) == WAIT_OBJECT_0; }

bool cEditorProcess::WaitIdle(DWORD dwTimeoutMs)
{
    // A round is taken before the key and button input waiting in the
    // thread's queue: on a loaded machine the rounds may all come back
    // between a button's press and its release. Rounds go on while the
    // journal's hook saw such input waiting. A loop that answers round
    // after round, takes none of that input and leaves it where it is would
    // lose it, and a step judged on it would take it for input the machine
    // lost. (A long text typed at once keeps input waiting for a while, but
    // the loop takes it.)
    constexpr DWORD kInputWaitMs = 5000;
    cInputJournal& journal = cInputJournal::Get();
    m_strInputLeft.clear();
    const DWORD dwStart = GetTickCount();
    const LONG nMark = journal.Mark(ProcessId());
    LONG nLooked = nMark;      // what the journal held at the last round
    DWORD dwWaitingSince = 0;  // input waited at every round since then, and none was taken
    bool bSeen = false;
    std::string strNoJournal;
    for (int nRound = 0;;) {
        const DWORD dwSpent = GetTickCount() - dwStart;
        if (HasEnded() || dwSpent >= dwTimeoutMs) return false;
        // The top-level window lives as long as the editor's loop, on its
        // window thread. A posted message takes the loop round once more
        // (it closes finished property sheets between messages); a sent
        // one comes back when the thread is waiting for input again.
        HWND hTarget = nullptr;
        for (HWND hWnd : Windows())
            if (ClassOf(hWnd) == "Tarvenol_Editor") hTarget = hWnd;
        // Gone once seen: the editor is ending.
        if (!hTarget && bSeen) return false;
        if (hTarget && !bSeen) journal.Watch(hTarget, strNoJournal);
        bSeen = bSeen || hTarget;
        DWORD_PTR dwResult = 0;
        if (hTarget) PostMessageA(hTarget, WM_NULL, 0, 0);
        if (!hTarget) {
            Sleep(20);
            continue;
        }
        if (!SendMessageTimeoutA(hTarget, WM_NULL, 0, 0, SMTO_NORMAL, dwTimeoutMs - dwSpent, &dwResult)) {
            if (IsWindow(hTarget) && !HasEnded()) return false;
            continue;
        }
        ++nRound;
        const LONG nNow = journal.Mark(ProcessId());
        const std::vector<cJournalEntry> since = journal.Since(ProcessId(), nLooked);
        nLooked = nNow;
        const bool bTook = std::any_of(since.begin(), since.end(), [](const cJournalEntry& e) { return !e.bSent; });
        if (!journal.InputWaiting(ProcessId())) {
            dwWaitingSince = 0;
            if (nRound >= 4) return true;
        } else if (!dwWaitingSince || bTook) {
            dwWaitingSince = GetTickCount();
        } else if (GetTickCount() - dwWaitingSince >= kInputWaitMs) {
            m_strInputLeft = Format("the editor's loop went round for %lu ms, took no key or button input and "
                                    "left what waited in its queue\n  now: %s\n",
                                    static_cast<unsigned long>(GetTickCount() - dwWaitingSince),
                                    InputState(hTarget).c_str());
            // What its thread took and handled meanwhile, the last of it.
            const std::vector<cJournalEntry> taken = journal.Since(ProcessId(), nMark);
            for (size_t n = taken.size() > 20 ? taken.size() - 20 : 0; n < taken.size(); ++n)
                m_strInputLeft += (taken[n].bSent ? "  it handled: " : "  it took: ") + DescribeEntry(taken[n]) + "\n";
            ADD_FAILURE() << m_strInputLeft;
            return false;
        }
        Sleep(10);
    }
}

bool cEditorProcess::WaitForExit(DWORD& dwCode, DWORD dwTimeoutMs)
{
    if (WaitForSingleObject(m_Info.hProcess, dwTimeoutMs) != WAIT_OBJECT_0) return false;
    return GetExitCodeProcess(m_Info.hProcess, &dwCode) != 0;
}
