// The list control on a page of its own, driven as a user drives it: rows
// and numbers, clicks that fill the edit, typing that writes back, keys by
// SendInput (accelerators on a modeless page, the page's own key handling
// on a modal one), right clicks on a row's real rectangle with the popup
// menu, the data count through the value dialog, every list set's
// resources, and the edit operation's chooser.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "app/log.h"
#include "framework/button_watch.h"
#include "framework/wnd_list.h"
#include "list_page.h"
#include "resources/resource.h"
#include "support/win32/win_test.h"

namespace {

// A row's rectangle on the screen, as the list box draws it.
RECT RowRect(HWND hList, int nRow)
{
    RECT rc = {};
    // LB_GETITEMRECT gives the rectangle in the list's client coordinates. Mapping its two corners
    // as two POINTs turns it into screen coordinates, which the synthetic mouse input needs.
    SendMessageA(hList, LB_GETITEMRECT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(&rc));
    MapWindowPoints(hList, nullptr, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

POINT Centre(const RECT& rc) { return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }

std::string ListRowText(HWND hList, int nRow)
{
    char buf[256] = "";
    SendMessageA(hList, LB_GETTEXT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(buf));
    return buf;
}

int RowCount(HWND hList) { return static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0)); }

std::string Names(const std::vector<cPageRec>& recs)
{
    std::string s;
    // Names are joined with single spaces, so an empty name shows as two spaces in a row, as in
    // the expected "先頭  名前1".
    for (const cPageRec& r : recs) s += (s.empty() ? "" : " ") + r.m_strName;
    return s;
}

// The user's extended selection: the rows selected, the last one the caret,
// the list box's notification to its owner.
void SelectRows(HWND hDlg, int nId, std::initializer_list<int> rows)
{
    HWND hList = GetDlgItem(hDlg, nId);
    // An index of -1 with FALSE clears the selection of every row first.
    SendMessageA(hList, LB_SETSEL, FALSE, -1);
    for (int r : rows) SendMessageA(hList, LB_SETSEL, TRUE, r);
    // The last row given becomes the caret, so rows must not be empty.
    SendMessageA(hList, LB_SETCARETINDEX, static_cast<WPARAM>(*(rows.end() - 1)), FALSE);
    // Setting the selection by message sends no LBN_SELCHANGE, so the page is sent the
    // notification by hand, as a real click would send it.
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
}

// Chooses the popup's item that n presses of the down key reach (the
// separators are skipped), or closes it without a choice (n = 0).
cStepDriver::tStep ChooseItem(int nDowns)
{
    return [nDowns](HWND hMenu) {
        // When the hold variable is set, its number of milliseconds is waited before any key, to
        // hold the menu on screen.
        if (const char* lpHold = getenv("TARVENOL_HOLD_MS")) Sleep(static_cast<DWORD>(atoi(lpHold)));
        for (int i = 0; i < nDowns; ++i) ThreadInput().Keys(hMenu, {VK_DOWN});
        // After n Down presses, Return chooses the highlighted item. With n = 0 nothing is
        // highlighted, and Escape closes the menu. The step returns true, so the driver counts it
        // as done.
        ThreadInput().Keys(hMenu, {nDowns ? static_cast<WORD>(VK_RETURN) : static_cast<WORD>(VK_ESCAPE)});
        return true;
    };
}

class Lists : public cWinTest {
protected:
    void TearDown() override
    {
        // The page is dropped first, so each test ends with its window destroyed. The condition
        // factory is a global that the chooser test sets, so it is cleared before later tests run.
        m_lpPage.reset();
        SetCondEntryFactory(nullptr);
        cWinTest::TearDown();
    }
    HWND Open(int nMain, int nSub)
    {
        // reset destroys any page that an earlier Open made before the new one is created, so one
        // test can open several pages in turn.
        m_lpPage.reset(new cListPage(nMain, nSub));
        m_lpPage->Create(0, true);
        m_hPage = m_lpPage->GetHwnd();
        m_hMain = GetDlgItem(m_hPage, IDC_L_MAIN);
        m_hSub = GetDlgItem(m_hPage, IDC_L_SUB);
        // The page is activated so that the keys sent by ThreadInput reach it.
        Activate(m_hPage);
        return m_hPage;
    }
    // A right click on a point of the screen, with the frame ticks that
    // notice it.
    void RightClick(HWND hList, POINT pt, cStepDriver& driver)
    {
        ThreadInput().MoveTo(hList, pt);
        // The frames between the move, the press and the release let the page's per-frame handling
        // notice each one. The last wait ends as soon as the menu step has run, and the final 100
        // frames let the chosen command take effect.
        PumpFrames(60);
        ThreadInput().Button(hList, MOUSEEVENTF_RIGHTDOWN);
        PumpFrames(60);
        ThreadInput().Button(hList, MOUSEEVENTF_RIGHTUP);
        PumpFrames(2000, [&] { return driver.Ran(); });
        PumpFrames(100);
    }
    // The keys, pumped until the condition holds (or a short while when
    // nothing is to happen).
    void Press(std::initializer_list<WORD> keys, const std::function<bool()>& done = nullptr)
    {
        ThreadInput().Keys(m_hPage, keys);
        // With a condition, the pump waits up to 2000 ms for it. Without one, 250 ms gives a key
        // that should do nothing time to show otherwise. The extra 30 ms lets what follows the
        // change settle.
        Pump(done ? 2000 : 250, done);
        Pump(30);
    }

