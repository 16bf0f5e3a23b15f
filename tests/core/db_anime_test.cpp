/*
 * These tests check how the animation-set and animation tables load from older file versions and
 * are saved again at version 950, how a set is fitted to four basic animations, and one page flow
 * over the set list. Each upgrade case gives a description, a file written at an old version and
 * the file expected at 950. It may also give a change to make to the loaded cDatabase and a check
 * to run on it. TableFile writes the version word and record count before the records that
 * AnimeSet and Anime build.
 */
#include <gtest/gtest.h>

#include "data/database.h"
#include "database_editor/rules/anime_set_graphic.h"
#include "db_test_util.h"
#include "list_test_util.h"

using namespace dbbytes;

namespace {

// Each test starts with the data and data\\database folders, where the table files are read and
// written; a failed folder creation stops the test.
class DbAnime : public cCoreTest {
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(FileSystem().MakeFolder("data"));
        ASSERT_TRUE(FileSystem().MakeFolder("data\\database"));
    }
};

TEST_F(DbAnime, AnimationSetsUpgrade)
{
    // These are the four names a set gets when none are stored, as the count-0 case expects.
    const std::vector<std::string> basic = {"立ち", "立ち移動", "飛行", "飛行移動"};
    ExpectUpgrades(&cDatabase::m_vAnimeSet, "data\\database\\AnimeSet.dat", {
        {"118: two animations and no flying offset; the flying animations are added",
         TableFile(118, 2, [](cBytes& b) {
             // A version 118 set holds fewer than four animations. After the upgrade each set has
             // four: a missing second slot gets an empty name, and slots 2 and 3 get the flying
             // names.
             AnimeSet(b, 118, "kept", 5, 6, 0, {"a", "b"});
             AnimeSet(b, 118, "new", 1, 2, 0, {"c"});
         }),
         TableFile(950, 2, [](cBytes& b) {
             // The fly offset 9 is not in the old file; the case's edit lambda sets it on the
             // loaded database before the save.
             AnimeSet(b, 950, "kept", 5, 6, 9, {"a", "b", "飛行", "飛行移動"});
             AnimeSet(b, 950, "new", 1, 2, 0, {"c", "", "飛行", "飛行移動"});
         }),
         [](cDatabase& db) { db.m_vAnimeSet[0].m_dwFlyOffset = 9; }},
        {"54: animations without preview settings",
         TableFile(54, 1, [](cBytes& b) { AnimeSet(b, 54, "s", 4, 8, 0, {"a", "b", "c", "d"}); }),
         TableFile(950, 1, [](cBytes& b) { AnimeSet(b, 950, "s", 4, 8, 0, {"a", "b", "飛行", "飛行移動"}); })},
        {"120: animations 2 and 3 get their names",
         TableFile(120, 1, [](cBytes& b) { AnimeSet(b, 120, "s", 4, 8, 7, {"w", "x", "y", "z"}); }),
         TableFile(950, 1, [](cBytes& b) { AnimeSet(b, 950, "s", 4, 8, 7, {"w", "x", "飛行", "飛行移動"}); })},
        {"127: a fifth animation is dropped",
         TableFile(127, 1, [](cBytes& b) { AnimeSet(b, 127, "s", 4, 8, 7, {"w", "x", "y", "z", "v"}); }),
         TableFile(950, 1, [](cBytes& b) { AnimeSet(b, 950, "s", 4, 8, 7, {"w", "x", "飛行", "飛行移動"}); })},
        {"128: names and a fifth animation stay",
         TableFile(128, 1, [](cBytes& b) { AnimeSet(b, 128, "s", 4, 8, 7, {"w", "x", "y", "z", "v"}); }),
         TableFile(950, 1, [](cBytes& b) { AnimeSet(b, 950, "s", 4, 8, 7, {"w", "x", "y", "z", "v"}); })},
        {"a count of 0 keeps the default set",
         TableFile(950, 0, [](cBytes&) {}),
         TableFile(950, 1, [&](cBytes& b) { AnimeSet(b, 950, "", 4, 8, 0, basic); })},
    });
}

TEST_F(DbAnime, AnimationsUpgrade)
{
    ExpectUpgrades(&cDatabase::m_vAnime, "data\\database\\Anime.dat", {
        {"54: no numeric block; the preview settings keep their values",
         TableFile(54, 2, [](cBytes& b) {
             // Version 54 has no numeric block, so "y" keeps the default preview values 0, 1, 0.
             // The 9, 3, 4 expected for "x" come from the edit lambda.
             Anime(b, 54, "x", 0, 0, 0, {{5, 7, 1}});
             Anime(b, 54, "y", 0, 0, 0, {{1, 1, 0}, {2, 3, 0}});
         }),
         TableFile(950, 2, [](cBytes& b) {
             Anime(b, 950, "x", 9, 3, 4, {{5, 7, 1}});
             Anime(b, 950, "y", 0, 1, 0, {{1, 1, 0}, {2, 3, 0}});
         }),
         [](cDatabase& db) {
             db.m_vAnime[0].m_wSampleNo = 9;
             db.m_vAnime[0].m_bySampleKind = 3;
             db.m_vAnime[0].m_wStartFrame = 4;
         }},
        {"55: the preview settings are read",
         TableFile(55, 1, [](cBytes& b) { Anime(b, 55, "x", 119, 4, 19, {{299, 9999, 1}}); }),
         TableFile(950, 1, [](cBytes& b) { Anime(b, 950, "x", 119, 4, 19, {{299, 9999, 1}}); })},
        {"a pattern count of 0 gives an empty pattern list",
         TableFile(950, 1, [](cBytes& b) { Anime(b, 950, "x", 1, 1, 1, {}); }),
         TableFile(950, 1, [](cBytes& b) { Anime(b, 950, "x", 1, 1, 1, {}); }),
         nullptr,
         [](const cDatabase& db) { EXPECT_TRUE(db.m_vAnime[0].m_vPattern.empty()); }},
        {"a count of 0 keeps the two default animations",
         TableFile(950, 0, [](cBytes&) {}),
         TableFile(950, 2, [](cBytes& b) {
             // An empty file does not empty the table; the two default animations stay and are
             // saved.
             Anime(b, 950, "なし");
             Anime(b, 950, "アクションA");
         })},
    });
}

