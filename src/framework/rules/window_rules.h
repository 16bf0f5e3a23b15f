#pragma once
// Rules of the window framework that need no window: the fixed-rate frame
// gate, the mouse button words and the keyboard hook's decisions. The
// Windows side feeds them the clock, the buttons and the keys.
#include "app/types.h"

// Opens at most nRate times a second. The clock is a millisecond tick count
// that wraps after 49.7 days; the gate compares tick differences, so the
// wrap never holds it shut.
// The openings keep to the rate on average (every 16 or 17 ms at 60): a
// late one is made up by the next ones, unless it came more than a quarter
// of a second late (a modal loop, a long command), which starts the count
// anew.
class cFixedRateGate {
public:
    bool Open(u32 dwNow, u32 nRate);

private:
    bool m_bStarted = false;
    u32 m_nRate = 0;
    u32 m_dwStart = 0;   // the first opening of the count
    u32 m_nOpened = 0;   // openings since then
};

// One window's mouse block: cursor position in view coordinates, the group
// mask and the six button words.
struct cMouseBlock {
    s32 nX = 0;
    s32 nY = 0;
    u32 dwMask = 7;
    u32 bLeftHeld = 0;
    u32 bRightHeld = 0;
    u32 bLeftPressed = 0;
    u32 bRightPressed = 0;
    u32 bLeftReleased = 0;
    u32 bRightReleased = 0;
};

// Button groups of the mask.
enum : u8 {
    kMouseHeld = 1,
    kMousePressed = 2,
    kMouseReleased = 4,
};

// Held states of the last update and the press latches, shared by every
// window of the program so that one press is reported once.
struct cMouseLatches {
    u32 bPrevLeft = 0;
    u32 bPrevRight = 0;
    u32 bLeftLatch = 0;
    u32 bRightLatch = 0;
};
cMouseLatches& SharedMouseLatches();

void UpdateMouseButtons(cMouseBlock& block, u8 byMask, bool bLeftDown, bool bRightDown, cMouseLatches& shared);

// Virtual keys the hook knows by value.
enum : u32 {
    kVkTab = 0x09,
    kVkReturn = 0x0D,
    kVkControl = 0x11,
    kVkAlt = 0x12,
    kVkEscape = 0x1B,
    kVkSpace = 0x20,
    kVkLeftAlt = 0xA4,
    kVkRightAlt = 0xA5,
};
// Bit 29 of a key's data: Alt is held (a system key).
constexpr u32 kKeyDataAlt = 1u << 29;
// WM_GETDLGCODE's answer for buttons, check boxes and radio buttons.
constexpr u32 kDlgCodeButton = 0x2000;
// WM_GETDLGCODE's answer of a control that wants the key it is asked about
// (a multi-line edit wants them all).
constexpr u32 kDlgCodeWantMessage = 0x0004;


// The space bar, the arrows, Delete and F1 to F8.
bool IsDialogNavKey(u32 nVirtualKey);

// What the keyboard hook does with one key event.
enum eHookPost {
    kHookPostNone,
    kHookPostKeyDown,
    kHookPostKeyUp,
    // The program's own key message, which the dialog sends on to itself
    // as WM_KEYDOWN: the navigation keys, and Escape and Return, whose
    // WM_KEYDOWN copy the dialog manager would take for the dialog's
    // キャンセル or OK even where a control took the real key.
    kHookPostNavKey,
};
struct cHookDecision {
    eHookPost ePost = kHookPostNone;
    bool bSwallow = false;  // true: the event goes no further
};

// The event: a key-up or key-down of the virtual key; whether the active
// window is one of the program's dialogs (bHasHook) and the hook's window is
// that active window; whether an input-method composition is pending; the
// hook's Ctrl filter flag. bCtrlHeld is the shared Ctrl-held flag.
// bEditorSheet: the active window is one of the program's modeless property
// sheets, which take their own keys (Escape is their Cancel).
// bFocusTakesReturn: the focus is in a multi-line edit that starts a new line
// on Return, which then is no OK of the dialog. dwAlso: kHookKey* flags of
// the moment.
enum : u32 {
    // Alt is held (the key data's bit 29): the key is the system's, which
    // opens the menu bar or presses a mnemonic.
    kHookKeyAltHeld = 1,
    // A menu of the thread is open: its keys are the menu's own.
    kHookKeyMenuOpen = 2,
    // The focused control takes the key as its own (ControlTakesKey).
    kHookKeyFocusTakes = 4,
};
cHookDecision DecideHookAction(bool bKeyUp, u32 nVirtualKey, bool bHasHook, bool bHookIsActive, bool bComposing,
                               u32 bCtrlFilter, u32& bCtrlHeld, bool bEditorSheet = false,
                               bool bFocusTakesReturn = false, u32 dwAlso = 0);

// What the focused control is busy with, for ControlTakesKey.
enum : u32 {
    kFocusListOpen = 1,   // a combo box whose list is open
    kFocusComposing = 2,  // its input method holds an unfinished composition
};
// Whether a control that answers WM_GETDLGCODE (asked with the key) with
// nDlgCode takes the key as its own: Space presses a button or a check box;
// Escape and Return close an open list or end a composition, and go to a
// control that asks for them. The key is then no window's shortcut and no
// キャンセル or OK of the dialog.
bool ControlTakesKey(u32 nDlgCode, u32 nVirtualKey, u32 dwFocusState = 0);
