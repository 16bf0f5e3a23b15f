// The route table of the stage window: every window and dialog its menus,
// the palettes' menus and right-click menus and the stage settings' list
// buttons open, in the real Tarvenol.exe on a fresh sample project. Some
// rows work in their window before OK: a block's X kept across "→" and
// "←", background images that can't be read, the world map's file held by
// another program when "いいえ" reads it again.
#include <algorithm>

#include "app/file_system.h"
#include "command_editor/rules/cmd_palette_rules.h"
#include "settings/rules/prj_page_rules.h"
#include "settings/rules/system_page_rules.h"
#include "data/database.h"
#include "data/project_data.h"
#include "data/project_loader.h"
#include "data/project_paths.h"
#include "database_editor/db_page.h"
#include "database_tables.h"
#include "editor_exe_fixture.h"
#include "resource.h"
#include "resources/database_ids.h"
#include "resources/world_map_ids.h"
#include "route_table.h"
#include "stage_routes.h"
#include "stage_editor/engine/palette_edit.h"
#include "stage_editor/engine/view_rules.h"
#include "support/win32/dialog_driver.h"
#include "support/win32/win_test.h"
#include "world_events_ids.h"
#include "editor_names.h"

namespace {

const char* const kStageItems = "[ステージ]アイテムパレット";
const char* const kChooseToSave = "保存先のファイルの選択";
const char* const kExpectedDatabase = "..\\expected";
constexpr s32 kSysStatusMenuPage = 3;
constexpr u16 kBlockGraphicPick = 1446, kCondInsert = 1041;
constexpr u16 kBackgroundInsert = 1219, kBackgroundEdit = 1220, kBackgroundBrowse = 1254;
constexpr u16 kBackgroundImage = 1253;
constexpr u16 kBlockPrev = 1021, kBlockNext = 1022, kBlockIndex = 1023, kBlockAction = 1263, kBlockActionX = 1130;
constexpr int kActionJump = 1;  // "ジャンプ X=高さ(hbl)"
const char* const kActionX = "15";
const char* const kMissingImage = "bmp\\nothing_here.bmp";
constexpr s32 kCharaFlowPage = 3;
constexpr u16 kCommandList = 1095, kCommandMenuInsert = 40119;
constexpr u32 kMessageKind = 19, kWaitKind = 1;
constexpr u16 kCommonVarCond = 1267;  // the condition chooser's first kind
constexpr u16 kMessageText = 1002, kMessageShiftX = 1040, kParamCancel = 1001;
const char* const kTwoLines = "あいう\r\nえお";
constexpr int kApplyNow = 0x3021;  // a property sheet's 適用
constexpr int kSysTitle = 1317;    // "ゲームタイトル"

// The event palette goes with the chip layer.
bool BackToChipLayer(cRouteRun&, HWND hPalette)
{
    PostMessageA(GetWindow(hPalette, GW_OWNER), WM_COMMAND, IDM_WORLD_LAYER_CHIP, 0);
    return true;
}

// Closing the world map after a change (an event placed, the event layer
// shown) asks whether to save it: "いいえ" drops the change and loads the
// file again, so the map's file stays as it was.
bool DropWorldMapChanges(cRouteRun& run, HWND hMap)
{
    const DWORD dwStart = GetTickCount();
    while (IsWindow(hMap) && GetTickCount() - dwStart < kWaitLimitMs) {
        if (HWND hBox = run.Session().Window(kSaveQuestion, 0)) {
            cEditorProcess::Answer(hBox, IDNO);
            return true;
        }
        Sleep(20);
    }
    return !IsWindow(hMap);
}

// "ジャンプ" with an X of 15 on the stage palette's first block; "→" to the
// next block (its action "なし" gives X no range) and "←" back: the block
// shows the X it was given.
bool StepKeepsActionX(cRouteRun& run, HWND hSheet)
{
    HWND hPage = reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    run.Choose(hPage, kBlockAction, kActionJump);
    run.Type(hPage, kBlockActionX, kActionX);
    run.Click(hPage, kBlockNext);
    EXPECT_TRUE(run.Shows(hPage, kBlockIndex, "No.2"));
    EXPECT_EQ(run.Text(hPage, kBlockActionX), "0");
    run.Click(hPage, kBlockPrev);
    EXPECT_TRUE(run.Shows(hPage, kBlockIndex, "No.1"));
    EXPECT_EQ(SendDlgItemMessageA(hPage, kBlockAction, CB_GETCURSEL, 0, 0), kActionJump);
    EXPECT_EQ(run.Text(hPage, kBlockActionX), kActionX);
    return true;
}

// OK with a background image that can't be read tells so, as start-up
// does, and keeps the dialog open; with the name taken out OK closes it.
bool UnreadableImageKeepsTheDialog(cRouteRun& run, HWND hDlg, int nImage, int nOk)
{
    run.Type(hDlg, nImage, kMissingImage);
    run.Click(hDlg, nOk);
    std::string strText;
    if (!run.Answer("エラー", IDOK, &strText)) return false;
    const std::string strExpected = std::string(kMissingImage) + " が読み込めません！\nファイルが見つかりません。";
    EXPECT_EQ(strText, strExpected);
    // The report log has it too.
    std::string strLogged = strExpected;
    strLogged.replace(strLogged.find('\n'), 1, "\r\n");
    EXPECT_EQ(run.TakeReportLines(), strLogged + "\r\n");
    run.Session().Settle();
    EXPECT_TRUE(IsWindowVisible(hDlg)) << "the dialog stays for another name";
    run.Type(hDlg, nImage, "");
    return true;
}
bool UnreadableWorldBack(cRouteRun& run, HWND hDlg)
{
    return UnreadableImageKeepsTheDialog(run, hDlg, IDC_WORLD_IMAGE, IDC_OK);
}
bool UnreadableStageBack(cRouteRun& run, HWND hDlg)
{
    return UnreadableImageKeepsTheDialog(run, hDlg, kBackgroundImage, IDC_OK);
}

// The world map changed by a click on it, and its file held by another
// program until "いいえ" has tried to read it again.
HANDLE g_hHeldWorldMap = INVALID_HANDLE_VALUE;
bool ChangeMapAndHoldItsFile(cRouteRun& run, HWND hMap)
{
    RECT rc = {};
    GetWindowRect(GetDlgItem(hMap, 1006), &rc);
    run.Session().ClickTaken(GetDlgItem(hMap, 1006), {rc.left + 48, rc.top + 48});
    g_hHeldWorldMap = CreateFileA(kWorldMapFile, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    return g_hHeldWorldMap != INVALID_HANDLE_VALUE;
}
// "いいえ" can't read the file again: the user hears which file and why,
// and the map keeps the changes (the program's end asks about them).
bool ReloadFailureIsTold(cRouteRun& run, HWND)
{
    const bool bAsked = run.Answer(kSaveQuestion, IDNO);
    std::string strText;
    const bool bTold = run.Answer("エラー", IDOK, &strText);
    CloseHandle(g_hHeldWorldMap);
    g_hHeldWorldMap = INVALID_HANDLE_VALUE;
    EXPECT_EQ(strText, std::string("ワールドマップファイル ") + kWorldMapFile +
                           " の読み込みに失敗しました！\nファイルが他のプログラムで使用中です。\n"
                           "編集中のワールドマップはそのままです。");
    return bAsked && bTold;
}

// The graphic kind box of the database's first page takes the focus as a
// click gives it: its list drops down, and Escape takes the list up again
// with the sheet left open.
bool FocusGraphicKind(cRouteRun& run, HWND hSheet)
{
    SendMessageA(hSheet, PSM_SETCURSEL, 0, 0);
    run.Session().Settle();
    HWND hPage = reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    HWND hBox = GetDlgItem(hPage, IDC_DB_GRAPHIC_KIND);
    EXPECT_TRUE(hBox);
    if (!hBox) return false;
    run.Session().Click(hBox);
    const bool bDropped = SendMessageA(hBox, CB_GETDROPPEDSTATE, 0, 0) != 0;
    EXPECT_TRUE(bDropped) << "the click drops the list down";
    run.Session().Keys(hBox, {VK_ESCAPE});
    const bool bUp = SendMessageA(hBox, CB_GETDROPPEDSTATE, 0, 0) == 0;
    EXPECT_TRUE(bUp) << "Escape takes the list up";
    EXPECT_TRUE(IsWindowVisible(hSheet)) << "and leaves the sheet open";
    return bDropped && bUp && IsWindowVisible(hSheet);
}

// A message typed as a user types two lines: Return in its text starts the
// second line and leaves the dialog open. Then a click in another edit,
// where Return is the dialog's OK (the row's).
bool TypeTwoLines(cRouteRun& run, HWND hDlg)
{
    run.Click(hDlg, kMessageText);
    run.Session().Input().Text(hDlg, L"あいう");
    run.Session().Keys(hDlg, {VK_RETURN});
    run.Session().Input().Text(hDlg, L"えお");
    const bool bShown = run.Shows(hDlg, kMessageText, kTwoLines);
    EXPECT_TRUE(bShown) << run.Text(hDlg, kMessageText);
    EXPECT_TRUE(IsWindowVisible(hDlg)) << "Return in the text is no OK";
    run.Click(hDlg, kMessageShiftX);
    return bShown && IsWindowVisible(hDlg);
}

// A change on a page of the sheet (a letter typed at the end of a text and
// taken back), then 適用: once it greys, the sheet's own keys work at once,
// with no click in between.
bool KeysWorkAfterApply(cRouteRun& run, HWND hSheet, int nPage, int nEdit)
{
    SendMessageA(hSheet, PSM_SETCURSEL, static_cast<WPARAM>(nPage), 0);
    run.Session().Settle();
    HWND hPage = reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    HWND hApply = GetDlgItem(hSheet, kApplyNow);
    const std::string strText = run.Text(hPage, nEdit);
    run.Click(hPage, nEdit);
    run.Session().Keys(hSheet, {VK_END});
    run.Session().Input().Text(hSheet, L"x");
    EXPECT_TRUE(run.Shows(hPage, nEdit, strText + "x"));
    EXPECT_TRUE(run.Session().KeysUntil(hSheet, {VK_BACK},
                                        {"takes the x back", [&] { return run.Text(hPage, nEdit) == strText; }}));
    run.Session().Settle();
    EXPECT_TRUE(IsWindowEnabled(hApply)) << "the change enables 適用";
    const bool bGreyed =
        run.Session().ClickUntil(hApply, {"applies: 適用 greys", [&] { return !IsWindowEnabled(hApply); }});
    // Ctrl+PageDown turns the page after 適用, and Ctrl+PageUp back.
    const bool bTurned = run.Session().TurnPage(hSheet, {VK_CONTROL, VK_NEXT}, 1);
    const bool bBack = run.Session().TurnPage(hSheet, {VK_CONTROL, VK_PRIOR}, -1);
    EXPECT_FALSE(IsWindowEnabled(hApply)) << "the focus given back is no change";
    return bGreyed && bTurned && bBack;
}
// The picture page's record is stored as it is shown (the first page's
// sample number would be raised into its range).
bool DatabaseKeysAfterApply(cRouteRun& run, HWND hSheet)
{
    return KeysWorkAfterApply(run, hSheet, kDbPicture, IDC_DB_NAME);
}
bool SystemKeysAfterApply(cRouteRun& run, HWND hSheet) { return KeysWorkAfterApply(run, hSheet, 0, kSysTitle); }

// The database files and the world map as the core writes them from the
// sample's tables, padded as the window pads them (made by the fixture).
tFolderSnapshot DatabaseWritten(const tFolderSnapshot&) { return SnapshotFolder(kExpectedDatabase); }

// Closing the world map stores its place and its palette's in the editor
// settings, and changes nothing else there.
tFolderSnapshot WorldMapPlaced(const tFolderSnapshot& before)
{
    const std::string strFile = g_strPath[kPathEditConfig];
    const auto it = before.find(strFile);
    if (it == before.end()) return {};
    cEditConfig was, now;
    EXPECT_TRUE(WriteFileBytes("..\\config_before.dat", it->second));
    EXPECT_TRUE(was.LoadFile("..\\config_before.dat"));
    EXPECT_TRUE(now.LoadFile(strFile));
    for (ePlacement ePlace : {kPlaceWorldMap, kPlaceMapChipPalette}) {
        EXPECT_EQ(now.m_WndPos[ePlace].m_dwValid, 1u) << ePlace;
        was.m_WndPos[ePlace] = now.m_WndPos[ePlace];
    }
    // The event palette's place, once it was shown.
    was.m_WndPos[kPlaceEventPalette] = now.m_WndPos[kPlaceEventPalette];
    // Its options are stored as they are set.
    for (int i = 0; i < 3; ++i) was.m_adwSetting[i] = now.m_adwSetting[i];
    EXPECT_TRUE(was.SaveFile("..\\config_expected.dat"));
    return {{strFile, ReadFileBytes("..\\config_expected.dat")}};
}

}  // namespace

const std::vector<cRoute>& StageWindowRoutes()
{
    static const std::vector<cRoute> table = {
        // name, opened from, how, title, OK, Cancel. The block, chara and
        // item windows open from the palettes' right-click "編集"
        // (Popup(palette, layer command, entry, kPltEdit)).
        {"ステージの設定", nullptr, Menu(kCmdStageSettings), "ステージの設定", IDOK, IDCANCEL},
        {"背景の挿入", "ステージの設定", Button(kBackgroundInsert), "背景", IDC_OK, IDC_CANCEL, UnreadableStageBack},
        {"背景の編集", "ステージの設定", Button(kBackgroundEdit), "背景", IDC_OK, IDC_CANCEL},
        {"背景画像の参照", "背景の挿入", Button(kBackgroundBrowse), "ビットマップの選択", 0, IDCANCEL},
        {"ステージオプション", nullptr, Menu(kCmdStageOptions), "ステージオプション", IDC_OK, IDC_CANCEL},
        // Its pages are turned by the keys from the graphic kind box.
        {"データベース", nullptr, Menu(kCmdDatabase), "データベース", IDOK, IDCANCEL, FocusGraphicKind, nullptr,
         DatabaseWritten},
        {"データベースのデータ数", "データベース", Button(IDC_DB_COUNT, kDbPicture), "データ数", IDC_OK,
         IDC_CANCEL},
        // What these dialogs' OK adds to a record is the database pages' own
        // tests': here they open and close with Cancel.
        {"ピクチャーのファイルの参照", "データベース", Button(IDC_DB_BROWSE, kDbPicture), "ビットマップの選択", 0,
         IDCANCEL},
        {"エフェクトのフレームの挿入", "データベース", Button(IDC_DB_FRAME_INSERT, kDbEffect), "アニメ", 0, IDC_CANCEL},
        {"ソードの位置の挿入", "データベース", Button(IDC_DB_POS_INSERT, kDbSwordType), "ソードの位置", 0, IDC_CANCEL},
        // The world map closes by its menu's "終了"; a change is dropped.
        {"ワールドマップ", nullptr, Menu(kCmdWorldMap), "ワールドマップ", IDM_WORLD_EXIT, IDM_WORLD_EXIT, nullptr,
         DropWorldMapChanges, nullptr, WorldMapPlaced, DropWorldMapChanges, false, true},
        {"ワールドマップの設定", "ワールドマップ", Menu(IDM_WORLD_SETTINGS), "ワールドマップの設定", IDC_OK, IDC_CANCEL,
         UnreadableWorldBack},
        {"背景画像の選択", "ワールドマップの設定", Button(IDC_WORLD_IMAGE_BROWSE), "背景画像の選択", 0, IDCANCEL},
        {"システムの設定", nullptr, Menu(kCmdSystem), "システムの設定", IDOK, IDCANCEL},
        {"オプションの説明", "システムの設定", Button(kIdcSysEditHelp, kSysStatusMenuPage), "オプションの説明", IDC_OK,
         IDC_CANCEL},
        {"プロジェクトオプション", nullptr, Menu(kCmdProjectOptions), "プロジェクトオプション", IDOK, IDCANCEL},
        {"デフォルトのブロック", "プロジェクトオプション", Button(kIdcPrjDefBlock), "ブロックデータ", IDOK, IDCANCEL},
        {"デフォルトのキャラ", "プロジェクトオプション", Button(kIdcPrjDefChara), "キャラデータ", IDOK, IDCANCEL},
        {"デフォルトのアイテム", "プロジェクトオプション", Button(kIdcPrjDefItem), "アイテムデータ", IDOK, IDCANCEL},
        {"ゲームプログラムの選択", "プロジェクトオプション", Button(kIdcPrjBrowse), "ゲームプログラムの選択", 0, IDCANCEL},
        {"ビットマップ変換ツール", nullptr, Menu(kCmdBitmapTool), "ビットマップ変換ツール", IDC_OK, IDCANCEL},
        {"bmpの選択", "ビットマップ変換ツール", Button(1008), "bmpの選択", 0, IDCANCEL},
        {"エディットオプション", nullptr, Menu(kCmdEditOptions), "エディットオプション", IDC_OK, IDC_CANCEL},
        {"ステージを開く", nullptr, Menu(kCmdOpenStage), kChooseToRead, 0, IDCANCEL},
        {"新規保存", nullptr, Menu(kCmdSaveAs), kChooseToSave, 0, IDCANCEL},
        {"ステージパレットの読み込み", nullptr, Menu(kCmdLoadPalette), kChooseToRead, 0, IDCANCEL},
        {"ステージパレットの保存", nullptr, Menu(kCmdSavePalette), kChooseToSave, 0, IDCANCEL},
        {"ステージの新規作成", nullptr, Menu(kCmdNewStage), "ステージの新規作成", 0, IDC_CANCEL},
        {"ブロックの編集", nullptr, Popup(kCommonBlocks, kCmdLayerBlock, 1, kPltEdit), "ブロックデータ", IDOK,
         IDCANCEL},
        // A click on the sheet picks; the close box leaves it.
        {"ブロックのグラフィックの選択", "ブロックの編集", Button(kBlockGraphicPick), "グラフィック", 0, 0},
        // A condition chosen here is added to the block: the chooser is left
        // by its close box.
        {"ブロックの出現条件の挿入", "ブロックの編集", Button(kCondInsert), "条件", 0, 0},
        // Its OK would add the condition to the block as well.
        {"コモン変数条件", "ブロックの出現条件の挿入", Button(kCommonVarCond), "コモン変数条件", 0, kParamCancel},
        {"キャラの編集", nullptr, Popup(kStageCharas, kCmdLayerChara, 1, kPltEdit), "キャラデータ", IDOK, IDCANCEL},
        {"データ数", nullptr, PaletteMenu(kStageCharas, kCmdLayerChara, kDataCount), "データ数", IDC_OK, IDC_CANCEL},
        {"データの移動", nullptr, PaletteMenu(kCommonBlocks, kCmdLayerBlock, kDataMove), "データの移動", IDC_OK,
         IDC_CANCEL},
        {"イベントパレット", "ワールドマップ", ParentCommand(IDM_WORLD_LAYER_EVENT), "イベントパレット", 0,
         IDM_WORLD_LAYER_CHIP, nullptr, nullptr, nullptr, nullptr, BackToChipLayer, true},
        // One Space press is one switch of the layer.
        {"Spaceキーでイベントのレイヤー", "ワールドマップ", Key(VK_SPACE), "イベントパレット", 0, CloseKey(VK_SPACE), nullptr,
         nullptr, nullptr, nullptr, nullptr, true},
        {"テンプレートの編集", "イベントパレット", Button(IDC_EVPAL_EDIT), "イベント", IDC_OK, IDC_CANCEL},
        {"イベントの新規作成", "ワールドマップ", ParentCommand(IDM_WORLD_EVENT_NEW), "イベント", IDC_OK, IDC_CANCEL},
        {"開始ステージの参照", "イベントの新規作成", Button(IDC_EVENT_BROWSE), "ステージファイルの選択", 0, IDCANCEL},
        {"アニメパターン", "データベース", Button(IDC_DB_SET_EDIT, kDbAnimeSet), "アニメパターン", 0, 1001},
        {"アイテムデータ", nullptr, Popup(kStageItems, kCmdLayerItem, 1, kPltEdit), "アイテムデータ", IDOK, IDCANCEL},
        {"ブロックの前後のデータ", nullptr, Popup(kStageBlocks, kCmdLayerBlock, 1, kPltEdit), "ブロックデータ", IDOK,
         IDCANCEL, StepKeepsActionX},
        // 適用, then the sheet's keys at once: its pages turn, Escape
        // closes it.
        {"データベースの適用の後のキー", nullptr, Menu(kCmdDatabase), "データベース", CloseKey(VK_ESCAPE), IDCANCEL,
         DatabaseKeysAfterApply, nullptr, DatabaseWritten},
        {"システムの設定の適用の後のキー", nullptr, Menu(kCmdSystem), "システムの設定", CloseKey(VK_ESCAPE), IDCANCEL,
         SystemKeysAfterApply},
        // A message of two lines at the start of the stage palette's second
        // chara's first flow, from the command list's "新規挿入".
        {"コマンドの新規挿入", "キャラの編集", ListMenu(kCharaFlowPage, kCommandList, kCommandMenuInsert), "コマンド",
         0, 0},
        {"メッセージ", "コマンドの新規挿入", Button(PaletteButtonId(kMessageKind)), "メッセージ", CloseKey(VK_RETURN),
         kParamCancel, TypeTwoLines},
        // Its OK would put a second command into the flow.
        {"ウエイト", "コマンドの新規挿入", Button(PaletteButtonId(kWaitKind)), "ウエイト", 0, kParamCancel},
        // Closed by "終了" after a change, with the file held elsewhere.
        {"ワールドマップの読み直しの失敗", nullptr, Menu(kCmdWorldMap), "ワールドマップ", IDM_WORLD_EXIT,
         IDM_WORLD_EXIT, ChangeMapAndHoldItsFile, ReloadFailureIsTold, nullptr, WorldMapPlaced,
         DropWorldMapChanges, false, true},
    };
    return table;
}

const cRoute& StageRoute(const char* lpName)
{
    for (const cRoute& row : StageWindowRoutes())
        if (strcmp(row.lpName, lpName) == 0) return row;
    ADD_FAILURE() << "no row " << lpName;
    return StageWindowRoutes().front();
}

namespace {

class StageRoutes : public cSampleProjectExe {
protected:
    void SetUp() override
    {
        cSampleProjectExe::SetUp();
        if (HasFatalFailure()) return;
        // What the database window's OK writes: the sample's tables padded.
        ASSERT_TRUE(LoadProjectData());
        PadDatabaseTables();
        g_Database.NormalizeEffectKinds();
        for (const char* lpFolder : {"", "\\data", "\\data\\database"})
            ASSERT_TRUE(FileSystem().MakeFolder(std::string(kExpectedDatabase) + lpFolder));
        ASSERT_TRUE(FileSystem().SetCurrentFolder(kExpectedDatabase));
        ASSERT_TRUE(g_Database.Save(false));
        ASSERT_TRUE(g_WorldMap.SaveFile(g_strPath[kPathWorldMap]));
        ASSERT_TRUE(FileSystem().SetCurrentFolder(m_strProject));
    }
};

// The table in sections, each on a fresh project in a test of its own, so
// that ctest's shards of the program run them side by side: a section runs
// from its first row up to the next section's. A row whose window stands in
// another section is still opened on the way to it.
const char* const kSectionFirstRows[] = {"ステージの設定", "ワールドマップ", "ブロックの編集", "イベントパレット"};

size_t RowIndex(const char* lpName)
{
    const std::vector<cRoute>& table = StageWindowRoutes();
    for (size_t n = 0; n < table.size(); ++n)
        if (strcmp(table[n].lpName, lpName) == 0) return n;
    ADD_FAILURE() << "no row " << lpName;
    return table.size();
}

class StageRoutesSection : public StageRoutes, public ::testing::WithParamInterface<size_t> {
protected:
    size_t First() const { return GetParam() == 0 ? 0 : RowIndex(kSectionFirstRows[GetParam()]); }
    size_t End() const
    {
        return GetParam() + 1 < std::size(kSectionFirstRows) ? RowIndex(kSectionFirstRows[GetParam() + 1])
                                                           : StageWindowRoutes().size();
    }
    // The row ran in this section.
    bool Ran(const char* lpName) const
    {
        const size_t n = RowIndex(lpName);
        return n >= First() && n < End();
    }
};

TEST_P(StageRoutesSection, EveryWindowOpensAndClosesLeavingTheProjectAsTheCoreWritesIt)
{
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kStageTitle));
    // Every palette of the layer shown, as the View menu shows them.
    if (!s.Window(kCommonBlocks, 500)) PostMessageA(s.Stage(), WM_COMMAND, kCmdShowCommon, 0);
    if (!s.Window("[ステージ]ブロックパレット", 500)) PostMessageA(s.Stage(), WM_COMMAND, kCmdShowStage, 0);
    s.Settle();
    cRouteRun run(s, m_strProject, StageWindowRoutes());
    RunRouteTable(run, StageWindowRoutes(), First(), End());

