/*
 * Binds the controls of page nPage (graphics, effects, mark, flying, invincibility, blocking,
 * sight and Z) to m_Work and creates them. Commands go to the first matching entry of s_aHandlers.
 * Most value changes just redraw the previews. The graphic kind also narrows the graphic and
 * offset ranges, the mark display enables the mark row, and the sight combo enables the sight
 * range. The two pick buttons open graphic pickers seeded from the current text. RunHandlers
 * applies the control-kind greying first and then every non-plain handler, so the per-row enabling
 * can override it.
 */
#include "entry_editors/chara_page2.h"

#include <algorithm>

#include "command_editor/rules/item_source.h"
#include "data/entry_names.h"
#include "data/project_data.h"
#include "entry_editors/graphic_picker.h"
#include "entry_editors/rules/flow_page_rules.h"
#include "flow/option_names.h"
#include "stage_editor/icon_painter.h"

namespace {

// Flag indices given to RowInherited, which turns them into inherit-check positions by subtracting
// kCharaPage2FirstFlag.
constexpr size_t kGraphicFlag = 9;
constexpr size_t kSightFlag = 22;
// Passed to the picker by OnPickMark, where OnPickGraphic passes the graphic kind combo's
// position.
constexpr s32 kMarkSheet = 4;

}  // namespace

// Several edits and combos share OnPreviewValue. The three kCtrlPlain entries (Prev, Next and the
// two pickers) run only on their own command.
const cCtrlHandler<cCharaPage2::tHandler> cCharaPage2::s_aHandlers[13] = {
    {kCtrlPlain, kIdPrev, &cCharaPage2::OnPrev},
    {kCtrlPlain, kIdNext, &cCharaPage2::OnNext},
    {kCtrlCombo, kIdGraphicKind, &cCharaPage2::OnGraphicKind},
    {kCtrlEditVal, kIdGraphic, &cCharaPage2::OnPreviewValue},
    {kCtrlEditVal, kIdOffset, &cCharaPage2::OnPreviewValue},
    {kCtrlEditVal, kIdMark, &cCharaPage2::OnPreviewValue},
    {kCtrlCombo, kIdMarkShow, &cCharaPage2::OnMarkShow},
    {kCtrlCombo, kIdFly, &cCharaPage2::OnPreviewValue},
    {kCtrlCombo, kIdInvincible, &cCharaPage2::OnPreviewValue},
    {kCtrlCombo, kIdBlock, &cCharaPage2::OnPreviewValue},
    {kCtrlCombo, kIdSight, &cCharaPage2::OnSight},
    {kCtrlPlain, kIdGraphicPick, &cCharaPage2::OnPickGraphic},
    {kCtrlPlain, kIdMarkPick, &cCharaPage2::OnPickMark},
};

// The anime-set and chara-effect rows are read from the database once, when the page is built. The
// combos bound to them keep pointers to these member vectors.
cCharaPage2::cCharaPage2(cCharaDataWnd& host, size_t nPage)
    : cEntryPage(kDlgId, host, nPage), m_Host(host), m_Work(host.Edit().Page(nPage))
{
    BuildItems(DbRows(eDbTable::AnimeSet, 0, nullptr, 3, 1), m_vAnimeSetRows);
    BuildItems(DbRows(eDbTable::CharaEffect, 0, "なし", 2), m_vCharaEffectRows);
    // Page 2's inherit rows start at kCharaPage2FirstFlag, so check i covers flag
    // kCharaPage2FirstFlag + i.
    SetInheritRows(g_aCharaPage2InheritRows, kCharaPage2InheritRows, kCharaPage2FirstFlag);
    BindCtrls();
}

