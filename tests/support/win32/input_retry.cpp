#include "support/win32/input_retry.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "app/str_util.h"
#include "support/win32/dialog_driver.h"
#include "support/win32/front_input.h"
#include "support/win32/input_journal.h"

namespace {

std::map<std::string, int>& Counts()
{
    static std::map<std::string, int> counts;
    return counts;
}

}  // namespace

void CountRetry(const std::string& strWhat, const std::string& strLog)
{
    ++Counts()[strWhat];
    std::printf("[ retry    ] %s\n%s", strWhat.c_str(), strLog.c_str());
    std::fflush(stdout);
}

namespace {

// Every program that sends real input ends with its count of tries made
// again.
class cRetryReport : public ::testing::Environment {
public:
    void TearDown() override
    {
        std::printf("[ retries  ] %s\n", RetrySummary().c_str());
        std::fflush(stdout);
    }
};

const bool g_bReportAdded = (::testing::AddGlobalTestEnvironment(new cRetryReport), true);

constexpr int kMaxTries = 3;

bool IsKeyDown(UINT uMsg) { return uMsg == WM_KEYDOWN || uMsg == WM_SYSKEYDOWN; }
bool IsKeyUp(UINT uMsg) { return uMsg == WM_KEYUP || uMsg == WM_SYSKEYUP; }

bool IsPress(UINT uMsg, DWORD dwButtonDown)
{
    if (dwButtonDown == MOUSEEVENTF_RIGHTDOWN)
        return uMsg == WM_RBUTTONDOWN || uMsg == WM_RBUTTONDBLCLK || uMsg == WM_NCRBUTTONDOWN || uMsg == WM_NCRBUTTONDBLCLK;
    return uMsg == WM_LBUTTONDOWN || uMsg == WM_LBUTTONDBLCLK || uMsg == WM_NCLBUTTONDOWN || uMsg == WM_NCLBUTTONDBLCLK;
}

bool IsRelease(UINT uMsg, DWORD dwButtonUp)
{
    if (dwButtonUp == MOUSEEVENTF_RIGHTUP) return uMsg == WM_RBUTTONUP || uMsg == WM_NCRBUTTONUP;
    return uMsg == WM_LBUTTONUP || uMsg == WM_NCLBUTTONUP;
}

// What the editor did to its windows that can end the mode of the window in
// front (null: nothing such): a window activated otherwise than by the
// press itself (a click's activation is WA_CLICKACTIVE), a top-level window
// enabled, disabled, or shown where it may take the activation (menus and
// tool tips show without it). A child window holds no X focus.
const char* EditorsChange(const cJournalEntry& e)
{
    if (!e.bSent) return nullptr;
    const bool bTop = (e.dwStyle & WS_CHILD) == 0;
    switch (e.uMsg) {
    case WM_ACTIVATE: return LOWORD(e.wParam) == WA_ACTIVE ? "a window activated" : nullptr;
    case WM_ENABLE: return bTop ? "a window enabled or disabled" : nullptr;
    case WM_SHOWWINDOW: return bTop && e.wParam ? "a window shown" : nullptr;
    case WM_WINDOWPOSCHANGED:
        return bTop && (e.wParam & SWP_SHOWWINDOW) && !(e.wParam & SWP_NOACTIVATE) ? "a window shown" : nullptr;
    default: return nullptr;
    }
}

// Why the cancel taken[nCancel] is not the system's (empty when it is).
// Wine's cancel at a late X focus event reaches the window in front, the
// one pressed, with nothing of the editor's between the press and it. A
// window disabled is sent WM_CANCELMODE first and WM_ENABLE after: a cancel
// whose window's next cancel or enabling is that WM_ENABLE is its own.
std::string NotTheSystems(const std::vector<cJournalEntry>& taken, size_t nPress, size_t nCancel, HWND hPressed)
{
    const cJournalEntry& cancel = taken[nCancel];
    const HWND hCancelled = reinterpret_cast<HWND>(cancel.hWnd);
    if (hCancelled != hPressed)
        return "it reached " + DescribeWindow(hCancelled) + ", not the window pressed, " + DescribeWindow(hPressed);
    for (size_t n = nPress + 1; n < nCancel; ++n)
        if (const char* lpChange = EditorsChange(taken[n]))
            return std::string("it followed ") + lpChange + " by the editor: " + DescribeEntry(taken[n]);
    for (size_t n = nCancel + 1; n < taken.size(); ++n) {
        const cJournalEntry& e = taken[n];
        if (!e.bSent || e.hWnd != cancel.hWnd || (e.uMsg != WM_ENABLE && e.uMsg != WM_CANCELMODE)) continue;
        if (e.uMsg == WM_ENABLE && !e.wParam) return "it was the window's disabling: " + DescribeEntry(e);
        break;
    }
    return {};
}

// A cancel of the journal that was not the system's, for the log.
std::string NotLostLine(const cJournalEntry& cancel, const std::string& strWhy)
{
    return "  not the system's cancel: " + DescribeEntry(cancel) + "; " + strWhy + "\n";
}

uint32_t ModifierBit(WORD vk)
{
    switch (vk) {
    case VK_CONTROL: return kJournalCtrl;
    case VK_SHIFT: return kJournalShift;
    case VK_MENU: return kJournalAlt;
    default: return 0;
    }
}

// The character the key's press became, when the journal holds one right
// after it (its translation).
std::string CharacterOf(const std::vector<cJournalEntry>& taken, size_t nDown)
{
    for (size_t n = nDown + 1; n < taken.size(); ++n) {
        const cJournalEntry& e = taken[n];
        if (e.bSent) continue;
        if (e.uMsg == WM_CHAR || e.uMsg == WM_SYSCHAR) return Format(", the character 0x%llx", e.wParam);
        break;
    }
    return {};
}

}  // namespace

