/*
 * Checks that System.dat files of old data versions, built byte by byte with sysbytes, load into
 * today's object. LoadFromBytes reads a file, and the upgrade steps fill the members and lists
 * that the old version did not store. SavedBytes gives the current-format bytes, which are
 * compared with expectations. Expectations come either from hand-built cSystem objects or, in the
 * broad test, from UpgradedBody. UpgradedBody rebuilds the saved body member by member from kFrom
 * and the values in UnstoredValue. cCachedFs is installed for the many saves, flushing only the C
 * library buffer and replacing a file by removing it and then renaming.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>

#include "data/system_data.h"
#include "support/forwarding_fs.h"
#include "system_test_util.h"

namespace {

class SystemUpgrade : public cCoreTest {};

std::vector<cSysMenuItem> Menu(std::initializer_list<const char*> texts)
{
    std::vector<cSysMenuItem> menu;
    // Each item is constructed from 1 and its text.
    for (const char* t : texts) menu.emplace_back(1, t);
    return menu;
}

// What a program of version 112 held: its texts, menus and "System.ini"
// keys before later versions added theirs.
cSystem Version112()
{
    cSystem s;
    s.m_strTitle = "テスト";
    // 22 entries, which the upgrade grows to 25 (see the expected list below).
    s.m_vStockTarget = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
    s.m_vInitialLives = {3, 4, 5, 6};
    s.m_vGameText = {"ワールド", "ステージ", "スコア", "ハイスコア", "トータルスコア", "スコア", "残り時間",
                     "クリア時間", "ステージに挑む", "やっぱりやめる", "セーブする", "やっぱりやめる",
                     "タイトルへ戻る", "やっぱりやめる", "しゅうりょう", "つづける", "リトライ",
                     "Vキーでジャンルの切り替え", "スペースキーでタイトルへ戻る", "スペースキーで終了",
                     "F3キーでランキングへ登録", "old1", "old2", "old3", "old4", "old5", "old6", "old7"};
    s.m_vSoundEffect[0] = "wave\\cursor.wav";
    s.m_vScreenBgm = {0, 0, 0, 2};
    s.m_vPauseMenu = Menu({"セーブ", "もどる", "タイトルへ"});
    s.m_vOptionMenu = Menu({"カラー", "BGM", "SE", "ランキング登録", "ランキング登録名", "もどる"});
    // Only five ini defaults under the old keys. The upgrade inserts "Direct3D" at index 0, so
    // VSync moves from index 2 to index 3.
    s.m_vIniDefault.resize(5);
    s.m_vIniDefault[0].SetNumber("WindowMode", 0);
    s.m_vIniDefault[1].SetNumber("Bpp", 0);
    // Out of range: the upgrade holds it to 2.
    s.m_vIniDefault[2].SetNumber("VSync", 5);
    s.m_vIniDefault[3].SetNumber("ShowFps", 1);
    s.m_vIniDefault[4].SetText("FreeStage", "");
    return s;
}

TEST_F(SystemUpgrade, OldestFileWalksTheWholeLadder)
{
    cSystem sys;
    ASSERT_TRUE(LoadFromBytes(sys, sysbytes::File(112, Version112())));

    // Today's defaults, but for what keeps an old project's behaviour.
    cSystem expected;
    expected.m_strTitle = "テスト";
    const struct {
        int nMember;
        u32 dwValue;
    } changed[] = {
        {1, 1},  {3, 1},  {7, 0},   {8, 0},  {9, 1},  {11, 1}, {13, 1}, {14, 0}, {15, 0}, {16, 0}, {18, 0},
        {19, 0}, {26, 0}, {30, 0},  {32, 1}, {35, 177}, {37, 1}, {39, 1}, {43, 1}, {44, 0}, {92, 0}, {93, 2},
    };
    // Members are set by number through sysbytes, the same mapping the file builder uses.
    for (const auto& c : changed) sysbytes::SetMember(expected, c.nMember, c.dwValue);
    // A version-112 file stores no switch. Each one takes the upgrade's 1, except 75, 82, 85 and
    // 87, whose steps give 0 for a file this old (compare UnstoredValue).
    for (int n = 45; n <= 91; ++n) sysbytes::SetMember(expected, n, n == 75 || n == 82 || n == 85 || n == 87 ? 0 : 1);
    expected.m_vStockTarget = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0};
    expected.m_vResetAfterDeath.assign(25, 0);
    for (cSysStatusItem& item : expected.m_vStatusItem) item.m_bShowNumber = 1;
    for (size_t i : {2, 3}) {
        expected.m_vStatusItem[i].m_dwBarThreshold = 33;
        expected.m_vStatusItem[i].m_dwBarUnit = 1;
    }
    expected.m_vInitialLives = {3, 4, 5, 6};
    // Infinite lives were first stored at 191, so this whole list comes from the upgrade.
    expected.m_vInfiniteLives = {0, 0, 0, 1};
    for (size_t i = 0; i < 3; ++i) expected.m_vRanking[i].m_vItem = {1, 1, 1, 0, 0};
    expected.m_vSoundEffect[0] = "wave\\cursor.wav";
    expected.m_vScreenBgm = {0, 0, 0, 2, 2, 2};
    for (size_t i : {5, 6, 7}) expected.m_vOptionMenu[i].m_bShown = 0;
    expected.m_vIniDefault[0].m_dwNumber = 1;

    EXPECT_TRUE(sys == expected);
    // Compared both as objects and as saved bytes.
    EXPECT_BYTES(SavedBytes(expected), SavedBytes(sys));
    // The points of the ladder a user would see first.
    EXPECT_EQ(sys.m_vGameText[25], "リプレイの選択へ");
    EXPECT_EQ(sys.m_vGameText[38], "ファイル名順↑");
    EXPECT_EQ(sys.m_vPauseMenu[1].m_strText, "オートセーブ");
    EXPECT_EQ(sys.m_vIniDefault[0].m_strKey, "Direct3D");
    EXPECT_EQ(sys.m_vIniDefault[0].m_dwNumber, 1u);
    EXPECT_EQ(sys.m_vIniDefault[3].m_dwNumber, 2u) << "VSync of 5 held to 2";
}

struct cUpgradeRow {
    u32 dwVersion;
    // Null means a default-constructed cSystem is written.
    std::function<void(cSystem&)> stored;  // what the old program held
    std::function<void(const cSystem&)> check;
};

TEST_F(SystemUpgrade, StepsByVersion)
{
    const cUpgradeRow rows[] = {
        {280,
         [](cSystem& s) {
             // The old five-entry list, with an out-of-range VSync at its old index 2.
             s.m_vIniDefault.resize(5);
             s.m_vIniDefault[2].SetNumber("VSync", 5);
         },
         [](const cSystem& s) {
             EXPECT_EQ(s.m_vIniDefault[0].m_strKey, "Direct3D");
             EXPECT_EQ(s.m_vIniDefault[3].m_strKey, "VSync");
             EXPECT_EQ(s.m_vIniDefault[3].m_dwNumber, 2u);
         }},
        {280, [](cSystem& s) { s.m_vIniDefault[2].SetNumber("VSync", 1); },
         [](const cSystem& s) { EXPECT_EQ(s.m_vIniDefault[3].m_dwNumber, 1u); }},
        {288, [](cSystem& s) { s.m_dwBitmapFormat = 1; },
         [](const cSystem& s) { EXPECT_EQ(sysbytes::Member(s, 43), 0u) << "24-bit bitmaps: no colour animation"; }},
        {288, [](cSystem& s) { s.m_dwBitmapFormat = 0; }, [](const cSystem& s) { EXPECT_EQ(sysbytes::Member(s, 43), 1u); }},
        {616, nullptr, [](const cSystem& s) { EXPECT_EQ(sysbytes::Member(s, 47), 1u); }},
        {620, nullptr, [](const cSystem& s) { EXPECT_EQ(sysbytes::Member(s, 47), 0u); }},
        {655, nullptr, [](const cSystem& s) { EXPECT_EQ(sysbytes::Member(s, 82), 0u); }},
        {656, nullptr, [](const cSystem& s) { EXPECT_EQ(sysbytes::Member(s, 82), 1u); }},
        {816, nullptr, [](const cSystem& s) { EXPECT_EQ(sysbytes::Member(s, 75), 0u); }},
        {817, nullptr, [](const cSystem& s) { EXPECT_EQ(sysbytes::Member(s, 75), 1u); }},
        {832, nullptr, [](const cSystem& s) { EXPECT_EQ(sysbytes::Member(s, 75), 1u); }},
        {840, nullptr,
         [](const cSystem& s) {
             // 840 is at or above member 75's first version (839), so the file's stored 0 is read
             // instead of the upgrade's value.
             EXPECT_EQ(sysbytes::Member(s, 75), 0u) << "stored, outside 817 to 832";
             EXPECT_EQ(sysbytes::Member(s, 85), 1u);
         }},
        {889, nullptr,
         [](const cSystem& s) {
             // Member 87 is first stored at 896. At 889 the step gives 0, and from 890 it gives 1
             // (next row).
             EXPECT_EQ(sysbytes::Member(s, 85), 1u);
             EXPECT_EQ(sysbytes::Member(s, 87), 0u);
         }},
        {891, nullptr,
         [](const cSystem& s) {
             EXPECT_EQ(sysbytes::Member(s, 85), 1u);
             EXPECT_EQ(sysbytes::Member(s, 87), 1u);
         }},
        {931, [](cSystem& s) { s.m_vOptionMenu = Menu({"カラー", "BGM", "SE", "ランキング登録", "ランキング登録名", "もどる"}); },
         [](const cSystem& s) {
             // Member 16 is first stored at 932, so a 931 file takes the step's 0. The step
             // inserts replay items before the old last entry, which moves it to index 8.
             EXPECT_EQ(sysbytes::Member(s, 16), 0u);
             EXPECT_EQ(s.m_vOptionMenu[5].m_strText, "リプレイ自動保存");
             EXPECT_EQ(s.m_vOptionMenu[5].m_bShown, 0u);
             EXPECT_EQ(s.m_vOptionMenu[7].m_strText, "リプレイのメッセージ自動進行秒数");
             EXPECT_EQ(s.m_vOptionMenu[8].m_strText, "もどる");
         }},
        {941,
         [](cSystem& s) {
             // Four-entry BGM lists. The upgrade repeats the last value to fill six entries and
             // pads the loop flags with 0.
             s.m_vScreenBgm = {1, 2, 3, 4};
             s.m_vScreenBgmLoop = {1, 0, 1, 0};
             s.m_bReplaySave = 0;
         },
         [](const cSystem& s) {
             EXPECT_EQ(s.m_vScreenBgm, (std::vector<u32>{1, 2, 3, 4, 4, 4}));
             EXPECT_EQ(s.m_vScreenBgmLoop, (std::vector<u8>{1, 0, 1, 0, 0, 0}));
             // Member 11 is first stored at 943, so a 941 file copies member 10's stored 0.
             EXPECT_EQ(s.m_bReplayManualSave, 0u) << "follows replay saving";
             EXPECT_EQ(s.m_bOldFileDialog, 1u);
         }},
    };
    for (const cUpgradeRow& r : rows) {
        SCOPED_TRACE(r.dwVersion);
        cSystem stored;
        // Each row checks only the members its lambda names, with everything else left at the
        // defaults.
        if (r.stored) r.stored(stored);
        cSystem sys;
        ASSERT_TRUE(LoadFromBytes(sys, sysbytes::File(r.dwVersion, stored)));
        r.check(sys);
    }
}

// What loading gives a member that a file of version v did not store: the
// upgrade step below the member's first version sets it, or else the
// default stands. Members 10 and 33 as loaded feed two of the steps.
u32 UnstoredValue(int n, u32 v, u32 dwMember10, u32 dwMember33)
{
    // Worked cases: member 47 gives 1 for v = 600 and 0 for v = 620, and member 43 gives 1 when
    // member 33, the bitmap format, is 0.
    switch (n) {
    case 11: return dwMember10;
    case 43: return dwMember33 == 0 ? 1 : 0;
    case 47: return v <= 616 ? 1 : 0;
    case 75: return v >= 817 ? 1 : 0;
    case 82: return v >= 656 ? 1 : 0;
    case 85: return v >= 822 ? 1 : 0;
    case 87: return v >= 890 ? 1 : 0;
    case 12: case 20: case 94: return sysbytes::kDefault[n];
    }
    // Every other switch comes in as 1.
    if (sysbytes::IsSwitch(n)) return 1;
    const struct {
        int nMember;
        u32 dwValue;
    } steps[] = {
        {1, 1},   {3, 1},   {6, 60},  {7, 0},   {8, 0},   {9, 1},   {10, 1},  {13, 1},  {14, 0},
        {15, 0},  {16, 0},  {18, 0},  {19, 0},  {23, 1},  {24, 1},  {25, 1},  {26, 0},  {27, 1},
        {28, 1},  {29, 1},  {30, 0},  {31, 1},  {32, 1},  {33, 0},  {34, 0},  {35, 177}, {36, 0},
        {37, 1},  {39, 1},  {40, 0},  {41, 0},  {42, 16}, {44, 0},  {92, 0},  {93, 2},
    };
    for (const auto& s : steps)
        if (s.nMember == n) return s.dwValue;
    // Reached only by a member that some version doesn't store but that has no value listed here.
    ADD_FAILURE() << "member " << n << " has no step";
    return 0;
}

// The numbered members and strings that saving gives after loading a file
// of version v written from Sample(), built by member number.
std::vector<u8> UpgradedBody(u32 v)
{
    u32 dwValue[cSystem::kLastMember + 1] = {};
    for (int n = cSystem::kFirstMember; n <= cSystem::kLastMember; ++n) {
        if (n == sysbytes::kRetired) continue;
        // The same distinct values that Sample() puts in each member: 200 + n for the bytes, 1000
        // + n for the rest.
        const u32 dwStored = sysbytes::IsByteMember(n) ? 200 + n : 1000 + n;
        // Members are filled in number order, so dwValue[10] and dwValue[33] are set before
        // members 11 and 43 read them.
        dwValue[n] = v >= sysbytes::kFrom[n] ? dwStored : UnstoredValue(n, v, dwValue[10], dwValue[33]);
    }
    cBytes b;
    b.U32(93);
    for (int n = cSystem::kFirstMember; n <= cSystem::kLastMember; ++n) {
        // The retired member is never written back, so saving drops it.
        if (n == sysbytes::kRetired) continue;
        if (sysbytes::IsByteMember(n)) b.U8(static_cast<u8>(dwValue[n]));
        else b.U32(dwValue[n]);
    }
    // Before 932 the option description was not stored, so the system data's default text comes
    // through.
    b.U32(2).Str("マイゲーム").Str(v >= 932 ? "説明" : cSystem::Defaults().m_strOptionHelp);
    return b;
}

// Versions at which the lists after the members change: a list first
// stored, or an upgrade step on the lists.
bool ListsChangeAt(u32 v)
{
    // Every version at which a list is first stored or a step edits the lists. The broad test
    // below checks that nothing else changes them.
    for (u32 w : {168, 169, 181, 186, 191, 193, 201, 202, 204, 210, 286, 501, 567, 568, 587, 672, 674, 756, 842,
                  932, 934, 942, 943})
        if (v == w) return true;
    return false;
}

// Hundreds of saves in a scratch folder: their files needn't reach the disk.
class cCachedFs : public cForwardingFs {
public:
    // Installs itself as the file system for its lifetime and removes itself in the destructor.
    cCachedFs() { SetFileSystem(this); }
    ~cCachedFs() override { SetFileSystem(nullptr); }
    bool Flush(FILE* fp) override { return fflush(fp) == 0; }
    bool MoveOver(const std::string& a, const std::string& b) override
    {
        m_Real.RemoveFile(b);
        return m_Real.Rename(a, b);
    }
};

// Files of both sides of every first version, of the retired member's span
// and of every upgrade step: the members each side stored come back at their
// places, the others as the upgrade sets them, and the lists change only
// where a list was first stored or a step edits them.
TEST_F(SystemUpgrade, BothSidesOfEveryFirstVersionAndStep)
{
    std::vector<u32> versions(std::begin(sysbytes::kFrom), std::end(sysbytes::kFrom));
    // Extra boundaries: the retired member's span and the versions where UnstoredValue's answers
    // change.
    for (u32 v : {221, 260, 617, 656, 817, 822, 890, 950}) versions.push_back(v);
    for (u32 v = 113; v <= 950; ++v)
        if (ListsChangeAt(v)) versions.push_back(v);
    std::sort(versions.begin(), versions.end());
    versions.erase(std::unique(versions.begin(), versions.end()), versions.end());
    // Removing 0, which comes from members stored by every version and from index 0, also keeps v
    // - 1 from wrapping below zero.
    versions.erase(std::remove(versions.begin(), versions.end(), 0u), versions.end());

    const cCachedFs fs;
    const cSystem stored = sysbytes::Sample();
    std::map<u32, std::vector<u8>> tails;
    for (u32 v : versions) {
        // Tails are cached, so a version shared by two neighbouring boundaries is loaded only
        // once.
        for (u32 side : {v - 1, v}) {
            if (tails.count(side)) continue;
            SCOPED_TRACE(side);
            cSystem sys;
            // A value in the retired member's slot, which must not appear anywhere in the saved
            // bytes.
            ASSERT_TRUE(LoadFromBytes(sys, sysbytes::File(side, stored, 0xDEADBEEF)));
            const std::vector<u8> file = SavedBytes(sys);
            // The expected members wrapped as a version-950 file, which must be a prefix of what
            // was saved. The rest of the file is the lists.
            const std::vector<u8> body = DataFile(950, UpgradedBody(side));
            ASSERT_GE(file.size(), body.size());
            EXPECT_BYTES(body, std::vector<u8>(file.begin(), file.begin() + body.size()));
            tails[side].assign(file.begin() + body.size(), file.end());
        }
        // Two neighbouring versions' lists may differ only where ListsChangeAt says so.
        EXPECT_EQ(tails[v - 1] != tails[v], ListsChangeAt(v)) << "the lists of " << v - 1 << " and " << v;
    }
}

TEST_F(SystemUpgrade, RetiredMemberIsReadPastAndTodaysFileRunsNoStep)
{
    cSystem stored;
    stored.m_dwChallengeWorlds = 12;
    stored.m_vGameText.assign(39, "x");
    cSystem sys;
    // 240 lies inside 221 to 259, so the file carries member 38 and reading must step past it.
    // Member 21 is stored by every version.
    ASSERT_TRUE(LoadFromBytes(sys, sysbytes::File(240, stored, 0xDEADBEEF)));
    EXPECT_EQ(sys.m_dwChallengeWorlds, 12u);
    EXPECT_EQ(sys.m_bCompatGiantFlyPos, 1u) << "members after the retired one are in place";

    stored.m_adwCompat[0] = 0;
    cSystem today;
    ASSERT_TRUE(LoadFromBytes(today, sysbytes::File(950, stored)));
    // A version-950 file must load back unchanged, so no upgrade step alters a current file.
    EXPECT_TRUE(today == stored);
}

}  // namespace
