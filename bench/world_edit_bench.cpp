// The world-map editor's history on the largest map (200 x 150) with two
// event loads: 3,000 events of 3 pages and 30,000 events of 1 page. Timed:
// a pen press with its undo step (a 1 x 1 pen and the full 200 x 150
// pattern), clearing every chip (with its step), an undo and a redo. Each
// is shown as its time and as its ratio to one copy of the grid and the
// events, which every step makes. Target: within 3 copies and under 16.7 ms.
// Then the event pen with automatic numbering on maps of 1,000, 2,000 and
// 4,000 events of 3 "ワールド" pages: the time of one placement with its undo
// step, and its ratio to the 1,000-event time over the events' ratio.
// Target: at most linear growth (ratio per event at most 1.25).
#include <chrono>
#include <cstdio>
#include <functional>

#include "data/world_edit_state.h"
#include "data/world_map.h"
#include "world_map/engine/world_tools.h"

namespace {

using tClock = std::chrono::steady_clock;
constexpr s64 kPlenty = s64(1) << 40;
constexpr int kRounds = 20;

// The median-free mean of a few runs, in milliseconds.
double Millis(const std::function<void()>& run)
{
    const auto t0 = tClock::now();
    for (int i = 0; i < kRounds; ++i) run();
    return std::chrono::duration<double, std::milli>(tClock::now() - t0).count() / kRounds;
}

cWorldMap BigMap(size_t nEvents, size_t nPages)
{
    cWorldMap map;
    map.m_vChip.resize(10);
    map.SetSize(200, 150);
    cWorldEvent ev("イベント");
    ev.m_vPage.resize(nPages);
    ev.m_vPage[0].m_strWorldName = "ワールド";
    ev.m_vPage[0].m_strStartStage = "data\\stg4\\stage.stg4_950";
    map.m_vEvent.assign(nEvents, ev);
    return map;
}

void Report(const char* lpName, double dMs, double dCopy)
{
    std::printf("  %-28s %8.3f ms  %5.2f copies  %s\n", lpName, dMs, dMs / dCopy,
                dMs < 16.7 && dMs / dCopy <= 3.0 ? "ok" : "OVER");
}

void Run(size_t nEvents, size_t nPages)
{
    std::printf("200 x 150, %zu events of %zu page(s)\n", nEvents, nPages);
    cWorldMap map = BigMap(nEvents, nPages);
    const double dCopy = Millis([&] {
        std::vector<u32> grid = map.m_vCell;
        std::vector<cWorldEvent> events = map.m_vEvent;
    });
    std::printf("  %-28s %8.3f ms\n", "one copy of grid and events", dCopy);

    cWorldEditState state;
    cWorldCursor cursor;
    u32 bModified = 0;
    cWorldTools tools(state, map, cursor, bModified);
    const cWorldView view;
    const auto press = [&] {
        tools.OnMouse({eWorldMouse::LDown, 16, 16, true}, view, kPlenty);
        tools.OnMouse({eWorldMouse::LUp, 16, 16, false}, view, kPlenty);
    };
    state.m_vPattern[0] = 3;
    Report("pen press 1 x 1 with step", Millis(press), dCopy);
    for (u32& chip : state.m_vPattern) chip = 4;
    state.m_dwPenWidth = cWorldEditState::kPatternWidth;
    state.m_dwPenHeight = cWorldEditState::kPatternHeight;
    Report("pen press 200 x 150 with step", Millis(press), dCopy);
    Report("clear chips with step", Millis([&] { tools.ClearChips(kPlenty); }), dCopy);
    // Undo and redo alternate so that each side always holds a step.
    Report("undo", Millis([&] {
               tools.Undo(kPlenty);
               tools.Redo(kPlenty);
           }) / 2,
           dCopy);
    Report("redo", Millis([&] {
               tools.Redo(kPlenty);
               tools.Undo(kPlenty);
           }) / 2,
           dCopy);
}

// Placements on a map of nEvents numbered events, each onto a cell that
// holds one of them (it is replaced, its number given again); dCopy gets
// the time of one copy of the grid and the events, which the undo step
// makes.
double PlacementMs(size_t nEvents, double& dCopy)
{
    cWorldMap map;
    map.m_vChip.resize(10);
    map.SetSize(200, 150);
    cWorldEvent ev("イベント");
    ev.m_vPage.resize(3);
    for (size_t i = 0; i < nEvents; ++i) {
        ev.m_dwX = static_cast<u32>(i % 200);
        ev.m_dwY = static_cast<u32>(i / 200);
        for (cWorldPage& page : ev.m_vPage) page.m_dwWorldNo = static_cast<u32>(i % 999) + 1;
        map.m_vEvent.push_back(ev);
    }
    map.m_vTemplate = {ev};
    dCopy = Millis([&] {
        std::vector<u32> grid = map.m_vCell;
        std::vector<cWorldEvent> events = map.m_vEvent;
    });
    cWorldEditState state;
    state.Init(map.m_vTemplate);
    state.SetLayer(cWorldEditState::kLayerEvent);
    cWorldCursor cursor;
    u32 bModified = 0;
    const u32 adwOptions[kEventOptions] = {0, 0, 1};
    cWorldTools tools(state, map, cursor, bModified);
    tools.SetEventOptions(adwOptions);
    const cWorldView view;
    int n = 0;
    return Millis([&] {
        const s32 x = (n++ % 10) * kWorldCell + 4;
        tools.OnMouse({eWorldMouse::LDown, x, 4, true}, view, kPlenty);
        tools.OnMouse({eWorldMouse::LUp, x, 4, false}, view, kPlenty);
    });
}

void RunPlacements()
{
    std::printf("event pen with numbering, 3 pages an event\n");
    double dBaseCopy = 0;
    const double dBase = PlacementMs(1000, dBaseCopy);
    for (size_t nEvents : {1000, 2000, 4000}) {
        double dCopy = dBaseCopy;
        const double dMs = nEvents == 1000 ? dBase : PlacementMs(nEvents, dCopy);
        const double dGrowth = (dMs / dBase) / (static_cast<double>(nEvents) / 1000.0);
        std::printf("  %5zu events  %8.3f ms a placement (%5.2f copies)  growth per event %4.2f  %s\n", nEvents, dMs,
                    dMs / dCopy, dGrowth, dGrowth <= 1.25 ? "ok" : "OVER");
    }
}

}  // namespace

int main()
{
    Run(3000, 3);
    Run(30000, 1);
    RunPlacements();
    return 0;
}
