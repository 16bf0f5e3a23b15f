// Escape and Return in the editor's dialogs, pressed as a keyboard user
// presses them, in the real Tarvenol.exe on a fresh sample project: the
// windows of the stage window's route table opened from the page whose
// list they add to. Escape is a dialog's キャンセル (or its close box where
// it has none) and adds nothing; Return presses the focused button, or the
// dialog's default one. In a combo box whose list is open, Escape and
// Return are the list's: Escape closes it, Return picks its row, and the
// dialog stays.
#include "command_editor/rules/cmd_palette_rules.h"
#include "editor_exe_fixture.h"
// After the fixture's windows.h.
#include <commctrl.h>

#include "resource.h"
#include "resources/world_map_ids.h"
#include "route_table.h"
#include "stage_editor/engine/view_rules.h"
#include "stage_routes.h"
#include "support/win32/win_test.h"
#include "world_events_ids.h"
#include "editor_names.h"

namespace {

constexpr u16 kCondList = 1044, kKeysCommandList = 1095;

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
constexpr s32 kKeysCharaFlowPage = 3;
const cListHolder kHolders[] = {
    {"ブロックの出現条件の挿入", "ブロックの編集", 0, kCondList},
    {"コモン変数条件", "ブロックの編集", 0, kCondList},
    {"コマンドの新規挿入", "キャラの編集", kKeysCharaFlowPage, kKeysCommandList},
    {"ウエイト", "キャラの編集", kKeysCharaFlowPage, kKeysCommandList},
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
        const HWND hFocus = cEditorSession::Focus(hDlg);
        if (c.vkFocus) {
            EXPECT_TRUE(s.KeysUntil(hDlg, c.vkFocus == VK_SHIFT ? tKeys{VK_SHIFT, VK_TAB} : tKeys{c.vkFocus},
                                    {"moves the focus", [&] { return cEditorSession::Focus(hDlg) != hFocus; }}));
        }
        if (c.lpOpens) {
            HWND hOpened = s.KeysOpen(hDlg, {c.vk}, c.lpOpens);
            if (hOpened) {
                ClickButton(hOpened, 1001);
                EXPECT_TRUE(WaitFor([&] { return Gone(hOpened); })) << c.lpOpens << " ignores キャンセル";
            }
        } else {
            EXPECT_TRUE(s.KeysUntil(hDlg, {c.vk}, {"closes the dialog", [&] { return Gone(hDlg); }}));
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

// A dialog's combo box whose list the keys open.
struct cListKeyCase {
    const char* lpRow;  // the route row of the dialog
    u16 wCombo;
};
constexpr u16 kCompareCombo = 1048;  // a condition's "である" and the like
const cListKeyCase kListCases[] = {
    {"ステージオプション", IDC_WHEEL_MODE},
    {"コモン変数条件", kCompareCombo},
    {"イベントの新規作成", IDC_EVENT_CLEAR_ACTION},
};

bool ListOpen(HWND hCombo) { return SendMessageA(hCombo, CB_GETDROPPEDSTATE, 0, 0) != 0; }
int Chosen(HWND hCombo) { return static_cast<int>(SendMessageA(hCombo, CB_GETCURSEL, 0, 0)); }

// The keys in the combo box of the row's open dialog: F4 opens its list,
// Escape closes the list alone; F4, an arrow and Return pick the next row
// and leave the dialog; Escape then is its キャンセル. A failure ends the
// row alone: the rows after it still open their windows.
void Fail(const std::string& strWhat) { ADD_FAILURE() << strWhat; }

void PressInList(cEditorSession& s, const std::vector<HWND>& windows, u16 wCombo)
{
    const HWND hDlg = windows.back();
    const HWND hCombo = VisibleControl(hDlg, wCombo);
    if (!hCombo) return Fail("no combo box " + std::to_string(wCombo));
    const int nCount = static_cast<int>(SendMessageA(hCombo, CB_GETCOUNT, 0, 0));
    if (nCount < 2) return Fail("the combo box has no row to pick");
    const int nFirst = Chosen(hCombo);
    // Tab to the combo box, as a keyboard user reaches it.
    const auto focus = [&] { return cEditorSession::Focus(hDlg); };
    for (int i = 0; i < 40 && focus() != hCombo; ++i) {
        const HWND hFrom = focus();
        if (!s.KeysUntil(hDlg, {VK_TAB}, {"moves the focus on", [&] { return focus() != hFrom; }})) return;
    }
    if (focus() != hCombo) return Fail("Tab does not reach the combo box");
    const auto stands = [&] {
        for (HWND hWnd : windows)
            if (Gone(hWnd)) return false;
        return true;
    };
    const cEffect opens{"opens the list", [&] { return ListOpen(hCombo); }};
    if (!s.KeysUntil(hDlg, {VK_F4}, opens)) return Fail("F4 opened no list");
    EXPECT_TRUE(s.KeysUntil(hDlg, {VK_ESCAPE}, {"closes the list", [&] { return !ListOpen(hCombo); }}));
    s.Settle();
    if (!stands()) return Fail("Escape in the open list closed the dialog");
    EXPECT_EQ(Chosen(hCombo), nFirst) << "Escape in the open list changed the choice";

    const int nPick = nFirst + 1 < nCount ? nFirst + 1 : nFirst - 1;
    if (!s.KeysUntil(hDlg, {VK_F4}, opens)) return Fail("F4 opened no list");
    s.Keys(hDlg, {WORD(nPick > nFirst ? VK_DOWN : VK_UP)});
    EXPECT_TRUE(s.KeysUntil(hDlg, {VK_RETURN}, {"closes the list", [&] { return !ListOpen(hCombo); }}));
    s.Settle();
    if (!stands()) return Fail("Return in the open list closed the dialog");
    EXPECT_EQ(Chosen(hCombo), nPick) << "Return did not pick the row";
    HoldForScreenshot(hDlg);
    EXPECT_TRUE(s.KeysUntil(hDlg, {VK_ESCAPE}, {"closes the dialog", [&] { return Gone(hDlg); }}));
}

TEST_F(DialogKeys, EscapeAndReturnInAnOpenListAreTheLists)
{
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kStageTitle));
    if (!s.Window("[コモン]ブロックパレット", 500)) PostMessageA(s.Stage(), WM_COMMAND, kCmdShowCommon, 0);
    s.Settle();
    cRouteRun run(s, m_strProject, StageWindowRoutes());
    tFolderSnapshot files = run.Snapshot();
    for (const cListKeyCase& c : kListCases) {
        SCOPED_TRACE(c.lpRow);
        const std::vector<const cRoute*> chain = run.Chain(StageRoute(c.lpRow));
        // The condition's windows stand over the block's sheet, whose list
        // they add to: its rows are counted before they open.
        const bool bCondition = std::string(c.lpRow) == "コモン変数条件";
        std::vector<HWND> windows;
        int nRows = 0;
        for (HWND hParent = s.Stage(); windows.size() < chain.size(); hParent = windows.back()) {
            const HWND hWnd = run.OpenFrom(*chain[windows.size()], hParent);
            ASSERT_TRUE(hWnd);
            windows.push_back(hWnd);
            if (bCondition && windows.size() == 1) nRows = ListRows(hWnd, HolderOf(c.lpRow));
        }
        // A row that fails leaves its windows to be closed as below.
        PressInList(s, windows, c.wCombo);
        // The condition's キャンセル leaves the chooser it came from too.
        const HWND hBase = windows[0];
        if (bCondition) {
            EXPECT_TRUE(WaitFor([&] { return Gone(windows[1]); }, 5000)) << "条件 stays";
        }
        for (size_t i = 1; i < windows.size(); ++i)
            if (!Gone(windows[i])) PostMessageA(windows[i], WM_SYSCOMMAND, SC_CLOSE, 0);
        for (size_t i = 1; i < windows.size(); ++i) WaitFor([&] { return Gone(windows[i]); }, 5000);
        s.Settle();
        if (bCondition) {
            EXPECT_EQ(ListRows(hBase, HolderOf(c.lpRow)), nRows) << "a condition was added";
            ClickButton(hBase, IDCANCEL);
            EXPECT_TRUE(WaitFor([&] { return Gone(hBase); })) << "ブロックデータ did not close";
        } else if (windows.size() > 1) {
            // The world map is saved as it closes: its file holds no new
            // event.
            ASSERT_TRUE(s.Input().BringToFront(hBase));
            PostMessageA(hBase, WM_COMMAND, IDM_WORLD_EXIT, 0);
            WaitFor([&] { return Gone(hBase) || s.Window("保存確認", 0); });
            if (HWND hBox = s.Window("保存確認", 0)) cEditorProcess::Answer(hBox, IDYES);
            EXPECT_TRUE(WaitFor([&] { return Gone(hBase); }, 5000)) << "the world map stays";
        }
        PostMessageA(s.Stage(), WM_COMMAND, kCmdLayerBlock, 0);
        s.Settle();
        EXPECT_EQ(run.StrayWindows(), std::vector<std::string>());
        // Nothing is written but the places that closing a window keeps.
        const tFolderSnapshot was = files;
        for (const cRoute* lpRow : chain)
            if (lpRow->closing)
                for (const auto& [strName, bytes] : lpRow->closing(was)) files[strName] = bytes;
        const tFolderSnapshot now = run.Snapshot();
        EXPECT_TRUE(now == files) << "the project's files changed";
        files = now;
    }
    EXPECT_EQ(run.NewReportLines(), "");
}

}  // namespace
