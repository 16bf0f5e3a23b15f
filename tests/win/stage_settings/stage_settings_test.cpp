// The stage settings window in this process, opened from the stage editor
// window's menu: every control of the three pages against the stage, the
// enable rules, the level positions, the label defaults, apply and cancel,
// the size change with its memory check, its directions and a resize that
// fails, the history after closing, the background list with dialog 136 and
// the BGM preview.
#include <gtest/gtest.h>

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/game_palette.h"
#include "app/log.h"
#include "data/project_data.h"
#include "editor/main_wnd.h"
#include "framework/wnd_list.h"
#include "stage_editor/engine/view_rules.h"
#include "stage_editor/stage_adv_pages.h"
#include "stage_editor/stage_background_dlg.h"
#include "stage_editor/stage_basic_page.h"
#include "stage_editor/stage_edit_wnd.h"
#include "app/win32/sound.h"
#include "stage_editor/stage_setting_wnd.h"
#include "support/win32/dialog_driver.h"
#include "support/win32/main_window.h"
#include "support/win32/win_test.h"

namespace {

// Each test starts with a stage open in the stage editor and the fake host reporting plenty of
// free physical memory. The helpers below drive the settings sheet with the same messages a user's
// clicks and edits would produce, so the pages' own handlers run.
class StageSettings : public cEditorWindowsTest {
protected:
    void SetUp() override
    {
        cEditorWindowsTest::SetUp();
        // 1 << 40 bytes is 1 TiB, so growing the stage passes the memory check; tests that need
        // the check to fail lower this value afterwards.
        FakeHost().m_Memory.qwAvailPhys = u64(1) << 40;
        // An ASSERT failing in the base SetUp returns only from that function, so the stage is
        // opened only when the fixture was fully built.
        if (!HasFatalFailure()) OpenStage("data\\stg4\\a.stg4_950");
    }
    void TearDown() override
    {
        // Clears any resize function a test installed, so a test's always-failing resize cannot
        // reach the tests that follow.
        cStageBasicPage::SetResize(nullptr);
        cEditorWindowsTest::TearDown();
    }
    // "ステージの設定" from the stage window's menu.
    void Open()
    {
        // Sending the menu command takes the same path as choosing the menu item, and the stage
        // window keeps the new settings window in m_lpSettingWnd.
        SendMessageA(StageWnd()->GetHwnd(), WM_COMMAND, kCmdStageSettings, 0);
        // Both the window object and its property sheet must exist before any page can be reached.
        ASSERT_TRUE(Wnd() && Sheet());
        // Lets the sheet finish creating and showing its first page before the test reads that
        // page's controls.
        Pump(50);
    }
    // Reads the pointer from the stage window on every call, so it becomes null once the registry
    // deletes the window. Sheet and Basic dereference it without a check, so they are valid only
    // while the sheet is open.
    static cStageSettingWnd* Wnd() { return static_cast<cStageSettingWnd*>(StageWnd()->m_lpSettingWnd); }
    static HWND Sheet() { return Wnd()->GetSheetHwnd(); }
    static HWND Basic() { return Wnd()->BasicPage()->GetHwnd(); }
    // The page made current (the sheet makes a page when it is first shown).
    static HWND Page(int n)
    {
        SendMessageA(Sheet(), PSM_SETCURSEL, static_cast<WPARAM>(n), 0);
        Pump(20);
        // Asks for the current page's dialog handle, so Page(1) returns the second page. This
        // works only because the selection was changed first.
        return reinterpret_cast<HWND>(SendMessageA(Sheet(), PSM_GETCURRENTPAGEHWND, 0, 0));
    }
    static void Apply()
    {
        // Has the same effect as pressing Apply: the sheet notifies its pages, and they write
        // their controls back into g_Stage.
        SendMessageA(Sheet(), PSM_APPLY, 0, 0);
        Pump(20);
    }
    // OK or Cancel; the registry deletes the window when its sheet is done.
    static void Finish(int nButton)
    {
        // PSBTN_OK or PSBTN_CANCEL acts as a click on that button. The sheet then counts as done,
        // but its window object remains until the registry notices.
        SendMessageA(Sheet(), PSM_PRESSBUTTON, static_cast<WPARAM>(nButton), 0);
        // The registry looks for finished sheets as messages pass, as the
        // editor's frame tick makes them.
        for (int i = 0; i < 20 && StageWnd()->m_lpSettingWnd; ++i) {
            // This runs for at most 20 rounds and stops as soon as m_lpSettingWnd clears. A caller
            // that checks that pointer afterwards therefore learns whether the window was deleted
            // within those rounds.
            PostMessageA(StageWnd()->GetHwnd(), WM_NULL, 0, 0);
            Pump(10);
        }
    }
    static void Click(HWND hPage, int nId)
    {
        // BM_CLICK makes the button send its own BN_CLICKED notification to the page. On a check
        // box it also flips the state, which is why tests compare Checked before clicking.
        SendMessageA(GetDlgItem(hPage, nId), BM_CLICK, 0, 0);
    }
    // Setting an edit control's text sends EN_CHANGE to the page, so labels that follow the edits
    // update at once. The memory text and the hidden widths depend on this.
    static void Type(HWND hPage, int nId, const char* lpText) { SetDlgItemTextA(hPage, nId, lpText); }
    static void Choose(HWND hPage, int nId, int nPos)
    {
        // CB_SETCURSEL sends no notification. The next line therefore sends CBN_SELCHANGE itself,
        // carrying the control's handle in lParam as a real selection would.
        SendDlgItemMessageA(hPage, nId, CB_SETCURSEL, static_cast<WPARAM>(nPos), 0);
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(hPage, nId)));
    }
    // Returns -1 when nothing is selected.
    static int Sel(HWND hPage, int nId) { return static_cast<int>(SendDlgItemMessageA(hPage, nId, CB_GETCURSEL, 0, 0)); }
    // An indeterminate state counts as not checked.
    static bool Checked(HWND hPage, int nId) { return IsDlgButtonChecked(hPage, nId) == BST_CHECKED; }
    static bool Enabled(HWND hPage, int nId) { return IsWindowEnabled(GetDlgItem(hPage, nId)) != 0; }
    static std::string ListRow(int nRow)
    {
        HWND hList = GetDlgItem(Basic(), 1222);
        // LB_GETTEXT copies the whole row and takes no size limit, so any row read here must stay
        // under 300 characters including the terminator.
        char sz[300] = "";
        SendMessageA(hList, LB_GETTEXT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(sz));
        return sz;
    }
    // The count includes the separator row, so a stage with one background gives 2.
    static int ListCount() { return static_cast<int>(SendDlgItemMessageA(Basic(), 1222, LB_GETCOUNT, 0, 0)); }
};

