#pragma once
// "データベース": the modeless sheet of the project database, one page per
// table (the ten tables of the database and the world chips). While it is
// open every other window of the editor is hidden and disabled. OK and
// Apply commit the pages that were shown and save the ten database files
// and the world map; a file that can't be saved keeps its old bytes and
// doesn't stop the others, and one message names every such file. OK,
// Cancel and the close box close the sheet; the first page's window brings
// the editor's windows back as it goes.
//
// The frame tick calls OnFrame and paces the loop while an animated page
// (the first two) is shown.
#include "database_editor/db_page.h"
#include "framework/wnd_group.h"

class cDatabaseDlg : public cWndGroup {
public:
    // A sheet of pages the caller lists and owns.
    using cWndGroup::cWndGroup;
    // The database window of the owner, listed with the registry under the
    // owner's field.
    cDatabaseDlg(cWndBase* lpOwner, cWndList* lpRegistry, cWndGroup** lpOwnerField);
    ~cDatabaseDlg() override;

    // Makes the eleven pages and shows the sheet at the first; false when
    // it couldn't.
    bool CreatePages();
    // Commit and save (the sheet's OK and Apply).
    void ApplyAll();
    // The owner goes first: the pages won't return to it.
    void ForgetOwner();
    // A page by its index; null before CreatePages.
    cDbPageBase* Page(int nPage) const { return nPage >= 0 && nPage < kDbPageCount ? m_apPages[nPage] : nullptr; }

    // One frame: the current page steps its sample (when bStep is set) or
    // runs its per-frame hook.
    virtual void OnFrame(u32 bStep);
    // The animated pages that the frame tick paces at 60 frames a second.
    bool IsAnimatedPageShown() const;

private:
    cDbPageBase* m_apPages[kDbPageCount] = {};
};
