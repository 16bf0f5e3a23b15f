/*
 * Builds the item data window's two pages and defines what each page binds, how its controls react
 * and how it draws the item's icon previews. The window's constructor makes the edit model and
 * registers the window in the edit state, and CreatePages creates page 1, then page 2, then shows
 * the sheet. Page 1 gets its stepping, write-back and handler dispatch from cEntryPageOf and its
 * table s_aHandlers. Page 2 derives from cEntryPage directly and routes its commands itself, with
 * its effect command list first. Both pages bind their controls to their own working copy in
 * m_Edit and pad its inherit flags to kInheritGroups before inheritance is applied.
 */
#include "entry_editors/item_data_wnd.h"

#include <algorithm>
#include <new>

#include "app/fatal.h"
#include "app/host.h"
#include "command_editor/behaviours.h"
#include "command_editor/cmd_list_edit.h"
#include "command_editor/cond_dlg.h"
#include "command_editor/rules/item_source.h"
#include "data/entry_name_list.h"
#include "data/entry_names.h"
#include "data/project_data.h"
#include "entry_editors/graphic_picker.h"
#include "entry_editors/rules/flow_page_rules.h"
#include "flow/option_names.h"
#include "stage_editor/icon_painter.h"

namespace {

// The two offset boxes accept -640 through 640.
constexpr s16 kItemOffsetLimit = 640;
// The picker sheet that the mark picker is opened on, independent of the graphic kind combo.
constexpr s32 kItemMarkSheet = 4;
// The command set that the effect list's insert and edit pass to the command editor.
constexpr u32 kEffectSet = 1;
// The inherit row whose check box OnGraphicKind tests before it changes the graphic limits.
constexpr size_t kGraphicRow = 4;

// The effect list's keys and menu: cut, copy, paste, insert, delete.
constexpr u16 kEffectAccel = 108, kEffectAccelCut = 40009, kEffectAccelCopy = 40001, kEffectAccelPaste = 40007,
              kEffectAccelInsert = 40033, kEffectAccelDelete = 40032;
// The insert ids of both sets are passed as 0 to SetAccelIds and SetPopupMenu; OnEffectCommand
// recognises them itself and runs InsertEffect.
constexpr u16 kEffectMenu = 115, kEffectMenuCut = 40038, kEffectMenuCopy = 40039, kEffectMenuPaste = 40040,
              kEffectMenuInsert = 40042, kEffectMenuDelete = 40043;

}  // namespace

// m_Edit reads the edit mode, palette index and edited item from g_EditState here, so the opener
// must set them before constructing the window.
cItemDataWnd::cItemDataWnd(cWndBase* lpOwner, cWndList* lpRegistry, cWndGroup** lpOwnerField)
    : cEntryHost(kEntryWndItem, lpOwner, lpRegistry, lpOwnerField), m_Edit(g_EditState, g_Stage, g_CommonPalette, kPages)
{
    g_EditState.m_pItemDataWnd = this;
    g_EditState.m_pBlockHost = nullptr;
    g_EditState.m_pCharaDataWnd = nullptr;
}

cItemDataWnd::~cItemDataWnd()
{
    // The pages are closed first; the global pointer is cleared only while it still refers to this
    // window, so a different item window registered since keeps its entry.
    ClosePages();
    if (g_EditState.m_pItemDataWnd == this) g_EditState.m_pItemDataWnd = nullptr;
}

bool cItemDataWnd::CreatePages()
{
    m_lpPage1 = new (std::nothrow) cItemPage1(*this);
    // Page 2 is not allocated when page 1's allocation failed.
    m_lpPage2 = m_lpPage1 ? new (std::nothrow) cItemPage2(*this) : nullptr;
    if (!Own(m_lpPage1) || !Own(m_lpPage2)) {
        ReportOutOfMemory();
        return false;
    }
    return Show("アイテムデータ");
}

// Page 1.

