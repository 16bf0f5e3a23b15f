/*
 * A tool window of the stage editor with one check box per character group, each showing whether
 * g_Stage uses that group. The constructor positions the window and binds each check to a slot of
 * m_anUsed. OnInitDialog creates the controls, labels each check with its group number and fills
 * the checks through Refresh. WM_CLOSE is swallowed. WM_DESTROY stores the placement and saves the
 * editor settings. Stage key commands are passed on to the stage window.
 */
#include "stage_editor/chara_group_wnd.h"

#include <algorithm>
#include <string>

#include "data/project_data.h"
#include "data/settings_load.h"
#include "resources/resource.h"
#include "framework/placement.h"
#include "stage_editor/stage_edit_wnd.h"

cCharaGroupWnd::cCharaGroupWnd(cStageEditWnd* lpStage, cWndList* lpRegistry)
    : cDlgBase(IDD_CHARA_GROUP, lpStage, kModeWindow, lpRegistry), m_lpStage(lpStage)
{
    // When a stored placement is valid, its position goes through PlacedOnScreen with the stored
    // size before it becomes the window's position.
    const cWndPos& place = cStageEditWnd::Placement(kPlaceGroup);
    if (place.m_dwValid) {
        s32 x = place.m_nX, y = place.m_nY;
        PlacedOnScreen(x, y, place.m_nWidth, place.m_nHeight);
        SetStoredPos(x, y);
    } else {
        // Without a placement, the window opens 8 pixels right of and 80 above the stage window's
        // top left corner. With no stage window, rc stays zero, which gives (8, -80).
        RECT rc = {};
        if (lpStage && lpStage->GetHwnd()) GetWindowRect(lpStage->GetHwnd(), &rc);
        SetStoredPos(rc.left + 8, rc.top - 80);
    }
    // Each group's check is bound to its own m_anUsed slot, so DataToCtrls can move the values
    // between them.
    m_Checks.resize(kCharaGroups);
    for (s32 nGroup = 0; nGroup < kCharaGroups; ++nGroup) m_Checks[nGroup].Set(GroupCheckId(nGroup), &m_anUsed[nGroup]);
}

cCharaGroupWnd::~cCharaGroupWnd()
{
    if (m_hWnd && IsWindow(m_hWnd)) Close(0);
}

void cCharaGroupWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnInitDialog(wParam, lParam);
    CreateCtrls(m_Checks);
    AddAccelerator(m_hWnd, IDR_ACCEL_MAIN1);
    for (s32 nGroup = 0; nGroup < kCharaGroups; ++nGroup)
        SetDlgItemTextA(m_hWnd, GroupCheckId(nGroup), std::to_string(nGroup).c_str());
    Refresh();
    m_bInitialized = 1;
}

void cCharaGroupWnd::Refresh()
{
    // The used groups are read again from g_Stage each time. The controls are updated only once
    // the window exists, so a call before creation fills just m_anUsed.
    const std::array<bool, kCharaGroups> used = UsedCharaGroups(g_Stage);
    for (s32 nGroup = 0; nGroup < kCharaGroups; ++nGroup) m_anUsed[nGroup] = used[static_cast<size_t>(nGroup)] ? 1 : 0;
    if (m_hWnd) DataToCtrls();
}

LRESULT cCharaGroupWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // Default processing runs for every message first, including WM_CLOSE, whose result is then
    // replaced by TRUE.
    const LRESULT lResult = DefaultProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_CLOSE) return TRUE;  // the stage window's view menu shows and hides it
    if (uMsg == WM_DESTROY) {
        RECT rc = {};
        GetClientRect(hWnd, &rc);
        // The client size is stored, not the outer window size.
        StorePlacement(hWnd, cStageEditWnd::Placement(kPlaceGroup), rc.right, rc.bottom);
        SaveEditorSettings(g_EditConfig, g_SettingsLoad);
    }
    return lResult;
}

void cCharaGroupWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base handling runs first. Stage key commands are then forwarded, so those keys act on
    // the stage even while this window has the focus.
    cDlgBase::OnCommand(wParam, lParam);
    const u16 wId = LOWORD(wParam);
    if (IsStageKeyCommand(wId) && m_lpStage && m_lpStage->GetHwnd())
        SendMessageA(m_lpStage->GetHwnd(), WM_COMMAND, wId, 0);
}
