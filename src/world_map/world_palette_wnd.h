#pragma once
// What the world map's two palettes share: they stand beside the world-map
// window, which alone closes them, and keep their place in a placement
// record of the editor settings.
#include "data/edit_config.h"
#include "framework/dlg_base.h"

class cWorldMapWnd;

class cWorldPaletteWnd : public cDlgBase {
public:
    cWorldPaletteWnd(u16 wDlgId, cWorldMapWnd* lpMap, cWndList* lpRegistry, ePlacement ePlace);
    ~cWorldPaletteWnd() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    cWndPos& Placement() const;

protected:
    // The stored place when valid, else beside the anchor window: right of
    // its frame, 10 pixels below its top.
    void PlaceBeside(cWndBase* lpAnchor);
    void StorePlacement(HWND hWnd);
    // A message the palette handles itself; nonzero when handled.
    virtual LRESULT OnMessage(UINT, WPARAM, LPARAM) { return 0; }

    cWorldMapWnd* m_lpMap;
    ePlacement m_ePlace;
};
