// The palette windows of the real Tarvenol.exe as the user meets them: a
// click on an icon picks the pen that the next click or stroke on the stage
// places, the right button's menu mode, and "データの移動" from a palette's
// menu moves its entries; presses that begin off the stage's cells place
// nothing. What Ctrl+S writes must equal the core writer's stage after the
// same picks, places and moves on the same stage here.
#include <algorithm>

#include "data/data_move.h"
#include "editor_exe_fixture.h"
#include "stage_editor/engine/palette_edit.h"
#include "editor_names.h"

namespace {

constexpr u16 kCmdMenuMode = 40140;  // "右クリックでメニュー"

class PaletteExe : public StageEditorExe {
protected:
    static cPaletteEdit Edit(cMirror& m) { return cPaletteEdit(m.State(), g_CommonPalette, g_Stage, g_PrjOption); }

    // A click on the icon of an entry of a palette window, brought to the
    // top so that the click lands on it; the mirror picks the same entry.
    static void PickFromPalette(cEditorSession& s, cMirror& m, const char* lpTitle, u32 dwSide, u32 dwKind,
                                s32 nIndex)
    {
        HWND hPalette = s.Window(lpTitle);
        ASSERT_TRUE(hPalette) << lpTitle;
        ASSERT_TRUE(s.ClickTaken(GetDlgItem(hPalette, 1006), cEditorSession::PaletteIcon(hPalette, nIndex)));
        ASSERT_TRUE(Edit(m).Select(dwSide, dwKind, nIndex));
    }
    static s32 BrickIndex()
    {
        const std::vector<cEdBlock>& blocks = g_Stage.m_Palette.m_vBlock;
        return static_cast<s32>(
            std::find_if(blocks.begin(), blocks.end(), [](const cEdBlock& b) { return b.m_strName == "レンガ"; }) -
            blocks.begin());
    }
    static bool IsEmptyCell(s32 x, s32 y) { return g_Stage.m_vBlockGrid[g_Stage.CellOf(x, y)].IsEmpty(); }
    // A stroke of the pen over empty cells with Ctrl+S while the button is
    // held: the save holds what was stamped so far, and the rest of the
    // stroke is there for the next save.
    void StrokeSavedInItsMiddle(cEditorSession& s, cMirror& m)
    {
        const cCellPoint kStroke[] = {{7, 19}, {8, 19}, {9, 19}, {10, 19}, {11, 18}};
        for (const cCellPoint& c : kStroke) ASSERT_TRUE(IsEmptyCell(c.nX, c.nY)) << c.nX << ", " << c.nY;
        const auto moveHeld = [&](const cCellPoint& c) {
            s.Input().MoveHeld(s.CellPoint(c.nX, c.nY));
            m.MoveHeld(c.nX, c.nY);
        };
        ASSERT_TRUE(s.PressAt(GetDlgItem(s.Stage(), 1006), s.CellPoint(kStroke[0].nX, kStroke[0].nY), false));
        m.Press(kStroke[0].nX, kStroke[0].nY);
        moveHeld(kStroke[1]);
        moveHeld(kStroke[2]);
        Save(s);
        EXPECT_FILE_BYTES(Expected(), ReadFileBytes(kFixture)) << "saved in mid-stroke" << BlocksApart(kFixture);
        moveHeld(kStroke[3]);
        moveHeld(kStroke[4]);
        s.Release(false);
        m.Release(kStroke[4].nX, kStroke[4].nY);
        Save(s);
        EXPECT_FILE_BYTES(Expected(), ReadFileBytes(kFixture)) << "saved after the stroke" << BlocksApart(kFixture);
    }
    // The stage block palette in its menu mode: a right press outside every
    // window let go over an entry is no right click there, and the pen
    // stays for the next click on the stage. A right click on the entry
    // opens its menu (and picks it).
    void RightReleaseAloneOverAnEntry(cEditorSession& s, cMirror& m, s32 nEntry)
    {
        HWND hPalette = s.Window(kStageBlocks);
        ASSERT_TRUE(hPalette);
        const HWND hToolbar = GetDlgItem(hPalette, IDC_PALETTE_TOOLBAR);
        const auto menuMode = [=] { return (SendMessageA(hToolbar, TB_GETSTATE, kCmdMenuMode, 0) & TBSTATE_CHECKED) != 0; };
        ASSERT_TRUE(menuMode() || s.ClickToolbarUntil(kCmdMenuMode, {"checks 右クリックでメニュー", menuMode}, hToolbar));
        const POINT ptEntry = cEditorSession::PaletteIcon(hPalette, nEntry);
        const POINT ptOutside = {GetSystemMetrics(SM_CXSCREEN) - 8, GetSystemMetrics(SM_CYSCREEN) - 8};
        ASSERT_EQ(WindowFromPoint(ptOutside), GetDesktopWindow()) << "a window covers " << ptOutside.x << ", "
                                                                  << ptOutside.y;
        ASSERT_TRUE(s.DragFrom(GetDesktopWindow(), ptOutside, {ptEntry}, true));
        s.ExpectNoMenu("a right press outside every window let go over entry " + std::to_string(nEntry));
        ASSERT_TRUE(IsEmptyCell(12, 20));
        ClickBoth(s, m, 12, 20);

        const HWND hMenu = s.ClickForMenu(GetDlgItem(hPalette, 1006), ptEntry, true);
        ASSERT_TRUE(hMenu) << "the menu of entry " << nEntry;
        ASSERT_TRUE(Edit(m).Select(1, 0, nEntry));
        EXPECT_TRUE(s.KeysUntil(hMenu, {VK_ESCAPE}, {"closes the menu", [=] { return !IsWindowVisible(hMenu); }}));
    }
    // The stage window a few pixels narrower by its size grip, the mouse
    // over an empty cell (x, y), the view scrolled to its end by its scroll
    // bar: its last, partial column lies past the stage's edge, and a click
    // there places nothing at the cell the mouse left, now out of sight. A
    // click on a cell still places the pen.
    void ClickPastTheStagesEdge(cEditorSession& s, cMirror& m, s32 x, s32 y)
    {
        const HWND hView = GetDlgItem(s.Stage(), 1006);
        ASSERT_TRUE(s.DragSizeGrip(s.Stage(), {-10, 0}));
        RECT rcView = {};
        GetWindowRect(hView, &rcView);
        const LONG nViewWidth = rcView.right - rcView.left;
        ASSERT_GE(nViewWidth % 32, 8) << "the view is " << nViewWidth << " pixels wide";
        ASSERT_TRUE(IsEmptyCell(x, y));
        ASSERT_TRUE(s.Input().MoveTo(hView, s.CellPoint(x, y)));
        s.Settle();
        ASSERT_TRUE(s.ScrollToEnd(false));
        ASSERT_GT(s.ScrollPos(false), x) << "the cell the mouse left is out of sight";
        ASSERT_EQ(s.ScrollPos(false) + nViewWidth / 32, static_cast<s32>(g_Stage.m_dwWidth))
            << "the partial column lies past the stage's edge";
        const POINT ptPast = {rcView.left + nViewWidth / 32 * 32 + nViewWidth % 32 / 2, s.CellPoint(0, y).y};
        const std::vector<u8> saved = ReadFileBytes(kFixture);
        ASSERT_TRUE(s.PressAt(hView, ptPast, false));
        s.Release(false);
        SaveAnyway(s);
        EXPECT_FILE_BYTES(saved, ReadFileBytes(kFixture)) << "the click past the stage's edge placed a block"
                                                           << BlocksApart(kFixture);

        m.View() = {s.ScrollPos(false), s.ScrollPos(true), nViewWidth, rcView.bottom - rcView.top};
        const s32 xOnStage = s.ScrollPos(false) + 2;
        ASSERT_TRUE(IsEmptyCell(xOnStage, y));
        ClickBoth(s, m, xOnStage, y);
        Save(s);
        EXPECT_FILE_BYTES(Expected(), ReadFileBytes(kFixture)) << BlocksApart(kFixture);
    }
    static void Save(cEditorSession& s) { ASSERT_TRUE(s.KeysWrite(s.Stage(), {VK_CONTROL, 'S'}, kFixture)); }
    // Ctrl+S whose stage may hold what its file holds (a stage with nothing
    // new is not written): the command is seen taken by the common
    // palette's file, which it always writes, before the stage.
    static void SaveAnyway(cEditorSession& s)
    {
        ASSERT_TRUE(s.KeysWriteAgain(s.Stage(), {VK_CONTROL, 'S'}, g_strPath[kPathCommonPalette]));
    }
    // "データの移動" from the palette's menu bar: its numbers
    // typed, the mode chosen, then OK or Cancel.
    static void MoveData(cEditorSession& s, HWND hPalette, const cDataMove& move, int nButton)
    {
        // A click on "編集(&E)", just above the client area, opens it.
        POINT pt = {24, -GetSystemMetrics(SM_CYMENU) / 2};
        ClientToScreen(hPalette, &pt);
        ASSERT_TRUE(s.ClickForMenu(hPalette, pt, false));
        HWND hDlg = s.KeysOpen(hPalette, {'M'}, "データの移動");
        ASSERT_TRUE(hDlg);
        SetDlgItemTextA(hDlg, IDC_MOVE_FROM, std::to_string(move.nFrom).c_str());
        SetDlgItemTextA(hDlg, IDC_MOVE_TO, std::to_string(move.nTo).c_str());
        SetDlgItemTextA(hDlg, IDC_MOVE_DEST, std::to_string(move.nDest).c_str());
        SendDlgItemMessageA(hDlg, IDC_MOVE_MODE, CB_SETCURSEL, static_cast<WPARAM>(move.nMode), 0);
        s.Settle();
        if (nButton == IDC_OK) HoldForScreenshot(hDlg);
        ClickButton(hDlg, nButton);
        ASSERT_TRUE(WaitFor([&] { return !IsWindow(hDlg); }));
        s.Settle();
        EXPECT_TRUE(IsWindowEnabled(hPalette)) << "the other windows are enabled again";
    }
};

// The stage block palette's pen, placed by a click and by a stroke saved in
// its middle; the palette's right-click menu mode, where only a right click
// on an entry opens its menu; on the chara layer, the common chara palette's
// pen placed on the stage.
TEST_F(PaletteExe, AnIconClickedPicksThePenThatTheStageClickPlaces)
{
    cMirror mirror;
    Load(mirror);
    const s32 nBlock = std::min<s32>(static_cast<s32>(g_Stage.m_Palette.m_vBlock.size()) - 1, 9);
    const s32 nChara = static_cast<s32>(g_CommonPalette.m_Lists.m_vChara.size()) - 1;
    ASSERT_GE(nBlock, 2);
    ASSERT_GE(nChara, 1);
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));

    PickFromPalette(s, mirror, kStageBlocks, 1, 0, nBlock);
    HoldForScreenshot(s.Window(kStageBlocks));
    ClickBoth(s, mirror, 5, 20);
    EXPECT_EQ(g_Stage.m_vBlockGrid[g_Stage.CellOf(5, 20)].m_strName,
              g_Stage.m_Palette.m_vBlock[static_cast<size_t>(nBlock)].m_strName);

    ASSERT_NO_FATAL_FAILURE(StrokeSavedInItsMiddle(s, mirror));
    ASSERT_NO_FATAL_FAILURE(RightReleaseAloneOverAnEntry(s, mirror, nBlock - 1));

    ASSERT_TRUE(s.ShowLayer(kToolLayerChara));
    mirror.State().SetLayer(kLayerChara);
    PickFromPalette(s, mirror, kCommonCharas, 0, 1, nChara);
    ClickBoth(s, mirror, 8, 20);
    EXPECT_EQ(g_Stage.m_vCharaGrid[g_Stage.CellOf(8, 20)].m_strName,
              g_CommonPalette.m_Lists.m_vChara[static_cast<size_t>(nChara)].m_strName);

    Save(s);
    EXPECT_FILE_BYTES(Expected(), ReadFileBytes(kFixture)) << BlocksApart(kFixture);
    PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD dwCode = 99;
    ASSERT_TRUE(s.Process().WaitForExit(dwCode));
}