std::string ChordLetGo(const std::vector<cJournalEntry>& taken, const tKeys& keys)
{
    uint32_t dwHeld = 0;
    for (size_t n = 0; n + 1 < keys.size(); ++n) dwHeld |= ModifierBit(keys[n]);
    if (!dwHeld) return {};
    std::string strLetGo;
    for (size_t n = 0; n < taken.size(); ++n) {
        const cJournalEntry& e = taken[n];
        if (e.bSent || !IsKeyDown(e.uMsg) || e.wParam != keys.back()) continue;
        const uint32_t dwUp = dwHeld & ~e.dwModifiers;
        if (!dwUp) return {};
        if (strLetGo.empty())
            strLetGo = "the system let go of " + ModifierNames(dwUp) + " on the way: the editor took " +
                       KeyNames({keys.back()}) + " with " + ModifierNames(dwUp) + " up (" +
                       (e.dwModifiers ? ModifierNames(e.dwModifiers) + "+" : std::string()) + KeyNames({keys.back()}) +
                       CharacterOf(taken, n) + ")";
    }
    return strLetGo;
}

std::string InputState(HWND hTarget)
{
    std::string str = "foreground " + DescribeWindow(GetForegroundWindow());
    const DWORD dwThread = hTarget ? GetWindowThreadProcessId(hTarget, nullptr) : 0;
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (dwThread && GetGUIThreadInfo(dwThread, &info)) {
        str += "; the target's thread: active " + DescribeWindow(info.hwndActive) + ", focus " +
               DescribeWindow(info.hwndFocus);
        if (info.hwndCapture) str += ", capture " + DescribeWindow(info.hwndCapture);
        if (info.flags & GUI_INMENUMODE) str += ", in a menu";
        if (info.flags & GUI_INMOVESIZE) str += ", in a move";
    }
    for (WORD vk : {VK_MENU, VK_CONTROL, VK_SHIFT, VK_LBUTTON, VK_RBUTTON})
        if (GetAsyncKeyState(vk) & 0x8000) str += "; " + KeyNames({vk}) + " is down";
    return str;
}

cInputTry::cInputTry(std::string strKind, HWND hTarget, const std::string& strDetail)
    : m_strKind(std::move(strKind)), m_strWhat(m_strKind + (strDetail.empty() ? "" : " of " + strDetail)), m_hTarget(hTarget)
{
    GetWindowThreadProcessId(hTarget, &m_dwPid);
    if (!cInputJournal::Get().Watch(hTarget, m_strNoJournal) && m_strNoJournal.empty()) m_strNoJournal = "no journal";
    m_nMark = cInputJournal::Get().Mark(m_dwPid);
    m_strBefore = InputState(hTarget);
}

