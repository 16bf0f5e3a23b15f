// A new stage built in a scratch stage: empty, from the newest version of a
// template, with each palette choice; a failure leaves the open stage as it
// was and names the file.
#include <gtest/gtest.h>

#include "app/file_system.h"
#include "data/common_palette.h"
#include "data/inheritance.h"
#include "data/palette_set.h"
#include "data/prj_option.h"
#include "stage_editor/engine/new_stage.h"
#include "stage_test_util.h"

namespace {

// Builds each new stage into a fresh cStage and checks both the result and what it leaves in the
// output stage.
class NewStage : public cStageTest {
protected:
    void SetUp() override
    {
        cStageTest::SetUp();
        // The template and palette files below can only be saved after these folders exist.
        for (const char* lpFolder : {"data", "data\\stg4", "data\\plt4"}) ASSERT_TRUE(FileSystem().MakeFolder(lpFolder));
        SetProjectOptions(&m_Options);
        // Entries 1 to 4 get the names b1 to b4. Entry 0 gets a name only so the copy test can
        // show it comes out empty.
        m_Common.m_Lists.m_vBlock.resize(5);
        for (size_t i = 1; i < 5; ++i) m_Common.m_Lists.m_vBlock[i].m_strName = "b" + std::to_string(i);
        m_Common.m_Lists.m_vBlock[0].m_strName = "空にされる";
        // Paired with RemovePalettes in TearDown.
        InstallPalettes(m_Common, m_Open);
    }
    void TearDown() override
    {
        RemovePalettes();
        cStageTest::TearDown();
    }
    // Saves a 30 by 16 stage with nBlocks block palette entries, used as a template whose version
    // can be told from its name and palette size.
    void SaveStageNamed(const std::string& strPath, const char* lpName, size_t nBlocks)
    {
        cStage stage;
        stage.m_strName = lpName;
        stage.SetSize(30, 16, 0, 0);
        stage.m_Palette.m_vBlock.resize(nBlocks);
        ASSERT_EQ(stage.SaveFile(strPath), 1u);
    }

