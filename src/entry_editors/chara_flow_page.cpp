/*
 * Edits a chara's flows: a list of flows, each with basic conditions, key conditions, commands and
 * its own fields. As page 4 of the chara sheet, the page works on that page's copy of the chara in
 * place. As a modal dialog started by RunFlowDialog, it works on m_DialogFlows and copies them to
 * the target only on OK. m_Edit holds the selected flow; the three inner lists and the bound
 * controls point into it. StoreRecord and StoreFields write it back to the flow vector, and
 * LoadPage and LoadRecord read it out. Each list's clipboard starts from, and on destroy returns
 * to, g_EditState.
 */
#include "entry_editors/chara_flow_page.h"

#include <algorithm>

#include "app/host.h"
#include "app/str_util.h"
#include "command_editor/cmd_list_edit.h"
#include "command_editor/cond_dlg.h"
#include "command_editor/key_cond_dlg.h"
#include "entry_editors/chara_data_wnd.h"
#include "entry_editors/rules/flow_page_rules.h"
#include "flow/cond_row_text.h"
#include "flow/option_names.h"
#include "framework/wnd_list.h"
#include "stage_editor/engine/edit_state.h"
#include "stage_editor/icon_painter.h"

namespace {

// The flows list keeps at most kMaxFlows rows and the key condition list at most kMaxKeyConds; the
// memo is bound with a limit of kMemoLimit.
constexpr u32 kMemoLimit = 200;
constexpr s32 kMaxFlows = 999;
constexpr s32 kMaxKeyConds = 99;
constexpr u32 kFlowSet = 0;

// The accelerator tables and popup menus of the four lists, with their
// commands (cut, copy, paste, insert, delete). The flows list inserts
// through the list itself; the others' inserts are the page's.
struct cListIds {
    u16 wAccel, wCut, wCopy, wPaste, wInsert, wDelete;
    u16 wMenu, wMenuCut, wMenuCopy, wMenuPaste, wMenuInsert, wMenuDelete;
};
// The fields follow cListIds: the accelerator table, its five commands, then the popup menu and
// its five commands.
constexpr cListIds kFlowIds = {108, 40009, 40001, 40007, 40033, 40032, 115, 40038, 40039, 40040, 40042, 40043};
constexpr cListIds kCondIds = {110, 40019, 40012, 40017, 40034, 40035, 116, 40103, 40104, 40105, 40106, 40107};
constexpr cListIds kKeyIds = {109, 40029, 40022, 40027, 40036, 40037, 117, 40108, 40109, 40110, 40111, 40112};
constexpr cListIds kCmdIds = {112, 40098, 40091, 40096, 40101, 40102, 177, 40115, 40116, 40117, 40119, 40120};

template <class T>
void SetUpList(cCtrlList<T>& list, const cListIds& ids, bool bListInserts, const std::vector<T>& clip)
{
    // A list that doesn't insert by itself is given 0 for insert, and OnListCommand routes that
    // insert to the page's dialog.
    const u16 wInsert = bListInserts ? ids.wInsert : 0;
    const u16 wMenuInsert = bListInserts ? ids.wMenuInsert : 0;
    list.SetAccelIds(ids.wAccel, ids.wCut, ids.wCopy, ids.wPaste, 0, wInsert, 0, ids.wDelete);
    list.SetPopupMenu(ids.wMenu, ids.wMenuCut, ids.wMenuCopy, ids.wMenuPaste, 0, wMenuInsert, 0, ids.wMenuDelete);
    // Each list starts with the clipboard kept in g_EditState, so cut rows outlive a closed page.
    list.SetClipboard(clip);
}

bool IsPaste(const cListIds& ids, u16 wId) { return wId == ids.wPaste || wId == ids.wMenuPaste; }
bool IsInsert(const cListIds& ids, u16 wId) { return wId == ids.wInsert || wId == ids.wMenuInsert; }
// True for any of the list's ten commands, whether from a key or from the menu.
bool IsListOp(const cListIds& ids, u16 wId)
{
    for (u16 w : {ids.wCut, ids.wCopy, ids.wPaste, ids.wInsert, ids.wDelete, ids.wMenuCut, ids.wMenuCopy,
                  ids.wMenuPaste, ids.wMenuInsert, ids.wMenuDelete})
        if (w == wId) return true;
    return false;
}

}  // namespace

cCharaFlowPage::cCharaFlowPage(cCharaDataWnd& host, size_t nPage)
    : cDlgBase(kDlgId, host.GetOwner(), kModePage, &g_WndList),
      m_lpHost(&host),
      m_nPage(nPage),
      m_lpChara(&host.Edit().Page(nPage))
{
    // BindCtrls reads flow 0, so the chara's flow list must not be empty by the time it runs.
    GiveOneFlow(*m_lpChara);
    m_lpFlows = &m_lpChara->m_vFlow;
    BindCtrls();
}

