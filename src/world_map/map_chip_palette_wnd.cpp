/*
 * Draws the world chips kChipColumns to a row into a picture, starting at m_nScrollRow. Clicks go
 * to the map's SelectChip, and the selection index in g_WorldEditState drives the purple frame and
 * the status text. The client height comes from the saved placement and is fitted to the rows by
 * Relayout. OnSize sets the scroll range, and scrolling updates m_nScrollRow and repaints.
 */
#include "world_map/map_chip_palette_wnd.h"

#include <windowsx.h>

#include <algorithm>

#include "app/str_util.h"
#include "data/project_data.h"
#include "framework/bitmap_slots.h"
#include "framework/placement.h"
#include "resources/resource.h"
#include "resources/world_map_ids.h"
#include "world_map/world_map_wnd.h"

namespace {

// The width is fixed at whole chip columns; the height can change between one cell and 480 pixels.
constexpr s32 kChipsWidth = kChipColumns * kWorldCell;
constexpr s32 kChipsMinHeight = kWorldCell, kChipsMaxHeight = 480;
// The number of rows drawn from the scroll row on each paint.
constexpr s32 kRowsPainted = 15;
// This command switches the editor to tool 0.
constexpr u16 kCmdPen = 40044;
const COLORREF kChosenFrame = RGB(127, 0, 255);

}  // namespace

cMapChipPaletteWnd::cMapChipPaletteWnd(cWorldMapWnd* lpMap, cWndList* lpRegistry)
    : cWorldPaletteWnd(IDD_MAP_CHIP_PALETTE, lpMap, lpRegistry, kPlaceMapChipPalette)
{
    const cWndPos& place = Placement();
    // A saved height is used only when the placement is valid, clamped to the allowed range.
    if (place.m_dwValid) m_nHeight = std::clamp(place.m_nHeight, kChipsMinHeight, kChipsMaxHeight);
    SetGeometry(kChipsWidth, m_nHeight, kChipsWidth, kChipsMinHeight, kChipsWidth, kChipsMaxHeight,
                WS_CAPTION | WS_THICKFRAME, 0, 0, 1, kOwnScrollV);
    PlaceBeside(lpMap);
}

void cMapChipPaletteWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnInitDialog(wParam, lParam);
    // The status bar runs in simple mode, with one text for the whole bar.
    m_hStatusBar = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | CCS_BOTTOM, "", m_hWnd, IDC_STATUS_BAR);
    if (m_hStatusBar) SendMessageA(m_hStatusBar, SB_SIMPLE, TRUE, 0);
    // The picture is created at the maximum size; only the part inside m_rcView is shown.
    m_Picture.Set(IDC_PICTURE, kChipsWidth, kChipsMaxHeight, -1, -1);
    AddPicture(m_Picture);
    UpdateGeometry();
    SetClientSize(kChipsWidth, m_nHeight);
    if (m_nStoredX != kNoPos) SetPos(m_nStoredX, m_nStoredY);
    Relayout();
    DataToCtrls();
    m_bInitialized = 1;
    // Runs after the flag is set, because Paint returns early before that.
    Paint();
}

// The rows' height, kept within the work area; a window above the screen
// comes down to y 8.
void cMapChipPaletteWnd::Relayout()
{
    const s32 nRows = cWorldTools::ChipRows(g_WorldMap.m_vChip.size());
    // The wanted height is rows × cell, at least one cell and at most m_nHeight. The last argument
    // is the window height minus the view height, which is the space the frame takes.
    const s32 nHeight = FitHeightToWorkArea(m_hWnd, std::clamp(nRows * kWorldCell, kChipsMinHeight, m_nHeight),
                                            kChipsMinHeight, GetWndHeight() - Height(m_rcView));
    SetClientSize(kChipsWidth, nHeight);
    OnSize();
}

