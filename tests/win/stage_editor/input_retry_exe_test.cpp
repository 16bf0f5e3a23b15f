// What the tests may make again on the real editor: a step of real input
// only when its try never reached the editor's window thread (the journal
// of what the thread takes from its queue tells), and a start only when Wine
// ended the new process before the editor's entry point.
#include <gtest/gtest-spi.h>

#include "editor_exe_fixture.h"
#include "support/win32/input_retry.h"

namespace {

constexpr const char* kJournalCheck = "the journal's own check";

int Counted(const std::string& strKind)
{
    const auto it = RetryCounts().find(strKind);
    return it == RetryCounts().end() ? 0 : it->second;
}

TEST_F(StageEditorExe, InputIsMadeAgainOnlyWhenItNeverReachedTheEditor)
{
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    const int nBefore = Counted(kJournalCheck);
    {
        // Nothing sent: nothing reached the editor.
        cInputTry keys(kJournalCheck, s.Stage(), "Shift never sent");
        EXPECT_TRUE(keys.KeysMayGoAgain({VK_SHIFT}));
        cInputTry press(kJournalCheck, s.Stage(), "the left button never pressed");
        EXPECT_TRUE(press.PressMayGoAgain(MOUSEEVENTF_LEFTDOWN));
    }
    EXPECT_EQ(Counted(kJournalCheck), nBefore + 2);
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
    EXPECT_EQ(Counted(kJournalCheck), nBefore + 2) << "what reached the editor is never made again";
    EXPECT_EQ(s.QuitDroppingChanges(), 0u);
}

// A press on a caption whose move the system cancelled while the button was
// held (Wine's late focus events do) was lost by the machine: it may be made
// again, once the cancelled move's loop is ended. A move that began and
// ended with the release is no such loss.
TEST_F(StageEditorExe, ACaptionPressIsMadeAgainOnlyWhenTheSystemCancelledItsMove)
{
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    const HWND hStage = s.Stage();
    const DWORD dwThread = GetWindowThreadProcessId(hStage, nullptr);
    const auto moving = [&] {
        GUITHREADINFO info = {};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(dwThread, &info) && (info.flags & GUI_INMOVESIZE);
    };
    const int nBefore = Counted(kJournalCheck);
    {
        cInputTry press(kJournalCheck, hStage, "a click on the caption");
        s.ClickCaption(hStage);
        s.Settle();
        EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(press.MovePressMayGoAgain()), "the editor received the input");
    }
    EXPECT_EQ(Counted(kJournalCheck), nBefore);
    {
        RECT rc = {};
        GetWindowRect(hStage, &rc);
        const POINT grab = {rc.left + 40, rc.top + GetSystemMetrics(SM_CYSIZEFRAME) + 6};
        cInputTry press(kJournalCheck, hStage, "a press on the caption whose move is cancelled");
        ASSERT_TRUE(s.Input().MoveTo(hStage, grab));
        ASSERT_TRUE(s.Input().Button(hStage, MOUSEEVENTF_LEFTDOWN));
        ASSERT_TRUE(WaitFor(moving));
        SendMessageA(hStage, WM_CANCELMODE, 0, 0);
        EXPECT_TRUE(WaitFor([&] { return !moving(); }));
        s.Input().Button(hStage, MOUSEEVENTF_LEFTUP);
        s.Settle();
        EXPECT_TRUE(press.MovePressMayGoAgain());
        // The loop waits on: Escape ends it.
        ASSERT_TRUE(press.MoveLoopOpen());
        ASSERT_TRUE(s.Input().Keys(hStage, {VK_ESCAPE}));
        EXPECT_TRUE(WaitFor([&] { return !press.MoveLoopOpen(); }));
    }
    EXPECT_EQ(Counted(kJournalCheck), nBefore + 1);
    EXPECT_EQ(s.QuitDroppingChanges(), 0u);
}

// Alt whose press the system's cancel followed before its release selects
// no menu bar (the default window procedure forgets the pending Alt): lost
// by the machine, it may be made again. Alt that selected the menu bar and
// was then let go of is counted by the menu's own check, not here.
TEST_F(StageEditorExe, AnAltTheSystemCancelledIsMadeAgain)
{
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    const HWND hStage = s.Stage();
    const DWORD dwThread = GetWindowThreadProcessId(hStage, nullptr);
    const auto inMenu = [&] {
        GUITHREADINFO info = {};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(dwThread, &info) && (info.flags & GUI_INMENUMODE);
    };
    const int nBefore = Counted(kJournalCheck);
    {
        cInputTry alt(kJournalCheck, hStage, "Alt with the system's cancel while it is down");
        ASSERT_TRUE(s.Input().Key(hStage, VK_MENU, false));
        s.Settle();
        SendMessageA(hStage, WM_CANCELMODE, 0, 0);
        ASSERT_TRUE(s.Input().Key(hStage, VK_MENU, true));
        s.Settle();
        EXPECT_FALSE(inMenu()) << "the cancel leaves no menu bar selected";
        EXPECT_TRUE(alt.KeysMayGoAgain({VK_MENU}));
    }
    EXPECT_EQ(Counted(kJournalCheck), nBefore + 1);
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
