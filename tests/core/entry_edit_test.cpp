// The entry data windows' working side: stepping through a palette list
// with wrap, the write-back by source (undo record, palette list,
// inheritance refresh, modified flags), Cancel after stepping, the one-flow
// minimum of a chara, and the page rules as data: the block actions' X, the
// greying rows, what the edit kind offers and the graphic limits.
#include <gtest/gtest.h>

#include "data/common_palette.h"
#include "data/palette_set.h"
#include "entry_editors/rules/entry_edit.h"
#include "entry_editors/rules/entry_rules.h"
#include "stage_edit_test_util.h"

namespace {

TEST(EntryStep, WrapsIntoTheEntriesAfterEntryZero)
{
    const struct {
        s32 nIndex, nStep;
        size_t nCount;
        s32 nExpected;
    } kCases[] = {
        {4, +1, 5, 1},  // forward from the last entry
        {1, -1, 5, 4},  // back from entry 1
        {2, +1, 5, 3},
        {3, -1, 5, 2},
        {1, +1, 2, 1},  // two entries stay on entry 1
        {1, -1, 2, 1},
        {0, +1, 1, 0},  // one entry doesn't move
        {0, -1, 1, 0},
        {0, -1, 0, 0},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(WrapEntryIndex(c.nIndex, c.nStep, c.nCount), c.nExpected)
            << c.nIndex << " " << c.nStep << " of " << c.nCount;
}

class EntryEdit : public cEditTest {
protected:
    void SetUp() override
    {
        cEditTest::SetUp();
        m_Stage.m_Palette.m_vBlock.clear();
        m_Common.m_Lists.m_vBlock.clear();
        for (u16 i = 0; i < 5; ++i) {
            m_Stage.m_Palette.m_vBlock.push_back(Named(Block(static_cast<u16>(10 + i)), "s", i));
            m_Common.m_Lists.m_vBlock.push_back(Named(Block(static_cast<u16>(20 + i)), "c", i));
        }
    }
    static cEdBlock Named(cEdBlock b, const char* lpPrefix, u16 i)
    {
        b.m_strName = std::string(lpPrefix) + std::to_string(i);
        return b;
    }
    // The opener's part: the source in the edit state.
    void Open(s32 nKind, cEdBlock* lpEntry, s32 nIndex = 0)
    {
        m_State.m_nEntryEditMode = nKind;
        m_State.m_lpEditBlock = lpEntry;
        m_State.m_nPaletteIndex = nIndex;
    }
    std::vector<std::string> Names(const std::vector<cEdBlock>& list) const
    {
        std::vector<std::string> names;
        for (const cEdBlock& b : list) names.push_back(b.m_strName);
        return names;
    }

    cCommonPalette m_Common;
};

// The edits of every entry stepped to go back with the whole list; only
// that side's flag is set.
TEST_F(EntryEdit, PaletteEntriesSteppedToAreWrittenBackWithTheList)
{
    for (s32 nKind : {kEditStagePalette, kEditCommonPalette}) {
        SCOPED_TRACE(nKind);
        const bool bStage = nKind == kEditStagePalette;
        std::vector<cEdBlock>& list = bStage ? m_Stage.m_Palette.m_vBlock : m_Common.m_Lists.m_vBlock;
        const std::vector<cEdBlock> before = list;
        m_State.m_bStageModified = m_State.m_bCommonModified = 0;
        Open(nKind, &list[4], 4);
        cEntryEdit<cEdBlock> edit(m_State, m_Stage, m_Common, 1);
        EXPECT_EQ(edit.Page(0).m_strName, before[4].m_strName);
        edit.Page(0).m_strName = "four";
        ASSERT_TRUE(edit.Step(0, +1));
        EXPECT_EQ(m_State.m_nPaletteIndex, 1);
        EXPECT_EQ(edit.Page(0).m_strName, before[1].m_strName);
        EXPECT_EQ(m_State.m_lpEditBlock, &edit.List()[1]);
        EXPECT_EQ(Names(list), Names(before)) << "stepping writes nothing back";
        edit.Page(0).m_strName = "one";
        edit.WriteBack(edit.Page(0));
        std::vector<std::string> expected = Names(before);
        expected[4] = "four";
        expected[1] = "one";
        EXPECT_EQ(Names(list), expected);
        EXPECT_EQ(m_State.m_bStageModified, bStage ? 1u : 0u);
        EXPECT_EQ(m_State.m_bCommonModified, bStage ? 0u : 1u);
    }
    EXPECT_EQ(m_State.m_lpEditBlock, nullptr) << "no pointer into a list copy outlives it";
}

TEST_F(EntryEdit, CancelAfterSteppingWritesNothing)
{
    const std::vector<cEdBlock> before = m_Stage.m_Palette.m_vBlock;
    {
        Open(kEditStagePalette, &m_Stage.m_Palette.m_vBlock[1], 1);
        cEntryEdit<cEdBlock> edit(m_State, m_Stage, m_Common, 1);
        for (int i = 0; i < 6; ++i) {
            edit.Page(0).m_strName = "x" + std::to_string(i);
            ASSERT_TRUE(edit.Step(0, -1));
        }
        EXPECT_EQ(m_State.m_nPaletteIndex, 3);
    }
    EXPECT_EQ(Names(m_Stage.m_Palette.m_vBlock), Names(before));
    EXPECT_EQ(m_State.m_bStageModified, 0u);
    EXPECT_EQ(m_State.m_lpEditBlock, nullptr);
}

// A placed entry goes back after an undo record of its layer, which takes
// it back; a default sets no flag; neither steps.
TEST_F(EntryEdit, PlacedEntriesAreRecordedAndDefaultsSetNoFlag)
{
    cEdBlock& placed = m_Stage.m_vBlockGrid[m_Stage.CellOf(3, 2)];
    placed = Block(7);
    Open(kEditPlaced, &placed);
    cEntryEdit<cEdBlock> edit(m_State, m_Stage, m_Common, 1);
    EXPECT_FALSE(edit.Step(0, +1));
    edit.Page(0).m_wGraphic = 9;
    const s32 nHistory = m_Ui.nHistory;
    edit.WriteBack(edit.Page(0));
    EXPECT_EQ(BlockAt(3, 2), 9);
    EXPECT_EQ(m_State.m_bStageModified, 1u);
    EXPECT_EQ(m_State.m_Undo.GetUndoCount(), 1);
    EXPECT_GT(m_Ui.nHistory, nHistory);
    ASSERT_TRUE(m_State.Undo(m_Stage));
    EXPECT_EQ(BlockAt(3, 2), 7);

    m_State.m_bStageModified = 0;
    cEdBlock def = Block(3);
    Open(kEditKeepWindows, &def);
    cEntryEdit<cEdBlock> defEdit(m_State, m_Stage, m_Common, 1);
    EXPECT_FALSE(defEdit.Step(0, -1));
    defEdit.Page(0).m_strName = "既定";
    defEdit.WriteBack(defEdit.Page(0));
    EXPECT_EQ(def.m_strName, "既定");
    EXPECT_EQ(m_State.m_bStageModified + m_State.m_bCommonModified, 0u);
}

// A stage palette write-back re-applies the stage palette's inheritance
// over the placed entries.
TEST_F(EntryEdit, StagePaletteWriteBackRefreshesPlacedInheritance)
{
    cEdBlock& placed = m_Stage.m_vBlockGrid[m_Stage.CellOf(1, 1)];
    placed = Block(5);
    placed.m_cInheritKind = 2;
    placed.m_wInheritIndex = 2;
    placed.m_bbInherit.assign(cEdBlock::kInheritGroups, 0);
    placed.m_bbInherit[0] = 1;
    Open(kEditStagePalette, &m_Stage.m_Palette.m_vBlock[2], 2);
    cEntryEdit<cEdBlock> edit(m_State, m_Stage, m_Common, 1);
    edit.Page(0).m_strName = "源";
    edit.WriteBack(edit.Page(0));
    EXPECT_EQ(m_Stage.m_vBlockGrid[m_Stage.CellOf(1, 1)].m_strName, "源");
}

// A common palette write-back that gives a stage entry new values (a
// placed block that takes its graphic from it) changes the stage too.
TEST_F(EntryEdit, ACommonWriteBackThatChangesAPlacedEntryMarksTheStage)
{
    const cPaletteScope common(ePaletteSide::Common, m_Common.m_Lists);
    cEdBlock& placed = m_Stage.m_vBlockGrid[m_Stage.CellOf(1, 1)];
    placed = Block(5);
    placed.m_cInheritKind = 1;
    placed.m_wInheritIndex = 2;
    placed.m_bbInherit.assign(cEdBlock::kInheritGroups, 0);
    placed.m_bbInherit[2] = 1;
    Open(kEditCommonPalette, &m_Common.m_Lists.m_vBlock[2], 2);
    cEntryEdit<cEdBlock> edit(m_State, m_Stage, m_Common, 1);
    edit.Page(0).m_wGraphic = 30;
    edit.WriteBack(edit.Page(0));
    EXPECT_EQ(BlockAt(1, 1), 30);
    EXPECT_EQ(m_State.m_bCommonModified, 1u);
    EXPECT_EQ(m_State.m_bStageModified, 1u);
}

// OK after a step on another page: that page shared its copy as it was
// left, and the first page writes back the shared copy; its own stale
// controls never overwrite the entry stepped to.
TEST_F(EntryEdit, ApplyAfterAStepOnAnotherPageWritesTheSharedCopy)
{
    Open(kEditStagePalette, &m_Stage.m_Palette.m_vBlock[2], 2);
    cEntryEdit<cEdBlock> edit(m_State, m_Stage, m_Common, 3);
    edit.Page(1).m_strName = "two";
    ASSERT_TRUE(edit.Step(1, +1));
    edit.Page(1).m_strName = "three";
    EXPECT_EQ(edit.Page(0).m_strName, "s2") << "page 1 still shows the entry before the step";
    edit.Share(1);
    edit.WriteBack(edit.Page(0));
    EXPECT_EQ(m_Stage.m_Palette.m_vBlock[2].m_strName, "two");
    EXPECT_EQ(m_Stage.m_Palette.m_vBlock[3].m_strName, "three");
}

// A stage palette chara made a player turns the placed charas that inherit
// their control into players; the one-player rule then clears the player
// that was there. That clearing is one undo step: once the entry is a
// computer chara again, Ctrl+Z brings the player back.
TEST_F(EntryEdit, PlayersClearedByAPaletteWriteBackComeBackWithUndo)
{
    std::vector<cEdChara>& palette = m_Stage.m_Palette.m_vChara;
    palette.assign(4, Chara(0));
    palette[3] = Chara(30, 1);
    cEdChara& inheriting = m_Stage.m_vCharaGrid[m_Stage.CellOf(5, 5)];
    inheriting = palette[3];
    inheriting.m_cInheritKind = 2;
    inheriting.m_wInheritIndex = 3;
    inheriting.m_bbInherit.assign(cEdChara::kInheritGroups, 0);
    inheriting.m_bbInherit[1] = 1;  // the control group
    m_Stage.m_vCharaGrid[m_Stage.CellOf(2, 2)] = Chara(9, 0);

    auto writeBack = [&](u8 cControl) {
        Open(kEditStagePalette, nullptr, 3);
        m_State.m_lpEditChara = &palette[3];
        cEntryEdit<cEdChara> edit(m_State, m_Stage, m_Common, 1);
        edit.Page(0).m_cControl = cControl;
        edit.WriteBack(edit.Page(0));
    };
    writeBack(0);
    EXPECT_EQ(CharaAt(2, 2), 0) << "the player before it was cleared";
    EXPECT_EQ(m_Stage.m_vCharaGrid[m_Stage.CellOf(5, 5)].m_cControl, 0);
    EXPECT_EQ(m_State.m_Undo.GetUndoCount(), 1);
    writeBack(1);
    EXPECT_EQ(m_State.m_Undo.GetUndoCount(), 1) << "a write-back that clears nothing records nothing";

    ASSERT_TRUE(m_State.Undo(m_Stage));
    EXPECT_EQ(CharaAt(2, 2), 9);
    EXPECT_EQ(m_Stage.m_vCharaGrid[m_Stage.CellOf(2, 2)].m_cControl, 0);
    EXPECT_EQ(CharaAt(5, 5), 30);
    EXPECT_EQ(m_Stage.FindPlayer(), (cCellPos{2, 2}));
}

// Every page works on a copy with at least one flow; the source is left
// as it is until the write-back.
TEST(EntryEditChara, PagesHoldOneFlowAtLeastAndShareTheSourcePage)
{
    cEditState state;
    cStage stage;
    cCommonPalette common;
    cEdChara chara;
    chara.m_vFlow.clear();
    chara.m_strName = "a";
    state.m_nEntryEditMode = kEditKeepWindows;
    state.m_lpEditChara = &chara;
    cEntryEdit<cEdChara> edit(state, stage, common, 4);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(edit.Page(i).m_vFlow.size(), 1u) << i;
    EXPECT_TRUE(chara.m_vFlow.empty());
    edit.Page(2).m_strName = "b";
    edit.Page(2).m_vFlow.clear();
    edit.Share(2);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(edit.Page(i).m_strName, "b") << i;
        EXPECT_EQ(edit.Page(i).m_vFlow.size(), 1u) << i;
    }
}

TEST(EntryRules, BlockActionsGiveXItsRangeAndTheChangedActionsDefault)
{
    const struct {
        s32 nAction, nMin, nMax, nDefault;
        bool bOn;
    } kCases[] = {
        {0, 0, 0, 0, false}, {1, 1, 20, 7, true},    {2, 0, 0, 0, false},
        {3, 0, 500, 200, true}, {4, 1, 200, 30, true}, {5, 1, 200, 30, true},
        {6, 0, 0, 0, false},  // a damaged value: no X
    };
    for (const auto& c : kCases) {
        const cActionRange& r = BlockActionRange(c.nAction);
        EXPECT_EQ(r.nMin, c.nMin) << c.nAction;
        EXPECT_EQ(r.nMax, c.nMax) << c.nAction;
        EXPECT_EQ(r.nDefault, c.nDefault) << c.nAction;
        EXPECT_EQ(ActionXEnabled(r), c.bOn) << c.nAction;
    }
    // Set-up shows "ジャンプ"; the user picks "移動速度変更": X 200.
    cPrevAction prev(2);
    EXPECT_FALSE(prev.Change(1, 2));
    EXPECT_TRUE(prev.Change(3, 2));
    EXPECT_FALSE(prev.Change(3, 2)) << "the same action again";
    // Stepping forgets it: the entry stepped to keeps its stored X.
    prev.Forget();
    EXPECT_FALSE(prev.Change(1, 3));
    EXPECT_TRUE(prev.Change(4, 3));
    // An action seen at another index is no previous action of this one.
    EXPECT_FALSE(prev.Change(5, 4));
}

TEST(EntryRules, GreyingTablesAndTheEditKindsOffers)
{
    EXPECT_EQ(g_aBlockInheritRows[2].awIds[1], 1036);
    EXPECT_EQ(g_aBlockInheritRows[8].awIds[1], 1130);
    EXPECT_EQ(g_aBlockInheritRows[9].awIds[1], 12640);
    EXPECT_EQ(g_aCharaPage1InheritRows[1].awIds[1], 1257);
    EXPECT_EQ(g_aCharaPage1InheritRows[8].awIds[2], 1055);
    for (const cKindGroup& g : g_aCharaPage1KindGroups)
        EXPECT_EQ(g.awIds[0], g_aCharaPage1InheritRows[g.nRow].awIds[0]) << "a group starts its row";

    const struct {
        s32 nKind;
        u32 nInheritRows, nItemRows;
        bool bFixed, bStepping, bControlLocked;
    } kKinds[] = {
        {kEditPlaced, 3, 3, false, false, true},
        {kEditStagePalette, 2, 3, false, true, false},
        {kEditCommonPalette, 1, 2, true, true, false},
        {kEditKeepWindows, 1, 2, true, false, true},
    };
    for (const auto& k : kKinds) {
        EXPECT_EQ(InheritKindRows(k.nKind), k.nInheritRows) << k.nKind;
        EXPECT_EQ(ItemSourceRows(k.nKind), k.nItemRows) << k.nKind;
        EXPECT_EQ(InheritComboFixed(k.nKind), k.bFixed) << k.nKind;
        EXPECT_EQ(HasStepping(k.nKind), k.bStepping) << k.nKind;
        EXPECT_EQ(ControlRowLocked(k.nKind), k.bControlLocked) << k.nKind;
    }

    EXPECT_EQ(ControlKindGrey(true, 0), eKindGrey::Leave);
    EXPECT_EQ(ControlKindGrey(false, 0), eKindGrey::Disable) << "a player has no conditions or clones";
    EXPECT_EQ(ControlKindGrey(false, 1), eKindGrey::Enable);
}

TEST(EntryRules, GraphicLimitsByKindNeverInvert)
{
    const struct {
        s32 nKind;
        u32 nBitmaps;
        s32 nNumberMax;
        bool bFrame;
        s32 nFrameMax;
        bool bPicker;
    } kCases[] = {
        {0, 5, 119, false, 0, true},   {1, 5, 119, true, 39, true}, {2, 5, 119, false, 0, true},
        {3, 5, 119, false, 0, true},   {4, 10, 9, true, 239, false},
        {4, 1, 1, true, 239, false},  // a table of record 0 alone: 1, not 1..0
        {4, 0, 1, true, 239, false},
    };
    for (const auto& c : kCases) {
        const cGraphicLimits l = BlockGraphicLimits(c.nKind, c.nBitmaps);
        EXPECT_EQ(l.nNumberMin, 1);
        EXPECT_EQ(l.nNumberMax, c.nNumberMax) << c.nKind << " " << c.nBitmaps;
        EXPECT_LE(l.nNumberMin, l.nNumberMax);
        EXPECT_EQ(l.bFrameOn, c.bFrame) << c.nKind;
        EXPECT_EQ(l.nFrameMax, c.nFrameMax) << c.nKind;
        EXPECT_EQ(l.bPickerOn, c.bPicker) << c.nKind;
    }
    EXPECT_EQ(CharaGraphicLimits(1, 3).nFrameMin, -19);
    EXPECT_EQ(CharaGraphicLimits(4, 3).nFrameMin, -239);
}

}  // namespace
