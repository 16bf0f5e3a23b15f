/*
 * Routes reads of the flow reference tables through FlowRefs(), which falls back to a Count-only
 * stub until SetFlowRefs installs an object.
 */
#include "flow/flow_refs.h"

#include <algorithm>

namespace {

class cNoRefs : public cFlowRefs {
public:
    u32 Count(eFlowRefTable) const override { return kUnknownCount; }
};

const cFlowRefs* s_lpFlowRefs = nullptr;

}  // namespace

const cFlowRefs& FlowRefs()
{
    static const cNoRefs s_NoRefs;
    return s_lpFlowRefs ? *s_lpFlowRefs : s_NoRefs;
}

void SetFlowRefs(const cFlowRefs* lpRefs) { s_lpFlowRefs = lpRefs; }

bool SwordTypeTime(u32 nType, u32& nTime)
{
    nTime = 0;
    std::vector<u32> times;
    if (!FlowRefs().SwordPosTimes(nType, times)) return false;
    // Each step adds in 64 bits and clamps at kMaxCmdTime, so the total saturates instead of
    // wrapping.
    for (u32 t : times) nTime = static_cast<u32>(std::min<u64>(static_cast<u64>(nTime) + t, kMaxCmdTime));
    return true;
}
