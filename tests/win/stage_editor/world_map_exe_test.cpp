// The world-map window in the real Tarvenol.exe, opened from the stage
// window's menu: chips painted with the mouse, a pattern picked and stamped,
// an undo and Ctrl+S write data\WorldMap.dat as the core writes the map
// after the same input; closing with "No" keeps the saved file and hands
// the user back to the stage window. Presses beside the map's cells paint,
// place and open nothing.
#include <algorithm>

#include "editor_exe_fixture.h"
#include "resources/world_map_ids.h"
#include "world_map/engine/world_tools.h"
#include "editor_names.h"

namespace {

// The world-map window and its chip palette, driven by real input, and the
// same input applied by the core to this process's copy of the map.
class cWorldDriver {
public:
    cWorldDriver(cEditorSession& s, HWND hMap, HWND hPalette)
        : m_s(s), m_hMap(hMap), m_hView(GetDlgItem(hMap, 1006)), m_hPalette(hPalette)
    {
        m_State.Init(g_WorldMap.m_vTemplate);
    }

    POINT CellPoint(s32 x, s32 y) const
    {
        RECT rc = {};
        GetWindowRect(m_hView, &rc);
        return {rc.left + x * kWorldCell + kWorldCell / 2, rc.top + y * kWorldCell + kWorldCell / 2};
    }
    void Move(s32 x, s32 y, bool bLeft)
    {
        m_s.Input().MoveTo(m_hView, CellPoint(x, y));
        Mirror(eWorldMouse::Move, x, y, bLeft);
    }
    void Click(s32 x, s32 y) { Press(x, y, x, y, false, false); }
    void Drag(s32 x0, s32 y0, s32 x1, s32 y1, bool bRight) { Press(x0, y0, x1, y1, bRight, true); }
    // A chip of the palette, five to a row.
    void PickChip(s32 nIndex)
    {
        RECT rc = {};
        GetWindowRect(GetDlgItem(m_hPalette, 1006), &rc);
        const s32 x = (nIndex % kChipColumns) * kWorldCell + 10, y = (nIndex / kChipColumns) * kWorldCell + 10;
        m_s.ClickTaken(GetDlgItem(m_hPalette, 1006), {rc.left + x, rc.top + y});
        m_Tools.SelectChip(0, x, y);
    }
    // Next to one of the history's ends: the undo or redo button turns on
    // or off once the map took it.
    void Undo()
    {
        const LRESULT nUndo = ButtonState(kUndo), nRedo = ButtonState(kRedo);
        EXPECT_TRUE(m_s.KeysUntil(m_hMap, {VK_CONTROL, 'Z'}, {"undoes", [&] {
                                      return ButtonState(kUndo) != nUndo || ButtonState(kRedo) != nRedo;
                                  }}));
        m_Tools.Undo(kPlenty);
    }
    // A stroke of the pen in steps: the left button pressed on a cell (made
    // again only while the press never reached the editor), moved held over
    // others, let go.
    bool PressHeld(s32 x, s32 y)
    {
        Mirror(eWorldMouse::Move, x, y, false);
        Mirror(eWorldMouse::LDown, x, y, true);
        return m_s.PressAt(m_hView, CellPoint(x, y), false);
    }
    void MoveHeld(s32 x, s32 y)
    {
        m_s.Input().MoveHeld(CellPoint(x, y));
        Mirror(eWorldMouse::Move, x, y, true);
    }
    void ReleaseAt(s32 x, s32 y)
    {
        m_s.Release(false);
        Mirror(eWorldMouse::LUp, x, y, false);
    }
    // A double click on a cell whose second press is held, carried to
    // another cell and let go there.
    void DoubleClickDrag(s32 x0, s32 y0, s32 x1, s32 y1)
    {
        cFrontInput& input = m_s.Input();
        m_s.Gesture(m_hView, MOUSEEVENTF_LEFTDOWN, [&] {
            if (!input.Click(m_hView, CellPoint(x0, y0), false, 2, true)) return false;
            input.MoveHeld(CellPoint(x1, y1));
            return input.Button(m_hView, MOUSEEVENTF_LEFTUP);
        });
        Mirror(eWorldMouse::Move, x0, y0, false);
        for (eWorldMouse e : {eWorldMouse::LDown, eWorldMouse::LUp, eWorldMouse::LDown})
            Mirror(e, x0, y0, e == eWorldMouse::LDown);
        Mirror(eWorldMouse::Move, x1, y1, true);
        Mirror(eWorldMouse::LUp, x1, y1, false);
    }
    LRESULT ButtonState(u16 wId) const { return SendDlgItemMessageA(m_hMap, 132, TB_GETSTATE, wId, 0); }
    cWorldEditState& State() { return m_State; }

private:
    static constexpr s64 kPlenty = s64(1) << 40;
    static constexpr u16 kUndo = 40052, kRedo = 40053;
    // A button pressed at a cell and let go at another (after a move there
    // when bMove), made again only while its press never reached the
    // editor; the mirror takes it once.
    void Press(s32 x0, s32 y0, s32 x1, s32 y1, bool bRight, bool bMove)
    {
        cFrontInput& input = m_s.Input();
        const DWORD dwDown = bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
        m_s.Gesture(m_hView, dwDown, [&] {
            if (!input.MoveTo(m_hView, CellPoint(x0, y0)) || !input.Button(m_hView, dwDown)) return false;
            if (bMove) input.MoveTo(m_hView, CellPoint(x1, y1));
            return input.Button(m_hView, bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
        });
        Mirror(eWorldMouse::Move, x0, y0, false);
        Mirror(bRight ? eWorldMouse::RDown : eWorldMouse::LDown, x0, y0, !bRight);
        if (bMove) Mirror(eWorldMouse::Move, x1, y1, !bRight);
        Mirror(bRight ? eWorldMouse::RUp : eWorldMouse::LUp, x1, y1, false);
    }
    void Mirror(eWorldMouse e, s32 x, s32 y, bool bLeft)
    {
        m_Tools.OnMouse({e, x * kWorldCell + kWorldCell / 2, y * kWorldCell + kWorldCell / 2, bLeft}, cWorldView(),
                        kPlenty);
    }

    cEditorSession& m_s;
    HWND m_hMap, m_hView, m_hPalette;
    cWorldEditState m_State;
    cWorldCursor m_Cursor;
    u32 m_bModified = 0;
    cWorldTools m_Tools{m_State, g_WorldMap, m_Cursor, m_bModified};
};

// The editor started on the project, and its world-map window opened by
// the stage window's command with the chip palette beside it.
void OpenWorldMap(cEditorSession& s, const std::string& strProject, HWND& hMap, HWND& hPalette)
{
    ASSERT_TRUE(s.Start(strProject, kTitle));
    PostMessageA(s.Stage(), WM_COMMAND, kCmdWorldMap, 0);
    hMap = s.Window("ワールドマップ");
    ASSERT_TRUE(hMap);
    hPalette = s.Window("マップチップパレット");
    ASSERT_TRUE(hPalette);
    s.Settle();
}

std::vector<u8> ExpectedMap()
{
    EXPECT_TRUE(g_WorldMap.SaveFile("expected_world.dat"));
    return ReadFileBytes("expected_world.dat");
}

// Where data\WorldMap.dat differs from the core's map, for a failure to
// name: the cells whose chip differs, and the count of events.
std::string MapApart()
{
    cWorldMap saved;
    if (!saved.LoadFile(kWorldMapFile)) return "\n  data\\WorldMap.dat does not load";
    std::string str;
    for (u32 y = 0; y < std::min(saved.m_dwHeight, g_WorldMap.m_dwHeight); ++y)
        for (u32 x = 0; x < std::min(saved.m_dwWidth, g_WorldMap.m_dwWidth); ++x) {
            const u32 dwInFile = saved.m_vCell[y * saved.m_dwPitch + x];
            const u32 dwInCore = g_WorldMap.m_vCell[y * g_WorldMap.m_dwPitch + x];
            if (dwInFile != dwInCore)
                str += "\n  (" + std::to_string(x) + ", " + std::to_string(y) + "): chip " + std::to_string(dwInFile) +
                       " in the file, " + std::to_string(dwInCore) + " in the core's map";
        }
    if (saved.m_vEvent.size() != g_WorldMap.m_vEvent.size())
        str += "\n  " + std::to_string(saved.m_vEvent.size()) + " events in the file, " +
               std::to_string(g_WorldMap.m_vEvent.size()) + " in the core's map";
    return str;
}

// The event dialog must not have opened: else a failure, and it is
// cancelled.
// The world map closed with nothing to ask about, then the editor.
void CloseMapAndEditor(cEditorSession& s, HWND hMap)
{
    PostMessageA(hMap, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(hMap); })) << "closing asked a question";
    s.Settle();
    PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD dwCode = 99;
    EXPECT_TRUE(s.Process().WaitForExit(dwCode));
    EXPECT_EQ(dwCode, 0u);
}

