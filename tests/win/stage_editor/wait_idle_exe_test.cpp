// The rounds the tests make through the editor's loop (WaitIdle) wait for
// the key and button input in its queue and never pass over it: a loop that
// goes round and leaves that input where it is fails the wait, saying what
// was seen, and a step on that input is not made again as input the
// machine lost. A stand-in for the editor plays a loop that stops taking
// input and takes it again.
#include <gtest/gtest-spi.h>

#include "loop_standin.h"
#include "support/win32/front_input.h"
#include "support/win32/input_retry.h"

namespace {

using namespace standin;

TEST(EditorLoopRounds, InputLeftInTheEditorsQueueFailsTheWaitAndIsNotMadeAgain)
{
    cEditorProcess standIn;
    const HWND hWnd = Start(standIn);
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
    EXPECT_TRUE(Close(standIn, hWnd));
}

}  // namespace
