#pragma once
// System.dat bytes built by hand for any data version: the numbered members
// each version stored (their first versions as the system data's table
// gives them) and the lists that version wrote, taken from a system data
// object that stands for what the old program held. The members are reached
// by their names here, never through the system data's own field table, so
// that a member registered at another's place shows.
#include <climits>
#include <string>
#include <vector>

#include "data/system_data.h"
#include "flow_test_util.h"

namespace sysbytes {

// The first data version that stores each numbered member (index = number).
// Member 38 was stored by versions 221 to 259 only.
constexpr u32 kFrom[cSystem::kLastMember + 1] = {
    0,
    185, 0, 838, 0, 0, 205, 170, 113, 855, 184,                     // 1-10
    943, 933, 943, 157, 821, 932, 0, 191, 191, 915,                 // 11-20
    0, 0, 167, 167, 188, 224, 167, 167, 188, 224,                   // 21-30
    188, 192, 187, 187, 187, 187, 214, 221, 261, 272,               // 31-40
    287, 515, 289, 757, 525, 555, 637, 669, 677, 695,               // 41-50
    696, 697, 721, 728, 733, 744, 749, 752, 763, 763,               // 51-60
    768, 773, 781, 782, 783, 793, 805, 808, 818, 818,               // 61-70
    819, 822, 827, 831, 833, 837, 839, 841, 845, 845,               // 71-80
    845, 845, 861, 875, 894, 895, 896, 897, 904, 912,               // 81-90
    913, 670, 670, 880,                                             // 91-94
};
constexpr u32 kRetiredUntil = 260;
constexpr int kRetired = 38;

// What a new project holds in each numbered member.
constexpr u32 kDefault[cSystem::kLastMember + 1] = {
    0,
    0, 100, 0, 1, 0, 60, 0, 0, 0, 1,                                // 1-10
    0, 0, 0, 1, 1, 1, 1, 1, 1, 0,                                   // 11-20
    40, 1, 1, 1, 1, 1, 1, 1, 1, 1,                                  // 21-30
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0,                                   // 31-40
    0, 16, 0, 1,                                                    // 41-44
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,     // switches 45-91
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0,
    0, 2, 0,                                                        // 92-94
};

// The 32-bit numbered members by name (index = number); the transparent
// colour's bytes (34 to 36), the retired member and the switches (45 to 91,
// m_adwCompat in order) are reached below.
constexpr u32 cSystem::*kWord[cSystem::kLastMember + 1] = {
    nullptr,
    &cSystem::m_bClearUp,             // 1
    &cSystem::m_dwScorePerUp,         // 2
    &cSystem::m_bSpacePause,          // 3
    &cSystem::m_bPauseHidesObjects,   // 4
    &cSystem::m_bSymbols,             // 5
    &cSystem::m_dwFont,               // 6
    &cSystem::m_bUniformSpacing,      // 7
    &cSystem::m_bTestFlowsAlways,     // 8
    &cSystem::m_dwCharaDrawType,      // 9
    &cSystem::m_bReplaySave,          // 10
    &cSystem::m_bReplayManualSave,    // 11
    &cSystem::m_dwReplayFileName,     // 12
    &cSystem::m_bOldFileDialog,       // 13
    &cSystem::m_bGameModeImage,       // 14
    &cSystem::m_bNewGameAsksSave,     // 15
    &cSystem::m_bShowOptionHelp,      // 16
    &cSystem::m_bStoryLivesShared,    // 17
    &cSystem::m_bStoryMapAtDeath,     // 18
    &cSystem::m_bStoryMapLives,       // 19
    &cSystem::m_bStoryAutoSave,       // 20
    &cSystem::m_dwChallengeWorlds,    // 21
    &cSystem::m_bChallengeAllWorlds,  // 22
    &cSystem::m_bStoryHighScore,      // 23
    &cSystem::m_bStoryTotalScore,     // 24
    &cSystem::m_bStoryRestoreVars,    // 25
    &cSystem::m_bStoryRetry,          // 26
    &cSystem::m_bChallengeHighScore,  // 27
    &cSystem::m_bChallengeTotalScore, // 28
    &cSystem::m_bChallengeRestoreVars,// 29
    &cSystem::m_bChallengeRetry,      // 30
    &cSystem::m_bFreeRestoreVars,     // 31
    &cSystem::m_bTestRestoreVars,     // 32
    &cSystem::m_dwBitmapFormat,       // 33
    nullptr, nullptr, nullptr,        // 34-36
    &cSystem::m_bCompatAutoScrollAim, // 37
    nullptr,                          // 38
    &cSystem::m_bCompatGiantFlyPos,   // 39
    &cSystem::m_bDeathByCommand,      // 40
    &cSystem::m_bInvincibleEffect,    // 41
    &cSystem::m_dwEffectSpeed,        // 42
    &cSystem::m_bInvincibleColors,    // 43
    &cSystem::m_bStoryMapFromPause,   // 44
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 45-54
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 55-64
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 65-74
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 75-84
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,                             // 85-91
    &cSystem::m_dwD3DFullScreenBpp,   // 92
    &cSystem::m_dwDDFullScreenBpp,    // 93
    &cSystem::m_bFreeStageToTitle,    // 94
};
constexpr u8 cSystem::*kByte[3] = {&cSystem::m_byTransparentR, &cSystem::m_byTransparentG,
                                   &cSystem::m_byTransparentB};

inline bool IsByteMember(int n) { return n >= 34 && n <= 36; }
inline bool IsSwitch(int n) { return n >= 45 && n <= 91; }

// A numbered member by its name (the retired one reads 0 and takes nothing).
inline u32 Member(const cSystem& s, int n)
{
    if (IsByteMember(n)) return s.*kByte[n - 34];
    if (IsSwitch(n)) return s.m_adwCompat[n - 45];
    return kWord[n] ? s.*kWord[n] : 0;
}

inline void SetMember(cSystem& s, int n, u32 v)
{
    if (IsByteMember(n)) s.*kByte[n - 34] = static_cast<u8>(v);
    else if (IsSwitch(n)) s.m_adwCompat[n - 45] = v;
    else if (kWord[n]) s.*kWord[n] = v;
}

// The registered body: numbered members, then the title and (from 932) the
// option description.
inline std::vector<u8> Body(u32 v, const cSystem& s, u32 dwRetired = 0)
{
    cVersionBody b(v);
    for (int n = cSystem::kFirstMember; n <= cSystem::kLastMember; ++n) {
        // The transparent colour's three bytes are one row.
        if (n == 34) b.Row(3);
        if (IsByteMember(n))
            b.U8(static_cast<u8>(Member(s, n)), kFrom[n]);
        else if (n == kRetired)
            b.U32(dwRetired, kFrom[n], kRetiredUntil);
        else
            b.U32(Member(s, n), kFrom[n]);
    }
    b.Str(s.m_strTitle).Str(s.m_strOptionHelp, 932);
    return b.Get();
}

inline cBytes& Bytes(cBytes& b, const std::vector<u8>& v)
{
    b.U32(static_cast<u32>(v.size()));
    for (u8 x : v) b.U8(x);
    return b;
}

inline cBytes& Ints(cBytes& b, const std::vector<u32>& v)
{
    b.U32(static_cast<u32>(v.size()));
    for (u32 x : v) b.U32(x);
    return b;
}

inline cBytes& Texts(cBytes& b, const std::vector<std::string>& v)
{
    b.U32(static_cast<u32>(v.size()));
    for (const std::string& s : v) b.Str(s);
    return b;
}

inline cBytes& Menu(cBytes& b, const std::vector<cSysMenuItem>& menu)
{
    b.U32(static_cast<u32>(menu.size()));
    for (const cSysMenuItem& m : menu) b.U32(1).U32(m.m_bShown).U32(1).Str(m.m_strText);
    return b;
}

inline cBytes& StatusItems(cBytes& b, u32 v, const std::vector<cSysStatusItem>& items)
{
    b.U32(static_cast<u32>(items.size()));
    for (const cSysStatusItem& i : items)
        b.Raw(cVersionBody(v)
                  .U32(i.m_bShow)
                  .U32(i.m_bSymbol)
                  .U32(i.m_dwMaxDigits)
                  .U32(i.m_bShowNumber, 204)
                  .U32(i.m_dwBarThreshold, 587)
                  .U32(i.m_dwBarUnit, 587)
                  .Str(i.m_strLabel)
                  .Get());
    return b;
}

inline cBytes& Rankings(cBytes& b, const std::vector<cSysRanking>& rankings)
{
    b.U32(static_cast<u32>(rankings.size()));
    for (const cSysRanking& r : rankings) Bytes(b.U32(1).U32(r.m_bOn).U32(0), r.m_vItem);
    return b;
}

inline cBytes& IniDefaults(cBytes& b, const std::vector<cSysIniDefault>& list)
{
    b.U32(static_cast<u32>(list.size()));
    for (const cSysIniDefault& d : list) b.U32(2).U32(d.m_dwKind).U32(d.m_dwNumber).U32(2).Str(d.m_strKey).Str(d.m_strText);
    return b;
}

// The lists after the body, as version v wrote them.
inline std::vector<u8> Tail(u32 v, const cSystem& s)
{
    cBytes b;
    Bytes(b, s.m_vStockTarget);
    if (v >= 501) Bytes(b, s.m_vResetAfterDeath);
    StatusItems(b, v, s.m_vStatusItem);
    Ints(b, s.m_vInitialLives);
    if (v >= 191) Ints(b, s.m_vInfiniteLives);
    if (v >= 186) Rankings(b, s.m_vRanking);
    Texts(b, s.m_vGameText);
    Texts(b, s.m_vSoundEffect);
    Ints(b, s.m_vScreenBgm);
    if (v >= 202) Bytes(b, s.m_vScreenBgmLoop);
    Menu(b, s.m_vTitleMenu);
    Menu(b, s.m_vPauseMenu);
    Menu(b, s.m_vOptionMenu);
    if (v >= 674) Texts(b, s.m_vRankingKind);
    IniDefaults(b, s.m_vIniDefault);
    return b;
}

// A whole System.dat of version v holding what the object holds.
inline std::vector<u8> File(u32 v, const cSystem& s, u32 dwRetired = 0)
{
    return DataFile(v, cBytes().Raw(Body(v, s, dwRetired)).Raw(Tail(v, s)));
}

// Distinct values in every member and list entry.
inline cSystem Sample()
{
    cSystem s;
    for (int n = 1; n <= cSystem::kLastMember; ++n) SetMember(s, n, IsByteMember(n) ? 200 + n : 1000 + n);
    s.m_strTitle = "マイゲーム";
    s.m_strOptionHelp = "説明";
    for (size_t i = 0; i < s.m_vStockTarget.size(); ++i) s.m_vStockTarget[i] = static_cast<u8>(i);
    for (size_t i = 0; i < s.m_vResetAfterDeath.size(); ++i) s.m_vResetAfterDeath[i] = static_cast<u8>(50 + i);
    for (size_t i = 0; i < s.m_vStatusItem.size(); ++i) {
        cSysStatusItem& item = s.m_vStatusItem[i];
        item.m_bShowNumber = static_cast<u32>(i);
        item.m_dwBarThreshold = static_cast<u32>(10 * i);
        item.m_dwBarUnit = static_cast<u32>(i % 2);
        item.m_strLabel += "!";
    }
    s.m_vInitialLives = {1, 2, 3, 4};
    s.m_vInfiniteLives = {0, 1, 0, 1};
    s.m_vRanking[3].m_bOn = 1;
    s.m_vRanking[3].m_vItem = {1, 0, 1, 0, 1};
    s.m_vGameText[38] = "最後";
    s.m_vSoundEffect[16] = "wave\\rank.wav";
    s.m_vScreenBgm = {0, 1, 2, 3, 4, 5};
    s.m_vScreenBgmLoop = {0, 1, 0, 1, 0, 1};
    s.m_vTitleMenu[6].m_bShown = 0;
    s.m_vPauseMenu[0].m_strText = "保存";
    s.m_vOptionMenu[8].m_strText = "戻る";
    s.m_vRankingKind[0] = "手動";
    s.m_vIniDefault[8].m_strText = "stage01";
    s.m_vIniDefault[9].m_dwNumber = 1;
    s.m_vIniDefault[10].m_dwNumber = 0;
    return s;
}

}  // namespace sysbytes
