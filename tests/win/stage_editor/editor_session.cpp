/*
 * Drives a running editor process with real mouse and keyboard input, and feeds the same gestures
 * to an in-process copy of the editor's tool logic so tests can compare the two.
 * cEditorSession::Start launches the editor and Attach finds its stage window, view and toolbar;
 * every helper that uses m_hStage, m_hView or m_hToolbar depends on a successful Attach. Most
 * gestures are repeated through cInputTry or the input journal until the editor is seen to have
 * taken the press, or through ClickUntil and KeysUntil until a cEffect predicate holds, with
 * Settle waiting for the editor to go idle between steps. cMirror turns the same cell coordinates
 * into client pixels with its own scroll origin and sends them to its tools, so Begin must run
 * after the stage is loaded.
 */
#include "editor_session.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "resource.h"
#include "stage_editor/engine/view_rules.h"
#include "support/test_env.h"
#include "support/win32/dialog_driver.h"
#include "support/win32/input_journal.h"
#include "support/win32/input_retry.h"
#include "support/win32/win_test.h"
#include "editor_names.h"

namespace {

// Pixel size of one cell in the stage view and in the palettes, used for both screen points and
// the mirror's client points: cell (3, 2) with no scroll is centred at (3*32+16, 2*32+16) = (112,
// 80).
constexpr int kCell = 32;

// The rectangle of a toolbar's button by its index, in the toolbar's client
// area: written into the editor's own memory.
RECT ToolbarItemRect(HANDLE hProcess, HWND hToolbar, int nIndex)
{
    // TB_GETITEMRECT writes through a pointer in the toolbar's own process, so the RECT buffer is
    // allocated in the editor's address space and read back from there; if the allocation fails
    // the rect stays all zero.
    void* lpRemote = VirtualAllocEx(hProcess, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE);
    RECT rc = {};
    if (lpRemote) {
        SendMessageA(hToolbar, TB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRemote));
        ReadProcessMemory(hProcess, lpRemote, &rc, sizeof rc, nullptr);
        VirtualFreeEx(hProcess, lpRemote, 0, MEM_RELEASE);
    }
    return rc;
}

}  // namespace

bool cEditorSession::Start(const std::string& strFolder, const std::string& strTitle)
{
    // Attach runs only when the launch succeeded.
    return m_Editor.Start(strFolder) && Attach(strTitle);
}

bool cEditorSession::Attach(const std::string& strTitle)
{
    // The old window may still be there for a moment.
    const HWND hOld = m_hStage;
    // The previous handle is kept so the loop skips a stage window that is still being torn down
    // after a reopen; each lookup waits up to 200 ms and the whole search is bounded by
    // kWaitLimitMs, with unsigned tick subtraction staying correct across a wrap.
    m_hStage = nullptr;
    const DWORD dwStart = GetTickCount();
    while (!m_hStage && GetTickCount() - dwStart < kWaitLimitMs) {
        const HWND hFound = m_Editor.WaitForWindow("#32770", strTitle.c_str(), 200);
        if (hFound && hFound != hOld) m_hStage = hFound;
        else Sleep(20);
    }
    if (!m_hStage) return false;
    // Attach fails unless the view, the toolbar and a raise to the front all succeed; later
    // gestures aim at these handles.
    m_hView = GetDlgItem(m_hStage, 1006);
    m_hToolbar = GetDlgItem(m_hStage, 124);
    return m_hView && m_hToolbar && m_Input.BringToFront(m_hStage);
}

void cEditorSession::Settle()
{
    // Through the top-level window, which lives as long as the editor's
    // loop: a stage window may have been built anew meanwhile.
    m_Editor.WaitIdle();
}

s32 cEditorSession::ScrollPos(bool bVertical) const
{
    // The positions count cells: CellPoint subtracts them straight from cell coordinates.
    return GetScrollPos(GetDlgItem(m_hStage, bVertical ? 1009 : 1008), SB_CTL);
}

POINT cEditorSession::CellPoint(s32 x, s32 y) const
{
    RECT rc = {};
    GetWindowRect(m_hView, &rc);
    // Example: view at screen (100, 50), horizontal scroll 10, vertical 0; cell (12, 3) maps to
    // (100+2*32+16, 50+3*32+16) = (180, 162). A scrolled-out cell lands outside the view and
    // nothing here checks that.
    return {rc.left + (x - ScrollPos(false)) * kCell + kCell / 2, rc.top + (y - ScrollPos(true)) * kCell + kCell / 2};
}

bool cEditorSession::Gesture(HWND hTarget, DWORD dwDown, const std::function<bool()>& gesture)
{
    // Runs the gesture, lets the editor settle, then asks the journal whether the press was taken;
    // a gesture that returns false ends at once, and a press that was not taken is repeated only
    // while PressMayGoAgain allows it.
    cInputTry step(dwDown == MOUSEEVENTF_RIGHTDOWN ? "a right press that edits" : "a press that edits", hTarget,
                   DescribeWindow(hTarget));
    do {
        if (!gesture()) return false;
        Settle();
        if (step.PressTaken(dwDown)) return true;
    } while (step.PressMayGoAgain(dwDown));
    return false;
}

