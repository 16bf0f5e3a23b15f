/*
 * Binds page 0's controls to the fields of m_Work, creates them, and sends each command to the
 * first matching entry of s_aHandlers. The combo and check handlers regrey rows when the
 * inheritance kind, inheritance index or control kind changes, and redraw the icon when the facing
 * changes. The inheritance flags are grown to kCharaPage1InheritRows' groups before anything reads
 * them. The icon is drawn from the controls as shown, not the stored values, so nothing is written
 * to the copy until OK or Apply.
 */
#include "entry_editors/chara_page1.h"

#include <algorithm>

#include "command_editor/cond_dlg.h"
#include "data/entry_name_list.h"
#include "data/entry_names.h"
#include "data/project_data.h"
#include "flow/option_names.h"
#include "stage_editor/icon_painter.h"

namespace {

// A chara's conditions may hold a distance condition.
constexpr u32 kCharaDistance = 1;
// Both bounds of the four offset edits, so each offset stays within -640 to 640.
constexpr s16 kOffsetLimit = 640;

}  // namespace

// The two kCtrlPlain entries (Prev and Next) run only on their own command; RunHandlersExcept
// skips them when it reapplies the greying.
const cCtrlHandler<cCharaPage1::tHandler> cCharaPage1::s_aHandlers[6] = {
    {kCtrlPlain, kIdPrev, &cCharaPage1::OnPrev},
    {kCtrlPlain, kIdNext, &cCharaPage1::OnNext},
    {kCtrlCombo, kIdInheritKind, &cCharaPage1::OnInheritKindChange},
    {kCtrlCombo, kIdInheritIndex, &cCharaPage1::OnInheritIndexChange},
    {kCtrlCombo, kIdControl, &cCharaPage1::OnControlKind},
    {kCtrlCheck, kIdFaceRight, &cCharaPage1::OnFaceRight},
};

// The inherit rows and the condition list are set up before BindCtrls, which takes the addresses
// of m_Work's fields.
cCharaPage1::cCharaPage1(cCharaDataWnd& host)
    : cEntryPage(kDlgId, host, 0), m_Host(host), m_Work(host.Edit().Page(0))
{
    // Page 1's inherit rows start at flag 0; page 2 passes its own first flag instead.
    SetInheritRows(g_aCharaPage1InheritRows, kCharaPage1InheritRows, 0);
    BindCondList(&m_Work.m_vCond, kCharaDistance, false);
    BindCtrls();
}

void cCharaPage1::BindCtrls()
{
    cEdChara& c = m_Work;
    m_Texts.resize(1);
    // The name edit is bound with kEntryNameLimit and kCharaNameDbcs.
    m_Texts[0].Set(kIdName, &c.m_strName, kEntryNameLimit, kCharaNameDbcs);
    m_Combos.resize(4);
    m_Combos[0].SetList(kIdInheritKind, &c.m_cInheritKind, &m_vInheritKindRows, 0);
    m_Combos[1].Set(kIdControl, &c.m_cControl, g_ControlNames.Data(), 0);
    m_Combos[2].Set(kIdPlayerNo, &c.m_cPlayerNo, g_PlayerNoNames.Data(), 0);
    m_Combos[3].Set(kIdCondJudge, &c.m_cCondJudge, g_CondModeNames.Data(), 0);
    m_IndexCombos.resize(1);
    // The index combo's rows are m_vInheritNames, which FillInheritNames rebuilds whenever the
    // inheritance kind changes.
    m_IndexCombos[0].SetList(kIdInheritIndex, &c.m_wInheritIndex, &m_vInheritNames, 1);
    const struct {
        u16 wId;
        u8* lpValue;
    } kChecks[] = {{kIdCondLatch, &c.m_cCondLatch}, {kIdFaceRight, &c.m_cFaceRight}, {1053, &c.m_cFlipOffsetX},
                   {1055, &c.m_cFlipOffsetY}};
    for (const auto& k : kChecks) {
        m_Checks.emplace_back();
        m_Checks.back().Set(k.wId, k.lpValue);
    }
    m_Bytes.resize(3);
    // The fifth argument is the paired spin control's ID, as the offsets table below names it;
    // force runs 0–7, the chara ID 0–99 and clones 0–32.
    m_Bytes[0].Set(kIdForce, &c.m_cForce, 0, 7, 1262, 1);
    m_Bytes[1].Set(kIdCharaId, &c.m_cCharaId, 0, 99, 1264, 1);
    m_Bytes[2].Set(kIdClones, &c.m_cCloneCount, 0, 32, 1260, 1);
    const struct {
        u16 wId;
        s16* lpValue;
        u16 wSpin;
    } kOffsets[] = {{1040, &c.m_sOffsetX, 1045}, {1046, &c.m_sCloneOffsetX, 1047}, {1048, &c.m_sOffsetY, 1049},
                    {1050, &c.m_sCloneOffsetY, 1054}};
    for (const auto& o : kOffsets) {
        m_Offsets.emplace_back();
        m_Offsets.back().Set(o.wId, o.lpValue, -kOffsetLimit, kOffsetLimit, o.wSpin, 1);
    }
    m_Pictures.resize(1);
    m_Pictures[0].Set(kIdIcon, 32, 32, -1, -1);
}

