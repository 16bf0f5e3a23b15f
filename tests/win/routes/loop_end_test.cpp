// The end of the real Tarvenol.exe whatever loop runs as it ends, on a
// fresh sample project. The stage window closed while the system moves it
// by the keyboard, while a menu of the window or its system menu is open:
// by the system menu's 閉じる, its close box or Alt+F4. Each time the
// editor ends within a few seconds with exit code 0, its variable names
// saved once after its loop and its settings saved.
#include "editor_end.h"
#include "editor_exe_fixture.h"

namespace {

const char* const kStageTitle = "Tarvenol  data\\stg4\\Default.stg4_950";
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

// The window in front, as the keys that follow need it.
bool BringToFront(cEditorSession& s, HWND hWnd)
{
    for (int nTry = 0; nTry < 50; ++nTry) {
        if (GetForegroundWindow() == hWnd) return true;
        SetForegroundWindow(hWnd);
        s.Settle();
        Sleep(50);
    }
    return GetForegroundWindow() == hWnd;
}

// The loop a row opens, as a user opens it.
struct cLoop {
    const char* lpName;
    void (*open)(cEditorSession&);
    DWORD dwFlags;  // what the editor's window thread then runs
};

// F10 selects the menu bar, Down opens its first menu, Right goes from menu
// to menu and past the last one to the system menu, whose second item is
// 移動: the window moves by the arrow keys until Return.
void KeyboardMove(cEditorSession& s)
{
    s.Keys({VK_F10});
    s.Keys({VK_DOWN});
    for (int i = 0; i < 7; ++i) s.Keys({VK_RIGHT});
    s.Keys({VK_DOWN});
    s.Keys({VK_RETURN});
}
void FirstMenu(cEditorSession& s)
{
    s.Keys({VK_F10});
    s.Keys({VK_DOWN});
}
void SystemMenu(cEditorSession& s) { s.Keys({VK_MENU, VK_SPACE}); }
// The stage palette's right-click menu on its first block, the palette in
// its right-click menu mode.
void PaletteMenu(cEditorSession& s)
{
    constexpr u16 kPaletteMenuMode = 40140;
    HWND hPalette = s.Window("[ステージ]ブロックパレット");
    ASSERT_TRUE(hPalette);
    PostMessageA(hPalette, WM_COMMAND, kPaletteMenuMode, 0);
    s.Settle();
    const POINT pt = cEditorSession::PaletteIcon(hPalette, 1);
    SetCursorPos(pt.x, pt.y);
    s.Settle();
    SendMouse(MOUSEEVENTF_RIGHTDOWN);
    SendMouse(MOUSEEVENTF_RIGHTUP);
    s.Settle();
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
        s.Keys({VK_MENU, VK_F4});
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
        ASSERT_TRUE(BringToFront(s, s.Stage())) << "the stage window was not in front";
        row.loop.open(s);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(WaitFor([&] { return (LoopFlags(s.Stage()) & row.loop.dwFlags) == row.loop.dwFlags; }, 5000))
            << "the editor's window thread runs loops 0x" << std::hex << LoopFlags(s.Stage());
        cFileSaves settings(m_strProject + "\\" + kSettingsFolder, kSettingsFile);
        cFileSaves names(m_strProject + "\\data", kNamesFile);
        Close(s, row.eHow);
        ExpectEnd(s, settings, names);
    }
}

}  // namespace
