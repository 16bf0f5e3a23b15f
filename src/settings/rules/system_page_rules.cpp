/*
 * Holds the control-ID tables for the repeated rows of the system settings pages and builds each
 * page's enable rules from them. SysPageRules picks one builder by page number, and the builder
 * appends cEnableRule entries that each name a source control, a condition kind and its target
 * controls. The same row tables drive the page bindings elsewhere, so row i of a table must stay
 * the row of data item i. SysCompatPage hands out a pointer and count into one of four static
 * compatibility tables.
 */
#include "settings/rules/system_page_rules.h"

// One row per play mode, indexed like m_vInitialLives, m_vInfiniteLives and m_vRanking in
// ModeBinds; awItems are the five ranking item checks that ModeRules ties together to wRankingOn.
const cSysModeRow g_SysModeRows[3] = {
    {1321, 1322, 1327, 1325, {1326, 1323, 1324, 1350, 1351}},
    {1330, 1331, 1328, 1335, {1332, 1333, 1334, 1352, 1353}},
    {1337, 1338, 1344, 1342, {1339, 1340, 1341, 1354, 1355}},
};

// Indexed like m_vStockTarget and m_vResetAfterDeath; StockSoundBinds reads cSystem::kStockItems
// rows, so that count must not exceed 25.
const cSysStockRow g_SysStockRows[25] = {
    {1327, 1457}, {1328, 1458}, {1329, 1459}, {1330, 1460}, {1331, 1461}, {1332, 1462}, {1333, 1463},
    {1334, 1464}, {1335, 1465}, {1336, 1466}, {1337, 1467}, {1338, 1468}, {1339, 1469}, {1340, 1470},
    {1341, 1471}, {1342, 1472}, {1343, 1473}, {1344, 1474}, {1345, 1475}, {1346, 1476}, {1347, 1477},
    {1348, 1478}, {1408, 1479}, {1416, 1480}, {1417, 1481},
};

// Path edit, browse button and play button of each sound effect. OnPageCommand finds a clicked row
// by searching these IDs after the BGM play buttons, so an ID shared with one of those would never
// reach its sound row.
const cSysSoundRow g_SysSoundRows[17] = {
    {1355, 1356, 1357}, {1358, 1359, 1360}, {1361, 1362, 1363}, {1364, 1365, 1366}, {1367, 1368, 1369},
    {1370, 1371, 1372}, {1373, 1374, 1375}, {1376, 1377, 1378}, {1379, 1380, 1381}, {1382, 1383, 1384},
    {1385, 1386, 1387}, {1388, 1389, 1390}, {1391, 1392, 1393}, {1394, 1395, 1396}, {1397, 1398, 1399},
    {1400, 1401, 1402}, {1405, 1406, 1407},
};

// Combo, play button and loop check of each screen BGM, indexed like m_vScreenBgm and
// m_vScreenBgmLoop.
const cSysBgmRow g_SysBgmRows[6] = {
    {1349, 1350, 1453}, {1352, 1351, 1454}, {1354, 1353, 1455},
    {1404, 1403, 1456}, {1418, 1419, 1482}, {1420, 1421, 1483},
};

// StatusMenuBinds skips the value check when wShowValue is 0, the digits edit when wDigits is 0
// and the threshold with its unit when wThreshold is 0. Rows 0, 1 and 4 have a digits edit (1 to
// 9, 1 to 9, 1 to 2); rows 2 and 3 have a value check and a bar threshold.
const cSysStatusRow g_SysStatusRows[5] = {
    {1358, 1359, 1002, 0, 1360, 1373, 1, 9, 0, 0, 0},
    {1361, 1362, 1003, 0, 1363, 1323, 1, 9, 0, 0, 0},
    {1364, 1365, 1004, 1369, 0, 0, 0, 0, 1392, 1327, 1463},
    {1367, 1368, 1005, 1391, 0, 0, 0, 0, 1393, 1328, 1464},
    {1370, 1371, 1006, 0, 1372, 1326, 1, 2, 0, 0, 0},
};