bool cEditorSession::ClickTaken(HWND hTarget, POINT pt)
{
    // Only the left press is counted as the evidence that the click landed.
    return Gesture(hTarget, MOUSEEVENTF_LEFTDOWN, [&] { return m_Input.Click(hTarget, pt); });
}

// Shift goes down after the last move: under Wine, moving the X pointer
// brings the modifier keys back to the X server's own state.
void cEditorSession::Click(s32 x, s32 y, bool bShift)
{
    // A failed move returns false so Gesture gives up without a retry; the button results are not
    // checked.
    Gesture(m_hView, MOUSEEVENTF_LEFTDOWN, [&] {
        if (!m_Input.MoveTo(m_hView, CellPoint(x, y))) return false;
        if (bShift) m_Input.Key(m_hView, VK_SHIFT, false);
        m_Input.Button(m_hView, MOUSEEVENTF_LEFTDOWN);
        m_Input.Button(m_hView, MOUSEEVENTF_LEFTUP);
        if (bShift) m_Input.Key(m_hView, VK_SHIFT, true);
        return true;
    });
}

void cEditorSession::Drag(s32 x0, s32 y0, s32 x1, s32 y1, bool bRight, bool bShift)
{
    // Only the press must succeed; Shift is down only around the release, while the mirror's Drag
    // passes bShift on every message.
    Gesture(m_hView, bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN, [&] {
        if (!m_Input.MoveTo(m_hView, CellPoint(x0, y0))) return false;
        if (!m_Input.Button(m_hView, bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN)) return false;
        m_Input.MoveTo(m_hView, CellPoint(x1, y1));
        if (bShift) m_Input.Key(m_hView, VK_SHIFT, false);
        m_Input.Button(m_hView, bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
        if (bShift) m_Input.Key(m_hView, VK_SHIFT, true);
        return true;
    });
}

void cEditorSession::PickWithKey(s32 x0, s32 y0, s32 x1, s32 y1, WORD vk)
{
    // The key is sent while the right button is still held, between the move and the release, in
    // the same order as cMirror::PickWithKey.
    Gesture(m_hView, MOUSEEVENTF_RIGHTDOWN, [&] {
        if (!m_Input.MoveTo(m_hView, CellPoint(x0, y0))) return false;
        if (!m_Input.Button(m_hView, MOUSEEVENTF_RIGHTDOWN)) return false;
        m_Input.MoveTo(m_hView, CellPoint(x1, y1));
        m_Input.Keys(m_hView, {vk});
        m_Input.Button(m_hView, MOUSEEVENTF_RIGHTUP);
        return true;
    });
}

void cEditorSession::ClickToolbar(u16 wCommand, HWND hToolbar)
{
    // A null toolbar means the stage window's own toolbar.
    if (!hToolbar) hToolbar = m_hToolbar;
    ClickAt(hToolbar, ToolbarButton(wCommand, hToolbar));
}

bool cEditorSession::ClickToolbarUntil(u16 wCommand, const cEffect& effect, HWND hToolbar)
{
    if (!hToolbar) hToolbar = m_hToolbar;
    return ::ClickUntil(m_Input, hToolbar, ToolbarButton(wCommand, hToolbar), false, effect);
}

HWND cEditorSession::Focus(HWND hAny)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    // GetGUIThreadInfo reads the focus of another thread, where GetFocus would only report the
    // calling thread's; null when the call fails.
    return GetGUIThreadInfo(GetWindowThreadProcessId(hAny, nullptr), &info) ? info.hwndFocus : nullptr;
}

int cEditorSession::SheetPage(HWND hSheet) { return SheetPageShown(hSheet); }

bool cEditorSession::TurnPage(HWND hSheet, const tKeys& keys, int nStep)
{
    return TurnPageByKeys(m_Input, hSheet, keys, nStep);
}

bool cEditorSession::ShowLayer(u16 wLayer)
{
    // Clicks only when the button is not yet checked, and repeats until its state shows checked.
    const auto checked = [=] { return (ButtonState(wLayer) & TBSTATE_CHECKED) != 0; };
    return checked() || ClickToolbarUntil(wLayer, {"checks layer button " + std::to_string(wLayer), checked});
}

POINT cEditorSession::ToolbarButton(u16 wCommand, HWND hToolbar)
{
    const int nIndex = static_cast<int>(SendMessageA(hToolbar, TB_COMMANDTOINDEX, wCommand, 0));
    const RECT rc = ToolbarItemRect(m_Editor.ProcessHandle(), hToolbar, nIndex);
    // The button's centre in client coordinates, converted to screen coordinates because the input
    // goes by screen position.
    POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    ClientToScreen(hToolbar, &pt);
    return pt;
}

POINT cEditorSession::BetweenScrollBars(HWND hWnd)
{
    RECT rcAcross = {}, rcDown = {};
    GetWindowRect(GetDlgItem(hWnd, 1008), &rcAcross);
    GetWindowRect(GetDlgItem(hWnd, 1009), &rcDown);
    // The square where the two bars meet: x from the middle of the vertical bar, y from the middle
    // of the horizontal one; e.g. vertical bar spanning x 600 to 616 and horizontal bar spanning y
    // 400 to 416 give (608, 408).
    return {(rcDown.left + rcDown.right) / 2, (rcAcross.top + rcAcross.bottom) / 2};
}