// The stage palette's brick picked and the mouse left over an empty cell;
// then presses that begin off the stage's cells: a click on the square
// between the stage view's scroll bars with each placement tool, and with
// the pen, drags begun on the status bar and on the toolbar's blank part,
// carried into the view over empty cells and let go there. Ctrl+S finds
// nothing modified; after one click on a cell the file holds that brick
// alone. Then the window a few pixels narrower by its size grip and the
// view scrolled to its end, where its last, partial column lies past the
// stage's edge: a click there places nothing (the cursor's cell, now out of
// sight, is left alone), and a click on a cell still places the brick.
TEST_F(PaletteExe, APressOffTheStagesCellsPlacesNothing)
{
    cMirror mirror;
    Load(mirror);
    const s32 kBrick = BrickIndex();
    ASSERT_LT(kBrick, static_cast<s32>(g_Stage.m_Palette.m_vBlock.size())) << "the sample's brick";
    const std::vector<u8> original = ReadFileBytes(kFixture);
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    mirror.View().nScrollX = s.ScrollPos(false);
    mirror.View().nScrollY = s.ScrollPos(true);
    PickFromPalette(s, mirror, kStageBlocks, 1, 0, kBrick);
    const s32 x = mirror.View().nScrollX + 3, y = mirror.View().nScrollY + 5;
    ASSERT_TRUE(IsEmptyCell(x, y));
    const HWND hView = GetDlgItem(s.Stage(), 1006);
    for (s32 nTool : {kToolPen, kToolLine, kToolRect, kToolFill}) {
        SCOPED_TRACE(nTool);
        Tool(s, mirror, nTool);
        ASSERT_TRUE(s.Input().MoveTo(hView, s.CellPoint(x, y)));
        s.Settle();
        ASSERT_TRUE(s.ClickBetweenScrollBars(s.Stage(), false));
    }
    SaveAnyway(s);
    EXPECT_EQ(ReadFileBytes(kFixture), original) << "no cell placed, nothing to save";

    Tool(s, mirror, kToolPen);
    ASSERT_TRUE(IsEmptyCell(x + 2, y) && IsEmptyCell(x + 4, y - 1));
    ASSERT_TRUE(s.DragFrom(GetDlgItem(s.Stage(), IDC_STATUS_BAR), cEditorSession::StatusBarPoint(s.Stage()),
                           {s.CellPoint(x + 2, y)}, false));
    ASSERT_TRUE(s.DragFrom(s.Toolbar(), s.ToolbarBlankPoint(s.Toolbar()), {s.CellPoint(x + 4, y - 1)}, false));
    EXPECT_EQ(s.ButtonState(kCmdUndo) & TBSTATE_ENABLED, 0) << "no step to undo";
    ClickBoth(s, mirror, x, y);
    EXPECT_EQ(g_Stage.m_vBlockGrid[g_Stage.CellOf(x, y)].m_strName, "レンガ");
    Save(s);
    EXPECT_FILE_BYTES(Expected(), ReadFileBytes(kFixture)) << BlocksApart(kFixture);

    ASSERT_NO_FATAL_FAILURE(ClickPastTheStagesEdge(s, mirror, x + 1, y));
    PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD dwCode = 99;
    ASSERT_TRUE(s.Process().WaitForExit(dwCode)) << "closing asked about a stage with nothing new";
    EXPECT_EQ(dwCode, 0u);
}