bool cInputTry::MayGoAgain(bool bReached, const std::string& strSent, const std::string& strLostAfter,
                           const std::string& strNotLost)
{
    std::string strLog = "  what was asked: " + m_strWhat + " (try " + std::to_string(m_nTries) + ", " + strSent +
                         ")\n  before: " + m_strBefore + "\n  after:  " + InputState(m_hTarget) + "\n";
    const std::vector<cJournalEntry> taken = cInputJournal::Get().Since(m_dwPid, m_nMark);
    if (!m_strNoJournal.empty()) strLog += "  what the editor took is not known: " + m_strNoJournal + "\n";
    else if (std::none_of(taken.begin(), taken.end(), [](const cJournalEntry& e) { return !e.bSent; }))
        strLog += "  the editor's thread took no key or button since the first try\n";
    for (const cJournalEntry& e : taken)
        strLog += (e.bSent ? "  then it handled: " : "  the editor took: ") + DescribeEntry(e) + "\n";
    strLog += strNotLost;
    if (!m_strNote.empty()) strLog += "  " + m_strNote + "\n";
    m_strNote.clear();
    // Input still in the editor's queue reached it: its loop did not take it.
    const bool bWaiting = cInputJournal::Get().InputWaiting(m_dwPid);
    if (bWaiting) strLog += "  key or button input waited in the editor's queue at the last round through its loop\n";
    const bool bEditors = bReached && strLostAfter.empty();
    const char* lpFailure = bEditors                  ? "the editor received the input and did not do what was asked: "
                            : !m_strNoJournal.empty() ? "input that had no effect can't be told lost by the machine: "
                            : bWaiting                ? "the input waits in the editor's queue, which its loop does not take: "
                            : m_nTries >= kMaxTries   ? "the input was lost on the way at every try: "
                                                      : nullptr;
    if (lpFailure) {
        ADD_FAILURE() << lpFailure << m_strWhat << "\n" << strLog;
        return false;
    }
    CountRetry(m_strKind,
               (bReached ? "  " + strLostAfter : std::string("  the input never reached the editor")) +
                   "; it is made again\n" + strLog);
    ++m_nTries;
    m_nMark = cInputJournal::Get().Mark(m_dwPid);
    m_strBefore = InputState(m_hTarget);
    return true;
}

bool cInputTry::KeysMayGoAgain(const tKeys& keys)
{
    const std::vector<cJournalEntry> taken = cInputJournal::Get().Since(m_dwPid, m_nMark);
    const HWND hTop = GetAncestor(m_hTarget, GA_ROOT);
    bool bAll = true;
    const char* lpCancelled = nullptr;
    std::string strNotLost;
    for (WORD vk : keys) {
        bool bDown = false, bUp = false, bMenuOpen = false;
        size_t nDown = 0;
        for (size_t n = 0; n < taken.size(); ++n) {
            const cJournalEntry& e = taken[n];
            if (bDown && e.bSent && reinterpret_cast<HWND>(e.hWnd) == hTop) {
                if (e.uMsg == WM_ENTERMENULOOP) bMenuOpen = true;
                if (e.uMsg == WM_EXITMENULOOP) bMenuOpen = false;
            }
            // The system's cancel while the key is down ends what its press
            // began: the default window procedure forgets a pending Alt, so
            // its release selects no menu bar. After the release, it ends
            // the menu loop the key began (the menu bar Alt selected).
            if (bDown && (!bUp || bMenuOpen) && !lpCancelled && e.bSent && e.uMsg == WM_CANCELMODE) {
                const std::string strWhy = NotTheSystems(taken, nDown, n, hTop);
                if (strWhy.empty())
                    lpCancelled = bUp ? "the system cancelled the menu the key opened"
                                      : "the system cancelled the window's mode between the key's press and its release";
                else
                    strNotLost += NotLostLine(e, strWhy);
            }
            if (e.bSent || e.wParam != vk) continue;
            if (!bDown && IsKeyDown(e.uMsg)) nDown = n;
            bDown = bDown || IsKeyDown(e.uMsg);
            bUp = bUp || (bDown && IsKeyUp(e.uMsg));
        }
        bAll = bAll && bDown && bUp;
    }
    const std::string strLost = lpCancelled ? lpCancelled : bAll ? ChordLetGo(taken, keys) : "";
    return MayGoAgain(bAll, KeyNames(keys) + " pressed and let go", strLost, strNotLost);
}

bool cInputTry::KeysTaken(const tKeys& keys) const
{
    const std::vector<cJournalEntry> taken = cInputJournal::Get().Since(m_dwPid, m_nMark);
    if (!ChordLetGo(taken, keys).empty()) return false;
    return std::all_of(keys.begin(), keys.end(), [&](WORD vk) {
        bool bDown = false;
        for (const cJournalEntry& e : taken) {
            if (e.bSent || e.wParam != vk) continue;
            if (bDown && IsKeyUp(e.uMsg)) return true;
            bDown = bDown || IsKeyDown(e.uMsg);
        }
        return false;
    });
}

bool cInputTry::PressTaken(DWORD dwButtonDown) const
{
    const std::vector<cJournalEntry> taken = cInputJournal::Get().Since(m_dwPid, m_nMark);
    return std::any_of(taken.begin(), taken.end(),
                       [&](const cJournalEntry& e) { return !e.bSent && IsPress(e.uMsg, dwButtonDown); });
}

