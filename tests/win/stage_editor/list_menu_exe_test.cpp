// The right-click menus of the lists in the real Tarvenol.exe: a right click
// on a list is a press and a release of the right button on that list. The
// button pressed outside every window, or on another control of the list's
// window, and let go over a row opens no menu and selects nothing; a right
// click on the row selects it and opens the list's menu. On "ブロックデータ"'s
// appearance conditions, "キャラデータ"'s commands and a database page's
// records, in one start of the editor.
#include "editor_exe_fixture.h"
#include "resources/database_ids.h"
#include "support/win32/input_journal.h"
#include "editor_names.h"

namespace {

const char* const kStageBlocks = "[ステージ]ブロックパレット";
constexpr int kCondList = 1044, kCommandList = 1095, kFlowConds = 1086;
constexpr int kCharaFlowPage = 3;

// The centre of a row of a list box of the editor, on the screen.
POINT RowPoint(HWND hList, int nRow)
{
    const int nTop = static_cast<int>(SendMessageA(hList, LB_GETTOPINDEX, 0, 0));
    const int nHeight = static_cast<int>(SendMessageA(hList, LB_GETITEMHEIGHT, 0, 0));
    RECT rc = {};
    GetClientRect(hList, &rc);
    POINT pt = {rc.right / 2, (nRow - nTop) * nHeight + nHeight / 2};
    ClientToScreen(hList, &pt);
    return pt;
}

POINT WindowMiddle(HWND hWnd)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

// Where the right button goes down before it is let go over the list.
struct cPress {
    const char* lpWhere;
    HWND hWnd;
    POINT pt;
};

class ListMenuExe : public StageEditorExe {
protected:
    // The stage palette's brick with three appearance conditions and its
    // slime with a flow of three commands: rows to select on both lists.
    void SetUp() override
    {
        StageEditorExe::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(OpenLastStage(g_Stage, kFixture));
        std::vector<cEdBlock>& blocks = g_Stage.m_Palette.m_vBlock;
        const auto brick =
            std::find_if(blocks.begin(), blocks.end(), [](const cEdBlock& b) { return b.m_strName == "レンガ"; });
        ASSERT_NE(brick, blocks.end()) << "the sample's brick";
        m_nBrick = static_cast<s32>(brick - blocks.begin());
        brick->m_vCond.assign(3, cCondItem());
        cEdFlow flow;
        for (u32 i = 0; i < 3; ++i) {
            cCommand jump;
            jump.m_nKind = 10;
            jump.Normalize();
            flow.m_Commands.push_back(jump);
        }
        g_Stage.m_Palette.m_vChara[kSlime].m_vFlow.assign(1, flow);
        ASSERT_TRUE(g_Stage.SaveFile(kFixture));
    }
    // The point outside every window where the right button goes down.
    static POINT OutsideEveryWindow()
    {
        const POINT pt = {GetSystemMetrics(SM_CXSCREEN) - 8, GetSystemMetrics(SM_CYSCREEN) - 8};
        EXPECT_EQ(WindowFromPoint(pt), GetDesktopWindow()) << "a window covers " << pt.x << ", " << pt.y;
        return pt;
    }
    // The right button pressed, held as a user holds it (the editor's loop
    // goes round with it down, so that its frame tick sees it held), carried
    // over a row of the list and let go there: true once the list took the
    // release, or a menu did (a page's frame tick may see the button let go
    // and open it before the release leaves the queue); made again while the
    // journal shows the release lost on the way.
    static bool ReleaseOverRow(cEditorSession& s, const cPress& press, HWND hList, int nRow)
    {
        cInputJournal& journal = cInputJournal::Get();
        const DWORD dwPid = s.Process().ProcessId();
        cInputTry release("a right release reaches the list", hList, DescribeWindow(hList));
        for (;;) {
            const LONG nMark = journal.Mark(dwPid);
            if (!s.PressAt(press.hWnd, press.pt, true)) return false;
            s.Settle();
            s.Input().MoveHeld(RowPoint(hList, nRow));
            s.Settle();
            s.Release(true);
            s.Settle();
            for (const cJournalEntry& e : journal.Since(dwPid, nMark))
                if (!e.bSent && e.uMsg == WM_RBUTTONUP &&
                    (reinterpret_cast<HWND>(e.hWnd) == hList || ClassOf(reinterpret_cast<HWND>(e.hWnd)) == "#32768"))
                    return true;
            if (!release.ReleaseMayGoAgain(MOUSEEVENTF_RIGHTUP)) return false;
        }
    }
    // A right click on a row, pressed and held there: the menu it opens, or
    // null (made again when the system cancelled the menu, see cInputTry).
    static HWND RightClickForMenu(cEditorSession& s, HWND hList, int nRow)
    {
        cInputTry click("a right click opens a menu", hList, DescribeWindow(hList));
        for (;;) {
            if (!ReleaseOverRow(s, {"on the row", hList, RowPoint(hList, nRow)}, hList, nRow)) return nullptr;
            if (HWND hMenu = s.Process().WaitForWindow("#32768", nullptr, 10000)) {
                s.Settle();
                if (IsWindowVisible(hMenu)) return hMenu;
            }
            if (!click.MenuClickMayGoAgain(MOUSEEVENTF_RIGHTDOWN)) return nullptr;
        }
    }
    // Row nRow of the list selected by a click; each press let go over row
    // 0 opens no menu and leaves the selection; a right click on row 0
    // selects it alone and opens its menu, which Escape closes.
    static void OnlyARightClickOnTheListOpensItsMenu(cEditorSession& s, HWND hList, int nRow,
                                                      const std::vector<cPress>& presses)
    {
        ASSERT_TRUE(IsWindowEnabled(hList));
        ASSERT_TRUE(s.ClickUntil(hList, RowPoint(hList, nRow), false,
                                 {"selects the row", [&] { return SelectedRows(hList) == std::vector<int>{nRow}; }}));
        for (const cPress& press : presses) {
            SCOPED_TRACE(std::string("pressed ") + press.lpWhere);
            ASSERT_TRUE(ReleaseOverRow(s, press, hList, 0));
            s.ExpectNoMenu(std::string("a right press ") + press.lpWhere + " let go over the list's first row");
            EXPECT_EQ(SelectedRows(hList), std::vector<int>{nRow}) << "a row was selected";
        }
        const HWND hMenu = RightClickForMenu(s, hList, 0);
        ASSERT_TRUE(hMenu) << "a right click on the first row opens the list's menu";
        EXPECT_EQ(SelectedRows(hList), std::vector<int>{0});
        EXPECT_TRUE(s.KeysUntil(hMenu, {VK_ESCAPE}, {"closes the menu", [=] { return !IsWindowVisible(hMenu); }}));
    }
    static void Cancel(cEditorSession& s, HWND hSheet)
    {
        EXPECT_TRUE(
            s.ClickUntil(GetDlgItem(hSheet, IDCANCEL), {"closes the window", [=] { return !IsWindow(hSheet); }}));
        s.Settle();
    }
    static HWND CurrentPage(HWND hSheet)
    {
        return reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    }