// The stage palette's brick: a click on an empty cell, Ctrl+S; a stroke
// over empty cells with Ctrl+Z pressed while the button is held, carried on
// and let go, Ctrl+S; one Ctrl+Z, Ctrl+S. The undo takes back only the
// latest edit: when cells of the stroke stood after the release, the last
// file holds the click's brick and none of the stroke's; when none stood,
// it holds neither. The editor's files are also those the core writes after
// the same input.
TEST_F(PaletteExe, AnUndoInAStrokeTakesBackOnlyTheLatestEdit)
{
    cMirror mirror;
    Load(mirror);
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    mirror.View().nScrollX = s.ScrollPos(false);
    mirror.View().nScrollY = s.ScrollPos(true);
    PickFromPalette(s, mirror, kStageBlocks, 1, 0, BrickIndex());
    const s32 x = mirror.View().nScrollX, y = mirror.View().nScrollY;
    const cCellPoint kClick = {x + 3, y + 5},
                     kStroke[] = {{x + 5, y + 7}, {x + 6, y + 7}, {x + 7, y + 7}, {x + 8, y + 7}};
    ASSERT_TRUE(IsEmptyCell(kClick.nX, kClick.nY));
    for (const cCellPoint& c : kStroke) ASSERT_TRUE(IsEmptyCell(c.nX, c.nY)) << c.nX << ", " << c.nY;
    ClickBoth(s, mirror, kClick.nX, kClick.nY);
    Save(s);

    ASSERT_TRUE(s.PressAt(GetDlgItem(s.Stage(), 1006), s.CellPoint(kStroke[0].nX, kStroke[0].nY), false));
    mirror.Press(kStroke[0].nX, kStroke[0].nY);
    const auto moveHeld = [&](const cCellPoint& c) {
        s.Input().MoveHeld(s.CellPoint(c.nX, c.nY));
        mirror.MoveHeld(c.nX, c.nY);
    };
    moveHeld(kStroke[1]);
    UndoStep(s, false, true);
    mirror.Tools().Undo();
    moveHeld(kStroke[2]);
    moveHeld(kStroke[3]);
    s.Release(false);
    mirror.Release(kStroke[3].nX, kStroke[3].nY);
    SaveAnyway(s);
    EXPECT_FILE_BYTES(Expected(), ReadFileBytes(kFixture)) << "after the stroke" << BlocksApart(kFixture);
    cStage saved;
    ASSERT_TRUE(saved.LoadFile(kFixture));
    const auto brickAt = [&](const cCellPoint& c) {
        return saved.m_vBlockGrid[saved.CellOf(c.nX, c.nY)].m_strName == "レンガ";
    };
    const bool bStood = std::any_of(std::begin(kStroke), std::end(kStroke), brickAt);

    UndoStep(s, false, true);
    mirror.Tools().Undo();
    Save(s);
    ASSERT_TRUE(saved.LoadFile(kFixture));
    EXPECT_EQ(brickAt(kClick), bStood) << (bStood ? "the click was undone with the stroke's cells"
                                                  : "the undo took back nothing of the click");
    for (const cCellPoint& c : kStroke) EXPECT_FALSE(brickAt(c)) << c.nX << ", " << c.nY;
    EXPECT_FILE_BYTES(Expected(), ReadFileBytes(kFixture)) << BlocksApart(kFixture);
    PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD dwCode = 99;
    ASSERT_TRUE(s.Process().WaitForExit(dwCode)) << "closing asked about a stage just saved";
    EXPECT_EQ(dwCode, 0u);
}

