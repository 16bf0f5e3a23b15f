#pragma once
// The registry of open windows: every modeless dialog and property-sheet
// page is listed from its set-up until its window is destroyed, and every
// modeless property sheet from its creation until it has finished. The
// message loop lets it pre-translate every message; it can show, hide,
// enable and disable all registered windows at once.
//
// It also keeps the modal runs (dialogs, questions, file dialogs): while
// one is open every other listed window, sheet and outer modal dialog is
// disabled, and each gets back exactly the state it had when the run ends,
// however runs nest. The window a run was started from is left to the
// dialog manager, which disables it for the run and activates it after.
#include <windows.h>

#include <list>
#include <utility>
#include <vector>

#include "app/modal_run.h"
#include "app/types.h"

class cWndBase;
class cWndGroup;

class cWndList : public cModalRuns {
public:
    // The registry keeps the modal runs of the code below it.
    cWndList();
    ~cWndList() override;
    cWndList(const cWndList&) = delete;
    cWndList& operator=(const cWndList&) = delete;

    // Lists the window at the end; a window is listed once.
    void AddWnd(cWndBase* lpWnd);
    // false when it wasn't listed.
    bool RemoveWnd(cWndBase* lpWnd);
    bool Contains(const cWndBase* lpWnd) const;
    size_t WndCount() const { return m_Windows.size(); }
    const std::list<cWndBase*>& Windows() const { return m_Windows; }

    // The group and the owner's field that holds it; the registry deletes a
    // finished group through that field and sets it to null.
    void AddGroup(cWndGroup* lpGroup, cWndGroup** lpOwnerField);
    bool RemoveGroup(cWndGroup* lpGroup);
    bool ContainsGroup(const cWndGroup* lpGroup) const;
    // Whether the window is the property sheet of a listed group.
    bool IsGroupSheet(HWND hWnd) const;
    size_t GroupCount() const { return m_Groups.size(); }

    // true when the message was consumed: a character beyond ASCII, which
    // goes to its window at once, whole; an accelerator of the active
    // window; the dialog navigation of a listed window; a sheet's own keys
    // (Escape, Enter, Ctrl+Tab, Ctrl+PageDown and their reverse) and the
    // navigation of its pages.
    bool PreTranslate(MSG* lpMsg);
    // Deletes the groups whose sheets OK or Cancel ended. The loop calls it
    // after every message, so a sheet goes with the message that ended it
    // and not with whatever message comes next.
    void CloseFinishedSheets();
    // A sheet's focus left on a page no longer shown goes to the page
    // shown. The loop calls it between messages: whatever turned a page
    // (keys, the mouse, code, a message sent from elsewhere), no message
    // after finds the focus where the user can't see it.
    void KeepFocusInReach();
    void ShowAll(bool bShow);
    // While a modal run is open, enabling leaves alone the windows the runs
    // hold (those they disabled and those they were started from).
    void EnableAll(bool bEnable);
    // The listed windows and sheets enabled now, and their enabling again:
    // a window that takes the user alone gives back what it found, so that
    // windows another window hid stay disabled.
    std::vector<HWND> EnabledWindows();
    void EnableWindows(const std::vector<HWND>& vWnds);

    // A modal run started from hOwner (may be null); with bHide the other
    // windows are hidden for the run as well. The result names the run.
    u32 BeginModal(HWND hOwner, bool bHide);
    u32 BeginRun(tWnd hOwner) override { return BeginModal(static_cast<HWND>(hOwner), false); }
    // A run ended out of order gives its windows back once the runs opened
    // inside it have ended too.
    void EndRun(u32 dwRun) override;
    // The run's own dialog, which runs nested in it disable too.
    void SetRunDialog(u32 dwRun, HWND hDlg);
    // The window the dialog manager disables for a run started from hOwner
    // and enables again as the run ends, even when it was disabled before.
    static HWND OwnerTop(HWND hOwner);
    size_t RunCount() const { return m_Runs.size(); }
    // An open run was started from the window, from a window inside it or
    // from a window it owns: the window must not go before the run ends.
    bool IsRunSource(HWND hWnd) const;
    // Posts the message once no run is open (at once when none is).
    void PostAfterRuns(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    // The innermost run still open (0: none) and the window it shows: its
    // dialog, or else this thread's enabled dialog that no listed window,
    // sheet or run holds (a question, a file dialog); null while it shows
    // none.
    u32 InnermostRun() const;
    HWND RunWindow(u32 dwRun) const;

    // Calls fn for every listed window in list order. A window that leaves
    // the registry meanwhile is not called any more, so a call may close
    // windows safely.
    template <class F>
    void ForEachWnd(F fn)
    {
        std::vector<cWndBase*> snapshot(m_Windows.begin(), m_Windows.end());
        for (cWndBase* lpWnd : snapshot)
            if (Contains(lpWnd)) fn(lpWnd);
    }

private:
    struct cRun {
        u32 dwId = 0;
        HWND hOwner = nullptr;
        HWND hOwnerTop = nullptr;  // disabled before the run: the dialog manager enables it as the run ends
        HWND hDialog = nullptr;
        HWND hWasActive = nullptr;
        bool bEnded = false;
        std::vector<HWND> vDisabled;  // by this run
        std::vector<HWND> vHidden;
    };

    // hRead: the window the message was read for, whose queue holds a lead
    // byte's trail byte.
    bool DispatchWideChar(MSG* lpMsg, HWND hRead);
    // A key for a control out of reach is given to the focus in reach of
    // the same top-level window instead (moved there when it was on that
    // control), or to that window itself; false when that window takes no
    // keys from the user: the key goes nowhere.
    bool ReaddressStrayKey(MSG* lpMsg);
    // A stray key that goes nowhere, its trail byte with it.
    void DropStrayKey(const MSG& msg);
    bool TranslateAccelerators(MSG* lpMsg);
    bool CloseFinishedSheet();
    // Every window that could take input besides a run: listed windows
    // (pages marked), sheets and the dialogs of open runs.
    std::vector<std::pair<HWND, bool>> InputWindows() const;
    bool IsHeld(HWND hWnd) const;
    void GiveBack(const cRun& run);

    std::list<cWndBase*> m_Windows;
    std::list<std::pair<cWndGroup*, cWndGroup**>> m_Groups;
    std::vector<cRun> m_Runs;
    u32 m_dwLastRun = 0;
    std::vector<MSG> m_AfterRuns;
};

// The one registry of the program.
extern cWndList g_WndList;