    std::unique_ptr<cListPage> m_lpPage;
    HWND m_hPage = nullptr, m_hMain = nullptr, m_hSub = nullptr;
};

TEST_F(Lists, RowsShowTheRecordsWithTheirNumbersAndTheSeparator)
{
    Open(10, 3);
    HoldForScreenshot(m_hPage);
    EXPECT_EQ(m_lpPage->m_nSetResult, 1) << "both lists found their accelerators and menus";
    // A main list with nMain records shows nMain rows: records 1 to nMain-1 and a closing
    // separator.
    ASSERT_EQ(RowCount(m_hMain), 10) << "nine records and the separator";
    EXPECT_EQ(ListRowText(m_hMain, 0), "1 名前1") << "record 0 is never shown";
    EXPECT_EQ(ListRowText(m_hMain, 5), "6 名前6");
    EXPECT_EQ(ListRowText(m_hMain, 9), std::string(64, '-'));
    ASSERT_EQ(RowCount(m_hSub), 4);
    // A sub-list shows record 0 as its first row, so its nSub records plus the separator make nSub
    // + 1 rows (3 gives 4).
    EXPECT_EQ(ListRowText(m_hSub, 0), "先頭");
    EXPECT_EQ(GetWindowLongA(m_hMain, GWL_STYLE) & LBS_SORT, 0);
    EXPECT_EQ(GetPropA(m_hMain, "CTRL_LIST_CLASS"), static_cast<void*>(static_cast<cCtrl*>(&m_lpPage->Main())));
    EXPECT_EQ(SelectedRows(m_hMain), std::vector<int>{0});
    EXPECT_EQ(m_lpPage->m_MainEdit.m_strName, "名前1");

    Open(121, 0);
    // Numbers are padded to the width of the largest: with 120 records shown, record 6 reads
    // "006".
    EXPECT_EQ(ListRowText(m_hMain, 5), "006 名前6");
    EXPECT_EQ(ListRowText(m_hMain, 119), "120 名前120");
    EXPECT_EQ(RowCount(m_hSub), 1) << "an empty sub-list shows its separator";
    m_lpPage.reset();
    EXPECT_FALSE(IsWindow(m_hMain));
}

TEST_F(Lists, ClickingARowFillsTheEditAndTypingWritesTheRecordBack)
{
    Open(6, 3);
    // Row r of the main list is record r + 1, so clicking row 2 selects record 3, "名前3".
    ThreadInput().Click(m_hMain, Centre(RowRect(m_hMain, 2)));
    Pump(2000, [&] { return m_lpPage->m_MainEdit.m_strName == "名前3"; });
    char buf[64] = "";
    GetDlgItemTextA(m_hPage, IDC_L_NAME, buf, sizeof buf);
    EXPECT_STREQ(buf, "名前3") << "the edit shows the clicked record";
    EXPECT_EQ(m_lpPage->Main().GetCurIndex(), 3);

    HWND hEdit = GetDlgItem(m_hPage, IDC_L_NAME);
    SendMessageA(hEdit, EM_SETSEL, 0, -1);
    for (char c : std::string("abc")) SendMessageA(hEdit, WM_CHAR, static_cast<u8>(c), 1);
    // Typing writes into the working copy and the row at once, but the stored data changes only
    // when CtrlsToData commits it.
    EXPECT_EQ(m_lpPage->m_MainWork[3].m_strName, "abc");
    EXPECT_EQ(ListRowText(m_hMain, 2), "3 abc");
    EXPECT_EQ(SelectedRows(m_hMain), std::vector<int>{2}) << "the row stays selected";
    EXPECT_EQ(m_lpPage->m_Stored[3].m_strName, "名前3") << "the stored data waits for the commit";
    m_lpPage->CtrlsToData();
    EXPECT_EQ(m_lpPage->m_Stored[3].m_strName, "abc");

    // The separator shows the empty record.
    SelectRows(m_hPage, IDC_L_MAIN, {5});
    GetDlgItemTextA(m_hPage, IDC_L_NAME, buf, sizeof buf);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(m_lpPage->Main().GetCurIndex(), -1);
}

TEST_F(Lists, AcceleratorKeysRunTheirOperationOnlyWhileTheListHasTheFocus)
{
    Open(6, 4);
    cListPage& page = *m_lpPage;
    SetFocus(m_hMain);
    SelectRows(m_hPage, IDC_L_MAIN, {1});
    // With row 1 selected, the copy takes record 2. Each Press waits for the change it causes
    // before the next key is sent.
    Press({VK_CONTROL, 'C'}, [&] { return page.Main().GetClipboard().size() == 1; });
    EXPECT_EQ(Names(page.Main().GetClipboard()), "名前2");
    Press({VK_CONTROL, 'V'}, [&] { return page.m_MainWork.size() == 7; });
    // The paste inserts the copied record before the selected one, so 名前2 appears twice and the
    // count goes from 6 to 7.
    EXPECT_EQ(Names(page.m_MainWork), "先頭 名前1 名前2 名前2 名前3 名前4 名前5");
    Press({VK_CONTROL, 'X'}, [&] { return page.m_MainWork.size() == 6; });
    EXPECT_EQ(page.Main().GetLastOp(), kListCut);
    Press({VK_CONTROL, 'I'}, [&] { return page.m_MainWork.size() == 7; });
    EXPECT_EQ(page.Main().GetLastOp(), kListAdd) << "Ctrl+I adds in a main list";
    EXPECT_EQ(page.m_MainWork.back().m_strName, "");
    SelectRows(m_hPage, IDC_L_MAIN, {0});
    // Delete in a main list only empties the name of the selected record (row 0, so record 1), and
    // the count stays 7.
    Press({VK_DELETE}, [&] { return page.m_MainWork[1].m_strName.empty(); });
    EXPECT_EQ(page.Main().GetLastOp(), kListClear) << "Delete clears in a main list";
    EXPECT_EQ(page.m_MainWork.size(), 7u);

    SetFocus(m_hSub);
    SendMessageA(m_hSub, LB_SETCURSEL, 1, 0);
    SendMessageA(m_hPage, WM_COMMAND, MAKEWPARAM(IDC_L_SUB, LBN_SELCHANGE), reinterpret_cast<LPARAM>(m_hSub));
    Press({VK_CONTROL, 'I'}, [&] { return page.m_SubWork.size() == 5; });
    EXPECT_EQ(Names(page.m_SubWork), "先頭  名前1 名前2 名前3") << "Ctrl+I inserts in a sub-list";
    Press({VK_DELETE}, [&] { return page.m_SubWork.size() == 4; });
    EXPECT_EQ(page.Sub().GetLastOp(), kListDelete);
    EXPECT_EQ(Names(page.m_SubWork), "先頭 名前1 名前2 名前3");

    // Another control has the focus: the keys and the commands do nothing.
    SetFocus(GetDlgItem(m_hPage, IDC_L_COUNT));
    const std::string strMain = Names(page.m_MainWork), strSub = Names(page.m_SubWork);
    const size_t nCommands = page.m_Commands.size();
    Press({VK_CONTROL, 'X'});
    Press({VK_CONTROL, 'I'});
    Press({VK_DELETE});
    EXPECT_EQ(page.m_Commands.size(), nCommands) << "no accelerator was translated";
    // These are the command IDs of the first main set and the first sub set in the table below.
    // With the focus on the count button they must change neither list and cause no beep.
    for (u16 wId : {40009, 40002, 40033, 40008, 40032, 40043, 40041})
        SendMessageA(m_hPage, WM_COMMAND, wId, 0);
    EXPECT_EQ(Names(page.m_MainWork), strMain);
    EXPECT_EQ(Names(page.m_SubWork), strSub);
    EXPECT_EQ(FakeHost().m_nBeeps, 0);
}

TEST_F(Lists, OnAModalPageTheKeysReachTheListsThroughThePage)
{
    cListPage page(6, 4, kModeModal);
    auto keys = [](std::initializer_list<WORD> k) {
        return [k](HWND hDlg) {
            ThreadInput().Keys(hDlg, k);
            return true;
        };
    };
    auto until = [](std::function<bool()> done) { return [done](HWND) { return done(); }; };
    // The driver runs the steps in order while the modal loop runs. Each until step holds the
    // sequence until its count is reached, so a key never arrives before the earlier operation has
    // finished. In all there are 19 steps: two focus steps, eight pairs of keys and waits, and the
    // close.
    cStepDriver driver("リストのテスト", {
        [&](HWND hDlg) {
            SetFocus(GetDlgItem(hDlg, IDC_L_SUB));
            return true;
        },
        keys({VK_CONTROL, 'C'}),
        until([&] { return page.Sub().GetClipboard().size() == 1; }),
        keys({VK_CONTROL, 'I'}),
        until([&] { return page.m_SubWork.size() == 5; }),
        keys({VK_CONTROL, 'V'}),
        until([&] { return page.m_SubWork.size() == 6; }),
        keys({VK_CONTROL, VK_DELETE}),
        until([&] { return page.m_SubWork.size() == 5; }),
        keys({VK_DELETE}),
        until([&] { return page.m_SubWork.size() == 4; }),
        keys({VK_CONTROL, 'X'}),
        until([&] { return page.m_SubWork.size() == 3; }),
        [&](HWND hDlg) {
            SetFocus(GetDlgItem(hDlg, IDC_L_MAIN));
            return true;
        },
        keys({VK_CONTROL, 'I'}),
        until([&] { return page.m_MainWork.size() == 7; }),
        keys({VK_CONTROL, VK_DELETE}),
        until([&] { return page.Main().GetLastOp() == kListClear; }),
        [&](HWND hDlg) {
            PostMessageA(hDlg, WM_CLOSE, 0, 0);
            return true;
        },
    });
    page.DoModal(0);
    // Every step ran, including the WM_CLOSE that ended DoModal.
    EXPECT_EQ(driver.StepsDone(), 19u);
    EXPECT_EQ(Names(page.m_SubWork), "名前1 名前2 名前3") << "copy, insert, paste, Ctrl+Delete, Delete, cut";
    EXPECT_EQ(Names(page.Sub().GetClipboard()), "先頭");
    EXPECT_EQ(page.m_MainWork.size(), 7u) << "Ctrl+I adds in a main list";
    EXPECT_EQ(page.Main().GetLastOp(), kListClear) << "Ctrl+Delete clears in a main list";
    EXPECT_EQ(page.m_MainWork[1].m_strName, "名前1");
}

TEST_F(Lists, RightClickSelectsTheRowUnderTheMouseAndOpensItsPopup)
{
    Open(8, 20);
    cListPage& page = *m_lpPage;

    // A row far down the sub-list, where any guess at the row height misses.
    {
        // The sub-list's popup is cut, copy, paste, separator, insert, separator, delete. Down
        // presses skip the separators, so 5 presses reach "削除".
        cStepDriver popup(FindPopupMenu, {ChooseItem(5)});  // "削除"
        // Row 7 lies far below the top of a list with 21 rows, so a wrong row height would hit
        // another record.
        RightClick(m_hSub, Centre(RowRect(m_hSub, 7)), popup);
        ASSERT_TRUE(popup.Ran()) << "the popup opened";
    }
    EXPECT_EQ(page.m_hShownMenu, page.Sub().GetPopupMenu());
    Pump(1000, [&] { return page.m_SubWork.size() == 19; });
    EXPECT_EQ(page.m_SubWork.size(), 19u);
    EXPECT_EQ(std::count_if(page.m_SubWork.begin(), page.m_SubWork.end(),
                            [](const cPageRec& r) { return r.m_strName == "名前7"; }),
              0)
        << "the record under the mouse was deleted";
    // Record 7 "名前7" is gone, so 名前8 moves up to index 7 and the count drops from 20 to 19.
    EXPECT_EQ(page.m_SubWork[7].m_strName, "名前8");

    // Inside a multiple selection the selection stays; "データのクリア".
    SelectRows(m_hPage, IDC_L_MAIN, {1, 2, 4});
    {
        // The main list's popup is cut, copy, paste, separator, clear, so 4 presses reach
        // "データのクリア".
        cStepDriver popup(FindPopupMenu, {ChooseItem(4)});
        RightClick(m_hMain, Centre(RowRect(m_hMain, 2)), popup);
        ASSERT_TRUE(popup.Ran());
    }
    EXPECT_EQ(page.m_hShownMenu, page.Main().GetPopupMenu());
    Pump(1000, [&] { return page.m_MainWork[2].m_strName.empty(); });
    // Rows 1, 2 and 4 are records 2, 3 and 5, so those three names are emptied and the rest stay
    // in place.
    EXPECT_EQ(Names(page.m_MainWork), "先頭 名前1   名前4  名前6 名前7");
    EXPECT_EQ(SelectedRows(m_hMain), (std::vector<int>{1, 2, 4}));

    // Outside it only that row; the popup closed without a choice.
    {
        cStepDriver popup(FindPopupMenu, {ChooseItem(0)});
        // Row 5, outside the selection, replaces it. With ChooseItem(0) the menu closes without a
        // command, so no record changes.
        RightClick(m_hMain, Centre(RowRect(m_hMain, 5)), popup);
        ASSERT_TRUE(popup.Ran());
    }
    EXPECT_EQ(SelectedRows(m_hMain), std::vector<int>{5});
    EXPECT_EQ(page.m_MainEdit.m_strName, "名前6");
    char buf[64] = "";
    GetDlgItemTextA(m_hPage, IDC_L_NAME, buf, sizeof buf);
    EXPECT_STREQ(buf, "名前6") << "the page's controls show the clicked record";
    EXPECT_EQ(Names(page.m_MainWork), "先頭 名前1   名前4  名前6 名前7");
}

// A right click on a list is a press and a release of the right button on
// that list. The button pressed outside every window of the program, on the
// page's button or on the other list, carried over a row of the main list
// and let go there, opens no menu and selects nothing; the release of a
// press that never reached the page neither, after a right click on the
// list has opened its menu.
TEST_F(Lists, ARightReleaseWhosePressWentElsewhereOpensNoMenu)
{
    Open(8, 5);
    cListPage& page = *m_lpPage;
    SelectRows(m_hPage, IDC_L_MAIN, {1});
    {
        cStepDriver popup(FindPopupMenu, {ChooseItem(0)});
        RightClick(m_hSub, Centre(RowRect(m_hSub, 2)), popup);
        ASSERT_TRUE(popup.Ran()) << "a right click on the other list";
    }
    // A point just inside the screen's bottom-right corner. The test needs it to hit the desktop
    // itself, so that a press there reaches no window of the program.
    const POINT ptDesktop = {GetSystemMetrics(SM_CXSCREEN) - 8, GetSystemMetrics(SM_CYSCREEN) - 8};
    ASSERT_EQ(WindowFromPoint(ptDesktop), GetDesktopWindow()) << "a window covers the screen's corner";
    RECT rcCount = {};
    GetWindowRect(GetDlgItem(m_hPage, IDC_L_COUNT), &rcCount);
    const struct {
        const char* lpWhere;
        HWND hPressed;
        POINT pt;
    } presses[] = {
        {"outside every window", GetDesktopWindow(), ptDesktop},
        {"on the data count button", GetDlgItem(m_hPage, IDC_L_COUNT), Centre(rcCount)},
        {"on the other list", m_hSub, Centre(RowRect(m_hSub, 3))},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.lpWhere);
        // Index 1 counts releases of the right button. The count is noted before each press so the
        // wait below can tell that this release arrived.
        const u32 dwReleases = ThreadButtonCounts().adwRelease[1];
        // If a menu did open, this step closes it with EndMenu, so a failure does not leave the
        // loop stuck in a menu.
        cStepDriver popup(FindPopupMenu, {[](HWND) { return EndMenu() != FALSE; }});
        ASSERT_TRUE(ThreadInput().MoveTo(p.hPressed, p.pt));
        ASSERT_TRUE(ThreadInput().Button(p.hPressed, MOUSEEVENTF_RIGHTDOWN));
        PumpFrames(60);
        // The button stays held while the pointer moves onto row 4 of the main list, and is let go
        // there.
        ThreadInput().MoveHeld(Centre(RowRect(m_hMain, 4)));
        PumpFrames(60);
        ThreadInput().Button(m_hMain, MOUSEEVENTF_RIGHTUP);
        PumpFrames(kWaitLimitMs, [&] { return ThreadButtonCounts().adwRelease[1] != dwReleases; });
        ASSERT_NE(ThreadButtonCounts().adwRelease[1], dwReleases) << "the release reached the page";
        PumpFrames(300, [&] { return popup.Ran(); });
        EXPECT_FALSE(popup.Ran()) << "a menu opened";
        // Row 1 (record 2) was selected before the loop, and it must still be selected after each
        // press.
        EXPECT_EQ(SelectedRows(m_hMain), std::vector<int>{1});
        EXPECT_EQ(page.m_MainEdit.m_strName, "名前2");
    }
}

