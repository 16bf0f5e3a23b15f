// The window registry: modeless property sheets that finish are deleted
// with no stale entry, all windows are hidden, shown, disabled and enabled
// at once, and accelerators reach the right window.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/log.h"
#include "framework/wnd_group.h"
#include "win_test_util.h"

namespace {

class Registry : public cWinTest {};

// Object counts of this process as the system reports them.
struct cGuiCounts {
    DWORD dwGdi = 0;
    DWORD dwUser = 0;
    DWORD dwGdiError = 0;
};
cGuiCounts GuiCounts()
{
    cGuiCounts c;
    SetLastError(0);
    c.dwGdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    c.dwGdiError = GetLastError();
    c.dwUser = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    return c;
}

// One sheet from creation to its end by OK; its group must be deleted
// through the owner's field and leave nothing listed.
void RunSheetOnce(cTestDlg& owner, int& nDeletedPages)
{
    cWndGroup* lpGroup = new cTestGroup(&owner, &g_WndList, {IDD_TEST_PAGE1, IDD_TEST_PAGE2}, &nDeletedPages);
    cWndGroup* lpField = lpGroup;
    g_WndList.AddGroup(lpGroup, &lpField);
    ASSERT_TRUE(lpGroup->Run());
    lpGroup->SetCurPage(1);  // the second page is made and set up too
    ASSERT_EQ(lpGroup->GetCurPage(), 1);
    ASSERT_EQ(g_WndList.WndCount(), 3u) << "the owner and both pages";
    const int nBefore = nDeletedPages;
    PostMessageA(lpGroup->GetSheetHwnd(), PSM_PRESSBUTTON, PSBTN_OK, 0);
    Pump(2000, [&] { return lpField == nullptr; });
    ASSERT_EQ(lpField, nullptr) << "the finished sheet's group is deleted";
    EXPECT_EQ(nDeletedPages, nBefore + 2);
    EXPECT_EQ(g_WndList.WndCount(), 1u);
    EXPECT_EQ(g_WndList.GroupCount(), 0u);
}

TEST_F(Registry, FinishedSheetsAreDeletedWithNoStaleEntryAndNothingLeaks)
{
    cTestDlg owner;
    owner.Create(0, true);
    int nDeletedPages = 0;
    for (int i = 0; i < 10 && !HasFatalFailure(); ++i) RunSheetOnce(owner, nDeletedPages);  // warm-up
    const cGuiCounts before = GuiCounts();
    const int nWindowsBefore = CountThreadWindows();
    for (int i = 0; i < 200 && !HasFatalFailure(); ++i) RunSheetOnce(owner, nDeletedPages);
    const cGuiCounts after = GuiCounts();
    EXPECT_EQ(nDeletedPages, 420);
    EXPECT_EQ(CountThreadWindows(), nWindowsBefore);
    EXPECT_EQ(g_WndList.WndCount(), 1u);
    if (before.dwGdi == 0 && after.dwGdi == 0) {
        // Wine answers GetGuiResources with 0 (not implemented).
        RecordProperty("GetGuiResources", "not supported");
        std::printf("GetGuiResources gives 0 here (error %lu): object counts not measurable\n", before.dwGdiError);
    } else {
        EXPECT_LE(after.dwGdi, before.dwGdi + 2);
        EXPECT_LE(after.dwUser, before.dwUser + 2);
    }
    owner.Close(0);
}

TEST_F(Registry, SheetPagesAreScaledByTheSheetRate)
{
    SIZE sizes[2];
    const double rates[2] = {1.0, 1.5};
    for (int i = 0; i < 2; ++i) {
        g_SheetRate.dX = rates[i];
        g_SheetRate.dY = rates[i];
        cWndGroup* lpField = new cTestGroup(nullptr, &g_WndList, {IDD_TEST_PAGE1});
        g_WndList.AddGroup(lpField, &lpField);
        ASSERT_TRUE(lpField->Run());
        RECT rc;
        GetWindowRect(static_cast<cTestGroup*>(lpField)->Page(0)->GetHwnd(), &rc);
        sizes[i] = {rc.right - rc.left, rc.bottom - rc.top};
        delete lpField;
    }
    g_SheetRate = cSheetRate();
    EXPECT_GT(sizes[1].cx, sizes[0].cx * 13 / 10);
    EXPECT_GT(sizes[1].cy, sizes[0].cy * 13 / 10);
}

TEST_F(Registry, SheetWithoutItsTemplateFailsLoudly)
{
    cTestDlg owner;
    owner.Create(0, true);
    cWndGroup* lpField = new cTestGroup(&owner, &g_WndList, {2999});
    g_WndList.AddGroup(lpField, &lpField);
    EXPECT_FALSE(lpField->Run());
    ASSERT_FALSE(FakeHost().m_Messages.empty());
    EXPECT_EQ(FakeHost().m_Messages[0].strText, "ウインドウの生成に失敗！");
    EXPECT_TRUE(IsFatalError());
    delete lpField;
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, owner.GetHwnd(), WM_CLOSE, WM_CLOSE, PM_REMOVE)) << "the owner is asked to close";
    owner.Close(0);
}

