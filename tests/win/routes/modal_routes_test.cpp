// What users did beside an open dialog of the real Tarvenol.exe, each row
// on a fresh sample project, with the mouse and the keyboard (SendInput):
// windows closed, layers switched, menus used and second dialogs opened
// while a dialog was open. Afterwards the editor still runs, nothing was
// reported as a programming error, no dialog is left open and the
// project's files are as the answers asked.
#include "app/file_system.h"
#include "editor_exe_fixture.h"
#include "settings/rules/prj_page_rules.h"
#include "resources/database_ids.h"
#include "resources/tools_ids.h"
#include "resources/world_map_ids.h"
#include "world_events_ids.h"
#include "world_map/engine/world_tools.h"
#include "editor_names.h"

namespace {

const char* const kMapTitle = "ワールドマップ";
const char* const kEvent = "イベント";
const char* const kDataCountTitle = "データ数";
constexpr u16 kBmpFolderEdit = 1332;

struct cFindVisible {
    int nId;
    HWND hFound;
};
bool HiddenAndDisabled(const std::vector<HWND>& vWnds)
{
    for (HWND hWnd : vWnds)
        if (IsWindowVisible(hWnd) || IsWindowEnabled(hWnd)) return false;
    return true;
}

BOOL CALLBACK FindVisibleChild(HWND hWnd, LPARAM lParam)
{
    auto* lpFind = reinterpret_cast<cFindVisible*>(lParam);
    if (GetDlgCtrlID(hWnd) != lpFind->nId || !IsWindowVisible(hWnd)) return TRUE;
    lpFind->hFound = hWnd;
    return FALSE;
}

// One run of the editor on its own project.
class cRecipeRun {
public:
    explicit cRecipeRun(cEditorSession& s) : m_S(s) {}
    cEditorSession& S() { return m_S; }

