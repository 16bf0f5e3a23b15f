/*
 * Binds the third chara page's dialog controls to fields of the edited chara. The constructor
 * fills the body effect rows, registers the page's inherit checks and binds every control.
 * SetUpCtrls then creates the wrappers when the base class initialises the dialog. RunHandlers
 * first greys rows by the chara's control kind and then sets the group number's state. The preview
 * draws the chara's 32 by 32 icon onto a black back surface.
 */
#include "entry_editors/chara_page3.h"

#include "command_editor/rules/item_source.h"
#include "data/entry_names.h"
#include "entry_editors/rules/flow_page_rules.h"
#include "stage_editor/icon_painter.h"

namespace {

constexpr size_t kGroupFlag = 33;
constexpr s32 kScoreLimit = 999999;

}  // namespace

// The effect rows are filled before BindCtrls, because the index combo keeps a pointer to
// m_vEffectRows and fills its rows from it.
cCharaPage3::cCharaPage3(cCharaDataWnd& host, size_t nPage)
    : cEntryPage(kDlgId, host, nPage), m_Host(host), m_Work(host.Edit().Page(nPage))
{
    BuildItems(DbRows(eDbTable::Effect, 0, "なし", 2), m_vEffectRows);
    SetInheritRows(g_aCharaPage3InheritRows, kCharaPage3InheritRows, kCharaPage3FirstFlag);
    BindCtrls();
}

void cCharaPage3::BindCtrls()
{
    cEdChara& c = m_Work;
    // Each of these combos stores its selected position in a byte field and takes its rows from
    // the name table given here.
    const struct {
        u16 wId;
        u8* lpValue;
        const char* const* lpNames;
    } kCombos[] = {
        {1231, &c.m_cBodyHitRange, g_BodyHitRangeNames.Data()},
        {1257, &c.m_cActRange, g_ActRangeNames.Data()},
        {1078, &c.m_cActJudge, g_ActJudgeNames.Data()},
    };
    for (const auto& k : kCombos) {
        m_Combos.emplace_back();
        m_Combos.back().Set(k.wId, k.lpValue, k.lpNames, 0);
    }
    m_IndexCombos.resize(1);
    // This combo stores the row index in m_wBodyEffect, not a byte.
    m_IndexCombos[0].SetList(1230, &c.m_wBodyEffect, &m_vEffectRows, 0);
    m_Checks.resize(2);
    m_Checks[0].Set(kIdHasGroup, &c.m_cHasGroup);
    m_Checks[1].Set(1077, &c.m_cHoldItem);
    const struct {
        u16 wId;
        u32* lpValue;
        u32 nMin;
        u16 wSpin;
    } kCounts[] = {{1061, &c.m_nHP, 1, 1062}, {1063, &c.m_nSP, 0, 1064}, {1081, &c.m_nDefence, 0, 1082}};
    for (const auto& k : kCounts) {
        m_Counts.emplace_back();
        m_Counts.back().Set(k.wId, k.lpValue, k.nMin, 999999, k.wSpin, 1);
    }
    m_Signed.resize(2);
    // Body power and score are both signed and clamped to plus or minus kScoreLimit, so they run
    // from -999999 to 999999.
    m_Signed[0].Set(1065, &c.m_nBodyPower, -kScoreLimit, kScoreLimit, 1066, 1);
    m_Signed[1].Set(1071, &c.m_nScore, -kScoreLimit, kScoreLimit, 1072, 1);
    m_Impact.resize(1);
    m_Impact[0].Set(1067, &c.m_cBodyImpact, -20, 20, 1068, 1);
    m_Bytes.resize(1);
    m_Bytes[0].Set(1069, &c.m_cImpactResist, 0, 20, 1070, 1);
    m_Words.resize(2);
    m_Words[0].Set(1259, &c.m_wStopEase, 0, 200, 1260, 1);
    // The group number runs from 0 to 59, which gives 60 groups.
    m_Words[1].Set(kIdGroupNo, &c.m_wGroupNo, 0, 59, 1080, 1);
    m_Pictures.resize(1);
    m_Pictures[0].Set(kIdIcon, 32, 32, -1, -1);
}

std::vector<u8>& cCharaPage3::Flags()
{
    // The vector is grown to kInheritGroups when it is shorter, before LoadCtrls and StoreCtrls
    // index it by flag number.
    if (m_Work.m_bbInherit.size() < cEdChara::kInheritGroups) FitInheritFlags(m_Work.m_bbInherit, cEdChara::kInheritGroups);
    return m_Work.m_bbInherit;
}

void cCharaPage3::SetUpCtrls()
{
    CreateCtrls(m_Combos);
    CreateCtrls(m_IndexCombos);
    CreateCtrls(m_Checks);
    CreateCtrls(m_Counts);
    CreateCtrls(m_Signed);
    CreateCtrls(m_Impact);
    CreateCtrls(m_Bytes);
    CreateCtrls(m_Words);
}

void cCharaPage3::RunHandlers()
{
    // The control kind greys its rows first. OnGroup then reads the group check's enabled state
    // that this leaves behind, so the two calls must stay in this order.
    GreyByControl(g_aCharaPage3KindGroups, 4, m_Work.m_cControl);
    OnGroup();
}

void cCharaPage3::OnPageCommand(WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case kIdPrev: Step(-1); break;
    case kIdNext: Step(+1); break;
    case kIdHasGroup: OnGroup(); break;
    default: break;
    }
}

void cCharaPage3::OnGroup()
{
    // The row index is kGroupFlag minus the page's first flag. When that row is inherited,
    // EnableGroup has already disabled its controls, so they are left as they are.
    if (IsChecked(CheckId(kGroupFlag - kCharaPage3FirstFlag))) return;
    // A player's group row stays greyed by the control kind.
    const bool bRowOn = IsWindowEnabled(GetDlgItem(m_hWnd, kIdHasGroup)) != FALSE;
    EnableCtrl(kIdGroupNo, bRowOn && IsChecked(kIdHasGroup));
}

void cCharaPage3::DrawPreviews()
{
    // Nothing is drawn before OnInitDialog sets m_bInitialized or once the window has gone.
    if (!m_bInitialized || !m_hWnd) return;
    for (auto& picture : m_Pictures) {
        cSurface& back = picture.GetBack();
        if (!picture.GetHwnd() || !back.GetDC()) continue;
        back.Fill(RGB(0, 0, 0));
        DrawCharaIcon(back, 0, 0, m_Work, false);
        picture.Present();
    }
}
