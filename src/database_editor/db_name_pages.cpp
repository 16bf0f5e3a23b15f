/*
 * Binds each name-only page to its table in the project data. The shared template supplies the
 * name edit and the record list; only the world chip page narrows the name and renumbers its chips
 * after a commit.
 */
#include "database_editor/db_name_pages.h"

#include "data/project_data.h"
#include "resources/database_ids.h"

cDbAnimeSetPage::cDbAnimeSetPage(cWndBase* lpOwner, cWndList* lpRegistry)
    : cDbNamePage(kDbAnimeSet, g_Database.m_vAnimeSet, lpOwner, lpRegistry)
{
}

cDbAnimePage::cDbAnimePage(cWndBase* lpOwner, cWndList* lpRegistry)
    : cDbNamePage(kDbAnime, g_Database.m_vAnime, lpOwner, lpRegistry)
{
}

cDbCharaEffectPage::cDbCharaEffectPage(cWndBase* lpOwner, cWndList* lpRegistry)
    : cDbNamePage(kDbCharaEffect, g_Database.m_vCharaEffect, lpOwner, lpRegistry)
{
}

cDbScrEffectPage::cDbScrEffectPage(cWndBase* lpOwner, cWndList* lpRegistry)
    : cDbNamePage(kDbScrEffect, g_Database.m_vScrEffect, lpOwner, lpRegistry)
{
}

cDbWorldChipPage::cDbWorldChipPage(cWndBase* lpOwner, cWndList* lpRegistry)
    : cDbNamePage(kDbWorldChip, g_WorldMap.m_vChip, lpOwner, lpRegistry)
{
    // Replaces the template's name binding with one that allows at most 8 characters.
    m_Texts[0].Set(IDC_DB_NAME, &m_Cur.m_strName, 8, 1);
}

void cDbWorldChipPage::AfterCommit()
{
    // Runs after the working copy has gone into the table, so each chip's number becomes its
    // index: three chips get 0, 1 and 2, whatever numbers they held before.
    for (size_t i = 0; i < g_WorldMap.m_vChip.size(); ++i) g_WorldMap.m_vChip[i].m_dwNumber = static_cast<u32>(i);
}
