#pragma once
// The thread's watch over the mouse buttons: a thread mouse hook counts
// every press and release of the left and right buttons that the thread
// takes from its queue, in any of its loops (its own, a dialog's, a menu's,
// a control's), and remembers where each button's last press went. A view
// looks at it to tell the presses and releases it never received.
#include <windows.h>

#include "framework/rules/button_events.h"

// The press or release a mouse message is (client or non-client area);
// None for any other message.
eButtonEvent ButtonEventOf(UINT uMsg);

// Installs the thread's hook when it has none: before the first press a
// window of the thread may hear of.
void WatchButtons();
// The counts so far.
const cButtonCounts& ThreadButtonCounts();

// Where a button's last press went: the window, the point on the screen,
// and whether it was the window's client area; with the releases of that
// button taken since.
struct cLastPress {
    HWND hWnd = nullptr;
    POINT ptScreen = {0, 0};
    bool bClient = false;
    u32 dwReleasesSince = 0;
};
const cLastPress& LastPress(bool bRight);

// One view's look at the watch, from its window's messages.
class cViewButtons {
public:
    // At a mouse message the view's window received (0 at a frame tick):
    // what each button ([0] left, [1] right) did since the last look that
    // the view did not receive.
    void Look(UINT uMsg, cElsewhere (&out)[2]);

private:
    cButtonLook m_Look;
};
