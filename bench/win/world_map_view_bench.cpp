// A full redraw of the world map's view: the 640 x 480 view of a 200 x 150
// map of the sample's chips with 3,000 events (every fifth cell), the
// background image over the colour, drawn into the view's back surface and
// copied to a window, as the world-map window redraws after every message.
// 200 redraws at places across the map; the median and the worst, against
// one frame at 60 frames a second (16.7 ms).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "bench_project.h"
#include "data/project_data.h"
#include "world_map/world_map_view.h"

namespace {

constexpr int kRuns = 200;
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
    std::string strFolder;
    char szStart[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof szStart, szStart);
    if (!OpenBenchProject("world_map_view_bench", strFolder)) return 1;
    // The stage background stands in for the world map's.
    g_aBitmap[kSlotWorldBack].Load(g_aBitmapSlot[kSlotBlock]);
    FillMap();

    HWND hWnd = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    cSurface front, back;
    if (!hWnd || !front.AttachWindow(hWnd) || !back.Create(640, 480, 32, 0)) {
        printf("the view could not be made\n");
        return 1;
    }
    cWorldEditState state;
    cWorldCursor cursor;
    u32 bModified = 0;
    cWorldTools tools(state, g_WorldMap, cursor, bModified);
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        cWorldView view;
        view.nScrollX = (i * 37) % (200 - 20);
        view.nScrollY = (i * 53) % (150 - 15);
        tools.CellAt(view, 100, 100);
        const double dStart = NowMs();
        DrawWorldMapView(back, view, tools);
        front.Blt(0, 0, 640, 480, back, 0, 0, 1);
        GdiFlush();
        times.push_back(NowMs() - dStart);
    }
    std::sort(times.begin(), times.end());
    const double dMedian = times[times.size() / 2], dWorst = times.back();
    printf("world map view redraw, 200 x 150 map, 3000 events, %d redraws\n", kRuns);
    printf("median %8.2f ms  worst %8.2f ms  (target at most %.1f ms): %s\n", dMedian, dWorst, kTargetMs,
           dWorst <= kTargetMs ? "ok" : "over the target");
    DestroyWindow(hWnd);
    SetCurrentDirectoryA(szStart);
    DeleteFolderTree(strFolder);
    return 0;
}
