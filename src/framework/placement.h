#pragma once
// Where the editor's windows were left. Each window writes its screen
// position and view size into its placement record when it is laid out
// again and when it is destroyed, and is placed from the record the next
// time it is made.
#include <windows.h>

#include "app/types.h"

class cWndPos;

// Writes the window's screen position (where it is restored to, when it is
// minimised) and the given view size into the record and marks it valid.
// The handle is the one the message came with: the object may have
// forgotten its own by WM_DESTROY.
void StorePlacement(HWND hWnd, cWndPos& place, s32 nViewWidth, s32 nViewHeight);

// Where a window stands beside another: just right of its frame, nDown
// pixels below its top; (0, nDown) without a window.
POINT BesideWindow(HWND hAnchor, s32 nDown);

// A stored position for a window of about this outer size, brought back
// onto the work area when the window would lie off every monitor.
void PlacedOnScreen(s32& x, s32& y, s32 nOuterWidth, s32 nOuterHeight);

// A client height for rows of a palette window, cut to what the work area
// holds below the window's top (nNonClient: the window's height beyond its
// view); a window above the screen comes down to y 8 first.
s32 FitHeightToWorkArea(HWND hWnd, s32 nHeight, s32 nMinHeight, s32 nNonClient);
