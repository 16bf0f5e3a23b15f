#include "world_map/event_palette_wnd.h"

#include "resources/world_map_ids.h"
#include "world_map/world_map_wnd.h"

cEventPaletteWnd::cEventPaletteWnd(cWorldMapWnd* lpMap, cWndList* lpRegistry)
    : cWorldPaletteWnd(IDD_EVENT_PALETTE, lpMap, lpRegistry, kPlaceEventPalette)
{
    // Placed beside the stage window, whose place the world-map window
    // takes by default.
    PlaceBeside(lpMap);
}

void cEventPaletteWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnInitDialog(wParam, lParam);
    if (m_nStoredX != kNoPos) SetPos(m_nStoredX, m_nStoredY);
    m_bInitialized = 1;
}
