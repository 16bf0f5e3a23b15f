/*
 * Edits one block in a single-page sheet. cBlockHost stores itself as the block window in the
 * shared edit state, clears the chara and item window slots, and owns a one-page cEntryEdit;
 * CreatePages makes the one cBlockDlg page and shows the sheet. At construction, the page binds
 * each control to a field of its working copy m_Work. SetUpCtrls creates the controls, and the
 * s_aHandlers table maps each control's kind and ID to the member that reacts to its change. The
 * handlers narrow ranges, grey or enable rows, and redraw the two previews from the controls'
 * current text.
 */
#include "entry_editors/block_dlg.h"

#include <algorithm>
#include <new>

#include "app/fatal.h"
#include "command_editor/cond_dlg.h"
#include "data/entry_name_list.h"
#include "data/entry_names.h"
#include "data/project_data.h"
#include "entry_editors/graphic_picker.h"
#include "flow/option_names.h"
#include "stage_editor/icon_painter.h"

cBlockHost::cBlockHost(cWndBase* lpOwner, cWndList* lpRegistry, cWndGroup** lpOwnerField)
    : cEntryHost(kEntryWndBlock, lpOwner, lpRegistry, lpOwnerField), m_Edit(g_EditState, g_Stage, g_CommonPalette, 1)
{
    // The edit state keeps one entry window at a time: the block host takes its slot and nulls the
    // chara and item window slots.
    g_EditState.m_pBlockHost = this;
    g_EditState.m_pCharaDataWnd = nullptr;
    g_EditState.m_pItemDataWnd = nullptr;
}

cBlockHost::~cBlockHost()
{
    ClosePages();
    // The slot is cleared only while it still names this host, because a later entry window may
    // have taken it or cleared it.
    if (g_EditState.m_pBlockHost == this) g_EditState.m_pBlockHost = nullptr;
}

bool cBlockHost::CreatePages()
{
    // The nothrow allocation yields null instead of throwing, and a false Own is reported as out
    // of memory before the sheet is shown.
    m_lpPage = new (std::nothrow) cBlockDlg(*this);
    if (!Own(m_lpPage)) {
        ReportOutOfMemory();
        return false;
    }
    return Show("ブロックデータ");
}

// Three value edits share OnPreviewValue, so typing a graphic, frame or mark number redraws the
// previews. The item index combo has OnNothing, so its change runs no code of its own.
const cCtrlHandler<cBlockDlg::tHandler> cBlockDlg::s_aHandlers[14] = {
    {kCtrlPlain, kIdPrev, &cBlockDlg::OnPrev},
    {kCtrlPlain, kIdNext, &cBlockDlg::OnNext},
    {kCtrlCombo, kIdInheritKind, &cBlockDlg::OnInheritKindChange},
    {kCtrlCombo, kIdInheritIndex, &cBlockDlg::OnInheritIndexChange},
    {kCtrlCombo, kIdGraphicKind, &cBlockDlg::OnGraphicKind},
    {kCtrlEditVal, kIdGraphic, &cBlockDlg::OnPreviewValue},
    {kCtrlPlain, kIdGraphicPick, &cBlockDlg::OnPickGraphic},
    {kCtrlEditVal, kIdFrame, &cBlockDlg::OnPreviewValue},
    {kCtrlCombo, kIdMarkShow, &cBlockDlg::OnMarkShow},
    {kCtrlEditVal, kIdMark, &cBlockDlg::OnPreviewValue},
    {kCtrlPlain, kIdMarkPick, &cBlockDlg::OnPickMark},
    {kCtrlCombo, kIdAction, &cBlockDlg::OnAction},
    {kCtrlCombo, kIdItemSource, &cBlockDlg::OnItemSource},
    {kCtrlCombo, kIdItemIndex, &cBlockDlg::OnNothing},
};

// m_PrevAction starts from the palette index being edited; OnAction later asks it whether the
// action really changed for this entry.
cBlockDlg::cBlockDlg(cBlockHost& host)
    : tBase(kDlgId, host, 0),
      m_PrevAction(g_EditState.m_nPaletteIndex)
{
    const std::vector<std::string> sources = g_ItemSourceNames.List();
    // Only the first ItemSourceRows(m_nKind) source names are offered, capped at the list's
    // length: with 5 names, a limit of 3 gives 3 rows and a limit of 8 gives 5.
    m_vItemSourceRows.assign(sources.begin(), sources.begin() + std::min<size_t>(ItemSourceRows(m_nKind), sources.size()));
    // The nine values behind the force combo's rows: 255 first, then 0 to 7.
    m_vForceTable = {255, 0, 1, 2, 3, 4, 5, 6, 7};
    SetInheritRows(g_aBlockInheritRows, kBlockInheritRows, 0);
    BindCondList(&m_Work.m_vCond, kDistanceNever, true);
    BindCtrls();
}

