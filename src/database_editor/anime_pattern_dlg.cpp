/*
 * Edits one animation's pattern list through a working copy, m_vWork, shown in a list control. The
 * selected row is held in m_Cur, which the frame and time fields and the run-command check are
 * bound to, and StoreCur writes it back into the row after each value change. Apply reads the
 * controls into the data and closes the dialog. After every message except a paint, the sample
 * picture is redrawn from the frame number typed in the frame field.
 */
#include "database_editor/anime_pattern_dlg.h"

#include "app/str_util.h"
#include "database_editor/db_page.h"
#include "resources/database_ids.h"
#include "resources/resource.h"
#include "stage_editor/icon_painter.h"

cAnimePatternDlg::cAnimePatternDlg(cWndBase* lpParent, cEdAnime& target, bool bFromSetPage, s32 nSampleOffset)
    : cApplyDlg(IDD_DB_ANIME_PATTERN, lpParent, 0, lpParent ? lpParent->GetRegistry() : nullptr),
      m_Target(target),
      m_bFromSetPage(bFromSetPage),
      m_nSampleOffset(nSampleOffset),
      m_vWork(target.m_vPattern),
      m_List(1)
{
    m_List[0].Set(IDC_DB_PATTERNS, &m_Target.m_vPattern, &m_vWork, &m_Cur, 1, RowText, 0, 1, kMaxPatterns, 0, 1, 0);
    m_Ints.resize(2);
    // The frame field takes 0 to 299 and the time field 1 to 9999, each with its spin control
    // stepping by 1.
    m_Ints[0].Set(IDC_DB_PATTERN_FRAME, DbS32(m_Cur.m_dwFrame), 0, 299, IDC_DB_PATTERN_FRAME_SPIN, 1);
    m_Ints[1].Set(IDC_DB_PATTERN_TIME, DbS32(m_Cur.m_dwTime), 1, 9999, IDC_DB_PATTERN_TIME_SPIN, 1);
    m_Checks.resize(1);
    m_Checks[0].Set(IDC_DB_RUN_COMMAND, DbInt(m_Cur.m_dwRunCommand));
    m_Plains.resize(2);
    m_Plains[0].SetId(IDC_DB_PATTERN_INSERT);
    m_Plains[1].SetId(IDC_DB_PATTERN_DELETE);
    m_Pictures.resize(1);
    m_Pictures[0].Set(IDC_DB_SAMPLE, 32, 32, -1, -1);
}

cAnimePatternDlg::~cAnimePatternDlg()
{
    // The window may already be gone, so it is destroyed only while the handle still names a live
    // window.
    if (m_hWnd && IsWindow(m_hWnd)) DestroyWindow(m_hWnd);
}

void cAnimePatternDlg::RowText(std::string& str, int, const cEdAnimePattern* lpPattern)
{
    str = Format(lpPattern->m_dwRunCommand ? "実行 %d-%d" : "%d-%d", static_cast<int>(lpPattern->m_dwFrame),
                 static_cast<int>(lpPattern->m_dwTime));
}

void cAnimePatternDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cApplyDlg::OnInitDialog(wParam, lParam);
    CreateList(m_List[0]);
    CreateCtrls(m_Ints);
    CreateCtrls(m_Checks);
    CreateCtrls(m_Plains);
    for (cCtrlDesc<cCtrlPicture>& picture : m_Pictures) AddPicture(picture);
    List().SetAccelMenu(IDR_ACCEL_SUB1, IDR_MENU_LIST_SUB1, 1, 1);
    List().SetCurSel(0, 1);
    // The animation set's patterns don't run commands.
    if (m_bFromSetPage) EnableCtrl(m_Checks, IDC_DB_RUN_COMMAND, false);
    DataToCtrls();
    m_bInitialized = 1;
    OnDraw();
}

