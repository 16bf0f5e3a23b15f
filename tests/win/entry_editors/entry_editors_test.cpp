// The block data window and chara page 1 in this process, opened from the
// palette windows and the stage window: inherit checks copying and greying
// their groups, "継承しない" unlocking every row, the graphic kinds' limits,
// the action's X, stepping with "No.%d", OK and Cancel by source (a placed
// entry's OK undone by the stage undo), the distance condition refused by a
// block, the condition clipboard passed between windows, and a player
// chara's greying.
#include <gtest/gtest.h>

#include "command_editor/cond_dlg.h"
#include "data/palette_set.h"
#include "data/project_data.h"
#include "editor/main_wnd.h"
#include "entry_editors/block_dlg.h"
#include "entry_editors/chara_data_wnd.h"
#include "entry_editors/chara_page1.h"
#include "framework/wnd_list.h"
#include "stage_editor/engine/view_rules.h"
#include "stage_editor/palette_wnd.h"
#include "stage_editor/stage_edit_wnd.h"
#include "support/fake_host.h"
#include "support/win32/dialog_driver.h"
#include "support/win32/dlg_script.h"
#include "support/win32/main_window.h"
#include "support/win32/win_test.h"

namespace {

constexpr u32 kCommonSide = 0, kStageSide = 1;
constexpr u16 kEditCommand = 40141;

template <class D>
void Named(std::vector<D>& list, const char* lpPrefix, size_t nCount)
{
    list.resize(nCount);
    for (size_t i = 1; i < nCount; ++i) {
        list[i].m_strName = lpPrefix + std::to_string(i);
        list[i].m_wGraphic = static_cast<u16>(i);
    }
}

class EntryEditors : public cEditorWindowsTest {
protected:
    void SetUp() override
    {
        cEditorWindowsTest::SetUp();
        if (HasFatalFailure()) return;
        Named(g_Stage.m_Palette.m_vBlock, "sb", 5);
        Named(g_CommonPalette.m_Lists.m_vBlock, "cb", 4);
        Named(g_Stage.m_Palette.m_vChara, "sc", 4);
        Named(g_CommonPalette.m_Lists.m_vChara, "cc", 4);
        g_CommonPalette.m_Lists.m_vBlock[1].m_cAction = 1;
        InstallPalettes(g_CommonPalette, g_Stage);
        OpenStage("data\\stg4\\a.stg4_950");
    }
    void TearDown() override
    {
        for (int n = 0; n < cStageEditWnd::kPaletteCount; ++n)
            if (cPaletteWnd* lpPalette = StageWnd()->Palette(n)) {
                delete lpPalette->m_lpDataWnd;
                lpPalette->m_lpDataWnd = nullptr;
            }
        SetPaletteRefs(nullptr);
        g_CommonPalette = cCommonPalette();
        g_EditState.m_vecCondClip.clear();
        cEditorWindowsTest::TearDown();
    }
    static cPaletteWnd* Palette(u32 dwSide, s32 nLayer) { return StageWnd()->Palette(cStageEditWnd::PaletteOf(dwSide, nLayer)); }
    // "編集" of a palette window's popup menu on an entry.
    static void EditFromPalette(u32 dwSide, s32 nLayer, s32 nIndex)
    {
        g_EditState.m_nSelIndex = nIndex;
        SendMessageA(Palette(dwSide, nLayer)->GetHwnd(), WM_COMMAND, kEditCommand, 0);
        Pump(30);
    }
    static HWND BlockPage() { return g_EditState.m_pBlockHost->Page()->GetHwnd(); }
    static HWND CharaPage() { return g_EditState.m_pCharaDataWnd->Page1()->GetHwnd(); }
    static HWND SheetOf(HWND hPage) { return GetParent(hPage); }
    // OK or Cancel of the sheet; the registry deletes the window as
    // messages pass.
    static void Finish(HWND hPage, int nButton)
    {
        SendMessageA(SheetOf(hPage), PSM_PRESSBUTTON, static_cast<WPARAM>(nButton), 0);
        for (int i = 0; i < 20 && (g_EditState.m_pBlockHost || g_EditState.m_pCharaDataWnd); ++i) {
            PostMessageA(StageWnd()->GetHwnd(), WM_NULL, 0, 0);
            Pump(10);
        }
    }
    static void Click(HWND hPage, int nId) { SendMessageA(GetDlgItem(hPage, nId), BM_CLICK, 0, 0); }
    static void Choose(HWND hPage, int nId, int nPos)
    {
        SendDlgItemMessageA(hPage, nId, CB_SETCURSEL, static_cast<WPARAM>(nPos), 0);
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(hPage, nId)));
    }
    static int Sel(HWND hPage, int nId) { return static_cast<int>(SendDlgItemMessageA(hPage, nId, CB_GETCURSEL, 0, 0)); }
    static int Rows(HWND hPage, int nId) { return static_cast<int>(SendDlgItemMessageA(hPage, nId, CB_GETCOUNT, 0, 0)); }
    static bool Checked(HWND hPage, int nId) { return IsDlgButtonChecked(hPage, nId) == BST_CHECKED; }
    static bool Enabled(HWND hPage, int nId) { return IsWindowEnabled(GetDlgItem(hPage, nId)) != 0; }
    static bool Visible(HWND hPage, int nId) { return IsWindowVisible(GetDlgItem(hPage, nId)) != 0; }
    static int ListCount(HWND hPage) { return static_cast<int>(SendDlgItemMessageA(hPage, 1044, LB_GETCOUNT, 0, 0)); }
    static void Command(HWND hPage, u16 wId) { SendMessageA(hPage, WM_COMMAND, wId, 0); }
    static cCondItem Distance()
    {
        cCondItem c;
        c.m_nKind = 7;
        return c;
    }
};

