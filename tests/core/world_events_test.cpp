// The world map's events without windows: finding, placing and removing
// them, free world numbers, the pen on the event layer with its three
// options, the popup menu's commands and the event dialog's enabling rules.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "data/world_edit_state.h"
#include "data/world_map.h"
#include "world_map/engine/event_page_rules.h"
#include "world_map/engine/world_tools.h"
#include "support/test_env.h"

namespace {


cWorldPage WorldPage(u32 dwNumber, u32 dwType = cWorldPage::kTypeWorld)
{
    cWorldPage p;
    p.m_dwType = dwType;
    p.m_dwWorldNo = dwNumber;
    return p;
}

cWorldEvent EventAt(u32 x, u32 y, const std::string& strName, std::vector<cWorldPage> pages = {cWorldPage()})
{
    cWorldEvent ev(strName);
    ev.m_dwX = x;
    ev.m_dwY = y;
    ev.m_vPage = std::move(pages);
    return ev;
}

std::vector<std::string> Names(const cWorldMap& map)
{
    std::vector<std::string> names;
    for (const cWorldEvent& ev : map.m_vEvent) names.push_back(ev.m_strName);
    return names;
}

TEST(WorldEvents, FindPlaceAndRemoveByCell)
{
    cWorldMap map;
    map.m_vEvent = {EventAt(1, 1, "a"), EventAt(2, 1, "b"), EventAt(1, 1, "c")};
    EXPECT_EQ(map.FindEventAt(1, 1), 0) << "the first in vector order";
    EXPECT_EQ(map.FindEventAt(2, 1), 1);
    EXPECT_EQ(map.FindEventAt(3, 3), -1);
    EXPECT_TRUE(map.HasEventAt(2, 1));
    EXPECT_FALSE(map.HasEventAt(1, 2));

    // Placing replaces every event of the cell and appends a copy there.
    const struct {
        u32 x, y;
        std::vector<std::string> after;
    } places[] = {
        {1, 1, {"b", "new"}},
        {4, 4, {"a", "b", "c", "new"}},
    };
    for (const auto& c : places) {
        cWorldMap m = map;
        const cWorldEvent ev = EventAt(9, 9, "new");
        const size_t n = m.PlaceEvent(ev, c.x, c.y);
        EXPECT_EQ(Names(m), c.after);
        EXPECT_EQ(n, m.m_vEvent.size() - 1);
        EXPECT_EQ(m.m_vEvent.back().m_dwX, c.x);
        EXPECT_EQ(m.m_vEvent.back().m_dwY, c.y);
    }
    // An event of the vector placed onto its own cell stays one event.
    {
        cWorldMap m = map;
        m.PlaceEvent(m.m_vEvent[1], 2, 1);
        EXPECT_EQ(Names(m), (std::vector<std::string>{"a", "c", "b"}));
    }

    cWorldMap m = map;
    EXPECT_TRUE(m.RemoveEventsAt(1, 1));
    EXPECT_EQ(Names(m), std::vector<std::string>{"b"});
    EXPECT_FALSE(m.RemoveEventsAt(1, 1));
    m = map;
    for (s32 n : {-1, 3, 99}) EXPECT_FALSE(m.RemoveEvent(n)) << n;
    EXPECT_TRUE(m.RemoveEvent(1));
    EXPECT_EQ(Names(m), (std::vector<std::string>{"a", "c"}));
}

TEST(WorldEvents, NextWorldNumber)
{
    const struct {
        const char* lpName;
        std::vector<cWorldEvent> events;
        s32 nExcluded;
        u32 dwNext;
    } cases[] = {
        {"empty map", {}, -1, 1},
        {"1 and 2 taken", {EventAt(0, 0, "", {WorldPage(1)}), EventAt(1, 0, "", {WorldPage(2)})}, -1, 3},
        {"a gap", {EventAt(0, 0, "", {WorldPage(1), WorldPage(3)})}, -1, 2},
        {"the excluded event's numbers are free",
         {EventAt(0, 0, "", {WorldPage(1)}), EventAt(1, 0, "", {WorldPage(2)})}, 0, 1},
        {"roads and walls hold no number",
         {EventAt(0, 0, "", {WorldPage(1, cWorldPage::kTypeRoad), WorldPage(2, cWorldPage::kTypeWall)})}, -1, 1},
        {"numbers beyond 999 are ignored", {EventAt(0, 0, "", {WorldPage(1000), WorldPage(0xFFFFFFFF)})}, -1, 1},
    };
    for (const auto& c : cases) {
        cWorldMap map;
        map.m_vEvent = c.events;
        EXPECT_EQ(map.NextWorldNumber(c.nExcluded), c.dwNext) << c.lpName;
    }
    // 999 other "ワールド" pages numbered 1..999: none is left, until the one
    // holding 500 is excluded.
    cWorldMap full;
    for (u32 n = 1; n <= 999; ++n) full.m_vEvent.push_back(EventAt(n % 20, n / 20, "", {WorldPage(n)}));
    EXPECT_EQ(full.NextWorldNumber(-1), 0u);
    EXPECT_EQ(full.NextWorldNumber(499), 500u);
}

TEST(WorldEvents, AssignWorldNumbersGivesOneNumberToAnEvent)
{
    cWorldMap map;
    map.m_vEvent = {EventAt(0, 0, "", {WorldPage(1)}), EventAt(1, 0, "", {WorldPage(3)})};
    cWorldEvent ev = EventAt(5, 5, "", {WorldPage(0), WorldPage(77, cWorldPage::kTypeRoad), WorldPage(9)});
    map.AssignWorldNumbers(ev, -1);
    EXPECT_EQ(ev.m_vPage[0].m_dwWorldNo, 2u);
    EXPECT_EQ(ev.m_vPage[1].m_dwWorldNo, 77u) << "a road keeps its value";
    EXPECT_EQ(ev.m_vPage[2].m_dwWorldNo, 2u) << "the pages of one event share the number";
    map.AssignWorldNumbers(ev, 0);
    EXPECT_EQ(ev.m_vPage[0].m_dwWorldNo, 1u);
}

// The pen on the event layer: a map with one template chosen, the options
// and a dialog that answers as told and counts its openings.
struct cEventRig {
    cWorldMap map;
    cWorldEditState state;
    cWorldCursor cursor;
    u32 bModified = 0;
    cWorldTools tools{state, map, cursor, bModified};
    u32 adwOptions[kEventOptions] = {0, 0, 0};
    int nDialogs = 0;
    int nAnswer = 1;
    std::vector<bool> vNew;

