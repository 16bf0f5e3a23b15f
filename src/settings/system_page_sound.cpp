// Page 3 of "システムの設定" (dialog 249) and page 4 (dialog 250) with its
// option description dialog (287): the pages with buttons of their own.
#include <string>

#include "app/fatal.h"
#include "app/path.h"
#include "app/win32/file_dialogs.h"
#include "app/win32/sound.h"
#include "command_editor/behaviours.h"
#include "command_editor/rules/item_source.h"
#include "data/project_data.h"
#include "settings/system_pages.h"

namespace {

// Shared by the path edits' limit and the file dialog buffer in BrowseSoundRow.
constexpr size_t kPathMax = 260;
// The threshold units: an absolute value or a percentage.
const char* const kThresholdUnits[] = {"  ", "％", ""};

// Builds page 3's bindings: two checks per stock item, a path edit with browse and play buttons
// per sound effect, a combo, play button and loop check per screen BGM, then the bitmap format
// combo and three transparent colour edits held to 0 to 255. The row tables are read up to the
// cSystem counts, which must not exceed their sizes.
std::vector<cSysBind> StockSoundBinds(cSystem& s, const std::vector<std::string>& bgmItems)
{
    std::vector<cSysBind> binds;
    for (size_t i = 0; i < cSystem::kStockItems; ++i) {
        binds.push_back(BindCheck(g_SysStockRows[i].wStock, s.m_vStockTarget[i]));
        binds.push_back(BindCheck(g_SysStockRows[i].wReset, s.m_vResetAfterDeath[i]));
    }
    for (size_t i = 0; i < cSystem::kSoundEffects; ++i) {
        const cSysSoundRow& row = g_SysSoundRows[i];
        binds.push_back(BindText(row.wPath, s.m_vSoundEffect[i], kPathMax, 0));
        binds.push_back(BindButton(row.wBrowse));
        binds.push_back(BindButton(row.wPlay));
    }
    for (size_t i = 0; i < cSystem::kScreenBgms; ++i) {
        const cSysBgmRow& row = g_SysBgmRows[i];
        binds.push_back(BindCombo(row.wCombo, s.m_vScreenBgm[i], bgmItems));
        binds.push_back(BindButton(row.wPlay));
        binds.push_back(BindCheck(row.wLoop, s.m_vScreenBgmLoop[i]));
    }
    binds.push_back(BindCombo(kIdcSysBitmapFormat, s.m_dwBitmapFormat, g_SysBitmapFormatNames));
    binds.push_back(BindEdit(kIdcSysTransR, kIdcSysTransRSpin, s.m_byTransparentR, 0, 255));
    binds.push_back(BindEdit(kIdcSysTransG, kIdcSysTransGSpin, s.m_byTransparentG, 0, 255));
    binds.push_back(BindEdit(kIdcSysTransB, kIdcSysTransBSpin, s.m_byTransparentB, 0, 255));
    return binds;
}

// Walks the menu by its own size, pairing row i's check with m_bShown and its edit with m_strText
// under the limit nMax.
void AddMenuBinds(std::vector<cSysBind>& binds, const cSysMenuRow* lpRows, std::vector<cSysMenuItem>& menu,
                  s32 nMax)
{
    for (size_t i = 0; i < menu.size(); ++i) {
        binds.push_back(BindCheck(lpRows[i].wCheck, menu[i].m_bShown));
        binds.push_back(BindText(lpRows[i].wEdit, menu[i].m_strText, nMax, 1));
    }
}

// Page 4's bindings: per status item the show and symbol checks and a label limited to 5, plus
// only those optional controls whose ID in the row is nonzero; then title and pause entries
// limited to 8, option entries to 16, the ranking and replay kinds, and the game mode image check,
// help check and help button.
std::vector<cSysBind> StatusMenuBinds(cSystem& s)
{
    std::vector<cSysBind> binds;
    for (size_t i = 0; i < cSystem::kStatusItems; ++i) {
        const cSysStatusRow& row = g_SysStatusRows[i];
        cSysStatusItem& item = s.m_vStatusItem[i];
        binds.push_back(BindCheck(row.wShow, item.m_bShow));
        binds.push_back(BindCheck(row.wSymbol, item.m_bSymbol));
        binds.push_back(BindText(row.wLabel, item.m_strLabel, 5, 1));
        if (row.wShowValue) binds.push_back(BindCheck(row.wShowValue, item.m_bShowNumber));
        if (row.wDigits)
            binds.push_back(BindEdit(row.wDigits, row.wDigitsSpin, item.m_dwMaxDigits, row.nDigitsMin, row.nDigitsMax));
        if (row.wThreshold) {
            binds.push_back(BindEdit(row.wThreshold, row.wThresholdSpin, item.m_dwBarThreshold, 0, 999999));
            binds.push_back(BindCombo(row.wUnit, item.m_dwBarUnit, kThresholdUnits));
        }
    }
    AddMenuBinds(binds, g_SysTitleMenuRows, s.m_vTitleMenu, 8);
    AddMenuBinds(binds, g_SysPauseMenuRows, s.m_vPauseMenu, 8);
    AddMenuBinds(binds, g_SysOptionMenuRows, s.m_vOptionMenu, 16);
    for (size_t i = 0; i < cSystem::kRankingKinds; ++i)
        binds.push_back(BindText(g_awSysRankingKindEdits[i], s.m_vRankingKind[i], 16, 1));
    // Shown read-only: System.dat does not carry them.
    for (size_t i = 0; i < cSystem::kReplayKinds; ++i) {
        binds.push_back(BindText(g_awSysReplaySaveEdits[i], s.m_vReplaySaveKind[i], 16, 1));
        binds.push_back(BindText(g_awSysReplayOrderEdits[i], s.m_vReplayOrder[i], 16, 1));
    }
    binds.push_back(BindCheck(kIdcSysGameModeImage, s.m_bGameModeImage));
    binds.push_back(BindCheck(kIdcSysShowHelp, s.m_bShowOptionHelp));
    binds.push_back(BindButton(kIdcSysEditHelp));
    return binds;
}

}  // namespace