TEST_F(Lists, SelectAtPointTakesTheRowFromTheListBoxsOwnRowHeight)
{
    Open(3, 30);
    cCtrlList<cPageRec>& sub = m_lpPage->Sub();
    // The list is scrolled so that row 4 is the top visible row. A row number taken from the
    // window's top edge alone would then be wrong by four rows.
    SendMessageA(m_hSub, LB_SETTOPINDEX, 4, 0);
    RECT rc;
    GetWindowRect(m_hSub, &rc);
    // The points are in screen coordinates: one pixel below the window's top edge lands in the top
    // visible row.
    EXPECT_EQ(sub.SelectAtPoint({rc.left + 10, rc.top + 1}), 1);
    EXPECT_EQ(sub.GetCurSel(), 4) << "1 pixel below the top edge: the top visible row";
    const RECT rcRow = RowRect(m_hSub, 9);
    // The bottom pixel of row 9's rectangle still belongs to row 9. A hit also gives the list the
    // focus.
    EXPECT_EQ(sub.SelectAtPoint({rcRow.left + 5, rcRow.bottom - 1}), 1);
    EXPECT_EQ(sub.GetCurSel(), 9);
    EXPECT_EQ(GetFocus(), m_hSub);
    EXPECT_EQ(sub.SelectAtPoint({rc.right + 5, rc.top + 5}), 0) << "outside the list";

    Open(3, 2);
    GetWindowRect(m_hSub, &rc);
    // Two records and the separator fill only the top of the list, so a point near its bottom hits
    // no row and returns 0.
    EXPECT_EQ(m_lpPage->Sub().SelectAtPoint({rc.left + 10, rc.bottom - 3}), 0) << "below the last row";
}

