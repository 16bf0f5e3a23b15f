/*
 * Turns one condition item into a single row of text: the kind's name, then a description that
 * depends on the kind. Status and state conditions read their fields through cSide views of the
 * left and right halves. Names come from lookup tables via At. Variables show a padded number plus
 * their scoped name. Each branch ends with a comparison or sense word taken from m_nCompare.
 */
#include "flow/cond_row_text.h"

#include "app/str_util.h"
#include "flow/option_names.h"
#include "flow/summary_refs.h"
#include "flow/status_tables.h"
#include "flow/var_names.h"

namespace {

// Status index 0 names a chara variable, chosen by wVar, instead of a table status.
constexpr u8 kCondCharaVarStatus = 0;

// One side of a condition as the status condition stores it. The condition
// kinds reuse the record's fields under other meanings; this is the one
// place that names them.
struct cSide {
    u8 nSubject;     // target 0..4, 5 the system
    // Index into the system status table when the subject is kSystemOwner, otherwise into the
    // chara table.
    u8 nStatus;
    u8 nScope;       // 0 common, 1 stage
    u16 wVar;        // variable number
    u8 nCoordKind;   // sub-name of a coordinate status
};

cSide LeftSide(const cCondItem& c)
{
    return {c.m_nLeftSubject, c.m_nLeftStatus, c.m_nLeftScope, c.m_wLeftCharaVar, c.m_nLeftCoordKind};
}

// Mirrors LeftSide field for field, so both halves print through the same helpers.
cSide RightSide(const cCondItem& c)
{
    return {c.m_nRightSubject, c.m_nRightStatus, c.m_nRightScope, c.m_wRightCharaVar, c.m_nRightCoordKind};
}

// Pads the number to width 3 so variable numbers line up in the list.
std::string VarNumber(u32 nNumber)
{
    std::string str;
    IntToStrZeroPad(str, static_cast<s32>(nNumber), 3);
    return str;
}

const char* ScopedVarName(u8 nScope, u32 nNumber)
{
    // Scopes other than 0 and 1 have no name table, so they print as an empty name.
    if (nScope > 1) return "";
    return SummaryRefs().VarName(nScope == 0 ? eVarScope::Common : eVarScope::Stage, nNumber);
}

const char* Compare(const cCondItem& c) { return g_CompareNames.At(c.m_nCompare); }
// Stored values are printed as signed, so 0xFFFFFFFF shows as -1.
s32 Value(u32 n) { return static_cast<s32>(n); }

// A target's status: " %s の %s が" and its variants; the system's: " %s".
void AppendStatus(std::string& out, const cSide& side, bool bLeft)
{
    // The left side ends in " が"; the right side does not, because the comparison follows it.
    if (side.nSubject == kSystemOwner) {
        StrAppendFormat(out, bLeft ? " %s が" : " %s", g_SystemStatuses.At(side.nStatus).m_lpName);
        return;
    }
    const char* lpTarget = g_SubjectPlayerNames.At(side.nSubject);
    // Statuses 6 and 7 also show their coordinate kind in parentheses.
    if (side.nStatus == kCondCharaVarStatus)
        StrAppendFormat(out, " %s の 「%s」 が", lpTarget, CharaVarName(side.wVar));
    else if (side.nStatus == 6 || side.nStatus == 7)
        StrAppendFormat(out, " %s の %s (%s) が", lpTarget, g_CharaStatuses.At(side.nStatus).m_lpName,
                        g_CoordKindNames.At(side.nCoordKind));
    else
        StrAppendFormat(out, " %s の %s が", lpTarget, g_CharaStatuses.At(side.nStatus).m_lpName);
}

// lpFormat takes two %s: the padded number, then the scoped name.
void AppendVariable(std::string& out, const cSide& side, const char* lpFormat)
{
    StrAppendFormat(out, lpFormat, VarNumber(side.wVar).c_str(), ScopedVarName(side.nScope, side.wVar));
}

void AppendStatusCond(std::string& out, const cCondItem& c)
{
    out += " ：";
    const cSide left = LeftSide(c);
    // Left sources other than 0 and 1 print nothing for the left side.
    if (c.m_nLeftSource == 0) AppendStatus(out, left, true);
    else if (c.m_nLeftSource == 1) AppendVariable(out, left, " 「%s %s」が");
    switch (c.m_nRightSource) {
    case 0: StrAppendFormat(out, " %d", Value(c.m_nValue1)); break;
    // A random range prints m_nValue2～m_nValue3; m_nValue1 is used only by a constant.
    case 1: StrAppendFormat(out, " %d～%d", Value(c.m_nValue2), Value(c.m_nValue3)); break;
    case 2: AppendStatus(out, RightSide(c), false); break;
    case 3: AppendVariable(out, RightSide(c), " 「%s %s」"); break;
    default: break;
    }
    // The percent sign goes after the right value and before the comparison word.
    if (c.m_bPercent) out += "%";
    StrAppendFormat(out, " %s", Compare(c));
}

// A state's value name: the chara states' "巨大化" counts its values from 1.
void AppendStateCond(std::string& out, const cCondItem& c)
{
    out += " ：";
    // State conditions keep the chosen value in the chara-variable field.
    const u32 nVar = c.m_wLeftCharaVar;
    if (c.m_nLeftSubject == kSystemOwner) {
        const cStateDesc& state = g_SystemStates.At(c.m_nLeftStatus);
        StrAppendFormat(out, " %s が %s", state.m_lpName, state.Options().At(nVar));
    } else {
        const cStateDesc& state = g_CharaStates.At(c.m_nLeftStatus);
        // For status 5, a stored 3 selects option 2.
        const long long nOption = c.m_nLeftStatus == 5 ? static_cast<long long>(nVar) - 1 : nVar;
        StrAppendFormat(out, " %s の %s が %s", g_SubjectPlayerNames.At(c.m_nLeftSubject), state.m_lpName,
                        state.Options().At(nOption));
    }
    StrAppendFormat(out, " %s", Compare(c));
}

}  // namespace

