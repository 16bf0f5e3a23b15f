// The enable rules of the system settings pages, evaluated without windows:
// a table of control states in, the state of each target out.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "settings/rules/system_page_rules.h"

namespace {

// Defaults for a target that no action has reached yet. Evaluate creates an entry only for an id
// some action names.
struct cTarget {
    bool bEnabled = true;
    bool bUnchecked = false;
};

// The targets after applying page nPage's actions in order over the states
// (unlisted checks are off, unlisted combos at position 0).
std::map<u16, cTarget> Evaluate(int nPage, const std::map<u16, int>& states)
{
    // Rules for a page with none come back as an empty list (pages 5 to 10 below).
    const std::vector<cEnableRule> rules = SysPageRules(nPage);
    // Ids missing from the case's table read as 0, which is an unchecked box or a combo at its
    // first position.
    auto state = [&](u16 wId) {
        auto it = states.find(wId);
        return it == states.end() ? 0 : it->second;
    };
    std::map<u16, cTarget> out;
    for (const cEnableAction& a : EvalEnableRules(rules.data(), rules.size(), state)) {
        // An id acted on several times keeps the last action's enablement. An uncheck sticks once
        // any action has asked for it.
        cTarget& t = out[a.wId];
        t.bEnabled = a.bEnable;
        if (a.bUncheck) t.bUnchecked = true;
    }
    return out;
}

struct cPageCase {
    const char* lpName;
    int nPage;
    std::map<u16, int> states;
    std::vector<u16> enabled;
    std::vector<u16> disabled;
    std::vector<u16> unchecked;  // among the disabled
};

class SysPageRuleCases : public ::testing::TestWithParam<cPageCase> {};

TEST_P(SysPageRuleCases, TargetsFollowTheirSources)
{
    const cPageCase& c = GetParam();
    const std::map<u16, cTarget> targets = Evaluate(c.nPage, c.states);
    // Each listed id must be a target, so a rule that is dropped fails here instead of passing
    // unnoticed.
    for (u16 wId : c.enabled) {
        ASSERT_TRUE(targets.count(wId)) << c.lpName << ": " << wId << " is a target";
        EXPECT_TRUE(targets.at(wId).bEnabled) << c.lpName << ": " << wId << " enabled";
        EXPECT_FALSE(targets.at(wId).bUnchecked) << c.lpName << ": " << wId << " keeps its check";
    }
    // A disabled target must be unchecked exactly when the case lists it. For example, "replay
    // saving off" disables 1358 and 1329 but keeps their checks.
    for (u16 wId : c.disabled) {
        ASSERT_TRUE(targets.count(wId)) << c.lpName << ": " << wId << " is a target";
        EXPECT_FALSE(targets.at(wId).bEnabled) << c.lpName << ": " << wId << " disabled";
        bool bShouldUncheck = false;
        for (u16 w : c.unchecked) bShouldUncheck |= w == wId;
        EXPECT_EQ(targets.at(wId).bUnchecked, bShouldUncheck) << c.lpName << ": " << wId << " unchecked";
    }
}

// States map a source control id to its check or combo position. For example, on page 3, combo
// 1409 at position 0 disables 1410, 1412 and 1414, and at position 1 it enables them.
const cPageCase kCases[] = {
    {"1UP off: the score edit disabled, its value kept", 1, {{1357, 0}, {1356, 1}, {1361, 1}}, {1358, 1329}, {1327}, {}},
    {"replay saving off: F1/F2 disabled but not unchecked", 1, {{1357, 1}, {1356, 0}, {1361, 0}}, {1327}, {1358, 1329}, {}},
    {"shared lives off: 1356 and 1358 disabled and unchecked", 2, {{1320, 0}, {1325, 1}, {1335, 1}, {1342, 1}},
     {1321, 1330, 1337, 1326, 1323, 1324, 1350, 1351}, {1356, 1358}, {1356, 1358}},
    {"shared lives on: both enabled", 2, {{1320, 1}}, {1356, 1358}, {1326, 1332, 1339}, {}},
    {"infinite lives disable their edit only", 2, {{1327, 1}, {1328, 0}, {1344, 1}, {1320, 1}}, {1330, 1356},
     {1321, 1337}, {}},
    {"ranking off gates its five items", 2, {{1325, 0}, {1335, 1}, {1342, 0}},
     {1332, 1333, 1334, 1352, 1353}, {1326, 1323, 1324, 1350, 1351, 1339, 1340, 1341, 1354, 1355}, {}},
    {"256 colours disable R, G, B", 3, {{1409, 0}}, {}, {1410, 1412, 1414}, {}},
    {"24-bit enables R, G, B", 3, {{1409, 1}}, {1410, 1412, 1414}, {}, {}},
    {"stock off disables its reset check", 3, {{1327, 1}, {1328, 0}, {1417, 1}}, {1457, 1481}, {1458}, {}},
    {"status hidden: symbol, label and digits disabled", 4, {{1358, 0}, {1359, 0}}, {}, {1359, 1002, 1360}, {}},
    {"status shown as symbol: the label disabled", 4, {{1361, 1}, {1362, 1}}, {1362, 1363}, {1003}, {}},
    {"status shown as text: the label enabled", 4, {{1370, 1}, {1371, 0}}, {1371, 1006, 1372}, {}, {}},
    {"HP hidden: no digits edit, the threshold never gated", 4, {{1364, 0}}, {}, {1365, 1004}, {}},
    {"menu rows follow their checks", 4, {{1374, 1}, {1375, 0}, {1390, 1}, {1397, 0}}, {1007, 1023}, {1008, 1036}, {}},
    {"ranking registration row gates the four kinds", 4, {{1387, 0}}, {}, {1024, 1025, 1026, 1027}, {}},
    {"description shown enables its editor", 4, {{1396, 1}}, {1507}, {}, {}},
    {"description hidden disables its editor", 4, {{1396, 0}}, {}, {1507}, {}},
};

INSTANTIATE_TEST_SUITE_P(Pages, SysPageRuleCases, ::testing::ValuesIn(kCases));

TEST(SysPageRulesTables, PagesWithoutRulesAndTheReplayKinds)
{
    for (int nPage = 5; nPage <= 10; ++nPage) EXPECT_TRUE(SysPageRules(nPage).empty()) << "page " << nPage;
    // The replay kinds are never gated (they are shown read-only).
    const std::map<u16, cTarget> targets = Evaluate(4, {});
    for (u16 wId : {1028, 1029, 1030, 1033, 1034, 1035}) EXPECT_EQ(targets.count(wId), 0u) << wId;
}

TEST(SysPageRulesTables, CompatibilityTablesCoverEverySwitchOnce)
{
    // 37, 39 and 45 to 91 but 51 (no control): 48 switches on four pages.
    std::map<int, int> members;
    size_t nRows = 0;
    // Pages 7 to 10 hold the compatibility tables, and each row pairs a member number with a
    // control id.
    for (int nPage = 7; nPage <= 10; ++nPage) {
        const cSysCompatPage page = SysCompatPage(nPage);
        std::map<u16, int> ids;
        for (size_t i = 0; i < page.nCount; ++i) {
            ++members[page.lpRows[i].nMember];
            // A control id may appear only once within a page.
            EXPECT_EQ(++ids[page.lpRows[i].wId], 1) << "page " << nPage << " repeats " << page.lpRows[i].wId;
        }
        nRows += page.nCount;
    }
    // 48 rows together with 48 distinct members mean that no member appears twice, even across
    // pages.
    EXPECT_EQ(nRows, 48u);
    EXPECT_EQ(members.size(), 48u);
    EXPECT_EQ(members.count(51), 0u);
    EXPECT_EQ(members.count(38), 0u);
    for (int n : {37, 39, 45, 91}) EXPECT_EQ(members.count(n), 1u) << n;
}

}  // namespace
