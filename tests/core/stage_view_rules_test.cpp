// Rules of the stage window without a window: the wheel, the start-up view
// origin, the menu and toolbar states, the chara groups in use, the undo
// depth of the stage options, the save questions, and the entry icon
// painter's rectangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "stage_edit_test_util.h"
#include "stage_editor/engine/icon_rects.h"
#include "stage_editor/engine/save_questions.h"
#include "stage_editor/engine/view_rules.h"

namespace {

// Fixture for the view rules; it adds a stage that the save-question tests pass to the question
// functions.
class StageViewRules : public cStageTest {
protected:
    // The content test renews this stage with New() on each row, so no row sees blocks or names
    // placed by an earlier row.
    cStage m_Stage;
};

// Each row gives a wheel delta, a scroll mode and the Ctrl state, with the expected step in cells.
// A forward turn steps back one cell per 120, so 360 gives -3 on x and 1080 in mode 1 gives -9 on
// y. A backward turn steps one cell forward whatever its size. Mode 0 scrolls x and mode 1 scrolls
// y, and Ctrl swaps them. Mode 2 and a delta under one notch, such as 60, give no step.
TEST_F(StageViewRules, WheelScrollsByItsNotchesAlongTheModesAxis)
{
    const struct {
        // The delta is unsigned 16 bits, so backward turns are written as a cast negative value.
        u16 wDelta;
        u32 dwMode;
        bool bCtrl;
        s32 nDx, nDy;
    } rows[] = {
        {120, 0, false, -1, 0},
        {360, 0, false, -3, 0},
        {1080, 1, false, 0, -9},
        {static_cast<u16>(-120), 0, false, 1, 0},   // a backward turn: one cell whatever its size
        {static_cast<u16>(-1200), 1, false, 0, 1},
        {1200, 0, false, 1, 0},                       // 10 notches count as backward
        {120, 0, true, 0, -1},                        // Ctrl turns the axis
        {120, 1, true, -1, 0},
        {120, 2, false, 0, 0},                        // other modes don't scroll
        {60, 0, false, 0, 0},
    };
    for (const auto& r : rows) {
        const cScrollStep s = WheelScroll(r.wDelta, r.dwMode, r.bCtrl);
        // The streamed row fields name the failing row, since one test runs every row.
        EXPECT_EQ(s.nDx, r.nDx) << r.wDelta << " mode " << r.dwMode << " ctrl " << r.bCtrl;
        EXPECT_EQ(s.nDy, r.nDy) << r.wDelta << " mode " << r.dwMode << " ctrl " << r.bCtrl;
    }
}

// The rows imply a view of 20 x 15 cells. The origin is the player cell less 10 and 7, kept
// between 0 and the stage size less the view. For 100,50 on 200 x 60 that gives 90,43. For 199,59
// the upper limits 200 - 20 = 180 and 60 - 15 = 45 apply. For 30,3 on 40 x 12, x is held at 20 and
// y at 0.
TEST_F(StageViewRules, StartOriginCentresThePlayerInsideTheStage)
{
    const struct {
        u32 px, py, w, h;
        s32 x, y;
    } rows[] = {
        {3, 2, 20, 15, 0, 0},
        {100, 50, 200, 60, 90, 43},
        {199, 59, 200, 60, 180, 45},
        {5, 5, 10, 8, 0, 0},    // a stage smaller than the view starts at 0
        {30, 3, 40, 12, 20, 0},
    };
    for (const auto& r : rows) {
        const cCellPoint p = StartOrigin({r.px, r.py}, r.w, r.h);
        EXPECT_EQ(p.nX, r.x) << r.px << "," << r.py << " on " << r.w << "x" << r.h;
        EXPECT_EQ(p.nY, r.y) << r.px << "," << r.py << " on " << r.w << "x" << r.h;
    }
}

// Looks up a command by id in a state list and returns null when it is absent, so callers ASSERT
// on the result before dereferencing it.
const cCommandState* Find(const std::vector<cCommandState>& states, u16 wId)
{
    auto it = std::find_if(states.begin(), states.end(), [wId](const cCommandState& s) { return s.wId == wId; });
    return it == states.end() ? nullptr : &*it;
}

// With no stage open, only the commands that need no stage are enabled. With a stage open, undo
// and redo follow the counts, and the layer item and the shown-stage item are checked.
TEST_F(StageViewRules, MenuAndToolbarFollowTheStageTheLayerAndTheCounts)
{
    cEditorState none;
    // An undo count above zero still leaves Undo disabled, which shows that the item also depends
    // on an open stage.
    none.nUndo = 2;  // a history without a stage still enables nothing
    std::vector<cCommandState> menu = MenuStates(none);
    for (u16 wId : {kCmdNewStage, kCmdOpenStage, kCmdSaveCommon, kCmdDatabase, kCmdWorldMap, kCmdSystem,
                    kCmdProjectOptions, kCmdTestPlayGame, kCmdBitmapTool, kCmdClearAll, kCmdShowCommon, kCmdShowStage,
                    kCmdShowGroups}) {
        ASSERT_TRUE(Find(menu, wId)) << wId;
        EXPECT_TRUE(Find(menu, wId)->bEnabled) << wId;
    }
    for (u16 wId : {kCmdCloseStage, kCmdSaveAs, kCmdSave, kCmdUndo, kCmdRedo, kCmdLayerBlock, kCmdLayerChara,
                    kCmdLayerItem, kCmdClearBlocks, kCmdClearCharas, kCmdClearItems, kCmdStageSettings,
                    kCmdLoadPalette, kCmdSavePalette, kCmdStageOptions, kCmdTestPlay}) {
        ASSERT_TRUE(Find(menu, wId)) << wId;
        EXPECT_FALSE(Find(menu, wId)->bEnabled) << wId;
    }
    std::vector<cCommandState> bar = ToolbarStates(none);
    // The toolbar holds ten buttons; with no stage only new, open and the game test play are
    // enabled, and none is checked.
    ASSERT_EQ(bar.size(), 10u);
    for (const cCommandState& s : bar) {
        const bool bAlways = s.wId == kCmdNewStage || s.wId == kCmdOpenStage || s.wId == kToolTestPlayGame;
        EXPECT_EQ(s.bEnabled, bAlways) << s.wId;
        EXPECT_FALSE(s.bChecked) << s.wId;
    }

    // An open stage on the chara layer with one undo step and no redo step.
    cEditorState open;
    open.bStageOpen = true;
    open.nLayer = kLayerChara;
    open.nUndo = 1;
    open.bStageShown = true;
    menu = MenuStates(open);
    EXPECT_TRUE(Find(menu, kCmdUndo)->bEnabled);
    EXPECT_FALSE(Find(menu, kCmdRedo)->bEnabled);
    EXPECT_TRUE(Find(menu, kCmdLayerChara)->bChecked);
    EXPECT_FALSE(Find(menu, kCmdLayerBlock)->bChecked);
    EXPECT_TRUE(Find(menu, kCmdShowStage)->bChecked);
    EXPECT_FALSE(Find(menu, kCmdShowCommon)->bChecked);
    EXPECT_TRUE(Find(menu, kCmdStageOptions)->bEnabled);
    bar = ToolbarStates(open);
    // cCommandState compares as id, enabled, checked: the chara layer button is enabled and
    // checked, and the item button is enabled but unchecked.
    EXPECT_EQ(*Find(bar, kToolLayerChara), (cCommandState{kToolLayerChara, true, true}));
    EXPECT_EQ(*Find(bar, kToolLayerItem), (cCommandState{kToolLayerItem, true, false}));
    EXPECT_EQ(*Find(bar, kCmdUndo), (cCommandState{kCmdUndo, true, false}));
    EXPECT_EQ(*Find(bar, kCmdRedo), (cCommandState{kCmdRedo, false, false}));
    EXPECT_TRUE(Find(bar, kToolTestPlay)->bEnabled);
}

// Only charas with a graphic, the group flag set and a group number in 0..59 mark their group, so
// of the six charas placed only 12 and 59 count.
TEST_F(StageViewRules, GroupMarksCountInUseCharasOfGroupsInRange)
{
    cStage s;
    // An empty stage marks no group.
    EXPECT_EQ(UsedCharaGroups(s), (std::array<bool, kCharaGroups>{}));
    // Writes a chara with the given graphic and group fields straight into the chara grid cell.
    auto put = [&s](u32 x, u32 y, u16 wGraphic, u8 cHas, u16 wGroup) {
        cEdChara c = Chara(wGraphic);
        c.m_cHasGroup = cHas;
        c.m_wGroupNo = wGroup;
        s.m_vCharaGrid[s.CellOf(x, y)] = c;
    };
    put(1, 1, 3, 1, 12);
    put(2, 1, 3, 1, 59);
    put(3, 1, 3, 1, 60);       // outside 0..59
    put(4, 1, 3, 1, 0xFFFF);   // -1 as stored
    put(5, 1, 0, 1, 7);        // an empty cell's leftovers
    put(6, 1, 3, 0, 8);        // no group
    std::array<bool, kCharaGroups> expected = {};
    expected[12] = expected[59] = true;
    EXPECT_EQ(UsedCharaGroups(s), expected);

    // The check ids run from 1413 for group 1 upward, so 12 gives 1424 and 40 gives 1452. Group 0
    // takes 1453, and groups from 41 on sit one higher: 41 at 1454 and 59 at 1472.
    EXPECT_EQ(GroupCheckId(0), 1453);
    EXPECT_EQ(GroupCheckId(1), 1413);
    EXPECT_EQ(GroupCheckId(12), 1424);
    EXPECT_EQ(GroupCheckId(40), 1452);
    EXPECT_EQ(GroupCheckId(41), 1454);
    EXPECT_EQ(GroupCheckId(59), 1472);
}

TEST_F(StageViewRules, StageOptionsDepthChangeNeedsMemoryOnlyToGrow)
{
    // One undo snapshot's size for a 32 x 15 stage, the unit the free-memory rows are measured in.
    const s64 s = cUndo::SnapshotSize(32, 15);
    const struct {
        s32 nOld, nNew;
        s64 nFree;
        cDepthChange expected;
    } rows[] = {
        {1, 9, s64(1) << 40, {9, true, false}},
        {5, 2, 0, {2, true, false}},
        {3, 3, 0, {3, false, false}},
        {1, 9, s * 16 - 1, {1, false, true}},
        {1, 9, s * 16, {9, true, false}},
        {0, 9, 1024 * s64(1000000000), {9, true, false}},
    };
    // Going from 1 to 9, the limit lies exactly at 16 snapshots: one byte less is refused and
    // keeps depth 1, while exactly 16 is accepted. Shrinking and keeping the depth pass with no
    // free memory, and an equal depth doesn't resize.
    for (const auto& r : rows) {
        const cDepthChange d = DecideDepthChange(r.nOld, r.nNew, s, r.nFree);
        EXPECT_EQ(d.nDepth, r.expected.nDepth) << r.nOld << "->" << r.nNew;
        EXPECT_EQ(d.bResize, r.expected.bResize) << r.nOld << "->" << r.nNew;
        EXPECT_EQ(d.bRefused, r.expected.bRefused) << r.nOld << "->" << r.nNew;
    }
}

// The stage question comes first, then the palette question. Cancel stops and returns false. No
// keeps the flag and goes on. Yes saves and clears the flag. A failed save returns false at once,
// keeps both flags and asks nothing more. Only a true result lets the editor close.
TEST_F(StageViewRules, SaveQuestionsKeepTheEditorOpenUnlessTheWorkIsSafe)
{
    // The expected texts of the two questions, compared with the fake host's recorded messages.
    const char* const kStageQ = "ステージが変更された可能性があります。\n保存しますか？";
    const char* const kCommonQ = "コモンパレットが変更された可能性があります。\n保存しますか？";
    const struct {
        const char* lpWhat;
        u32 bStage, bCommon;
        std::vector<int> answers;
        bool bStageSaves, bCommonSaves;
        bool bResult;
        std::vector<const char*> questions;
        u32 bStageAfter, bCommonAfter;
        int nStageSaves, nCommonSaves;
    } rows[] = {
        {"nothing modified", 0, 0, {}, true, true, true, {}, 0, 0, 0, 0},
        {"cancel the stage", 1, 1, {kIdCancel}, true, true, false, {kStageQ}, 1, 1, 0, 0},
        {"no, then cancel the palette", 1, 1, {kIdNo, kIdCancel}, true, true, false, {kStageQ, kCommonQ}, 1, 1, 0, 0},
        {"yes to both", 1, 1, {kIdYes, kIdYes}, true, true, true, {kStageQ, kCommonQ}, 0, 0, 1, 1},
        {"a failed stage save", 1, 1, {kIdYes}, false, true, false, {kStageQ}, 1, 1, 1, 0},
        {"a failed palette save", 0, 1, {kIdYes}, true, false, false, {kCommonQ}, 0, 1, 0, 1},
        {"no to both", 1, 1, {kIdNo, kIdNo}, true, true, true, {kStageQ, kCommonQ}, 1, 1, 0, 0},
    };
    cCommonPalette common;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        // The fake host is shared, so each row resets it and then queues that row's answers in
        // order.
        FakeHost().Reset();
        FakeHost().m_Answers.assign(r.answers.begin(), r.answers.end());
        cEditState state;
        state.m_bHasPath = 1;
        state.m_bStageModified = r.bStage;
        state.m_bCommonModified = r.bCommon;
        int nStage = 0, nCommon = 0;
        // The two lambdas are the stage and palette save callbacks here; each counts its calls and
        // returns the row's success.
        const bool bResult = AskSaveOnClose(
            nullptr, state, m_Stage, common, [&] { ++nStage; return r.bStageSaves; },
            [&] { ++nCommon; return r.bCommonSaves; });
        // "yes to both" ends with both flags clear and one save each, while "no to both" keeps
        // both flags and saves nothing, yet still returns true.
        EXPECT_EQ(bResult, r.bResult);
        ASSERT_EQ(FakeHost().m_Messages.size(), r.questions.size());
        for (size_t i = 0; i < r.questions.size(); ++i) {
            EXPECT_EQ(FakeHost().m_Messages[i].strText, r.questions[i]);
            EXPECT_EQ(FakeHost().m_Messages[i].strTitle, "保存確認");
            EXPECT_EQ(FakeHost().m_Messages[i].uType, static_cast<u32>(kMbYesNoCancel));
        }
        EXPECT_EQ(state.m_bStageModified, r.bStageAfter);
        EXPECT_EQ(state.m_bCommonModified, r.bCommonAfter);
        EXPECT_EQ(nStage, r.nStageSaves);
        EXPECT_EQ(nCommon, r.nCommonSaves);
    }
    // Without an open stage its flag asks nothing.
    FakeHost().Reset();
    // The save callback here would fail, so a true result with no recorded message shows that no
    // question was asked.
    cEditState closed;
    closed.m_bStageModified = 1;
    EXPECT_TRUE(AskSaveStage(nullptr, closed, m_Stage, [] { return false; }));
    EXPECT_TRUE(FakeHost().m_Messages.empty());
}

