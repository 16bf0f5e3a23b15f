#pragma once
// The layout of the system settings pages that needs no window: the control
// IDs of their repeated rows and each page's enable rules as data.
#include <vector>

#include "controls/rules/enable_rules.h"
#include "app/types.h"

constexpr int kSysPages = 10;

// Page 1.
enum : u16 {
    kIdcSysTitle = 1317, kIdcSysFont = 1454, kIdcSysFontSample = 1076, kIdcSysScore = 1327,
    kIdcSysScoreSpin = 1328, kIdcSysClearUp = 1357, kIdcSysSpacePause = 1320, kIdcSysReplaySave = 1356,
    kIdcSysReplayManual = 1358, kIdcSysReplayName = 1456, kIdcSysInvincible = 1361, kIdcSysEffectSpeed = 1329,
    kIdcSysEffectSpeedSpin = 1330, kIdcSysDrawType = 1455,
};

// Page 2: a row per play mode (story, challenge, free).
struct cSysModeRow {
    u16 wLives, wLivesSpin, wInfinite, wRankingOn;
    u16 awItems[5];  // "スコア", "残り時間", "クリア時間", "残りHP", "残りSP"
};
extern const cSysModeRow g_SysModeRows[3];
enum : u16 { kIdcSysLivesShared = 1320, kIdcSysMapAtDeath = 1356, kIdcSysMapLives = 1358 };

// Page 3.
struct cSysStockRow {
    u16 wStock, wReset;
};
struct cSysSoundRow {
    u16 wPath, wBrowse, wPlay;
};
struct cSysBgmRow {
    u16 wCombo, wPlay, wLoop;
};
extern const cSysStockRow g_SysStockRows[25];
extern const cSysSoundRow g_SysSoundRows[17];
extern const cSysBgmRow g_SysBgmRows[6];
enum : u16 {
    kIdcSysBitmapFormat = 1409, kIdcSysTransR = 1410, kIdcSysTransRSpin = 1411, kIdcSysTransG = 1412,
    kIdcSysTransGSpin = 1413, kIdcSysTransB = 1414, kIdcSysTransBSpin = 1415,
};

// Page 4: a row per status item; 0 where the item has no such control.
struct cSysStatusRow {
    u16 wShow, wSymbol, wLabel, wShowValue, wDigits, wDigitsSpin;
    u8 nDigitsMin, nDigitsMax;
    u16 wThreshold, wThresholdSpin, wUnit;
};
extern const cSysStatusRow g_SysStatusRows[5];
struct cSysMenuRow {
    u16 wCheck, wEdit;
};
extern const cSysMenuRow g_SysTitleMenuRows[7];
extern const cSysMenuRow g_SysPauseMenuRows[4];
extern const cSysMenuRow g_SysOptionMenuRows[9];
extern const u16 g_awSysRankingKindEdits[4];
extern const u16 g_awSysReplaySaveEdits[3];
extern const u16 g_awSysReplayOrderEdits[3];
enum : u16 {
    kIdcSysGameModeImage = 1366, kIdcSysShowHelp = 1396, kIdcSysEditHelp = 1507,
    kIdcSysRankingRow = 1387,  // option menu row 3, "ランキング登録 → "
    kIdcHelpText = 1506, kIdcHelpDefault = 1508,
};

// Page 5: term i is edit 1375 + i.
constexpr u16 kIdcSysFirstTerm = 1375;
extern const u8 g_abySysTermMax[39];

// Page 6: a row per System.ini default; wSpin 0 for the text row.
struct cSysIniRow {
    u16 wKey, wDefault, wSpin;
};
extern const cSysIniRow g_SysIniRows[11];
enum : u16 { kIdcSysD3DBpp = 1466, kIdcSysDDBpp = 1467, kIdcSysFreeStageToTitle = 1497 };

// Pages 7 to 10: a check box per compatibility switch, by member number.
struct cSysCompatRow {
    u16 wId;
    u8 nMember;
};
struct cSysCompatPage {
    const cSysCompatRow* lpRows;
    size_t nCount;
};
// nPage 7 to 10.
cSysCompatPage SysCompatPage(int nPage);

// The enable rules of page nPage (1 to 10; empty for pages without any).
std::vector<cEnableRule> SysPageRules(int nPage);