// The values set on g_Stage before Open are what the pages read when they are built. The checks
// then read each control back, and Apply must write the changed values into the stage.
TEST_F(StageSettings, PagesShowTheStageAndApplyWritesItBack)
{
    cStage& s = g_Stage;
    s.m_strName = "森のステージ";
    s.m_anScrollLimit[kScrollLeft] = 3;
    s.m_adwScrollLimitOn[kScrollLeft] = 1;
    s.m_dwTimeLimitOn = 1;
    s.m_dwTimeLimit = 300;
    s.m_dwScrollTypeX = 1;
    s.m_nAutoScrollX = -12;
    s.m_dGravity = 0.4;
    s.m_dwPlayerSameImmunity = 77;
    s.m_adwCaption[kCaptionReady] = 1;
    s.m_vRanking = {0, 0, 1, 0, 0};
    s.m_dwFrameRate = 60;
    s.m_nLevel = 12;
    s.m_dwShotPrecision = 3;
    s.m_Removal[kRemoveItem].m_dwTopOn = 1;
    s.m_Removal[kRemoveItem].m_dwTopMargin = 7;
    s.m_adwHitRange[kEnemyShotW] = 22;
    s.m_adwHitRange[kPlayerCharaShow] = 2;
    s.m_adwHitRange[kPlayerCharaColor] = 4;
    s.m_adwHitRange[kEnemyFlyCharaPos] = 1;
    g_EditConfig.m_adwStageSetting[0] = 1;
    Open();
    EXPECT_EQ(WindowText(Sheet()), "ステージの設定");
    HWND hBasic = Basic();
    EXPECT_EQ(DlgItemText(hBasic, 1002), "森のステージ");
    // The opened stage is 20 by 15, the size the other tests also start from.
    EXPECT_EQ(DlgItemText(hBasic, 11210), "20");
    EXPECT_EQ(DlgItemText(hBasic, 11211), "15");
    EXPECT_EQ(Sel(hBasic, 1286), 1);
    EXPECT_EQ(Sel(hBasic, 1287), 0);
    EXPECT_TRUE(Checked(hBasic, 1265));
    EXPECT_EQ(DlgItemText(hBasic, 11214), "3");
    EXPECT_EQ(DlgItemText(hBasic, 1429), "隠れる幅 0(bl)") << "a 20-wide stage hides nothing";
    EXPECT_EQ(Sel(hBasic, 1263), 1);
    EXPECT_EQ(DlgItemText(hBasic, 1256), "-12");
    EXPECT_EQ(DlgItemText(hBasic, 1258), "300");
    EXPECT_EQ(DlgItemText(hBasic, 11223), "0.4");
    EXPECT_EQ(DlgItemText(hBasic, 1275), "77");
    EXPECT_TRUE(Checked(hBasic, 1288));
    EXPECT_TRUE(Checked(hBasic, 1318));
    EXPECT_FALSE(Checked(hBasic, 1317));
    EXPECT_EQ(Sel(hBasic, 11222), 0);

    HWND hAdv = Page(1);
    ASSERT_TRUE(hAdv);
    EXPECT_EQ(DlgItemText(hAdv, 11222), "60");
    // A stored level of 12 selects position 11, because the level list starts at level 1; the
    // levels test maps position 9 to level 10 the same way.
    EXPECT_EQ(Sel(hAdv, 1271), 11);
    EXPECT_EQ(Sel(hAdv, 1279), 3);
    EXPECT_TRUE(Checked(hAdv, 1444)) << "item, top";
    EXPECT_EQ(DlgItemText(hAdv, 11233), "7");
    HWND hAdv2 = Page(2);
    ASSERT_TRUE(hAdv2);
    EXPECT_EQ(DlgItemText(hAdv2, 1288), "22");
    // On this page, each of these combo boxes is at the position equal to its stored value: 2, 4
    // and 1.
    EXPECT_EQ(Sel(hAdv2, 1268), 2);
    EXPECT_EQ(Sel(hAdv2, 1269), 4);
    EXPECT_EQ(Sel(hAdv2, 1311), 1);

    // A change on each page, then Apply.
    Type(hBasic, 1002, "新しい名前");
    Type(hAdv, 11222, "30");
    Choose(hAdv2, 1269, 7);
    // Typing and choosing do not mark the stage as modified; only Apply sets the flag.
    EXPECT_EQ(g_EditState.m_bStageModified, 0u);
    Apply();
    EXPECT_EQ(s.m_strName, "新しい名前");
    EXPECT_EQ(s.m_dwFrameRate, 30u);
    EXPECT_EQ(s.m_adwHitRange[kPlayerCharaColor], 7u);
    // A field that was not edited keeps its value through Apply.
    EXPECT_EQ(s.m_dwPlayerSameImmunity, 77u);
    EXPECT_EQ(g_EditState.m_bStageModified, 1u);
    Finish(PSBTN_OK);
    EXPECT_EQ(StageWnd()->m_lpSettingWnd, nullptr);
}

