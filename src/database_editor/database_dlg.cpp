/*
 * Builds the database property sheet from eleven pages made in a fixed order, whose index is both
 * the tab index and the index into DbPageInfo. CreatePages allocates every page, adds them, runs
 * the sheet and sets the tab titles. ApplyAll commits each page before saving the database and the
 * world map, reporting every file that fails. OnFrame draws the preview of the page currently
 * shown.
 */
#include "database_editor/database_dlg.h"

#include <new>

#include "app/fatal.h"
#include "data/project_data.h"
#include "data/project_paths.h"
#include "database_editor/db_file_pages.h"
#include "database_editor/db_anime_pages.h"
#include "database_editor/db_kind_pages.h"
#include "database_editor/db_table_pages.h"
#include "framework/wnd_list.h"

namespace {

template <class P>
cDbPageBase* MakePage(cWndBase* lpOwner, cWndList* lpRegistry)
{
    return new (std::nothrow) P(lpOwner, lpRegistry);
}

using tMakePage = cDbPageBase* (*)(cWndBase*, cWndList*);
// Index i here must match tab i and DbPageInfo(i); IsAnimatedPageShown relies on indexes 0 and 1
// being the two animation pages.
const tMakePage kMakers[kDbPageCount] = {
    MakePage<cDbAnimeSetPage>, MakePage<cDbAnimePage>,       MakePage<cDbCharaBmpPage>, MakePage<cDbSwordTypePage>,
    MakePage<cDbEffectPage>,   MakePage<cDbCharaEffectPage>, MakePage<cDbScrEffectPage>, MakePage<cDbPicturePage>,
    MakePage<cDbSoundPage>,    MakePage<cDbBgmPage>,         MakePage<cDbWorldChipPage>,
};

}  // namespace

cDatabaseDlg::cDatabaseDlg(cWndBase* lpOwner, cWndList* lpRegistry, cWndGroup** lpOwnerField)
    : cWndGroup(1, lpOwner, lpRegistry)
{
    if (lpRegistry) lpRegistry->AddGroup(this, lpOwnerField);
}

cDatabaseDlg::~cDatabaseDlg()
{
    // The pages' windows go with the sheet, while the pages exist.
    CloseSheet();
    // Pages are deleted only after CloseSheet has removed their windows, and they are nulled so
    // later calls skip them.
    for (cDbPageBase*& lpPage : m_apPages) {
        delete lpPage;
        lpPage = nullptr;
    }
}

bool cDatabaseDlg::CreatePages()
{
    for (int i = 0; i < kDbPageCount; ++i) {
        m_apPages[i] = kMakers[i](m_lpOwner, m_lpRegistry);
        // A failed allocation stops creation before any page is added. Pages made so far stay in
        // m_apPages and are freed by the destructor.
        if (!m_apPages[i]) {
            ReportOutOfMemory();
            return false;
        }
    }
    for (cDbPageBase* lpPage : m_apPages) AddPage(lpPage);
    if (!Run()) return false;
    SetWindowTextA(m_hSheet, "データベース");
    // The pages that share a template take their tab titles from the table.
    HWND hTab = reinterpret_cast<HWND>(SendMessageA(m_hSheet, PSM_GETTABCONTROL, 0, 0));
    for (int i = 0; hTab && i < kDbPageCount; ++i) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(DbPageInfo(i).lpTitle);
        SendMessageA(hTab, TCM_SETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
    return true;
}

void cDatabaseDlg::ApplyAll()
{
    // Every page writes its edits into the shared data first, so the saves below include them.
    for (cDbPageBase* lpPage : m_apPages)
        if (lpPage) lpPage->Commit();
    // The files that fail are told together, each with its reason, as the
    // group ends.
    const cSaveGroup group;
    std::vector<std::string> failed;
    g_Database.Save(false, &failed);
    const char* lpWorldMap = g_strPath[kPathWorldMap];
    // The world map is saved on its own, and its path joins the database's failed files in the
    // same report.
    if (!g_WorldMap.SaveFile(lpWorldMap)) failed.push_back(lpWorldMap);
    for (const std::string& strFile : failed) ReportSaveFailed(strFile);
}

void cDatabaseDlg::ForgetOwner()
{
    m_lpOwner = nullptr;
    for (cDbPageBase* lpPage : m_apPages)
        if (lpPage) lpPage->ForgetOwner();
}

void cDatabaseDlg::OnFrame(u32 bStep)
{
    // Page returns null when no page is current, and then nothing is drawn.
    if (cDbPageBase* lpPage = Page(GetCurPage())) lpPage->DrawPreview(bStep);
}

bool cDatabaseDlg::IsAnimatedPageShown() const
{
    int n = GetCurPage();
    return n == 0 || n == 1;
}
