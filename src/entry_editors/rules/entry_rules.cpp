/*
 * Holds the window-free rules of the entry pages: tables of control IDs that each inherit flag
 * greys, and small functions that turn an edit kind, graphic kind or block action into combo row
 * counts, number limits and greying. Pages index the row tables by inherit-flag position and get
 * each row's check box from InheritCheckId. cPrevAction keeps the last action shown and its
 * palette index between calls to Change, so the order of those calls decides when X is reset.
 */
#include "entry_editors/rules/entry_rules.h"

#include "flow/cmd_params.h"
#include "stage_editor/engine/edit_state.h"

// Aggregate initialisation zero-fills the rest of each awIds, which ends the row, and leaves
// wCheck 0, so row 3's check box is 1024 + 3 = 1027.
const cInheritRow g_aBlockInheritRows[11] = {
    {{1002}},
    {{1044, 1041, 1042, 1043, 1255, 1051}},
    {{1254, 1036, 1446, 1038}},
    {{1181}},
    {{1258}},
    {{1260, 11040, 1445}},
    {{1259}},
    {{1262}},
    {{1263, 1130}},
    {{1270, 12640}},
    {{1182}},
};

const cInheritRow g_aCharaPage1InheritRows[9] = {
    {{1002}},
    {{1256, 1257}},
    {{1261}},
    {{1263}},
    {{1044, 1041, 1042, 1043, 1255, 1051}},
    {{1052}},
    {{1259}},
    {{1040, 1046, 1053}},
    {{1048, 1050, 1055}},
};

// The row numbers 4 and 6 point at the rows of g_aCharaPage1InheritRows that hold the same IDs.
const cKindGroup g_aCharaPage1KindGroups[2] = {
    {4, {1044, 1041, 1042, 1043, 1255, 1051}},
    {6, {1259}},
};

u32 InheritKindRows(s32 nEditKind)
{
    switch (nEditKind) {
    case kEditPlaced: return 3;
    case kEditStagePalette: return 2;
    default: return 1;
    }
}

u32 ItemSourceRows(s32 nEditKind) { return nEditKind == kEditPlaced || nEditKind == kEditStagePalette ? 3 : 2; }

bool InheritComboFixed(s32 nEditKind) { return nEditKind == kEditCommonPalette || nEditKind == kEditKeepWindows; }

bool HasStepping(s32 nEditKind) { return nEditKind == kEditStagePalette || nEditKind == kEditCommonPalette; }

namespace {

constexpr s32 kIconKindChara = 1;
constexpr s32 kIconKindSpecial = 4;
constexpr s32 kSheetNumberMax = 119;

// A chara graphic gets sheets 1..119 and a frame edit. A special bitmap gets a number range from
// the bitmap count and no picker, so 10 bitmaps give 1..9. Any other kind gets sheets 1..119, no
// frame edit and the picker.
cGraphicLimits GraphicLimits(s32 nKind, u32 nSpecialBitmaps, s32 nCharaMin, s32 nCharaMax, s32 nSpecialMin,
                             s32 nSpecialMax)
{
    if (nKind == kIconKindChara) return {1, kSheetNumberMax, true, nCharaMin, nCharaMax, true};
    if (nKind == kIconKindSpecial)
        return {1, SpecialBitmapNumberMax(nSpecialBitmaps), true, nSpecialMin, nSpecialMax, false};
    return {1, kSheetNumberMax, false, 0, 0, true};
}

// Indexed by action number. A 0..0 range makes ActionXEnabled false; for example action 1 allows X
// from 1 to 20 and starts at 7.
const cActionRange kActionRanges[kBlockActions] = {
    {0, 0, 0},      // "なし"
    {1, 20, 7},     // "ジャンプ X=高さ(hbl)"
    {0, 0, 0},      // "ジャンプ禁止"
    {0, 500, 200},  // "移動速度変更 X=％"
    {1, 200, 30},   // "左移動 X=移動速度"
    {1, 200, 30},   // "右移動 X=移動速度"
};

}  // namespace

cGraphicLimits BlockGraphicLimits(s32 nKind, u32 nSpecialBitmaps)
{
    return GraphicLimits(nKind, nSpecialBitmaps, 0, 39, 0, 239);
}

cGraphicLimits CharaGraphicLimits(s32 nKind, u32 nSpecialBitmaps)
{
    return GraphicLimits(nKind, nSpecialBitmaps, -19, 19, -239, 239);
}

const cActionRange& BlockActionRange(s32 nAction)
{
    static const cActionRange s_None = {0, 0, 0};
    // An action outside 0..5 gets a static all-zero range, so callers always receive a valid
    // reference with X disabled.
    return nAction >= 0 && nAction < static_cast<s32>(kBlockActions) ? kActionRanges[nAction] : s_None;
}

bool cPrevAction::Change(s32 nAction, s32 nIndex)
{
    // True only when an action is remembered (not -1 after construction or Forget), it differs
    // from the new one, and the palette index is unchanged. With (1, index 5) stored, Change(3, 5)
    // returns true, while Change(3, 6) returns false and only records the new pair.
    const bool bDefault = m_nAction >= 0 && m_nAction != nAction && m_nIndex == nIndex;
    m_nAction = static_cast<s8>(nAction);
    m_nIndex = nIndex;
    return bDefault;
}

eKindGrey ControlKindGrey(bool bInherited, s32 nControl)
{
    constexpr s32 kComputer = 1;
    // An inherited row keeps whatever the inherit greying set; otherwise control kind 1 enables
    // the group and any other value disables it.
    if (bInherited) return eKindGrey::Leave;
    return nControl == kComputer ? eKindGrey::Enable : eKindGrey::Disable;
}

bool ControlRowLocked(s32 nEditKind) { return nEditKind == kEditPlaced || nEditKind == kEditKeepWindows; }
