// The keyboard hook copies real key events to the active dialog: the
// navigation message for navigation keys, key-downs for the others, nothing
// for Tab, and Escape is kept from windows that aren't the program's.
#include <algorithm>

#include "framework/hook.h"
#include "win_test_util.h"

namespace {

class KeyboardHook : public cWinTest {};

bool Has(const std::vector<WPARAM>& keys, WPARAM vk) { return std::find(keys.begin(), keys.end(), vk) != keys.end(); }

TEST_F(KeyboardHook, NavigationKeysReachTheActiveDialogAndStillWorkInTheEdit)
{
    // The dialog is created with the keyboard hook installed, and the hook copies key events to
    // the active dialog; every expectation below depends on this dialog being the active one.
    cTestDlg dlg;
    dlg.Create(0, true);
    HWND hEdit = GetDlgItem(dlg.GetHwnd(), IDC_T_TEXT);
    SetWindowTextA(hEdit, "abc");
    Activate(dlg.GetHwnd());
    SetFocus(hEdit);
    // With "abc" in the edit and the caret set before the first character, Delete removes the 'a',
    // so the edit's text must be "bc" if the key still reached the edit.
    SendMessageA(hEdit, EM_SETSEL, 0, 0);
    ASSERT_EQ(GetActiveWindow(), dlg.GetHwnd());

    ThreadInput().Keys(dlg.GetHwnd(), {VK_DELETE});
    // Waits at most a second and returns as soon as the counter moves, so a passing run does not
    // sit out the whole second.
    Pump(1000, [&] { return dlg.m_Seen[kMsgNavKey] > 0; });
    EXPECT_EQ(dlg.m_Seen[kMsgNavKey], 1) << "Delete is a navigation key";
    EXPECT_TRUE(Has(dlg.m_KeyDowns, VK_DELETE)) << "passed on as a key-down";
    char buf[16] = "";
    GetWindowTextA(hEdit, buf, sizeof buf);
    EXPECT_STREQ(buf, "bc") << "the edit still deletes";

    // Only the key-down list is cleared; the navigation count stays at 1, so the check below shows
    // that 'K' added nothing to it.
    dlg.m_KeyDowns.clear();
    ThreadInput().Keys(dlg.GetHwnd(), {'K'});
    Pump(1000, [&] { return Has(dlg.m_KeyDowns, 'K'); });
    EXPECT_TRUE(Has(dlg.m_KeyDowns, 'K'));
    EXPECT_EQ(dlg.m_Seen[kMsgNavKey], 1) << "a letter is no navigation key";

    dlg.m_KeyDowns.clear();
    ThreadInput().Keys(dlg.GetHwnd(), {VK_TAB});
    // 'L' is sent after Tab as a marker: once it has arrived, a copied Tab would have arrived
    // before it, so the missing Tab is a real absence and not a late one.
    ThreadInput().Keys(dlg.GetHwnd(), {'L'});
    Pump(1000, [&] { return Has(dlg.m_KeyDowns, 'L'); });
    EXPECT_TRUE(Has(dlg.m_KeyDowns, 'L')) << "the key after Tab arrived";
    EXPECT_FALSE(Has(dlg.m_KeyDowns, VK_TAB));

    // A modeless dialog hears nothing of Ctrl combinations.
    dlg.m_KeyDowns.clear();
    // The same marker pattern as above: 'M' comes after the Ctrl+C chord, so waiting for it also
    // covers the chord.
    ThreadInput().Keys(dlg.GetHwnd(), {VK_CONTROL, 'C'});
    ThreadInput().Keys(dlg.GetHwnd(), {'M'});
    Pump(1000, [&] { return Has(dlg.m_KeyDowns, 'M'); });
    EXPECT_TRUE(Has(dlg.m_KeyDowns, 'M')) << "the key after Ctrl+C arrived";
    EXPECT_FALSE(Has(dlg.m_KeyDowns, 'C'));
    EXPECT_EQ(IsCtrlHeld(), 0u);
    dlg.Close(0);
}

// The vector comes from GWLP_USERDATA, which is still null for messages sent while the window is
// being created; those are skipped.
LRESULT CALLBACK RecordKeys(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_KEYDOWN) {
        auto* lpKeys = reinterpret_cast<std::vector<WPARAM>*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
        if (lpKeys) lpKeys->push_back(wParam);
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

TEST_F(KeyboardHook, EscapeIsKeptFromWindowsThatAreNotDialogs)
{
    cTestDlg dlg;
    dlg.Create(0, true);  // the hook is installed
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RecordKeys;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "HookTestPlain";
    RegisterClassA(&wc);
    HWND hPlain = CreateWindowA("HookTestPlain", "plain", WS_POPUP | WS_VISIBLE, 50, 50, 100, 100, nullptr,
                                nullptr, wc.hInstance, nullptr);
    std::vector<WPARAM> keys;
    SetWindowLongPtrA(hPlain, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&keys));
    Activate(hPlain);
    SetFocus(hPlain);
    ThreadInput().Keys(hPlain, {VK_ESCAPE});
    ThreadInput().Keys(hPlain, {'E'});
    Pump(1000, [&] { return Has(keys, 'E'); });
    EXPECT_TRUE(Has(keys, 'E')) << "the key after Escape arrived";
    EXPECT_FALSE(Has(keys, VK_ESCAPE));
    // The window is destroyed while the vector it points to is still alive.
    DestroyWindow(hPlain);
    dlg.Close(0);
}

}  // namespace
