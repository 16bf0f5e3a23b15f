// What the tests may make again on the real editor: a step of real input
// only when its try never reached the editor's window thread (the journal
// of what the thread takes from its queue tells), and a start only when Wine
// ended the new process before the editor's entry point.
#include <gtest/gtest-spi.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor_exe_fixture.h"
#include "support/win32/input_retry.h"

namespace {

constexpr const char* kJournalCheck = "the journal's own check";

TEST_F(StageEditorExe, InputIsMadeAgainOnlyWhenItNeverReachedTheEditor)
{
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    const int nBefore = RetryCount(kJournalCheck);
    {
        // Nothing sent: nothing reached the editor.
        cInputTry keys(kJournalCheck, s.Stage(), "Shift never sent");
        EXPECT_TRUE(keys.KeysMayGoAgain({VK_SHIFT}));
        cInputTry press(kJournalCheck, s.Stage(), "the left button never pressed");
        EXPECT_TRUE(press.PressMayGoAgain(MOUSEEVENTF_LEFTDOWN));
    }
    EXPECT_EQ(RetryCount(kJournalCheck), nBefore + 2);
    {
        // Shift alone, which the stage window takes and does nothing with.
        cInputTry keys(kJournalCheck, s.Stage(), "Shift sent");
        ASSERT_TRUE(s.Keys(s.Stage(), {VK_SHIFT}));
        EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(keys.KeysMayGoAgain({VK_SHIFT})), "the editor received the input");
        // A click on the caption, which only keeps the window in front.
        cInputTry press(kJournalCheck, s.Stage(), "a click on the caption");
        s.ClickCaption(s.Stage());
        EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(press.PressMayGoAgain(MOUSEEVENTF_LEFTDOWN)),
                                "the editor received the input");
    }
    EXPECT_EQ(RetryCount(kJournalCheck), nBefore + 2) << "what reached the editor is never made again";
    // Keys that should change a window, which the stage window takes and
    // does nothing with: the step fails with what the editor took, once.
    const int nKeys = RetryCount("keys that open or change a window");
    EXPECT_NONFATAL_FAILURE(
        EXPECT_FALSE(s.KeysUntil(s.Stage(), {VK_SHIFT}, {"changes nothing", [] { return false; }, nullptr, 3000})),
        "the editor received the input and did not do what was asked: keys that open or change a "
        "window of Shift");
    EXPECT_EQ(RetryCount("keys that open or change a window"), nKeys) << "nothing made again";
    EXPECT_EQ(s.QuitDroppingChanges(), 0u);
}

// Whether the thread of the window is in a move or in a menu.
bool InMode(HWND hWnd, DWORD dwFlag)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(hWnd, nullptr), &info) && (info.flags & dwFlag);
}

// What a row does to the editor's windows around the step (from outside, as
// the editor's own code would) and which cancel follows.
struct cCancelRow {
    const char* lpWhat;
    std::function<void()> before;   // before the step
    std::function<void()> between;  // while the press is held: what comes before the cancel, and the cancel
    std::function<void()> after;    // what gives the windows back
    const char* lpWhy;              // why the check tells the cancel the editor's; null: the system's
};

// The cancels of a step: the system's (Wine's at a late focus event), which
// reaches the window pressed with nothing of the editor's between, and
// those the editor may have caused: one to another window (a control
// disabled gets one), the window's own disabling, and one that follows a
// window enabled, shown or activated.
std::vector<cCancelRow> CancelRows(HWND hPressed, HWND hOther, HWND hControl, bool bWithActivation)
{
    const auto cancel = [=] { SendMessageA(hPressed, WM_CANCELMODE, 0, 0); };
    const auto nothing = [] {};
    std::vector<cCancelRow> rows = {
        {"the system's cancel of the window pressed", nothing, cancel, nothing, nullptr},
        {"a cancel of another window", nothing, [=] { SendMessageA(hOther, WM_CANCELMODE, 0, 0); }, nothing,
         "; it reached "},
        {"a control disabled", nothing, [=] { EnableWindow(hControl, FALSE); }, [=] { EnableWindow(hControl, TRUE); },
         "; it reached "},
        {"the window pressed disabled", nothing, [=] { EnableWindow(hPressed, FALSE); },
         [=] { EnableWindow(hPressed, TRUE); }, "; it was the window's disabling"},
        {"a cancel after another window was disabled", nothing,
         [=] {
             EnableWindow(hOther, FALSE);
             cancel();
         },
         [=] { EnableWindow(hOther, TRUE); }, "; it followed a window enabled or disabled"},
        {"a cancel after another window was shown", [=] { ShowWindow(hOther, SW_HIDE); },
         [=] {
             ShowWindow(hOther, SW_SHOWNA);
             cancel();
         },
         nothing, "; it followed a window shown"},
    };
    if (bWithActivation) {
        rows.push_back({"a cancel after another window was activated", nothing,
                        [=] {
                            SetForegroundWindow(hOther);
                            WaitFor([=] { return GetForegroundWindow() == hOther; });
                            SetForegroundWindow(hPressed);
                            WaitFor([=] { return GetForegroundWindow() == hPressed; });
                            cancel();
                        },
                        nothing, "; it followed a window activated"});
    }
    return rows;
}

