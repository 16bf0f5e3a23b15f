// The entry data windows of the real Tarvenol.exe as a user meets them: a
// right click on a stage palette block opens "ブロックデータ" with every other
// window disabled; a rename, "→", a graphic number and OK change the
// palette, and Ctrl+S writes what the core writes after the same edits. A
// right double click on a placed chara opens "キャラデータ"; a change and
// Cancel leave the stage as it was.
#include "editor_exe_fixture.h"
#include "stage_editor/engine/palette_edit.h"

namespace {

const char* const kStageBlocks = "[ステージ]ブロックパレット";

class EntryEditorExe : public StageEditorExe {
protected:
    static void Save(cEditorSession& s)
    {
        const std::vector<u8> before = ReadFileBytes(kFixture);
        s.Keys({VK_CONTROL, 'S'});
        ASSERT_TRUE(WaitFor([&] { return ReadFileBytes(kFixture) != before; }));
        s.Settle();
    }
    // The page of the sheet with this caption.
    static HWND PageOf(HWND hSheet) { return reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }
    static void Finish(cEditorSession& s, HWND hSheet, int nButton)
    {
        SendMessageA(hSheet, PSM_PRESSBUTTON, static_cast<WPARAM>(nButton), 0);
        // The editor's loop sees the finished sheet as its next message
        // passes, as the user's click would give it one.
        EXPECT_TRUE(WaitFor([&] {
            PostMessageA(hSheet, WM_NULL, 0, 0);
            return !IsWindow(hSheet);
        }));
        s.Settle();
    }
    static void RightAt(POINT pt, bool bDouble)
    {
        SetCursorPos(pt.x, pt.y);
        Sleep(50);
        for (int i = 0; i < (bDouble ? 2 : 1); ++i) {
            SendMouse(MOUSEEVENTF_RIGHTDOWN);
            SendMouse(MOUSEEVENTF_RIGHTUP);
        }
    }
    // Every top-level window of the editor but the sheet is disabled.
    static void ExpectOthersDisabled(cEditorSession& s, HWND hSheet)
    {
        for (const char* lpTitle : {kStageBlocks, "[コモン]ブロックパレット"}) {
            HWND h = s.Window(lpTitle, 500);
            ASSERT_TRUE(h) << lpTitle;
            EXPECT_FALSE(IsWindowEnabled(h)) << lpTitle;
        }
        EXPECT_FALSE(IsWindowEnabled(s.Stage()));
        EXPECT_TRUE(IsWindowEnabled(hSheet));
    }
};

TEST_F(EntryEditorExe, BlockFromThePaletteIsEditedSteppedAndSaved)
{
    cMirror mirror;
    Load(mirror);
    std::vector<cEdBlock>& blocks = g_Stage.m_Palette.m_vBlock;
    ASSERT_GE(blocks.size(), 4u);
    const s32 nFirst = 2;
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    HWND hPalette = s.Window(kStageBlocks);
    ASSERT_TRUE(hPalette);
    SetWindowPos(hPalette, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    s.Settle();
    RightAt(cEditorSession::PaletteIcon(hPalette, nFirst), false);
    HWND hSheet = s.Window("ブロックデータ");
    ASSERT_TRUE(hSheet) << "a right click on the entry opens its data window";
    s.Settle();
    HWND hPage = PageOf(hSheet);
    ASSERT_TRUE(hPage);
    ExpectOthersDisabled(s, hSheet);
    EXPECT_EQ(RemoteText(hPage, 1023), "No." + std::to_string(nFirst));
    EXPECT_EQ(RemoteText(hPage, 1002), blocks[nFirst].m_strName);
    HoldForScreenshot(hSheet);

    SendDlgItemMessageA(hPage, 1002, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("赤い床"));
    ClickButton(hPage, 1022);
    s.Settle();
    EXPECT_EQ(RemoteText(hPage, 1023), "No." + std::to_string(nFirst + 1));
    SendDlgItemMessageA(hPage, 1036, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("7"));
    s.Settle();
    Finish(s, hSheet, PSBTN_OK);
    EXPECT_TRUE(IsWindowEnabled(s.Stage())) << "the windows come back after the edit";
    EXPECT_TRUE(IsWindowEnabled(hPalette));

    // The same edits here; the window's handlers left the rest of the
    // sample's entries as they were.
    blocks[nFirst].m_strName = "赤い床";
    blocks[nFirst + 1].m_wGraphic = 7;
    g_Stage.RefreshStageInheritBlocks();
    Save(s);
    EXPECT_FILE_BYTES(Expected(), ReadFileBytes(kFixture));
    PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD dwCode = 99;
    ASSERT_TRUE(s.Process().WaitForExit(dwCode));
    EXPECT_EQ(dwCode, 0u) << "no fatal error on the way";
}

TEST_F(EntryEditorExe, PlacedCharaChangedAndCancelledLeavesTheStage)
{
    cMirror mirror;
    Load(mirror);
    const cViewport& view = mirror.View();
    s32 nX = -1, nY = -1;
    for (s32 y = view.nScrollY; y < view.nScrollY + 14 && nX < 0; ++y)
        for (s32 x = view.nScrollX; x < view.nScrollX + 19 && nX < 0; ++x)
            if (!g_Stage.m_vCharaGrid[g_Stage.CellOf(static_cast<u32>(x), static_cast<u32>(y))].IsEmpty()) {
                nX = x;
                nY = y;
            }
    ASSERT_GE(nX, 0) << "a placed chara in the first view";
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    // A block placed first, so that the save has something to write.
    HWND hPalette = s.Window(kStageBlocks);
    ASSERT_TRUE(hPalette);
    SetWindowPos(hPalette, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    s.Settle();
    s.ClickAt(cEditorSession::PaletteIcon(hPalette, 1));
    ASSERT_TRUE(cPaletteEdit(mirror.State(), g_CommonPalette, g_Stage, g_PrjOption).Select(1, 0, 1));
    const s32 nBlockX = nX == view.nScrollX ? nX + 1 : view.nScrollX;
    ClickBoth(s, mirror, nBlockX, nY);
    s.ClickToolbar(kToolLayerChara);
    mirror.State().SetLayer(kLayerChara);
    RightAt(s.CellPoint(nX, nY), true);
    HWND hSheet = s.Window("キャラデータ");
    ASSERT_TRUE(hSheet) << "a right double click on the chara opens its data window";
    s.Settle();
    HWND hPage = PageOf(hSheet);
    ASSERT_TRUE(hPage);
    EXPECT_FALSE(IsWindowEnabled(s.Stage()));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(hPage, 1023))) << "a placed chara doesn't step";
    SendDlgItemMessageA(hPage, 1002, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("消える名前"));
    s.Settle();
    Finish(s, hSheet, PSBTN_CANCEL);
    EXPECT_TRUE(IsWindowEnabled(s.Stage()));

    // The cell's pick and the cancelled window changed nothing more.
    Save(s);
    EXPECT_FILE_BYTES(Expected(), ReadFileBytes(kFixture));
    PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD dwCode = 99;
    ASSERT_TRUE(s.Process().WaitForExit(dwCode));
    EXPECT_EQ(dwCode, 0u) << "no fatal error on the way";
}

}  // namespace
