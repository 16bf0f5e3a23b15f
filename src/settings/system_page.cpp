/*
 * Runs the shared life cycle of the system pages: the constructor hands SysPageRules' rules to the
 * bound-page base, dialog set-up attaches and fills the controls before AfterSetup, and every
 * message after initialization ends with Draw.
 */
#include "settings/system_page.h"

#include "settings/rules/system_page_rules.h"
#include "settings/system_wnd.h"

cSysPage::cSysPage(u16 wDlgId, int nPage, u32 dwFlags, cWndBase* lpParent, cWndList* lpRegistry)
    : cBoundPage(wDlgId, dwFlags, lpParent, lpRegistry), m_nPage(nPage)
{
    const std::vector<cEnableRule> rules = SysPageRules(nPage);
    AddRules(rules.data(), rules.size());
}

cSysPage::~cSysPage() = default;

void cSysPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnInitDialog(wParam, lParam);
    AttachBound();
    FinishSetup();
    AfterSetup();
}

LRESULT cSysPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = cBoundPage::WndProc(hWnd, uMsg, wParam, lParam);
    if (m_bInitialized && m_hWnd && uMsg != WM_DESTROY && uMsg != WM_NCDESTROY) Draw();
    return lResult;
}

cSystemWnd* cSysPage::SystemWnd() const { return dynamic_cast<cSystemWnd*>(GetHostGroup()); }
