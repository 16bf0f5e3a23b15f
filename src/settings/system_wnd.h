#pragma once
// "システムの設定": the modeless sheet of the game's system data with ten
// pages. The pages edit the global system data in place; Apply (or OK)
// writes the controls of every shown page back once and saves
// data\System.dat once. The window keeps a copy of the system data from its
// opening and from each Apply, and puts it back when the sheet closes
// without applying (Cancel, the close box), so that nothing unapplied stays
// in memory. The registry deletes the window through the stage editor
// window's field once the sheet has finished.
#include <memory>

#include "data/system_data.h"
#include "framework/applied_sheet.h"

class cSysPage;

class cSystemWnd : public cAppliedSheet {
public:
    static constexpr int kPages = 10;

    // Listed with the registry under the owner's field.
    cSystemWnd(cWndBase* lpOwner, cWndList* lpRegistry, cWndGroup** lpOwnerField);
    ~cSystemWnd() override;

    // Makes the ten pages and shows the sheet; false when it couldn't.
    bool Init();
    // Every shown page's controls into the system data, then data\System.dat;
    // false when it could not be written (the user was told).
    bool CommitAll() override;
    // The system data as at the last Apply.
    void Restore() override;
    // The first page that goes stops the sound and returns to the editor.
    void OnPageDestroyed() override;
    // The owner goes first: the pages won't return to it.
    void ForgetOwner();

    cSysPage* Page(int nIndex) const { return nIndex >= 0 && nIndex < kPages ? m_apPages[nIndex] : nullptr; }

private:
    cSysPage* m_apPages[kPages] = {};
    std::unique_ptr<cSystem> m_lpSaved;
    u32 m_bClosing = 0;
};