bool cInputTry::PressMayGoAgain(DWORD dwButtonDown)
{
    return MayGoAgain(PressTaken(dwButtonDown),
                      dwButtonDown == MOUSEEVENTF_RIGHTDOWN ? "the right button pressed" : "the left button pressed");
}

bool cInputTry::ReleaseMayGoAgain(DWORD dwButtonUp)
{
    const std::vector<cJournalEntry> taken = cInputJournal::Get().Since(m_dwPid, m_nMark);
    const bool bTaken = std::any_of(taken.begin(), taken.end(),
                                    [&](const cJournalEntry& e) { return !e.bSent && IsRelease(e.uMsg, dwButtonUp); });
    return MayGoAgain(bTaken, dwButtonUp == MOUSEEVENTF_RIGHTUP ? "the right button let go" : "the left button let go");
}

bool cInputTry::Cancelled(DWORD dwButtonDown, UINT uBegun, bool bToRelease, bool& bPressed, std::string& strNotLost) const
{
    const std::vector<cJournalEntry> taken = cInputJournal::Get().Since(m_dwPid, m_nMark);
    HWND hBegun = nullptr;
    size_t nPress = 0;
    bPressed = false;
    for (size_t n = 0; n < taken.size(); ++n) {
        const cJournalEntry& e = taken[n];
        if (bToRelease && bPressed && !e.bSent && (e.uMsg == WM_LBUTTONUP || e.uMsg == WM_NCLBUTTONUP)) break;
        if (!bPressed && !e.bSent && IsPress(e.uMsg, dwButtonDown)) {
            bPressed = true;
            nPress = n;
        }
        if (bPressed && !hBegun && e.bSent && e.uMsg == uBegun) hBegun = reinterpret_cast<HWND>(e.hWnd);
        if (!hBegun || !e.bSent || e.uMsg != WM_CANCELMODE) continue;
        const std::string strWhy = NotTheSystems(taken, nPress, n, hBegun);
        if (strWhy.empty()) return true;
        strNotLost += NotLostLine(e, strWhy);
    }
    return false;
}

bool cInputTry::MovePressMayGoAgain()
{
    bool bPressed = false;
    std::string strNotLost;
    const bool bCancelled = Cancelled(MOUSEEVENTF_LEFTDOWN, WM_ENTERSIZEMOVE, true, bPressed, strNotLost);
    m_bLoopOpen = MoveLoopOpen();
    return MayGoAgain(bPressed, "the left button pressed on the caption",
                      bCancelled ? "the editor began the move and the system cancelled it before the button was let go"
                                 : "",
                      strNotLost);
}

bool cInputTry::MenuClickMayGoAgain(DWORD dwButtonDown)
{
    bool bPressed = false;
    std::string strNotLost;
    const bool bCancelled = Cancelled(dwButtonDown, WM_ENTERMENULOOP, false, bPressed, strNotLost);
    return MayGoAgain(bPressed, dwButtonDown == MOUSEEVENTF_RIGHTDOWN ? "the right button clicked" : "the left button clicked",
                      bCancelled ? "the editor opened the menu and the system cancelled it" : "", strNotLost);
}

bool cInputTry::MoveLoopOpen() const
{
    bool bOpen = m_bLoopOpen;
    for (const cJournalEntry& e : cInputJournal::Get().Since(m_dwPid, m_nMark))
        if (e.bSent && (e.uMsg == WM_ENTERSIZEMOVE || e.uMsg == WM_EXITSIZEMOVE)) bOpen = e.uMsg == WM_ENTERSIZEMOVE;
    return bOpen;
}

namespace {

// A try whose input the editor's thread has not taken once it settled was
// lost on the way: no need to wait for its effect any longer than this.
constexpr DWORD kLostLookMs = 2000;

// Until the effect comes (true), the wait runs out, or, once, after
// kLostLookMs, the editor settled without taking the input.
bool WaitForEffect(cFrontInput& input, const cEffect& effect, const std::function<bool()>& taken)
{
    const DWORD dwStart = GetTickCount();
    bool bLooked = false;
    while (!effect.done()) {
        const DWORD dwSpent = GetTickCount() - dwStart;
        if (dwSpent >= effect.dwWaitMs) return false;
        if (!bLooked && dwSpent >= kLostLookMs) {
            bLooked = true;
            input.Settle();
            if (!taken()) return effect.done();
        }
        Sleep(20);
    }
    return true;
}

void NoteShown(cInputTry& step, const cEffect& effect)
{
    if (effect.shown) step.Note("the window shows: " + effect.shown());
}

}  // namespace