    s32 m_nBrick = 0;
};

TEST_F(ListMenuExe, OnlyARightClickOnTheListOpensItsMenu)
{
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    const POINT ptOutside = OutsideEveryWindow();

    // "ブロックデータ" from the stage block palette, in the mode it starts in.
    HWND hPalette = s.Window(kStageBlocks);
    ASSERT_TRUE(hPalette);
    HWND hSheet = s.ClickOpen(GetDlgItem(hPalette, 1006), cEditorSession::PaletteIcon(hPalette, m_nBrick), true,
                              "ブロックデータ");
    ASSERT_TRUE(hSheet) << "a right click on the brick opens its data window";
    HWND hPage = CurrentPage(hSheet);
    const HWND hCancel = GetDlgItem(hSheet, IDCANCEL);
    ASSERT_NO_FATAL_FAILURE(
        OnlyARightClickOnTheListOpensItsMenu(s, GetDlgItem(hPage, kCondList), 2,
                                             {{"outside every window", GetDesktopWindow(), ptOutside},
                                              {"on the Cancel button", hCancel, WindowMiddle(hCancel)}}));
    Cancel(s, hSheet);

    // "キャラデータ"'s flow page, from the stage chara palette.
    ASSERT_TRUE(s.ShowLayer(kToolLayerChara));
    hPalette = s.Window(kStageCharas);
    ASSERT_TRUE(hPalette);
    SetWindowPos(hPalette, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    s.Settle();
    hSheet =
        s.ClickOpen(GetDlgItem(hPalette, 1006), cEditorSession::PaletteIcon(hPalette, kSlime), true, "キャラデータ");
    ASSERT_TRUE(hSheet) << "a right click on the slime opens its data window";
    SendMessageA(hSheet, PSM_SETCURSEL, kCharaFlowPage, 0);
    s.Settle();
    hPage = CurrentPage(hSheet);
    const HWND hConds = GetDlgItem(hPage, kFlowConds), hCharaCancel = GetDlgItem(hSheet, IDCANCEL);
    ASSERT_NO_FATAL_FAILURE(OnlyARightClickOnTheListOpensItsMenu(
        s, GetDlgItem(hPage, kCommandList), 2,
        {{"outside every window", GetDesktopWindow(), ptOutside},
         {"on the Cancel button", hCharaCancel, WindowMiddle(hCharaCancel)},
         {"on the condition list", hConds, RowPoint(hConds, 0)}}));
    Cancel(s, hSheet);

    // The database's first page, from the stage window's menu.
    ASSERT_TRUE(s.Menu(s.Stage(), {'P', 'D'}));
    hSheet = s.Window("データベース");
    ASSERT_TRUE(hSheet);
    s.Settle();
    hPage = CurrentPage(hSheet);
    const HWND hNew = GetDlgItem(hPage, IDC_DB_NEW);
    ASSERT_NO_FATAL_FAILURE(OnlyARightClickOnTheListOpensItsMenu(
        s, GetDlgItem(hPage, IDC_DB_LIST_ANIME_SET), 1, {{"on the new record button", hNew, WindowMiddle(hNew)}}));
    Cancel(s, hSheet);
    EXPECT_EQ(s.QuitDroppingChanges(), 0u);
}

}  // namespace
