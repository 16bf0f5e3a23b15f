/*
 * The effect pages bind a kind combo, five parameter edits with labels, a note and, for chara
 * effects, a colour swatch. ApplyKind passes the shown kind, the remembered kind and the shown
 * values to DecideKindView, then writes back labels, enabling, ranges and values with m_bUpdating
 * set. On a record change the ranges are widened before the controls refresh, so a stored value is
 * not cut by the last kind's range. The world chip page binds a name, a graphic number and a
 * passability check, draws the chip from the world chip sheet, and renumbers the chips after each
 * commit.
 */
#include "database_editor/db_kind_pages.h"

#include <algorithm>

#include "app/game_palette.h"
#include "data/project_data.h"
#include "framework/bitmap_slots.h"
#include "resources/database_ids.h"

namespace {

struct cParamIds {
    u16 wLabel, wEdit, wSpin;
};
// Entry i matches m_Ints[i] and the record's anParam[i].
constexpr cParamIds kParamIds[kEffectParams] = {
    {IDC_DB_PARAM1_LABEL, IDC_DB_PARAM1, IDC_DB_PARAM1_SPIN}, {IDC_DB_PARAM2_LABEL, IDC_DB_PARAM2, IDC_DB_PARAM2_SPIN},
    {IDC_DB_PARAM3_LABEL, IDC_DB_PARAM3, IDC_DB_PARAM3_SPIN}, {IDC_DB_PARAM4_LABEL, IDC_DB_PARAM4, IDC_DB_PARAM4_SPIN},
    {IDC_DB_PARAM5_LABEL, IDC_DB_PARAM5, IDC_DB_PARAM5_SPIN},
};
// The range every parameter edit gets before a kind narrows it.
constexpr s32 kWideRange = 9999;
// The swatch shows the colour in parameter 4.
constexpr u32 kColorParam = 3;

}  // namespace

// ---- The effect pages ----

void cDbKindBase::BindKind(const cEffectKinds& kinds, u32& dwKind, s32 (&anParam)[kEffectParams], u32 dwSwatchKind)
{
    m_lpKinds = &kinds;
    m_dwSwatchKind = dwSwatchKind;
    m_Ints.resize(kEffectParams);
    for (u32 i = 0; i < kEffectParams; ++i)
        m_Ints[i].Set(kParamIds[i].wEdit, &anParam[i], -kWideRange, kWideRange, kParamIds[i].wSpin, 1);
    m_Combos.resize(1);
    m_Combos[0].Set(IDC_DB_EFFECT_KIND, DbS32(dwKind), kinds.m_lpNames, 1);
    for (const cParamIds& ids : kParamIds) {
        m_Plains.emplace_back();
        m_Plains.back().SetId(ids.wLabel);
    }
    m_Plains.emplace_back();
    m_Plains.back().SetId(IDC_DB_KIND_NOTE);
    // A swatch kind of 0, as the screen effect page passes, binds no picture.
    if (dwSwatchKind) {
        m_Pictures.resize(1);
        m_Pictures[0].Set(IDC_DB_SWATCH, 32, 32, -1, -1);
    }
}

void cDbKindBase::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDbPageBase::OnInitDialog(wParam, lParam);
    // The first record is labelled for its kind without defaults, and shown
    // without being stored.
    ApplyKind(true, true, false);
}

// Any command from the kind combo relabels the page, sets the kind's ranges and fills in defaults.
void cDbKindBase::OnPageCommand(u16 wId, u16)
{
    if (wId == IDC_DB_EFFECT_KIND) ApplyKind(true, true);
}

void cDbKindBase::AfterRecordChange() { ReloadRecord(); }

void cDbKindBase::ReloadRecord()
{
    // Widening first lets RefreshExcept show the record's values uncut. ApplyKind then narrows the
    // ranges without writing defaults.
    WidenRanges();
    RefreshExcept(&RecordList());
    ApplyKind(true, false);
    // The loaded kind becomes the remembered kind that DecideKindView is given next time.
    m_cRemembered = static_cast<s8>(m_Combos[0].GetCurData());
}

void cDbKindBase::WidenRanges()
{
    for (cCtrlDesc<cCtrlEditInt>& edit : m_Ints) edit.SetRange(-kWideRange, kWideRange);
}

void cDbKindBase::EnablePageCtrls(bool bDataRow)
{
    // The loop stops at m_Ints.size(), so an unbound page enables nothing.
    for (u32 i = 0; i < kEffectParams && i < m_Ints.size(); ++i)
        m_Ints[i].Enable(bDataRow && m_abUsed[i] ? TRUE : FALSE);
}

