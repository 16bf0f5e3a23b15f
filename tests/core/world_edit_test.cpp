// The world-map editor's edit state and its work on the map without
// windows: history, layers, the pen and the pick, the chip palette, the
// settings and the save and close questions.
#include <gtest/gtest.h>

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/str_util.h"
#include "data/world_edit_state.h"
#include "data/world_map.h"
#include "support/fake_host.h"
#include "support/forwarding_fs.h"
#include "support/read_only_fs.h"
#include "support/test_env.h"
#include "world_map/engine/world_tools.h"

cFakeHost& FakeHost();

namespace {

constexpr u32 kPW = cWorldEditState::kPatternWidth;

// Records what the state tells the windows.
struct cUiLog : cWorldEditUi {
    int nLayer = 0, nHistory = 0;
    void LayerChanged() override { ++nLayer; }
    void HistoryChanged() override { ++nHistory; }
};

cWorldMap MapWithChips(u32 dwChips, u32 dwWidth = 20, u32 dwHeight = 15)
{
    cWorldMap map;
    map.m_vChip.resize(dwChips);
    map.SetSize(dwWidth, dwHeight);
    return map;
}

u32 CellOf(const cWorldMap& map, u32 x, u32 y) { return map.m_vCell[(size_t(y) << map.m_dwPitchShift) + x]; }

TEST(WorldEditState, InitWithAndWithoutTemplates)
{
    const struct {
        std::vector<cWorldEvent> templates;
        s32 nSel, nListPos;
        u32 dwPen;
    } cases[] = {
        {{}, -1, -1, 0},
        {{cWorldEvent("デフォルト"), cWorldEvent("b")}, 0, 0, 1},
    };
    for (const auto& c : cases) {
        cWorldEditState s;
        s.m_dwLayer = 1;
        s.m_nSelIndex = 7;
        s.m_dwPenWidth = 9;
        s.m_bClipValid = 1;
        s.m_vUndoGrid.assign(2, {1});
        s.m_vUndoEvents.assign(2, {});
        s.Init(c.templates);
        EXPECT_EQ(s.m_dwLayer, 0u);
        EXPECT_EQ(s.m_nSelIndex, 0);
        EXPECT_EQ(s.m_dwPenWidth, 1u);
        EXPECT_EQ(s.m_bClipValid, 0u);
        EXPECT_EQ(s.UndoCount(), 0u);
        EXPECT_EQ(s.m_Saved[1].nSelIndex, c.nSel);
        EXPECT_EQ(s.m_Saved[1].nListPos, c.nListPos);
        EXPECT_EQ(s.m_Saved[1].dwPenWidth, c.dwPen);
        EXPECT_EQ(s.m_Saved[1].dwPenHeight, c.dwPen);
        if (!c.templates.empty()) {
            EXPECT_EQ(s.m_PenEvent.m_strName, "デフォルト");
        }
    }
}

TEST(WorldEditState, LayersKeepTheirPenAndChoice)
{
    cWorldEditState s;
    cUiLog ui;
    s.SetUi(&ui);
    s.Init({cWorldEvent("t")});
    s.m_nSelIndex = 12;
    s.m_dwPenWidth = 3;
    s.m_dwPenHeight = 2;
    s.ToggleLayer();
    EXPECT_EQ(s.m_dwLayer, 1u);
    EXPECT_EQ(s.m_nSelIndex, 0) << "the event layer's own choice";
    EXPECT_EQ(s.m_dwPenWidth, 1u);
    s.SetLayer(1);  // the same layer: nothing swapped, the windows told again
    EXPECT_EQ(s.m_nSelIndex, 0);
    s.ToggleLayer();
    EXPECT_EQ(s.m_dwLayer, 0u);
    EXPECT_EQ(s.m_nSelIndex, 12);
    EXPECT_EQ(s.m_dwPenWidth, 3u);
    EXPECT_EQ(s.m_dwPenHeight, 2u);
    EXPECT_EQ(ui.nLayer, 3);
    s.SetLayer(7);
    EXPECT_EQ(s.m_dwLayer, 0u) << "an unknown layer is the chip layer";
    s.m_dwPickMode = 1;
    s.m_bPicking = 1;
    s.SetTool(0);
    EXPECT_EQ(s.m_dwPickMode, 0u);
    s.SetUi(nullptr);
}

TEST(WorldEditState, HistoryKeepsThreeStepsASide)
{
    cWorldEditState s;
    cUiLog ui;
    s.SetUi(&ui);
    std::vector<u32> grid = {0};
    std::vector<cWorldEvent> events;
    // Four edits: grid values 1..4; the first can no longer be undone.
    for (u32 n = 1; n <= 4; ++n) {
        cWorldMap map;
        map.m_vCell = grid;
        map.m_vEvent = events;
        EXPECT_EQ(s.RecordUndo(map, kPlentyOfMemory), 1u);
        grid = {n};
        events.assign(n, cWorldEvent());
    }
    EXPECT_EQ(s.UndoCount(), 3u);
    for (u32 n : {3u, 2u, 1u}) {
        EXPECT_TRUE(s.Undo(grid, events, kPlentyOfMemory));
        EXPECT_EQ(grid, std::vector<u32>{n});
        EXPECT_EQ(events.size(), n);
    }
    EXPECT_FALSE(s.Undo(grid, events, kPlentyOfMemory)) << "the oldest step is gone";
    EXPECT_EQ(grid, std::vector<u32>{1});
    EXPECT_EQ(s.RedoCount(), 3u);
    EXPECT_TRUE(s.Redo(grid, events, kPlentyOfMemory));
    EXPECT_EQ(grid, std::vector<u32>{2});
    // A new edit empties the redo side.
    cWorldMap map;
    map.m_vCell = grid;
    s.RecordUndo(map, kPlentyOfMemory);
    EXPECT_EQ(s.RedoCount(), 0u);
    EXPECT_GT(ui.nHistory, 0);
    s.SetUi(nullptr);
}

TEST(WorldEditState, ShortMemoryDropsTheHistory)
{
    std::vector<cWorldEvent> events(2);
    events[1].m_vPage.resize(3);
    const std::vector<u32> grid(640, 0);
    const u64 nSize = cWorldEditState::EstimateSize(grid, events);
    EXPECT_EQ(nSize, 640u * 4 + 2 * 76 + 4 * 16);
    const struct {
        s64 nFree;
        u32 dwRecorded;
    } cases[] = {{s64(nSize), 0}, {s64(nSize) + 1, 1}, {0, 0}, {-5, 0}};
    for (const auto& c : cases) {
        cWorldEditState s;
        s.Record(cWorldEditState::kUndoSide, grid, events, kPlentyOfMemory);
        s.Record(cWorldEditState::kRedoSide, grid, events, kPlentyOfMemory);
        EXPECT_EQ(s.Record(cWorldEditState::kUndoSide, grid, events, c.nFree), c.dwRecorded) << c.nFree;
        EXPECT_EQ(s.UndoCount(), c.dwRecorded ? 2u : 0u);
        EXPECT_EQ(s.RedoCount(), c.dwRecorded ? 1u : 0u);
    }
    // An undo that can't keep the current map changes nothing.
    cWorldEditState s;
    s.Record(cWorldEditState::kUndoSide, {5}, {}, kPlentyOfMemory);
    std::vector<u32> now = {6};
    std::vector<cWorldEvent> nowEvents;
    EXPECT_FALSE(s.Undo(now, nowEvents, 1));
    EXPECT_EQ(now, std::vector<u32>{6});
    EXPECT_EQ(s.UndoCount(), 0u);
}

// Painting: each case sets up the pen, then sends mouse messages at client
// points of a 640 x 480 view and checks the cells written.
struct cPaintCase {
    const char* lpName;
    u32 dwChips, dwWidth, dwHeight;
    std::function<void(cWorldTools&, cWorldEditState&)> script;
    std::vector<std::array<u32, 3>> cells;  // x, y, chip expected
    size_t nUndo;
};

cWorldMouse Mouse(eWorldMouse e, s32 x, s32 y, bool bLeft = false) { return {e, x, y, bLeft}; }

void Click(cWorldTools& t, s32 x, s32 y, const cWorldView& v = {})
{
    t.OnMouse(Mouse(eWorldMouse::LDown, x, y, true), v, kPlentyOfMemory);
    t.OnMouse(Mouse(eWorldMouse::LUp, x, y), v, kPlentyOfMemory);
}

void Pick(cWorldTools& t, s32 x0, s32 y0, s32 x1, s32 y1, const cWorldView& v = {})
{
    t.OnMouse(Mouse(eWorldMouse::RDown, x0, y0), v, kPlentyOfMemory);
    t.OnMouse(Mouse(eWorldMouse::Move, x1, y1), v, kPlentyOfMemory);
    t.OnMouse(Mouse(eWorldMouse::RUp, x1, y1), v, kPlentyOfMemory);
}

TEST(WorldTools, PaintingCases)
{
    const cPaintCase cases[] = {
        {"palette click after scrolling a row", 76, 20, 15,
         [](cWorldTools& t, cWorldEditState&) {
             t.SelectChip(1, 32 * 2 + 5, 3);  // top row, third column: chip 7
             Click(t, 40, 40);
         },
         {{1, 1, 7}},
         1},
        {"press and drag", 10, 20, 15,
         [](cWorldTools& t, cWorldEditState&) {
             t.SelectChip(0, 100, 40);  // chip 8
             const cWorldView v;
             t.OnMouse(Mouse(eWorldMouse::LDown, 10, 10, true), v, kPlentyOfMemory);
             t.OnMouse(Mouse(eWorldMouse::Move, 45, 10, true), v, kPlentyOfMemory);
             t.OnMouse(Mouse(eWorldMouse::Move, 80, 45, true), v, kPlentyOfMemory);
             t.OnMouse(Mouse(eWorldMouse::Move, 200, 200, false), v, kPlentyOfMemory);  // button up: nothing
             t.OnMouse(Mouse(eWorldMouse::LUp, 200, 200), v, kPlentyOfMemory);
         },
         {{0, 0, 8}, {1, 0, 8}, {2, 1, 8}, {6, 6, 0}},
         1},
        {"index past the chip count paints nothing", 3, 20, 15,
         [](cWorldTools& t, cWorldEditState&) {
             t.SelectChip(0, 150, 0);  // chip 4 of 3
             Click(t, 0, 0);
         },
         {{0, 0, 0}},
         1},
        {"pick at the bottom right keeps to the map, stamp at the top left", 10, 20, 15,
         [](cWorldTools& t, cWorldEditState& s) {
             t.SelectChip(0, 32, 0);  // chip 1
             Click(t, 19 * 32, 14 * 32);
             t.SelectChip(0, 64, 0);  // chip 2
             Click(t, 18 * 32, 14 * 32);
             // From (18, 14) to beyond the view's corner: the map's last 2 x 1.
             Pick(t, 18 * 32 + 3, 14 * 32 + 3, 5000, 5000);
             EXPECT_EQ(s.m_dwPenWidth, 2u);
             EXPECT_EQ(s.m_dwPenHeight, 1u);
             EXPECT_EQ(s.m_nSelIndex, -1);
             EXPECT_EQ(s.m_dwPickMode, 0u);
             Click(t, 0, 0);
         },
         {{0, 0, 2}, {1, 0, 1}, {19, 14, 1}},
         3},
        {"stamp at the right edge writes only the cells inside", 10, 20, 15,
         [](cWorldTools& t, cWorldEditState& s) {
             s.m_vPattern[0] = 3, s.m_vPattern[1] = 4, s.m_vPattern[kPW] = 5, s.m_vPattern[kPW + 1] = 6;
             s.m_dwPenWidth = s.m_dwPenHeight = 2;
             Click(t, 19 * 32, 14 * 32);
         },
         {{19, 14, 3}, {18, 14, 0}},
         1},
        {"clicks outside a small map", 10, 4, 3,
         [](cWorldTools& t, cWorldEditState& s) {
             t.SelectChip(0, 32, 0);
             Click(t, 0, 0);
             Click(t, 5 * 32, 1 * 32);  // column 5 of 4
             Click(t, 1 * 32, 7 * 32);  // row 7 of 3
             Pick(t, 10 * 32, 10 * 32, 12 * 32, 11 * 32);  // held to the map's last cell
             EXPECT_EQ(s.m_dwPenWidth, 1u);
             EXPECT_EQ(s.m_dwPenHeight, 1u);
         },
         {{0, 0, 1}, {3, 2, 0}},
         1},
        {"a drag begun past a small map's edge paints nothing", 10, 4, 3,
         [](cWorldTools& t, cWorldEditState&) {
             t.SelectChip(0, 32, 0);  // chip 1
             Click(t, 0, 0);
             t.SelectChip(0, 64, 0);  // chip 2
             const cWorldView v;
             t.OnMouse(Mouse(eWorldMouse::LDown, 6 * 32, 1 * 32, true), v, kPlentyOfMemory);  // column 6 of 4
             t.OnMouse(Mouse(eWorldMouse::Move, 3 * 32, 1 * 32, true), v, kPlentyOfMemory);
             t.OnMouse(Mouse(eWorldMouse::Move, 2 * 32, 1 * 32, true), v, kPlentyOfMemory);
             t.OnMouse(Mouse(eWorldMouse::LUp, 2 * 32, 1 * 32), v, kPlentyOfMemory);
         },
         {{0, 0, 1}, {3, 1, 0}, {2, 1, 0}},
         1},
    };
    for (const cPaintCase& c : cases) {
        SCOPED_TRACE(c.lpName);
        cWorldEditState s;
        cWorldCursor cursor;
        cWorldMap map = MapWithChips(c.dwChips, c.dwWidth, c.dwHeight);
        u32 bModified = 0;
        cWorldTools tools(s, map, cursor, bModified);
        c.script(tools, s);
        for (const auto& cell : c.cells) EXPECT_EQ(CellOf(map, cell[0], cell[1]), cell[2]) << cell[0] << "," << cell[1];
        EXPECT_EQ(s.UndoCount(), c.nUndo);
        EXPECT_EQ(bModified, 1u);
        for (u32 i = c.dwWidth; i < map.m_dwPitch; ++i) EXPECT_EQ(map.m_vCell[i], 0u) << "padding stays 0";
    }
}

TEST(WorldTools, CursorCellFollowsTheScrollAndIsRecorded)
{
    cWorldEditState s;
    cWorldCursor cursor;
    cWorldMap map = MapWithChips(2, 60, 40);
    u32 bModified = 0;
    cWorldTools tools(s, map, cursor, bModified);
    cWorldView v;
    v.nScrollX = 10, v.nScrollY = 5;
    const cWorldCell c = tools.CellAt(v, 33, -20);
    EXPECT_EQ(c.nX, 11);
    EXPECT_EQ(c.nY, 5);
    EXPECT_EQ(*cursor.m_lpCurrent, (cWorldCursor::tRecord{11, 5, 32, 0}));
    EXPECT_EQ(tools.CellAt(v, 9999, 9999).nX, 10 + 19);
    tools.OnMouse(Mouse(eWorldMouse::Move, 0, 0), v, kPlentyOfMemory);
    EXPECT_EQ(bModified, 0u) << "a move alone changes nothing";
    // On the events layer the pen places nothing yet.
    s.SetLayer(1);
    Click(tools, 0, 0, v);
    EXPECT_EQ(s.UndoCount(), 0u);
}

// Only a press on a cell of the map inside the view begins anything. A
// press beside the view (the square between the scroll bars, where the
// cell would be the view's corner one), past the map's edge, or on another
// control or window (the view only hears of it), of either button: it
// paints nothing, picks nothing and marks nothing modified; nor do the
// moves into the view with the button held and the release there, which
// ends no right click. A click on a cell of the view paints.
TEST(WorldTools, OnlyAPressOnACellPaints)
{
    enum class eWhere { kBesideTheView, kPastTheMap, kOnAnotherWindow };
    for (eWhere eAt : {eWhere::kBesideTheView, eWhere::kPastTheMap, eWhere::kOnAnotherWindow})
        for (bool bRight : {false, true}) {
            SCOPED_TRACE(std::string(bRight ? "right" : "left") +
                         (eAt == eWhere::kBesideTheView ? ", beside the view"
                          : eAt == eWhere::kPastTheMap  ? ", past the map's edge"
                                                         : ", on another window"));
            cWorldEditState s;
            cWorldCursor cursor;
            cWorldMap map = MapWithChips(10, eAt == eWhere::kPastTheMap ? 8 : 60, 40);
            u32 bModified = 0;
            cWorldTools tools(s, map, cursor, bModified);
            tools.SelectChip(0, 100, 40);  // chip 8
            const std::vector<u32> empty = map.m_vCell;
            cWorldView v;
            v.nScrollX = eAt == eWhere::kPastTheMap ? 0 : 12;
            const eWorldMouse ePress = bRight ? eWorldMouse::RDown : eWorldMouse::LDown;
            if (eAt == eWhere::kBesideTheView)
                EXPECT_FALSE(tools.OnMouse(Mouse(ePress, v.nWidth + 6, v.nHeight + 6, !bRight), v, kPlentyOfMemory));
            else if (eAt == eWhere::kPastTheMap)
                EXPECT_FALSE(tools.OnMouse(Mouse(ePress, 10 * 32 + 5, 40, !bRight), v, kPlentyOfMemory));
            else
                EXPECT_FALSE(tools.OnButtonElsewhere(bRight, true));
            EXPECT_FALSE(tools.OnMouse(Mouse(eWorldMouse::Move, 40, 40, !bRight), v, kPlentyOfMemory));
            EXPECT_EQ(tools.Cursor().nX, v.nScrollX + 1) << "the cursor follows the mouse";
            EXPECT_FALSE(tools.OnMouse(Mouse(eWorldMouse::Move, 72, 40, !bRight), v, kPlentyOfMemory));
            EXPECT_FALSE(
                tools.OnMouse(Mouse(bRight ? eWorldMouse::RUp : eWorldMouse::LUp, 72, 40), v, kPlentyOfMemory));
            EXPECT_FALSE(tools.EndedRightClick()) << "the release belongs to the press";
            EXPECT_EQ(map.m_vCell, empty);
            EXPECT_EQ(s.UndoCount(), 0u);
            EXPECT_EQ(bModified, 0u);
            EXPECT_EQ(s.m_bPicking, 0u);
            EXPECT_EQ(s.m_dwPenWidth, 1u);
            EXPECT_EQ(s.m_nSelIndex, 8);

            Click(tools, 40, 40, v);
            EXPECT_EQ(CellOf(map, static_cast<u32>(v.nScrollX) + 1, 1), 8u);
            EXPECT_EQ(bModified, 1u);
            EXPECT_EQ(s.UndoCount(), 1u);
            tools.OnMouse(Mouse(eWorldMouse::RDown, 40, 40), v, kPlentyOfMemory);
            tools.OnMouse(Mouse(eWorldMouse::RUp, 40, 40), v, kPlentyOfMemory);
            EXPECT_TRUE(tools.EndedRightClick());
        }
}

// The press the view took ends with a press or a release it never
// received: a pick under way is finished where the cursor is by a release,
// dropped by a press; the moves of a later press from elsewhere paint
// nothing.
TEST(WorldTools, APressOrReleaseElsewhereEndsWhatTheViewTook)
{
    const struct {
        const char* lpWhat;
        bool bRight;
        bool bPressed;  // a press elsewhere, else a release
        u32 dwPenWidth;
    } rows[] = {
        {"pen, let go elsewhere", false, false, 1},
        {"pick, let go elsewhere", true, false, 3},
        {"pick, pressed elsewhere", true, true, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        cWorldEditState s;
        cWorldCursor cursor;
        cWorldMap map = MapWithChips(10, 20, 15);
        u32 bModified = 0;
        cWorldTools tools(s, map, cursor, bModified);
        tools.SelectChip(0, 100, 40);  // chip 8
        const cWorldView v;
        tools.OnMouse(Mouse(r.bRight ? eWorldMouse::RDown : eWorldMouse::LDown, 40, 40, !r.bRight), v, kPlentyOfMemory);
        tools.OnMouse(Mouse(eWorldMouse::Move, 104, 40, !r.bRight), v, kPlentyOfMemory);
        EXPECT_TRUE(tools.OnButtonElsewhere(r.bRight, r.bPressed));
        EXPECT_EQ(s.m_bPicking, 0u);
        EXPECT_EQ(s.m_dwPenWidth, r.dwPenWidth);
        const std::vector<u32> cells = map.m_vCell;
        // The button goes down elsewhere and comes back held.
        tools.OnButtonElsewhere(r.bRight, true);
        tools.OnMouse(Mouse(eWorldMouse::Move, 40, 200, !r.bRight), v, kPlentyOfMemory);
        tools.OnMouse(Mouse(r.bRight ? eWorldMouse::RUp : eWorldMouse::LUp, 40, 200), v, kPlentyOfMemory);
        EXPECT_EQ(map.m_vCell, cells);
        EXPECT_FALSE(tools.EndedRightClick());
    }
}

// A right click is a press and a release of the right button on a cell of
// the map inside the view. A right press on a cell let go beside the view
// (the square between the scroll bars, where the cursor is kept to the
// view's corner cell), past the map's edge or left of the window ends no
// right click, so the window opens no menu, on either layer; on the chip
// layer the pick the press began ends there all the same.
TEST(WorldTools, ARightClickEndsWithItsReleaseOnACell)
{
    const struct {
        const char* lpWhere;
        s32 x, y;
        u32 dwMapWidth;
        bool bClick;
        u32 dwPenWidth;  // of the pick from (1, 1)
    } rows[] = {
        {"on the cell pressed", 40, 40, 60, true, 1},
        {"on another cell", 104, 40, 60, true, 3},
        {"beside the view", 646, 486, 60, false, 19},
        {"past the map's edge", 10 * 32 + 5, 40, 8, false, 7},
        {"left of the window", -50, 40, 60, false, 2},
    };
    for (const auto& r : rows)
        for (u32 dwLayer : {cWorldEditState::kLayerChip, cWorldEditState::kLayerEvent}) {
            SCOPED_TRACE(std::string(r.lpWhere) + ", layer " + std::to_string(dwLayer));
            cWorldEditState s;
            cWorldCursor cursor;
            cWorldMap map = MapWithChips(10, r.dwMapWidth, 40);
            u32 bModified = 0;
            cWorldTools tools(s, map, cursor, bModified);
            s.SetLayer(dwLayer);
            const cWorldView v;
            tools.OnMouse(Mouse(eWorldMouse::RDown, 40, 40), v, kPlentyOfMemory);
            EXPECT_FALSE(tools.EndedRightClick());
            tools.OnMouse(Mouse(eWorldMouse::Move, r.x, r.y), v, kPlentyOfMemory);
            tools.OnMouse(Mouse(eWorldMouse::RUp, r.x, r.y), v, kPlentyOfMemory);
            EXPECT_EQ(tools.EndedRightClick(), r.bClick);
            EXPECT_EQ(s.m_bPicking, 0u);
            if (dwLayer == cWorldEditState::kLayerChip) {
                EXPECT_EQ(s.m_dwPenWidth, r.dwPenWidth);
            }
            tools.OnMouse(Mouse(eWorldMouse::Move, 40, 40), v, kPlentyOfMemory);
            EXPECT_FALSE(tools.EndedRightClick()) << "only the release ends it";
        }
}

// Undo and redo asked for while the pen's button is held (Ctrl+Z, Ctrl+Y,
// the toolbar, the menu). One that has a step to take first ends the
// stroke as its release would: the cells painted so far are one step,
// taken back at once, and the rest of the press paints nothing. The click
// before keeps its own step: one undo takes back only it, redo brings back
// exactly what was undone, and a new edit clears it. A redo with nothing to
// redo leaves the stroke going.
TEST(WorldTools, AnUndoInTheMiddleOfAStrokeEndsTheStrokeFirst)
{
    cWorldEditState s;
    cWorldCursor cursor;
    cWorldMap map = MapWithChips(10);
    u32 bModified = 0;
    cWorldTools tools(s, map, cursor, bModified);
    const cWorldView v;
    const auto row = [&] {
        std::string str;
        for (u32 x = 0; x < 8; ++x) str += static_cast<char>('0' + CellOf(map, x, 0));
        return str;
    };
    const auto at = [&](eWorldMouse e, s32 x) {
        tools.OnMouse(Mouse(e, x * 32 + 4, 4, e != eWorldMouse::LUp), v, kPlentyOfMemory);
    };
    tools.SelectChip(0, 32, 0);  // chip 1
    Click(tools, 4, 4);
    tools.SelectChip(0, 64, 0);  // chip 2
    at(eWorldMouse::LDown, 2);
    at(eWorldMouse::Move, 3);
    EXPECT_FALSE(tools.Redo(kPlentyOfMemory)) << "nothing to redo";
    at(eWorldMouse::Move, 4);
    ASSERT_EQ(row(), "10222000");
    bModified = 0;
    EXPECT_TRUE(tools.Undo(kPlentyOfMemory));
    EXPECT_EQ(row(), "10000000") << "the stroke so far taken back";
    EXPECT_EQ(bModified, 1u);
    at(eWorldMouse::Move, 5);
    at(eWorldMouse::Move, 6);
    at(eWorldMouse::LUp, 6);
    EXPECT_EQ(row(), "10000000") << "the rest of the press paints nothing";
    EXPECT_EQ(s.UndoCount(), 1u);
    EXPECT_EQ(s.RedoCount(), 1u);

    EXPECT_TRUE(tools.Undo(kPlentyOfMemory));
    EXPECT_EQ(row(), "00000000") << "the click alone";
    EXPECT_TRUE(tools.Redo(kPlentyOfMemory));
    EXPECT_EQ(row(), "10000000");
    EXPECT_TRUE(tools.Redo(kPlentyOfMemory));
    EXPECT_EQ(row(), "10222000");
    EXPECT_FALSE(tools.Redo(kPlentyOfMemory));
    EXPECT_TRUE(tools.Undo(kPlentyOfMemory));
    Click(tools, 7 * 32 + 4, 4);
    EXPECT_EQ(row(), "10000002");
    EXPECT_EQ(s.RedoCount(), 0u) << "a new edit clears the redo side";
    EXPECT_EQ(s.UndoCount(), 2u);
}

TEST(WorldTools, PaletteRows)
{
    EXPECT_EQ(cWorldTools::ChipRows(0), 1) << "no chips: one empty row, not four billion";
    EXPECT_EQ(cWorldTools::ChipRows(1), 1);
    EXPECT_EQ(cWorldTools::ChipRows(5), 1);
    EXPECT_EQ(cWorldTools::ChipRows(6), 2);
    EXPECT_EQ(cWorldTools::ChipRows(76), 16);
}

TEST(WorldTools, UndoRedoAndClearOnTheMap)
{
    cWorldEditState s;
    cWorldCursor cursor;
    cWorldMap map = MapWithChips(10);
    u32 bModified = 0;
    cWorldTools tools(s, map, cursor, bModified);
    for (s32 n = 1; n <= 4; ++n) {
        tools.SelectChip(0, n * 32, 0);
        Click(tools, 0, 0);
    }
    EXPECT_EQ(CellOf(map, 0, 0), 4u);
    EXPECT_EQ(s.UndoCount(), 3u);
    EXPECT_TRUE(tools.Undo(kPlentyOfMemory));
    EXPECT_EQ(CellOf(map, 0, 0), 3u);
    tools.ClearChips(kPlentyOfMemory);
    EXPECT_EQ(CellOf(map, 0, 0), 0u);
    EXPECT_EQ(s.RedoCount(), 0u);
    EXPECT_TRUE(tools.Undo(kPlentyOfMemory));
    EXPECT_EQ(CellOf(map, 0, 0), 3u);
    EXPECT_TRUE(tools.Redo(kPlentyOfMemory));
    EXPECT_EQ(CellOf(map, 0, 0), 0u);
}

TEST(WorldTools, SettingsWriteOnApplyOnly)
{
    cWorldEditState s;
    cWorldCursor cursor;
    cWorldMap map = MapWithChips(10);
    map.m_vCell[(3u << map.m_dwPitchShift) + 19] = 6;
    map.m_vEvent.resize(2);
    map.m_vEvent[0].m_dwX = 19, map.m_vEvent[0].m_dwY = 3;
    map.m_vEvent[1].m_dwX = 2, map.m_vEvent[1].m_dwY = 2;
    u32 bModified = 0;
    cWorldTools tools(s, map, cursor, bModified);
    Click(tools, 0, 0);
    ASSERT_EQ(s.UndoCount(), 1u);

    // Typed values stay in the copy.
    cWorldMapSettings set = cWorldMapSettings::Of(map);
    set.nWidth = 40;
    set.nInitX = 30;
    EXPECT_EQ(map.m_dwWidth, 20u);
    EXPECT_EQ(map.m_dwInitX, 9u);

    set.ApplyTo(map);
    tools.AfterSettings();
    EXPECT_EQ(map.m_dwPitch, 64u);
    EXPECT_EQ(CellOf(map, 19, 3), 6u) << "cells kept";
    EXPECT_EQ(map.m_dwInitX, 30u);
    EXPECT_EQ(s.UndoCount(), 0u);
    EXPECT_EQ(bModified, 1u);

    set = cWorldMapSettings::Of(map);
    set.nWidth = 25;
    set.ApplyTo(map);
    tools.AfterSettings();
    EXPECT_EQ(map.m_dwInitX, 24u);

    set.nWidth = 5;  // held to the dialog's minimum
    set.nHeight = 1000;
    set.strBackImage.assign(300, 'a');
    set.ApplyTo(map);
    tools.AfterSettings();
    EXPECT_EQ(map.m_dwWidth, 20u);
    EXPECT_EQ(map.m_dwHeight, 150u);
    EXPECT_EQ(map.m_strBackImage.size(), 259u);
    ASSERT_EQ(map.m_vEvent.size(), 2u);

    set.nWidth = 20, set.nHeight = 15;
    set.nInitX = 0;
    set.ApplyTo(map);
    map.m_vEvent[0].m_dwX = 20;  // outside once shrunk
    tools.AfterSettings();
    ASSERT_EQ(map.m_vEvent.size(), 1u);
    EXPECT_EQ(map.m_vEvent[0].m_dwX, 2u);
}

// A file system whose replacing step fails.
class cRefusingFs : public cForwardingFs {
public:
    bool MoveOver(const std::string&, const std::string&) override { return false; }
    bool Rename(const std::string&, const std::string&) override { return false; }
};

// A map of three chips saved to WorldMap.dat, then a cell changed: a save
// that fails keeps the flag and the file's bytes, and tells the one reason.
class FailedWorldSave : public cCoreTest {
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        m_Map = MapWithChips(3);
        ASSERT_TRUE(m_Map.SaveFile(kPath));
        m_Before = ReadFileBytes(kPath);
        m_Map.m_vCell[0] = 2;
        FakeHost().Reset();
    }
    void ExpectRefused(const char* lpWhy)
    {
        EXPECT_FALSE(SaveWorldMap(m_Map, kPath, m_bModified));
        EXPECT_EQ(m_bModified, 1u);
        EXPECT_EQ(ReadFileBytes(kPath), m_Before);
        ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
        EXPECT_EQ(FakeHost().m_Messages[0].strText, std::string("WorldMap.dat の保存に失敗しました！\n") + lpWhy);
    }
    void ExpectSaved()
    {
        EXPECT_TRUE(SaveWorldMap(m_Map, kPath, m_bModified));
        EXPECT_EQ(m_bModified, 0u);
        EXPECT_NE(ReadFileBytes(kPath), m_Before);
    }

    const std::string kPath = "WorldMap.dat";
    cWorldMap m_Map;
    std::vector<u8> m_Before;
    u32 m_bModified = 1;
};

class WorldSave : public cCoreTest {};

TEST_F(FailedWorldSave, KeepsTheFlagAndTheFile)
{
    cRefusingFs refusing;
    cInstalledFs installed(refusing);
    ExpectRefused("ファイルを書き込めませんでした。（ディスクの空きと、フォルダへの書き込みが許可されているかを確かめて下さい）");
    installed.Remove();
    ExpectSaved();
}

// A map file with the read-only mark is not written over; once the mark is
// gone the save works.
TEST_F(FailedWorldSave, AReadOnlyFileIsRefusedWithItsReason)
{
    cReadOnlyMarkFs fs;
    fs.Mark(kPath);
    cInstalledFs installed(fs);
    ExpectRefused("ファイルへの書き込みが許可されていません。（読み取り専用か、変更できないファイルです）");
    fs.Unmark(kPath);
    ExpectSaved();
    installed.Remove();
}

// A file system on which the file can't be opened, as when another
// program holds it.
class cLockedFs : public cForwardingFs {
public:
    explicit cLockedFs(std::string strPath) : m_strPath(std::move(strPath)) {}
    FILE* Open(const std::string& strPath, const char* lpMode) override
    {
        return strPath == m_strPath ? nullptr : cForwardingFs::Open(strPath, lpMode);
    }

private:
    std::string m_strPath;
};

// What the disk holds when the question is answered.
enum class eWorldFile { kSaved, kMissing, kDamaged, kLocked };

TEST_F(WorldSave, CloseQuestion)
{
    const std::string strPath = "WorldMap.dat";
    cWorldMap saved = MapWithChips(3);
    ASSERT_TRUE(saved.SaveFile(strPath));
    const std::vector<u8> savedBytes = ReadFileBytes(strPath);
    const char* const kReloadFailed = "ワールドマップファイル WorldMap.dat の読み込みに失敗しました！\n%s\n"
                                      "編集中のワールドマップはそのままです。";
    const struct {
        u32 bModified;
        int nAnswer;
        bool bRefuse;
        eWorldFile eFile;
        bool bCloses;
        u32 dwCellAfter;  // in memory
        u32 bModifiedAfter;
        const char* lpTold;  // the second message
    } cases[] = {
        {0, kIdYes, false, eWorldFile::kSaved, true, 2, 0, nullptr},  // unmodified: no question
        {1, kIdYes, false, eWorldFile::kSaved, true, 2, 0, nullptr},  // saved
        {1, kIdYes, true, eWorldFile::kSaved, false, 2, 1,
         "WorldMap.dat の保存に失敗しました！\nファイルを書き込めませんでした。（ディスクの空きと、フォルダへの書き込みが許可されているかを確かめて下さい）"},
        {1, kIdNo, false, eWorldFile::kSaved, true, 0, 0, nullptr},  // loaded again
        {1, kIdCancel, false, eWorldFile::kSaved, false, 2, 1, nullptr},
        // The file can't be loaded again: the user hears why, and the
        // changes stay, still to be saved or dropped.
        {1, kIdNo, false, eWorldFile::kMissing, true, 2, 1, "ファイルが見つかりません。"},
        {1, kIdNo, false, eWorldFile::kDamaged, true, 2, 1, "ファイルが壊れています。"},
        {1, kIdNo, false, eWorldFile::kLocked, true, 2, 1,
         "ファイルを開けません。（他のプログラムが使用中か、読み取りが許可されていません）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        ASSERT_TRUE(WriteFileBytes(strPath, savedBytes));
        if (c.eFile == eWorldFile::kMissing) {
            ASSERT_TRUE(FileSystem().RemoveFile(strPath));
        }
        if (c.eFile == eWorldFile::kDamaged) {
            ASSERT_TRUE(WriteFileBytes(strPath, std::vector<u8>(savedBytes.begin(), savedBytes.begin() + 40)));
        }
        cWorldMap map = saved;
        map.m_vCell[0] = 2;
        u32 bModified = c.bModified;
        FakeHost().m_Messages.clear();
        FakeHost().m_Answers = {c.nAnswer, kIdOk};
        cRefusingFs refusing;
        cLockedFs locked(strPath);
        cInstalledFs installed;
        if (c.bRefuse) installed.Install(refusing);
        if (c.eFile == eWorldFile::kLocked) installed.Install(locked);
        EXPECT_EQ(AskSaveWorldMap(nullptr, map, strPath, bModified), c.bCloses);
        installed.Remove();
        EXPECT_EQ(map.m_vCell[0], c.dwCellAfter);
        EXPECT_EQ(bModified, c.bModifiedAfter);
        if (c.eFile == eWorldFile::kSaved) {
            cWorldMap inFile;
            ASSERT_TRUE(inFile.LoadFile(strPath));
            EXPECT_EQ(inFile.m_vCell[0], c.nAnswer == kIdYes && !c.bRefuse && c.bModified ? 2u : 0u);
        }
        const size_t nMessages = (c.bModified ? 1u : 0u) + (c.lpTold ? 1u : 0u);
        ASSERT_EQ(FakeHost().m_Messages.size(), nMessages);
        if (c.bModified) {
            EXPECT_EQ(FakeHost().m_Messages[0].strTitle, "保存確認");
        }
        if (!c.lpTold) continue;
        const std::string strTold = FakeHost().m_Messages[1].strText;
        if (c.bRefuse) EXPECT_EQ(strTold, c.lpTold);
        else EXPECT_EQ(strTold, Format(kReloadFailed, c.lpTold));
        EXPECT_EQ(FakeHost().m_Messages[1].strTitle, "エラー");
    }
}

// The program's end with the map modified asks the same; "いいえ" reads
// nothing again and ends; after a fatal error nothing is asked.
TEST_F(WorldSave, EndOfTheProgramAsksAsClosingTheWindowDoes)
{
    const std::string strPath = "WorldMap.dat";
    const cWorldMap saved = MapWithChips(3);
    const struct {
        u32 bModified;
        int nAnswer;
        bool bFatal;
        bool bEnds;
        u32 dwCellInFile;
        u32 bModifiedAfter;
        size_t nQuestions;
    } cases[] = {
        {0, kIdCancel, false, true, 0, 0, 0},
        {1, kIdYes, false, true, 2, 0, 1},
        {1, kIdNo, false, true, 0, 1, 1},
        {1, kIdCancel, false, false, 0, 1, 1},
        {1, kIdCancel, true, true, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        ASSERT_TRUE(saved.SaveFile(strPath));
        cWorldMap map = saved;
        map.m_vCell[0] = 2;
        u32 bModified = c.bModified;
        FakeHost().m_Messages.clear();
        FakeHost().m_Answers = {c.nAnswer};
        if (c.bFatal) SetFatalError();
        EXPECT_EQ(AskSaveWorldMapAtEnd(nullptr, map, strPath, bModified), c.bEnds);
        ClearFatalErrorForTests();
        EXPECT_EQ(bModified, c.bModifiedAfter);
        EXPECT_EQ(map.m_vCell[0], 2u);
        cWorldMap inFile;
        ASSERT_TRUE(inFile.LoadFile(strPath));
        EXPECT_EQ(inFile.m_vCell[0], c.dwCellInFile);
        ASSERT_EQ(FakeHost().m_Messages.size(), c.nQuestions);
        if (c.nQuestions) {
            EXPECT_EQ(FakeHost().m_Messages[0].strText, "ワールドマップが変更された可能性があります。\n保存しますか？");
        }
    }
}

}  // namespace