// The flags are grown only when they are shorter than kInheritGroups and are never shrunk. The
// vector is returned by reference, so the base page reads and writes the record's own flags.
std::vector<u8>& cCharaPage1::Flags()
{
    if (m_Work.m_bbInherit.size() < cEdChara::kInheritGroups) FitInheritFlags(m_Work.m_bbInherit, cEdChara::kInheritGroups);
    return m_Work.m_bbInherit;
}

void cCharaPage1::SetUpCtrls()
{
    CreateCtrls(m_Texts);
    CreateCtrls(m_Combos);
    CreateCtrls(m_IndexCombos);
    CreateCtrls(m_Checks);
    CreateCtrls(m_Bytes);
    CreateCtrls(m_Offsets);
    // The index combo is filled from the stored inheritance kind, so it shows the saved selection
    // when the page opens.
    FillInheritNames(m_Work.m_cInheritKind);
}

void cCharaPage1::ApplyInheritance()
{
    // Called only to size the flags before the record reads them.
    Flags();
    m_Work.ApplyInheritance();
}

// Kind 1 lists the common palette's charas and kind 2 the stage palette's. Any other kind has no
// list, so the names are cleared. Before the window exists only the vector changes; the combo
// reads it when it is created.
void cCharaPage1::FillInheritNames(int nPos)
{
    if (nPos == 1) MakeCharaNameList(m_vInheritNames, g_CommonPalette.m_Lists.m_vChara);
    else if (nPos == 2) MakeCharaNameList(m_vInheritNames, g_Stage.m_Palette.m_vChara);
    else m_vInheritNames.clear();
    if (m_hWnd) m_IndexCombos[0].SetItems(&m_vInheritNames);
}

// Runs every handler that is not kCtrlPlain except the one for wSkip, so a handler can reapply the
// rest without calling itself again.
void cCharaPage1::RunHandlersExcept(u16 wSkip)
{
    for (const auto& h : s_aHandlers)
        if (h.dwKind != kCtrlPlain && h.wId != wSkip) (this->*h.handler)();
}

void cCharaPage1::OnPageCommand(WPARAM wParam)
{
    for (const auto& h : s_aHandlers)
        if (cCtrlCmdMatch(h, static_cast<u32>(wParam))) {
            (this->*h.handler)();
            return;
        }
}

// Kinds 1 and 2 are left to OnInheritKind. For any other kind, every other handler is rerun. The
// control greying is applied last so that it wins.
void cCharaPage1::OnInheritKindChange()
{
    const int nPos = ComboPos(kIdInheritKind);
    OnInheritKind(nPos);
    if (nPos != 1 && nPos != 2) RunHandlersExcept(kIdInheritKind);
    OnControlKind();
}

void cCharaPage1::OnInheritIndexChange()
{
    SyncInheritance();
    OnControlKind();
}

// For a placed chara and a default, the control row's inherit check and each nonzero ID in that
// row are disabled first. Each kind group is then greyed by its own inherit check and the control
// combo's position. Groups marked Leave are not touched, and zero IDs are padding.
void cCharaPage1::OnControlKind()
{
    if (ControlRowLocked(m_nKind)) {
        EnableCtrl(static_cast<u16>(kFirstInheritCheck + kControlRow), false);
        for (u16 wId : g_aCharaPage1InheritRows[kControlRow].awIds)
            if (wId) EnableCtrl(wId, false);
    }
    const int nControl = ComboPos(kIdControl);
    for (const cKindGroup& group : g_aCharaPage1KindGroups) {
        const bool bInherited = IsChecked(static_cast<u16>(kFirstInheritCheck + group.nRow));
        const eKindGrey eGrey = ControlKindGrey(bInherited, nControl);
        if (eGrey == eKindGrey::Leave) continue;
        for (u16 wId : group.awIds)
            if (wId) EnableCtrl(wId, eGrey == eKindGrey::Enable);
    }
}

void cCharaPage1::DrawPreviews()
{
    if (!m_bInitialized || !m_hWnd) return;
    // The icon follows the facing as shown, before it is stored (the
    // copy's flows are not copied for it).
    const u8 cStored = m_Work.m_cFaceRight;
    m_Work.m_cFaceRight = IsChecked(kIdFaceRight) ? 1 : 0;
    for (auto& picture : m_Pictures) {
        cSurface& back = picture.GetBack();
        if (!picture.GetHwnd() || !back.GetDC()) continue;
        // Cleared to black so the last icon doesn't show through.
        back.Fill(RGB(0, 0, 0));
        DrawCharaIcon(back, 0, 0, m_Work, false);
        picture.Present();
    }
    // Restored so the previewed facing is never kept in the copy.
    m_Work.m_cFaceRight = cStored;
}
