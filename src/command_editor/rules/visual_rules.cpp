/*
 * Works out, for the effect, picture, vanish, item get, graphic change, status operation 2 and
 * screen colour dialogs, which controls are enabled and what lists, ranges, checks and values they
 * show. Each refresh reads the current control values by control ID from cCtrlValues (and, for
 * item get, the edit mode from cRefreshFacts), then chains Enable, Check, Value, Items, Base and
 * Range calls on one cRefreshOut. The effect and picture refreshes share PlacementRule, and the
 * picture refresh also calls PictureDuration. Each helper sets only the controls its caller leaves
 * out.
 */
#include "command_editor/rules/visual_rules.h"

#include "flow/cmd_params.h"
#include "flow/option_names.h"
#include "flow/status_tables.h"

namespace {

// Status operation 2 (266).
enum : u16 {
    kSoSubject = 11174,
    kSoState = 1173,
    kSoValue = 1397,
    kSoRemember = 1492,
    kSoAvoidCrush = 1493,
    kSoFlightNote = 1494,
    kSoCrushNote = 1495,
};
constexpr s64 kFlightState = 3;

// Vanish (281).
enum : u16 { kVnWhat = 11175, kVnRange = 1391, kVnForce = 1261 };

// Item get (268).
enum : u16 { kIgPalette = 1408, kIgItem = 1409 };
constexpr u32 kCommonEntryEdited = 2;

// Graphic change (232).
enum : u16 { kGcKind = 1254, kGcNumber = 1036, kGcPicker = 1446, kGcOffset = 1038 };

// Effect run (234) and picture display (233).
enum : u16 {
    kFxRow = 1230,
    kPicRow = 1234,
    kPlPosition = 1232,
    kPlUnit = 1499,
    kPlX = 1206,
    kPlY = 1210,
    kPlOffsetX = 1040,
    kPlOffsetY = 1048,
    kPlScale = 1208,
    kPlPause = 1231,
    kPicHasId = 1460,
    kPicId = 1461,
    kPicFollow = 1456,
    kPicFront = 1181,
    kPicDuration = 1233,
    kPicTime = 1113,
    kPicMomentary = 1239,
};

// Screen colour (238).
enum : u16 { kScRestore = 1241, kScFlash = 1248, kScFlashCount = 1208 };

// The coordinates count for the screen and stage positions (rows 3 to 6).
void PlacementRule(const cCtrlValues& in, cRefreshOut& out)
{
    // Only positions 3 to 6 inclusive enable the unit and the coordinates. For example, position 4
    // enables them and position 2 or 7 disables them.
    const s64 nPosition = in.Get(kPlPosition);
    out.Enable({kPlUnit, kPlX, kPlY}, nPosition >= 3 && nPosition <= 6);
}

void PictureDuration(const cCtrlValues& in, cRefreshOut& out)
{
    // Case 0 unchecks nothing: it disables follow, time, momentary and pause, and forces the pause
    // check to 1. Case 1 enables follow only and forces pause to 0. Any other duration enables
    // follow, momentary and pause.
    switch (in.Get(kPicDuration)) {
    case 0:  // until the advance key: the game waits
        out.Enable({kPicFollow, kPicTime, kPicMomentary, kPlPause}, false).Check(kPlPause, 1);
        break;
    case 1:  // until the stage ends
        out.Enable(kPicFollow, true).Enable({kPicTime, kPicMomentary, kPlPause}, false).Check(kPlPause, 0);
        break;
    default:
        out.Enable({kPicFollow, kPicMomentary, kPlPause}, true);
        // A checked momentary pins the time to 1 and locks it. An unchecked one hands the time
        // back to the user.
        if (in.Get(kPicMomentary) != 0) out.Value(kPicTime, 1).Enable(kPicTime, false);
        else out.Enable(kPicTime, true);
        break;
    }
}

}  // namespace

void StateOp2Refresh(const cCtrlValues& in, const cRefreshFacts&, cRefreshOut& out)
{
    // Without the subject control the refresh writes nothing at all, not even the state list.
    if (!in.Has(kSoSubject)) return;
    const s64 nSubject = in.Get(kSoSubject);
    // The subject decides both the state list shown and the table used to look the chosen state
    // up.
    const bool bSystem = nSubject == kSystemOwner;
    out.Items(kSoState, StateRows(bSystem));
    const cDescTable<cStateDesc>& states = bSystem ? g_SystemStates : g_CharaStates;
    // The state is read with -1 as its fallback. The value control's base and names are set only
    // when the table has that state, so an unknown state leaves them as they were.
    const s64 nState = in.Get(kSoState, -1);
    if (states.Has(nState)) {
        const cStateDesc& state = states.At(nState);
        out.Base(kSoValue, state.m_nMin).Items(kSoValue, Names(state.Options()));
    }
    // The four flight controls need a chara subject, from 0 up to but not including kSystemOwner,
    // and state 3. For example, subject 0 with state 3 enables them, while kSystemOwner with state
    // 3 or subject 0 with state 2 disables them.
    const bool bCharaFlight = nSubject >= 0 && nSubject < kSystemOwner && nState == kFlightState;
    out.Enable({kSoRemember, kSoAvoidCrush, kSoFlightNote, kSoCrushNote}, bCharaFlight);
}

