#pragma once
// The presses and releases of the mouse buttons that a window's thread
// takes from its queue, in any of its loops, counted per button; and one
// view's look at those counts, which tells the presses and releases the
// view never received (they went to another control or window, or to the
// window's frame or menu bar).
#include "app/types.h"

enum class eButtonEvent { None, LeftPress, LeftRelease, RightPress, RightRelease };

// Left is 0, right is 1.
struct cButtonCounts {
    u32 adwPress[2] = {0, 0};
    u32 adwRelease[2] = {0, 0};
    void Count(eButtonEvent eEvent);
};

// What one button did elsewhere since a view's last look. When it did both,
// the release came first: the button was let go before it went down again.
struct cElsewhere {
    bool bReleased = false;
    bool bPressed = false;
};

class cButtonLook {
public:
    // At a message the view received (its own press or release, or None for
    // a move or a frame tick): for each button ([0] left, [1] right), what
    // it did since the last look that the view did not receive. A message
    // sent to the view rather than taken from the queue is not counted, and
    // counts as its own all the same.
    void Look(const cButtonCounts& now, eButtonEvent eOwn, cElsewhere (&out)[2]);

private:
    cButtonCounts m_Seen;
    bool m_bStarted = false;
};
