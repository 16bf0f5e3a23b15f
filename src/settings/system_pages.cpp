/*
 * Supplies the binding tables of pages 1, 2 and 5, the constructors of pages 1, 2, 5 and 6, and
 * creation of any page by number. Each constructor gives cSysPage its dialog ID, page number and
 * flags, then hands Bind a vector of cSysBind rows that pair a control ID with a g_System field.
 * Pages 1, 2 and the compatibility pages are built with kSysPageApplies. Page 1 redraws a font
 * sample after each message; page 6 records each System.ini entry's kind at construction to pick
 * its binding and later hide unused spins.
 */
#include "settings/system_pages.h"

#include <new>

#include "data/project_data.h"

namespace {

const char* const kSampleText = "abc ABC あいう 剣弾魔龍";
// Size of the sample picture, passed to m_Picture.Set in AfterSetup.
constexpr s32 kSampleWidth = 430, kSampleHeight = 19;

// Page 1's rows as one list; numeric edits carry their limits here, score per up 1 to 999999 and
// effect speed 1 to 32.
std::vector<cSysBind> GeneralBinds(cSystem& s)
{
    return {
        BindText(kIdcSysTitle, s.m_strTitle, 30, 1),
        BindCombo(kIdcSysFont, s.m_dwFont, g_SysFontNames),
        BindEdit(kIdcSysScore, kIdcSysScoreSpin, s.m_dwScorePerUp, 1, 999999),
        BindCheck(kIdcSysClearUp, s.m_bClearUp),
        BindCheck(kIdcSysSpacePause, s.m_bSpacePause),
        BindCheck(1318, s.m_bPauseHidesObjects),
        BindCheck(1319, s.m_bSymbols),
        BindCheck(1349, s.m_bUniformSpacing),
        BindCheck(1360, s.m_bDeathByCommand),
        BindCheck(1344, s.m_bTestFlowsAlways),
        BindCheck(kIdcSysReplaySave, s.m_bReplaySave),
        BindCheck(kIdcSysReplayManual, s.m_bReplayManualSave),
        BindCombo(kIdcSysReplayName, s.m_dwReplayFileName, g_SysReplayFileNameNames),
        BindCheck(1359, s.m_bOldFileDialog),
        BindCheck(kIdcSysInvincible, s.m_bInvincibleEffect),
        BindEdit(kIdcSysEffectSpeed, kIdcSysEffectSpeedSpin, s.m_dwEffectSpeed, 1, 32),
        BindCheck(1362, s.m_bInvincibleColors),
        BindCombo(kIdcSysDrawType, s.m_dwCharaDrawType, g_SysCharaDrawTypeNames),
    };
}

// The fixed story, challenge, free and test checks come first, then per mode its lives edit (1 to
// 99), infinite check, ranking switch and cSysRanking::kItems item checks; kItems must not exceed
// the five awItems of a row.
std::vector<cSysBind> ModeBinds(cSystem& s)
{
    std::vector<cSysBind> binds = {
        BindCheck(kIdcSysLivesShared, s.m_bStoryLivesShared),
        BindCheck(kIdcSysMapAtDeath, s.m_bStoryMapAtDeath),
        BindCheck(kIdcSysMapLives, s.m_bStoryMapLives),
        BindCheck(1345, s.m_bStoryHighScore),
        BindCheck(1346, s.m_bStoryTotalScore),
        BindCheck(1349, s.m_bStoryRestoreVars),
        BindCheck(1361, s.m_bStoryRetry),
        BindCheck(1363, s.m_bStoryMapFromPause),
        BindCheck(1364, s.m_bNewGameAsksSave),
        BindCheck(1365, s.m_bStoryAutoSave),
        BindEdit(1336, 1343, s.m_dwChallengeWorlds, 1, 99),
        BindCheck(1329, s.m_bChallengeAllWorlds),
        BindCheck(1347, s.m_bChallengeHighScore),
        BindCheck(1348, s.m_bChallengeTotalScore),
        BindCheck(1357, s.m_bChallengeRestoreVars),
        BindCheck(1362, s.m_bChallengeRetry),
        BindCheck(1359, s.m_bFreeRestoreVars),
        BindCheck(1360, s.m_bTestRestoreVars),
    };
    // Story, challenge and free; the fourth entries (stage test play) have
    // no controls.
    for (size_t i = 0; i < 3; ++i) {
        const cSysModeRow& row = g_SysModeRows[i];
        binds.push_back(BindEdit(row.wLives, row.wLivesSpin, s.m_vInitialLives[i], 1, 99));
        binds.push_back(BindCheck(row.wInfinite, s.m_vInfiniteLives[i]));
        binds.push_back(BindCheck(row.wRankingOn, s.m_vRanking[i].m_bOn));
        for (size_t k = 0; k < cSysRanking::kItems; ++k) binds.push_back(BindCheck(row.awItems[k], s.m_vRanking[i].m_vItem[k]));
    }
    return binds;
}

// Edit kIdcSysFirstTerm + i binds term i, e.g. term 16 to edit 1391 with limit 24; kGameTexts must
// not exceed the 39 limits.
std::vector<cSysBind> TermBinds(cSystem& s)
{
    std::vector<cSysBind> binds;
    for (size_t i = 0; i < cSystem::kGameTexts; ++i)
        binds.push_back(BindText(static_cast<u16>(kIdcSysFirstTerm + i), s.m_vGameText[i], g_abySysTermMax[i], 1));
    return binds;
}

}  // namespace

