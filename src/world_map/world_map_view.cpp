// The world map's view: the background colour (and the background image
// scrolled with the map), the chips of the visible cells, the events in
// view, the grid, the pen's frame, then the cursor's cell in the status bar.
#include <algorithm>

#include "app/game_palette.h"
#include "app/str_util.h"
#include "data/project_data.h"
#include "framework/bitmap_slots.h"
#include "world_map/world_map_view.h"
#include "world_map/world_map_wnd.h"

namespace {

// Side of an event icon in pixels; the sheet's kWorldCell-square source cell is stretched into
// this square.
constexpr s32 kIcon = 16;
const COLORREF kMapGridColor = RGB(255, 255, 255);
const COLORREF kPenColor = RGB(128, 0, 255);
const COLORREF kMapPickColor = RGB(255, 0, 128);
const COLORREF kEventFrame = RGB(255, 255, 0);

struct cVisibleArea {
    s32 x0, y0, x1, y1;  // cells from (x0, y0) up to, not including, (x1, y1)
};

cVisibleArea VisibleArea(const cWorldView& v)
{
    // The far edge is the scroll position plus the whole cells the view holds plus one, so a
    // partly shown cell at the right or bottom is drawn too, then clamped to the map size. With
    // kWorldCell 32, nScrollX 10 and nWidth 640: 10 + 20 + 1 = 31, and a map 25 cells wide gives
    // 25.
    return {v.nScrollX, v.nScrollY,
            std::min(v.nScrollX + v.nWidth / kWorldCell + 1, static_cast<s32>(g_WorldMap.m_dwWidth)),
            std::min(v.nScrollY + v.nHeight / kWorldCell + 1, static_cast<s32>(g_WorldMap.m_dwHeight))};
}

void DrawBackground(cSurface& back, const cWorldView& v)
{
    // The index is clamped to 255 before it picks a palette row; the row's first three bytes are
    // passed as red, green and blue.
    const u32 dwColor = std::min<u32>(g_WorldMap.m_dwBackColor, 255);
    const u8* lpEntry = GamePaletteColors()[dwColor];
    back.FillRgb(lpEntry[0], lpEntry[1], lpEntry[2]);
    // An image that could not be loaded leaves the colour alone.
    const cSurface& image = g_aBitmap[kSlotWorldBack];
    // The image is copied from the scroll offset in pixels, so it moves with the map rather than
    // staying fixed in the window.
    if (g_WorldMap.m_bUseBackImage && image.GetDC())
        back.Blt(0, 0, v.nWidth, v.nHeight, image, v.nScrollX * kWorldCell, v.nScrollY * kWorldCell, 1);
}

void DrawChips(cSurface& back, const cWorldView& v)
{
    const cSurface& sheet = g_aBitmap[kSlotWorldChip];
    // Without the chip sheet, or with a cell grid that fails its consistency check, no chips are
    // drawn and the background shows through.
    if (!sheet.GetDC() || !g_WorldMap.HasConsistentGrid()) return;
    const cVisibleArea vis = VisibleArea(v);
    const std::vector<cEdWorldChip>& chips = g_WorldMap.m_vChip;
    for (s32 y = vis.y0; y < vis.y1; ++y)
        for (s32 x = vis.x0; x < vis.x1; ++x) {
            // Cells are stored in rows of 2^m_dwPitchShift entries, so the index is (y << shift) +
            // x. With shift 8, cell (3, 5) is entry 1283.
            const u32 dwChip = g_WorldMap.m_vCell[(static_cast<size_t>(y) << g_WorldMap.m_dwPitchShift) + x];
            // A chip number past the chip list leaves the cell unpainted.
            if (dwChip >= chips.size()) continue;
            // The graphic number picks a cell of a sheet kSheetColumns cells wide: column g %
            // kSheetColumns, row g / kSheetColumns, each scaled by kWorldCell.
            const u32 g = chips[dwChip].m_dwGraphic;
            back.Blt((x - v.nScrollX) * kWorldCell, (y - v.nScrollY) * kWorldCell, kWorldCell, kWorldCell, sheet,
                     static_cast<s32>(g % cEdWorldChip::kSheetColumns) * kWorldCell,
                     static_cast<s32>(g / cEdWorldChip::kSheetColumns) * kWorldCell, 1);
        }
}

void DrawEvents(cSurface& back, const cWorldView& v)
{
    const cSurface& sheet = g_aBitmap[kSlotWorldEvent];
    const cVisibleArea vis = VisibleArea(v);
    for (const cWorldEvent& ev : g_WorldMap.m_vEvent) {
        const s32 x = static_cast<s32>(ev.m_dwX), y = static_cast<s32>(ev.m_dwY);
        // Events without pages or with a coordinate above 0x7FFF are skipped; the signed x and y
        // from the line above are only used once this check passes.
        if (ev.m_vPage.empty() || ev.m_dwX > 0x7FFF || ev.m_dwY > 0x7FFF) continue;
        if (x < vis.x0 || x >= vis.x1 || y < vis.y0 || y >= vis.y1) continue;
        // Only the first page decides the icon and the number label.
        const cWorldPage& page = ev.m_vPage[0];
        // The icon sits 15 pixels right of and 1 pixel below the cell's top-left corner.
        const s32 px = (x - v.nScrollX) * kWorldCell + 15, py = (y - v.nScrollY) * kWorldCell + 1;
        // A page with a world number takes the sheet's first column and one without takes the
        // second; the graphic number, capped at 0xFFFF, picks the row.
        if (sheet.GetDC())
            back.StretchBlt(px, py, kIcon, kIcon, sheet, page.m_dwWorldNo ? 0 : kWorldCell,
                            static_cast<s32>(std::min<u32>(page.m_dwGraphic, 0xFFFF)) * kWorldCell, kWorldCell,
                            kWorldCell, 1);
        // The frame is drawn even without the sheet, so an event stays visible.
        back.SetPen(PS_SOLID, 1, kEventFrame);
        back.DrawRect(px, py, kIcon, kIcon);
        back.ReleasePen();
        if (page.m_dwType == cWorldPage::kTypeWorld && page.m_dwWorldNo) {
            const std::string strNo = Format("%u", page.m_dwWorldNo);
            // Longer numbers start further left: one digit at px + 4, two at px, three or more at
            // px - 8.
            const s32 nx = strNo.size() == 1 ? px + 4 : strNo.size() == 2 ? px : px - 8;
            back.DrawText(nx, py, strNo, RGB(255, 255, 255), TRANSPARENT);
        }
    }
}

void DrawPen(cSurface& back, const cWorldView& v, const cWorldTools& tools)
{
    const cWorldEditState& s = g_WorldEditState;
    // While picking, the frame shows the pick rectangle in the pick colour; otherwise it shows the
    // pen's footprint in the pen colour.
    back.SetPen(PS_SOLID, 2, s.m_bPicking ? kMapPickColor : kPenColor);
    if (s.m_bPicking) {
        s32 x0, y0, w, h;
        // PickRect gives the origin and size in cells; they are turned into view pixels relative
        // to the scroll position.
        tools.PickRect(x0, y0, w, h);
        back.DrawRect((x0 - v.nScrollX) * kWorldCell, (y0 - v.nScrollY) * kWorldCell, w * kWorldCell, h * kWorldCell);
    } else {
        // The pen frame starts at the cursor cell and spans the pen's width and height in cells.
        const cWorldCell& c = tools.Cursor();
        back.DrawRect((c.nX - v.nScrollX) * kWorldCell, (c.nY - v.nScrollY) * kWorldCell,
                      static_cast<s32>(s.m_dwPenWidth) * kWorldCell, static_cast<s32>(s.m_dwPenHeight) * kWorldCell);
    }
    back.ReleasePen();
}

}  // namespace

