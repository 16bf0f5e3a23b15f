/*
 * Shared base of the world map's palette windows. Each is a modeless dialog owned by the world-map
 * window. It is placed from its own record in the editor settings (chosen by m_ePlace) or beside
 * an anchor, and stores its place back there when destroyed. WndProc runs the default procedure
 * first, turns WM_CLOSE away, and forwards space to the map as its layer-toggle command. A nonzero
 * result from the subclass's OnMessage replaces the default one.
 */
#include "world_map/world_palette_wnd.h"

#include "data/project_data.h"
#include "framework/placement.h"
#include "world_map/world_map_wnd.h"

cWorldPaletteWnd::cWorldPaletteWnd(u16 wDlgId, cWorldMapWnd* lpMap, cWndList* lpRegistry, ePlacement ePlace)
    : cDlgBase(wDlgId, lpMap, kModeWindow, lpRegistry), m_lpMap(lpMap), m_ePlace(ePlace)
{
}

cWorldPaletteWnd::~cWorldPaletteWnd()
{
    if (m_hWnd && IsWindow(m_hWnd)) Close(0);
}

cWndPos& cWorldPaletteWnd::Placement() const { return g_EditConfig.m_WndPos[m_ePlace]; }

void cWorldPaletteWnd::PlaceBeside(cWndBase* lpAnchor)
{
    const cWndPos& place = Placement();
    if (place.m_dwValid) {
        SetStoredPos(place.m_nX, place.m_nY);
        return;
    }
    // With no anchor window, BesideWindow gets a null handle.
    const POINT pt = BesideWindow(lpAnchor ? lpAnchor->GetHwnd() : nullptr, 10);
    SetStoredPos(pt.x, pt.y);
}

// The world-map window saves the settings once its palettes are gone.
void cWorldPaletteWnd::StorePlacement(HWND hWnd)
{
    ::StorePlacement(hWnd, Placement(), m_rcView.right - m_rcView.left, m_rcView.bottom - m_rcView.top);
}

LRESULT cWorldPaletteWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = DefaultProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_CLOSE:
        // The palette goes with the world-map window only.
        return TRUE;
    case WM_DESTROY:
        // The placement is stored before the subclass sees WM_DESTROY.
        StorePlacement(hWnd);
        OnMessage(uMsg, wParam, lParam);
        return lResult;
    case WM_KEYDOWN:
        // Space switches the layer in the world-map window.
        if (wParam == VK_SPACE && m_lpMap && m_lpMap->GetHwnd())
            PostMessageA(m_lpMap->GetHwnd(), WM_COMMAND, cWorldMapWnd::kCmdToggleLayer, 0);
        break;
    default:
        break;
    }
    const LRESULT lOwn = OnMessage(uMsg, wParam, lParam);
    // A nonzero result from OnMessage replaces the default procedure's result.
    return lOwn ? lOwn : lResult;
}