void VanishRefresh(const cCtrlValues& in, const cRefreshFacts&, cRefreshOut& out)
{
    const s64 nWhat = in.Get(kVnWhat, -1);
    // A missing choice reads as -1, which disables range and force just like any value other than
    // 0 or 1.
    out.Enable({kVnRange, kVnForce}, nWhat == 0 || nWhat == 1);
}

void ItemGetRefresh(const cCtrlValues& in, const cRefreshFacts& facts, cRefreshOut& out)
{
    // In common-entry edit mode (2) the palette shows the common names, and the item list is the
    // common items whatever palette row is read. For example, palette 1 in mode 2 still gets
    // CommonItem.
    const bool bCommonOnly = facts.nEntryEditMode == kCommonEntryEdited;
    out.Items(kIgPalette, Names(bCommonOnly ? g_PaletteCommonNames : g_PaletteNames));
    const bool bStage = !bCommonOnly && in.Get(kIgPalette) == 1;
    out.Items(kIgItem, PaletteRows(bStage ? ePaletteList::StageItem : ePaletteList::CommonItem));
}

void GraphicChangeRefresh(const cCtrlValues& in, const cRefreshFacts&, cRefreshOut& out)
{
    if (!in.Has(kGcKind)) return;
    const s32 nKind = static_cast<s32>(in.Get(kGcKind));
    s32 nMin = 0, nMax = 0;
    // nMin and nMax start at 0 and are filled for the kind, then reused below for the offset
    // limits.
    GraphicNumberLimits(nKind, nMin, nMax);
    out.Range(kGcNumber, nMin, nMax);
    // Only the chara and special-bitmap kinds enable the offset and get its range. The picker is
    // disabled for special bitmaps alone.
    const bool bOffset = nKind == kGraphicChara || nKind == kGraphicSpecialBmp;
    out.Enable(kGcOffset, bOffset);
    if (bOffset) {
        GraphicOffsetLimits(nKind, nMin, nMax);
        out.Range(kGcOffset, nMin, nMax);
    }
    out.Enable(kGcPicker, nKind != kGraphicSpecialBmp);
}

void EffectRunRefresh(const cCtrlValues& in, const cRefreshFacts&, cRefreshOut& out)
{
    if (!in.Has(kFxRow)) return;
    // Row 0 disables every placement control and returns before PlacementRule, so unit, X and Y
    // stay disabled too.
    if (in.Get(kFxRow) == 0) {
        out.Enable({kPlPosition, kPlUnit, kPlX, kPlY, kPlOffsetX, kPlOffsetY, kPlScale, kPlPause}, false);
        return;
    }
    out.Enable({kPlPosition, kPlOffsetX, kPlOffsetY, kPlScale, kPlPause}, true);
    PlacementRule(in, out);
}

void PictureRefresh(const cCtrlValues& in, const cRefreshFacts&, cRefreshOut& out)
{
    // A missing row reads as -1, so neither branch runs. The ID edit is still enabled from its
    // check on every call.
    if (in.Get(kPicRow, -1) == 0) {
        out.Enable({kPlPosition, kPlUnit, kPlX, kPlY, kPlOffsetX, kPlOffsetY, kPicFront, kPicFollow, kPlScale,
                    kPicDuration, kPicTime, kPicMomentary, kPlPause},
                   false);
    } else if (in.Has(kPicRow)) {
        out.Enable({kPlPosition, kPlOffsetX, kPlOffsetY, kPicFront, kPlScale, kPicDuration}, true);
        PlacementRule(in, out);
        PictureDuration(in, out);
    }
    out.Enable(kPicId, in.Get(kPicHasId) != 0);
}

void ScreenColorRefresh(const cCtrlValues& in, const cRefreshFacts&, cRefreshOut& out)
{
    // A slider's partner edit follows the slider.
    const std::initializer_list<u16> colour = {kColorRed, kColorGreen, kColorBlue, kColorPercent};
    // Restore on disables the colour controls and both flash controls, and unchecks flash.
    // Otherwise the count follows the flash check, for example flash 0 disables the count.
    if (in.Get(kScRestore) != 0) {
        out.Enable(colour, false).Enable({kScFlash, kScFlashCount}, false).Check(kScFlash, 0);
        return;
    }
    out.Enable(colour, true).Enable(kScFlash, true).Enable(kScFlashCount, in.Get(kScFlash) != 0);
}
