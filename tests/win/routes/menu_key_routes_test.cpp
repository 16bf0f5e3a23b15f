// The keys of the real Tarvenol.exe's windows as a user presses them on a
// fresh sample project: Alt+letter, Alt then a letter and F10 then a letter
// open a window's menu and run nothing; the item's letter then runs its
// item, Escape leaves the menu with nothing changed; Space on a focused
// button presses that button. A window the keys opened gives the
// activation back to the window they were pressed in once it closes.
#include <algorithm>

#include "editor_exe_fixture.h"
#include "resource.h"
#include "resources/world_map_ids.h"
#include "route_table.h"
#include "stage_editor/engine/view_rules.h"
#include "support/win32/win_test.h"
#include "world_events_ids.h"
#include "editor_names.h"

namespace {

const char* const kWorldMap = "ワールドマップ";

// The window the keys are pressed in.
enum eWhere : u8 { kInStage, kInBlockPalette, kInWorldMap, kInEventPalette };

struct cKeyRow {
    const char* lpName;
    eWhere eIn;
    // Chords pressed in turn (each pressed in order and let go in reverse).
    std::vector<std::vector<WORD>> keys;
    // The keys open a menu, which runs nothing by itself.
    bool bMenu;
    // Then the menu item's letter (0: the menu is left by Escape, Escape)
    // and the window it opens (or the keys open at once), closed by its
    // button or CloseKey(vk).
    WORD wItem;
    const char* lpOpens;
    int nClose;
    // A control given the focus by Tab before the keys.
    int nFocus = 0;
    // A block placed and saved before the keys, the stage saved again after
    // them: the file stays as the first save wrote it.
    bool bSavesAround = false;
};

using tChords = std::vector<std::vector<WORD>>;

const std::vector<cKeyRow>& KeyRows()
{
    static const std::vector<cKeyRow> table = {
        {"Alt+F, N", kInStage, tChords{{VK_MENU, 'F'}}, true, 'N', "ステージの新規作成", IDC_CANCEL},
        {"Alt, F, N", kInStage, tChords{{VK_MENU}, {'F'}}, true, 'N', "ステージの新規作成", IDC_CANCEL},
        {"F10, F, N", kInStage, tChords{{VK_F10}, {'F'}}, true, 'N', "ステージの新規作成", IDC_CANCEL},
        {"Alt+F", kInStage, tChords{{VK_MENU, 'F'}}, true, 0, nullptr, 0},
        {"Alt+E on a saved stage", kInStage, tChords{{VK_MENU, 'E'}}, true, 0, nullptr, 0, 0, true},
        {"Alt+V", kInStage, tChords{{VK_MENU, 'V'}}, true, 0, nullptr, 0},
        {"Alt+S, E", kInStage, tChords{{VK_MENU, 'S'}}, true, 'E', "ステージの設定", IDCANCEL},
        {"Alt+P", kInStage, tChords{{VK_MENU, 'P'}}, true, 0, nullptr, 0},
        // The database left by Escape: the stage window takes the user again.
        {"Alt+P, D", kInStage, tChords{{VK_MENU, 'P'}}, true, 'D', "データベース", CloseKey(VK_ESCAPE)},
        {"ブロックパレットでAlt+E, C", kInBlockPalette, tChords{{VK_MENU, 'E'}}, true, 'C', "データ数", IDC_CANCEL},
        {"ワールドマップでAlt+F", kInWorldMap, tChords{{VK_MENU, 'F'}}, true, 0, nullptr, 0},
        {"ワールドマップでAlt+S, W", kInWorldMap, tChords{{VK_MENU, 'S'}}, true, 'W', "ワールドマップの設定",
         IDC_CANCEL},
        // The button takes Space: the world map keeps its layer.
        {"イベントパレットの編集でSpace", kInEventPalette, tChords{{VK_SPACE}}, false, 0, "イベント", IDC_CANCEL,
         IDC_EVPAL_EDIT},
    };
    return table;
}

class cKeyRun {
public:
    explicit cKeyRun(cEditorSession& s) : m_S(s) {}