// Layers are drawn back to front, each over the one before, so the grid lies over chips and events
// and the pen frame over everything.
void DrawWorldMapView(cSurface& back, const cWorldView& view, const cWorldTools& tools)
{
    DrawBackground(back, view);
    DrawChips(back, view);
    DrawEvents(back, view);
    // The grid starts at the surface's origin, not the map's. It still matches the cells because
    // the view scrolls in whole cells.
    back.DrawGrid(0, 0, back.GetWidth(), back.GetHeight(), kWorldCell, kWorldCell, kMapGridColor);
    DrawPen(back, view, tools);
}

void cWorldMapWnd::Redraw()
{
    // Nothing is drawn before OnInitDialog sets m_bReady or once the window is gone.
    if (!m_bReady || !m_hWnd) return;
    cSurface& back = m_Picture.GetBack();
    if (!back.GetDC()) return;
    // The scroll position is read first so the view passed below matches the scroll bars.
    ReadScrollPos();
    DrawWorldMapView(back, View(), m_Tools);
    m_Picture.Present();
    if (m_hStatusBar) {
        // The status text shows the cursor cell in map coordinates.
        const std::string strStatus = Format("座標 (%d,%d)", m_Tools.Cursor().nX, m_Tools.Cursor().nY);
        SendMessageA(m_hStatusBar, SB_SETTEXTA, 255, reinterpret_cast<LPARAM>(strStatus.c_str()));
    }
}
