/*
 * Builds and runs one modeless property sheet from the group's page objects. Run gives each page
 * its state, host group and owner, picks the owner's instance or the program's, and MakePages
 * turns each page's dialog resource into a scaled template copy and a page handle. PropertySheetA
 * then creates the sheet, which SheetProc subclasses to wake the message loop when the sheet ends
 * and to recover the focus after 適用. NoteFocus, KeepFocusInReach and RestorePageFocus keep the
 * keyboard focus on a control of the shown page. CloseSheet destroys the sheet; the destructor
 * calls it and then leaves the registry.
 */
#include "framework/wnd_group.h"

#include <cstring>
#include <new>

#include "app/dlg_template.h"
#include "app/fatal.h"
#include "app/log.h"
#include "framework/dlg_base.h"
#include "framework/key_reach.h"
#include "framework/wnd_list.h"

cSheetRate g_SheetRate;

namespace {

constexpr int kIdApplyNow = 0x3021;  // the sheet's 適用
constexpr UINT_PTR kSheetSubclass = 1;

// Passed to the sheet with PSH_USECALLBACK; it returns 0 for every notification.
int CALLBACK SheetCallback(HWND hSheet, UINT uMsg, LPARAM)
{
    // No "?" button in the caption.
    if (uMsg == PSCB_INITIALIZED)
        SetWindowLongA(hSheet, GWL_EXSTYLE, GetWindowLongA(hSheet, GWL_EXSTYLE) & ~WS_EX_CONTEXTHELP);
    return 0;
}

// A copy of the dialog template of the resource, or an empty vector.
std::vector<u8> CopyTemplate(HINSTANCE hInstance, u16 wResId)
{
    // A missing resource leaves hRes null, so every later step is skipped and the empty vector
    // tells MakePages to fail.
    std::vector<u8> tpl;
    HRSRC hRes = FindResourceA(hInstance, MAKEINTRESOURCEA(wResId), reinterpret_cast<LPCSTR>(RT_DIALOG));
    HGLOBAL hData = hRes ? LoadResource(hInstance, hRes) : nullptr;
    const void* lpData = hData ? LockResource(hData) : nullptr;
    DWORD dwSize = hRes ? SizeofResource(hInstance, hRes) : 0;
    if (lpData && dwSize) tpl.assign(static_cast<const u8*>(lpData), static_cast<const u8*>(lpData) + dwSize);
    return tpl;
}

}  // namespace

// Run reads the owner's window again, so an owner whose window exists only later still counts.
cWndGroup::cWndGroup(u32 dwMode, cWndBase* lpOwner, cWndList* lpRegistry)
    : m_dwMode(dwMode),
      m_hOwner(lpOwner ? lpOwner->GetHwnd() : nullptr),
      m_lpOwner(lpOwner),
      m_lpRegistry(lpRegistry)
{
}

cWndGroup::~cWndGroup()
{
    CloseSheet();
    m_hPages.clear();
    m_Templates.clear();
    // RemoveGroup is false when the group was never registered or was already removed; the box
    // reports that.
    if (m_lpRegistry && !m_lpRegistry->RemoveGroup(this)) MesBox("ウインドウの破棄に失敗！");
}

bool cWndGroup::MakePages(HINSTANCE hInstance)
{
    try {
        // Both vectors get one slot per page before the loop; an allocation failure reports out of
        // memory and builds nothing.
        m_hPages.assign(m_Pages.size(), nullptr);
        m_Templates.assign(m_Pages.size(), std::vector<u8>());
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory();
        return false;
    }
    for (size_t i = 0; i < m_Pages.size(); ++i) {
        cDlgBase* lpPage = m_Pages[i];
        // The copy stays in m_Templates, so the pointer handed over in pResource stays valid while
        // the group holds it.
        m_Templates[i] = CopyTemplate(hInstance, lpPage->GetResId());
        std::vector<u8>& tpl = m_Templates[i];
        // One missing template stops the whole build; handles made so far stay in m_hPages.
        if (tpl.empty()) return false;
        std::vector<std::string> trace;
        ScaleDialogTemplate(tpl, g_SheetRate.dX, g_SheetRate.dY, &trace);
        for (const std::string& strLine : trace) ErrLog(strLine);

        PROPSHEETPAGEA psp;
        memset(&psp, 0, sizeof psp);
        psp.dwSize = sizeof psp;
        psp.dwFlags = PSP_DLGINDIRECT;
        psp.hInstance = hInstance;
        psp.pResource = reinterpret_cast<LPCDLGTEMPLATEA>(tpl.data());
        psp.pfnDlgProc = cDlgBase::PageDlgProc;
        // The page object travels in the PROPSHEETPAGE that PageDlgProc receives at WM_INITDIALOG.
        psp.lParam = reinterpret_cast<LPARAM>(lpPage);
        m_hPages[i] = CreatePropertySheetPageA(&psp);
        if (!m_hPages[i]) return false;
    }
    return true;
}

