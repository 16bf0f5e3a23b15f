#pragma once
// "プロジェクトオプション": the modeless sheet of the project options with the
// pages "全般" (193) and "継承のデフォルト" (146). The pages edit the project
// options in place; Apply (or OK) on either page writes both pages back and
// saves data\PrjOption.dat. The window keeps a copy of the options from its
// opening and from each Apply and puts it back when the sheet closes
// without applying (Cancel, the close box, the editor closing), the default
// entries edited through the data windows too. The registry deletes the
// window through the stage editor window's field once the sheet has
// finished.
#include <memory>

#include "data/prj_option.h"
#include "framework/applied_sheet.h"
#include "framework/bound_page.h"

class cPrjGeneralPage;
class cPrjInheritPage;

class cPrjOptionWnd : public cAppliedSheet {
public:
    // Listed with the registry under the owner's field.
    cPrjOptionWnd(cWndBase* lpOwner, cWndList* lpRegistry, cWndGroup** lpOwnerField);
    ~cPrjOptionWnd() override;

    // Makes the two pages and shows the sheet; false when it couldn't.
    bool CreatePages();
    bool CommitAll() override;
    void Restore() override;
    void OnPageDestroyed() override;
    // The owner goes first: the pages won't return to it.
    void ForgetOwner();

    cPrjGeneralPage* GeneralPage() const { return m_lpGeneral; }

private:
    cPrjGeneralPage* m_lpGeneral = nullptr;
    cPrjInheritPage* m_lpInherit = nullptr;
    std::unique_ptr<cPrjOption> m_lpSaved;
    u32 m_bClosing = 0;
};

// "全般": the game program, old stage files, the timed backup and the
// buttons that open the default entries' data windows.
class cPrjGeneralPage : public cBoundPage {
public:
    cPrjGeneralPage(cWndBase* lpParent, cWndList* lpRegistry);
    ~cPrjGeneralPage() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    // The default entry's data window while it is open.
    cWndGroup* DataWnd() const { return m_lpDataWnd; }

private:
    void OnPageCommand(WPARAM wParam) override;
    void BrowseGame();
    void OpenDefaultEntry(s32 nLayer);
    void CloseDataWnd();

    cWndGroup* m_lpDataWnd = nullptr;
};

// "継承のデフォルト": the default inherit kind and flags of each entry type in
// each of the three situations.
class cPrjInheritPage : public cBoundPage {
public:
    cPrjInheritPage(cWndBase* lpParent, cWndList* lpRegistry);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};