bool cEditorSession::ClickBetweenScrollBars(HWND hWnd, bool bRight, int nClicks)
{
    if (!GetDlgItem(hWnd, 1008) || !GetDlgItem(hWnd, 1009)) {
        ADD_FAILURE() << WindowText(hWnd) << " has no scroll bars 1008 and 1009";
        return false;
    }
    const POINT pt = BetweenScrollBars(hWnd);
    std::string strWhy;
    cInputJournal& journal = cInputJournal::Get();
    // Without the journal the press could not be checked, so the click is not made at all.
    if (!journal.Watch(hWnd, strWhy)) {
        ADD_FAILURE() << "what the editor takes can't be read: " << strWhy;
        return false;
    }
    const UINT uDown = bRight ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
    // Up to three tries: each marks the journal, clicks, settles and scans what the editor took
    // since the mark; a posted down message to hWnd is success, a posted press to any other window
    // fails at once because retrying would not change where it goes, and no press at all is
    // recorded as a retry.
    for (int nTry = 1; nTry <= 3; ++nTry) {
        if (!m_Input.MoveTo(hWnd, pt)) return false;
        if (WindowFromPoint(pt) != hWnd) {
            ADD_FAILURE() << "the square between the scroll bars is not the client area of " << WindowText(hWnd);
            return false;
        }
        const LONG nMark = journal.Mark(m_Editor.ProcessId());
        if (!m_Input.Click(hWnd, pt, bRight, nClicks)) return false;
        Settle();
        std::string strTaken;
        bool bPressedElsewhere = false;
        for (const cJournalEntry& e : journal.Since(m_Editor.ProcessId(), nMark)) {
            // Only posted messages count as presses; sent messages are excluded.
            const bool bPress = !e.bSent && e.uMsg == uDown;
            if (bPress && reinterpret_cast<HWND>(e.hWnd) == hWnd) return true;
            bPressedElsewhere = bPressedElsewhere || bPress;
            strTaken += "  the editor took: " + DescribeEntry(e) + "\n";
        }
        if (bPressedElsewhere) {
            ADD_FAILURE() << "the press between the scroll bars reached another window than " << WindowText(hWnd)
                          << "\n" << strTaken;
            return false;
        }
        CountRetry("a click between the scroll bars",
                   "  the press never reached " + WindowText(hWnd) + "; it is made again\n" + strTaken);
    }
    ADD_FAILURE() << "the press between the scroll bars of " << WindowText(hWnd) << " was lost at every try";
    return false;
}

bool cEditorSession::PressAt(HWND hTarget, POINT pt, bool bRight)
{
    // A window outside the editor's process cannot be checked through the journal, so it gets a
    // single move and press; inside the editor the press is repeated until a client or non-client
    // down message reaches any window under the same top-level window.
    const DWORD dwDown = bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    DWORD dwPid = 0;
    GetWindowThreadProcessId(hTarget, &dwPid);
    if (dwPid != m_Editor.ProcessId()) return m_Input.MoveTo(hTarget, pt) && m_Input.Button(hTarget, dwDown);
    const UINT uDown = bRight ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, uNcDown = bRight ? WM_NCRBUTTONDOWN : WM_NCLBUTTONDOWN;
    const HWND hRoot = GetAncestor(hTarget, GA_ROOT);
    cInputJournal& journal = cInputJournal::Get();
    cInputTry press(bRight ? "a right press reaches its window" : "a press reaches its window", hTarget,
                    DescribeWindow(hTarget));
    for (;;) {
        const LONG nMark = journal.Mark(m_Editor.ProcessId());
        if (!m_Input.MoveTo(hTarget, pt) || !m_Input.Button(hTarget, dwDown)) return false;
        for (const cJournalEntry& e : journal.Since(m_Editor.ProcessId(), nMark))
            if (!e.bSent && (e.uMsg == uDown || e.uMsg == uNcDown) &&
                GetAncestor(reinterpret_cast<HWND>(e.hWnd), GA_ROOT) == hRoot)
                return true;
        // The button is let go before another try so the next press does not start with it already
        // held; on success it stays held and the caller must call Release, as DragFrom does.
        Release(bRight);
        if (!press.PressMayGoAgain(dwDown)) return false;
    }
}

// The up goes through the stage window whatever window the press went to.
void cEditorSession::Release(bool bRight) { m_Input.Button(m_hStage, bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP); }

bool cEditorSession::DragFrom(HWND hFrom, POINT ptFrom, std::initializer_list<POINT> path, bool bRight)
{
    if (!PressAt(hFrom, ptFrom, bRight)) return false;
    // Moves through each point in turn with the button held.
    for (POINT pt : path) m_Input.MoveHeld(pt);
    Release(bRight);
    return true;
}

