/*
 * Edits a working copy of one world event: the constructor copies the target into m_Work, makes
 * sure it has a page, and loads page 0 into m_Page, the buffer that most controls are bound to.
 * BindControls ties each control to a field of m_Page, or to the event name in m_Work.
 * OnOtherCommand sends list commands through ShowPage. A changed control goes through StorePage,
 * then ApplyEnabling and, when it matters, OnDraw. Apply stores the last page, records an undo
 * step of the world map, copies m_Work over the target and closes with 1.
 */
#include "world_map/event_dlg.h"

#include "app/log.h"
#include "app/path.h"
#include "app/win32/file_dialogs.h"
#include "command_editor/behaviours.h"
#include "data/project_data.h"
#include "framework/bitmap_slots.h"
#include "framework/settings_page.h"
#include "resources/resource.h"
#include "resources/world_events_ids.h"
#include "world_map/engine/event_page_rules.h"

namespace {

// Size of the preview and of one cell of the event sheet; it is also the x offset of the sheet's
// second column, used for pages whose world number is 0.
constexpr s32 kPreviewCell = 32;

// The controls a "ワールド" page has and the others lack, and those of the
// variable that "バリエーション" changes.
const u16 kWorldCtrls[] = {IDC_EVENT_WORLD_NO, IDC_EVENT_WORLD_NAME, IDC_EVENT_START_STAGE, IDC_EVENT_BROWSE,
                           IDC_EVENT_CHANGE_VAR, IDC_EVENT_PASS, IDC_EVENT_REPLAY, IDC_EVENT_CLEAR_ACTION};
// Enabled or disabled together, as rules.eChangeVar decides in ApplyEnabling.
const u16 kChangeVarCtrls[] = {IDC_EVENT_CHANGE_VAR_NO, IDC_EVENT_CHANGE_RENAME, IDC_EVENT_CHANGE_VALUE};
// Enabled or disabled together by rules.bCondition.
const u16 kConditionCtrls[] = {IDC_EVENT_COND_VALUE, IDC_EVENT_COND_COMPARE};

// Row text of the page list, taken from EventPageRowText; the row index is ignored.
void PageRowText(std::string& str, int, const cWorldPage* lpPage) { str = EventPageRowText(*lpPage); }

}  // namespace

// bNew is unused. With a null target, m_Work keeps its default value and Apply writes nowhere.
cEventDlg::cEventDlg(cWorldEvent* lpTarget, bool, cWndBase* lpParent, cWndList* lpRegistry)
    : cApplyDlg(IDD_EVENT, lpParent, kModeModal, lpRegistry, lpParent, 1), m_lpTarget(lpTarget)
{
    if (m_lpTarget) m_Work = *m_lpTarget;
    // An event has a page at least.
    if (m_Work.m_vPage.empty()) m_Work.m_vPage.resize(1);
    // m_Page holds the selected page; page 0 matches the SetCurSel(0) in OnInitDialog.
    m_Page = m_Work.m_vPage[0];
    // The graphic choices are built from the height of the event sheet bitmap.
    m_vGraphicItems = EventGraphicItems(g_aBitmap[kSlotWorldEvent].GetHeight());
    // The combos keep pointers to these member lists, so the lists must live as long as the
    // dialog; Rename rebuilds them in place.
    m_vCondVarItems = CondVarItems();
    m_vChangeVarItems = ChangeVarItems();
    // Runs after the item lists exist, because the list combos are handed their addresses.
    BindControls();
}

cEventDlg::~cEventDlg()
{
    // The window is destroyed here if it still exists, before the member control wrappers go.
    if (m_hWnd && IsWindow(m_hWnd)) DestroyWindow(m_hWnd);
}

