// The end of the real Tarvenol.exe whatever loop runs as it ends, on a
// fresh sample project. The stage window closed while the system moves it
// by the keyboard, while a menu of the window or its system menu is open:
// by the system menu's 閉じる, its close box or Alt+F4. The Windows session
// ended while a dialog, a question or a file dialog of the route table is
// open: it is cancelled as its Cancel ends it. Each time the editor ends
// within a few seconds with exit code 0, its variable names saved once
// after its loop, its settings saved, and nothing else written.
#include "editor_end.h"
#include "editor_exe_fixture.h"
#include "route_table.h"
#include "editor_names.h"

namespace {

const char* const kSettingsFolder = "e_data";
const char* const kSettingsFile = "EditConfig.dat";
const char* const kNamesFile = "GValInfo.dat";
constexpr DWORD kEndMs = 10000;

using LoopEnd = cSampleProjectExe;

// The editor's window thread: the loop it runs (GUI_INMOVESIZE,
// GUI_INMENUMODE, GUI_SYSTEMMENUMODE).
DWORD LoopFlags(HWND hStage)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(hStage, nullptr), &info)) return 0;
    return info.flags;
}

// The loop a row opens, as a user opens it.
struct cLoop {
    const char* lpName;
    void (*open)(cEditorSession&);
    DWORD dwFlags;  // what the editor's window thread then runs
};

bool InLoop(cEditorSession& s, DWORD dwFlags) { return (LoopFlags(s.Stage()) & dwFlags) == dwFlags; }

// The menu the editor shows (null: none).
HWND ShownMenu(cEditorSession& s) { return s.Process().WaitForWindow("#32768", nullptr, 0); }

// F10 selects the menu bar, Down opens its first menu.
void FirstMenu(cEditorSession& s)
{
    ASSERT_TRUE(s.KeysUntil(s.Stage(), {VK_F10}, {"selects the menu bar", [&] { return InLoop(s, GUI_INMENUMODE); }}));
    ASSERT_TRUE(s.KeysUntil(s.Stage(), {VK_DOWN}, {"opens the first menu", [&] { return ShownMenu(s) != nullptr; }}));
}
// Then Right goes from menu to menu and past the last one to the system
// menu, whose second item is 移動: the window moves by the arrow keys until
// Return.
void KeyboardMove(cEditorSession& s)
{
    FirstMenu(s);
    for (int i = 0; i < 7 && !::testing::Test::HasFatalFailure(); ++i) {
        const HWND hFrom = ShownMenu(s);
        const auto next = [&] {
            const HWND hMenu = ShownMenu(s);
            return hMenu && hMenu != hFrom;
        };
        ASSERT_TRUE(s.KeysUntil(s.Stage(), {VK_RIGHT}, {"opens the next menu", next}));
    }
    s.Keys(s.Stage(), {VK_DOWN});
    ASSERT_TRUE(s.KeysUntil(s.Stage(), {VK_RETURN}, {"begins the move", [&] { return InLoop(s, GUI_INMOVESIZE); }}));
}
void SystemMenu(cEditorSession& s)
{
    ASSERT_TRUE(s.KeysUntil(s.Stage(), {VK_MENU, VK_SPACE},
                            {"opens the system menu", [&] { return InLoop(s, GUI_INMENUMODE); }}));
}
// The stage palette's right-click menu on its first block, the palette in
// its right-click menu mode.
void PaletteMenu(cEditorSession& s)
{
    constexpr u16 kPaletteMenuMode = 40140;
    HWND hPalette = s.Window("[ステージ]ブロックパレット");
    ASSERT_TRUE(hPalette);
    PostMessageA(hPalette, WM_COMMAND, kPaletteMenuMode, 0);
    s.Settle();
    ASSERT_TRUE(s.ClickForMenu(GetDlgItem(hPalette, 1006), cEditorSession::PaletteIcon(hPalette, 1), true));
}

enum class eClose : u8 { kSystemMenuClose, kCloseBox, kAltF4 };

void Close(cEditorSession& s, eClose eHow)
{
    switch (eHow) {
    case eClose::kSystemMenuClose:
        // What the system menu's 閉じる sends.
        PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
        return;
    case eClose::kCloseBox:
        s.ClickCloseBox(s.Stage());
        return;
    case eClose::kAltF4:
        EXPECT_TRUE(s.KeysUntil(
            s.Stage(), {VK_MENU, VK_F4},
            {"closes the stage window", [&] { return s.Process().HasEnded() || !IsWindowVisible(s.Stage()); }}));
        return;
    }
}

// The editor's end: within a few seconds, exit code 0, the variable names
// saved once (only the end after the loop saves them) and the settings
// saved (the palette windows save them too as they go).
void ExpectEnd(cEditorSession& s, cFileSaves& settings, cFileSaves& names)
{
    DWORD dwCode = 99;
    const bool bEnded = s.Process().WaitForExit(dwCode, kEndMs);
    EXPECT_TRUE(bEnded) << "the editor runs on with " << s.Process().Windows().size() << " windows";
    EXPECT_EQ(dwCode, 0u);
    EXPECT_EQ(names.Count(), 1) << kNamesFile << " saves";
    EXPECT_GE(settings.Count(), 1) << kSettingsFile << " saves";
    if (!bEnded) TerminateProcess(s.Process().ProcessHandle(), 1);
}

