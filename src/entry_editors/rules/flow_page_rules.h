#pragma once
// The rules of the flow data page, chara pages 2 and 3 and the item pages
// that need no window: the row texts of the flow and key-condition lists,
// the timing's note and the controls it enables, and which controls each
// inherit flag greys.
#include <cstddef>
#include <string>

#include "app/types.h"
#include "entry_editors/rules/entry_rules.h"
#include "flow/ed_flow.h"

// A flow's row: "×%d %s %s" with its command count, its group letter
// (a..z) and its ID letter (A..Z), each "-" for 0 or a letter it can't be.
void FlowRowText(std::string& out, const cEdFlow& flow);
// A key condition's row: "1～∞ ： " or "%d～%d ： " with its press times,
// then the pressed keys joined by the key mode's separator ("+", "･", "/";
// nothing for a mode past them). Released keys are not listed.
void KeyCondRowText(std::string& out, const cEdKeyCond& cond);

// The commands of a flow and of its sub-flows summarised with the flow set:
// the row of a command, empty for a kind past the set's table.
void FlowCommandRowText(std::string& out, const cCommand& cmd);
// An item effect's row, with the item-effect set.
void EffectRowText(std::string& out, const cCommand& cmd);

// The timing combo (27 timings).
constexpr u32 kTimings = 27;
// The note shown under the timing: a single blank for most.
const char* TimingNote(s32 nTiming);
// The group combo is for timing 0 only.
bool TimingHasGroup(s32 nTiming);
// "タイミングに関わったキャラをターゲットXにする" has a chara to take.
bool TimingHasTarget(s32 nTiming);

// The flow page's controls that its inherit check greys.
extern const u16 g_aFlowInheritIds[26];
constexpr size_t kFlowInheritIds = 26;
// Chara page 2's rows (flags 9..22) and page 3's (flags 23..35).
extern const cInheritRow g_aCharaPage2InheritRows[14];
extern const cInheritRow g_aCharaPage3InheritRows[13];
constexpr size_t kCharaPage2InheritRows = 14;
constexpr size_t kCharaPage3InheritRows = 13;
constexpr size_t kCharaPage2FirstFlag = 9;
constexpr size_t kCharaPage3FirstFlag = 23;
constexpr size_t kCharaFlowFlag = 36;
// The groups a player chara can't set: page 2's block row, page 3's
// behaviour, group, score and item carrying.
extern const cKindGroup g_aCharaPage2KindGroups[1];
extern const cKindGroup g_aCharaPage3KindGroups[4];
// The item's pages: groups 0..7 on page 1, 8..12 on page 2.
extern const cInheritRow g_aItemPage1InheritRows[8];
extern const cInheritRow g_aItemPage2InheritRows[5];
constexpr size_t kItemPage1InheritRows = 8;
constexpr size_t kItemPage2InheritRows = 5;
constexpr size_t kItemPage2FirstFlag = 8;

// A chara's sight row: the sight combo for a player only, its range unless
// the sight is the whole screen.
struct cSightEnable {
    bool bSight;
    bool bRange;
};
cSightEnable SightEnable(s32 nControl, s32 nSight);