const cCtrlHandler<cItemPage1::tHandler> cItemPage1::s_aHandlers[11] = {
    {kCtrlPlain, kIdPrev, &cItemPage1::OnPrev},
    {kCtrlPlain, kIdNext, &cItemPage1::OnNext},
    {kCtrlCombo, kIdInheritKind, &cItemPage1::OnInheritKindChange},
    {kCtrlCombo, kIdInheritIndex, &cItemPage1::OnInheritIndexChange},
    {kCtrlCombo, kIdGraphicKind, &cItemPage1::OnGraphicKind},
    {kCtrlEditVal, kIdGraphic, &cItemPage1::OnPreviewValue},
    {kCtrlPlain, kIdGraphicPick, &cItemPage1::OnPickGraphic},
    {kCtrlEditVal, kIdFrame, &cItemPage1::OnPreviewValue},
    {kCtrlCombo, kIdMarkShow, &cItemPage1::OnMarkShow},
    {kCtrlEditVal, kIdMark, &cItemPage1::OnPreviewValue},
    {kCtrlPlain, kIdMarkPick, &cItemPage1::OnPickMark},
};

// Page index 0, whose inherit rows begin at flag 0.
cItemPage1::cItemPage1(cItemDataWnd& host) : tBase(kDlgId, host, 0)
{
    SetInheritRows(g_aItemPage1InheritRows, kItemPage1InheritRows, 0);
    // The condition chooser never offers a distance condition here, and pasting one is refused.
    BindCondList(&m_Work.m_vCond, kDistanceNever, true);
    BindCtrls();
}

// Every control is bound to a field of m_Work, the model's page copy whose address stays for the
// model's life, so the bindings remain valid after each step.
void cItemPage1::BindCtrls()
{
    cEdItem& it = m_Work;
    m_Texts.resize(1);
    m_Texts[0].Set(kIdName, &it.m_strName, kEntryNameLimit, kBlockNameDbcs);
    const struct {
        u16 wId;
        u8* lpValue;
        const char* const* lpNames;
    } kCombos[] = {
        {kIdCondJudge, &it.m_cCondJudge, g_CondModeNames.Data()},
        {kIdGraphicKind, &it.m_cGraphicKind, g_GraphicKindNames.Data()},
        {1258, &it.m_cTransparent, g_OffOnNames.Data()},
        {kIdMarkShow, &it.m_cIconShow, g_IconShowNames.Data()},
    };
    // The inherit kind combo goes in first, taking its rows from m_vInheritKindRows rather than a
    // fixed name table.
    m_Combos.emplace_back();
    m_Combos.back().SetList(kIdInheritKind, &it.m_cInheritKind, &m_vInheritKindRows, 0);
    for (const auto& c : kCombos) {
        m_Combos.emplace_back();
        m_Combos.back().Set(c.wId, c.lpValue, c.lpNames, 0);
    }
    m_IndexCombos.resize(1);
    m_IndexCombos[0].SetList(kIdInheritIndex, &it.m_wInheritIndex, &m_vInheritNames, 1);
    m_Checks.resize(1);
    m_Checks[0].Set(kIdCondLatch, &it.m_cCondLatch);
    m_Numbers.resize(3);
    // These are the bound limits; SetGraphicRanges narrows the graphic and frame ranges by kind,
    // and a kind without frames restores the frame to 0..999.
    m_Numbers[0].Set(kIdGraphic, &it.m_wGraphic, 1, 999, 1037, 1);
    m_Numbers[1].Set(kIdFrame, &it.m_wFrame, 0, 999, 1039, 1);
    m_Numbers[2].Set(kIdMark, &it.m_wIcon, 0, 119, 1047, 1);
    m_Offsets.resize(2);
    m_Offsets[0].Set(1040, &it.m_sOffsetX, -kItemOffsetLimit, kItemOffsetLimit, 1045, 1);
    m_Offsets[1].Set(1048, &it.m_sOffsetY, -kItemOffsetLimit, kItemOffsetLimit, 1049, 1);
    m_Bytes.resize(1);
    m_Bytes[0].Set(1256, &it.m_cZ, 0, 7, 1257, 1);
    // The picker buttons carry no data and are kept only as plain controls.
    for (u16 wId : {kIdGraphicPick, kIdMarkPick}) {
        m_Plains.emplace_back();
        m_Plains.back().SetId(wId);
    }
    m_Pictures.resize(2);
    m_Pictures[0].Set(kIdPreview1, 32, 32, -1, -1);
    m_Pictures[1].Set(kIdPreview2, 32, 32, -1, -1);
}

std::vector<u8>& cItemPage1::Flags()
{
    // The flag vector is padded only when it is shorter than kInheritGroups and is never shrunk.
    if (m_Work.m_bbInherit.size() < cEdItem::kInheritGroups) FitInheritFlags(m_Work.m_bbInherit, cEdItem::kInheritGroups);
    return m_Work.m_bbInherit;
}

