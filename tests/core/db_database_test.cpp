/*
 * These tests check how the database saves and loads its ten table files. They cover the exact
 * default bytes at version 950 and reload equality; a missing, newer or damaged file stopping the
 * load with one message; the start-up upgrade; the fatal-error flag; a failed file replace; the
 * default contents; and the flow reference queries. DefaultFiles returns its byte blocks in the
 * order of kTablePaths, so the same index names a file in both. The fixture creates the project
 * folders. SaveDefaults writes every default table, so a test can then overwrite single files.
 */
#include <gtest/gtest.h>

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/log.h"
#include "data/database.h"
#include "data/project_paths.h"
#include "flow/ed_shot.h"
#include "flow/flow_refs.h"
#include "db_test_util.h"
#include "support/test_env.h"

using namespace dbbytes;

namespace {

// Tests address files by index here (1 Anime, 3 SwordType, 4 Effect, 5 and 6 the two kind-effect
// tables, 7 Picture, 8 Sound, 9 Bgm), so the order must stay.
const char* const kTablePaths[] = {
    "data\\database\\AnimeSet.dat",  "data\\database\\Anime.dat",       "data\\database\\Bmp_CharaExc.dat",
    "data\\database\\SwordType.dat", "data\\database\\Effect.dat",      "data\\database\\CharaEffect.dat",
    "data\\database\\ScrEffect.dat", "data\\database\\Picture.dat",     "data\\database\\Sound.dat",
    "data\\database\\Bgm.dat",
};

// The default database as written at version 950, file by file, built from
// the record layouts and the default records of each table.
std::vector<std::vector<u8>> DefaultFiles()
{
    // These five zero words are the parameter block of each default kind-effect record.
    const std::vector<u8> noParams = cBytes().U32(0).U32(0).U32(0).U32(0).U32(0);
    // Each block starts with a count of the fields after it, as the 3 before the three numbers and
    // the 1 before the name show.
    auto basicAnime = [](cBytes& b, const std::string& strName) {
        // numeric block: sample number u16, sample kind u8, start frame u16
        b.U32(3).U16(0).U8(1).U16(0).U32(1).Str(strName);
        // one pattern: frame 0, display time 1, no command; no strings
        b.U32(1).U32(3).U32(0).U32(1).U32(0).U32(0);
    };
    cBytes animeSet;
    // This is version 950 with one set holding three numbers (4, 8 and a fly offset of 0), an
    // empty name and four animations.
    animeSet.U32(950).U32(1).U32(3).U32(4).U32(8).U32(0).U32(1).Str("").U32(4);
    for (const char* lpName : {"立ち", "立ち移動", "飛行", "飛行移動"}) basicAnime(animeSet, lpName);
    cBytes anime;
    anime.U32(950).U32(2);
    basicAnime(anime, "なし");
    basicAnime(anime, "アクションA");

    cBytes charaExc, effect, charaEffect, scrEffect, picture, sound, bgm;
    charaExc.U32(950).U32(2);
    effect.U32(950).U32(2);
    picture.U32(950).U32(2);
    sound.U32(950).U32(2);
    bgm.U32(950).U32(2);
    // Each of the five file-entry tables gets two identical blank records.
    for (int i = 0; i < 2; ++i) {
        charaExc.U32(3).U32(0).U32(0).U32(2).U32(2).Str("").Str("");
        effect.U32(4).U32(0).U32(32).U32(32).U32(0).U32(2).Str("").Str("").U32(1).U32(2).U32(0).U32(1).U32(0);
        picture.U32(1).U32(0).U32(2).Str("").Str("");
        sound.U32(1).U32(0).U32(2).Str("").Str("");
        bgm.U32(2).U32(0).U32(100).U32(2).Str("").Str("");
    }
    // Record 0 of both effect tables is "no effect"; record 1 is a new record.
    for (cBytes* lpTable : {&charaEffect, &scrEffect}) {
        lpTable->U32(950).U32(2);
        lpTable->U32(2).U32(0).Raw(noParams).U32(1).Str("");
        lpTable->U32(2).U32(1).Raw(noParams).U32(1).Str("");
    }
    cBytes sword;
    sword.U32(950).U32(1).U32(1).U32(0).U32(3).Str("").Str("").Str("").U32(1);
    sword.U32(10).U32(0).U32(0).U32(1).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0).U32(1).U32(0);
    // The order matches kTablePaths.
    return {animeSet, anime, charaExc, sword, effect, charaEffect, scrEffect, picture, sound, bgm};
}