POINT cEditorSession::StatusBarPoint(HWND hWnd)
{
    RECT rc = {};
    GetWindowRect(GetDlgItem(hWnd, IDC_STATUS_BAR), &rc);
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

POINT cEditorSession::ToolbarBlankPoint(HWND hToolbar)
{
    // The point between the last button's right edge and the client area's right edge, at the last
    // button's vertical middle: last button ending at x 200 and client right at 400 gives x 300. A
    // blank part narrower than 16 px is reported but the point is still returned.
    const int nCount = static_cast<int>(SendMessageA(hToolbar, TB_BUTTONCOUNT, 0, 0));
    const RECT rcLast = ToolbarItemRect(m_Editor.ProcessHandle(), hToolbar, nCount - 1);
    RECT rcClient = {};
    GetClientRect(hToolbar, &rcClient);
    EXPECT_GE(rcClient.right - rcLast.right, 16) << "the toolbar has no blank part";
    POINT pt = {(rcLast.right + rcClient.right) / 2, (rcLast.top + rcLast.bottom) / 2};
    ClientToScreen(hToolbar, &pt);
    return pt;
}

bool cEditorSession::DragSizeGrip(HWND hWnd, SIZE by)
{
    RECT rc = {};
    GetWindowRect(GetDlgItem(hWnd, IDC_STATUS_BAR), &rc);
    // The grip point is 4 px inside the status bar's bottom-right corner, and the target is that
    // point shifted by the given size.
    const POINT grip = {rc.right - 4, rc.bottom - 4};
    return DragFrame(hWnd, grip, {grip.x + by.cx, grip.y + by.cy}, "a press on the size grip starts a resize");
}

bool cEditorSession::DragFrame(HWND hWnd, POINT ptGrab, POINT ptTo, const char* lpWhat)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    const DWORD dwThread = GetWindowThreadProcessId(hWnd, nullptr);
    // The thread reports GUI_INMOVESIZE while the system's move or size loop is running.
    const auto moving = [&] { return GetGUIThreadInfo(dwThread, &info) && (info.flags & GUI_INMOVESIZE); };
    // A drag whose loop did not run to the release is made again only when
    // the machine lost it: the press never reached the editor, or the loop
    // it began was cancelled by the system, before the pointer moved or on
    // the way. A cancelled loop still runs, waiting for a release it will
    // not get from where it was begun: Escape ends it (the window goes back),
    // as it would end a user's drag.
    cInputTry press(lpWhat, hWnd, WindowText(hWnd));
    // Decides whether another try may follow; when a lost loop is still open, Escape ends it and
    // the next press waits until it has closed, so that press does not go into the old loop.
    const auto madeAgain = [&] {
        if (!press.MovePressMayGoAgain()) return false;
        if (!press.MoveLoopOpen()) return true;
        return m_Input.Keys(hWnd, {VK_ESCAPE}) && WaitFor([&] { return !press.MoveLoopOpen(); });
    };
    for (;;) {
        if (!m_Input.MoveTo(hWnd, ptGrab) || !m_Input.Button(hWnd, MOUSEEVENTF_LEFTDOWN)) return false;
        // No loop started within 10 seconds: the button is released before deciding whether to
        // press again.
        if (!WaitFor(moving, 10000)) {
            m_Input.Button(hWnd, MOUSEEVENTF_LEFTUP);
            if (!madeAgain()) return false;
            continue;
        }
        // Four equal steps with integer division: grabbing (100, 100) toward (140, 60) passes
        // (110, 90), (120, 80), (130, 70) and (140, 60).
        for (int k = 1; k <= 4; ++k)
            m_Input.MoveHeld({ptGrab.x + (ptTo.x - ptGrab.x) * k / 4, ptGrab.y + (ptTo.y - ptGrab.y) * k / 4});
        m_Input.Button(hWnd, MOUSEEVENTF_LEFTUP);
        // The loop ends with the button's release; a click before that
        // would go to the loop.
        if (WaitFor([&] { return !press.MoveLoopOpen() && !moving(); }, 10000)) return true;
        if (!madeAgain()) return false;
    }
}

bool cEditorSession::ScrollToEnd(bool bVertical)
{
    const HWND hBar = GetDlgItem(m_hStage, bVertical ? 1009 : 1008);
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE;
    if (!GetScrollInfo(hBar, SB_CTL, &si)) {
        ADD_FAILURE() << "the stage view's scroll bar can't be read";
        return false;
    }
    // The highest position the thumb can reach, with a zero page counted as one: range 0 to 39
    // with page 20 gives 39-20+1 = 20, and with page 0 gives 39.
    const s32 nEnd = si.nMax - static_cast<s32>(std::max(si.nPage, 1u)) + 1;
    RECT rc = {};
    GetWindowRect(hBar, &rc);
    // Just inside the far arrow: the page area, until the thumb gets there
    // at the end.
    const int nArrow = GetSystemMetrics(bVertical ? SM_CYVSCROLL : SM_CXHSCROLL);
    // Three pixels inside the far arrow, in the page area, so each click pages toward the end.
    const POINT pt = bVertical ? POINT{(rc.left + rc.right) / 2, rc.bottom - nArrow - 3}
                               : POINT{rc.right - nArrow - 3, (rc.top + rc.bottom) / 2};
    // Each click must move the position past where it was, or ClickUntil fails and the scroll
    // stops with false; the loop ends once the position reaches nEnd.
    while (ScrollPos(bVertical) < nEnd) {
        const s32 nBefore = ScrollPos(bVertical);
        const cEffect scrolls = {"scrolls the view on from " + std::to_string(nBefore),
                                 [this, bVertical, nBefore] { return ScrollPos(bVertical) > nBefore; },
                                 [this, bVertical] { return "position " + std::to_string(ScrollPos(bVertical)); }};
        if (!ClickUntil(hBar, pt, false, scrolls)) return false;
    }
    return true;
}

