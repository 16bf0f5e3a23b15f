// The palette windows' work on the palettes: picking the pen with the
// inherit defaults, the popup menu's items and entry commands (a cut entry
// inserted elsewhere moves, also across sides), the data count, and the
// pen left alone when the selection is another window's.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/common_palette.h"
#include "data/data_move.h"
#include "data/inheritance.h"
#include "data/palette_set.h"
#include "data/prj_option.h"
#include "stage_editor/engine/edit_state.h"
#include "stage_editor/engine/palette_edit.h"
#include "stage_test_util.h"

namespace {

// Side and entry-type indices as every cPaletteEdit call here takes them; kBlock and kChara also
// index m_abPickValid, m_abPickCut and m_anPickIndex, and m_nSelSide records the side, so picking
// on the stage side reads back as 1.
constexpr u32 kCommon = 0, kStageSide = 1;
constexpr u32 kBlock = 0, kChara = 1;

// Each test starts from fresh options, a common palette, a stage and an edit state, all handed by
// reference to one cPaletteEdit that every test drives.
class PaletteEdit : public cStageTest {
protected:
    void SetUp() override
    {
        cStageTest::SetUp();
        // Stage entries inherit from the common palette, the pens from
        // their own palettes; no group flagged, so names stay as given.
        for (size_t nType = 0; nType < cPrjOption::kEntryTypes; ++nType) {
            // assign keeps each setting's vector length for this type and only sets every flag in
            // it to 0.
            for (auto& set : m_Options.m_vDefInheritCheck) set[nType].assign(set[nType].size(), 0);
            // With these kinds, a pen picked on the common side gets inherit kind 1 and one picked
            // on the stage side gets kind 2, and a new stage palette entry gets kind 1, as the
            // first, insert-new and data count tests expect.
            m_Options.m_adwDefInheritKind[kInheritStage][nType] = 1;
            m_Options.m_adwDefInheritKind[kInheritCommonToPlaced][nType] = 1;
            m_Options.m_adwDefInheritKind[kInheritStageToPlaced][nType] = 2;
        }
        m_Options.m_DefChara.m_strName = "新しいキャラ";
        m_Options.m_DefBlock.m_strName = "新しいブロック";
        SetProjectOptions(&m_Options);
        // Sizes count entry 0, which keeps no name: common charas c1..c5 and blocks b1..b5, stage
        // charas s1..s3 and stage blocks t1..t4.
        Named(m_Common.m_Lists.m_vChara, "c", 6);
        Named(m_Common.m_Lists.m_vBlock, "b", 6);
        Named(m_Stage.m_Palette.m_vChara, "s", 4);
        Named(m_Stage.m_Palette.m_vBlock, "t", 5);
        InstallPalettes(m_Common, m_Stage);
    }
    void TearDown() override
    {
        // The palettes come out before the base teardown, the reverse of SetUp's order.
        RemovePalettes();
        cStageTest::TearDown();
    }
    template <class D>
    static void Named(std::vector<D>& list, const char* lpPrefix, size_t n)
    {
        // resize keeps the other fields of existing entries and adds default ones; only entries
        // from 1 on are renamed, so Named(list, "s", 4) gives an unnamed entry 0 and then s1, s2,
        // s3.
        list.resize(n);
        for (size_t i = 1; i < n; ++i) list[i].m_strName = lpPrefix + std::to_string(i);
    }
    template <class D>
    static std::string Names(const std::vector<D>& list)
    {
        // Entry 0 is left out and the rest are joined with commas, so a list of entry 0, b1 and b2
        // reads "b1,b2"; a list of one entry or none gives an empty string.
        std::string s;
        for (size_t i = 1; i < list.size(); ++i) s += (i > 1 ? "," : "") + list[i].m_strName;
        return s;
    }

