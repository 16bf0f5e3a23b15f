#include "support/win32/input_journal.h"

#include <utility>

#include "app/str_util.h"
#include "support/win32/dialog_driver.h"
#include "support/win32/front_input.h"
#include "support/win32/win_test.h"

cInputJournal& cInputJournal::Get()
{
    static cInputJournal journal;
    return journal;
}

cInputJournal::~cInputJournal()
{
    for (auto& h : m_Hooks) {
        UnhookWindowsHookEx(h.second.hHook);
        if (h.second.hSentHook) UnhookWindowsHookEx(h.second.hSentHook);
    }
    for (auto& j : m_Journals) {
        UnmapViewOfFile(j.second.lpJournal);
        CloseHandle(j.second.hMap);
    }
}

bool cInputJournal::Watch(HWND hWnd, std::string& strWhy)
{
    DWORD dwPid = 0;
    const DWORD dwThread = hWnd ? GetWindowThreadProcessId(hWnd, &dwPid) : 0;
    if (!dwThread) {
        strWhy = "no window to journal";
        return false;
    }
    const auto hooked = m_Hooks.find(dwThread);
    if (hooked != m_Hooks.end() && hooked->second.dwPid == dwPid) return true;
    // A thread of an ended process with the same id.
    if (hooked != m_Hooks.end()) Forget(hooked->second.dwPid);
    if (!m_Journals.count(dwPid)) {
        char szName[64];
        JournalName(dwPid, szName);
        cMapped mapped;
        mapped.hMap = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(cJournal), szName);
        if (mapped.hMap)
            mapped.lpJournal = static_cast<cJournal*>(MapViewOfFile(mapped.hMap, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(cJournal)));
        if (!mapped.lpJournal) {
            strWhy = Format("no journal for process %lu (error %lu)", dwPid, GetLastError());
            if (mapped.hMap) CloseHandle(mapped.hMap);
            return false;
        }
        m_Journals[dwPid] = mapped;
    }
    if (!m_hHook) {
        m_hHook = LoadLibraryA(HostPath(TARVENOL_INPUT_JOURNAL_DLL).c_str());
        const auto proc = [&](const char* lpName) {
            return m_hHook ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void (*)()>(GetProcAddress(m_hHook, lpName))) : nullptr;
        };
        m_lpProc = proc("JournalGetMessage");
        m_lpSentProc = proc("JournalCallWndProc");
    }
    HHOOK hHook = m_lpProc ? SetWindowsHookExA(WH_GETMESSAGE, m_lpProc, m_hHook, dwThread) : nullptr;
    if (!hHook) {
        strWhy = Format("the journal's hook is not in thread %lu (error %lu)", dwThread, GetLastError());
        return false;
    }
    // What the thread did with the input (an activation, a move begun, a
    // capture taken away) makes the logs clearer; the check needs only the
    // first hook.
    HHOOK hSentHook = m_lpSentProc ? SetWindowsHookExA(WH_CALLWNDPROC, m_lpSentProc, m_hHook, dwThread) : nullptr;
    m_Hooks[dwThread] = {dwPid, hHook, hSentHook};
    return true;
}

void cInputJournal::Forget(DWORD dwPid)
{
    for (auto it = m_Hooks.begin(); it != m_Hooks.end();) {
        if (it->second.dwPid != dwPid) {
            ++it;
            continue;
        }
        UnhookWindowsHookEx(it->second.hHook);
        if (it->second.hSentHook) UnhookWindowsHookEx(it->second.hSentHook);
        it = m_Hooks.erase(it);
    }
    const auto it = m_Journals.find(dwPid);
    if (it == m_Journals.end()) return;
    UnmapViewOfFile(it->second.lpJournal);
    CloseHandle(it->second.hMap);
    m_Journals.erase(it);
}

cJournal* cInputJournal::Find(DWORD dwPid) const
{
    const auto it = m_Journals.find(dwPid);
    return it == m_Journals.end() ? nullptr : it->second.lpJournal;
}

LONG cInputJournal::Mark(DWORD dwPid) const
{
    const cJournal* lpJournal = Find(dwPid);
    return lpJournal ? lpJournal->nCount : 0;
}

std::vector<cJournalEntry> cInputJournal::Since(DWORD dwPid, LONG nMark) const
{
    std::vector<cJournalEntry> entries;
    const cJournal* lpJournal = Find(dwPid);
    if (!lpJournal) return entries;
    const LONG nCount = lpJournal->nCount;
    if (nCount - nMark > static_cast<LONG>(kJournalEntries)) nMark = nCount - static_cast<LONG>(kJournalEntries);
    for (LONG n = nMark; n < nCount; ++n) entries.push_back(lpJournal->entries[static_cast<uint32_t>(n) % kJournalEntries]);
    return entries;
}

