// Chara pages 2 to 4 and the item data window in this process, opened from
// the palette windows: a player chara's greying, a database index past its
// table kept, the special bitmap range of a one-record table, the flow
// page's lists (palette 205 inserts, pastes checked record by record,
// timings, the inherit check), and the item window's stepping, inheritance,
// enlargement, effect list and sound.
#include "app/win32/sound.h"
#include "entry_editors/chara_flow_page.h"
#include "entry_editors/chara_page2.h"
#include "entry_editors/chara_page3.h"
#include "entry_editors/rules/flow_page_rules.h"
#include "entry_fixture.h"
#include "framework/bitmap_slots.h"
#include "stage_editor/icon_painter.h"

namespace {

constexpr int kPage2 = 1, kPage3 = 2;
constexpr u8 kItemGet = 25;

class EntryPages : public EntryEditors {
protected:
    static HWND Chara(int nPage)
    {
        cCharaDataWnd* lpWnd = g_EditState.m_pCharaDataWnd;
        if (!lpWnd) return nullptr;
        switch (nPage) {
        case 0: return lpWnd->Page1()->GetHwnd();
        case kPage2: return lpWnd->Page2()->GetHwnd();
        case kPage3: return lpWnd->Page3()->GetHwnd();
        default: return lpWnd->FlowPage()->GetHwnd();
        }
    }
    static HWND OpenChara(s32 nIndex, int nPage)
    {
        EditFromPalette(kStageSide, kLayerChara, nIndex);
        if (!g_EditState.m_pCharaDataWnd) return nullptr;
        ShowPage(Chara(0), nPage);
        return Chara(nPage);
    }
    static HWND OpenItem(s32 nIndex, int nPage)
    {
        EditFromPalette(kStageSide, kLayerItem, nIndex);
        if (!g_EditState.m_pItemDataWnd) return nullptr;
        if (nPage) ShowPage(ItemPage(0), nPage);
        return ItemPage(nPage);
    }
    static int LbCount(HWND hPage, int nId) { return static_cast<int>(SendDlgItemMessageA(hPage, nId, LB_GETCOUNT, 0, 0)); }
    static std::string LbText(HWND hPage, int nId, int nRow)
    {
        char sz[512] = {};
        SendDlgItemMessageA(hPage, nId, LB_GETTEXT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(sz));
        return sz;
    }
    static bool LbSelected(HWND hPage, int nId, int nRow)
    {
        return SendDlgItemMessageA(hPage, nId, LB_GETSEL, static_cast<WPARAM>(nRow), 0) > 0;
    }
    // A click on a list row, as the mouse gives it to the list box.
    static void ClickRow(HWND hPage, int nId, int nRow)
    {
        HWND hList = GetDlgItem(hPage, nId);
        RECT rc = {};
        SendMessageA(hList, LB_GETITEMRECT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(&rc));
        const LPARAM lPoint = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        SendMessageA(hList, WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
        SendMessageA(hList, WM_LBUTTONUP, 0, lPoint);
    }
    static void SetText(HWND hPage, int nId, const char* lpText)
    {
        SetDlgItemTextA(hPage, nId, lpText);
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nId, EN_UPDATE), reinterpret_cast<LPARAM>(GetDlgItem(hPage, nId)));
    }
    static cCommand ItemGet(u32 nPalette, u32 nIndex)
    {
        cCommand c;
        c.m_nKind = kItemGet;
        c.m_Params = {nPalette, nIndex};
        return c;
    }
    // The palette 205 inserting a "向き変更", answered, or cancelled.
    static void InsertThroughPalette(HWND hPage, u16 wButton, bool bOk)
    {
        cDlgScript script;
        if (bOk) {
            script.On("コマンド", [](cDlgView& palette) { palette.Press(1275); });
            script.On("向き変更", [](cDlgView& dlg) { dlg.Ok(); });
        } else {
            script.On("コマンド", [](cDlgView& palette) { palette.CloseBox(); });
        }
        Click(hPage, wButton);
        EXPECT_TRUE(RunScript(script));
    }
    void TearDown() override
    {
        g_Database.m_vCharaExcBmp = m_SavedBitmaps;
        EntryEditors::TearDown();
    }
    void SetUp() override
    {
        EntryEditors::SetUp();
        m_SavedBitmaps = g_Database.m_vCharaExcBmp;
    }
    std::vector<cEdCharaExcBmp> m_SavedBitmaps;
};

