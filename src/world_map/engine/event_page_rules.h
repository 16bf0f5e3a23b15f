#pragma once
// What the event dialog shows of a page and which of its controls it
// enables: the texts of its combo boxes and page rows, and the rules that
// follow the event type, "バリエーション" and the condition variable.
#include <string>
#include <vector>

#include "data/world_map.h"

// The texts of the dialog's fixed combo boxes, each ended by an empty text.
extern const char* const g_lpEventTypeItems[];
extern const char* const g_lpEventCompareItems[];
extern const char* const g_lpEventClearItems[];

// The longest start-stage path the game reads (it keeps 260 bytes with the
// terminator).
constexpr u32 kStartStageBytes = 259;
// The event name and the world name: 20 characters, double-byte ones too.
constexpr u32 kEventNameChars = 20;
constexpr s32 kMinEventPages = 1, kMaxEventPages = 99;
constexpr s32 kMinTemplates = 1, kMaxTemplates = 99;
constexpr s32 kEventValueLimit = 999999;

enum class eFieldsState { Enabled, Disabled, Unchanged };

struct cEventPageEnabling {
    // The condition value and its comparison: a condition variable chosen.
    bool bCondition = false;
    // The world number, world name, start stage with "参照", "バリエーション",
    // the two clearing checks and the game-clear combo.
    eFieldsState eWorld = eFieldsState::Unchanged;
    // The variable to change, its "_" and the value to set.
    eFieldsState eChangeVar = eFieldsState::Unchanged;
    // "道" and "壁" have no world number.
    bool bClearWorldNo = false;
};

// The rules for a page's type, its "バリエーション" check and the condition
// combo's position (-1 for none). A type outside the three leaves the
// world's controls as they are.
cEventPageEnabling EventPageEnabling(u32 dwType, u32 bChangeVar, int nCondVarPos);

// A page row: "ワールド番号 %d".
std::string EventPageRowText(const cWorldPage& page);

// The graphic combo's items: "1", "2", ... one per 32-pixel row of a sheet
// nHeight pixels high.
std::vector<std::string> EventGraphicItems(s32 nHeight);
// The condition variable's items: "変数条件なし", then the common variables.
std::vector<std::string> CondVarItems();
// The variable to change: the common variables from 1.
std::vector<std::string> ChangeVarItems();
