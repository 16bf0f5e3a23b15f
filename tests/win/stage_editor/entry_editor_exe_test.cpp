// The entry data windows of the real Tarvenol.exe as a user meets them: a
// right click on a stage palette block opens "ブロックデータ" with every other
// window disabled; a rename, "→", a graphic number and OK change the
// palette, and Ctrl+S writes what the core writes after the same edits. A
// right click on a stage palette chara opens "キャラデータ": a rename, page
// 2, "→", a graphic number and a command inserted on the flow page through
// the command palette reach the file with OK and not with Cancel. A right
// double click on a placed chara opens "キャラデータ"; a change and Cancel
// leave the stage as it was.
#include "editor_exe_fixture.h"
#include "entry_editors/rules/entry_edit.h"
#include "flow/cmd_params.h"
#include "stage_editor/engine/palette_edit.h"
#include "editor_names.h"

namespace {

class EntryEditorExe : public StageEditorExe {
protected:
    // Ctrl+S, until the stage file was written again (its bytes may be
    // the same).
    static void Save(cEditorSession& s) { ASSERT_TRUE(s.KeysWriteAgain(s.Stage(), {VK_CONTROL, 'S'}, kFixture)); }
    static void SaveAndExit(cEditorSession& s)
    {
        Save(s);
        EXPECT_FILE_BYTES(Expected(), ReadFileBytes(kFixture));
        PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
        DWORD dwCode = 99;
        ASSERT_TRUE(s.Process().WaitForExit(dwCode));
        EXPECT_EQ(dwCode, 0u) << "no fatal error on the way";
    }
    // A palette window raised over the others that share its corner.
    static HWND RaisePalette(cEditorSession& s, const char* lpTitle)
    {
        HWND hPalette = s.Window(lpTitle);
        if (hPalette) SetWindowPos(hPalette, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        s.Settle();
        return hPalette;
    }
    static void ShowPage(cEditorSession& s, HWND hSheet, int nPage)
    {
        SendMessageA(hSheet, PSM_SETCURSEL, static_cast<WPARAM>(nPage), 0);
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
    // A right click (or double click) on what shows at the point.
    static void RightAt(cEditorSession& s, HWND hTarget, POINT pt, bool bDouble)
    {
        s.Input().Click(hTarget, pt, true, bDouble ? 2 : 1);
    }
    // A right click on the stage palette's entry: its data window, with the
    // stage window and the layer's palettes disabled. Null when it didn't open.
    static HWND OpenFromPalette(cEditorSession& s, const char* lpPalette, const char* lpCommon, s32 nEntry,
                                const char* lpSheet)
    {
        HWND hPalette = RaisePalette(s, lpPalette);
        if (!hPalette) return nullptr;
        HWND hSheet =
            s.ClickOpen(GetDlgItem(hPalette, 1006), cEditorSession::PaletteIcon(hPalette, nEntry), true, lpSheet);
        if (!hSheet) return nullptr;
        s.Settle();
        ExpectOthersDisabled(s, hSheet, {lpPalette, lpCommon});
        return hSheet;
    }
    // Every top-level window of the editor but the sheet is disabled: the
    // stage window and the palette windows of the layer.
    static void ExpectOthersDisabled(cEditorSession& s, HWND hSheet, std::initializer_list<const char*> palettes)
    {
        for (const char* lpTitle : palettes) {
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
    HWND hSheet = OpenFromPalette(s, kStageBlocks, kCommonBlocks, nFirst, "ブロックデータ");
    ASSERT_TRUE(hSheet) << "a right click on the entry opens its data window";
    HWND hPage = PageOf(hSheet);
    ASSERT_TRUE(hPage);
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
    EXPECT_TRUE(IsWindowEnabled(s.Window(kStageBlocks)));

    // The same edits here; the window's handlers left the rest of the
    // sample's entries as they were.
    blocks[nFirst].m_strName = "赤い床";
    blocks[nFirst + 1].m_wGraphic = 7;
    g_Stage.RefreshStageInheritBlocks();
    SaveAndExit(s);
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
    HWND hPalette = RaisePalette(s, kStageBlocks);
    ASSERT_TRUE(hPalette);
    s.ClickTaken(GetDlgItem(hPalette, 1006), cEditorSession::PaletteIcon(hPalette, 1));
    ASSERT_TRUE(cPaletteEdit(mirror.State(), g_CommonPalette, g_Stage, g_PrjOption).Select(1, 0, 1));
    const s32 nBlockX = nX == view.nScrollX ? nX + 1 : view.nScrollX;
    ClickBoth(s, mirror, nBlockX, nY);
    ASSERT_TRUE(s.ShowLayer(kToolLayerChara));
    mirror.State().SetLayer(kLayerChara);
    RightAt(s, GetDlgItem(s.Stage(), 1006), s.CellPoint(nX, nY), true);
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
    SaveAndExit(s);
}

// The stage palette's hero renamed on page 1; on page 2 "→" steps to the
// slime, whose graphic number changes and whose first flow gets a
// "向き変更" from the command palette on the flow page. The sheet's button
// decides whether the file takes them.
class CharaFromThePalette : public EntryEditorExe, public ::testing::WithParamInterface<int> {
protected:
    static constexpr s32 kHero = 1;
    static constexpr int kPage2 = 1, kFlowPage = 3;
    static constexpr u16 kFacingButton = 1275;  // the palette's row 9
    static constexpr u8 kFacingKind = 9;

    static int LbCount(HWND hPage, int nId)
    {
        return static_cast<int>(SendDlgItemMessageA(hPage, nId, LB_GETCOUNT, 0, 0));
    }
    // A row of a list box of the editor, read in UTF-16 (Wine hands the
    // ANSI text of another process's list box over wrongly).
    static std::string LbText(HWND hPage, int nId, int nRow)
    {
        wchar_t wsz[512] = L"";
        SendDlgItemMessageW(hPage, nId, LB_GETTEXT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(wsz));
        char sz[1024] = "";
        WideCharToMultiByte(932, 0, wsz, -1, sz, sizeof sz, nullptr, nullptr);
        return sz;
    }
    // The slime with an appearance condition and a flow of its own, so that
    // the entry stepped to shows whose data the pages hold.
    static void GiveTheSlimeAFlow()
    {
        cEdChara& slime = g_Stage.m_Palette.m_vChara[kSlime];
        cCondItem cond;
        cond.m_nValue1 = 3;
        slime.m_vCond.push_back(cond);
        cEdFlow flow;
        flow.m_Note = "見張り";
        cCommand jump;
        jump.m_nKind = 10;
        jump.Normalize();
        flow.m_Commands.push_back(jump);
        slime.m_vFlow.assign(1, flow);
        ASSERT_TRUE(g_Stage.SaveFile(kFixture));
    }
};

TEST_P(CharaFromThePalette, EditedSteppedGivenACommandAndFinished)
{
    GiveTheSlimeAFlow();
    cMirror mirror;
    Load(mirror);
    std::vector<cEdChara>& charas = g_Stage.m_Palette.m_vChara;
    ASSERT_EQ(charas.size(), 3u) << "the empty entry, the hero and the slime";
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    ASSERT_TRUE(s.ShowLayer(kToolLayerChara));
    HWND hSheet = OpenFromPalette(s, kStageCharas, kCommonCharas, kHero, "キャラデータ");
    ASSERT_TRUE(hSheet) << "a right click on the entry opens its data window";
    HWND hPage = PageOf(hSheet);
    ASSERT_TRUE(hPage);
    EXPECT_EQ(RemoteText(hPage, 1023), "No.1");
    EXPECT_EQ(RemoteText(hPage, 1002), charas[kHero].m_strName);
    SendDlgItemMessageA(hPage, 1002, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("勇者"));
    s.Settle();

    ShowPage(s, hSheet, kPage2);
    hPage = PageOf(hSheet);
    ASSERT_TRUE(hPage);
    ClickButton(hPage, 1022);
    s.Settle();
    EXPECT_EQ(RemoteText(hPage, 1023), "No.2");
    EXPECT_EQ(RemoteText(hPage, 1036), std::to_string(charas[kSlime].m_wGraphic)) << "the slime's own graphic";
    SendDlgItemMessageA(hPage, 1036, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("7"));
    s.Settle();

    ShowPage(s, hSheet, kFlowPage);
    hPage = PageOf(hSheet);
    ASSERT_TRUE(hPage);
    EXPECT_EQ(RemoteText(hPage, 1023), "No.2");
    EXPECT_EQ(RemoteText(hPage, 1468), "見張り") << "the slime's flow";
    EXPECT_EQ(LbCount(hPage, 1095), 2) << "its command and the row after it";
    ClickButton(hPage, 1068);
    HWND hCommands = s.Window("コマンド");
    ASSERT_TRUE(hCommands) << "the insert opens the command palette";
    ClickButton(hCommands, kFacingButton);
    HWND hFacing = s.Window("向き変更");
    ASSERT_TRUE(hFacing);
    ClickButton(hFacing, 1000);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(hCommands); }));
    s.Settle();
    EXPECT_EQ(LbCount(hPage, 1095), 3) << "the list grew by the inserted command";
    EXPECT_NE(LbText(hPage, 1095, 0).find("向き変更"), std::string::npos) << LbText(hPage, 1095, 0);
    EXPECT_NE(LbText(hPage, 1082, 0).find("×2"), std::string::npos) << LbText(hPage, 1082, 0);
    HoldForScreenshot(hSheet);

    const int nButton = GetParam();
    Finish(s, hSheet, nButton);
    EXPECT_TRUE(IsWindowEnabled(s.Stage())) << "the windows come back after the edit";
    HWND hCharas = s.Window(kStageCharas);
    EXPECT_TRUE(hCharas) << "the chara layer stays current: its palettes are shown";
    EXPECT_TRUE(IsWindowEnabled(hCharas));
    if (nButton == PSBTN_OK) {
        // The same edits on the core's palette; every chara the window
        // went through is kept with a flow.
        charas[kHero].m_strName = "勇者";
        GiveOneFlow(charas[kHero]);
        cEdChara& slime = charas[kSlime];
        slime.m_wGraphic = 7;
        cCommand facing;
        facing.m_nKind = kFacingKind;
        PrepareCommandParams(facing, true);  // what the dialog shows a new command
        slime.m_vFlow[0].m_Commands.insert(slime.m_vFlow[0].m_Commands.begin(), facing);
        g_Stage.RefreshStageInheritCharas();
        g_Stage.KeepSinglePlayer();
    }
    SaveAndExit(s);
}

INSTANTIATE_TEST_SUITE_P(Finish, CharaFromThePalette, ::testing::Values(PSBTN_OK, PSBTN_CANCEL),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == PSBTN_OK ? "Ok" : "Cancel");
                         });

}  // namespace