bool cWndGroup::Run()
{
    // CloseSheet destroys a sheet only while the mode is nonzero. Clearing m_bEndPosted lets
    // SheetProc wake the loop once for this new sheet.
    m_dwMode = 1;
    m_bEndPosted = false;
    if (m_lpOwner) m_hOwner = m_lpOwner->GetHwnd();
    for (cDlgBase* lpPage : m_Pages) {
        lpPage->SetState(m_dwMode);
        lpPage->SetHostGroup(this);
        lpPage->SetParentObject(m_lpOwner);
    }
    HINSTANCE hInstance =
        m_hOwner ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(m_hOwner, GWLP_HINSTANCE)) : ProgramInstance();
    if (!MakePages(hInstance)) {
        FailSheet();
        return false;
    }

    PROPSHEETHEADERA psh;
    memset(&psh, 0, sizeof psh);
    psh.dwSize = sizeof psh;
    psh.dwFlags = PSH_MODELESS | PSH_USECALLBACK;
    psh.hwndParent = m_hOwner;
    psh.hInstance = hInstance;
    psh.nPages = static_cast<UINT>(m_hPages.size());
    psh.phpage = m_hPages.data();
    psh.nStartPage = 0;
    psh.pfnCallback = SheetCallback;
    // With PSH_MODELESS the result is the sheet's window; both null and -1 mean failure.
    m_hSheet = reinterpret_cast<HWND>(PropertySheetA(&psh));
    if (!m_hSheet || m_hSheet == reinterpret_cast<HWND>(-1)) {
        m_hSheet = nullptr;
        FailSheet();
        return false;
    }
    for (cDlgBase* lpPage : m_Pages) lpPage->SetSheetHwnd(m_hSheet);
    // The group pointer rides as the subclass's reference data, which SheetProc casts back.
    SetWindowSubclass(m_hSheet, SheetProc, kSheetSubclass, reinterpret_cast<DWORD_PTR>(this));
    return true;
}

LRESULT CALLBACK cWndGroup::SheetProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR dwRefData)
{
    // The default processing runs first, so the checks below see the sheet after the message took
    // effect, for example whether OK or Cancel has just ended it.
    const LRESULT lResult = DefSubclassProc(hWnd, uMsg, wParam, lParam);
    auto* lpGroup = reinterpret_cast<cWndGroup*>(dwRefData);
    // Nothing of the group is used here; the subclass leaves with the window.
    if (uMsg == WM_NCDESTROY) {
        RemoveWindowSubclass(hWnd, SheetProc, kSheetSubclass);
        return lResult;
    }
    // After CloseSheet, m_hSheet no longer matches, so messages from a sheet being torn down are
    // only passed through.
    if (lpGroup->m_hSheet != hWnd || !IsWindow(hWnd)) return lResult;
    if (uMsg == WM_COMMAND && LOWORD(wParam) == kIdApplyNow) {
        // A greyed 適用 keeps no focus: the sheet's keys would reach nothing.
        const HWND hFocus = GetFocus();
        if (!hFocus || !IsWindowEnabled(hFocus)) lpGroup->RestorePageFocus();
    }
    const bool bMayEnd = uMsg == WM_COMMAND || uMsg == PSM_PRESSBUTTON || uMsg == WM_SYSCOMMAND || uMsg == WM_CLOSE;
    // A null current page means the sheet has ended.
    if (bMayEnd && !lpGroup->m_bEndPosted && !SendMessageA(hWnd, PSM_GETCURRENTPAGEHWND, 0, 0)) {
        // The loop closes an ended sheet after the message it took; one
        // ended by a message sent to it (from another window or program)
        // would wait for the next input. A message of its own wakes it.
        lpGroup->m_bEndPosted = true;
        PostMessageA(hWnd, WM_NULL, 0, 0);
    }
    return lResult;
}