HWND cEditorSession::ShownMenu()
{
    Settle();
    // Settling first lets a menu the editor opened exist before the zero-wait lookup for a window
    // of the menu class.
    return m_Editor.WaitForWindow("#32768", nullptr, 0);
}

void cEditorSession::ExpectNoMenu(const std::string& strAfter)
{
    // When a menu is open the failure is recorded and the menu is closed, so its loop does not
    // swallow the input of later steps.
    const HWND hMenu = ShownMenu();
    if (!hMenu) return;
    ADD_FAILURE() << "a menu opened after " << strAfter;
    // Its loop takes the key from the queue, whichever window is in front.
    PostMessageA(hMenu, WM_KEYDOWN, VK_ESCAPE, 0);
    WaitFor([&] { return !IsWindowVisible(hMenu); });
    Settle();
}

void cEditorSession::ClickControl(HWND hDlg, int nId)
{
    HWND hCtrl = GetDlgItem(hDlg, nId);
    EXPECT_TRUE(hCtrl) << "no control " << nId << " in " << WindowText(hDlg);
    // The click is made only when the control exists; its absence is already recorded as a
    // failure.
    if (hCtrl) Click(hCtrl);
}

namespace {

// The hit-test code of a screen point of another process's window.
LRESULT HitTest(HWND hWnd, POINT pt)
{
    DWORD_PTR dwResult = HTNOWHERE;
    // A timeout keeps a busy editor from blocking the test for more than two seconds; on timeout
    // the result stays HTNOWHERE.
    SendMessageTimeoutA(hWnd, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y), SMTO_NORMAL, 2000, &dwResult);
    return static_cast<LRESULT>(dwResult);
}

// The first point of the caption's row, from the left or from the right,
// where the window shows on top and its hit test answers nCode.
bool FindOnCaption(HWND hWnd, LRESULT nCode, bool bFromRight, POINT& pt)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    // The caption row's middle: the frame height plus half the caption height below the window's
    // top.
    const LONG y = rc.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    // Scans in 2 px steps from 4 px in (from the left, starting 28 px in); a point counts only if
    // the hit test answers nCode and the window at that point belongs to hWnd's top-level window,
    // so covered points are skipped. With no match, pt keeps the last point scanned.
    for (LONG d = 4; d < rc.right - rc.left; d += 2) {
        pt = {bFromRight ? rc.right - d : rc.left + 24 + d, y};
        if (HitTest(hWnd, pt) == nCode && GetAncestor(WindowFromPoint(pt), GA_ROOT) == hWnd) return true;
    }
    return false;
}

}  // namespace

// A window whose caption is covered all along is raised first.
POINT cEditorSession::OnCaption(HWND hWnd, LRESULT nCode, bool bFromRight)
{
    POINT pt = {};
    // The second search runs only when the first failed and raising succeeded; otherwise pt is
    // returned as the first search left it.
    if (!FindOnCaption(hWnd, nCode, bFromRight, pt) && m_Input.BringToFront(hWnd)) {
        EXPECT_TRUE(FindOnCaption(hWnd, nCode, bFromRight, pt)) << WindowText(hWnd);
    }
    return pt;
}

void cEditorSession::ClickCaption(HWND hWnd) { ClickAt(hWnd, OnCaption(hWnd, HTCAPTION, false)); }

void cEditorSession::ClickCloseBox(HWND hWnd) { ClickAt(hWnd, OnCaption(hWnd, HTCLOSE, true)); }

bool cEditorSession::ClickCloseBoxUntil(HWND hWnd, const cEffect& effect)
{
    return ClickUntil(hWnd, OnCaption(hWnd, HTCLOSE, true), false, effect);
}

POINT cEditorSession::FirstMenu(HWND hWnd)
{
    // Sixteen pixels in from the client area's left edge and half a menu-bar height above its top,
    // which is inside the menu bar row, then converted to screen coordinates.
    POINT pt = {16, -GetSystemMetrics(SM_CYMENU) / 2};
    ClientToScreen(hWnd, &pt);
    return pt;
}

void cEditorSession::ClickFirstMenu(HWND hWnd) { ClickAt(hWnd, FirstMenu(hWnd)); }

HWND cEditorSession::OpenFirstMenu(HWND hWnd) { return ClickForMenu(hWnd, FirstMenu(hWnd), false); }

bool cEditorSession::Type(HWND hTarget, const wchar_t* lpText)
{
    // One character per call, stopping at the first one that cannot be sent.
    for (const wchar_t* p = lpText; *p; ++p)
        if (!m_Input.Text(hTarget, std::wstring(1, *p))) return false;
    return true;
}

