#include "app/win32/file_dialogs.h"

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>
#include <shlobj.h>

#include <cstring>

#include "app/fatal.h"
#include "app/host.h"
#include "app/modal_run.h"
#include "app/path.h"
#include "app/safe_file.h"

namespace {

const char* const kNameTooLong = "ファイル名が長すぎます！\n短い名前にして下さい。";
constexpr UINT_PTR kNameCheckSubclass = 1;
const char* const kFileDialogProp = "FILE_DLG";

// What a dialog's names are checked against: the default extension it may
// add, and for a save the other names the save writes.
struct cNameCheck {
    size_t nDefExt = 0;
    cSaveNames also;
};

// Whether every name of the box, joined to the folder shown, fits a path.
// The ANSI dialog answers in its own characters: the folder and the names
// are measured in bytes of the code page.
bool NamesFit(HWND hDlg, const cNameCheck& check)
{
    char szFolder[1024] = "";
    if (SendMessageA(hDlg, CDM_GETFOLDERPATH, sizeof szFolder, reinterpret_cast<LPARAM>(szFolder)) <= 0)
        szFolder[0] = '\0';
    szFolder[sizeof szFolder - 1] = '\0';
    HWND hBox = GetDlgItem(hDlg, cmb13);
    if (!hBox) hBox = GetDlgItem(hDlg, edt1);
    if (!hBox) return true;
    std::string strText(static_cast<size_t>(GetWindowTextLengthA(hBox)) + 1, '\0');
    strText.resize(static_cast<size_t>(GetWindowTextA(hBox, &strText[0], static_cast<int>(strText.size()))));
    return TypedNamesFit(szFolder, strText, check.nDefExt, MAX_PATH, check.also);
}

// Wine's file dialog joins the folder and the typed name in a buffer of
// MAX_PATH characters without looking at their length: a longer name runs
// over its stack. The dialog's OK (the button, Return, a folder typed to go
// to) is looked at first, and a name that would not fit is refused.
LRESULT CALLBACK NameCheckProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR dwCheck)
{
    const auto* lpCheck = reinterpret_cast<const cNameCheck*>(dwCheck);
    if (uMsg == WM_COMMAND && LOWORD(wParam) == IDOK && lpCheck && !NamesFit(hDlg, *lpCheck)) {
        ShowMessageBox(hDlg, kNameTooLong, "エラー", kMbOk);
        return 0;
    }
    if (uMsg == WM_NCDESTROY) {
        RemovePropA(hDlg, kFileDialogProp);
        RemoveWindowSubclass(hDlg, NameCheckProc, kNameCheckSubclass);
    }
    return DefSubclassProc(hDlg, uMsg, wParam, lParam);
}

// The hook's dialog is an empty child of the file dialog; it starts with
// the dialog's settings, whose custom data is the name check (it lives
// while the dialog runs).
UINT_PTR CALLBACK FileDialogHook(HWND hChild, UINT uMsg, WPARAM, LPARAM lParam)
{
    if (uMsg == WM_INITDIALOG) {
        SetPropA(GetParent(hChild), kFileDialogProp, GetParent(hChild));
        const auto* lpOfn = reinterpret_cast<const OPENFILENAMEA*>(lParam);
        SetWindowSubclass(GetParent(hChild), NameCheckProc, kNameCheckSubclass,
                          lpOfn ? static_cast<DWORD_PTR>(lpOfn->lCustData) : 0);
    }
    return 0;
}

OPENFILENAMEA FileDialogOf(HWND hOwner, char* lpFile, u32 nSize, const char* lpInitialDir, const char* lpTitle,
                           const char* lpFilter, const char* lpDefExt, DWORD dwFlags, cNameCheck& check)
{
    check.nDefExt = lpDefExt ? strlen(lpDefExt) : 0;
    OPENFILENAMEA ofn;
    memset(&ofn, 0, sizeof ofn);
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = hOwner;
    ofn.lpstrFilter = lpFilter;
    ofn.lpstrFile = lpFile;
    ofn.nMaxFile = nSize;
    ofn.lpstrInitialDir = lpInitialDir;
    ofn.lpstrTitle = lpTitle;
    ofn.lpstrDefExt = lpDefExt;
    ofn.Flags = OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_ENABLEHOOK | dwFlags;
    ofn.lpfnHook = FileDialogHook;
    ofn.lCustData = reinterpret_cast<LPARAM>(&check);
    return ofn;
}

}  // namespace