TEST_F(StageSettings, ClosingWithoutApplyChangesNothing)
{
    // A full copy taken before any edit, so the comparison after Cancel covers every field.
    const cStage before = g_Stage;
    Open();
    Type(Basic(), 1002, "捨てる名前");
    Type(Basic(), 11210, "40");
    Click(Basic(), 1266);
    Type(Page(1), 11222, "90");
    Finish(PSBTN_CANCEL);
    // The typed name, the width of 40, the check box click and the frame rate of 90 are all
    // discarded when the sheet is cancelled.
    EXPECT_TRUE(cEdData::IsEqual(g_Stage, before));
    EXPECT_EQ(g_Stage.m_dwWidth, 20u);
    EXPECT_EQ(g_EditState.m_bStageModified, 0u);
}

TEST_F(StageSettings, EnableRulesFollowTheirSwitches)
{
    Open();
    HWND hBasic = Basic();
    const struct {
        int nCheck;
        std::vector<int> targets;
    } kRules[] = {{1265, {11214, 1429}}, {1266, {11216, 1430}}, {1267, {11218, 1431}}, {1268, {11220, 1432}},
                  {1269, {1258, 1262}}};
    // Each check box enables its targets while checked and greys them while unchecked. Both states
    // are set in turn, and clicking happens only when the box is not already in the wanted state.
    for (const auto& rule : kRules) {
        for (bool bOn : {true, false}) {
            if (Checked(hBasic, rule.nCheck) != bOn) Click(hBasic, rule.nCheck);
            for (int nTarget : rule.targets) EXPECT_EQ(Enabled(hBasic, nTarget), bOn) << rule.nCheck << " " << nTarget;
        }
    }
    for (bool bOn : {true, false}) {
        if (Checked(hBasic, 1285) != bOn) Click(hBasic, 1285);
        // This switch works the other way round: while 1285 is checked, 1316 to 1320 are greyed.
        for (int n = 1316; n <= 1320; ++n) EXPECT_EQ(Enabled(hBasic, n), !bOn) << n;
    }
    HWND hAdv = Page(1);
    for (int n = 0; n < 20; ++n) {
        // Twenty check boxes from 1434 upward each govern the edit box at the same offset from
        // 11223. A click toggles the box, and its edit must then follow it.
        Click(hAdv, 1434 + n);
        EXPECT_EQ(Enabled(hAdv, 11223 + n), Checked(hAdv, 1434 + n)) << n;
    }
    Type(hAdv, 11223, "42");
    // Clicking only when checked leaves the box unchecked, whatever the previous loop left behind.
    if (Checked(hAdv, 1434)) Click(hAdv, 1434);
    EXPECT_FALSE(Enabled(hAdv, 11223));
    EXPECT_EQ(DlgItemText(hAdv, 11223), "42") << "a greyed distance keeps its value";
    HWND hAdv2 = Page(2);
    for (auto pair : {std::pair<int, int>{1318, 1319}, {1268, 1269}, {1274, 1275}, {1278, 1279}}) {
        // Position 0 greys the partner control and position 2 enables it, for each of the four
        // pairs.
        Choose(hAdv2, pair.first, 0);
        EXPECT_FALSE(Enabled(hAdv2, pair.second)) << pair.first;
        Choose(hAdv2, pair.first, 2);
        EXPECT_TRUE(Enabled(hAdv2, pair.second)) << pair.first;
    }
    Finish(PSBTN_CANCEL);
}