    // The fatal-error flag stayed clear: the editor still saves, and writes
    // the stage and the common palette as the core writes them.
    ASSERT_TRUE(LoadProjectData());
    ASSERT_TRUE(OpenLastStage(g_Stage, kStage));
    // What the OKs did to it: "背景の挿入" gave it a new background, the
    // basic page wrote its scroll limits within its edits' ranges and the
    // first block of its palette jumps with an X of 15.
    if (Ran("背景の挿入")) g_Stage.m_vBackground.insert(g_Stage.m_vBackground.begin(), cStageBackground());
    if (Ran("ブロックの前後のデータ")) {
        g_Stage.m_Palette.m_vBlock[1].m_cAction = kActionJump;
        g_Stage.m_Palette.m_vBlock[1].m_nActionX = atoi(kActionX);
        g_Stage.RefreshStageInheritBlocks();
    }
    const s32 kLimitRanges[kScrollEdges][2] = {{0, 492}, {19, 511}, {0, 497}, {14, 511}};
    for (u32 i = 0; Ran("ステージの設定") && i < kScrollEdges; ++i)
        g_Stage.m_anScrollLimit[i] = std::clamp(g_Stage.m_anScrollLimit[i], kLimitRanges[i][0], kLimitRanges[i][1]);
    ASSERT_TRUE(g_CommonPalette.SaveFile("expected_common.dat"));
    // A section whose OKs changed nothing of the stage leaves it unsaved, and
    // its file as it was: the same bytes.
    PostMessageA(s.Stage(), WM_COMMAND, kCmdSave, 0);
    s.Settle();
    // The chara window's OK gives a chara without flows its first, empty
    // flow.
    cFlows& flows = g_Stage.m_Palette.m_vChara[1].m_vFlow;
    if ((Ran("キャラの編集") || Ran("メッセージ")) && flows.empty()) flows.emplace_back();
    if (Ran("メッセージ")) {
        // "メッセージ" put a message at the start of the second chara's
        // first flow: its text the two lines as typed, its other values the
        // dialog's own (its kind's row tests hold those).
        cStage saved;
        ASSERT_TRUE(OpenLastStage(saved, kStage));
        ASSERT_FALSE(saved.m_Palette.m_vChara[1].m_vFlow.empty());
        const cCommands& savedCommands = saved.m_Palette.m_vChara[1].m_vFlow[0].m_Commands;
        ASSERT_FALSE(savedCommands.empty());
        EXPECT_EQ(savedCommands[0].m_nKind, kMessageKind);
        EXPECT_EQ(savedCommands[0].m_Text, kTwoLines);
        cCommands& commands = flows[0].m_Commands;
        commands.insert(commands.begin(), savedCommands[0]);
    }
    g_Stage.RefreshStageInheritCharas();
    ASSERT_TRUE(g_Stage.SaveFile("expected.stg4_950"));
    EXPECT_FILE_BYTES(ReadFileBytes("expected.stg4_950"), ReadFileBytes(kStage));
    EXPECT_FILE_BYTES(ReadFileBytes("expected_common.dat"), ReadFileBytes(g_strPath[kPathCommonPalette]));
    EXPECT_EQ(run.StrayWindows(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Table, StageRoutesSection, ::testing::Range<size_t>(0, std::size(kSectionFirstRows)));

}  // namespace