// Builds one descriptor per control from the tables below. Each descriptor holds a pointer into
// m_Page or m_Work, so CtrlsToData and DataToCtrls move values without copying the page.
void cEventDlg::BindControls()
{
    cWorldPage& p = m_Page;
    const struct {
        u16 wId;
        std::string* lpText;
        u32 nMax, bDbcs;
    } kTexts[] = {
        {IDC_EVENT_NAME, &m_Work.m_strName, kEventNameChars, 1},
        {IDC_EVENT_WORLD_NAME, &p.m_strWorldName, kEventNameChars, 1},
        {IDC_EVENT_START_STAGE, &p.m_strStartStage, kStartStageBytes, 0},
    };
    // The name and world name pass 1 as the last argument and are limited to kEventNameChars; the
    // start stage passes 0 and is limited to kStartStageBytes.
    for (const auto& t : kTexts) {
        m_Texts.emplace_back();
        m_Texts.back().Set(t.wId, t.lpText, t.nMax, t.bDbcs);
    }
    const struct {
        u16 wId, wSpin;
        s32* lpValue;
        s32 nMin, nMax;
    } kInts[] = {
        {IDC_EVENT_WORLD_NO, IDC_EVENT_WORLD_NO_SPIN, AsS32(p.m_dwWorldNo), 0, cWorldPage::kMaxWorldNo},
        {IDC_EVENT_APPEAR, IDC_EVENT_APPEAR_SPIN, AsS32(p.m_dwAppearWorld), 0, cWorldPage::kMaxWorldNo},
        {IDC_EVENT_COND_VALUE, IDC_EVENT_COND_VALUE_SPIN, &p.m_nCondValue, -kEventValueLimit, kEventValueLimit},
        {IDC_EVENT_MIN_SCORE, IDC_EVENT_MIN_SCORE_SPIN, &p.m_nMinTotalScore, -kEventValueLimit, kEventValueLimit},
        {IDC_EVENT_CHANGE_VALUE, IDC_EVENT_CHANGE_VALUE_SPIN, &p.m_nChangeValue, -kEventValueLimit, kEventValueLimit},
    };
    // The last three rows accept values from -kEventValueLimit to kEventValueLimit; each edit is
    // paired with its spin control.
    for (const auto& e : kInts) {
        m_Ints.emplace_back();
        m_Ints.back().Set(e.wId, e.lpValue, e.nMin, e.nMax, e.wSpin, 1);
    }
    // A stored value that no item shows stays as it is.
    const struct {
        u16 wId;
        u32* lpField;
        const char* const* lpItems;
        const std::vector<std::string>* lpList;
        s32 nBase;
    } kCombos[] = {
        {IDC_EVENT_TYPE, &p.m_dwType, g_lpEventTypeItems, nullptr, 0},
        {IDC_EVENT_GRAPHIC, &p.m_dwGraphic, nullptr, &m_vGraphicItems, 0},
        {IDC_EVENT_COND_VAR, &p.m_dwCondVar, nullptr, &m_vCondVarItems, 0},
        {IDC_EVENT_COND_COMPARE, &p.m_dwCondCompare, g_lpEventCompareItems, nullptr, 0},
        {IDC_EVENT_CHANGE_VAR_NO, &p.m_dwChangeVarNo, nullptr, &m_vChangeVarItems, 1},
        {IDC_EVENT_CLEAR_ACTION, &p.m_dwClearAction, g_lpEventClearItems, nullptr, 0},
    };
    // Fixed string tables go through Set and rebuildable vectors through SetList. The
    // change-variable combo uses base 1, the others base 0.
    for (const auto& c : kCombos) {
        m_Combos.emplace_back();
        if (c.lpList) m_Combos.back().SetList(c.wId, AsS32(*c.lpField), c.lpList, c.nBase);
        else m_Combos.back().Set(c.wId, AsS32(*c.lpField), c.lpItems, c.nBase);
        m_Combos.back().KeepFieldWhenEmpty();
    }
    // The three checkboxes write straight into the page's bool flags.
    for (const auto& c : {std::make_pair(IDC_EVENT_CHANGE_VAR, &p.m_bChangeVar),
                          std::make_pair(IDC_EVENT_PASS, &p.m_bPassWithoutClear),
                          std::make_pair(IDC_EVENT_REPLAY, &p.m_bPlayAfterClear)}) {
        m_Checks.emplace_back();
        m_Checks.back().Set(static_cast<u16>(c.first), AsInt(*c.second));
    }
    // These buttons carry no data. They are listed so that FindCtrl can reach them; Rename passes
    // the rename button on, and the enabling covers the browse button.
    for (u16 wId : {IDC_EVENT_PAGE_INSERT, IDC_EVENT_PAGE_DELETE, IDC_EVENT_COND_RENAME, IDC_EVENT_CHANGE_RENAME,
                    IDC_EVENT_BROWSE}) {
        m_Plains.emplace_back();
        m_Plains.back().SetId(wId);
    }
    // The list edits m_Work.m_vPage, with m_Page as the buffer for its current row. The page count
    // stays between kMinEventPages and kMaxEventPages.
    m_List.resize(1);
    m_List[0].Set(IDC_EVENT_PAGES, nullptr, &m_Work.m_vPage, &m_Page, 0, PageRowText, 0, kMinEventPages,
                  kMaxEventPages, 0, 0, 0);
    m_Picture.Set(IDC_EVENT_PREVIEW, kPreviewCell, kPreviewCell, -1, -1);
}

