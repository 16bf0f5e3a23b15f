#include "framework/wnd_list.h"

#include <algorithm>
#include <cstring>

#include "app/global_order.h"
#include "app/log.h"
#include "framework/hook.h"
#include "framework/wnd_base.h"
#include "framework/key_reach.h"
#include "framework/wnd_group.h"

cWndList g_WndList TARVENOL_GLOBAL(kGlobalWndList);

namespace {

bool IsDisabledStyle(HWND hWnd) { return (GetWindowLongA(hWnd, GWL_STYLE) & WS_DISABLED) != 0; }

void SetDisabledStyle(HWND hWnd, bool bDisabled)
{
    const LONG lStyle = GetWindowLongA(hWnd, GWL_STYLE);
    SetWindowLongA(hWnd, GWL_STYLE, bDisabled ? (lStyle | WS_DISABLED) : (lStyle & ~WS_DISABLED));
}

// hWnd is hInner or contains it: the dialog manager disables the top of
// that chain for a run started from hInner.
bool ContainsWindow(HWND hWnd, HWND hInner) { return hWnd && hInner && (hWnd == hInner || IsChild(hWnd, hInner)); }

// hWnd is hInner, contains it or owns a window that does.
bool OwnsOrContains(HWND hWnd, HWND hInner)
{
    for (HWND h = hInner; h; h = (GetWindowLongA(h, GWL_STYLE) & WS_CHILD) ? GetParent(h) : GetWindow(h, GW_OWNER))
        if (h == hWnd) return true;
    return false;
}

// A lead byte read alone has its trail byte next in the queue of the window
// it was read for.
bool TakeTrailByte(const MSG& lead, HWND hRead, char& chTrail)
{
    MSG trail = {};
    if (lead.message != WM_CHAR || lead.wParam > 0xFF || !IsDBCSLeadByte(static_cast<BYTE>(lead.wParam)) ||
        !PeekMessageA(&trail, hRead, WM_CHAR, WM_CHAR, PM_REMOVE))
        return false;
    chTrail = static_cast<char>(trail.wParam);
    return true;
}

struct cDialogSearch {
    std::vector<std::pair<HWND, bool>> held;
    HWND hFound = nullptr;
};

// The first visible, enabled dialog in the z-order that is not held.
BOOL CALLBACK FindFreeDialog(HWND hWnd, LPARAM lParam)
{
    auto* lpSearch = reinterpret_cast<cDialogSearch*>(lParam);
    char szClass[16] = "";
    GetClassNameA(hWnd, szClass, sizeof szClass);
    if (strcmp(szClass, "#32770") != 0 || !IsWindowVisible(hWnd) || !IsWindowEnabled(hWnd)) return TRUE;
    for (const auto& held : lpSearch->held)
        if (held.first == hWnd) return TRUE;
    lpSearch->hFound = hWnd;
    return FALSE;
}

}  // namespace

cWndList::cWndList()
{
    if (!ModalRuns()) SetModalRuns(this);
}

cWndList::~cWndList()
{
    if (ModalRuns() == this) SetModalRuns(nullptr);
}

void cWndList::AddWnd(cWndBase* lpWnd)
{
    if (!lpWnd) return;
    lpWnd->SetRegKey(lpWnd);
    if (!Contains(lpWnd)) m_Windows.push_back(lpWnd);
}

bool cWndList::RemoveWnd(cWndBase* lpWnd)
{
    auto it = std::find(m_Windows.begin(), m_Windows.end(), lpWnd);
    if (it == m_Windows.end()) return false;
    m_Windows.erase(it);
    lpWnd->SetRegKey(nullptr);
    return true;
}

bool cWndList::Contains(const cWndBase* lpWnd) const
{
    return std::find(m_Windows.begin(), m_Windows.end(), lpWnd) != m_Windows.end();
}

void cWndList::AddGroup(cWndGroup* lpGroup, cWndGroup** lpOwnerField)
{
    if (lpGroup && !ContainsGroup(lpGroup)) m_Groups.emplace_back(lpGroup, lpOwnerField);
}