    cEventRig()
    {
        map.m_vChip.resize(10);
        cWorldEvent tmpl("テンプレート");
        tmpl.m_vPage = {WorldPage(0), WorldPage(0)};
        map.m_vTemplate = {tmpl};
        state.Init(map.m_vTemplate);
        state.SetLayer(cWorldEditState::kLayerEvent);
        tools.SetEventOptions(adwOptions);
        // The dialog's OK records the step and writes the event back.
        tools.SetEventDialog([this](cWorldEvent& ev, bool bNew) {
            ++nDialogs;
            vNew.push_back(bNew);
            if (nAnswer != 1) return nAnswer;
            state.RecordUndo(map, kPlentyOfMemory);
            ev.m_strName += "*";
            return 1;
        });
    }
    void Click(u32 x, u32 y)
    {
        const s32 px = static_cast<s32>(x) * 32 + 4, py = static_cast<s32>(y) * 32 + 4;
        tools.OnMouse({eWorldMouse::LDown, px, py, true}, {}, kPlentyOfMemory);
        tools.OnMouse({eWorldMouse::LUp, px, py, false}, {}, kPlentyOfMemory);
    }
    void Drag(std::vector<std::pair<u32, u32>> cells)
    {
        bool bFirst = true;
        for (auto [x, y] : cells) {
            const s32 px = static_cast<s32>(x) * 32 + 4, py = static_cast<s32>(y) * 32 + 4;
            tools.OnMouse({bFirst ? eWorldMouse::LDown : eWorldMouse::Move, px, py, true}, {}, kPlentyOfMemory);
            bFirst = false;
        }
        tools.OnMouse({eWorldMouse::LUp, 0, 0, false}, {}, kPlentyOfMemory);
    }
};

TEST(WorldEventPen, OptionsAndCells)
{
    const struct {
        const char* lpName;
        u32 bEditPlaced, bEditFirst, bNumber;
        bool bOccupied;
        int nAnswer;
        int nDialogs;
        std::vector<std::string> names;
        u32 dwNumber;  // of the event at (2, 2) afterwards
    } cases[] = {
        {"no option, empty cell", 0, 0, 0, false, 1, 0, {"x", "テンプレート"}, 0},
        {"no option, occupied cell: replaced", 0, 0, 0, true, 1, 0, {"x", "テンプレート"}, 0},
        {"numbering, empty cell", 0, 0, 1, false, 1, 0, {"x", "テンプレート"}, 2},
        {"numbering reuses the replaced event's number", 0, 0, 1, true, 1, 0, {"x", "テンプレート"}, 2},
        {"edit first, OK", 0, 1, 1, false, 1, 1, {"x", "テンプレート*"}, 2},
        {"edit first, Cancel", 0, 1, 1, false, 0, 1, {"x"}, 0},
        {"edit first on an occupied cell, Cancel", 0, 1, 0, true, 0, 1, {"x", "old"}, 2},
        {"edit placed, empty cell: placed at once", 1, 0, 0, false, 1, 0, {"x", "テンプレート"}, 0},
        {"edit placed, occupied cell: the event edited", 1, 0, 1, true, 1, 1, {"x", "old*"}, 2},
        {"edit placed beats edit first", 1, 1, 1, true, 1, 1, {"x", "old*"}, 2},
        {"edit placed and first, empty cell", 1, 1, 1, false, 1, 1, {"x", "テンプレート*"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpName);
        cEventRig rig;
        rig.adwOptions[kOptEditPlaced] = c.bEditPlaced;
        rig.adwOptions[kOptEditBeforePlace] = c.bEditFirst;
        rig.adwOptions[kOptAutoNumber] = c.bNumber;
        rig.nAnswer = c.nAnswer;
        rig.map.m_vEvent = {EventAt(0, 0, "x", {WorldPage(1)})};
        if (c.bOccupied) rig.map.m_vEvent.push_back(EventAt(2, 2, "old", {WorldPage(2)}));
        rig.Click(2, 2);
        EXPECT_EQ(rig.nDialogs, c.nDialogs);
        EXPECT_EQ(Names(rig.map), c.names);
        const s32 n = rig.map.FindEventAt(2, 2);
        if (n >= 0) {
            for (const cWorldPage& p : rig.map.m_vEvent[size_t(n)].m_vPage) EXPECT_EQ(p.m_dwWorldNo, c.dwNumber);
        }
        EXPECT_EQ(rig.bModified, 1u);
        // One undo step when something changed, and it restores the map.
        const bool bChanged = c.names != (c.bOccupied ? std::vector<std::string>{"x", "old"} : std::vector<std::string>{"x"});
        EXPECT_EQ(rig.state.UndoCount(), bChanged ? 1u : 0u);
        if (bChanged) {
            rig.state.Undo(rig.map.m_vCell, rig.map.m_vEvent, kPlentyOfMemory);
            EXPECT_EQ(Names(rig.map), c.bOccupied ? (std::vector<std::string>{"x", "old"}) : std::vector<std::string>{"x"});
        }
    }
}

TEST(WorldEventPen, DragPlacesOnEveryCellAndNoTemplatePlacesNothing)
{
    cEventRig rig;
    rig.adwOptions[kOptAutoNumber] = 1;
    rig.Drag({{1, 1}, {2, 1}, {2, 1}, {3, 2}});
    ASSERT_EQ(rig.map.m_vEvent.size(), 3u);
    std::set<u32> numbers;
    for (const cWorldEvent& ev : rig.map.m_vEvent) numbers.insert(ev.m_vPage[0].m_dwWorldNo);
    EXPECT_EQ(numbers, (std::set<u32>{1, 2, 3})) << "each cell its own number";
    EXPECT_EQ(rig.state.UndoCount(), 1u) << "the press records one step";
    // A move without the button places nothing.
    rig.tools.OnMouse({eWorldMouse::Move, 5 * 32, 5 * 32, false}, {}, kPlentyOfMemory);
    EXPECT_EQ(rig.map.m_vEvent.size(), 3u);
    // Outside the map: nothing.
    rig.map.SetSize(4, 4);
    rig.Click(6, 6);
    EXPECT_EQ(rig.map.m_vEvent.size(), 3u);
    EXPECT_EQ(rig.state.UndoCount(), 1u);
    // Nor does a drag begun past the map's edge, on the cells it crosses.
    rig.Drag({{6, 0}, {3, 0}, {3, 3}});
    EXPECT_EQ(rig.map.m_vEvent.size(), 3u);
    EXPECT_EQ(rig.state.UndoCount(), 1u);

    // No template chosen.
    cEventRig none;
    none.state.m_nSelIndex = -1;
    none.state.m_dwPenWidth = none.state.m_dwPenHeight = 0;
    none.Click(1, 1);
    EXPECT_TRUE(none.map.m_vEvent.empty());
    EXPECT_EQ(none.state.UndoCount(), 0u);
}

// An undo while the pen's button is held ends the drag first: the events
// placed so far are one step, taken back at once, and the rest of the
// press places nothing; the click before keeps its own step.
TEST(WorldEventPen, AnUndoInTheMiddleOfADragEndsTheDragFirst)
{
    cEventRig rig;
    const auto at = [&](eWorldMouse e, s32 x) {
        rig.tools.OnMouse({e, x * 32 + 4, 4, e != eWorldMouse::LUp}, {}, kPlentyOfMemory);
    };
    const auto cells = [&] {
        std::string str;
        for (u32 x = 0; x < 6; ++x) str += rig.map.HasEventAt(x, 0) ? 'e' : '.';
        return str;
    };
    rig.Click(0, 0);
    at(eWorldMouse::LDown, 2);
    at(eWorldMouse::Move, 3);
    ASSERT_EQ(cells(), "e.ee..");
    EXPECT_TRUE(rig.tools.Undo(kPlentyOfMemory));
    EXPECT_EQ(cells(), "e.....");
    at(eWorldMouse::Move, 4);
    at(eWorldMouse::Move, 5);
    at(eWorldMouse::LUp, 5);
    EXPECT_EQ(cells(), "e.....") << "the rest of the press places nothing";
    EXPECT_EQ(rig.state.UndoCount(), 1u);
    EXPECT_EQ(rig.state.RedoCount(), 1u);
    EXPECT_TRUE(rig.tools.Undo(kPlentyOfMemory));
    EXPECT_EQ(cells(), "......");
    EXPECT_TRUE(rig.tools.Redo(kPlentyOfMemory));
    EXPECT_TRUE(rig.tools.Redo(kPlentyOfMemory));
    EXPECT_EQ(cells(), "e.ee..");
}

// A press beside the view (the square between the scroll bars, below and
// right of the view's corner cell, where an event stands), or on another
// control or window, places nothing, opens no dialog and marks nothing
// modified, whatever the options; nor do its moves into the view with the
// button held and its release, and a right release there ends no right
// click, so the window opens no popup.
TEST(WorldEventPen, APressElsewhereThanOnACellPlacesAndOpensNothing)
{
    const struct {
        const char* lpName;
        eEventOption eOption;
    } rows[] = {
        {"placed at once", kOptAutoNumber},
        {"the placed event edited", kOptEditPlaced},
        {"edited before it is placed", kOptEditBeforePlace},
    };
    for (const auto& r : rows)
        for (bool bBeside : {true, false}) {
            SCOPED_TRACE(std::string(r.lpName) + (bBeside ? ", beside the view" : ", on another window"));
            cEventRig rig;
            rig.map.SetSize(30, 20);
            rig.adwOptions[r.eOption] = 1;
            rig.map.m_vEvent = {EventAt(19, 14, "corner", {WorldPage(1)})};
            const cWorldView v;
            const s32 xBeside = v.nWidth + 6, yBeside = v.nHeight + 6, xCorner = 19 * 32 + 4, yCorner = 14 * 32 + 4;
            for (bool bRight : {false, true}) {
                const eWorldMouse ePress = bRight ? eWorldMouse::RDown : eWorldMouse::LDown;
                if (bBeside) EXPECT_FALSE(rig.tools.OnMouse({ePress, xBeside, yBeside, !bRight}, v, kPlentyOfMemory));
                else rig.tools.OnButtonElsewhere(bRight, true);
                EXPECT_FALSE(rig.tools.OnMouse({eWorldMouse::Move, 18 * 32 + 4, yCorner, !bRight}, v, kPlentyOfMemory));
                EXPECT_FALSE(rig.tools.OnMouse({eWorldMouse::Move, xCorner, yCorner, !bRight}, v, kPlentyOfMemory));
                EXPECT_FALSE(rig.tools.OnMouse({bRight ? eWorldMouse::RUp : eWorldMouse::LUp, xCorner, yCorner}, v,
                                               kPlentyOfMemory));
                EXPECT_FALSE(rig.tools.EndedRightClick()) << "the window opens no popup for it";
            }
            EXPECT_EQ(rig.nDialogs, 0);
            EXPECT_EQ(Names(rig.map), std::vector<std::string>{"corner"});
            EXPECT_EQ(rig.state.UndoCount(), 0u);
            EXPECT_EQ(rig.bModified, 0u);
            // A click on a cell of the view acts as ever, and a right click
            // there opens the popup.
            rig.Click(19, 14);
            EXPECT_EQ(rig.bModified, 1u);
            EXPECT_NE(Names(rig.map), std::vector<std::string>{"corner"});
            rig.tools.OnMouse({eWorldMouse::RDown, xCorner, yCorner, false}, v, kPlentyOfMemory);
            rig.tools.OnMouse({eWorldMouse::RUp, xCorner, yCorner}, v, kPlentyOfMemory);
            EXPECT_TRUE(rig.tools.EndedRightClick());
        }
}

TEST(WorldEventPopup, ItemsAndCommands)
{
    cEventRig rig;
    rig.adwOptions[kOptAutoNumber] = 1;
    rig.map.m_vEvent = {EventAt(1, 1, "a", {WorldPage(1)}), EventAt(2, 2, "b", {WorldPage(2)})};
    const auto at = [&](u32 x, u32 y) { rig.tools.CellAt({}, static_cast<s32>(x) * 32 + 3, static_cast<s32>(y) * 32 + 3); };

    // Items by the event under the cursor and the clipboard.
    at(3, 3);
    cEventPopup popup = rig.tools.OpenEventPopup();
    EXPECT_FALSE(popup.bHasEvent);
    EXPECT_FALSE(popup.bCanPaste);
    EXPECT_EQ(rig.cursor.m_dwCommandStep, 1u);
    EXPECT_FALSE(rig.tools.CopyEvent());
    EXPECT_FALSE(rig.tools.CutEvent(kPlentyOfMemory));
    EXPECT_FALSE(rig.tools.DeleteEvent(kPlentyOfMemory));
    EXPECT_FALSE(rig.tools.PasteEvent(kPlentyOfMemory));
    EXPECT_EQ(rig.state.UndoCount(), 0u);
    EXPECT_EQ(rig.cursor.m_dwCommandStep, 2u);

    at(1, 1);
    popup = rig.tools.OpenEventPopup();
    EXPECT_TRUE(popup.bHasEvent);
    EXPECT_TRUE(rig.tools.CopyEvent());
    EXPECT_EQ(rig.state.m_ClipEvent.m_strName, "a");
    EXPECT_EQ(rig.state.UndoCount(), 0u) << "copying changes no map";
    at(2, 2);
    popup = rig.tools.OpenEventPopup();
    EXPECT_TRUE(popup.bCanPaste);

    // Paste onto the occupied cell: replaced, and numbering reuses the
    // replaced event's number.
    EXPECT_TRUE(rig.tools.PasteEvent(kPlentyOfMemory));
    EXPECT_EQ(Names(rig.map), (std::vector<std::string>{"a", "a"}));
    EXPECT_EQ(rig.map.m_vEvent[1].m_vPage[0].m_dwWorldNo, 2u);
    EXPECT_EQ(rig.state.UndoCount(), 1u);

    // Cut: gone from the map, in the clipboard, one step.
    at(1, 1);
    rig.tools.OpenEventPopup();
    rig.map.m_vEvent[0].m_strName = "a1";
    EXPECT_TRUE(rig.tools.CutEvent(kPlentyOfMemory));
    EXPECT_EQ(rig.state.m_ClipEvent.m_strName, "a1");
    EXPECT_EQ(Names(rig.map), std::vector<std::string>{"a"});
    EXPECT_EQ(rig.state.UndoCount(), 2u);

    // The current event is found again on its cell after the vector moved.
    at(2, 2);
    rig.tools.OpenEventPopup();
    rig.map.m_vEvent.insert(rig.map.m_vEvent.begin(), EventAt(7, 7, "moved in"));
    EXPECT_EQ(rig.tools.CurrentEvent(), 1);
    EXPECT_TRUE(rig.tools.EditEvent());
    EXPECT_EQ(rig.map.m_vEvent[1].m_strName, "a*");
    EXPECT_FALSE(rig.vNew.back());

    // Delete.
    EXPECT_TRUE(rig.tools.DeleteEvent(kPlentyOfMemory));
    EXPECT_EQ(Names(rig.map), std::vector<std::string>{"moved in"});

    // New: numbered, edited as new, placed on OK only.
    at(4, 4);
    rig.tools.OpenEventPopup();
    rig.nAnswer = 0;
    EXPECT_FALSE(rig.tools.NewEvent());
    EXPECT_FALSE(rig.map.HasEventAt(4, 4));
    rig.nAnswer = 1;
    EXPECT_TRUE(rig.tools.NewEvent());
    EXPECT_TRUE(rig.vNew.back());
    const s32 n = rig.map.FindEventAt(4, 4);
    ASSERT_GE(n, 0);
    EXPECT_EQ(rig.map.m_vEvent[size_t(n)].m_strName, "*");
    EXPECT_EQ(rig.map.m_vEvent[size_t(n)].m_vPage[0].m_dwWorldNo, 1u);
}

TEST(EventPageRules, TypeVariationAndCondition)
{
    using E = eFieldsState;
    const struct {
        u32 dwType, bChange;
        int nCond;
        bool bCond;
        E eWorld, eChange;
        bool bClear;
    } cases[] = {
        {cWorldPage::kTypeWorld, 0, 0, false, E::Enabled, E::Disabled, false},
        {cWorldPage::kTypeWorld, 1, 0, false, E::Enabled, E::Enabled, false},
        {cWorldPage::kTypeWorld, 1, 5, true, E::Enabled, E::Enabled, false},
        {cWorldPage::kTypeRoad, 1, 1, true, E::Disabled, E::Disabled, true},
        {cWorldPage::kTypeWall, 0, -1, false, E::Disabled, E::Disabled, true},
        {7, 1, 2, true, E::Unchanged, E::Unchanged, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dwType << " " << c.bChange << " " << c.nCond);
        const cEventPageEnabling e = EventPageEnabling(c.dwType, c.bChange, c.nCond);
        EXPECT_EQ(e.bCondition, c.bCond);
        EXPECT_EQ(e.eWorld, c.eWorld);
        EXPECT_EQ(e.eChangeVar, c.eChange);
        EXPECT_EQ(e.bClearWorldNo, c.bClear);
    }
    EXPECT_EQ(EventPageRowText(WorldPage(12)), "ワールド番号 12");
    EXPECT_EQ(EventGraphicItems(16 * 32 + 5), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9",
                                                                       "10", "11", "12", "13", "14", "15", "16"}));
    EXPECT_TRUE(EventGraphicItems(0).empty());
    const std::vector<std::string> cond = CondVarItems(), change = ChangeVarItems();
    ASSERT_GE(cond.size(), 2u);
    EXPECT_EQ(cond[0], "変数条件なし");
    EXPECT_EQ(std::vector<std::string>(cond.begin() + 1, cond.end()), change);
    EXPECT_EQ(change[0].substr(0, 4), "001 ");
}

}  // namespace