bool KeysUntil(cFrontInput& input, HWND hTarget, const tKeys& keys, const cEffect& effect)
{
    cInputTry step("keys that open or change a window", hTarget,
                   KeyNames(keys) + " to " + DescribeWindow(hTarget) + ": " + effect.strWhat);
    for (;;) {
        // The step itself tells a chord that reached the editor without its
        // modifier, by the effect that did not come.
        if (!input.KeysOnce(hTarget, keys)) return false;
        if (WaitForEffect(input, effect, [&] { return step.KeysTaken(keys); })) return true;
        NoteShown(step, effect);
        if (!step.KeysMayGoAgain(keys)) return false;
        if (effect.again) effect.again();
    }
}

bool ClickUntil(cFrontInput& input, HWND hTarget, POINT pt, bool bRight, const cEffect& effect)
{
    const DWORD dwDown = bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    cInputTry step(
        "a click that opens or changes a window", hTarget,
        std::string(bRight ? "a right click on " : "a click on ") + DescribeWindow(hTarget) + ": " + effect.strWhat);
    for (;;) {
        if (!input.Click(hTarget, pt, bRight)) return false;
        if (WaitForEffect(input, effect, [&] { return step.PressTaken(dwDown); })) return true;
        NoteShown(step, effect);
        if (!step.PressMayGoAgain(dwDown)) return false;
    }
}

void NoteModifierPressedAgain(const std::string& strWhat, HWND hTarget)
{
    CountRetry("a modifier key the system let go pressed again",
          "  " + strWhat + "\n  now: " + InputState(hTarget) + "\n");
}

void NoteChordMadeAgain(const std::string& strWhat, HWND hTarget, const std::vector<cJournalEntry>& taken)
{
    std::string strLog = "  " + strWhat + "; it is made again\n  now: " + InputState(hTarget) + "\n";
    for (const cJournalEntry& e : taken)
        strLog += (e.bSent ? "  then it handled: " : "  the editor took: ") + DescribeEntry(e) + "\n";
    CountRetry("a chord whose modifier the system let go made again", strLog);
}

namespace {

constexpr int kSheetTab = 0x3020;  // a property sheet's tab control

}  // namespace

int SheetPageShown(HWND hSheet)
{
    DWORD_PTR dwPage = static_cast<DWORD_PTR>(-1);
    SendMessageTimeoutA(GetDlgItem(hSheet, kSheetTab), TCM_GETCURSEL, 0, 0, SMTO_NORMAL, 2000, &dwPage);
    return static_cast<int>(dwPage);
}

bool TurnPageByKeys(cFrontInput& input, HWND hSheet, const tKeys& keys, int nStep)
{
    DWORD_PTR dwPages = 0;
    SendMessageTimeoutA(GetDlgItem(hSheet, kSheetTab), TCM_GETITEMCOUNT, 0, 0, SMTO_NORMAL, 2000, &dwPages);
    const int nPages = static_cast<int>(dwPages);
    const int nFirst = SheetPageShown(hSheet);
    if (nPages < 1 || nFirst < 0) {
        ADD_FAILURE() << WindowText(hSheet) << " shows no page of a property sheet";
        return false;
    }
    int nFrom = nFirst;
    const auto to = [&] { return ((nFrom + nStep) % nPages + nPages) % nPages; };
    cEffect turned{
        "turns page " + std::to_string(nFirst) + " to page " + std::to_string(to()),
        [&] { return SheetPageShown(hSheet) == to(); },
        [&] {
            return "page " + std::to_string(SheetPageShown(hSheet)) +
                   (nFrom == nFirst ? "" : Format(" (the try made again turns page %d to page %d)", nFrom, to()));
        }};
    turned.again = [&] { nFrom = SheetPageShown(hSheet); };
    return KeysUntil(input, hSheet, keys, turned);
}

const std::map<std::string, int>& RetryCounts() { return Counts(); }

int RetryCount(const std::string& strKind)
{
    const auto it = Counts().find(strKind);
    return it == Counts().end() ? 0 : it->second;
}

std::string RetrySummary()
{
    int nTotal = 0;
    std::string strKinds;
    for (const auto& c : Counts()) {
        nTotal += c.second;
        strKinds += (strKinds.empty() ? "" : "; ") + c.first + ": " + std::to_string(c.second);
    }
    if (!nTotal) return "no input step was made again";
    return Format("%d input step%s made again (%s)", nTotal, nTotal == 1 ? "" : "s", strKinds.c_str());
}
