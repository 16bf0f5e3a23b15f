/*
 * Creates and tears down the property sheet that edits one block, chara or item entry.
 * OpenEntryWindow disables the registered windows, replaces the host held in the owner's field and
 * asks the new host to build its pages. The after-edit callback is handed to the host and consumed
 * exactly once: by the first page's WM_DESTROY, by ClosePages in the destructor, or straight away
 * when the sheet can't be made. The global edit state carries the edit mode and source entry in,
 * and carries the remembered page across openings.
 */
#include "entry_editors/entry_host.h"

#include <new>

#include "app/fatal.h"
#include "data/project_data.h"
#include "entry_editors/block_dlg.h"
#include "entry_editors/chara_data_wnd.h"
#include "entry_editors/item_data_wnd.h"
#include "framework/wnd_list.h"

cEntryHost::cEntryHost(eEntryWindow eWnd, cWndBase* lpOwner, cWndList* lpRegistry, cWndGroup** lpOwnerField)
    : cWndGroup(1, lpOwner, lpRegistry), m_eWnd(eWnd), m_nKind(g_EditState.m_nEntryEditMode)
{
    if (lpRegistry) lpRegistry->AddGroup(this, lpOwnerField);
}

cEntryHost::~cEntryHost() { ClosePages(); }

void cEntryHost::ClosePages()
{
    // The pages' windows go with the sheet, while the pages exist.
    CloseSheet();
    // The sheet is closed first, so that each page's window is destroyed while its wrapper object
    // still exists.
    m_vOwned.clear();
    // A sheet whose first page never showed still gives the windows back.
    AfterEdit();
}

bool cEntryHost::Own(cDlgBase* lpPage)
{
    if (!lpPage) return false;
    m_vOwned.emplace_back(lpPage);
    // Pages are added to the sheet in the order they are owned, and that order gives the page
    // numbers.
    AddPage(lpPage);
    return true;
}

bool cEntryHost::Show(const char* lpCaption)
{
    if (!Run()) return false;
    SetWindowTextA(m_hSheet, lpCaption);
    const s32 nPage = g_EditState.m_anEntryPage[m_eWnd];
    // Page 0 is the sheet's default, so a stored 0, a negative value or a number past the page
    // count leaves the sheet on its first page.
    if (nPage > 0 && static_cast<size_t>(nPage) < GetPageCount()) SetCurPage(nPage);
    return true;
}

void cEntryHost::RememberPage()
{
    const int nPage = GetCurPage();
    // A negative result means no page is current, and the stored page is then kept.
    if (nPage >= 0) g_EditState.m_anEntryPage[m_eWnd] = nPage;
}

void cEntryHost::AfterEdit()
{
    // The callback is moved out and the member set to null before it runs. A second call, for
    // example from ClosePages after WM_DESTROY or from inside the callback, then finds nothing to
    // run.
    tAfterEdit fn = std::move(m_fnAfterEdit);
    m_fnAfterEdit = nullptr;
    if (fn) fn();
}

namespace {

// The host is returned as null for a layer outside the three kinds, or when nothrow new runs out
// of memory.
cEntryHost* MakeHost(s32 nLayer, cWndBase* lpOwner, cWndGroup** lpOwnerField)
{
    switch (nLayer) {
    case kLayerBlock: return new (std::nothrow) cBlockHost(lpOwner, &g_WndList, lpOwnerField);
    case kLayerChara: return new (std::nothrow) cCharaDataWnd(lpOwner, &g_WndList, lpOwnerField);
    case kLayerItem: return new (std::nothrow) cItemDataWnd(lpOwner, &g_WndList, lpOwnerField);
    default: return nullptr;
    }
}

}  // namespace

bool OpenEntryWindow(s32 nLayer, cWndBase* lpOwner, cWndGroup** lpOwnerField, cEntryHost::tAfterEdit fnAfterEdit)
{
    // Only layers from kLayerBlock to kLayerItem are accepted, and a null field is refused before
    // any window is disabled.
    if (!lpOwnerField || nLayer < kLayerBlock || nLayer > kLayerItem) return false;
    g_WndList.EnableAll(false);
    delete *lpOwnerField;
    *lpOwnerField = nullptr;
    cEntryHost* lpHost = MakeHost(nLayer, lpOwner, lpOwnerField);
    if (!lpHost) {
        ReportOutOfMemory();
        // The callback still runs on this failure, because it is what restores the opener after
        // the disabling above.
        if (fnAfterEdit) fnAfterEdit();
        return false;
    }
    *lpOwnerField = lpHost;
    lpHost->SetAfterEdit(std::move(fnAfterEdit));
    if (lpHost->CreatePages()) return true;
    // No sheet: the windows come back at once.
    lpHost->AfterEdit();
    // The destructor's own AfterEdit finds the callback already consumed, so it doesn't run twice.
    delete lpHost;
    *lpOwnerField = nullptr;
    return false;
}

bool OpenDefaultEntryWindow(s32 nLayer, cWndBase* lpOwner, cWndGroup** lpOwnerField,
                            cEntryHost::tAfterEdit fnAfterEdit)
{
    // The mode and source pointers are set before OpenEntryWindow, because the host's constructor
    // and pages read them. Exactly one of the three pointers points at the project default and the
    // other two are null.
    g_EditState.m_nEntryEditMode = kEditKeepWindows;
    g_EditState.m_lpEditBlock = nLayer == kLayerBlock ? &g_PrjOption.m_DefBlock : nullptr;
    g_EditState.m_lpEditChara = nLayer == kLayerChara ? &g_PrjOption.m_DefChara : nullptr;
    g_EditState.m_lpEditItem = nLayer == kLayerItem ? &g_PrjOption.m_DefItem : nullptr;
    return OpenEntryWindow(nLayer, lpOwner, lpOwnerField, std::move(fnAfterEdit));
}
