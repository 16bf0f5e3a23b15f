// Files of older programs that stored the values of a table row ("u32 x 3",
// "three u8", "f64 x 2", a retired pair) as one entry of all of them, or as
// one entry per value: each file kind, each row, both groupings.
#include <gtest/gtest.h>

#include "data/db_effect.h"
#include "editor_settings_util.h"
#include "flow/ed_shot.h"
#include "flow_bodies.h"
#include "prj_option_util.h"
#include "system_test_util.h"

using namespace stagebytes;

namespace {

class FieldGrouping : public cStageTest {
protected:
    void SetUp() override
    {
        cStageTest::SetUp();
        FakeHost().m_nScreenWidth = 1024;
        FakeHost().m_nScreenHeight = 768;
    }
};

std::vector<u8> EditConfigOf(u32 v)
{
    cStoredConfig c = StoredConfig();
    // Files before the window records keep the default records on load.
    return EditConfigFile(v, c);
}

cStoredOptions OptionsWithDistinctKinds()
{
    const cPrjOption d;
    cStoredOptions o;
    const u32 kinds[3][3] = {{0, 1, 2}, {2, 1, 0}, {1, 2, 2}};
    for (size_t s = 0; s < 3; ++s)
        for (size_t t = 0; t < 3; ++t) {
            o.kinds[s][t] = kinds[s][t];
            o.flags[s][t] = d.m_vDefInheritCheck[s][t];
        }
    o.block = Checked(d.m_DefBlock);
    o.chara = Checked(d.m_DefChara);
    o.item = Checked(d.m_DefItem);
    return o;
}

cSystem SystemWithColour()
{
    cSystem s;
    s.m_byTransparentR = 10;
    s.m_byTransparentG = 20;
    s.m_byTransparentB = 30;
    return s;
}

cStageBackground Layer()
{
    cStageBackground g;
    g.m_dwColor = 40;
    g.m_dScrollSpeedX = 0.5;
    g.m_adExtra[0] = 1.25;
    g.m_adExtra[1] = -3.0;
    return g;
}

cEdShot GroupingShot()
{
    cEdShot s;
    const u16 pattern[3] = {40, 50, 0x0102}, aim[3] = {100, 99, 359};
    std::copy(std::begin(pattern), std::end(pattern), s.m_wPatternValue);
    std::copy(std::begin(aim), std::end(aim), s.m_wAimValue);
    return s;
}

std::vector<u8> EffectFile(u32 v)
{
    cBytes params;
    for (u32 n : {10u, 0u, 32u, 2u, 0xFFFFFFF0u}) params.U32(n);
    return DataFile(v, cVersionBody(v).U32(4).Entry(kEffectParams, params).Str("波").Get());
}

TEST_F(FieldGrouping, EveryRowOfEveryFileKindLoadsInEitherGrouping)
{
    // Rows: the file kind and version, and whether a row of three or more
    // values stored as two entries gives a count that no grouping gives.
    // The counts of the other records make that count a grouping of theirs.
    struct cCase {
        const char* lpName;
        std::function<void()> fnCheck;
    };
    const cCase cases[] = {
        {"EditConfig.dat 950: three and two settings, nine settings in three entries, window sizes",
         [] { ExpectEveryGroupingLoads<cEditConfig>([] { return EditConfigOf(950); }, false); }},
        {"EditConfig.dat 300: the retired pair of 288 to 783 too",
         [] { ExpectEveryGroupingLoads<cEditConfig>([] { return EditConfigOf(300); }, false, false); }},
        {"EditConfig.dat 86: the nine settings before 87 in two entries",
         [] { ExpectEveryGroupingLoads<cEditConfig>([] { return EditConfigOf(86); }, false, false); }},
        {"PrjOption.dat 950: the three inherit-kind sets of u32 x 3",
         [] {
             ExpectEveryGroupingLoads<cPrjOption>([] { return PrjOptionFile(950, OptionsWithDistinctKinds()); },
                                                  true);
         }},
        {"PrjOption.dat 100: the three sets, and the retired window records' sizes",
         [] {
             ExpectEveryGroupingLoads<cPrjOption>([] { return PrjOptionFile(100, OptionsWithDistinctKinds()); },
                                                  true, false);
         }},
        {"PrjOption.dat 60: the first and the third set",
         [] {
             ExpectEveryGroupingLoads<cPrjOption>([] { return PrjOptionFile(60, OptionsWithDistinctKinds()); },
                                                  false, false);
         }},
        {"System.dat 950: the transparent colour's three u8",
         [] { ExpectEveryGroupingLoads<cSystem>([] { return sysbytes::File(950, SystemWithColour()); }, true); }},
        {"stage background 950: f64 x 2",
         [] {
             ExpectEveryGroupingLoads<cStageBackground>([] { return DataFile(950, BackgroundBody(950, Layer())); },
                                                        false);
         }},
        {"stage background 61: the retired pair of version 61",
         [] {
             ExpectEveryGroupingLoads<cStageBackground>(
                 [] { return DataFile(61, BackgroundBody(61, Layer(), 7, 8)); }, false, false);
         }},
        {"stage background 60: the retired pair before 61",
         [] {
             ExpectEveryGroupingLoads<cStageBackground>(
                 [] { return DataFile(60, BackgroundBody(60, Layer(), 7, 8)); }, false, false);
         }},
        {"shot 950: the pattern's and the aim's u16 x 3",
         [] { ExpectEveryGroupingLoads<cEdShot>([] { return DataFile(950, ShotBody(950, GroupingShot())); }, false); }},
        {"chara effect 950: the five parameters",
         [] { ExpectEveryGroupingLoads<cEdCharaEffect>([] { return EffectFile(950); }, true); }},
    };
    for (const cCase& c : cases) {
        SCOPED_TRACE(c.lpName);
        c.fnCheck();
    }
    ExpectQuiet();
}

TEST_F(FieldGrouping, TheOtherGroupingIsToldApartByTheCountAlone)
{
    // Version 300: retired pair (2), three settings (3), two settings (2),
    // nine settings in three entries (5, 3, 1), one single value.
    const cFieldTable& table = cEditConfig::FieldTable();
    const u32 nRegistered = table.Count(300, false);
    ASSERT_EQ(nRegistered, 7u);
    const struct {
        u32 nEntries;
        bool bGrouping;
    } rows[] = {
        {7, true},    // as registered
        {5, true},    // every row one entry
        {17, true},   // every value an entry
        {8, true},    // only the retired pair split
        {16, true},   // all but the two settings split
        {18, false},  // more entries than values
        {4, false},   // fewer entries than rows
        {0, false},
        {0xFFFFFFFF, false},
    };
    for (const auto& r : rows) EXPECT_EQ(table.IsGroupingOf(300, r.nEntries), r.bGrouping) << r.nEntries;
}

}  // namespace
