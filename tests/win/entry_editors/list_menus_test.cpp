// The right-click menus of the entry data windows' lists, which the list
// box's own right click brings (WM_CONTEXTMENU), driven by the real mouse:
// only a press and a release of the right button on the list select its row
// and open its menu.
#include "entry_editors/chara_flow_page.h"
#include "entry_fixture.h"
#include "framework/button_watch.h"

namespace {

constexpr int kDeleteDowns = 5;  // "削除", past "新規挿入" and the separators

POINT Centre(const RECT& rc) { return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }

POINT CentreOf(HWND hWnd)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    return Centre(rc);
}

POINT RowPoint(HWND hList, int nRow)
{
    RECT rc = {};
    SendMessageA(hList, LB_GETITEMRECT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(&rc));
    MapWindowPoints(hList, nullptr, reinterpret_cast<POINT*>(&rc), 2);
    return Centre(rc);
}

int RowCount(HWND hList) { return static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0)); }

// A point of the screen where no window of any program shows.
POINT OutsideEveryWindow()
{
    const POINT pt = {GetSystemMetrics(SM_CXSCREEN) - 8, GetSystemMetrics(SM_CYSCREEN) - 8};
    EXPECT_EQ(WindowFromPoint(pt), GetDesktopWindow()) << "a window covers the screen's corner";
    return pt;
}

// Where the right button goes down before it is let go over a row.
struct cPress {
    const char* lpWhere;
    HWND hWnd;
    POINT pt;
};

class ListMenus : public EntryEditors {
protected:
    // The right button pressed at the point, carried over a row of the list
    // and let go there: whether a popup menu opened (closed at once, with no
    // choice). A release this thread never took fails.
    static bool ReleaseOverRowOpensMenu(const cPress& press, HWND hList, int nRow)
    {
        const u32 dwReleases = ThreadButtonCounts().adwRelease[1];
        cStepDriver popup(FindPopupMenu, {[](HWND) { return EndMenu() != FALSE; }});
        EXPECT_TRUE(ThreadInput().MoveTo(press.hWnd, press.pt));
        EXPECT_TRUE(ThreadInput().Button(press.hWnd, MOUSEEVENTF_RIGHTDOWN));
        Pump(30);
        ThreadInput().MoveHeld(RowPoint(hList, nRow));
        Pump(30);
        ThreadInput().Button(hList, MOUSEEVENTF_RIGHTUP);
        Pump(kWaitLimitMs, [&] { return ThreadButtonCounts().adwRelease[1] != dwReleases; });
        EXPECT_NE(ThreadButtonCounts().adwRelease[1], dwReleases) << "the release reached the window";
        Pump(300, [&] { return popup.Ran(); });
        return popup.Ran();
    }
    // A right click on a row; its menu's "削除" chosen.
    static bool RightClickDeletes(HWND hList, int nRow)
    {
        cStepDriver popup(FindPopupMenu, {[](HWND hMenu) {
                              for (int i = 0; i < kDeleteDowns; ++i) ThreadInput().Keys(hMenu, {VK_DOWN});
                              return ThreadInput().Keys(hMenu, {VK_RETURN});
                          }});
        const POINT pt = RowPoint(hList, nRow);
        EXPECT_TRUE(ThreadInput().MoveTo(hList, pt));
        ThreadInput().Click(hList, pt, true);
        Pump(kWaitLimitMs, [&] { return popup.StepsDone() > 0; });
        Pump(100);
        return popup.Ran();
    }
    // Each press let go over row nRow of the list, whose selection is the
    // first row: no menu, the selection and the rows as they were.
    static void ExpectNoneOpens(const std::vector<cPress>& presses, HWND hList, int nRow)
    {
        const int nRows = RowCount(hList);
        ASSERT_EQ(SelectedRows(hList), std::vector<int>{0});
        for (const cPress& press : presses) {
            SCOPED_TRACE(std::string("pressed ") + press.lpWhere);
            EXPECT_FALSE(ReleaseOverRowOpensMenu(press, hList, nRow)) << "a menu opened";
            EXPECT_EQ(SelectedRows(hList), std::vector<int>{0}) << "a row was selected";
            EXPECT_EQ(RowCount(hList), nRows);
        }
    }
    static std::vector<cCondItem> Conditions(size_t n)
    {
        std::vector<cCondItem> conds(n);
        for (size_t i = 0; i < n; ++i) {
            conds[i].m_nKind = 1;
            conds[i].m_nValue1 = static_cast<u32>(10 + i);
        }
        return conds;
    }
};