// Sizes are compared first, then each pair goes through cEdData::IsEqual; the first unequal pair
// gives false.
template <class T>
bool SameTable(const std::vector<T>& a, const std::vector<T>& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!cEdData::IsEqual(a[i], b[i])) return false;
    return true;
}

class Database : public cCoreTest {
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        // This creates the project folders so that every table path can be written.
        CreateFolders(g_lpProjectFolders);
    }
    // Every table of the default database saved.
    void SaveDefaults()
    {
        cDatabase db;
        // A return of 1 means all ten tables were written.
        ASSERT_EQ(db.Save(false), 1u);
    }
    std::vector<std::vector<u8>> AllFiles()
    {
        std::vector<std::vector<u8>> files;
        for (const char* lpPath : kTablePaths) files.push_back(ReadFileBytes(lpPath));
        return files;
    }
};

TEST_F(Database, DefaultTablesAreSavedByteForByteAndReloadEqual)
{
    cDatabase db;
    std::vector<std::string> failed;
    ASSERT_EQ(db.Save(false, &failed), 1u);
    EXPECT_TRUE(failed.empty());
    const std::vector<std::vector<u8>> expected = DefaultFiles();
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(kTablePaths[i]);
        EXPECT_BYTES(expected[i], ReadFileBytes(kTablePaths[i]));
        // No .tmp file may remain beside a table after a successful save.
        EXPECT_FALSE(FileSystem().Exists(std::string(kTablePaths[i]) + ".tmp"));
    }

    // Loading over a database with other contents gives the saved one back.
    cDatabase back;
    // Three tables are changed first, so equality after Load shows that Load replaces the contents
    // rather than keeping them.
    back.m_vAnime.resize(7);
    back.m_vBgm[1].m_dwVolume = 3;
    back.m_vSwordType[0].m_vPos.clear();
    ASSERT_EQ(back.Load(), 1u);
    // A load that succeeds shows no message.
    EXPECT_TRUE(FakeHost().m_Messages.empty());
    EXPECT_TRUE(SameTable(db.m_vAnimeSet, back.m_vAnimeSet));
    EXPECT_TRUE(SameTable(db.m_vAnime, back.m_vAnime));
    EXPECT_TRUE(SameTable(db.m_vCharaExcBmp, back.m_vCharaExcBmp));
    EXPECT_TRUE(SameTable(db.m_vSwordType, back.m_vSwordType));
    EXPECT_TRUE(SameTable(db.m_vEffect, back.m_vEffect));
    EXPECT_TRUE(SameTable(db.m_vCharaEffect, back.m_vCharaEffect));
    EXPECT_TRUE(SameTable(db.m_vScrEffect, back.m_vScrEffect));
    EXPECT_TRUE(SameTable(db.m_vPicture, back.m_vPicture));
    EXPECT_TRUE(SameTable(db.m_vSound, back.m_vSound));
    EXPECT_TRUE(SameTable(db.m_vBgm, back.m_vBgm));
    // The lists behind the registered fields came back too.
    EXPECT_EQ(back.m_vAnimeSet[0].m_vAnime.size(), 4u);
    EXPECT_EQ(back.m_vAnimeSet[0].m_vAnime[3].m_strName, "飛行移動");
    ASSERT_EQ(back.m_vSwordType[0].m_vPos.size(), 1u);
    EXPECT_EQ(back.m_vSwordType[0].m_vPos[0].m_dwTime, 1u);

    // Saving what was loaded writes the same bytes again.
    ASSERT_EQ(back.Save(false), 1u);
    // The second save must give exactly the default bytes again.
    EXPECT_EQ(AllFiles(), expected);
}

