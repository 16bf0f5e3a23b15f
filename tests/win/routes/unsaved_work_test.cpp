// The end of the real Tarvenol.exe on a fresh sample project, as the user
// ends it: work that changed nothing (windows of the route table opened
// and cancelled) ends it without a question.
#include "editor_exe_fixture.h"
#include "route_table.h"

namespace {

const char* const kStageTitle = "Tarvenol  data\\stg4\\Default.stg4_950";
const char* const kSaveQuestion = "保存確認";

using EditorEnd = cSampleProjectExe;

// The editor started with every palette of the block layer shown.
void StartShowingPalettes(cEditorSession& s, const std::string& strProject)
{
    ASSERT_TRUE(s.Start(strProject, kStageTitle));
    if (!s.Window("[コモン]ブロックパレット", 500)) PostMessageA(s.Stage(), WM_COMMAND, kCmdShowCommon, 0);
    if (!s.Window("[ステージ]ブロックパレット", 500)) PostMessageA(s.Stage(), WM_COMMAND, kCmdShowStage, 0);
    s.Settle();
}

// Waits for the editor's end, answering "いいえ" to any save question and
// collecting what they asked.
std::vector<std::string> QuestionsUntilTheEnd(cEditorSession& s, DWORD& dwCode)
{
    std::vector<std::string> asked;
    const DWORD dwStart = GetTickCount();
    while (!s.Process().HasEnded() && GetTickCount() - dwStart < 20000) {
        std::string strText;
        if (HWND hBox = s.Process().WaitForMessageBox(kSaveQuestion, strText, 100)) {
            asked.push_back(strText);
            cEditorProcess::Answer(hBox, IDNO);
            WaitFor([&] { return !IsWindow(hBox); });
        }
    }
    EXPECT_TRUE(s.Process().WaitForExit(dwCode));
    return asked;
}

// Database, palette entries and stage settings opened and cancelled: the
// flags they set ask nothing, since the stage and the common palette are
// what their files hold.
TEST_F(EditorEnd, WorkThatChangedNothingAsksNothing)
{
    const std::vector<cRoute> table = {
        {"データベース", nullptr, Menu(kCmdDatabase), "データベース", 0, IDCANCEL},
        {"ブロックの編集", nullptr, RightClick("[コモン]ブロックパレット", kCmdLayerBlock, 1), "ブロックデータ", 0,
         IDCANCEL},
        {"キャラの編集", nullptr, RightClick("[ステージ]キャラパレット", kCmdLayerChara, 1), "キャラデータ", 0,
         IDCANCEL},
        {"ステージの設定", nullptr, Menu(kCmdStageSettings), "ステージの設定", 0, IDCANCEL},
    };
    cEditorSession s;
    StartShowingPalettes(s, m_strProject);
    cRouteRun run(s, m_strProject, table);
    RunRouteTable(run, table);
    const tFolderSnapshot before = run.Snapshot();

    PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD dwCode = 99;
    EXPECT_EQ(QuestionsUntilTheEnd(s, dwCode), std::vector<std::string>());
    EXPECT_EQ(dwCode, 0u);
    const tFolderSnapshot after = run.Snapshot();
    for (const char* lpFile : {"data\\stg4\\Default.stg4_950", "data\\CommonPalette.cplt4"})
        EXPECT_TRUE(after.at(lpFile) == before.at(lpFile)) << lpFile;
}

}  // namespace
