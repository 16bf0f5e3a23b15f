// The block data window and chara page 1 in this process, opened from the
// palette windows and the stage window: inherit checks copying and greying
// their groups, "継承しない" unlocking every row, the graphic kinds' limits,
// the action's X, stepping with "No.%d", OK and Cancel by source (a placed
// entry's OK undone by the stage undo), the distance condition refused by a
// block, the condition clipboard passed between windows, a condition list's
// run of rows, and a player chara's greying.
#include "entry_fixture.h"

namespace {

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

// A row of a condition list clicked as the user clicks it, Shift held for
// a run of rows.
void ClickRow(HWND hList, int nRow, bool bShift)
{
    RECT rc = {};
    SendMessageA(hList, LB_GETITEMRECT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(&rc));
    MapWindowPoints(hList, nullptr, reinterpret_cast<POINT*>(&rc), 2);
    const POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    if (!ThreadInput().MoveTo(hList, pt)) return;
    if (bShift) ThreadInput().Key(hList, VK_SHIFT, false);
    ThreadInput().Button(hList, MOUSEEVENTF_LEFTDOWN);
    ThreadInput().Button(hList, MOUSEEVENTF_LEFTUP);
    if (bShift) ThreadInput().Key(hList, VK_SHIFT, true);
}

std::vector<cCondItem> FourConditions()
{
    std::vector<cCondItem> conds(4);
    for (size_t i = 0; i < conds.size(); ++i) {
        conds[i].m_nKind = 1;
        conds[i].m_nValue1 = static_cast<u32>(10 + i);
    }
    return conds;
}

// The appearance conditions of the block page, chara page 1 and item page
// 1 take a run of rows: Ctrl+C and "削除" act on every selected row, a
// paste puts them back in their order, and "挿入" on the separator row
// appends the new condition.
TEST_F(EntryEditors, ConditionListsActOnEverySelectedRow)
{
    const std::vector<cCondItem> conds = FourConditions();
    cPaletteLists& lists = g_Stage.m_Palette;
    lists.m_vBlock[1].m_vCond = conds;
    lists.m_vChara[1].m_vCond = conds;
    lists.m_vChara[1].m_cControl = 1;  // a player has no appearance conditions
    lists.m_vItem[1].m_vCond = conds;
    const struct {
        s32 nLayer;
        HWND (*page)();
        std::vector<cCondItem>* lpStored;
    } windows[] = {
        {kLayerBlock, BlockPage, &lists.m_vBlock[1].m_vCond},
        {kLayerChara, CharaPage, &lists.m_vChara[1].m_vCond},
        {kLayerItem, [] { return ItemPage(0); }, &lists.m_vItem[1].m_vCond},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.nLayer);
        g_EditState.m_vecCondClip.clear();
        EditFromPalette(kStageSide, w.nLayer, 1);
        HWND hPage = w.page();
        ASSERT_TRUE(hPage);
        HWND hList = GetDlgItem(hPage, 1044);
        ASSERT_EQ(ListCount(hPage), 5) << "four conditions and the separator";
        ClickRow(hList, 0, false);
        ClickRow(hList, 2, true);
        Pump(2000, [&] { return SendMessageA(hList, LB_GETSELCOUNT, 0, 0) == 3; });
        ASSERT_EQ(SendMessageA(hList, LB_GETSELCOUNT, 0, 0), 3);
        HoldForScreenshot(SheetOf(hPage));
        ThreadInput().Keys(hList, {VK_CONTROL, 'C'});
        // "削除" clicked after the keys.
        HWND hDelete = GetDlgItem(hPage, 1043);
        RECT rc = {};
        GetWindowRect(hDelete, &rc);
        ThreadInput().Click(hDelete, {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
        Pump(2000, [&] { return ListCount(hPage) == 2; });
        EXPECT_EQ(ListCount(hPage), 2) << "the three selected rows deleted";

        ClickRow(hList, 0, false);
        ThreadInput().Keys(hList, {VK_CONTROL, 'V'});
        Pump(2000, [&] { return ListCount(hPage) == 5; });
        EXPECT_EQ(ListCount(hPage), 5) << "the three copied rows pasted";

        ClickRow(hList, 4, false);
        Pump(2000, [&] { return SendMessageA(hList, LB_GETSEL, 4, 0) > 0; });
        cDlgScript script;
        script.On("条件", [](cDlgView& chooser) { chooser.Press(1267); });
        script.On("コモン変数条件", [](cDlgView& dlg) { dlg.Ok(); });
        Click(hPage, 1041);
        ASSERT_TRUE(RunScript(script));
        Finish(hPage, PSBTN_OK);
        ASSERT_EQ(w.lpStored->size(), 5u);
        EXPECT_TRUE(std::equal(conds.begin(), conds.end(), w.lpStored->begin())) << "in their order";
        EXPECT_EQ(w.lpStored->back().m_nKind, 1) << "the new condition at the end";
        EXPECT_EQ(w.lpStored->back().m_nValue1, 0u);
        EXPECT_EQ(g_EditState.m_vecCondClip, std::vector<cCondItem>(conds.begin(), conds.begin() + 3));
    }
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

// The faction and the chara ID show their largest values whole beside their
// spin buttons.
TEST_F(EntryEditors, CharaPage1ShowsTheLargestFactionAndIdWhole)
{
    cEdChara& chara = g_Stage.m_Palette.m_vChara[2];
    chara.m_cForce = 7;
    chara.m_cCharaId = 99;
    EditFromPalette(kStageSide, kLayerChara, 2);
    HWND hPage = CharaPage();
    ASSERT_TRUE(hPage);
    const struct {
        int nId;
        const char* lpShown;
    } edits[] = {{cCharaPage1::kIdForce, "7"}, {cCharaPage1::kIdCharaId, "99"}};
    for (const auto& e : edits) {
        EXPECT_EQ(DlgItemText(hPage, e.nId), e.lpShown);
        EXPECT_LE(TextOverflow(GetDlgItem(hPage, e.nId), e.lpShown), 0) << e.nId;
    }
    cDlgView(SheetOf(hPage)).Screenshot("chara_page1_faction_id");
    Finish(hPage, PSBTN_CANCEL);
}

}  // namespace
