#include "settings/system_page.h"

#include "app/system_page_rules.h"
#include "settings/system_wnd.h"

namespace {

cSysBind MakeBind(cSysBind::eType eKind, u16 wId, void* lpField, s32 nMin = 0, s32 nMax = 0, u16 wSpin = 0)
{
    cSysBind b;
    b.eKind = eKind;
    b.wId = wId;
    b.lpField = lpField;
    b.nMin = nMin;
    b.nMax = nMax;
    b.wSpin = wSpin;
    return b;
}

}  // namespace

cSysBind BindCheck(u16 wId, u32& dwField) { return MakeBind(cSysBind::kCheck, wId, &dwField); }
cSysBind BindCheck(u16 wId, u8& byField) { return MakeBind(cSysBind::kCheckByte, wId, &byField); }

cSysBind BindEdit(u16 wId, u16 wSpin, u32& dwField, s32 nMin, s32 nMax)
{
    return MakeBind(cSysBind::kEdit, wId, &dwField, nMin, nMax, wSpin);
}

cSysBind BindEdit(u16 wId, u16 wSpin, u8& byField, s32 nMin, s32 nMax)
{
    return MakeBind(cSysBind::kEditByte, wId, &byField, nMin, nMax, wSpin);
}

cSysBind BindText(u16 wId, std::string& strField, s32 nMax, u8 bDbcs)
{
    cSysBind b = MakeBind(cSysBind::kText, wId, &strField, 0, nMax);
    b.bDbcs = bDbcs;
    return b;
}

cSysBind BindCombo(u16 wId, u32& dwField, const char* const* lpItems)
{
    cSysBind b = MakeBind(cSysBind::kCombo, wId, &dwField);
    b.lpItems = lpItems;
    return b;
}

cSysBind BindCombo(u16 wId, u32& dwField, const cNameTable& items) { return BindCombo(wId, dwField, items.Data()); }

cSysBind BindCombo(u16 wId, u32& dwField, const std::vector<std::string>& items)
{
    cSysBind b = MakeBind(cSysBind::kCombo, wId, &dwField);
    b.lpItemList = &items;
    return b;
}

cSysBind BindButton(u16 wId) { return MakeBind(cSysBind::kButton, wId, nullptr); }

cSysPage::cSysPage(u16 wDlgId, int nPage, u32 dwFlags, cWndBase* lpParent, cWndList* lpRegistry)
    : cSettingsPage(wDlgId, lpParent, lpRegistry), m_nPage(nPage), m_dwFlags(dwFlags)
{
    const std::vector<cEnableRule> rules = SysPageRules(nPage);
    AddRules(rules.data(), rules.size());
}

cSysPage::~cSysPage()
{
    // The edits are subclassed: the window goes while they exist.
    if (m_hWnd) DestroyWindow(m_hWnd);
}

void cSysPage::Bind(const std::vector<cSysBind>& binds)
{
    for (const cSysBind& b : binds) {
        switch (b.eKind) {
        case cSysBind::kCheck:
            m_Checks.emplace_back();
            m_Checks.back().Set(b.wId, static_cast<int*>(b.lpField));
            break;
        case cSysBind::kCheckByte:
            m_CheckBytes.emplace_back();
            m_CheckBytes.back().Set(b.wId, static_cast<u8*>(b.lpField));
            break;
        case cSysBind::kEdit:
            m_Edits.emplace_back();
            m_Edits.back().Set(b.wId, static_cast<s32*>(b.lpField), b.nMin, b.nMax, b.wSpin, 1);
            break;
        case cSysBind::kEditByte:
            m_EditBytes.emplace_back();
            m_EditBytes.back().Set(b.wId, static_cast<u8*>(b.lpField), static_cast<u8>(b.nMin),
                                   static_cast<u8>(b.nMax), b.wSpin, 1);
            break;
        case cSysBind::kText:
            m_Texts.emplace_back();
            m_Texts.back().Set(b.wId, static_cast<std::string*>(b.lpField), static_cast<u32>(b.nMax), b.bDbcs);
            break;
        case cSysBind::kCombo:
            m_Combos.emplace_back();
            if (b.lpItemList) m_Combos.back().SetList(b.wId, static_cast<s32*>(b.lpField), b.lpItemList, 0);
            else m_Combos.back().Set(b.wId, static_cast<s32*>(b.lpField), b.lpItems, 0);
            m_Combos.back().KeepFieldWhenEmpty();
            break;
        case cSysBind::kButton:
            m_Buttons.emplace_back();
            m_Buttons.back().SetId(b.wId);
            break;
        }
    }
}

void cSysPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnInitDialog(wParam, lParam);
    CreateCtrls(m_Checks);
    CreateCtrls(m_CheckBytes);
    CreateCtrls(m_Edits);
    CreateCtrls(m_EditBytes);
    CreateCtrls(m_Texts);
    CreateCtrls(m_Combos);
    CreateCtrls(m_Buttons);
    FinishSetup();
    AfterSetup();
}

LRESULT cSysPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = cSettingsPage::WndProc(hWnd, uMsg, wParam, lParam);
    cSystemWnd* lpWnd = SystemWnd();
    if (uMsg == WM_NOTIFY && lpWnd) {
        const UINT nCode = reinterpret_cast<const NMHDR*>(lParam)->code;
        if (nCode == static_cast<UINT>(PSN_APPLY) || nCode == static_cast<UINT>(PSN_RESET)) NudgeRegistry();
        if (nCode == static_cast<UINT>(PSN_APPLY) && (m_dwFlags & kSysPageApplies)) {
            const bool bSaved = lpWnd->ApplyFrom(this);
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, bSaved ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE);
            return TRUE;
        }
        if (nCode == static_cast<UINT>(PSN_RESET)) lpWnd->Restore();
    } else if (uMsg == WM_DESTROY && lpWnd) {
        lpWnd->OnPageDestroyed();
    }
    if (m_bInitialized && m_hWnd && uMsg != WM_DESTROY && uMsg != WM_NCDESTROY) Draw();
    return lResult;
}

void cSysPage::NudgeRegistry() const
{
    // The registry finishes a closed sheet as messages pass; a sheet closed
    // by a message sent from elsewhere leaves none in the queue.
    cWndBase* lpOwner = GetParentObject();
    if (lpOwner && lpOwner->GetHwnd()) PostMessageA(lpOwner->GetHwnd(), WM_NULL, 0, 0);
}

cSystemWnd* cSysPage::SystemWnd() const { return dynamic_cast<cSystemWnd*>(GetHostGroup()); }

cCtrlText* cSysPage::FindText(u16 wId) { return FindCtrl(m_Texts, wId); }
cCtrlCombo32* cSysPage::FindCombo(u16 wId) { return FindCtrl(m_Combos, wId); }
