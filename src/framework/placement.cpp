/*
 * Reads and corrects window positions against the desktop work area. StorePlacement records a
 * window's position and view size in a cWndPos. PlacedOnScreen moves a stored position back onto
 * the work area only when no monitor holds it. FitHeightToWorkArea shortens a requested client
 * height so the window ends above the work area's bottom.
 */
#include "framework/placement.h"

#include <algorithm>

#include "data/edit_config.h"

void StorePlacement(HWND hWnd, cWndPos& place, s32 nViewWidth, s32 nViewHeight)
{
    if (!hWnd || !IsWindow(hWnd)) return;
    RECT rc = {};
    WINDOWPLACEMENT wp = {};
    // When the window is minimised, GetWindowRect would give its minimised position, so the
    // restored rectangle from the placement is stored instead.
    wp.length = sizeof wp;
    if (IsIconic(hWnd) && GetWindowPlacement(hWnd, &wp))
        rc = wp.rcNormalPosition;
    else if (!GetWindowRect(hWnd, &rc))
        return;
    place.m_dwValid = 1;
    place.m_nX = rc.left;
    place.m_nY = rc.top;
    place.m_nWidth = nViewWidth;
    place.m_nHeight = nViewHeight;
}

POINT BesideWindow(HWND hAnchor, s32 nDown)
{
    RECT rc = {};
    if (hAnchor) GetWindowRect(hAnchor, &rc);
    return POINT{rc.right, rc.top + nDown};
}

void PlacedOnScreen(s32& x, s32& y, s32 nOuterWidth, s32 nOuterHeight)
{
    // A size below 1 is raised to 1 so the rectangle given to MonitorFromRect is never empty.
    const RECT rc = {x, y, x + std::max<s32>(nOuterWidth, 1), y + std::max<s32>(nOuterHeight, 1)};
    if (MonitorFromRect(&rc, MONITOR_DEFAULTTONULL)) return;
    RECT rcWork = {};
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0)) return;
    // The rule of loading, with room for the whole window.
    cWndPos place;
    // The position is made relative to the work area. The ranges passed are the area less the
    // outer size, never below 1: a 1920-wide area and a 400-wide window give 1520.
    place.m_nX = x - rcWork.left;
    place.m_nY = y - rcWork.top;
    place.KeepOnScreen(std::max<s32>(rcWork.right - rcWork.left - nOuterWidth, 1),
                       std::max<s32>(rcWork.bottom - rcWork.top - nOuterHeight, 1));
    x = rcWork.left + place.m_nX;
    y = rcWork.top + place.m_nY;
}

s32 FitHeightToWorkArea(HWND hWnd, s32 nHeight, s32 nMinHeight, s32 nNonClient)
{
    RECT rcWork = {}, rcWnd = {};
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0) || !GetWindowRect(hWnd, &rcWnd)) return nHeight;
    if (rcWnd.top < 0) {
        // The top is moved to 8 and x is kept. The rectangle is read again so the fit below
        // measures from the new top.
        SetWindowPos(hWnd, nullptr, rcWnd.left, 8, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        GetWindowRect(hWnd, &rcWnd);
    }
    // Example: work area bottom 1040, window top 100, nNonClient 40, nHeight 1000 gives 1140 >
    // 1040, so the height becomes max(nMinHeight, 900).
    if (rcWnd.top + nHeight + nNonClient > rcWork.bottom)
        nHeight = std::max<s32>(nMinHeight, rcWork.bottom - rcWnd.top - nNonClient);
    return nHeight;
}
