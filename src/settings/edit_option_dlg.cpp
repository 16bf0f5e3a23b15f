/*
 * Modal dialog: after the base initialisation it runs DataToCtrls and marks itself initialised;
 * Apply runs CtrlsToData and closes with 1.
 */
#include "settings/edit_option_dlg.h"

#include "resources/tools_ids.h"

cEditOptionDlg::cEditOptionDlg(cWndBase* lpParent, cWndList* lpRegistry)
    : cApplyDlg(IDD_EDIT_OPTION, lpParent, kModeModal, lpRegistry)
{
}

void cEditOptionDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnInitDialog(wParam, lParam);
    DataToCtrls();
    m_bInitialized = 1;
}

void cEditOptionDlg::Apply()
{
    CtrlsToData();
    Close(1);
}