    // The window of the row, shown.
    HWND Open(eWhere eIn)
    {
        switch (eIn) {
        case kInStage:
            return m_S.Stage();
        case kInBlockPalette:
            return m_S.Window(kStageBlocks);
        case kInWorldMap:
        case kInEventPalette: {
            PostMessageA(m_S.Stage(), WM_COMMAND, kCmdWorldMap, 0);
            HWND hMap = m_S.Window(kWorldMap);
            if (!hMap || eIn == kInWorldMap) return hMap;
            m_S.Settle();
            PostMessageA(hMap, WM_COMMAND, IDM_WORLD_LAYER_EVENT, 0);
            return m_S.Window(kEventPalette);
        }
        }
        return nullptr;
    }
    // The world map closed by its "終了", a change dropped.
    void Close(eWhere eIn)
    {
        if (eIn != kInWorldMap && eIn != kInEventPalette) return;
        HWND hMap = m_S.Window(kWorldMap, 500);
        if (!hMap) return;
        PostMessageA(hMap, WM_COMMAND, IDM_WORLD_EXIT, 0);
        EXPECT_TRUE(WaitFor([&] {
            if (HWND hBox = m_S.Window(kSaveQuestion, 0)) cEditorProcess::Answer(hBox, IDNO);
            return !IsWindow(hMap) || !IsWindowVisible(hMap);
        }, 8000)) << "the world map stays";
        m_S.Settle();
    }
    // The editor's GUI thread: its focus and its menu.
    GUITHREADINFO Thread(HWND hWnd) const
    {
        GUITHREADINFO info = {};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(hWnd, nullptr), &info);
        return info;
    }
    bool MenuShown() { return m_S.Process().WaitForWindow("#32768", nullptr, 0) != nullptr; }
    bool InMenu(HWND hWnd) const { return (Thread(hWnd).flags & GUI_INMENUMODE) != 0; }
    // Tab until the control has the focus.
    bool FocusByTab(HWND hWnd, int nId)
    {
        HWND hCtrl = GetDlgItem(hWnd, nId);
        for (int i = 0; i < 16 && hCtrl; ++i) {
            const HWND hFocus = Thread(hWnd).hwndFocus;
            if (hFocus == hCtrl) return true;
            if (!m_S.KeysUntil(hWnd, {VK_TAB},
                               {"moves the focus on", [&] { return Thread(hWnd).hwndFocus != hFocus; }}))
                return false;
        }
        return hCtrl && Thread(hWnd).hwndFocus == hCtrl;
    }
    // A block of the stage palette placed in the view and the stage saved:
    // the file's bytes.
    std::vector<u8> Save()
    {
        const std::vector<u8> before = ReadFileBytes(kStage);
        PostMessageA(m_S.Stage(), WM_COMMAND, kCmdSave, 0);
        WaitFor([&] { return ReadFileBytes(kStage) != before; }, 3000);
        m_S.Settle();
        return ReadFileBytes(kStage);
    }
    void PlaceBlock()
    {
        HWND hPalette = m_S.Window(kStageBlocks);
        ASSERT_TRUE(hPalette);
        m_S.ClickTaken(hPalette, cEditorSession::PaletteIcon(hPalette, 1));
        m_S.Settle();
        m_S.Click(m_S.ScrollPos(false) + 3, m_S.ScrollPos(true) + 3, false);
        m_S.Settle();
    }
    // The windows shown, but a tooltip: one shows wherever the pointer
    // rests on a button (the last test may have left it over the
    // toolbar), whatever the keys do.
    std::vector<HWND> Shown() const
    {
        std::vector<HWND> shown;
        for (HWND hWnd : m_S.Process().Windows())
            if (IsWindowVisible(hWnd) && ClassOf(hWnd) != "tooltips_class32") shown.push_back(hWnd);
        return shown;
    }

private:
    cEditorSession& m_S;
};