// AddMenuBinds walks m_vTitleMenu by its own size, so that menu must not hold more entries than
// this table has rows.
const cSysMenuRow g_SysTitleMenuRows[7] = {
    {1374, 1007}, {1375, 1008}, {1376, 1009}, {1377, 1010}, {1378, 1011}, {1379, 1012}, {1383, 1016},
};
// Same rule for m_vPauseMenu against these four rows.
const cSysMenuRow g_SysPauseMenuRows[4] = {{1380, 1013}, {1381, 1014}, {1382, 1015}, {1390, 1023}};
// Same rule for m_vOptionMenu against these nine rows.
const cSysMenuRow g_SysOptionMenuRows[9] = {
    {1384, 1017}, {1385, 1018}, {1386, 1019}, {1387, 1020}, {1388, 1021},
    {1389, 1022}, {1394, 1031}, {1395, 1032}, {1397, 1036},
};
// All four are targets of one rule on kIdcSysRankingRow.
const u16 g_awSysRankingKindEdits[4] = {1024, 1025, 1026, 1027};
// Made read-only by cSysPageStatusMenu::AfterSetup together with the order edits below.
const u16 g_awSysReplaySaveEdits[3] = {1028, 1029, 1030};
const u16 g_awSysReplayOrderEdits[3] = {1033, 1034, 1035};

// Length limit of each game term, by term number: TermBinds gives entry i to edit kIdcSysFirstTerm
// + i, so term 16, the one at 24, limits edit 1391.
const u8 g_abySysTermMax[39] = {
    8, 8, 8, 8, 8, 8, 8, 8, 8, 8,                       // 0-9
    12, 12, 12, 12, 12, 12, 24, 12, 12, 12, 12, 12, 12,  // 10-22
    12, 12, 12, 12, 12,                                 // 23-27
    16, 16, 16, 16, 16, 16, 16,                         // 28-34
    10, 10, 10, 10,                                     // 35-38
};

// Only row 8 has wSpin 0; cSysPageIni::AfterSetup skips that row and hides a nonzero spin when the
// row's entry is of the text kind.
const cSysIniRow g_SysIniRows[11] = {
    {1418, 1423, 1424}, {1419, 1426, 1427}, {1420, 1428, 1429}, {1421, 1430, 1431},
    {1422, 1425, 1434}, {1432, 1433, 1437}, {1435, 1436, 1440}, {1438, 1439, 1443},
    {1441, 1442, 0},    {1444, 1445, 1446}, {1447, 1448, 1449},
};

