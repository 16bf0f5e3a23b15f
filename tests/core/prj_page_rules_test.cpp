/*
 * Checks the inherit page's control ids: no check or combo id repeats, the check table ends in a
 * zero, each type and set's run of checks starts and ends on the expected ids, and the third
 * inherit kind's values are 0 and 2 rather than 0 and 1.
 */
#include <gtest/gtest.h>

#include <set>

#include "settings/rules/prj_page_rules.h"

namespace {

TEST(PrjPageRules, EveryCheckAndComboOfTheInheritPageHasItsOwnId)
{
    std::set<u16> ids;
    // insert's second is false for an id already in the set, so any repeat fails and names its
    // index.
    for (size_t i = 0; i < kPrjInheritChecks; ++i) EXPECT_TRUE(ids.insert(g_awPrjInheritCheck[i]).second) << i;
    for (const auto& row : g_awPrjInheritCombo)
        for (u16 wId : row) EXPECT_TRUE(ids.insert(wId).second) << wId;
    // The table holds one entry past kPrjInheritChecks, and that entry must be zero.
    EXPECT_EQ(0, g_awPrjInheritCheck[kPrjInheritChecks]);
    // The columns meet where the flag counts say: each situation's run of a
    // type starts with its first flag's check.
    struct cCase {
        size_t nType, nSet;
        u16 wFirst, wLast;
    } const kCases[] = {
        {0, 0, 1257, 1366}, {0, 1, 1307, 1367}, {0, 2, 1188, 1365}, {1, 0, 1268, 1375}, {1, 1, 1330, 1376},
        {1, 2, 1197, 1377}, {2, 0, 1229, 1363}, {2, 1, 1350, 1364}, {2, 2, 1242, 1362},
    };
    for (const cCase& c : kCases) {
        const size_t nAt = PrjInheritCheckAt(c.nType, c.nSet);
        EXPECT_EQ(c.wFirst, g_awPrjInheritCheck[nAt]);
        // A run's last check sits kPrjInheritFlags[nType] - 1 past its first, so type 0, set 0
        // must end on 1366.
        EXPECT_EQ(c.wLast, g_awPrjInheritCheck[nAt + kPrjInheritFlags[c.nType] - 1]);
    }
}

TEST(PrjPageRules, TheStagePlacementComboStoresZeroOrTwo)
{
    EXPECT_EQ((std::vector<s32>{0, 1}), PrjInheritValues(0));
    EXPECT_EQ((std::vector<s32>{0, 1}), PrjInheritValues(1));
    EXPECT_EQ((std::vector<s32>{0, 2}), PrjInheritValues(2));
}

}  // namespace
