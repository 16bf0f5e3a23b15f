#pragma once
// The common file dialogs, the folder browser and the cursors.
#include <windows.h>

#include <string>
#include <vector>

#include "app/path.h"
#include "app/types.h"

// A dialog's filter of one kind of file: the description and the pattern,
// each ended by a zero, then the zero that ends the list.
std::string FileFilter(const std::string& strText, const std::string& strPattern);

// Open-file dialog. Without a list the chosen path stands in the buffer; with
// one (passed empty) every chosen file is appended as a full path. 1 when the
// user chose, 0 when cancelled.
u32 SelectOpenFile(HWND hOwner, char* lpFile, u32 nSize, const char* lpInitialDir, const char* lpTitle,
                   const char* lpFilter, const char* lpDefExt, std::vector<std::string>* lpList);
// Save-file dialog into a 260-byte buffer; unless bKeep the buffer starts
// empty. A name is refused when a name the save writes would be too long
// for a path: the chosen one, its temporary file, and the file in the
// folders (relative to the project, ending in a separator) the save later
// moves it into; and so is each one's copy, where it is below a folder of
// vCopies (the backups' copies of the project's folders).
u32 SelectSaveFile(HWND hOwner, char* lpFile, const char* lpInitialDir, const char* lpTitle,
                   const char* lpFilter, const char* lpDefExt, u32 bKeep, const std::vector<std::string>& vMovedInto,
                   const std::vector<cCopiedFolder>& vCopies);
// Folder browser starting at the initial folder; the chosen folder goes to a
// 260-byte output buffer.
u32 BrowseFolder(HWND hOwner, char* lpOut, const char* lpInitialDir, const char* lpTitle);

// One of the dialogs above, open: it takes its keys itself, Escape too.
bool IsFileDialog(HWND hWnd);

HCURSOR SetWaitCursor();
HCURSOR SetArrowCursor();