TEST_F(Lists, DataCountGoesThroughTheValueDialog)
{
    Open(6, 0);
    // The driver types "12" into the value dialog and presses OK while the count button's command
    // runs that dialog.
    cModalDriver driver("データ数", [](HWND hDlg) {
        HWND hEdit = GetDlgItem(hDlg, IDC_INPUT_EDIT);
        SendMessageA(hEdit, EM_SETSEL, 0, -1);
        for (char c : std::string("12")) SendMessageA(hEdit, WM_CHAR, static_cast<u8>(c), 1);
        SendMessageA(hDlg, WM_COMMAND, IDC_OK, 0);
    });
    SendMessageA(m_hPage, WM_COMMAND, MAKEWPARAM(IDC_L_COUNT, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(m_hPage, IDC_L_COUNT)));
    EXPECT_TRUE(driver.Ran());
    EXPECT_EQ(m_lpPage->m_MainWork.size(), 13u) << "record 0 and twelve data records";
    EXPECT_EQ(RowCount(m_hMain), 13);
    // The count 12 is the number of data records: record 0 plus twelve makes 13 rows. The new
    // records have empty names, so row 11 (record 12) reads "12 ".
    EXPECT_EQ(ListRowText(m_hMain, 11), "12 ");

    cModalDriver cancel("データ数", [](HWND hDlg) { SendMessageA(hDlg, WM_COMMAND, IDC_CANCEL, 0); });
    SendMessageA(m_hPage, WM_COMMAND, MAKEWPARAM(IDC_L_COUNT, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(m_hPage, IDC_L_COUNT)));
    EXPECT_TRUE(cancel.Ran());
    // A cancelled value dialog leaves the count as it was.
    EXPECT_EQ(m_lpPage->m_MainWork.size(), 13u);
}

