#pragma once
// A window whose client area is a view of a grid of cells under a menu, a
// toolbar and a status bar, scrolled a cell at a time by its own scroll
// bars, and kept where the user left it: the stage window and the world-map
// window. The view opens at 640 x 480 or at the size stored with the
// window's place.
#include "data/edit_config.h"
#include "framework/dlg_base.h"

class cCellViewWnd : public cDlgBase {
public:
    cCellViewWnd(u16 wDlgId, cWndBase* lpParent, cWndList* lpRegistry, s32 nMinViewWidth, s32 nMinViewHeight);

    s32 GetScrollX() const { return m_nScrollX; }
    s32 GetScrollY() const { return m_nScrollY; }

protected:
    static constexpr s32 kViewWidth = 640, kViewHeight = 480;

    // The status bar in simple mode, and an empty toolbar with 16 x 15
    // images for the buttons that follow.
    void CreateStatusBar();
    bool CreateToolbarCtrl(u16 wId);
    // The view at the stored size (within its limits) and the window at the
    // stored place, brought back onto the screen when it lies off every
    // monitor.
    void PlaceView(const cWndPos& place);
    // The view control fills the client area; the scroll ranges cover the
    // grid with a page of the whole cells in view.
    void LayOutView(u32 dwColumns, u32 dwRows, s32 nCellPixels);
    void ReadScrollPos();
    s32 ViewWidth() const { return m_rcView.right - m_rcView.left; }
    s32 ViewHeight() const { return m_rcView.bottom - m_rcView.top; }
    // The scroll position and view size as a view record of the engine.
    template <class V>
    V ViewOf() const
    {
        V view;
        view.nScrollX = m_nScrollX;
        view.nScrollY = m_nScrollY;
        view.nWidth = ViewWidth();
        view.nHeight = ViewHeight();
        return view;
    }
    // The place and view size into the record, once the window was set up.
    void StoreViewPlacement(HWND hWnd, cWndPos& place);

    s32 m_nScrollX = 0;
    s32 m_nScrollY = 0;
    u32 m_bReady = 0;
    HMENU m_hMenu = nullptr;

private:
    s32 m_nMinViewWidth;
    s32 m_nMinViewHeight;
};
