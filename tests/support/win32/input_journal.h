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

private:
    cInputJournal() = default;
    struct cMapped {
        HANDLE hMap = nullptr;
        cJournal* lpJournal = nullptr;
    };
    const cJournal* Find(DWORD dwPid) const;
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

// A message of the journal as a line: the message, the key or the point,
// its window (and whether it was in the user's key reach), the focus and
// the active window then.
std::string DescribeEntry(const cJournalEntry& e);
// A window as the logs name it: its title or text, class and ID.
std::string DescribeWindow(HWND hWnd);
