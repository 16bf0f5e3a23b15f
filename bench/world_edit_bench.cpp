// The world-map editor's history on the largest map (200 x 150) with two
// event loads: 3,000 events of 3 pages and 30,000 events of 1 page. Timed:
// a pen press with its undo step (a 1 x 1 pen and the full 200 x 150
// pattern), clearing every chip (with its step), an undo and a redo. Each
// is shown as its time and as its ratio to one copy of the grid and the
// events, which every step makes. Target: within 3 copies and under 16.7 ms.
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

}  // namespace

int main()
{
    Run(3000, 3);
    Run(30000, 1);
    return 0;
}