namespace {

// Member 38 was retired and 51 has no control.
const cSysCompatRow kCompat7[] = {
    {1358, 37}, {1359, 39}, {1364, 45}, {1365, 46}, {1366, 47}, {1367, 48}, {1368, 49}, {1369, 50}, {1370, 52},
    {1371, 53}, {1372, 54}, {1373, 55}, {1374, 56}, {1375, 57}, {1376, 58}, {1377, 59}, {1378, 60},
};
// Member numbers continue from 61; SysCompatField turns each into a reference to a g_System field.
const cSysCompatRow kCompat8[] = {
    {1485, 61}, {1486, 62}, {1487, 63}, {1488, 64}, {1489, 65}, {1490, 66}, {1491, 67}, {1492, 68},
    {1493, 69}, {1494, 70}, {1495, 71}, {1496, 72}, {1497, 73}, {1498, 74}, {1499, 75},
};
// IDs 1495 to 1499 also appear in kCompat8; the two tables serve different dialogs.
const cSysCompatRow kCompat9[] = {
    {1495, 76}, {1496, 77}, {1497, 78}, {1498, 79}, {1499, 80}, {1500, 81}, {1501, 82}, {1502, 83},
    {1503, 84}, {1504, 85}, {1505, 86}, {1506, 87}, {1507, 88}, {1508, 89}, {1509, 90},
};
const cSysCompatRow kCompat10[] = {{1501, 91}};

// Page 1: the score-per-up edit follows the clear-up check, manual replay saving follows replay
// saving, and the effect speed edit follows the invincible effect check.
void GeneralRules(std::vector<cEnableRule>& rules)
{
    rules.push_back({kIdcSysClearUp, cEnableRule::kCheckOn, {kIdcSysScore}});
    rules.push_back({kIdcSysReplaySave, cEnableRule::kCheckOn, {kIdcSysReplayManual}});
    rules.push_back({kIdcSysInvincible, cEnableRule::kCheckOn, {kIdcSysEffectSpeed}});
}

void ModeRules(std::vector<cEnableRule>& rules)
{
    // Each mode's lives edit is tied to its infinite-lives check being off.
    for (const cSysModeRow& row : g_SysModeRows) rules.push_back({row.wInfinite, cEnableRule::kCheckOff, {row.wLives}});
    // Off: both disabled and unchecked, so that the commit stores 0.
    rules.push_back({kIdcSysLivesShared, cEnableRule::kCheckOn, {kIdcSysMapAtDeath, kIdcSysMapLives}, 0, 1});
    // awTargets is filled by a loop because the row keeps its five item IDs as an array.
    for (const cSysModeRow& row : g_SysModeRows) {
        cEnableRule rule{row.wRankingOn, cEnableRule::kCheckOn, {}};
        for (int i = 0; i < 5; ++i) rule.awTargets[i] = row.awItems[i];
        rules.push_back(rule);
    }
}

void StockRules(std::vector<cEnableRule>& rules)
{
    // The three transparent colour edits depend on the bitmap format combo through kComboNotFirst.
    rules.push_back({kIdcSysBitmapFormat, cEnableRule::kComboNotFirst, {kIdcSysTransR, kIdcSysTransG, kIdcSysTransB}});
    // Each stock item's reset check is tied to its stock check being on.
    for (const cSysStockRow& row : g_SysStockRows) rules.push_back({row.wStock, cEnableRule::kCheckOn, {row.wReset}});
}

void StatusMenuRules(std::vector<cEnableRule>& rules)
{
    // Two rules per status item: the show check governs the symbol check and digits edit, and the
    // symbol check, given wShow as the extra field, governs the label.
    for (const cSysStatusRow& row : g_SysStatusRows) {
        rules.push_back({row.wShow, cEnableRule::kCheckOn, {row.wSymbol, row.wDigits}});
        // The label while shown as text, not as a symbol.
        rules.push_back({row.wSymbol, cEnableRule::kCheckOff, {row.wLabel}, row.wShow});
    }
    // Counts are passed by hand and must match the sizes 7, 4 and 9 of the three menu tables.
    auto addMenu = [&rules](const cSysMenuRow* lpRows, size_t nCount) {
        for (size_t i = 0; i < nCount; ++i) rules.push_back({lpRows[i].wCheck, cEnableRule::kCheckOn, {lpRows[i].wEdit}});
    };
    addMenu(g_SysTitleMenuRows, 7);
    addMenu(g_SysPauseMenuRows, 4);
    addMenu(g_SysOptionMenuRows, 9);
    // The four ranking kind edits follow the ranking row check of the option menu.
    rules.push_back({kIdcSysRankingRow, cEnableRule::kCheckOn,
                     {g_awSysRankingKindEdits[0], g_awSysRankingKindEdits[1], g_awSysRankingKindEdits[2],
                      g_awSysRankingKindEdits[3]}});
    rules.push_back({kIdcSysShowHelp, cEnableRule::kCheckOn, {kIdcSysEditHelp}});
}

}  // namespace

// Page numbers outside 7 to 10 give a null table with count 0, so cSysPageCompat then binds
// nothing.
cSysCompatPage SysCompatPage(int nPage)
{
    switch (nPage) {
    case 7: return {kCompat7, sizeof kCompat7 / sizeof kCompat7[0]};
    case 8: return {kCompat8, sizeof kCompat8 / sizeof kCompat8[0]};
    case 9: return {kCompat9, sizeof kCompat9 / sizeof kCompat9[0]};
    // kCompat10 holds one row, so its count is written out.
    case 10: return {kCompat10, 1};
    default: return {nullptr, 0};
    }
}

// Pages 5 to 10 have no builder and get an empty vector, which cSysPage's constructor still hands
// to AddRules.
std::vector<cEnableRule> SysPageRules(int nPage)
{
    std::vector<cEnableRule> rules;
    switch (nPage) {
    case 1: GeneralRules(rules); break;
    case 2: ModeRules(rules); break;
    case 3: StockRules(rules); break;
    case 4: StatusMenuRules(rules); break;
    default: break;
    }
    return rules;
}
