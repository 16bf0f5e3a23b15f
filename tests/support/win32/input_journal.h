#pragma once
// What the editor's window threads took from their queues (keys and mouse
// buttons), read by the test program: a message hook put into the thread of
// a window writes each message into a journal of its process. It tells input
// the editor never received (lost on the way: the machine's) from input it
// received and then lost, dropped or misrouted (the editor's).
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "support/win32/input_journal_layout.h"

class cInputJournal {
public:
    static cInputJournal& Get();
    ~cInputJournal();
    // Journals the thread of a window of another process from now on. False
    // (and the reason) when it can't.
    bool Watch(HWND hWnd, std::string& strWhy);
    // Ends the journal of a process that has ended (its ids may come again).
    void Forget(DWORD dwPid);
    // How many entries the process's journal holds now.
    LONG Mark(DWORD dwPid) const;
    // The entries written since the mark (the last kJournalEntries at most).
    std::vector<cJournalEntry> Since(DWORD dwPid, LONG nMark) const;
    // Holds the thread of a window (hThreadWindow's) at the end of its next
    // top-level window with this title, from the first message of that end
    // (while the window still shows) until Release (see cJournal). False
    // (and the reason) when it can't.
    bool HoldEnd(HWND hThreadWindow, const std::string& strTitle, std::string& strWhy);
    // The thread waits at the held window's end.
    bool Holding(DWORD dwPid) const;
    // Lets the thread go on, or disarms a hold that was not reached.
    void Release(DWORD dwPid);
    // Whether key or button input waited in a watched thread's queue at the
    // last round a test made through its loop (WM_NULL sent): a round is
    // taken before that input, which may not have been taken yet. False
    // when no thread of the process is watched.
    bool InputWaiting(DWORD dwPid) const;

private:
    cInputJournal() = default;
    struct cMapped {
        HANDLE hMap = nullptr;
        cJournal* lpJournal = nullptr;
    };
    cJournal* Find(DWORD dwPid) const;
    std::map<DWORD, cMapped> m_Journals;
    struct cHook {
        DWORD dwPid;
        HHOOK hHook;
        HHOOK hSentHook;
    };
    std::map<DWORD, cHook> m_Hooks;  // by thread
    HMODULE m_hHook = nullptr;
    HOOKPROC m_lpProc = nullptr;
    HOOKPROC m_lpSentProc = nullptr;
};

// A hold at a window's end for the scope of a test's reading (see
// cInputJournal::HoldEnd): armed before the editor shows the window, let go
// when the test has read it (at the latest when the object goes).
class cWindowEndHold {
public:
    cWindowEndHold(HWND hThreadWindow, const std::string& strTitle);
    ~cWindowEndHold() { Release(); }
    cWindowEndHold(const cWindowEndHold&) = delete;
    cWindowEndHold& operator=(const cWindowEndHold&) = delete;
    // Armed: false when the hook could not be put in (Why() says why).
    bool Armed() const { return m_bArmed; }
    const std::string& Why() const { return m_strWhy; }
    // The editor's thread waits at the window's end: the window still shows
    // what it showed through the editor's work.
    bool Holding() const { return m_bArmed && cInputJournal::Get().Holding(m_dwPid); }
    void Release();

private:
    DWORD m_dwPid = 0;
    bool m_bArmed = false;
    std::string m_strWhy;
};

// A message of the journal as a line: the message, the key or the point
// (and the modifiers down then), its window (and whether it was in the
// user's key reach), the focus and the active window then.
std::string DescribeEntry(const cJournalEntry& e);
// The modifiers of eJournalModifier bits by their keys' names.
std::string ModifierNames(uint32_t dwModifiers);
// A window as the logs name it: its title or text, class and ID.
std::string DescribeWindow(HWND hWnd);
