// The value and string input dialogs and the message window.
#include <windows.h>
#include <commctrl.h>

#include "editor/editor_host.h"
#include "framework/dlg_item.h"
#include "framework/input_dlg.h"
#include <cstdlib>
#include <cstring>

#include "resources/resource.h"
#include "support/win32/dlg_script.h"
#include "win_test_util.h"

namespace {

class InputDialogs : public cWinTest {};

TEST_F(InputDialogs, ValueDialogReturnsWhatWasTypedWithinItsLimits)
{
    // With the range 1 to 999 and a starting value of 5, "1200" gives 999, "0", "-3" and an empty
    // text each give 1, and Cancel returns 0 with the value left at 5.
    struct {
        const char* lpTyped;
        int nButton;
        int nResult;
        s32 nValue;
    } cases[] = {
        {"1200", IDC_OK, 1, 999}, {"0", IDC_OK, 1, 1},   {"37", IDC_OK, 1, 37},
        {"37", IDC_CANCEL, 0, 5}, {"-3", IDC_OK, 1, 1},  {"", IDC_OK, 1, 1},
    };
    for (const auto& c : cases) {
        s32 nValue = 5;
        std::string strShown, strTitle;
        DWORD dwSel = 0;
        // The callback gets the dialog's handle once it is up. It first records the text, title
        // and selection the dialog opened with, then types and presses the button.
        cModalDriver driver("データ数", [&](HWND hDlg) {
            strShown = ItemText(hDlg, IDC_INPUT_EDIT);
            char buf[64] = "";
            GetWindowTextA(hDlg, buf, sizeof buf);
            strTitle = buf;
            // EM_GETSEL packs the selection start into the low word and the end into the high
            // word; for the one-character "5", 0 to 1 is the whole text.
            dwSel = static_cast<DWORD>(SendDlgItemMessageA(hDlg, IDC_INPUT_EDIT, EM_GETSEL, 0, 0));
            SetDlgItemTextA(hDlg, IDC_INPUT_EDIT, c.lpTyped);
            SendMessageA(hDlg, WM_COMMAND, c.nButton, 0);
        });
        EXPECT_EQ(InputValue(nullptr, &g_WndList, &nValue, 1, 999, "データ数", nullptr, 0), c.nResult) << c.lpTyped;
        EXPECT_TRUE(driver.Ran());
        EXPECT_EQ(nValue, c.nValue) << c.lpTyped;
        EXPECT_EQ(strShown, "5");
        EXPECT_EQ(strTitle, "データ数");
        EXPECT_EQ(LOWORD(dwSel), 0);
        EXPECT_EQ(HIWORD(dwSel), 1) << "the value opens fully selected";
    }
    // After all six cases the window list is empty, so each dialog left the list when it closed.
    EXPECT_EQ(g_WndList.WndCount(), 0u);
}

TEST_F(InputDialogs, ValueDialogClosedByTheSystemMenuKeepsTheValue)
{
    s32 nValue = 8;
    cModalDriver driver("値", [](HWND hDlg) {
        SetDlgItemTextA(hDlg, IDC_INPUT_EDIT, "20");
        // WM_CLOSE comes after "20" was typed: the call returns 0 and the value stays 8.
        SendMessageA(hDlg, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(InputValueAt(nullptr, &g_WndList, &nValue, 0, 100, "値", 30, 40), 0);
    EXPECT_TRUE(driver.Ran()) << "the dialog opened and was closed";
    EXPECT_EQ(nValue, 8);
}

TEST_F(InputDialogs, ValueDialogAtAPositionOpensThere)
{
    s32 nValue = 1;
    RECT rc = {};
    cModalDriver driver("位置", [&](HWND hDlg) {
        GetWindowRect(hDlg, &rc);
        SendMessageA(hDlg, WM_COMMAND, IDC_OK, 0);
    });
    EXPECT_EQ(InputValueAt(nullptr, &g_WndList, &nValue, 0, 10, "位置", 123, 77), 1);
    // The requested position is the top-left corner of the dialog's outer window rectangle, in
    // screen coordinates.
    EXPECT_EQ(rc.left, 123);
    EXPECT_EQ(rc.top, 77);
}

TEST_F(InputDialogs, StringDialogWritesOnlyOnOkAndKeepsItsLimit)
{
    // The 10 passed below is the limit. The ten-character name is taken, while the
    // twelve-character name and the sixteen letters leave the old name, even though OK still
    // returns 1.
    struct {
        const char* lpTyped;
        int nButton;
        int nResult;
        const char* lpExpected;
    } cases[] = {
        {"変数名", IDC_OK, 1, "変数名"},
        {"とても長い変数の名前", IDC_OK, 1, "とても長い変数の名前"},
        // Longer texts are refused as they are typed or pasted.
        {"とても長い変数の名前です", IDC_OK, 1, "元の名前"},
        {"abcdefghijklmnop", IDC_OK, 1, "元の名前"},
        {"捨てる", IDC_CANCEL, 0, "元の名前"},
    };
    for (const auto& c : cases) {
        // Each case starts again from the old name, so a row cannot see what an earlier row wrote.
        std::string str = "元の名前", strShown;
        cModalDriver driver("変数名の入力", [&](HWND hDlg) {
            strShown = ItemText(hDlg, IDC_INPUT_EDIT);
            SetDlgItemTextA(hDlg, IDC_INPUT_EDIT, c.lpTyped);
            SendMessageA(hDlg, WM_COMMAND, c.nButton, 0);
        });
        EXPECT_EQ(InputString(nullptr, &g_WndList, &str, 10, 1, "変数名の入力", nullptr, 0), c.nResult);
        EXPECT_EQ(str, c.lpExpected);
        EXPECT_EQ(strShown, "元の名前");
    }
}

TEST_F(InputDialogs, MessageWindowStandsAloneAndDisablesTheOthers)
{
    cTestDlg other;
    other.Create(0, true);
    ShowMessageWindow(nullptr, &g_WndList, "ステージを保存しています...", "保存", nullptr, 0, 1);
    // The second call replaces the first window's text and caption rather than opening a second
    // window, as the count of two below shows.
    ShowMessageWindow(nullptr, &g_WndList, "ステージを読み込んでいます...", "読込", nullptr, 0, 1);
    ASSERT_TRUE(MessageWindow());
    HWND hMsg = MessageWindow()->GetHwnd();
    ASSERT_TRUE(hMsg);
    EXPECT_EQ(ItemText(hMsg, IDC_MESSAGE_TEXT), "ステージを読み込んでいます...");
    char buf[64] = "";
    GetWindowTextA(hMsg, buf, sizeof buf);
    EXPECT_STREQ(buf, "読込");
    EXPECT_EQ(g_WndList.WndCount(), 2u) << "one message window and the other dialog";
    EXPECT_FALSE(IsWindowEnabled(other.GetHwnd()));
    EXPECT_TRUE(IsWindowEnabled(hMsg));

    // Closing destroys the window, clears MessageWindow(), enables the other dialog again and
    // leaves the arrow cursor.
    CloseMessageWindow();
    EXPECT_FALSE(IsWindow(hMsg));
    EXPECT_EQ(MessageWindow(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(other.GetHwnd()));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
    other.Close(0);
}

TEST_F(InputDialogs, EditorHostShowsTheWaitMessageOfLongOperations)
{
    cEditorHost host;
    host.ShowWaitMessage(nullptr, "エディットデータをバックアップしています...", "バックアップ");
    ASSERT_TRUE(MessageWindow());
    HWND hMsg = MessageWindow()->GetHwnd();
    EXPECT_EQ(ItemText(hMsg, IDC_MESSAGE_TEXT), "エディットデータをバックアップしています...");
    char buf[64] = "";
    GetWindowTextA(hMsg, buf, sizeof buf);
    EXPECT_STREQ(buf, "バックアップ");
    host.CloseWaitMessage();
    EXPECT_FALSE(IsWindow(hMsg));
    EXPECT_EQ(MessageWindow(), nullptr);
}

// A box of the editor while a wait window stands: the wait window steps
// aside (hidden, the other windows still disabled) and shows again after,
// its work going on; a box meant for the wait window itself belongs to the
// window the wait window stands over. Without a wait window a box is as
// before.
TEST_F(InputDialogs, AWaitWindowStepsAsideWhileABoxIsUp)
{
    cTestDlg owner;
    owner.Create(0, true);
    cEditorHost host;
    host.ShowWaitMessage(owner.GetHwnd(), "ステージを保存しています...", "ステージの保存");
    ASSERT_TRUE(MessageWindow());
    HWND hWait = MessageWindow()->GetHwnd();
    const struct {
        const char* lpWhat;
        HWND hOwner;
        bool bWait;  // a wait window stands
    } rows[] = {
        {"a box of the wait window's owner", owner.GetHwnd(), true},
        {"a box meant for the wait window", hWait, true},
        {"a box with no wait window", owner.GetHwnd(), false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        // Only the third row closes the wait window, and nothing opens it again. The rows are
        // ordered so that both wait rows run while it stands.
        if (!r.bWait && MessageWindow()) host.CloseWaitMessage();
        // These start at values that fail the checks below, so a callback that never ran cannot
        // pass by default.
        bool bWaitShown = true, bOwnerEnabled = true;
        HWND hBoxOwner = nullptr;
        cModalDriver driver("エラー", [&](HWND hBox) {
            // In the third row the wait window is already destroyed, so IsWindow alone makes this
            // false.
            bWaitShown = IsWindow(hWait) && IsWindowVisible(hWait);
            bOwnerEnabled = IsWindowEnabled(owner.GetHwnd());
            hBoxOwner = GetWindow(hBox, GW_OWNER);
            // The OK is posted, so the box handles it in its own loop after the callback has
            // returned.
            PostMessageA(hBox, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(host.ShowMessage(r.hOwner, "ステージの保存に失敗しました！", "エラー", kMbOk), kIdOk);
        EXPECT_TRUE(driver.Ran());
        EXPECT_FALSE(bWaitShown) << "the wait window stood under the box";
        EXPECT_FALSE(bOwnerEnabled) << "the box takes the user alone";
        // In every row, including the one naming the wait window, the box is owned by the dialog
        // the wait window stands over.
        EXPECT_EQ(hBoxOwner, owner.GetHwnd());
        if (r.bWait) {
            EXPECT_TRUE(IsWindowVisible(hWait)) << "its work goes on: it shows again";
            EXPECT_TRUE(IsWindowEnabled(hWait));
            EXPECT_FALSE(IsWindowEnabled(owner.GetHwnd())) << "the wait window keeps the others disabled";
        } else {
            EXPECT_TRUE(IsWindowEnabled(owner.GetHwnd()));
        }
    }
    owner.Close(0);
}

// Every text the editor shows in the message window, whole on its line in
// the static's own font (the run command's dialog faces are wider than the
// tests'), and the window centred where it is centred: on the owner's
// window (the editor's wait windows) or on an anchor's client area. A text
// that fits keeps the template's size.
TEST_F(InputDialogs, MessageWindowShowsItsWholeTextAndStaysCentred)
{
    const struct {
        const char* lpText;
        const char* lpCaption;
    } texts[] = {
        {"エディットデータをバックアップしています...", "バックアップ"},
        {"ステージを読み込んでいます...", "ステージの読み込み"},
        {"ステージを保存しています...", "ステージの保存"},
        {"ステージを作成しています...", "ステージの新規作成"},
        {"サイズを変更しています...", "ステージサイズの変更"},
        {"保存中", "短い文"},
    };
    cTestDlg owner;
    owner.Create(0, true);
    // Moves the owner to a known place and keeps its size; the rectangles below are read after the
    // move.
    ASSERT_TRUE(SetWindowPos(owner.GetHwnd(), nullptr, 120, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
    const auto Centre = [](const RECT& rc) { return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; };
    RECT rcOwner = {}, rcAnchor = {};
    GetWindowRect(owner.GetHwnd(), &rcOwner);
    GetClientRect(owner.GetHwnd(), &rcAnchor);
    // Turns the owner's client area into screen coordinates by mapping both of its corner points.
    MapWindowPoints(owner.GetHwnd(), nullptr, reinterpret_cast<POINT*>(&rcAnchor), 2);
    cEditorHost host;
    int nShot = 0;
    for (const auto& t : texts) {
        // Each text is shown twice: through the editor host, which centres on the owner's window,
        // and with the owner as anchor, which centres on its client area.
        for (bool bAnchor : {false, true}) {
            SCOPED_TRACE(std::string(t.lpCaption) + (bAnchor ? ", on the anchor" : ", on the owner"));
            if (bAnchor)
                ShowMessageWindow(nullptr, &g_WndList, t.lpText, t.lpCaption, &owner, 1, 1);
            else
                host.ShowWaitMessage(owner.GetHwnd(), t.lpText, t.lpCaption);
            ASSERT_TRUE(MessageWindow());
            HWND hMsg = MessageWindow()->GetHwnd();
            HWND hText = GetDlgItem(hMsg, IDC_MESSAGE_TEXT);
            ASSERT_TRUE(hText);
            SIZE size = {};
            HDC hdc = GetDC(hText);
            // The static's own font is selected before measuring, and the previous object is put
            // back before the DC is released.
            HGDIOBJ hOld = SelectObject(hdc, reinterpret_cast<HFONT>(SendMessageA(hText, WM_GETFONT, 0, 0)));
            GetTextExtentPoint32A(hdc, t.lpText, static_cast<int>(strlen(t.lpText)), &size);
            SelectObject(hdc, hOld);
            ReleaseDC(hText, hdc);
            RECT rcText = {}, rcClient = {}, rcTemplate = {0, 0, 180, 36};
            GetClientRect(hText, &rcText);
            EXPECT_GE(rcText.right, size.cx) << "the text is cut";
            EXPECT_GE(rcText.bottom, size.cy);
            // The static inside the window, its margins as the template's.
            GetClientRect(hMsg, &rcClient);
            // The template's 180 by 36 dialog units become pixels in the message window's font, so
            // the minimum size is compared in pixels.
            MapDialogRect(hMsg, &rcTemplate);
            RECT rcInWnd = {};
            GetWindowRect(hText, &rcInWnd);
            MapWindowPoints(nullptr, hMsg, reinterpret_cast<POINT*>(&rcInWnd), 2);
            // The left margin and the right margin may differ by one pixel, since halving an odd
            // width rounds.
            EXPECT_LE(std::abs(rcInWnd.left - (rcClient.right - rcInWnd.right)), 1) << "centred in the window";
            EXPECT_GE(rcClient.right, rcTemplate.right);
            EXPECT_GE(rcClient.bottom, rcTemplate.bottom);
            // Only the short text must keep the template's exact size; longer texts may widen the
            // window.
            if (std::string(t.lpText) == "保存中") {
                EXPECT_EQ(rcClient.right, rcTemplate.right) << "the template's size";
                EXPECT_EQ(rcClient.bottom, rcTemplate.bottom);
            }
            RECT rcMsg = {};
            GetWindowRect(hMsg, &rcMsg);
            const POINT ptMsg = Centre(rcMsg), ptOn = Centre(bAnchor ? rcAnchor : rcOwner);
            EXPECT_LE(std::abs(ptMsg.x - ptOn.x), 1) << ptMsg.x << " against " << ptOn.x;
            EXPECT_LE(std::abs(ptMsg.y - ptOn.y), 1) << ptMsg.y << " against " << ptOn.y;
            EXPECT_EQ(ItemText(hMsg, IDC_MESSAGE_TEXT), t.lpText);
            EXPECT_FALSE(IsWindowEnabled(owner.GetHwnd()));
            // Only the owner-centred windows are saved, numbered from 1 to 6.
            if (!bAnchor) ScreenshotWindows({hMsg}, "message_window_" + std::to_string(++nShot));
            // This call also closes the anchored window opened by ShowMessageWindow, as the
            // enabled owner on the next line shows.
            host.CloseWaitMessage();
            EXPECT_TRUE(IsWindowEnabled(owner.GetHwnd()));
        }
    }
    owner.Close(0);
}

}  // namespace