// Creates every control before DataToCtrls and ApplyEnabling, which read combo selections and
// enable controls by id.
void cEventDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnInitDialog(wParam, lParam);
    CreateCtrls(m_Texts);
    CreateCtrls(m_Ints);
    CreateCtrls(m_Combos);
    CreateCtrls(m_Checks);
    CreateCtrls(m_Plains);
    CreateList(m_List[0]);
    PageList().SetAccelMenu(IDR_ACCEL_SUB1, IDR_MENU_LIST_SUB1, 1, 1);
    // Selects page 0, the one the constructor loaded into m_Page.
    PageList().SetCurSel(0, 1);
    AddPicture(m_Picture);
    DataToCtrls();
    ApplyEnabling();
    // Set only now, so OnCommand does not refresh and OnDraw does not paint during setup; the
    // preview is then drawn explicitly.
    m_bInitialized = 1;
    Refresh();
    OnDraw();
}

// A right-click on the page list opens the list's own popup menu. The coordinates are cast to s16
// so negative screen positions keep their sign.
LRESULT cEventDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CONTEXTMENU && !m_List.empty() && reinterpret_cast<HWND>(wParam) == PageList().GetHwnd()) {
        POINT pt{static_cast<s16>(LOWORD(lParam)), static_cast<s16>(HIWORD(lParam))};
        PageList().OnListRightClick(pt);
        return TRUE;
    }
    return cApplyDlg::WndProc(hWnd, uMsg, wParam, lParam);
}

// The base dispatch runs first. The dialog refreshes only once it is initialised and its window
// still exists.
void cEventDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cApplyDlg::OnCommand(wParam, lParam);
    if (m_bInitialized && m_hWnd && IsWindow(m_hWnd)) Refresh();
}

// Notifications raised while controls are being filled programmatically (IsUpdating) are ignored,
// so filling a control does not write back into the page.
void cEventDlg::OnOtherCommand(WPARAM wParam)
{
    if (IsUpdating()) return;
    const u16 wId = LOWORD(wParam), wCode = HIWORD(wParam);
    cCtrlList<cWorldPage>& list = PageList();
    // A list command may change the selected page, so ShowPage reloads every control from it.
    if (list.OnListCommand(wParam)) {
        ShowPage();
        return;
    }
    if (wCode == BN_CLICKED) {
        switch (wId) {
        case IDC_EVENT_PAGE_INSERT:
            if (list.InsertNew()) ShowPage();
            return;
        case IDC_EVENT_PAGE_DELETE:
            if (list.Delete(-1, 0)) ShowPage();
            return;
        case IDC_EVENT_COND_RENAME: Rename(IDC_EVENT_COND_VAR, IDC_EVENT_COND_RENAME); return;
        case IDC_EVENT_CHANGE_RENAME: Rename(IDC_EVENT_CHANGE_VAR_NO, IDC_EVENT_CHANGE_RENAME); return;
        case IDC_EVENT_BROWSE: Browse(); return;
        default: break;
        }
    }
    // Stops unless a bound control's value actually changed.
    if (!GetChangedCtrl(wParam)) return;
    // Saves the edit into both the buffer and the selected page, so the page's row text follows at
    // once.
    StorePage();
    // Typing a world number leaves the enabling as it is.
    if (wId != IDC_EVENT_WORLD_NO) ApplyEnabling();
    // The preview depends on the graphic and on whether the world number is 0.
    if (wId == IDC_EVENT_GRAPHIC || wId == IDC_EVENT_WORLD_NO) OnDraw();
}

void cEventDlg::StorePage()
{
    // Order matters: CtrlsToData fills m_Page first, then StoreCur copies m_Page into the selected
    // entry of m_Work.m_vPage.
    CtrlsToData();
    PageList().StoreCur();
}

// The selected page (or the event after a list operation) into the
// controls.
void cEventDlg::ShowPage()
{
    // The list itself is left out of the refresh so that its selection is not reset; FillRows then
    // redraws the row texts.
    RefreshExcept(&PageList());
    PageList().FillRows();
    ApplyEnabling();
    OnDraw();
}

