#pragma once
// Start-up and shutdown of the editor. WinMain opens the logs, keeps to one
// running instance unless the user wants another, registers the top-level
// window class and runs InitApplication; after the message loop,
// ExitApplication.
#include <windows.h>

#include "editor/editor_host.h"

// The host of the running editor.
cEditorHost& EditorHost();

// Fixes the working directory, names the error log and creates the report
// log with the version line and the system report. False when the report log
// can't be created.
bool OpenLogs();
// The report log could not be created: the user is told the folder and why
// (a name the editor can't use, or a folder or file it may not write).
void TellReportLogFailed();
// The single-instance mutex "エディター". When it exists already, the user is
// asked whether to start a second editor; null when they say No (the mutex
// released and closed), else the mutex to release at the end.
HANDLE ClaimSingleInstance(bool& bRefused);
bool RegisterMainClass(HINSTANCE hInstance);

// WinMain up to its message loop, in order: the timer period, the dialogs'
// scroll-bar IDs, the host, the logs, the single-instance mutex, the window
// class and InitApplication. False when the program is to end at once, with
// nExitCode (0, or 1 when not even the report log could be created); else
// the mutex to release after ExitApplication (may be null).
bool StartEditor(HINSTANCE hInstance, HANDLE& hMutex, int& nExitCode);

// Loads the project, opens sound, creates the top-level window and the stage
// editor window, settles the sheet rate and runs the timed backup when due.
// False ends the program.
bool InitApplication();
// Saves what the end saves, the editor settings (with the stage being
// edited) and the variable names: once, and only after a complete start-up
// and no fatal error.
void SaveAtEnd();
// SaveAtEnd (unless the session's end saved already), then releases sound
// and the keyboard hook.
void ExitApplication();
// True once InitApplication has run to its end.
bool IsStarted();