TEST_F(Registry, AllAtOnceReachesEveryWindowAndSheet)
{
    cTestDlg a, b, c;
    for (cTestDlg* d : {&a, &b, &c}) d->Create(0, true);
    cWndGroup* lpField = new cTestGroup(&a, &g_WndList, {IDD_TEST_PAGE1, IDD_TEST_PAGE2});
    g_WndList.AddGroup(lpField, &lpField);
    ASSERT_TRUE(lpField->Run());
    cTestGroup* lpGroup = static_cast<cTestGroup*>(lpField);
    HWND hSheet = lpGroup->GetSheetHwnd();
    HWND hPage = lpGroup->Page(0)->GetHwnd();
    std::vector<HWND> tops = {a.GetHwnd(), b.GetHwnd(), c.GetHwnd(), hSheet};

    g_WndList.ShowAll(false);
    for (HWND h : tops) EXPECT_FALSE(IsWindowVisible(h));
    EXPECT_FALSE(IsWindowVisible(hPage));
    g_WndList.ShowAll(true);
    for (HWND h : tops) EXPECT_TRUE(IsWindowVisible(h));
    EXPECT_TRUE(IsWindowVisible(hPage));
    EXPECT_FALSE(lpGroup->Page(1)->GetHwnd() && IsWindowVisible(lpGroup->Page(1)->GetHwnd()))
        << "a page behind the current one stays hidden";

    g_WndList.EnableAll(false);
    for (HWND h : tops) EXPECT_FALSE(IsWindowEnabled(h));
    EXPECT_FALSE(IsWindowEnabled(hPage));
    g_WndList.EnableAll(true);
    for (HWND h : tops) EXPECT_TRUE(IsWindowEnabled(h));
    EXPECT_TRUE(IsWindowEnabled(hPage));

    delete lpField;
    EXPECT_EQ(g_WndList.GroupCount(), 0u);
    for (cTestDlg* d : {&a, &b, &c}) d->Close(0);
}

// A key message as the loop would take it from the queue.
MSG KeyDown(HWND hWnd, WPARAM vk)
{
    MSG msg = {};
    msg.hwnd = hWnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = vk;
    msg.lParam = 1;
    msg.time = GetTickCount();
    return msg;
}

