// The tests' real input: a key goes to its target only once the target is
// the window in front (a window behind another is brought up first, a
// disabled one never, and the step fails saying so); a single click next to
// the last one is never taken for the second half of a double click; the
// editor's journal tells a chord whose modifier was let go on the way.
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <vector>

#include "support/win32/input_retry.h"
#include "win_test_util.h"

namespace {

struct cSeen {
    std::vector<UINT> messages;
    std::vector<WPARAM> keys;
};

LRESULT CALLBACK RecordInput(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    auto* lpSeen = reinterpret_cast<cSeen*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    if (lpSeen && (uMsg == WM_LBUTTONDOWN || uMsg == WM_LBUTTONDBLCLK)) lpSeen->messages.push_back(uMsg);
    if (lpSeen && uMsg == WM_KEYDOWN) lpSeen->keys.push_back(wParam);
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

class FrontInput : public cWinTest {
protected:
    void SetUp() override
    {
        cWinTest::SetUp();
        WNDCLASSA wc = {};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = RecordInput;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "FrontInputTest";
        RegisterClassA(&wc);
    }
    void TearDown() override
    {
        for (HWND hWnd : m_vWnds) DestroyWindow(hWnd);
        cWinTest::TearDown();
    }
    HWND Make(cSeen& seen, int x)
    {
        HWND hWnd = CreateWindowA("FrontInputTest", "front", WS_POPUP | WS_VISIBLE | WS_CAPTION, x, 100, 200, 150,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&seen));
        m_vWnds.push_back(hWnd);
        return hWnd;
    }
    std::vector<HWND> m_vWnds;
};

TEST_F(FrontInput, KeysReachTheirTargetOrTheStepFailsSayingSo)
{
    cSeen seenA, seenB;
    HWND hA = Make(seenA, 100), hB = Make(seenB, 400);
    Activate(hB);
    ASSERT_TRUE(ThreadInput().Keys(hA, {'K'}));
    Pump(1000, [&] { return !seenA.keys.empty(); });
    EXPECT_EQ(seenA.keys, std::vector<WPARAM>{'K'}) << "the window behind was brought up for the key";
    EXPECT_TRUE(seenB.keys.empty());

    // A disabled window (as under a dialog) is never brought up.
    Activate(hB);
    EnableWindow(hA, FALSE);
    ASSERT_TRUE(IsInFront(hB));
    seenA.keys.clear();
    EXPECT_NONFATAL_FAILURE(ThreadInput().Keys(hA, {'L'}), "was not in front");
    Pump(300);
    EXPECT_TRUE(seenA.keys.empty());
    EXPECT_TRUE(seenB.keys.empty()) << "nothing is sent when the target is not in front";
}

TEST_F(FrontInput, ASecondClickOnTheSamePlaceIsASingleClick)
{
    cSeen seen;
    HWND hWnd = Make(seen, 100);
    Activate(hWnd);
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    const POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    ASSERT_TRUE(ThreadInput().Click(hWnd, pt));
    ASSERT_TRUE(ThreadInput().Click(hWnd, pt));
    Pump(1000, [&] { return seen.messages.size() == 2; });
    EXPECT_EQ(seen.messages, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDOWN}));
    // Asked for, a double click is one.
    seen.messages.clear();
    ASSERT_TRUE(ThreadInput().Click(hWnd, pt, false, 2));
    Pump(1000, [&] { return seen.messages.size() == 2; });
    EXPECT_EQ(seen.messages, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}));
}

// A held chord whose keys the system let go: only its modifiers are pressed
// again, never its last key (a second Alt+F4 would close a second window).
TEST(FrontInputKeys, OnlyTheModifiersLetGoAreHeldAgain)
{
    const struct {
        const char* lpWhat;
        std::vector<WORD> held, down, again;
    } rows[] = {
        {"Ctrl and K both let go", {VK_CONTROL, 'K'}, {}, {VK_CONTROL}},
        {"Alt let go, F4 still down", {VK_MENU, VK_F4}, {VK_F4}, {VK_MENU}},
        {"Alt and F4 both let go", {VK_MENU, VK_F4}, {}, {VK_MENU}},
        {"Ctrl and Shift let go", {VK_CONTROL, VK_SHIFT, VK_TAB}, {VK_TAB}, {VK_CONTROL, VK_SHIFT}},
        {"all still down", {VK_SHIFT, 'A'}, {VK_SHIFT, 'A'}, {}},
    };
    for (const auto& r : rows) {
        const auto isDown = [&](WORD vk) { return std::find(r.down.begin(), r.down.end(), vk) != r.down.end(); };
        EXPECT_EQ(KeysToHoldAgain(r.held, isDown), r.again) << r.lpWhat;
    }
}

// What the editor's journal shows of a chord: its last key taken with a
// modifier of the chord up is a chord the machine let go of on the way;
// taken whole once, or its last key never taken, it is not.
TEST(FrontInputKeys, AChordIsLetGoWhenItsLastKeyWasTakenWithAModifierUp)
{
    const auto key = [](UINT uMsg, WPARAM vk, uint32_t dwModifiers) {
        cJournalEntry e = {};
        e.uMsg = uMsg;
        e.wParam = vk;
        e.dwModifiers = dwModifiers;
        return e;
    };
    const cJournalEntry ctrl = key(WM_KEYDOWN, VK_CONTROL, kJournalCtrl);
    const struct {
        const char* lpWhat;
        tKeys keys;
        std::vector<cJournalEntry> taken;
        bool bLetGo;
    } rows[] = {
        {"Ctrl+N whole", {VK_CONTROL, 'N'}, {ctrl, key(WM_KEYDOWN, 'N', kJournalCtrl)}, false},
        {"Ctrl let go before N", {VK_CONTROL, 'N'}, {ctrl, key(WM_KEYDOWN, 'N', 0), key(WM_CHAR, 'n', 0)}, true},
        {"N never taken", {VK_CONTROL, 'N'}, {ctrl}, false},
        {"let go, then whole", {VK_CONTROL, 'N'},
         {ctrl, key(WM_KEYDOWN, 'N', 0), ctrl, key(WM_KEYDOWN, 'N', kJournalCtrl)}, false},
        {"Shift let go of Ctrl+Shift+Tab", {VK_CONTROL, VK_SHIFT, VK_TAB},
         {ctrl, key(WM_KEYDOWN, VK_SHIFT, kJournalCtrl | kJournalShift), key(WM_KEYDOWN, VK_TAB, kJournalCtrl)}, true},
        {"Alt+F4 whole", {VK_MENU, VK_F4}, {key(WM_SYSKEYDOWN, VK_F4, kJournalAlt)}, false},
        {"Alt let go before F4", {VK_MENU, VK_F4}, {key(WM_KEYDOWN, VK_F4, 0)}, true},
        {"a key with no modifier", {VK_TAB}, {key(WM_KEYDOWN, VK_TAB, 0)}, false},
    };
    for (const auto& r : rows) EXPECT_EQ(!ChordLetGo(r.taken, r.keys).empty(), r.bLetGo) << r.lpWhat;
    EXPECT_EQ(ChordLetGo(rows[1].taken, rows[1].keys),
              "the system let go of Control on the way: the editor took N with Control up (N, the character 0x6e)");
}

}  // namespace