    cPrjOption m_Options;
    cCommonPalette m_Common;
    cStage m_Open;
};

TEST_F(NewStage, AnEmptyStageIs20By15WithTwoEntriesInEachPaletteList)
{
    for (u32 dwChoice : {kNewPaletteKeep, kNewPaletteEmpty}) {
        // The output first gets a 50 by 50 size and 9 chara entries, so the checks below prove
        // nothing carries over into the new stage.
        cStage out;
        out.SetSize(50, 50, 0, 0);
        out.m_Palette.m_vChara.resize(9);
        cNewStageChoice choice;
        choice.dwPalette = dwChoice;
        ASSERT_EQ(BuildNewStage(out, choice, m_Common, m_Options), eNewStage::Created);
        EXPECT_EQ(out.m_dwWidth, 20u);
        EXPECT_EQ(out.m_dwHeight, 15u);
        EXPECT_EQ(out.m_Palette.m_vBlock.size(), 2u);
        EXPECT_EQ(out.m_Palette.m_vChara.size(), 2u);
        EXPECT_EQ(out.m_Palette.m_vItem.size(), 2u);
        EXPECT_EQ(out.m_vRecord.size(), 1000u);
    }
}

TEST_F(NewStage, TheNewestVersionOfTheTemplateIsLoaded)
{
    SaveStageNamed("data\\stg4\\t.stg4_900", "古い", 3);
    // The template chosen below is the _900 file, yet the _950 one, named "新しい" with 4 blocks, is
    // the stage that loads.
    SaveStageNamed("data\\stg4\\t.stg4_950", "新しい", 4);
    cStage out;
    cNewStageChoice choice;
    choice.strTemplate = "data\\stg4\\t.stg4_900";
    ASSERT_EQ(BuildNewStage(out, choice, m_Common, m_Options), eNewStage::Created);
    EXPECT_EQ(out.m_strName, "新しい");
    EXPECT_EQ(out.m_dwWidth, 30u);
    EXPECT_EQ(out.m_Palette.m_vBlock.size(), 4u) << "choice 0 keeps the template's palette";
}

TEST_F(NewStage, CopyingTheCommonPaletteInheritsEntryByEntry)
{
    // With inherit kind 1 as the default, copied entries 1 to 4 each inherit from the common entry
    // at the same index. Entry 0 is emptied and keeps kind 0.
    m_Options.m_adwDefInheritKind[0][0] = 1;
    cStage out;
    cNewStageChoice choice;
    choice.dwPalette = kNewPaletteCommon;
    ASSERT_EQ(BuildNewStage(out, choice, m_Common, m_Options), eNewStage::Created);
    ASSERT_EQ(out.m_Palette.m_vBlock.size(), 5u);
    EXPECT_EQ(out.m_Palette.m_vBlock[0].m_strName, "");
    EXPECT_EQ(out.m_Palette.m_vBlock[0].m_cInheritKind, 0);
    for (u16 i = 1; i < 5; ++i) {
        EXPECT_EQ(out.m_Palette.m_vBlock[i].m_cInheritKind, 1) << i;
        EXPECT_EQ(out.m_Palette.m_vBlock[i].m_wInheritIndex, i);
        EXPECT_EQ(out.m_Palette.m_vBlock[i].m_strName, "b" + std::to_string(i));
    }
}

TEST_F(NewStage, APaletteFileGivesTheStagesPalette)
{
    cStage source;
    source.m_Palette.m_vItem.resize(6);
    source.m_Palette.m_vItem[5].m_strName = "鍵";
    ASSERT_TRUE(source.SavePalette("data\\plt4\\p.plt4"));
    cStage out;
    cNewStageChoice choice;
    choice.dwPalette = kNewPaletteFile;
    choice.strPaletteFile = "data\\plt4\\p.plt4";
    ASSERT_EQ(BuildNewStage(out, choice, m_Common, m_Options), eNewStage::Created);
    ASSERT_EQ(out.m_Palette.m_vItem.size(), 6u);
    EXPECT_EQ(out.m_Palette.m_vItem[5].m_strName, "鍵");
}

// The template's placed block follows stage palette entry 1 in every group.
// With a palette other than the template's, the new stage shows at once
// what its first save writes and what the saved file gives back.
TEST_F(NewStage, APaletteOtherThanTheTemplatesShowsWhatTheFirstSaveWrites)
{
    const std::vector<u8> allGroups(cEdBlock::kInheritGroups, 1);
    {
        cStage source;
        source.m_Palette.m_vBlock.resize(2);
        source.m_Palette.m_vBlock[1].m_strName = "石";
        source.m_Palette.m_vBlock[1].m_wGraphic = 4;
        ASSERT_TRUE(source.SavePalette("data\\plt4\\p.plt4"));
    }
    {
        cStage tpl;
        // The palette scope makes the template's palette the stage side, so the link made below
        // resolves to template entry 1 and gives "草".
        const cPaletteScope scope(ePaletteSide::Stage, tpl.m_Palette);
        tpl.m_Palette.m_vBlock.resize(2);
        tpl.m_Palette.m_vBlock[1].m_strName = "草";
        tpl.m_Palette.m_vBlock[1].m_wGraphic = 5;
        cEdBlock& placed = tpl.m_vBlockGrid[tpl.CellOf(2, 3)];
        placed.m_wGraphic = 9;
        SetBlockInheritSource(placed, 2, 1, allGroups);
        ASSERT_EQ(placed.m_strName, "草");
        ASSERT_EQ(tpl.SaveFile("data\\stg4\\tpl.stg4_950"), 1u);
    }
    // Common block i gets graphic 10 + i, so b1 shows 11.
    for (size_t i = 1; i < m_Common.m_Lists.m_vBlock.size(); ++i)
        m_Common.m_Lists.m_vBlock[i].m_wGraphic = static_cast<u16>(10 + i);
    m_Options.m_adwDefInheritKind[0][0] = 1;
    m_Options.m_DefBlock.m_strName = "既定";
    m_Options.m_DefBlock.m_wGraphic = 3;
    // Keep shows template entry 1, Empty shows the project's default block, Common shows common
    // entry 1 and File shows entry 1 of the palette file.
    const struct {
        u32 dwPalette;
        const char* lpShown;
        u16 wGraphic;
    } kCases[] = {
        {kNewPaletteKeep, "草", 5},
        {kNewPaletteEmpty, "既定", 3},
        {kNewPaletteCommon, "b1", 11},
        {kNewPaletteFile, "石", 4},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.lpShown);
        cStage out;
        const cNewStageChoice choice = {"data\\stg4\\tpl.stg4_950", c.dwPalette, "data\\plt4\\p.plt4"};
        ASSERT_EQ(BuildNewStage(out, choice, m_Common, m_Options), eNewStage::Created);
        const cPaletteScope scope(ePaletteSide::Stage, out.m_Palette);
        // A copy taken before saving, so the first check shows that saving does not change the
        // open stage and the second shows the file gives the same stage back.
        const cStage shown = out;
        const cEdBlock& placed = shown.m_vBlockGrid[shown.CellOf(2, 3)];
        EXPECT_EQ(placed.m_strName, c.lpShown);
        EXPECT_EQ(placed.m_wGraphic, c.wGraphic);

        ASSERT_EQ(out.SaveFile("data\\stg4\\new.stg4_950"), 1u);
        ExpectSameStage(shown, out);
        cStage loaded;
        const cPaletteScope loadedScope(ePaletteSide::Stage, loaded.m_Palette);
        ASSERT_EQ(loaded.LoadFile("data\\stg4\\new.stg4_950"), 1u);
        ExpectSameStage(shown, loaded);
    }
}

