/*
 * Implements the type-independent half of the typed-value edits. Attaching subclasses the edit
 * under a window property, so typed characters, a minus sign and input-method results pass through
 * SubclassProc before the edit sees them. Every value passes as a double through m_Rules, which
 * parses, formats, clamps and steps; this code only reads the edit's text, hands it over and
 * writes the result back. m_bReentrant guards OnChange and OnKillFocus, because writing the text
 * raises another change notification.
 */
#include "controls/ctrl_edit_val.h"

#include <commctrl.h>
#include <imm.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "framework/dlg_base.h"
#include "framework/wnd_prop.h"

namespace {

const char* const kEditValProp = "CTRL_EDITVAL_CLASS";

// A double outside the int range has no defined conversion, so it is pinned first: 3e9 gives
// INT_MAX. Values inside the range are truncated toward zero, so -1.5 gives -1.
int ToInt(double d)
{
    if (d < INT_MIN) return INT_MIN;
    if (d > INT_MAX) return INT_MAX;
    return static_cast<int>(d);
}

}  // namespace

void cCtrlSpin::Attach(cDlgBase* lpOwner, u16 wId, HWND hBuddy)
{
    cCtrl::Attach(lpOwner, wId);
    m_hBuddy = hBuddy;
}

void cCtrlSpin::SetRange(double dMin, double dMax)
{
    m_bNegative = dMin < 0;
    if (m_hWnd) SendMessageA(m_hWnd, UDM_SETRANGE32, static_cast<WPARAM>(ToInt(dMin)), ToInt(dMax));
}

cCtrlEditValBase::~cCtrlEditValBase() { Unsubclass(kEditValProp); }

void cCtrlEditValBase::AttachEdit(cDlgBase* lpOwner, u16 wId, u16 wSpinId, s32 nTypeCode, double dMin,
                                  double dMax, double dStep)
{
    // Any subclass left by an earlier attach of this object comes off before the new one goes on
    // below.
    Unsubclass(kEditValProp);
    m_dwEditKind = 1;
    cCtrl::Attach(lpOwner, wId);
    RemoveStyle(ES_NUMBER);  // '-' and '.' must be typable
    m_Rules.Setup(nTypeCode, dMin, dMax, dStep);
    m_dBoundMin = dMin;
    m_dBoundMax = dMax;
    if (wSpinId) {
        m_Spin.Attach(lpOwner, wSpinId, m_hWnd);
        m_Spin.SetRange(dMin, dMax);
        // The edit writes its own text; the up-down must not.
        m_Spin.RemoveStyle(UDS_SETBUDDYINT);
    }
    Subclass(kEditValProp, SubclassProc);
    // The field's value shows as soon as the edit is bound, without waiting for a data-to-control
    // pass.
    if (HasField()) SetDataValue(ReadField());
}

LRESULT CALLBACK cCtrlEditValBase::SubclassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    cCtrlEditValBase* lpEdit = static_cast<cCtrlEditValBase*>(GetWndProp(hWnd, kEditValProp));
    if (!lpEdit || !lpEdit->m_lpSavedProc) return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    WNDPROC lpProc = lpEdit->m_lpSavedProc;
    switch (uMsg) {
    case WM_CHAR:
        // Refused characters are swallowed here and never reach the edit's own procedure.
        if (!IsValueEditChar(static_cast<u32>(wParam))) return 0;
        if (wParam == '-' && lpEdit->TypeMinusFirst(hWnd, lParam)) return 0;
        break;
    case WM_IME_COMPOSITION:
        if (lParam & GCS_RESULTSTR) {
            // The result is re-sent as WM_CHAR messages to this window, so each character passes
            // the filter above.
            lpEdit->TypeImeResult(hWnd);
            return 0;
        }
        if (HIMC hImc = ImmGetContext(hWnd)) ImmReleaseContext(hWnd, hImc);
        break;
    case WM_DESTROY:
        // The saved procedure is put back, and the destroy message is forwarded to it.
        lpProc = lpEdit->EndSubclass(hWnd, kEditValProp);
        break;
    default:
        break;
    }
    return CallWindowProcA(lpProc, hWnd, uMsg, wParam, lParam);
}

