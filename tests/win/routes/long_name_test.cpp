// Names too long for a path typed into the real Tarvenol.exe's file
// dialogs, under a project folder of about 150 characters: ASCII names and
// Japanese ones (two bytes a character in the ANSI dialog), from just past
// MAX_PATH to far past it. Each is refused with the editor's message, the
// dialog stays, the editor runs on and nothing is written.
#include "editor_exe_fixture.h"
#include "stage_routes.h"
#include "editor_names.h"

namespace {

const char* const kTooLong = "ファイル名が長すぎます！\n短い名前にして下さい。";
constexpr size_t kProjectChars = 150;

class LongFileName : public cCoreTest {
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_LT(m_strFolder.size() + 8, kProjectChars) << m_strFolder;
        const std::string strDeep(kProjectChars - m_strFolder.size() - 3, 'd');
        ASSERT_TRUE(FileSystem().MakeFolder(strDeep));
        std::string strError;
        ASSERT_TRUE(MakeSampleProject(strDeep + "\\p", strError, true)) << strError;
        ASSERT_TRUE(FileSystem().SetCurrentFolder(strDeep + "\\p"));
        ASSERT_TRUE(FileSystem().GetCurrentFolder(m_strProject));
        ASSERT_EQ(m_strProject.size(), kProjectChars);
    }
    void TearDown() override
    {
        RemoveProjectContext();
        cCoreTest::TearDown();
    }

    std::string m_strProject;
};

// A name that makes "<folder>\<name>" and its terminator nOver bytes longer
// than MAX_PATH: ASCII letters, or Japanese characters (an odd byte count
// ends in a letter).
std::wstring NameOver(size_t nFolderBytes, size_t nOver, bool bJapanese)
{
    const size_t nBytes = MAX_PATH + nOver - nFolderBytes - 2;
    if (!bJapanese) return std::wstring(nBytes, L'n');
    std::wstring strName(nBytes / 2, L'表');
    if (nBytes % 2) strName += L'n';
    return strName;
}

TEST_F(LongFileName, ANameTooLongForThePathIsRefusedAndTheEditorRunsOn)
{
    // The dialogs show the project's stage folder.
    const size_t nFolderBytes = m_strProject.size() + strlen("\\data\\stg4");
    const struct {
        const char* lpRow;
        size_t nOver;
        bool bJapanese;
    } kRows[] = {
        {"ステージを開く", 1, false},  {"ステージを開く", 150, false}, {"ステージを開く", 1, true},
        {"ステージを開く", 150, true}, {"新規保存", 1, false},        {"新規保存", 150, false},
        {"新規保存", 1, true},         {"新規保存", 150, true},
    };
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kStageTitle));
    cRouteRun run(s, m_strProject, StageWindowRoutes());
    const tFolderSnapshot before = run.Snapshot();
    for (const auto& row : kRows) {
        SCOPED_TRACE(std::string(row.lpRow) + (row.bJapanese ? ", Japanese" : ", ASCII") + ", over by " +
                     std::to_string(row.nOver));
        const std::vector<HWND> windows = run.OpenChain(StageRoute(row.lpRow));
        ASSERT_EQ(windows.size(), 1u);
        HWND hDlg = windows.back();
        HWND hField = FileNameField(hDlg);
        ASSERT_TRUE(hField);
        ASSERT_TRUE(s.Input().Text(hField, NameOver(nFolderBytes, row.nOver, row.bJapanese)));
        ASSERT_TRUE(s.KeysOpen(hField, {VK_RETURN}, "エラー"));
        std::string strText;
        HWND hBox = s.Process().WaitForMessageBox("エラー", strText, 30000);
        ASSERT_TRUE(hBox) << (s.Process().HasEnded() ? "the editor ended" : "no message");
        EXPECT_EQ(strText, kTooLong);
        cEditorProcess::Answer(hBox, IDOK);
        EXPECT_TRUE(WaitFor([&] { return !IsWindow(hBox); }, 30000));
        EXPECT_TRUE(IsWindow(hDlg) && IsWindowVisible(hDlg)) << "the dialog did not stay";
        ClickButton(hDlg, IDCANCEL);
        EXPECT_TRUE(WaitFor([&] { return !IsWindow(hDlg); }, 30000));
        ASSERT_TRUE(s.Process().WaitIdle()) << "the editor does not answer";
    }
    EXPECT_TRUE(run.Snapshot() == before) << "a file was written";
}

}  // namespace