// A player can't be a block and has no behaviour condition, group, score or
// item carrying; a computer chara has no sight settings. An animation set
// past the table stays through an unrelated edit.
TEST_F(EntryPages, CharaPages2And3FollowTheControlAndKeepAShortTablesIndex)
{
    cEdChara& chara = g_Stage.m_Palette.m_vChara[1];
    chara.m_cControl = 0;
    chara.m_wAnimeSet = static_cast<u16>(g_Database.m_vAnimeSet.size() + 5);
    chara.m_cSight = 1;
    HWND hPage2 = OpenChara(1, kPage2);
    ASSERT_TRUE(hPage2);
    EXPECT_EQ(Sel(hPage2, 1263), -1) << "no row for an index past the table";
    EXPECT_FALSE(Enabled(hPage2, 1262)) << "a player is no block";
    EXPECT_TRUE(Enabled(hPage2, 1267));
    EXPECT_TRUE(Enabled(hPage2, 1268));
    EXPECT_FALSE(Enabled(hPage2, 1024)) << "no inherit source, no inherit checks";
    Choose(hPage2, 1258, 1);
    cDlgView(SheetOf(hPage2)).Screenshot("chara_page2");
    ShowPage(hPage2, kPage3);
    HWND hPage3 = Chara(kPage3);
    for (int nId : {1257, 1078, 1180, 1079, 1071, 1077}) EXPECT_FALSE(Enabled(hPage3, nId)) << nId;
    for (int nId : {1061, 1063, 1231, 1065, 1230}) EXPECT_TRUE(Enabled(hPage3, nId)) << nId;
    cDlgView(SheetOf(hPage3)).Screenshot("chara_page3");
    ShowPage(hPage3, 0);
    Choose(Chara(0), cCharaPage1::kIdControl, 1);
    ShowPage(Chara(0), kPage3);
    EXPECT_TRUE(Enabled(hPage3, 1257)) << "a computer chara's behaviour";
    EXPECT_TRUE(Enabled(hPage3, 1180));
    EXPECT_FALSE(Enabled(hPage3, 1079)) << "no group checked";
    Click(hPage3, 1180);
    EXPECT_TRUE(Enabled(hPage3, 1079));
    ShowPage(hPage3, kPage2);
    EXPECT_TRUE(Enabled(hPage2, 1262));
    EXPECT_FALSE(Enabled(hPage2, 1267)) << "a computer chara's sight";
    Finish(hPage2, PSBTN_OK);
    const cEdChara& stored = g_Stage.m_Palette.m_vChara[1];
    EXPECT_EQ(stored.m_wAnimeSet, g_Database.m_vAnimeSet.size() + 5);
    EXPECT_EQ(stored.m_cTransparent, 1);
    EXPECT_EQ(stored.m_cControl, 1);
    EXPECT_EQ(stored.m_cHasGroup, 1);
}

// A table of one special bitmap: "専用bmp" numbers 1 only, with no picker,
// on chara page 2 and item page 1.
TEST_F(EntryPages, OneSpecialBitmapRecordLimitsTheNumberToOne)
{
    g_Database.m_vCharaExcBmp.resize(1);
    HWND hPage2 = OpenChara(2, kPage2);
    ASSERT_TRUE(hPage2);
    SetText(hPage2, 1036, "50");
    Choose(hPage2, 1254, 4);
    EXPECT_EQ(DlgItemText(hPage2, 1036), "1");
    EXPECT_FALSE(Enabled(hPage2, 1446));
    EXPECT_TRUE(Enabled(hPage2, 1038));
    Finish(hPage2, PSBTN_OK);
    EXPECT_EQ(g_Stage.m_Palette.m_vChara[2].m_wGraphic, 1);

    HWND hItem = OpenItem(1, 0);
    ASSERT_TRUE(hItem);
    SetText(hItem, 1036, "50");
    Choose(hItem, 1254, 4);
    EXPECT_EQ(DlgItemText(hItem, 1036), "1");
    EXPECT_FALSE(Enabled(hItem, 1446));
    cDlgView(SheetOf(hItem)).Screenshot("item_page1");
    Finish(hItem, PSBTN_OK);
    EXPECT_EQ(g_Stage.m_Palette.m_vItem[1].m_wGraphic, 1);
    EXPECT_EQ(g_Stage.m_Palette.m_vItem[1].m_cGraphicKind, 4);
}

