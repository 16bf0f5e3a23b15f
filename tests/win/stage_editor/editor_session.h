#pragma once
// The real Tarvenol.exe on a sample project, driven by the mouse and the
// keyboard (SendInput) at cells of its stage view, and a mirror of the same
// input on the project's stage in this process: the engine applies what the
// editor's windows received, so that the files both write can be compared.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>

#include "data/project_data.h"
#include "stage_editor/engine/edit_state.h"
#include "stage_editor/engine/stage_tools.h"
#include "support/win32/editor_process.h"
#include "support/win32/front_input.h"
#include "support/win32/input_retry.h"

// The editor: its stage window, view, toolbar and palette windows.
class cEditorSession {
public:
    // Starts the editor in the folder and waits for its stage window with
    // the title.
    bool Start(const std::string& strFolder, const std::string& strTitle);
    // The stage window again, by its title, once the editor has built it
    // anew (as it does for a new, opened or closed stage and a loaded stage
    // palette).
    bool Attach(const std::string& strTitle);
    cEditorProcess& Process() { return m_Editor; }
    HWND Stage() const { return m_hStage; }
    HWND Toolbar() const { return m_hToolbar; }
    // A window of the editor by its title (null when there is none).
    HWND Window(const char* lpTitle, DWORD dwTimeoutMs = kWaitLimitMs) { return m_Editor.WaitForWindow(nullptr, lpTitle, dwTimeoutMs); }