void ExpectNoEventDialog(cEditorSession& s, const char* lpAfter)
{
    s.Settle();
    while (HWND hDlg = s.Window("イベント", 0)) {
        ADD_FAILURE() << "the event dialog opened after " << lpAfter;
        ClickButton(hDlg, IDC_CANCEL);
        if (!WaitFor([&] { return !IsWindow(hDlg); })) return;
        s.Settle();
    }
}

TEST_F(StageEditorExe, WorldMapPaintedUndoneSavedAndClosed)
{
    ASSERT_EQ(g_WorldMap.m_vChip.size(), 10u) << "the sample map has the ten chips";
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    s.Menu(s.Stage(), {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_DOWN, 'W'});
    HWND hMap = s.Window("ワールドマップ");
    ASSERT_TRUE(hMap);
    HWND hPalette = s.Window("マップチップパレット");
    ASSERT_TRUE(hPalette);
    s.Settle();
    EXPECT_FALSE(IsWindowVisible(s.Stage())) << "the stage windows hide";
    EXPECT_FALSE(IsWindowEnabled(s.Stage()));
    EXPECT_FALSE(IsWindowVisible(s.Window("[ステージ]ブロックパレット", 200)));
    EXPECT_TRUE(IsWindowVisible(hMap));
    EXPECT_TRUE(IsWindowVisible(hPalette));

    cWorldDriver w(s, hMap, hPalette);
    EXPECT_EQ(w.ButtonState(40052) & TBSTATE_ENABLED, 0) << "nothing to undo yet";
    EXPECT_NE(w.ButtonState(40071) & TBSTATE_CHECKED, 0) << "the chip layer's button is down";
    w.PickChip(3);
    w.Click(2, 2);
    w.PickChip(7);
    w.Drag(4, 1, 6, 1, false);
    w.Drag(5, 3, 5, 3, false);
    // The pattern of (2, 2) to (4, 1) stamped at the map's bottom right.
    w.Drag(2, 2, 4, 1, true);
    EXPECT_EQ(w.State().m_dwPenWidth, 3u);
    w.Click(18, 13);
    EXPECT_NE(w.ButtonState(40052) & TBSTATE_ENABLED, 0);
    w.Undo();  // the stamp
    EXPECT_NE(w.ButtonState(40053) & TBSTATE_ENABLED, 0) << "a step to redo";
    w.Click(0, 14);

    ASSERT_TRUE(s.KeysWrite(hMap, {VK_CONTROL, 'S'}, kWorldMapFile));
    const std::vector<u8> saved = ReadFileBytes(kWorldMapFile);
    EXPECT_EQ(saved, ExpectedMap());

    HoldForScreenshot(hMap);

    // The settings dialog from the menu: Cancel changes nothing, OK resizes
    // the map; with the edit below, all of it is dropped by "No".
    for (int nButton : {IDC_CANCEL, IDC_OK}) {
        s.Menu(hMap, {VK_RIGHT, VK_RIGHT, VK_DOWN, 'W'});
        HWND hDlg = s.Window("ワールドマップの設定");
        ASSERT_TRUE(hDlg);
        EXPECT_EQ(RemoteText(hDlg, 11210), "20");
        SetDlgItemTextA(hDlg, 11210, "25");
        SetDlgItemTextA(hDlg, 1213, "30");
        s.Settle();
        if (nButton == IDC_OK) HoldForScreenshot(hDlg);
        ClickButton(hDlg, nButton);
        EXPECT_TRUE(WaitFor([&] { return !IsWindow(hDlg); }));
        s.Settle();
        SCROLLINFO si = {sizeof si, SIF_RANGE};
        GetScrollInfo(GetDlgItem(hMap, 1008), SB_CTL, &si);
        EXPECT_EQ(si.nMax, nButton == IDC_OK ? 24 : 19) << "the scroll range follows the width";
        EXPECT_TRUE(IsWindowVisible(hMap));
    }
    w.Click(10, 10);
    RECT rcMap = {};
    GetWindowRect(hMap, &rcMap);
    PostMessageA(hMap, WM_SYSCOMMAND, SC_CLOSE, 0);
    std::string strText;
    HWND hBox = s.Process().WaitForMessageBox("保存確認", strText);
    ASSERT_TRUE(hBox);
    EXPECT_EQ(strText, "ワールドマップが変更された可能性があります。\n保存しますか？");
    cEditorProcess::Answer(hBox, IDNO);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(hMap); }));
    s.Settle();
    EXPECT_EQ(ReadFileBytes(kWorldMapFile), saved);
    EXPECT_TRUE(IsWindowVisible(s.Stage())) << "the stage window is back";
    EXPECT_TRUE(IsWindowEnabled(s.Stage()));
    EXPECT_FALSE(IsWindow(hPalette));

    // The placements of the window and its palette are stored.
    cEditConfig config;
    ASSERT_TRUE(config.LoadFile(g_strPath[kPathEditConfig]));
    EXPECT_EQ(config.m_WndPos[kPlaceWorldMap].m_dwValid, 1u);
    EXPECT_EQ(config.m_WndPos[kPlaceWorldMap].m_nX, rcMap.left);
    EXPECT_EQ(config.m_WndPos[kPlaceWorldMap].m_nY, rcMap.top);
    EXPECT_EQ(config.m_WndPos[kPlaceMapChipPalette].m_dwValid, 1u);

    // Nothing else is left to save: the editor ends cleanly.
    PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD dwCode = 99;
    EXPECT_TRUE(s.Process().WaitForExit(dwCode));
    EXPECT_EQ(dwCode, 0u);
}