bool cWndList::RemoveGroup(cWndGroup* lpGroup)
{
    for (auto it = m_Groups.begin(); it != m_Groups.end(); ++it) {
        if (it->first == lpGroup) {
            m_Groups.erase(it);
            return true;
        }
    }
    return false;
}

bool cWndList::ContainsGroup(const cWndGroup* lpGroup) const
{
    for (const auto& g : m_Groups)
        if (g.first == lpGroup) return true;
    return false;
}

bool cWndList::IsGroupSheet(HWND hWnd) const
{
    if (!hWnd) return false;
    for (const auto& g : m_Groups)
        if (g.first->GetSheetHwnd() == hWnd) return true;
    return false;
}

// A character beyond ASCII goes to its window at once, as one UTF-16
// character. The ANSI queue hands a double-byte character over as two
// WM_CHARs (lead byte, then trail byte) or as one WM_IME_CHAR; dialog
// navigation and the system's edits would take each byte for a character of
// its own.
bool cWndList::DispatchWideChar(MSG* lpMsg, HWND hRead)
{
    const WPARAM wParam = lpMsg->wParam;
    char abyChar[2] = {};
    int nBytes = 0;
    if (lpMsg->message == WM_IME_CHAR) {
        // A double-byte character has its lead byte in the high byte.
        if (wParam > 0xFF) abyChar[nBytes++] = static_cast<char>(wParam >> 8);
        abyChar[nBytes++] = static_cast<char>(wParam);
    } else if (lpMsg->message == WM_CHAR && (wParam & 0xFF) >= 0x80) {
        // One byte, a lead byte with its trail byte from the queue, or both
        // with the lead byte low.
        abyChar[nBytes++] = static_cast<char>(wParam);
        if (wParam > 0xFF) abyChar[nBytes++] = static_cast<char>(wParam >> 8);
        else if (TakeTrailByte(*lpMsg, hRead, abyChar[nBytes])) ++nBytes;
    } else {
        return false;
    }
    WCHAR wch = 0;
    if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, abyChar, nBytes, &wch, 1) != 1) return false;
    MSG wide = *lpMsg;
    wide.wParam = wch;
    DispatchMessageW(&wide);
    return true;
}

bool cWndList::TranslateAccelerators(MSG* lpMsg)
{
    // A key the focused control takes (Space on a button) is no shortcut.
    if (lpMsg->message == WM_KEYDOWN && FocusTakesKey(static_cast<u32>(lpMsg->wParam))) return false;
    const HWND hActive = GetActiveWindow();
    bool bDone = false;
    ForEachWnd([&](cWndBase* lpWnd) {
        const HWND hWnd = lpWnd->GetHwnd();
        if (bDone || !hWnd) return;
        bool bCounts;
        if (lpWnd->GetMode() == kModePage) {
            const HWND hSheet = lpWnd->GetSheetHwnd();
            bCounts = hSheet && hSheet == hActive &&
                      reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)) == hWnd;
        } else {
            bCounts = hWnd == hActive;
        }
        if (!bCounts) return;
        const auto accels = lpWnd->GetAccelerators();
        for (const auto& accel : accels) {
            if (!accel.first) continue;
            // A table bound to one of the window's controls works only while
            // that control has the focus.
            if (accel.second != hWnd && (!accel.second || GetFocus() != accel.second)) continue;
            if (TranslateAcceleratorA(hWnd, accel.first, lpMsg)) {
                bDone = true;
                return;
            }
        }
    });
    return bDone;
}

void cWndList::CloseFinishedSheets()
{
    while (CloseFinishedSheet()) {
    }
}