// A press on a caption whose move the system cancelled while the button was
// held (Wine's late focus events do) was lost by the machine: it may be made
// again, once the cancelled move's loop is ended. A move that began and
// ended with the release is no such loss, and neither is a move a cancel of
// the editor's own doing may have ended.
TEST_F(StageEditorExe, ACaptionPressIsMadeAgainOnlyWhenTheSystemCancelledItsMove)
{
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    const HWND hStage = s.Stage();
    const HWND hPalette = s.Window("[コモン]ブロックパレット");
    ASSERT_TRUE(hPalette);
    const auto moving = [&] { return InMode(hStage, GUI_INMOVESIZE); };
    const int nBefore = RetryCount(kJournalCheck);
    {
        cInputTry press(kJournalCheck, hStage, "a click on the caption");
        s.ClickCaption(hStage);
        s.Settle();
        EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(press.MovePressMayGoAgain()), "the editor received the input");
    }
    EXPECT_EQ(RetryCount(kJournalCheck), nBefore);
    int nSystems = 0, nRow = 0;
    for (const cCancelRow& r : CancelRows(hStage, hPalette, s.Toolbar(), false)) {
        SCOPED_TRACE(r.lpWhat);
        r.before();
        s.Settle();
        // Each row's press a little aside from the last: Wine took a press
        // at the same point soon after the last row's for the second
        // half of a double click, which begins no move.
        RECT rc = {};
        GetWindowRect(hStage, &rc);
        const POINT grab = {rc.left + 40 + 10 * nRow++, rc.top + GetSystemMetrics(SM_CYSIZEFRAME) + 6};
        // The press that begins the move is made again only when the
        // machine lost it; the check's own try starts at each press.
        std::optional<cInputTry> check;
        cInputTry start("a press on a caption starts a move", hStage, WindowText(hStage));
        for (;;) {
            check.emplace(kJournalCheck, hStage, r.lpWhat);
            ASSERT_TRUE(s.Input().MoveTo(hStage, grab));
            ASSERT_TRUE(s.Input().Button(hStage, MOUSEEVENTF_LEFTDOWN));
            if (WaitFor(moving, 10000)) break;
            s.Input().Button(hStage, MOUSEEVENTF_LEFTUP);
            ASSERT_TRUE(start.MovePressMayGoAgain());
            if (start.MoveLoopOpen()) {
                ASSERT_TRUE(s.Input().Keys(hStage, {VK_ESCAPE}));
                ASSERT_TRUE(WaitFor([&] { return !start.MoveLoopOpen(); }));
            }
        }
        cInputTry& press = *check;
        r.between();
        r.after();
        s.Input().Button(hStage, MOUSEEVENTF_LEFTUP);
        s.Settle();
        if (!r.lpWhy) {
            ++nSystems;
            EXPECT_TRUE(press.MovePressMayGoAgain());
        } else {
            EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(press.MovePressMayGoAgain()), r.lpWhy);
        }
        // A cancelled move's loop waits on: Escape ends it.
        if (press.MoveLoopOpen()) {
            ASSERT_TRUE(s.Input().Keys(hStage, {VK_ESCAPE}));
            EXPECT_TRUE(WaitFor([&] { return !press.MoveLoopOpen(); }));
        }
        EXPECT_TRUE(WaitFor([&] { return !moving(); }));
    }
    EXPECT_EQ(RetryCount(kJournalCheck), nBefore + nSystems);
    EXPECT_EQ(s.QuitDroppingChanges(), 0u);
}

