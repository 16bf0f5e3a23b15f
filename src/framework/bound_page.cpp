/*
 * Builds cPageBind descriptors that tie a dialog control id to a data field, and turns a list of
 * them into typed control objects on a settings page. Bind runs first and files each descriptor
 * into the vector for its kind; AttachBound then creates the controls from those vectors. WndProc
 * lets the base page handle each message first, then passes the property sheet's Apply and Reset
 * notifications to the owning cAppliedSheet and tells it when a page window is destroyed.
 */
#include "framework/bound_page.h"

#include "framework/applied_sheet.h"

namespace {

// Range and spin stay 0 when unused; the text and combo kinds set their extra fields after this
// returns.
cPageBind MakeBind(cPageBind::eType eKind, u16 wId, void* lpField, s32 nMin = 0, s32 nMax = 0, u16 wSpin = 0)
{
    cPageBind b;
    b.eKind = eKind;
    b.wId = wId;
    b.lpField = lpField;
    b.nMin = nMin;
    b.nMax = nMax;
    b.wSpin = wSpin;
    return b;
}

}  // namespace

cPageBind BindCheck(u16 wId, u32& dwField) { return MakeBind(cPageBind::kCheck, wId, &dwField); }
cPageBind BindCheck(u16 wId, u8& byField) { return MakeBind(cPageBind::kCheckByte, wId, &byField); }

cPageBind BindEdit(u16 wId, u16 wSpin, u32& dwField, s32 nMin, s32 nMax)
{
    return MakeBind(cPageBind::kEdit, wId, &dwField, nMin, nMax, wSpin);
}

cPageBind BindEdit(u16 wId, u16 wSpin, u8& byField, s32 nMin, s32 nMax)
{
    return MakeBind(cPageBind::kEditByte, wId, &byField, nMin, nMax, wSpin);
}

cPageBind BindText(u16 wId, std::string& strField, s32 nMax, u8 bDbcs)
{
    cPageBind b = MakeBind(cPageBind::kText, wId, &strField, 0, nMax);
    b.bDbcs = bDbcs;
    return b;
}

cPageBind BindCombo(u16 wId, u32& dwField, const char* const* lpItems)
{
    cPageBind b = MakeBind(cPageBind::kCombo, wId, &dwField);
    b.lpItems = lpItems;
    return b;
}

cPageBind BindCombo(u16 wId, u32& dwField, const cNameTable& items) { return BindCombo(wId, dwField, items.Data()); }

cPageBind BindCombo(u16 wId, u32& dwField, const std::vector<std::string>& items)
{
    cPageBind b = MakeBind(cPageBind::kCombo, wId, &dwField);
    b.lpItemList = &items;
    return b;
}

cPageBind BindCombo(u16 wId, u32& dwField, const char* const* lpItems, const std::vector<s32>& values)
{
    cPageBind b = BindCombo(wId, dwField, lpItems);
    b.lpValues = &values;
    return b;
}

cPageBind BindButton(u16 wId) { return MakeBind(cPageBind::kButton, wId, nullptr); }

cBoundPage::cBoundPage(u16 wDlgId, u32 dwFlags, cWndBase* lpParent, cWndList* lpRegistry)
    : cSettingsPage(wDlgId, lpParent, lpRegistry), m_dwFlags(dwFlags)
{
}

cBoundPage::~cBoundPage()
{
    // The edits are subclassed: the window goes while they exist.
    if (m_hWnd) DestroyWindow(m_hWnd);
}