void cCharaPage2::BindCtrls()
{
    cEdChara& c = m_Work;
    const struct {
        u16 wId;
        u8* lpValue;
        const char* const* lpNames;
        u8 nBase;
    } kCombos[] = {
        {kIdGraphicKind, &c.m_cGraphicKind, g_GraphicKindNames.Data(), 0},
        {1258, &c.m_cTransparent, g_OffOnNames.Data(), 0},
        {1452, &c.m_cStartEffectRun, g_EffectRunNames.Data(), 0},
        {1179, &c.m_cDeathEffectRun, g_EffectRunNames.Data(), 0},
        {kIdMarkShow, &c.m_cIconShow, g_IconShowNames.Data(), 0},
        {kIdFly, &c.m_cFly, g_FlyingNames.Data(), 0},
        {kIdInvincible, &c.m_cInvincible, g_InvincibleNames.Data(), 0},
        {1271, &c.m_cInvincibleEffect, g_InvincibleEffectNames.Data(), 0},
        {kIdBlock, &c.m_cBlock, g_OffOnNames.Data(), 0},
        {1266, &c.m_cGiant, g_GiantSizeNames.Data(), 1},
        {kIdSight, &c.m_cSight, g_SightNames.Data(), 0},
    };
    // BindCtrls runs once per page, so appending leaves exactly one descriptor per table entry.
    for (const auto& k : kCombos) {
        m_Combos.emplace_back();
        m_Combos.back().Set(k.wId, k.lpValue, k.lpNames, k.nBase);
    }
    const struct {
        u16 wId;
        u16* lpValue;
        const std::vector<std::string>* lpRows;
    } kDbCombos[] = {
        {kIdAnimeSet, &c.m_wAnimeSet, &m_vAnimeSetRows},
        {kIdStartEffect, &c.m_wStartEffect, &m_vCharaEffectRows},
        {kIdDeathEffect, &c.m_wDeathEffect, &m_vCharaEffectRows},
    };
    for (const auto& k : kDbCombos) {
        m_IndexCombos.emplace_back();
        m_IndexCombos.back().SetList(k.wId, k.lpValue, k.lpRows, 0);
    }
    for (const auto& k : {std::make_pair<u16, u8*>(1186, &c.m_cStartEffectLoop),
                          std::make_pair<u16, u8*>(1059, &c.m_cFixDir),
                          std::make_pair<u16, u8*>(1061, &c.m_cScrollSync)}) {
        m_Checks.emplace_back();
        m_Checks.back().Set(k.first, k.second);
    }
    m_Numbers.resize(2);
    // The graphic runs 1–999 and the mark 0–119. SetDataRanges and OnGraphicKind can later narrow
    // the graphic and offset ranges from the graphic kind.
    m_Numbers[0].Set(kIdGraphic, &c.m_wGraphic, 1, 999, 1037, 1);
    m_Numbers[1].Set(kIdMark, &c.m_wIcon, 0, 119, 1047, 1);
    m_Offsets.resize(1);
    m_Offsets[0].Set(kIdOffset, &c.m_sGraphicOffset, -999, 999, 1039, 1);
    m_Bytes.resize(2);
    m_Bytes[0].Set(1256, &c.m_cZ, 0, 7, 1257, 1);
    m_Bytes[1].Set(kIdSightRange, &c.m_cSightRange, 0, 40, 1269, 1);
    for (u16 wId : {kIdGraphicPick, kIdMarkPick}) {
        m_Plains.emplace_back();
        m_Plains.back().SetId(wId);
    }
    m_Pictures.resize(2);
    m_Pictures[0].Set(kIdIcon1, 32, 32, -1, -1);
    m_Pictures[1].Set(kIdIcon2, 32, 32, -1, -1);
}

// Same as page 1: grown only when shorter than kInheritGroups and never shrunk.
std::vector<u8>& cCharaPage2::Flags()
{
    if (m_Work.m_bbInherit.size() < cEdChara::kInheritGroups) FitInheritFlags(m_Work.m_bbInherit, cEdChara::kInheritGroups);
    return m_Work.m_bbInherit;
}

void cCharaPage2::SetUpCtrls()
{
    CreateCtrls(m_Combos);
    CreateCtrls(m_IndexCombos);
    CreateCtrls(m_Checks);
    CreateCtrls(m_Numbers);
    CreateCtrls(m_Offsets);
    CreateCtrls(m_Bytes);
}

// nFlag must be at least kCharaPage2FirstFlag. kSightFlag (22), for example, reads the check at
// position 22 − kCharaPage2FirstFlag.
bool cCharaPage2::RowInherited(size_t nFlag) const { return IsChecked(CheckId(nFlag - kCharaPage2FirstFlag)); }

void cCharaPage2::RunHandlers()
{
    OnControlKind();
    for (const auto& h : s_aHandlers)
        if (h.dwKind != kCtrlPlain) (this->*h.handler)();
}

void cCharaPage2::OnPageCommand(WPARAM wParam)
{
    for (const auto& h : s_aHandlers)
        if (cCtrlCmdMatch(h, static_cast<u32>(wParam))) {
            (this->*h.handler)();
            return;
        }
}

