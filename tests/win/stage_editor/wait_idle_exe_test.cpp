// The rounds the tests make through the editor's loop (WaitIdle) wait for
// the key and button input in its queue and never pass over it: a loop that
// goes round and leaves that input where it is fails the wait, saying what
// was seen, and a step on that input is not made again as input the
// machine lost. A stand-in for the editor plays a loop that stops taking
// input and takes it again.
#include <gtest/gtest-spi.h>

#include "support/win32/editor_process.h"
#include "support/win32/front_input.h"
#include "support/win32/input_retry.h"
#include "support/win32/win_test.h"

namespace {

// The stand-in's messages (loop_standin.cpp).
constexpr UINT kStopInput = WM_APP + 1;
constexpr UINT kTakeInput = WM_APP + 2;

TEST(EditorLoopRounds, InputLeftInTheEditorsQueueFailsTheWaitAndIsNotMadeAgain)
{
    cEditorProcess standIn;
    standIn.SetCreate([](const char*, char*, BOOL bInherit, void* lpEnvironment, const char* lpFolder,
                         STARTUPINFOA* lpStartup, PROCESS_INFORMATION* lpInfo) {
        const std::string strExe = HostPath(TARVENOL_LOOP_STANDIN);
        std::string strCommand = "\"" + strExe + "\"";
        return CreateProcessA(strExe.c_str(), &strCommand[0], nullptr, nullptr, bInherit, 0, lpEnvironment, lpFolder,
                              lpStartup, lpInfo);
    });
    char szFolder[MAX_PATH] = "";
    ASSERT_TRUE(GetCurrentDirectoryA(MAX_PATH, szFolder));
    ASSERT_TRUE(standIn.Start(szFolder));
    HWND hWnd = standIn.WaitForWindow("Tarvenol_Editor", nullptr);
    ASSERT_TRUE(hWnd);
    cFrontInput input([&] { standIn.WaitIdle(); });
    ASSERT_TRUE(input.BringToFront(hWnd));
    EXPECT_TRUE(standIn.WaitIdle());

    // A key its loop leaves in the queue, round after round.
    SendMessageA(hWnd, kStopInput, 0, 0);
    cInputTry key("a key the editor's loop leaves in its queue", hWnd, "");
    ASSERT_TRUE(cFrontInput(nullptr).Keys(hWnd, {'A'}));
    bool bIdle = true;
    EXPECT_NONFATAL_FAILURE(bIdle = standIn.WaitIdle(), "took no key or button input and left what waited in its queue");
    EXPECT_FALSE(bIdle);
    EXPECT_NE(standIn.InputLeft().find("now: foreground \"loop stand-in\""), std::string::npos) << standIn.InputLeft();
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(key.KeysMayGoAgain({'A'})), "the input waits in the editor's queue");

    // Taken at last: the rounds see the queue empty.
    SendMessageA(hWnd, kTakeInput, 0, 0);
    EXPECT_TRUE(standIn.WaitIdle());
    EXPECT_EQ(standIn.InputLeft(), "");
    SendMessageA(hWnd, WM_CLOSE, 0, 0);
    DWORD dwCode = 1;
    EXPECT_TRUE(standIn.WaitForExit(dwCode));
    EXPECT_EQ(dwCode, 0u);
}

}  // namespace
