#pragma once
// A modal run: a dialog, a question or a file dialog that holds the user
// until it ends. While one is open no other window of the editor takes
// input. The window registry keeps the runs; code below it (message boxes,
// file dialogs) brackets its runs through this interface, which does
// nothing while no registry is installed.
#include "app/types.h"

class cModalRuns {
public:
    virtual ~cModalRuns() = default;
    // A run started from the window hOwner (may be null); the result names
    // it for EndRun.
    virtual u32 BeginRun(tWnd hOwner) = 0;
    // Ends the run; ending it twice, or ending 0, does nothing.
    virtual void EndRun(u32 dwRun) = 0;
};

// The installed keeper of the runs, or null.
cModalRuns* ModalRuns();
// Installs one (null: none); returns the previous one.
cModalRuns* SetModalRuns(cModalRuns* lpRuns);

// One run from its construction to its destruction.
class cModalScope {
public:
    explicit cModalScope(tWnd hOwner);
    ~cModalScope();
    cModalScope(const cModalScope&) = delete;
    cModalScope& operator=(const cModalScope&) = delete;

private:
    u32 m_dwRun = 0;
};