void cBlockDlg::BindCtrls()
{
    // Every control below keeps a pointer into m_Work, so edits land in the working copy and not
    // in the project data.
    cEdBlock& b = m_Work;
    m_Texts.resize(1);
    m_Texts[0].Set(kIdName, &b.m_strName, kEntryNameLimit, kBlockNameDbcs);
    const struct {
        u16 wId;
        u8* lpValue;
        const char* const* lpNames;
    } kCombos[] = {
        {kIdInheritKind, &b.m_cInheritKind, nullptr},
        {kIdCondJudge, &b.m_cCondJudge, g_CondModeNames.Data()},
        {kIdGraphicKind, &b.m_cGraphicKind, g_GraphicKindNames.Data()},
        {kIdTransparent, &b.m_cTransparent, g_OffOnNames.Data()},
        {kIdMarkShow, &b.m_cIconShow, g_IconShowNames.Data()},
        {kIdBlockType, &b.m_cBlockType, g_BlockTypeNames.Data()},
        {kIdForce, &b.m_cNoEffectForce, g_NoEffectForceNames.Data()},
        {kIdAction, &b.m_cAction, g_BlockActionNames.Data()},
        {kIdItemSource, &b.m_cItemKind, nullptr},
    };
    // The order of kCombos matters: the code below reaches the inherit kind, force and item source
    // combos as indices 0, 6 and 8.
    for (const auto& c : kCombos) {
        m_Combos.emplace_back();
        m_Combos.back().Set(c.wId, c.lpValue, c.lpNames, 0);
    }
    // The two combos bound with no name table are rebound to row lists that the page owns and
    // fills.
    m_Combos[0].SetList(kIdInheritKind, &b.m_cInheritKind, &m_vInheritKindRows, 0);
    m_Combos[6].SetTable(&m_vForceTable);
    m_Combos[8].SetList(kIdItemSource, &b.m_cItemKind, &m_vItemSourceRows, 0);
    m_IndexCombos.resize(2);
    m_IndexCombos[0].SetList(kIdInheritIndex, &b.m_wInheritIndex, &m_vInheritNames, 1);
    m_IndexCombos[1].SetList(kIdItemIndex, &b.m_wItemIndex, &m_vItemNames, 1);
    const struct {
        u16 wId;
        u8* lpValue;
    } kChecks[] = {{kIdCondLatch, &b.m_cCondLatch}, {kIdFront, &b.m_cFront}, {kIdNoSummon, &b.m_cNoSummon}};
    for (const auto& c : kChecks) {
        m_Checks.emplace_back();
        m_Checks.back().Set(c.wId, c.lpValue);
    }
    m_Numbers.resize(3);
    // These are opening ranges: SetDataRanges and OnGraphicKind narrow the graphic and frame
    // ranges by graphic kind.
    m_Numbers[0].Set(kIdGraphic, &b.m_wGraphic, 1, 999, 1037, 1);
    m_Numbers[1].Set(kIdFrame, &b.m_wFrame, 0, 999, 1039, 1);
    m_Numbers[2].Set(kIdMark, &b.m_wIcon, 0, 119, 1047, 1);
    m_ActionX.resize(1);
    m_ActionX[0].Set(kIdActionX, &b.m_nActionX, -999, 999, 1087, 1);
    for (u16 wId : {kIdGraphicPick, kIdMarkPick}) {
        m_Plains.emplace_back();
        m_Plains.back().SetId(wId);
    }
    m_Pictures.resize(2);
    m_Pictures[0].Set(kIdPreview1, 32, 32, -1, -1);
    m_Pictures[1].Set(kIdPreview2, 32, 32, -1, -1);
}

std::vector<u8>& cBlockDlg::Flags()
{
    // A flag vector shorter than kInheritGroups is grown first, so every inherit group's index is
    // in range for callers.
    if (m_Work.m_bbInherit.size() < cEdBlock::kInheritGroups) FitInheritFlags(m_Work.m_bbInherit, cEdBlock::kInheritGroups);
    return m_Work.m_bbInherit;
}

void cBlockDlg::SetUpCtrls()
{
    // The combos exist before the name lists are filled, so the fill functions below can push
    // their rows into them.
    CreateCtrls(m_Texts);
    CreateCtrls(m_Combos);
    CreateCtrls(m_IndexCombos);
    CreateCtrls(m_Checks);
    CreateCtrls(m_Numbers);
    CreateCtrls(m_ActionX);
    FillInheritNames(m_Work.m_cInheritKind);
    FillItemNames(m_Work.m_cItemKind);
}

void cBlockDlg::SetDataRanges()
{
    // The graphic range depends on the graphic kind and on how many chara bitmaps the database
    // holds.
    SetGraphicRanges(BlockGraphicLimits(m_Work.m_cGraphicKind, static_cast<u32>(g_Database.m_vCharaExcBmp.size())),
                     m_Numbers[0], m_Numbers[1]);
    const cActionRange& range = BlockActionRange(m_Work.m_cAction);
    m_ActionX[0].SetRange(range.nMin, range.nMax);
}

void cBlockDlg::ApplyInheritance()
{
    // Called for its padding alone, so ApplyInheritance reads a full-length flag vector.
    Flags();
    m_Work.ApplyInheritance();
}

bool cBlockDlg::IsEnabled(u16 wId) const { return IsWindowEnabled(GetDlgItem(m_hWnd, wId)) != FALSE; }