TEST_F(NewStage, FailuresNameTheFile)
{
    ASSERT_TRUE(WriteFileBytes("data\\plt4\\newer.plt4", {0xB7, 3, 0, 0, 0, 0, 0, 0}));  // 951
    const struct {
        cNewStageChoice choice;
        eNewStage eResult;
        const char* lpText;
    } kCases[] = {
        {{"", kNewPaletteFile, "data\\plt4\\none.plt4"}, eNewStage::PaletteMissing,
         "ステージパレットファイル data\\plt4\\none.plt4 が見つかりません！"},
        {{"data\\stg4\\none.stg4_950", kNewPaletteKeep, ""}, eNewStage::TemplateMissing,
         "ステージファイル data\\stg4\\none.stg4_950 が見つかりません！"},
        {{"", kNewPaletteFile, "data\\plt4\\newer.plt4"}, eNewStage::PaletteFailed,
         "ステージパレットファイル data\\plt4\\newer.plt4 の読み込みに失敗しました！\n"
         "実行ファイル(.exe)より上位のバージョンのファイルは使用できません。\n編集中のステージはそのままです。"},
        {{"", kNewPaletteFile, "data\\plt4\\empty.plt4"}, eNewStage::PaletteFailed,
         "ステージパレットファイル data\\plt4\\empty.plt4 の読み込みに失敗しました！\nファイルが空です。\n"
         "編集中のステージはそのままです。"},
        {{"", kNewPaletteFile, ""}, eNewStage::PaletteMissing, "ステージパレットファイルが指定されていません！"},
    };
    // A file with no bytes, for the "ファイルが空です" case.
    ASSERT_TRUE(WriteFileBytes("data\\plt4\\empty.plt4", {}));
    for (const auto& c : kCases) {
        cStage out;
        EXPECT_EQ(BuildNewStage(out, c.choice, m_Common, m_Options), c.eResult);
        // The failure text is built from the result and the choice alone; when no palette file is
        // named, a separate text is used.
        EXPECT_EQ(NewStageFailureText(c.eResult, c.choice), c.lpText);
    }
}

}  // namespace
