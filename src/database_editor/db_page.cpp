/*
 * Implements the machinery every database page shares: the page table, the command skeleton,
 * enabling, the file-name rule and browsing. A command goes through the base dialog, then the
 * common list buttons or the page's own handler, then the record list's accelerators and menus or
 * a second list, and last through enabling, storing the edited values and notifying the sheet.
 * OnInitDialog creates the control tables and fills them from the first row. Only after it sets
 * m_bInitialized are later commands taken as the user's.
 */
#include "database_editor/db_page.h"

#include "app/name_from_file.h"
#include "app/path.h"
#include "app/win32/file_dialogs.h"
#include "app/win32/sound.h"
#include "database_editor/database_dlg.h"
#include "resources/database_ids.h"
#include "framework/input_dlg.h"
#include "resources/resource.h"
#include "stage_editor/stage_edit_wnd.h"

namespace {

// Indexed by eDbPage, so the rows must stay in the enum's order. The last two numbers are the
// first record shown and the most records: pictures start at record 1 and allow up to 9999.
const cDbPageInfo kPages[kDbPageCount] = {
    {IDD_DB_ANIME_SET, "基本アニメセット", IDC_DB_LIST_ANIME_SET, 0, 999},
    {IDD_DB_ANIME, "アニメ", IDC_DB_LIST_ANIME, 1, 999},
    {IDD_DB_CHARA_BMP, "キャラの専用bmp", IDC_DB_LIST_CHARA_BMP, 1, 999},
    {IDD_DB_SWORD_TYPE, "ソードタイプ", IDC_DB_LIST_SWORD_TYPE, 0, 128},
    {IDD_DB_EFFECT, "エフェクト", IDC_DB_LIST_EFFECT, 1, 999},
    {IDD_DB_CHARA_EFFECT, "キャラエフェクト", IDC_DB_LIST_CHARA_EFFECT, 1, 999},
    {IDD_DB_SCR_EFFECT, "画面エフェクト", IDC_DB_LIST_SCR_EFFECT, 1, 999},
    {IDD_DB_PICTURE, "ピクチャー", IDC_DB_LIST_PICTURE, 1, 9999},
    {IDD_DB_SOUND, "効果音", IDC_DB_LIST_SOUND, 1, 9999},
    {IDD_DB_BGM, "BGM", IDC_DB_LIST_BGM, 1, 999},
    {IDD_DB_WORLD_CHIP, "ワールドチップ", IDC_DB_LIST_WORLD_CHIP, 0, 999},
};

// These buttons stay enabled even on the trailing empty row, so records can still be added,
// cleared or counted there.
bool IsPatternButton(u16 wId) { return wId == IDC_DB_NEW || wId == IDC_DB_CLEAR || wId == IDC_DB_COUNT; }

}  // namespace

// An index outside the table falls back to the first page's row instead of reading past the array.
const cDbPageInfo& DbPageInfo(int nPage) { return kPages[nPage >= 0 && nPage < kDbPageCount ? nPage : 0]; }

cDbPageBase::cDbPageBase(int nPage, cWndBase* lpOwner, cWndList* lpRegistry)
    : cDlgBase(DbPageInfo(nPage).wDlgId, lpOwner, kModePage, lpRegistry), m_nPage(nPage)
{
    // The pattern's three buttons come first in m_Plains; pages append their own buttons after
    // them.
    m_Plains.resize(3);
    m_Plains[0].SetId(IDC_DB_NEW);
    m_Plains[1].SetId(IDC_DB_CLEAR);
    m_Plains[2].SetId(IDC_DB_COUNT);
}

cDbPageBase::~cDbPageBase()
{
    // The wrappers subclass their controls: the window goes while they exist.
    if (m_hWnd && IsWindow(m_hWnd)) DestroyWindow(m_hWnd);
}

cDatabaseDlg* cDbPageBase::DatabaseWnd() const { return dynamic_cast<cDatabaseDlg*>(GetHostGroup()); }

LRESULT cDbPageBase::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = DefaultProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_NOTIFY) {
        const UINT nCode = reinterpret_cast<const NMHDR*>(lParam)->code;
        if (nCode == static_cast<UINT>(PSN_SETACTIVE)) {
            OnSetActive();
        } else if (nCode == static_cast<UINT>(PSN_APPLY) && m_nPage == 0) {
            if (cDatabaseDlg* lpSheet = DatabaseWnd()) lpSheet->ApplyAll();
        } else {
            return lResult;
        }
        // A handled notification answers 0 through DWLP_MSGRESULT, as a property page's dialog
        // procedure must.
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, 0);
        return 1;
    }
    // The first page's destruction stands for the whole sheet closing: sound stops and an owning
    // stage editor is told.
    if (uMsg == WM_DESTROY && m_nPage == 0) {
        SoundMgr().Stop();
        if (auto* lpStage = dynamic_cast<cStageEditWnd*>(GetParentObject())) lpStage->OnDatabaseClosed();
        return 1;
    }
    return lResult;
}