// "ブロックデータ"'s appearance conditions: the right button pressed outside
// every window, on the sheet's "キャンセル" and tab, on the page's "削除", a
// check box and a combo box, then let go over the third row, opens no menu
// and selects nothing; a right click on that row selects it, and the menu's
// "削除" takes that condition away.
TEST_F(ListMenus, BlockConditionsOpenTheirMenuOnlyForARightClickOnTheList)
{
    std::vector<cCondItem>& stored = g_Stage.m_Palette.m_vBlock[1].m_vCond;
    stored = Conditions(4);
    EditFromPalette(kStageSide, kLayerBlock, 1);
    const HWND hPage = BlockPage();
    ASSERT_TRUE(hPage);
    const HWND hSheet = SheetOf(hPage), hList = GetDlgItem(hPage, 1044);
    Activate(hSheet);
    ASSERT_EQ(RowCount(hList), 5) << "four conditions and the separator";
    const HWND hTab = reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETTABCONTROL, 0, 0));
    RECT rcTab = {};
    SendMessageA(hTab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rcTab));
    MapWindowPoints(hTab, nullptr, reinterpret_cast<POINT*>(&rcTab), 2);
    ExpectNoneOpens(
        {{"outside every window", GetDesktopWindow(), OutsideEveryWindow()},
         {"on the sheet's Cancel button", GetDlgItem(hSheet, IDCANCEL), CentreOf(GetDlgItem(hSheet, IDCANCEL))},
         {"on the sheet's tab", hTab, Centre(rcTab)},
         {"on the page's delete button", GetDlgItem(hPage, 1043), CentreOf(GetDlgItem(hPage, 1043))},
         {"on a check box", GetDlgItem(hPage, 1051), CentreOf(GetDlgItem(hPage, 1051))},
         {"on a combo box", GetDlgItem(hPage, 1255), CentreOf(GetDlgItem(hPage, 1255))}},
        hList, 2);

    ASSERT_TRUE(RightClickDeletes(hList, 2)) << "a right click on the row opens its menu";
    Pump(kWaitLimitMs, [&] { return RowCount(hList) == 4; });
    EXPECT_EQ(RowCount(hList), 4);
    Finish(hPage, PSBTN_OK);
    std::vector<cCondItem> expected = Conditions(4);
    expected.erase(expected.begin() + 2);
    EXPECT_EQ(stored, expected) << "the row right-clicked was deleted";
}

// "キャラデータ"'s flow page: the right button pressed outside every window,
// on the sheet's "キャンセル" and on each of the page's other lists, then let
// go over the second command, opens no menu and selects nothing; a right
// click on that command selects it, and "削除" takes it away.
TEST_F(ListMenus, FlowCommandsOpenTheirMenuOnlyForARightClickOnTheList)
{
    cEdChara& chara = g_Stage.m_Palette.m_vChara[1];
    chara.m_vFlow.assign(1, cEdFlow());
    cEdFlow& flow = chara.m_vFlow[0];
    flow.m_Conds = Conditions(2);
    for (u32 i = 1; i <= 3; ++i) {
        cCommand c;
        c.m_nKind = 25;  // an item's pick-up
        c.m_Params = {1, i};
        flow.m_Commands.push_back(c);
    }
    EditFromPalette(kStageSide, kLayerChara, 1);
    ASSERT_TRUE(g_EditState.m_pCharaDataWnd);
    ShowPage(CharaPage(), kCharaFlowPage);
    const HWND hPage = g_EditState.m_pCharaDataWnd->FlowPage()->GetHwnd();
    ASSERT_TRUE(hPage);
    const HWND hSheet = SheetOf(hPage), hList = GetDlgItem(hPage, cCharaFlowPage::kIdCommands);
    Activate(hSheet);
    ASSERT_EQ(RowCount(hList), 4) << "three commands and the row after them";
    const HWND hFlows = GetDlgItem(hPage, cCharaFlowPage::kIdFlows),
               hConds = GetDlgItem(hPage, cCharaFlowPage::kIdConds),
               hKeys = GetDlgItem(hPage, cCharaFlowPage::kIdKeyConds);
    ExpectNoneOpens(
        {{"outside every window", GetDesktopWindow(), OutsideEveryWindow()},
         {"on the sheet's Cancel button", GetDlgItem(hSheet, IDCANCEL), CentreOf(GetDlgItem(hSheet, IDCANCEL))},
         {"on the flow list", hFlows, RowPoint(hFlows, 0)},
         {"on the condition list", hConds, RowPoint(hConds, 1)},
         {"on the key condition list", hKeys, RowPoint(hKeys, 0)}},
        hList, 1);

    ASSERT_TRUE(RightClickDeletes(hList, 1)) << "a right click on the command opens its menu";
    Pump(kWaitLimitMs, [&] { return RowCount(hList) == 3; });
    EXPECT_EQ(RowCount(hList), 3);
    Finish(hPage, PSBTN_OK);
    const std::vector<cCommand>& commands = chara.m_vFlow.at(0).m_Commands;
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].m_Params.at(1), 1u);
    EXPECT_EQ(commands[1].m_Params.at(1), 3u) << "the command right-clicked was deleted";
}

}  // namespace
