#pragma once
// The map-chip palette (dialog 154 "マップチップパレット"): the world chips
// five to a row, scrolled by rows. A click makes the chip the pen.
#include "world_map/world_palette_wnd.h"

class cMapChipPaletteWnd : public cWorldPaletteWnd {
public:
    cMapChipPaletteWnd(cWorldMapWnd* lpMap, cWndList* lpRegistry);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    void OnDraw() override { Paint(); }
    // The chips, the chosen one's frame and its number and name.
    void Paint();
    s32 ScrollRow() const { return m_nScrollRow; }

private:
    LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // The height that shows every row within the work area; the scroll range.
    void Relayout();
    void OnSize();

    s32 m_nScrollRow = 0;
    s32 m_nHeight = 480;  // the client height it opens with
};
