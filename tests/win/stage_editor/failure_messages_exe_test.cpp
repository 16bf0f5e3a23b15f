// Failures told in the real Tarvenol.exe with what the user needs to act on
// them: a window's OK over a read-only data file names the file and why.
#include "editor_exe_fixture.h"

namespace {

// Closes a sheet as its button does, the editor's loop kept turning (a
// finished sheet is closed between messages).
void CloseSheet(cEditorSession& s, HWND hSheet, int nButton)
{
    PostMessageA(hSheet, PSM_PRESSBUTTON, static_cast<WPARAM>(nButton), 0);
    EXPECT_TRUE(WaitFor([&] {
        PostMessageA(s.Stage(), WM_NULL, 0, 0);
        return !IsWindow(hSheet);
    }));
    s.Settle();
}

// Lines of the report log equal to strLine.
int LogLines(const std::string& strLine)
{
    const std::string strLog = "\n" + ReadFileText("Report_Editor.txt");
    int nCount = 0;
    for (size_t n = strLog.find("\n" + strLine + "\n"); n != std::string::npos;
         n = strLog.find("\n" + strLine + "\n", n + 1))
        ++nCount;
    return nCount;
}

// OK of システムの設定, データベース and プロジェクトオプション, each over a
// data file it writes made read-only: the error box names the file and
// why, the report log has it as one line, the file keeps its bytes. The
// settings sheets stay open for the user to cancel; the database's OK
// closes it whatever its saves did.
TEST_F(StageEditorExe, AnOkOverAReadOnlyFileNamesTheFileAndWhy)
{
    const struct {
        const char* lpSheet;
        u16 wCommand;
        int nPath;
        bool bStays;
    } rows[] = {
        {"システムの設定", kCmdSystem, kPathSystem, true},
        {"データベース", kCmdDatabase, kPathSwordType, false},
        {"プロジェクトオプション", kCmdProjectOptions, kPathPrjOption, true},
    };
    const std::string strWhy = "ファイルへの書き込みが許可されていません。（読み取り専用か、変更できないファイルです）";
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpSheet);
        const std::string strFile = g_strPath[r.nPath];
        const std::vector<u8> before = ReadFileBytes(strFile);
        ASSERT_TRUE(SetFileAttributesA(strFile.c_str(), FILE_ATTRIBUTE_READONLY));
        struct cWritable {
            const std::string& strFile;
            ~cWritable() { SetFileAttributesA(strFile.c_str(), FILE_ATTRIBUTE_NORMAL); }
        } writable{strFile};
        PostMessageA(s.Stage(), WM_COMMAND, r.wCommand, 0);
        HWND hSheet = s.Window(r.lpSheet);
        ASSERT_TRUE(hSheet);
        s.Settle();
        PostMessageA(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
        std::string strText;
        HWND hBox = s.Process().WaitForMessageBox("エラー", strText);
        ASSERT_TRUE(hBox) << "no word of the failed save";
        EXPECT_EQ(strText, strFile + " の保存に失敗しました！\n" + strWhy);
        HoldForScreenshot(hBox);
        cEditorProcess::Answer(hBox, IDOK);
        EXPECT_EQ(LogLines(strFile + " の保存に失敗しました！ " + strWhy), 1);
        EXPECT_EQ(ReadFileBytes(strFile), before);
        if (r.bStays) {
            s.Settle();
            ASSERT_TRUE(IsWindow(hSheet)) << "the sheet stays";
            CloseSheet(s, hSheet, PSBTN_CANCEL);
        } else {
            EXPECT_TRUE(WaitFor([&] {
                PostMessageA(s.Stage(), WM_NULL, 0, 0);
                return !IsWindow(hSheet);
            }));
            s.Settle();
        }
    }
    EXPECT_EQ(s.QuitDroppingChanges(), 0u);
}

}  // namespace
