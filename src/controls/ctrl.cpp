/*
 * Wraps one dialog item for the base control class: Attach looks the item up by ID in the owner's
 * window and caches its screen and client positions, which SetPos and SetSize refresh. Subclass,
 * Unsubclass and EndSubclass swap the item's window procedure and keep the wrapper under a window
 * property, with m_lpSavedProc marking an active subclass. Every Win32 call is guarded by m_hWnd,
 * so an unattached wrapper returns 0, false or an empty text. Lookup by ID reports a missing
 * control through the fatal-error path.
 */
#include "controls/ctrl.h"

#include <cstdarg>

#include "app/fatal.h"
#include "app/host.h"
#include "app/str_util.h"
#include "framework/dlg_base.h"
#include "framework/dlg_item.h"
#include "framework/wnd_prop.h"

// EnableWindow's result is nonzero when the window was disabled before the call. A wrapper with no
// window returns 0.
int cCtrl::Enable(BOOL bEnable) { return m_hWnd ? EnableWindow(m_hWnd, bEnable) : 0; }

void cCtrl::Attach(cDlgBase* lpOwner, u16 wId)
{
    m_lpOwner = lpOwner;
    // A null owner gives a null owner window and a null item. UpdatePos then returns early and
    // leaves the old cached positions.
    m_hOwnerWnd = lpOwner ? lpOwner->GetHwnd() : nullptr;
    m_wId = wId;
    m_hWnd = m_hOwnerWnd ? GetDlgItem(m_hOwnerWnd, wId) : nullptr;
    UpdatePos();
}

bool cCtrl::OwnerUpdating() const { return m_lpOwner && m_lpOwner->IsUpdating(); }

void cCtrl::Subclass(const char* lpProp, WNDPROC lpProc)
{
    // A saved procedure means already subclassed. The property is set before the swap so the new
    // procedure can find the wrapper from its first message.
    if (!m_hWnd || m_lpSavedProc) return;
    SetWndProp(m_hWnd, lpProp, this);
    const LONG_PTR lpNew = reinterpret_cast<LONG_PTR>(lpProc);
    m_lpSavedProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, lpNew));
}

void cCtrl::Unsubclass(const char* lpProp)
{
    // A copied entry carries the same window and saved procedure, so only the wrapper stored under
    // the property restores, and only while the window still exists.
    if (!m_hWnd || !m_lpSavedProc || !IsWindow(m_hWnd) || GetWndProp(m_hWnd, lpProp) != this) return;
    EndSubclass(m_hWnd, lpProp);
}

WNDPROC cCtrl::EndSubclass(HWND hWnd, const char* lpProp)
{
    WNDPROC lpProc = m_lpSavedProc;
    // Clearing m_lpSavedProc lets Subclass run again on this wrapper later.
    SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(lpProc));
    RemoveWndProp(hWnd, lpProp);
    m_lpSavedProc = nullptr;
    return lpProc;
}

void cCtrl::UpdatePos()
{
    if (!m_hWnd || !m_hOwnerWnd) return;
    RECT rc;
    GetWindowRect(m_hWnd, &rc);
    m_nScreenX = rc.left;
    m_nScreenY = rc.top;
    POINT pt = {rc.left, rc.top};
    // The client position is the window's top-left corner converted into the owner's client
    // coordinates.
    ScreenToClient(m_hOwnerWnd, &pt);
    m_nClientX = pt.x;
    m_nClientY = pt.y;
}

BOOL cCtrl::SetPos(s32 x, s32 y)
{
    if (!m_hWnd) return 0;
    // SWP_NOSIZE keeps the size. The cache is refreshed afterwards so the client position matches
    // the move.
    BOOL bResult = SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    UpdatePos();
    return bResult;
}

BOOL cCtrl::SetSize(s32 nWidth, s32 nHeight)
{
    if (!m_hWnd) return 0;
    // Positions are refreshed first so that resizing passes the current client position and the
    // control does not move.
    UpdatePos();
    return SetWindowPos(m_hWnd, nullptr, m_nClientX, m_nClientY, nWidth, nHeight, SWP_NOZORDER);
}

BOOL cCtrl::SetTextStr(const std::string& str) { return SetDlgItemStr(m_hOwnerWnd, m_wId, str); }

bool cCtrl::HitTest(POINT ptScreen) const
{
    RECT rc;
    if (!m_hWnd || !GetWindowRect(m_hWnd, &rc)) return false;
    // Points on the right and bottom edges count as inside.
    return ptScreen.x >= rc.left && ptScreen.x <= rc.right && ptScreen.y >= rc.top && ptScreen.y <= rc.bottom;
}

void cCtrl::Show(BOOL bShow)
{
    if (m_hWnd) ShowWindow(m_hWnd, bShow ? SW_SHOW : SW_HIDE);
}

void cCtrl::RemoveStyle(u32 dwBits)
{
    if (m_hWnd) SetWindowLongA(m_hWnd, GWL_STYLE, GetWindowLongA(m_hWnd, GWL_STYLE) & ~static_cast<LONG>(dwBits));
}

bool cCtrl::HasStyle(u32 dwBits) const
{
    // Every bit must be set. With no window the result is false, so IsEnabled reports an
    // unattached wrapper as enabled.
    return m_hWnd && (static_cast<u32>(GetWindowLongA(m_hWnd, GWL_STYLE)) & dwBits) == dwBits;
}

bool cCtrl::IsEnabled() const { return !HasStyle(WS_DISABLED); }

void cCtrl::SetText(const char* lpText)
{
    if (m_hWnd) SetWindowTextA(m_hWnd, lpText ? lpText : "");
}

void cCtrl::GetText(std::string& str) const
{
    // The 1024-byte buffer holds at most 1023 characters plus the terminator, so longer texts come
    // back cut. With no window the result is empty.
    char buf[1024];
    buf[0] = '\0';
    if (m_hWnd) GetWindowTextA(m_hWnd, buf, sizeof buf);
    str = buf;
}

void cCtrl::AppendText(const char* lpText)
{
    std::string str;
    GetText(str);
    str += lpText ? lpText : "";
    SetText(str.c_str());
}

void cCtrl::AppendTextf(const char* lpFormat, ...)
{
    va_list args;
    va_start(args, lpFormat);
    std::string str = VFormat(lpFormat, args);
    va_end(args);
    // The formatted text is cut at a character boundary at or below 1023 bytes, so a multibyte
    // character is never split.
    str.resize(CharBoundaryAtOrBelow(str, 1023));
    AppendText(str.c_str());
}

void ReportMissingCtrl(u16 wId, const char* lpFile, int nLine)
{
    // The message box comes first, then the fatal report carries the caller's file and line.
    DebugMesBox("コントロールID 【%u】 が見つかりません！", static_cast<unsigned>(wId));
    ReportFatal(Format("err control %u missing", static_cast<unsigned>(wId)), {lpFile, nLine});
}

cCtrl* FindControlById(const std::vector<cCtrl*>& ctrls, u16 wId, const char* lpFile, int nLine)
{
    // Null entries are skipped and the first match wins. With no match, the report is made and
    // null is returned.
    for (cCtrl* lpCtrl : ctrls)
        if (lpCtrl && lpCtrl->GetId() == wId) return lpCtrl;
    ReportMissingCtrl(wId, lpFile, nLine);
    return nullptr;
}