cCharaFlowPage::cCharaFlowPage(cWndBase* lpParent, cFlows& flows, u32 nOperation, u32 nFlowId)
    : cDlgBase(kDlgId, lpParent, kModeModal, &g_WndList), m_DialogFlows(flows), m_lpTarget(&flows),
      m_nOperation(nOperation)
{
    // An empty vector is given one flow, so BindCtrls can read flow 0.
    if (m_DialogFlows.empty()) m_DialogFlows.resize(1);
    // The flow a change applies to carries the ID chosen for it.
    if (m_nOperation == kOperationChange) m_DialogFlows[0].m_nGroup = static_cast<u8>(nFlowId);
    m_lpFlows = &m_DialogFlows;
    BindCtrls();
}

cCharaFlowPage::~cCharaFlowPage()
{
    if (m_hWnd && IsWindow(m_hWnd)) DestroyWindow(m_hWnd);
}

void cCharaFlowPage::BindCtrls()
{
    // m_Edit starts as flow 0. The flow list treats it as its record, and every other list and
    // control below binds to m_Edit's own fields.
    m_Edit = (*m_lpFlows)[0];
    m_FlowList.resize(1);
    m_FlowList[0].Set(
        kIdFlows, nullptr, m_lpFlows, &m_Edit, 1,
        [](std::string& out, int, const cEdFlow* lpFlow) {
            if (lpFlow) FlowRowText(out, *lpFlow);
        },
        1, 1, kMaxFlows, 0, 1, 0);
    m_CondList.resize(1);
    m_CondList[0].Set(
        kIdConds, nullptr, &m_Edit.m_Conds, nullptr, 1,
        [](std::string& out, int nRow, const cCondItem* lpCond) {
            if (lpCond) ConditionRowText(out, nRow, *lpCond);
        },
        1, 0, static_cast<s32>(kMaxConditions), 0, 1, 0);
    m_KeyList.resize(1);
    m_KeyList[0].Set(
        kIdKeyConds, nullptr, &m_Edit.m_KeyConds, nullptr, 1,
        [](std::string& out, int, const cEdKeyCond* lpCond) {
            if (lpCond) KeyCondRowText(out, *lpCond);
        },
        1, 0, kMaxKeyConds, 0, 1, 0);
    m_CmdList.resize(1);
    m_CmdList[0].Set(
        kIdCommands, nullptr, &m_Edit.m_Commands, nullptr, 1,
        [](std::string& out, int, const cCommand* lpCmd) {
            if (lpCmd) FlowCommandRowText(out, *lpCmd);
        },
        1, 0, static_cast<s32>(kMaxCommands), 0, 1, 0);
    m_Texts.resize(1);
    m_Texts[0].Set(kIdMemo, &m_Edit.m_Note, kMemoLimit, 1);
    const struct {
        u16 wId;
        u8* lpValue;
        const cNameTable* lpNames;
    } kCombos[] = {
        {kIdFlowId, &m_Edit.m_nGroup, &g_GroupLetterNames},   {kIdGroup, &m_Edit.m_nSubGroup, &g_SubGroupLetterNames},
        {1087, &m_Edit.m_nCondMode, &g_CondModeNames},        {kIdTiming, &m_Edit.m_nTrigger, &g_TriggerNames},
        {kIdTargetNo, &m_Edit.m_nTargetNo, &g_TargetNoNames},
    };
    for (const auto& k : kCombos) {
        m_Combos.emplace_back();
        m_Combos.back().Set(k.wId, k.lpValue, k.lpNames->Data(), 0);
        // A letter or timing the tables don't have stays as it is.
        m_Combos.back().KeepFieldWhenEmpty();
    }
    const struct {
        u16 wId;
        u8* lpValue;
    } kChecks[] = {{1416, &m_Edit.m_bTestOnly}, {1088, &m_Edit.m_bLatch}, {kIdSetTarget, &m_Edit.m_bSetTarget},
                   {1433, &m_Edit.m_bKeyRepeat}};
    for (const auto& k : kChecks) {
        m_Checks.emplace_back();
        m_Checks.back().Set(k.wId, k.lpValue);
    }
    m_Bytes.resize(1);
    m_Bytes[0].Set(1081, &m_Edit.m_nKeyTolerance, 0, 15, 1090, 1);
    // The icon picture exists only in page mode; the dialog hides the icon's control.
    if (!IsDialogMode()) {
        m_Pictures.resize(1);
        m_Pictures[0].Set(kIdIcon, 32, 32, -1, -1);
    }
}

u32 cCharaFlowPage::EntryEditMode() const
{
    const s32 nKind = g_EditState.m_nEntryEditMode;
    // Only the stage and common palette modes are passed through; every other mode gives 0.
    return nKind == kEditStagePalette || nKind == kEditCommonPalette ? static_cast<u32>(nKind) : 0;
}

void cCharaFlowPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnInitDialog(wParam, lParam);
    // The cached control handles belong to any earlier window; a new dialog window has new
    // controls.
    m_Items.clear();
    CreateList(m_FlowList[0]);
    CreateList(m_CondList[0]);
    CreateList(m_KeyList[0]);
    CreateList(m_CmdList[0]);
    // Only the flows list inserts rows by itself; the other three lists' inserts open the page's
    // dialogs.
    SetUpList(m_FlowList[0], kFlowIds, true, g_EditState.m_vecFlowClip);
    SetUpList(m_CondList[0], kCondIds, false, g_EditState.m_vecFlowCondClip);
    SetUpList(m_KeyList[0], kKeyIds, false, g_EditState.m_vecKeyCondClip);
    SetUpList(m_CmdList[0], kCmdIds, false, g_EditState.m_vecCmdClip);
    CreateCtrls(m_Texts);
    CreateCtrls(m_Combos);
    CreateCtrls(m_Checks);
    CreateCtrls(m_Bytes);
    for (auto& picture : m_Pictures) AddPicture(picture);
    if (IsDialogMode()) {
        SetWindowTextA(m_hWnd, "フローデータ");
        // The dialog has no stepping, icon or inheritance. A change keeps the flow ID that the
        // caller chose, so that combo is locked.
        for (u16 wId : {kIdIndex, kIdPrev, kIdNext, kIdIcon, kIdInherit}) ShowId(wId, false);
        if (m_nOperation == kOperationChange) EnableId(kIdFlowId, false);
    } else {
        ShowId(kIdOk, false);
        ShowId(kIdCancel, false);
    }
    // LoadPage runs while m_bInitialized is still 0, so OnCommand ignores the notices that filling
    // the controls raises. DrawIcon comes after the flag is set because it returns early until
    // then.
    LoadPage();
    m_bInitialized = 1;
    DrawIcon();
}

void cCharaFlowPage::LoadPage(bool bKeepRows)
{
    // Shown again on the same entry, the page keeps the flow and the rows
    // the user left; another entry starts at row 0 of each list.
    cCtrlListBase* lists[] = {&m_FlowList[0], &m_CondList[0], &m_KeyList[0], &m_CmdList[0]};
    int anRows[4] = {};
    // Rows are kept only when asked and only for the entry already shown: another palette index
    // starts every list at row 0.
    if (bKeepRows && m_nShownEntry == g_EditState.m_nPaletteIndex)
        for (size_t i = 0; i < 4; ++i) anRows[i] = std::max(lists[i]->GetCurSel(), 0);
    // A kept flow row past the end falls back to 0: row 3 of a chara that now has 2 flows loads
    // flow 0.
    if (static_cast<size_t>(anRows[0]) >= m_lpFlows->size()) anRows[0] = 0;
    m_Edit = SafeAt(*m_lpFlows, static_cast<size_t>(anRows[0]));
    DataToCtrls();
    if (m_lpChara) {
        const std::vector<u8>& flags = m_lpChara->m_bbInherit;
        // A flag vector too short to hold the flow flag counts as not inherited.
        const bool bInherited = kCharaFlowFlag < flags.size() && flags[kCharaFlowFlag];
        CheckDlgButton(m_hWnd, kIdInherit, bInherited ? BST_CHECKED : BST_UNCHECKED);
    }
    m_FlowList[0].SetSingleSel(anRows[0], 1);
    // An inner row past the new list's count falls back to 0: row 5 with 3 rows selects row 0.
    for (size_t i = 1; i < 4; ++i) lists[i]->SetSingleSel(anRows[i] < lists[i]->GetCount() ? anRows[i] : 0, 0);
    // Remembered so that the next PSN_SETACTIVE can tell whether the entry changed.
    m_nShownEntry = g_EditState.m_nPaletteIndex;
    ShowIndex();
    EnableByInherit();
}

void cCharaFlowPage::ShowIndex()
{
    if (IsDialogMode()) return;
    // The previous, next and "No.%d" index controls show only in edit modes with stepping; index
    // 12 shows as "No.12".
    const bool bStepping = HasStepping(g_EditState.m_nEntryEditMode);
    for (u16 wId : {kIdPrev, kIdNext, kIdIndex}) ShowId(wId, bStepping);
    std::string strIndex;
    if (bStepping) SetDlgItemTextA(m_hWnd, kIdIndex, StrFormat(strIndex, "No.%d", g_EditState.m_nPaletteIndex).c_str());
}