bool cInputJournal::HoldEnd(HWND hThreadWindow, const std::string& strTitle, std::string& strWhy)
{
    if (!Watch(hThreadWindow, strWhy)) return false;
    DWORD dwPid = 0;
    const DWORD dwThread = GetWindowThreadProcessId(hThreadWindow, &dwPid);
    cJournal* lpJournal = Find(dwPid);
    const auto hooked = m_Hooks.find(dwThread);
    if (!lpJournal || hooked == m_Hooks.end() || !hooked->second.hSentHook) {
        strWhy = Format("the hook of sent messages is not in thread %lu", dwThread);
        return false;
    }
    if (strTitle.size() >= sizeof lpJournal->szHoldTitle) {
        strWhy = "the title is too long: " + strTitle;
        return false;
    }
    // The title first: the hook reads it once the hold is armed.
    lstrcpynA(lpJournal->szHoldTitle, strTitle.c_str(), sizeof lpJournal->szHoldTitle);
    InterlockedExchange(&lpJournal->nHold, kHoldArmed);
    return true;
}

bool cInputJournal::Holding(DWORD dwPid) const
{
    const cJournal* lpJournal = Find(dwPid);
    return lpJournal && lpJournal->nHold == kHoldHolding;
}

void cInputJournal::Release(DWORD dwPid)
{
    if (cJournal* lpJournal = Find(dwPid)) InterlockedExchange(&lpJournal->nHold, kHoldNone);
}

bool cInputJournal::InputWaiting(DWORD dwPid) const
{
    const cJournal* lpJournal = Find(dwPid);
    return lpJournal && lpJournal->bInputWaiting;
}

cWindowEndHold::cWindowEndHold(HWND hThreadWindow, const std::string& strTitle)
{
    GetWindowThreadProcessId(hThreadWindow, &m_dwPid);
    m_bArmed = cInputJournal::Get().HoldEnd(hThreadWindow, strTitle, m_strWhy);
}

void cWindowEndHold::Release()
{
    if (m_bArmed) cInputJournal::Get().Release(m_dwPid);
    m_bArmed = false;
}

namespace {

const char* MessageName(UINT uMsg)
{
    switch (uMsg) {
    case WM_KEYDOWN: return "WM_KEYDOWN";
    case WM_KEYUP: return "WM_KEYUP";
    case WM_SYSKEYDOWN: return "WM_SYSKEYDOWN";
    case WM_SYSKEYUP: return "WM_SYSKEYUP";
    case WM_CHAR: return "WM_CHAR";
    case WM_SYSCHAR: return "WM_SYSCHAR";
    case WM_DEADCHAR: return "WM_DEADCHAR";
    case WM_IME_CHAR: return "WM_IME_CHAR";
    case WM_LBUTTONDOWN: return "WM_LBUTTONDOWN";
    case WM_LBUTTONUP: return "WM_LBUTTONUP";
    case WM_LBUTTONDBLCLK: return "WM_LBUTTONDBLCLK";
    case WM_RBUTTONDOWN: return "WM_RBUTTONDOWN";
    case WM_RBUTTONUP: return "WM_RBUTTONUP";
    case WM_RBUTTONDBLCLK: return "WM_RBUTTONDBLCLK";
    case WM_MBUTTONDOWN: return "WM_MBUTTONDOWN";
    case WM_MBUTTONUP: return "WM_MBUTTONUP";
    case WM_NCLBUTTONDOWN: return "WM_NCLBUTTONDOWN";
    case WM_NCLBUTTONUP: return "WM_NCLBUTTONUP";
    case WM_NCLBUTTONDBLCLK: return "WM_NCLBUTTONDBLCLK";
    case WM_NCRBUTTONDOWN: return "WM_NCRBUTTONDOWN";
    case WM_NCRBUTTONUP: return "WM_NCRBUTTONUP";
    case WM_ENABLE: return "WM_ENABLE";
    case WM_SHOWWINDOW: return "WM_SHOWWINDOW";
    case WM_WINDOWPOSCHANGED: return "WM_WINDOWPOSCHANGED";
    case WM_ACTIVATE: return "WM_ACTIVATE";
    case WM_MOUSEACTIVATE: return "WM_MOUSEACTIVATE";
    case WM_CANCELMODE: return "WM_CANCELMODE";
    case WM_CAPTURECHANGED: return "WM_CAPTURECHANGED";
    case WM_SYSCOMMAND: return "WM_SYSCOMMAND";
    case WM_ENTERSIZEMOVE: return "WM_ENTERSIZEMOVE";
    case WM_EXITSIZEMOVE: return "WM_EXITSIZEMOVE";
    case WM_ENTERMENULOOP: return "WM_ENTERMENULOOP";
    case WM_EXITMENULOOP: return "WM_EXITMENULOOP";
    case WM_COMMAND: return "WM_COMMAND";
    default: return nullptr;
    }
}

bool IsKey(UINT uMsg) { return uMsg >= WM_KEYDOWN && uMsg <= WM_SYSKEYUP && uMsg != WM_CHAR && uMsg != WM_SYSCHAR; }

}  // namespace

