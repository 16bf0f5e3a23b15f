#pragma once
// The base of the settings pages that list their bound controls as one
// table of cPageBind rows (control, field, kind, limits): the base turns the
// table into the control wrappers and attaches them at set-up. On a sheet
// that edits its data in place (cAppliedSheet), a page that handles the
// sheet's Apply commits the whole sheet (once per Apply); Cancel and the
// close box put the data back as it was at the last Apply.
#include <string>
#include <vector>

#include "controls/ctrl_check.h"
#include "controls/ctrl_combo.h"
#include "controls/ctrl_edit_val.h"
#include "controls/ctrl_text.h"
#include "flow/name_table.h"
#include "framework/settings_page.h"

// One bound control of a page.
struct cPageBind {
    enum eType : u8 { kCheck, kCheckByte, kEdit, kEditByte, kText, kCombo, kButton };
    eType eKind = kButton;
    u16 wId = 0;
    void* lpField = nullptr;
    s32 nMin = 0;
    s32 nMax = 0;  // texts: characters
    u16 wSpin = 0;
    u8 bDbcs = 0;
    const char* const* lpItems = nullptr;
    const std::vector<std::string>* lpItemList = nullptr;
    const std::vector<s32>* lpValues = nullptr;  // combos: the value of each choice
};

cPageBind BindCheck(u16 wId, u32& dwField);
cPageBind BindCheck(u16 wId, u8& byField);
cPageBind BindEdit(u16 wId, u16 wSpin, u32& dwField, s32 nMin, s32 nMax);
cPageBind BindEdit(u16 wId, u16 wSpin, u8& byField, s32 nMin, s32 nMax);
cPageBind BindText(u16 wId, std::string& strField, s32 nMax, u8 bDbcs);
// Combos keep their field when nothing is selected.
cPageBind BindCombo(u16 wId, u32& dwField, const char* const* lpItems);
cPageBind BindCombo(u16 wId, u32& dwField, const cNameTable& items);
cPageBind BindCombo(u16 wId, u32& dwField, const std::vector<std::string>& items);
// A combo whose choice i stores values[i].
cPageBind BindCombo(u16 wId, u32& dwField, const char* const* lpItems, const std::vector<s32>& values);
cPageBind BindButton(u16 wId);

class cAppliedSheet;

// Which messages of the sheet a page handles itself.
enum : u32 { kPageApplies = 1 };

class cBoundPage : public cSettingsPage {
public:
    cBoundPage(u16 wDlgId, u32 dwFlags, cWndBase* lpParent, cWndList* lpRegistry);
    ~cBoundPage() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

protected:
    // The page's table; once, before the window exists.
    void Bind(const std::vector<cPageBind>& binds);
    // The wrappers of the table attached to the page's controls.
    void AttachBound();
    cCtrlText* FindText(u16 wId);
    cCtrlCombo32* FindCombo(u16 wId);
    cAppliedSheet* Sheet() const;
    void NudgeRegistry() const;

    std::vector<cCtrlDesc<cCtrlCheck>> m_Checks;
    std::vector<cCtrlDesc<cCtrlCheckByte>> m_CheckBytes;
    std::vector<cCtrlDesc<cCtrlEditInt>> m_Edits;
    std::vector<cCtrlDesc<cCtrlEditByte>> m_EditBytes;
    std::vector<cCtrlDesc<cCtrlText>> m_Texts;
    std::vector<cCtrlDesc<cCtrlCombo32>> m_Combos;
    std::vector<cCtrlDesc<cCtrlPlain>> m_Buttons;

private:
    u32 m_dwFlags;
};