// A page load greys some thirty controls, and Wine asks its server for
// every GetDlgItem and EnableWindow: the controls' windows are looked up
// once, and only a control whose state changes is told.
HWND cCharaFlowPage::Item(u16 wId)
{
    // Searched linearly; a control that isn't found (null) isn't cached and is looked up again on
    // each call.
    for (const auto& item : m_Items)
        if (item.first == wId) return item.second;
    HWND hItem = GetDlgItem(m_hWnd, wId);
    if (hItem) m_Items.emplace_back(wId, hItem);
    return hItem;
}

void cCharaFlowPage::EnableId(u16 wId, bool bEnable)
{
    HWND hItem = Item(wId);
    // EnableWindow is sent only when the state differs, so enabling an enabled control costs no
    // message.
    if (hItem && (IsWindowEnabled(hItem) != FALSE) != bEnable) EnableWindow(hItem, bEnable ? TRUE : FALSE);
}

void cCharaFlowPage::ShowId(u16 wId, bool bShow)
{
    if (HWND hItem = Item(wId)) ShowWindow(hItem, bShow ? SW_SHOW : SW_HIDE);
}

bool cCharaFlowPage::Inherited() const
{
    // A dialog is never inherited, whatever the checkbox's state.
    return !IsDialogMode() && IsDlgButtonChecked(m_hWnd, kIdInherit) == BST_CHECKED;
}

void cCharaFlowPage::StoreRecord()
{
    // Nothing is stored while IsUpdating is true, so a store raised during a load doesn't copy
    // half-filled controls into the flows.
    if (!m_hWnd || IsUpdating()) return;
    m_FlowList[0].StoreCur();
}

void cCharaFlowPage::StoreFields()
{
    if (!m_hWnd || IsUpdating()) return;
    const int nRow = m_FlowList[0].GetCurIndex();
    // With no valid flow selected (-1, or a row past the end), nothing is stored.
    if (nRow < 0 || static_cast<size_t>(nRow) >= m_lpFlows->size()) return;
    cEdFlow& flow = (*m_lpFlows)[static_cast<size_t>(nRow)];
    // Only the memo and the flow's own scalar fields are copied; the condition, key and command
    // lists stay as they are in the flow. FillRow then redraws that row's text.
    flow.m_Note = m_Edit.m_Note;
    flow.m_nGroup = m_Edit.m_nGroup;
    flow.m_nSubGroup = m_Edit.m_nSubGroup;
    flow.m_bTestOnly = m_Edit.m_bTestOnly;
    flow.m_nCondMode = m_Edit.m_nCondMode;
    flow.m_bLatch = m_Edit.m_bLatch;
    flow.m_nTrigger = m_Edit.m_nTrigger;
    flow.m_bSetTarget = m_Edit.m_bSetTarget;
    flow.m_nTargetNo = m_Edit.m_nTargetNo;
    flow.m_nKeyTolerance = m_Edit.m_nKeyTolerance;
    flow.m_bKeyRepeat = m_Edit.m_bKeyRepeat;
    m_FlowList[0].List().FillRow(nRow);
}

void cCharaFlowPage::LoadRecord()
{
    m_FlowList[0].LoadCur();
    // The selected flow is loaded into m_Edit, and every control but the flows list is redrawn
    // from it.
    RefreshExcept(&m_FlowList[0]);
}

void cCharaFlowPage::RedrawLists()
{
    if (!m_hWnd) return;
    m_CondList[0].FillRows();
    m_KeyList[0].FillRows();
    m_CmdList[0].FillRows();
    // After the inner lists are redrawn, the record is stored so that the flow vector matches what
    // they show.
    StoreRecord();
}

void cCharaFlowPage::EnableByInherit()
{
    const bool bEnable = !Inherited();
    // Every control named in g_aFlowInheritIds follows the checkbox. The flow ID is locked again
    // after the loop for a change in a dialog.
    for (u16 wId : g_aFlowInheritIds) EnableId(wId, bEnable);
    if (IsDialogMode() && m_nOperation == kOperationChange) EnableId(kIdFlowId, false);
    RefreshHandlers();
}

void cCharaFlowPage::RefreshHandlers()
{
    // The inherit checkbox is usable only when the chara has an inherit kind.
    if (m_lpChara) EnableId(kIdInherit, m_lpChara->m_cInheritKind != 0);
    OnTiming();
    OnTarget();
}

void cCharaFlowPage::OnTiming()
{
    const s32 nTiming = static_cast<s32>(SendDlgItemMessageA(m_hWnd, kIdTiming, CB_GETCURSEL, 0, 0));
    // The timing note is updated even when inherited; the enabling that follows applies only to
    // the page's own flows.
    SetDlgItemTextA(m_hWnd, kIdTimingNote, TimingNote(nTiming));
    if (Inherited()) return;
    EnableId(kIdGroup, TimingHasGroup(nTiming));
    const bool bTarget = TimingHasTarget(nTiming);
    EnableId(kIdSetTarget, bTarget);
    // A timing without a target also clears a checked set-target and stores the flow, so the flow
    // is never left targeting under such a timing.
    if (!bTarget && IsDlgButtonChecked(m_hWnd, kIdSetTarget) == BST_CHECKED) {
        CheckDlgButton(m_hWnd, kIdSetTarget, BST_UNCHECKED);
        m_Edit.m_bSetTarget = 0;
        StoreFields();
    }
}

