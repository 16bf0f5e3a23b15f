#pragma once
// A view's tools act only on a press the view took on one of its cells, and
// on the moves and the release of that press while it is held. Any other
// press (beside the view, past the edge of what it shows, on another
// control or window) begins nothing, nor do its moves and its release: the
// cell they would act on is one the user did not point at.
//
// The view also hears of the presses and releases it never received (they
// went to another window, or the button was found up with no release
// seen): the press it took is over then.
class cCellPress {
public:
    // A press or a double click: taken when it lies on a cell.
    bool Press(bool bRight, bool bOnCell)
    {
        Held(bRight) = bOnCell;
        return bOnCell;
    }
    // A release: true when it ends a press the view took.
    bool Release(bool bRight) { return Drop(bRight); }
    // A press or a release the view did not receive: true when it ends a
    // press the view took.
    bool Drop(bool bRight)
    {
        bool& bHeld = Held(bRight);
        const bool bWas = bHeld;
        bHeld = false;
        return bWas;
    }
    bool IsHeld(bool bRight) const { return bRight ? m_bRight : m_bLeft; }

private:
    bool& Held(bool bRight) { return bRight ? m_bRight : m_bLeft; }
    bool m_bLeft = false;
    bool m_bRight = false;
};
