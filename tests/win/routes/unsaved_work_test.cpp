// The end of the real Tarvenol.exe on a fresh sample project, as the user
// ends it: work that changed nothing (windows of the route table opened
// and cancelled) ends it without a question; a changed world map is asked
// about at every end, the stage window's close, the top-level window's
// close and the end of the Windows session, also after "いいえ" could not
// read its file again.
#include "editor_end.h"
#include "editor_exe_fixture.h"
#include "resources/world_map_ids.h"
#include "route_table.h"
#include "world_map/engine/world_tools.h"
#include "editor_names.h"

namespace {

const char* const kWorldQuestion = "ワールドマップが変更された可能性があります。\n保存しますか？";
constexpr s32 kChip = 3;
constexpr u32 kCellX = 1, kCellY = 1;

using EditorEnd = cSampleProjectExe;

// The editor started with every palette of the block layer shown.
void StartWithPalettesShown(cEditorSession& s, const std::string& strProject)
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
    while (!s.Process().HasEnded() && GetTickCount() - dwStart < kWaitLimitMs) {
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

// The map with chip 3 at cell (1, 1), as the core writes it.
std::vector<u8> ChangedMap()
{
    cWorldMap map;
    EXPECT_TRUE(map.LoadFile(kWorldMapFile));
    map.m_vCell[(static_cast<size_t>(kCellY) << map.m_dwPitchShift) + kCellX] = kChip;
    EXPECT_TRUE(map.SaveFile("..\\changed_map.dat"));
    return ReadFileBytes("..\\changed_map.dat");
}

// The world map's window opened from the stage window's menu; chip 3 of
// its palette painted at cell (1, 1) with the mouse.
HWND ChangeWorldMap(cEditorSession& s)
{
    PostMessageA(s.Stage(), WM_COMMAND, kCmdWorldMap, 0);
    HWND hMap = s.Window("ワールドマップ");
    HWND hPalette = s.Window("マップチップパレット");
    EXPECT_TRUE(hMap && hPalette);
    if (!hMap || !hPalette) return nullptr;
    RECT rc = {};
    GetWindowRect(GetDlgItem(hPalette, 1006), &rc);
    s.ClickTaken(GetDlgItem(hPalette, 1006), {rc.left + (kChip % kChipColumns) * kWorldCell + 10,
                                              rc.top + (kChip / kChipColumns) * kWorldCell + 10});
    GetWindowRect(GetDlgItem(hMap, 1006), &rc);
    s.ClickTaken(GetDlgItem(hMap, 1006), {rc.left + static_cast<LONG>(kCellX) * kWorldCell + kWorldCell / 2,
                                          rc.top + static_cast<LONG>(kCellY) * kWorldCell + kWorldCell / 2});
    return hMap;
}

// A save question of the editor: its text, answered with the button.
std::string AnswerSaveQuestion(cEditorSession& s, int nButton)
{
    std::string strText;
    HWND hBox = s.Process().WaitForMessageBox(kSaveQuestion, strText);
    EXPECT_TRUE(hBox) << "no save question";
    if (!hBox) return "";
    cEditorProcess::Answer(hBox, nButton);
    WaitFor([&] { return !IsWindow(hBox); });
    s.Settle();
    return strText;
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
    StartWithPalettesShown(s, m_strProject);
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

// The top-level window's close and the session's end with the world map's
// window open ask about the map as its own close does: Cancel keeps the
// editor, "はい" saves the map; the session then ends the editor.
TEST_F(EditorEnd, TopLevelCloseAndSessionEndAskAboutTheWorldMap)
{
    const std::vector<u8> changed = ChangedMap();
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kStageTitle));
    HWND hMap = ChangeWorldMap(s);
    ASSERT_TRUE(hMap);
    HWND hTop = s.Process().WaitForWindow("Tarvenol_Editor", nullptr);
    ASSERT_TRUE(hTop);

    PostMessageA(hTop, WM_CLOSE, 0, 0);
    std::string strText;
    HWND hQuit = s.Process().WaitForMessageBox("終了確認", strText);
    ASSERT_TRUE(hQuit);
    cEditorProcess::Answer(hQuit, IDYES);
    EXPECT_EQ(AnswerSaveQuestion(s, IDCANCEL), kWorldQuestion);
    EXPECT_FALSE(s.Process().HasEnded());
    EXPECT_TRUE(IsWindowVisible(hMap)) << "the world map stays open";

    {
        cSessionEnd end(hTop);
        EXPECT_EQ(AnswerSaveQuestion(s, IDCANCEL), kWorldQuestion);
        EXPECT_EQ(end.Result(), FALSE) << "Cancel keeps the session";
    }
    EXPECT_NE(ReadFileBytes(kWorldMapFile), changed);
    {
        cSessionEnd end(hTop);
        EXPECT_EQ(AnswerSaveQuestion(s, IDYES), kWorldQuestion);
        EXPECT_EQ(end.Result(), TRUE);
    }
    EXPECT_FILE_BYTES(changed, ReadFileBytes(kWorldMapFile));
    PostMessageA(hTop, WM_ENDSESSION, TRUE, 0);
    DWORD dwCode = 99;
    EXPECT_EQ(QuestionsUntilTheEnd(s, dwCode), std::vector<std::string>());
    EXPECT_EQ(dwCode, 0u);
}

// "いいえ" at the world map's close can't read its file again (another
// program holds it): the user hears so, and the changes are kept for the
// end of the program, which asks about them.
TEST_F(EditorEnd, ChangesKeptByAFailedReloadAreAskedAboutAtTheEnd)
{
    const std::vector<u8> original = ReadFileBytes(kWorldMapFile);
    const std::vector<u8> changed = ChangedMap();
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kStageTitle));
    HWND hMap = ChangeWorldMap(s);
    ASSERT_TRUE(hMap);
    HANDLE hHeld = CreateFileA(kWorldMapFile, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(hHeld, INVALID_HANDLE_VALUE);
    PostMessageA(hMap, WM_COMMAND, IDM_WORLD_EXIT, 0);
    EXPECT_EQ(AnswerSaveQuestion(s, IDNO), kWorldQuestion);
    std::string strText;
    HWND hError = s.Process().WaitForMessageBox("エラー", strText);
    ASSERT_TRUE(hError);
    EXPECT_NE(strText.find("data\\WorldMap.dat の読み込みに失敗しました！"), std::string::npos) << strText;
    HoldForScreenshot(hError);
    cEditorProcess::Answer(hError, IDOK);
    CloseHandle(hHeld);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(hMap); }));
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(s.Stage()); }));
    s.Settle();

    PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(AnswerSaveQuestion(s, IDCANCEL), kWorldQuestion);
    EXPECT_FALSE(s.Process().HasEnded());
    EXPECT_FILE_BYTES(original, ReadFileBytes(kWorldMapFile));
    PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(AnswerSaveQuestion(s, IDYES), kWorldQuestion);
    DWORD dwCode = 99;
    EXPECT_EQ(QuestionsUntilTheEnd(s, dwCode), std::vector<std::string>());
    EXPECT_EQ(dwCode, 0u);
    EXPECT_FILE_BYTES(changed, ReadFileBytes(kWorldMapFile));
}

}  // namespace
