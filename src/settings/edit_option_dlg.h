#pragma once
// "エディットオプション" (dialog 194): opened only by the stage window's
// command 40086, which no menu item, key or button sends. It binds no
// setting: OK closes with 1, Cancel and the close box with 0.
#include "framework/dlg_base.h"

class cEditOptionDlg : public cApplyDlg {
public:
    cEditOptionDlg(cWndBase* lpParent, cWndList* lpRegistry);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

private:
    void Apply() override;
};
