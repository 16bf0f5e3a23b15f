/*
 * Turns each enable rule into one action per listed target, in table order, reading control states
 * through the page's callback.
 */
#include "controls/rules/enable_rules.h"

bool EnableRuleHolds(const cEnableRule& rule, const tCtrlState& state)
{
    bool bOn = true;
    switch (rule.eKind) {
    case cEnableRule::kCheckOn: bOn = state(rule.wSource) == 1; break;
    case cEnableRule::kCheckOff: bOn = state(rule.wSource) != 1; break;
    case cEnableRule::kComboNotFirst: bOn = state(rule.wSource) != 0; break;
    }
    // Checked after the source test, so a second check box that is off disables the targets
    // whatever the source says.
    if (rule.wAlsoOn && state(rule.wAlsoOn) != 1) bOn = false;
    return bOn;
}

std::vector<cEnableAction> EvalEnableRules(const cEnableRule* lpRules, size_t nCount, const tCtrlState& state)
{
    std::vector<cEnableAction> actions;
    for (size_t i = 0; i < nCount; ++i) {
        const cEnableRule& rule = lpRules[i];
        const bool bOn = EnableRuleHolds(rule, state);
        for (u16 wTarget : rule.awTargets) {
            if (!wTarget) break;
            actions.push_back({wTarget, bOn, !bOn && rule.bUncheck != 0});
        }
    }
    return actions;
}