void RunKeyRow(cEditorSession& s, const cKeyRow& row)
{
    cKeyRun run(s);
    HWND hWnd = run.Open(row.eIn);
    ASSERT_TRUE(hWnd) << "the row's window did not open";
    s.Settle();
    ASSERT_TRUE(s.Input().BringToFront(hWnd));
    if (row.nFocus) {
        ASSERT_TRUE(run.FocusByTab(hWnd, row.nFocus)) << "no focus on control " << row.nFocus;
    }
    std::vector<u8> saved;
    if (row.bSavesAround) {
        const std::vector<u8> original = ReadFileBytes(kStage);
        run.PlaceBlock();
        saved = run.Save();
        ASSERT_NE(saved, original) << "no block was placed";
    }
    const std::vector<HWND> before = run.Shown();
    // Alt or F10 alone selects the menu bar; a chord with a letter, or the
    // letter after them, opens the menu; Space on the button opens its
    // window.
    for (const std::vector<WORD>& chord : row.keys) {
        const bool bLast = &chord == &row.keys.back();
        if (!bLast) {
            EXPECT_TRUE(s.KeysUntil(hWnd, chord, {"selects the menu bar", [&] { return run.InMenu(hWnd); }}));
        } else if (row.bMenu) {
            EXPECT_TRUE(s.KeysUntil(hWnd, chord, {"opens a menu", [&] { return run.MenuShown(); }}));
        } else {
            EXPECT_TRUE(s.KeysOpen(hWnd, chord, row.lpOpens));
        }
    }
    s.Settle();
    if (row.bMenu) {
        EXPECT_TRUE(WaitFor([&] { return run.MenuShown(); }, 3000)) << "no menu opened";
        std::vector<HWND> now = run.Shown();
        // The menu's own windows aside, nothing new shows: no item ran.
        now.erase(std::remove_if(now.begin(), now.end(), [](HWND h) { return ClassOf(h) == "#32768"; }), now.end());
        EXPECT_EQ(now, before) << "a window came or went with the menu";
        // The keys go to the menu from here: the menu's window is no target.
        HWND hMenu = s.Process().WaitForWindow("#32768", nullptr, 0);
        if (hMenu) {
            if (row.wItem) {
                EXPECT_TRUE(s.KeysOpen(hWnd, {row.wItem}, row.lpOpens));
            } else {
                // The first Escape closes the menu, the second leaves the
                // menu bar.
                EXPECT_TRUE(s.KeysUntil(hWnd, {VK_ESCAPE}, {"closes the menu", [&] { return !run.MenuShown(); }}));
                EXPECT_TRUE(s.KeysUntil(hWnd, {VK_ESCAPE}, {"leaves the menu bar", [&] { return !run.InMenu(hWnd); }}));
            }
            EXPECT_TRUE(WaitFor([&] { return !run.MenuShown(); }, 3000)) << "the menu stays open";
        }
    }
    if (row.lpOpens) {
        HWND hOpened = s.Window(row.lpOpens, 5000);
        EXPECT_TRUE(hOpened) << row.lpOpens << " did not open";
        if (hOpened) {
            HoldForScreenshot(hOpened);
            const cEffect closes{std::string("closes ") + row.lpOpens, [&] {
                                     PostMessageA(s.Stage(), WM_NULL, 0, 0);
                                     return !IsWindow(hOpened) || !IsWindowVisible(hOpened);
                                 }};
            EXPECT_TRUE(row.nClose < 0 ? s.KeysUntil(hOpened, {WORD(-row.nClose)}, closes)
                                       : s.ClickUntil(GetDlgItem(hOpened, row.nClose), closes));
            // Its closing (a sheet ends as the next message passes) is done.
            EXPECT_TRUE(WaitFor([&] {
                PostMessageA(s.Stage(), WM_NULL, 0, 0);
                s.Settle();
                return GetForegroundWindow() == hWnd;
            }, 3000)) << "after " << row.lpOpens << " closed, " << WindowText(GetForegroundWindow())
                      << " is active, not " << WindowText(hWnd);
        }
    } else {
        EXPECT_TRUE(IsInFront(hWnd)) << NotInFrontMessage(hWnd);
    }
    s.Settle();
    EXPECT_EQ(run.Shown(), before) << "the keys changed which windows show";
    if (row.bSavesAround) {
        EXPECT_EQ(run.Save(), saved) << "the keys changed the stage";
    }
    run.Close(row.eIn);
}

class MenuKeyRoutes : public cSampleProjectExe {};

TEST_F(MenuKeyRoutes, KeysOpenMenusAndPressTheFocusedButton)
{
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kStageTitle));
    for (const char* lpPalette : {kStageBlocks, kCommonBlocks}) ASSERT_TRUE(s.Window(lpPalette)) << lpPalette;
    s.Settle();
    for (const cKeyRow& row : KeyRows()) {
        SCOPED_TRACE(row.lpName);
        RunKeyRow(s, row);
        ASSERT_FALSE(s.Process().HasEnded()) << "the editor ended";
        // A row that failed half-way leaves no window for the next.
        for (const cKeyRow& other : KeyRows())
            if (other.lpOpens)
                while (HWND hLeft = s.Window(other.lpOpens, 0)) {
                    PostMessageA(hLeft, WM_SYSCOMMAND, SC_CLOSE, 0);
                    if (!WaitFor([&] { return !IsWindowVisible(hLeft); }, 2000)) break;
                }
    }
}

}  // namespace
