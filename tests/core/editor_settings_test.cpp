/*
 * Tests the editor settings file and the variable-name file. Each test builds a file by hand for a
 * chosen data version, loads it into cEditConfig or cGValInfo, and checks which members the
 * version carries, which keep their defaults, and that a save gives back the same bytes. Screen
 * size is set on the fake host before each settings load because loaded window positions are kept
 * inside that screen. The variable-name tests also check which damaged files fail while leaving
 * the list unchanged.
 */
#include <gtest/gtest.h>

#include "data/edit_config.h"
#include "data/gval_info.h"
#include "data/project_paths.h"
#include "editor_settings_util.h"

namespace {

class EditorSettings : public cFlowTest {};

TEST_F(EditorSettings, DefaultsLayoutAndRoundTrip)
{
    const cEditConfig d;
    EXPECT_EQ(d.m_strLastStage, "");
    EXPECT_EQ(d.m_strNewStageTemplate, "data\\stg4\\Default.stg4_***");
    EXPECT_EQ(d.m_dwNewStagePalette, 1u);
    EXPECT_EQ(d.m_strNewStagePaletteFile, "");
    EXPECT_EQ(std::vector<u32>(d.m_adwSetting, d.m_adwSetting + 9), (std::vector<u32>{0, 1, 1, 1, 0, 0, 1, 15, 0}));
    EXPECT_EQ(d.m_strConverterFolder, "bmp\\convert");
    // Version 950 registers six fields when counted with false, so a change to the stored layout
    // shows up here as a different count.
    EXPECT_EQ(cEditConfig::FieldTable().Count(950, false), 6u);
    EXPECT_STREQ(g_lpNewStagePaletteChoices[3], "ステージパレットファイルからコピー");

    // StoredConfig puts window i at x 10*i and y 20*i, so window 10 at (100, 200) lies inside
    // 1024x768 and loads unchanged.
    FakeHost().m_nScreenWidth = 1024;
    FakeHost().m_nScreenHeight = 768;
    const std::vector<u8> file = EditConfigFile(950, StoredConfig());
    cEditConfig c;
    ASSERT_TRUE(LoadFromBytes(c, file));
    EXPECT_EQ(c.m_strLastStage, "data\\stg4\\a.stg4_950");
    EXPECT_EQ(c.m_dwNewStagePalette, 3u);
    EXPECT_EQ(c.m_adwStageSetting[1], 1u);
    EXPECT_EQ(c.m_adwSetting[8], 19u);
    EXPECT_EQ(c.m_WndPos[10].m_nX, 100);
    EXPECT_EQ(c.m_WndPos[10].m_nY, 200);
    EXPECT_EQ(c.m_strConverterFolder, "bmp\\変換");
    // Saving the loaded config must reproduce the input file byte for byte, so no member is
    // dropped or reordered on the way back.
    EXPECT_BYTES(file, SavedBytes(c));
    ExpectQuiet();
}

TEST_F(EditorSettings, OlderFiles)
{
    FakeHost().m_nScreenWidth = 1024;
    FakeHost().m_nScreenHeight = 768;
    const cStoredConfig stored = StoredConfig();
    const cEditConfig d;
    // Each flag marks whether that version's file stores the member. The last stage comes from 73,
    // the data settings from 95, the new-stage members and window records from 130, and the stage
    // settings from 198.
    const struct {
        u32 dwVersion;
        bool bLast, bNewStage, bWindows, bData, bStage;
    } rows[] = {
        {72, false, false, false, false, false},  {86, true, false, false, false, false},
        {94, true, false, false, false, false},   {128, true, false, false, true, false},
        {129, true, false, false, true, false},   {130, true, true, true, true, false},
        {197, true, true, true, true, false},     {198, true, true, true, true, true},
        {300, true, true, true, true, true},      {784, true, true, true, true, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.dwVersion);
        cEditConfig c;
        // Values of the open settings that a missing member must not keep.
        c.m_adwStageSetting[0] = c.m_adwStageSetting[1] = 9;
        ASSERT_TRUE(LoadFromBytes(c, EditConfigFile(r.dwVersion, stored)));
        EXPECT_EQ(c.m_strLastStage, r.bLast ? stored.strLast : "");
        EXPECT_EQ(c.m_strNewStageTemplate, r.bNewStage ? stored.strTemplate : d.m_strNewStageTemplate);
        EXPECT_EQ(c.m_dwNewStagePalette, r.bNewStage ? stored.dwPalette : 1u);
        // Window 2 is stored at x 20; files before 130 have no window records and leave it at 0.
        EXPECT_EQ(c.m_WndPos[2].m_nX, r.bWindows ? 20 : 0);
        EXPECT_EQ(c.m_WndPos[2].m_dwValid, r.bWindows && r.dwVersion >= 72 ? 1u : 0u);
        EXPECT_EQ(c.m_adwDataWndSetting[2], r.bData ? 6u : 0u);
        EXPECT_EQ(c.m_adwStageSetting[0], r.bStage ? 1u : 0u);
        // The five-setting entry and the last single setting exist in every version, so indexes 4
        // and 8 always load.
        EXPECT_EQ(c.m_adwSetting[4], 15u);
        // The three-setting entry starts at 87; older files keep the default for index 6.
        EXPECT_EQ(c.m_adwSetting[6], r.dwVersion >= 87 ? 17u : d.m_adwSetting[6]);
        EXPECT_EQ(c.m_adwSetting[8], 19u);
        EXPECT_EQ(c.m_strConverterFolder, stored.strConverter);
    }
    ExpectQuiet();
}

// Positions come back inside the screen's work area, and the palette
// windows' shown flags follow the block palettes'.
TEST_F(EditorSettings, WindowPositionsStayOnTheScreen)
{
    FakeHost().m_nScreenWidth = 1024;
    FakeHost().m_nScreenHeight = 768;
    cStoredConfig stored = StoredConfig();
    // The stored x is -200 and y is 5000; on a 1024x768 screen they come back as 0 and 768.
    stored.wnd[0].dwX = static_cast<u32>(-200);
    stored.wnd[0].dwY = 5000;
    stored.wnd[1].dwVisible = 1;
    stored.wnd[2].dwVisible = 0;
    stored.wnd[3].dwVisible = 0;
    stored.wnd[6].dwVisible = 1;
    cEditConfig c;
    ASSERT_TRUE(LoadFromBytes(c, EditConfigFile(950, stored)));
    EXPECT_EQ(c.m_WndPos[0].m_nX, 0);
    EXPECT_EQ(c.m_WndPos[0].m_nY, 768);
    // Windows 3 and 5 take window 1's shown flag (1), and windows 4 and 6 take window 2's (0),
    // overriding the stored 1 of window 6.
    EXPECT_EQ(c.m_WndPos[3].m_dwVisible, 1u);
    EXPECT_EQ(c.m_WndPos[5].m_dwVisible, 1u);
    EXPECT_EQ(c.m_WndPos[4].m_dwVisible, 0u);
    EXPECT_EQ(c.m_WndPos[6].m_dwVisible, 0u);
    c.m_WndPos[2].m_dwVisible = 1;
    const std::vector<u8> saved = SavedBytes(c);
    // Saving updates the config itself: window 6 now follows window 2, which was just set shown.
    EXPECT_EQ(c.m_WndPos[6].m_dwVisible, 1u);
    cEditConfig back;
    ASSERT_TRUE(LoadFromBytes(back, saved));
    EXPECT_TRUE(back == c);
}

TEST_F(EditorSettings, VariableInfo)
{
    cGValInfo names(3);
    names[1].m_strName = "スコア";
    names[2].m_strName = "鍵の数";
    ASSERT_TRUE(SaveGValInfo(names, "g.dat"));
    // The layout is version, count, then per entry a 0, a 1 and the name; entry 0 is stored with
    // an empty name.
    const std::vector<u8> file = cBytes().U32(950).U32(3).U32(0).U32(1).Str("").U32(0).U32(1).Str("スコア").U32(0).U32(1).Str("鍵の数");
    EXPECT_BYTES(file, ReadFileBytes("g.dat"));

    // The list starts with 1000 entries and must end equal to the three saved ones, so a load
    // replaces the list and does not merge into it.
    cGValInfo loaded(1000);
    ASSERT_TRUE(LoadGValInfo(loaded, "g.dat"));
    EXPECT_EQ(loaded, names);

    // A count of 0 (or below) leaves the list; a damaged or missing file
    // fails and leaves it too.
    const struct {
        const char* lpWhat;
        std::vector<u8> file;
        bool bOk;
    } rows[] = {
        {"count 0", cBytes().U32(950).U32(0), true},
        {"negative count", cBytes().U32(950).U32(0x80000000), true},
        {"cut short", std::vector<u8>(file.begin(), file.end() - 2), false},
        {"count past the file", cBytes().U32(950).U32(1000000), false},
        {"newer", cBytes().U32(951).U32(0), false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        ASSERT_TRUE(WriteFileBytes("g.dat", r.file));
        cGValInfo list = names;
        EXPECT_EQ(LoadGValInfo(list, "g.dat"), r.bOk);
        // Whether the load succeeds (counts 0 and 0x80000000) or fails, the list must match what
        // it held before.
        EXPECT_EQ(list, names);
    }
    cGValInfo list;
    EXPECT_FALSE(LoadGValInfo(list, "missing.dat"));
    SetFatalError();
    // Once a fatal error is set, saving reports failure.
    EXPECT_FALSE(SaveGValInfo(names, "g.dat"));
}

// What no version's program writes in GValInfo.dat: a name stored with
// length 0 (a file zeroed in its second half holds hundreds) or bytes after
// the last name. Each marks a file of every version damaged, and the list
// stays as it was.
TEST_F(EditorSettings, VariableInfoThatNoVersionWritesIsDamaged)
{
    const cGValInfo before(2, cStageRecord("前"));
    for (u32 v = 1; v <= 950; ++v) {  // no program writes version 0
        SCOPED_TRACE(v);
        const std::vector<u8> whole =
            cBytes().U32(v).U32(3).U32(0).U32(1).Str("").U32(0).U32(1).Str("スコア").U32(0).U32(1).Str("鍵の数");
        cGValInfo list = before;
        ASSERT_TRUE(WriteFileBytes("g.dat", whole));
        // The undamaged file loads at every version from 1 to 950, so each failure below comes
        // from the damage alone.
        ASSERT_TRUE(LoadGValInfo(list, "g.dat")) << "the whole file loads";
        EXPECT_EQ(list.size(), 3u);
        std::vector<u8> zerosAfter = whole, oneByteAfter = whole;
        zerosAfter.insert(zerosAfter.end(), 107, 0);
        oneByteAfter.push_back(1);
        const std::vector<u8> damaged[] = {WithZeroLength(whole, "スコア"), WithZeroLength(whole, "鍵の数"), zerosAfter,
                                           oneByteAfter, cBytes().U32(v).U32(0).U32(0)};
        for (const std::vector<u8>& file : damaged) {
            ASSERT_FALSE(file.empty());
            ASSERT_TRUE(WriteFileBytes("g.dat", file));
            list = before;
            EXPECT_FALSE(LoadGValInfo(list, "g.dat"));
            EXPECT_EQ(list, before);
        }
    }
}

}  // namespace
