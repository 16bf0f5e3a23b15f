#include "framework/input_dlg.h"

#include <algorithm>
#include <new>

#include "app/fatal.h"
#include "app/win32/file_dialogs.h"
#include "framework/wnd_list.h"
#include "resources/resource.h"

namespace {

std::unique_ptr<cMessageWnd> g_lpMessageWnd;
cWndList* g_lpMessageRegistry = nullptr;
u32 g_dwMessageRun = 0;
HWND g_hMessageCentreOn = nullptr;  // the window it stands over
bool g_bMessageWaitCursor = false;

// Makes the dialog, runs it modally and deletes it again. Each run has its
// own object: one run inside another never deletes the outer one's.
template <class D, class... A>
int RunModal(s32 nX, s32 nY, A&&... args)
{
    std::unique_ptr<D> lpDlg(new (std::nothrow) D(std::forward<A>(args)...));
    if (!lpDlg) {
        ReportOutOfMemory();
        return 0;
    }
    if (nX != kNoPos) lpDlg->SetStoredPos(nX, nY);
    return lpDlg->DoModal(0);
}

}  // namespace

void cInputDlgBase::SetUp(const std::string& strCaption)
{
    SetWindowTextA(m_hWnd, strCaption.c_str());
    DataToCtrls();
    SendDlgItemMessageA(m_hWnd, IDC_INPUT_EDIT, EM_SETSEL, 0, 99);
    m_bInitialized = 1;
}

void cInputDlgBase::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_OK:
        CtrlsToData();
        Close(1);
        break;
    case IDC_CANCEL:
        Close(0);
        break;
    default:
        break;
    }
}

LRESULT cInputDlgBase::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = DefaultProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_CLOSE) Close(0);
    return lResult;
}

cInputValueDlg::cInputValueDlg(cWndBase* lpOwner, cWndList* lpRegistry, s32* lpValue, s32 nMin, s32 nMax,
                               const std::string& strCaption, cCtrl* lpPlacement, u32 bCentre)
    : cInputDlgBase(IDD_INPUT_VALUE, lpOwner, kModeModal, lpRegistry, lpPlacement, bCentre),
      m_lpValue(lpValue),
      m_strCaption(strCaption),
      m_EditVals(1)
{
    m_EditVals[0].Set(IDC_INPUT_EDIT, m_lpValue, nMin, nMax, IDC_INPUT_SPIN, 1);
}

void cInputValueDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnInitDialog(wParam, lParam);
    CreateCtrls(m_EditVals);
    SetUp(m_strCaption);
}

cInputStringDlg::cInputStringDlg(cWndBase* lpOwner, cWndList* lpRegistry, std::string* lpText, u32 nLimit,
                                 u32 bDbcs, const std::string& strCaption, cCtrl* lpPlacement, u32 bCentre)
    : cInputDlgBase(IDD_INPUT_STRING, lpOwner, kModeModal, lpRegistry, lpPlacement, bCentre),
      m_lpText(lpText),
      m_strCaption(strCaption),
      m_Texts(1)
{
    m_Texts[0].Set(IDC_INPUT_EDIT, m_lpText, nLimit, bDbcs);
}

void cInputStringDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnInitDialog(wParam, lParam);
    CreateCtrls(m_Texts);
    SetUp(m_strCaption);
}

cMessageWnd::cMessageWnd(cWndBase* lpOwner, cWndList* lpRegistry, const std::string& strText,
                         const std::string& strCaption, cWndBase* lpAnchor, u32 bCentre)
    : cDlgBase(IDD_MESSAGE_WND, lpOwner, kModeWindow, lpRegistry, lpAnchor, bCentre),
      m_strText(strText),
      m_strCaption(strCaption),
      m_Plains(1)
{
    m_Plains[0].SetId(IDC_MESSAGE_TEXT);
}

LRESULT cMessageWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return DefaultProc(hWnd, uMsg, wParam, lParam);
}

