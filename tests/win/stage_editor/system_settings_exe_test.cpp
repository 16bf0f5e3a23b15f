// "システムの設定" in the real Tarvenol.exe: opened from the menu, edits on
// pages 1, 2 and 8 applied to data\System.dat as the core writes them,
// further edits cancelled without a trace, the applied values shown again
// on reopening, and the stage windows back after closing.
#include "editor_exe_fixture.h"

namespace {

// Opens the sheet through the stage window's menu with arrow keys and the 'S' key, as a user
// would, and returns the window found under its title.
HWND OpenSystemSettings(cEditorSession& s)
{
    s.Menu(s.Stage(), {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_DOWN, 'S'});
    return s.Window("システムの設定");
}

void WaitSheetClosed(cEditorSession& s, HWND hSheet)
{
    // If the sheet is still there when WaitFor gives up, the visible windows' titles are listed to
    // show what is open instead; ADD_FAILURE does not stop the test.
    if (!WaitFor([&] { return !IsWindow(hSheet); })) {
        std::string strShown;
        for (HWND hWnd : s.Process().Windows())
            if (IsWindowVisible(hWnd)) strShown += " [" + WindowText(hWnd) + "]";
        ADD_FAILURE() << "the sheet stays; the editor's windows:" << strShown;
    }
    s.Settle();
}

TEST_F(StageEditorExe, SystemSettingsApplyCancelAndReopen)
{
    const std::string strFile = g_strPath[kPathSystem];
    // The bytes before any edit let the wait after Apply tell when the editor has written the
    // file.
    const std::vector<u8> original = ReadFileBytes(strFile);
    ASSERT_FALSE(original.empty());
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    HWND hSheet = OpenSystemSettings(s);
    ASSERT_TRUE(hSheet) << "opened from the menu";
    // The stage windows are hidden while the sheet is open.
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(s.Stage()); })) << "the stage windows hide";

    SetDlgItemTextA(SheetPage(hSheet, 0), 1317, "実行ファイルのゲーム");
    HWND hModes = SheetPage(hSheet, 1);
    ASSERT_TRUE(hModes);
    SetDlgItemTextA(hModes, 1330, "23");
    SendDlgItemMessageA(hModes, 1344, BM_CLICK, 0, 0);
    SendDlgItemMessageA(SheetPage(hSheet, 7), 1490, BM_CLICK, 0, 0);
    // Settle lets the editor handle the edits and clicks before Apply is pressed.
    s.Settle();
    SendMessageA(hSheet, PSM_APPLY, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return ReadFileBytes(strFile) != original; })) << "Apply writes the file";
    s.Settle();

    // The expected file is built from this process's g_System with the same edits and saved by the
    // same SaveFile, so the byte comparison holds whatever the project's starting values are; the
    // two clicked boxes are flipped rather than set.
    cSystem expected = g_System;
    expected.m_strTitle = "実行ファイルのゲーム";
    expected.m_vInitialLives[1] = 23;
    expected.m_vInfiniteLives[2] = expected.m_vInfiniteLives[2] ? 0 : 1;
    u32& dwFalling = expected.m_adwCompat[66 - cSystem::kFirstCompat];
    dwFalling = dwFalling ? 0 : 1;
    ASSERT_TRUE(expected.SaveFile(std::string("expected.dat")));
    const std::vector<u8> applied = ReadFileBytes(strFile);
    EXPECT_FILE_BYTES(ReadFileBytes("expected.dat"), applied);

    // More edits, then Cancel: the file stays.
    SetDlgItemTextA(SheetPage(hSheet, 0), 1317, "取り消すタイトル");
    SendDlgItemMessageA(SheetPage(hSheet, 9), 1501, BM_CLICK, 0, 0);
    s.Settle();
    SendMessageA(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    WaitSheetClosed(s, hSheet);
    // The same bytes as after Apply show that Cancel wrote nothing.
    EXPECT_EQ(ReadFileBytes(strFile), applied);
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(s.Stage()) != 0; })) << "the stage windows are back";

    // Reopened: the applied values, not the cancelled ones.
    hSheet = OpenSystemSettings(s);
    ASSERT_TRUE(hSheet);
    EXPECT_EQ(RemoteText(SheetPage(hSheet, 0), 1317), "実行ファイルのゲーム");
    // The box's state is expected from the applied values, because the click on it was cancelled.
    EXPECT_EQ(IsDlgButtonChecked(SheetPage(hSheet, 9), 1501), expected.m_adwCompat[91 - 45] ? 1u : 0u);
    HoldForScreenshot(hSheet);
    SendMessageA(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    WaitSheetClosed(s, hSheet);
    EXPECT_FILE_BYTES(applied, ReadFileBytes(strFile)) << "OK without changes writes the same bytes";
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(s.Stage()) != 0; }));
    EXPECT_FALSE(s.Window("エラー", 300)) << "no error shown";

    // Posted rather than sent, so the test thread is not blocked while the editor shuts down;
    // dwCode starts at 99 so an exit code that is never filled in does not pass as 0.
    PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD dwCode = 99;
    EXPECT_TRUE(s.Process().WaitForExit(dwCode));
    EXPECT_EQ(dwCode, 0u) << "no fatal flag";
}

}  // namespace
