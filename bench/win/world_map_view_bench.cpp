// A full redraw of the world map's view: the 640 x 480 view of a 200 x 150
// map of the sample's chips with 3,000 events (every fifth cell), the
// background image over the colour, drawn into the view's back surface and
// copied to a window, as the world-map window redraws after every message.
// 200 redraws at places across the map; the median and the worst, against
// one frame at 60 frames a second (16.7 ms).
#include "data/project_data.h"
#include "view_bench.h"
#include "world_map/world_map_view.h"

namespace {

constexpr double kTargetMs = 16.7;

void FillMap()
{
    g_WorldMap.SetOldDefaultChips();
    g_WorldMap.SetSize(200, 150);
    for (u32 y = 0; y < 150; ++y)
        for (u32 x = 0; x < 200; ++x) g_WorldMap.m_vCell[(size_t(y) << g_WorldMap.m_dwPitchShift) + x] = (x + y) % 10;
    for (u32 n = 0; n < 3000; ++n) {
        cWorldEvent ev("イベント");
        ev.m_dwX = (n * 5) % 200;
        ev.m_dwY = (n * 5) / 200 * 2 % 150;
        ev.m_vPage.resize(3);
        ev.m_vPage[0].m_dwWorldNo = n % 120;
        ev.m_vPage[0].m_dwGraphic = n % 4;
        g_WorldMap.m_vEvent.push_back(ev);
    }
    g_WorldMap.m_bUseBackImage = 1;
}

}  // namespace

int main()
{
    const cViewBench bench = {"world_map_view_bench", "world map view redraw, 200 x 150 map, 3000 events", kTargetMs,
                              200, 150};
    cWorldEditState state;
    cWorldCursor cursor;
    u32 bModified = 0;
    cWorldTools tools(state, g_WorldMap, cursor, bModified);
    const auto fill = [] {
        // The stage background stands in for the world map's.
        g_aBitmap[kSlotWorldBack].Load(g_aBitmapSlot[kSlotBlock]);
        FillMap();
    };
    return RunViewBench(bench, fill, [&](cSurface& back, s32 nScrollX, s32 nScrollY) {
        cWorldView view;
        view.nScrollX = nScrollX;
        view.nScrollY = nScrollY;
        tools.CellAt(view, 100, 100);
        DrawWorldMapView(back, view, tools);
    });
}