// From the stage block palette: the sheet, every other window disabled,
// stepping with wrap, a rename on two entries, OK writes both back.
TEST_F(EntryEditors, BlockWindowStepsAndOkWritesEveryEntryBack)
{
    EditFromPalette(kStageSide, kLayerBlock, 4);
    ASSERT_TRUE(g_EditState.m_pBlockHost);
    HWND hPage = BlockPage();
    ASSERT_TRUE(hPage);
    EXPECT_EQ(WindowText(SheetOf(hPage)), "ブロックデータ");
    EXPECT_FALSE(IsWindowEnabled(StageWnd()->GetHwnd())) << "the stage window is disabled while it is open";
    EXPECT_FALSE(IsWindowEnabled(Palette(kStageSide, kLayerBlock)->GetHwnd()));
    EXPECT_EQ(DlgItemText(hPage, 1023), "No.4");
    EXPECT_EQ(DlgItemText(hPage, 1002), "sb4");
    EXPECT_EQ(Rows(hPage, 1268), 2) << "a stage palette entry inherits from nothing or the common palette";
    EXPECT_EQ(Rows(hPage, 1270), 3);
    cDlgView(SheetOf(hPage)).Screenshot("block_data");
    SetDlgItemTextA(hPage, 1002, "四番");
    Click(hPage, 1022);
    EXPECT_EQ(DlgItemText(hPage, 1023), "No.1") << "forward from the last entry";
    EXPECT_EQ(DlgItemText(hPage, 1002), "sb1");
    SetDlgItemTextA(hPage, 1002, "一番");
    Click(hPage, 1021);
    EXPECT_EQ(DlgItemText(hPage, 1023), "No.4") << "back from entry 1";
    EXPECT_EQ(DlgItemText(hPage, 1002), "四番");
    Click(hPage, 1021);
    Click(hPage, 1021);
    Click(hPage, 1021);
    EXPECT_EQ(DlgItemText(hPage, 1023), "No.1");
    EXPECT_EQ(g_Stage.m_Palette.m_vBlock[4].m_strName, "sb4") << "nothing written before OK";
    Finish(hPage, PSBTN_OK);
    EXPECT_FALSE(g_EditState.m_pBlockHost);
    EXPECT_FALSE(Palette(kStageSide, kLayerBlock)->m_lpDataWnd) << "the registry cleared the owner's field";
    EXPECT_EQ(g_Stage.m_Palette.m_vBlock[4].m_strName, "四番");
    EXPECT_EQ(g_Stage.m_Palette.m_vBlock[1].m_strName, "一番");
    EXPECT_EQ(g_EditState.m_bStageModified, 1u);
    EXPECT_TRUE(IsWindowEnabled(StageWnd()->GetHwnd())) << "the after-edit refresh enabled the windows";
}