// A chip picked and the mouse left over a cell, then presses beside the
// map's cells: a click on the square between the world map's scroll bars
// with either button, and a drag begun on the status bar, carried over
// cells and let go there. Nothing is painted or picked (the view's corner
// cell, where the cursor would be clamped, is left alone): Ctrl+S writes
// the map as it was, and a click on a cell still paints. On the event layer
// the same drag places nothing and opens no dialog, and neither a right
// double click between the scroll bars nor a right press on a cell let go
// there opens a menu, where a right click on a cell does. A double click on
// a cell is a second press there. Once saved, closing asks nothing.
TEST_F(StageEditorExe, WorldMapPressBesideItsCellsPaintsAndPlacesNothing)
{
    cEditorSession s;
    HWND hMap = nullptr, hPalette = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenWorldMap(s, m_strProject, hMap, hPalette));
    cWorldDriver w(s, hMap, hPalette);
    const HWND hStatus = GetDlgItem(hMap, IDC_STATUS_BAR);
    w.PickChip(3);
    w.Move(2, 2, false);
    ASSERT_TRUE(s.ClickBetweenScrollBars(hMap, false));
    ASSERT_TRUE(s.ClickBetweenScrollBars(hMap, true));
    ASSERT_TRUE(s.DragFrom(hStatus, cEditorSession::StatusBarPoint(hMap), {w.CellPoint(4, 5), w.CellPoint(6, 5)}, false));
    EXPECT_EQ(w.ButtonState(40052) & TBSTATE_ENABLED, 0) << "no step to undo";
    ASSERT_TRUE(s.KeysWriteAgain(hMap, {VK_CONTROL, 'S'}, kWorldMapFile));
    EXPECT_FILE_BYTES(ExpectedMap(), ReadFileBytes(kWorldMapFile)) << "the map as it was" << MapApart();

    // The chip chosen before, not a pattern picked between the scroll bars.
    w.Click(2, 2);
    ASSERT_TRUE(s.KeysWrite(hMap, {VK_CONTROL, 'S'}, kWorldMapFile));
    EXPECT_FILE_BYTES(ExpectedMap(), ReadFileBytes(kWorldMapFile)) << MapApart();
    // A double click on a cell is a second press there: carried on with the
    // button held, it paints where it is let go.
    w.DoubleClickDrag(3, 4, 5, 4);
    ASSERT_TRUE(s.KeysWrite(hMap, {VK_CONTROL, 'S'}, kWorldMapFile));
    EXPECT_EQ(g_WorldMap.m_vCell[4 * g_WorldMap.m_dwPitch + 5], 3u);
    EXPECT_FILE_BYTES(ExpectedMap(), ReadFileBytes(kWorldMapFile)) << MapApart();

    // The event layer, its pen the sample's template, "配置直前に編集" on.
    ASSERT_FALSE(g_WorldMap.m_vTemplate.empty());
    ASSERT_TRUE(s.KeysOpen(hMap, {VK_SPACE}, "イベントパレット"));
    ASSERT_TRUE(s.DragFrom(hStatus, cEditorSession::StatusBarPoint(hMap), {w.CellPoint(5, 6), w.CellPoint(7, 6)}, false));
    ExpectNoEventDialog(s, "a drag from the status bar");
    ASSERT_TRUE(s.ClickBetweenScrollBars(hMap, true, 2));
    s.ExpectNoMenu("a right double click between the scroll bars");
    ASSERT_TRUE(s.DragFrom(GetDlgItem(hMap, 1006), w.CellPoint(2, 3), {cEditorSession::BetweenScrollBars(hMap)}, true));
    s.ExpectNoMenu("a right press on a cell let go between the scroll bars");
    const HWND hMenu = s.ClickForMenu(GetDlgItem(hMap, 1006), w.CellPoint(2, 3), true);
    ASSERT_TRUE(hMenu) << "the event menu of a cell";
    EXPECT_TRUE(s.KeysUntil(hMenu, {VK_ESCAPE}, {"closes the menu", [=] { return !IsWindowVisible(hMenu); }}));
    ASSERT_TRUE(s.KeysOpen(hMap, {VK_SPACE}, "マップチップパレット"));
    ASSERT_TRUE(s.KeysWriteAgain(hMap, {VK_CONTROL, 'S'}, kWorldMapFile));
    EXPECT_FILE_BYTES(ExpectedMap(), ReadFileBytes(kWorldMapFile)) << "no event placed" << MapApart();

    // The clicks between the scroll bars changed nothing to ask about.
    ASSERT_TRUE(s.ClickBetweenScrollBars(hMap, false));
    CloseMapAndEditor(s, hMap);
}