    // Lets the editor take in everything sent so far.
    void Settle();
    // The real input, each step to a window that is brought in front first
    // (a test failure, naming the window, when it cannot be).
    cFrontInput& Input() { return m_Input; }
    // The editor closed from its stage window as a user closes it, a save
    // question answered "いいえ": its exit code (0 without a fatal error),
    // or 99 when it did not end.
    DWORD QuitDroppingChanges();
    // The centre of a cell of the stage (the view scrolled by the editor's
    // own scroll bars), on the screen.
    POINT CellPoint(s32 x, s32 y) const;
    // Buttons pressed and released at cells; with bShift, Shift is held from
    // the last move to the release. Each is made again only while the
    // journal shows its press never reached the editor (see Gesture).
    void Click(s32 x, s32 y, bool bShift);
    void Drag(s32 x0, s32 y0, s32 x1, s32 y1, bool bRight, bool bShift);
    // A right-button pick from one cell to another with a key pressed
    // before the button is let go.
    void PickWithKey(s32 x0, s32 y0, s32 x1, s32 y1, WORD vk);
    // A toolbar button clicked by its command (of the stage window's
    // toolbar, or of the one given).
    void ClickToolbar(u16 wCommand, HWND hToolbar = nullptr);
    // A control of a window clicked at its centre.
    void ClickControl(HWND hDlg, int nId);
    // A window's caption, its close box and the first item of its menu bar,
    // clicked as the user clicks them.
    void ClickCaption(HWND hWnd);
    void ClickCloseBox(HWND hWnd);
    void ClickFirstMenu(HWND hWnd);
    // The same, checked as ClickUntil checks: the close box's click that
    // should close the window or ask first; the first menu opened (the
    // menu, or null).
    bool ClickCloseBoxUntil(HWND hWnd, const cEffect& effect);
    HWND OpenFirstMenu(HWND hWnd);
    // Text typed as an input method hands it over (KEYEVENTF_UNICODE),
    // into the window in front, which must be the target's.
    bool Type(HWND hTarget, const wchar_t* lpText);
    // The left button pressed and released at a point of the screen, where
    // the target shows.
    bool ClickAt(HWND hTarget, POINT pt);
    // A gesture of the mouse (a click or a drag of the button) whose effect
    // shows only in the files (an edit, a palette's pick): made again only
    // while the journal shows its press never reached the editor, and
    // otherwise taken as done (see cInputTry). ClickTaken is such a click
    // at a point.
    bool Gesture(HWND hTarget, DWORD dwDown, const std::function<bool()>& gesture);
    bool ClickTaken(HWND hTarget, POINT pt);
    // A click that opens a menu (a menu bar's, or a right-click one), made
    // again when no menu stands once the editor went round its loop, and the
    // click never reached the editor or the system cancelled the menu (see
    // cInputTry). The menu, or null.
    HWND ClickForMenu(HWND hTarget, POINT pt, bool bRight);
    // A click at the middle of a control.
    void Click(HWND hCtrl);
    // The same, until the control (or a child of it, a combo box's edit)
    // has the keyboard focus.
    bool FocusByClick(HWND hCtrl);
    // A click on the square between a window's own scroll bars (1008 across,
    // 1009 down), which belongs to neither: the window's own client area.
    // True once the editor took the press there; a press the machine lost on
    // the way is made again (written and counted), and a failure names what
    // was wrong.
    bool ClickBetweenScrollBars(HWND hWnd, bool bRight, int nClicks = 1);
    // The middle of that square, on the screen.
    static POINT BetweenScrollBars(HWND hWnd);
    // A button pressed at a point over the target and held: true once the
    // editor took the press there (a press the machine lost is let go and
    // made again, see cInputTry). A target of no editor (the desktop) is
    // only pressed.
    bool PressAt(HWND hTarget, POINT pt, bool bRight);
    // The button held let go where the pointer is.
    void Release(bool bRight);
    // A drag that begins over hFrom: pressed at ptFrom, carried with the
    // button held through the points and let go at the last.
    bool DragFrom(HWND hFrom, POINT ptFrom, std::initializer_list<POINT> path, bool bRight);
    // The middle of a window's status bar; the blank part of a toolbar, right
    // of its last button (on the screen).
    static POINT StatusBarPoint(HWND hWnd);
    POINT ToolbarBlankPoint(HWND hToolbar);
    // A window resized by the size grip of its status bar, as the user drags
    // it (a drag the system cancelled is made again, see cInputTry).
    bool DragSizeGrip(HWND hWnd, SIZE by);
    // A frame drag: the left button pressed at ptGrab (a caption, a size
    // grip), the window's move or size loop carried to ptTo and let go. True
    // once the loop ran to the release.
    bool DragFrame(HWND hWnd, POINT ptGrab, POINT ptTo, const char* lpWhat);
    // The stage view scrolled to its last position by clicks on its scroll
    // bar's page area.
    bool ScrollToEnd(bool bVertical);
    // No popup menu shows: else a test failure naming what was done, and
    // the menu is closed.
    void ExpectNoMenu(const std::string& strAfter);
    // The centre of an entry's icon in a palette window (eight 32 x 32 icons
    // to a row, scrolled by the window's own scroll bar), on the screen.
    static POINT PaletteIcon(HWND hPalette, s32 nIndex);
    // Keys pressed in order and let go in reverse, with the target's window
    // in front.
    bool Keys(HWND hTarget, const tKeys& keys);
    // Keys, or a click at the middle of a control (or of a toolbar's
    // button), that should open or change a window: waited for until the
    // effect comes, made again only when the machine lost the input (see
    // KeysUntil in input_retry.h). True once the effect came.
    bool KeysUntil(HWND hTarget, const tKeys& keys, const cEffect& effect);
    bool ClickUntil(HWND hTarget, POINT pt, bool bRight, const cEffect& effect);
    bool ClickUntil(HWND hCtrl, const cEffect& effect);
    bool ClickToolbarUntil(u16 wCommand, const cEffect& effect, HWND hToolbar = nullptr);
    // The same for a window with the title that should open (one that was
    // not shown before): the window, or null.
    HWND KeysOpen(HWND hTarget, const tKeys& keys, const char* lpTitle);
    HWND ClickOpen(HWND hTarget, POINT pt, bool bRight, const char* lpTitle);
    HWND ClickOpen(HWND hCtrl, const char* lpTitle);
    // A property sheet's page turned by keys (Ctrl+PageDown and the like)
    // nStep pages on from the page shown before them, round the ends (see
    // TurnPageByKeys).
    bool TurnPage(HWND hSheet, const tKeys& keys, int nStep);
    // The keyboard focus of the thread of a window.
    static HWND Focus(HWND hAny);
    // The page a property sheet's tab shows (-1: none).
    static int SheetPage(HWND hSheet);
    // A layer shown: its toolbar button clicked, unless it is the current
    // layer already, until the editor shows it checked.
    bool ShowLayer(u16 wLayer);
    // The same for keys that should write a file (Ctrl+S): true once its
    // bytes are others than before, and the editor has settled.
    bool KeysWrite(HWND hTarget, const tKeys& keys, const std::string& strFile);
    // The same for a save whose bytes may be those the file holds (nothing
    // changed since): true once the file was written anew, its write time
    // or its identity (a save through a temporary file makes a new file)
    // other than before.
    bool KeysWriteAgain(HWND hTarget, const tKeys& keys, const std::string& strFile);
    // Text entered into an edit of the editor as a user enters it: a click
    // puts the caret there with the old text selected, the keyboard types
    // strKeys (KEYEVENTF_UNICODE), then an input method hands over strIme as
    // its result characters (WM_IME_CHAR).
    void EnterText(HWND hEdit, const std::wstring& strKeys, const std::wstring& strIme);
    // A command of a window's menu from the keyboard: Alt, then the keys
    // that reach the item (the mouse kept away from where the menus open).
    bool Menu(HWND hWnd, std::initializer_list<WORD> keys);
    // The wheel turned over the view by notches (+ forward).
    void Wheel(int nNotches, bool bCtrl);
    s32 ScrollPos(bool bVertical) const;
    // A toolbar button's state (the menus of another process can't be read
    // under Wine).
    LRESULT ButtonState(u16 wId) const;

private:
    POINT OnCaption(HWND hWnd, LRESULT nCode, bool bFromRight);
    static POINT FirstMenu(HWND hWnd);
    POINT ToolbarButton(u16 wCommand, HWND hToolbar);
    // A visible window with the title that is none of those given.
    HWND NewWindow(const char* lpTitle, const std::vector<HWND>& before) const;
    cEffect Opens(const char* lpTitle, HWND& hOpened) const;
    // The popup menu the editor shows once it has taken in what was sent,
    // or null.
    HWND ShownMenu();
    cEditorProcess m_Editor;
    cFrontInput m_Input{[this] { Settle(); }};
    HWND m_hStage = nullptr;
    HWND m_hView = nullptr;
    HWND m_hToolbar = nullptr;
};

// The same input applied by the engine to this process's stage (g_Stage).
class cMirror {
public:
    // After the stage was loaded: the view where the editor starts it.
    void Begin();
    void Click(s32 x, s32 y, bool bShift);
    void Drag(s32 x0, s32 y0, s32 x1, s32 y1, bool bRight, bool bShift);
    void PickWithKey(s32 x0, s32 y0, s32 x1, s32 y1, WORD vk);
    // A stroke in steps: the left button pressed at a cell, moved held over
    // others, let go.
    void Press(s32 x, s32 y);
    void MoveHeld(s32 x, s32 y);
    void Release(s32 x, s32 y);
    cEditState& State() { return m_State; }
    cStageTools& Tools() { return m_Tools; }
    cViewport& View() { return m_View; }

private:
    void Send(eMouseMsg eMsg, s32 x, s32 y, bool bLeft, bool bShift);
    cEditState m_State;
    cStageTools m_Tools{m_State, g_Stage};
    cViewport m_View;
};