TEST_F(Database, LoadStopsAtTheFirstFileThatFails)
{
    // The defaults give every file. Anime (index 1) then gets two named records and Sound (index
    // 8) one, so it can be seen which tables were read before and after Picture (index 7).
    SaveDefaults();
    // With the report log open, each message must also appear in Report_Editor.txt.
    OpenReportLog("Report_Editor.txt");
    // Readable tables before and after the failing one.
    ASSERT_TRUE(WriteFileBytes(kTablePaths[1], TableFile(950, 2, [](cBytes& b) {
                                   Anime(b, 950, "走る");
                                   Anime(b, 950, "跳ぶ");
                               })));
    ASSERT_TRUE(WriteFileBytes(kTablePaths[8],
                               TableFile(950, 1, [](cBytes& b) { FileEntry(b, 950, "s", "wave\\s.wav", 0); })));
    const std::string strMissing =
        "data\\database\\Picture.dat の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」フォルダから「data」フォルダへ同名のファイルをコピーして下さい。";
    const std::string strNewer =
        "data\\database\\Picture.dat の読み込みに失敗しました！\n実行ファイル(.exe)より上位のバージョンのファイルは使用できません。";
    // A file that is there is not spoken of as missing.
    const std::string strDamaged =
        "data\\database\\Picture.dat の読み込みに失敗しました！\nファイルが壊れています。\nこのファイルを別の名前に変えて"
        "「default」フォルダから「data」フォルダへ同名のファイルをコピーすると起動できますが、このファイルのデータは初期状態に戻ります。";
    // bNewer is the value g_bNewerFile must hold afterwards; only the 951 file sets it. The three
    // damaged cases all give the same message, and only an absent file gets the copy advice.
    struct cCase {
        const char* lpWhat;
        bool bPresent;
        std::vector<u8> picture;
        std::string strMessage;
        u32 bNewer;
    } cases[] = {
        {"missing", false, {}, strMissing, 0},
        {"newer", true, cBytes().U32(951).U32(0), strNewer, 1},
        {"record cut short", true, cBytes().U32(950).U32(1).U32(1).U32(0).U32(2).U32(5).U8('a'), strDamaged, 0},
        {"more records than the file holds", true, cBytes().U32(950).U32(1000), strDamaged, 0},
        {"no version word", true, cBytes().U8(0xB6).U8(3), strDamaged, 0},
    };
    for (const cCase& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        FakeHost().m_Messages.clear();
        // Picture is removed each time, so a case sees only the bytes it writes.
        FileSystem().RemoveFile(kTablePaths[7]);
        if (c.bPresent) {
            ASSERT_TRUE(WriteFileBytes(kTablePaths[7], c.picture));
        }
        cDatabase db;
        // "kept" shows that the table whose file failed keeps what it held.
        db.m_vPicture[1].m_strName = "kept";
        EXPECT_EQ(db.Load(), 0u);
        EXPECT_EQ(g_bNewerFile, c.bNewer);
        ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
        EXPECT_EQ(FakeHost().m_Messages[0].strText, c.strMessage);
        EXPECT_EQ(FakeHost().m_Messages[0].strTitle, "エラー");
        EXPECT_NE(ReadFileText("Report_Editor.txt").find(c.strMessage), std::string::npos);
        // The tables before it were read, the failing one and those after it not.
        ASSERT_EQ(db.m_vAnime.size(), 2u);
        EXPECT_EQ(db.m_vAnime[0].m_strName, "走る");
        EXPECT_EQ(db.m_vAnime[1].m_strName, "跳ぶ");
        EXPECT_EQ(db.m_vPicture.size(), 2u);
        EXPECT_EQ(db.m_vPicture[1].m_strName, "kept");
        // Sound was written with a path but comes back empty, so loading stopped before it.
        EXPECT_EQ(db.m_vSound[0].m_strPath, "");
    }
}

