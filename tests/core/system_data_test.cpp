/*
 * Checks the version 950 system data file from several sides. A new project's defaults must be
 * written byte for byte, and every member and list must load back at its place. Truncated files
 * and files with zero-length texts must be refused without changing the object. Stored lists must
 * come back at their fixed counts, BGM indices must be clamped to the database, and an existing
 * file must only be rewritten when it is older. The helpers build the expected bytes in file order
 * with cBytes, so tests compare whole byte vectors with EXPECT_BYTES and whole objects with
 * cSystem equality.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "app/fatal.h"
#include "app/file_system.h"
#include "data/database.h"
#include "data/project_paths.h"
#include "data/system_data.h"
#include "system_test_util.h"

namespace {

class SystemData : public cCoreTest {};

// The help text stored as the second of a new project's two texts; the first test pins its length
// at 398 bytes.
const char* const kHelp =
    "「手動登録」によるランキング登録はステージクリア時にF3キーを押しましょう。\r\n\r\n"
    "リプレイは自動保存の設定に関係なくF1・F2キーでも手動保存できます。\r\n"
    "F1キー:現在プレイ中のステージにおける今回のプレイを保存\r\n"
    "F2キー:現在プレイ中のステージにおける1つ前のプレイを保存\r\n\r\n"
    "「リプレイ再生順」の「ソート順＆ステージクリアのみ」では、ファイル名の最後が\r\n"
    "「_CLEAR_」となっているリプレイのみが再生対象となります。";

// Writes a flag list as a 32-bit count followed by one byte per flag, and returns the builder so
// that calls chain.
cBytes& SystemFlags(cBytes& b, std::initializer_list<u8> flags)
{
    b.U32(static_cast<u32>(flags.size()));
    for (u8 f : flags) b.U8(f);
    return b;
}

// Writes a text list as a 32-bit count followed by each text through Str.
cBytes& Strs(cBytes& b, std::initializer_list<const char*> texts)
{
    b.U32(static_cast<u32>(texts.size()));
    for (const char* t : texts) b.Str(t);
    return b;
}

// Writes a menu list: the count, then for each entry three 32-bit 1s before its text.
cBytes& Items(cBytes& b, std::initializer_list<const char*> texts)
{
    b.U32(static_cast<u32>(texts.size()));
    for (const char* t : texts) b.U32(1).U32(1).U32(1).Str(t);
    return b;
}

// A new project's System.dat, byte by byte from the member and list tables.
std::vector<u8> DefaultFile()
{
    cBytes b;
    // The version 950 comes first, then the count of numbered members.
    b.U32(950).U32(93);
    b.U32(0).U32(100).U32(0).U32(1).U32(0).U32(60).U32(0).U32(0).U32(0).U32(1);  // 1-10
    b.U32(0).U32(0).U32(0).U32(1).U32(1).U32(1).U32(1).U32(1).U32(1).U32(0);     // 11-20
    b.U32(40).U32(1).U32(1).U32(1).U32(1).U32(1).U32(1).U32(1).U32(1).U32(1);    // 21-30
    // Members 34 to 36 are single bytes, and 38 has no slot, so the next line starts at 39.
    b.U32(1).U32(0).U32(0).U8(0).U8(0).U8(0).U32(0);                             // 31-37
    b.U32(0).U32(0).U32(0).U32(16).U32(0).U32(1);                                // 39-44
    for (int n = 45; n <= 91; ++n) b.U32(0);                                     // switches
    b.U32(0).U32(2).U32(0);                                                      // 92-94
    // Two texts follow: an empty title and the help text.
    b.U32(2).Str("").Str(kHelp);

    SystemFlags(b, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0});  // stock targets
    SystemFlags(b, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // reset after death
    b.U32(5);
    const struct {
        u32 dwDigits;
        const char* lpLabel;
    } status[] = {{4, "スコア"}, {3, "スコア"}, {0, "HP"}, {0, "SP"}, {2, "人"}};
    // Five status items that share the same fixed fields and differ only in their digits and
    // label.
    for (const auto& s : status) b.U32(6).U32(1).U32(1).U32(s.dwDigits).U32(0).U32(0).U32(0).U32(1).Str(s.lpLabel);
    b.U32(4).U32(5).U32(5).U32(5).U32(99);  // initial lives
    b.U32(4).U32(1).U32(1).U32(1).U32(1);   // infinite lives
    b.U32(4);
    // Four ranking entries: three with fields 1, 1, 0 and all five flags set, and the last with 1,
    // 0, 0 and no flag set.
    for (int i = 0; i < 3; ++i) SystemFlags(b.U32(1).U32(1).U32(0), {1, 1, 1, 1, 1});
    SystemFlags(b.U32(1).U32(0).U32(0), {0, 0, 0, 0, 0});
    // 39 game texts, the count the list keeps after loading.
    Strs(b, {"ワールド", "ステージ", "スコア", "ハイスコア", "トータルスコア", "スコア", "残り時間", "クリア時間",
             "残りHP", "残りSP", "ステージに挑む", "やっぱりやめる", "セーブする", "やっぱりやめる",
             "オートセーブＯＮ", "オートセーブＯＦＦ", "保存先が不明です！一度は「セーブ」して下さい！",
             "タイトルへ戻る", "やっぱりやめる", "しゅうりょう", "つづける", "リトライ", "マップへ戻る",
             "次のリプレイへ", "前のリプレイへ", "リプレイの選択へ", "リトライ", "マップへ戻る",
             "Vキーでジャンルの切り替え", "スペースキーでタイトルへ戻る", "スペースキーで終了",
             "F3キーでランキングへ登録", "Cキー：ソートの切り替え", "Vキー：エクスプローラーで開く",
             "Aキー：ファイル情報の更新", "更新日時順↓（推奨）", "更新日時順↑", "ファイル名順↓", "ファイル名順↑"});
    // 17 empty sound effect names, then six screen BGM indices of 0.
    b.U32(17);
    for (int i = 0; i < 17; ++i) b.Str("");
    b.U32(6).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    SystemFlags(b, {1, 1, 1, 1, 1, 1});
    Items(b, {"はじめから", "つづきから", "チャレンジ", "フリー", "リプレイ", "オプション", "しゅうりょう"});
    Items(b, {"セーブ", "オートセーブ", "もどる", "タイトルへ"});
    Items(b, {"カラー", "BGM", "SE", "ランキング登録", "ランキング登録名", "リプレイ自動保存", "リプレイ再生順",
              "リプレイのメッセージ自動進行秒数", "もどる"});
    Strs(b, {"手動登録（登録名入力）", "手動登録（登録名固定）", "自動登録（登録名入力）", "自動登録（登録名固定）"});
    // Eleven ini defaults, each written as a 2 before kind and number, then a second 2 before the
    // key and an empty text.
    b.U32(11);
    const struct {
        const char* lpKey;
        u32 dwKind, dwNumber;
    } ini[] = {{"Direct3D", 0, 2},      {"WindowMode", 0, 0},      {"Bpp", 0, 0},     {"VSync", 0, 2},
               {"D3D_FontCache", 0, 0}, {"DD_FontCache", 0, 1},    {"DD_VideoStretch", 0, 0},
               {"ShowFps", 0, 1},       {"FreeStage", 1, 0},       {"English", 0, 0}, {"Midi_DirectMusic", 0, 1}};
    for (const auto& e : ini) b.U32(2).U32(e.dwKind).U32(e.dwNumber).U32(2).Str(e.lpKey).Str("");
    return b;
}

TEST_F(SystemData, NewProjectFileByteForByte)
{
    EXPECT_EQ(strlen(kHelp), 398u);
    // The field table for 950 counts 93 of one kind and 2 of the other, the same counts
    // DefaultFile writes before the members and before the two texts.
    EXPECT_EQ(cSystem::FieldTable().Count(950, false), 93u);
    EXPECT_EQ(cSystem::FieldTable().Count(950, true), 2u);
    cSystem sys;
    for (int n = cSystem::kFirstMember; n <= cSystem::kLastMember; ++n)
        EXPECT_EQ(sysbytes::Member(sys, n), sysbytes::kDefault[n]) << "member " << n;
    EXPECT_BYTES(DefaultFile(), SavedBytes(sys));
    EXPECT_TRUE(sys.m_vReplaySaveKind == std::vector<std::string>({"自動保存しない", "ステージクリア時のみ", "全て保存"}));
    EXPECT_TRUE(sys.m_vReplayOrder ==
                std::vector<std::string>({"ソート順", "ソート順＆ステージクリアのみ", "同じリプレイをリピート"}));

    cSystem back;
    // A title set beforehand shows that loading overwrites it.
    back.m_strTitle = "x";
    ASSERT_TRUE(LoadFromBytes(back, DefaultFile()));
    EXPECT_TRUE(back == sys);
}

using sysbytes::Sample;

// The numbered members and strings of Sample() as version 950 stores them,
// written out by number: 93 members (the retired 38 is gone), each holding
// 1000 plus its number in 32 bits, but the transparent colour's three bytes
// (34 to 36) holding 200 plus theirs.
std::vector<u8> SampleBody()
{
    cBytes b;
    b.U32(93);
    for (int n = 1; n <= 33; ++n) b.U32(1000 + n);
    b.U8(234).U8(235).U8(236);
    b.U32(1037);
    for (int n = 39; n <= 94; ++n) b.U32(1000 + n);
    b.U32(2).Str("マイゲーム").Str("説明");
    return b;
}

TEST_F(SystemData, EveryMemberAndListRoundTripsAtItsPlace)
{
    const cSystem s = Sample();
    // The settings pages reach the members by number.
    for (int n = cSystem::kFirstMember; n <= cSystem::kLastMember; ++n)
        EXPECT_EQ(s.GetMember(n), sysbytes::Member(s, n)) << "member " << n;
    // The retired member 38 reads as 0.
    EXPECT_EQ(s.GetMember(38), 0u);

    // DataFile wraps SampleBody and the lists after it for version 950; saving must give exactly
    // these bytes.
    const std::vector<u8> expected = DataFile(950, cBytes().Raw(SampleBody()).Raw(sysbytes::Tail(950, s)));
    EXPECT_BYTES(expected, SavedBytes(s));
    cSystem back;
    ASSERT_TRUE(LoadFromBytes(back, expected));
    EXPECT_TRUE(back == s);
    // The loaded sample must differ from a default object, so the equality can't pass by ignoring
    // the members.
    EXPECT_FALSE(back == cSystem());
    for (int n = cSystem::kFirstMember; n <= cSystem::kLastMember; ++n)
        EXPECT_EQ(sysbytes::Member(back, n), sysbytes::Member(s, n)) << "member " << n;
}

TEST_F(SystemData, DamagedFileIsRefusedAndChangesNothing)
{
    const std::vector<u8> full = sysbytes::File(950, Sample());
    const cSystem before;
    // The file is cut at every 37th length, the empty file included; each cut must fail and leave
    // a default-built object unchanged.
    for (size_t n = 0; n < full.size(); n += 37) {
        cSystem sys;
        EXPECT_FALSE(LoadFromBytes(sys, std::vector<u8>(full.begin(), full.begin() + n))) << "length " << n;
        EXPECT_TRUE(sys == before) << "length " << n;
    }
    // A count far beyond the file's end.
    std::vector<u8> huge = DataFile(950, cBytes().Raw(sysbytes::Body(950, before)).U32(0x7FFFFFFF));
    cSystem sys;
    EXPECT_FALSE(LoadFromBytes(sys, huge));
    EXPECT_TRUE(sys == before);
}

// A text stored with length 0, which no version's program writes (a file
// zeroed in its second half holds them): the title in the registered body,
// a game text and a menu text in the lists. Each marks a file of every
// version damaged, and the system data stays as it was.
TEST_F(SystemData, ATextOfLengthZeroIsDamageInEveryVersion)
{
    // Gives the first game text and the first pause menu entry texts of their own, so each of the
    // three texts can be located in the file.
    cSystem stored = Sample();
    stored.m_vGameText[0] = "ゲーム文";
    stored.m_vPauseMenu[0].m_strText = "メニュー文";
    const cSystem before;
    for (u32 v = 1; v <= 950; ++v) {  // no program writes version 0
        SCOPED_TRACE(v);
        const std::vector<u8> whole = sysbytes::File(v, stored);
        cSystem loaded;
        ASSERT_TRUE(LoadFromBytes(loaded, whole)) << "the whole file loads";
        for (const char* lpText : {"マイゲーム", "ゲーム文", "メニュー文"}) {
            // The assert rules out an empty result before the zeroed file is loaded.
            const std::vector<u8> file = WithZeroLength(whole, lpText);
            ASSERT_FALSE(file.empty()) << lpText;
            cSystem sys;
            EXPECT_FALSE(LoadFromBytes(sys, file)) << lpText;
            EXPECT_TRUE(sys == before) << lpText;
        }
    }
}

TEST_F(SystemData, ListsOfAnyStoredCountComeBackAtTheirFixedSizes)
{
    // Every list is stored with a count other than its fixed size: shorter lists must be filled
    // from the defaults and longer ones cut.
    cSystem odd;
    odd.m_vStockTarget = {9, 9, 9};
    odd.m_vStatusItem.resize(7);
    odd.m_vInitialLives = {7};
    odd.m_vRanking.resize(2);
    odd.m_vRanking[0].m_vItem = {0, 1};
    odd.m_vRanking[1].m_vItem.assign(9, 0);
    odd.m_vGameText = {"一", "二"};
    odd.m_vSoundEffect.assign(30, "a.wav");
    odd.m_vScreenBgm.clear();
    odd.m_vTitleMenu.clear();
    odd.m_vOptionMenu.resize(12);
    odd.m_vRankingKind.resize(1);
    odd.m_vIniDefault.resize(3);
    cSystem sys;
    ASSERT_TRUE(LoadFromBytes(sys, sysbytes::File(950, odd)));

    const cSystem& d = cSystem::Defaults();
    EXPECT_EQ(sys.m_vStockTarget.size(), 25u);
    EXPECT_EQ(sys.m_vStockTarget[2], 9);
    EXPECT_EQ(sys.m_vStockTarget[3], d.m_vStockTarget[3]);
    EXPECT_EQ(sys.m_vStatusItem.size(), 5u);
    // One stored life keeps the 7 and takes the rest, 5, 5, 99, from the defaults.
    EXPECT_EQ(sys.m_vInitialLives, (std::vector<u32>{7, 5, 5, 99}));
    ASSERT_EQ(sys.m_vRanking.size(), 4u);
    // Ranking 0's two stored flags, 0 and 1, are followed by default 1s up to five.
    EXPECT_EQ(sys.m_vRanking[0].m_vItem, (std::vector<u8>{0, 1, 1, 1, 1}));
    EXPECT_EQ(sys.m_vRanking[1].m_vItem.size(), 5u);
    EXPECT_TRUE(sys.m_vRanking[3] == d.m_vRanking[3]);
    ASSERT_EQ(sys.m_vGameText.size(), 39u);
    EXPECT_EQ(sys.m_vGameText[1], "二");
    EXPECT_EQ(sys.m_vGameText[2], "スコア");
    EXPECT_EQ(sys.m_vSoundEffect.size(), 17u);
    EXPECT_EQ(sys.m_vScreenBgm, std::vector<u32>(6, 0)) << "a stored count of 0 keeps the defaults";
    EXPECT_TRUE(sys.m_vTitleMenu == d.m_vTitleMenu) << "an empty list is filled with the defaults";
    EXPECT_EQ(sys.m_vOptionMenu.size(), 9u);
    EXPECT_EQ(sys.m_vRankingKind.size(), 4u);
    ASSERT_EQ(sys.m_vIniDefault.size(), 11u);
    EXPECT_EQ(sys.m_vIniDefault[10].m_strKey, "Midi_DirectMusic");
}

TEST_F(SystemData, BgmIndicesOutsideTheBgmTableBecomeZero)
{
    // A database with three BGM entries, so the valid indices are 0 to 2.
    cDatabase db;
    db.m_vBgm.resize(3);
    cSystem sys;
    sys.SetDatabase(&db);
    sys.m_vScreenBgm = {2, 3, 7, 0, 1, 2};
    cSystem expected = sys;
    expected.m_vScreenBgm = {2, 0, 0, 0, 1, 2};
    // Saving writes 3 and 7 as 0 in the bytes but leaves the object's list as it was.
    EXPECT_BYTES(SavedBytes(expected), SavedBytes(sys));
    EXPECT_EQ(sys.m_vScreenBgm[1], 3u) << "saving alone leaves the object";

    sys.ClampBgmIndices();
    EXPECT_EQ(sys.m_vScreenBgm, expected.m_vScreenBgm);

    // Loading clamps against the table of the moment.
    cSystem stored;
    // Against three entries, 5 and 3 become 0 while 2 stays.
    stored.m_vScreenBgm = {5, 2, 3, 0, 0, 0};
    cSystem loaded;
    loaded.SetDatabase(&db);
    ASSERT_TRUE(LoadFromBytes(loaded, sysbytes::File(950, stored)));
    EXPECT_EQ(loaded.m_vScreenBgm, (std::vector<u32>{0, 2, 0, 0, 0, 0}));
}

TEST_F(SystemData, SaveFileOnlyIfOlderRewritesOnlyAnOlderProgramsFile)
{
    // Saving needs the data folder to exist.
    ASSERT_TRUE(FileSystem().MakeFolder("data"));
    const std::string strPath = g_strPath[kPathSystem];
    cSystem sys;

    // With argument 1, the file is written only over an existing file from an older version; the
    // call returns 1 when it wrote.
    EXPECT_EQ(sys.SaveFile(1u), 0u) << "no file to upgrade";
    EXPECT_FALSE(FileSystem().Exists(strPath));

    const std::vector<u8> current = sysbytes::File(950, Sample());
    ASSERT_TRUE(WriteFileBytes(strPath, current));
    EXPECT_EQ(sys.SaveFile(1u), 0u);
    EXPECT_BYTES(current, ReadFileBytes(strPath));

    ASSERT_TRUE(WriteFileBytes(strPath, sysbytes::File(949, Sample())));
    EXPECT_EQ(sys.SaveFile(1u), 1u);
    // The rewritten file holds sys's own defaults, not the sample that the older file held.
    EXPECT_BYTES(DefaultFile(), ReadFileBytes(strPath));

    ASSERT_TRUE(WriteFileBytes(strPath, current));
    EXPECT_EQ(sys.SaveFile(0u), 1u) << "the settings window always writes";
    EXPECT_BYTES(DefaultFile(), ReadFileBytes(strPath));

    // Once a fatal error is set, saving writes nothing and returns 0.
    SetFatalError();
    EXPECT_EQ(sys.SaveFile(0u), 0u);
}

TEST_F(SystemData, OptionTables)
{
    EXPECT_EQ(g_SysFontNames.Count(), 122u);
    EXPECT_STREQ(g_SysFontNames.At(60), "ＭＳ Ｐゴシック");
    EXPECT_STREQ(g_SysFontNames.At(121), "Sydnie");
    EXPECT_EQ(g_SysStockItemNames.Count(), 25u);
    EXPECT_STREQ(g_SysStockItemNames.At(11), "残りHP");
    EXPECT_EQ(g_SysSoundEffectNames.Count(), 17u);
    EXPECT_EQ(g_SysScreenBgmNames.Count(), 6u);
    EXPECT_EQ(g_SysCharaDrawTypeNames.Count(), 2u);
    EXPECT_EQ(g_SysReplayFileNameNames.Count(), 2u);
    EXPECT_EQ(g_SysBitmapFormatNames.Count(), 2u);
    EXPECT_EQ(g_SysDDBppNames.Count(), 3u);
    EXPECT_EQ(g_SysD3DBppNames.Count(), 2u);
    EXPECT_STREQ(g_SysDDBppNames.At(2), "8bit(256色)");
}

TEST_F(SystemData, IniDefaultSettersSetKeyKindAndValue)
{
    // SetNumber sets key, kind and number but leaves the text; SetText likewise leaves the number.
    cSysIniDefault d;
    d.m_strText = "keep";
    d.SetNumber("VSync", 3);
    EXPECT_EQ(d.m_strKey, "VSync");
    EXPECT_EQ(d.m_dwKind, cSysIniDefault::kNumber);
    EXPECT_EQ(d.m_dwNumber, 3u);
    EXPECT_EQ(d.m_strText, "keep");
    d.SetText("FreeStage", "stage");
    EXPECT_EQ(d.m_dwKind, cSysIniDefault::kText);
    EXPECT_EQ(d.m_strText, "stage");
    EXPECT_EQ(d.m_dwNumber, 3u);
}

}  // namespace
