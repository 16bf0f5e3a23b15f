#pragma once
// The window properties that bind a window to its object (a dialog's
// "DLG_CLASS", a subclassed control's wrapper), read on every message the
// window gets. Wine answers GetProp through its server, one round trip per
// message; these functions set and remove the property as the platform
// functions do and keep a copy in the process, which the reads use. A
// property set any other way is read from the window.
#include <windows.h>

// SetPropA, remembered.
BOOL SetWndProp(HWND hWnd, const char* lpName, void* lpValue);
// The property's value: the copy when there is one, else GetPropA.
void* GetWndProp(HWND hWnd, const char* lpName);
// RemovePropA, forgotten.
void RemoveWndProp(HWND hWnd, const char* lpName);
