// "プロジェクトオプション", "エディットオプション" and "ビットマップ変換ツール" in the
// real Tarvenol.exe: edits on both pages and the default chara's data
// window applied to data\PrjOption.dat as the core writes them, further
// edits cancelled and the editor closed without a trace; command 40086's
// dialog; a bitmap chosen in the open dialog and converted into
// bmp\convert\ as the core converts it.
#include "settings/rules/bmp_convert.h"
#include "app/game_palette.h"
#include "settings/rules/prj_page_rules.h"
#include "editor_exe_fixture.h"

namespace {

// Polls until the window is destroyed, posting the no-op WM_NULL to it on each poll, then settles
// the session. A timeout is recorded as a failure but the test goes on.
void WaitPagesClosed(cEditorSession& s, HWND hWnd)
{
    EXPECT_TRUE(WaitFor([&] {
        PostMessageA(hWnd, WM_NULL, 0, 0);
        return !IsWindow(hWnd);
    }));
    s.Settle();
}

// The default chara's window from "キャラ": renamed, then OK.
void RenameDefaultChara(cEditorSession& s, HWND hGeneral, const char* lpName)
{
    // The click is posted, not sent: its handler opens the chara data window, and a sent message
    // would not return while that window is up.
    PostMessageA(hGeneral, WM_COMMAND, MAKEWPARAM(kIdcPrjDefChara, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(hGeneral, kIdcPrjDefChara)));
    HWND hChara = s.Window("キャラデータ");
    ASSERT_TRUE(hChara) << "キャラ opens the chara data window";
    s.Settle();
    // The sheet's current page holds the controls; 1023 and 1022 are checked hidden on it, and the
    // name is written into 1002.
    HWND hPage = reinterpret_cast<HWND>(SendMessageA(hChara, PSM_GETCURRENTPAGEHWND, 0, 0));
    ASSERT_TRUE(hPage);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(hPage, 1023))) << "the default entry doesn't step";
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(hPage, 1022)));
    SendDlgItemMessageA(hPage, 1002, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpName));
    s.Settle();
    SendMessageA(hChara, PSM_PRESSBUTTON, PSBTN_OK, 0);
    // Waiting for the chara sheet to close lets the next step see the project sheet again.
    WaitPagesClosed(s, hChara);
}

const u16 kFlippedCheck = g_awPrjInheritCheck[PrjInheritCheckAt(1, 1) + 4];  // chara, コモン→配置, 出現条件

TEST_F(StageEditorExe, ProjectOptionsApplyThenCancelAndClose)
{
    const std::string strFile = g_strPath[kPathPrjOption];
    const std::vector<u8> original = ReadFileBytes(strFile);
    ASSERT_FALSE(original.empty());
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    // Posted because the sheet is modal; a send would block this thread.
    PostMessageA(s.Stage(), WM_COMMAND, kCmdProjectOptions, 0);
    HWND hSheet = s.Window("プロジェクトオプション");
    ASSERT_TRUE(hSheet) << "40062 opens the sheet";
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(s.Stage()); })) << "the stage windows hide";
    s.Settle();

    HWND hGeneral = SheetPage(hSheet, 0);
    ASSERT_TRUE(hGeneral);
    SendDlgItemMessageA(hGeneral, kIdcPrjGameFile, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("game\\遊ぶ.exe"));
    HWND hInherit = SheetPage(hSheet, 1);
    ASSERT_TRUE(hInherit);
    SendDlgItemMessageA(hInherit, kFlippedCheck, BM_CLICK, 0, 0);
    s.Settle();
    HoldForScreenshot(hSheet);
    RenameDefaultChara(s, SheetPage(hSheet, 0), "ひな形キャラ");
    // The chara window's OK alone must write nothing to the file; only Apply does.
    EXPECT_EQ(ReadFileBytes(strFile), original) << "the chara's OK alone writes nothing";
    SendMessageA(hSheet, PSM_APPLY, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return ReadFileBytes(strFile) != original; })) << "Apply writes the file";
    s.Settle();

    cPrjOption expected = g_PrjOption;
    expected.m_strGameFile = "game\\遊ぶ.exe";
    u8& byFlag = expected.m_vDefInheritCheck[1][1][4];
    // BM_CLICK flips the checkbox from whatever it held, so the expected flag is inverted: 0
    // becomes 1, and any non-zero value becomes 0.
    byFlag = byFlag ? 0 : 1;
    expected.m_DefChara.m_strName = "ひな形キャラ";
    // The core's own writer produces the reference bytes, so the comparison is byte for byte
    // against the format the core writes.
    ASSERT_TRUE(expected.SaveFile(std::string("expected.dat")));
    const std::vector<u8> applied = ReadFileBytes(strFile);
    EXPECT_FILE_BYTES(ReadFileBytes("expected.dat"), applied);

    // More edits, the default chara among them, then Cancel and the editor
    // closed: the file stays as applied.
    SendDlgItemMessageA(SheetPage(hSheet, 0), kIdcPrjGameFile, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("取り消し.exe"));
    // A second click flips the same check back; Cancel must then discard this along with the new
    // name and game file.
    SendDlgItemMessageA(SheetPage(hSheet, 1), kFlippedCheck, BM_CLICK, 0, 0);
    RenameDefaultChara(s, SheetPage(hSheet, 0), "取り消すキャラ");
    HoldForScreenshot(hSheet);
    SendMessageA(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    WaitPagesClosed(s, hSheet);
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(s.Stage()) != 0; })) << "the stage windows are back";
    EXPECT_TRUE(IsWindowEnabled(s.Stage()));
    EXPECT_FALSE(s.Window("エラー", 300)) << "no error shown";
    PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
    // Seeded with 99 so that an exit that is never reported cannot pass as code 0.
    DWORD dwCode = 99;
    EXPECT_TRUE(s.Process().WaitForExit(dwCode));
    EXPECT_EQ(dwCode, 0u) << "no fatal flag";
    EXPECT_FILE_BYTES(applied, ReadFileBytes(strFile));
}

