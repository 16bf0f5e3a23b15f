#pragma once
// Real input made again when its first try had no effect. Only input the
// machine lost may be made again: input that never reached the editor's
// window thread (the journal of what the thread took from its queue holds
// none of it), or a modifier key that the system let go, before a chord's
// last key was sent or before the editor took it (the chord reached the
// editor as its last key alone). Input the editor received and did nothing
// with is the editor's fault: a test failure. Each
// try made again is written to the test's output with what was seen (the
// foreground window, the thread's active and focus windows, what the thread
// took), and counted; a test program ends by printing the counts.
#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/win32/front_input.h"
#include "support/win32/input_journal_layout.h"

class cInputTry {
public:
    // Before the first try: the input is for the target (a window of the
    // editor); strKind says what it should do ("Alt selects the menu bar"),
    // the counts go by it; strDetail says of what.
    cInputTry(std::string strKind, HWND hTarget, const std::string& strDetail);
    // After a try of keys (pressed and let go) that had no effect: true when
    // the keys never all reached the editor, the system let go of a
    // modifier of the chord before the editor took its last key (see
    // ChordLetGo), or the system cancelled the mode of their top-level
    // window while one was down (as below: a pending Alt is forgotten) or
    // the menu loop a key began (the menu bar Alt selected), so that the
    // step may be made again; false, failing the test, when the editor took
    // them all as the chord they were, or after the third try. Both write
    // what was seen.
    bool KeysMayGoAgain(const tKeys& keys);
    // The same for a mouse button's press (MOUSEEVENTF_LEFTDOWN or
    // MOUSEEVENTF_RIGHTDOWN).
    bool PressMayGoAgain(DWORD dwButtonDown);
    // The same for its release (MOUSEEVENTF_LEFTUP or MOUSEEVENTF_RIGHTUP),
    // where the press was not the editor's to take.
    bool ReleaseMayGoAgain(DWORD dwButtonUp);
    // The same for a left press on a caption that should have started a
    // move, and for a click that should have opened a menu. The editor may
    // also have taken it and begun the move or the menu, and the system
    // then cancelled it: lost by the machine too. Wine sends WM_CANCELMODE
    // to the window in front when the X focus leaves it, as a late focus
    // event of an earlier activation does; the editor's own doing sends
    // one as well (EnableWindow to the window it disables; an activation
    // moves the X focus). A cancel counts as the system's only when it
    // reached the window pressed (the window moved, the menu's owner, the
    // top-level window of a key's target), with no window activated,
    // enabled or shown by the editor between the press and the cancel, and
    // was no disabling's own.
    bool MovePressMayGoAgain();
    bool MenuClickMayGoAgain(DWORD dwButtonDown);
    // Since the last try began, the editor's thread took every key pressed
    // and let go, its last key with the chord's modifiers down; took the
    // button's press.
    bool KeysTaken(const tKeys& keys) const;
    bool PressTaken(DWORD dwButtonDown) const;
    // A line the next log ends with (what the window shows now).
    void Note(const std::string& strLine) { m_strNote = strLine; }
    // A move the system cancelled is still the window's modal loop, which
    // waits for a button's release in a client area or for a key: true
    // while the journal shows it begun and not ended.
    bool MoveLoopOpen() const;
private:
    // strNotLost: the cancels the journal shows that were not the
    // system's, and why.
    bool MayGoAgain(bool bReached, const std::string& strSent, const std::string& strLostAfter = {},
                    const std::string& strNotLost = {});
    // Since the mark: whether the button's press was taken, and whether
    // the system cancelled what the editor began on it (uBegun sent to the
    // window pressed, then WM_CANCELMODE), looking no further than the
    // press's release when bToRelease.
    bool Cancelled(DWORD dwButtonDown, UINT uBegun, bool bToRelease, bool& bPressed, std::string& strNotLost) const;
    std::string m_strKind;
    std::string m_strWhat;
    HWND m_hTarget;
    DWORD m_dwPid = 0;
    LONG m_nMark = 0;
    std::string m_strBefore;
    std::string m_strNoJournal;
    int m_nTries = 1;
    bool m_bLoopOpen = false;  // at the last mark
    std::string m_strNote;
};

// What a step of input should do to the editor's windows: in words ("opens
// ステージの新規作成"), the check that it came, and for a failure what the
// window shows instead (may be null). A chord whose modifier the machine
// let go reached the editor as its last key alone, which had its own
// effect (a plain Tab moved the focus, Ctrl+Tab for Ctrl+Shift+Tab turned
// the page the other way, a plain Home moved the caret): again (may be
// null), run before a try made again, takes the window as it is now (the
// page a turn goes from) or puts it back where the keys start from (the
// caret at the end for Shift+Home), so that the check still checks what
// the keys do.
struct cEffect {
    std::string strWhat;
    std::function<bool()> done;
    std::function<std::string()> shown = nullptr;
    DWORD dwWaitMs = kWaitLimitMs;
    std::function<void()> again = nullptr;
};

// Keys (pressed in order, let go in reverse) or a click at a point that
// should open or change a window of the editor, waited for until the effect
// comes. Without it, the step is made again only when the journal shows the
// machine lost it (cInputTry); when the editor took it, a test failure says
// what it took. A try whose input the editor's thread has not taken once it
// went idle is not waited out. True once the effect came.
bool KeysUntil(cFrontInput& input, HWND hTarget, const tKeys& keys, const cEffect& effect);
bool ClickUntil(cFrontInput& input, HWND hTarget, POINT pt, bool bRight, const cEffect& effect);

// The page a property sheet's tab shows (-1: none).
int SheetPageShown(HWND hSheet);
// A property sheet's page turned by keys (Ctrl+PageDown and the like)
// nStep pages on, round the ends, from the page shown before them (or,
// for a try made again, from the page the machine's loss left shown): a
// KeysUntil step.
bool TurnPageByKeys(cFrontInput& input, HWND hSheet, const tKeys& keys, int nStep);

// A chord whose modifier the system let go on its way to the editor (under
// Wine an X event brings the modifiers back to the X server's state, also
// between the chord's presses), so that the editor took its last key alone
// (Ctrl+N as a plain 'n', Ctrl+Tab as a plain Tab), as the journal shows:
// the last key's press taken with a modifier that the chord holds (and the
// test let go of none before that key) up in the thread's key state. What
// was seen, or empty when the editor took the chord whole at least once or
// took no press of its last key.
std::string ChordLetGo(const std::vector<cJournalEntry>& taken, const tKeys& keys);

// A modifier key that the system let go while the test held it (a window
// taking the front takes the X server's keyboard state) and that is pressed
// again: written and counted as a try made again.
void NoteModifierPressedAgain(const std::string& strWhat, HWND hTarget);
// A chord that reached the editor with a modifier let go (ChordLetGo says
// how), made again: written with what the editor took, and counted.
void NoteChordMadeAgain(const std::string& strWhat, HWND hTarget, const std::vector<cJournalEntry>& taken);

// Any other step made again because the machine failed it (a start Wine
// ended before the program ran): written with the log given, and counted.
void CountRetry(const std::string& strKind, const std::string& strLog);

// The tries made again in this program so far, by what they were for; of
// one kind.
const std::map<std::string, int>& RetryCounts();
int RetryCount(const std::string& strKind);
// "N input steps made again (what: n, ...)", or that none was.
std::string RetrySummary();

// The input state a log shows: the foreground window and, for the target's
// thread, its active, focus and capture windows and whether it is in a menu
// or a move.
std::string InputState(HWND hTarget);