void cMapChipPaletteWnd::OnSize()
{
    if (HWND hView = m_Picture.GetHwnd())
        SetWindowPos(hView, nullptr, m_rcView.left, m_rcView.top, kChipsWidth, Height(m_rcView),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    HWND hBar = GetOwnScroll(true).GetHwnd();
    if (!hBar) return;
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE;
    // The range is 0 to rows − 1 and the page is the number of whole rows the view shows, at least
    // 1. For example, 10 rows in a view 3.5 cells tall give nMax 9 and nPage 3.
    si.nMax = cWorldTools::ChipRows(g_WorldMap.m_vChip.size()) - 1;
    si.nPage = static_cast<UINT>(std::max<s32>(Height(m_rcView) / kWorldCell, 1));
    SetScrollInfo(hBar, SB_CTL, &si, TRUE);
    // Read back because SetScrollInfo can clamp the position into the new range.
    m_nScrollRow = GetScrollPos(hBar, SB_CTL);
}

void cMapChipPaletteWnd::Paint()
{
    if (!m_bInitialized || !m_hWnd) return;
    cSurface& back = m_Picture.GetBack();
    if (!back.GetDC()) return;
    back.Fill(RGB(0, 0, 0));
    const std::vector<cEdWorldChip>& chips = g_WorldMap.m_vChip;
    const cSurface& sheet = g_aBitmap[kSlotWorldChip];
    for (s32 row = 0; row < kRowsPainted && sheet.GetDC(); ++row)
        for (s32 col = 0; col < kChipColumns; ++col) {
            // Chip index = (scroll row + row) × columns + col. Running past the end stops the row.
            const size_t i = static_cast<size_t>((m_nScrollRow + row) * kChipColumns + col);
            if (i >= chips.size()) break;
            // Graphic g is the sheet cell at column g % kSheetColumns and row g / kSheetColumns.
            // For example, g = 2 × kSheetColumns + 1 reads cell (1, 2).
            const u32 g = chips[i].m_dwGraphic;
            back.Blt(col * kWorldCell, row * kWorldCell, kWorldCell, kWorldCell, sheet,
                     static_cast<s32>(g % cEdWorldChip::kSheetColumns) * kWorldCell,
                     static_cast<s32>(g / cEdWorldChip::kSheetColumns) * kWorldCell, 1);
        }
    const s32 nSel = g_WorldEditState.m_nSelIndex;
    if (nSel >= 0) {
        back.SetPen(PS_SOLID, 2, kChosenFrame);
        // The frame's row is relative to the scroll row.
        back.DrawRect((nSel % kChipColumns) * kWorldCell, (nSel / kChipColumns - m_nScrollRow) * kWorldCell, kWorldCell,
                      kWorldCell);
        back.ReleasePen();
    }
    m_Picture.Present();
    std::string strStatus;
    // The status shows the 1-based number and the name, or an empty text when nothing is selected.
    // 255 addresses the simple-mode text.
    if (nSel >= 0 && static_cast<size_t>(nSel) < chips.size())
        strStatus = Format("%d : %s", nSel + 1, chips[static_cast<size_t>(nSel)].m_strName.c_str());
    if (m_hStatusBar) SendMessageA(m_hStatusBar, SB_SETTEXTA, 255, reinterpret_cast<LPARAM>(strStatus.c_str()));
}

void cMapChipPaletteWnd::OnLButtonDown(WPARAM, LPARAM lParam)
{
    // The point is made relative to the view; clicks above or below it are ignored.
    const s32 x = GET_X_LPARAM(lParam) - m_rcView.left, y = GET_Y_LPARAM(lParam) - m_rcView.top;
    if (y < 0 || y >= Height(m_rcView)) return;
    m_lpMap->Tools().SelectChip(m_nScrollRow, x, y);
    Paint();
    m_lpMap->Redraw();
}

void cMapChipPaletteWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnCommand(wParam, lParam);
    if (LOWORD(wParam) == kCmdPen) g_WorldEditState.SetTool(0);
}

LRESULT cMapChipPaletteWnd::OnMessage(UINT uMsg, WPARAM, LPARAM)
{
    switch (uMsg) {
    case WM_DRAWITEM:
        m_Picture.Present();
        return TRUE;
    case WM_VSCROLL:
        // The position is read from the bar, then the palette repaints.
        if (HWND hBar = GetOwnScroll(true).GetHwnd()) m_nScrollRow = GetScrollPos(hBar, SB_CTL);
        Paint();
        return TRUE;
    case WM_SIZE:
        // Ignored until initialised.
        if (m_bInitialized) {
            OnSize();
            Paint();
        }
        return 0;
    default:
        return 0;
    }
}