std::string FileFilter(const std::string& strText, const std::string& strPattern)
{
    std::string strFilter = strText;
    strFilter += '\0';
    strFilter += strPattern;
    strFilter += '\0';
    strFilter += '\0';
    return strFilter;
}

u32 SelectOpenFile(HWND hOwner, char* lpFile, u32 nSize, const char* lpInitialDir, const char* lpTitle,
                   const char* lpFilter, const char* lpDefExt, std::vector<std::string>* lpList)
{
    memset(lpFile, 0, nSize);
    cNameCheck check;
    OPENFILENAMEA ofn = FileDialogOf(hOwner, lpFile, nSize, lpInitialDir, lpTitle, lpFilter, lpDefExt,
                                     OFN_FILEMUSTEXIST | (lpList ? OFN_ALLOWMULTISELECT : 0), check);
    ofn.hInstance = hOwner ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hOwner, GWLP_HINSTANCE)) : nullptr;
    const cModalScope run(hOwner);
    if (!GetOpenFileNameA(&ofn)) return 0;
    if (lpList) SplitSelectedFiles(lpFile, nSize, *lpList);
    return 1;
}

u32 SelectSaveFile(HWND hOwner, char* lpFile, const char* lpInitialDir, const char* lpTitle,
                   const char* lpFilter, const char* lpDefExt, u32 bKeep, const std::vector<std::string>& vMovedInto,
                   const std::vector<cCopiedFolder>& vCopies)
{
    if (!bKeep) memset(lpFile, 0, kMaxPath);
    lpFile[kMaxPath - 1] = '\0';
    // A name is taken only when the save can write every name it needs:
    // the safe save's temporary file beside it, and the file in the folders
    // it is moved into; and when a backup can copy each of them.
    cNameCheck check;
    check.also.nSuffix = cSafeFile::TempNameOf("").size();
    for (std::string strFolder : vMovedInto)
        if (MakeAbsolutePath(strFolder)) check.also.vFolders.push_back(strFolder);
    check.also.vCopies = vCopies;
    // A save dialog must take a new name: no "file must exist" and no
    // multiple selection.
    OPENFILENAMEA ofn = FileDialogOf(hOwner, lpFile, kMaxPath, lpInitialDir, lpTitle, lpFilter, lpDefExt,
                                     OFN_OVERWRITEPROMPT, check);
    ofn.nMaxFileTitle = kMaxPath;
    const cModalScope run(hOwner);
    return GetSaveFileNameA(&ofn) ? 1 : 0;
}

namespace {

int CALLBACK BrowseCallback(HWND hWnd, UINT uMsg, LPARAM lParam, LPARAM lpData)
{
    if (uMsg == BFFM_INITIALIZED) {
        SetPropA(hWnd, kFileDialogProp, hWnd);
        SendMessageA(hWnd, BFFM_SETSELECTIONA, TRUE, lpData);
    } else if (uMsg == BFFM_SELCHANGED) {
        char szPath[MAX_PATH];
        if (SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(lParam), szPath))
            SendMessageA(hWnd, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(szPath));
    }
    return 0;
}

}  // namespace

u32 BrowseFolder(HWND hOwner, char* lpOut, const char* lpInitialDir, const char* lpTitle)
{
    memset(lpOut, 0, kMaxPath);
    std::string strInitial = lpInitialDir ? lpInitialDir : "";
    MakeAbsolutePath(strInitial);
    BROWSEINFOA bi;
    memset(&bi, 0, sizeof bi);
    bi.hwndOwner = hOwner;
    bi.lpszTitle = lpTitle;
    bi.ulFlags = BIF_RETURNONLYFSDIRS;
    bi.lpfn = BrowseCallback;
    bi.lParam = reinterpret_cast<LPARAM>(strInitial.c_str());
    LPITEMIDLIST pidl = nullptr;
    {
        const cModalScope run(hOwner);
        pidl = SHBrowseForFolderA(&bi);
    }
    if (!pidl) return 0;
    u32 bOk = SHGetPathFromIDListA(pidl, lpOut) ? 1 : 0;
    CoTaskMemFree(pidl);
    return bOk;
}

bool IsFileDialog(HWND hWnd) { return hWnd && GetPropA(hWnd, kFileDialogProp) == hWnd; }

HCURSOR SetWaitCursor() { return SetCursor(LoadCursor(nullptr, IDC_WAIT)); }

HCURSOR SetArrowCursor() { return SetCursor(LoadCursor(nullptr, IDC_ARROW)); }
