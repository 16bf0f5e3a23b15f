/*
 * Holds the inherit page's control tables and the general page's enable rules. g_awPrjInheritCheck
 * is laid out by type, then situation, then flag, and PrjInheritCheckAt computes where each slice
 * starts from kPrjInheritFlags. The trailing 0 lets CountChecks verify at compile time that the
 * table holds exactly kPrjInheritChecks IDs.
 */
#include "settings/rules/prj_page_rules.h"

// Spelt out: the IDs of a column are not one run.
constexpr u16 g_awPrjInheritCheck[kPrjInheritChecks + 1] = {
    // Blocks: ステージ, コモン→配置, ステージ→配置.
    1257, 1258, 1259, 1260, 1261, 1262, 1263, 1264, 1265, 11301, 1366,
    1307, 1308, 1309, 1310, 1311, 1312, 1313, 1314, 1315, 1328, 1367,
    1188, 1189, 1190, 1191, 1192, 1193, 1194, 1195, 1196, 11300, 1365,
    // Charas.
    1268, 1269, 1270, 1271, 1272, 1273, 1274, 1275, 1276, 1277, 1278, 1279, 1280, 1281, 1282, 1283,
    1284, 1285, 1286, 1287, 1288, 1289, 1290, 1291, 1292, 1293, 1294, 1295, 1296, 1297, 1298, 1299,
    1301, 1303, 1369, 1371, 1375,
    1330, 1331, 1332, 1333, 1334, 1335, 1336, 1337, 1338, 1339, 1340, 1341, 1342, 1343, 1344, 1345,
    1346, 1347, 1348, 1349, 1316, 1317, 1318, 1319, 1320, 1321, 1322, 1323, 1324, 1325, 1326, 1327,
    1329, 1370, 1373, 1374, 1376,
    1197, 1198, 1199, 1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1210, 1211, 1212,
    1213, 1214, 1215, 1216, 1217, 1218, 1219, 1220, 1221, 1222, 1223, 1224, 1225, 1226, 1227, 1228,
    1300, 1302, 1368, 1372, 1377,
    // Items.
    1229, 1243, 1244, 1245, 1246, 1247, 1248, 1249, 1250, 1251, 1252, 1253, 1363,
    1350, 1351, 1352, 1353, 1354, 1355, 1356, 1357, 1358, 1359, 1360, 1361, 1364,
    1242, 1231, 1232, 1233, 1234, 1235, 1236, 1237, 1238, 1239, 1240, 1241, 1362,
    0,
};

namespace {

// Counts up to the first 0, so a 0 inside the table would cut the count short and fail the
// assertion.
constexpr size_t CountChecks(const u16* lpIds)
{
    size_t n = 0;
    while (lpIds[n]) ++n;
    return n;
}
static_assert(CountChecks(g_awPrjInheritCheck) == kPrjInheritChecks,
              "the inherit page has a check for each flag of each situation");

}  // namespace

// Each earlier type adds three slices of its flag count. For example, item (2) in situation 1
// gives 3*11 + 3*37 + 1*13 = 157, and the items then run to 182.
size_t PrjInheritCheckAt(size_t nType, size_t nSet)
{
    size_t nAt = 0;
    for (size_t t = 0; t < nType; ++t) nAt += kPrjInheritSets * kPrjInheritFlags[t];
    return nAt + nSet * kPrjInheritFlags[nType];
}

// Rows are types (block, chara, item) and columns are situations, indexed [t][s] as the inherit
// page reads them.
const u16 g_awPrjInheritCombo[kPrjInheritTypes][kPrjInheritSets] = {
    {1255, 1304, 1256},
    {1266, 1305, 1267},
    {1230, 1306, 1254},
};

const char* const g_lpPrjInheritCommon[] = {"継承しない", "コモンパレット", ""};
const char* const g_lpPrjInheritStage[] = {"継承しない", "ステージパレット", ""};

const std::vector<s32>& PrjInheritValues(size_t nSet)
{
    // Static, so the returned references stay valid. Situation 2 stores 0 or 2 to match the stage
    // choices; the others store 0 or 1.
    static const std::vector<s32> kCommon = {0, 1};
    static const std::vector<s32> kStage = {0, 2};
    return nSet == 2 ? kStage : kCommon;
}

const std::vector<cEnableRule>& PrjGeneralRules()
{
    // Each rule's list of targets ends with 0.
    static const std::vector<cEnableRule> kRules = {
        {kIdcPrjFindGame, cEnableRule::kCheckOff, {kIdcPrjGameFile, 0}},
        {kIdcPrjBackupOn, cEnableRule::kCheckOn, {kIdcPrjBackupHours, 0}},
    };
    return kRules;
}
