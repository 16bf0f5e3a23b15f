// The effect frames and sword positions: insert-then-edit, edit, delete,
// the limits, and the two element dialogs writing on OK only.
#include "db_fixture.h"

namespace {

// Adds an insert-or-edit press that runs a dialog script, and a read of a list's caret row.
class Elements : public cDatabaseTest {
protected:
    // "挿入" (or "編集") with the dialog run by the script; the rows after it.
    static void Press(HWND hPage, u16 wButton, cDlgScript& script)
    {
        Click(hPage, wButton);
        // The script has to report success after the click returns; a failure is recorded but the
        // test carries on.
        EXPECT_TRUE(RunScript(script));
    }
    static int Caret(HWND hPage, int nList)
    {
        // The caret row is what the page moves after an insert, so tests read it to see where
        // editing continues.
        return static_cast<int>(SendDlgItemMessageA(hPage, nList, LB_GETCARETINDEX, 0, 0));
    }
};

const std::string kSep = "";

TEST_F(Elements, EffectFramesInsertEditAndDelete)
{
    // List row n shows record n+1, so row 0 is record 1 with its single default frame, and row 1
    // is record 2, grown here to 99 frames.
    g_Database.m_vEffect = NamedRecords<cEdEffect>(3);
    g_Database.m_vEffect[2].m_vFrame.resize(99);
    Open();
    HWND hPage = Page(kDbEffect);
    std::vector<std::string> rows = Rows(hPage, IDC_DB_FRAMES);
    // One frame plus the trailing empty row gives 2 rows.
    ASSERT_EQ(rows.size(), 2u);
    // Rows read "number-time", so the default frame is number 0 with time 1.
    EXPECT_EQ(rows[0], "0-1");

    // Cancel takes the inserted frame out again.
    {
        cDlgScript script;
        script.On("アニメ", [](cDlgView& v) { v.Cancel(); });
        Press(hPage, IDC_DB_FRAME_INSERT, script);
        EXPECT_EQ(Rows(hPage, IDC_DB_FRAMES).size(), 2u);
    }
    // OK keeps it, edited, and moves on to the frame after it.
    {
        cDlgScript script;
        script.On("アニメ", [](cDlgView& v) {
            EXPECT_EQ(v.Text(IDC_DB_FRAME_NO), "0");
            EXPECT_EQ(v.Text(IDC_DB_FRAME_TIME), "1");
            v.Paste(IDC_DB_FRAME_NO, "3");
            v.Paste(IDC_DB_FRAME_TIME, "10");
            v.Screenshot("database_frame_dlg");
            v.Ok();
        });
        // The new frame goes in before the selected row 0, so it becomes row 0 ("3-10"), "0-1"
        // moves down to row 1, and the caret follows it to 1.
        Select(hPage, IDC_DB_FRAMES, 0);
        Press(hPage, IDC_DB_FRAME_INSERT, script);
        rows = Rows(hPage, IDC_DB_FRAMES);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0], "3-10");
        EXPECT_EQ(rows[1], "0-1");
        EXPECT_EQ(Caret(hPage, IDC_DB_FRAMES), 1);
    }
    // Cancel after typing leaves the frame.
    {
        cDlgScript script;
        script.On("アニメ", [](cDlgView& v) {
            v.Paste(IDC_DB_FRAME_NO, "7");
            v.Cancel();
        });
        Select(hPage, IDC_DB_FRAMES, 0);
        Press(hPage, IDC_DB_FRAME_EDIT, script);
        EXPECT_EQ(Rows(hPage, IDC_DB_FRAMES)[0], "3-10");
    }
    // "編集" and a double click on the trailing row open nothing.
    {
        cDlgScript script;
        script.Watch("アニメ");
        // With two frames, row 2 is the trailing row, which has no frame behind it.
        Select(hPage, IDC_DB_FRAMES, 2);
        Click(hPage, IDC_DB_FRAME_EDIT);
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(IDC_DB_FRAMES, LBN_DBLCLK),
                     reinterpret_cast<LPARAM>(GetDlgItem(hPage, IDC_DB_FRAMES)));
        Pump(50);
        EXPECT_FALSE(script.Seen("アニメ"));
    }
    // Deleting every frame keeps the last; with one left, a beep.
    HWND hList = GetDlgItem(hPage, IDC_DB_FRAMES);
    SetFocus(hList);
    // Rows 0 and 1 select both frames; the delete keeps row 1 ("0-1") and removes the other,
    // leaving one frame plus the trailing row.
    SendMessageA(hList, LB_SELITEMRANGE, TRUE, MAKELPARAM(0, 1));
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(IDC_DB_FRAMES, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
    Click(hPage, IDC_DB_FRAME_DELETE);
    EXPECT_EQ(Rows(hPage, IDC_DB_FRAMES).size(), 2u);
    // Counted from here: the refused second delete adds one beep and the refused insert below adds
    // another.
    const int nBeeps = FakeHost().m_nBeeps;
    Click(hPage, IDC_DB_FRAME_DELETE);
    EXPECT_EQ(Rows(hPage, IDC_DB_FRAMES).size(), 2u);
    EXPECT_EQ(FakeHost().m_nBeeps, nBeeps + 1);

    // 99 frames: a beep and no dialog.
    Select(hPage, IDC_DB_LIST_EFFECT, 1);
    {
        cDlgScript script;
        script.Watch("アニメ");
        Click(hPage, IDC_DB_FRAME_INSERT);
        Pump(50);
        EXPECT_FALSE(script.Seen("アニメ"));
        EXPECT_EQ(FakeHost().m_nBeeps, nBeeps + 2);
        EXPECT_EQ(Rows(hPage, IDC_DB_FRAMES).size(), 100u);
    }
    Apply();
    ASSERT_EQ(g_Database.m_vEffect[1].m_vFrame.size(), 1u);
    // Time 1 shows that the surviving frame is the original "0-1", not the inserted "3-10".
    EXPECT_EQ(g_Database.m_vEffect[1].m_vFrame[0].m_dwTime, 1u) << "the last frame stays";
    Finish(PSBTN_OK);
}

