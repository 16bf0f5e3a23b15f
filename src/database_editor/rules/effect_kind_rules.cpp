/*
 * Builds the kind view in one pass over the parameters: each gets its label and range, the ranges
 * clamp the shown values, and a real change of kind overwrites them with defaults.
 */
#include "database_editor/rules/effect_kind_rules.h"

#include <algorithm>

cKindView DecideKindView(const cEffectKinds& kinds, const cKindInput& in)
{
    cKindView view;
    view.cKind = static_cast<s8>(in.nBoxKind);
    // Kind 0 is used for the lookups both when the box has no row and for any negative kind.
    const u32 dwKind = view.cKind > 0 ? static_cast<u32>(view.cKind) : 0;
    view.lpNote = kinds.Note(dwKind);
    view.bRanges = in.bRanges;
    // Defaults apply only when a kind is remembered and differs, so the first labelling (kNoKind)
    // keeps the shown values.
    const bool bNewKind = in.bDefaults && in.cRemembered != kNoKind && in.cRemembered != view.cKind;
    for (u32 i = 0; i < kEffectParams; ++i) {
        const cParamInfo& param = kinds.Param(dwKind, i);
        view.alpLabel[i] = param.m_lpName;
        view.abEnabled[i] = param.m_lpName[0] != '\0';
        const s32 nMin = param.m_nMin, nMax = param.m_nMax;
        view.anMin[i] = nMin;
        view.anMax[i] = nMax;
        if (in.bRanges) {
            view.abShow[i] = true;
            view.anValue[i] = std::clamp(in.anShown[i], nMin, nMax);
        }
        if (bNewKind) {
            view.abShow[i] = true;
            // Clamped to the range the edit has, the new one when it was fitted.
            view.anValue[i] = in.bRanges ? std::clamp<s32>(param.m_nDefault, nMin, nMax) : param.m_nDefault;
        }
    }
    view.bSwatch = in.dwSwatchKind != 0 && dwKind == in.dwSwatchKind;
    view.cRemembered = in.bDefaults ? view.cKind : in.cRemembered;
    return view;
}
