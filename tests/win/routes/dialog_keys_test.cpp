// Escape and Return in the editor's dialogs, pressed as a keyboard user
// presses them, in the real Tarvenol.exe on a fresh sample project: the
// windows of the stage window's route table opened from the page whose
// list they add to. Escape is a dialog's キャンセル (or its close box where
// it has none) and adds nothing; Return presses the focused button, or the
// dialog's default one.
#include "command_editor/rules/cmd_palette_rules.h"
#include "editor_exe_fixture.h"
// After the fixture's windows.h.
#include <commctrl.h>

#include "route_table.h"
#include "stage_editor/engine/view_rules.h"
#include "stage_routes.h"
#include "support/win32/win_test.h"

namespace {

const char* const kStageTitle = "Tarvenol  data\\stg4\\Default.stg4_950";
constexpr u16 kCondList = 1044, kCommandList = 1095;

// A key pressed in a row's window, after keys that move the focus.
struct cKeyCase {
    const char* lpRow;    // the route row whose window takes the key
    WORD vkFocus;         // a key pressed first (0: none), the focus where the dialog put it
    WORD vk;              // the key
    const char* lpOpens;  // the window the key opens; null: the row's windows close
    int nAdded;           // the rows the list below the windows gained afterwards
};

// The page whose list the row's windows add to: the route row of its
// window and the list's control.
struct cListHolder {
    const char* lpRow;
    const char* lpHolder;
    s32 nPage;  // the sheet's page that shows the list
    u16 wList;
};
constexpr s32 kCharaFlowPage = 3;
const cListHolder kHolders[] = {
    {"ブロックの出現条件の挿入", "ブロックの編集", 0, kCondList},
    {"コモン変数条件", "ブロックの編集", 0, kCondList},
    {"コマンドの新規挿入", "キャラの編集", kCharaFlowPage, kCommandList},
    {"ウエイト", "キャラの編集", kCharaFlowPage, kCommandList},
};

const cKeyCase kCases[] = {
    // Escape in a condition dialog, in the chooser, in a parameter dialog
    // and in the command palette.
    {"コモン変数条件", 0, VK_ESCAPE, nullptr, 0},
    {"ブロックの出現条件の挿入", 0, VK_ESCAPE, nullptr, 0},
    {"ウエイト", 0, VK_ESCAPE, nullptr, 0},
    {"コマンドの新規挿入", 0, VK_ESCAPE, nullptr, 0},
    // Return on the focused first button of the chooser and the palette
    // opens its dialog; on the second button, the second kind's.
    {"ブロックの出現条件の挿入", 0, VK_RETURN, "コモン変数条件", 0},
    {"ブロックの出現条件の挿入", VK_TAB, VK_RETURN, "ステージ変数条件", 0},
    {"コマンドの新規挿入", 0, VK_RETURN, "ウエイト", 0},
    // Return in a dialog is its default OK, or the button the focus is on.
    {"ウエイト", 0, VK_RETURN, nullptr, 1},
    {"ウエイト", VK_SHIFT, VK_RETURN, nullptr, 0},  // Shift+Tab: back onto キャンセル
    {"コモン変数条件", 0, VK_RETURN, nullptr, 1},
};

const cListHolder& HolderOf(const char* lpRow)
{
    for (const cListHolder& h : kHolders)
        if (std::string(h.lpRow) == lpRow) return h;
    ADD_FAILURE() << "no list for " << lpRow;
    return kHolders[0];
}

int ListRows(HWND hSheet, const cListHolder& holder)
{
    SendMessageA(hSheet, PSM_SETCURSEL, static_cast<WPARAM>(holder.nPage), 0);
    HWND hList = VisibleControl(hSheet, holder.wList);
    EXPECT_TRUE(hList) << "list " << holder.wList << " of " << WindowText(hSheet);
    return hList ? static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0)) : -1;
}

bool Gone(HWND hWnd) { return !IsWindow(hWnd) || !IsWindowVisible(hWnd); }

std::string KeyName(WORD vk)
{
    switch (vk) {
    case VK_ESCAPE: return "Escape";
    case VK_RETURN: return "Return";
    case VK_TAB: return "Tab, ";
    case VK_SHIFT: return "Shift+Tab, ";
    default: return "";
    }
}

class DialogKeys : public cSampleProjectExe {};

TEST_F(DialogKeys, EscapeCancelsAndReturnPressesTheFocusedButton)
{
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kStageTitle));
    if (!s.Window("[コモン]ブロックパレット", 500)) PostMessageA(s.Stage(), WM_COMMAND, kCmdShowCommon, 0);
    s.Settle();
    cRouteRun run(s, m_strProject, StageWindowRoutes());
    const tFolderSnapshot before = run.Snapshot();
    for (const cKeyCase& c : kCases) {
        SCOPED_TRACE(std::string(c.lpRow) + ": " + KeyName(c.vkFocus) + KeyName(c.vk));
        const cListHolder& holder = HolderOf(c.lpRow);
        const std::vector<HWND> below = run.OpenChain(StageRoute(holder.lpHolder));
        ASSERT_FALSE(below.empty());
        const int nRows = ListRows(below.back(), holder);
        // The windows from the holder's down to the row's.
        std::vector<const cRoute*> rows;
        for (const cRoute* lpRow : run.Chain(StageRoute(c.lpRow))) {
            if (!rows.empty() || std::string(lpRow->lpName) == holder.lpHolder) rows.push_back(lpRow);
        }
        std::vector<HWND> windows;
        HWND hParent = below.back();
        for (size_t i = 1; i < rows.size() && hParent; ++i) {
            hParent = run.OpenFrom(*rows[i], hParent);
            if (hParent) windows.push_back(hParent);
        }
        ASSERT_EQ(windows.size() + 1, rows.size());
        HWND hDlg = windows.back();
        if (c.vkFocus == VK_SHIFT) s.Keys(hDlg, {VK_SHIFT, VK_TAB});
        else if (c.vkFocus) s.Keys(hDlg, {c.vkFocus});
        s.Keys(hDlg, {c.vk});
        if (c.lpOpens) {
            HWND hOpened = s.Window(c.lpOpens, 5000);
            EXPECT_TRUE(hOpened) << c.lpOpens << " did not open";
            if (hOpened) {
                ClickButton(hOpened, 1001);
                EXPECT_TRUE(WaitFor([&] { return Gone(hOpened); })) << c.lpOpens << " ignores キャンセル";
            }
        }
        // The key's window and those it was opened from close with it.
        for (HWND hWnd : windows) EXPECT_TRUE(WaitFor([&] { return Gone(hWnd); }, 5000)) << WindowText(hWnd) << " stays";
        s.Settle();
        EXPECT_EQ(ListRows(below.back(), holder), nRows + c.nAdded);
        // Whatever was left open goes as a user closes it; the holder's
        // sheet drops every change with its キャンセル.
        for (HWND hWnd : windows)
            if (!Gone(hWnd)) PostMessageA(hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        for (HWND hWnd : windows) WaitFor([&] { return Gone(hWnd); }, 5000);
        ClickButton(below.back(), IDCANCEL);
        ASSERT_TRUE(WaitFor([&] { return Gone(below.back()); })) << holder.lpHolder << " did not close";
        // Back on the block layer, whose palettes were shown at the start.
        PostMessageA(s.Stage(), WM_COMMAND, kCmdLayerBlock, 0);
        s.Settle();
        EXPECT_EQ(run.StrayWindows(), std::vector<std::string>());
    }
    EXPECT_EQ(run.NewReportLines(), "");
    EXPECT_TRUE(run.Snapshot() == before) << "the project's files changed";
}

}  // namespace