void cDbPageBase::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnInitDialog(wParam, lParam);
    if (HWND hPicture = GetDlgItem(m_hWnd, IDC_DB_PICTURE)) ShowWindow(hPicture, SW_HIDE);
    AttachLists();
    CreateCtrls(m_Texts);
    CreateCtrls(m_Ints);
    CreateCtrls(m_Vals);
    CreateCtrls(m_Combos);
    CreateCtrls(m_ByteCombos);
    CreateCtrls(m_Checks);
    CreateCtrls(m_Sliders);
    CreateCtrls(m_Plains);
    for (cCtrlDesc<cCtrlPicture>& picture : m_Pictures) AddPicture(picture);
    RecordList().SetAccelMenu(IDR_ACCEL_MAIN1, IDR_MENU_LIST_MAIN1, 0, 1);
    AttachSubLists();
    // The current record is loaded before the cursor goes to row 0 and the controls are filled.
    // m_bInitialized comes last, so the commands these calls send are not taken as the user's.
    OnSetActive();
    RecordList().SetCurSel(0, 1);
    DataToCtrls();
    UpdateEnabling();
    Refresh();
    m_bInitialized = 1;
}

void cDbPageBase::OnFrame()
{
    GetCursorPos(false, kMouseHeld | kMousePressed | kMouseReleased);
    if (!UpdateActive()) return;
    // The record list's popup comes first; a second list's popup is tried only when the record
    // list took no right click.
    if (!RecordList().OnListRightClick(GetPopupPos())) PopupSubList(GetPopupPos());
}

bool cDbPageBase::IsValueChange(WPARAM wParam) const { return GetChangedCtrl(wParam) != 0; }

void cDbPageBase::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnCommand(wParam, lParam);
    // Filling the controls from the data is no change of the user's.
    if (!m_bInitialized || IsUpdating() || !m_hWnd) {
        Refresh();
        return;
    }
    const u16 wId = LOWORD(wParam);
    const u16 wCode = HIWORD(wParam);
    const bool bValueChange = IsValueChange(wParam);
    const bool bUserCommand = bValueChange || IsUserCommand(wParam, lParam);
    // The common buttons and the record list come first; only what they leave goes to the page.
    if (!RunCommonCommand(wId, wCode)) OnPageCommand(wId, wCode);
    if (m_bBrowseFailed) {
        // A file that can't be named relative to the project: nothing stored.
        m_bBrowseFailed = 0;
        Refresh();
        return;
    }
    if (RecordList().OnAccelCommand(wId) || RecordList().OnMenuCommand(wId)) {
        RefreshExcept(&RecordList());
        // A copy changes no record.
        if (RecordList().GetLastOp() != kListCopy) AfterRecordChange();
    } else {
        OnSubListCommand(wParam);
    }
    const bool bDataRow = UpdateEnabling();
    // Values are stored only on a real value change with a record row current, so the trailing
    // empty row is never written.
    if (bValueChange && bDataRow) StoreValues();
    Refresh();
    if (bUserCommand) NotifyChanged();
}

bool cDbPageBase::IsUserCommand(WPARAM wParam, LPARAM lParam) const
{
    // Accelerators and menus send no control; focus changes and the like
    // are no change of the user's.
    if (lParam == 0) return true;
    const u16 wId = LOWORD(wParam);
    const u16 wCode = HIWORD(wParam);
    // For a list only a selection or double click counts, for a plain button only a click. Edits
    // and checks count only through IsValueChange.
    for (const cCtrl* lpCtrl : m_Ctrls) {
        if (lpCtrl->GetId() != wId) continue;
        if (lpCtrl->GetKind() == kCtrlList) return wCode == LBN_SELCHANGE || wCode == LBN_DBLCLK;
        return lpCtrl->GetKind() == kCtrlPlain && wCode == BN_CLICKED;
    }
    return false;
}