void cBlockDlg::FillInheritNames(int nPos)
{
    // Kind 1 lists the common palette's blocks and kind 2 the stage palette's; any other kind
    // leaves the index combo empty.
    if (nPos == 1) MakeBlockNameList(m_vInheritNames, g_CommonPalette.m_Lists.m_vBlock);
    else if (nPos == 2) MakeBlockNameList(m_vInheritNames, g_Stage.m_Palette.m_vBlock);
    else m_vInheritNames.clear();
    // Before the window exists, only the vector is filled; SetUpCtrls fills it again once the
    // combo is created.
    if (m_hWnd) m_IndexCombos[0].SetItems(&m_vInheritNames);
}

void cBlockDlg::FillItemNames(int nPos)
{
    if (nPos == 1) MakeItemNameList(m_vItemNames, g_CommonPalette.m_Lists.m_vItem);
    else if (nPos == 2) MakeItemNameList(m_vItemNames, g_Stage.m_Palette.m_vItem);
    else m_vItemNames.clear();
    if (m_hWnd) m_IndexCombos[1].SetItems(&m_vItemNames);
}

void cBlockDlg::StepBy(s32 nStep)
{
    Step(nStep);
}

void cBlockDlg::OnInheritKindChange()
{
    const int nPos = ComboPos(kIdInheritKind);
    OnInheritKind(nPos);
    // With no palette to inherit from, the table's other handlers are run again so that every
    // dependent control follows.
    if (nPos != 1 && nPos != 2) RunHandlersExcept(kIdInheritKind);
}

void cBlockDlg::OnGraphicKind()
{
    // A greyed combo's change notice is ignored.
    if (!IsEnabled(kIdGraphicKind)) return;
    const cGraphicLimits limits = BlockGraphicLimits(ComboPos(kIdGraphicKind), static_cast<u32>(g_Database.m_vCharaExcBmp.size()));
    ApplyGraphicLimits(limits, m_Numbers[0], m_Numbers[1], kIdGraphicPick);
    DrawPreviews();
}

void cBlockDlg::OnPickGraphic()
{
    auto& number = m_Numbers[0];
    // The picker opens on the number typed; the value is written only when the picker returns
    // true, but the previews are redrawn either way.
    u16 wPicked = number.ParseText();
    if (OpenGraphicPicker(&wPicked, ComboPos(kIdGraphicKind), this, &number)) number.SetValue(wPicked, true);
    DrawPreviews();
}

void cBlockDlg::OnMarkShow()
{
    if (!IsEnabled(kIdMarkShow)) return;
    EnableMarkRow(kIdMarkShow, kIdMark, kIdMarkPick);
    DrawPreviews();
}

void cBlockDlg::OnPickMark()
{
    auto& mark = m_Numbers[2];
    u16 wPicked = mark.ParseText();
    if (RunGraphicPicker(&wPicked, 4, this, &mark)) mark.SetValue(wPicked, true);
    DrawPreviews();
}

void cBlockDlg::OnAction()
{
    if (!IsEnabled(kIdAction)) return;
    const int nAction = ComboPos(kIdAction);
    const cActionRange& range = BlockActionRange(nAction);
    auto& x = m_ActionX[0];
    x.SetRange(range.nMin, range.nMax);
    x.Enable(ActionXEnabled(range) ? TRUE : FALSE);
    // A changed action takes its default parameter; otherwise the typed value is clamped, so 50
    // against a range of -10..10 becomes 10.
    if (m_PrevAction.Change(nAction, g_EditState.m_nPaletteIndex)) x.SetValue(range.nDefault, true);
    else x.SetValue(std::clamp(x.ParseText(), range.nMin, range.nMax), true);
}

void cBlockDlg::OnItemSource()
{
    if (!IsEnabled(kIdItemSource)) return;
    const int nPos = ComboPos(kIdItemSource);
    // The item index is usable only for sources 1 and 2, the two palettes.
    const bool bSource = nPos == 1 || nPos == 2;
    EnableCtrl(kIdItemIndex, bSource);
    if (bSource) FillItemNames(nPos);
}

void cBlockDlg::DrawPreviews()
{
    if (!m_bInitialized || !m_hWnd) return;
    // The previews use the controls' text over a copy of m_Work, so unsaved edits show; a combo
    // with no selection (-1) counts as row 0.
    cEdBlock shown = m_Work;
    shown.m_cGraphicKind = static_cast<u8>(std::max(ComboPos(kIdGraphicKind), 0));
    shown.m_wGraphic = m_Numbers[0].ParseText();
    shown.m_wFrame = m_Numbers[1].ParseText();
    shown.m_cIconShow = static_cast<u8>(std::max(ComboPos(kIdMarkShow), 0));
    shown.m_wIcon = m_Numbers[2].ParseText();
    for (auto& picture : m_Pictures) {
        cSurface& back = picture.GetBack();
        // A picture with no window or no back-buffer DC is skipped.
        if (!picture.GetHwnd() || !back.GetDC()) continue;
        back.Fill(RGB(0, 0, 0));
        DrawBlockIcon(back, 0, 0, shown, false);
        picture.Present();
    }
}