std::string ModifierNames(uint32_t dwModifiers)
{
    tKeys keys;
    for (const auto& m : {std::make_pair(kJournalCtrl, VK_CONTROL), std::make_pair(kJournalShift, VK_SHIFT),
                          std::make_pair(kJournalAlt, VK_MENU)})
        if (dwModifiers & m.first) keys.push_back(static_cast<WORD>(m.second));
    return KeyNames(keys);
}

std::string DescribeWindow(HWND hWnd)
{
    if (!hWnd) return "none";
    if (!IsWindow(hWnd)) return Format("%p (gone)", static_cast<void*>(hWnd));
    std::string str = "\"" + WindowText(hWnd) + "\" " + ClassOf(hWnd);
    if (GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD) {
        str += Format(" id %d of \"%s\"", GetDlgCtrlID(hWnd), WindowText(GetAncestor(hWnd, GA_ROOT)).c_str());
        if (!IsWindowVisible(hWnd)) str += " (hidden)";
    }
    return str;
}

std::string DescribeEntry(const cJournalEntry& e)
{
    const HWND hWnd = reinterpret_cast<HWND>(e.hWnd);
    const char* lpName = MessageName(e.uMsg);
    std::string str = Format("%lu ", static_cast<unsigned long>(e.dwTick));
    str += lpName ? lpName : Format("message 0x%x", e.uMsg);
    if (e.bSent) {
        if (e.uMsg == WM_CAPTURECHANGED) str += " (the capture goes to " + DescribeWindow(reinterpret_cast<HWND>(e.lParam)) + ")";
        else if (e.uMsg == WM_ACTIVATE) str += Format(" %llu", e.wParam & 0xffff);
        else if (e.uMsg == WM_ENABLE) str += e.wParam ? " (enabled)" : " (disabled)";
        else if (e.uMsg == WM_SHOWWINDOW) str += e.wParam ? " (shown)" : " (hidden)";
        else if (e.uMsg == WM_WINDOWPOSCHANGED)
            str += std::string((e.wParam & SWP_SHOWWINDOW) ? " SWP_SHOWWINDOW" : " SWP_HIDEWINDOW") +
                   ((e.wParam & SWP_NOACTIVATE) ? " SWP_NOACTIVATE" : "");
        else if (e.uMsg == WM_SYSCOMMAND || e.uMsg == WM_COMMAND) str += Format(" 0x%llx", e.wParam);
    } else if (IsKey(e.uMsg)) str += " " + KeyNames({static_cast<WORD>(e.wParam)});
    else if (e.uMsg == WM_CHAR || e.uMsg == WM_SYSCHAR || e.uMsg == WM_IME_CHAR) str += Format(" 0x%llx", e.wParam);
    else if (e.uMsg >= WM_NCLBUTTONDOWN && e.uMsg <= WM_NCMBUTTONDBLCLK) str += Format(" hit %llu", e.wParam);
    if (!e.bSent && e.dwModifiers) str += " (" + ModifierNames(e.dwModifiers) + " down)";
    str += " to " + DescribeWindow(hWnd);
    if ((e.uMsg >= WM_KEYFIRST && e.uMsg <= WM_KEYLAST) || e.uMsg == WM_IME_CHAR)
        str += e.bInReach ? " (in key reach)" : " (OUT OF KEY REACH: the editor's stray-key filter takes it)";
    str += "; focus " + DescribeWindow(reinterpret_cast<HWND>(e.hFocus)) + ", active " +
           DescribeWindow(reinterpret_cast<HWND>(e.hActive));
    return str;
}
