// The flow data page's rules as data: the rows of the flow and
// key-condition lists, command rows of both sets, the timing's note and
// what it enables; and the one-player rule of a chara palette's write-back.
#include <gtest/gtest.h>

#include "data/common_palette.h"
#include "entry_editors/rules/entry_edit.h"
#include "entry_editors/rules/flow_page_rules.h"
#include "stage_edit_test_util.h"

namespace {

// Each pair writes its value at that key index of m_Keys, so the cases rely on a default key
// vector that already reaches index 18, the highest used.
cEdKeyCond KeyCond(std::initializer_list<std::pair<size_t, u8>> keys, u8 nMode, u8 bNoMax, u16 wMin, u16 wMax)
{
    cEdKeyCond c;
    for (const auto& k : keys) c.m_Keys[k.first] = k.second;
    c.m_nKeyMode = nMode;
    c.m_bPressNoMax = bNoMax;
    c.m_wPressMin = wMin;
    c.m_wPressMax = wMax;
    return c;
}

// Rows read "min～max ： keys". With the no-max flag a minimum of 0 still prints "1～∞", and without
// it the stored bounds print, as "2～5". Only keys valued 1 are listed, so key 1 at 2 drops out and
// leaves "X". The key mode picks the joiner: 0 gives "+", 1 "･", 2 "/" and 7 nothing between the
// two spaces.
TEST(FlowPageRows, KeyConditionsListTheirPressedKeys)
{
    const struct {
        const char* lpCase;
        cEdKeyCond cond;
        const char* lpRow;
    } kCases[] = {
        {"keys 1 and 11, \"+\", 1～∞", KeyCond({{1, 1}, {11, 1}}, 0, 1, 0, 0), "1～∞ ： ← + Z"},
        {"no key, bounds 2 and 5", KeyCond({}, 0, 0, 2, 5), "2～5 ： "},
        {"a released key is not listed", KeyCond({{1, 2}, {12, 1}}, 1, 0, 1, 3), "1～3 ： X"},
        {"three keys with \"/\"", KeyCond({{3, 1}, {4, 1}, {15, 1}}, 2, 1, 0, 0), "1～∞ ： ↑ / ↓ / A"},
        {"\"･\" and the short names", KeyCond({{0, 1}, {9, 1}, {10, 1}}, 1, 1, 0, 0), "1～∞ ： 方n ･ 方向 ･ アn"},
        {"a separator past 2 joins with nothing", KeyCond({{2, 1}, {18, 1}}, 7, 1, 0, 0), "1～∞ ： →  F"},
    };
    // One string serves every case, so each call must replace the row instead of appending to it.
    std::string row;
    for (const auto& c : kCases) {
        KeyCondRowText(row, c.cond);
        EXPECT_EQ(row, c.lpRow) << c.lpCase;
    }
    // Two pressed entries give only key 0 "方n" and key 1 "←", so the row stops at the vector's
    // end.
    cEdKeyCond shortKeys = KeyCond({}, 0, 1, 0, 0);
    shortKeys.m_Keys.assign(2, 1);
    KeyCondRowText(row, shortKeys);
    EXPECT_EQ(row, "1～∞ ： 方n + ←") << "a short key vector is read as far as it goes";
}

// The row is "×" and the command count, then a lower-case letter from m_nSubGroup and an
// upper-case one from m_nGroup. Subgroup 2 gives "b" and group 3 gives "C". A value of 0, or past
// 26 (27, 200), shows "-".
TEST(FlowPageRows, FlowsShowCountAndLettersWithDashes)
{
    const struct {
        u8 nGroup, nSubGroup;
        size_t nCommands;
        const char* lpRow;
    } kCases[] = {
        {0, 0, 0, "×0 - -"},
        {3, 2, 2, "×2 b C"},
        {26, 26, 1, "×1 z Z"},
        {27, 200, 0, "×0 - -"},
    };
    std::string row;
    for (const auto& c : kCases) {
        cEdFlow flow;
        flow.m_nGroup = c.nGroup;
        flow.m_nSubGroup = c.nSubGroup;
        flow.m_Commands.resize(c.nCommands);
        FlowRowText(row, flow);
        EXPECT_EQ(row, c.lpRow) << int(c.nGroup) << " " << int(c.nSubGroup);
    }
}

// A flow list formats every command with the flow set (kinds 1..39),
// whatever list shows it; the effect list with the item-effect set; a kind
// past a set's table is an empty row.
TEST(FlowPageRows, CommandRowsUseTheListsSet)
{
    // Kind 1 with time 30 traces to "30 ◆ ウエイト ◆". Kind 39 is the last flow kind and 40 the first
    // past it. The effect command's kind 25 is one past the item-effect table.
    cCommand wait;
    wait.m_nKind = 1;
    wait.m_wTime = 30;
    cCommand loop;
    loop.m_nKind = 39;
    cCommand bad;
    bad.m_nKind = 40;
    cCommand effect;
    effect.m_nSet = 1;
    effect.m_nKind = 25;
    std::string row;
    FlowCommandRowText(row, wait);
    EXPECT_EQ(row, "30 ◆ ウエイト ◆");
    FlowCommandRowText(row, loop);
    EXPECT_NE(row.find("ループ"), std::string::npos) << row;
    FlowCommandRowText(row, bad);
    EXPECT_EQ(row, "");
    EffectRowText(row, loop);
    EXPECT_EQ(row, "") << "kind 39 is past the item-effect table";
    EffectRowText(row, effect);
    EXPECT_EQ(row, "") << "the table has 25 entries";
    // Seeding the row shows an empty result clears the string.
    row = "stale";
    cCommand none;
    FlowCommandRowText(row, none);
    EXPECT_EQ(row, "") << "kind 0";
}

// The loop also covers -1 and kTimings itself, and both must fall to the blank note with no group
// or target.
TEST(FlowPageRules, TimingNotesGroupAndTarget)
{
    const std::vector<s32> kTargets = {1, 3, 6, 9, 18, 19, 20, 22, 24};
    for (s32 t = -1; t <= static_cast<s32>(kTimings); ++t) {
        const std::string note = TimingNote(t);
        if (t == 5) EXPECT_EQ(note, "※実行時間0の並列実行コマンド（P-0）のみ実行可");
        else if (t == 25) EXPECT_EQ(note, "※移動・アクション系以外の並列実行コマンド（P-）のみ実行可");
        else EXPECT_EQ(note, " ") << t;
        EXPECT_EQ(TimingHasGroup(t), t == 0) << t;
        EXPECT_EQ(TimingHasTarget(t), std::count(kTargets.begin(), kTargets.end(), t) == 1) << t;
    }
}

// With (0, 0) the sight shows but not the range, with (0, 2) the range shows, and with (1, 2)
// neither does.
TEST(FlowPageRules, SightAndInheritTables)
{
    EXPECT_TRUE(SightEnable(0, 0).bSight);
    EXPECT_FALSE(SightEnable(0, 0).bRange) << "the whole screen has no range";
    EXPECT_TRUE(SightEnable(0, 2).bRange);
    EXPECT_FALSE(SightEnable(1, 2).bSight);
    EXPECT_FALSE(SightEnable(1, 2).bRange);
    // Page 2's rows end with checks 11036 and 1041, page 3's with 11036.
    EXPECT_EQ(InheritCheckId(g_aCharaPage2InheritRows, 11), 1035);
    EXPECT_EQ(InheritCheckId(g_aCharaPage2InheritRows, 12), 11036);
    EXPECT_EQ(InheritCheckId(g_aCharaPage2InheritRows, 13), 1041);
    EXPECT_EQ(InheritCheckId(g_aCharaPage3InheritRows, 12), 11036);
    // The flag numbers run on without gaps: page 3 starts where page 2's rows end, and the flow
    // flag follows page 3.
    EXPECT_EQ(kCharaPage2FirstFlag + kCharaPage2InheritRows, kCharaPage3FirstFlag);
    EXPECT_EQ(kCharaPage3FirstFlag + kCharaPage3InheritRows, kCharaFlowFlag) << "flags 9..35, then the flows'";
    EXPECT_EQ(kItemPage1InheritRows + kItemPage2InheritRows, cEdItem::kInheritGroups);
}

// Writing a palette chara back re-applies inheritance over the stage; when
// that turns several placed charas into players, the stage keeps one.
class FlowPageWriteBack : public cEditTest {};

// Palette chara 2 gets graphic 5 and control 1. Two copies are placed at (1, 1) and (3, 1); both
// inherit from palette index 2 with group 1 switched on. Setting control 0 and writing back would
// make both copies players.
TEST_F(FlowPageWriteBack, CharaWriteBackKeepsOnePlayerOnTheStage)
{
    m_Stage.m_Palette.m_vChara.resize(3);
    m_Stage.m_Palette.m_vChara[2].m_wGraphic = 5;
    m_Stage.m_Palette.m_vChara[2].m_cControl = 1;
    for (u32 x : {1u, 3u}) {
        cEdChara& placed = m_Stage.m_vCharaGrid[m_Stage.CellOf(x, 1)];
        placed = m_Stage.m_Palette.m_vChara[2];
        placed.m_cInheritKind = 2;
        placed.m_wInheritIndex = 2;
        placed.m_bbInherit.assign(cEdChara::kInheritGroups, 0);
        placed.m_bbInherit[1] = 1;
    }
    cCommonPalette common;
    m_State.m_nEntryEditMode = kEditStagePalette;
    m_State.m_lpEditChara = &m_Stage.m_Palette.m_vChara[2];
    m_State.m_nPaletteIndex = 2;
    cEntryEdit<cEdChara> edit(m_State, m_Stage, common, 4);
    edit.Page(0).m_cControl = 0;
    edit.WriteBack(edit.Page(0));
    u32 nPlayers = 0;
    // A cell counts as a player when its graphic is nonzero and its control is 0, so cells with
    // graphic 0 never count.
    for (const cEdChara& c : m_Stage.m_vCharaGrid) nPlayers += c.m_wGraphic != 0 && c.m_cControl == 0 ? 1 : 0;
    EXPECT_EQ(nPlayers, 1u);
}

}  // namespace