// "→" to an entry whose graphic kind gives a narrower range, then "←": the
// entry shows (and OK keeps) its stored special bitmap offset or frame of
// 200, not the ±19 or 39 of the chara graphic shown before it.
TEST_F(EntryPages, SteppingBackShowsTheStoredOffsetAndFrame)
{
    g_Database.m_vCharaExcBmp.resize(3);
    constexpr u8 kChara = 1, kSpecial = 4;
    std::vector<cEdChara>& charas = g_Stage.m_Palette.m_vChara;
    std::vector<cEdItem>& items = g_Stage.m_Palette.m_vItem;
    charas[1].m_cGraphicKind = items[1].m_cGraphicKind = kSpecial;
    charas[1].m_sGraphicOffset = 200;
    items[1].m_wFrame = 200;
    charas[2].m_cGraphicKind = items[2].m_cGraphicKind = kChara;
    charas[2].m_sGraphicOffset = -7;
    items[2].m_wFrame = 30;
    const struct {
        const char* lpWhat;
        std::function<HWND()> open;
        const char* lpSecond;
    } kPages[] = {
        {"chara page 2", [] { return OpenChara(1, kPage2); }, "-7"},
        {"item page 1", [] { return OpenItem(1, 0); }, "30"},
    };
    constexpr int kIdValue = 1038;  // the chara's offset, the item's frame
    for (const auto& page : kPages) {
        SCOPED_TRACE(page.lpWhat);
        HWND hPage = page.open();
        ASSERT_TRUE(hPage);
        EXPECT_EQ(DlgItemText(hPage, kIdValue), "200");
        Click(hPage, 1022);
        EXPECT_EQ(DlgItemText(hPage, 1023), "No.2");
        EXPECT_EQ(DlgItemText(hPage, kIdValue), page.lpSecond);
        Click(hPage, 1021);
        EXPECT_EQ(DlgItemText(hPage, 1023), "No.1");
        EXPECT_EQ(DlgItemText(hPage, kIdValue), "200");
        Finish(hPage, PSBTN_OK);
    }
    EXPECT_EQ(charas[1].m_sGraphicOffset, 200);
    EXPECT_EQ(items[1].m_wFrame, 200);
}

// Edits on page 1, a step on page 2 and OK: each entry keeps its own edits;
// page 1's controls, stale since the step, are not read on OK.
TEST_F(EntryPages, ItemStepOnPage2ThenOkWritesBothEntries)
{
    HWND hPage1 = OpenItem(1, 0);
    ASSERT_TRUE(hPage1);
    EXPECT_EQ(WindowText(SheetOf(hPage1)), "アイテムデータ");
    EXPECT_FALSE(Enabled(hPage1, 1024)) << "an entry that inherits from nothing";
    EXPECT_EQ(Rows(hPage1, 1268), 2);
    SetText(hPage1, 1002, "一番");
    ShowPage(hPage1, 1);
    HWND hPage2 = ItemPage(1);
    Choose(hPage2, 1266, 9);
    Click(hPage2, 1022);
    EXPECT_EQ(DlgItemText(hPage2, 1023), "No.2");
    Choose(hPage2, 1265, 2);
    cDlgView(SheetOf(hPage2)).Screenshot("item_page2");
    Finish(hPage2, PSBTN_OK);
    const std::vector<cEdItem>& items = g_Stage.m_Palette.m_vItem;
    EXPECT_EQ(items[1].m_strName, "一番");
    EXPECT_EQ(items[1].m_cGiant, 10) << "\"×100\" is stored as 10";
    EXPECT_EQ(items[2].m_strName, "si2");
    EXPECT_EQ(items[2].m_cGetType, 2);
    EXPECT_EQ(g_EditState.m_anEntryPage[kEntryWndItem], 1) << "reopens on page 2";
}

