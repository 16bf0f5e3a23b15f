/*
 * Provides the shared behaviour of every entry editor page. Inherit checks each grey a row of
 * controls and copy values from a source, an optional condition list supports clipboard,
 * accelerators and a popup menu, and Prev and Next step through entries. Derived pages supply the
 * data binding (Flags, SetUpCtrls, RunHandlers, ApplyInheritance, StepEntry, Share and
 * DrawPreviews). The base class fixes the order in which controls are loaded, enabled and greyed
 * on init, on step and on activation. Leaving a page stores and shares its data, only page 0
 * writes back on apply, and page 0's destruction runs the host's after-edit callback.
 */
#include "entry_editors/entry_page.h"

#include <algorithm>

#include "app/fatal.h"
#include "app/host.h"
#include "app/str_util.h"
#include "command_editor/cond_dlg.h"
#include "data/entry_names.h"
#include "entry_editors/entry_host.h"
#include "flow/cond_row_text.h"
#include "framework/wnd_list.h"
#include "stage_editor/engine/edit_state.h"

namespace {

// The condition list's accelerator table and popup menu with their
// commands (cut, copy, paste, insert, delete).
constexpr u16 kCondAccel = 108;
constexpr u16 kCondMenu = 115;
constexpr u16 kAccelCut = 40009, kAccelCopy = 40001, kAccelPaste = 40007, kAccelInsert = 40033,
              kAccelDelete = 40032;
constexpr u16 kMenuCut = 40038, kMenuCopy = 40039, kMenuPaste = 40040, kMenuInsert = 40042, kMenuDelete = 40043;
// This is the condition kind that PasteRefused looks for in the clipboard.
constexpr u8 kDistanceKind = 7;

}  // namespace

cEntryPage::cEntryPage(u16 wDlgId, cEntryHost& host, size_t nPage)
    : cDlgBase(wDlgId, host.GetOwner(), kModePage, &g_WndList), m_Host(host), m_nPage(nPage), m_nKind(host.EditKind())
{
    const std::vector<std::string> all = g_InheritKindNames.List();
    // The inherit kind rows are cut to the count the edit mode allows, and never go past the names
    // that exist.
    m_vInheritKindRows.assign(all.begin(), all.begin() + std::min<size_t>(InheritKindRows(m_nKind), all.size()));
    for (u16 wId : {kIdPrev, kIdNext, kIdIndex}) {
        m_Plains.emplace_back();
        m_Plains.back().SetId(wId);
    }
}

cEntryPage::~cEntryPage()
{
    // The wrappers subclass their controls: the window goes while they exist.
    if (m_hWnd && IsWindow(m_hWnd)) DestroyWindow(m_hWnd);
}

void cEntryPage::SetInheritRows(const cInheritRow* lpRows, size_t nRows, size_t nFirstFlag)
{
    m_lpRows = lpRows;
    m_nRows = nRows;
    m_nFirstFlag = nFirstFlag;
    // m_lpRows is assigned above, before this loop, because CheckId reads it to find each row's
    // check id.
    m_Checks.resize(nRows);
    for (size_t i = 0; i < nRows; ++i) m_Checks[i].SetId(CheckId(i));
}

void cEntryPage::BindCondList(cCondItems* lpConds, u32 nDistance, bool bRefuseDistance)
{
    m_nDistance = nDistance;
    m_bRefuseDistance = bRefuseDistance;
    m_CondList.resize(1);
    // Extended selection: cut, copy, delete and "削除" take every selected row.
    m_CondList[0].Set(
        kIdCondList, nullptr, lpConds, nullptr, 1,
        [](std::string& out, int nRow, const cCondItem* lpCond) {
            if (lpCond) ConditionRowText(out, nRow, *lpCond);
        },
        1, 0, static_cast<s32>(kMaxConditions), 0, 1, 0);
    for (u16 wId : {kIdCondInsert, kIdCondEdit, kIdCondDelete}) {
        m_Plains.emplace_back();
        m_Plains.back().SetId(wId);
    }
}

void cEntryPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnInitDialog(wParam, lParam);
    CreateCtrls(m_Plains);
    CreateCtrls(m_Checks);
    for (auto& picture : m_Pictures) AddPicture(picture);
    // The condition list is set up only on pages that called BindCondList. Its clipboard starts
    // from the edit state's copy, which WM_DESTROY writes back.
    if (cCtrlList<cCondItem>* lpList = CondList()) {
        CreateList(m_CondList[0]);
        lpList->SetAccelIds(kCondAccel, kAccelCut, kAccelCopy, kAccelPaste, 0, kAccelInsert, 0, kAccelDelete);
        lpList->SetPopupMenu(kCondMenu, kMenuCut, kMenuCopy, kMenuPaste, 0, kMenuInsert, 0, kMenuDelete);
        lpList->SetClipboard(g_EditState.m_vecCondClip);
    }
    SetUpCtrls();
    // In edit modes where the inherit source is fixed, both inherit combos stay disabled.
    if (HasInheritCombo() && InheritComboFixed(m_nKind)) {
        EnableCtrl(kIdInheritKind, false);
        EnableCtrl(kIdInheritIndex, false);
    }
    ShowIndex();
    LoadCtrls();
    // m_bInitialized is still 0 during this setup, so notifications raised while the controls load
    // are ignored by OnCommand.
    if (cCtrlList<cCondItem>* lpList = CondList()) lpList->SetCurSel(0, 0);
    EnableGroups();
    EnableChecksBySource();
    // RunHandlers comes after EnableGroups and EnableChecksBySource, so a page's own greying
    // overrides theirs.
    RunHandlers();
    // The flag is set before DrawPreviews, because derived pages skip drawing while it is 0.
    m_bInitialized = 1;
    DrawPreviews();
}

void cEntryPage::LoadCtrls()
{
    // Ranges are set before the values are loaded, so each value is shown against the current
    // entry's ranges.
    SetDataRanges();
    DataToCtrls();
    std::vector<u8>& flags = Flags();
    for (size_t i = 0; i < m_nRows; ++i)
        CheckDlgButton(m_hWnd, CheckId(i), flags[m_nFirstFlag + i] ? BST_CHECKED : BST_UNCHECKED);
    if (cCtrlList<cCondItem>* lpList = CondList()) lpList->FillRows();
}

void cEntryPage::StoreCtrls()
{
    // A page whose window was never created keeps its data untouched.
    if (!m_hWnd) return;
    CtrlsToData();
    std::vector<u8>& flags = Flags();
    for (size_t i = 0; i < m_nRows; ++i)
        flags[m_nFirstFlag + i] = IsChecked(CheckId(i)) ? 1 : 0;
}

void cEntryPage::SyncInheritance()
{
    // Storing first lets ApplyInheritance see the current edits and checks, and the reload then
    // shows the inherited values.
    StoreCtrls();
    ApplyInheritance();
    LoadCtrls();
}

u16 cEntryPage::CheckId(size_t i) const { return InheritCheckId(m_lpRows, i); }

size_t cEntryPage::RowOfCheck(u16 wId) const
{
    for (size_t i = 0; i < m_nRows; ++i)
        if (CheckId(i) == wId) return i;
    // m_nRows is returned when the id is not found, so callers test the result against m_nRows.
    return m_nRows;
}

void cEntryPage::EnableChecksBySource()
{
    // A page without the inherit combo: its checks are for an entry that
    // inherits from somewhere.
    if (!m_hWnd || HasInheritCombo()) return;
    // A zero source means the entry inherits from nothing, and every inherit check is disabled.
    const bool bSource = InheritSource() != 0;
    for (size_t i = 0; i < m_nRows; ++i) EnableCtrl(CheckId(i), bSource);
}

