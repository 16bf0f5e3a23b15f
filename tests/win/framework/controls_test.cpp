// The control wrapper base and the dialog item helpers.
#include <windows.h>
#include <commctrl.h>

#include "app/fatal.h"
#include "app/log.h"
#include "framework/dlg_item.h"
#include "support/win32/front_input.h"
#include "win_test_util.h"

namespace {

class Controls : public cWinTest {};

// Checks that the wrapper's client and screen positions match what the window API reports for the
// same button, and that resizing keeps the top-left corner in place.
TEST_F(Controls, WrapperKeepsItsPlaceAndHitsItsEdges)
{
    cTestDlg dlg;
    // Places the dialog at a known spot before Create, so the button's screen rectangle does not
    // depend on a default placement.
    dlg.SetStoredPos(150, 100);
    dlg.Create(0, true);
    cCtrlPlain button;
    // The qualified call uses cCtrl's own Attach, which binds the wrapper to the dialog item with
    // this id.
    button.cCtrl::Attach(&dlg, IDC_T_BUTTON);
    ASSERT_TRUE(button.GetHwnd());
    RECT rc;
    GetWindowRect(button.GetHwnd(), &rc);
    // The button's top-left corner, converted from screen to dialog client coordinates, is the
    // value GetClientPos must return.
    POINT ptClient = {rc.left, rc.top};
    ScreenToClient(dlg.GetHwnd(), &ptClient);
    EXPECT_EQ(button.GetClientPos().x, ptClient.x);
    EXPECT_EQ(button.GetClientPos().y, ptClient.y);
    EXPECT_EQ(button.GetScreenPos().x, rc.left);

    EXPECT_TRUE(button.SetSize(70, 30));
    RECT rcAfter;
    GetWindowRect(button.GetHwnd(), &rcAfter);
    EXPECT_EQ(rcAfter.left, rc.left) << "resizing keeps the place";
    EXPECT_EQ(rcAfter.right - rcAfter.left, 70);
    // HitTest counts the right and bottom edges as inside: the point at rcAfter.right is a hit,
    // while one pixel further right is a miss.
    EXPECT_TRUE(button.HitTest({rcAfter.right, rcAfter.top}));
    EXPECT_TRUE(button.HitTest({rcAfter.left, rcAfter.bottom}));
    EXPECT_FALSE(button.HitTest({rcAfter.right + 1, rcAfter.top}));

    // Disabling shows up in two places: IsEnabled reports false and the WS_DISABLED style bit is
    // set.
    button.Enable(FALSE);
    EXPECT_FALSE(button.IsEnabled());
    EXPECT_TRUE(button.HasStyle(WS_DISABLED));
    button.Enable(TRUE);
    EXPECT_TRUE(button.IsEnabled());
    button.Show(FALSE);
    EXPECT_FALSE(IsWindowVisible(button.GetHwnd()));
    button.RemoveStyle(WS_TABSTOP);
    EXPECT_FALSE(button.HasStyle(WS_TABSTOP));
    dlg.Close(0);
}

// Wrapper methods and the dialog-item helpers act on the same edit, so text written one way must
// read back the other way.
TEST_F(Controls, TextsOfItemsAndWrappers)
{
    cTestDlg dlg;
    dlg.Create(0, true);
    HWND hDlg = dlg.GetHwnd();
    cCtrlPlain edit;
    edit.cCtrl::Attach(&dlg, IDC_T_TEXT);
    edit.SetText("abc");
    edit.AppendText("de");
    std::string str;
    edit.GetText(str);
    EXPECT_EQ(str, "abcde");
    // The format adds "7" and one double-byte character.
    edit.AppendTextf("%d%s", 7, "表");
    GetDlgItemStr(hDlg, IDC_T_TEXT, str);
    EXPECT_EQ(str, "abcde7表");
    // A limit never splits a double-byte character.
    GetDlgItemStr(hDlg, IDC_T_TEXT, str, 8);
    // "abcde7" is six bytes and the double-byte character adds two more, eight in all. With a
    // limit of 8 the read stops before that character.
    EXPECT_EQ(str, "abcde7");
    // An empty std::string clears the item, and reading it back gives an empty string.
    SetDlgItemStr(hDlg, IDC_T_TEXT, std::string());
    GetDlgItemStr(hDlg, IDC_T_TEXT, str);
    EXPECT_EQ(str, "");
    // SetTextStr reports success for a text made only of double-byte characters.
    EXPECT_TRUE(edit.SetTextStr("表示"));
    edit.GetText(str);
    EXPECT_EQ(str, "表示");
    dlg.Close(0);
}

// A lookup that finds its id returns the wrapper and raises nothing. A miss returns nullptr, sets
// the fatal flag and asks the host to close.
TEST_F(Controls, MissingControlIdIsAProgrammingError)
{
    cTestDlg dlg;
    dlg.Create(0, true);
    cCtrlPlain a;
    a.cCtrl::Attach(&dlg, IDC_T_BUTTON);
    // The vector holds pointers to wrappers the test owns, so FindControlById only compares their
    // ids.
    std::vector<cCtrl*> ctrls = {&a};
    EXPECT_EQ(FindControlById(ctrls, IDC_T_BUTTON), &a);
    EXPECT_FALSE(IsFatalError());

    EXPECT_EQ(FindControlById(ctrls, 777), nullptr);
    EXPECT_TRUE(IsFatalError());
    // The first miss leads to exactly one close request.
    EXPECT_EQ(FakeHost().m_nCloseRequests, 1);
    EXPECT_TRUE(FakeHost().m_Messages.empty()) << "the box shows only while debugging";
    // With the error log at level 1, the next miss also produces one message, and that message
    // carries the missing id 778.
    InitErrLog(1, "EC_Editor.txt");
    FindControlById(ctrls, 778);
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    EXPECT_EQ(FakeHost().m_Messages[0].strText, "コントロールID 【778】 が見つかりません！");
    // Sets the log back to level 0, so the message setting does not carry into later tests.
    InitErrLog(0, "EC_Editor.txt");
    dlg.Close(0);
}

// The mouse buttons as the test holds them.
bool g_bLeftDown = false, g_bRightDown = false;
// Stands in for the real key-state reader. It reports the left and right buttons from the two
// globals and any other key as up.
bool FakeKeys(int nVk) { return nVk == VK_LBUTTON ? g_bLeftDown : nVk == VK_RBUTTON ? g_bRightDown : false; }

// Each Mouse test starts with the fake reader installed, the buttons up, and an active test dialog
// at (200, 200). TearDown closes the dialog and removes the reader before the base teardown runs.
class Mouse : public cWinTest {
protected:
    void SetUp() override
    {
        cWinTest::SetUp();
        // Clears any button a previous test left held.
        g_bLeftDown = g_bRightDown = false;
        SetKeyDownReader(FakeKeys);
        m_Dlg.SetStoredPos(200, 200);
        m_Dlg.Create(0, true);
        // Click reporting concerns the active window, so the dialog must be active before any
        // input arrives.
        Activate(m_Dlg.GetHwnd());
    }
    void TearDown() override
    {
        m_Dlg.Close(0);
        // A null reader puts the default key-state reading back.
        SetKeyDownReader(nullptr);
        cWinTest::TearDown();
    }
    // A point of the view on the screen.
    POINT ScreenPoint(s32 x, s32 y)
    {
        // Converts view coordinates to client coordinates by adding the view's top-left corner,
        // then converts to screen coordinates. With a view left of 10, x = 20 becomes client x 30.
        POINT pt = {x + m_Dlg.GetView().left, y + m_Dlg.GetView().top};
        ClientToScreen(m_Dlg.GetHwnd(), &pt);
        return pt;
    }
    // A point of a test dialog's view on the screen where no control lies.
    static POINT BelowTheButton(cTestDlg& dlg)
    {
        RECT rc = {};
        GetWindowRect(GetDlgItem(dlg.GetHwnd(), IDC_T_BUTTON), &rc);
        // The horizontal middle of the button, 30 pixels below its bottom edge, in screen
        // coordinates.
        return {(rc.left + rc.right) / 2, rc.bottom + 30};
    }
    // Puts the cursor at a point of the view and lets the dialog see it.
    void MoveTo(s32 x, s32 y)
    {
        const POINT pt = ScreenPoint(x, y);
        SetCursorPos(pt.x, pt.y);
        // SendMessage returns only after the dialog has handled WM_NULL, so the dialog has seen
        // the new cursor position by the time MoveTo returns.
        SendMessageA(m_Dlg.GetHwnd(), WM_NULL, 0, 0);
    }
    cTestDlg m_Dlg;
};

// A right click completed in the view of the active window is reported
// once, at the first look after the release: a press and a release of the
// real button in the view. A right press on another window released in the
// view is no right click.
TEST_F(Mouse, CompletedRightClickInTheActiveWindowIsReportedOnce)
{
    // The first part drives real input, so the dialog must read the real button state instead of
    // the fakes.
    SetKeyDownReader(nullptr);
    HWND hDlg = m_Dlg.GetHwnd();
    const POINT ptFree = BelowTheButton(m_Dlg);
    POINT ptView = ptFree;
    ScreenToClient(hDlg, &ptView);
    // GetMouse reports x relative to the view, so the client x is shifted by the view's left edge
    // before comparing.
    const s32 xView = ptView.x - m_Dlg.GetView().left;
    // Waits, up to the limit, until the dialog's right-held flag matches the wanted state.
    const auto held = [](cTestDlg& dlg, bool bHeld) {
        Pump(kWaitLimitMs, [&] { return (dlg.GetMouse().bRightHeld != 0) == bHeld; });
    };
    ASSERT_TRUE(ThreadInput().MoveTo(hDlg, ptFree));
    // Waits until the dialog has seen the move, so the press that follows lands at this position.
    Pump(kWaitLimitMs, [&] { return m_Dlg.GetMouse().nX == xView; });
    ASSERT_TRUE(ThreadInput().Button(hDlg, MOUSEEVENTF_RIGHTDOWN));
    held(m_Dlg, true);
    EXPECT_EQ(m_Dlg.GetMouse().bRightHeld, 1u);
    // A right click is not reported while the button is still down.
    EXPECT_FALSE(m_Dlg.UpdateActive()) << "still held";
    ThreadInput().Button(hDlg, MOUSEEVENTF_RIGHTUP);
    held(m_Dlg, false);
    SendMessageA(hDlg, WM_NULL, 0, 0);  // later messages don't lose the click
    // The completed click is reported by the first call after the release and by no later call.
    EXPECT_TRUE(m_Dlg.UpdateActive());
    EXPECT_FALSE(m_Dlg.UpdateActive());
    // The popup position is the release point in screen coordinates.
    EXPECT_EQ(m_Dlg.GetPopupPos().x, ptFree.x);

    // A second dialog, where the next right press begins.
    cTestDlg other;
    other.SetStoredPos(600, 200);
    other.Create(0, true);
    ASSERT_TRUE(ThreadInput().MoveTo(other.GetHwnd(), BelowTheButton(other)));
    ASSERT_TRUE(ThreadInput().Button(other.GetHwnd(), MOUSEEVENTF_RIGHTDOWN));
    held(other, true);
    // The right button is still held on the other dialog when this dialog becomes active again.
    // The cursor is then dragged 3 pixels with the button still down.
    Activate(hDlg);
    ThreadInput().MoveHeld({ptFree.x + 3, ptFree.y});
    Pump(kWaitLimitMs, [&] { return m_Dlg.GetMouse().nX == xView + 3 && m_Dlg.GetMouse().bRightHeld; });
    ThreadInput().Button(hDlg, MOUSEEVENTF_RIGHTUP);
    held(m_Dlg, false);
    SendMessageA(hDlg, WM_NULL, 0, 0);
    // The position is still tracked even though the click is refused.
    EXPECT_EQ(m_Dlg.GetMouse().nX, xView + 3);
    EXPECT_FALSE(m_Dlg.UpdateActive()) << "pressed on another window";
    other.Close(0);

    // Outside the view nothing is stored or reported.
    SetKeyDownReader(FakeKeys);
    // Stores x = 20 while the cursor is inside the view.
    MoveTo(20, 15);
    // The button goes down at x = -30 and up at x = -31, both outside the view. So the stored x
    // stays 20, and no click is reported.
    g_bRightDown = true;
    MoveTo(-30, 15);
    g_bRightDown = false;
    MoveTo(-31, 15);
    EXPECT_EQ(m_Dlg.GetMouse().nX, 20);
    EXPECT_FALSE(m_Dlg.UpdateActive());
}

// Uses the AutoScroll overload that takes x and y, with its own bars set to a range of 0 to 100, a
// page of 10 and a position of 50.
TEST_F(Mouse, DraggingOutsideTheViewScrollsTheOwnBars)
{
    cTestDlg dlg(IDD_TEST_SCROLL);
    dlg.SetOwnScroll(kOwnScrollH | kOwnScrollV);
    dlg.SetStoredPos(300, 300);
    dlg.m_OnInit = [](cTestDlg& d) {
        for (bool bVertical : {false, true}) {
            // The fields in order are cbSize, fMask, nMin 0, nMax 100, nPage 10, nPos 50 and
            // nTrackPos 0.
            SCROLLINFO si = {sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 10, 50, 0};
            SetScrollInfo(d.GetOwnScroll(bVertical).GetHwnd(), SB_CTL, &si, TRUE);
        }
    };
    dlg.Create(0, true);
    POINT pt = {-10, 5};  // a little left of the view
    ClientToScreen(dlg.GetHwnd(), &pt);
    SetCursorPos(pt.x, pt.y);
    // -1 marks an output that AutoScroll has not written.
    s32 x = -1, y = -1;
    for (int i = 0; i < 7; ++i) dlg.AutoScroll(&x, &y);
    EXPECT_EQ(x, -1) << "close to the view: every eighth call";
    dlg.AutoScroll(&x, &y);
    // On the eighth call the horizontal bar steps from 50 to 49, toward the side the cursor is on.
    // The vertical output is left untouched.
    EXPECT_EQ(x, 49);
    EXPECT_EQ(y, -1);
    pt = {5, dlg.GetView().bottom + 40};  // far below the view
    ClientToScreen(dlg.GetHwnd(), &pt);
    SetCursorPos(pt.x, pt.y);
    dlg.AutoScroll(&x, &y);
    dlg.AutoScroll(&x, &y);
    // Far below the view, each of the two calls steps the vertical bar by one, from 50 to 52.
    EXPECT_EQ(y, 52) << "far away: every call";
    dlg.Close(0);
}

// With tracing on, every message the dialog receives is written to the error log with the given
// prefix, except WM_GETTEXT.
TEST_F(Mouse, TraceWritesEveryMessageButGetText)
{
    InitErrLog(1, "EC_Editor.txt");
    m_Dlg.SetTrace("テスト", 1);
    char buf[16];
    SendMessageA(m_Dlg.GetHwnd(), WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf));
    // WM_USER + 1000 is 2024. It has no name, so it is logged as a number. MAKEWPARAM(2, 1) is
    // 65538 and is logged with its high half first, as (1,2). MAKELPARAM(3, 0xFFFF) is -65533 as a
    // signed value, and its halves are logged as signed shorts, (-1,3).
    SendMessageA(m_Dlg.GetHwnd(), WM_USER + 1000, MAKEWPARAM(2, 1), MAKELPARAM(3, 0xFFFF));
    // An empty prefix and level 0 turn tracing off before the log itself is switched off.
    m_Dlg.SetTrace("", 0);
    InitErrLog(0, "EC_Editor.txt");
    std::string strLog = ReadFileText("EC_Editor.txt");
    EXPECT_EQ(strLog.find("WM_GETTEXT"), std::string::npos);
    EXPECT_NE(strLog.find("テスト | msg:2024 | wp:65538(1,2) | lp:-65533(-1,3)\n"), std::string::npos) << strLog;
    // The log is also expected to hold a WM_KEYDOWN line carrying the same wParam.
    EXPECT_NE(strLog.find("テスト | msg:WM_KEYDOWN | wp:65538(1,2)"), std::string::npos) << strLog;
}

