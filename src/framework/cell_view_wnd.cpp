/*
 * Builds the frame parts of a cell-grid view window: a status bar in simple mode, an empty
 * toolbar, and the window's own scroll bars. LayOutView sets the scroll ranges from the grid size
 * and the view size, then reads the positions back into m_nScrollX and m_nScrollY. PlaceView sizes
 * the view from a stored record and moves the window to its stored place. StoreViewPlacement
 * writes them back, but only once m_bReady is set.
 */
#include "framework/cell_view_wnd.h"

#include <commctrl.h>

#include <algorithm>

#include "framework/placement.h"
#include "resources/resource.h"

cCellViewWnd::cCellViewWnd(u16 wDlgId, cWndBase* lpParent, cWndList* lpRegistry, s32 nMinViewWidth,
                           s32 nMinViewHeight)
    : cDlgBase(wDlgId, lpParent, kModeWindow, lpRegistry),
      m_nMinViewWidth(nMinViewWidth),
      m_nMinViewHeight(nMinViewHeight)
{
    // The geometry follows once the toolbar and the status bar exist.
    SetGeometry(0, 0, nMinViewWidth, nMinViewHeight, kViewWidth, kViewHeight, WS_CAPTION | WS_THICKFRAME, 1, 1, 1,
                kOwnScrollH | kOwnScrollV);
}

void cCellViewWnd::CreateStatusBar()
{
    m_hStatusBar = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | CCS_BOTTOM | SBARS_SIZEGRIP, "", m_hWnd, IDC_STATUS_BAR);
    // Text on part 255 shows only in simple mode.
    if (m_hStatusBar) SendMessageA(m_hStatusBar, SB_SIMPLE, TRUE, 0);
}

bool cCellViewWnd::CreateToolbarCtrl(u16 wId)
{
    m_hToolbar = CreateWindowExA(0, TOOLBARCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS, 0, 0, 0, 0,
                                 m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(wId)), ProgramInstance(),
                                 nullptr);
    if (!m_hToolbar) return false;
    SendMessageA(m_hToolbar, TB_SETBITMAPSIZE, 0, MAKELPARAM(16, 15));
    return true;
}

void cCellViewWnd::PlaceView(const cWndPos& place)
{
    s32 nWidth = kViewWidth, nHeight = kViewHeight;
    if (place.m_dwValid) {
        // std::clamp needs the minimum not to exceed 640 x 480. For example, with a minimum of
        // 320, a stored width of 900 becomes 640 and a stored width of 100 becomes 320.
        nWidth = std::clamp(place.m_nWidth, m_nMinViewWidth, kViewWidth);
        nHeight = std::clamp(place.m_nHeight, m_nMinViewHeight, kViewHeight);
    }
    // The geometry is refreshed first, now that the toolbar and status bar exist, so the client
    // size is set against it.
    UpdateGeometry();
    SetClientSize(nWidth, nHeight);
    // kNoPos means no position was stored, so the window stays where it was created.
    if (m_nStoredX == kNoPos) return;
    s32 x = m_nStoredX, y = m_nStoredY;
    PlacedOnScreen(x, y, GetWndWidth(), GetWndHeight());
    SetPos(x, y);
}

void cCellViewWnd::LayOutView(u32 dwColumns, u32 dwRows, s32 nCellPixels)
{
    const s32 nWidth = ViewWidth(), nHeight = ViewHeight();
    if (HWND hView = m_Picture.GetHwnd())
        SetWindowPos(hView, nullptr, m_rcView.left, m_rcView.top, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    const struct {
        bool bVertical;
        s32 nCells;
        s32 nPage;
    } bars[] = {
        {false, static_cast<s32>(dwColumns), nWidth / nCellPixels},
        {true, static_cast<s32>(dwRows), nHeight / nCellPixels},
    };
    for (const auto& b : bars) {
        HWND hBar = GetOwnScroll(b.bVertical).GetHwnd();
        if (!hBar) continue;
        SCROLLINFO si = {};
        si.cbSize = sizeof si;
        si.fMask = SIF_RANGE | SIF_PAGE;
        // The range is 0 to cells minus 1, and 0 when there are no cells. For example, 100 columns
        // with a 640-pixel view of 16-pixel cells gives a range of 0 to 99 and a page of 40.
        si.nMax = std::max(b.nCells - 1, 0);
        si.nPage = static_cast<UINT>(std::max(b.nPage, 0));
        SetScrollInfo(hBar, SB_CTL, &si, TRUE);
    }
    // A new range or page can move a bar's position, so the positions are read again.
    ReadScrollPos();
}

void cCellViewWnd::ReadScrollPos()
{
    for (bool bVertical : {false, true}) {
        HWND hBar = GetOwnScroll(bVertical).GetHwnd();
        if (hBar) (bVertical ? m_nScrollY : m_nScrollX) = GetScrollPos(hBar, SB_CTL);
    }
}

void cCellViewWnd::StoreViewPlacement(HWND hWnd, cWndPos& place)
{
    if (m_bReady) StorePlacement(hWnd, place, ViewWidth(), ViewHeight());
}