TEST_F(StageSettings, HiddenWidthsAndTheMemoryTextFollowTheEdits)
{
    // A 100-wide stage with left and right scroll limits of 95 and 99 makes the hidden-width
    // labels show non-zero values.
    g_Stage.SetSize(100, 15, 0, 0);
    g_Stage.m_anScrollLimit[kScrollLeft] = 95;
    g_Stage.m_anScrollLimit[kScrollRight] = 99;
    FakeHost().m_Memory.qwAvailPhys = u64(5) << 30;
    Open();
    HWND hBasic = Basic();
    EXPECT_EQ(DlgItemText(hBasic, 1429), "隠れる幅 80(bl)");
    EXPECT_EQ(DlgItemText(hBasic, 1430), "隠れる幅 0(bl)");
    Type(hBasic, 11214, "10");
    EXPECT_EQ(DlgItemText(hBasic, 1429), "隠れる幅 10(bl)");
    EXPECT_EQ(g_EditState.m_Undo.GetDepth(), 3) << "the depth stays; the entries went";
    Type(hBasic, 11210, "512");
    Type(hBasic, 11211, "512");
    // The snapshot size for the typed 512 by 512 stage is its cell count times the bytes per
    // snapshot cell.
    const s64 nSnapshot = 512LL * 512 * cUndo::kSnapshotCellBytes;
    // The limit is the snapshot size of the current 100 by 15 stage plus the 5 GiB reported as
    // free.
    const s64 nLimit = cUndo::SnapshotSize(100, 15) + (s64(5) << 30);
    char szWant[64];
    // The first line is twice the new snapshot and the second is the limit, both in KB and
    // right-aligned in 9 columns. The lines end in CRLF, the line break a Windows edit control
    // displays.
    snprintf(szWant, sizeof szWant, "%9lld KB\r\n%9lld KB\r\n", 2 * nSnapshot / 1024, nLimit / 1024);
    EXPECT_EQ(DlgItemText(hBasic, 1427), szWant);
    EXPECT_EQ(DlgItemText(hBasic, 1428), "") << "seven steps left, the depth is 3";
    Finish(PSBTN_CANCEL);
}