void cEntryPage::GreyByControl(const cKindGroup* lpGroups, size_t nGroups, s32 nControl)
{
    for (size_t g = 0; g < nGroups; ++g) {
        // ControlKindGrey decides from the row's inherit check and the control kind. When it
        // returns Leave, the group's controls keep their current state, and zero ids in a group
        // are skipped.
        const eKindGrey eGrey = ControlKindGrey(IsChecked(CheckId(lpGroups[g].nRow)), nControl);
        if (eGrey == eKindGrey::Leave) continue;
        for (u16 wId : lpGroups[g].awIds)
            if (wId) EnableCtrl(wId, eGrey == eKindGrey::Enable);
    }
}

void cEntryPage::EnableMarkRow(u16 wCombo, u16 wNumber, u16 wPicker)
{
    // When the combo itself is disabled, the number and picker keep the state set by whoever
    // disabled it.
    if (!IsWindowEnabled(GetDlgItem(m_hWnd, wCombo))) return;
    // CB_GETCURSEL returns CB_ERR, which is negative, when nothing is selected, so both the first
    // row and no selection disable the number and picker.
    const bool bShown = ComboPos(wCombo) > 0;
    EnableCtrl(wNumber, bShown);
    EnableCtrl(wPicker, bShown);
}

int cEntryPage::ComboPos(u16 wId) const
{
    return static_cast<int>(SendDlgItemMessageA(m_hWnd, wId, CB_GETCURSEL, 0, 0));
}

bool cEntryPage::IsChecked(u16 wId) const { return IsDlgButtonChecked(m_hWnd, wId) == BST_CHECKED; }

void cEntryPage::EnableCtrl(u16 wId, bool bEnable)
{
    // A wrapper is preferred so that its own enabled state follows. The raw dialog item is used
    // only when no wrapper has this id.
    for (cCtrl* lpCtrl : m_Ctrls)
        if (lpCtrl->GetId() == wId) {
            lpCtrl->Enable(bEnable ? TRUE : FALSE);
            return;
        }
    if (HWND hItem = GetDlgItem(m_hWnd, wId)) EnableWindow(hItem, bEnable ? TRUE : FALSE);
}

void cEntryPage::EnableGroup(size_t i)
{
    if (i >= m_nRows) return;
    // A checked row takes its values from the source, so its controls are disabled. The id list
    // ends at the first zero.
    const bool bEnable = !IsChecked(CheckId(i));
    for (u16 wId : m_lpRows[i].awIds) {
        if (!wId) break;
        EnableCtrl(wId, bEnable);
    }
}

void cEntryPage::EnableGroups()
{
    for (size_t i = 0; i < m_nRows; ++i) EnableGroup(i);
}

void cEntryPage::OnInheritKind(int nPos)
{
    // Combo positions 1 and 2 pick a source. Any other position clears every inherit check and the
    // whole flag vector, not only this page's slice.
    const bool bSource = nPos == 1 || nPos == 2;
    EnableCtrl(kIdInheritIndex, bSource && !InheritComboFixed(m_nKind));
    for (size_t i = 0; i < m_nRows; ++i) EnableCtrl(CheckId(i), bSource);
    if (bSource) {
        FillInheritNames(nPos);
    } else {
        for (size_t i = 0; i < m_nRows; ++i) CheckDlgButton(m_hWnd, CheckId(i), BST_UNCHECKED);
        std::vector<u8>& flags = Flags();
        std::fill(flags.begin(), flags.end(), 0);
        EnableGroups();
    }
    // The page is resynced on both branches, so the controls show the entry as it now inherits.
    SyncInheritance();
}

void cEntryPage::ShowIndex()
{
    const bool bStepping = HasStepping(m_nKind);
    for (u16 wId : {kIdPrev, kIdNext, kIdIndex})
        if (HWND hItem = GetDlgItem(m_hWnd, wId)) ShowWindow(hItem, bStepping ? SW_SHOW : SW_HIDE);
    std::string strIndex;
    // For example, a palette index of 12 shows "No.12". The label is written only in modes that
    // step through entries.
    if (bStepping) SetDlgItemTextA(m_hWnd, kIdIndex, StrFormat(strIndex, "No.%d", g_EditState.m_nPaletteIndex).c_str());
}