// The header says 951 while the record inside is laid out at 950; the header decides, and neither
// this table nor Anime after it is read.
TEST_F(Database, NewerFileStopsTheLoadBeforeLaterTables)
{
    SaveDefaults();
    ASSERT_TRUE(WriteFileBytes(kTablePaths[0], TableFile(951, 1, [](cBytes& b) {
                                   AnimeSet(b, 950, "new", 1, 2, 3, {"a", "b", "c", "d"});
                               })));
    ASSERT_TRUE(WriteFileBytes(kTablePaths[1], TableFile(950, 1, [](cBytes& b) { Anime(b, 950, "走る"); })));
    cDatabase db;
    EXPECT_EQ(db.Load(), 0u);
    EXPECT_EQ(g_bNewerFile, 1u);
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    EXPECT_EQ(FakeHost().m_Messages[0].strText,
              "data\\database\\AnimeSet.dat の読み込みに失敗しました！\n実行ファイル(.exe)より上位のバージョンのファイルは使用できません。");
    EXPECT_EQ(db.m_vAnimeSet[0].m_strName, "");
    EXPECT_EQ(db.m_vAnime[0].m_strName, "なし");
}

// Whatever kind record 0 of either effect table holds, load turns it into 0 and save writes 0. Its
// parameters are kept, and record 1 keeps kind 5.
TEST_F(Database, TheNoneEntryOfBothEffectTablesHasNoEffect)
{
    SaveDefaults();
    for (const char* lpPath : {kTablePaths[5], kTablePaths[6]}) {
        ASSERT_TRUE(WriteFileBytes(lpPath, TableFile(950, 2, [](cBytes& b) {
                                       KindEffect(b, "none", 5, {1, 2, 3, 4, 5});
                                       KindEffect(b, "x", 5, {1, 2, 3, 4, 5});
                                   })));
    }
    cDatabase db;
    ASSERT_EQ(db.Load(), 1u);
    EXPECT_EQ(db.m_vCharaEffect[0].m_dwKind, 0u);
    EXPECT_EQ(db.m_vScrEffect[0].m_dwKind, 0u);
    EXPECT_EQ(db.m_vCharaEffect[1].m_dwKind, 5u);
    EXPECT_EQ(db.m_vCharaEffect[0].m_anParam[4], 5);

    // Whatever a page put there, the save writes kind 0.
    db.m_vScrEffect[0].m_dwKind = 7;
    ASSERT_EQ(db.Save(false), 1u);
    EXPECT_BYTES(TableFile(950, 2, [](cBytes& b) {
                     KindEffect(b, "none", 0, {1, 2, 3, 4, 5});
                     KindEffect(b, "x", 5, {1, 2, 3, 4, 5});
                 }),
                 ReadFileBytes(kTablePaths[6]));
}

// At version 827 at most the first 128 records are read, whatever the count says. From 828 on, all
// records are read, so 827 with 200 records ends at the record named "127".
TEST_F(Database, OldSwordTypeFilesCountOnlyTheirFirst128Records)
{
    SaveDefaults();
    struct cCase {
        u32 dwVersion;
        u32 nStored;
        size_t nLoaded;
    } cases[] = {{827, 200, 128}, {827, 129, 128}, {827, 128, 128}, {828, 200, 200}, {950, 300, 300}};
    for (const cCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dwVersion << " with " << c.nStored);
        ASSERT_TRUE(WriteFileBytes(kTablePaths[3], TableFile(c.dwVersion, c.nStored, [&](cBytes& b) {
                                       for (u32 i = 0; i < c.nStored; ++i)
                                           SwordType(b, c.dwVersion, std::to_string(i), "", "", 0, {});
                                   })));
        cDatabase db;
        ASSERT_EQ(db.Load(), 1u);
        ASSERT_EQ(db.m_vSwordType.size(), c.nLoaded);
        EXPECT_EQ(db.m_vSwordType.back().m_strName, std::to_string(c.nLoaded - 1));
    }
}