bool cDbPageBase::RunCommonCommand(u16 wId, u16 wCode)
{
    cCtrlListBase& list = RecordList();
    if (wId == list.GetId()) {
        // Other record-list notifications are swallowed, so they reach neither the page nor the
        // refresh below.
        if (wCode != LBN_SELCHANGE) return true;
        list.OnSelChange();
    } else if (wId == IDC_DB_NEW && wCode == BN_CLICKED) {
        list.AddNew();
    } else if (wId == IDC_DB_CLEAR && wCode == BN_CLICKED) {
        list.ClearSel();
    } else if (wId == IDC_DB_COUNT && wCode == BN_CLICKED) {
        s32 nCount = ShownCount();
        // The prompt offers the shown count within 1 to the page's maximum. A cancelled prompt or
        // a refused count returns before anything is refreshed.
        if (!InputValue(this, GetRegistry(), &nCount, 1, Info().nMax, "データ数", FindCtrl(m_Plains, IDC_DB_COUNT), 0))
            return true;
        if (!SetDataCount(nCount)) return true;
    } else {
        return false;
    }
    RefreshExcept(&list);
    AfterRecordChange();
    return true;
}

bool cDbPageBase::UpdateEnabling()
{
    // A negative index is the list's trailing empty row, where there is no record to edit.
    const bool bDataRow = RecordList().GetCurIndex() >= 0;
    EnableValueCtrls(bDataRow);
    SyncNameFromFile(bDataRow);
    EnablePageCtrls(bDataRow);
    return bDataRow;
}

void cDbPageBase::EnableValueCtrls(bool bEnable)
{
    const u16 wList = RecordList().GetId();
    for (cCtrl* lpCtrl : m_Ctrls) {
        const u16 wId = lpCtrl->GetId();
        if (wId != wList && !IsPatternButton(wId)) lpCtrl->Enable(bEnable ? TRUE : FALSE);
    }
}

void cDbPageBase::StoreValues()
{
    for (cCtrl* lpCtrl : m_Ctrls)
        if (lpCtrl->GetKind() != kCtrlList) lpCtrl->CtrlToData();
    StoreCur();
}

void cDbPageBase::SyncNameFromFile(bool bDataRow)
{
    if (!m_wNameSource) return;
    cCtrlDesc<cCtrlText>* lpName = FindCtrl(m_Texts, IDC_DB_NAME);
    cCtrlDesc<cCtrlText>* lpSource = FindCtrl(m_Texts, m_wNameSource);
    if (!lpName || !lpSource) return;
    const bool bFollow = IsDlgButtonChecked(m_hWnd, IDC_DB_SAME_AS_FILE) == BST_CHECKED;
    lpName->Enable(bDataRow && !bFollow ? TRUE : FALSE);
    if (!bFollow || !bDataRow) return;
    std::string strPath, strShown;
    lpSource->GetText(strPath);
    lpName->GetText(strShown);
    std::string strName = strShown;
    // Stops when no name can be made from the path or the name is already shown, so an unchanged
    // name causes no store.
    if (!NameFromFile(strPath, strName) || strName == strShown) return;
    // m_bUpdating makes OnCommand treat the edit's change notification as filling, not as the
    // user's change.
    m_bUpdating = 1;
    lpName->SetText(strName);
    m_bUpdating = 0;
    // The followed name goes into the current record and the working copy here, whether or not the
    // command that led here stores anything.
    lpName->CtrlToData();
    StoreCur();
}

bool cDbPageBase::Browse(const cDbBrowse& browse)
{
    char szFile[kMaxPath] = "";
    const std::string strFilter = FileFilter(browse.lpFilter, browse.lpPattern);
    if (!SelectOpenFile(m_hWnd, szFile, sizeof szFile, browse.lpFolder, browse.lpTitle, strFilter.c_str(),
                        browse.lpExt, nullptr))
        return false;
    std::string strPath = szFile;
    // m_bBrowseFailed makes OnCommand stop after a refresh, so nothing is stored and the sheet is
    // not marked changed.
    if (!MakeRelativePath(strPath, 0)) {
        m_bBrowseFailed = 1;
        return false;
    }
    cCtrlDesc<cCtrlText>* lpEdit = FindCtrl(m_Texts, browse.wEdit);
    if (!lpEdit) return false;
    m_bUpdating = 1;
    lpEdit->SetText(strPath);
    m_bUpdating = 0;
    lpEdit->CtrlToData();
    return true;
}

void cDbPageBase::NotifyChanged()
{
    // PSM_CHANGED tells the property sheet that this page has changes, which enables Apply.
    if (m_hWnd) SendMessageA(GetParent(m_hWnd), PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}