// The chip pen: a click on a cell, Ctrl+S; a stroke over other cells with
// Ctrl+Z pressed while the button is held, carried on and let go, Ctrl+S;
// one Ctrl+Z, Ctrl+S. The undo takes back only the latest edit: when cells
// of the stroke stood after the release, the last file holds the click's
// chip and none of the stroke's; when none stood, it holds neither. The
// editor's files are also those the core writes after the same input.
TEST_F(StageEditorExe, WorldMapUndoInAStrokeTakesBackOnlyTheLatestEdit)
{
    cEditorSession s;
    HWND hMap = nullptr, hPalette = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenWorldMap(s, m_strProject, hMap, hPalette));
    cWorldDriver w(s, hMap, hPalette);
    constexpr u32 kChip = 3;
    const cWorldCell kClick = {2, 2}, kStroke[] = {{4, 6}, {5, 6}, {6, 6}, {7, 6}};
    w.PickChip(static_cast<s32>(kChip));
    w.Click(kClick.nX, kClick.nY);
    ASSERT_TRUE(s.KeysWrite(hMap, {VK_CONTROL, 'S'}, kWorldMapFile));

    ASSERT_TRUE(w.PressHeld(kStroke[0].nX, kStroke[0].nY));
    w.MoveHeld(kStroke[1].nX, kStroke[1].nY);
    w.Undo();
    w.MoveHeld(kStroke[2].nX, kStroke[2].nY);
    w.MoveHeld(kStroke[3].nX, kStroke[3].nY);
    w.ReleaseAt(kStroke[3].nX, kStroke[3].nY);
    ASSERT_TRUE(s.KeysWriteAgain(hMap, {VK_CONTROL, 'S'}, kWorldMapFile));
    EXPECT_FILE_BYTES(ExpectedMap(), ReadFileBytes(kWorldMapFile)) << "after the stroke" << MapApart();
    cWorldMap saved;
    ASSERT_TRUE(saved.LoadFile(kWorldMapFile));
    const auto chipAt = [&](const cWorldCell& c) { return saved.m_vCell[c.nY * saved.m_dwPitch + c.nX]; };
    const bool bStood =
        std::any_of(std::begin(kStroke), std::end(kStroke), [&](const cWorldCell& c) { return chipAt(c) == kChip; });

    w.Undo();
    ASSERT_TRUE(s.KeysWrite(hMap, {VK_CONTROL, 'S'}, kWorldMapFile));
    ASSERT_TRUE(saved.LoadFile(kWorldMapFile));
    EXPECT_EQ(chipAt(kClick) == kChip, bStood) << (bStood ? "the click was undone with the stroke's cells"
                                                          : "the undo took back nothing of the click");
    for (const cWorldCell& c : kStroke) EXPECT_NE(chipAt(c), kChip) << c.nX << ", " << c.nY;
    EXPECT_FILE_BYTES(ExpectedMap(), ReadFileBytes(kWorldMapFile)) << MapApart();
    CloseMapAndEditor(s, hMap);
}