void cItemPage1::SetUpCtrls()
{
    CreateCtrls(m_Texts);
    CreateCtrls(m_Combos);
    CreateCtrls(m_IndexCombos);
    CreateCtrls(m_Checks);
    CreateCtrls(m_Numbers);
    CreateCtrls(m_Offsets);
    CreateCtrls(m_Bytes);
    // Fills the inherit index rows for the stored kind, so the combo can show the stored index.
    FillInheritNames(m_Work.m_cInheritKind);
}

void cItemPage1::ApplyInheritance()
{
    // Called for its padding alone, so the flags cover every group before the copy applies
    // inheritance.
    Flags();
    m_Work.ApplyInheritance();
}

void cItemPage1::FillInheritNames(int nPos)
{
    // Position 1 lists the common palette's items, position 2 the stage palette's; any other
    // position empties the list.
    if (nPos == 1) MakeItemNameList(m_vInheritNames, g_CommonPalette.m_Lists.m_vItem);
    else if (nPos == 2) MakeItemNameList(m_vInheritNames, g_Stage.m_Palette.m_vItem);
    else m_vInheritNames.clear();
    // Before the window exists only the name vector changes.
    if (m_hWnd) m_IndexCombos[0].SetItems(&m_vInheritNames);
}

void cItemPage1::OnInheritKindChange()
{
    const int nPos = ComboPos(kIdInheritKind);
    OnInheritKind(nPos);
    // For the two palette positions the handlers are not re-run; for others every handler runs
    // except this one, which would otherwise call itself.
    if (nPos != 1 && nPos != 2) RunHandlersExcept(kIdInheritKind);
}

void cItemPage1::SetDataRanges()
{
    // Uses the stored kind and the count of g_Database.m_vCharaExcBmp, so ranges are set before
    // values are shown and a value is never cut by the previous entry's kind.
    SetGraphicRanges(BlockGraphicLimits(m_Work.m_cGraphicKind, static_cast<u32>(g_Database.m_vCharaExcBmp.size())),
                     m_Numbers[0], m_Numbers[1]);
}

void cItemPage1::OnGraphicKind()
{
    // Limits are applied only while the kind combo is enabled and the graphic row's inherit box is
    // clear; otherwise the shown values stay and only the previews redraw.
    const bool bOpen = IsWindowEnabled(GetDlgItem(m_hWnd, kIdGraphicKind)) && !IsChecked(CheckId(kGraphicRow));
    if (bOpen) {
        const cGraphicLimits limits =
            BlockGraphicLimits(ComboPos(kIdGraphicKind), static_cast<u32>(g_Database.m_vCharaExcBmp.size()));
        ApplyGraphicLimits(limits, m_Numbers[0], m_Numbers[1], kIdGraphicPick);
    }
    DrawPreviews();
}

void cItemPage1::OnPickGraphic()
{
    auto& number = m_Numbers[0];
    u16 wPicked = number.ParseText();
    // The picker starts from the typed number and uses the kind shown in the combo; the box
    // changes only when the picker returns true.
    if (OpenGraphicPicker(&wPicked, ComboPos(kIdGraphicKind), this, &number)) number.SetValue(wPicked, true);
    DrawPreviews();
}

void cItemPage1::OnMarkShow()
{
    EnableMarkRow(kIdMarkShow, kIdMark, kIdMarkPick);
    DrawPreviews();
}

void cItemPage1::OnPickMark()
{
    auto& mark = m_Numbers[2];
    u16 wPicked = mark.ParseText();
    // The same flow as the graphic picker, on the fixed mark sheet.
    if (RunGraphicPicker(&wPicked, kItemMarkSheet, this, &mark)) mark.SetValue(wPicked, true);
    DrawPreviews();
}

void cItemPage1::DrawPreviews()
{
    if (!m_bInitialized || !m_hWnd) return;
    // The preview item is built from what the controls show, not from m_Work, so typing is
    // reflected before it is stored.
    cEdItem shown;
    // A combo with no selection reports -1, which is drawn as kind 0.
    shown.m_cGraphicKind = static_cast<u8>(std::max(ComboPos(kIdGraphicKind), 0));
    shown.m_wGraphic = m_Numbers[0].ParseText();
    shown.m_wFrame = m_Numbers[1].ParseText();
    shown.m_cIconShow = static_cast<u8>(std::max(ComboPos(kIdMarkShow), 0));
    shown.m_wIcon = m_Numbers[2].ParseText();
    for (auto& picture : m_Pictures) {
        cSurface& back = picture.GetBack();
        // A picture without a window or a drawing surface is skipped; the others are drawn.
        if (!picture.GetHwnd() || !back.GetDC()) continue;
        back.Fill(RGB(0, 0, 0));
        DrawItemIcon(back, 0, 0, shown, false);
        picture.Present();
    }
}