LRESULT cAnimePatternDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // Only a right click on the pattern list opens its menu, and only after initialisation. The
    // screen position is read as signed 16-bit values so negative coordinates on other monitors
    // survive.
    if (uMsg == WM_CONTEXTMENU && m_bInitialized && reinterpret_cast<HWND>(wParam) == List().GetHwnd()) {
        const POINT pt{static_cast<s16>(LOWORD(lParam)), static_cast<s16>(HIWORD(lParam))};
        List().OnListRightClick(pt);
        return 1;
    }
    const LRESULT lResult = cApplyDlg::WndProc(hWnd, uMsg, wParam, lParam);
    // Redrawn after every message but WM_PAINT, so the sample follows typing and selection without
    // waiting for a paint.
    if (uMsg != WM_PAINT && m_hWnd) OnDraw();
    return lResult;
}

void cAnimePatternDlg::Apply()
{
    CtrlsToData();
    Close(1);
}

void cAnimePatternDlg::OnOtherCommand(WPARAM wParam)
{
    if (IsUpdating()) return;
    const u16 wId = LOWORD(wParam);
    const u16 wCode = HIWORD(wParam);
    // The insert and delete buttons also report as changed controls, but they must not be stored
    // as a value edit.
    const bool bValueChange = GetChangedCtrl(wParam) != 0 && wId != IDC_DB_PATTERN_INSERT && wId != IDC_DB_PATTERN_DELETE;
    bool bListActed = false;
    if (wId == IDC_DB_PATTERN_INSERT && wCode == BN_CLICKED) {
        bListActed = List().InsertNew() != 0;
    } else if (wId == IDC_DB_PATTERN_DELETE && wCode == BN_CLICKED) {
        bListActed = List().Delete(-1, 0) != 0;
    } else if (wId == IDC_DB_PATTERNS && wCode == LBN_SELCHANGE) {
        List().OnSelChange();
        bListActed = true;
    } else if (List().OnAccelCommand(wId) || List().OnMenuCommand(wId)) {
        bListActed = true;
    }
    if (bListActed) RefreshExcept(&List());
    if (bValueChange && List().GetCurIndex() >= 0) {
        // Each bound control except the list writes its value into m_Cur, and StoreCur then puts
        // m_Cur back into the current row.
        for (cCtrl* lpCtrl : m_Ctrls)
            if (lpCtrl->GetKind() != kCtrlList) lpCtrl->CtrlToData();
        List().StoreCur();
    }
    // No data row (the trailing row): nothing to edit.
    const BOOL bDataRow = List().GetCurIndex() >= 0 ? TRUE : FALSE;
    EnableCtrl(m_Ints, IDC_DB_PATTERN_FRAME, bDataRow);
    EnableCtrl(m_Ints, IDC_DB_PATTERN_TIME, bDataRow);
    EnableCtrl(m_Checks, IDC_DB_RUN_COMMAND, bDataRow && !m_bFromSetPage);
    Refresh();
}

void cAnimePatternDlg::OnDraw()
{
    if (!m_bInitialized || !m_hWnd) return;
    cCtrlPicture& picture = m_Pictures[0];
    cSurface& back = picture.GetBack();
    if (!picture.GetHwnd() || !IsWindow(picture.GetHwnd()) || !back.GetDC()) return;
    back.Fill(RGB(0, 0, 0));
    m_Sample.m_cGraphicKind = m_Target.m_bySampleKind;
    m_Sample.m_wGraphic = m_Target.m_wSampleNo;
    const s32 nShown = m_Ints[0].ParseText();
    // The frame field's typed text is used instead of m_Cur, so the sample follows edits that are
    // not yet stored: start frame 10, typed 3 and offset 0 give frame 13.
    m_Sample.m_sGraphicOffset = static_cast<s16>(m_Target.m_wStartFrame + nShown + m_nSampleOffset);
    DrawCharaIcon(back, 0, 0, m_Sample, false);
    picture.Present();
}
