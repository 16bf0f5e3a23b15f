// A chord whose modifier the machine let go between its presses reached the
// editor as its last key alone: it is input the machine lost, made again
// from where that key left the window (written and counted), by every path
// that sends chords: the keys of cFrontInput, KeysUntil and the page turns
// of a property sheet. A chord the editor took whole and did nothing with
// is still the editor's fault. The stand-in editor plays the machine that
// lets go of the modifier (as Wine does at an X event) and answers Ctrl+N.
#include <gtest/gtest-spi.h>

#include "loop_standin.h"
#include "support/win32/front_input.h"
#include "support/win32/input_retry.h"

namespace {

using namespace standin;

constexpr const char* kKeysStep = "keys that open or change a window";
constexpr const char* kChordAgain = "a chord whose modifier the system let go made again";

class ChordLetGo : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_hWnd = Start(m_StandIn);
        ASSERT_TRUE(m_hWnd);
        ASSERT_TRUE(m_Input.BringToFront(m_hWnd));
    }
    void TearDown() override
    {
        if (m_hWnd) {
            EXPECT_TRUE(Close(m_StandIn, m_hWnd));
        }
    }
    int Chords() const { return static_cast<int>(SendMessageA(m_hWnd, kChords, 0, 0)); }
    // The machine lets go of the modifier at its next nTimes presses.
    void LetGo(WORD vk, int nTimes) { SendMessageA(m_hWnd, kLetGoOf, vk, nTimes); }
    cEffect ChordComes(int nChords)
    {
        return {"comes as the accelerator", [=] { return Chords() == nChords; }, nullptr, 5000};
    }

    cEditorProcess m_StandIn;
    cFrontInput m_Input{[this] { m_StandIn.WaitIdle(); }};
    HWND m_hWnd = nullptr;
};

// The counts of tries made again are checked as at least the stand-in's:
// the machine itself may let go of a modifier too (as a window takes the
// front). How often the chord came is exact: made again once when it was
// lost, never when it came.
TEST_F(ChordLetGo, AChordThatReachedTheEditorWithoutItsModifierIsMadeAgain)
{
    ASSERT_TRUE(KeysUntil(m_Input, m_hWnd, {VK_CONTROL, 'N'}, ChordComes(1)));
    ASSERT_TRUE(m_Input.Keys(m_hWnd, {VK_CONTROL, 'N'}));
    EXPECT_EQ(Chords(), 2);

    // Ctrl let go between Ctrl's press and N's: the stand-in took a plain
    // 'n', and the chord comes once more, once.
    const int nSteps = RetryCount(kKeysStep), nAgain = RetryCount(kChordAgain);
    LetGo(VK_CONTROL, 1);
    EXPECT_TRUE(KeysUntil(m_Input, m_hWnd, {VK_CONTROL, 'N'}, ChordComes(3)));
    EXPECT_GE(RetryCount(kKeysStep), nSteps + 1);
    LetGo(VK_CONTROL, 1);
    EXPECT_TRUE(m_Input.Keys(m_hWnd, {VK_CONTROL, 'N'}));
    EXPECT_EQ(Chords(), 4);
    EXPECT_GE(RetryCount(kChordAgain), nAgain + 1);

    // Let go at every try: a failure after the third.
    LetGo(VK_CONTROL, 3);
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(KeysUntil(m_Input, m_hWnd, {VK_CONTROL, 'N'}, ChordComes(5))),
                            "the input was lost on the way at every try");
    LetGo(VK_CONTROL, 3);
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(m_Input.Keys(m_hWnd, {VK_CONTROL, 'N'})),
                            "Control+N at every try: the system let go of Control on the way");
    EXPECT_EQ(Chords(), 4);
}

TEST_F(ChordLetGo, AChordTakenWholeThatDidNothingIsTheEditorsFault)
{
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(KeysUntil(m_Input, m_hWnd, {VK_CONTROL, 'M'},
                                                   {"does what Ctrl+M does", [] { return false; }, nullptr, 3000})),
                            "the editor received the input and did not do what was asked: keys that open or change "
                            "a window of Control+M");
}

// A page turn whose modifier the machine let go: a plain Tab moved the
// focus on the page, Ctrl+Tab for Ctrl+Shift+Tab turned the page the other
// way; the turn made again goes from the page shown then.
TEST_F(ChordLetGo, APageTurnMadeAgainTurnsFromThePageThePlainKeyLeft)
{
    const HWND hSheet = reinterpret_cast<HWND>(SendMessageA(m_hWnd, kShowSheet, 0, 0));
    ASSERT_TRUE(hSheet);
    const struct {
        const char* lpWhat;
        tKeys keys;
        int nStep;
        WORD vkLetGo;  // 0: none
        int nShown;    // the page shown at the end
    } rows[] = {
        {"Ctrl+Tab whole", {VK_CONTROL, VK_TAB}, 1, 0, 1},
        {"Ctrl+Tab, Ctrl let go: Tab moves the focus", {VK_CONTROL, VK_TAB}, 1, VK_CONTROL, 2},
        {"Ctrl+Shift+Tab, Shift let go: the page turns on", {VK_CONTROL, VK_SHIFT, VK_TAB}, -1, VK_SHIFT, 2},
        {"Ctrl+PageUp, Ctrl let go", {VK_CONTROL, VK_PRIOR}, -1, VK_CONTROL, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        const int nSteps = RetryCount(kKeysStep);
        if (r.vkLetGo) LetGo(r.vkLetGo, 1);
        EXPECT_TRUE(TurnPageByKeys(m_Input, hSheet, r.keys, r.nStep));
        EXPECT_EQ(SheetPageShown(hSheet), r.nShown);
        if (r.vkLetGo) {
            EXPECT_GE(RetryCount(kKeysStep), nSteps + 1);
        }
    }
}

}  // namespace