void cMessageWnd::FitToText()
{
    HWND hText = GetDlgItem(m_hWnd, IDC_MESSAGE_TEXT);
    if (!hText) return;
    RECT rcShown = {}, rcNeeded = {};
    GetClientRect(hText, &rcShown);
    // Measured as the static draws it: its own font, '&' as a prefix.
    HDC hdc = GetDC(hText);
    if (!hdc) return;
    const HFONT hFont = reinterpret_cast<HFONT>(SendMessageA(hText, WM_GETFONT, 0, 0));
    const HGDIOBJ hOld = SelectObject(hdc, hFont ? static_cast<HGDIOBJ>(hFont) : GetStockObject(SYSTEM_FONT));
    DrawTextA(hdc, m_strText.c_str(), static_cast<int>(m_strText.size()), &rcNeeded, DT_CALCRECT | DT_EXPANDTABS);
    SelectObject(hdc, hOld);
    ReleaseDC(hText, hdc);
    const int nWider = std::max(0, static_cast<int>(rcNeeded.right - rcShown.right));
    const int nTaller = std::max(0, static_cast<int>(rcNeeded.bottom - rcShown.bottom));
    if (!nWider && !nTaller) return;
    // The margins around the static stay as the template has them.
    RECT rcText = {}, rcWnd = {};
    GetWindowRect(hText, &rcText);
    GetWindowRect(m_hWnd, &rcWnd);
    const UINT uFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    SetWindowPos(hText, nullptr, 0, 0, rcText.right - rcText.left + nWider, rcText.bottom - rcText.top + nTaller, uFlags);
    SetWindowPos(m_hWnd, nullptr, 0, 0, rcWnd.right - rcWnd.left + nWider, rcWnd.bottom - rcWnd.top + nTaller, uFlags);
}

void cMessageWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    // Sized for its text before the base places it, so that it stands
    // centred whatever its size.
    FitToText();
    cDlgBase::OnInitDialog(wParam, lParam);
    CreateCtrls(m_Plains);
    SetWindowTextA(m_hWnd, m_strCaption.c_str());
    m_Plains[0].SetText(m_strText.c_str());
    m_bInitialized = 1;
}

int InputValue(cWndBase* lpOwner, cWndList* lpRegistry, s32* lpValue, s32 nMin, s32 nMax,
               const std::string& strCaption, cCtrl* lpPlacement, u32 bCentre)
{
    return RunModal<cInputValueDlg>(kNoPos, kNoPos, lpOwner, lpRegistry, lpValue, nMin, nMax, strCaption,
                    lpPlacement, bCentre);
}

int InputValueAt(cWndBase* lpOwner, cWndList* lpRegistry, s32* lpValue, s32 nMin, s32 nMax,
                 const std::string& strCaption, s32 x, s32 y)
{
    return RunModal<cInputValueDlg>(x, y, lpOwner, lpRegistry, lpValue, nMin, nMax, strCaption,
                    static_cast<cCtrl*>(nullptr), 0u);
}

int InputString(cWndBase* lpOwner, cWndList* lpRegistry, std::string* lpText, u32 nLimit, u32 bDbcs,
                const std::string& strCaption, cCtrl* lpPlacement, u32 bCentre)
{
    return RunModal<cInputStringDlg>(kNoPos, kNoPos, lpOwner, lpRegistry, lpText, nLimit, bDbcs, strCaption,
                    lpPlacement, bCentre);
}