// FitBasicAnimes always leaves exactly four animations. Stored ones keep their names and sample
// number, missing slots are added with the basic names and sample 0, and anything past four is
// dropped. Every animation ends with one pattern.
TEST_F(DbAnime, SetsGetExactlyTheFourBasicAnimations)
{
    const struct {
        const char* lpWhat;
        std::vector<std::string> stored;
        std::vector<std::string> fitted;
    } cases[] = {
        {"none", {}, {"立ち", "立ち移動", "飛行", "飛行移動"}},
        {"two of them renamed", {"待機", "歩き"}, {"待機", "歩き", "飛行", "飛行移動"}},
        {"four stay", {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
        {"six", {"a", "b", "c", "d", "e", "f"}, {"a", "b", "c", "d"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        cEdAnimeSet set;
        // The set is cleared so that only the listed names are fitted.
        set.m_vAnime.clear();
        for (const std::string& strName : c.stored) {
            set.m_vAnime.emplace_back(strName);
            // Sample number 9 marks the stored animations, so the checks below can tell them from
            // added ones.
            set.m_vAnime.back().m_wSampleNo = 9;
        }
        set.FitBasicAnimes();
        std::vector<std::string> names;
        for (const cEdAnime& anime : set.m_vAnime) names.push_back(anime.m_strName);
        EXPECT_EQ(names, c.fitted);
        for (size_t i = 0; i < set.m_vAnime.size(); ++i) {
            const bool bStored = i < c.stored.size();
            EXPECT_EQ(set.m_vAnime[i].m_wSampleNo, bStored ? 9 : 0) << i;
            EXPECT_EQ(set.m_vAnime[i].m_vPattern.size(), 1u) << i;
        }
    }
}

// The "基本アニメセット" page's record list over three sets, bound as the page
// binds it, and its graphic controls' record. Cutting the current last set
// resets the current record; a kind chosen afterwards on another set must
// reach that set and the file, not memory the reset let go.
TEST_F(DbAnime, TheSetPageGraphicReachesTheFileAfterTheCurrentSetIsCut)
{
    // The table holds set0 to set2. The list edits the work copy, and cur is the current record
    // that the graphic controls read and write.
    std::vector<cEdAnimeSet> table(3);
    for (size_t i = 0; i < table.size(); ++i) table[i].m_strName = "set" + std::to_string(i);
    std::vector<cEdAnimeSet> work;
    cEdAnimeSet cur;
    // The graphic works on cur, and the kind combo writes into Bound().
    cAnimeSetGraphic graphic(cur);
    // Where the graphic kind's combo box writes.
    s8* lpKind = reinterpret_cast<s8*>(&graphic.Bound().m_bySampleKind);

    cModelListBox box(true);
    cListEdit<cEdAnimeSet> list;
    cListBinding<cEdAnimeSet> binding;
    // Each row of the list shows the set's name.
    binding.Set(1000, &table, &work, &cur, 1,
                [](std::string& str, int, const cEdAnimeSet* lpSet) { str = lpSet->m_strName; }, 1, 1, 999, 0, 1,
                0);
    list.BindBox(&box);
    list.Attach(binding);
    // Each time the list acts the page fills its controls again.
    const auto pick = [&](int nRow) {
        box.Click(nRow);
        list.OnSelChange();
        graphic.Load();
    };
    // Selecting the last set and cutting it leaves two sets in work. Cut returning 1 is the
    // success the test requires before it goes on.
    pick(2);
    ASSERT_EQ(list.Cut(), 1);
    graphic.Load();
    ASSERT_EQ(work.size(), 2u);

    // Selecting set1 and writing the kind makes the three stores, in this order, carry it into
    // table. The reload then shows it in set1's first animation.
    pick(1);
    constexpr u8 kItemGraphic = 2;
    *lpKind = static_cast<s8>(kItemGraphic);
    graphic.Store();
    list.StoreCur();
    list.StoreBound();  // the page committed

    ASSERT_EQ(SaveTable(table, "data\\database\\AnimeSet.dat"), 1u);
    std::vector<cEdAnimeSet> loaded;
    ASSERT_EQ(LoadTable(loaded, "data\\database\\AnimeSet.dat"), 1u);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1].m_strName, "set1");
    EXPECT_EQ(loaded[1].m_vAnime[0].m_bySampleKind, kItemGraphic);
    // Set0 was never edited, so it must still hold a freshly built animation's kind.
    EXPECT_EQ(loaded[0].m_vAnime[0].m_bySampleKind, cEdAnime().m_bySampleKind);
}

}  // namespace