// "継承しない" clears all thirteen flags: page 2 shows its checks cleared
// and disabled.
TEST_F(EntryPages, ItemInheritNoneClearsPage2sFlags)
{
    cEdItem& item = g_Stage.m_Palette.m_vItem[2];
    item.m_cInheritKind = 1;
    item.m_wInheritIndex = 1;
    item.m_bbInherit.assign(cEdItem::kInheritGroups, 1);
    HWND hPage1 = OpenItem(2, 0);
    ASSERT_TRUE(hPage1);
    ShowPage(hPage1, 1);
    HWND hPage2 = ItemPage(1);
    for (int nId = 1024; nId <= 1028; ++nId) {
        EXPECT_TRUE(Checked(hPage2, nId)) << nId;
        EXPECT_TRUE(Enabled(hPage2, nId)) << nId;
    }
    EXPECT_FALSE(Enabled(hPage2, 1095));
    ShowPage(hPage2, 0);
    Choose(hPage1, 1268, 0);
    ShowPage(hPage1, 1);
    for (int nId = 1024; nId <= 1028; ++nId) {
        EXPECT_FALSE(Checked(hPage2, nId)) << nId;
        EXPECT_FALSE(Enabled(hPage2, nId)) << nId;
    }
    EXPECT_TRUE(Enabled(hPage2, 1095));
    Finish(hPage2, PSBTN_OK);
    const cEdItem& stored = g_Stage.m_Palette.m_vItem[2];
    EXPECT_EQ(stored.m_cInheritKind, 0);
    EXPECT_EQ(std::count(stored.m_bbInherit.begin(), stored.m_bbInherit.end(), 0), 13);
}

// The effect list has its own clipboard; an effect inserted through palette
// 216 is removed on Cancel; pasted effects are checked one by one.
TEST_F(EntryPages, ItemEffectsKeepTheirOwnClipboard)
{
    g_EditState.m_vecCmdClip = {ItemGet(1, 50)};
    HWND hPage2 = OpenItem(1, 1);
    ASSERT_TRUE(hPage2);
    const int nRows = LbCount(hPage2, 1095);
    SetFocus(GetDlgItem(hPage2, 1095));
    Command(hPage2, 40040);
    EXPECT_EQ(LbCount(hPage2, 1095), nRows) << "flow commands never reach the effect list";
    cDlgScript script;
    script.On("コマンド", [](cDlgView& palette) { palette.CloseBox(); });
    Click(hPage2, 1068);
    EXPECT_TRUE(RunScript(script));
    EXPECT_EQ(LbCount(hPage2, 1095), nRows) << "the cancelled insert is gone";
    cCommand effect;
    effect.m_nSet = 1;
    effect.m_nKind = 1;
    g_EditState.m_pItemDataWnd->Edit().Page(1).m_vCommand = {effect};
    Finish(hPage2, PSBTN_CANCEL);
    EXPECT_TRUE(g_Stage.m_Palette.m_vItem[1].m_vCommand.empty()) << "Cancel writes nothing";
}

