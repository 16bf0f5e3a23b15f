/*
 * Decides where keyboard input can go: whether a control sits under shown, enabled ancestors up to
 * its top-level window, and whether a top-level window is the active one and visible on a monitor.
 * FirstTabStopInReach builds on IsInKeyReach and adds an enabled test.
 */
#include "framework/key_reach.h"

namespace {

bool IsChildStyle(LONG lStyle) { return (lStyle & WS_CHILD) != 0; }

}  // namespace

bool IsInKeyReach(HWND hWnd)
{
    if (!hWnd) return false;
    LONG lStyle = GetWindowLongA(hWnd, GWL_STYLE);
    if (!IsChildStyle(lStyle)) return true;
    if (!(lStyle & WS_VISIBLE)) return false;
    // The top-level window itself is left out: the dialog manager's walks
    // start below it, and a modal run disables it.
    for (HWND h = GetParent(hWnd); h; h = GetParent(h)) {
        lStyle = GetWindowLongA(h, GWL_STYLE);
        if (!IsChildStyle(lStyle)) break;
        // Masking both bits fails an ancestor that is hidden, disabled, or both; only a shown and
        // enabled ancestor lets the walk go on.
        if ((lStyle & (WS_VISIBLE | WS_DISABLED)) != WS_VISIBLE) return false;
    }
    return true;
}

bool TakesUserKeys(HWND hTop)
{
    return hTop && hTop == GetActiveWindow() && IsWindowEnabled(hTop) && IsWindowVisible(hTop) && !IsIconic(hTop) &&
           MonitorFromWindow(hTop, MONITOR_DEFAULTTONULL);
}

bool IsKeyMessage(UINT uMsg) { return (uMsg >= WM_KEYFIRST && uMsg <= WM_KEYLAST) || uMsg == WM_IME_CHAR; }

HWND FirstTabStopInReach(HWND hWithin)
{
    const HWND hFirst = hWithin ? GetNextDlgTabItem(hWithin, nullptr, FALSE) : nullptr;
    // The dialog manager's answer is rejected when it lies outside hWithin, under a hidden or
    // disabled ancestor, or is itself disabled.
    if (!hFirst || !IsChild(hWithin, hFirst) || !IsInKeyReach(hFirst) || !IsWindowEnabled(hFirst)) return nullptr;
    return hFirst;
}