void cBoundPage::Bind(const std::vector<cPageBind>& binds)
{
    for (const cPageBind& b : binds) {
        switch (b.eKind) {
        case cPageBind::kCheck:
            m_Checks.emplace_back();
            // Each kind casts lpField back to the pointer type its control's Set takes.
            m_Checks.back().Set(b.wId, static_cast<int*>(b.lpField));
            break;
        case cPageBind::kCheckByte:
            m_CheckBytes.emplace_back();
            m_CheckBytes.back().Set(b.wId, static_cast<u8*>(b.lpField));
            break;
        case cPageBind::kEdit:
            m_Edits.emplace_back();
            m_Edits.back().Set(b.wId, static_cast<s32*>(b.lpField), b.nMin, b.nMax, b.wSpin, 1);
            break;
        case cPageBind::kEditByte:
            m_EditBytes.emplace_back();
            m_EditBytes.back().Set(b.wId, static_cast<u8*>(b.lpField), static_cast<u8>(b.nMin),
                                   static_cast<u8>(b.nMax), b.wSpin, 1);
            break;
        case cPageBind::kText:
            m_Texts.emplace_back();
            m_Texts.back().Set(b.wId, static_cast<std::string*>(b.lpField), static_cast<u32>(b.nMax), b.bDbcs);
            break;
        case cPageBind::kCombo:
            m_Combos.emplace_back();
            // A string-vector list takes precedence over a plain item array. A value table is
            // attached when given, and KeepFieldWhenEmpty is set on every combo.
            if (b.lpItemList) m_Combos.back().SetList(b.wId, static_cast<s32*>(b.lpField), b.lpItemList, 0);
            else m_Combos.back().Set(b.wId, static_cast<s32*>(b.lpField), b.lpItems, 0);
            if (b.lpValues) m_Combos.back().SetTable(b.lpValues);
            m_Combos.back().KeepFieldWhenEmpty();
            break;
        case cPageBind::kButton:
            m_Buttons.emplace_back();
            m_Buttons.back().SetId(b.wId);
            break;
        }
    }
}

void cBoundPage::AttachBound()
{
    // Controls are created kind by kind in this order, not in the order Bind received them.
    CreateCtrls(m_Checks);
    CreateCtrls(m_CheckBytes);
    CreateCtrls(m_Edits);
    CreateCtrls(m_EditBytes);
    CreateCtrls(m_Texts);
    CreateCtrls(m_Combos);
    CreateCtrls(m_Buttons);
}

cCtrlText* cBoundPage::FindText(u16 wId) { return FindCtrl(m_Texts, wId); }
cCtrlCombo32* cBoundPage::FindCombo(u16 wId) { return FindCtrl(m_Combos, wId); }

LRESULT cBoundPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base page handles the message first; its result is returned unless Apply is answered
    // here.
    const LRESULT lResult = cSettingsPage::WndProc(hWnd, uMsg, wParam, lParam);
    cAppliedSheet* lpSheet = Sheet();
    if (uMsg == WM_NOTIFY && lpSheet) {
        const UINT nCode = reinterpret_cast<const NMHDR*>(lParam)->code;
        // Apply and Reset both post a null message to the owner so that the registry can finish a
        // closed sheet.
        if (nCode == static_cast<UINT>(PSN_APPLY) || nCode == static_cast<UINT>(PSN_RESET)) NudgeRegistry();
        // Only a page flagged kPageApplies commits, and ApplyFrom leaves the work to the first
        // shown page. A failed save answers PSNRET_INVALID_NOCHANGEPAGE, which keeps the sheet
        // open.
        if (nCode == static_cast<UINT>(PSN_APPLY) && (m_dwFlags & kPageApplies)) {
            const bool bSaved = lpSheet->ApplyFrom(this);
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, bSaved ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE);
            return TRUE;
        }
        // Reset (Cancel or the close box) puts back the data kept from the opening or the last
        // Apply.
        if (nCode == static_cast<UINT>(PSN_RESET)) lpSheet->Restore();
    } else if (uMsg == WM_DESTROY && lpSheet) {
        // Every page reports its destruction; the sheet decides which report counts.
        lpSheet->OnPageDestroyed();
    }
    return lResult;
}

void cBoundPage::NudgeRegistry() const
{
    // The registry finishes a closed sheet as messages pass; a sheet closed
    // by a message sent from elsewhere leaves none in the queue.
    cWndBase* lpOwner = GetParentObject();
    if (lpOwner && lpOwner->GetHwnd()) PostMessageA(lpOwner->GetHwnd(), WM_NULL, 0, 0);
}

// Null when the hosting group is not a cAppliedSheet, which turns off all the sheet handling in
// WndProc.
cAppliedSheet* cBoundPage::Sheet() const { return dynamic_cast<cAppliedSheet*>(GetHostGroup()); }