// The keys of a table: (key, Ctrl, command).
struct cAccelKey {
    WORD wKey;
    bool bCtrl;
    WORD wCmd;
};
std::vector<cAccelKey> ListKeys(WORD x, WORD c, WORD v, WORD i, WORD del)
{
    // The order is fixed: cut, copy, paste, the add or insert key, then Delete without Ctrl. Only
    // the command IDs differ from set to set.
    return {{'X', true, x}, {'C', true, c}, {'V', true, v}, {'I', true, i}, {VK_DELETE, false, del}};
}

TEST_F(Lists, EveryListSetLoadsItsAcceleratorsAndPopupMenu)
{
    Open(3, 3);
    cCtrlList<cPageRec>& list = m_lpPage->Sub();
    const struct {
        u32 dwKind, dwSet;
        u16 wAccel, wMenu;
        std::vector<cAccelKey> keys;
        // Separators have ID 0 and empty text.
        std::vector<std::pair<u16, const char*>> items;  // 0: a separator
        // The total number of entries in the set's accelerator table, which holds more keys than
        // the five checked here.
        size_t nAccelEntries;
    } sets[] = {
        {0, 1, IDR_ACCEL_MAIN1, IDR_MENU_LIST_MAIN1, ListKeys(40009, 40001, 40007, 40002, 40008),
         {{40038, "切り取り"}, {40039, "コピー"}, {40040, "貼り付け"}, {0, ""}, {40041, "データのクリア"}}, 15},
        {0, 2, IDR_ACCEL_MAIN2, IDR_MENU_LIST_MAIN2, ListKeys(40019, 40012, 40017, 40013, 40018),
         {{40103, "切り取り"}, {40104, "コピー"}, {40105, "貼り付け"}, {0, ""}, {40113, "データのクリア"}}, 12},
        {0, 3, IDR_ACCEL_MAIN3, IDR_MENU_LIST_MAIN3, ListKeys(40029, 40022, 40027, 40023, 40028),
         {{40108, "切り取り"}, {40109, "コピー"}, {40110, "貼り付け"}, {0, ""}, {40114, "データのクリア"}}, 12},
        {0, 4, IDR_ACCEL_MAIN4, IDR_MENU_LIST_MAIN4, ListKeys(40098, 40091, 40096, 40092, 40097),
         {{40115, "切り取り"}, {40116, "コピー"}, {40117, "貼り付け"}, {0, ""}, {40118, "データのクリア"}}, 12},
        {1, 1, IDR_ACCEL_SUB1, IDR_MENU_LIST_SUB1, ListKeys(40009, 40001, 40007, 40033, 40032),
         {{40038, "切り取り"}, {40039, "コピー"}, {40040, "貼り付け"}, {0, ""}, {40042, "新規挿入"}, {0, ""},
          {40043, "削除"}}, 12},
        {1, 2, IDR_ACCEL_SUB2, IDR_MENU_LIST_SUB2, ListKeys(40019, 40012, 40017, 40034, 40035),
         {{40103, "切り取り"}, {40104, "コピー"}, {40105, "貼り付け"}, {0, ""}, {40106, "新規挿入"}, {0, ""},
          {40107, "削除"}}, 10},
        {1, 3, IDR_ACCEL_SUB3, IDR_MENU_LIST_SUB3, ListKeys(40029, 40022, 40027, 40036, 40037),
         {{40108, "切り取り"}, {40109, "コピー"}, {40110, "貼り付け"}, {0, ""}, {40111, "新規挿入"}, {0, ""},
          {40112, "削除"}}, 10},
        {1, 4, IDR_ACCEL_SUB4, IDR_MENU_LIST_SUB4, ListKeys(40098, 40091, 40096, 40101, 40102),
         {{40115, "切り取り"}, {40116, "コピー"}, {40117, "貼り付け"}, {0, ""}, {40119, "新規挿入"}, {0, ""},
          {40120, "削除"}}, 10},
    };
    for (const auto& s : sets) {
        SCOPED_TRACE(::testing::Message() << "kind " << s.dwKind << " set " << s.dwSet);
        EXPECT_EQ(list.SetAccelMenu(s.wAccel, s.wMenu, s.dwKind, s.dwSet), 1);
        cListCommandIds accel, popup;
        // ListCommandSet gives the expected accelerator and popup IDs of the kind and set, and
        // SetAccelMenu must have copied every operation's ID.
        ASSERT_TRUE(ListCommandSet(s.dwKind, s.dwSet, accel, popup));
        for (int i = 0; i < kListCommandOps; ++i) {
            EXPECT_EQ(list.GetAccelIds().aw[i], accel.aw[i]);
            EXPECT_EQ(list.GetPopupIds().aw[i], popup.aw[i]);
        }
        // The table as registered for the list window.
        const auto& accels = m_lpPage->GetAccelerators();
        ASSERT_FALSE(accels.empty());
        // The page keeps the tables it registered with their windows, and the last one added must
        // belong to the sub-list.
        EXPECT_EQ(accels.back().second, m_hSub);
        // The first call, with no buffer, returns the number of entries, which sizes the vector
        // for the second call.
        std::vector<ACCEL> entries(static_cast<size_t>(CopyAcceleratorTableA(accels.back().first, nullptr, 0)));
        CopyAcceleratorTableA(accels.back().first, entries.data(), static_cast<int>(entries.size()));
        EXPECT_EQ(entries.size(), s.nAccelEntries);
        for (const cAccelKey& k : s.keys) {
            const BYTE fWant = FVIRTKEY | FNOINVERT | (k.bCtrl ? FCONTROL : 0);
            EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [&](const ACCEL& a) {
                // Bit 0x80 of fVirt is masked off before the flags are compared, so only the
                // virtual-key, no-invert and Ctrl bits count.
                return a.key == k.wKey && (a.fVirt & ~0x80) == fWant && a.cmd == k.wCmd;
            })) << "key " << k.wKey << " -> " << k.wCmd;
        }
        HMENU hMenu = list.GetPopupMenu();
        ASSERT_TRUE(hMenu);
        ASSERT_EQ(GetMenuItemCount(hMenu), static_cast<int>(s.items.size()));
        for (size_t i = 0; i < s.items.size(); ++i) {
            EXPECT_EQ(static_cast<u16>(GetMenuItemID(hMenu, static_cast<int>(i))), s.items[i].first);
            char buf[64] = "";
            GetMenuStringA(hMenu, static_cast<UINT>(i), buf, sizeof buf, MF_BYPOSITION);
            EXPECT_STREQ(buf, s.items[i].second);
        }
    }

    // No such set: the IDs stay, and only the debug flag shows the message.
    const cListCommandIds before = list.GetAccelIds();
    // Set 5 does not exist for kind 1, so the call returns 0 and shows no message while the debug
    // flag is off.
    EXPECT_EQ(list.SetAccelMenu(IDR_ACCEL_SUB1, IDR_MENU_LIST_SUB1, 1, 5), 0);
    EXPECT_EQ(list.GetAccelIds().aw[0], before.aw[0]);
    EXPECT_TRUE(FakeHost().m_Messages.empty());
    // With the debug flag on, each failed load shows one message. The flag is turned off again
    // before the checks, so later tests stay quiet.
    InitErrLog(1, "EC_Editor.txt");
    EXPECT_EQ(list.LoadAccelSet(IDR_ACCEL_SUB1, 2, 1), 0);
    EXPECT_EQ(list.LoadPopupSet(IDR_MENU_LIST_SUB1, 2, 1), 0);
    InitErrLog(0, "EC_Editor.txt");
    ASSERT_EQ(FakeHost().m_Messages.size(), 2u);
    EXPECT_EQ(FakeHost().m_Messages[0].strText, "アクセラレータのIDが用意されていません！");
    EXPECT_EQ(FakeHost().m_Messages[1].strText, "ポップアップメニューのIDが用意されていません！");
    EXPECT_FALSE(IsFatalError());
    EXPECT_TRUE(list.GetPopupMenu()) << "the menu is loaded all the same";
}

