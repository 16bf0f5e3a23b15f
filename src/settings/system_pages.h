#pragma once
// The ten pages of "システムの設定" and the option description dialog.
// Page 1 "一般" (248): title, font with its sample, 1UP, pause, replays,
// effects, drawing type. Page 2 (277): the play modes, lives and rankings.
// Page 3 (249): stock targets, sound effects, menu BGM, bitmap format.
// Page 4 (250): status window, menus, option kinds and description.
// Page 5 (251): the game's terms. Page 6 (272): the System.ini defaults.
// Pages 7 to 10 (278, 282, 284, 286): the compatibility switches, four
// classes of one template over the dialog and its table.
#include <string>
#include <vector>

#include "settings/rules/system_page_rules.h"
#include "framework/dlg_base.h"
#include "settings/system_page.h"
#include "resources/system_settings_ids.h"

// The page nPage (1 to 10) on the heap; null when out of memory.
cSysPage* MakeSysPage(int nPage, cWndBase* lpParent, cWndList* lpRegistry);

class cSysPageGeneral : public cSysPage {
public:
    // The face the sample shows when the combo shows none.
    static constexpr u32 kDefaultFace = 60;

    cSysPageGeneral(cWndBase* lpParent, cWndList* lpRegistry);
    // The face index the sample was last drawn in (-1 before).
    int SampleFace() const { return m_nSampleFace; }

protected:
    void AfterSetup() override;
    void Draw() override;

private:
    int m_nSampleFace = -1;
};

class cSysPageModes : public cSysPage {
public:
    cSysPageModes(cWndBase* lpParent, cWndList* lpRegistry);
};

class cSysPageStockSound : public cSysPage {
public:
    cSysPageStockSound(cWndBase* lpParent, cWndList* lpRegistry);

protected:
    void OnPageCommand(WPARAM wParam) override;

private:
    void PlayBgmRow(size_t nRow);
    void BrowseSoundRow(size_t nRow);
    void PlaySoundRow(size_t nRow);

    std::vector<std::string> m_BgmItems;
};

class cSysPageStatusMenu : public cSysPage {
public:
    cSysPageStatusMenu(cWndBase* lpParent, cWndList* lpRegistry);

protected:
    void AfterSetup() override;
    void OnPageCommand(WPARAM wParam) override;
};

class cSysPageTerms : public cSysPage {
public:
    cSysPageTerms(cWndBase* lpParent, cWndList* lpRegistry);
};

class cSysPageIni : public cSysPage {
public:
    cSysPageIni(cWndBase* lpParent, cWndList* lpRegistry);

protected:
    // The rows of the text kind have no spin.
    void AfterSetup() override;

private:
    u32 m_adwKind[11] = {};
};

// A compatibility page: one check box per switch of its table.
u32& SysCompatField(int nMember);
template <u16 kDlg, int kPage>
class cSysPageCompat : public cSysPage {
public:
    cSysPageCompat(cWndBase* lpParent, cWndList* lpRegistry) : cSysPage(kDlg, kPage, kSysPageApplies, lpParent, lpRegistry)
    {
        const cSysCompatPage page = SysCompatPage(kPage);
        std::vector<cSysBind> binds;
        for (size_t i = 0; i < page.nCount; ++i) binds.push_back(BindCheck(page.lpRows[i].wId, SysCompatField(page.lpRows[i].nMember)));
        Bind(binds);
    }
};
using cSysPageCompat7 = cSysPageCompat<IDD_SYS_COMPAT7, 7>;
using cSysPageCompat8 = cSysPageCompat<IDD_SYS_COMPAT8, 8>;
using cSysPageCompat9 = cSysPageCompat<IDD_SYS_COMPAT9, 9>;
using cSysPageCompat10 = cSysPageCompat<IDD_SYS_COMPAT10, 10>;

// "オプションの説明" (dialog 287): the description in a multi-line edit;
// OK stores it, "デフォルトに戻す" shows the default text (stored only on OK).
class cOptionHelpDlg : public cApplyDlg {
public:
    cOptionHelpDlg(cWndBase* lpParent, cWndList* lpRegistry);
    ~cOptionHelpDlg() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

protected:
    void Apply() override;
    void OnOtherCommand(WPARAM wParam) override;

private:
    std::vector<cCtrlDesc<cCtrlText>> m_Texts;
};