// Save(true) rewrites only files older than 950. Here that is Bgm at 900, which gets the held
// table. The current Anime, the newer Sound and the missing Picture are left as they are, and none
// of them counts as failed.
TEST_F(Database, StartUpUpgradeRewritesOnlyOlderFiles)
{
    SaveDefaults();
    // Anime.dat is current but differs from what the program holds; Bgm.dat
    // is old; Sound.dat is newer; Picture.dat is missing.
    const std::vector<u8> currentAnime = TableFile(950, 1, [](cBytes& b) { Anime(b, 950, "走る"); });
    const std::vector<u8> newerSound = cBytes().U32(951).U32(0);
    ASSERT_TRUE(WriteFileBytes(kTablePaths[1], currentAnime));
    ASSERT_TRUE(WriteFileBytes(kTablePaths[9], TableFile(900, 1, [](cBytes& b) { Bgm(b, 900, "b", "bgm\\b.mid", 1, 40); })));
    ASSERT_TRUE(WriteFileBytes(kTablePaths[8], newerSound));
    ASSERT_TRUE(FileSystem().RemoveFile(kTablePaths[7]));
    std::vector<std::vector<u8>> before = AllFiles();

    cDatabase db;
    db.m_vBgm[1].m_strName = "held";
    db.m_vAnime[1].m_strName = "held";
    std::vector<std::string> failed;
    EXPECT_EQ(db.Save(true, &failed), 1u);
    EXPECT_TRUE(failed.empty());
    std::vector<std::vector<u8>> after = AllFiles();
    // Indices 0 to 8 are all the tables except Bgm.
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(after[i], before[i]) << kTablePaths[i];
    EXPECT_FALSE(FileSystem().Exists(kTablePaths[7]));
    EXPECT_BYTES(TableFile(950, 2, [](cBytes& b) {
                     Bgm(b, 950, "", "", 0, 100);
                     Bgm(b, 950, "held", "", 0, 100);
                 }),
                 after[9]);
}

// Under the fatal-error flag Save returns 0 and reports all ten paths as failed. It does not
// recreate the removed Effect.dat, and it leaves no .tmp file behind.
TEST_F(Database, NothingIsWrittenUnderTheFatalErrorFlag)
{
    SaveDefaults();
    const std::vector<std::vector<u8>> before = AllFiles();
    ASSERT_TRUE(FileSystem().RemoveFile(kTablePaths[4]));
    SetFatalError();
    cDatabase db;
    db.m_vAnime[0].m_strName = "changed";
    std::vector<std::string> failed;
    EXPECT_EQ(db.Save(false, &failed), 0u);
    EXPECT_EQ(failed.size(), 10u);
    EXPECT_FALSE(FileSystem().Exists(kTablePaths[4]));
    std::vector<std::vector<u8>> after = AllFiles();
    for (size_t i = 0; i < 10; ++i) {
        if (i != 4) {
            EXPECT_EQ(after[i], before[i]) << kTablePaths[i];
        }
        EXPECT_FALSE(FileSystem().Exists(std::string(kTablePaths[i]) + ".tmp"));
    }
}

TEST_F(Database, AFailedTableSaveIsReportedAndKeepsTheOldFile)
{
    SaveDefaults();
    const std::vector<std::vector<u8>> before = AllFiles();
    cDatabase db;
    for (cEdEffect& e : db.m_vEffect) e.m_strName = "e";
    for (cEdBgm& b : db.m_vBgm) b.m_strName = "b";
    cFaultFs fs;
    // Every path containing "Effect.dat" fails its replace step, so the three effect tables fail
    // and are listed in table order.
    fs.m_strFailReplace = "Effect.dat";  // also hits CharaEffect.dat and ScrEffect.dat
    cInstalledFs installed(fs);
    std::vector<std::string> failed;
    EXPECT_EQ(db.Save(false, &failed), 0u);
    installed.Remove();
    EXPECT_EQ(failed, (std::vector<std::string>{kTablePaths[4], kTablePaths[5], kTablePaths[6]}));
    std::vector<std::vector<u8>> after = AllFiles();
    EXPECT_EQ(after[4], before[4]);
    EXPECT_FALSE(FileSystem().Exists(std::string(kTablePaths[4]) + ".tmp"));
    // The files after the failing ones were still written.
    EXPECT_NE(after[9], before[9]);
}