void cCharaFlowPage::OnTarget()
{
    if (Inherited()) return;
    EnableId(kIdTargetNo, IsDlgButtonChecked(m_hWnd, kIdSetTarget) == BST_CHECKED);
}

void cCharaFlowPage::OnInheritCheck()
{
    if (!m_lpChara) return;
    // Grown before indexing, so that kCharaFlowFlag is in range.
    if (m_lpChara->m_bbInherit.size() < cEdChara::kInheritGroups)
        FitInheritFlags(m_lpChara->m_bbInherit, cEdChara::kInheritGroups);
    const bool bChecked = IsDlgButtonChecked(m_hWnd, kIdInherit) == BST_CHECKED;
    m_lpChara->m_bbInherit[kCharaFlowFlag] = bChecked ? 1 : 0;
    // Checking stores the current flow, runs ApplyInheritance on the chara and resets every list
    // to row 0. Unchecking changes only the flag, and the flows stay as they are.
    if (bChecked) {
        StoreRecord();
        m_lpChara->ApplyInheritance();
        GiveOneFlow(*m_lpChara);
        m_FlowList[0].SetSingleSel(0, 1);
        RefreshExcept(nullptr);
        m_CondList[0].SetSingleSel(0, 0);
        m_KeyList[0].SetSingleSel(0, 0);
        m_CmdList[0].SetSingleSel(0, 0);
    }
    EnableByInherit();
}

void cCharaFlowPage::Step(s32 nStep)
{
    // Only the sheet constructor sets a host, so a dialog never steps.
    if (!m_lpHost) return;
    StoreRecord();
    if (m_lpChara->m_bbInherit.size() < cEdChara::kInheritGroups)
        FitInheritFlags(m_lpChara->m_bbInherit, cEdChara::kInheritGroups);
    // The flag is written before stepping, so the entry being left keeps its checkbox state.
    m_lpChara->m_bbInherit[kCharaFlowFlag] = IsDlgButtonChecked(m_hWnd, kIdInherit) == BST_CHECKED ? 1 : 0;
    // When the host's Step returns false, the page is left as it was.
    if (!m_lpHost->Edit().Step(m_nPage, nStep)) return;
    LoadPage();
    DrawIcon();
}

template <class T>
void cCharaFlowPage::CheckPasted(std::vector<T>& records, size_t nAt, size_t nCount)
{
    // Only the pasted rows are validated, bounded by the vector's size: 3 rows pasted at row 2
    // check rows 2, 3 and 4.
    for (size_t i = nAt; i < nAt + nCount && i < records.size(); ++i) records[i].ValidateRefs();
}