TEST_F(LoopEnd, TheEditorEndsWhateverLoopRunsAsItsStageWindowCloses)
{
    const cLoop kMove = {"the keyboard move", KeyboardMove, GUI_INMOVESIZE};
    const cLoop kMenu = {"the first menu", FirstMenu, GUI_INMENUMODE};
    const cLoop kSysMenu = {"the system menu", SystemMenu, GUI_INMENUMODE};
    const cLoop kPopup = {"a palette's right-click menu", PaletteMenu, GUI_INMENUMODE};
    const struct {
        const cLoop& loop;
        eClose eHow;
        const char* lpHow;
    } kRows[] = {
        {kMove, eClose::kSystemMenuClose, "閉じる"},
        {kMove, eClose::kAltF4, "Alt+F4"},
        {kMenu, eClose::kSystemMenuClose, "閉じる"},
        {kMenu, eClose::kCloseBox, "the close box"},
        {kMenu, eClose::kAltF4, "Alt+F4"},
        {kSysMenu, eClose::kSystemMenuClose, "閉じる"},
        {kSysMenu, eClose::kCloseBox, "the close box"},
        {kSysMenu, eClose::kAltF4, "Alt+F4"},
        {kPopup, eClose::kSystemMenuClose, "閉じる"},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(std::string(row.loop.lpName) + ", " + row.lpHow);
        cEditorSession s;
        ASSERT_TRUE(s.Start(m_strProject, kStageTitle));
        if (!s.Window("[ステージ]ブロックパレット", 500)) PostMessageA(s.Stage(), WM_COMMAND, kCmdShowStage, 0);
        s.Settle();
        ASSERT_TRUE(s.Input().BringToFront(s.Stage()));
        row.loop.open(s);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(WaitFor([&] { return (LoopFlags(s.Stage()) & row.loop.dwFlags) == row.loop.dwFlags; }))
            << "the editor's window thread runs loops 0x" << std::hex << LoopFlags(s.Stage());
        cFileSaves settings(m_strProject + "\\" + kSettingsFolder, kSettingsFile);
        cFileSaves names(m_strProject + "\\data", kNamesFile);
        Close(s, row.eHow);
        ExpectEnd(s, settings, names);
    }
}

const cRoute* FindRoute(const std::vector<cRoute>& table, const std::string& strName)
{
    for (const cRoute& row : table)
        if (strName == row.lpName) return &row;
    return nullptr;
}

// The project's files but those the end writes: the settings, the
// variable names and the project options that the stage window saves as it
// goes.
tFolderSnapshot KeptFiles(tFolderSnapshot files)
{
    for (const std::string& strFile : {std::string(kSettingsFolder) + "\\" + kSettingsFile,
                                       std::string("data\\") + kNamesFile, std::string("data\\PrjOption.dat")})
        files.erase(strFile);
    return files;
}

// The Windows session ends with a window of the route table open (in one
// row with its system menu open too), the questions of its query answered
// "いいえ": the window is cancelled as its Cancel ends it, and the code that
// opened it goes on with its own windows still there (the event palette
// fills its list again after its template dialog), before the editor ends.
// Nothing but what the end writes is written.
TEST_F(LoopEnd, TheSessionEndsWithAWindowOpenAsItsCancelClosesIt)
{
    std::vector<cRoute> table = StageWindowRoutes();
    table.push_back({"配置データのクリアの質問", nullptr, Menu(kCmdClearAll), "データクリアの確認", 0, IDNO});
    const struct {
        const char* lpRow;
        bool bSystemMenu;
    } kRows[] = {
        {"テンプレートの編集", false},     {"ステージオプション", false},       {"ステージオプション", true},
        {"背景画像の参照", false},         {"データベースのデータ数", false}, {"配置データのクリアの質問", false},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(std::string(row.lpRow) + (row.bSystemMenu ? ", its system menu open" : ""));
        const cRoute* lpRoute = FindRoute(table, row.lpRow);
        ASSERT_TRUE(lpRoute);
        cEditorSession s;
        ASSERT_TRUE(s.Start(m_strProject, kStageTitle));
        cRouteRun run(s, m_strProject, table);
        const tFolderSnapshot before = run.Snapshot();
        const std::vector<HWND> windows = run.OpenChain(*lpRoute);
        ASSERT_EQ(windows.size(), run.Chain(*lpRoute).size()) << "the windows did not open";
        if (row.bSystemMenu) {
            ASSERT_TRUE(s.KeysUntil(windows.back(), {VK_MENU, VK_SPACE},
                                    {"opens the system menu", [&] { return InLoop(s, GUI_INMENUMODE); }}))
                << lpRoute->lpTitle;
        }
        HWND hTop = s.Process().WaitForWindow("Tarvenol_Editor", nullptr);
        ASSERT_TRUE(hTop);
        {
            cSessionEnd query(hTop);
            while (!query.Done())
                if (HWND hBox = s.Window("保存確認", 50)) cEditorProcess::Answer(hBox, IDNO);
            EXPECT_EQ(query.Result(), TRUE);
        }
        cFileSaves settings(m_strProject + "\\" + kSettingsFolder, kSettingsFile);
        cFileSaves names(m_strProject + "\\data", kNamesFile);
        DWORD_PTR dwResult = 0;
        EXPECT_TRUE(SendMessageTimeoutA(hTop, WM_ENDSESSION, TRUE, 0, SMTO_NORMAL, 5000, &dwResult));
        ExpectEnd(s, settings, names);
        const tFolderSnapshot kept = KeptFiles(before), now = KeptFiles(run.Snapshot());
        for (const auto& [strFile, bytes] : now)
            if (!kept.count(strFile) || kept.at(strFile) != bytes) ADD_FAILURE() << strFile << " was written";
        for (const auto& file : kept)
            if (!now.count(file.first)) ADD_FAILURE() << file.first << " is gone";
    }
}

}  // namespace
