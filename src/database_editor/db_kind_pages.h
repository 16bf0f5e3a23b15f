#pragma once
// The pages of the two distortion effect tables, "キャラエフェクト" and
// "画面エフェクト": a record's name, its kind from the kind table and five
// parameters whose labels, enabling and ranges follow the kind shown, with
// the kind's note. Choosing another kind sets the kind's defaults; the chara
// effects' "色変化" shows a swatch of the game palette's colour in its
// parameter 4. "ワールドチップ": the world map's chips, with a preview of the
// chip's graphic.
#include "data/db_effect.h"
#include "data/world_map.h"
#include "database_editor/db_page.h"
#include "database_editor/rules/effect_kind_rules.h"

// What both effect pages share, over the page's kind table.
class cDbKindBase : public cDbPageBase {
public:
    using cDbPageBase::cDbPageBase;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    // The per-frame hook: the swatch follows parameter 4 as it is typed.
    void OnDraw() override { DrawColorSwatch(); }

protected:
    // The kind box and the five parameter edits bound to the record's
    // fields; a swatch kind of 0: the page has no swatch.
    void BindKind(const cEffectKinds& kinds, u32& dwKind, s32 (&anParam)[kEffectParams], u32 dwSwatchKind);
    void OnPageCommand(u16 wId, u16 wCode) override;
    void AfterRecordChange() override;
    void EnablePageCtrls(bool bDataRow) override;

    // Labels, enables and ranges the edits for the kind in the box; with
    // bDefaults a changed kind shows its defaults. Once the page is set up,
    // what the edits then show goes into the record (bStore).
    void ApplyKind(bool bRanges, bool bDefaults, bool bStore = true);
    // The record under the list's cursor shown under its own kind.
    void ReloadRecord();
    // Every parameter edit takes -9999 to 9999, so that a stored value shows
    // as it is.
    void WidenRanges();
    void DrawColorSwatch();

private:
    const cEffectKinds* m_lpKinds = nullptr;
    u32 m_dwSwatchKind = 0;
    s8 m_cRemembered = kNoKind;
    bool m_abUsed[kEffectParams] = {};
};

class cDbCharaEffectPage : public cDbPage<cEdCharaEffect, cDbKindBase> {
public:
    static constexpr u32 kColorKind = 13;  // "色変化"
    cDbCharaEffectPage(cWndBase* lpOwner, cWndList* lpRegistry);
};

class cDbScrEffectPage : public cDbPage<cEdScrEffect, cDbKindBase> {
public:
    cDbScrEffectPage(cWndBase* lpOwner, cWndList* lpRegistry);
};

// World chips have names of at most 8 characters and are numbered by their
// place in the table when committed.
class cDbWorldChipPage : public cDbPage<cEdWorldChip> {
public:
    static constexpr s32 kGraphicMax = 74;
    cDbWorldChipPage(cWndBase* lpOwner, cWndList* lpRegistry);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnDraw() override { DrawChip(); }
    // The chip of the graphic number typed, from the world map's chip sheet.
    void DrawChip();

protected:
    void AfterRecordChange() override { DrawChip(); }
    void AfterCommit() override;
};