void ConditionRowText(std::string& out, int, const cCondItem& c)
{
    // Assigns rather than appends, discarding the previous row text; an unknown kind leaves only
    // its name.
    out = g_CondKindNames.At(c.m_nKind);
    const u32 nVar = c.m_wLeftCharaVar;
    switch (c.m_nKind) {
    case cCondItem::kCommonVarCond:
    case cCondItem::kStageVarCond:
        // Both variable kinds share one format; the scope is taken from the kind.
        StrAppendFormat(out, " ： 「%s %s」 が %d %s", VarNumber(nVar).c_str(),
                        ScopedVarName(c.m_nKind == cCondItem::kCommonVarCond ? 0 : 1, nVar), Value(c.m_nValue1),
                        Compare(c));
        break;
    case cCondItem::kCharaVarCond:
        StrAppendFormat(out, " ： キャラ変数 「%s」が %d %s", CharaVarName(nVar), Value(c.m_nValue1), Compare(c));
        break;
    case cCondItem::kStatusCond: AppendStatusCond(out, c); break;
    case cCondItem::kStatusCond2: AppendStateCond(out, c); break;
    case cCondItem::kStatusCond3:
        // Here m_nCompare indexes the sense names, not the comparison names.
        StrAppendFormat(out, " ： %s が %s %s", g_SubjectPlayerNames.At(c.m_nLeftSubject),
                        g_CharaCondStateNames.At(c.m_nLeftStatus), g_CondSenseNames.At(c.m_nCompare));
        break;
    case cCondItem::kDistanceCond:
        // m_bCond20 picks the distance shape and m_nCompare the side name.
        StrAppendFormat(out, " ： %s が %s %d %s", g_SubjectPlayerNames.At(c.m_nLeftSubject),
                        g_DistanceShapeNames.At(c.m_bCond20), Value(c.m_nValue1),
                        g_DistanceSideNames.At(c.m_nCompare));
        break;
    default: break;
    }
}