cSysPageStockSound::cSysPageStockSound(cWndBase* lpParent, cWndList* lpRegistry)
    : cSysPage(IDD_SYS_STOCK_SOUND, 3, 0, lpParent, lpRegistry)
{
    // Item 0 is "なし", which PlayBgmRow treats as no music; the list is filled before Bind because
    // StockSoundBinds takes it for the combos.
    FillComboNumbered(m_BgmItems, g_Database.m_vBgm, "なし", 0, 3);
    Bind(StockSoundBinds(g_System, m_BgmItems));
}

// Only button clicks are handled; the ID is matched against BGM play buttons first, then each
// sound row's browse and play buttons, and an unmatched ID does nothing.
void cSysPageStockSound::OnPageCommand(WPARAM wParam)
{
    if (HIWORD(wParam) != BN_CLICKED) return;
    const u16 wId = LOWORD(wParam);
    for (size_t i = 0; i < cSystem::kScreenBgms; ++i)
        if (g_SysBgmRows[i].wPlay == wId) return PlayBgmRow(i);
    for (size_t i = 0; i < cSystem::kSoundEffects; ++i) {
        if (g_SysSoundRows[i].wBrowse == wId) return BrowseSoundRow(i);
        if (g_SysSoundRows[i].wPlay == wId) return PlaySoundRow(i);
    }
}

// A missing combo, no selection (-1) or the first entry (0) plays nothing; a selection of 1 or
// more goes to PlayBgmPreview unchanged.
void cSysPageStockSound::PlayBgmRow(size_t nRow)
{
    cCtrlCombo32* lpCombo = FindCombo(g_SysBgmRows[nRow].wCombo);
    if (!lpCombo || lpCombo->GetCurSel() < 1) return;
    PlayBgmPreview(lpCombo->GetCurSel());
}

