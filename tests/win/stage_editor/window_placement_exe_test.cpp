// Where the user leaves the editor's windows in the real Tarvenol.exe: they
// stay there through the palettes' commands, come back there when the stage
// window is made anew for another stage and when the editor starts again,
// and e_data\EditConfig.dat holds those places.
#include "editor_exe_fixture.h"

namespace {

const char* const kSecond = "data\\stg4\\second.stg4_950";
const char* const kSecondTitle = "Tarvenol  data\\stg4\\second.stg4_950";
const char* const kGroupTitle = "キャラのグループ情報";

// A window the user moves, its placement record and where it is moved to.
struct cPlace {
    const char* lpTitle;  // null: the stage window
    u32 dwRecord;
    u16 wLayer;  // the toolbar button that shows it
    POINT pt;
};
constexpr u16 kBlocks = 40048, kCharas = 40049, kPlacementItems = 40050;
const cPlace kPlaces[] = {
    {nullptr, kPlaceStage, kBlocks, {24, 36}},
    {"[コモン]ブロックパレット", kPlacePalette + 0, kBlocks, {740, 60}},
    {"[ステージ]ブロックパレット", kPlacePalette + 1, kBlocks, {760, 330}},
    {"[コモン]キャラパレット", kPlacePalette + 2, kCharas, {700, 90}},
    {"[ステージ]キャラパレット", kPlacePalette + 3, kCharas, {720, 360}},
    {kGroupTitle, kPlaceGroup, kCharas, {300, 700}},
    {"[コモン]アイテムパレット", kPlacePalette + 4, kPlacementItems, {780, 40}},
    {"[ステージ]アイテムパレット", kPlacePalette + 5, kPlacementItems, {800, 400}},
};

using tPos = std::pair<LONG, LONG>;
tPos Pos(POINT pt) { return {pt.x, pt.y}; }
tPos TopLeft(HWND hWnd)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    return {rc.left, rc.top};
}