TEST_F(Registry, AcceleratorsReachTheActiveWindowAndTheFocusedControl)
{
    cTestDlg a, b;
    a.m_OnInit = [](cTestDlg& d) {
        d.AddAccelerator(d.GetHwnd(), IDR_ACCEL_A);
        d.AddAccelerator(GetDlgItem(d.GetHwnd(), IDC_T_TEXT), IDR_ACCEL_EDIT);
    };
    b.m_OnInit = [](cTestDlg& d) { d.AddAccelerator(d.GetHwnd(), IDR_ACCEL_B); };
    a.Create(0, true);
    b.Create(0, true);

    // A translated key is consumed; any other key of a dialog is consumed
    // too, by the dialog navigation that follows.
    struct {
        cTestDlg* lpActive;
        int nFocus;  // control of the active dialog with the focus
        WPARAM vk;
        u16 wCommandA, wCommandB;
    } cases[] = {
        {&a, IDC_T_INT, VK_F5, ID_CMD_A, 0},
        {&b, IDC_T_INT, VK_F5, 0, ID_CMD_B},
        {&a, IDC_T_TEXT, VK_F6, ID_CMD_EDIT, 0},
        {&a, IDC_T_INT, VK_F6, 0, 0},  // the edit's table needs the edit focused
        {&b, IDC_T_TEXT, VK_F6, 0, 0},
    };
    for (const auto& c : cases) {
        Activate(c.lpActive->GetHwnd());
        SetFocus(GetDlgItem(c.lpActive->GetHwnd(), c.nFocus));
        ASSERT_EQ(GetActiveWindow(), c.lpActive->GetHwnd());
        a.m_Commands.clear();
        b.m_Commands.clear();
        MSG msg = KeyDown(GetFocus(), c.vk);
        EXPECT_TRUE(g_WndList.PreTranslate(&msg)) << c.vk;
        std::vector<u16> none;
        EXPECT_EQ(a.m_Commands, c.wCommandA ? std::vector<u16>{c.wCommandA} : none);
        EXPECT_EQ(b.m_Commands, c.wCommandB ? std::vector<u16>{c.wCommandB} : none);
    }
    a.Close(0);
    b.Close(0);
}

// The key messages a control of the dialog got.
LRESULT CALLBACK RecordKeyMessages(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR dwData)
{
    if (uMsg >= WM_KEYFIRST && uMsg <= WM_KEYLAST) {
        reinterpret_cast<std::vector<std::pair<UINT, WPARAM>>*>(dwData)->emplace_back(uMsg, wParam);
        // Alt and Alt+F4 would open the system menu or close the dialog.
        if (uMsg == WM_SYSKEYDOWN || uMsg == WM_SYSKEYUP || uMsg == WM_SYSCHAR) return 0;
    }
    return DefSubclassProc(hWnd, uMsg, wParam, lParam);
}