// A list's cut, copy, paste and delete (by key, menu or the list's own
// selection change); the inserts and edits of the inner lists run their
// dialogs. False when the command was none of the lists'.
bool cCharaFlowPage::OnListCommand(u16 wId, u16 wCode)
{
    // In WM_COMMAND, a notification code of 0 comes from a menu and 1 from an accelerator.
    const bool bKeyOrMenu = wCode == 0 || wCode == 1;
    // Flows.
    if ((wId == kIdFlows && wCode == LBN_SELCHANGE)) {
        // The flow left takes the record back before the list reads the new
        // selection, which loads the flow chosen.
        if (m_hWnd && !IsUpdating()) m_FlowList[0].List().StoreCurBeforeSelChange();
        m_FlowList[0].OnSelChange();
        RefreshExcept(&m_FlowList[0]);
        // A new flow has other inner lists, so their selections restart at row 0.
        m_CondList[0].SetSingleSel(0, 0);
        m_KeyList[0].SetSingleSel(0, 0);
        m_CmdList[0].SetSingleSel(0, 0);
        return true;
    }
    if (wId == kIdFlowInsert && wCode == BN_CLICKED) {
        // Stored first so that the current flow's edits survive the insert.
        StoreRecord();
        m_FlowList[0].InsertNew();
        RefreshExcept(&m_FlowList[0]);
        return true;
    }
    if (wId == kIdFlowDelete && wCode == BN_CLICKED) {
        m_FlowList[0].Delete(-1, 0);
        RefreshExcept(&m_FlowList[0]);
        return true;
    }
    if (bKeyOrMenu && IsListOp(kFlowIds, wId)) {
        StoreRecord();
        // The size and cursor before the command identify what a paste added: with 4 flows and 2
        // pasted at row 1, the size becomes 6 and rows 1 and 2 are checked.
        const size_t nBefore = m_lpFlows->size();
        const int nAt = std::max(m_FlowList[0].GetCurSel(), 0);
        m_FlowList[0].OnListCommand(wId);
        if (IsPaste(kFlowIds, wId) && m_lpFlows->size() > nBefore) {
            CheckPasted(*m_lpFlows, static_cast<size_t>(nAt), m_lpFlows->size() - nBefore);
            // A paste can replace the flow under the cursor, so m_Edit is read again and the rows
            // are redrawn.
            m_FlowList[0].LoadCur();
            m_FlowList[0].FillRows();
            RefreshExcept(&m_FlowList[0]);
        }
        return true;
    }
    // Basic conditions.
    if ((wId == kIdCondInsert && wCode == BN_CLICKED) || (bKeyOrMenu && IsInsert(kCondIds, wId))) {
        InsertFlowCond();
        return true;
    }
    if ((wId == kIdCondEdit && wCode == BN_CLICKED) || (wId == kIdConds && wCode == LBN_DBLCLK)) {
        const int nRow = m_CondList[0].GetCurIndex();
        cCondEditCtx ctx;
        ctx.m_bDistanceOk = 1;
        ctx.m_bSelfSubject = 1;
        ctx.m_lpAnchor = &m_CondList[0];
        ctx.m_lpHost = this;
        // With no row selected (-1), no dialog opens, but the record is still stored.
        if (nRow >= 0 && EditCondInList(m_Edit.m_Conds, static_cast<size_t>(nRow), this, ctx)) m_CondList[0].FillRows();
        StoreRecord();
        return true;
    }
    if (wId == kIdCondDelete && wCode == BN_CLICKED) {
        m_CondList[0].Delete(-1, 0);
        StoreRecord();
        return true;
    }
    if (wId == kIdConds) {
        // The list's other notices go to it as a full WPARAM, where key and menu commands pass the
        // bare ID.
        m_CondList[0].OnListCommand(MAKEWPARAM(wId, wCode));
        return true;
    }
    if (bKeyOrMenu && IsListOp(kCondIds, wId)) {
        m_CondList[0].OnListCommand(wId);
        StoreRecord();
        return true;
    }
    // Key conditions.
    if ((wId == kIdKeyInsert && wCode == BN_CLICKED) || (bKeyOrMenu && IsInsert(kKeyIds, wId))) {
        InsertKeyCond();
        return true;
    }
    if ((wId == kIdKeyEdit && wCode == BN_CLICKED) || (wId == kIdKeyConds && wCode == LBN_DBLCLK)) {
        EditKeyCond();
        return true;
    }
    if (wId == kIdKeyDelete && wCode == BN_CLICKED) {
        m_KeyList[0].Delete(-1, 0);
        StoreRecord();
        return true;
    }
    if (wId == kIdKeyConds) {
        m_KeyList[0].OnListCommand(MAKEWPARAM(wId, wCode));
        return true;
    }
    if (bKeyOrMenu && IsListOp(kKeyIds, wId)) {
        m_KeyList[0].OnListCommand(wId);
        StoreRecord();
        return true;
    }
    // Commands.
    if ((wId == kIdCmdInsert && wCode == BN_CLICKED) || (bKeyOrMenu && IsInsert(kCmdIds, wId))) {
        InsertCommand();
        return true;
    }
    if ((wId == kIdCmdEdit && wCode == BN_CLICKED) || (wId == kIdCommands && wCode == LBN_DBLCLK)) {
        EditCommand();
        return true;
    }
    if (wId == kIdCmdDelete && wCode == BN_CLICKED) {
        m_CmdList[0].Delete(-1, 0);
        StoreRecord();
        return true;
    }
    if (wId == kIdCommands) {
        m_CmdList[0].OnListCommand(MAKEWPARAM(wId, wCode));
        return true;
    }
    if (bKeyOrMenu && IsListOp(kCmdIds, wId)) {
        // Commands are lists of m_Edit, so after a paste only their rows are redrawn and the
        // record is stored.
        const size_t nBefore = m_Edit.m_Commands.size();
        const int nAt = std::max(m_CmdList[0].GetCurSel(), 0);
        m_CmdList[0].OnListCommand(wId);
        if (IsPaste(kCmdIds, wId) && m_Edit.m_Commands.size() > nBefore) {
            CheckPasted(m_Edit.m_Commands, static_cast<size_t>(nAt), m_Edit.m_Commands.size() - nBefore);
            m_CmdList[0].FillRows();
        }
        StoreRecord();
        return true;
    }
    return false;
}

