/*
 * Drives the database window the way a user would, by sending the window messages that clicks,
 * typing and sheet buttons produce, then pumping the message loop so the sheet and its pages react
 * before the test looks. SetUp resets project data and makes the data and database folders. Open
 * has to run first, because Page, Apply and Finish all go through the sheet handle that only
 * exists once the stage window has opened the database window.
 */
#include "db_fixture.h"

#include "app/file_system.h"

void cDatabaseTest::SetUp()
{
    cEditorWindowsTest::SetUp();
    ResetProjectData();
    FileSystem().MakeFolder("data");
    FileSystem().MakeFolder("data\\database");
}

void cDatabaseTest::Open()
{
    // The same menu command the stage window's menu sends.
    SendMessageA(StageWnd()->GetHwnd(), WM_COMMAND, kCmdDatabase, 0);
    ASSERT_TRUE(Wnd() && Sheet());
    Pump(30);
}

HWND cDatabaseTest::Page(int nPage)
{
    SendMessageA(Sheet(), PSM_SETCURSEL, static_cast<WPARAM>(nPage), 0);
    Pump(20);
    // Asked only after pumping, since the sheet makes a page the first time it is shown.
    return reinterpret_cast<HWND>(SendMessageA(Sheet(), PSM_GETCURRENTPAGEHWND, 0, 0));
}

void cDatabaseTest::Apply()
{
    SendMessageA(Sheet(), PSM_APPLY, 0, 0);
    Pump(20);
}

void cDatabaseTest::Finish(int nButton)
{
    SendMessageA(Sheet(), PSM_PRESSBUTTON, static_cast<WPARAM>(nButton), 0);
    // The registry looks for finished sheets as messages pass.
    for (int i = 0; i < 20 && StageWnd()->m_lpDatabaseWnd; ++i) {
        PostMessageA(StageWnd()->GetHwnd(), WM_NULL, 0, 0);
        Pump(10);
    }
}

std::vector<std::string> cDatabaseTest::Rows(HWND hPage, int nList)
{
    std::vector<std::string> rows;
    HWND hList = GetDlgItem(hPage, nList);
    const int nCount = static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < nCount; ++i) {
        char sz[300] = "";
        SendMessageA(hList, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(sz));
        rows.push_back(sz);
    }
    return rows;
}

void cDatabaseTest::Select(HWND hPage, int nList, int nRow)
{
    HWND hList = GetDlgItem(hPage, nList);
    SetFocus(hList);
    // A wParam of FALSE with -1 deselects every row, so nRow ends up as the only selection.
    SendMessageA(hList, LB_SETSEL, FALSE, -1);
    SendMessageA(hList, LB_SETSEL, TRUE, nRow);
    SendMessageA(hList, LB_SETCARETINDEX, static_cast<WPARAM>(nRow), 0);
    SendMessageA(hList, LB_SETANCHORINDEX, static_cast<WPARAM>(nRow), 0);
    // Setting the selection by message sends no notification, so LBN_SELCHANGE is sent to the page
    // by hand.
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
}

void cDatabaseTest::Click(HWND hPage, int nId) { SendMessageA(GetDlgItem(hPage, nId), BM_CLICK, 0, 0); }

void cDatabaseTest::Type(HWND hPage, int nId, const std::string& strText)
{
    SetDlgItemTextA(hPage, nId, strText.c_str());
}

void cDatabaseTest::ListCommand(HWND hPage, int nList, u16 wCommand)
{
    // Focus comes first so the command arrives as it would from the focused list.
    SetFocus(GetDlgItem(hPage, nList));
    SendMessageA(hPage, WM_COMMAND, wCommand, 0);
}

void cDatabaseTest::SetCount(HWND hPage, int nCount)
{
    // The driver must exist before the click, because the click opens the count dialog and returns
    // only after it closes.
    cModalDriver answer("データ数", [nCount](HWND hDlg) {
        SetDlgItemTextA(hDlg, 1003, std::to_string(nCount).c_str());
        ClickButton(hDlg, 1000);
    });
    Click(hPage, IDC_DB_COUNT);
    EXPECT_TRUE(answer.Ran()) << "the count was asked for";
}