// Page 2.

cItemPage2::cItemPage2(cItemDataWnd& host) : cEntryPage(kDlgId, host, 1), m_Host(host), m_Work(host.Edit().Page(1))
{
    // The sound rows must exist before BindCtrls binds the sound combo to them.
    BuildItems(DbRows(eDbTable::Sound, 0, "なし", 2), m_vSoundRows);
    SetInheritRows(g_aItemPage2InheritRows, kItemPage2InheritRows, kItemPage2FirstFlag);
    BindCtrls();
}

void cItemPage2::BindCtrls()
{
    cEdItem& it = m_Work;
    m_Combos.resize(2);
    m_Combos[0].Set(1266, &it.m_cGiant, g_GiantSizeNames.Data(), 1);
    m_Combos[1].Set(1265, &it.m_cGetType, g_GetTypeNames.Data(), 0);
    m_IndexCombos.resize(1);
    m_IndexCombos[0].SetList(kIdSound, &it.m_wSound, &m_vSoundRows, 0);
    m_Checks.resize(1);
    m_Checks[0].Set(1177, &it.m_cShowOverHead);
    m_Effects.resize(1);
    // The list edits m_Work.m_vCommand, capped at kMaxCommands, and a row with no command gets no
    // text.
    m_Effects[0].Set(
        kIdEffects, nullptr, &it.m_vCommand, nullptr, 1,
        [](std::string& out, int, const cCommand* lpCmd) {
            if (lpCmd) EffectRowText(out, *lpCmd);
        },
        1, 0, static_cast<s32>(kMaxCommands), 0, 1, 0);
    m_Pictures.resize(1);
    m_Pictures[0].Set(kIdIcon, 32, 32, -1, -1);
}

std::vector<u8>& cItemPage2::Flags()
{
    if (m_Work.m_bbInherit.size() < cEdItem::kInheritGroups) FitInheritFlags(m_Work.m_bbInherit, cEdItem::kInheritGroups);
    return m_Work.m_bbInherit;
}

// Only the effect list is created through CreateList; its accelerator, menu and clipboard are
// attached afterwards.
void cItemPage2::SetUpCtrls()
{
    CreateCtrls(m_Combos);
    CreateCtrls(m_IndexCombos);
    CreateCtrls(m_Checks);
    CreateList(m_Effects[0]);
    cCtrlList<cCommand>& list = m_Effects[0];
    list.SetAccelIds(kEffectAccel, kEffectAccelCut, kEffectAccelCopy, kEffectAccelPaste, 0, 0, 0, kEffectAccelDelete);
    list.SetPopupMenu(kEffectMenu, kEffectMenuCut, kEffectMenuCopy, kEffectMenuPaste, 0, 0, 0, kEffectMenuDelete);
    // The item-effect set's own clipboard: flow commands never reach it.
    list.SetClipboard(g_EditState.m_vecItemCmdClip);
    // Starts with row 0 current.
    list.SetCurSel(0, 0);
}

void cItemPage2::ApplyInheritance()
{
    Flags();
    m_Work.ApplyInheritance();
}

void cItemPage2::AfterStep()
{
    // After a step the new entry's effects are shown with row 0 as the only selection.
    if (!m_Effects.empty()) m_Effects[0].SetSingleSel(0, 0);
}

void cItemPage2::RedrawLists()
{
    // Rows are refilled only when the page has a window; Refresh runs regardless.
    if (m_hWnd && !m_Effects.empty()) m_Effects[0].FillRows();
    Refresh();
}

void cItemPage2::InsertEffect()
{
    cCtrlList<cCommand>& list = m_Effects[0];
    const int nRow = list.GetCurSel();
    // Inserting needs a current row.
    if (nRow < 0) return;
    // The position is capped at the command count; with 3 commands and row 5 current, the command
    // goes in at 3.
    const size_t nAt = std::min(static_cast<size_t>(nRow), m_Work.m_vCommand.size());
    if (!list.InsertNew()) return;
    const int nResult = EditInsertedCommand(m_Work.m_vCommand, nAt, kEffectSet, *this, &list, 1);
    list.FillRows();
    // When the editor returns nonzero, the row after the inserted command becomes the single
    // selection.
    if (nResult) list.SetSingleSel(static_cast<int>(nAt) + 1, 0);
}