// Cancelling the dialog changes nothing; the chosen path is written only to the row's edit, not to
// g_System directly.
void cSysPageStockSound::BrowseSoundRow(size_t nRow)
{
    char szFile[kPathMax] = "";
    if (!SelectOpenFile(m_hWnd, szFile, sizeof szFile, "wave\\", "効果音の選択", "WaveFile ( *.wav )\0*.wav\0\0",
                        "wav", nullptr))
        return;
    std::string strPath = szFile;
    // A file the project folder can't reach by a relative path is dropped.
    if (!MakeRelativePath(strPath, 1)) return;
    if (cCtrlText* lpText = FindText(g_SysSoundRows[nRow].wPath)) lpText->SetText(strPath);
}

// Plays what the edit holds now, not the stored field, so an uncommitted path can be tried; an
// empty or missing edit plays nothing.
void cSysPageStockSound::PlaySoundRow(size_t nRow)
{
    cCtrlText* lpText = FindText(g_SysSoundRows[nRow].wPath);
    std::string strPath;
    if (lpText) lpText->GetText(strPath);
    if (strPath.empty()) return;
    PlayEffectPreview(m_hWnd, strPath);
}

cSysPageStatusMenu::cSysPageStatusMenu(cWndBase* lpParent, cWndList* lpRegistry)
    : cSysPage(IDD_SYS_STATUS_MENU, 4, 0, lpParent, lpRegistry)
{
    Bind(StatusMenuBinds(g_System));
}

// Runs after set-up because the edits must already exist; the first kReplayKinds IDs of both
// tables are used.
void cSysPageStatusMenu::AfterSetup()
{
    for (const u16* lpIds : {g_awSysReplaySaveEdits, g_awSysReplayOrderEdits})
        for (size_t i = 0; i < cSystem::kReplayKinds; ++i) SendDlgItemMessageA(m_hWnd, lpIds[i], EM_SETREADONLY, TRUE, 0);
}

// Opens the option description dialog modally on a click of the help button; any other command is
// ignored.
void cSysPageStatusMenu::OnPageCommand(WPARAM wParam)
{
    if (LOWORD(wParam) != kIdcSysEditHelp || HIWORD(wParam) != BN_CLICKED) return;
    RunModalDlg<cOptionHelpDlg>(this, GetRegistry());
}

// A single text control bound to g_System.m_strOptionHelp.
cOptionHelpDlg::cOptionHelpDlg(cWndBase* lpParent, cWndList* lpRegistry)
    : cApplyDlg(IDD_OPTION_HELP, lpParent, kModeWindow, lpRegistry)
{
    m_Texts.resize(1);
    m_Texts[0].SetLines(kIdcHelpText, &g_System.m_strOptionHelp, 1, 38, 12);
}

// A window still open when the object goes is destroyed with it.
cOptionHelpDlg::~cOptionHelpDlg()
{
    if (m_hWnd) DestroyWindow(m_hWnd);
}

// Controls are created and filled before m_bInitialized is set.
void cOptionHelpDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnInitDialog(wParam, lParam);
    CreateCtrls(m_Texts);
    DataToCtrls();
    m_bInitialized = 1;
}

// The edit's text is stored into m_strOptionHelp before the dialog closes.
void cOptionHelpDlg::Apply()
{
    CtrlsToData();
    Close(1);
}

// The default comes from cSystem::Defaults(); only the edit changes here.
void cOptionHelpDlg::OnOtherCommand(WPARAM wParam)
{
    if (LOWORD(wParam) == kIdcHelpDefault && HIWORD(wParam) == BN_CLICKED)
        m_Texts[0].SetText(cSystem::Defaults().m_strOptionHelp);
}
