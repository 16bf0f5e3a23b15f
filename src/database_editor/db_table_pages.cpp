/*
 * Sets up the sword type and effect pages on the element-list page base. Each page binds its file
 * paths, checks and sizes to the current record and adds its 参照 buttons after the pattern's three.
 * Each also names its file edit as the source for ファイル名と同じ. Browse clicks are handled here, and
 * every other page command goes on to the element page. Each element row is drawn by a formatter
 * and edited in its modal dialog.
 */
#include "database_editor/db_table_pages.h"

#include "app/str_util.h"
#include "data/project_data.h"
#include "database_editor/db_element_dlgs.h"
#include "resources/database_ids.h"

namespace {

// Each descriptor pairs a browse button with the edit that receives the chosen bitmap's
// project-relative path.
const cDbBrowse kSwordLeft = {IDC_DB_BROWSE_LEFT, IDC_DB_BMP_LEFT, "bmp\\sword\\", "ビットマップの選択",
                              "BitmapFile ( *.bmp )", "*.bmp", "bmp"};
const cDbBrowse kSwordRight = {IDC_DB_BROWSE_RIGHT, IDC_DB_BMP_RIGHT, "bmp\\sword\\", "ビットマップの選択",
                               "BitmapFile ( *.bmp )", "*.bmp", "bmp"};
const cDbBrowse kEffectFile = {IDC_DB_BROWSE, IDC_DB_FILE, "bmp\\effect\\", "ビットマップの選択",
                               "BitmapFile ( *.bmp )", "*.bmp", "bmp"};

const cDbElementIds kPositionIds = {IDC_DB_POSITIONS, IDC_DB_POS_INSERT, IDC_DB_POS_EDIT, IDC_DB_POS_DELETE, 1};
const cDbElementIds kFrameIds = {IDC_DB_FRAMES, IDC_DB_FRAME_INSERT, IDC_DB_FRAME_EDIT, IDC_DB_FRAME_DELETE, 0};

}  // namespace

cDbSwordTypePage::cDbSwordTypePage(cWndBase* lpOwner, cWndList* lpRegistry)
    : cDbElementPage(kDbSwordType, g_Database.m_vSwordType, lpOwner, lpRegistry, &cEdSwordType::m_vPos, kPositionIds,
                     FormatPosition)
{
    // Slot 0 stays the name edit that the page template binds; the two bitmap paths follow it.
    m_Texts.resize(3);
    m_Texts[1].Set(IDC_DB_BMP_LEFT, &m_Cur.m_strBmpLeft, kMaxPath, 0);
    m_Texts[2].Set(IDC_DB_BMP_RIGHT, &m_Cur.m_strBmpRight, kMaxPath, 0);
    m_Checks.resize(1);
    m_Checks[0].Set(IDC_DB_SAME_AS_FILE, DbInt(m_Cur.m_dwSameAsFileName));
    for (u16 wId : {IDC_DB_BROWSE_LEFT, IDC_DB_BROWSE_RIGHT}) {
        m_Plains.emplace_back();
        m_Plains.back().SetId(wId);
    }
    // Only the left-facing bitmap names the sword type.
    SetNameSource(IDC_DB_BMP_LEFT);
}

void cDbSwordTypePage::FormatPosition(std::string& str, int, const cEdSwordPos* lpPos)
{
    // Directions of 4 or more show as "?", so the name table is read only at 0 to 3. Offset
    // (-3,5), 16 by 8 and time 4 give the direction's name, then "(-3,5) 横16 縦8 時間4".
    const char* lpDirection = lpPos->m_dwDirection < 4 ? SwordDirectionNames[lpPos->m_dwDirection] : "?";
    str = Format("%s(%d,%d) 横%u 縦%u 時間%u", lpDirection, lpPos->m_nOffsetX, lpPos->m_nOffsetY, lpPos->m_dwWidth,
                 lpPos->m_dwHeight, lpPos->m_dwTime);
}

void cDbSwordTypePage::OnPageCommand(u16 wId, u16 wCode)
{
    // Only clicks of the two browse buttons are taken here; every other command goes on to the
    // element page.
    if (wCode == BN_CLICKED && wId == IDC_DB_BROWSE_LEFT) Browse(kSwordLeft);
    else if (wCode == BN_CLICKED && wId == IDC_DB_BROWSE_RIGHT) Browse(kSwordRight);
    else cDbElementPage::OnPageCommand(wId, wCode);
}

int cDbSwordTypePage::RunElementDlg(cEdSwordPos& pos)
{
    return RunModalDlg<cDbSwordPosDlg>(this, static_cast<cCtrl*>(&Elements()), pos);
}

cDbEffectPage::cDbEffectPage(cWndBase* lpOwner, cWndList* lpRegistry)
    : cDbElementPage(kDbEffect, g_Database.m_vEffect, lpOwner, lpRegistry, &cEdEffect::m_vFrame, kFrameIds,
                     FormatFrame)
{
    m_Texts.resize(2);
    m_Texts[1].Set(IDC_DB_FILE, &m_Cur.m_strPath, kMaxPath, 0);
    m_Ints.resize(2);
    // Width and height are limited to the ranges the effect record declares, each with its spin
    // button.
    m_Ints[0].Set(IDC_DB_WIDTH, DbS32(m_Cur.m_dwWidth), cEdEffect::kWidth.nMin, cEdEffect::kWidth.nMax, IDC_DB_WIDTH_SPIN, 1);
    m_Ints[1].Set(IDC_DB_HEIGHT, DbS32(m_Cur.m_dwHeight), cEdEffect::kHeight.nMin, cEdEffect::kHeight.nMax, IDC_DB_HEIGHT_SPIN, 1);
    m_Checks.resize(2);
    m_Checks[0].Set(IDC_DB_SAME_AS_FILE, DbInt(m_Cur.m_dwSameAsFileName));
    m_Checks[1].Set(IDC_DB_ENLARGE, DbInt(m_Cur.m_dwAllowEnlarge));
    m_Plains.emplace_back();
    m_Plains.back().SetId(IDC_DB_BROWSE);
    SetNameSource(IDC_DB_FILE);
}

void cDbEffectPage::FormatFrame(std::string& str, int, const cEdEffectFrame* lpFrame)
{
    // A frame shows as its frame and time: frame 3 for time 10 gives "3-10".
    str = Format("%u-%u", lpFrame->m_dwFrame, lpFrame->m_dwTime);
}

void cDbEffectPage::OnPageCommand(u16 wId, u16 wCode)
{
    if (wCode == BN_CLICKED && wId == IDC_DB_BROWSE) Browse(kEffectFile);
    else cDbElementPage::OnPageCommand(wId, wCode);
}

int cDbEffectPage::RunElementDlg(cEdEffectFrame& frame)
{
    return RunModalDlg<cDbEffectFrameDlg>(this, static_cast<cCtrl*>(&Elements()), frame);
}