TEST_F(StageSettings, LevelsStoreTheirPositionsAndAStoredZeroBecomesALevel)
{
    // 0 is not on the level list, so the page has to choose a row for it.
    g_Stage.m_nLevel = 0;
    Open();
    HWND hAdv = Page(1);
    EXPECT_EQ(Sel(hAdv, 1271), 0) << "a level outside the list shows its first";
    Apply();
    // Applying with the first row shown turns the stored 0 into level 1.
    EXPECT_EQ(g_Stage.m_nLevel, 1);
    const struct {
        int nPos;
        s32 nLevel;
    } kLevels[] = {{9, 10}, {10, 11}, {18, 19}};
    for (const auto& l : kLevels) {
        // Position n stores level n + 1, so positions 9, 10 and 18 give levels 10, 11 and 19.
        Choose(hAdv, 1271, l.nPos);
        Apply();
        EXPECT_EQ(g_Stage.m_nLevel, l.nLevel);
    }
    Choose(hAdv, 1279, 0);
    Apply();
    EXPECT_EQ(g_Stage.m_dwShotPrecision, 0u) << "最大";

    // A shot's width above 16 is cut to 16.
    HWND hAdv2 = Page(2);
    // 20 goes into the player shot width, and Apply stores 16.
    Type(hAdv2, 1284, "20");
    Apply();
    EXPECT_EQ(g_Stage.m_adwHitRange[kPlayerShotCharaW], 16u);
    Finish(PSBTN_CANCEL);
}

TEST_F(StageSettings, LabelsShowTheirRowsDefaults)
{
    Open();
    HWND hAdv2 = Page(2);
    const struct {
        int nId;
        const char* lpText;
    } kLabels[] = {
        {12862, "歩行時：対ブロック (16,24,下)"}, {12863, "飛行時：対ブロック (16,16,中)"},
        {12860, "歩行時：対キャラ (16,24,下)"},   {12861, "飛行時：対キャラ (16,16,中)"},
        {1287, "対アイテム (16,16)"},             {1308, "対ショット (12,8)"},
        {1290, "歩行時：対ブロック (16,24,下)"},  {1326, "飛行時：対ブロック (16,16,中)"},
        {1327, "歩行時：対キャラ (12,24,下)"},    {1291, "飛行時：対キャラ (12,16,中)"},
        {1292, "対ショット (30,30)"},             {1293, "対キャラ (28,28)"},
        {1300, "対キャラ (16,16)"},               {1301, "対ショット (16,16)"},
        {1302, "対キャラ (16,16)"},               {1303, "対ショット (16,16)"},
    };
    // The control's id goes into the failure message, so a wrong label can be found among the
    // sixteen.
    for (const auto& l : kLabels) EXPECT_EQ(DlgItemText(hAdv2, l.nId), l.lpText) << l.nId;
    Finish(PSBTN_CANCEL);
}

TEST_F(StageSettings, SizeChangesByTheDirectionsAndTheHistoryStartsAgain)
{
    g_Stage.SetSize(32, 32, 0, 0);
    Open();
    // A width of 5 and a height of 10 come back as 20 and 15 after Apply, and the width box is
    // rewritten to show 20.
    Type(Basic(), 11210, "5");
    Type(Basic(), 11211, "10");
    Apply();
    EXPECT_EQ(g_Stage.m_dwWidth, 20u);
    EXPECT_EQ(g_Stage.m_dwHeight, 15u);
    EXPECT_EQ(DlgItemText(Basic(), 11210), "20");

    // Marks cell (0, 0) so the check below can see which side the new columns were added on.
    g_Stage.m_vBlockGrid[g_Stage.CellOf(0, 0)].m_wGraphic = 9;
    // Direction 1 adds columns on the left. Growing from 20 to 30 adds 10 of them, which moves the
    // marked cell from x = 0 to x = 10.
    Choose(Basic(), 1286, 1);
    Type(Basic(), 11210, "30");
    Apply();
    EXPECT_EQ(g_Stage.m_dwWidth, 30u);
    EXPECT_EQ(g_Stage.m_vBlockGrid[g_Stage.CellOf(10, 0)].m_wGraphic, 9) << "new columns on the left";
    // The chosen direction is kept in g_EditConfig.m_adwStageSetting[0], the same value that chose
    // the combo's row when the sheet opened.
    EXPECT_EQ(g_EditConfig.m_adwStageSetting[0], 1u);
    Finish(PSBTN_OK);
    // After OK the undo depth stays at 3 but no steps are left, because a size change starts the
    // history again.
    EXPECT_EQ(g_EditState.m_Undo.GetDepth(), 3);
    EXPECT_EQ(g_EditState.m_Undo.GetUndoCount(), 0);
    // When the sheet closes, the stage window is shown and enabled again.
    EXPECT_TRUE(IsWindowVisible(StageWnd()->GetHwnd()));
    EXPECT_TRUE(IsWindowEnabled(StageWnd()->GetHwnd()));
}