// Inherit checks, "継承しない", the graphic kinds and the action.
TEST_F(EntryEditors, BlockGroupsGreyWithTheirChecksAndFollowTheirKinds)
{
    EditFromPalette(kStageSide, kLayerBlock, 2);
    HWND hPage = BlockPage();
    ASSERT_TRUE(hPage);
    Choose(hPage, 1268, 1);
    Choose(hPage, 1269, 0);
    ASSERT_TRUE(Enabled(hPage, 1024));
    Click(hPage, 1024);
    EXPECT_EQ(DlgItemText(hPage, 1002), "cb1") << "the group is copied at once";
    EXPECT_FALSE(Enabled(hPage, 1002));
    Click(hPage, 1024);
    EXPECT_EQ(DlgItemText(hPage, 1002), "cb1") << "clearing keeps the values";
    EXPECT_TRUE(Enabled(hPage, 1002));
    Click(hPage, 1032);
    EXPECT_FALSE(Enabled(hPage, 1263));
    EXPECT_FALSE(Enabled(hPage, 1130));
    Choose(hPage, 1268, 0);
    for (int nId = 1024; nId <= 1034; ++nId) {
        EXPECT_FALSE(Checked(hPage, nId)) << nId;
        EXPECT_FALSE(Enabled(hPage, nId)) << nId;
    }
    EXPECT_TRUE(Enabled(hPage, 1263)) << "every group's controls enabled";
    EXPECT_FALSE(Enabled(hPage, 1269));

    const struct {
        int nKind;
        bool bFrame, bPicker;
    } kKinds[] = {{4, true, false}, {0, false, true}, {1, true, true}, {2, false, true}, {3, false, true}};
    for (const auto& k : kKinds) {
        Choose(hPage, 1254, k.nKind);
        EXPECT_EQ(Enabled(hPage, 1038), k.bFrame) << k.nKind;
        EXPECT_EQ(Enabled(hPage, 1446), k.bPicker) << k.nKind;
    }
    Choose(hPage, 1263, 1);
    Choose(hPage, 1263, 3);
    EXPECT_EQ(DlgItemText(hPage, 1130), "200");
    Choose(hPage, 1263, 0);
    EXPECT_FALSE(Enabled(hPage, 1130));
    Choose(hPage, 1260, 0);
    EXPECT_FALSE(Enabled(hPage, 11040));
    EXPECT_FALSE(Enabled(hPage, 1445));
    Finish(hPage, PSBTN_CANCEL);
    EXPECT_EQ(g_Stage.m_Palette.m_vBlock[2].m_strName, "sb2") << "Cancel writes nothing";
}

// A placed block's OK is one step of the stage's undo.
TEST_F(EntryEditors, PlacedBlockOkIsUndoneByTheStageUndo)
{
    cEdBlock& placed = g_Stage.m_vBlockGrid[g_Stage.CellOf(2, 3)];
    placed = g_Stage.m_Palette.m_vBlock[3];
    g_EditState.m_Cursor.nX = 2;
    g_EditState.m_Cursor.nY = 3;
    StageWnd()->OpenEntryAtCursor();
    Pump(30);
    ASSERT_TRUE(g_EditState.m_pBlockHost);
    HWND hPage = BlockPage();
    EXPECT_FALSE(Visible(hPage, 1023)) << "no stepping for a placed entry";
    EXPECT_FALSE(Visible(hPage, 1022));
    EXPECT_EQ(Rows(hPage, 1268), 3);
    SetDlgItemTextA(hPage, 1002, "置いた");
    Finish(hPage, PSBTN_OK);
    EXPECT_EQ(g_Stage.m_vBlockGrid[g_Stage.CellOf(2, 3)].m_strName, "置いた");
    SendMessageA(StageWnd()->GetHwnd(), WM_COMMAND, kKeyUndo, 0);
    EXPECT_EQ(g_Stage.m_vBlockGrid[g_Stage.CellOf(2, 3)].m_strName, "sb3");
}

