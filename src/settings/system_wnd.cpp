/*
 * Hosts the ten system pages in one sheet and keeps a copy of g_System as the state to go back to.
 * Init creates every page, adds them all and runs the sheet. CommitAll commits each page, saves
 * the file and only then refreshes the copy; Restore copies it back into g_System, which the
 * destructor does after closing the sheet and deleting the pages.
 */
#include "settings/system_wnd.h"

#include <new>

#include "app/fatal.h"
#include "app/str_util.h"
#include "app/win32/sound.h"
#include "data/project_data.h"
#include "data/project_paths.h"
#include "framework/wnd_list.h"
#include "settings/system_pages.h"
#include "stage_editor/stage_edit_wnd.h"

cSystemWnd::cSystemWnd(cWndBase* lpOwner, cWndList* lpRegistry, cWndGroup** lpOwnerField)
    : cAppliedSheet(1, lpOwner, lpRegistry), m_lpSaved(new (std::nothrow) cSystem(g_System))
{
    if (lpRegistry) lpRegistry->AddGroup(this, lpOwnerField);
}

cSystemWnd::~cSystemWnd()
{
    // The pages' windows go with the sheet, while the pages exist.
    CloseSheet();
    for (cSysPage*& lpPage : m_apPages) {
        delete lpPage;
        lpPage = nullptr;
    }
    // Whatever was not applied is dropped.
    Restore();
}

bool cSystemWnd::Init()
{
    if (!m_lpSaved) {
        ReportOutOfMemory();
        return false;
    }
    for (int i = 0; i < kPages; ++i) {
        m_apPages[i] = MakeSysPage(i + 1, m_lpOwner, m_lpRegistry);
        if (!m_apPages[i]) {
            ReportOutOfMemory();
            return false;
        }
    }
    for (cSysPage* lpPage : m_apPages) AddPage(lpPage);
    if (!Run()) return false;
    SetWindowTextA(m_hSheet, "システムの設定");
    return true;
}

bool cSystemWnd::CommitAll()
{
    for (cSysPage* lpPage : m_apPages)
        if (lpPage) lpPage->Commit();
    // On a failed save the copy is not refreshed, so Restore returns to the last saved state.
    if (!g_System.SaveFile(0)) {
        ReportSaveFailed(g_strPath[kPathSystem]);
        return false;
    }
    if (m_lpSaved) *m_lpSaved = g_System;
    return true;
}

void cSystemWnd::Restore()
{
    if (m_lpSaved) g_System = *m_lpSaved;
}

void cSystemWnd::OnPageDestroyed()
{
    // m_bClosing makes the sound stop and owner refresh happen once, on the first page destroyed.
    if (m_bClosing) return;
    m_bClosing = 1;
    SoundMgr().Stop();
    auto* lpStage = dynamic_cast<cStageEditWnd*>(m_lpOwner);
    if (!lpStage) return;
    lpStage->RefreshAfterSettings();
}

void cSystemWnd::ForgetOwner()
{
    m_lpOwner = nullptr;
    for (cSysPage* lpPage : m_apPages)
        if (lpPage) lpPage->SetParentObject(nullptr);
}