// The space bar switches the layer once a press, whether the map or one of
// its palettes was brought to the front (a click on its caption).
TEST_F(StageEditorExe, WorldMapSpaceSwitchesTheLayerOncePerPress)
{
    cEditorSession s;
    HWND hMap = nullptr, hPalette = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenWorldMap(s, m_strProject, hMap, hPalette));
    const char* const kChips = "マップチップパレット";
    const char* const kEvents = "イベントパレット";
    const struct {
        const char* lpFront;
        const char* lpShown;
        const char* lpGone;
        u16 wButton;  // the toolbar button of the layer shown
    } kPresses[] = {
        {"ワールドマップ", kEvents, kChips, IDM_WORLD_TOOL_EVENT},
        {"ワールドマップ", kChips, kEvents, IDM_WORLD_TOOL_CHIP},
        {kChips, kEvents, kChips, IDM_WORLD_TOOL_EVENT},
        {kEvents, kChips, kEvents, IDM_WORLD_TOOL_CHIP},
    };
    for (const auto& press : kPresses) {
        SCOPED_TRACE(std::string(press.lpFront) + " in front");
        HWND hFront = s.Window(press.lpFront);
        ASSERT_TRUE(hFront);
        RECT rc = {};
        GetWindowRect(hFront, &rc);
        s.ClickAt(hFront, {rc.left + 40, rc.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 2});
        EXPECT_TRUE(s.KeysOpen(hFront, {VK_SPACE}, press.lpShown));
        s.Settle();
        EXPECT_TRUE(s.Window(press.lpShown, 0)) << press.lpShown << " stays";
        EXPECT_FALSE(s.Window(press.lpGone, 0)) << press.lpGone << " is gone";
        EXPECT_NE(SendDlgItemMessageA(hMap, 132, TB_GETSTATE, press.wButton, 0) & TBSTATE_CHECKED, 0);
    }
    // Showing the event layer counts as a change: "いいえ" leaves the file.
    PostMessageA(hMap, WM_COMMAND, IDM_WORLD_EXIT, 0);
    std::string strText;
    HWND hBox = nullptr;
    WaitFor([&] { return (hBox = s.Process().WaitForMessageBox("保存確認", strText, 0)) || !IsWindow(hMap); });
    if (hBox) cEditorProcess::Answer(hBox, IDNO);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(hMap); }));
    s.Settle();
    PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD dwCode = 99;
    EXPECT_TRUE(s.Process().WaitForExit(dwCode));
    EXPECT_EQ(dwCode, 0u);
}

}  // namespace