// Entries 1 and 2 of the stage block palette copied before entry 1 and
// saved; then a move cancelled changes nothing: the editor closes without
// asking and the file stays as saved.
TEST_F(PaletteExe, DataMoveFromThePaletteMenuSavesWhatTheCoreMoves)
{
    cMirror mirror;
    Load(mirror);
    const s32 nCount = static_cast<s32>(g_Stage.m_Palette.m_vBlock.size());
    ASSERT_GE(nCount, 4);
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    HWND hPalette = s.Window(kStageBlocks);
    ASSERT_TRUE(hPalette);
    // The click on entry 3 makes the palette the active window.
    PickFromPalette(s, mirror, kStageBlocks, 1, 0, 3);

    const cDataMove copy = {1, 2, 1, kRangeCopyInsert};
    MoveData(s, hPalette, copy, IDC_OK);
    ASSERT_TRUE(RunDataMove(g_Stage.m_Palette.m_vBlock, copy, mirror.State().m_nSelIndex));
    g_Stage.RefreshStageInheritBlocks();
    mirror.State().ResetPick();
    Edit(mirror).AfterMove(1, 0);
    ASSERT_EQ(g_Stage.m_Palette.m_vBlock.size(), static_cast<size_t>(nCount + 2));
    Save(s);
    EXPECT_FILE_BYTES(Expected(), ReadFileBytes(kFixture));

    const std::vector<u8> saved = ReadFileBytes(kFixture);
    MoveData(s, hPalette, {1, 1, nCount, kRangeMove}, IDC_CANCEL);
    PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD dwCode = 99;
    ASSERT_TRUE(s.Process().WaitForExit(dwCode)) << "closing asked about a stage that Cancel left alone";
    EXPECT_EQ(dwCode, 0u);
    EXPECT_EQ(ReadFileBytes(kFixture), saved);
}

}  // namespace
