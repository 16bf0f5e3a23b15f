#pragma once
// The base of the system settings pages. Each page lists its bound controls
// as one table of cSysBind rows (control, field, kind, limits); the base
// turns the table into the control wrappers, attaches them at set-up and
// takes the page's enable rules. Pages that handle the sheet's Apply commit
// the whole window (once per Apply); Cancel and the close box put the
// system data back as it was at the last Apply.
#include <vector>

#include "framework/bound_page.h"

class cSystemWnd;

using cSysBind = cPageBind;

enum : u32 { kSysPageApplies = kPageApplies };

class cSysPage : public cBoundPage {
public:
    // nPage 1 to 10.
    cSysPage(u16 wDlgId, int nPage, u32 dwFlags, cWndBase* lpParent, cWndList* lpRegistry);
    ~cSysPage() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    int PageNumber() const { return m_nPage; }

protected:
    // After the controls are attached and filled.
    virtual void AfterSetup() {}
    // The drawing hook, after every handled message.
    virtual void Draw() {}
    cSystemWnd* SystemWnd() const;

private:
    int m_nPage;
};
