#pragma once
// The stand-in editor (tests/fixtures/programs/loop_standin) run as the
// tests run the real one, and the messages it answers.
#include <windows.h>

#include "support/win32/editor_process.h"

namespace standin {

// Its loop leaves key and button input in its queue; takes it again.
constexpr UINT kStopInput = WM_APP + 1;
constexpr UINT kTakeInput = WM_APP + 2;
// The next presses of a modifier (wParam) it takes, lParam of them, are let
// go at once in its key state, as the machine may let go of them.
constexpr UINT kLetGoOf = WM_APP + 3;
// Shows its property sheet of three pages: the sheet's window.
constexpr UINT kShowSheet = WM_APP + 4;
// How often its accelerator Ctrl+N came.
constexpr UINT kChords = WM_APP + 5;

// Started in the current folder: its window, or null (the test fails
// saying why).
HWND Start(cEditorProcess& standIn);
// Closed: true once it ended with exit code 0.
bool Close(cEditorProcess& standIn, HWND hWnd);

}  // namespace standin
