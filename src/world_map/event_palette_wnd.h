#pragma once
// The event palette (dialog 158 "イベントパレット"), the palette of the
// event layer. It stands empty for now: the pen places no events.
#include "world_map/world_palette_wnd.h"

class cEventPaletteWnd : public cWorldPaletteWnd {
public:
    cEventPaletteWnd(cWorldMapWnd* lpMap, cWndList* lpRegistry);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};
