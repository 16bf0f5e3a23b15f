#pragma once
// A window that owns a set of dialog pages and runs them as one modeless
// property sheet (the database window and the entry data windows are
// groups). A derived class owns its page objects, lists them with AddPage,
// registers the group with the registry (AddGroup) and deletes its pages in
// its destructor, closing the sheet first when it is still open.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "app/safe_vector.h"
#include "app/types.h"

class cDlgBase;
class cWndBase;
class cWndList;

// The factors by which page templates are scaled so that sheets come out the
// same size on every machine; 1.0 until measured.
struct cSheetRate {
    double dX = 1.0;
    double dY = 1.0;
};
extern cSheetRate g_SheetRate;

class cWndGroup {
public:
    cWndGroup(u32 dwMode, cWndBase* lpOwner, cWndList* lpRegistry);
    virtual ~cWndGroup();
    cWndGroup(const cWndGroup&) = delete;
    cWndGroup& operator=(const cWndGroup&) = delete;

    // Creates the modeless sheet; false when it couldn't be made.
    bool Run();
    void CloseSheet();
    void SetCurPage(int nIndex);
    // The current page's index; -1 without a sheet.
    int GetCurPage() const;
    // Draws the current page.
    void StepCurPage();
    void AddSheetStyle(u32 dwBits);
    void RemoveSheetStyle(u32 dwBits);
    // Remembers the control of a page that has the focus (the registry calls
    // it for every message), so that 適用, which greys and takes the focus
    // with it, can give it back.
    void NoteFocus();
    // A focus inside the sheet that is out of the keys' reach (on a page no
    // longer shown) goes to the shown page's first tab stop, or to the tab
    // control when the page has none, as a page's turn gives it. Called
    // between messages, never while the sheet turns a page (it tells the
    // new page before it shows it, with the old one hidden).
    void KeepFocusInReach();

    void AddPage(cDlgBase* lpPage) { m_Pages.push_back(lpPage); }
    size_t GetPageCount() const { return m_Pages.size(); }
    // Checked: a bad index takes the fatal path and gives page 0.
    cDlgBase* GetPage(int nIndex) { return m_Pages.At(nIndex); }
    HWND GetSheetHwnd() const { return m_hSheet; }
    u32 GetMode() const { return m_dwMode; }
    cWndBase* GetOwner() const { return m_lpOwner; }

protected:
    u32 m_dwMode;
    HWND m_hOwner;
    cWndBase* m_lpOwner;
    cWndList* m_lpRegistry;
    cSafeVector<cDlgBase*> m_Pages;
    std::vector<HPROPSHEETPAGE> m_hPages;
    std::vector<std::vector<u8>> m_Templates;
    HWND m_hSheet = nullptr;

private:
    bool MakePages(HINSTANCE hInstance);
    void FailSheet();
    // The focus back to the page control that had it before 適用 took it,
    // or to the current page's first control.
    void RestorePageFocus();
    static LRESULT CALLBACK SheetProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR uId,
                                      DWORD_PTR dwRefData);

    HWND m_hPageFocus = nullptr;
    bool m_bEndPosted = false;  // the loop was woken to close the ended sheet
};