// The flags are set by work that may change nothing (a click, a data
// window cancelled, the database window closed): the questions come only
// when saving would write something else than the file holds, as it was
// loaded or last saved.
TEST_F(StageViewRules, SaveQuestionsComeOnlyForWorkThatDiffersFromTheFiles)
{
    const char* const kStageQ = "ステージが変更された可能性があります。\n保存しますか？";
    const char* const kCommonQ = "コモンパレットが変更された可能性があります。\n保存しますか？";
    const struct {
        const char* lpWhat;
        // Each row's change is applied after the saved state is recorded, so it is the very
        // difference the questions must detect.
        std::function<void(cStage&, cCommonPalette&)> change;
        std::vector<const char*> questions;
    } rows[] = {
        {"flags only", [](cStage&, cCommonPalette&) {}, {}},
        {"a placed block", [](cStage& s, cCommonPalette&) { s.m_vBlockGrid[s.CellOf(2, 3)].m_wGraphic = 5; }, {kStageQ}},
        {"a stage setting", [](cStage& s, cCommonPalette&) { s.m_strName = "別名"; }, {kStageQ}},
        {"a common palette entry", [](cStage&, cCommonPalette& c) { c.m_Lists.m_vItem[1].m_strName = "別名"; },
         {kCommonQ}},
        {"a change and its undoing", [](cStage& s, cCommonPalette&) {
             // The cell is then put back to EmptyCell, so the stage matches the recorded one again
             // and no question comes.
             s.m_vCharaGrid[s.CellOf(1, 1)].m_wGraphic = 7;
             s.m_vCharaGrid[s.CellOf(1, 1)] = EmptyCell<cEdChara>();
         }, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        // New() and a fresh palette with EnsureMinimum() give every row the same starting content.
        m_Stage.New();
        cCommonPalette common;
        common.EnsureMinimum();
        cEditState state;
        state.m_bHasPath = 1;
        // Records the current stage and palette as what the files hold; the questions compare
        // against these records.
        state.MarkStageSaved(m_Stage);
        state.MarkCommonSaved(common);
        r.change(m_Stage, common);
        // Both flags are forced on for every row, so a question that is left out can only be
        // decided by the content comparison.
        state.m_bStageModified = state.m_bCommonModified = 1;
        FakeHost().Reset();
        // One No is queued per expected question. Since No attempts no save, closing still returns
        // true even though the callbacks would fail.
        FakeHost().m_Answers.assign(r.questions.size(), kIdNo);
        EXPECT_TRUE(AskSaveOnClose(nullptr, state, m_Stage, common, [] { return false; }, [] { return false; }));
        std::vector<std::string> asked;
        for (const auto& m : FakeHost().m_Messages) asked.push_back(m.strText);
        EXPECT_EQ(asked, std::vector<std::string>(r.questions.begin(), r.questions.end()));
    }
}

// The fixture has two anime sets, the second with invincible, block and fly offsets of 4, 8 and
// 16. It also has three special bitmaps whose widths are listed by sheet.
class IconRects : public cStageTest {
protected:
    IconRects()
    {
        m_AnimeSets.resize(2);
        m_AnimeSets[1].m_dwInvincibleOffset = 4;
        m_AnimeSets[1].m_dwBlockOffset = 8;
        m_AnimeSets[1].m_dwFlyOffset = 16;
        m_Src.lpAnimeSets = &m_AnimeSets;
        m_Src.dwSpecialBitmaps = 3;
        // Widths by sheet index: sheets 2 and 3 are 128 wide, sheet 5 is 64, and the others are 0,
        // which the mark-only rows use as a sheet with no picture.
        m_Src.vSpecialWidth = {0, 0, 128, 128, 0, 64};
    }
    // Builds one expected blit from a source kind, a sheet, a source rectangle and a destination
    // rectangle.
    static cIconBlit Copy(eIconSource e, s32 nSheet, s32 sx, s32 sy, s32 sw, s32 sh, s32 dx, s32 dy, s32 dw, s32 dh)
    {
        cIconBlit b;
        b.eSource = e;
        b.nSheet = nSheet;
        b.nSrcX = sx, b.nSrcY = sy, b.nSrcW = sw, b.nSrcH = sh;
        b.nDstX = dx, b.nDstY = dy, b.nDstW = dw, b.nDstH = dh;
        return b;
    }
    // Copies the blit list into a vector, so that whole lists compare with EXPECT_EQ and print on
    // failure.
    static std::vector<cIconBlit> List(const cIconBlits& b) { return std::vector<cIconBlit>(b.begin(), b.end()); }

    std::vector<cEdAnimeSet> m_AnimeSets;
    cIconSources m_Src;
};

TEST_F(IconRects, EachGraphicKindTakesItsCellOfItsSheet)
{
    const eIconSource S = eIconSource::Slot;
    // Block 17 is copied as a 32 x 32 cell from sheet 1 at 32,64 to the cell position 64,96.
    cEdBlock block = Block(17);
    EXPECT_EQ(List(BlockIconBlits(block, 64, 96, false, m_Src)),
              (std::vector<cIconBlit>{Copy(S, 1, 32, 64, 32, 32, 64, 96, 32, 32)}));
    // At half size a corner marker, 16 x 16 at (x + 16, y).
    EXPECT_EQ(List(BlockIconBlits(block, 0, 0, true, m_Src)),
              (std::vector<cIconBlit>{Copy(S, 1, 32, 64, 32, 32, 16, 0, 16, 16)}));

    // A block of chara graphics, frame 23 and number 16: the right-facing
    // sheet of the second group, column 3.
    block = Block(16);
    block.m_cGraphicKind = 1;
    block.m_wFrame = 23;
    EXPECT_EQ(List(BlockIconBlits(block, 0, 0, false, m_Src)),
              (std::vector<cIconBlit>{Copy(S, 5, 96, 32, 32, 32, 0, 0, 32, 32)}));

    // A chara: its facing picks the sheet, its anime set's offsets move the
    // column.
    cEdChara chara = Chara(31);
    // The expected sheet is written as 2 + 1 + 4. The column is 2 + 4 + 16 cells of 32 pixels: the
    // graphic offset plus the set's invincible and fly offsets, with the block offset 8 left out.
    chara.m_cGraphicKind = 1;
    chara.m_sGraphicOffset = 2;
    chara.m_wAnimeSet = 1;
    chara.m_cFaceRight = 1;
    chara.m_cInvincible = chara.m_cFly = 1;
    EXPECT_EQ(List(CharaIconBlits(chara, 0, 0, false, m_Src)),
              (std::vector<cIconBlit>{Copy(S, 2 + 1 + 4, (2 + 4 + 16) * 32, 32, 32, 32, 0, 0, 32, 32)}));

    // Item kind 2 uses sheet 18 at full size. At half size it uses sheet 19 with the source
    // halved, 64,160 becoming 32,80 at 16 x 16, drawn into the corner.
    cEdItem item = Item(20);
    item.m_cGraphicKind = 2;
    EXPECT_EQ(List(ItemIconBlits(item, 0, 0, false, m_Src)),
              (std::vector<cIconBlit>{Copy(S, 18, 64, 160, 32, 32, 0, 0, 32, 32)}));
    EXPECT_EQ(List(ItemIconBlits(item, 0, 0, true, m_Src)),
              (std::vector<cIconBlit>{Copy(S, 19, 32, 80, 16, 16, 16, 0, 16, 16)}));

    // Small icons: 30 to a column, 16 x 16 in the middle of the cell.
    item.m_cGraphicKind = 3;
    // Number 31 is past the first column of 30, so it falls in the second column at x 32 and the
    // second row at y 16. At full size the 16 x 16 icon is centred at 8,8; at half size it is
    // drawn 8 x 8 at 20,4.
    item.m_wGraphic = 31;
    EXPECT_EQ(List(ItemIconBlits(item, 0, 0, false, m_Src)),
              (std::vector<cIconBlit>{Copy(S, 20, 32, 16, 16, 16, 8, 8, 16, 16)}));
    EXPECT_EQ(List(ItemIconBlits(item, 0, 0, true, m_Src)),
              (std::vector<cIconBlit>{Copy(S, 20, 32, 16, 16, 16, 20, 4, 8, 8)}));
    // Charas of kind 3 take a small-icon sheet of their own, 21 against the item's 20.
    chara.m_cGraphicKind = 3;
    EXPECT_EQ(List(CharaIconBlits(chara, 0, 0, false, m_Src))[0].nSheet, 21);

    // Special bitmaps: 2 x number + facing, frames laid out by the sheet's
    // width.
    chara.m_cGraphicKind = 4;
    // Sheet 2 x 1 + 1 = 3 is 128 wide and so holds four 32-pixel frames a row, which puts offset 5
    // at row 1, column 1, source 32,32.
    chara.m_wGraphic = 1;
    chara.m_cFaceRight = 1;
    chara.m_cInvincible = chara.m_cFly = 0;
    chara.m_sGraphicOffset = 5;
    EXPECT_EQ(List(CharaIconBlits(chara, 0, 0, false, m_Src)),
              (std::vector<cIconBlit>{Copy(eIconSource::Special, 3, 32, 32, 32, 32, 0, 0, 32, 32)}));
}

// The overlay mark is the icon number drawn from sheet 22; whenever the graphic can't be drawn,
// only the mark remains.
TEST_F(IconRects, ANumberPastItsSheetsDrawsOnlyTheMarkAndZeroDrawsNothing)
{
    // Icon 17 takes the same cell, 32,64, that block 17 took on sheet 1, here on sheet 22.
    const cIconBlit kMark = Copy(eIconSource::Slot, 22, 32, 64, 32, 32, 0, 0, 32, 32);
    // Graphic 999 lies past the chara sheets, both for a chara and for a block of chara graphics.
    cEdChara chara = Chara(999);
    chara.m_cGraphicKind = 1;
    chara.m_wAnimeSet = 1;
    chara.m_cIconShow = 1;
    chara.m_wIcon = 17;
    EXPECT_EQ(List(CharaIconBlits(chara, 0, 0, false, m_Src)), std::vector<cIconBlit>{kMark});
    cEdBlock block = Block(999);
    block.m_cGraphicKind = 1;
    block.m_cIconShow = 1;
    block.m_wIcon = 17;
    EXPECT_EQ(List(BlockIconBlits(block, 0, 0, false, m_Src)), std::vector<cIconBlit>{kMark});

    // Each row breaks one lookup. Graphic 120 lands on sheet 18. Set 2 is past the two anime sets.
    // A facing of 2 is neither 0 nor 1. Number 3 is past the three special bitmaps. Number 2 gives
    // sheet 4, whose width is 0. Kind 7 is unknown.
    const struct {
        const char* lpWhat;
        u8 cKind;
        u16 wGraphic;
        u16 wAnimeSet;
        u8 cFacing;
    } markOnly[] = {
        {"chara sheet 18", 1, 120, 1, 0},
        {"anime set past the table", 1, 3, 2, 0},
        {"a facing of 2", 1, 3, 1, 2},
        {"special bitmap past the table", 4, 3, 1, 0},
        {"special bitmap without a picture", 4, 2, 1, 0},
        {"an unknown kind", 7, 3, 1, 0},
    };
    for (const auto& r : markOnly) {
        chara.m_cGraphicKind = r.cKind;
        chara.m_wGraphic = r.wGraphic;
        chara.m_wAnimeSet = r.wAnimeSet;
        chara.m_cFaceRight = r.cFacing;
        EXPECT_EQ(List(CharaIconBlits(chara, 0, 0, false, m_Src)), std::vector<cIconBlit>{kMark}) << r.lpWhat;
    }

    // Graphic number 0 draws nothing, not even its mark; without the overlay
    // flag no mark is drawn.
    chara.m_cGraphicKind = 1;
    // Number 0 gives an empty list even with the overlay flag on.
    chara.m_wGraphic = 0;
    EXPECT_EQ(CharaIconBlits(chara, 0, 0, false, m_Src).size(), 0u);
    // With a drawable graphic and the overlay flag off, the list holds just the graphic's blit.
    chara.m_wGraphic = 3;
    chara.m_cFaceRight = 0;
    chara.m_cIconShow = 0;
    EXPECT_EQ(CharaIconBlits(chara, 0, 0, false, m_Src).size(), 1u);
    // No record: only the mark (the painter's own rule for charas).
    EXPECT_EQ(IconBlits(1, 1, 3, 0, nullptr, true, 17, 0, 0, false, m_Src).size(), 1u);
}

}  // namespace
