// Random user input on the real Tarvenol.exe, each run on a fresh sample
// project with the stand-in game program: CI's fixed seeds, and the runs by
// hand of tools/random-run.sh (seeds, a count, a replay), told by the
// environment.
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "app/file_system.h"
#include "app/str_util.h"
#include "data/common_palette.h"
#include "data/inheritance.h"
#include "data/project_data.h"
#include "data/project_loader.h"
#include "data/stage.h"
#include "data_round_trip.h"
#include "random_run.h"
#include "sample_project.h"
#include "support/win32/win_test.h"

namespace {

// CI's share: a few minutes on two cores in all.
struct cCiSeed {
    u64 nSeed;
    size_t nActions;
};
const cCiSeed kCiSeeds[] = {{1, 150}, {2, 150}, {3, 150}, {5, 150}};

std::string Env(const char* lpName)
{
    char buf[4096] = "";
    const DWORD n = GetEnvironmentVariableA(lpName, buf, sizeof buf);
    return n && n < sizeof buf ? buf : "";
}

// A path from the shell ("/tmp/x") as this program sees it.
std::string FromShell(const std::string& strPath)
{
    return !strPath.empty() && strPath[0] == '/' ? HostPath(strPath.c_str()) : strPath;
}

std::string ProgramFolder()
{
    char buf[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, buf, sizeof buf);
    std::string str = buf;
    return str.substr(0, str.rfind('\\'));
}

class RandomRun : public cCoreTest {
protected:
    void TearDown() override
    {
        FileSystem().SetCurrentFolder(m_strFolder);
        ResetProjectData();
        cCoreTest::TearDown();
    }

    // A fresh sample project with its data and the stand-in game, current.
    std::string FreshProject(const std::string& strName)
    {
        FileSystem().SetCurrentFolder(m_strFolder);
        ResetProjectData();
        std::string strError;
        EXPECT_TRUE(MakeSampleProject(strName, strError, true)) << strError;
        EXPECT_TRUE(CopyFileA(HostPath(TARVENOL_GAME_STANDIN).c_str(), (strName + "\\Game.exe").c_str(), FALSE));
        EXPECT_TRUE(FileSystem().SetCurrentFolder(strName));
        std::string strProject;
        FileSystem().GetCurrentFolder(strProject);
        return strProject;
    }

    static cRunOptions Options()
    {
        cRunOptions options;
        options.strOutFolder = FromShell(Env("TARVENOL_RANDOM_OUT"));
        if (options.strOutFolder.empty()) options.strOutFolder = ProgramFolder() + "\\random_run";
        options.strWineLog = FromShell(Env("TARVENOL_RANDOM_WINE_LOG"));
        if (options.strWineLog.empty())
            printf("TARVENOL_RANDOM_WINE_LOG is not set: Wine's heap messages are not read (run tools/random-run.sh)\n");
        const std::string strEvery = Env("TARVENOL_RANDOM_UNWIND_EVERY");
        if (!strEvery.empty()) options.nUnwindEvery = strtoul(strEvery.c_str(), nullptr, 10);
        options.bTimes = !Env("TARVENOL_RANDOM_TIMES").empty();
        return options;
    }

    cRunResult RunOne(const cRunOptions& options, const std::string& strName)
    {
        const std::string strProject = FreshProject(strName);
        cRandomRun run(options, strProject);
        const cRunResult result = run.Run();
        for (const std::string& strTitle : result.titles) m_Titles.insert(strTitle);
        printf("seed %llu: %d actions in %d s, %d window titles met%s\n", static_cast<unsigned long long>(options.nSeed),
               static_cast<int>(result.nSteps), static_cast<int>(result.dwMs / 1000),
               static_cast<int>(result.titles.size()), result.strFailure.empty() ? "" : ", FAILED");
        fflush(stdout);
        return result;
    }

    void PrintTitles() const
    {
        std::string str;
        for (const std::string& strTitle : m_Titles) str += (str.empty() ? "" : ", ") + strTitle;
        printf("the windows met: %s\n", Utf8FromCp932(str).c_str());
    }

