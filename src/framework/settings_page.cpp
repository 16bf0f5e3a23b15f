/*
 * Settings sheet page whose controls edit their fields directly. FinishSetup fills the controls,
 * applies the enable rules and only then sets m_bInitialized. That flag gates the page's own
 * commands, the change notices and Commit's write-back. A refresh marked while the page is hidden
 * is done at its next PSN_SETACTIVE, and the enable rules are applied again on every activation
 * and after every command.
 */
#include "framework/settings_page.h"

#include <commctrl.h>

cSettingsPage::cSettingsPage(u16 wDlgId, cWndBase* lpParent, cWndList* lpRegistry)
    : cDlgBase(wDlgId, lpParent, kModePage, lpRegistry)
{
}

LRESULT cSettingsPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The inherited handling runs first for every message, and its result is returned unchanged
    // after the page's own steps.
    const LRESULT lResult = DefaultProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(PSN_SETACTIVE)) {
        if (m_bRefreshPending) {
            FillCtrls();
            m_bRefreshPending = 0;
        }
        ApplyEnableRules();
    } else if (uMsg == WM_CLOSE) {
        // Close(0) runs after the inherited handling of WM_CLOSE.
        Close(0);
    }
    return lResult;
}

void cSettingsPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnCommand(wParam, lParam);
    // Before FinishSetup, commands caused by filling the controls reach neither OnPageCommand nor
    // the rules.
    if (m_bInitialized) OnPageCommand(wParam);
    if (m_bInitialized && m_hWnd) ApplyEnableRules();
    // The base handling can leave m_hWnd null (ForgetWindow clears it at WM_DESTROY), and then
    // nothing more runs.
    if (!m_hWnd) return;
    Refresh();
    // Filling the controls, or the focus passing, is no change of the
    // user's.
    if (m_bInitialized && !IsUpdating() && !IsFocusNotice(wParam, lParam)) NotifyChanged();
}

void cSettingsPage::Commit()
{
    if (m_hWnd && m_bInitialized) CtrlsToData();
}

void cSettingsPage::AddRules(const cEnableRule* lpRules, size_t nCount)
{
    m_Rules.insert(m_Rules.end(), lpRules, lpRules + nCount);
}

void cSettingsPage::FinishSetup()
{
    Refresh();
    FillCtrls();
    ApplyEnableRules();
    // The flag is set last, so the fill and the rules of set-up count as no change of the user's.
    m_bInitialized = 1;
}

int cSettingsPage::CtrlState(u16 wId) const
{
    HWND hCtrl = GetDlgItem(m_hWnd, wId);
    char szClass[16] = {};
    if (hCtrl) GetClassNameA(hCtrl, szClass, sizeof szClass);
    // A combo box reports its selected index, -1 when none is selected. Any other control reads 1
    // when checked and 0 otherwise.
    if (lstrcmpiA(szClass, "ComboBox") == 0) return static_cast<int>(SendMessageA(hCtrl, CB_GETCURSEL, 0, 0));
    return IsDlgButtonChecked(m_hWnd, wId) == BST_CHECKED ? 1 : 0;
}

void cSettingsPage::ApplyEnableRules()
{
    if (!m_hWnd || m_Rules.empty()) return;
    const std::vector<cEnableAction> actions =
        EvalEnableRules(m_Rules.data(), m_Rules.size(), [this](u16 wId) { return CtrlState(wId); });
    for (const cEnableAction& action : actions) {
        if (cCtrl* lpCtrl = FindControlById(m_Ctrls, action.wId)) lpCtrl->Enable(action.bEnable ? TRUE : FALSE);
        // The uncheck goes straight to the dialog item, even when no wrapper in m_Ctrls has that
        // id.
        if (action.bUncheck) CheckDlgButton(m_hWnd, action.wId, BST_UNCHECKED);
    }
}

void cSettingsPage::NotifyChanged()
{
    // The parent is the sheet; PSM_CHANGED names this page by its handle.
    if (m_hWnd) SendMessageA(GetParent(m_hWnd), PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}
