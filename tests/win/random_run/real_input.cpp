#include "real_input.h"

#include "support/win32/win_test.h"

void cRealInput::MoveTo(POINT pt)
{
    SetCursorPos(pt.x, pt.y);
    m_Settle();
}

void cRealInput::Park() { MoveTo({GetSystemMetrics(SM_CXSCREEN) - 2, GetSystemMetrics(SM_CYSCREEN) - 2}); }

// Modifiers go down after the last move: under Wine, moving the X pointer
// brings the modifier keys back to the X server's own state.
bool cRealInput::Mods(HWND hTarget, u32 nMods, bool bUp)
{
    bool bSent = true;
    if (nMods & kModShift) bSent = m_Front.Key(hTarget, VK_SHIFT, bUp) && bSent;
    if (nMods & kModCtrl) bSent = m_Front.Key(hTarget, VK_CONTROL, bUp) && bSent;
    return bSent;
}

bool cRealInput::Click(HWND hTarget, POINT pt, bool bRight, u32 nMods, int nClicks)
{
    if (!m_Front.MoveTo(hTarget, pt)) return false;
    if (!Mods(hTarget, nMods, false)) {
        Mods(hTarget, nMods, true);
        return false;
    }
    const bool bSent = m_Front.Click(hTarget, pt, bRight, nClicks >= 2 ? 2 : 1);
    Mods(hTarget, nMods, true);
    return bSent;
}

bool cRealInput::Drag(HWND hTarget, POINT ptFrom, POINT ptTo, bool bRight, u32 nMods,
                      const std::vector<tChord>& whileHeld)
{
    if (!m_Front.MoveTo(hTarget, ptFrom) ||
        !m_Front.Button(hTarget, bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN))
        return false;
    for (int i = 1; i <= 3; ++i)
        MoveTo({ptFrom.x + (ptTo.x - ptFrom.x) * i / 3, ptFrom.y + (ptTo.y - ptFrom.y) * i / 3});
    // What the button does while held may have brought another window up:
    // the keys go to the one in front, and the button is let go whatever
    // happens.
    const HWND hFront = GetForegroundWindow();
    Mods(hFront, nMods, false);
    Chords(hFront, whileHeld);
    m_Front.Button(hTarget, bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
    Mods(hFront, nMods, true);
    return true;
}

bool cRealInput::Chords(HWND hTarget, const std::vector<tChord>& chords)
{
    for (const tChord& chord : chords) {
        // A chord is sent as the keys of one press: pressed in order, let go
        // in reverse.
        std::vector<WORD> keys(chord.begin(), chord.end());
        bool bSent = true;
        size_t nDown = 0;
        for (; nDown < keys.size() && bSent; ++nDown) bSent = m_Front.Key(hTarget, keys[nDown], false);
        if (!bSent) --nDown;
        while (nDown-- > 0) m_Front.Key(hTarget, keys[nDown], true);
        if (!bSent) return false;
    }
    return true;
}

bool cRealInput::Text(HWND hTarget, const std::wstring& str)
{
    for (size_t i = 0; i < str.size(); i += 32)
        if (!m_Front.Text(hTarget, str.substr(i, 32))) return false;
    return true;
}