class WindowPlacementExe : public StageEditorExe {
protected:
    static HWND WindowOf(cEditorSession& s, const cPlace& place)
    {
        return place.lpTitle ? s.Window(place.lpTitle) : s.Stage();
    }
    // The window dragged by its caption, as the user moves it.
    static void DragTo(cEditorSession& s, HWND hWnd, POINT to)
    {
        const tPos from = TopLeft(hWnd);
        const POINT grab = {from.first + 40, from.second + GetSystemMetrics(SM_CYSIZEFRAME) + 6};
        ASSERT_TRUE(s.DragFrame(hWnd, grab, {grab.x + to.x - from.first, grab.y + to.y - from.second},
                                "a press on a caption starts a move"));
        EXPECT_TRUE(WaitFor([&] { return TopLeft(hWnd) == Pos(to); }))
            << WindowText(hWnd) << " is at " << TopLeft(hWnd).first << ", " << TopLeft(hWnd).second;
        s.Settle();
    }
    // Every window where kPlaces puts it, each shown by its layer's button.
    static void ExpectEveryWindowInPlace(cEditorSession& s)
    {
        for (const cPlace& place : kPlaces) {
            s.ShowLayer(place.wLayer);
            HWND hWnd = WindowOf(s, place);
            ASSERT_TRUE(hWnd) << (place.lpTitle ? place.lpTitle : "stage window");
            EXPECT_EQ(TopLeft(hWnd), Pos(place.pt)) << WindowText(hWnd);
        }
        s.ShowLayer(kBlocks);
    }
    // A palette command; the palette stays where it is.
    static void RunStaying(cEditorSession& s, HWND hPalette, const std::function<void()>& run, const char* lpWhat)
    {
        const tPos before = TopLeft(hPalette);
        run();
        s.Settle();
        EXPECT_EQ(TopLeft(hPalette), before) << lpWhat;
    }
    // A dialog that a palette's menu bar opens: "編集(&E)" clicked, then the
    // item's key; the dialog's script, then OK.
    static void FromPaletteMenu(cEditorSession& s, HWND hPalette, WORD vkItem, const char* lpDialog,
                                const std::function<void(HWND)>& fill)
    {
        POINT pt = {24, -GetSystemMetrics(SM_CYMENU) / 2};
        ClientToScreen(hPalette, &pt);
        // The key goes only to an open menu.
        ASSERT_TRUE(s.ClickForMenu(hPalette, pt, false)) << "the palette's menu";
        HWND hDlg = s.KeysOpen(hPalette, {vkItem}, lpDialog);
        ASSERT_TRUE(hDlg) << lpDialog;
        fill(hDlg);
        s.Settle();
        ClickButton(hDlg, lpDialog == std::string("データ数") ? 1000 : IDC_OK);
        ASSERT_TRUE(WaitFor([&] { return !IsWindow(hDlg); })) << lpDialog;
    }
    // The editor closed by the stage window's close box with nothing to save.
    static void CloseUnasked(cEditorSession& s)
    {
        PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
        DWORD dwCode = 99;
        ASSERT_TRUE(s.Process().WaitForExit(dwCode));
        EXPECT_EQ(dwCode, 0u);
    }
    // EditConfig.dat as the core reads it: records 0 to 7 at the places,
    // each with its view size.
    static void ExpectRecordsInPlace()
    {
        cEditConfig config;
        ASSERT_TRUE(config.LoadFile(g_strPath[kPathEditConfig]));
        for (const cPlace& place : kPlaces) {
            const cWndPos& rec = config.m_WndPos[place.dwRecord];
            SCOPED_TRACE(place.dwRecord);
            EXPECT_EQ(rec.m_dwValid, 1u);
            EXPECT_EQ(rec.m_nX, place.pt.x);
            EXPECT_EQ(rec.m_nY, place.pt.y);
            // The stage window's record keeps no shown flag.
            if (place.dwRecord != kPlaceStage) {
                EXPECT_EQ(rec.m_dwVisible, 1u);
            }
            EXPECT_GT(rec.m_nHeight, 0);
        }
        EXPECT_EQ(config.m_WndPos[kPlaceStage].m_nWidth, 640);
        EXPECT_EQ(config.m_WndPos[kPlaceStage].m_nHeight, 480);
        for (u32 n = 0; n < 6; ++n) EXPECT_EQ(config.m_WndPos[kPlacePalette + n].m_nWidth, 256) << n;
        EXPECT_EQ(config.m_strLastStage, kSecond);
    }
};

