#pragma once
// What the editor shows, read from outside its process: its visible
// top-level windows sorted and numbered the same way on every run, what
// kind each is, and the controls a user can reach in one.
#include <windows.h>

#include <string>
#include <vector>

#include "run_action.h"
#include "support/win32/dialog_driver.h"
#include "support/win32/editor_process.h"

enum class eWin : u8 {
    kStage,       // the stage window
    kPalette,     // a palette window (the stage's, the world map's) or the chara group window
    kDialog,      // any other window or dialog
    kMessageBox,  // a message box or question
    kFileDialog,  // an open or save dialog
    kPopupMenu,   // an open popup menu
    kDropList,    // the open list of a combo box
    kBusy,        // a wait window, shown while the editor works
};

struct cTopWindow {
    HWND hWnd = nullptr;
    eWin eKind = eWin::kDialog;
    std::string strClass;
    std::string strTitle;
    int nIndex = 0;  // among the visible windows of this class and title
    int nZ = 0;      // the place in the z-order, 0 at the top
    bool bEnabled = false;
    RECT rc = {};
};

// The stage window, the palettes of its layers and the chara group window:
// what stays when every other window is closed.
bool IsHomeWindow(const cTopWindow& w);
std::vector<cTopWindow> ScanWindows(const cEditorProcess& editor);
// The window an action names; null when there is none.
HWND FindWindowOf(const std::vector<cTopWindow>& windows, const cAction& action);
const cTopWindow* FindEntry(const std::vector<cTopWindow>& windows, HWND hWnd);

struct cControl {
    HWND hWnd = nullptr;
    int nId = 0;
    int nIndex = 0;  // among the visible controls of the window with this ID
    std::string strClass;
    RECT rc = {};
    bool bView = false;  // a drawn picture (the stage, a palette, a map, a preview)
};
// Visible, enabled controls of the window that a click reaches (not under
// another window), sorted by ID and place.
std::vector<cControl> ReachableControls(HWND hTop);
// The visible control an action names (reachable or not).
HWND FindControlOf(HWND hTop, int nId, int nIndex);

// A rectangle of an item of a common control in the editor's process
// (TB_GETITEMRECT, TCM_GETITEMRECT), in the control's client coordinates.
bool RemoteItemRect(HANDLE hProcess, HWND hCtrl, UINT uMsg, WPARAM wParam, RECT& rc);
