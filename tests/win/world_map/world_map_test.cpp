// The world-map window in this process, opened by the stage window's
// command: the close question, the application's deactivation, layers,
// history and their menu and toolbar, the placements, the settings dialog,
// a failed save, and many openings that leave nothing behind.
#include <gtest/gtest.h>

#include "app/file_system.h"
#include "data/project_data.h"
#include "data/project_paths.h"
#include "editor/main_wnd.h"
#include "framework/wnd_list.h"
#include "stage_editor/stage_edit_wnd.h"
#include "support/bmp_builder.h"
#include "support/forwarding_fs.h"
#include "support/win32/dialog_driver.h"
#include "support/win32/dlg_script.h"
#include "support/win32/main_window.h"
#include "support/win32/win_test.h"
#include "world_map/event_palette_wnd.h"
#include "world_map/map_chip_palette_wnd.h"
#include "world_map/world_map_wnd.h"
#include "resource.h"
#include "world_map_ids.h"

// The fake host collects every message box in m_Messages, answers from m_Answers and reports
// m_Memory; the tests clear, fill and read these around the commands they send.
cFakeHost& FakeHost();

namespace {

// The stage window's command that opens the world map; the stage window keeps the new window in
// m_lpWorldMapWnd.
constexpr u16 kCmdWorldMap = 40064;
// Commands of the window's keys; the tests send each one beside the menu or toolbar id that does
// the same.
constexpr u16 kKeySave = 40005, kKeyUndo = 40011, kKeyToggle = 40163;

// Forwards every call but refuses moves and renames, so a save that needs either fails while the
// file on disk keeps its old bytes.
class cRefusingFs : public cForwardingFs {
public:
    bool MoveOver(const std::string&, const std::string&) override { return false; }
    bool Rename(const std::string&, const std::string&) override { return false; }
};

// Each test starts with data and e_data folders, a fresh map saved to its file and plenty of
// memory; the map window is opened through the stage window and driven by synchronous messages.
class WorldMapWindow : public cEditorWindowsTest {
protected:
    void SetUp() override
    {
        cEditorWindowsTest::SetUp();
        FileSystem().MakeFolder("data");
        FileSystem().MakeFolder("e_data");
        // The global map is replaced so no cells, events or size from an earlier test carry over.
        g_WorldMap = cWorldMap();
        g_WorldMap.SetOldDefaultChips();
        g_bWorldMapModified = 0;
        // 4 GiB reported free, so the window keeps its history until a test lowers it.
        FakeHost().m_Memory.qwAvailPhys = u64(1) << 32;
        // The file starts equal to memory, so the close cases can tell a write (the cell on disk
        // becomes 3) from none (it stays 0).
        ASSERT_TRUE(g_WorldMap.SaveFile(g_strPath[kPathWorldMap]));
    }
    void TearDown() override
    {
        // Cleared so no test leaves the global modified flag set for the one after it.
        g_bWorldMapModified = 0;
        cEditorWindowsTest::TearDown();
    }
    static cWorldMapWnd* Map() { return StageWnd()->m_lpWorldMapWnd; }
    // Null when there is no window object, no handle or a destroyed handle, which lets the tests
    // assert that a close went through.
    static HWND MapHwnd() { return Map() && Map()->GetHwnd() && IsWindow(Map()->GetHwnd()) ? Map()->GetHwnd() : nullptr; }
    static void Open()
    {
        SendMessageA(StageWnd()->GetHwnd(), WM_COMMAND, kCmdWorldMap, 0);
        // A failing ASSERT here leaves only Open, not the calling test.
        ASSERT_TRUE(MapHwnd());
    }
    static void Command(u16 wId) { SendMessageA(MapHwnd(), WM_COMMAND, wId, 0); }
    static void Close() { SendMessageA(MapHwnd(), WM_CLOSE, 0, 0); }
    // A mouse message at a client point of the view.
    static void Mouse(UINT uMsg, s32 x, s32 y, WPARAM wKeys = 0)
    {
        // (x, y) is a point of the view's client area; it is mapped into the map window's client
        // area because the message is sent to the map window.
        HWND hView = GetDlgItem(MapHwnd(), 1006);
        POINT pt = {x, y};
        MapWindowPoints(hView, MapHwnd(), &pt, 1);
        SendMessageA(MapHwnd(), uMsg, wKeys, MAKELPARAM(pt.x, pt.y));
    }
    static void ClickCell(s32 x, s32 y)
    {
        // Cells are 32 pixels square and the 5-pixel offset lands inside one: cell (1, 1) is
        // clicked at (37, 37).
        Mouse(WM_LBUTTONDOWN, x * 32 + 5, y * 32 + 5, MK_LBUTTON);
        Mouse(WM_LBUTTONUP, x * 32 + 5, y * 32 + 5);
    }
    // TB_GETSTATE gives the button's state flags, so 0 means disabled and unchecked.
    static LRESULT ButtonState(u16 wId) { return SendDlgItemMessageA(MapHwnd(), IDC_WORLD_TOOLBAR, TB_GETSTATE, wId, 0); }
    static bool MenuGrayed(u16 wId) { return (GetMenuState(GetMenu(MapHwnd()), wId, MF_BYCOMMAND) & MF_GRAYED) != 0; }
    static bool MenuChecked(u16 wId) { return (GetMenuState(GetMenu(MapHwnd()), wId, MF_BYCOMMAND) & MF_CHECKED) != 0; }
    // Rows are 1 << m_dwPitchShift cells apart: with a pitch of 64, cell (19, 3) is element 3 * 64
    // + 19 = 211.
    static u32 Cell(u32 x, u32 y) { return g_WorldMap.m_vCell[(size_t(y) << g_WorldMap.m_dwPitchShift) + x]; }
};

TEST_F(WorldMapWindow, OpensOverTheStageWindowAndAsksOnlyWhenModified)
{
    Open();
    EXPECT_EQ(g_MainWnd.GetCurEditor(), 1u);
    EXPECT_FALSE(IsWindowVisible(StageWnd()->GetHwnd()));
    EXPECT_FALSE(IsWindowEnabled(StageWnd()->GetHwnd()));
    ASSERT_TRUE(Map()->ChipPalette());
    EXPECT_TRUE(IsWindowVisible(Map()->ChipPalette()->GetHwnd()));
    EXPECT_TRUE(MenuChecked(IDM_WORLD_LAYER_CHIP));

    // Unchanged: no question.
    FakeHost().m_Messages.clear();
    Close();
    EXPECT_FALSE(MapHwnd());
    EXPECT_TRUE(FakeHost().m_Messages.empty());
    EXPECT_EQ(g_MainWnd.GetCurEditor(), 0u);
    EXPECT_TRUE(IsWindowVisible(StageWnd()->GetHwnd()));
    EXPECT_TRUE(IsWindowEnabled(StageWnd()->GetHwnd()));

    // Modified: Cancel stays, No reloads, Yes writes.
    const struct {
        int nAnswer;
        bool bStays;
        u32 dwCellInMemory, dwCellInFile;
    } cases[] = {{kIdCancel, true, 3, 0}, {kIdNo, false, 0, 0}, {kIdYes, false, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nAnswer);
        Open();
        // Chip 3, at 3 * 32 pixels in the palette, becomes the pen, so clicking cell (1, 1) writes
        // 3 there.
        Map()->Tools().SelectChip(0, 3 * 32, 0);
        ClickCell(1, 1);
        EXPECT_EQ(Cell(1, 1), 3u);
        FakeHost().m_Messages.clear();
        FakeHost().m_Answers = {c.nAnswer};
        Close();
        ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
        EXPECT_EQ(FakeHost().m_Messages[0].strTitle, "保存確認");
        EXPECT_EQ(MapHwnd() != nullptr, c.bStays);
        EXPECT_EQ(Cell(1, 1), c.dwCellInMemory);
        cWorldMap inFile;
        // A separate load reads the file as it is now, with its own pitch shift, without touching
        // g_WorldMap.
        ASSERT_TRUE(inFile.LoadFile(g_strPath[kPathWorldMap]));
        EXPECT_EQ(inFile.m_vCell[(1u << inFile.m_dwPitchShift) + 1], c.dwCellInFile);
        // With the flag cleared the second Close asks nothing, so the next case opens afresh.
        if (c.bStays) {
            g_bWorldMapModified = 0;
            Close();
        }
        EXPECT_FALSE(MapHwnd());
    }
}

TEST_F(WorldMapWindow, DeactivationHidesTheWindowAndItsPalette)
{
    Open();
    HWND hPalette = Map()->ChipPalette()->GetHwnd();
    // Minimising sets m_bMinimized and hides the window and its palette instead of making the
    // window iconic.
    SendMessageA(MapHwnd(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_EQ(Map()->m_bMinimized, 1u);
    EXPECT_FALSE(IsWindowVisible(MapHwnd()));
    EXPECT_FALSE(IsWindowVisible(hPalette));
    EXPECT_FALSE(IsIconic(MapHwnd())) << "the window itself never minimises";
    // Restored by the activation, hidden again when another program takes
    // the user.
    SendMessageA(m_hMain, WM_ACTIVATEAPP, 1, 1);
    EXPECT_TRUE(IsWindowVisible(MapHwnd()));
    EXPECT_TRUE(IsWindowVisible(hPalette));
    EXPECT_EQ(Map()->m_bMinimized, 0u);
    EXPECT_FALSE(IsWindowVisible(StageWnd()->GetHwnd())) << "the stage window stays hidden";
    // The flag is set by hand before the deactivation; the last activation shows both windows
    // again before Close.
    Map()->m_bMinimized = 1;
    SendMessageA(m_hMain, WM_ACTIVATEAPP, 0, 1);
    EXPECT_FALSE(IsWindowVisible(MapHwnd()));
    EXPECT_FALSE(IsWindowVisible(hPalette));
    SendMessageA(m_hMain, WM_ACTIVATEAPP, 1, 1);
    Close();
}

TEST_F(WorldMapWindow, HistoryAndLayersWithTheirMenuAndToolbar)
{
    Open();
    EXPECT_TRUE(MenuGrayed(IDM_WORLD_UNDO));
    EXPECT_EQ(ButtonState(IDM_WORLD_UNDO), 0);
    // Chips 1 to 4 in turn on cell (0, 0): the cell ends at 4 with three steps of history.
    for (s32 n = 1; n <= 4; ++n) {
        Map()->Tools().SelectChip(0, n * 32, 0);
        ClickCell(0, 0);
    }
    EXPECT_EQ(g_WorldEditState.UndoCount(), 3u);
    EXPECT_FALSE(MenuGrayed(IDM_WORLD_UNDO));
    EXPECT_EQ(ButtonState(IDM_WORLD_UNDO), TBSTATE_ENABLED);
    EXPECT_EQ(ButtonState(IDM_WORLD_REDO), 0);
    // The key and the menu item each undo one step, 4 to 3 to 2; redo then brings back 3.
    Command(kKeyUndo);
    Command(IDM_WORLD_UNDO);
    EXPECT_EQ(Cell(0, 0), 2u);
    EXPECT_EQ(ButtonState(IDM_WORLD_REDO), TBSTATE_ENABLED);
    EXPECT_FALSE(MenuGrayed(IDM_WORLD_REDO));
    Command(IDM_WORLD_REDO);
    EXPECT_EQ(Cell(0, 0), 3u);
    ClickCell(2, 2);  // a new edit empties the redo side
    EXPECT_EQ(ButtonState(IDM_WORLD_REDO), 0);
    EXPECT_TRUE(MenuGrayed(IDM_WORLD_REDO));

    // A picked pattern; every way to the other layer and back keeps it.
    Mouse(WM_RBUTTONDOWN, 5, 5);
    Mouse(WM_MOUSEMOVE, 32 + 5, 5);
    Mouse(WM_RBUTTONUP, 32 + 5, 5);
    ASSERT_EQ(g_WorldEditState.m_dwPenWidth, 2u);
    // The toggle key, the layer menu item and the toolbar tool, each undone below by its
    // counterpart.
    for (u16 wId : {kKeyToggle, u16(IDM_WORLD_LAYER_EVENT), u16(IDM_WORLD_TOOL_EVENT)}) {
        SCOPED_TRACE(wId);
        Command(wId);
        EXPECT_EQ(g_WorldEditState.m_dwLayer, 1u);
        EXPECT_TRUE(MenuChecked(IDM_WORLD_LAYER_EVENT));
        EXPECT_FALSE(MenuChecked(IDM_WORLD_LAYER_CHIP));
        EXPECT_EQ(ButtonState(IDM_WORLD_TOOL_EVENT), TBSTATE_ENABLED | TBSTATE_CHECKED);
        EXPECT_FALSE(Map()->ChipPalette());
        ASSERT_TRUE(Map()->EventPalette());
        EXPECT_TRUE(IsWindowVisible(Map()->EventPalette()->GetHwnd()));
        // The pen of the events layer asks first ("配置直前に編集" is on by
        // default): Cancel places nothing and leaves the chips alone.
        const std::vector<u32> before = g_WorldMap.m_vCell;
        cModalDriver cancel("イベント", [](HWND hDlg) { ClickButton(hDlg, IDC_CANCEL); });
        ClickCell(6, 6);
        EXPECT_TRUE(cancel.Ran());
        EXPECT_EQ(g_WorldMap.m_vCell, before);
        EXPECT_TRUE(g_WorldMap.m_vEvent.empty());
        // Back by the same way: the toggle key again, or the chip item of the menu or toolbar that
        // was used.
        Command(wId == kKeyToggle ? kKeyToggle : wId == IDM_WORLD_LAYER_EVENT ? IDM_WORLD_LAYER_CHIP : IDM_WORLD_TOOL_CHIP);
        EXPECT_EQ(g_WorldEditState.m_dwLayer, 0u);
        EXPECT_EQ(g_WorldEditState.m_dwPenWidth, 2u);
        EXPECT_EQ(g_WorldEditState.m_nSelIndex, -1);
        ASSERT_TRUE(Map()->ChipPalette());
        EXPECT_EQ(ButtonState(IDM_WORLD_TOOL_CHIP), TBSTATE_ENABLED | TBSTATE_CHECKED);
    }
    // Short of memory: the history goes, the edit is made.
    ASSERT_GT(g_WorldEditState.UndoCount(), 0u);
    // 1000 bytes reported free: the next edit still lands but the history is emptied and undo is
    // grayed.
    FakeHost().m_Memory.qwAvailPhys = 1000;
    // A one-cell pen of chip 5 set directly, so the click writes 5 at (7, 7).
    g_WorldEditState.m_vPattern[0] = 5;
    g_WorldEditState.m_dwPenWidth = g_WorldEditState.m_dwPenHeight = 1;
    ClickCell(7, 7);
    EXPECT_EQ(Cell(7, 7), 5u);
    EXPECT_EQ(g_WorldEditState.UndoCount(), 0u);
    EXPECT_EQ(ButtonState(IDM_WORLD_UNDO), 0);
    EXPECT_TRUE(MenuGrayed(IDM_WORLD_UNDO));
    FakeHost().m_Memory.qwAvailPhys = u64(1) << 32;
    // With memory back the click makes history again, so the check after Close shows that closing
    // empties it.
    ClickCell(7, 7);
    g_bWorldMapModified = 0;
    Close();
    EXPECT_EQ(g_WorldEditState.UndoCount(), 0u) << "the history ends with the window";
}

// Without a stored place, each palette stands beside the window, right of
// its frame and 10 pixels below its top: nothing of it under the window.
TEST_F(WorldMapWindow, PalettesOpenBesideTheWindow)
{
    // Clearing both stored places makes each palette take its default place.
    g_EditConfig.m_WndPos[kPlaceMapChipPalette].m_dwValid = 0;
    g_EditConfig.m_WndPos[kPlaceEventPalette].m_dwValid = 0;
    Open();
    RECT rcMap = {}, rc = {};
    GetWindowRect(MapHwnd(), &rcMap);
    ASSERT_TRUE(Map()->ChipPalette());
    GetWindowRect(Map()->ChipPalette()->GetHwnd(), &rc);
    EXPECT_EQ(rc.left, rcMap.right) << "the chip palette";
    EXPECT_EQ(rc.top, rcMap.top + 10);
    Command(IDM_WORLD_LAYER_EVENT);
    ASSERT_TRUE(Map()->EventPalette());
    GetWindowRect(Map()->EventPalette()->GetHwnd(), &rc);
    EXPECT_EQ(rc.left, rcMap.right) << "the event palette";
    EXPECT_EQ(rc.top, rcMap.top + 10);
    ScreenshotWindows({MapHwnd(), Map()->EventPalette()->GetHwnd()}, "world_map_event_palette");
    Command(IDM_WORLD_LAYER_CHIP);
    ASSERT_TRUE(Map()->ChipPalette());
    ScreenshotWindows({MapHwnd(), Map()->ChipPalette()->GetHwnd()}, "world_map_chip_palette");
    g_bWorldMapModified = 0;
    Close();
}

TEST_F(WorldMapWindow, PlacementsAreStoredAndReused)
{
    Open();
    // SWP_NOSIZE and SWP_NOZORDER move the windows without resizing or reordering them.
    SetWindowPos(MapHwnd(), nullptr, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetWindowPos(Map()->ChipPalette()->GetHwnd(), nullptr, 700, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Close();
    // Closing stores the places in the global settings and also writes them to the settings file,
    // read back below with a fresh cEditConfig.
    const cWndPos& map = g_EditConfig.m_WndPos[kPlaceWorldMap];
    const cWndPos& palette = g_EditConfig.m_WndPos[kPlaceMapChipPalette];
    EXPECT_EQ(map.m_dwValid, 1u);
    EXPECT_EQ(map.m_nX, 40);
    EXPECT_EQ(map.m_nY, 50);
    EXPECT_EQ(palette.m_dwValid, 1u);
    EXPECT_EQ(palette.m_nX, 700);
    cEditConfig saved;
    ASSERT_TRUE(saved.LoadFile(g_strPath[kPathEditConfig]));
    EXPECT_EQ(saved.m_WndPos[kPlaceWorldMap].m_nX, 40);
    EXPECT_EQ(saved.m_WndPos[kPlaceMapChipPalette].m_nY, 60);

    Open();
    RECT rc = {};
    GetWindowRect(MapHwnd(), &rc);
    EXPECT_EQ(rc.left, 40);
    EXPECT_EQ(rc.top, 50);
    GetWindowRect(Map()->ChipPalette()->GetHwnd(), &rc);
    EXPECT_EQ(rc.left, 700);
    EXPECT_EQ(rc.top, 60);
    Close();
}

// The settings dialog, from the menu command: typed values, then OK or
// Cancel.
// A background image the settings can name (OK refuses one that can't be
// read).
const char* const kBackImage = "bmp\\back.bmp";

// Writes a 32 by 32 bitmap so OK can accept the image name; the dialog is modal, so the driver,
// set up before the command, fills the fields and presses nButton while SendMessageA waits.
void RunSettings(u16 wMapCmd, HWND hMap, const char* lpWidth, const char* lpInitX, int nButton, bool& bRan)
{
    cTestBmp bmp;
    bmp.nWidth = bmp.nHeight = 32;
    bmp.pixels.assign(32 * 32, 0x336699);
    FileSystem().MakeFolder("bmp");
    ASSERT_TRUE(WriteFileBytes(kBackImage, BuildBmp(bmp)));
    cModalDriver driver("ワールドマップの設定", [&](HWND hDlg) {
        SetDlgItemTextA(hDlg, IDC_WORLD_WIDTH, lpWidth);
        SetDlgItemTextA(hDlg, IDC_WORLD_INIT_X, lpInitX);
        SetDlgItemTextA(hDlg, IDC_WORLD_BACK_COLOR, "100");
        SetDlgItemTextA(hDlg, IDC_WORLD_IMAGE, kBackImage);
        ClickButton(hDlg, nButton);
    });
    SendMessageA(hMap, WM_COMMAND, wMapCmd, 0);
    bRan = driver.Ran();
}

TEST_F(WorldMapWindow, SettingsWriteOnOkOnly)
{
    // Chip 6 in the last column of the 20-wide map, and two events, one at x 22 beyond the width
    // and one at x 3.
    g_WorldMap.m_vCell[(3u << g_WorldMap.m_dwPitchShift) + 19] = 6;
    g_WorldMap.m_vEvent.resize(2);
    g_WorldMap.m_vEvent[0].m_dwX = 22;
    g_WorldMap.m_vEvent[1].m_dwX = 3;
    Open();
    // One step of history, which Cancel must keep and OK must clear.
    ClickCell(0, 0);
    ASSERT_EQ(g_WorldEditState.UndoCount(), 1u);
    const cWorldMap before = g_WorldMap;
    bool bRan = false;
    RunSettings(IDM_WORLD_SETTINGS, MapHwnd(), "40", "30", IDC_CANCEL, bRan);
    ASSERT_TRUE(bRan);
    EXPECT_EQ(g_WorldMap.m_dwWidth, 20u);
    EXPECT_EQ(g_WorldMap.m_dwInitX, before.m_dwInitX);
    EXPECT_EQ(g_WorldMap.m_dwBackColor, before.m_dwBackColor);
    EXPECT_EQ(g_WorldMap.m_strBackImage, before.m_strBackImage);
    EXPECT_EQ(g_WorldEditState.UndoCount(), 1u);
    EXPECT_TRUE(IsWindowVisible(MapHwnd())) << "back after the dialog";

    RunSettings(IDM_WORLD_SETTINGS, MapHwnd(), "40", "30", IDC_OK, bRan);
    ASSERT_TRUE(bRan);
    // Width 40 gives a pitch of 64, and chip 6 is still at (19, 3): the rows move to the new
    // pitch.
    EXPECT_EQ(g_WorldMap.m_dwPitch, 64u);
    EXPECT_EQ(Cell(19, 3), 6u);
    EXPECT_EQ(g_WorldMap.m_dwInitX, 30u);
    EXPECT_EQ(g_WorldMap.m_dwBackColor, 100u);
    EXPECT_EQ(g_WorldMap.m_strBackImage, kBackImage);
    EXPECT_EQ(g_WorldMap.m_vEvent.size(), 2u);
    EXPECT_EQ(g_WorldEditState.UndoCount(), 0u);
    EXPECT_EQ(g_bWorldMapModified, 1u);
    // The scroll bar returns to position 0 and its range ends at 39 for the 40 columns.
    EXPECT_EQ(GetScrollPos(GetDlgItem(MapHwnd(), 1008), SB_CTL), 0);
    SCROLLINFO si = {sizeof si, SIF_RANGE};
    GetScrollInfo(GetDlgItem(MapHwnd(), 1008), SB_CTL, &si);
    EXPECT_EQ(si.nMax, 39) << "the scroll range follows the new width";

    // Width 21: the start X of 30 is brought to 20, the last column, the event at x 22 is dropped
    // and the one at x 3 stays.
    RunSettings(IDM_WORLD_SETTINGS, MapHwnd(), "21", "30", IDC_OK, bRan);
    EXPECT_EQ(g_WorldMap.m_dwInitX, 20u) << "kept inside the map";
    ASSERT_EQ(g_WorldMap.m_vEvent.size(), 1u) << "the event outside is gone";
    EXPECT_EQ(g_WorldMap.m_vEvent[0].m_dwX, 3u);
    g_bWorldMapModified = 0;
    Close();
}

TEST_F(WorldMapWindow, FailedSaveIsToldAndKeepsTheFlag)
{
    Open();
    ClickCell(4, 4);
    ASSERT_EQ(g_bWorldMapModified, 1u);
    const std::vector<u8> before = ReadFileBytes(g_strPath[kPathWorldMap]);
    cRefusingFs refusing;
    // The refusing file system is installed for the one save command and removed before the
    // checks, so the menu save below uses the real one.
    cInstalledFs installed(refusing);
    FakeHost().m_Messages.clear();
    Command(kKeySave);
    installed.Remove();
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    EXPECT_EQ(FakeHost().m_Messages[0].strText, "data\\WorldMap.dat の保存に失敗しました！\nファイルを書き込めませんでした。（ディスクの空きと、フォルダへの書き込みが許可されているかを確かめて下さい）");
    EXPECT_EQ(g_bWorldMapModified, 1u);
    EXPECT_EQ(ReadFileBytes(g_strPath[kPathWorldMap]), before);
    // The menu item saves through the real file system: the flag clears and the file changes.
    Command(IDM_WORLD_SAVE);
    EXPECT_EQ(g_bWorldMapModified, 0u);
    EXPECT_NE(ReadFileBytes(g_strPath[kPathWorldMap]), before);
    Close();
}

TEST_F(WorldMapWindow, TwoHundredOpeningsLeaveNothingBehind)
{
    // 200 openings and closings must leave the thread's windows, the window list and the current
    // editor as they were.
    const int nWindows = CountThreadWindows();
    const size_t nListed = g_WndList.WndCount();
    for (int i = 0; i < 200; ++i) {
        Open();
        // Odd openings, 100 of them, switch to the events layer by the toggle key.
        if (i % 2) Command(kKeyToggle);
        // The event palette's choice of a template marks the map modified:
        // "いいえ" drops it.
        FakeHost().m_Answers = {kIdNo};
        Close();
        ASSERT_FALSE(MapHwnd()) << i;
    }
    EXPECT_EQ(CountThreadWindows(), nWindows);
    EXPECT_EQ(g_WndList.WndCount(), nListed);
    EXPECT_EQ(g_MainWnd.GetCurEditor(), 0u);
}

}  // namespace