bool cWndList::CloseFinishedSheet()
{
    for (const auto& g : m_Groups) {
        cWndGroup* lpGroup = g.first;
        const HWND hSheet = lpGroup->GetSheetHwnd();
        if (!hSheet || SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0) != 0) continue;
        // OK or Cancel ended the sheet.
        cWndGroup** lpOwnerField = g.second;
        lpGroup->CloseSheet();
        delete lpGroup;  // leaves the group list
        if (lpOwnerField && *lpOwnerField == lpGroup) *lpOwnerField = nullptr;
        return true;
    }
    return false;
}

void cWndList::KeepFocusInReach()
{
    for (const auto& g : m_Groups) g.first->KeepFocusInReach();
}

// A key for a control out of reach (on a page not shown) goes to no dialog
// navigation, whose search for a mnemonic would never come back to it: the
// focus goes where the user sees it, and the key goes along to it, so that
// nothing typed is lost (an Alt lost here selects no menu bar at its
// release). It stays with the window it was typed into: the focus of
// another window (where Return would press OK and Alt+F4 close it) or a
// window that takes no keys now (disabled under a modal run, not active,
// not shown) is no place for it.
bool cWndList::ReaddressStrayKey(MSG* lpMsg)
{
    if (!IsKeyMessage(lpMsg->message) || !lpMsg->hwnd || IsInKeyReach(lpMsg->hwnd)) return true;
    const HWND hTop = GetAncestor(lpMsg->hwnd, GA_ROOT);
    bool bSheet = false;
    for (const auto& g : m_Groups) {
        if (g.first->GetSheetHwnd() != hTop) continue;
        g.first->KeepFocusInReach();
        bSheet = true;
        break;
    }
    if (!bSheet && GetFocus() == lpMsg->hwnd) {
        const HWND hFirst = FirstTabStopInReach(hTop);
        SetFocus(hFirst ? hFirst : hTop);
    }
    if (!TakesUserKeys(hTop)) return false;
    const HWND hFocus = GetFocus();
    lpMsg->hwnd = hFocus && IsChild(hTop, hFocus) && IsInKeyReach(hFocus) ? hFocus : hTop;
    return true;
}

void cWndList::DropStrayKey(const MSG& msg)
{
    char chTrail = 0;
    WPARAM wParam = msg.wParam;
    if (TakeTrailByte(msg, msg.hwnd, chTrail)) wParam |= static_cast<WPARAM>(static_cast<BYTE>(chTrail)) << 8;
    ErrLogPrintf("隠れたコントロールへのキー %s wp:0x%X は行き先がないので捨てました", WindowMessageName(msg.message).c_str(),
                 static_cast<unsigned>(wParam));
}

bool cWndList::PreTranslate(MSG* lpMsg)
{
    // A sheet the last message ended goes first; the message itself is
    // still handled.
    CloseFinishedSheets();
    for (const auto& g : m_Groups) g.first->NoteFocus();
    const HWND hRead = lpMsg->hwnd;
    if (!ReaddressStrayKey(lpMsg)) {
        DropStrayKey(*lpMsg);
        return true;
    }
    if (DispatchWideChar(lpMsg, hRead)) return true;
    if (TranslateAccelerators(lpMsg)) return true;
    // A page is navigated by its sheet, which knows its pages and its own
    // buttons.
    bool bDone = false;
    ForEachWnd([&](cWndBase* lpWnd) {
        if (!bDone && lpWnd->GetHwnd() && lpWnd->GetMode() != kModePage && IsDialogMessageA(lpWnd->GetHwnd(), lpMsg))
            bDone = true;
    });
    if (bDone) return true;
    std::vector<cWndGroup*> groups;
    for (const auto& g : m_Groups) groups.push_back(g.first);
    for (cWndGroup* lpGroup : groups) {
        if (!ContainsGroup(lpGroup) || !lpGroup->GetSheetHwnd()) continue;
        if (SendMessageA(lpGroup->GetSheetHwnd(), PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(lpMsg)))
            return true;
    }
    return false;
}