void cEntryPage::NotifyChanged()
{
    // PSM_CHANGED tells the parent sheet that this page has unsaved edits.
    if (m_hWnd) SendMessageA(GetParent(m_hWnd), PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void cEntryPage::RedrawLists() { Refresh(); }

void cEntryPage::Step(s32 nStep)
{
    // The current entry's edits are stored before stepping, so they are not lost. When StepEntry
    // fails, the page is left exactly as it was.
    StoreCtrls();
    if (!StepEntry(nStep)) return;
    AfterStep();
    LoadCtrls();
    // After a step, the selection goes back to the first row of the new entry's conditions.
    if (cCtrlList<cCondItem>* lpList = CondList()) lpList->SetSingleSel(0, 0);
    EnableGroups();
    EnableChecksBySource();
    RunHandlers();
    ShowIndex();
    DrawPreviews();
}

cCondEditCtx cEntryPage::CondCtx()
{
    cCondEditCtx ctx;
    ctx.m_bDistanceOk = m_nDistance;
    // Conditions may refer to the entry itself as subject only in the chara window.
    ctx.m_bSelfSubject = m_Host.Window() == kEntryWndChara ? 1 : 0;
    ctx.m_lpAnchor = CondList();
    ctx.m_lpHost = this;
    return ctx;
}

void cEntryPage::InsertCondition()
{
    cCtrlList<cCondItem>& list = m_CondList[0];
    cCondItems& items = *static_cast<const cListBinding<cCondItem>&>(m_CondList[0]).lpSetupWork;
    if (items.size() >= kMaxConditions) {
        Host().Beep();
        return;
    }
    // Before the current row; on the separator row, at the end.
    const int nRow = std::max(list.GetCurSel(), 0);
    // The cursor row is -1 when nothing is selected and becomes 0. Clamping to size turns the
    // separator row into an append; with 3 items and the cursor on row 3, nAt is 3.
    const size_t nAt = std::min(static_cast<size_t>(nRow), items.size());
    if (InsertCondInList(items, nAt, this, CondCtx())) {
        list.FillRows();
        list.SetSingleSel(static_cast<int>(nAt) + 1, 0);
    }
}

bool cEntryPage::PasteRefused(u16 wId)
{
    if (!m_bRefuseDistance || (wId != kAccelPaste && wId != kMenuPaste)) return false;
    const std::vector<cCondItem>& clip = m_CondList[0].GetClipboard();
    // The whole paste is refused when any clipboard item is a distance condition, not just those
    // items.
    if (std::none_of(clip.begin(), clip.end(), [](const cCondItem& c) { return c.m_nKind == kDistanceKind; }))
        return false;
    MesBox("「距離条件」の貼り付けはできません！");
    return true;
}

bool cEntryPage::OnCondCommand(u16 wId, u16 wCode)
{
    cCtrlList<cCondItem>* lpList = CondList();
    if (!lpList) return false;
    // A HIWORD of 0 comes from a menu and 1 from an accelerator, following the WM_COMMAND
    // convention.
    const bool bKeyOrMenu = wCode == 0 || wCode == 1;
    if ((wId == kIdCondInsert && wCode == BN_CLICKED) || (bKeyOrMenu && (wId == kAccelInsert || wId == kMenuInsert))) {
        InsertCondition();
        return true;
    }
    if ((wId == kIdCondEdit && wCode == BN_CLICKED) || (wId == kIdCondList && wCode == LBN_DBLCLK)) {
        const int nRow = lpList->GetCurIndex();
        cCondItems& items = *static_cast<const cListBinding<cCondItem>&>(m_CondList[0]).lpSetupWork;
        if (nRow >= 0 && EditCondInList(items, static_cast<size_t>(nRow), this, CondCtx())) lpList->FillRows();
        return true;
    }
    if (wId == kIdCondDelete && wCode == BN_CLICKED) {
        lpList->Delete(-1, 0);
        return true;
    }
    // List notifications other than selection change and double-click are swallowed here, so they
    // never reach OnPageCommand.
    if (wId == kIdCondList) {
        if (wCode == LBN_SELCHANGE) lpList->OnSelChange();
        return true;
    }
    // Only menu and accelerator commands go on to the list's clipboard handlers.
    if (!bKeyOrMenu) return false;
    if (PasteRefused(wId)) return true;
    return lpList->OnAccelCommand(wId) || lpList->OnMenuCommand(wId);
}

void cEntryPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnCommand(wParam, lParam);
    // The base handler can destroy the window, so nothing more runs once m_hWnd has gone.
    if (!m_hWnd) return;
    if (m_bInitialized) {
        const u16 wId = LOWORD(wParam);
        const u16 wCode = HIWORD(wParam);
        if (OnCondCommand(wId, wCode)) {
        } else if (wCode == BN_CLICKED && RowOfCheck(wId) < m_nRows) {
            // Checking a row pulls the source's values in at once. Unchecking keeps the current
            // values and re-enables the row for editing.
            if (IsChecked(wId)) SyncInheritance();
            EnableGroup(RowOfCheck(wId));
            RunHandlers();
        } else {
            OnPageCommand(wParam);
        }
        DrawPreviews();
    }
    Refresh();
    // Programmatic updates and focus notifications are not treated as edits, so loading a page or
    // moving focus doesn't mark the sheet changed.
    if (m_bInitialized && !IsUpdating() && !IsFocusNotice(wParam, lParam)) NotifyChanged();
}

void cEntryPage::OnSetActive()
{
    // The data is reloaded because the page that was left shared its data in PSN_KILLACTIVE, and
    // that may have changed fields this page shows.
    LoadCtrls();
    EnableGroups();
    EnableChecksBySource();
    RunHandlers();
    ShowIndex();
    DrawPreviews();
}

void cEntryPage::OnNotify(const NMHDR& hdr)
{
    switch (hdr.code) {
    case PSN_SETACTIVE:
        if (m_bInitialized) OnSetActive();
        break;
    case PSN_KILLACTIVE:
        StoreCtrls();
        Share();
        // A FALSE result lets the sheet leave this page; StoreCtrls has no way to block it.
        SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, FALSE);
        break;
    case PSN_APPLY:
        // The first page writes back for the sheet: the page that was
        // current has shared its copy as it was left; no other page's
        // controls are read.
        if (m_nPage != 0) break;
        m_Host.RememberPage();
        WriteBack();
        break;
    case PSN_RESET:
        if (m_nPage == 0) m_Host.RememberPage();
        break;
    default:
        break;
    }
}

