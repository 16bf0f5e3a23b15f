/*
 * Gives the summary text its lookups of record names, display times, effect parameters, palette
 * entry names and variable names through SummaryRefs(), which uses a stub returning empty strings,
 * zero and false until SetSummaryRefs installs an object.
 */
#include "flow/summary_refs.h"

namespace {

class cNoSummaryRefs : public cSummaryRefs {
public:
    const char* RecordName(eFlowRefTable, long long) const override { return ""; }
    bool DisplayTimes(eFlowRefTable, long long, std::vector<u32>& times) const override
    {
        times.clear();
        return false;
    }
    s32 FirstEffectParam(eFlowRefTable, long long) const override { return 0; }
    const char* EntryName(ePaletteList, long long) const override { return ""; }
    const char* VarName(eVarScope, long long) const override { return ""; }
};

const cSummaryRefs* s_lpSummaryRefs = nullptr;

}  // namespace

const cSummaryRefs& SummaryRefs()
{
    static const cNoSummaryRefs s_NoRefs;
    return s_lpSummaryRefs ? *s_lpSummaryRefs : s_NoRefs;
}

void SetSummaryRefs(const cSummaryRefs* lpRefs) { s_lpSummaryRefs = lpRefs; }