bool cCtrlEditValBase::TypeMinusFirst(HWND hWnd, LPARAM lParam)
{
    DWORD dwStart = 0, dwEnd = 0;
    SendMessageA(hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
    std::string str;
    GetText(str);
    // This only applies to a plain caret, not a selection, and only when the rules place the minus
    // sign at the front.
    if (dwStart != dwEnd || !m_Rules.MinusGoesFirst(str, dwStart)) return false;
    SendMessageA(hWnd, EM_SETSEL, 0, 0);
    // The saved procedure is called directly, so this '-' does not come back through the filter
    // and recurse.
    CallWindowProcA(m_lpSavedProc, hWnd, WM_CHAR, '-', lParam);
    // The text has grown by one character, so the caret moves one place past its old spot: with
    // "12" and the caret at 2, the result is "-12" with the caret at 3.
    SendMessageA(hWnd, EM_SETSEL, dwStart + 1, dwStart + 1);
    return true;
}

void cCtrlEditValBase::TypeImeResult(HWND hWnd)
{
    HIMC hImc = ImmGetContext(hWnd);
    if (!hImc) return;
    std::string strResult;
    // A call with a null buffer returns the result's size in bytes.
    const LONG nBytes = ImmGetCompositionStringA(hImc, GCS_RESULTSTR, nullptr, 0);
    if (nBytes > 0) {
        std::vector<char> buf(static_cast<size_t>(nBytes));
        const LONG nRead = ImmGetCompositionStringA(hImc, GCS_RESULTSTR, buf.data(), nBytes);
        if (nRead > 0) strResult.assign(buf.data(), static_cast<size_t>(std::min(nRead, nBytes)));
    }
    ImmReleaseContext(hWnd, hImc);
    for (char c : MapFullWidthKeys(strResult)) SendMessageA(hWnd, WM_CHAR, static_cast<u8>(c), 1);
}

int cCtrlEditValBase::Enable(BOOL bEnable)
{
    const int nResult = cCtrl::Enable(bEnable);
    m_Spin.Enable(bEnable);
    return nResult;
}

void cCtrlEditValBase::SetRangeValue(double dMin, double dMax)
{
    m_Rules.SetRange(dMin, dMax);
    if (m_Spin.GetHwnd()) m_Spin.SetRange(dMin, dMax);
}

void cCtrlEditValBase::WriteText(const std::string& str)
{
    if (!m_hWnd) return;
    std::string strNow;
    GetText(strNow);
    // Equal text is not written again, which avoids a needless EN_CHANGE and a caret reset.
    if (strNow != str) SetWindowTextA(m_hWnd, str.c_str());
}

void cCtrlEditValBase::ShowValue(double dValue, bool bForce)
{
    std::string str;
    if (m_Rules.Show(dValue, bForce, str)) WriteText(str);
}

void cCtrlEditValBase::SetDataValue(double dValue)
{
    m_Rules.SetEmpty(false);
    ShowValue(dValue, true);
}

double cCtrlEditValBase::ParseTextValue()
{
    std::string str;
    GetText(str);
    return m_Rules.Parse(str);
}

void cCtrlEditValBase::DataToCtrl()
{
    if (HasField()) SetDataValue(ReadField());
}

void cCtrlEditValBase::CtrlToData()
{
    if (OwnerUpdating() || !HasField() || !m_hWnd) return;
    WriteField(m_Rules.Clamp(ParseTextValue()));
}

void cCtrlEditValBase::OnChange()
{
    ParseTextValue();
    // WriteText below raises EN_CHANGE again; the flag ends that nested call here.
    if (m_bReentrant || !m_hWnd) return;
    m_bReentrant = 1;
    DWORD dwStart = 0, dwEnd = 0;
    // The caret is saved because SetWindowTextA moves it; it is restored after the write.
    SendMessageA(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
    const double dValue = ParseTextValue();
    std::string str;
    if (!m_Rules.IsEmpty() && m_Rules.ShowTyped(dValue, str)) WriteText(str);
    SendMessageA(m_hWnd, EM_SETSEL, dwStart, dwEnd);
    m_bReentrant = 0;
}

void cCtrlEditValBase::OnKillFocus()
{
    if (m_bReentrant) return;
    m_bReentrant = 1;
    const double dValue = ParseTextValue();
    // A value typed below the minimum is raised now.
    if (m_Rules.IsEmpty() || dValue < m_Rules.GetMin()) m_Rules.ClearKept();
    SetDataValue(m_Rules.IsEmpty() ? m_Rules.EmptyValue() : dValue);
    m_bReentrant = 0;
}

int cCtrlEditValBase::OnNotify(WPARAM, LPARAM lParam)
{
    const NMHDR* lpHdr = reinterpret_cast<const NMHDR*>(lParam);
    if (!lpHdr || lpHdr->code != static_cast<UINT>(UDN_DELTAPOS)) return 0;
    if (!m_Spin.GetHwnd() || lpHdr->idFrom != m_Spin.GetId()) return 0;
    const NMUPDOWN* lpUpDown = reinterpret_cast<const NMUPDOWN*>(lParam);
    // The sign of iDelta sets the direction of the step, taken from the value the text currently
    // reads as.
    const double dValue = m_Rules.Spin(ParseTextValue(), lpUpDown->iDelta);
    ShowValue(dValue, true);
    // A nonzero reply to UDN_DELTAPOS stops the up-down from moving its own position, so the
    // edit's text stays the only record of the value.
    return 1;
}
