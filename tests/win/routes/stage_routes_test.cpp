// The route table of the stage window: every window and dialog its menus,
// the palettes' menus and right-click menus and the stage settings' list
// buttons open, in the real Tarvenol.exe on a fresh sample project.
#include <algorithm>

#include "app/file_system.h"
#include "data/database.h"
#include "data/project_data.h"
#include "data/project_loader.h"
#include "data/project_paths.h"
#include "resource.h"
#include "resources/database_ids.h"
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

// The ten database files and the world map as the core writes the project's
// data after the database window's OK: every table padded as its page pads
// it, the shown first page committed, the world chips numbered.
tFolderSnapshot DatabaseFiles()
{
    cDatabase& db = g_Database;
    if (!db.Load() || !g_WorldMap.LoadFile(g_strPath[kPathWorldMap])) {
        ADD_FAILURE() << "the project's database doesn't load";
        return {};
    }
    auto pad = [](auto& table, size_t nMin) {
        if (table.size() < nMin) table.resize(nMin);
    };
    pad(db.m_vAnimeSet, 1);
    for (cEdAnimeSet& set : db.m_vAnimeSet) set.FitBasicAnimes();
    pad(db.m_vAnime, 2);
    pad(db.m_vCharaExcBmp, 2);
    pad(db.m_vSwordType, 1);
    pad(db.m_vEffect, 2);
    pad(db.m_vCharaEffect, 2);
    pad(db.m_vScrEffect, 2);
    pad(db.m_vPicture, 2);
    pad(db.m_vSound, 2);
    pad(db.m_vBgm, 2);
    pad(g_WorldMap.m_vChip, 1);
    db.NormalizeEffectKinds();
    const std::string strBack = "..\\route_expected";
    FileSystem().MakeFolder(strBack);
    FileSystem().MakeFolder(strBack + "\\data");
    FileSystem().MakeFolder(strBack + "\\data\\database");
    EXPECT_TRUE(FileSystem().SetCurrentFolder(strBack));
    EXPECT_TRUE(db.Save(false));
    EXPECT_TRUE(g_WorldMap.SaveFile(g_strPath[kPathWorldMap]));
    EXPECT_TRUE(FileSystem().SetCurrentFolder("..\\project"));
    tFolderSnapshot files;
    for (const auto& [strName, bytes] : SnapshotFolder(strBack + "\\data")) files["data\\" + strName] = bytes;
    return files;
}

const std::vector<cRoute>& StageWindowRoutes()
{
    static const std::vector<cRoute> table = {
        // name, opened from, how, title, OK, Cancel. The world map (40064)
        // and the system settings (40122) join with
        // their own windows' rows, and so do the block, chara and item
        // editors that the palettes' right-click "編集" opens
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
        {"データベース", nullptr, Menu(kCmdDatabase), "データベース", IDOK, IDCANCEL, nullptr, nullptr, DatabaseFiles},
        {"アニメパターン", "データベース", Button(IDC_DB_SET_EDIT), "アニメパターン", 1000, 1001},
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