void cDbKindBase::ApplyKind(bool bRanges, bool bDefaults, bool bStore)
{
    if (!m_hWnd || !m_lpKinds || m_Ints.size() < kEffectParams) return;
    cKindInput in;
    in.nBoxKind = m_Combos[0].GetCurData();
    in.cRemembered = m_cRemembered;
    in.bRanges = bRanges;
    in.bDefaults = bDefaults;
    for (u32 i = 0; i < kEffectParams; ++i) in.anShown[i] = m_Ints[i].ParseText();
    in.dwSwatchKind = m_dwSwatchKind;
    const cKindView view = DecideKindView(*m_lpKinds, in);

    // On the trailing row every parameter edit stays disabled.
    const bool bDataRow = RecordList().GetCurIndex() >= 0;
    bool bShown = false;
    const u32 bUpdating = m_bUpdating;
    // Writes made here are flagged as updates, so they are not handled as user edits.
    m_bUpdating = 1;
    if (cCtrlDesc<cCtrlPlain>* lpNote = FindCtrl(m_Plains, IDC_DB_KIND_NOTE)) lpNote->SetText(view.lpNote);
    for (u32 i = 0; i < kEffectParams; ++i) {
        if (cCtrlDesc<cCtrlPlain>* lpLabel = FindCtrl(m_Plains, kParamIds[i].wLabel))
            lpLabel->SetText(view.alpLabel[i]);
        m_abUsed[i] = view.abEnabled[i];
        m_Ints[i].Enable(bDataRow && view.abEnabled[i] ? TRUE : FALSE);
        if (view.bRanges) m_Ints[i].SetRange(view.anMin[i], view.anMax[i]);
        if (view.abShow[i]) {
            m_Ints[i].SetValue(view.anValue[i], true);
            bShown = true;
        }
    }
    m_bUpdating = bUpdating;
    m_cRemembered = view.cRemembered;
    if (!m_Pictures.empty()) {
        m_Pictures[0].Show(view.bSwatch ? TRUE : FALSE);
        if (view.bSwatch) DrawColorSwatch();
    }
    // Defaults and clamped values reach the working copy at once.
    if (bStore && bShown && bDataRow && m_bInitialized) StoreValues();
}

void cDbKindBase::DrawColorSwatch()
{
    if (!m_bInitialized || m_Pictures.empty() || m_Ints.size() < kEffectParams) return;
    cCtrlPicture& swatch = m_Pictures[0];
    cSurface& back = swatch.GetBack();
    // A hidden swatch is not drawn.
    if (!swatch.GetHwnd() || !IsWindowVisible(swatch.GetHwnd()) || !back.GetDC()) return;
    const cValueEdit& rules = m_Ints[kColorParam].GetRules();
    // The value is clamped to the edit's range and then to 0..kPaletteEntries-1. For example, -5
    // picks palette entry 0.
    const s32 n = std::clamp<s32>(m_Ints[kColorParam].ParseText(), static_cast<s32>(rules.GetMin()),
                                  static_cast<s32>(rules.GetMax()));
    const u8* lpColor = GamePaletteColors()[std::clamp<s32>(n, 0, static_cast<s32>(kPaletteEntries) - 1)];
    back.FillRgb(lpColor[0], lpColor[1], lpColor[2]);
    swatch.Present();
}

cDbCharaEffectPage::cDbCharaEffectPage(cWndBase* lpOwner, cWndList* lpRegistry)
    : cDbPage(kDbCharaEffect, g_Database.m_vCharaEffect, lpOwner, lpRegistry)
{
    // Chara effects show a swatch for kColorKind.
    BindKind(CharaEffectKinds(), m_Cur.m_dwKind, m_Cur.m_anParam, kColorKind);
}

cDbScrEffectPage::cDbScrEffectPage(cWndBase* lpOwner, cWndList* lpRegistry)
    : cDbPage(kDbScrEffect, g_Database.m_vScrEffect, lpOwner, lpRegistry)
{
    BindKind(ScrEffectKinds(), m_Cur.m_dwKind, m_Cur.m_anParam, 0);
}

// ---- "ワールドチップ" ----

cDbWorldChipPage::cDbWorldChipPage(cWndBase* lpOwner, cWndList* lpRegistry)
    : cDbPage(kDbWorldChip, g_WorldMap.m_vChip, lpOwner, lpRegistry)
{
    // The name edit in m_Texts[0] is bound to the chip's name.
    m_Texts[0].Set(IDC_DB_NAME, &m_Cur.m_strName, 8, 1);
    m_Ints.resize(1);
    // The graphic number runs 0..kGraphicMax and picks the chip drawn in the sample.
    m_Ints[0].Set(IDC_DB_CHIP_GRAPHIC, DbS32(m_Cur.m_dwGraphic), 0, kGraphicMax, IDC_DB_CHIP_GRAPHIC_SPIN, 1);
    m_Checks.resize(1);
    m_Checks[0].Set(IDC_DB_CHIP_IMPASSABLE, DbInt(m_Cur.m_bNotPassable));
    m_Pictures.resize(1);
    m_Pictures[0].Set(IDC_DB_SAMPLE, 32, 32, -1, -1);
}

void cDbWorldChipPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDbPage::OnInitDialog(wParam, lParam);
    // The chip is drawn once after the base has filled the controls.
    DrawChip();
}

void cDbWorldChipPage::AfterCommit()
{
    // After inserts and deletes, each chip's number is set to its index in the table again.
    for (size_t i = 0; i < g_WorldMap.m_vChip.size(); ++i) g_WorldMap.m_vChip[i].m_dwNumber = static_cast<u32>(i);
}

void cDbWorldChipPage::DrawChip()
{
    if (!m_bInitialized || m_Pictures.empty() || m_Ints.empty()) return;
    cCtrlPicture& picture = m_Pictures[0];
    cSurface& back = picture.GetBack();
    if (!picture.GetHwnd() || !back.GetDC()) return;
    back.Fill(RGB(0, 0, 0));
    // The chip sits at column n % kSheetColumns and row n / kSheetColumns, 32 pixels each. For
    // example, with 8 columns chip 19 is read from (96, 64). If the sheet is not loaded, the
    // sample stays black.
    const s32 n = std::clamp<s32>(m_Ints[0].ParseText(), 0, kGraphicMax);
    const cSurface& sheet = g_aBitmap[kSlotWorldChip];
    const s32 nColumns = static_cast<s32>(cEdWorldChip::kSheetColumns);
    if (sheet.GetDC()) back.Blt(0, 0, 32, 32, sheet, (n % nColumns) * 32, (n / nColumns) * 32, 1);
    picture.Present();
}