bool cItemPage2::OnEffectCommand(u16 wId, u16 wCode)
{
    cCtrlList<cCommand>& list = m_Effects[0];
    // A WM_COMMAND high word of 0 comes from a menu and 1 from an accelerator.
    const bool bKeyOrMenu = wCode == 0 || wCode == 1;
    if ((wId == kIdInsert && wCode == BN_CLICKED) ||
        (bKeyOrMenu && (wId == kEffectAccelInsert || wId == kEffectMenuInsert))) {
        InsertEffect();
        return true;
    }
    // Edit and double-click open the current command; with no current row the command is still
    // consumed.
    if ((wId == kIdEdit && wCode == BN_CLICKED) || (wId == kIdEffects && wCode == LBN_DBLCLK)) {
        const int nRow = list.GetCurIndex();
        if (nRow >= 0) EditCommandInList(m_Work.m_vCommand, static_cast<size_t>(nRow), kEffectSet, *this, &list);
        return true;
    }
    if (wId == kIdDelete && wCode == BN_CLICKED) {
        list.Delete(-1, 0);
        return true;
    }
    // Any other notification from the effect list itself is handed to the list.
    if (wId == kIdEffects) {
        list.OnListCommand(MAKEWPARAM(wId, wCode));
        return true;
    }
    // From here only menu and accelerator ids remain; anything else is not this list's.
    if (!bKeyOrMenu) return false;
    const size_t nBefore = m_Work.m_vCommand.size();
    // The pasted commands begin at the cursor row, or row 0 when there is none.
    const int nAt = std::max(list.GetCurSel(), 0);
    if (!list.OnListCommand(wId)) return false;
    // With 4 commands, cursor on row 2 and 3 pasted, the size becomes 7 and rows 2, 3 and 4 are
    // validated.
    if ((wId == kEffectAccelPaste || wId == kEffectMenuPaste) && m_Work.m_vCommand.size() > nBefore) {
        // Every pasted command, not only the one at the cursor.
        for (size_t i = static_cast<size_t>(nAt); i < static_cast<size_t>(nAt) + m_Work.m_vCommand.size() - nBefore; ++i)
            m_Work.m_vCommand[i].ValidateRefs();
        list.FillRows();
    }
    return true;
}

void cItemPage2::OnPageCommand(WPARAM wParam)
{
    const u16 wId = LOWORD(wParam);
    const u16 wCode = HIWORD(wParam);
    // Effect list commands are tried before the step buttons and the sound combo.
    if (OnEffectCommand(wId, wCode)) return;
    if (wId == kIdPrev && wCode == BN_CLICKED) Step(-1);
    else if (wId == kIdNext && wCode == BN_CLICKED) Step(+1);
    else if (wId == kIdSound && wCode == CBN_SELCHANGE) PlaySoundPreview(m_hWnd, ComboPos(kIdSound));
}

LRESULT cItemPage2::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CONTEXTMENU && !m_Effects.empty() && reinterpret_cast<HWND>(wParam) == m_Effects[0].GetHwnd()) {
        // The screen coordinates are read as signed 16-bit values, so positions left of or above
        // the primary monitor stay negative.
        POINT pt{static_cast<s16>(LOWORD(lParam)), static_cast<s16>(HIWORD(lParam))};
        m_Effects[0].OnListRightClick(pt);
        return 1;
    }
    // The list's clipboard goes back to the edit state as the page is destroyed, so the next item
    // window's list starts with it; only a set-up page has a list to read.
    if (uMsg == WM_DESTROY && m_bInitialized) g_EditState.m_vecItemCmdClip = m_Effects[0].GetClipboard();
    return cEntryPage::WndProc(hWnd, uMsg, wParam, lParam);
}

void cItemPage2::DrawPreviews()
{
    if (!m_bInitialized || !m_hWnd) return;
    for (auto& picture : m_Pictures) {
        cSurface& back = picture.GetBack();
        if (!picture.GetHwnd() || !back.GetDC()) continue;
        back.Fill(RGB(0, 0, 0));
        // Page 2 has no graphic controls, so its icon is drawn from the stored working copy.
        DrawItemIcon(back, 0, 0, m_Work, false);
        picture.Present();
    }
}
