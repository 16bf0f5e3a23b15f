/*
 * Edits one chara in a four-page sheet. Each page works on its own copy of the chara, held in
 * m_Edit (kPages copies), and the constructor makes this window the edit state's single entry
 * window. CreatePages builds the pages in order and shows the sheet.
 */
#include "entry_editors/chara_data_wnd.h"

#include <new>

#include "app/fatal.h"
#include "data/project_data.h"
#include "entry_editors/chara_flow_page.h"
#include "entry_editors/chara_page1.h"
#include "entry_editors/chara_page2.h"
#include "entry_editors/chara_page3.h"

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
    // Each page is allocated only after the previous one succeeded, so a failure leaves the later
    // pointers null and the check below fails.
    m_lpPage2 = m_lpPage1 ? new (std::nothrow) cCharaPage2(*this, 1) : nullptr;
    m_lpPage3 = m_lpPage2 ? new (std::nothrow) cCharaPage3(*this, 2) : nullptr;
    m_lpFlowPage = m_lpPage3 ? new (std::nothrow) cCharaFlowPage(*this, 3) : nullptr;
    if (!Own(m_lpPage1) || !Own(m_lpPage2) || !Own(m_lpPage3) || !Own(m_lpFlowPage)) {
        ReportOutOfMemory();
        return false;
    }
    return Show("キャラデータ");
}
