#pragma once
// The project options pages' tables: the 183 check boxes of the inherit
// page in flag order, its nine combos, the values its combos store, and the
// general page's enable rules.
#include <vector>

#include "controls/rules/enable_rules.h"
#include "app/types.h"

// Flags per entry type (block, chara, item) and the three situations
// ("ステージ", "コモン→配置", "ステージ→配置").
constexpr size_t kPrjInheritTypes = 3;
constexpr size_t kPrjInheritSets = 3;
constexpr size_t kPrjInheritFlags[kPrjInheritTypes] = {11, 37, 13};
constexpr size_t kPrjInheritChecks = kPrjInheritSets * (11 + 37 + 13);

// The check IDs: for each type, for each situation, one per flag; a 0
// after the last.
extern const u16 g_awPrjInheritCheck[kPrjInheritChecks + 1];
// Index of the first check of a type and situation in the table.
size_t PrjInheritCheckAt(size_t nType, size_t nSet);
// The combo of a type and situation.
extern const u16 g_awPrjInheritCombo[kPrjInheritTypes][kPrjInheritSets];
// The choices of the inherit kind combos and the values they store:
// "継承しない" 0 and "コモンパレット" 1; for "ステージ→配置" "継承しない" 0 and
// "ステージパレット" 2.
extern const char* const g_lpPrjInheritCommon[];
extern const char* const g_lpPrjInheritStage[];
const std::vector<s32>& PrjInheritValues(size_t nSet);

// The general page's controls.
enum : u16 {
    kIdcPrjGameFile = 1372,
    kIdcPrjBrowse = 1371,
    kIdcPrjFindGame = 1373,
    kIdcPrjOldStage = 1436,
    kIdcPrjBackupOn = 1502,
    kIdcPrjBackupHours = 1503,
    kIdcPrjBackupSpin = 1505,
    kIdcPrjDefBlock = 1430,
    kIdcPrjDefChara = 1431,
    kIdcPrjDefItem = 1432,
};
// The longest game program path the page takes, in bytes.
constexpr s32 kPrjGameFileMax = 259;
constexpr s32 kPrjBackupHoursMax = 999;
// 1372 only while 1373 is off; 1503 (with its spin) only while 1502 is on.
const std::vector<cEnableRule>& PrjGeneralRules();