// The sound combo plays nothing with sound off and reports a failure with
// sound on and no device.
TEST_F(EntryPages, ItemSoundComboPlaysTheChosenSound)
{
    if (g_Database.m_vSound.size() < 2) g_Database.m_vSound.resize(2);
    g_Database.m_vSound[1].m_strPath = "wave\\missing.wav";
    for (bool bSoundOn : {false, true}) {
        SCOPED_TRACE(bSoundOn ? "sound on" : "sound off");
        if (bSoundOn) {
            Mci().Init();
            const char* const kElements[] = {"wave\\missing.wav", nullptr};
            Mci().Open("waveaudio", kElements);
        }
        HWND hPage2 = OpenItem(1, 1);
        ASSERT_TRUE(hPage2);
        FakeHost().m_Messages.clear();
        Choose(hPage2, 1131, 0);
        Choose(hPage2, 1131, 1);
        if (bSoundOn) {
            ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
            EXPECT_EQ(FakeHost().m_Messages[0].strText, "読み込み失敗！\nwave\\missing.wav\nファイルが見つかりません。");
        } else {
            EXPECT_TRUE(FakeHost().m_Messages.empty());
        }
        Finish(hPage2, PSBTN_CANCEL);
    }
    Mci().Close();
}

// Insert through palette 205: Cancel removes the row, OK selects the new
// command and the flow's row counts it; the chara keeps it on OK.
TEST_F(EntryPages, FlowPageInsertsCommandsThroughThePalette)
{
    HWND hFlow = OpenChara(1, kCharaFlowPage);
    ASSERT_TRUE(hFlow);
    EXPECT_FALSE(Visible(hFlow, 1000)) << "no OK of its own as a page";
    EXPECT_EQ(DlgItemText(hFlow, 1023), "No.1");
    EXPECT_EQ(LbCount(hFlow, 1082), 2) << "one flow and the row after it";
    EXPECT_EQ(LbCount(hFlow, 1095), 1);
    InsertThroughPalette(hFlow, 1068, false);
    EXPECT_EQ(LbCount(hFlow, 1095), 1) << "Cancel removed the inserted command";
    InsertThroughPalette(hFlow, 1068, true);
    ASSERT_EQ(LbCount(hFlow, 1095), 2);
    EXPECT_TRUE(LbSelected(hFlow, 1095, 0)) << "OK selects the new command";
    EXPECT_NE(LbText(hFlow, 1095, 0).find("◆ 向き変更 ◆"), std::string::npos) << LbText(hFlow, 1095, 0);
    EXPECT_NE(LbText(hFlow, 1082, 0).find("×1 - -"), std::string::npos) << LbText(hFlow, 1082, 0);
    cDlgView(SheetOf(hFlow)).Screenshot("chara_flow_page");
    Finish(hFlow, PSBTN_OK);
    const cEdChara& stored = g_Stage.m_Palette.m_vChara[1];
    ASSERT_EQ(stored.m_vFlow.size(), 1u);
    ASSERT_EQ(stored.m_vFlow[0].m_Commands.size(), 1u);
    EXPECT_EQ(stored.m_vFlow[0].m_Commands[0].m_nKind, 9);
}

// A click on another flow shows that flow; what was typed into the flow
// left stays in it, and both reach the chara on OK.
TEST_F(EntryPages, FlowPageClickOnAFlowSelectsIt)
{
    cEdChara& chara = g_Stage.m_Palette.m_vChara[1];
    chara.m_vFlow.assign(2, cEdFlow());
    chara.m_vFlow[1].m_Note = "second";
    chara.m_vFlow[1].m_Commands = {ItemGet(1, 1), ItemGet(1, 2)};
    HWND hFlow = OpenChara(1, kCharaFlowPage);
    ASSERT_TRUE(hFlow);
    SetText(hFlow, cCharaFlowPage::kIdMemo, "first");
    ClickRow(hFlow, 1082, 1);
    EXPECT_TRUE(LbSelected(hFlow, 1082, 1));
    EXPECT_FALSE(LbSelected(hFlow, 1082, 0));
    EXPECT_EQ(DlgItemText(hFlow, cCharaFlowPage::kIdMemo), "second");
    EXPECT_EQ(LbCount(hFlow, 1095), 3) << "the second flow's two commands and the row after them";
    ClickRow(hFlow, 1082, 0);
    EXPECT_TRUE(LbSelected(hFlow, 1082, 0));
    EXPECT_EQ(DlgItemText(hFlow, cCharaFlowPage::kIdMemo), "first");
    EXPECT_EQ(LbCount(hFlow, 1095), 1);
    Finish(hFlow, PSBTN_OK);
    const cFlows& flows = g_Stage.m_Palette.m_vChara[1].m_vFlow;
    ASSERT_EQ(flows.size(), 2u);
    EXPECT_EQ(flows[0].m_Note, "first");
    EXPECT_EQ(flows[1].m_Note, "second");
    EXPECT_EQ(flows[1].m_Commands.size(), 2u);
}

