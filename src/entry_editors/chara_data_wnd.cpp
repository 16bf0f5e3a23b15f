#include "entry_editors/chara_data_wnd.h"

#include <new>

#include "app/fatal.h"
#include "data/project_data.h"
#include "entry_editors/chara_page1.h"

cCharaDataWnd::cCharaDataWnd(cWndBase* lpOwner, cWndList* lpRegistry, cWndGroup** lpOwnerField)
    : cEntryHost(kEntryWndChara, lpOwner, lpRegistry, lpOwnerField),
      m_Edit(g_EditState, g_Stage, g_CommonPalette, kPages)
{
    g_EditState.m_pCharaDataWnd = this;
    g_EditState.m_pBlockHost = nullptr;
    g_EditState.m_pItemDataWnd = nullptr;
}

cCharaDataWnd::~cCharaDataWnd()
{
    ClosePages();
    if (g_EditState.m_pCharaDataWnd == this) g_EditState.m_pCharaDataWnd = nullptr;
}

bool cCharaDataWnd::CreatePages()
{
    m_lpPage1 = new (std::nothrow) cCharaPage1(*this);
    if (!Own(m_lpPage1)) {
        ReportOutOfMemory();
        return false;
    }
    return Show("キャラデータ");
}