void cWndList::ShowAll(bool bShow)
{
    // Pages stand in their sheet, which carries them.
    ForEachWnd([&](cWndBase* lpWnd) {
        if (lpWnd->GetHwnd() && lpWnd->GetMode() != kModePage) ShowWindow(lpWnd->GetHwnd(), bShow ? SW_SHOW : SW_HIDE);
    });
    for (const auto& g : m_Groups)
        if (g.first->GetSheetHwnd()) ShowWindow(g.first->GetSheetHwnd(), bShow ? SW_SHOW : SW_HIDE);
}

void cWndList::EnableAll(bool bEnable)
{
    ForEachWnd([&](cWndBase* lpWnd) {
        if (!bEnable || !IsHeld(lpWnd->GetHwnd())) lpWnd->Enable(bEnable);
    });
    for (const auto& g : m_Groups) {
        HWND hSheet = g.first->GetSheetHwnd();
        if (hSheet && (!bEnable || !IsHeld(hSheet))) SetDisabledStyle(hSheet, !bEnable);
    }
}

std::vector<HWND> cWndList::EnabledWindows()
{
    std::vector<HWND> vWnds;
    ForEachWnd([&](cWndBase* lpWnd) {
        if (lpWnd->GetHwnd() && IsWindowEnabled(lpWnd->GetHwnd())) vWnds.push_back(lpWnd->GetHwnd());
    });
    for (const auto& g : m_Groups) {
        HWND hSheet = g.first->GetSheetHwnd();
        if (hSheet && IsWindowEnabled(hSheet)) vWnds.push_back(hSheet);
    }
    return vWnds;
}

void cWndList::EnableWindows(const std::vector<HWND>& vWnds)
{
    const auto listed = [&](HWND hWnd) { return std::find(vWnds.begin(), vWnds.end(), hWnd) != vWnds.end(); };
    ForEachWnd([&](cWndBase* lpWnd) {
        if (lpWnd->GetHwnd() && listed(lpWnd->GetHwnd()) && !IsHeld(lpWnd->GetHwnd())) lpWnd->Enable(true);
    });
    for (const auto& g : m_Groups) {
        HWND hSheet = g.first->GetSheetHwnd();
        if (hSheet && listed(hSheet) && !IsHeld(hSheet)) SetDisabledStyle(hSheet, false);
    }
}

std::vector<std::pair<HWND, bool>> cWndList::InputWindows() const
{
    std::vector<std::pair<HWND, bool>> windows;
    for (cWndBase* lpWnd : m_Windows)
        if (lpWnd->GetHwnd()) windows.emplace_back(lpWnd->GetHwnd(), lpWnd->GetMode() == kModePage);
    for (const auto& g : m_Groups)
        if (g.first->GetSheetHwnd()) windows.emplace_back(g.first->GetSheetHwnd(), false);
    for (const cRun& run : m_Runs)
        if (run.hDialog) windows.emplace_back(run.hDialog, false);
    return windows;
}

bool cWndList::IsHeld(HWND hWnd) const
{
    if (!hWnd) return false;
    for (const cRun& run : m_Runs) {
        if (ContainsWindow(hWnd, run.hOwner)) return true;
        if (std::find(run.vDisabled.begin(), run.vDisabled.end(), hWnd) != run.vDisabled.end()) return true;
    }
    return false;
}

u32 cWndList::BeginModal(HWND hOwner, bool bHide)
{
    cRun run;
    run.dwId = ++m_dwLastRun;
    if (run.dwId == 0) run.dwId = ++m_dwLastRun;
    run.hOwner = hOwner;
    const HWND hTop = OwnerTop(hOwner);
    if (hTop && IsDisabledStyle(hTop)) run.hOwnerTop = hTop;
    run.hWasActive = GetActiveWindow();
    for (const auto& [hWnd, bPage] : InputWindows()) {
        if (!IsWindow(hWnd)) continue;
        // Pages stand in their sheet, which carries them.
        if (bHide && !bPage && IsWindowVisible(hWnd)) {
            ShowWindow(hWnd, SW_HIDE);
            run.vHidden.push_back(hWnd);
        }
        if (ContainsWindow(hWnd, hOwner) || IsDisabledStyle(hWnd)) continue;
        SetDisabledStyle(hWnd, true);
        run.vDisabled.push_back(hWnd);
    }
    m_Runs.push_back(std::move(run));
    return m_Runs.back().dwId;
}