// Three pasted commands naming an item the palette no longer has are each
// repaired, and so are the commands of three pasted flows.
TEST_F(EntryPages, FlowPagePastesAreCheckedRecordByRecord)
{
    g_EditState.m_vecCmdClip = {ItemGet(1, 50), ItemGet(1, 60), ItemGet(0, 70)};
    cEdFlow flow;
    flow.m_Commands = {ItemGet(1, 80)};
    g_EditState.m_vecFlowClip = {flow, flow, flow};
    HWND hFlow = OpenChara(1, kCharaFlowPage);
    ASSERT_TRUE(hFlow);
    SetFocus(GetDlgItem(hFlow, 1095));
    Command(hFlow, 40117);
    EXPECT_EQ(LbCount(hFlow, 1095), 4);
    SetFocus(GetDlgItem(hFlow, 1082));
    Command(hFlow, 40040);
    EXPECT_EQ(LbCount(hFlow, 1082), 5);
    Finish(hFlow, PSBTN_OK);
    const cFlows& flows = g_Stage.m_Palette.m_vChara[1].m_vFlow;
    ASSERT_EQ(flows.size(), 4u);
    for (size_t f = 0; f < flows.size(); ++f)
        for (const cCommand& c : flows[f].m_Commands) EXPECT_EQ(c.m_Params[1], 1u) << "flow " << f;
    EXPECT_EQ(flows[3].m_Commands.size(), 3u) << "the commands went into the flow selected then";
}

// The flow page shown again keeps the flow, command and condition rows the
// user left (its memo and commands with it); on another entry, stepped to
// from page 1, it starts at the first flow.
TEST_F(EntryPages, FlowPageShownAgainKeepsTheSelectedFlow)
{
    cEdChara& chara = g_Stage.m_Palette.m_vChara[1];
    chara.m_vFlow.assign(3, cEdFlow());
    chara.m_vFlow[2].m_Note = "third";
    chara.m_vFlow[2].m_Commands = {ItemGet(1, 1), ItemGet(1, 2)};
    chara.m_vFlow[2].m_Conds.resize(2);
    g_Stage.m_Palette.m_vChara[2].m_vFlow.assign(2, cEdFlow());
    HWND hFlow = OpenChara(1, kCharaFlowPage);
    ASSERT_TRUE(hFlow);
    ClickRow(hFlow, 1082, 2);
    ClickRow(hFlow, 1095, 1);
    ClickRow(hFlow, 1086, 1);
    SetText(hFlow, cCharaFlowPage::kIdMemo, "third, typed");
    ShowPage(hFlow, 0);
    ShowPage(hFlow, kCharaFlowPage);
    EXPECT_TRUE(LbSelected(hFlow, 1082, 2));
    EXPECT_FALSE(LbSelected(hFlow, 1082, 0));
    EXPECT_EQ(DlgItemText(hFlow, cCharaFlowPage::kIdMemo), "third, typed");
    EXPECT_EQ(LbCount(hFlow, 1095), 3) << "the third flow's commands";
    EXPECT_TRUE(LbSelected(hFlow, 1095, 1));
    EXPECT_TRUE(LbSelected(hFlow, 1086, 1));

    ShowPage(hFlow, 0);
    Click(Chara(0), 1022);
    Pump(10);
    ShowPage(hFlow, kCharaFlowPage);
    EXPECT_TRUE(LbSelected(hFlow, 1082, 0)) << "another entry starts at its first flow";
    EXPECT_EQ(LbCount(hFlow, 1082), 3);
    Finish(hFlow, PSBTN_OK);
    EXPECT_EQ(g_Stage.m_Palette.m_vChara[1].m_vFlow[2].m_Note, "third, typed");
}

