// What the message and status operation dialogs do beyond their bindings:
// the message text's limits, the variable renames (the message saves the
// common names at once, the status operation never), and the status
// operation's operand limits.
#include "app/file_system.h"
#include "controls/rules/text_layout.h"
#include "data/gval_info.h"
#include "data/project_data.h"
#include "flow/project_vars.h"
#include "shot_fixture.h"
#include "support/win32/kind_rows.h"

namespace {

// The tests below pick a command kind with PageWith, queue a handler for each dialog title in a
// cDlgScript and run it with Edit. They then check Cmd(), the names in memory or the files
// written.
class SentenceDialogs : public cShotTest {};

// Concatenates str n times, and n of 0 or less gives an empty string. The count is in characters,
// so Repeat("あ", 39) is 39 characters, however many bytes each takes.
std::string Repeat(const std::string& str, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += str;
    return out;
}

TEST_F(SentenceDialogs, MessageTextKeepsToThirtyNineCharactersAndTwentyNineLines)
{
    // Kind 19 opens the dialog titled "メッセージ".
    PageWith(0, 19);
    const std::string strLine = Repeat("あ", 39);
    std::string strFull;
    // Joins 29 lines of 39 characters with "\r\n" and leaves no break after the last line, so the
    // text holds 28 line breaks.
    for (int i = 0; i < 29; ++i) strFull += (i ? "\r\n" : "") + strLine;
    cDlgScript script;
    script.On("メッセージ", [&](cDlgView& dlg) {
        // Each Paste replaces the whole text. With 40 characters on one line, the edit wraps the
        // 40th onto a second line rather than dropping it.
        dlg.Paste(1002, Repeat("あ", 40));
        EXPECT_EQ(FullText(dlg, 1002), strLine + "\r\nあ") << "the 40th character runs on into the next line";
        dlg.Paste(1002, strFull);
        EXPECT_EQ(FullText(dlg, 1002), strFull) << "29 full lines fit";
        // One line more than the limit leaves the text exactly as the 29 lines, without the 30th.
        dlg.Paste(1002, strFull + "\r\nい");
        EXPECT_EQ(FullText(dlg, 1002), strFull) << "a 30th line is refused";
        dlg.Ok();
    });
    Edit(script);
    // Ok stores the edit's text in the command as it stands, CRLF breaks included.
    EXPECT_EQ(Cmd().m_Text, strFull);
    EXPECT_EQ(CountLines(Cmd().m_Text), 29u);
}

TEST_F(SentenceDialogs, MessageRenamesSaveTheCommonNamesAtOnceAndTheStageNamesNever)
{
    PageWith(0, 19);
    cDlgScript script;
    script.On("メッセージ", [](cDlgView& dlg) {
        // Row 0 of list 1050 is the stage variable shown as "001", record 1 of g_Stage; button
        // 1051 asks for its new name.
        dlg.Choose(1050, 0);
        dlg.Press(1051);
    });
    script.InputText("変数名の入力", "出口");
    script.On("メッセージ", [](cDlgView& dlg) {
        EXPECT_EQ(dlg.SelText(1050), "001 出口");
        EXPECT_FALSE(FileSystem().Exists("data\\GValInfo.dat")) << "a stage name goes with the stage";
        // Row 4 of list 1046 is common variable 5, shown as "005"; button 1378 asks for its new
        // name.
        dlg.Choose(1046, 4);
        EXPECT_EQ(dlg.SelText(1046), "005 鍵");
        dlg.Press(1378);
    });
    script.InputText("変数名の入力", "宝箱");
    script.On("メッセージ", [](cDlgView& dlg) {
        EXPECT_EQ(dlg.SelText(1046), "005 宝箱");
        // Cancelling undoes neither rename: the stage name stays in memory and the common name is
        // already on disk.
        dlg.Cancel();
    });
    Edit(script);
    EXPECT_EQ(m_lpPage->LastResult(), 0);
    EXPECT_EQ(g_Stage.m_vRecord[1].m_strName, "出口");
    // The expected file comes from the same writer with variable 1 keeping 所持金 and variable 5
    // renamed, so the byte comparison checks every other entry as well.
    cGValInfo expected(kGValCount);
    expected[1].m_strName = "所持金";
    expected[5].m_strName = "宝箱";
    ASSERT_TRUE(SaveGValInfo(expected, "expected.dat"));
    EXPECT_EQ(Hex(ReadFileBytes("data\\GValInfo.dat")), Hex(ReadFileBytes("expected.dat")))
        << "written at once, as the variable info's writer writes it, though the dialog was cancelled";
}

TEST_F(SentenceDialogs, StatusOperationLimitsItsOperandByTheLeftStatusOnly)
{
    // A variable on the left over a hidden "Z座標": the constant keeps 100.
    PageWith(0, 22);
    Cmd().m_Params = {1, 0, 5, 0, 8, 0, 0, 100, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0};
    // These are the bytes the command saves before any dialog. Both Cancel and the close box must
    // leave them unchanged.
    const std::vector<u8> saved = SavedCommandBytes(Cmd());
    for (int nWay = 0; nWay < 2; ++nWay) {
        cDlgScript script;
        script.On("ステータスの操作", [nWay](cDlgView& dlg) {
            EXPECT_EQ(dlg.Text(1403), "100");
            EXPECT_FALSE(dlg.Enabled(1401));
            EXPECT_EQ(dlg.SelText(1402), "005 鍵");
            if (nWay == 0) dlg.Cancel();
            else dlg.CloseBox();
        });
        Edit(script);
        EXPECT_EQ(Hex(SavedCommandBytes(Cmd())), Hex(saved));
    }
    cDlgScript ok;
    ok.On("ステータスの操作", [](cDlgView& dlg) { dlg.Ok(); });
    Edit(ok);
    // With a variable on the left, Ok stores the constant 100 as it was.
    EXPECT_EQ(static_cast<s32>(Cmd().m_Params[7]), 100);

    // "HP" to "Z座標" with 500: the constant becomes 8.
    Cmd().m_Params = {0, 0, 1, 0, 1, 0, 0, 500, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0};
    cDlgScript hp;
    hp.On("ステータスの操作", [](cDlgView& dlg) {
        EXPECT_EQ(dlg.Text(1403), "500");
        // Row 8 on the left narrows the operand's range, so the 500 already typed is cut to 8 at
        // once.
        dlg.Choose(1401, 8);
        EXPECT_EQ(dlg.Text(1403), "8");
        // Row 5 of 1400 fills the left list with the system rows below and disables 1399.
        dlg.Choose(1400, 5);
        EXPECT_EQ(dlg.Rows(1401), (std::vector<std::string>{"時間", "横スクロール速度", "縦スクロール速度", "スコア",
                                                            "残り人数"}));
        EXPECT_FALSE(dlg.Enabled(1399));
        // Row 3 is スコア, which accepts -999999 as typed.
        dlg.Choose(1401, 3);
        dlg.Type(1403, "-999999");
        EXPECT_EQ(dlg.Text(1403), "-999999") << "the system's rows take the chara statuses' limits";
        dlg.Ok();
    });
    Edit(hp);
    // m_Params is unsigned, so the negative constant is read back through s32.
    EXPECT_EQ(static_cast<s32>(Cmd().m_Params[7]), -999999);
    // Index 3 holds the row 5 chosen in 1400.
    EXPECT_EQ(Cmd().m_Params[3], 5u);
}

TEST_F(SentenceDialogs, StatusOperationRenamesWithoutSaving)
{
    PageWith(0, 22);
    Cmd().m_Params = {1, 0, 5, 0, 0, 0, 3, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0};
    cDlgScript script;
    // Button 1405 renames the common variable shown in 1402, and button 1052 below renames the
    // stage variable shown in 1051.
    script.On("ステータスの操作", [](cDlgView& dlg) { dlg.Press(1405); });
    script.InputText("変数名の入力", "宝箱");
    script.On("ステータスの操作", [](cDlgView& dlg) {
        EXPECT_EQ(dlg.SelText(1402), "005 宝箱");
        EXPECT_EQ(dlg.SelText(1051), "001 扉");
        dlg.Press(1052);
    });
    script.InputText("変数名の入力", "門");
    script.On("ステータスの操作", [](cDlgView& dlg) {
        EXPECT_EQ(dlg.SelText(1051), "001 門");
        dlg.Ok();
    });
    Edit(script);
    // Both names change in memory at once. Unlike the message dialog, GValInfo.dat is not written.
    EXPECT_EQ(VarNames().Name(eVarScope::Common, 5), "宝箱");
    EXPECT_EQ(VarNames().Name(eVarScope::Stage, 1), "門");
    EXPECT_FALSE(FileSystem().Exists("data\\GValInfo.dat")) << "this dialog's renames are saved with the project";
}

}  // namespace
