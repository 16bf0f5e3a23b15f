#pragma once
// The windows a user reaches from the stage window of the real Tarvenol.exe,
// one row each: where it is opened from, its title and its buttons. Every
// row is opened twice on a fresh sample project, once closed with Cancel and
// once with OK; after each the editor must still run with no message box up,
// no new line in its report log, and the project's files as they were
// (Cancel) or as the core writes them (OK). A window must stay open once it
// showed. Every dialog (a row that is no palette or editor window) is also
// opened a third time and left with Escape, as its Cancel or close box;
// before a property sheet's OK its pages are turned by the keys
// (Ctrl+PageDown, Ctrl+PageUp, Ctrl+Tab, Ctrl+Shift+Tab) from the control
// that has the focus, which must change nothing. A window joins the table
// by adding its row.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor_session.h"
#include "support/test_env.h"

// Where a window is opened from.
struct cOpen {
    enum eKind : u8 {
        kCommand,      // a command of the menu, toolbar or keys of the window it is opened from
        kControl,      // a button (or a list's double click) in the parent window
        kPaletteMenu,  // a command of a palette window's menu bar
        kPopup,        // an item of a palette window's right-click menu on an entry
        kRightClick,   // the mouse's right button on a palette entry (the entry's data window)
        kParentCommand,  // a command of the parent row's window (its menu, keys or popup menu)
        kKey,            // a key pressed (SendInput) with the parent row's window in front
        kListMenu,       // an item of a list's right-click menu on a page of the parent row's sheet
    };
    eKind eWhere = kCommand;
    u16 wId = 0;
    const char* lpWindow = nullptr;  // the palette window's title
    u16 wLayer = 0;                  // the stage command that shows the palette
    s32 nEntry = 0;                  // the entry the popup is opened on
    s32 nPage = -1;                  // a control's page of the property sheet it is opened from
    u16 wList = 0;                   // the list whose right-click menu it is opened from
};
inline cOpen Menu(u16 wId) { return {cOpen::kCommand, wId}; }
inline cOpen Button(u16 wId, s32 nPage = -1) { return {cOpen::kControl, wId, nullptr, 0, 0, nPage}; }
inline cOpen PaletteMenu(const char* lpPalette, u16 wLayer, u16 wId)
{
    return {cOpen::kPaletteMenu, wId, lpPalette, wLayer};
}
inline cOpen ParentCommand(u16 wId) { return {cOpen::kParentCommand, wId}; }
inline cOpen Key(u16 vk) { return {cOpen::kKey, vk}; }
inline cOpen ListMenu(s32 nPage, u16 wList, u16 wId) { return {cOpen::kListMenu, wId, nullptr, 0, 0, nPage, wList}; }
// A row's nCancel that closes its window by a key pressed in it.
constexpr int CloseKey(u16 vk) { return -static_cast<int>(vk); }
inline cOpen Popup(const char* lpPalette, u16 wLayer, s32 nEntry, u16 wId)
{
    return {cOpen::kPopup, wId, lpPalette, wLayer, nEntry};
}
inline cOpen RightClick(const char* lpPalette, u16 wLayer, s32 nEntry)
{
    return {cOpen::kRightClick, 0, lpPalette, wLayer, nEntry};
}

// The shown control of a window (a sheet's pages hold controls with the
// same ID) with this ID, or null.
HWND VisibleControl(HWND hParent, u16 wId);

class cRouteRun;
// A step on the open window (fills it before OK, or answers what follows
// OK); returns false when it could not do its work.
using tRouteStep = std::function<bool(cRouteRun&, HWND)>;
// The files of the project that closing a window writes, with the bytes
// the core writes for them (paths relative to the project folder), from
// the project's files as they were before.
using tRouteFiles = std::function<tFolderSnapshot(const tFolderSnapshot& before)>;

struct cRoute {
    const char* lpName;    // what the user does; also the key a child row names
    const char* lpParent;  // the row whose window it is opened from; null: the stage window
    cOpen open;
    const char* lpTitle;  // the window's title
    int nOk;              // its OK button; 0: it has none (only Cancel closes it)
    int nCancel;  // its Cancel button (or the button or command that closes it); 0: its close box; CloseKey(vk)
    tRouteStep fill = nullptr;    // before OK
    tRouteStep after = nullptr;   // after OK, until the window's work is done
    tRouteFiles written = nullptr;  // the files OK writes; null: none
    tRouteFiles closing = nullptr;  // the files closing it writes, with OK or Cancel
    // After the Cancel button (or the closing command), until the window is
    // gone: the questions its closing asks.
    tRouteStep answer = nullptr;
    // A palette shown beside its window, which keeps the front (and the
    // keys); every other window comes to the front as it opens.
    bool bPalette = false;
    // An editor window beside the others, not a dialog: Escape is no close
    // of it.
    bool bWindow = false;
};