// The ranges come from the stored graphic kind and the database's count of chara exception
// bitmaps.
void cCharaPage2::SetDataRanges()
{
    SetGraphicRanges(CharaGraphicLimits(m_Work.m_cGraphicKind, static_cast<u32>(g_Database.m_vCharaExcBmp.size())),
                     m_Numbers[0], m_Offsets[0]);
}

// The limits use the combo's current kind, not the stored one. An inherited graphic row keeps its
// greyed state, but the preview is redrawn either way.
void cCharaPage2::OnGraphicKind()
{
    if (!RowInherited(kGraphicFlag)) {
        const cGraphicLimits limits =
            CharaGraphicLimits(ComboPos(kIdGraphicKind), static_cast<u32>(g_Database.m_vCharaExcBmp.size()));
        ApplyGraphicLimits(limits, m_Numbers[0], m_Offsets[0], kIdGraphicPick);
    }
    DrawPreviews();
}

void cCharaPage2::OnPickGraphic()
{
    auto& number = m_Numbers[0];
    u16 wPicked = number.ParseText();
    // The picker starts from the number in the edit. The value is set only when the picker returns
    // true; otherwise the edit is left as it was.
    if (OpenGraphicPicker(&wPicked, ComboPos(kIdGraphicKind), this, &number)) number.SetValue(wPicked, true);
    DrawPreviews();
}

void cCharaPage2::OnMarkShow()
{
    EnableMarkRow(kIdMarkShow, kIdMark, kIdMarkPick);
    DrawPreviews();
}

void cCharaPage2::OnPickMark()
{
    auto& mark = m_Numbers[1];
    u16 wPicked = mark.ParseText();
    // Same as OnPickGraphic, but on the mark number with kMarkSheet in place of the graphic kind.
    if (RunGraphicPicker(&wPicked, kMarkSheet, this, &mark)) mark.SetValue(wPicked, true);
    DrawPreviews();
}

void cCharaPage2::OnSight()
{
    // An inherited sight row is left greyed. Otherwise the sight combo and range are enabled from
    // the stored control kind and the sight combo's current position.
    if (RowInherited(kSightFlag)) return;
    const cSightEnable e = SightEnable(m_Work.m_cControl, ComboPos(kIdSight));
    EnableCtrl(kIdSight, e.bSight);
    EnableCtrl(kIdSightRange, e.bRange);
}

void cCharaPage2::OnControlKind()
{
    GreyByControl(g_aCharaPage2KindGroups, 1, m_Work.m_cControl);
}

void cCharaPage2::DrawPreviews()
{
    if (!m_bInitialized || !m_hWnd) return;
    // The icon follows the controls before they are stored (the flows are
    // not copied for it).
    cFlows flows = std::move(m_Work.m_vFlow);
    // The copy is made while m_Work's flows are moved out, so the flows are not duplicated. They
    // are moved straight back afterwards.
    cEdChara shown = m_Work;
    m_Work.m_vFlow = std::move(flows);
    // A negative combo position (no selection) is clamped to 0 for the preview.
    shown.m_cGraphicKind = static_cast<u8>(std::max(ComboPos(kIdGraphicKind), 0));
    shown.m_wGraphic = m_Numbers[0].ParseText();
    shown.m_sGraphicOffset = m_Offsets[0].ParseText();
    shown.m_cFly = static_cast<u8>(std::max(ComboPos(kIdFly), 0));
    shown.m_cInvincible = static_cast<u8>(std::max(ComboPos(kIdInvincible), 0));
    shown.m_cBlock = static_cast<u8>(std::max(ComboPos(kIdBlock), 0));
    shown.m_cIconShow = static_cast<u8>(std::max(ComboPos(kIdMarkShow), 0));
    shown.m_wIcon = m_Numbers[1].ParseText();
    const int nAnime = ComboPos(kIdAnimeSet);
    // With no anime set selected, the stored anime set is kept.
    if (nAnime >= 0) shown.m_wAnimeSet = static_cast<u16>(nAnime);
    for (auto& picture : m_Pictures) {
        cSurface& back = picture.GetBack();
        if (!picture.GetHwnd() || !back.GetDC()) continue;
        back.Fill(RGB(0, 0, 0));
        DrawCharaIcon(back, 0, 0, shown, false);
        picture.Present();
    }
}