TEST_F(WindowPlacementExe, WindowsStayWhereTheyWereLeftThroughCommandsANewStageAndARestart)
{
    ASSERT_TRUE(OpenLastStage(g_Stage, kFixture));
    g_Stage.m_strName = "二番目のステージ";
    ASSERT_EQ(g_Stage.SaveFile(kSecond), 1u);
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));

    for (const cPlace& place : kPlaces) {
        s.ShowLayer(place.wLayer);
        HWND hWnd = WindowOf(s, place);
        ASSERT_TRUE(hWnd) << (place.lpTitle ? place.lpTitle : "stage window");
        SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        DragTo(s, hWnd, place.pt);
    }
    s.ShowLayer(kBlocks);

    // The stage block palette's commands: "データ数", "データの移動", and the
    // popup menu's append, insert and delete.
    HWND hPalette = s.Window("[ステージ]ブロックパレット");
    ASSERT_TRUE(hPalette);
    bool bCounted = false;
    RunStaying(s, hPalette, [&] {
        FromPaletteMenu(s, hPalette, 'C', "データ数", [&](HWND hDlg) {
            bCounted = true;
            SetDlgItemTextA(hDlg, 1003, "19");
        });
    }, "data count");
    EXPECT_TRUE(bCounted);
    RunStaying(s, hPalette, [&] {
        FromPaletteMenu(s, hPalette, 'M', "データの移動", [](HWND hDlg) {
            SetDlgItemTextA(hDlg, IDC_MOVE_FROM, "1");
            SetDlgItemTextA(hDlg, IDC_MOVE_TO, "2");
            SetDlgItemTextA(hDlg, IDC_MOVE_DEST, "5");
        });
    }, "data move");
    for (u16 wCommand : {40152, 40146, 40145})
        RunStaying(s, hPalette, [&] { PostMessageA(hPalette, WM_COMMAND, wCommand, 0); }, "popup command");

    // Another stage: the stage window and its palettes are made anew.
    ASSERT_TRUE(s.KeysOpen(s.Stage(), {VK_CONTROL, 'O'}, "保存確認"));
    std::string strText;
    HWND hBox = s.Process().WaitForMessageBox("保存確認", strText);
    ASSERT_TRUE(hBox);
    cEditorProcess::Answer(hBox, IDNO);
    HWND hOpen = s.Window("読み込むファイルの選択");
    ASSERT_TRUE(hOpen);
    ChooseFileName(hOpen, m_strProject + "\\" + kSecond);
    ASSERT_TRUE(s.Attach(kSecondTitle));
    ExpectEveryWindowInPlace(s);
    CloseUnasked(s);
    ExpectRecordsInPlace();

    // The editor started again.
    cEditorSession again;
    ASSERT_TRUE(again.Start(m_strProject, kSecondTitle));
    ExpectEveryWindowInPlace(again);
    HoldForScreenshot(again.Stage());
    CloseUnasked(again);
    ExpectRecordsInPlace();
}

// Places stored off every monitor (a screen that is gone): the windows come
// back onto the screen, whole.
TEST_F(WindowPlacementExe, WindowsStoredOffTheScreenComeBackOntoIt)
{
    cEditConfig config;
    ASSERT_TRUE(config.LoadFile(g_strPath[kPathEditConfig]));
    config.m_WndPos[kPlaceStage].m_nX = -2000;
    config.m_WndPos[kPlaceStage].m_nY = 3000;
    config.m_WndPos[kPlacePalette].m_nX = 4000;
    config.m_WndPos[kPlacePalette].m_nY = 100;
    config.m_WndPos[kPlacePalette + 1].m_nX = 700;
    config.m_WndPos[kPlacePalette + 1].m_nY = -900;
    config.m_WndPos[kPlaceWorldMap] = config.m_WndPos[kPlaceStage];
    config.m_WndPos[kPlaceWorldMap].m_nX = 5000;
    config.m_WndPos[kPlaceWorldMap].m_nY = -3000;
    ASSERT_TRUE(config.SaveFile(g_strPath[kPathEditConfig]));
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    RECT rcScreen = {};
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcScreen, 0));
    const auto expectOnScreen = [&](HWND hWnd) {
        ASSERT_TRUE(hWnd);
        RECT rc = {};
        GetWindowRect(hWnd, &rc);
        EXPECT_TRUE(rc.left >= rcScreen.left && rc.top >= rcScreen.top && rc.right <= rcScreen.right &&
                    rc.bottom <= rcScreen.bottom)
            << WindowText(hWnd) << " at " << rc.left << ", " << rc.top << " - " << rc.right << ", " << rc.bottom;
    };
    for (HWND hWnd : {s.Stage(), s.Window("[コモン]ブロックパレット"), s.Window("[ステージ]ブロックパレット")})
        expectOnScreen(hWnd);
    HoldForScreenshot(s.Stage());
    // The world map, opened from its command, too.
    PostMessageA(s.Stage(), WM_COMMAND, kCmdWorldMap, 0);
    HWND hMap = s.Window("ワールドマップ");
    s.Settle();
    expectOnScreen(hMap);
    PostMessageA(hMap, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(hMap); }));
    s.Settle();
    CloseUnasked(s);
}

}  // namespace