    std::set<std::string> m_Titles;
};

bool Same(const cAction& a, const cAction& b)
{
    return a.eKind == b.eKind && a.strClass == b.strClass && a.strTitle == b.strTitle && a.nIndex == b.nIndex &&
           a.nControl == b.nControl && a.nControlIndex == b.nControlIndex && a.nX == b.nX && a.nY == b.nY &&
           a.nX2 == b.nX2 && a.nY2 == b.nY2 && a.bRight == b.bRight && a.nMods == b.nMods && a.nClicks == b.nClicks &&
           a.strKeys == b.strKeys && a.strText == b.strText && a.bInProject == b.bInProject;
}

cAction Make(eAct eKind, const char* lpTitle, int nControl)
{
    cAction a;
    a.eKind = eKind;
    a.strClass = "#32770";
    a.strTitle = lpTitle;
    a.nControl = nControl;
    return a;
}

// A replay does what the run did: every action reads back from its log line
// as it was, Japanese titles and texts with spaces and tabs included; notes
// and other lines are no actions.
TEST(RandomRunLog, ALoggedActionReadsBackAsItWas)
{
    std::vector<cAction> actions;
    cAction a = Make(eAct::kView, "[ステージ]ブロックパレット", 1006);
    a.nIndex = 1;
    a.nControlIndex = 2;
    a.nX = 74, a.nY = 601, a.nX2 = 999, a.nY2 = 0;
    a.bRight = true;
    a.nMods = kModShift | kModCtrl;
    a.strKeys = "D";
    actions.push_back(a);
    a = Make(eAct::kMenu, "Tarvenol  data\\stg4\\Default.stg4_950", -1);
    a.strKeys = "Alt,Right,Down,Down,Right,Down,Return";
    a.strText = "編集(&E) > 配置データのクリア(&C) > 全てのブロックをクリア(&B)";
    actions.push_back(a);
    a = Make(eAct::kText, "データ数", -1);
    a.strText = "a b\tc 表示ソ能 ";
    actions.push_back(a);
    a = Make(eAct::kFileName, "読み込むファイルの選択", -1);
    a.strText = "data\\plt4\\表.plt4";
    a.bInProject = true;
    actions.push_back(a);
    a = Make(eAct::kClick, "システムの設定", 12321);
    a.nClicks = 2;
    a.strKeys = "Ctrl+Shift+Z,Alt+F4,0x41";
    actions.push_back(a);
    actions.push_back(cAction{eAct::kRestart});
    for (size_t i = 0; i < actions.size(); ++i) {
        const std::string strLine = ActionLine(i + 7, actions[i]);
        size_t nStep = 0;
        cAction back;
        ASSERT_TRUE(ParseActionLine(strLine + "\r\n", nStep, back)) << strLine;
        EXPECT_EQ(nStep, i + 7);
        EXPECT_TRUE(Same(back, actions[i])) << strLine << "\n" << ActionLine(nStep, back);
    }
    size_t nStep = 0;
    cAction back;
    for (const char* lpLine : {"# the editor quit", "", "12\tfly\t#32770\tx\t0\t\t", "3\tkeys\t#32770\tx\t0\tkeys=Ctrl+Nope\t"})
        EXPECT_FALSE(ParseActionLine(lpLine, nStep, back)) << lpLine;
}

// An editor that lives on with no window shown and enabled has lost its
// end: the run fails once that has lasted the watch's limit, counted from
// the first look that found none. A window shown and enabled starts the
// count over; a disabled one counts as none; an editor that has ended is
// the run's own business.
TEST(RandomRunWatch, AnEditorLeftWithNoWindowToGoToFailsTheRun)
{
    cTopWindow stage;
    stage.eKind = eWin::kStage;
    stage.bEnabled = true;
    cTopWindow disabled = stage;
    disabled.bEnabled = false;
    const std::vector<cTopWindow> shown = {stage}, none, held = {disabled};
    constexpr DWORD kLimit = 20000;
    cNoWindowWatch watch(kLimit);
    EXPECT_EQ(watch.Look(shown, false, 1000), "");
    EXPECT_EQ(watch.Look(none, false, 2000), "");
    EXPECT_EQ(watch.Look(held, false, 2000 + kLimit - 1), "");
    const std::string strLost = watch.Look(none, false, 2000 + kLimit);
    EXPECT_NE(strLost.find("no window shown and enabled for 20 seconds"), std::string::npos) << strLost;

    cNoWindowWatch again(kLimit);
    EXPECT_EQ(again.Look(none, false, 0), "");
    EXPECT_EQ(again.Look(shown, false, kLimit - 1), "");
    EXPECT_EQ(again.Look(none, false, kLimit), "");
    EXPECT_EQ(again.Look(none, false, 2 * kLimit - 1), "");
    EXPECT_EQ(again.Look(none, true, 3 * kLimit), "");
    // Across the tick count's wrap.
    cNoWindowWatch wrapped(kLimit);
    EXPECT_EQ(wrapped.Look(none, false, 0xFFFFFF00u), "");
    EXPECT_NE(wrapped.Look(none, false, kLimit), "");
}

// The end of a run reads back what the editor wrote: a file of a data kind
// that loads and saves to its own bytes passes, one cut short or with bytes
// the core would not write is named, files of no data kind and files left
// as they were are not read. The stage with bytes too many is the one the
// editor had open at its end, which must come back whole.
TEST_F(RandomRun, TheFilesARunWroteAreReadBackByTheirKind)
{
    FreshProject("files");
    ASSERT_TRUE(LoadProjectData());
    const tFolderSnapshot before = SnapshotFolder(".");
    const std::string strStage = "data\\stg4\\Default.stg4_950";
    std::vector<u8> stage = ReadFileBytes(strStage);
    ASSERT_FALSE(stage.empty());
    tFolderSnapshot after = before;
    after["data\\stg4\\copy.stg4_950"] = stage;
    after["data\\stg4\\cut.stg4_950"] = std::vector<u8>(stage.begin(), stage.begin() + stage.size() / 2);
    std::vector<u8> longer = stage;
    longer.insert(longer.end(), {1, 2, 3, 4});
    after["data\\stg4\\longer.stg4_950"] = longer;
    after["data\\stg4\\old.stg4_949"] = std::vector<u8>(10, 0);
    after["bmp\\new.bmp"] = std::vector<u8>(10, 0);
    after["data\\database\\Picture.dat"] = std::vector<u8>{0, 0};
    for (const auto& [strPath, bytes] : after) {
        if (before.count(strPath) && before.at(strPath) == bytes) continue;
        ASSERT_TRUE(WriteFileBytes(strPath, bytes)) << strPath;
    }
    std::vector<std::string> checked, skipped;
    const std::vector<std::string> problems = RoundTripProblems(before, after, "data\\stg4\\longer.stg4_950", &checked, &skipped);
    EXPECT_EQ(checked, (std::vector<std::string>{"data\\database\\Picture.dat", "data\\stg4\\copy.stg4_950",
                                                 "data\\stg4\\cut.stg4_950", "data\\stg4\\longer.stg4_950"}));
    EXPECT_EQ(skipped, (std::vector<std::string>{"bmp\\new.bmp", "data\\stg4\\old.stg4_949"}));
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "data\\database\\Picture.dat: the core does not load it",
                            "data\\stg4\\cut.stg4_950: the core does not load it",
                            // Bytes after a stage's data are damage: the load refuses them.
                            "data\\stg4\\longer.stg4_950: the core does not load it"}));
}