// A key read while the focus was on a control that is out of reach (shown
// no more) goes to the control the focus is moved to, whatever the key:
// none is lost, so that the user need not press it again.
TEST_F(Registry, AKeyForAControlOutOfReachGoesToTheFocusInReach)
{
    cTestDlg dlg;
    dlg.Create(0, true);
    const HWND hDlg = dlg.GetHwnd();
    Activate(hDlg);
    const HWND hFirst = GetDlgItem(hDlg, IDC_T_INT), hHidden = GetDlgItem(hDlg, IDC_T_TEXT);
    std::vector<std::pair<UINT, WPARAM>> got;
    ASSERT_TRUE(SetWindowSubclass(hFirst, RecordKeyMessages, 1, reinterpret_cast<DWORD_PTR>(&got)));
    const struct {
        const char* lpWhat;
        UINT uMsg;
        WPARAM wParam;
        LPARAM lParam;
    } cases[] = {
        {"a letter", WM_KEYDOWN, 'Q', 1},
        {"its character", WM_CHAR, 'q', 1},
        {"a letter let go", WM_KEYUP, 'Q', static_cast<LPARAM>(0xC0000001u)},
        {"Alt", WM_SYSKEYDOWN, VK_MENU, static_cast<LPARAM>(0x20000001u)},
        {"Alt let go", WM_SYSKEYUP, VK_MENU, static_cast<LPARAM>(0xC0000001u)},
        {"Alt+F4", WM_SYSKEYDOWN, VK_F4, static_cast<LPARAM>(0x20000001u)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        ShowWindow(hHidden, SW_SHOW);
        SetWindowTextA(hFirst, "");
        SetFocus(hHidden);
        ShowWindow(hHidden, SW_HIDE);
        SetFocus(hHidden);
        ASSERT_EQ(GetFocus(), hHidden);
        got.clear();
        MSG msg = {hHidden, c.uMsg, c.wParam, c.lParam, GetTickCount(), {}};
        if (!g_WndList.PreTranslate(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Pump(100);
        EXPECT_EQ(GetFocus(), hFirst);
        // A letter's character follows it.
        if (got.empty()) {
            ADD_FAILURE() << "the key went nowhere";
            continue;
        }
        EXPECT_EQ(got.front(), std::make_pair(c.uMsg, c.wParam));
    }
    // The characters typed reached the field the focus went to: a
    // double-byte one whole, its trail byte taken from the hidden
    // control's queue along with its lead byte. (Subclassed, the field
    // would take it byte by byte.)
    RemoveWindowSubclass(hFirst, RecordKeyMessages, 1);
    SetFocus(hHidden);
    MSG msg = {hHidden, WM_CHAR, 'z', 1, GetTickCount(), {}};
    if (!g_WndList.PreTranslate(&msg)) DispatchMessageA(&msg);
    SetFocus(hHidden);
    PostMessageA(hHidden, WM_CHAR, 0xA2, 1);
    msg = {hHidden, WM_CHAR, 0x82, 1, GetTickCount(), {}};
    if (!g_WndList.PreTranslate(&msg)) DispatchMessageA(&msg);
    Pump(100);
    char szText[8] = "";
    GetWindowTextA(hFirst, szText, sizeof szText);
    EXPECT_STREQ(szText, "z\x82\xa2") << "z and the one character";
    GetWindowTextA(hHidden, szText, sizeof szText);
    EXPECT_STREQ(szText, "");
    dlg.Close(0);
}

// A key read for a hidden control whose window the user no longer types
// into goes nowhere: not to the focus of the window that has it now (where
// Return would press OK and Alt+F4 close it), nor to its own window when
// that takes no keys (disabled under a modal run, or off-screen as the
// editor's top-level window). A lead byte goes with its trail byte.
TEST_F(Registry, AKeyForAHiddenControlOfAWindowThatTakesNoKeysReachesNoWindow)
{
    cTestDlg a, b;
    a.Create(0, true);
    b.Create(0, true);
    const HWND hA = a.GetHwnd(), hB = b.GetHwnd();
    const HWND hHidden = GetDlgItem(hA, IDC_T_TEXT);
    ShowWindow(hHidden, SW_HIDE);
    std::vector<std::pair<UINT, WPARAM>> got;
    const HWND watched[] = {hA, GetDlgItem(hA, IDC_T_INT), hB, GetDlgItem(hB, IDC_T_INT)};
    for (HWND h : watched) ASSERT_TRUE(SetWindowSubclass(h, RecordKeyMessages, 1, reinterpret_cast<DWORD_PTR>(&got)));
    RECT rcA = {};
    GetWindowRect(hA, &rcA);
    const struct {
        const char* lpWhat;
        std::function<void()> place;  // puts the focus where the row needs it
        std::function<void()> undo;
    } places[] = {
        {"another window has the focus",
         [&] {
             Activate(hB);
             SetFocus(GetDlgItem(hB, IDC_T_INT));
         },
         [] {}},
        {"its window is disabled under a modal run",
         [&] {
             Activate(hA);
             SetFocus(hHidden);
             g_WndList.BeginModal(nullptr, false);
         },
         [&] { g_WndList.EndRun(g_WndList.InnermostRun()); }},
        {"its window is off-screen",
         [&] {
             Activate(hA);
             SetFocus(hHidden);
             SetWindowPos(hA, nullptr, 9999, 9999, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
         },
         [&] { SetWindowPos(hA, nullptr, rcA.left, rcA.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE); }},
    };
    const struct {
        const char* lpWhat;
        UINT uMsg;
        WPARAM wParam;
        LPARAM lParam;
        int nTrail;  // a trail byte queued after it, -1: none
    } keys[] = {
        {"Return", WM_KEYDOWN, VK_RETURN, 1, -1},
        {"its character", WM_CHAR, '\r', 1, -1},
        {"Escape", WM_KEYDOWN, VK_ESCAPE, 1, -1},
        {"a letter", WM_CHAR, 'q', 1, -1},
        {"Alt+F4", WM_SYSKEYDOWN, VK_F4, static_cast<LPARAM>(0x20000001u), -1},
        {"a double-byte character", WM_CHAR, 0x82, 1, 0xA2},
    };
    InitErrLog(1, "EC_Editor.txt");
    for (const auto& p : places) {
        SCOPED_TRACE(p.lpWhat);
        for (const auto& k : keys) {
            SCOPED_TRACE(k.lpWhat);
            p.place();
            got.clear();
            if (k.nTrail >= 0) PostMessageA(hHidden, WM_CHAR, static_cast<WPARAM>(k.nTrail), 1);
            MSG msg = {hHidden, k.uMsg, k.wParam, k.lParam, GetTickCount(), {}};
            EXPECT_TRUE(g_WndList.PreTranslate(&msg)) << "taken by the registry";
            Pump(100);
            p.undo();
            EXPECT_TRUE(got.empty()) << got.front().first << " " << got.front().second << " reached a window";
        }
    }
    InitErrLog(0, "EC_Editor.txt");
    for (HWND h : watched) RemoveWindowSubclass(h, RecordKeyMessages, 1);
    EXPECT_TRUE(a.m_Commands.empty() && b.m_Commands.empty()) << "no OK, no Cancel";
    EXPECT_TRUE(IsWindowVisible(hA) && IsWindowVisible(hB)) << "no window closed";
    char szText[8] = "";
    GetWindowTextA(hHidden, szText, sizeof szText);
    EXPECT_STREQ(szText, "") << "no character reached the hidden field";
    const std::string strLog = ReadFileText("EC_Editor.txt");
    EXPECT_NE(strLog.find("WM_SYSKEYDOWN wp:0x73 "), std::string::npos) << strLog;
    EXPECT_NE(strLog.find("WM_CHAR wp:0xA282 "), std::string::npos) << "the lead byte with its trail byte\n" << strLog;
    a.Close(0);
    b.Close(0);
}

TEST_F(Registry, PageAcceleratorsWorkOnlyOnTheCurrentPageOfTheActiveSheet)
{
    cTestDlg owner;
    owner.Create(0, true);
    cWndGroup* lpField = new cTestGroup(&owner, &g_WndList, {IDD_TEST_PAGE1, IDD_TEST_PAGE2});
    g_WndList.AddGroup(lpField, &lpField);
    cTestGroup* lpGroup = static_cast<cTestGroup*>(lpField);
    lpGroup->Page(0)->m_OnInit = [](cTestDlg& d) { d.AddAccelerator(d.GetHwnd(), IDR_ACCEL_PAGE); };
    ASSERT_TRUE(lpGroup->Run());
    cTestDlg* lpPage = lpGroup->Page(0);

    Activate(lpGroup->GetSheetHwnd());
    MSG msg = KeyDown(lpPage->GetHwnd(), VK_F7);
    EXPECT_TRUE(g_WndList.PreTranslate(&msg));
    EXPECT_EQ(lpPage->m_Commands, std::vector<u16>{ID_CMD_PAGE});

    lpPage->m_Commands.clear();
    lpGroup->SetCurPage(1);
    g_WndList.PreTranslate(&msg);
    EXPECT_TRUE(lpPage->m_Commands.empty()) << "not the current page";
    lpGroup->SetCurPage(0);
    Activate(owner.GetHwnd());
    g_WndList.PreTranslate(&msg);
    EXPECT_TRUE(lpPage->m_Commands.empty()) << "the sheet isn't active";
    delete lpField;
    owner.Close(0);
}

TEST_F(Registry, DeletingAGroupThatWasNeverListedIsReported)
{
    cWndGroup* lpGroup = new cTestGroup(nullptr, &g_WndList, {IDD_TEST_PAGE1});
    delete lpGroup;
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    EXPECT_EQ(FakeHost().m_Messages[0].strText, "ウインドウの破棄に失敗！");
}

}  // namespace