// Alt whose press the system's cancel followed before its release selects
// no menu bar (the default window procedure forgets the pending Alt), and
// the menu bar Alt selected ends at the system's cancel before the test saw
// it: lost by the machine, either may be made again. An Alt a cancel of the
// editor's own doing may have spoilt is not.
TEST_F(StageEditorExe, AnAltTheSystemCancelledIsMadeAgain)
{
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    const HWND hStage = s.Stage();
    const HWND hPalette = s.Window("[コモン]ブロックパレット");
    ASSERT_TRUE(hPalette);
    const auto inMenu = [&] { return InMode(hStage, GUI_INMENUMODE); };
    const int nBefore = RetryCount(kJournalCheck);
    int nSystems = 0;
    for (const bool bMenuSelected : {false, true}) {
        // An activation ends a menu loop itself, before any cancel: its row
        // is the press's only.
        for (const cCancelRow& r : CancelRows(hStage, hPalette, s.Toolbar(), !bMenuSelected)) {
            SCOPED_TRACE(std::string(r.lpWhat) + (bMenuSelected ? " in the menu bar Alt selected" : " while Alt is down"));
            r.before();
            s.Settle();
            cInputTry alt(kJournalCheck, hStage, "Alt with " + std::string(r.lpWhat));
            ASSERT_TRUE(s.Input().Key(hStage, VK_MENU, false));
            s.Settle();
            if (bMenuSelected) {
                ASSERT_TRUE(s.Input().Key(hStage, VK_MENU, true));
                ASSERT_TRUE(WaitFor(inMenu));
            }
            r.between();
            r.after();
            if (!bMenuSelected) {
                ASSERT_TRUE(s.Input().Key(hStage, VK_MENU, true));
            }
            s.Settle();
            if (!r.lpWhy) {
                ++nSystems;
                EXPECT_FALSE(inMenu()) << "the cancel leaves no menu bar selected";
                EXPECT_TRUE(alt.KeysMayGoAgain({VK_MENU}));
            } else {
                EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(alt.KeysMayGoAgain({VK_MENU})), r.lpWhy);
            }
            if (inMenu()) {
                ASSERT_TRUE(s.Input().Keys(hStage, {VK_ESCAPE}));
            }
            EXPECT_TRUE(WaitFor([&] { return !inMenu(); }));
        }
    }
    EXPECT_EQ(RetryCount(kJournalCheck), nBefore + nSystems);
    EXPECT_EQ(s.QuitDroppingChanges(), 0u);
}

// CreateProcess answered by a stand-in for the first starts, then by the
// system.
TEST_F(StageEditorExe, OnlyAStartWineEndedBeforeTheEditorRanIsMadeAgain)
{
    const struct {
        const char* lpWhat;
        std::vector<DWORD> failures;  // the errors of the first starts
        bool bStarts;
        int nStarts;
    } rows[] = {
        {"Wine ended the first start", {ERROR_INTERNAL_ERROR}, true, 2},
        {"Wine ended both starts", {ERROR_INTERNAL_ERROR, ERROR_INTERNAL_ERROR}, false, 2},
        {"no such program", {ERROR_FILE_NOT_FOUND}, false, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        cEditorSession s;
        int nStarts = 0;
        s.Process().SetCreate([&](const char* lpExe, char* lpCommand, BOOL bInherit, void* lpEnvironment,
                                  const char* lpFolder, STARTUPINFOA* lpStartup, PROCESS_INFORMATION* lpInfo) -> BOOL {
            if (static_cast<size_t>(nStarts++) < r.failures.size()) {
                SetLastError(r.failures[static_cast<size_t>(nStarts - 1)]);
                return FALSE;
            }
            return CreateProcessA(lpExe, lpCommand, nullptr, nullptr, bInherit, 0, lpEnvironment, lpFolder, lpStartup,
                                  lpInfo);
        });
        if (r.bStarts) {
            ASSERT_TRUE(s.Start(m_strProject, kTitle));
            EXPECT_EQ(s.QuitDroppingChanges(), 0u);
        } else {
            EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(s.Process().Start(m_strProject)), "the editor did not start");
        }
        EXPECT_EQ(nStarts, r.nStarts);
    }
}

}  // namespace