// Stands in for the condition chooser: OK writes into the record.
class cTestChooser : public cDlgBase {
public:
    cTestChooser(const cEntryDlgArgs& args)
        : cDlgBase(args.wDlgId, args.lpOwner, kModeModal, args.lpRegistry, args.lpAnchor, args.bAnchorFlag),
          m_Args(args)
    {
    }
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        // The default handling runs first. WM_CLOSE then ends the dialog with 0, as Cancel does.
        LRESULT lResult = DefaultProc(hWnd, uMsg, wParam, lParam);
        if (uMsg == WM_CLOSE) Close(0);
        return lResult;
    }
    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        cDlgBase::OnCommand(wParam, lParam);
        if (LOWORD(wParam) == IDC_OK) {
            // OK writes a fixed name into the record that the chooser was given, then closes with
            // 1, so the caller's result and the refilled row show the choice.
            static_cast<cPageRec*>(m_Args.lpRecord)->m_strName = "選んだ";
            Close(1);
        } else if (LOWORD(wParam) == IDC_CANCEL) {
            Close(0);
        }
    }
    void OnDraw() override {}
    cEntryDlgArgs m_Args;
};

TEST_F(Lists, EditEntryRunsTheChooserOnTheRecordWithTheOtherWindowsDisabled)
{
    Open(3, 4);
    cListPage& page = *m_lpPage;
    std::vector<cEntryDlgArgs> seen;
    // The factory stands in for the real chooser and records the arguments of each call, which the
    // test checks after the run.
    SetCondEntryFactory([&](const cEntryDlgArgs& args) {
        seen.push_back(args);
        return new cTestChooser(args);
    });
    SendMessageA(m_hSub, LB_SETCURSEL, 2, 0);
    SendMessageA(m_hPage, WM_COMMAND, MAKEWPARAM(IDC_L_SUB, LBN_SELCHANGE), reinterpret_cast<LPARAM>(m_hSub));

    cDlgBase* lpRunning = nullptr;
    bool bPageEnabled = true, bSlotSet = false;
    cModalDriver ok("条件の選択", [&](HWND hDlg) {
        bPageEnabled = IsWindowEnabled(m_hPage) != 0;
        bSlotSet = lpRunning && lpRunning->GetHwnd() == hDlg;
        SendMessageA(hDlg, WM_COMMAND, IDC_OK, 0);
    });
    // The first argument is the slot that holds the running dialog. The driver checks that the
    // slot points at the open chooser and that the page is disabled while it runs (hide mode 2).
    EXPECT_EQ(page.Sub().EditEntry(&lpRunning, IDD_TEST_CHOOSER, &page.m_SubWork[2], &g_WndList, 2, 1, nullptr), 1);
    EXPECT_TRUE(ok.Ran());
    EXPECT_FALSE(bPageEnabled) << "hide mode 2 disables the registered windows";
    EXPECT_TRUE(bSlotSet) << "the caller reaches the running chooser";
    // After the run the slot is cleared and the page is enabled again.
    EXPECT_EQ(lpRunning, nullptr);
    EXPECT_TRUE(IsWindowEnabled(m_hPage));
    EXPECT_EQ(ListRowText(m_hSub, 2), "選んだ") << "the rows were refilled";
    EXPECT_EQ(page.Sub().GetLastOp(), kListEdit);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].lpOwner, &page);
    EXPECT_EQ(seen[0].lpAnchor, &page.Sub()) << "anchored at the list with the flag";
    EXPECT_EQ(seen[0].bAnchorFlag, 1u);

    cModalDriver cancel("条件の選択", [](HWND hDlg) { SendMessageA(hDlg, WM_CLOSE, 0, 0); });
    // Without a slot and with an explicit anchor, the chooser is anchored at that control. Closing
    // the window returns 0 and leaves record 1 unchanged.
    EXPECT_EQ(page.Sub().EditEntry(nullptr, IDD_TEST_CHOOSER, &page.m_SubWork[1], &g_WndList, 0, 0, &page.Main()), 0);
    EXPECT_TRUE(cancel.Ran());
    EXPECT_EQ(seen.back().lpAnchor, &page.Main());
    EXPECT_EQ(page.m_SubWork[1].m_strName, "名前1");

    // On the separator there is no record to edit.
    SendMessageA(m_hSub, LB_SETCURSEL, 4, 0);
    SendMessageA(m_hPage, WM_COMMAND, MAKEWPARAM(IDC_L_SUB, LBN_SELCHANGE), reinterpret_cast<LPARAM>(m_hSub));
    // No record is selected, so EditEntry returns 0 without calling the factory; seen stays at the
    // two earlier calls.
    EXPECT_EQ(page.Sub().EditEntry(nullptr, IDD_TEST_CHOOSER, nullptr, &g_WndList, 0, 0, nullptr), 0);
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
