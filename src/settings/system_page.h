#pragma once
// The base of the system settings pages. Each page lists its bound controls
// as one table of cSysBind rows (control, field, kind, limits); the base
// turns the table into the control wrappers, attaches them at set-up and
// takes the page's enable rules. Pages that handle the sheet's Apply commit
// the whole window (once per Apply); Cancel and the close box put the
// system data back as it was at the last Apply.
#include <string>
#include <vector>

#include "controls/ctrl_check.h"
#include "controls/ctrl_combo.h"
#include "controls/ctrl_edit_val.h"
#include "controls/ctrl_text.h"
#include "flow/name_table.h"
#include "framework/settings_page.h"

class cSystemWnd;

// One bound control of a page.
struct cSysBind {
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
};

cSysBind BindCheck(u16 wId, u32& dwField);
cSysBind BindCheck(u16 wId, u8& byField);
cSysBind BindEdit(u16 wId, u16 wSpin, u32& dwField, s32 nMin, s32 nMax);
cSysBind BindEdit(u16 wId, u16 wSpin, u8& byField, s32 nMin, s32 nMax);
cSysBind BindText(u16 wId, std::string& strField, s32 nMax, u8 bDbcs);
// Combos keep their field when nothing is selected.
cSysBind BindCombo(u16 wId, u32& dwField, const char* const* lpItems);
cSysBind BindCombo(u16 wId, u32& dwField, const cNameTable& items);
cSysBind BindCombo(u16 wId, u32& dwField, const std::vector<std::string>& items);
cSysBind BindButton(u16 wId);

// Which messages of the sheet a page handles itself.
enum : u32 { kSysPageApplies = 1 };

class cSysPage : public cSettingsPage {
public:
    // nPage 1 to 10.
    cSysPage(u16 wDlgId, int nPage, u32 dwFlags, cWndBase* lpParent, cWndList* lpRegistry);
    ~cSysPage() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    int PageNumber() const { return m_nPage; }

protected:
    // The page's table; once, before the window exists.
    void Bind(const std::vector<cSysBind>& binds);
    // After the controls are attached and filled.
    virtual void AfterSetup() {}
    // The drawing hook, after every handled message.
    virtual void Draw() {}
    cSystemWnd* SystemWnd() const;
    void NudgeRegistry() const;
    cCtrlText* FindText(u16 wId);
    cCtrlCombo32* FindCombo(u16 wId);

private:
    int m_nPage;
    u32 m_dwFlags;
    std::vector<cCtrlDesc<cCtrlCheck>> m_Checks;
    std::vector<cCtrlDesc<cCtrlCheckByte>> m_CheckBytes;
    std::vector<cCtrlDesc<cCtrlEditInt>> m_Edits;
    std::vector<cCtrlDesc<cCtrlEditByte>> m_EditBytes;
    std::vector<cCtrlDesc<cCtrlText>> m_Texts;
    std::vector<cCtrlDesc<cCtrlCombo32>> m_Combos;
    std::vector<cCtrlDesc<cCtrlPlain>> m_Buttons;
};
