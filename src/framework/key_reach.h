#pragma once
// Where the keys of a window may go. A control below a hidden or disabled
// window (a property sheet's page not shown) is out of the user's reach:
// nothing of it shows, and the dialog manager's search for a mnemonic,
// which walks from the focus through the shown, enabled windows only, never
// comes back to it and runs on for good.
#include <windows.h>

// A top-level window; or a control that is shown, with every window
// between it and its top-level window shown and enabled.
bool IsInKeyReach(HWND hWnd);
// A top-level window that takes the user's keys: the thread's active window
// (the one the system gives this thread's keys to), enabled (a modal run
// disables the windows it holds) and shown where the user sees it: visible,
// not minimised, on a monitor (the editor's own top-level window stands
// off-screen).
bool TakesUserKeys(HWND hTop);
// A keyboard message (keys, characters, input method characters).
bool IsKeyMessage(UINT uMsg);
// The first tab stop of hWithin (a top-level window or a page) when it is
// in reach and enabled; null when there is none.
HWND FirstTabStopInReach(HWND hWithin);