bool cEditorSession::ClickAt(HWND hTarget, POINT pt) { return m_Input.Click(hTarget, pt); }

HWND cEditorSession::ClickForMenu(HWND hTarget, POINT pt, bool bRight)
{
    // A menu counts only if it is still visible after the editor has settled; otherwise
    // MenuClickMayGoAgain decides whether to click again.
    cInputTry click(bRight ? "a right click opens a menu" : "a click opens a menu", hTarget, DescribeWindow(hTarget));
    for (;;) {
        if (!m_Input.Click(hTarget, pt, bRight)) return nullptr;
        // The system's cancel comes soon after the menu shows: the menu is
        // taken once the editor has gone round its loop with it open.
        if (HWND hMenu = m_Editor.WaitForWindow("#32768", nullptr, 10000)) {
            Settle();
            if (IsWindowVisible(hMenu)) return hMenu;
        }
        if (!click.MenuClickMayGoAgain(bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN)) return nullptr;
    }
}

POINT cEditorSession::PaletteIcon(HWND hPalette, s32 nIndex)
{
    RECT rc = {};
    GetWindowRect(GetDlgItem(hPalette, 1006), &rc);
    // Eight icons per row, minus the rows scrolled away: index 19 with scroll 1 is column 3, row
    // 2-1 = 1, centred at (left+112, top+48).
    const s32 nRow = nIndex / 8 - GetScrollPos(GetDlgItem(hPalette, 1009), SB_CTL);
    return {rc.left + (nIndex % 8) * kCell + kCell / 2, rc.top + nRow * kCell + kCell / 2};
}

bool cEditorSession::Keys(HWND hTarget, const tKeys& keys) { return m_Input.Keys(hTarget, keys); }

bool cEditorSession::KeysUntil(HWND hTarget, const tKeys& keys, const cEffect& effect)
{
    return ::KeysUntil(m_Input, hTarget, keys, effect);
}

namespace {

POINT Middle(HWND hWnd)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

}  // namespace

bool cEditorSession::ClickUntil(HWND hTarget, POINT pt, bool bRight, const cEffect& effect)
{
    return ::ClickUntil(m_Input, hTarget, pt, bRight, effect);
}

bool cEditorSession::ClickUntil(HWND hCtrl, const cEffect& effect)
{
    return ClickUntil(hCtrl, Middle(hCtrl), false, effect);
}

HWND cEditorSession::NewWindow(const char* lpTitle, const std::vector<HWND>& before) const
{
    // The first visible editor window with exactly this title that was not in the snapshot.
    for (HWND hWnd : m_Editor.Windows())
        if (IsWindowVisible(hWnd) && WindowText(hWnd) == lpTitle &&
            std::find(before.begin(), before.end(), hWnd) == before.end())
            return hWnd;
    return nullptr;
}

cEffect cEditorSession::Opens(const char* lpTitle, HWND& hOpened) const
{
    // The snapshot is taken when the effect is built, before the input; it is captured by value,
    // but hOpened by reference, so the caller's variable must outlive the effect, as it does in
    // KeysOpen and ClickOpen.
    std::vector<HWND> before;
    for (HWND hWnd : m_Editor.Windows())
        if (IsWindowVisible(hWnd)) before.push_back(hWnd);
    return {std::string("opens ") + lpTitle, [this, lpTitle, before, &hOpened] {
                hOpened = NewWindow(lpTitle, before);
                return hOpened != nullptr;
            }};
}

HWND cEditorSession::KeysOpen(HWND hTarget, const tKeys& keys, const char* lpTitle)
{
    HWND hOpened = nullptr;
    return KeysUntil(hTarget, keys, Opens(lpTitle, hOpened)) ? hOpened : nullptr;
}

bool cEditorSession::KeysWrite(HWND hTarget, const tKeys& keys, const std::string& strFile)
{
    // Any difference in the file's bytes counts as the write, so a save that writes the same bytes
    // again is not seen here; KeysWriteAgain covers that case.
    const std::vector<u8> before = ReadFileBytes(strFile);
    if (!KeysUntil(hTarget, keys, {"writes " + strFile, [&] { return ReadFileBytes(strFile) != before; }}))
        return false;
    Settle();
    return true;
}

namespace {

// When and as which file a path was last written.
struct cWritten {
    // A rewrite with the same content still changes the write time, and replacing the file changes
    // its index; a file that cannot be opened gives all fields zero.
    FILETIME time = {};
    DWORD dwIndexHigh = 0, dwIndexLow = 0;
    bool operator==(const cWritten& o) const
    {
        return CompareFileTime(&time, &o.time) == 0 && dwIndexHigh == o.dwIndexHigh && dwIndexLow == o.dwIndexLow;
    }
};

cWritten WrittenOf(const std::string& strFile)
{
    cWritten w;
    HANDLE hFile =
        CreateFileA(strFile.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) return w;
    BY_HANDLE_FILE_INFORMATION info = {};
    if (GetFileInformationByHandle(hFile, &info)) {
        w.time = info.ftLastWriteTime;
        w.dwIndexHigh = info.nFileIndexHigh;
        w.dwIndexLow = info.nFileIndexLow;
    }
    CloseHandle(hFile);
    return w;
}

}  // namespace

