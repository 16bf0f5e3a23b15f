#pragma once
// One user action of a random run, as it is logged and replayed: its kind,
// the window it is aimed at (class, title and place among the visible
// windows of that class and title), the control, the point, the buttons and
// the keys. A log line holds one action; the log is UTF-8 so that it can be
// read and cut down by hand.
#include <windows.h>

#include <string>
#include <vector>

#include "app/types.h"

enum class eAct : u8 {
    kClick,     // a control clicked (or double-clicked, right-clicked)
    kView,      // the mouse in a view: a click or a short drag
    kMenu,      // a command of the window's menu, through the keyboard
    kKeys,      // keys pressed after a click on the window's caption
    kText,      // text typed there as an input method sends it
    kClose,     // the window's close box, or Alt+F4
    kAnswer,    // a button of a message box
    kFileName,  // a file dialog given a name, then Return
    kPopup,     // keys or a click in an open popup menu or drop-down list
    kUnwind,    // every window but the stage window and its palettes closed
    kRestart,   // the editor, ended by its own quit, started again
};

enum : u32 { kModShift = 1, kModCtrl = 2 };

struct cAction {
    eAct eKind = eAct::kClick;
    std::string strClass;  // the window's class
    std::string strTitle;  // its title (CP932)
    int nIndex = 0;
    int nControl = -1;  // -1: the window itself
    int nControlIndex = 0;
    // Points in per mille of the control's rectangle (of the window's for
    // a popup), where the mouse goes down and, for a drag, up.
    int nX = 500, nY = 500;
    int nX2 = -1, nY2 = -1;
    bool bRight = false;
    u32 nMods = 0;
    int nClicks = 1;
    // Chords apart by ',', keys of a chord by '+': "Alt,Right,Down,Return".
    std::string strKeys;
    // CP932: what is typed; a file name; for the reader of the log, the
    // menu command's path or the question answered.
    std::string strText;
    // The text is a path inside the project: the project folder goes first.
    bool bInProject = false;

    bool IsDrag() const { return nX2 >= 0; }
};

// "12\tclick\t#32770\tデータベース\t0\tctl=1041 at=500,500\t" (UTF-8).
std::string ActionLine(size_t nStep, const cAction& action);
// False for a line that is no action (a comment starting with '#', an
// empty line, a line that doesn't parse).
bool ParseActionLine(const std::string& strLine, size_t& nStep, cAction& action);

// A chord list as virtual keys; false on a name it doesn't know.
using tChord = std::vector<WORD>;
bool ParseKeys(const std::string& strKeys, std::vector<tChord>& chords);
std::string KeysText(const std::vector<tChord>& chords);

std::string Utf8FromCp932(const std::string& str);
std::string Cp932FromUtf8(const std::string& str);
std::wstring WideFromCp932(const std::string& str);
