#pragma once
// The mouse and the keyboard as a user works them (SendInput), the editor
// let settle after each press and release so that its per-frame polling of
// the buttons sees what its messages see. Each action goes to a target
// window that must be in front (see support/win32/front_input.h); when it
// is not and cannot be brought there, the action sends nothing and returns
// false, with the reason in Missed().
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "run_action.h"
#include "support/win32/front_input.h"

class cRealInput {
public:
    explicit cRealInput(std::function<void()> settle) : m_Settle(settle), m_Front(std::move(settle))
    {
        m_Front.SetQuiet(true);
    }

    // The pointer put where no window of the editor opens (menus opened
    // from the keyboard would otherwise follow it).
    void Park();
    // nClicks 2: a double click, both within the double-click time.
    bool Click(HWND hTarget, POINT pt, bool bRight, u32 nMods, int nClicks);
    // Pressed at one point, moved in a few steps, let go at the other; the
    // chords (if any) pressed just before the button is let go.
    bool Drag(HWND hTarget, POINT ptFrom, POINT ptTo, bool bRight, u32 nMods, const std::vector<tChord>& whileHeld);
    bool Chords(HWND hTarget, const std::vector<tChord>& chords);
    // Each character as an input method hands it over (KEYEVENTF_UNICODE).
    bool Text(HWND hTarget, const std::wstring& str);
    // Why the last action sent nothing.
    const std::string& Missed() const { return m_Front.Missed(); }

private:
    void MoveTo(POINT pt);
    bool Mods(HWND hTarget, u32 nMods, bool bUp);
    std::function<void()> m_Settle;
    cFrontInput m_Front;
};