// A stage saved before the common palette changed holds what it inherited
// then, as the editor leaves it until the stage is opened again: it passes
// when it loads and its first save comes back whole. Only the stage open at
// the editor's end must come back whole itself. A placed chara that takes
// its flows from a common chara with none is saved with one empty flow,
// which its load drops and its save makes again: that stage comes back
// whole either way.
TEST_F(RandomRun, AStageSavedBeforeTheCommonPaletteChangedPassesOnceOpenedAgain)
{
    FreshProject("stale");
    ASSERT_TRUE(LoadProjectData());
    const tFolderSnapshot before = SnapshotFolder(".");
    cStage stage;
    ASSERT_TRUE(stage.LoadFile("data\\stg4\\Default.stg4_950"));
    SetBlockInheritSource(stage.m_Palette.m_vBlock.at(1), 1, 1, std::vector<u8>(11, 1));
    ASSERT_TRUE(stage.SaveFile("data\\stg4\\earlier.stg4_950"));
    ASSERT_TRUE(stage.SaveFile("data\\stg4\\open.stg4_950"));
    cEdBlock& common = g_CommonPalette.m_Lists.m_vBlock.at(1);
    common.m_strName = "後の名前";
    common.m_wGraphic = 7;
    g_CommonPalette.m_Lists.m_vChara.at(1).m_vFlow.clear();
    ASSERT_TRUE(g_CommonPalette.SaveFile("data\\CommonPalette.cplt4"));
    stage.RefreshCommonInheritBlocks();
    cEdChara& placed = stage.m_vCharaGrid.at(0);
    placed = g_CommonPalette.m_Lists.m_vChara.at(1);
    SetCharaInheritSource(placed, 1, 1, std::vector<u8>(cEdChara::kInheritGroups, 1));
    ASSERT_TRUE(stage.SaveFile("data\\stg4\\flows.stg4_950"));
    ResetProjectData();
    ASSERT_TRUE(LoadProjectData());
    const tFolderSnapshot after = SnapshotFolder(".");

    std::vector<std::string> checked;
    EXPECT_EQ(RoundTripProblems(before, after, "data\\stg4\\flows.stg4_950", &checked, nullptr),
              std::vector<std::string>{});
    EXPECT_EQ(checked, (std::vector<std::string>{"data\\CommonPalette.cplt4", "data\\stg4\\earlier.stg4_950",
                                                 "data\\stg4\\flows.stg4_950", "data\\stg4\\open.stg4_950"}));
    const std::vector<std::string> problems =
        RoundTripProblems(before, after, "DATA\\stg4\\open.stg4_950", nullptr, nullptr);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("data\\stg4\\open.stg4_950: saved again it differs", 0), 0u) << problems[0];
}

