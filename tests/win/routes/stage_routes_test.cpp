// The route table of the stage window: every window and dialog its menus,
// the palettes' menus and right-click menus and the stage settings' list
// buttons open, in the real Tarvenol.exe on a fresh sample project.
#include <algorithm>

#include "app/file_system.h"
#include "data/project_data.h"
#include "data/project_loader.h"
#include "data/project_paths.h"
#include "resource.h"
#include "route_table.h"
#include "sample_project.h"
#include "stage_editor/engine/palette_edit.h"
#include "stage_editor/engine/view_rules.h"
#include "support/win32/dialog_driver.h"
#include "support/win32/win_test.h"

namespace {

const char* const kStage = "data\\stg4\\Default.stg4_950";
const char* const kStageTitle = "Tarvenol  data\\stg4\\Default.stg4_950";
const char* const kCommonBlocks = "[コモン]ブロックパレット";
const char* const kStageCharas = "[ステージ]キャラパレット";
const char* const kStageItems = "[ステージ]アイテムパレット";
const char* const kChooseToRead = "読み込むファイルの選択";
const char* const kChooseToSave = "保存先のファイルの選択";
constexpr u16 kDataCount = 40088, kDataMove = 40089;
constexpr u16 kBackgroundInsert = 1219, kBackgroundEdit = 1220, kBackgroundBrowse = 1254;

const std::vector<cRoute>& StageWindowRoutes()
{
    static const std::vector<cRoute> table = {
        // name, opened from, how, title, OK, Cancel. The database (40063),
        // the world map (40064) and the system settings (40122) join with
        // their own windows' rows, and so does the block editor that the
        // palettes' right-click "編集" opens
        // (Popup(palette, layer command, entry, kPltEdit)).
        {"ステージの設定", nullptr, Menu(kCmdStageSettings), "ステージの設定", IDOK, IDCANCEL},
        {"背景の挿入", "ステージの設定", Button(kBackgroundInsert), "背景", IDC_OK, IDC_CANCEL},
        {"背景の編集", "ステージの設定", Button(kBackgroundEdit), "背景", IDC_OK, IDC_CANCEL},
        {"背景画像の参照", "背景の挿入", Button(kBackgroundBrowse), "ビットマップの選択", 0, IDCANCEL},
        {"ステージオプション", nullptr, Menu(kCmdStageOptions), "ステージオプション", IDC_OK, IDC_CANCEL},
        {"プロジェクトオプション", nullptr, Menu(kCmdProjectOptions), "プロジェクトオプション", 0, IDC_CANCEL},
        {"ビットマップ変換ツール", nullptr, Menu(kCmdBitmapTool), "ビットマップ変換ツール", 0, IDC_CANCEL},
        {"ステージを開く", nullptr, Menu(kCmdOpenStage), kChooseToRead, 0, IDCANCEL},
        {"新規保存", nullptr, Menu(kCmdSaveAs), kChooseToSave, 0, IDCANCEL},
        {"ステージパレットの読み込み", nullptr, Menu(kCmdLoadPalette), kChooseToRead, 0, IDCANCEL},
        {"ステージパレットの保存", nullptr, Menu(kCmdSavePalette), kChooseToSave, 0, IDCANCEL},
        {"ステージの新規作成", nullptr, Menu(kCmdNewStage), "ステージの新規作成", 0, IDC_CANCEL},
        {"データ数", nullptr, PaletteMenu(kStageCharas, kCmdLayerChara, kDataCount), "データ数", IDC_OK, IDC_CANCEL},
        {"データの移動", nullptr, PaletteMenu(kCommonBlocks, kCmdLayerBlock, kDataMove), "データの移動", IDC_OK,
         IDC_CANCEL},
        {"キャラデータ", nullptr, Popup(kStageCharas, kCmdLayerChara, 1, kPltEdit), "キャラデータ", IDOK, IDCANCEL},
        {"アイテムデータ", nullptr, Popup(kStageItems, kCmdLayerItem, 1, kPltEdit), "アイテムデータ", IDOK, IDCANCEL},
    };
    return table;
}

class StageRoutes : public cCoreTest {
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        std::string strError;
        ASSERT_TRUE(MakeSampleProject("project", strError, true)) << strError;
        ASSERT_TRUE(FileSystem().SetCurrentFolder("project"));
        ASSERT_TRUE(FileSystem().GetCurrentFolder(m_strProject));
    }
    void TearDown() override
    {
        RemoveProjectContext();
        g_Stage.New();
        cCoreTest::TearDown();
    }
    std::string m_strProject;
};

bool WaitFor(const std::function<bool()>& done)
{
    const DWORD dwStart = GetTickCount();
    while (!done()) {
        if (GetTickCount() - dwStart >= 10000) return false;
        Sleep(20);
    }
    return true;
}

TEST_F(StageRoutes, EveryWindowOpensAndClosesLeavingTheProjectAsTheCoreWritesIt)
{
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kStageTitle));
    // Every palette of the layer shown, as the View menu shows them.
    if (!s.Window(kCommonBlocks, 500)) PostMessageA(s.Stage(), WM_COMMAND, kCmdShowCommon, 0);
    if (!s.Window("[ステージ]ブロックパレット", 500)) PostMessageA(s.Stage(), WM_COMMAND, kCmdShowStage, 0);
    s.Settle();
    cRouteRun run(s, m_strProject, StageWindowRoutes());
    RunRouteTable(run, StageWindowRoutes());

    // The fatal-error flag stayed clear: the editor still saves, and writes
    // the stage and the common palette as the core writes them.
    ASSERT_TRUE(LoadProjectData());
    ASSERT_TRUE(OpenLastStage(g_Stage, kStage));
    // What the OKs did to it: "背景の挿入" gave it a new background, and the
    // basic page wrote its scroll limits within its edits' ranges.
    g_Stage.m_vBackground.insert(g_Stage.m_vBackground.begin(), cStageBackground());
    const s32 kLimitRanges[kScrollEdges][2] = {{0, 492}, {19, 511}, {0, 497}, {14, 511}};
    for (u32 i = 0; i < kScrollEdges; ++i)
        g_Stage.m_anScrollLimit[i] = std::clamp(g_Stage.m_anScrollLimit[i], kLimitRanges[i][0], kLimitRanges[i][1]);
    ASSERT_TRUE(g_Stage.SaveFile("expected.stg4_950"));
    ASSERT_TRUE(g_CommonPalette.SaveFile("expected_common.dat"));
    ASSERT_TRUE(DeleteFileA(kStage));
    PostMessageA(s.Stage(), WM_COMMAND, kCmdSave, 0);
    ASSERT_TRUE(WaitFor([] { return FileSystem().Exists(kStage); }));
    s.Settle();
    EXPECT_FILE_BYTES(ReadFileBytes("expected.stg4_950"), ReadFileBytes(kStage));
    EXPECT_FILE_BYTES(ReadFileBytes("expected_common.dat"), ReadFileBytes(g_strPath[kPathCommonPalette]));
    EXPECT_EQ(run.StrayWindows(), std::vector<std::string>());
}

}  // namespace