void cWndGroup::NoteFocus()
{
    // A page's control: inside the sheet, below one of its pages (the
    // sheet's own children are its tab, its buttons and the pages).
    const HWND hFocus = GetFocus();
    if (m_hSheet && hFocus && IsChild(m_hSheet, hFocus) && GetParent(hFocus) != m_hSheet) m_hPageFocus = hFocus;
}

void cWndGroup::KeepFocusInReach()
{
    const HWND hFocus = GetFocus();
    // A focus outside the sheet, or one the keys can still reach, is left alone.
    if (!m_hSheet || !hFocus || !IsChild(m_hSheet, hFocus) || IsInKeyReach(hFocus)) return;
    // A sheet still being built shows its page later, the focus already
    // on it; moved meanwhile, the page's edit would take no click after.
    const HWND hPage = reinterpret_cast<HWND>(SendMessageA(m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    if (!hPage || !IsWindowVisible(hPage)) return;
    HWND hTarget = FirstTabStopInReach(hPage);
    if (!hTarget) hTarget = reinterpret_cast<HWND>(SendMessageA(m_hSheet, PSM_GETTABCONTROL, 0, 0));
    if (!hTarget) return;
    // As the dialog manager moves it: an edit's text selected, the default
    // button kept right.
    SendMessageA(m_hSheet, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hTarget), TRUE);
}

void cWndGroup::RestorePageFocus()
{
    const HWND hPage = reinterpret_cast<HWND>(SendMessageA(m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    if (!hPage) return;
    HWND hTarget = m_hPageFocus;
    // The remembered control is used only while it is still on the current page, visible and
    // enabled; otherwise the first tab stop, then the page itself.
    if (!hTarget || !IsChild(hPage, hTarget) || !IsWindowVisible(hTarget) || !IsWindowEnabled(hTarget))
        hTarget = GetNextDlgTabItem(hPage, nullptr, FALSE);
    SetFocus(hTarget ? hTarget : hPage);
}

void cWndGroup::FailSheet()
{
    if (!IsFatalError()) ErrorBox("ウインドウの生成に失敗！");
    LogFatal("err property sheet", {__FILE__, __LINE__});
    // WM_CLOSE is posted, so the owner closes after the current message rather than inside Run.
    if (m_hOwner) PostMessageA(m_hOwner, WM_CLOSE, 0, 0);
}

void cWndGroup::CloseSheet()
{
    // m_hSheet is cleared and the subclass removed before DestroyWindow, so the destruction's
    // messages never reach SheetProc's group code.
    if (m_dwMode && m_hSheet) {
        HWND hSheet = m_hSheet;
        m_hSheet = nullptr;
        m_hPageFocus = nullptr;
        RemoveWindowSubclass(hSheet, SheetProc, kSheetSubclass);
        DestroyWindow(hSheet);
    }
}

void cWndGroup::SetCurPage(int nIndex)
{
    if (m_hSheet) SendMessageA(m_hSheet, PSM_SETCURSEL, static_cast<WPARAM>(nIndex), 0);
}

int cWndGroup::GetCurPage() const
{
    if (!m_hSheet) return -1;
    HWND hTab = reinterpret_cast<HWND>(SendMessageA(m_hSheet, PSM_GETTABCONTROL, 0, 0));
    // Without a tab control the answer is -1, as it is without a sheet.
    return hTab ? static_cast<int>(SendMessageA(hTab, TCM_GETCURSEL, 0, 0)) : -1;
}

void cWndGroup::StepCurPage()
{
    int n = GetCurPage();
    // A -1 or out-of-range index draws nothing.
    if (n >= 0 && static_cast<size_t>(n) < m_Pages.size()) m_Pages[n]->OnDraw();
}

void cWndGroup::AddSheetStyle(u32 dwBits)
{
    if (m_hSheet) SetWindowLongA(m_hSheet, GWL_STYLE, GetWindowLongA(m_hSheet, GWL_STYLE) | static_cast<LONG>(dwBits));
}

void cWndGroup::RemoveSheetStyle(u32 dwBits)
{
    if (m_hSheet)
        SetWindowLongA(m_hSheet, GWL_STYLE, GetWindowLongA(m_hSheet, GWL_STYLE) & ~static_cast<LONG>(dwBits));
}