bool cEditorSession::KeysWriteAgain(HWND hTarget, const tKeys& keys, const std::string& strFile)
{
    // Compares write time and file identity instead of content, for saves that write identical
    // bytes.
    const cWritten before = WrittenOf(strFile);
    if (!KeysUntil(hTarget, keys, {"writes " + strFile, [&] { return !(WrittenOf(strFile) == before); }}))
        return false;
    Settle();
    return true;
}

HWND cEditorSession::ClickOpen(HWND hTarget, POINT pt, bool bRight, const char* lpTitle)
{
    HWND hOpened = nullptr;
    return ClickUntil(hTarget, pt, bRight, Opens(lpTitle, hOpened)) ? hOpened : nullptr;
}

HWND cEditorSession::ClickOpen(HWND hCtrl, const char* lpTitle)
{
    return ClickOpen(hCtrl, Middle(hCtrl), false, lpTitle);
}

void cEditorSession::Click(HWND hCtrl) { ClickAt(hCtrl, Middle(hCtrl)); }

bool cEditorSession::FocusByClick(HWND hCtrl)
{
    // A focused child also counts, such as the edit inside a combo box.
    const auto focused = [=] {
        const HWND hFocus = Focus(hCtrl);
        return hFocus && (hFocus == hCtrl || IsChild(hCtrl, hFocus));
    };
    return ClickUntil(hCtrl, {"gives it the focus", focused});
}

void cEditorSession::EnterText(HWND hEdit, const std::wstring& strKeys, const std::wstring& strIme)
{
    FocusByClick(hEdit);
    // Everything is selected so the typed text replaces what was there.
    SendMessageA(hEdit, EM_SETSEL, 0, -1);
    Settle();
    auto text = [&] {
        char buf[512] = "";
        SendMessageA(hEdit, WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf));
        return std::string(buf);
    };
    // The keys reach the editor by way of the X server: the input method's
    // characters wait until the edit has taken them in (or has stayed the
    // same for a while after a change, when it filtered some out).
    auto waitLength = [&](size_t nLength, const std::string& strBefore) {
        // Polls every 20 ms until the length reaches nLength, the overall limit passes, or 500 ms
        // have gone by since the last change seen; with no change at all it waits for the length
        // or the full limit.
        const DWORD dwStart = GetTickCount();
        DWORD dwChanged = 0;
        std::string strLast = strBefore;
        while (static_cast<size_t>(SendMessageW(hEdit, WM_GETTEXTLENGTH, 0, 0)) < nLength &&
               GetTickCount() - dwStart < kWaitLimitMs && !(dwChanged && GetTickCount() - dwChanged >= 500)) {
            const std::string strNow = text();
            if (strNow != strLast) dwChanged = GetTickCount();
            strLast = strNow;
            Sleep(20);
        }
        Settle();
    };
    // The selected text is the baseline, so the first change is measured against what the typing
    // replaces.
    const std::string strSelected = text();
    m_Input.Text(hEdit, strKeys);
    waitLength(strKeys.size(), strSelected);
    const std::string strTyped = text();
    // The input-method characters are posted straight to the edit as WM_IME_CHAR after the typed
    // keys, and the wait then expects both counts.
    for (wchar_t ch : strIme) PostMessageW(hEdit, WM_IME_CHAR, ch, 1);
    waitLength(strKeys.size() + strIme.size(), strTyped);
}

bool cEditorSession::Menu(HWND hWnd, std::initializer_list<WORD> keys)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    // The pointer is parked 4 px inside the window's bottom-right corner before Alt is pressed.
    if (!m_Input.MoveTo(hWnd, {rc.right - 4, rc.bottom - 4})) return false;
    // Alt alone selects the menu bar; the arrows go to the menu and open
    // it; the items' keys choose from there (the window stays the one in
    // front while its menu is open). Alt is pressed again only when it never
    // reached the editor: otherwise the arrows would scroll the stage.
    const DWORD dwThread = GetWindowThreadProcessId(hWnd, nullptr);
    const auto inMenu = [&] {
        GUITHREADINFO info = {};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(dwThread, &info) && (info.flags & GUI_INMENUMODE);
    };
    // The system may also cancel the menu loop before the keys that choose
    // the item are all in (Wine, when the X focus moves under load): no key
    // goes after that, where it would reach the stage, and the whole step
    // is made again only when the journal shows the system's cancel.
    cInputTry alt("Alt selects the menu bar", hWnd, WindowText(hWnd));
    for (;;) {
        if (!m_Input.Keys(hWnd, {VK_MENU})) return false;
        bool bInMenu = false;
        // Waits up to 10 seconds for the thread to enter menu mode.
        for (const DWORD dwStart = GetTickCount(); !(bInMenu = inMenu()) && GetTickCount() - dwStart < 10000;)
            Sleep(20);
        if (bInMenu) {
            // The last key chooses the item, which ends the menu loop.
            size_t nLeft = keys.size();
            for (WORD vk : keys) {
                if (!inMenu()) break;
                if (--nLeft == 0)
                    return ::KeysUntil(m_Input, hWnd, {vk}, {"chooses the menu's item", [&] { return !inMenu(); }});
                if (!m_Input.Keys(hWnd, {vk})) return false;
            }
        }
        // KeysMayGoAgain decides whether Alt is pressed again.
        if (!alt.KeysMayGoAgain({VK_MENU})) return false;
    }
}