    // A window of the editor by its title, or null once the editor ended.
    HWND Wait(const char* lpTitle, DWORD dwMs = kWaitLimitMs) { return m_S.Window(lpTitle, dwMs); }
    bool Gone(HWND hWnd) { return !IsWindow(hWnd) || !IsWindowVisible(hWnd) || m_S.Process().HasEnded(); }
    bool WaitGone(HWND hWnd)
    {
        return WaitFor([&] { return Gone(hWnd); });
    }
    // "ワールドマップ" from the stage window's menu, on its event layer (the
    // toolbar's flag button): the map and its event palette.
    bool OpenEventLayer(HWND& hMap, HWND& hPalette)
    {
        m_S.Menu(m_S.Stage(), {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_DOWN, 'W'});
        hMap = Wait(kMapTitle);
        if (!hMap) return false;
        m_S.Settle();
        m_S.ClickToolbarUntil(IDM_WORLD_TOOL_EVENT,
                              {"shows the event palette", [&] { return Wait(kEventPalette, 0) != nullptr; }},
                              GetDlgItem(hMap, IDC_WORLD_TOOLBAR));
        hPalette = Wait(kEventPalette);
        return hPalette != nullptr;
    }
    // A click on the shown control with the ID inside the window (a
    // sheet's current page holds it), which opens a window with the title:
    // false when none is shown or the window did not open.
    bool ClickVisible(HWND hWnd, int nId, const char* lpOpens)
    {
        cFindVisible find{nId, nullptr};
        EnumChildWindows(hWnd, FindVisibleChild, reinterpret_cast<LPARAM>(&find));
        return find.hFound && m_S.ClickOpen(find.hFound, lpOpens);
    }
    // "編集 > データ数の変更" of a palette window, from its menu bar.
    void PaletteDataCount(HWND hPalette)
    {
        ASSERT_TRUE(m_S.OpenFirstMenu(hPalette));
        ASSERT_TRUE(m_S.KeysOpen(hPalette, {'C'}, kDataCountTitle));
    }
    // A button clicked that closes its window.
    bool ClickClosing(HWND hWnd, int nButton)
    {
        return m_S.ClickUntil(GetDlgItem(hWnd, nButton), {"closes " + WindowText(hWnd), [&] { return Gone(hWnd); }});
    }
    // Clicks a button of every open window with the title until none is
    // left; false when one stays (it ignores the button).
    bool CloseAll(const char* lpTitle, int nButton)
    {
        for (int i = 0; i < 4; ++i) {
            m_S.Settle();
            HWND hWnd = Wait(lpTitle, 300);
            if (!hWnd) return true;
            if (!ClickClosing(hWnd, nButton)) return false;
        }
        m_S.Settle();
        return !Wait(lpTitle, 300);
    }
    // A menu bar clicked under an open dialog, then the key of its item:
    // the click is refused, so the key goes to the dialog in front, and no
    // menu opens.
    void MenuUnder(HWND hWnd, HWND hDialog)
    {
        m_S.ClickFirstMenu(hWnd);
        m_S.Settle();
        EXPECT_TRUE(IsInFront(hDialog)) << "a click under " << WindowText(hDialog) << ": "
                                        << NotInFrontMessage(hDialog);
        m_S.Keys(hDialog, {'C'});
        EXPECT_FALSE(m_S.Process().WaitForWindow("#32768", nullptr, 300)) << "a menu opened under the dialog";
    }
    // How many windows with the title are shown.
    int Count(const char* lpTitle)
    {
        int n = 0;
        for (HWND hWnd : m_S.Process().Windows())
            if (IsWindowVisible(hWnd) && WindowText(hWnd) == lpTitle) ++n;
        return n;
    }
    // Answers the save question with the button when it comes: before the
    // window closing goes, or (none given) once the editor took in what was
    // sent to it.
    void AnswerSave(int nButton, HWND hClosing = nullptr)
    {
        HWND hBox = nullptr;
        if (hClosing) {
            WaitFor([&] { return (hBox = Wait(kSaveQuestion, 0)) || !IsWindow(hClosing) || !IsWindowVisible(hClosing); });
        } else {
            m_S.Settle();
            hBox = Wait(kSaveQuestion, 2000);
        }
        if (hBox) ClickClosing(hBox, nButton);
    }
    // The world map closed by its close box, its question answered "はい".
    void CloseWorldMap()
    {
        m_S.Settle();
        HWND hMap = Wait(kMapTitle, 500);
        if (!hMap) return;
        m_S.ClickCloseBoxUntil(
            hMap, {"asks to save the world map", [&] { return Wait(kSaveQuestion, 0) != nullptr || Gone(hMap); }});
        AnswerSave(IDYES, hMap);
        EXPECT_TRUE(WaitGone(hMap)) << "the world map stays";
    }

private:
    cEditorSession& m_S;
};

struct cRecipe {
    const char* lpName;
    std::function<void(cRecipeRun&)> steps;
};

const std::vector<cRecipe>& Recipes()
{
    static const std::vector<cRecipe> table = {
        // The event palette's "編集" opens "イベント"; a click on the world
        // map's caption leaves the dialog in front, and Alt+F4 then closes
        // the dialog, not the map: nothing may go under the dialog.
        {"閉じるワールドマップの下のイベント",
         [](cRecipeRun& r) {
             HWND hMap = nullptr, hPalette = nullptr;
             ASSERT_TRUE(r.OpenEventLayer(hMap, hPalette));
             HWND hEvent = r.S().ClickOpen(GetDlgItem(hPalette, IDC_EVPAL_EDIT), kEvent);
             ASSERT_TRUE(hEvent);
             r.S().ClickCaption(hMap);
             r.S().Settle();
             EXPECT_FALSE(IsWindowEnabled(hMap)) << "the map takes clicks under イベント";
             EXPECT_TRUE(IsInFront(hEvent)) << "a click on the map under イベント: " << NotInFrontMessage(hEvent);
             EXPECT_TRUE(
                 r.S().KeysUntil(hEvent, {VK_MENU, VK_F4}, {"closes イベント", [&] { return r.Gone(hEvent); }}));
             EXPECT_TRUE(IsWindowVisible(hMap)) << "the map went with イベント";
             r.CloseWorldMap();
         }},
        // "ﾃﾞｰﾀ数" of the event palette, then a map cell clicked: the map,
        // disabled under "データ数", opens no "イベント" there. OK in
        // "データ数", the palette's list clicked and Space (its layer
        // switched away; Space on the focused "ﾃﾞｰﾀ数" would press it).
        {"データ数の下のワールドマップ",
         [](cRecipeRun& r) {
             HWND hMap = nullptr, hPalette = nullptr;
             ASSERT_TRUE(r.OpenEventLayer(hMap, hPalette));
             HWND hCount = r.S().ClickOpen(GetDlgItem(hPalette, IDC_EVPAL_COUNT), kDataCountTitle);
             ASSERT_TRUE(hCount);
             EXPECT_FALSE(IsWindowEnabled(hMap)) << "the map takes clicks under データ数";
             RECT rc = {};
             GetWindowRect(GetDlgItem(hMap, 1006), &rc);
             r.S().ClickAt(hMap, {rc.left + 5 * kWorldCell + kWorldCell / 2, rc.top + 5 * kWorldCell + kWorldCell / 2});
             r.S().Settle();
             EXPECT_FALSE(r.Wait(kEvent, 1000)) << "a click on the map under データ数 opened イベント";
             EXPECT_TRUE(IsWindowVisible(hCount)) << "データ数 went away under the click";
             EXPECT_TRUE(r.CloseAll(kDataCountTitle, IDC_OK)) << "データ数 ignores OK";
             r.S().Settle();
             EXPECT_TRUE(IsWindowEnabled(hMap)) << "the map stays disabled after データ数";
             if (IsWindow(hPalette)) {
                 r.S().ClickControl(hPalette, IDC_EVPAL_LIST);
                 EXPECT_TRUE(r.S().KeysUntil(hPalette, {VK_SPACE},
                                             {"switches the layer", [&] { return !IsWindowVisible(hPalette); }}));
             }
             EXPECT_TRUE(r.CloseAll(kEvent, IDC_CANCEL)) << "イベント ignores キャンセル";
             r.CloseWorldMap();
         }},
        // "データ数の変更" in the stage's block palette, then the common
        // block palette's menu clicked and its key pressed: no second
        // "データ数" opens. OK, then the common palette's block window from
        // a right click, OK.
        {"二つのデータ数",
         [](cRecipeRun& r) {
             HWND hStage = r.Wait(kStageBlocks), hCommon = r.Wait(kCommonBlocks);
             ASSERT_TRUE(hStage && hCommon);
             r.PaletteDataCount(hStage);
             HWND hCount = r.Wait(kDataCountTitle);
             ASSERT_TRUE(hCount);
             r.MenuUnder(hCommon, hCount);
             EXPECT_EQ(r.Count(kDataCountTitle), 1) << "a second データ数 opened";
             EXPECT_TRUE(r.CloseAll(kDataCountTitle, IDC_OK)) << "データ数 ignores OK";
             ASSERT_TRUE(r.S().ClickOpen(hCommon, cEditorSession::PaletteIcon(hCommon, 1), true, "ブロックデータ"));
             EXPECT_TRUE(r.CloseAll("ブロックデータ", IDOK)) << "ブロックデータ ignores OK";
         }},
        // "データ数の変更" in the stage's block palette, then the stage
        // window's "ファイル > ステージを閉じる" tried, then OK: the stage
        // stays open.
        {"データ数の下のステージを閉じる",
         [](cRecipeRun& r) {
             HWND hStage = r.Wait(kStageBlocks);
             ASSERT_TRUE(hStage);
             r.PaletteDataCount(hStage);
             HWND hCount = r.Wait(kDataCountTitle);
             ASSERT_TRUE(hCount);
             r.MenuUnder(r.S().Stage(), hCount);
             r.AnswerSave(IDNO);
             EXPECT_TRUE(r.CloseAll(kDataCountTitle, IDC_OK)) << "データ数 ignores OK";
             r.S().Settle();
             EXPECT_TRUE(r.Wait(kStageTitle)) << "the stage was closed";
         }},
        // "データ数" of the database window while the stage editor's windows
        // are hidden: they stay hidden and disabled, before and after OK.
        {"データベースのデータ数",
         [](cRecipeRun& r) {
             std::vector<HWND> stage = {r.S().Stage(), r.Wait(kStageBlocks), r.Wait(kCommonBlocks)};
             const auto taken = [&] { return HiddenAndDisabled(stage); };
             r.S().Menu(r.S().Stage(), {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_DOWN, 'D'});
             HWND hDatabase = r.Wait("データベース");
             ASSERT_TRUE(hDatabase);
             r.S().Settle();
             EXPECT_TRUE(taken());
             ASSERT_TRUE(r.ClickVisible(hDatabase, IDC_DB_COUNT, kDataCountTitle));
             EXPECT_TRUE(taken()) << "with データ数 open";
             EXPECT_TRUE(r.CloseAll(kDataCountTitle, IDC_OK));
             // What closing it gives back comes after its window is gone.
             r.S().Settle();
             EXPECT_TRUE(taken()) << "after データ数";
             EXPECT_TRUE(IsWindowEnabled(hDatabase)) << "the database takes the user again";
             EXPECT_TRUE(r.ClickClosing(hDatabase, IDCANCEL));
             r.S().Settle();
             for (HWND hWnd : stage) EXPECT_TRUE(IsWindowVisible(hWnd) && IsWindowEnabled(hWnd)) << WindowText(hWnd);
         }},
        // A default entry's window of the project options, cancelled: the
        // stage editor's windows stay hidden and disabled under the options
        // until they close.
        {"プロジェクトオプションのデフォルトのキャラ",
         [](cRecipeRun& r) {
             std::vector<HWND> stage = {r.S().Stage(), r.Wait(kStageBlocks), r.Wait(kCommonBlocks)};
             r.S().Menu(r.S().Stage(), {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_DOWN, 'O'});
             HWND hOptions = r.Wait("プロジェクトオプション");
             ASSERT_TRUE(hOptions);
             r.S().Settle();
             ASSERT_TRUE(r.ClickVisible(hOptions, kIdcPrjDefChara, "キャラデータ"));
             HWND hChara = r.Wait("キャラデータ");
             ASSERT_TRUE(hChara);
             EXPECT_TRUE(HiddenAndDisabled(stage)) << "with キャラデータ open";
             EXPECT_TRUE(r.ClickClosing(hChara, IDCANCEL));
             r.S().Settle();
             EXPECT_TRUE(HiddenAndDisabled(stage)) << "after キャラデータ";
             EXPECT_TRUE(IsWindowEnabled(hOptions)) << "the options take the user again";
             EXPECT_TRUE(r.ClickClosing(hOptions, IDCANCEL));
             r.S().Settle();
             for (HWND hWnd : stage) EXPECT_TRUE(IsWindowVisible(hWnd) && IsWindowEnabled(hWnd)) << WindowText(hWnd);
         }},
        // Letters typed into "データ数" don't get in: the count stays. A
        // digit typed after them does, at the end of the count.
        {"データ数に文字",
         [](cRecipeRun& r) {
             HWND hStage = r.Wait(kStageBlocks);
             ASSERT_TRUE(hStage);
             r.PaletteDataCount(hStage);
             HWND hCount = r.Wait(kDataCountTitle);
             ASSERT_TRUE(hCount);
             const std::string strCount = RemoteText(hCount, IDC_INPUT_EDIT);
             HWND hEdit = GetDlgItem(hCount, IDC_INPUT_EDIT);
             ASSERT_TRUE(hEdit);
             EXPECT_TRUE(r.S().FocusByClick(hEdit));
             r.S().Keys(hEdit, {VK_END});
             r.S().Type(hEdit, L"abc");
             EXPECT_EQ(RemoteText(hCount, IDC_INPUT_EDIT), strCount);
             r.S().Type(hEdit, L"1");
             EXPECT_TRUE(WaitFor([&] { return RemoteText(hCount, IDC_INPUT_EDIT) == strCount + "1"; }))
                 << "a digit typed after the letters: " << RemoteText(hCount, IDC_INPUT_EDIT);
             const auto back = [&] { return RemoteText(hCount, IDC_INPUT_EDIT) == strCount; };
             EXPECT_TRUE(r.S().KeysUntil(hEdit, {VK_BACK}, {"takes the digit back", back}));
             EXPECT_TRUE(r.CloseAll(kDataCountTitle, IDC_OK));
         }},
        // The bitmap tool: a path typed into "出力先のパス", the close box.
        {"ビットマップ変換ツールの閉じるボックス",
         [](cRecipeRun& r) {
             r.S().Menu(r.S().Stage(), {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_DOWN, 'B'});
             HWND hTool = r.Wait("ビットマップ変換ツール");
             ASSERT_TRUE(hTool);
             EXPECT_TRUE(r.S().FocusByClick(GetDlgItem(hTool, kBmpFolderEdit)));
             r.S().Type(hTool, L"out");
             EXPECT_TRUE(r.S().ClickCloseBoxUntil(hTool, {"closes the tool", [&] { return r.Gone(hTool); }}));
         }},
    };
    return table;
}

// The project's files, the logs and the editor's window places left out.
tFolderSnapshot ProjectFiles(const std::string& strFolder)
{
    tFolderSnapshot files = SnapshotFolder(strFolder);
    for (const char* lpName : {kReportLog, "EC_Editor.txt", "e_data\\EditConfig.dat", "e_data\\SheetSize.dat"})
        files.erase(lpName);
    return files;
}

class ModalRoutes : public cSampleProjectExe {};

TEST_F(ModalRoutes, NothingGoesUnderAnOpenDialog)
{
    std::string strRoot;
    ASSERT_TRUE(FileSystem().GetCurrentFolder(strRoot));
    int nRow = 0;
    for (const cRecipe& row : Recipes()) {
        SCOPED_TRACE(row.lpName);
        char szOnly[8] = "";
        if (GetEnvironmentVariableA("RECIPE_ONLY", szOnly, sizeof szOnly) && atoi(szOnly) != nRow) {
            ++nRow;
            continue;
        }
        const std::string strProject = strRoot + "\\recipe" + std::to_string(nRow++);
        std::string strError;
        ASSERT_TRUE(MakeSampleProject(strProject, strError, true)) << strError;
        const tFolderSnapshot before = ProjectFiles(strProject);
        cEditorSession s;
        ASSERT_TRUE(s.Start(strProject, kStageTitle));
        // The start's last report lines (the sheet rate) come after its window.
        size_t nSize = 0;
        WaitFor([&] {
            s.Settle();
            const size_t nNow = ReadFileBytes(strProject + "\\" + kReportLog).size();
            const bool bSteady = nNow == nSize;
            nSize = nNow;
            return bSteady;
        });
        const size_t nReportStart = ReadFileBytes(strProject + "\\" + kReportLog).size();
        for (const char* lpPalette : {kStageBlocks, kCommonBlocks})
            ASSERT_TRUE(s.Window(lpPalette)) << lpPalette;
        std::vector<HWND> start;
        for (HWND hWnd : s.Process().Windows())
            if (IsWindowVisible(hWnd)) start.push_back(hWnd);

        cRecipeRun run(s);
        row.steps(run);
        s.Settle();

        ASSERT_FALSE(s.Process().HasEnded()) << "the editor ended";
        std::vector<std::string> stray;
        for (HWND hWnd : s.Process().Windows())
            if (IsWindowVisible(hWnd) && std::find(start.begin(), start.end(), hWnd) == start.end())
                stray.push_back(WindowText(hWnd));
        EXPECT_EQ(stray, std::vector<std::string>());
        const std::vector<u8> report = ReadFileBytes(strProject + "\\" + kReportLog);
        EXPECT_EQ(std::string(report.begin() + static_cast<std::ptrdiff_t>(std::min(nReportStart, report.size())),
                              report.end()),
                  "");
        const tFolderSnapshot after = ProjectFiles(strProject);
        for (const auto& [strName, bytes] : before) {
            const auto it = after.find(strName);
            if (it == after.end()) ADD_FAILURE() << strName << " is gone";
            else if (it->second != bytes) ADD_FAILURE() << strName << " changed";
        }
        for (const auto& entry : after)
            if (!before.count(entry.first)) ADD_FAILURE() << entry.first << " was written";
    }
}

}  // namespace
