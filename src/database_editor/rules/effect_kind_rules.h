#pragma once
// What the chara effect and screen effect pages show for the kind in their
// kind box: the kind's note, the five parameters' labels, which edits are
// enabled, their ranges and the values they show, and whether the colour
// swatch shows. The remembered kind is the kind the edits were last labelled
// for: the kind's defaults replace the shown values only when the box shows
// another kind than that (a real change of kind by the user), never when
// the page first labels its edits (none remembered).
#include "data/db_effect.h"

constexpr s8 kNoKind = -1;

struct cKindInput {
    s32 nBoxKind = 0;           // the box's row + 1; 0 without a row
    s8 cRemembered = kNoKind;   // kNoKind when the edits were never labelled
    bool bRanges = true;        // fit the edits' ranges (and clamp the shown values)
    bool bDefaults = true;      // the new kind's defaults on a change of kind
    s32 anShown[kEffectParams] = {};  // the values the edits read as now
    u32 dwSwatchKind = 0;       // the kind that shows the swatch; 0: the page has none
};

struct cKindView {
    s8 cKind = 0;
    const char* lpNote = "";
    const char* alpLabel[kEffectParams] = {};
    bool abEnabled[kEffectParams] = {};
    bool bRanges = false;  // the ranges below apply
    s32 anMin[kEffectParams] = {};
    s32 anMax[kEffectParams] = {};
    bool abShow[kEffectParams] = {};  // the edit shows anValue
    s32 anValue[kEffectParams] = {};
    bool bSwatch = false;
    s8 cRemembered = kNoKind;
};

cKindView DecideKindView(const cEffectKinds& kinds, const cKindInput& in);
