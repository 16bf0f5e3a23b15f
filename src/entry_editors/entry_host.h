#pragma once
// The host of an entry data window (block, chara or item): a modeless
// property sheet listed with the window registry under its owner's field,
// which the registry clears when it deletes the finished sheet. While it
// exists it is the edit state's open entry window; its pages' working side
// is an cEntryEdit over the entry type. The sheet opens on the page that
// was current when the window last closed; the first page's end runs the
// opener's after-edit refresh.
#include <functional>
#include <memory>
#include <vector>

#include "framework/dlg_base.h"
#include "framework/wnd_group.h"
#include "stage_editor/engine/edit_state.h"

class cEntryHost : public cWndGroup {
public:
    using tAfterEdit = std::function<void()>;

    cEntryHost(eEntryWindow eWnd, cWndBase* lpOwner, cWndList* lpRegistry, cWndGroup** lpOwnerField);
    ~cEntryHost() override;

    // Makes the pages and shows the sheet; false when it couldn't.
    virtual bool CreatePages() = 0;

    eEntryWindow Window() const { return m_eWnd; }
    s32 EditKind() const { return m_nKind; }
    // The page current now becomes the one the window opens on next time.
    void RememberPage();
    // The opener's refresh after the window has gone.
    void SetAfterEdit(tAfterEdit fn) { m_fnAfterEdit = std::move(fn); }
    // The first page's window is going: the after-edit refresh, once.
    void AfterEdit();
    // The opener goes first: nothing is called back any more.
    void Abandon() { m_fnAfterEdit = nullptr; }

protected:
    // The sheet closed and the pages deleted, then the after-edit refresh
    // (once): a derived host calls it first in its destructor, while what
    // its pages work on still exists.
    void ClosePages();
    // Lists a page the host owns, in sheet order; false when it is null.
    bool Own(cDlgBase* lpPage);
    // Runs the sheet with its caption on the remembered page.
    bool Show(const char* lpCaption);

private:
    eEntryWindow m_eWnd;
    s32 m_nKind;
    std::vector<std::unique_ptr<cDlgBase>> m_vOwned;
    tAfterEdit m_fnAfterEdit;
};

// Opens the entry data window of a layer (block, chara, item) on the source the
// edit state names: every registered window disabled, the window the
// owner's field still holds deleted, a new one put into the field. Out of
// memory is reported. The after-edit refresh runs when the window has gone.
bool OpenEntryWindow(s32 nLayer, cWndBase* lpOwner, cWndGroup** lpOwnerField, cEntryHost::tAfterEdit fnAfterEdit);
// The same on the project's default entry of the layer (edit kind 3), held
// in the field its opener passes: the project options open the default
// block, chara and item this way.
bool OpenDefaultEntryWindow(s32 nLayer, cWndBase* lpOwner, cWndGroup** lpOwnerField,
                            cEntryHost::tAfterEdit fnAfterEdit);
