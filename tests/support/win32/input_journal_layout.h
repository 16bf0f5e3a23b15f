#pragma once
// The record a test program reads of what a window thread of the editor took
// from its queue (the keys and the mouse buttons) and of the messages it was
// sent that tell what became of them, written by the hook library that the
// test program puts into that thread. A file mapping named after the
// editor's process holds it; the test program makes it, the hook writes
// into it when it finds it.
#include <windows.h>

#include <cstdint>

struct cJournalEntry {
    uint32_t dwTick;
    uint32_t uMsg;
    uint64_t hWnd;
    uint64_t wParam;
    int64_t lParam;
    // The thread's focus and active window when it took the message.
    uint64_t hFocus;
    uint64_t hActive;
    // For a key: its window was in the user's key reach (shown, below shown
    // and enabled windows only); the editor's registry takes keys for a
    // window out of reach away from the dialog manager.
    uint32_t bInReach;
    uint32_t dwThread;
    // A message sent to a window of the thread (no input itself): what the
    // thread did with the input it took (an activation, a move begun, a
    // capture taken away, a command), or what the editor did to its windows
    // meanwhile (one enabled, disabled, shown or hidden).
    uint32_t bSent;
    // The window's style then (whether it was a top-level window).
    uint32_t dwStyle;
    // For input taken from the queue: the modifier keys down in the
    // thread's key state as it took it (eJournalModifier), which is what
    // its accelerators, its dialogs and TranslateMessage read.
    uint32_t dwModifiers;
    uint32_t nModifiersReserved;
};

enum eJournalModifier : uint32_t { kJournalCtrl = 1, kJournalShift = 2, kJournalAlt = 4 };

constexpr uint32_t kJournalEntries = 2048;

// A window of the editor held at its end: some show only while the editor
// works (a wait window), for less time than a loaded machine may give the
// test program to read them. The test program names the window by its
// title before it shows; the hook, at the first message of the window's end
// (hidden or destroyed, while it still shows), keeps the thread waiting
// until the test program lets it go, or kHoldLimitMs have passed.
enum eHoldState : LONG { kHoldNone = 0, kHoldArmed = 1, kHoldHolding = 2 };
constexpr DWORD kHoldLimitMs = 60000;

struct cJournal {
    // Entries written so far; entry n is at n % kJournalEntries.
    volatile LONG nCount;
    uint32_t nReserved;
    cJournalEntry entries[kJournalEntries];
    volatile LONG nHold;  // eHoldState
    uint32_t nHoldReserved;
    char szHoldTitle[128];
    // At each WM_NULL sent to the thread (a test's round through its loop,
    // taken before the input waiting in its queue): whether key or button
    // input was waiting then.
    volatile LONG bInputWaiting;
    uint32_t nWaitingReserved;
};

// The mapping's name for a process.
inline void JournalName(DWORD dwPid, char (&szName)[64])
{
    wsprintfA(szName, "TarvenolTestInputJournal.%lu", static_cast<unsigned long>(dwPid));
}

// A sent message the journal keeps: those that tell what became of a key
// or a button the thread took, and those that tell a window enabled,
// disabled, shown or hidden (which can end a mode too: EnableWindow sends
// WM_CANCELMODE to the window it disables, and a window activated takes
// the X focus, whose loss Wine answers with WM_CANCELMODE).
// WM_WINDOWPOSCHANGED is kept only when it shows or hides the window, with
// the flags in place of its wParam (its lParam points into the editor).
inline bool IsJournalledSent(UINT uMsg)
{
    switch (uMsg) {
    case WM_ENABLE:
    case WM_SHOWWINDOW:
    case WM_WINDOWPOSCHANGED:
    case WM_ACTIVATE:
    case WM_MOUSEACTIVATE:
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
    case WM_SYSCOMMAND:
    case WM_ENTERSIZEMOVE:
    case WM_EXITSIZEMOVE:
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
    case WM_COMMAND:
        return true;
    default:
        return false;
    }
}

// A message the journal keeps: keys, characters and mouse buttons (client
// and non-client), never the pointer's moves.
inline bool IsJournalled(UINT uMsg)
{
    return (uMsg >= WM_KEYFIRST && uMsg <= WM_KEYLAST) || uMsg == WM_IME_CHAR ||
           (uMsg >= WM_LBUTTONDOWN && uMsg <= WM_MBUTTONDBLCLK) || (uMsg >= WM_NCLBUTTONDOWN && uMsg <= WM_NCMBUTTONDBLCLK);
}