TEST_F(StageSettings, GrowingWithoutMemoryOrAFailedResizeKeepsEverything)
{
    // With only 1000 bytes free, growing the width to 40 fails the memory check.
    FakeHost().m_Memory.qwAvailPhys = 1000;
    Open();
    Type(Basic(), 11210, "40");
    Apply();
    ASSERT_FALSE(FakeHost().m_Messages.empty());
    EXPECT_EQ(FakeHost().m_Messages.back().strText, "メモリ不足により、サイズの変更に失敗しました！");
    EXPECT_EQ(g_Stage.m_dwWidth, 20u);
    EXPECT_EQ(DlgItemText(Basic(), 11210), "20");

    // Shrinking never asks for memory.
    FakeHost().m_Messages.clear();
    // With no free memory at all, shrinking from 40 by 30 to 25 by 20 still succeeds and shows no
    // message.
    FakeHost().m_Memory.qwAvailPhys = 0;
    g_Stage.SetSize(40, 30, 0, 0);
    Type(Basic(), 11210, "25");
    Type(Basic(), 11211, "20");
    Apply();
    EXPECT_TRUE(FakeHost().m_Messages.empty());
    EXPECT_EQ(g_Stage.m_dwWidth, 25u);

    FakeHost().m_Memory.qwAvailPhys = u64(1) << 40;
    g_Stage.m_vItemGrid[g_Stage.CellOf(3, 3)].m_wGraphic = 4;
    g_EditState.m_bCommonModified = 1;
    // Installs a resize that always fails, to show that a failed resize is reported and changes
    // nothing.
    cStageBasicPage::SetResize([](cStage&, u32, u32, u32, u32) { return false; });
    Type(Basic(), 11210, "60");
    Apply();
    EXPECT_EQ(FakeHost().m_Messages.back().strText, "サイズの変更に失敗しました！");
    // The failure is not fatal, asks for no close, and leaves the size, the grid contents and the
    // common-modified flag as they were.
    EXPECT_FALSE(IsFatalError());
    EXPECT_EQ(FakeHost().m_nCloseRequests, 0);
    EXPECT_EQ(g_Stage.m_dwWidth, 25u);
    EXPECT_EQ(g_Stage.m_vItemGrid[g_Stage.CellOf(3, 3)].m_wGraphic, 4);
    EXPECT_EQ(g_EditState.m_bCommonModified, 1u);
    EXPECT_TRUE(IsWindow(StageWnd()->GetHwnd()));
    Finish(PSBTN_CANCEL);
}