// One test per seed, so that ctest's shards of the program run the seeds
// side by side, each seed in a shard by itself.
class RandomRunCiSeed : public RandomRun, public ::testing::WithParamInterface<cCiSeed> {};

TEST_P(RandomRunCiSeed, RunsWithoutACrashALockUpOrAFileTheCoreCantReadBack)
{
    cRunOptions options = Options();
    options.nSeed = GetParam().nSeed;
    options.nActions = GetParam().nActions;
    const cRunResult result = RunOne(options, "seed_" + std::to_string(options.nSeed));
    EXPECT_EQ(result.strFailure, "") << result.Report(options.nSeed);
    PrintTitles();
}

INSTANTIATE_TEST_SUITE_P(Ci, RandomRunCiSeed, ::testing::ValuesIn(kCiSeeds),
                         [](const ::testing::TestParamInfo<cCiSeed>& info) {
                             return "seed_" + std::to_string(info.param.nSeed);
                         });

// tools/random-run.sh: TARVENOL_RANDOM_SEEDS ("1 2 3") with
// TARVENOL_RANDOM_ACTIONS each, or TARVENOL_RANDOM_REPLAY (an action log)
// up to TARVENOL_RANDOM_UNTIL.
TEST_F(RandomRun, ByHand)
{
    const std::string strReplay = FromShell(Env("TARVENOL_RANDOM_REPLAY"));
    const std::string strSeeds = Env("TARVENOL_RANDOM_SEEDS");
    if (strReplay.empty() && strSeeds.empty()) GTEST_SKIP() << "run by tools/random-run.sh";
    cRunOptions options = Options();
    if (!strReplay.empty()) {
        const std::vector<u8> bytes = ReadFileBytes(strReplay);
        ASSERT_FALSE(bytes.empty()) << strReplay;
        std::istringstream in(std::string(bytes.begin(), bytes.end()));
        for (std::string strLine; std::getline(in, strLine);) options.replay.push_back(strLine);
        options.nUntil = strtoul(Env("TARVENOL_RANDOM_UNTIL").c_str(), nullptr, 10);
        const cRunResult result = RunOne(options, "replay");
        EXPECT_EQ(result.strFailure, "") << result.Report(0);
        PrintTitles();
        return;
    }
    options.nActions = strtoul(Env("TARVENOL_RANDOM_ACTIONS").c_str(), nullptr, 10);
    std::istringstream seeds(strSeeds);
    for (unsigned long long nSeed; seeds >> nSeed;) {
        options.nSeed = nSeed;
        const cRunResult result = RunOne(options, "seed_" + std::to_string(nSeed));
        EXPECT_EQ(result.strFailure, "") << result.Report(nSeed);
    }
    PrintTitles();
}

}  // namespace
