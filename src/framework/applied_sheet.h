#pragma once
// A settings sheet whose pages edit global data in place: Apply (or OK)
// writes the controls of every shown page back once and saves the data
// once; the sheet keeps a copy of the data from its opening and from each
// Apply, and puts it back when it closes without applying (Cancel, the
// close box), so that nothing unapplied stays in memory.
#include "framework/wnd_group.h"

class cDlgBase;

class cAppliedSheet : public cWndGroup {
public:
    using cWndGroup::cWndGroup;

    // The commit and save of one Apply, run by the first shown page that
    // gets the sheet's Apply; the others find it done. false when the data
    // could not be saved (the user was told).
    bool ApplyFrom(const cDlgBase* lpPage);
    // Every shown page's controls into the data, then the save; false when
    // it failed (the user was told).
    virtual bool CommitAll() = 0;
    // The data as at the opening or the last Apply.
    virtual void Restore() = 0;
    // The first page that goes returns to the editor.
    virtual void OnPageDestroyed() = 0;
};
