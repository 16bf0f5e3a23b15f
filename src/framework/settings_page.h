#pragma once
// The base of the pages of a settings sheet whose controls are bound
// straight to the fields they edit: it fills them at set-up and, with a
// refresh pending, when the page becomes active again; keeps the page's
// enable rules (data, evaluated by EvalEnableRules) and applies them at
// set-up, on activation and after every command; tells the sheet of every
// change of the user's (which enables "適用"); and writes its controls back
// on commit.
#include <vector>

#include "controls/rules/enable_rules.h"
#include "framework/dlg_base.h"

// A field of an unsigned type bound through the kit's signed 32-bit
// wrappers (the same object, read as its signed twin).
inline s32* AsS32(u32& dwField) { return reinterpret_cast<s32*>(&dwField); }
inline int* AsInt(u32& dwField) { return reinterpret_cast<int*>(&dwField); }

class cSettingsPage : public cDlgBase {
public:
    cSettingsPage(u16 wDlgId, cWndBase* lpParent, cWndList* lpRegistry);

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The controls back into their fields; nothing before the page was shown.
    virtual void Commit();
    // The page's enable rules on its controls.
    void ApplyEnableRules();

    void SetRefreshPending() { m_bRefreshPending = 1; }

protected:
    // A command of the page's own, after the controls' notifications.
    virtual void OnPageCommand(WPARAM) {}
    // The controls from the data; pages that correct what they show after
    // the pass extend it.
    virtual void FillCtrls() { DataToCtrls(); }
    // The page's enable rules, listed before set-up ends.
    void AddRules(const cEnableRule* lpRules, size_t nCount);
    // Set-up's end, with the page's controls attached: the lists drawn, the
    // controls filled, the rules, the created mark.
    void FinishSetup();
    void NotifyChanged();

private:
    int CtrlState(u16 wId) const;

    std::vector<cEnableRule> m_Rules;
    u32 m_bRefreshPending = 0;
};