// The flow page shows the chara's icon, as it is drawn, over its picture
// control once the page is on the screen.
TEST_F(EntryPages, FlowPageShowsTheCharasIcon)
{
    cSurface& sheet = g_aBitmap[kSlotChara];
    ASSERT_TRUE(sheet.Create(640, 480, 32, 0));
    sheet.Fill(RGB(200, 40, 90));
    HWND hFlow = OpenChara(1, kCharaFlowPage);
    ASSERT_TRUE(hFlow);
    cSurface expected;
    ASSERT_TRUE(expected.Create(32, 32, 32, 0));
    expected.Fill(RGB(0, 0, 0));
    DrawCharaIcon(expected, 0, 0, g_Stage.m_Palette.m_vChara[1], false);
    EXPECT_EQ(GetPixel(expected.GetDC(), 16, 16), RGB(200, 40, 90)) << "the fixture's icon has the sheet's colour";
    RedrawWindow(SheetOf(hFlow), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump(30);
    HWND hIcon = GetDlgItem(hFlow, cCharaFlowPage::kIdIcon);
    ASSERT_TRUE(IsWindowVisible(hIcon));
    HDC hDC = GetDC(hIcon);
    int nWrong = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) nWrong += GetPixel(hDC, x, y) != GetPixel(expected.GetDC(), x, y);
    ReleaseDC(hIcon, hDC);
    EXPECT_EQ(nWrong, 0) << "pixels of the icon the screen doesn't show";
    cDlgView(SheetOf(hFlow)).Screenshot("chara_flow_page_icon");
    Finish(hFlow, PSBTN_CANCEL);
    sheet.Release();
}

// Timing 1 to 2 drops the target; the inherit check greys every flow
// control.
TEST_F(EntryPages, FlowPageTimingAndInheritGreying)
{
    cEdChara& chara = g_Stage.m_Palette.m_vChara[2];
    chara.m_cInheritKind = 1;
    chara.m_wInheritIndex = 1;
    HWND hFlow = OpenChara(2, kCharaFlowPage);
    ASSERT_TRUE(hFlow);
    EXPECT_TRUE(Enabled(hFlow, 1097)) << "timing 0 has the group";
    Choose(hFlow, 1089, 1);
    EXPECT_FALSE(Enabled(hFlow, 1097));
    EXPECT_TRUE(Enabled(hFlow, 1418));
    Click(hFlow, 1418);
    EXPECT_TRUE(Enabled(hFlow, 1098));
    for (int nTarget = 0; nTarget < 4; ++nTarget) {
        Choose(hFlow, 1098, nTarget);
        const std::string strShown = DlgItemText(hFlow, 1098);
        EXPECT_EQ(strShown, "ターゲット" + std::to_string(nTarget + 1));
        EXPECT_LE(TextOverflow(GetDlgItem(hFlow, 1098), strShown), 0) << "the target's digit shows";
    }
    cDlgView(SheetOf(hFlow)).Screenshot("chara_flow_page_target");
    Choose(hFlow, 1089, 5);
    EXPECT_EQ(DlgItemText(hFlow, 1417), "※実行時間0の並列実行コマンド（P-0）のみ実行可");
    Choose(hFlow, 1089, 2);
    EXPECT_FALSE(Checked(hFlow, 1418));
    EXPECT_FALSE(Enabled(hFlow, 1418));
    EXPECT_FALSE(Enabled(hFlow, 1098));
    EXPECT_EQ(DlgItemText(hFlow, 1417), " ");
    ASSERT_TRUE(Enabled(hFlow, 1024));
    Click(hFlow, 1024);
    for (u16 wId : g_aFlowInheritIds) EXPECT_FALSE(Enabled(hFlow, wId)) << wId;
    Click(hFlow, 1024);
    EXPECT_TRUE(Enabled(hFlow, 1082));
    Finish(hFlow, PSBTN_CANCEL);
    EXPECT_TRUE(g_Stage.m_Palette.m_vChara[2].m_vFlow.empty()) << "Cancel writes nothing";
}

}  // namespace