    cPrjOption m_Options;
    cCommonPalette m_Common;
    cStage m_Stage;
    cEditState m_State;
    // Members are built in declaration order, so the four objects passed to m_Edit already exist
    // when it is constructed; declaring it above them would hand it references to unbuilt members.
    cPaletteEdit m_Edit{m_State, m_Common, m_Stage, m_Options};
};

TEST_F(PaletteEdit, APickedEntryIsAOneCellPenWithTheDefaultOfItsSide)
{
    // Width 3 and a six-cell chara pen are set first, so the test can see the pick shrink the pen
    // to one cell, 1 by 1.
    m_State.m_nPenWidth = 3;
    m_State.m_vPenChara.resize(6);
    ASSERT_TRUE(m_Edit.Select(kCommon, kChara, 3));
    ASSERT_EQ(m_State.m_vPenChara.size(), 1u);
    EXPECT_EQ(m_State.m_vPenChara[0].m_strName, "c3");
    // Kind 1 is SetUp's common-to-placed default, and the source index is the picked entry's own,
    // 3.
    EXPECT_EQ(m_State.m_vPenChara[0].m_cInheritKind, 1);
    EXPECT_EQ(m_State.m_vPenChara[0].m_wInheritIndex, 3);
    EXPECT_EQ(m_State.m_nPenWidth, 1);
    EXPECT_EQ(m_State.m_nPenHeight, 1);

    ASSERT_TRUE(m_Edit.Select(kStageSide, kChara, 2));
    EXPECT_EQ(m_State.m_vPenChara[0].m_strName, "s2");
    // The stage side gives kind 2, SetUp's stage-to-placed default.
    EXPECT_EQ(m_State.m_vPenChara[0].m_cInheritKind, 2);
    EXPECT_EQ(m_State.m_nSelSide, 1);

    // The stage chara list holds entries 0..3, so index 4 fails and the earlier selection, 2,
    // stays.
    EXPECT_FALSE(m_Edit.Select(kStageSide, kChara, 4)) << "past the end";
    EXPECT_EQ(m_State.m_nSelIndex, 2);
    // A selection left past the end falls back to entry 0 without inheritance.
    m_State.m_nSelIndex = 40;
    m_Edit.PickPen(kStageSide, kChara);
    EXPECT_EQ(m_State.m_nSelIndex, 0);
    EXPECT_EQ(m_State.m_vPenChara[0].m_cInheritKind, 0);
}

TEST_F(PaletteEdit, ThePopupGreysByTheEntryAndThePickedEntry)
{
    // Collects the ids of enabled items in the order PopupItems returns them, so each expected
    // vector checks the order as well as the greying; entry 0 offers only appends, and Paste needs
    // a picked entry that was not cut.
    auto enabled = [](s32 nIndex, bool bValid, bool bCut) {
        std::vector<u16> ids;
        for (const cPopupItem& item : PopupItems(nIndex, bValid, bCut))
            if (item.bEnabled) ids.push_back(item.wId);
        return ids;
    };
    using v = std::vector<u16>;
    EXPECT_EQ(enabled(0, false, false), (v{kPltAppendNew}));
    EXPECT_EQ(enabled(0, true, false), (v{kPltAppendCopied, kPltAppendNew}));
    EXPECT_EQ(enabled(3, false, false), (v{kPltEdit, kPltCut, kPltCopy, kPltInsertNew, kPltDelete, kPltAppendNew}));
    EXPECT_EQ(enabled(3, true, false), (v{kPltEdit, kPltCut, kPltCopy, kPltPaste, kPltInsertCopied, kPltAppendCopied,
                                          kPltInsertNew, kPltDelete, kPltAppendNew}));
    EXPECT_EQ(enabled(3, true, true), (v{kPltEdit, kPltCut, kPltCopy, kPltInsertCopied, kPltAppendCopied,
                                         kPltInsertNew, kPltDelete, kPltAppendNew}));
}

TEST_F(PaletteEdit, ACutEntryInsertedOnTheOtherSideMoves)
{
    m_Edit.Select(kCommon, kChara, 3);
    m_Edit.RunCommand(kCommon, kChara, kPltCut);
    EXPECT_EQ(m_State.m_abPickValid[kChara], 1u);
    EXPECT_EQ(m_State.m_abPickCut[kChara], 1u);
    m_Edit.Select(kStageSide, kChara, 1);
    // Inserting before the selected stage entry 1 moves c3 there: the stage list grows from four
    // entries to five, the common list shrinks from six to five, and the pick is used up.
    m_Edit.RunCommand(kStageSide, kChara, kPltInsertCopied);
    EXPECT_EQ(Names(m_Stage.m_Palette.m_vChara), "c3,s1,s2,s3");
    EXPECT_EQ(Names(m_Common.m_Lists.m_vChara), "c1,c2,c4,c5");
    EXPECT_EQ(m_State.m_abPickValid[kChara], 0u);
    EXPECT_EQ(m_State.m_abPickCut[kChara], 0u);
    EXPECT_EQ(m_State.m_vPenChara[0].m_strName, "c3") << "the pen is the inserted entry";
}

TEST_F(PaletteEdit, ACutEntryInsertedBeforeItMovesWithinThePalette)
{
    m_Edit.Select(kCommon, kBlock, 5);
    m_Edit.RunCommand(kCommon, kBlock, kPltCut);
    m_Edit.Select(kCommon, kBlock, 2);
    // With b5 cut and b2 selected, the insert puts b5 at index 2 and shifts b2..b4 up by one, so
    // the list still has five names.
    m_Edit.RunCommand(kCommon, kBlock, kPltInsertCopied);
    EXPECT_EQ(Names(m_Common.m_Lists.m_vBlock), "b1,b5,b2,b3,b4");
    EXPECT_EQ(m_State.m_abPickValid[kBlock], 0u);

    // A copied entry appended stays picked; the pen is not taken.
    m_Edit.Select(kCommon, kBlock, 1);
    m_Edit.RunCommand(kCommon, kBlock, kPltCopy);
    // Index 3 is b2 now that b5 sits at 2; the append goes to the end whatever the selection, and
    // the pen keeps the selected b2 rather than the appended copy.
    m_Edit.Select(kCommon, kBlock, 3);
    m_Edit.RunCommand(kCommon, kBlock, kPltAppendCopied);
    EXPECT_EQ(Names(m_Common.m_Lists.m_vBlock), "b1,b5,b2,b3,b4,b1");
    EXPECT_EQ(m_State.m_abPickValid[kBlock], 1u);
    EXPECT_EQ(m_State.m_vPenBlock[0].m_strName, "b2");
}

TEST_F(PaletteEdit, DeletingFollowsTheSelectionAndThePickedEntry)
{
    m_Edit.Select(kCommon, kBlock, 2);
    m_Edit.RunCommand(kCommon, kBlock, kPltCopy);  // picked: entry 2
    m_Edit.Select(kCommon, kBlock, 4);
    // m_nSelIndex is set directly, without Select, so Delete removes entry 1, b1, which lies
    // before the picked entry 2.
    m_State.m_nSelIndex = 1;
    m_Edit.RunCommand(kCommon, kBlock, kPltDelete);  // before both
    EXPECT_EQ(Names(m_Common.m_Lists.m_vBlock), "b2,b3,b4,b5");
    // The picked b2 slid from index 2 to 1 along with the list.
    EXPECT_EQ(m_State.m_anPickIndex[kBlock], 1);
    EXPECT_EQ(m_State.m_nSelIndex, 0) << "the selected entry itself went";
    // With its selected entry gone, the pen becomes entry 0, which has no name.
    EXPECT_EQ(m_State.m_vPenBlock[0].m_strName, "");

    m_Edit.Select(kCommon, kBlock, 3);  // b4
    // Deleting b3 at index 2, below the selected index 3, shifts the selection down to 2, so it
    // still points at b4.
    m_Edit.DeleteEntry(kCommon, kBlock, 2);
    EXPECT_EQ(m_State.m_nSelIndex, 2);
    EXPECT_EQ(m_State.m_vPenBlock[0].m_strName, "b4") << "the same entry stays selected";
    m_Edit.DeleteEntry(kCommon, kBlock, 1);  // the picked entry
    EXPECT_EQ(m_State.m_abPickValid[kBlock], 0u);

    // Entry 0 is never removed: the list of entry 0, b4 and b5 keeps its three entries.
    m_Edit.DeleteEntry(kCommon, kBlock, 0);
    EXPECT_EQ(m_Common.m_Lists.m_vBlock.size(), 3u) << "entry 0 stays";
}

TEST_F(PaletteEdit, PastingClearsTheInheritanceThatCantHold)
{
    // 37 zeros, one for each chara inherit group, the same length as the options' chara flag
    // vectors, so the sources set below inherit no group.
    const std::vector<u8> noGroups(37, 0);
    // s2 inherits with kind 2 from index 1 and s3 with kind 1 from index 2; these are the
    // stage-side and common-side kinds the first test's picks produce.
    SetCharaInheritSource(m_Stage.m_Palette.m_vChara[2], 2, 1, noGroups);
    SetCharaInheritSource(m_Stage.m_Palette.m_vChara[3], 1, 2, noGroups);
    ASSERT_EQ(m_Stage.m_Palette.m_vChara[2].m_cInheritKind, 2);
    const struct {
        u32 dwFrom;
        s32 nFrom;
        u32 dwTo;
        u8 cKind;
    } kCases[] = {
        {kStageSide, 2, kStageSide, 0},  // from the stage palette itself
        {kStageSide, 3, kStageSide, 1},  // from the common palette: kept
        {kStageSide, 3, kCommon, 0},     // a common entry never inherits
    };
    // Each case copies an entry, selects entry 1 on the target side and pastes over it; the pasted
    // name is always the source's, and the kind shows whether the inheritance was kept. The second
    // case pastes over the s2 that the first case left at stage entry 1.
    for (const auto& c : kCases) {
        m_Edit.Select(c.dwFrom, kChara, c.nFrom);
        m_Edit.RunCommand(c.dwFrom, kChara, kPltCopy);
        m_Edit.Select(c.dwTo, kChara, 1);
        m_Edit.RunCommand(c.dwTo, kChara, kPltPaste);
        // A dwTo of 1 is the stage side and 0 is the common side.
        const cEdChara& pasted = (c.dwTo ? m_Stage.m_Palette : m_Common.m_Lists).m_vChara[1];
        EXPECT_EQ(pasted.m_strName, "s" + std::to_string(c.nFrom));
        EXPECT_EQ(pasted.m_cInheritKind, c.cKind);
    }
    // A cut entry is not pasted.
    m_Edit.Select(kCommon, kChara, 4);
    m_Edit.RunCommand(kCommon, kChara, kPltCut);
    m_Edit.Select(kCommon, kChara, 2);
    // The popup test greys Paste for a cut pick, and RunCommand also leaves common entry 2 as c2.
    m_Edit.RunCommand(kCommon, kChara, kPltPaste);
    EXPECT_EQ(m_Common.m_Lists.m_vChara[2].m_strName, "c2");
}

// A stage entry that inherits groups from the common palette, pasted or
// moved into the common palette, keeps no inherit flags there: the common
// palette saves what its own load reads back, byte for byte.
TEST_F(PaletteEdit, AnEntryThatComesIntoTheCommonPaletteInheritsNothingThere)
{
    const std::vector<u8> groups(37, 1);
    // Paste is fed by a copy and the insert by a cut, so both ways a stage entry can enter the
    // common palette are checked.
    for (const u16 wCommand : {kPltPaste, kPltInsertCopied}) {
        SCOPED_TRACE(wCommand);
        // The source is set again each round: kind 1 from common chara 2, with every group
        // flagged.
        SetCharaInheritSource(m_Stage.m_Palette.m_vChara[3], 1, 2, groups);
        const cEdChara from = m_Stage.m_Palette.m_vChara[3];
        m_Edit.Select(kStageSide, kChara, 3);
        m_Edit.RunCommand(kStageSide, kChara, wCommand == kPltPaste ? kPltCopy : kPltCut);
        m_Edit.Select(kCommon, kChara, 1);
        m_Edit.RunCommand(kCommon, kChara, wCommand);
        const cEdChara& entry = m_Common.m_Lists.m_vChara[1];
        EXPECT_EQ(entry.m_strName, from.m_strName);
        EXPECT_EQ(entry.m_wGraphic, from.m_wGraphic);
        EXPECT_EQ(entry.m_cInheritKind, 0);
        // The expected vector takes the entry's own length, so only the values are checked, not
        // the number of flags.
        EXPECT_EQ(entry.m_bbInherit, std::vector<u8>(entry.m_bbInherit.size(), 0));

        // Saving, loading and saving again must give the same bytes; loading clears inherit flags,
        // as the common palette load test shows, so any flag saved here would make the second file
        // differ.
        ASSERT_TRUE(m_Common.SaveFile("common.cplt4"));
        cCommonPalette loaded;
        ASSERT_TRUE(loaded.LoadFile("common.cplt4"));
        ASSERT_TRUE(loaded.SaveFile("again.cplt4"));
        EXPECT_FILE_BYTES(ReadFileBytes("common.cplt4"), ReadFileBytes("again.cplt4"));
        // The cut took s3 out of the stage list; it is put back as four entries with s3 at index
        // 3, so every round starts from the same stage list.
        m_Stage.m_Palette.m_vChara.resize(4);
        m_Stage.m_Palette.m_vChara[3].m_strName = "s3";
    }
}

TEST_F(PaletteEdit, NewEntriesComeFromTheProjectsDefault)
{
    m_Edit.Select(kStageSide, kBlock, 2);
    // The new entry goes in before t2, at index 2, and takes the stage default kind 1 with its own
    // index, 2, as its source.
    m_Edit.RunCommand(kStageSide, kBlock, kPltInsertNew);
    EXPECT_EQ(Names(m_Stage.m_Palette.m_vBlock), "t1,新しいブロック,t2,t3,t4");
    EXPECT_EQ(m_Stage.m_Palette.m_vBlock[2].m_cInheritKind, 1);
    EXPECT_EQ(m_Stage.m_Palette.m_vBlock[2].m_wInheritIndex, 2);
    // No Select is needed here, since Append New is enabled even on entry 0; a new common entry
    // gets kind 0.
    m_Edit.RunCommand(kCommon, kBlock, kPltAppendNew);
    EXPECT_EQ(m_Common.m_Lists.m_vBlock.back().m_strName, "新しいブロック");
    EXPECT_EQ(m_Common.m_Lists.m_vBlock.back().m_cInheritKind, 0);
}

TEST_F(PaletteEdit, TheDataCountResizesWithTheStageDefaultAndSetsTheFlag)
{
    m_Common.m_Lists.m_vBlock.resize(10);
    // Growing the stage blocks from five entries to eight keeps t1..t4 and fills 5..7 from the
    // default; only the first twelve characters of the joined names are compared, so the new names
    // are not checked.
    m_Edit.SetCount(kStageSide, kBlock, 8);
    ASSERT_EQ(m_Stage.m_Palette.m_vBlock.size(), 8u);
    EXPECT_EQ(Names(m_Stage.m_Palette.m_vBlock).substr(0, 12), "t1,t2,t3,t4,");
    // Each new entry, like an inserted new one, gets kind 1 and its own index as its source.
    for (u16 i = 5; i < 8; ++i) {
        EXPECT_EQ(m_Stage.m_Palette.m_vBlock[i].m_cInheritKind, 1) << i;
        EXPECT_EQ(m_Stage.m_Palette.m_vBlock[i].m_wInheritIndex, i);
    }
    EXPECT_EQ(m_State.m_bStageModified, 1u);
    EXPECT_EQ(m_State.m_bCommonModified, 0u);

    m_Edit.Select(kCommon, kChara, 1);
    m_Edit.RunCommand(kCommon, kChara, kPltCopy);
    // Shrinking the common charas from six entries to three drops c3..c5; the pick of c1 is
    // released even though c1 survives.
    m_Edit.SetCount(kCommon, kChara, 3);
    EXPECT_EQ(Names(m_Common.m_Lists.m_vChara), "c1,c2");
    EXPECT_EQ(m_State.m_bCommonModified, 1u);
    EXPECT_EQ(m_State.m_abPickValid[kChara], 0u) << "the picked entry is released";
    m_Edit.SetCount(kCommon, kChara, 3);
    EXPECT_EQ(Names(m_Common.m_Lists.m_vChara), "c1,c2") << "the same count changes nothing";
    m_Edit.SetCount(kCommon, kChara, 1);
    EXPECT_EQ(m_Common.m_Lists.m_vChara.size(), 2u) << "at least entry 0 and one more";
}

// A common palette change that gives an entry of the stage (a placed block
// or a stage palette entry, here taking its name from common entry 2) new
// values is a change of the stage; one that gives none is not.
TEST_F(PaletteEdit, ACommonChangeThatChangesTheStageMarksItModified)
{
    // Only group 0 is flagged; the ASSERT below shows that it carries the name, so the dependant's
    // name tells which common entry it reads now.
    std::vector<u8> nameOnly(cEdBlock::kInheritGroups, 0);
    nameOnly[0] = 1;
    // Moves common block 3 before 2, so afterwards index 2 holds b3; the dependant keeps its
    // index, so it reads b3 and the stage counts as changed.
    const cDataMove moveThreeBeforeTwo = {3, 3, 2, kRangeMove};
    const struct {
        const char* lpChange;
        bool bPlaced;  // else stage palette entry 3
        std::function<void()> change;
        const char* lpName;
        u8 cKind;
        u32 bStageModified;
    } kCases[] = {
        {"データの移動", true,
         [&] {
             s32 nSel = -1;
             ASSERT_TRUE(RunDataMove(m_Common.m_Lists.m_vBlock, moveThreeBeforeTwo, nSel));
             m_Edit.AfterMove(kCommon, kBlock);
         },
         "b3", 1, 1},
        {"データの移動 (パレット)", false,
         [&] {
             s32 nSel = -1;
             ASSERT_TRUE(RunDataMove(m_Common.m_Lists.m_vBlock, moveThreeBeforeTwo, nSel));
             m_Edit.AfterMove(kCommon, kBlock);
         },
         "b3", 1, 1},
        {"データ数を減らす", true, [&] { m_Edit.SetCount(kCommon, kBlock, 2); }, "b2", 0, 1},
        {"データ数を増やす", true, [&] { m_Edit.SetCount(kCommon, kBlock, 9); }, "b2", 1, 0},
        {"貼り付け", true,
         [&] {
             m_Edit.Select(kStageSide, kBlock, 1);
             m_Edit.RunCommand(kStageSide, kBlock, kPltCopy);
             m_Edit.Select(kCommon, kBlock, 2);
             m_Edit.RunCommand(kCommon, kBlock, kPltPaste);
         },
         "t1", 1, 1},
        {"他のデータへの貼り付け", true,
         [&] {
             m_Edit.Select(kStageSide, kBlock, 1);
             m_Edit.RunCommand(kStageSide, kBlock, kPltCopy);
             // Pasting over common entry 4 leaves index 2 alone, so the dependant keeps b2 and the
             // stage is not marked.
             m_Edit.Select(kCommon, kBlock, 4);
             m_Edit.RunCommand(kCommon, kBlock, kPltPaste);
         },
         "b2", 1, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.lpChange);
        // The lists are cut back to entry 0 before Named, so entries 1 and up come back as fresh
        // defaults instead of keeping fields an earlier case left.
        m_Common.m_Lists.m_vBlock.assign(1, cEdBlock());
        Named(m_Common.m_Lists.m_vBlock, "b", 6);
        m_Stage.m_Palette.m_vBlock.assign(1, cEdBlock());
        Named(m_Stage.m_Palette.m_vBlock, "t", 5);
        // The state is reassigned in place, so m_Edit keeps working on the same object, and each
        // case starts with the modified flags clear.
        m_State = cEditState();
        cEdBlock& dependant = c.bPlaced ? m_Stage.m_vBlockGrid[m_Stage.CellOf(2, 3)] : m_Stage.m_Palette.m_vBlock[3];
        // The cell is emptied in both cases, so in the palette case no placed block depends on the
        // common list.
        m_Stage.m_vBlockGrid[m_Stage.CellOf(2, 3)] = EmptyCell<cEdBlock>();
        dependant.m_wGraphic = 1;
        SetBlockInheritSource(dependant, 1, 2, nameOnly);
        ASSERT_EQ(dependant.m_strName, "b2");
        c.change();
        const cEdBlock& after =
            c.bPlaced ? m_Stage.m_vBlockGrid[m_Stage.CellOf(2, 3)] : m_Stage.m_Palette.m_vBlock[3];
        EXPECT_EQ(after.m_strName, c.lpName);
        EXPECT_EQ(after.m_cInheritKind, c.cKind);
        EXPECT_EQ(m_State.m_bStageModified, c.bStageModified);
    }
}

// After a data count or a move on the common window, a pen picked from the
// stage palette stays the pen.
TEST_F(PaletteEdit, ThePenStaysWhenTheSelectionIsTheOtherSides)
{
    // Selecting stage block 3 makes the pen t3 with the stage-side kind 2; the common count and
    // move, and growing the stage blocks from five to nine, must all leave it as it is.
    m_Edit.Select(kStageSide, kBlock, 3);
    m_Edit.SetCount(kCommon, kBlock, 9);
    EXPECT_EQ(m_State.m_vPenBlock[0].m_strName, "t3");
    m_Edit.AfterMove(kCommon, kBlock);
    EXPECT_EQ(m_State.m_vPenBlock[0].m_strName, "t3");
    m_Edit.SetCount(kStageSide, kBlock, 9);
    EXPECT_EQ(m_State.m_vPenBlock[0].m_strName, "t3");
    EXPECT_EQ(m_State.m_vPenBlock[0].m_cInheritKind, 2);
}

}  // namespace