void cEditorSession::Wheel(int nNotches, bool bCtrl)
{
    // The pointer goes over the cell five right and five down from the view's first visible cell,
    // so it is inside the view.
    if (!m_Input.MoveTo(m_hView, CellPoint(ScrollPos(false) + 5, ScrollPos(true) + 5))) return;
    if (bCtrl) m_Input.Key(m_hView, VK_CONTROL, false);
    m_Input.Wheel(m_hView, nNotches);
    if (bCtrl) m_Input.Key(m_hView, VK_CONTROL, true);
}

LRESULT cEditorSession::ButtonState(u16 wId) const { return SendMessageA(m_hToolbar, TB_GETSTATE, wId, 0); }

void cMirror::Begin()
{
    // The undo history is sized with 2^40 as its limit; the view origin comes from StartOrigin
    // around the player, or (0, 0) without one, and the view size is the 640 by 480 that
    // WriteSettings gives the stage window.
    m_State.Init();
    m_State.m_bHasPath = 1;
    m_State.ResizeUndo(g_Stage, s64(1) << 40);
    const cCellPos player = g_Stage.FindPlayer();
    const cCellPoint origin = player.IsValid() ? StartOrigin(player, g_Stage.m_dwWidth, g_Stage.m_dwHeight) : cCellPoint{0, 0};
    m_View = {origin.nX, origin.nY, 640, 480};
}

void cMirror::Send(eMouseMsg eMsg, s32 x, s32 y, bool bLeft, bool bShift)
{
    cMouseInput in;
    in.eMsg = eMsg;
    // The same cell-to-pixel formula as CellPoint, in client coordinates and with the mirror's own
    // scroll origin.
    in.nX = (x - m_View.nScrollX) * kCell + kCell / 2;
    in.nY = (y - m_View.nScrollY) * kCell + kCell / 2;
    in.bLeftHeld = bLeft;
    in.bShift = bShift;
    m_Tools.OnMouse(in, m_View);
}

void cMirror::Click(s32 x, s32 y, bool bShift)
{
    Send(eMouseMsg::Move, x, y, false, bShift);
    // Move, then press with the left button held, then release, in the order the real window
    // receives them.
    Send(eMouseMsg::LDown, x, y, true, bShift);
    Send(eMouseMsg::LUp, x, y, false, bShift);
}

void cMirror::Drag(s32 x0, s32 y0, s32 x1, s32 y1, bool bRight, bool bShift)
{
    Send(eMouseMsg::Move, x0, y0, false, bShift);
    // bLeftHeld is true only during a left drag; a right drag sends every message with the left
    // button not held.
    Send(bRight ? eMouseMsg::RDown : eMouseMsg::LDown, x0, y0, !bRight, bShift);
    Send(eMouseMsg::Move, x1, y1, !bRight, bShift);
    Send(bRight ? eMouseMsg::RUp : eMouseMsg::LUp, x1, y1, false, bShift);
}

void cMirror::Press(s32 x, s32 y)
{
    Send(eMouseMsg::Move, x, y, false, false);
    Send(eMouseMsg::LDown, x, y, true, false);
}

void cMirror::MoveHeld(s32 x, s32 y) { Send(eMouseMsg::Move, x, y, true, false); }

void cMirror::Release(s32 x, s32 y) { Send(eMouseMsg::LUp, x, y, false, false); }

void cMirror::PickWithKey(s32 x0, s32 y0, s32 x1, s32 y1, WORD vk)
{
    Send(eMouseMsg::Move, x0, y0, false, false);
    // The key reaches the tools between the held move and the release, matching the session's
    // PickWithKey.
    Send(eMouseMsg::RDown, x0, y0, false, false);
    Send(eMouseMsg::Move, x1, y1, false, false);
    m_Tools.OnPickKey(vk, false);
    Send(eMouseMsg::RUp, x1, y1, false, false);
}

DWORD cEditorSession::QuitDroppingChanges()
{
    // Posts a close, then loops in 20 ms exit waits until the editor ends or the save question
    // appears; that box is answered No, and the final wait returns the exit code, or 99 when the
    // process never exits.
    PostMessageA(m_hStage, WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD dwCode = 99;
    // The end, or the question first.
    const DWORD dwStart = GetTickCount();
    while (!m_Editor.WaitForExit(dwCode, 20) && GetTickCount() - dwStart < kWaitLimitMs) {
        std::string strText;
        if (HWND hBox = m_Editor.WaitForMessageBox("保存確認", strText, 0)) {
            cEditorProcess::Answer(hBox, IDNO);
            break;
        }
    }
    return m_Editor.WaitForExit(dwCode) ? dwCode : 99;
}
