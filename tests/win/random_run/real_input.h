#pragma once
// The mouse and the keyboard as a user works them (SendInput), the editor
// let settle after each press and release so that its per-frame polling of
// the buttons sees what its messages see.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "run_action.h"

class cRealInput {
public:
    explicit cRealInput(std::function<void()> settle) : m_Settle(std::move(settle)) {}

    void MoveTo(POINT pt);
    // The pointer put where no window of the editor opens (menus opened
    // from the keyboard would otherwise follow it).
    void Park();
    // nClicks 2: a double click, both within the double-click time.
    void Click(POINT pt, bool bRight, u32 nMods, int nClicks);
    // Pressed at one point, moved in a few steps, let go at the other; the
    // chords (if any) pressed just before the button is let go.
    void Drag(POINT ptFrom, POINT ptTo, bool bRight, u32 nMods, const std::vector<tChord>& whileHeld);
    void Chords(const std::vector<tChord>& chords);
    // Each character as an input method hands it over (KEYEVENTF_UNICODE).
    void Text(const std::wstring& str);
    // Every key and button this class presses let go (after a failure).
    void ReleaseAll();

private:
    void Mods(u32 nMods, bool bUp);
    void Chord(const tChord& chord);
    std::function<void()> m_Settle;
};