TEST_F(StageSettings, BackgroundListEditsThroughTheDialog)
{
    // One layer with an image that is not shown from the start, so its row begins with "‐".
    g_Stage.m_vBackground[0].m_strImage = "bmp\\back\\sky.bmp";
    g_Stage.m_vBackground[0].m_dwShowFromStart = 0;
    g_Stage.m_vBackground[0].m_dwFillColor = 0;
    Open();
    ASSERT_EQ(ListCount(), 2) << "one background and the separator";
    EXPECT_EQ(ListRow(0), "‐ bmp\\back\\sky.bmp");

    // Insert: Cancel takes the new row away again.
    {
        // The driver acts on the modal "背景" dialog that the click opens and presses its cancel
        // button, so the row inserted for it is removed again.
        cModalDriver cancel("背景", [](HWND hDlg) { ClickButton(hDlg, 1001); });
        Click(Basic(), 1219);
        EXPECT_TRUE(cancel.Ran());
    }
    EXPECT_EQ(ListCount(), 2);
    // Insert with a colour: its enable rules, then OK.
    {
        // Each function runs in turn on the dialog; the second one presses OK after the first has
        // checked the enable rules and set the colour number.
        cStepDriver driver("背景", {[](HWND hDlg) {
                                        EXPECT_TRUE(Checked(hDlg, 1182)) << "a new layer shows from the start";
                                        EXPECT_EQ(DlgItemText(hDlg, 1251), "16");
                                        EXPECT_FALSE(Enabled(hDlg, 1251));
                                        EXPECT_TRUE(Enabled(hDlg, 1253));
                                        EXPECT_FALSE(Enabled(hDlg, 1262)) << "auto-scroll off";
                                        Click(hDlg, 1258);
                                        EXPECT_TRUE(Enabled(hDlg, 1262));
                                        // Switching the layer to a colour enables the
                                        // colour-number box and greys the image and scroll
                                        // controls checked below.
                                        Click(hDlg, 1250);
                                        EXPECT_TRUE(Enabled(hDlg, 1251));
                                        for (int n : {1253, 1254, 1256, 1259, 1258, 1261, 1262, 1264})
                                            EXPECT_FALSE(Enabled(hDlg, n)) << n;
                                        SetDlgItemTextA(hDlg, 1251, "40");
                                        return true;
                                    },
                                    [](HWND hDlg) {
                                        ClickButton(hDlg, 1000);
                                        return true;
                                    }});
        Click(Basic(), 1219);
    }
    ASSERT_EQ(ListCount(), 3);
    // The new layer is shown from the start, so its row begins with "○". It goes in at row 0,
    // ahead of the existing layer.
    EXPECT_EQ(ListRow(0), "○ 色番号40");
    EXPECT_EQ(ListRow(1), "‐ bmp\\back\\sky.bmp");

    // Edit the second row through the dialog; the preview shows the colour.
    u8* lpColor = const_cast<u8*>(GamePaletteColors()[207]);
    // Palette entries are stored as blue, green, red, so these bytes make the preview expect
    // RGB(30, 200, 10).
    lpColor[0] = 10, lpColor[1] = 200, lpColor[2] = 30;
    SendDlgItemMessageA(Basic(), 1222, LB_SETCURSEL, 1, 0);
    // LB_SETCURSEL sends no notification, so LBN_SELCHANGE is sent by hand to make the page take
    // row 1 as current.
    SendMessageA(Basic(), WM_COMMAND, MAKEWPARAM(1222, LBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(Basic(), 1222)));
    {
        cStepDriver driver("背景", {[](HWND hDlg) {
                                        Click(hDlg, 1250);
                                        SetDlgItemTextA(hDlg, 1251, "300");
                                        cStageBackgroundDlg* lpDlg = Wnd()->BasicPage()->BackgroundDlg();
                                        // 300 is clamped to 207, the highest colour number the
                                        // dialog accepts.
                                        EXPECT_EQ(lpDlg ? lpDlg->PreviewIndex() : -1, 207) << "clamped";
                                        return true;
                                    },
                                    [](HWND hDlg) {
                                        // The pixel is read in the second step, after the dialog
                                        // has had the chance to paint its preview with the new
                                        // colour.
                                        HDC hDC = GetDC(GetDlgItem(hDlg, 1006));
                                        const COLORREF got = GetPixel(hDC, 4, 4);
                                        ReleaseDC(GetDlgItem(hDlg, 1006), hDC);
                                        const u8* lpEntry = GamePaletteColors()[207];
                                        EXPECT_EQ(got, RGB(lpEntry[2], lpEntry[1], lpEntry[0]));
                                        ClickButton(hDlg, 1000);
                                        return true;
                                    }});
        Click(Basic(), 1220);
    }
    EXPECT_EQ(ListRow(1), "‐ 色番号207");

    // Delete down to the minimum: the last layer stays, with a beep.
    const int nBeeps = FakeHost().m_nBeeps;
    // The first delete removes the selected row, the 207 layer. The second is refused with a beep
    // because one layer must remain.
    Click(Basic(), 1221);
    EXPECT_EQ(ListCount(), 2);
    Click(Basic(), 1221);
    EXPECT_EQ(ListCount(), 2);
    EXPECT_EQ(FakeHost().m_nBeeps, nBeeps + 1);
    EXPECT_EQ(g_Stage.m_vBackground.size(), 1u) << "the list edits a copy until Apply";
    Apply();
    ASSERT_EQ(g_Stage.m_vBackground.size(), 1u);
    // The layer left is the colour-40 layer inserted earlier, because the delete removed the row
    // that had been edited.
    EXPECT_EQ(g_Stage.m_vBackground[0].m_dwColor, 40u);
    Finish(PSBTN_CANCEL);
}