TEST_F(Database, DefaultContent)
{
    cDatabase db;
    const size_t counts[] = {db.m_vAnimeSet.size(),  db.m_vAnime.size(),       db.m_vCharaExcBmp.size(),
                             db.m_vSwordType.size(), db.m_vEffect.size(),      db.m_vCharaEffect.size(),
                             db.m_vScrEffect.size(), db.m_vPicture.size(),     db.m_vSound.size(),
                             db.m_vBgm.size()};
    // The counts are in kTablePaths order: one anime set, one sword type, and two records in every
    // other table.
    EXPECT_EQ(std::vector<size_t>(std::begin(counts), std::end(counts)),
              (std::vector<size_t>{1, 2, 2, 1, 2, 2, 2, 2, 2, 2}));
    // A new distortion effect has kind 1 and all parameters 0, not kind 1's defaults.
    EXPECT_EQ(db.m_vCharaEffect[1].m_dwKind, 1u);
    EXPECT_EQ(db.m_vCharaEffect[1].m_anParam[0], 0);

    // SetDefaults throws away whatever the tables held.
    db.m_vAnime.clear();
    db.m_vBgm.resize(9);
    db.m_vAnimeSet[0].m_dwFlyOffset = 5;
    db.SetDefaults();
    ASSERT_EQ(db.m_vAnime.size(), 2u);
    EXPECT_EQ(db.m_vAnime[1].m_strName, "アクションA");
    EXPECT_EQ(db.m_vBgm.size(), 2u);
    EXPECT_EQ(db.m_vAnimeSet[0].m_dwFlyOffset, 0u);
}

}  // namespace

// SetFlowRefs lets a shot check its effect index against this database's three effects. Index 2
// stays and 3 is reset to 0. The pointer is cleared at the end because db is local to this test.
TEST_F(Database, FlowRecordsCheckEffectReferencesAgainstTheEffectTable)
{
    cDatabase db;
    db.m_vEffect.resize(3);
    SetFlowRefs(&db);
    cEdShot shot;
    shot.m_wEffect = 2;
    shot.Normalize();
    EXPECT_EQ(shot.m_wEffect, 2);
    shot.m_wEffect = 3;
    shot.Normalize();
    EXPECT_EQ(shot.m_wEffect, 0);
    SetFlowRefs(nullptr);
}

// Count reports each table's size. SwordPosTimes copies the time of each position of one sword
// type, and for index 6 of a six-entry table it returns false with an empty list.
TEST_F(Database, AnswersTableCountsAndSwordTimes)
{
    cDatabase db;
    const struct {
        eFlowRefTable eTable;
        size_t nCount;
        void (*pfnResize)(cDatabase&, size_t);
    } tables[] = {
        {eFlowRefTable::AnimeSet, 3, [](cDatabase& d, size_t n) { d.m_vAnimeSet.resize(n); }},
        {eFlowRefTable::Anime, 4, [](cDatabase& d, size_t n) { d.m_vAnime.resize(n); }},
        {eFlowRefTable::CharaExcBmp, 5, [](cDatabase& d, size_t n) { d.m_vCharaExcBmp.resize(n); }},
        {eFlowRefTable::SwordType, 6, [](cDatabase& d, size_t n) { d.m_vSwordType.resize(n); }},
        {eFlowRefTable::Effect, 7, [](cDatabase& d, size_t n) { d.m_vEffect.resize(n); }},
        {eFlowRefTable::CharaEffect, 8, [](cDatabase& d, size_t n) { d.m_vCharaEffect.resize(n); }},
        {eFlowRefTable::ScrEffect, 9, [](cDatabase& d, size_t n) { d.m_vScrEffect.resize(n); }},
        {eFlowRefTable::Picture, 10, [](cDatabase& d, size_t n) { d.m_vPicture.resize(n); }},
        {eFlowRefTable::Sound, 11, [](cDatabase& d, size_t n) { d.m_vSound.resize(n); }},
        {eFlowRefTable::Bgm, 12, [](cDatabase& d, size_t n) { d.m_vBgm.resize(n); }},
    };
    // Each table gets a different size from 3 to 12, so a query answered from the wrong table
    // fails.
    for (const auto& t : tables) t.pfnResize(db, t.nCount);
    for (const auto& t : tables) EXPECT_EQ(db.Count(t.eTable), t.nCount);

    db.m_vSwordType[1].m_vPos.resize(2);
    db.m_vSwordType[1].m_vPos[0].m_dwTime = 5;
    db.m_vSwordType[1].m_vPos[1].m_dwTime = 70;
    std::vector<u32> times;
    ASSERT_TRUE(db.SwordPosTimes(1, times));
    EXPECT_EQ(times, (std::vector<u32>{5, 70}));
    EXPECT_FALSE(db.SwordPosTimes(6, times));
    EXPECT_TRUE(times.empty());
}
