#pragma once
// The enable rules of a settings page as data: each rule names a source
// control (a check box, or a combo box) and the controls it enables while it
// holds. A rule can ask for a second check box that must be on as well, and
// can uncheck its targets while they are disabled, so that the next commit
// stores 0 in their fields. The evaluation needs no window: the page hands
// in the states of its controls and applies the actions it gets back.
#include <functional>
#include <vector>

#include "app/types.h"

struct cEnableRule {
    enum eSource : u8 { kCheckOn, kCheckOff, kComboNotFirst };
    u16 wSource;
    eSource eKind;
    u16 awTargets[5];  // 0 ends the list
    u16 wAlsoOn = 0;   // a check box that must be on too (0: none)
    u8 bUncheck = 0;   // disabled targets are unchecked
};

struct cEnableAction {
    u16 wId;
    bool bEnable;
    bool bUncheck;  // set the check box to unchecked

    friend bool operator==(const cEnableAction& a, const cEnableAction& b)
    {
        return a.wId == b.wId && a.bEnable == b.bEnable && a.bUncheck == b.bUncheck;
    }
};

// The state of a control by its ID: a check box's check state (1 checked),
// a combo box's selected position (-1 for none).
using tCtrlState = std::function<int(u16)>;

bool EnableRuleHolds(const cEnableRule& rule, const tCtrlState& state);
// The actions of the rules in table order; a later rule on the same target
// wins when the page applies them in order.
std::vector<cEnableAction> EvalEnableRules(const cEnableRule* lpRules, size_t nCount, const tCtrlState& state);
