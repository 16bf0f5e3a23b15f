#include "editor/editor_host.h"

#include "framework/input_dlg.h"
#include "framework/wnd_list.h"

void cEditorHost::ShowWaitMessage(tWnd hOwner, const std::string& strText, const std::string& strTitle)
{
    // Centred on the owner's window; on the screen when that is the hidden
    // top-level window.
    ShowMessageWindow(nullptr, &g_WndList, strText, strTitle, nullptr, 1, 1, static_cast<HWND>(hOwner));
}

void cEditorHost::CloseWaitMessage() { CloseMessageWindow(); }

int cEditorHost::ShowMessage(tWnd hOwner, const std::string& strText, const std::string& strTitle, u32 uType)
{
    const cMessageWindowAside aside;
    return cWin32Host::ShowMessage(aside.Owner(static_cast<HWND>(hOwner)), strText, strTitle, uType);
}