void cWndList::SetRunDialog(u32 dwRun, HWND hDlg)
{
    for (cRun& run : m_Runs)
        if (run.dwId == dwRun) run.hDialog = hDlg;
}

void cWndList::EndRun(u32 dwRun)
{
    if (dwRun == 0) return;
    for (cRun& run : m_Runs)
        if (run.dwId == dwRun) run.bEnded = true;
    while (!m_Runs.empty() && m_Runs.back().bEnded) {
        const cRun run = std::move(m_Runs.back());
        m_Runs.pop_back();
        GiveBack(run);
    }
    if (!m_Runs.empty()) return;
    std::vector<MSG> posts;
    posts.swap(m_AfterRuns);
    for (const MSG& msg : posts)
        if (IsWindow(msg.hwnd)) PostMessageA(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

HWND cWndList::OwnerTop(HWND hOwner)
{
    HWND hTop = hOwner;
    while (hTop && (GetWindowLongA(hTop, GWL_STYLE) & (WS_POPUP | WS_CHILD)) == WS_CHILD) {
        const HWND hParent = GetParent(hTop);
        if (!hParent || hParent == GetDesktopWindow()) break;
        hTop = hParent;
    }
    return hTop;
}

void cWndList::GiveBack(const cRun& run)
{
    if (run.hOwnerTop && IsWindow(run.hOwnerTop)) SetDisabledStyle(run.hOwnerTop, true);
    for (auto it = run.vDisabled.rbegin(); it != run.vDisabled.rend(); ++it)
        if (IsWindow(*it)) SetDisabledStyle(*it, false);
    for (HWND hWnd : run.vHidden)
        if (IsWindow(hWnd)) ShowWindow(hWnd, SW_SHOWNA);
    // A question without an owner leaves no window active when it goes.
    const HWND hBack = run.hWasActive;
    if (!GetActiveWindow() && hBack && IsWindow(hBack) && IsWindowVisible(hBack) && IsWindowEnabled(hBack))
        SetActiveWindow(hBack);
}

bool cWndList::IsRunSource(HWND hWnd) const
{
    if (!hWnd) return false;
    for (const cRun& run : m_Runs)
        if (!run.bEnded && OwnsOrContains(hWnd, run.hOwner)) return true;
    return false;
}

u32 cWndList::InnermostRun() const
{
    for (auto it = m_Runs.rbegin(); it != m_Runs.rend(); ++it)
        if (!it->bEnded) return it->dwId;
    return 0;
}

HWND cWndList::RunWindow(u32 dwRun) const
{
    const auto run = std::find_if(m_Runs.begin(), m_Runs.end(), [&](const cRun& r) { return r.dwId == dwRun; });
    if (run == m_Runs.end() || run->bEnded) return nullptr;
    if (run->hDialog) return IsWindow(run->hDialog) ? run->hDialog : nullptr;
    cDialogSearch search;
    search.held = InputWindows();
    EnumThreadWindows(GetCurrentThreadId(), FindFreeDialog, reinterpret_cast<LPARAM>(&search));
    return search.hFound;
}

void cWndList::PostAfterRuns(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (m_Runs.empty()) {
        PostMessageA(hWnd, uMsg, wParam, lParam);
        return;
    }
    MSG msg = {};
    msg.hwnd = hWnd;
    msg.message = uMsg;
    msg.wParam = wParam;
    msg.lParam = lParam;
    for (const MSG& m : m_AfterRuns)
        if (m.hwnd == hWnd && m.message == uMsg && m.wParam == wParam && m.lParam == lParam) return;
    m_AfterRuns.push_back(msg);
}