// A block refuses a distance condition from the clipboard, and its chooser
// offers none even on the chara layer; the clipboard passes on to chara
// page 1, which takes it.
TEST_F(EntryEditors, DistanceConditionsAreABlocksNeverACharas)
{
    g_EditState.m_vecCondClip = {Distance()};
    g_EditState.SetLayer(kLayerChara);
    cWndGroup* lpField = nullptr;
    ASSERT_TRUE(OpenDefaultEntryWindow(kLayerBlock, StageWnd(), &lpField, nullptr));
    HWND hPage = BlockPage();
    EXPECT_EQ(Rows(hPage, 1268), 1);
    EXPECT_FALSE(Enabled(hPage, 1268));
    EXPECT_EQ(Rows(hPage, 1270), 2);
    const int nRows = ListCount(hPage);
    FakeHost().m_Messages.clear();
    Command(hPage, 40040);
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    EXPECT_EQ(FakeHost().m_Messages[0].strText, "「距離条件」の貼り付けはできません！");
    EXPECT_EQ(ListCount(hPage), nRows);
    EXPECT_TRUE(g_PrjOption.m_DefBlock.m_vCond.empty());

    bool bDistanceOffered = true;
    cDlgScript script;
    script.On("条件", [&](cDlgView& v) {
        bDistanceOffered = v.Enabled(cCondEntryDlg::kDistanceButton);
        v.CloseBox();
    });
    Click(hPage, 1041);
    ASSERT_TRUE(RunScript(script));
    EXPECT_FALSE(bDistanceOffered) << "a block's chooser on the chara layer";
    EXPECT_EQ(ListCount(hPage), nRows) << "the cancelled insert is gone";
    Finish(hPage, PSBTN_CANCEL);
    delete lpField;

    EditFromPalette(kStageSide, kLayerChara, 1);
    ASSERT_TRUE(g_EditState.m_pCharaDataWnd);
    HWND hChara = CharaPage();
    EXPECT_EQ(WindowText(SheetOf(hChara)), "キャラデータ");
    SetFocus(GetDlgItem(hChara, 1044));
    Command(hChara, 40040);
    EXPECT_EQ(ListCount(hChara), nRows + 1) << "chara page 1 takes the clipboard and the distance";
    Finish(hChara, PSBTN_OK);
    ASSERT_EQ(g_Stage.m_Palette.m_vChara[1].m_vCond.size(), 1u);
    EXPECT_EQ(g_Stage.m_Palette.m_vChara[1].m_vCond[0].m_nKind, 7);
}

// "継承しない" clears all 37 flags and unlocks every row; a player chara
// greys its conditions and clones; a placed chara's control stays locked.
TEST_F(EntryEditors, CharaPage1GreysByFlagAndControl)
{
    cEdChara& chara = g_Stage.m_Palette.m_vChara[2];
    chara.m_cInheritKind = 1;
    chara.m_wInheritIndex = 1;
    chara.m_bbInherit.assign(cEdChara::kInheritGroups, 1);
    chara.m_cControl = 1;
    EditFromPalette(kStageSide, kLayerChara, 2);
    HWND hPage = CharaPage();
    ASSERT_TRUE(hPage);
    EXPECT_TRUE(Checked(hPage, 1024));
    EXPECT_FALSE(Enabled(hPage, 1002));
    EXPECT_FALSE(Enabled(hPage, 1044));
    cDlgView(SheetOf(hPage)).Screenshot("chara_page1");
    Choose(hPage, 1268, 0);
    for (int nId = 1024; nId <= 1032; ++nId) EXPECT_FALSE(Enabled(hPage, nId)) << nId;
    for (int nId : {1002, 1256, 1261, 1263, 1044, 1052, 1259, 1040, 1048}) EXPECT_TRUE(Enabled(hPage, nId)) << nId;
    Choose(hPage, 1256, 0);
    EXPECT_FALSE(Enabled(hPage, 1044)) << "a player has no appearance conditions";
    EXPECT_FALSE(Enabled(hPage, 1041));
    EXPECT_FALSE(Enabled(hPage, 1259)) << "nor clones";
    Choose(hPage, 1256, 1);
    EXPECT_TRUE(Enabled(hPage, 1044));
    Finish(hPage, PSBTN_OK);
    const cEdChara& stored = g_Stage.m_Palette.m_vChara[2];
    EXPECT_EQ(stored.m_cInheritKind, 0);
    EXPECT_EQ(std::count(stored.m_bbInherit.begin(), stored.m_bbInherit.end(), 0), 37) << "all 37 flags cleared";
    EXPECT_EQ(stored.m_vFlow.size(), 1u) << "at least one flow";

    g_Stage.m_vCharaGrid[g_Stage.CellOf(1, 1)] = g_Stage.m_Palette.m_vChara[1];
    g_EditState.SetLayer(kLayerChara);
    g_EditState.m_Cursor.nX = 1;
    g_EditState.m_Cursor.nY = 1;
    StageWnd()->OpenEntryAtCursor();
    Pump(30);
    ASSERT_TRUE(g_EditState.m_pCharaDataWnd);
    hPage = CharaPage();
    EXPECT_FALSE(Enabled(hPage, 1025)) << "a placed chara's control is fixed";
    EXPECT_FALSE(Enabled(hPage, 1256));
    EXPECT_FALSE(Enabled(hPage, 1257));
    EXPECT_FALSE(Visible(hPage, 1023));
    Finish(hPage, PSBTN_CANCEL);
}

}  // namespace