void cEventDlg::ApplyEnabling()
{
    // Reads the combo's position rather than the stored field. A stored value that matches no item
    // gives position -1.
    const int nCondPos = FindCtrl(m_Combos, IDC_EVENT_COND_VAR)->GetCurSel();
    const cEventPageEnabling rules = EventPageEnabling(m_Page.m_dwType, m_Page.m_bChangeVar, nCondPos);
    // Enables or disables every control whose id appears in the given array.
    const auto enable = [&](const u16* lpIds, size_t nCount, bool bEnable) {
        for (size_t i = 0; i < nCount; ++i)
            for (cCtrl* lpCtrl : GetCtrls())
                if (lpCtrl->GetId() == lpIds[i]) lpCtrl->Enable(bEnable);
    };
    enable(kConditionCtrls, std::size(kConditionCtrls), rules.bCondition);
    // When the rules require the world number to be cleared, it is set to 0 and pushed to its edit
    // with m_bUpdating raised, so the edit's notification does not re-enter OnOtherCommand. The
    // page is then stored and the preview redrawn, because the world number picks the sheet
    // column.
    if (rules.bClearWorldNo && m_Page.m_dwWorldNo != 0) {
        m_Page.m_dwWorldNo = 0;
        m_bUpdating = 1;
        FindCtrl(m_Ints, IDC_EVENT_WORLD_NO)->DataToCtrl();
        m_bUpdating = 0;
        PageList().StoreCur();
        OnDraw();
    }
    // Unchanged leaves the controls as they were; Enabled and Disabled set them.
    if (rules.eWorld != eFieldsState::Unchanged)
        enable(kWorldCtrls, std::size(kWorldCtrls), rules.eWorld == eFieldsState::Enabled);
    if (rules.eChangeVar != eFieldsState::Unchanged)
        enable(kChangeVarCtrls, std::size(kChangeVarCtrls), rules.eChangeVar == eFieldsState::Enabled);
}

// The open dialog starts in data\stg4 and filters for *.stg4_* files.
void cEventDlg::Browse()
{
    char szFile[MAX_PATH] = "";
    if (!SelectOpenFile(m_hWnd, szFile, sizeof szFile, "data\\stg4", "ステージファイルの選択",
                        "StageFile ( *.stg4_* )\0*.stg4_*\0\0", nullptr, nullptr))
        return;
    std::string strPath = szFile;
    // A file the project folder can't reach by a relative path is dropped.
    if (!MakeRelativePath(strPath, 1) || strPath.size() > kStartStageBytes) return;
    // The text goes into the edit, then StorePage carries it into the buffer and the selected
    // page.
    FindCtrl(m_Texts, IDC_EVENT_START_STAGE)->SetText(strPath);
    StorePage();
}

void cEventDlg::Rename(u16 wCombo, u16 wButton)
{
    cCtrlDesc<cCtrlCombo32>* lpCombo = FindCtrl(m_Combos, wCombo);
    if (!lpCombo) return;
    // Nothing chosen, or "変数条件なし": no variable to rename.
    const s64 nVar = lpCombo->GetCurSel() < 0 ? 0 : lpCombo->GetCurData();
    // Does nothing more if the rename was not carried out.
    if (!RenameVariable(this, eVarScope::Common, nVar, FindCtrl(m_Plains, wButton), true)) return;
    // Both lists are rebuilt, because either combo can show the renamed variable. SetItems then
    // points each combo at its new list.
    m_vCondVarItems = CondVarItems();
    m_vChangeVarItems = ChangeVarItems();
    FindCtrl(m_Combos, IDC_EVENT_COND_VAR)->SetItems(&m_vCondVarItems);
    FindCtrl(m_Combos, IDC_EVENT_CHANGE_VAR_NO)->SetItems(&m_vChangeVarItems);
}

void cEventDlg::Apply()
{
    // Captures the last edit before anything is copied.
    StorePage();
    // The undo step is recorded before the target is overwritten, so it holds the map as it was.
    g_WorldEditState.RecordUndo(g_WorldMap, static_cast<s64>(GetFreePhysMemory()));
    if (m_lpTarget) *m_lpTarget = m_Work;
    g_bWorldMapModified = 1;
    Close(1);
}

// Clears the preview to black, then copies one 32×32 cell from the event sheet. The column is 0
// when the world number is nonzero and 32 otherwise; the row is graphic × 32. For example, graphic
// 3 with world number 0 reads from (32, 96). Without a sheet DC the preview stays black.
void cEventDlg::OnDraw()
{
    if (!m_bInitialized || !m_Picture.GetHwnd()) return;
    cSurface& back = m_Picture.GetBack();
    if (!back.GetDC()) return;
    back.Fill(RGB(0, 0, 0));
    const cSurface& sheet = g_aBitmap[kSlotWorldEvent];
    if (sheet.GetDC()) {
        const s32 nSrcX = m_Page.m_dwWorldNo != 0 ? 0 : kPreviewCell;
        back.Blt(0, 0, kPreviewCell, kPreviewCell, sheet, nSrcX,
                 static_cast<s32>(m_Page.m_dwGraphic) * kPreviewCell, 1);
    }
    m_Picture.Present();
}
