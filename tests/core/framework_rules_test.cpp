// The window framework's rules that need no window: the frame gate, the
// mouse button words, the keyboard hook's decisions, page template scaling
// and the Shift-JIS measures of dialog texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "app/dlg_template.h"
#include "app/sjis_text.h"
#include "framework/rules/button_events.h"
#include "framework/rules/window_rules.h"
#include "support/bytes.h"
#include "support/test_env.h"

namespace {

TEST(FixedRateGate, OpensOncePerPeriodCountedFromTheOpening)
{
    cFixedRateGate gate;
    EXPECT_TRUE(gate.Open(1000, 60));   // first use
    EXPECT_FALSE(gate.Open(1015, 60));  // 16 ms at 60 per second
    EXPECT_TRUE(gate.Open(1016, 60));
    EXPECT_FALSE(gate.Open(1031, 60));
    EXPECT_TRUE(gate.Open(1040, 60));   // 7 ms late (due 1033): made up
    EXPECT_TRUE(gate.Open(1050, 60));   // due 1050
    EXPECT_FALSE(gate.Open(1065, 60));  // due 1066 (4000 / 60 ms after the first)
    EXPECT_TRUE(gate.Open(1066, 60));
    EXPECT_TRUE(gate.Open(1500, 60));   // over a quarter second late: counted from now
    EXPECT_FALSE(gate.Open(1515, 60));
    EXPECT_TRUE(gate.Open(1516, 60));
    cFixedRateGate open;
    for (u32 t = 0; t < 3; ++t) EXPECT_TRUE(open.Open(5, 0));
}

TEST(FixedRateGate, KeepsTheRateOnAverage)
{
    // Polled every millisecond for 10 s: 600 openings at 60 a second, 16 or
    // 17 ms apart; 250 at 25 a second, 40 ms apart.
    const struct {
        u32 nRate;
        int nOpenings;
        u32 dwMinGap, dwMaxGap;
    } cases[] = {{60, 600, 16, 17}, {25, 250, 40, 40}};
    for (const auto& c : cases) {
        cFixedRateGate gate;
        int nOpenings = 0;
        u32 dwLast = 0;
        for (u32 t = 1; t <= 10000; ++t) {
            if (!gate.Open(t, c.nRate)) continue;
            if (nOpenings > 0) {
                EXPECT_GE(t - dwLast, c.dwMinGap) << t;
                EXPECT_LE(t - dwLast, c.dwMaxGap) << t;
            }
            dwLast = t;
            ++nOpenings;
        }
        EXPECT_EQ(nOpenings, c.nOpenings) << c.nRate;
    }
}

TEST(FixedRateGate, KeepsPacingAcrossTheTickCountWrap)
{
    cFixedRateGate gate;
    ASSERT_TRUE(gate.Open(0xFFFFFFF8u, 60));  // next = 8 after the wrap
    EXPECT_FALSE(gate.Open(0xFFFFFFFFu, 60));
    EXPECT_FALSE(gate.Open(7, 60));
    EXPECT_TRUE(gate.Open(8, 60));
    // A clock that jumped far ahead still opens at once.
    EXPECT_TRUE(gate.Open(0x70000000u, 60));
}

TEST(MouseButtons, PressIsReportedOnceAcrossWindowsAndReleaseOnTheNextUpdate)
{
    cMouseLatches shared;
    cMouseBlock a, b;
    UpdateMouseButtons(a, 7, true, false, shared);
    EXPECT_EQ(a.bLeftHeld, 1u);
    EXPECT_EQ(a.bLeftPressed, 1u);
    UpdateMouseButtons(b, 7, true, false, shared);
    EXPECT_EQ(b.bLeftPressed, 0u) << "a second window sees the same press";
    UpdateMouseButtons(a, 7, true, false, shared);
    EXPECT_EQ(a.bLeftPressed, 0u);
    UpdateMouseButtons(a, 7, false, false, shared);
    EXPECT_EQ(a.bLeftReleased, 1u);
    EXPECT_EQ(a.bLeftHeld, 0u);
    UpdateMouseButtons(a, 7, false, false, shared);
    EXPECT_EQ(a.bLeftReleased, 0u);

    // Without the held group the held words stay, so no release is seen.
    cMouseBlock c;
    c.bRightHeld = 1;
    UpdateMouseButtons(c, kMouseReleased, false, false, shared);
    EXPECT_EQ(c.bRightReleased, 0u);
    UpdateMouseButtons(c, kMouseHeld | kMouseReleased, false, false, shared);
    EXPECT_EQ(c.bRightReleased, 1u);
}

// A view looks at the thread's counts of presses and releases at each of
// its messages: what it sees more than its own message went elsewhere (to
// another control or window, the frame or the menu bar). A message sent to
// the view and never counted is its own all the same.
TEST(ButtonLook, TellsThePressesAndReleasesTheViewNeverReceived)
{
    using E = eButtonEvent;
    const struct {
        const char* lpWhat;
        std::vector<E> vThread;  // counted since the last look
        E eOwn;
        bool bLeftPressed, bLeftReleased, bRightPressed, bRightReleased;
    } rows[] = {
        {"its own press", {E::LeftPress}, E::LeftPress, false, false, false, false},
        {"its own release", {E::LeftRelease}, E::LeftRelease, false, false, false, false},
        {"a press on another control, then a move here", {E::LeftPress}, E::None, true, false, false, false},
        {"let go over another window, pressed there, released here",
         {E::LeftRelease, E::LeftPress, E::LeftRelease}, E::LeftRelease, true, true, false, false},
        {"a right press elsewhere, its own left press", {E::RightPress, E::LeftPress}, E::LeftPress, false, false,
         true, false},
        {"a right click elsewhere, then its own right press",
         {E::RightPress, E::RightRelease, E::RightPress}, E::RightPress, false, false, true, true},
        {"a press sent to it, never counted", {}, E::RightPress, false, false, false, false},
        {"nothing", {}, E::None, false, false, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        cButtonCounts counts;
        counts.Count(E::LeftPress);  // before the view's first look
        cButtonLook look;
        cElsewhere out[2];
        look.Look(counts, E::None, out);
        EXPECT_FALSE(out[0].bPressed) << "the view held nothing before its first look";
        for (E e : r.vThread) counts.Count(e);
        look.Look(counts, r.eOwn, out);
        EXPECT_EQ(out[0].bPressed, r.bLeftPressed);
        EXPECT_EQ(out[0].bReleased, r.bLeftReleased);
        EXPECT_EQ(out[1].bPressed, r.bRightPressed);
        EXPECT_EQ(out[1].bReleased, r.bRightReleased);
        look.Look(counts, E::None, out);
        EXPECT_FALSE(out[0].bPressed || out[0].bReleased || out[1].bPressed || out[1].bReleased)
            << "seen once";
    }
}

TEST(KeyboardHook, DecidesWhatReachesTheActiveDialog)
{
    enum { kDown = 0, kUp = 1 };
    struct {
        const char* lpWhat;
        int nUp;
        u32 nKey;
        bool bHasHook, bActive, bComposing;
        u32 bFilter, bCtrlBefore;
        eHookPost ePost;
        bool bSwallow;
        u32 bCtrlAfter;
    } cases[] = {
        {"Delete in a dialog", kDown, 0x2E, true, true, false, 0, 0, kHookPostNavKey, false, 0},
        {"arrow while composing", kDown, 0x25, true, true, true, 0, 0, kHookPostKeyDown, false, 0},
        {"F8", kDown, 0x77, true, true, false, 0, 0, kHookPostNavKey, false, 0},
        {"F9 is no navigation key", kDown, 0x78, true, true, false, 0, 0, kHookPostKeyDown, false, 0},
        {"letter", kDown, 'A', true, true, false, 0, 0, kHookPostKeyDown, false, 0},
        {"letter up", kUp, 'A', true, true, false, 0, 0, kHookPostKeyUp, false, 0},
        // Escape and Return go as the program's own message: the dialog
        // manager would read a WM_KEYDOWN copy as キャンセル or OK.
        {"Enter", kDown, kVkReturn, true, true, false, 0, 0, kHookPostNavKey, false, 0},
        {"Escape in a dialog", kDown, kVkEscape, true, true, false, 0, 0, kHookPostNavKey, false, 0},
        {"Escape ends a composition", kDown, kVkEscape, true, true, true, 0, 0, kHookPostNone, false, 0},
        {"Escape let go", kUp, kVkEscape, true, true, false, 0, 0, kHookPostKeyUp, false, 0},
        {"Enter confirms a composition", kDown, kVkReturn, true, true, true, 0, 0, kHookPostNone, false, 0},
        {"Tab", kDown, kVkTab, true, true, false, 0, 0, kHookPostNone, false, 0},
        {"Ctrl down, filtered", kDown, kVkControl, true, true, false, 1, 0, kHookPostNone, false, 1},
        {"Ctrl down, unfiltered", kDown, kVkControl, true, true, false, 0, 0, kHookPostKeyDown, false, 1},
        {"Ctrl+C, filtered", kDown, 'C', true, true, false, 1, 1, kHookPostNone, false, 1},
        {"Ctrl+C, modal dialog", kDown, 'C', true, true, false, 0, 1, kHookPostKeyDown, false, 1},
        {"Ctrl up, filtered", kUp, kVkControl, true, true, false, 1, 1, kHookPostKeyUp, false, 0},
        {"hook of another window", kDown, 'A', true, false, false, 0, 0, kHookPostNone, false, 0},
        {"Escape in a message box", kDown, kVkEscape, false, false, false, 0, 0, kHookPostNone, true, 0},
        {"Escape while composing", kDown, kVkEscape, false, false, true, 0, 0, kHookPostNone, false, 0},
        {"letter in a message box", kDown, 'A', false, false, false, 0, 0, kHookPostNone, false, 0},
    };
    for (const auto& c : cases) {
        u32 bCtrl = c.bCtrlBefore;
        cHookDecision d = DecideHookAction(c.nUp == kUp, c.nKey, c.bHasHook, c.bActive, c.bComposing, c.bFilter, bCtrl);
        EXPECT_EQ(d.ePost, c.ePost) << c.lpWhat;
        EXPECT_EQ(d.bSwallow, c.bSwallow) << c.lpWhat;
        EXPECT_EQ(bCtrl, c.bCtrlAfter) << c.lpWhat;
    }
}

// Return (and Ctrl+Return) in a multi-line edit that takes it is the edit's
// new line, no copy for the dialog's OK; other keys are copied as before.
TEST(KeyboardHook, LeavesReturnToAMultiLineEdit)
{
    const struct {
        const char* lpWhat;
        bool bUp;
        u32 nKey, bCtrlBefore;
        bool bTakesReturn;
        eHookPost ePost;
    } cases[] = {
        {"Return in the text", false, kVkReturn, 0, true, kHookPostNone},
        {"Ctrl+Return in the text", false, kVkReturn, 1, true, kHookPostNone},
        {"Return elsewhere", false, kVkReturn, 0, false, kHookPostNavKey},
        {"a letter in the text", false, 'A', 0, true, kHookPostKeyDown},
        {"Return let go in the text", true, kVkReturn, 0, true, kHookPostKeyUp},
    };
    for (const auto& c : cases) {
        u32 bCtrl = c.bCtrlBefore;
        const cHookDecision d = DecideHookAction(c.bUp, c.nKey, true, true, false, 0, bCtrl, false, c.bTakesReturn);
        EXPECT_EQ(d.ePost, c.ePost) << c.lpWhat;
        EXPECT_FALSE(d.bSwallow) << c.lpWhat;
    }
}

// Alt, the keys pressed with it and every key while a menu is open are the
// system's: a copied letter would open the menu's popup ahead of the
// system's own Return, which then ran the popup's first item. A key the
// focused control takes is its own alone. The Ctrl-held flag still follows
// Ctrl.
TEST(KeyboardHook, LeavesSystemKeysAndTakenKeysAlone)
{
    const u32 kAlt = kHookKeyAltHeld, kMenu = kHookKeyMenuOpen, kTaken = kHookKeyFocusTakes;
    const struct {
        const char* lpWhat;
        bool bUp;
        u32 nKey, dwAlso, bCtrlBefore;
        eHookPost ePost;
        bool bSwallow;
        u32 bCtrlAfter;
    } cases[] = {
        {"Alt pressed", false, kVkAlt, kAlt, 0, kHookPostNone, false, 0},
        {"Alt let go", true, kVkAlt, 0, 0, kHookPostNone, false, 0},
        {"left Alt pressed", false, kVkLeftAlt, kAlt, 0, kHookPostNone, false, 0},
        {"right Alt let go", true, kVkRightAlt, kAlt, 0, kHookPostNone, false, 0},
        {"Alt+F", false, 'F', kAlt, 0, kHookPostNone, false, 0},
        {"Alt+F, F let go", true, 'F', kAlt, 0, kHookPostNone, false, 0},
        {"Alt+Space", false, kVkSpace, kAlt, 0, kHookPostNone, false, 0},
        {"Alt+Return", false, kVkReturn, kAlt, 0, kHookPostNone, false, 0},
        {"Alt+Delete", false, 0x2E, kAlt, 0, kHookPostNone, false, 0},
        {"Ctrl pressed with Alt", false, kVkControl, kAlt, 0, kHookPostNone, false, 1},
        {"Ctrl let go with Alt", true, kVkControl, kAlt, 1, kHookPostNone, false, 0},
        {"a letter in an open menu", false, 'N', kMenu, 0, kHookPostNone, false, 0},
        {"Return in an open menu", false, kVkReturn, kMenu, 0, kHookPostNone, false, 0},
        {"Escape in an open menu", false, kVkEscape, kMenu, 0, kHookPostNone, false, 0},
        {"an arrow in an open menu", false, 0x28, kMenu, 0, kHookPostNone, false, 0},
        {"Ctrl let go in an open menu", true, kVkControl, kMenu, 1, kHookPostNone, false, 0},
        {"Space on a button", false, kVkSpace, kTaken, 0, kHookPostNone, false, 0},
        {"Space on a button let go", true, kVkSpace, kTaken, 0, kHookPostNone, false, 0},
        // The keys without Alt stay the dialog's.
        {"F10", false, 0x79, 0, 0, kHookPostKeyDown, false, 0},
        {"Space elsewhere", false, kVkSpace, 0, 0, kHookPostNavKey, false, 0},
        {"a letter", false, 'F', 0, 0, kHookPostKeyDown, false, 0},
        {"a letter let go", true, 'F', 0, 0, kHookPostKeyUp, false, 0},
    };
    for (const auto& c : cases) {
        u32 bCtrl = c.bCtrlBefore;
        const cHookDecision d = DecideHookAction(c.bUp, c.nKey, true, true, false, 0, bCtrl, false, false, c.dwAlso);
        EXPECT_EQ(d.ePost, c.ePost) << c.lpWhat;
        EXPECT_EQ(d.bSwallow, c.bSwallow) << c.lpWhat;
        EXPECT_EQ(bCtrl, c.bCtrlAfter) << c.lpWhat;
    }
    // A message box's menu keeps its Escape.
    u32 bCtrl = 0;
    EXPECT_FALSE(DecideHookAction(false, kVkEscape, false, false, false, 0, bCtrl, false, false, kMenu).bSwallow);
}

TEST(KeyboardHook, KnowsTheKeysAFocusedControlTakes)
{
    constexpr u32 kPushButton = 0x2000 | 0x20, kCheckBox = 0x2000, kRadio = 0x2000 | 0x40, kEdit = 0x80 | 0x8 | 0x1;
    // A combo box (arrows and characters), asking for Escape and Return
    // while its list is open; a multi-line edit, asking for every key.
    constexpr u32 kCombo = 0x80 | 0x1, kComboOpen = kCombo | 0x4, kMultiLine = kEdit | 0x4;
    constexpr u32 kOpen = kFocusListOpen, kComposing = kFocusComposing;
    const struct {
        u32 nDlgCode, nKey, dwState;
        bool bTakes;
    } cases[] = {
        {kPushButton, kVkSpace, 0, true},
        {kCheckBox, kVkSpace, 0, true},
        {kRadio, kVkSpace, 0, true},
        {kEdit, kVkSpace, 0, false},
        {0, kVkSpace, 0, false},
        {kPushButton, kVkReturn, 0, false},
        {kPushButton, 'A', 0, false},
        {kCheckBox, 0x25, 0, false},
        // Escape and Return: an open list's, a composition's, and a
        // control's that asks for them; else the dialog's.
        {kComboOpen, kVkEscape, kOpen, true},
        {kComboOpen, kVkReturn, kOpen, true},
        {kCombo, kVkEscape, kOpen, true},
        {kComboOpen, kVkEscape, 0, true},
        {kCombo, kVkEscape, 0, false},
        {kCombo, kVkReturn, 0, false},
        {kEdit, kVkEscape, kComposing, true},
        {kEdit, kVkReturn, kComposing, true},
        {kEdit, kVkEscape, 0, false},
        {kEdit, kVkReturn, 0, false},
        {kMultiLine, kVkReturn, 0, true},
        {kPushButton, kVkEscape, 0, false},
        // Other keys stay what they were.
        {kComboOpen, 0x28, kOpen, false},
        {kEdit, 'A', kComposing, false},
        {kEdit, kVkSpace, kComposing, false},
        {kComboOpen, kVkTab, kOpen, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ControlTakesKey(c.nDlgCode, c.nKey, c.dwState), c.bTakes)
            << c.nDlgCode << " " << c.nKey << " " << c.dwState;
}

// With a composition pending Escape and Return are the input method's: the
// hook posts the dialog nothing for them, and the focused edit takes them,
// so that they are no shortcut and no キャンセル or OK of the dialog.
TEST(KeyboardHook, LeavesEscapeAndReturnToAComposition)
{
    constexpr u32 kEdit = 0x80 | 0x8 | 0x1;
    for (u32 nKey : {u32(kVkEscape), u32(kVkReturn)}) {
        for (u32 bFilter : {0u, 1u}) {
            u32 bCtrl = 0;
            const cHookDecision d = DecideHookAction(false, nKey, true, true, true, bFilter, bCtrl);
            EXPECT_EQ(d.ePost, kHookPostNone) << nKey << " " << bFilter;
            EXPECT_FALSE(d.bSwallow) << nKey;
        }
        EXPECT_TRUE(ControlTakesKey(kEdit, nKey, kFocusComposing)) << nKey;
    }
}

TEST(KeyboardHook, LeavesTheEditorsSheetsTheirOwnKeys)
{
    // Escape is the sheet's Cancel; nothing is copied, nothing swallowed.
    for (u32 nKey : {u32(kVkEscape), u32(kVkReturn), u32(kVkTab), u32(0x22), u32(kVkControl)}) {
        for (bool bUp : {false, true}) {
            u32 bCtrl = 0;
            const cHookDecision d = DecideHookAction(bUp, nKey, false, false, false, 0, bCtrl, true);
            EXPECT_EQ(d.ePost, kHookPostNone) << nKey;
            EXPECT_FALSE(d.bSwallow) << nKey;
        }
    }
}

// A template with the given header form and size.
std::vector<u8> Template(bool bExtended, s16 cx, s16 cy)
{
    cBytes b;
    if (bExtended) b.U16(1).U16(0xFFFF).U32(0).U32(0).U32(0x80C80000u);
    else b.U32(0x80C80000u).U32(0);
    b.U16(0).U16(5).U16(6).U16(static_cast<u16>(cx)).U16(static_cast<u16>(cy));
    b.Raw(std::vector<u8>(24, 0));
    return b.Get();
}

TEST(PageTemplate, ScalesWidthAndHeightOfBothTemplateForms)
{
    const double kNan = std::numeric_limits<double>::quiet_NaN();
    struct {
        double x, y;
        s16 cx, cy;
        size_t nTrace;
    } cases[] = {
        {1.0, 1.0, 200, 100, 0},    {1.5, 1.0, 300, 100, 20}, {1.0, 0.75, 200, 75, 0},
        {1.26, 1.26, 252, 126, 20}, {kNan, kNan, 200, 100, 0}, {-2.0, 0.0, 200, 100, 0},
    };
    for (bool bExtended : {false, true}) {
        for (const auto& c : cases) {
            std::vector<u8> tpl = Template(bExtended, 200, 100);
            std::vector<std::string> trace;
            ASSERT_TRUE(ScaleDialogTemplate(tpl, c.x, c.y, &trace));
            s16 cx = 0, cy = 0;
            ASSERT_TRUE(GetDialogTemplateSize(tpl, cx, cy));
            EXPECT_EQ(cx, c.cx) << c.x << " extended " << bExtended;
            EXPECT_EQ(cy, c.cy) << c.y << " extended " << bExtended;
            EXPECT_EQ(trace.size(), c.nTrace);
        }
    }
    std::vector<u8> tpl = Template(false, 200, 100);
    std::vector<std::string> trace;
    ASSERT_TRUE(ScaleDialogTemplate(tpl, 2.0, 1.0, &trace));
    EXPECT_EQ(trace[0], "pNext_t[0] = 0x0000, (short)0, (WORD)0");
    EXPECT_EQ(trace[1], "pNext_t[1] = 0x80C8, (short)-32568, (WORD)32968");
    std::vector<u8> tooShort(10, 0);
    EXPECT_FALSE(ScaleDialogTemplate(tooShort, 2.0, 2.0, nullptr));
}

// A control of a test template: its rectangle in dialog units and its
// class, an ordinal (0x0080 a button, 0x0085 a combo box) or a name.
struct cTplItem {
    s16 x, y, cx, cy;
    u16 wAtom;
    const char* lpClass;
};

// A page template in either form, with a face when bFont, holding the
// controls; each control's class and title as the resource compiler writes
// them, its words aligned to a double word.
std::vector<u8> PageTemplate(bool bExtended, bool bFont, s16 cx, s16 cy, const std::vector<cTplItem>& items)
{
    cBytes b;
    const u32 dwStyle = 0x40C00000u | (bFont ? 0x40u : 0u);  // WS_CHILD | WS_CAPTION (| DS_SETFONT)
    if (bExtended) b.U16(1).U16(0xFFFF).U32(0).U32(0).U32(dwStyle);
    else b.U32(dwStyle).U32(0);
    b.U16(static_cast<u16>(items.size())).U16(0).U16(0).U16(static_cast<u16>(cx)).U16(static_cast<u16>(cy));
    b.U16(0).U16(0).U16('P').U16('1').U16(0);  // no menu, the standard class, title "P1"
    if (bFont) {
        b.U16(9);
        if (bExtended) b.U16(400).U8(0).U8(0x80);
        for (char c : std::string("MS UI Gothic")) b.U16(static_cast<u8>(c));
        b.U16(0);
    }
    for (const cTplItem& item : items) {
        while (b.Get().size() % 4) b.U8(0);
        if (bExtended) b.U32(0).U32(0).U32(0x50010000u);
        else b.U32(0x50010000u).U32(0);
        b.U16(static_cast<u16>(item.x)).U16(static_cast<u16>(item.y)).U16(static_cast<u16>(item.cx));
        b.U16(static_cast<u16>(item.cy));
        if (bExtended) b.U32(1000);
        else b.U16(1000);
        if (item.lpClass) {
            for (char c : std::string(item.lpClass)) b.U16(static_cast<u8>(c));
            b.U16(0);
        } else {
            b.U16(0xFFFF).U16(item.wAtom);
        }
        b.U16('O').U16('K').U16(0);  // title
        b.U16(0);                    // no creation data
    }
    return b.Get();
}

// A page whose controls need more than the rate leaves it gets their extent
// and its margins back, never more than its own size; one that still holds
// them keeps the rate's size. A combo box counts with its closed box.
TEST(PageTemplate, KeepsRoomForItsControls)
{
    const std::vector<cTplItem> kPage = {
        {6, 4, 100, 14, 0x0080, nullptr},      // top left: margins 6 and 4
        {390, 298, 36, 14, 0x0080, nullptr},   // bottom right: extent 426 x 312
        {100, 290, 120, 200, 0x0085, nullptr}  // a combo box whose list drops below
    };
    const struct {
        const char* lpWhat;
        double x, y;
        s16 cx, cy;
    } cases[] = {
        {"the rate leaves room", 0.995, 0.99, 429, 314},
        {"too short: the extent and the top margin", 0.995, 0.88, 429, 316},
        {"too narrow: the extent and the left margin", 0.9, 0.99, 432, 314},
        {"too small both ways", 0.5, 0.5, 432, 316},
        {"larger", 1.26, 1.26, 544, 400},
        {"unscaled", 1.0, 1.0, 432, 318},
    };
    for (bool bExtended : {false, true}) {
        for (bool bFont : {false, true}) {
            const std::vector<u8> page = PageTemplate(bExtended, bFont, 432, 318, kPage);
            cControlExtent e;
            ASSERT_TRUE(GetDialogControlsExtent(page, e)) << bExtended << bFont;
            EXPECT_EQ(e.nLeft, 6);
            EXPECT_EQ(e.nTop, 4);
            EXPECT_EQ(e.nRight, 426);
            EXPECT_EQ(e.nBottom, 312) << "the combo box's list is not counted";
            for (const auto& c : cases) {
                std::vector<u8> tpl = page;
                ASSERT_TRUE(ScaleDialogTemplate(tpl, c.x, c.y, nullptr));
                s16 cx = 0, cy = 0;
                ASSERT_TRUE(GetDialogTemplateSize(tpl, cx, cy));
                EXPECT_EQ(cx, c.cx) << c.lpWhat << " extended " << bExtended << " font " << bFont;
                EXPECT_EQ(cy, c.cy) << c.lpWhat << " extended " << bExtended << " font " << bFont;
            }
        }
    }
    // A combo box named by its class name counts closed too.
    cControlExtent e;
    ASSERT_TRUE(GetDialogControlsExtent(PageTemplate(true, true, 200, 100, {{10, 10, 80, 150, 0, "ComboBox"}}), e));
    EXPECT_EQ(e.nBottom, 24);
    ASSERT_TRUE(GetDialogControlsExtent(PageTemplate(true, true, 200, 100, {{10, 10, 80, 150, 0, "Combo"}}), e));
    EXPECT_EQ(e.nBottom, 160);
    // A template narrower than its own controls is never made wider.
    std::vector<u8> tooSmall = PageTemplate(true, true, 200, 100, {{8, 8, 200, 100, 0x0080, nullptr}});
    ASSERT_TRUE(ScaleDialogTemplate(tooSmall, 0.5, 0.5, nullptr));
    s16 cx = 0, cy = 0;
    ASSERT_TRUE(GetDialogTemplateSize(tooSmall, cx, cy));
    EXPECT_EQ(cx, 200);
    EXPECT_EQ(cy, 100);
    // Controls cut off in the bytes: the rate alone.
    std::vector<u8> cut = PageTemplate(true, true, 432, 318, kPage);
    cut.resize(cut.size() - 8);
    EXPECT_FALSE(GetDialogControlsExtent(cut, e));
    ASSERT_TRUE(ScaleDialogTemplate(cut, 0.5, 0.5, nullptr));
    ASSERT_TRUE(GetDialogTemplateSize(cut, cx, cy));
    EXPECT_EQ(cx, 216);
    EXPECT_EQ(cy, 159);
}

TEST(SjisText, CountsCharactersAsDialogsDo)
{
    EXPECT_EQ(CountChars("ab\ncd"), 4u);
    EXPECT_EQ(CountChars("表示"), 2u);
    EXPECT_EQ(CountChars("a表\n"), 2u);
    EXPECT_EQ(CountChars(""), 0u);
    EXPECT_TRUE(IsDbcsPair("表"));
    EXPECT_FALSE(IsDbcsPair("a"));
    // A lead byte at the end of the text is a byte of its own.
    EXPECT_FALSE(IsDbcsPair("\x95"));
    EXPECT_EQ(CountChars("\x95"), 1u);
}

}  // namespace
