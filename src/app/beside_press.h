#pragma once
// A press of a mouse button beside a view (the square between its scroll
// bars, the window's edge) begins nothing there: the cell a tool would act
// on is one the user did not point at. Such a press is remembered per
// button until its release, so that the release, and the moves made with
// the left button held, are left alone too.
class cBesidePress {
public:
    // A press (or a double click): true when it is beside the view.
    bool Press(bool bRight, bool bBeside)
    {
        (bRight ? m_bRight : m_bLeft) = bBeside;
        return bBeside;
    }
    // A release: true when it ends a press beside the view.
    bool Release(bool bRight)
    {
        bool& bHeld = bRight ? m_bRight : m_bLeft;
        const bool bWas = bHeld;
        bHeld = false;
        return bWas;
    }
    // A move: true while a left press beside the view is held. A move
    // without the left button means its release was lost.
    bool LeftHeld(bool bLeftHeld)
    {
        if (!bLeftHeld) m_bLeft = false;
        return m_bLeft;
    }

private:
    bool m_bLeft = false;
    bool m_bRight = false;
};