LRESULT cEntryPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CONTEXTMENU && CondList() && reinterpret_cast<HWND>(wParam) == CondList()->GetHwnd()) {
        // The coordinates are cast through s16 so that negative screen positions, such as those on
        // monitors left of or above the primary one, keep their sign.
        POINT pt{static_cast<s16>(LOWORD(lParam)), static_cast<s16>(HIWORD(lParam))};
        CondList()->OnListRightClick(pt);
        return 1;
    }
    if (uMsg == WM_DESTROY) {
        // This runs before DefaultProc, while the list and its clipboard still exist. Clearing
        // m_bInitialized stops later commands and draws from touching controls that are going
        // away.
        if (CondList()) g_EditState.m_vecCondClip = CondList()->GetClipboard();
        m_bInitialized = 0;
    }
    const LRESULT lResult = DefaultProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_NOTIFY:
        if (lParam) OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
        break;
    case WM_DESTROY:
        // Only the first page's destruction runs the callback, and AfterEdit runs it at most once.
        if (m_nPage == 0) m_Host.AfterEdit();
        break;
    case WM_CLOSE:
        Close(0);
        break;
    default:
        break;
    }
    return lResult;
}

void cEntryPage::OnDraw()
{
    // Drawing waits for OnInitDialog, which then draws the first time itself.
    if (m_bInitialized) DrawPreviews();
}