namespace {

// Centred on the owner's top-level window while it is shown on a screen,
// else on the work area of the primary screen.
void CentreOnOwner(HWND hWnd, HWND hOwner)
{
    RECT rcWnd = {}, rcArea = {};
    GetWindowRect(hWnd, &rcWnd);
    HWND hTop = hOwner ? GetAncestor(hOwner, GA_ROOT) : nullptr;
    const bool bOwner = hTop && IsWindowVisible(hTop) && !IsIconic(hTop) && GetWindowRect(hTop, &rcArea) &&
                        MonitorFromRect(&rcArea, MONITOR_DEFAULTTONULL);
    if (!bOwner) SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcArea, 0);
    const LONG x = rcArea.left + (rcArea.right - rcArea.left - (rcWnd.right - rcWnd.left)) / 2;
    const LONG y = rcArea.top + (rcArea.bottom - rcArea.top - (rcWnd.bottom - rcWnd.top)) / 2;
    SetWindowPos(hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The caller's work follows at once without a message loop: the window is
// drawn now, or it would stay blank until the work is done.
void DrawNow(HWND hWnd)
{
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
    // Its own messages taken in: a window system that draws to the screen
    // only between messages (Wine) shows what was painted.
    MSG msg;
    while (PeekMessageA(&msg, hWnd, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

}  // namespace

void ShowMessageWindow(cWndBase* lpOwner, cWndList* lpRegistry, const std::string& strText,
                       const std::string& strCaption, cWndBase* lpAnchor, u32 bCentre, u32 bWaitCursor,
                       HWND hCentreOn)
{
    CloseMessageWindow();
    g_lpMessageWnd.reset(new (std::nothrow) cMessageWnd(lpOwner, lpRegistry, strText, strCaption, lpAnchor, bCentre));
    if (!g_lpMessageWnd) {
        ReportOutOfMemory();
        return;
    }
    if (bWaitCursor) SetWaitCursor();
    g_bMessageWaitCursor = bWaitCursor != 0;
    g_hMessageCentreOn = hCentreOn;
    // The other windows are disabled as for a modal run, and get back what
    // they had however it nests with the runs around it.
    if (lpRegistry) {
        g_lpMessageRegistry = lpRegistry;
        g_dwMessageRun = lpRegistry->BeginModal(nullptr, false);
    }
    // Placed before it shows, so that it never stands at the corner.
    g_lpMessageWnd->Create(0, false);
    HWND hWnd = g_lpMessageWnd->GetHwnd();
    if (!hWnd) return;
    if (!lpAnchor || !lpAnchor->GetHwnd()) CentreOnOwner(hWnd, hCentreOn);
    g_lpMessageWnd->Show(true);
    DrawNow(hWnd);
}

void CloseMessageWindow()
{
    g_lpMessageWnd.reset();
    if (g_lpMessageRegistry) g_lpMessageRegistry->EndRun(g_dwMessageRun);
    g_lpMessageRegistry = nullptr;
    g_dwMessageRun = 0;
    g_hMessageCentreOn = nullptr;
    g_bMessageWaitCursor = false;
    SetArrowCursor();
}

cMessageWnd* MessageWindow() { return g_lpMessageWnd.get(); }

cMessageWindowAside::cMessageWindowAside()
{
    HWND hWnd = g_lpMessageWnd ? g_lpMessageWnd->GetHwnd() : nullptr;
    if (!hWnd || !IsWindowVisible(hWnd)) return;
    m_hHidden = hWnd;
    m_bWasActive = GetActiveWindow() == hWnd;
    ShowWindow(hWnd, SW_HIDE);
    if (g_bMessageWaitCursor) SetArrowCursor();
}

cMessageWindowAside::~cMessageWindowAside()
{
    // Closed meanwhile: its work has ended.
    if (!m_hHidden || !g_lpMessageWnd || g_lpMessageWnd->GetHwnd() != m_hHidden) return;
    ShowWindow(m_hHidden, m_bWasActive ? SW_SHOW : SW_SHOWNA);
    DrawNow(m_hHidden);
    if (g_bMessageWaitCursor) SetWaitCursor();
}

HWND cMessageWindowAside::Owner(HWND hOwner) const
{
    if (!m_hHidden || !hOwner || GetAncestor(hOwner, GA_ROOT) != m_hHidden) return hOwner;
    return g_hMessageCentreOn && IsWindow(g_hMessageCentreOn) ? GetAncestor(g_hMessageCentreOn, GA_ROOT) : nullptr;
}