// "再生" of a BGM that does not play names the file and the reason in its
// message and in one line of the report log: the sample project's MIDI file
// with no device to play it on, and a file that is not there; a BGM that
// names no file is named by its number and name.
TEST_F(StageSettings, BgmPreviewReportsAFailedLoadAndClosingStopsIt)
{
    // Entry 0 is left as it is. Entry 3 has a name and no file, so its failure is named by its
    // number and name.
    g_Database.m_vBgm.resize(4);
    g_Database.m_vBgm[3].m_strName = "ボス";
    g_Database.m_vBgm[1].m_strName = "Free";
    g_Database.m_vBgm[1].m_strPath = "bgm\\Free.mid";
    g_Database.m_vBgm[2].m_strName = "テーマ";
    g_Database.m_vBgm[2].m_strPath = "bgm\\theme.ogg";
    ASSERT_TRUE(FileSystem().MakeFolder("bgm") || FileSystem().IsFolder("bgm"));
    // A minimal MIDI file: a header chunk with format 0, one track and 96 ticks per quarter note,
    // followed by a track holding only the end-of-track event.
    ASSERT_TRUE(WriteFileBytes("bgm\\Free.mid", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0,
                                                  0, 0, 4, 0, 0xFF, 0x2F, 0}));
    // The log has to be open before the previews run, so that each failure can be looked up in it
    // afterwards.
    ASSERT_TRUE(OpenReportLog("Report_Editor.txt"));
    static cOggSlot s_aOgg[1] = {{"", 100}};
    static cMidiSlot s_aMidi[1] = {{"", 100}};
    SoundMgr().Init(1, s_aOgg, s_aMidi, 1, 0);
    FakeHost().m_Messages.clear();
    Open();
    // The combo lists one row for each of the four BGM entries.
    EXPECT_EQ(SendDlgItemMessageA(Basic(), 11222, CB_GETCOUNT, 0, 0), 4);
    const struct {
        int nRow;
        const char* lpFile;
        const char* lpWhy;
    } rows[] = {
        {1, "bgm\\Free.mid", "サウンドデバイスで再生できませんでした。"},
        {2, "bgm\\theme.ogg", "ファイルが見つかりません。"},
        {3, "BGM 003 ボス", "ファイルが設定されていません。"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpFile);
        FakeHost().m_Messages.clear();
        Choose(Basic(), 11222, r.nRow);
        Click(Basic(), 1217);
        ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
        // The message box puts the heading, the file and the reason on three lines, while the log
        // line joins them on one line.
        EXPECT_EQ(FakeHost().m_Messages[0].strText, std::string("読み込み失敗！\n") + r.lpFile + "\n" + r.lpWhy);
        const std::string strLine = std::string("読み込み失敗！ ") + r.lpFile + " : " + r.lpWhy + "\n";
        const std::string strLog = ReadFileText("Report_Editor.txt");
        EXPECT_NE(strLog.find(strLine), std::string::npos) << strLog;
        // The first and the last match start at the same place only when the line occurs exactly
        // once.
        EXPECT_EQ(strLog.find(strLine), strLog.rfind(strLine)) << "one line";
    }
    Finish(PSBTN_CANCEL);
    // After the sheet closes, no slot is playing.
    EXPECT_EQ(SoundMgr().CurrentSlot(), -1);
    SoundMgr().Close();
    // Shrinks the BGM list back to one entry so the entries added here do not reach other tests.
    g_Database.m_vBgm.resize(1);
}

TEST_F(StageSettings, ScreenshotsOfThePages)
{
    // Runs only when TARVENOL_HOLD_MS is set.
    if (!getenv("TARVENOL_HOLD_MS")) GTEST_SKIP() << "for the eye only";
    Open();
    for (int n = 0; n < 3; ++n) {
        Page(n);
        HoldForScreenshot(Sheet());
    }
    // The driver is set up before the click that opens the dialog, so it is already waiting when
    // "背景" appears.
    cStepDriver driver("背景", {[](HWND hDlg) {
                                    HoldForScreenshot(hDlg);
                                    ClickButton(hDlg, 1001);
                                    return true;
                                }});
    Page(0);
    Click(Basic(), 1220);
    Finish(PSBTN_CANCEL);
}

}  // namespace