// nothrow new turns an allocation failure into null; page numbers outside 1 to 10 also give null.
cSysPage* MakeSysPage(int nPage, cWndBase* lpParent, cWndList* lpRegistry)
{
    switch (nPage) {
    case 1: return new (std::nothrow) cSysPageGeneral(lpParent, lpRegistry);
    case 2: return new (std::nothrow) cSysPageModes(lpParent, lpRegistry);
    case 3: return new (std::nothrow) cSysPageStockSound(lpParent, lpRegistry);
    case 4: return new (std::nothrow) cSysPageStatusMenu(lpParent, lpRegistry);
    case 5: return new (std::nothrow) cSysPageTerms(lpParent, lpRegistry);
    case 6: return new (std::nothrow) cSysPageIni(lpParent, lpRegistry);
    case 7: return new (std::nothrow) cSysPageCompat7(lpParent, lpRegistry);
    case 8: return new (std::nothrow) cSysPageCompat8(lpParent, lpRegistry);
    case 9: return new (std::nothrow) cSysPageCompat9(lpParent, lpRegistry);
    case 10: return new (std::nothrow) cSysPageCompat10(lpParent, lpRegistry);
    default: return nullptr;
    }
}

cSysPageGeneral::cSysPageGeneral(cWndBase* lpParent, cWndList* lpRegistry)
    : cSysPage(IDD_SYS_GENERAL, 1, kSysPageApplies, lpParent, lpRegistry)
{
    Bind(GeneralBinds(g_System));
}

// The sample picture is registered only after the controls exist, which is why Draw first checks
// its window.
void cSysPageGeneral::AfterSetup()
{
    m_Picture.Set(kIdcSysFontSample, kSampleWidth, kSampleHeight, -1, -1);
    AddPicture(m_Picture);
}

// Called after every message, so the sample follows the combo's current selection before anything
// is committed.
void cSysPageGeneral::Draw()
{
    if (!m_Picture.GetHwnd()) return;
    cSurface& back = m_Picture.GetBack();
    // A stored face beyond the table shows nothing in the combo: the sample
    // takes the default face and the field keeps its value.
    cCtrlCombo32* lpCombo = FindCombo(kIdcSysFont);
    const int nSel = lpCombo ? lpCombo->GetCurSel() : -1;
    // A selection of 3 draws face 3; a selection Has rejects, such as -1, draws face 60.
    const int nFace = g_SysFontNames.Has(nSel) ? nSel : static_cast<int>(kDefaultFace);
    // A font is made only when the face changes.
    if (nFace != m_nSampleFace) {
        back.SetFont(g_SysFontNames.At(nFace), 0, 16);
        m_nSampleFace = nFace;
    }
    // The back surface is cleared to black, the white text drawn at (0, 1), then presented.
    back.Fill(RGB(0, 0, 0));
    back.DrawText(0, 1, kSampleText, RGB(255, 255, 255), TRANSPARENT);
    m_Picture.Present();
}

cSysPageModes::cSysPageModes(cWndBase* lpParent, cWndList* lpRegistry)
    : cSysPage(IDD_SYS_MODES, 2, kSysPageApplies, lpParent, lpRegistry)
{
    Bind(ModeBinds(g_System));
}

cSysPageTerms::cSysPageTerms(cWndBase* lpParent, cWndList* lpRegistry)
    : cSysPage(IDD_SYS_TERMS, 5, 0, lpParent, lpRegistry)
{
    Bind(TermBinds(g_System));
}

cSysPageIni::cSysPageIni(cWndBase* lpParent, cWndList* lpRegistry)
    : cSysPage(IDD_SYS_INI, 6, 0, lpParent, lpRegistry)
{
    // Per row binds the key edit and either a text default limited to 260 or a numeric default
    // with its spin (0 to 99), by the recorded kind; kIniDefaults must not exceed the 11 rows and
    // kinds.
    cSystem& s = g_System;
    std::vector<cSysBind> binds;
    for (size_t i = 0; i < cSystem::kIniDefaults; ++i) {
        const cSysIniRow& row = g_SysIniRows[i];
        cSysIniDefault& entry = s.m_vIniDefault[i];
        // The kind is taken now: no control of the page changes it.
        m_adwKind[i] = entry.m_dwKind;
        binds.push_back(BindText(row.wKey, entry.m_strKey, 64, 0));
        if (entry.m_dwKind == cSysIniDefault::kText) binds.push_back(BindText(row.wDefault, entry.m_strText, 260, 0));
        else binds.push_back(BindEdit(row.wDefault, row.wSpin, entry.m_dwNumber, 0, 99));
    }
    binds.push_back(BindCombo(kIdcSysD3DBpp, s.m_dwD3DFullScreenBpp, g_SysD3DBppNames));
    binds.push_back(BindCombo(kIdcSysDDBpp, s.m_dwDDFullScreenBpp, g_SysDDBppNames));
    binds.push_back(BindCheck(kIdcSysFreeStageToTitle, s.m_bFreeStageToTitle));
    Bind(binds);
}

// Uses m_adwKind, not the current field, so the spin hidden matches the binding chosen at
// construction; row 8 has no spin and fails the zero test.
void cSysPageIni::AfterSetup()
{
    for (size_t i = 0; i < cSystem::kIniDefaults; ++i) {
        const u16 wSpin = g_SysIniRows[i].wSpin;
        if (wSpin && m_adwKind[i] == cSysIniDefault::kText) ShowWindow(GetDlgItem(m_hWnd, wSpin), SW_HIDE);
    }
}

// Members 37 and 39 have their own fields; every other member indexes m_adwCompat from
// kFirstCompat, so member 45 maps to m_adwCompat[45 - kFirstCompat] and must be at least
// kFirstCompat.
u32& SysCompatField(int nMember)
{
    cSystem& s = g_System;
    if (nMember == 37) return s.m_bCompatAutoScrollAim;
    if (nMember == 39) return s.m_bCompatGiantFlyPos;
    return s.m_adwCompat[nMember - cSystem::kFirstCompat];
}
