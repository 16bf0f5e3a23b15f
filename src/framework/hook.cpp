#include "framework/hook.h"

#include <imm.h>

#include "app/fatal.h"
#include "app/win32/file_dialogs.h"
#include "framework/rules/window_rules.h"
#include "framework/wnd_list.h"
#include "framework/wnd_prop.h"

namespace {

const char* const kHookProp = "cHook";
HHOOK g_hHook = nullptr;
u32 g_bCtrlHeld = 0;

// Whether the window's input method holds an unfinished composition. With
// bReportMissing a window without an input context is reported.
bool IsComposing(HWND hWnd, bool bReportMissing)
{
    HIMC hImc = ImmGetContext(hWnd);
    if (!hImc) {
        if (bReportMissing) DebugMesBox("Err ImmGetContext");
        return false;
    }
    bool bComposing = ImmGetCompositionStringA(hImc, GCS_COMPSTR, nullptr, 0) > 0;
    ImmReleaseContext(hWnd, hImc);
    return bComposing;
}

// The focus is in a multi-line edit of the dialog that takes Return as a
// new line.
bool FocusTakesReturn(HWND hDlg)
{
    HWND hFocus = GetFocus();
    if (!hFocus || !IsChild(hDlg, hFocus)) return false;
    char szClass[16] = "";
    GetClassNameA(hFocus, szClass, sizeof szClass);
    const LONG lStyle = GetWindowLongA(hFocus, GWL_STYLE);
    const LONG lWants = ES_MULTILINE | ES_WANTRETURN;
    return lstrcmpiA(szClass, "Edit") == 0 && (lStyle & lWants) == lWants && !(lStyle & ES_READONLY);
}

// The control is a combo box with its list open, or the edit of one.
bool IsListOpen(HWND hCtrl)
{
    for (HWND h : {hCtrl, GetParent(hCtrl)}) {
        char szClass[16] = "";
        if (h) GetClassNameA(h, szClass, sizeof szClass);
        if (lstrcmpiA(szClass, "ComboBox") == 0) return SendMessageA(h, CB_GETDROPPEDSTATE, 0, 0) != 0;
    }
    return false;
}

// A menu is open on this thread: its keys are the menu's own.
bool IsInMenuMode()
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetCurrentThreadId(), &info) && (info.flags & GUI_INMENUMODE);
}

LRESULT CALLBACK KeyboardProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode < 0 || nCode == HC_NOREMOVE) return CallNextHookEx(g_hHook, nCode, wParam, lParam);
    HWND hActive = GetActiveWindow();
    cHook* lpHook = hActive ? static_cast<cHook*>(GetWndProp(hActive, kHookProp)) : nullptr;
    const bool bKeyUp = (static_cast<u32>(lParam) & 0x80000000u) != 0;
    const u32 nKey = static_cast<u32>(wParam);
    const bool bHookIsActive = lpHook && lpHook->GetHwnd() == hActive;
    // The composition matters for windows without a hook and for key-downs.
    bool bComposing = false;
    if (!lpHook && hActive) bComposing = IsComposing(hActive, true);
    else if (bHookIsActive && !bKeyUp) bComposing = IsComposing(hActive, false);

    // A sheet's frame and a file dialog take their keys themselves.
    const bool bEditorSheet = !lpHook && (g_WndList.IsGroupSheet(hActive) || IsFileDialog(hActive));
    const bool bTakesReturn = bHookIsActive && nKey == kVkReturn && FocusTakesReturn(hActive);
    u32 dwAlso = 0;
    if (static_cast<u32>(lParam) & kKeyDataAlt) dwAlso |= kHookKeyAltHeld;
    if (IsInMenuMode()) dwAlso |= kHookKeyMenuOpen;
    if (bHookIsActive && FocusTakesKey(nKey)) dwAlso |= kHookKeyFocusTakes;
    cHookDecision d = DecideHookAction(bKeyUp, nKey, lpHook != nullptr, bHookIsActive, bComposing,
                                       lpHook ? lpHook->GetCtrlFilter() : 0, g_bCtrlHeld, bEditorSheet, bTakesReturn,
                                       dwAlso);
    if (d.bSwallow) return 1;
    switch (d.ePost) {
    case kHookPostKeyDown:
        PostMessageA(hActive, WM_KEYDOWN, wParam, lParam);
        break;
    case kHookPostKeyUp:
        PostMessageA(hActive, WM_KEYUP, wParam, lParam);
        break;
    case kHookPostNavKey:
        PostMessageA(hActive, kMsgNavKey, wParam, lParam);
        break;
    case kHookPostNone:
        break;
    }
    return CallNextHookEx(g_hHook, nCode, wParam, lParam);
}

}  // namespace

cHook::~cHook() { Detach(); }

bool cHook::Install(HWND hDlg, u32 bCtrlFilter)
{
    Detach();
    m_hWnd = hDlg;
    m_bCtrlFilter = bCtrlFilter;
    SetWndProp(hDlg, kHookProp, this);
    if (!g_hHook) g_hHook = SetWindowsHookExA(WH_KEYBOARD, KeyboardProc, nullptr, GetCurrentThreadId());
    return g_hHook != nullptr;
}

void cHook::Detach()
{
    if (m_hWnd && GetWndProp(m_hWnd, kHookProp) == this) RemoveWndProp(m_hWnd, kHookProp);
    m_hWnd = nullptr;
}

BOOL RemoveKeyboardHook()
{
    if (!g_hHook) return 0;
    BOOL bResult = UnhookWindowsHookEx(g_hHook);
    g_hHook = nullptr;
    return bResult;
}

bool IsKeyboardHookInstalled() { return g_hHook != nullptr; }

u32 IsCtrlHeld() { return g_bCtrlHeld; }

bool FocusTakesKey(u32 nVirtualKey)
{
    // Only these keys are ever a control's: no question for the others.
    if (!ControlTakesKey(kDlgCodeButton | kDlgCodeWantMessage, nVirtualKey)) return false;
    HWND hFocus = GetFocus();
    if (!hFocus) return false;
    // Asked as the dialog manager asks, with the key's message: a combo box
    // wants Escape and Return only while its list is open.
    MSG msg = {};
    msg.hwnd = hFocus;
    msg.message = WM_KEYDOWN;
    msg.wParam = nVirtualKey;
    const u32 nDlgCode =
        static_cast<u32>(SendMessageA(hFocus, WM_GETDLGCODE, nVirtualKey, reinterpret_cast<LPARAM>(&msg)));
    u32 dwState = 0;
    if (nVirtualKey != kVkSpace) {
        if (IsListOpen(hFocus)) dwState |= kFocusListOpen;
        if (IsComposing(hFocus, false)) dwState |= kFocusComposing;
    }
    return ControlTakesKey(nDlgCode, nVirtualKey, dwState);
}
