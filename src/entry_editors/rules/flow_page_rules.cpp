/*
 * Builds the list-row texts of flows, key conditions, flow commands and item effects, and answers
 * which notes and controls a timing or a chara's sight turns on. It also defines the inherit-row
 * and kind-group tables for chara pages 2 and 3 and the item pages, read the same way as the entry
 * page tables. Each row-text function clears its output first, so one string can be reused for
 * every row.
 */
#include "entry_editors/rules/flow_page_rules.h"

#include "app/str_util.h"
#include "flow/cmd_summary.h"
#include "flow/name_table.h"

namespace {

constexpr u32 kLetters = 26;
constexpr u32 kKeys = 19;

// The keys as a key condition's row names them.
const char* const kKeyShortNames[kKeys] = {"方n", "←", "→", "↑", "↓", "←↑", "←↓", "→↑", "→↓", "方向",
                                           "アn", "Z", "X", "C", "V", "A", "S", "D", "F"};
const char* const kKeySeparators[] = {"+", "･", "/"};
constexpr u8 kKeyPressed = 1;

std::string Letter(u8 nLetter, char cFirst)
{
    // Maps 1..26 onto cFirst onward: 3 with 'A' gives "C". 0 and anything past 26 give "-".
    if (nLetter == 0 || nLetter > kLetters) return "-";
    return std::string(1, static_cast<char>(cFirst + nLetter - 1));
}

}  // namespace

void FlowRowText(std::string& out, const cEdFlow& flow)
{
    out.clear();
    // The group letter comes from m_nSubGroup in lower case, the ID letter from m_nGroup in upper
    // case. Four commands, sub-group 2 and group 1 give "×4 b A".
    StrFormat(out, "×%d %s %s", static_cast<int>(flow.m_Commands.size()), Letter(flow.m_nSubGroup, 'a').c_str(),
              Letter(flow.m_nGroup, 'A').c_str());
}

void KeyCondRowText(std::string& out, const cEdKeyCond& cond)
{
    out.clear();
    if (cond.m_bPressNoMax) out = "1～∞ ： ";
    else StrFormat(out, "%d～%d ： ", static_cast<int>(cond.m_wPressMin), static_cast<int>(cond.m_wPressMax));
    // Key modes 0..2 pick a separator; mode 3 or higher joins the keys with an empty separator,
    // which leaves two spaces between them.
    const char* lpSeparator = cond.m_nKeyMode < 3 ? kKeySeparators[cond.m_nKeyMode] : "";
    bool bFirst = true;
    // Stops at the shorter of the 19 names and m_Keys, so extra key entries are ignored.
    for (size_t i = 0; i < kKeys && i < cond.m_Keys.size(); ++i) {
        // Only the value 1 counts as pressed; every other value is skipped.
        if (cond.m_Keys[i] != kKeyPressed) continue;
        if (!bFirst) {
            out += ' ';
            out += lpSeparator;
            out += ' ';
        }
        out += kKeyShortNames[i];
        bFirst = false;
    }
}

void FlowCommandRowText(std::string& out, const cCommand& cmd)
{
    out.clear();
    // The last argument selects the summary set: 0 here, 1 for item effects below.
    AppendCommandSummary(out, cmd, 0);
}

void EffectRowText(std::string& out, const cCommand& cmd)
{
    out.clear();
    AppendCommandSummary(out, cmd, 1);
}

const char* TimingNote(s32 nTiming)
{
    if (nTiming == 5) return "※実行時間0の並列実行コマンド（P-0）のみ実行可";
    if (nTiming == 25) return "※移動・アクション系以外の並列実行コマンド（P-）のみ実行可";
    return " ";
}

bool TimingHasGroup(s32 nTiming) { return nTiming == 0; }

bool TimingHasTarget(s32 nTiming)
{
    switch (nTiming) {
    case 1: case 3: case 6: case 9: case 18: case 19: case 20: case 22: case 24: return true;
    default: return false;
    }
}

const u16 g_aFlowInheritIds[kFlowInheritIds] = {1066, 1067, 1082, 1468, 1089, 1418, 1098, 1097, 1096,
                                                1416, 1083, 1084, 1085, 1086, 1087, 1088, 1091, 1092,
                                                1093, 1094, 1081, 1433, 1068, 1070, 1069, 1095};

// The last two rows give their check box ID explicitly instead of 1024 + the row index.
const cInheritRow g_aCharaPage2InheritRows[kCharaPage2InheritRows] = {
    {{1254, 1036, 1446, 1038}},
    {{1263}},
    {{1256}},
    {{1258}},
    {{1270, 1452, 1186}},
    {{1264, 1179}},
    {{1260, 11040, 1445}},
    {{1059}},
    {{1265}},
    {{1261, 1271}},
    {{1262}},
    {{1266}},
    {{1061}, 11036},
    {{1267, 1268}, 1041},
};

const cInheritRow g_aCharaPage3InheritRows[kCharaPage3InheritRows] = {
    {{1061}}, {{1063}}, {{1231}}, {{1065}}, {{1067}}, {{1230}}, {{1081}},
    {{1069}}, {{1259}}, {{1257, 1078}}, {{1180, 1079}}, {{1071}}, {{1077}, 11036},
};

// The first number of each group is its row in the page's inherit table; for example, row 10 of
// page 2 holds {1262}.
const cKindGroup g_aCharaPage2KindGroups[1] = {{10, {1262}}};
const cKindGroup g_aCharaPage3KindGroups[4] = {{9, {1257, 1078}}, {10, {1180, 1079}}, {11, {1071}}, {12, {1077}}};

const cInheritRow g_aItemPage1InheritRows[kItemPage1InheritRows] = {
    {{1002}}, {{1044, 1041, 1042, 1043, 1255, 1051}}, {{1040}}, {{1048}},
    {{1254, 1036, 1446, 1038}}, {{1256}}, {{1258}}, {{1260, 11040, 1445}},
};

const cInheritRow g_aItemPage2InheritRows[kItemPage2InheritRows] = {
    {{1266}}, {{1265}}, {{1177}}, {{1131}}, {{1068, 1070, 1069, 1095}},
};

cSightEnable SightEnable(s32 nControl, s32 nSight)
{
    constexpr s32 kPlayer = 0;
    // A non-player chara gets both controls off. A player gets the sight combo, and its range only
    // while the sight value is not 0.
    if (nControl != kPlayer) return {false, false};
    return {true, nSight != 0};
}