// Three entries, one of them a separator, become three toolbar buttons. Each button's image index
// follows its standard bitmap, and only the two entries with text get a tip.
TEST_F(Mouse, ToolbarButtonsGetTheirImagesAndTips)
{
    struct cToolbarDlg : cTestDlg {
        void Make()
        {
            // The toolbar is created with zero size. m_hToolbar and m_hTooltip are base members
            // that AddStdToolbarButtons uses and fills.
            m_hToolbar = CreateWindowExA(0, TOOLBARCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, m_hWnd,
                                         nullptr, ProgramInstance(), nullptr);
            // Each entry is a TBBUTTON (bitmap, command, state, style, reserved, data, string)
            // followed by its tip text. The separator has no text.
            static const cToolbarButton kButtons[] = {
                {{STD_FILENEW, 5001, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0}, "新規"},
                {{0, 0, 0, BTNS_SEP, {}, 0, 0}, nullptr},
                {{STD_FILEOPEN, 5002, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0}, "開く"},
            };
            AddStdToolbarButtons(kButtons, 3);
        }
        HWND Toolbar() const { return m_hToolbar; }
        HWND Tooltip() const { return m_hTooltip; }
    } dlg;
    dlg.Create(0, true);
    dlg.Make();
    ASSERT_TRUE(dlg.Toolbar());
    EXPECT_EQ(SendMessageA(dlg.Toolbar(), TB_BUTTONCOUNT, 0, 0), 3);
    TBBUTTON first = {}, open = {};
    SendMessageA(dlg.Toolbar(), TB_GETBUTTON, 0, reinterpret_cast<LPARAM>(&first));
    SendMessageA(dlg.Toolbar(), TB_GETBUTTON, 2, reinterpret_cast<LPARAM>(&open));
    // The two image indices differ by the same amount as the two standard bitmap ids, so the
    // images keep the standard set's order.
    EXPECT_EQ(open.iBitmap - first.iBitmap, STD_FILEOPEN - STD_FILENEW);
    ASSERT_TRUE(dlg.Tooltip());
    EXPECT_EQ(SendMessageA(dlg.Tooltip(), TTM_GETTOOLCOUNT, 0, 0), 2);
    dlg.Close(0);
}

}  // namespace