TEST_F(StageEditorExe, EditOptionsAndBitmapConversion)
{
    cEditConfig before;
    ASSERT_TRUE(before.LoadFile(g_strPath[kPathEditConfig]));
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));

    PostMessageA(s.Stage(), WM_COMMAND, kCmdEditOptions, 0);
    HWND hEdit = s.Window("エディットオプション");
    ASSERT_TRUE(hEdit) << "40086 opens dialog 194";
    HoldForScreenshot(hEdit);
    // Button 1000 closes the dialog; WaitPagesClosed confirms it is gone.
    ClickButton(hEdit, 1000);
    WaitPagesClosed(s, hEdit);

    PostMessageA(s.Stage(), WM_COMMAND, kCmdBitmapTool, 0);
    HWND hTool = s.Window("ビットマップ変換ツール");
    ASSERT_TRUE(hTool) << "40061 opens the tool";
    EXPECT_FALSE(IsWindowEnabled(s.Stage())) << "the other windows are disabled";
    // RemoteText reads the control's text from the editor's process.
    EXPECT_EQ(RemoteText(hTool, 1332), "bmp\\convert") << "the output folder starts from the editor settings";
    // Posted, since button 1008 opens the modal file dialog.
    PostMessageA(hTool, WM_COMMAND, MAKEWPARAM(1008, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hTool, 1008)));
    HWND hOpen = s.Window("bmpの選択");
    ASSERT_TRUE(hOpen) << "リストへ追加 opens the file dialog";
    ChooseFileName(hOpen, m_strProject + "\\bmp\\Block.bmp");
    EXPECT_TRUE(WaitFor([&] { return SendDlgItemMessageA(hTool, 1328, LB_GETCOUNT, 0, 0) == 1; }));
    // The row is the project-relative path (a list box's text doesn't cross
    // processes as it is; the conversion below shows it opened).
    EXPECT_EQ(SendDlgItemMessageA(hTool, 1328, LB_GETTEXTLEN, 0, 0), 13) << "bmp\\Block.bmp";
    HoldForScreenshot(hTool);
    // Button 1007 converts the listed bitmaps and ends with the "変換完了" box.
    PostMessageA(hTool, WM_COMMAND, MAKEWPARAM(1007, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hTool, 1007)));
    std::string strText;
    HWND hBox = s.Process().WaitForMessageBox("変換完了", strText);
    ASSERT_TRUE(hBox);
    EXPECT_EQ(strText, "変換完了！");
    cEditorProcess::Answer(hBox, IDOK);
    ClickButton(hTool, 1000);
    WaitPagesClosed(s, hTool);
    EXPECT_TRUE(IsWindowEnabled(s.Stage()));

    // The same two palettes the editor uses, loaded here so the core conversion below produces the
    // reference file.
    ASSERT_TRUE(LoadGamePalette("bmp\\plt\\Palette.bmp"));
    ASSERT_TRUE(LoadMatchingPalette("bmp\\plt\\Palette2.bmp"));
    // A result of 1 is checked as success, with the matching palette's colours listed before the
    // game palette's.
    ASSERT_EQ(1u, ConvertBmpTo256("expected.bmp", "bmp\\Block.bmp", {},
                                  {MatchingPaletteColors(), GamePaletteColors()}));
    EXPECT_FILE_BYTES(ReadFileBytes("expected.bmp"), ReadFileBytes("bmp\\convert\\Block.bmp"));

    PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD dwCode = 99;
    EXPECT_TRUE(s.Process().WaitForExit(dwCode));
    EXPECT_EQ(dwCode, 0u) << "no fatal flag";
    // The edit options' six settings went through the editor unchanged.
    cEditConfig after;
    ASSERT_TRUE(after.LoadFile(g_strPath[kPathEditConfig]));
    // The range from +3 to +9 covers indexes 3 through 8, which are the six settings.
    EXPECT_EQ(std::vector<u32>(before.m_adwSetting + 3, before.m_adwSetting + 9),
              std::vector<u32>(after.m_adwSetting + 3, after.m_adwSetting + 9));
}

}  // namespace
