// Modal runs take the whole program: while a dialog runs, every other
// listed window, sheet and outer dialog takes no input and gets back
// exactly what it had afterwards, however runs nest; the window a run was
// started from stays until the run ends; a dialog that is closing hears no
// more of its controls.
#include <windows.h>
#include <commctrl.h>

#include "framework/input_dlg.h"
#include "resources/resource.h"
#include "support/win32/dialog_driver.h"
#include "win_test_util.h"

namespace {

class ModalRuns : public cWinTest {};

// Runs the action once on the dialog's window when it shows (the other
// windows of these tests carry the same title).
struct cDriveDlg : cStepDriver {
    cDriveDlg(cDlgBase& dlg, std::function<void(HWND)> action)
        : cStepDriver([&dlg] { return dlg.GetHwnd() && IsWindowVisible(dlg.GetHwnd()) ? dlg.GetHwnd() : nullptr; },
                      {[action](HWND hWnd) {
                          action(hWnd);
                          return true;
                      }})
    {
    }
};

std::vector<bool> EnabledStates(const std::vector<HWND>& windows)
{
    std::vector<bool> states;
    for (HWND hWnd : windows) states.push_back(IsWindowEnabled(hWnd) != FALSE);
    return states;
}

// Two runs nested from two modeless windows, with a third window disabled
// beforehand and a sheet open: during both runs every other window is
// disabled, the outer run's dialog too during the inner one; each window
// then gets back exactly its state, the third one staying disabled.
TEST_F(ModalRuns, NestedRunsFromTwoWindowsGiveEveryWindowBackItsOwnState)
{
    cTestDlg a, b, c;
    for (cTestDlg* lpDlg : {&a, &b, &c}) lpDlg->Create(0, true);
    c.Enable(false);
    cWndGroup* lpGroup = new cTestGroup(&c, &g_WndList, {IDD_TEST_PAGE1});
    cWndGroup* lpField = lpGroup;
    g_WndList.AddGroup(lpGroup, &lpField);
    ASSERT_TRUE(lpGroup->Run());
    const HWND hPage = static_cast<cTestGroup*>(lpGroup)->Page(0)->GetHwnd();
    const std::vector<HWND> others = {a.GetHwnd(), b.GetHwnd(), c.GetHwnd(), lpGroup->GetSheetHwnd(), hPage};
    const std::vector<bool> before = EnabledStates(others);
    ASSERT_EQ(before, (std::vector<bool>{true, true, false, true, IsWindowEnabled(hPage) != FALSE}));

    const std::vector<bool> allOff(others.size(), false);
    std::vector<bool> inOuter, inInner, outerAfterInner;
    HWND hOuter = nullptr;
    bool bOuterOffInInner = false, bInnerOn = false;
    s32 nValue = 5;
    cModalDriver inner("データ数", [&](HWND hDlg) {
        inInner = EnabledStates(others);
        bOuterOffInInner = !IsWindowEnabled(hOuter);
        bInnerOn = IsWindowEnabled(hDlg) != FALSE;
        SendMessageA(hDlg, WM_COMMAND, IDC_OK, 0);
    });
    cTestDlg first(IDD_TEST_DLG, kModeModal, &g_WndList, &a);
    cDriveDlg outer(first, [&](HWND hDlg) {
        hOuter = hDlg;
        inOuter = EnabledStates(others);
        EXPECT_EQ(InputValue(&b, &g_WndList, &nValue, 1, 9, "データ数", nullptr, 0), 1);
        outerAfterInner = EnabledStates(others);
        EXPECT_TRUE(IsWindowEnabled(hDlg));
        SendMessageA(hDlg, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(first.DoModal(0), 1);
    ASSERT_TRUE(inner.Ran());
    EXPECT_EQ(inOuter, allOff);
    EXPECT_EQ(inInner, allOff);
    EXPECT_TRUE(bOuterOffInInner) << "the outer run's dialog";
    EXPECT_TRUE(bInnerOn);
    EXPECT_EQ(outerAfterInner, allOff);
    EXPECT_EQ(EnabledStates(others), before);
    EXPECT_EQ(g_WndList.RunCount(), 0u);

    // Enabling everything, as a closing sheet does, leaves alone what the
    // run holds; the third window was disabled by no run.
    cDriveDlg enabling(first, [&](HWND hDlg) {
        g_WndList.EnableAll(true);
        inOuter = EnabledStates(others);
        SendMessageA(hDlg, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(first.DoModal(0), 1);
    EXPECT_EQ(inOuter, (std::vector<bool>{false, false, true, false, false}));
    a.Close(0);
    b.Close(0);
    delete lpField;
    c.Close(0);
}

// The close box, Alt+F4, menu commands and keys left in the queue reach the
// window a run was started from (or the window owning it) as WM_CLOSE,
// WM_COMMAND and WM_KEYDOWN: none is taken, and the window stays. A run
// whose window went anyway reports nothing done.
TEST_F(ModalRuns, TheWindowARunStartedFromStaysUntilItEnds)
{
    constexpr u16 kMenuCommand = 4242;
    cTestDlg owner;
    owner.Create(0, true);
    cTestDlg inside(IDD_TEST_DLG, kModeWindow, &g_WndList, &owner);
    inside.Create(0, true);
    bool bStayed = false;
    cModalDriver driver("データ数", [&](HWND hDlg) {
        for (HWND hWnd : {owner.GetHwnd(), inside.GetHwnd()}) {
            SendMessageA(hWnd, WM_COMMAND, kMenuCommand, 0);
            SendMessageA(hWnd, WM_KEYDOWN, VK_SPACE, 0);
            SendMessageA(hWnd, WM_CLOSE, 0, 0);
        }
        bStayed = IsWindow(owner.GetHwnd()) && IsWindow(inside.GetHwnd());
        SendMessageA(hDlg, WM_COMMAND, IDC_OK, 0);
    });
    s32 nValue = 3;
    EXPECT_EQ(InputValue(&inside, &g_WndList, &nValue, 1, 9, "データ数", nullptr, 0), 1);
    EXPECT_TRUE(bStayed);
    EXPECT_TRUE(owner.m_Commands.empty());
    EXPECT_TRUE(inside.m_Commands.empty());
    EXPECT_TRUE(owner.m_KeyDowns.empty());
    EXPECT_TRUE(inside.m_KeyDowns.empty());
    SendMessageA(owner.GetHwnd(), WM_COMMAND, kMenuCommand, 0);
    EXPECT_EQ(owner.m_Commands, std::vector<u16>{kMenuCommand}) << "after the run";

    // Destroyed under the run all the same: OK reports nothing done.
    cModalDriver destroying("データ数", [&](HWND hDlg) {
        SendMessageA(hDlg, WM_COMMAND, IDC_OK, 0);
        DestroyWindow(inside.GetHwnd());
    });
    EXPECT_EQ(InputValue(&inside, &g_WndList, &nValue, 1, 9, "データ数", nullptr, 0), 0);
    EXPECT_EQ(g_WndList.RunCount(), 0u);
    EXPECT_TRUE(IsWindowEnabled(owner.GetHwnd()));
    owner.Close(0);
}

// An input dialog run inside another has its own object: the outer one
// keeps its value edit, which still takes digits only, and its result.
TEST_F(ModalRuns, AnInputDialogInsideAnotherLeavesTheOuterOneWhole)
{
    cTestDlg owner;
    owner.Create(0, true);
    s32 nOuter = 3, nInner = 4;
    std::string strTyped;
    cModalDriver inner("値", [](HWND hDlg) { SendMessageA(hDlg, WM_COMMAND, IDC_OK, 0); });
    cModalDriver outer("データ数", [&](HWND hDlg) {
        EXPECT_EQ(InputValue(&owner, &g_WndList, &nInner, 1, 9, "値", nullptr, 0), 1);
        HWND hEdit = GetDlgItem(hDlg, IDC_INPUT_EDIT);
        SetWindowTextA(hEdit, "7");
        SendMessageA(hEdit, EM_SETSEL, 1, 1);
        for (char c : {'a', 'b', 'c'}) SendMessageA(hEdit, WM_CHAR, static_cast<WPARAM>(c), 1);
        char szText[16] = "";
        GetWindowTextA(hEdit, szText, sizeof szText);
        strTyped = szText;
        SendMessageA(hDlg, WM_COMMAND, IDC_OK, 0);
    });
    EXPECT_EQ(InputValue(&owner, &g_WndList, &nOuter, 1, 9, "データ数", nullptr, 0), 1);
    ASSERT_TRUE(inner.Ran());
    EXPECT_EQ(strTyped, "7");
    EXPECT_EQ(nOuter, 7);
    EXPECT_EQ(nInner, 4);
    EXPECT_EQ(g_WndList.RunCount(), 0u);
    owner.Close(0);
}

// A closing dialog lets its control table go: the notices its controls
// send as the window goes (an edit losing the focus) reach no handler.
TEST_F(ModalRuns, AClosingDialogHearsNoMoreOfItsControls)
{
    struct cWatchDlg : cTestDlg {
        using cTestDlg::cTestDlg;
        bool bClosing = false;
        int nLate = 0;
        LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override
        {
            if (uMsg == WM_CLOSE) bClosing = true;
            return cTestDlg::WndProc(hWnd, uMsg, wParam, lParam);
        }
        void OnCommand(WPARAM wParam, LPARAM lParam) override
        {
            if (bClosing) ++nLate;
            cTestDlg::OnCommand(wParam, lParam);
        }
    };
    for (u32 dwMode : {kModeModal, kModeWindow}) {
        cWatchDlg dlg(IDD_TEST_DLG, dwMode);
        dlg.m_OnInit = [](cTestDlg& d) { SetFocus(GetDlgItem(d.GetHwnd(), IDC_T_TEXT)); };
        const auto close = [&](HWND hDlg) {
            HWND hEdit = GetDlgItem(hDlg, IDC_T_TEXT);
            SetFocus(hEdit);
            SendMessageA(hEdit, WM_CHAR, 'x', 1);
            SendMessageA(hDlg, WM_CLOSE, 0, 0);
            // What an edit tells its dialog as the focus leaves it.
            if (IsWindow(hDlg))
                SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_T_TEXT, EN_KILLFOCUS), reinterpret_cast<LPARAM>(hEdit));
        };
        if (dwMode == kModeModal) {
            cModalDriver driver("テストダイアログ", close);
            EXPECT_EQ(dlg.DoModal(0), 0);
        } else {
            dlg.Create(0, true);
            close(dlg.GetHwnd());
        }
        EXPECT_EQ(dlg.nLate, 0) << dwMode;
        EXPECT_EQ(dlg.GetHwnd(), nullptr);
    }
}

}  // namespace
