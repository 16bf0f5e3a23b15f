#pragma once
// Real input (SendInput) as a user sends it, always to a target window that
// is in front first: for keys and typed text, the target's top-level window
// must be the foreground window; for a mouse button, the target must be the
// window under the pointer. A target that is not there is brought to the
// front and waited for; when it cannot be brought there, the step fails the
// test ("… was not in front") and sends nothing. Every test program sends
// its input through here (the build refuses SendInput anywhere else).
#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// The keys of a step, pressed in order and let go in reverse.
using tKeys = std::vector<WORD>;

// How long a test waits for what it expects to happen (a window shown, a
// page turned, a menu open): a machine loaded by other work may take its
// time, and a wait ends as soon as its condition holds.
constexpr DWORD kWaitLimitMs = 30000;

// Lets whatever the input reached take it in: a pump of this thread's
// messages, or round trips through another process's message loop.
using tSettle = std::function<void()>;

// The target's top-level window is the foreground window.
bool IsInFront(HWND hTarget);
// The window under the point is the target or lies inside it.
bool IsUnder(HWND hTarget, POINT pt);
// Brings the target's top-level window to the front and waits until it
// stays there (it is still in front after the editor settled once more).
// Quiet: false when it could not, within dwTimeoutMs.
bool TryBringToFront(HWND hTarget, const tSettle& settle, DWORD dwTimeoutMs = kWaitLimitMs);
// What a failure says: which window was not in front, and which was.
std::string NotInFrontMessage(HWND hTarget);
// Of the keys a step holds down, those to press again once the system has
// let them go (isDown says which are down now): the modifiers only. Any
// other key pressed again would be a second press of its own (Alt+F4 twice
// closes two windows).
std::vector<WORD> KeysToHoldAgain(const std::vector<WORD>& held, const std::function<bool(WORD)>& isDown);
// The names of the keys, for messages ("Ctrl+PageDown").
std::string KeyNames(const tKeys& keys);

class cFrontInput {
public:
    explicit cFrontInput(tSettle settle) : m_Settle(std::move(settle)) {}
    // Quiet: a target that is not in front is no test failure; the step
    // sends nothing and Missed() says why (the random run skips the action).
    void SetQuiet(bool bQuiet) { m_bQuiet = bQuiet; }
    const std::string& Missed() const { return m_strMissed; }

    // Brings the target to the front; a test failure when it cannot.
    bool BringToFront(HWND hTarget);
    // Keys pressed in order and let go in reverse, settled after each. The
    // target must be in front for every press; a key already down is let go
    // whatever happens. A chord whose modifier the system let go before the
    // editor took its last key, as the editor's input journal shows (see
    // ChordLetGo), is made again, written and counted: the key taken alone
    // had its own effect, and the chord goes on from there.
    bool Keys(HWND hTarget, const tKeys& keys);
    // One try of the keys, with no look at what the editor took: for a
    // step that tells a lost chord by its effect (KeysUntil).
    bool KeysOnce(HWND hTarget, const tKeys& keys);
    // One key pressed or let go (a modifier held across other steps).
    bool Key(HWND hTarget, WORD vk, bool bUp);
    // Text as a keyboard layout or an input method hands it over: one
    // KEYEVENTF_UNICODE press and release per UTF-16 unit.
    bool Text(HWND hTarget, const std::wstring& strText);
    // The pointer put on a point of the screen, where the target shows (a
    // window that covers it is brought behind the target first).
    bool MoveTo(HWND hTarget, POINT pt);
    // The pointer moved while a button is held (a drag): wherever the
    // pressed window takes it, so no target.
    void MoveHeld(POINT pt);
    // A mouse button pressed or let go (MOUSEEVENTF_LEFTDOWN and the like)
    // where the pointer is, which must be over the target for a press.
    bool Button(HWND hTarget, DWORD dwFlags);
    // Pressed and let go at a point, nClicks times within the double-click
    // time; with bHoldLast the last press stays held (for Button to let go).
    bool Click(HWND hTarget, POINT pt, bool bRight = false, int nClicks = 1, bool bHoldLast = false);
    // The wheel turned by notches (+ forward) where the pointer is.
    bool Wheel(HWND hTarget, int nNotches);
    // Lets the input sent so far be taken in.
    void Settle() const
    {
        if (m_Settle) m_Settle();
    }

private:
    bool Under(HWND hTarget, POINT pt);
    void Miss(const std::string& strWhy);
    // The modifiers Key() holds down, pressed again where a window taking
    // the front let go of them.
    bool HoldAgain();
    std::vector<WORD> m_vHeld;
    tSettle m_Settle;
    bool m_bQuiet = false;
    std::string m_strMissed;
};

// For a test's own windows: the settling is a pump of this thread's
// messages.
cFrontInput& ThreadInput();