// One editor on a project, through which the rows are run in turn.
class cRouteRun {
public:
    cRouteRun(cEditorSession& session, const std::string& strProject, const std::vector<cRoute>& table);
    cEditorSession& Session() { return m_Session; }
    const std::string& Project() const { return m_strProject; }

    // How a window is left.
    enum eClose : u8 { kCloseCancel, kCloseEscape, kCloseOk };
    // Opens the row's window (and its parents'), closes it with OK or
    // Cancel (or Escape) and its parents with OK or Cancel. look, when
    // given, is shown the row's window once it stands, before it closes.
    void Run(const cRoute& row, eClose eHow, const std::function<void(HWND)>& look = nullptr);
    // Opens the row's window and its parents' and leaves them open: the
    // windows, the row's own last (fewer when one did not open).
    std::vector<HWND> OpenChain(const cRoute& row);
    // Opens the row's window from its parent's open window (the stage
    // window for a row without parent); null when it did not open.
    HWND OpenFrom(const cRoute& row, HWND hParent);
    // The rows from the stage window's down to this one.
    std::vector<const cRoute*> Chain(const cRoute& row) const;
    // The project's files, the editor's logs left out.
    tFolderSnapshot Snapshot() const;
    // The lines written to the report log since the run started.
    std::string NewReportLines() const;
    // The new lines, which a row expected: later rows start after them.
    std::string TakeReportLines();
    // What the editor shows besides the windows it showed at the start.
    std::vector<std::string> StrayWindows() const;

    // An item of a palette's right-click menu on an entry (Popup), chosen as
    // a row's is, for an item that opens no window (copy, paste ...): the
    // palette stays in its menu mode, which keeps the picked entry.
    void PopupCommand(const cOpen& open);

    // A message box of the editor with the title, answered with the button.
    bool Answer(const char* lpTitle, int nButton, std::string* lpText = nullptr);

    // A window's control as the user reaches it: clicked at its centre;
    // text replaced by typing (SendInput, KEYEVENTF_UNICODE, as an input
    // method's result arrives); a combo box's row chosen from its open
    // list with the keys. Text reads the control's text; Shows waits until
    // it is the text (the editor takes its input in its own time).
    void Click(HWND hDlg, int nId);
    void Type(HWND hDlg, int nId, const std::string& strText);
    void Choose(HWND hDlg, int nId, int nRow);
    std::string Text(HWND hDlg, int nId);
    bool Shows(HWND hDlg, int nId, const std::string& strText);
    // A file dialog of the editor: the file chosen by its name in the project.
    bool ChooseFile(HWND hDlg, const std::string& strFile);

private:
    const cRoute* Find(const char* lpName) const;
    HWND Open(const cRoute& row, HWND hParent);
    bool Close(const cRoute& row, HWND hWnd, eClose eHow);
    // The sheet's pages turned by the keys and back.
    bool TurnPagesByKeys(HWND hSheet);
    HWND ChoosePopupItem(const cOpen& open);
    void OpenPopup(const cOpen& open);
    bool OpenListMenu(const cOpen& open, HWND hSheet);
    void RightClickEntry(const cOpen& open, const char* lpTitle);
    // A popup menu left with Escape.
    bool CloseMenu(HWND hMenu);
    HWND ParentControl(HWND hParent, u16 wId) const;

    cEditorSession& m_Session;
    std::string m_strProject;
    const std::vector<cRoute>& m_Table;
    std::vector<HWND> m_vStartWindows;
    size_t m_nReportStart = 0;
};

// Finds a row's chain of windows and runs every row both ways; or the rows
// from nFirst up to nEnd only.
void RunRouteTable(cRouteRun& run, const std::vector<cRoute>& table, size_t nFirst = 0, size_t nEnd = SIZE_MAX);
// The rows of the stage window (stage_routes_test.cpp).
const std::vector<cRoute>& StageWindowRoutes();