void cCharaFlowPage::InsertFlowCond()
{
    cCtrlList<cCondItem>& list = m_CondList[0];
    // A full list beeps and opens no dialog.
    if (m_Edit.m_Conds.size() >= kMaxConditions) {
        Host().Beep();
        return;
    }
    // The insert point is the selection, clamped: no selection (-1) gives 0, and a row past the
    // end gives the list's size.
    const size_t nAt = std::min(static_cast<size_t>(std::max(list.GetCurSel(), 0)), m_Edit.m_Conds.size());
    cCondEditCtx ctx;
    ctx.m_bDistanceOk = 1;
    ctx.m_bSelfSubject = 1;
    ctx.m_lpAnchor = &list;
    ctx.m_lpHost = this;
    const int nResult = InsertCondInList(m_Edit.m_Conds, nAt, this, ctx);
    list.FillRows();
    if (nResult) list.SetSingleSel(static_cast<int>(nAt), 0);
    StoreRecord();
}

void cCharaFlowPage::InsertKeyCond()
{
    cCtrlList<cEdKeyCond>& list = m_KeyList[0];
    std::vector<cEdKeyCond>& conds = m_Edit.m_KeyConds;
    if (conds.size() >= static_cast<size_t>(kMaxKeyConds)) {
        Host().Beep();
        return;
    }
    const size_t nAt = std::min(static_cast<size_t>(std::max(list.GetCurSel(), 0)), conds.size());
    // A blank key condition is inserted and shown while its dialog runs; if the dialog returns
    // false, the blank is removed.
    conds.insert(conds.begin() + static_cast<std::ptrdiff_t>(nAt), cEdKeyCond());
    list.FillRows();
    if (RunKeyCondDialog(this, conds[nAt], &list)) {
        list.FillRows();
        list.SetSingleSel(static_cast<int>(nAt), 0);
    } else {
        conds.erase(conds.begin() + static_cast<std::ptrdiff_t>(nAt));
        list.FillRows();
    }
    StoreRecord();
}

void cCharaFlowPage::EditKeyCond()
{
    cCtrlList<cEdKeyCond>& list = m_KeyList[0];
    const int nRow = list.GetCurIndex();
    if (nRow < 0 || static_cast<size_t>(nRow) >= m_Edit.m_KeyConds.size()) return;
    if (RunKeyCondDialog(this, m_Edit.m_KeyConds[static_cast<size_t>(nRow)], &list)) list.FillRows();
    StoreRecord();
}

void cCharaFlowPage::InsertCommand()
{
    cCtrlList<cCommand>& list = m_CmdList[0];
    const int nRow = list.GetCurSel();
    // Unlike the other inserts, a command insert needs a selected row; with none, nothing happens.
    if (nRow < 0) return;
    const size_t nAt = std::min(static_cast<size_t>(nRow), m_Edit.m_Commands.size());
    if (!list.InsertNew()) return;
    // The insert's edit redraws the page's lists and stores the record,
    // whether the palette was answered or not.
    if (EditInsertedCommand(m_Edit.m_Commands, nAt, kFlowSet, *this, &list, 0)) list.SetSingleSel(static_cast<int>(nAt), 0);
    list.FillRows();
}

void cCharaFlowPage::EditCommand()
{
    const int nRow = m_CmdList[0].GetCurIndex();
    if (nRow < 0) return;
    EditCommandInList(m_Edit.m_Commands, static_cast<size_t>(nRow), kFlowSet, *this, &m_CmdList[0]);
    StoreRecord();
}

void cCharaFlowPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base class handles the command first; the window may no longer exist after it.
    cDlgBase::OnCommand(wParam, lParam);
    if (!m_hWnd || !m_bInitialized) return;
    const u16 wId = LOWORD(wParam);
    const u16 wCode = HIWORD(wParam);
    // OK stores the flow being edited and copies every dialog flow to the target; Cancel closes
    // and leaves the target untouched.
    if (IsDialogMode() && (wId == kIdOk || wId == IDOK)) {
        StoreRecord();
        *m_lpTarget = m_DialogFlows;
        Close(1);
        return;
    }
    if (IsDialogMode() && (wId == kIdCancel || wId == IDCANCEL)) {
        Close(0);
        return;
    }
    // A list command needs nothing more here and goes on to the shared steps below.
    if (OnListCommand(wId, wCode)) {
    } else if (wId == kIdPrev && wCode == BN_CLICKED) {
        Step(-1);
    } else if (wId == kIdNext && wCode == BN_CLICKED) {
        Step(+1);
    } else if (wId == kIdInherit && wCode == BN_CLICKED) {
        OnInheritCheck();
    } else if (GetChangedCtrl(wParam)) {
        // A bound control changed one of the record's own fields: only
        // they go back (the flow's lists are as they were). The memo's
        // wrapper leaves its text in the edit until it is read.
        if (wId == kIdMemo) m_Texts[0].CtrlToData();
        StoreFields();
        if (wId == kIdTiming) OnTiming();
        if (wId == kIdTiming || wId == kIdSetTarget) OnTarget();
    }
    // A command can close the window, and the steps below need it.
    if (!m_hWnd) return;
    if (m_lpChara) EnableId(kIdInherit, m_lpChara->m_cInheritKind != 0);
    Refresh();
    // In sheet mode, PSM_CHANGED enables the sheet's Apply button; this is skipped during updates
    // and for focus notices.
    if (m_lpHost && !IsUpdating() && !IsFocusNotice(wParam, lParam))
        SendMessageA(GetParent(m_hWnd), PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void cCharaFlowPage::OnSheetNotify(const NMHDR& hdr)
{
    switch (hdr.code) {
    case PSN_SETACTIVE:
        if (!m_bInitialized) break;
        // Other pages may have shared a changed chara, so the page is loaded again, keeping its
        // rows when the entry is the same.
        GiveOneFlow(*m_lpChara);
        LoadPage(true);
        DrawIcon();
        break;
    case PSN_KILLACTIVE:
        // Leaving the page stores the flow and the inherit flag, then shares this page's copy with
        // the other pages; FALSE in DWLP_MSGRESULT lets the page be left.
        StoreRecord();
        if (m_lpChara->m_bbInherit.size() < cEdChara::kInheritGroups)
            FitInheritFlags(m_lpChara->m_bbInherit, cEdChara::kInheritGroups);
        m_lpChara->m_bbInherit[kCharaFlowFlag] = IsDlgButtonChecked(m_hWnd, kIdInherit) == BST_CHECKED ? 1 : 0;
        m_lpHost->ShareChara(m_nPage);
        SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, FALSE);
        break;
    default:
        break;
    }
}