TEST_F(Elements, SwordPositionsAreClampedAndWrittenOnOkOnly)
{
    g_Database.m_vSwordType = NamedRecords<cEdSwordType>(2);
    Open();
    HWND hPage = Page(kDbSwordType);
    // A position row reads direction(x,y), then 横, 縦 and 時間; the default is 前 at (0,0) with time
    // 1.
    EXPECT_EQ(Rows(hPage, IDC_DB_POSITIONS)[0], "前(0,0) 横0 縦0 時間1");
    {
        cDlgScript script;
        script.On("ソードの位置", [](cDlgView& v) {
            EXPECT_EQ(v.Rows(IDC_DB_POS_DIRECTION), (std::vector<std::string>{"前", "後", "上", "下"}));
            EXPECT_EQ(v.Checked(IDC_DB_POS_MIRROR_X), BST_CHECKED) << "a new position mirrors X";
            // The values typed are beyond the limits, so 400 is clamped to 320 and -300 to -240,
            // as the row below and the stored offsets show.
            v.Paste(IDC_DB_POS_X, "400");
            v.Paste(IDC_DB_POS_Y, "-300");
            // Index 2 is "上" in the direction list, and it is stored as m_dwDirection 2.
            v.Choose(IDC_DB_POS_DIRECTION, 2);
            v.Paste(IDC_DB_POS_TIME, "5");
            v.Screenshot("database_sword_pos_dlg");
            v.Ok();
        });
        Select(hPage, IDC_DB_POSITIONS, 0);
        Press(hPage, IDC_DB_POS_INSERT, script);
    }
    std::vector<std::string> rows = Rows(hPage, IDC_DB_POSITIONS);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "上(320,-240) 横0 縦0 時間5");
    {
        cDlgScript script;
        script.On("ソードの位置", [](cDlgView& v) {
            v.Paste(IDC_DB_POS_X, "9");
            // Mirror Y is toggled here, but the Cancel throws it away, so m_dwMirrorY is still 0
            // after Apply.
            v.Click(IDC_DB_POS_MIRROR_Y);
            v.Cancel();
        });
        Select(hPage, IDC_DB_POSITIONS, 0);
        Press(hPage, IDC_DB_POS_EDIT, script);
    }
    EXPECT_EQ(Rows(hPage, IDC_DB_POSITIONS)[0], "上(320,-240) 横0 縦0 時間5") << "Cancel keeps the position";
    {
        cDlgScript script;
        script.Watch("ソードの位置");
        // Two positions plus the trailing row make row 2 the trailing one.
        Select(hPage, IDC_DB_POSITIONS, 2);
        Click(hPage, IDC_DB_POS_EDIT);
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(IDC_DB_POSITIONS, LBN_DBLCLK),
                     reinterpret_cast<LPARAM>(GetDlgItem(hPage, IDC_DB_POSITIONS)));
        Pump(50);
        EXPECT_FALSE(script.Seen("ソードの位置")) << "the trailing row has no position";
    }
    Apply();
    // Nothing reaches the table until Apply; the two entries are the inserted position and the
    // original one.
    ASSERT_EQ(g_Database.m_vSwordType[0].m_vPos.size(), 2u) << "sword edits reach the table";
    const cEdSwordPos& pos = g_Database.m_vSwordType[0].m_vPos[0];
    EXPECT_EQ(pos.m_nOffsetX, 320);
    EXPECT_EQ(pos.m_nOffsetY, -240);
    EXPECT_EQ(pos.m_dwDirection, 2u);
    EXPECT_EQ(pos.m_dwMirrorX, 1u);
    EXPECT_EQ(pos.m_dwMirrorY, 0u);
    Finish(PSBTN_OK);
}

}  // namespace