void cCharaFlowPage::SaveClipboards()
{
    // The next page or dialog starts its lists with these clipboards through SetUpList.
    g_EditState.m_vecFlowClip = m_FlowList[0].GetClipboard();
    g_EditState.m_vecFlowCondClip = m_CondList[0].GetClipboard();
    g_EditState.m_vecKeyCondClip = m_KeyList[0].GetClipboard();
    g_EditState.m_vecCmdClip = m_CmdList[0].GetClipboard();
}

LRESULT cCharaFlowPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CONTEXTMENU) {
        // The point is in signed screen coordinates, so a click left of or above the primary
        // monitor keeps its negative values.
        POINT pt{static_cast<s16>(LOWORD(lParam)), static_cast<s16>(HIWORD(lParam))};
        for (cCtrlListBase* lpList : {static_cast<cCtrlListBase*>(&m_FlowList[0]), static_cast<cCtrlListBase*>(&m_CondList[0]),
                                      static_cast<cCtrlListBase*>(&m_KeyList[0]), static_cast<cCtrlListBase*>(&m_CmdList[0])})
            if (reinterpret_cast<HWND>(wParam) == lpList->GetHwnd()) {
                lpList->OnListRightClick(pt);
                return 1;
            }
    }
    // The clipboards are saved once on destroy; clearing m_bInitialized then stops OnCommand and
    // DrawIcon.
    if (uMsg == WM_DESTROY && m_bInitialized) {
        SaveClipboards();
        m_bInitialized = 0;
    }
    const LRESULT lResult = DefaultProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_NOTIFY:
        if (lParam && m_lpHost) OnSheetNotify(*reinterpret_cast<const NMHDR*>(lParam));
        break;
    case WM_CLOSE:
        Close(0);
        return 1;
    case WM_PAINT:
        // The icon's control paints itself after the page: it paints
        // first, and the icon goes over it.
        if (!IsDialogMode()) UpdateWindow(Item(kIdIcon));
        DrawIcon();
        break;
    default:
        break;
    }
    // As a dialog procedure, the page returns only 0 or 1; as a page, it returns the default
    // result unchanged.
    return IsDialogMode() ? (lResult ? 1 : 0) : lResult;
}

void cCharaFlowPage::DrawIcon()
{
    if (!m_bInitialized || !m_lpChara) return;
    for (auto& picture : m_Pictures) {
        cSurface& back = picture.GetBack();
        if (!picture.GetHwnd() || !back.GetDC()) continue;
        back.Fill(RGB(0, 0, 0));
        DrawCharaIcon(back, 0, 0, *m_lpChara, false);
        picture.Present();
    }
}

int RunFlowDialog(cWndBase* lpParent, cFlows& flows, u32 nOperation, u32 nFlowId)
{
    // An empty vector gets one flow before the dialog copies it.
    if (flows.empty()) flows.resize(1);
    cFlows* lpPrevious = g_EditState.m_pSubFlows;
    // m_pSubFlows names these flows only while the dialog runs; the previous value is put back, so
    // a nested dialog restores its caller's.
    g_EditState.m_pSubFlows = &flows;
    const int nResult = RunModalDlg<cCharaFlowPage>(lpParent, flows, nOperation, nFlowId);
    g_EditState.m_pSubFlows = lpPrevious;
    return nResult;
}
