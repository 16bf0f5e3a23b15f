/*
 * Shows the map's event templates, g_WorldMap.m_vTemplate, in a list that edits them in place.
 * Every change of selection ends in SelectionStep, which copies the current template into the pen
 * in g_WorldEditState. Insert and edit run cEventDlg on a template, and a newly inserted row is
 * removed again when its dialog is cancelled. Clipboard commands also copy the first clipped
 * template into the edit state, and the option checkboxes write to g_EditConfig, which is saved
 * when the window is destroyed.
 */
#include "world_map/event_palette_wnd.h"

#include "data/project_data.h"
#include "data/settings_load.h"
#include "framework/input_dlg.h"
#include "framework/settings_page.h"
#include "resources/resource.h"
#include "resources/world_events_ids.h"
#include "world_map/engine/event_page_rules.h"
#include "world_map/engine/world_tools.h"
#include "world_map/event_dlg.h"
#include "world_map/world_map_wnd.h"

namespace {

// The commands of accelerator table 108 and popup menu 115 that put a
// template into the list's clipboard.
const u16 kClipCommands[] = {40009, 40001, 40038, 40039};

// The row shows the template's name.
void TemplateRowText(std::string& str, int, const cWorldEvent* lpEvent) { str = lpEvent->m_strName; }

}  // namespace

cEventPaletteWnd::cEventPaletteWnd(cWorldMapWnd* lpMap, cWndList* lpRegistry)
    : cWorldPaletteWnd(IDD_EVENT_PALETTE, lpMap, lpRegistry, kPlaceEventPalette)
{
    // Placed beside the stage window, whose place the world-map window
    // takes by default.
    PlaceBeside(lpMap);
    // Each checkbox is bound to its entry in g_EditConfig.m_adwSetting.
    const struct {
        u16 wId;
        eEventOption eOption;
    } kOptions[] = {
        {IDC_EVPAL_EDIT_PLACED, kOptEditPlaced},
        {IDC_EVPAL_EDIT_FIRST, kOptEditBeforePlace},
        {IDC_EVPAL_AUTO_NUMBER, kOptAutoNumber},
    };
    for (const auto& o : kOptions) {
        m_Checks.emplace_back();
        m_Checks.back().Set(o.wId, AsInt(g_EditConfig.m_adwSetting[o.eOption]));
    }
    for (u16 wId : {IDC_EVPAL_INSERT, IDC_EVPAL_EDIT, IDC_EVPAL_DELETE, IDC_EVPAL_COUNT}) {
        m_Plains.emplace_back();
        m_Plains.back().SetId(wId);
    }
    // No row buffer is used (nullptr), so list operations act directly on the map's templates,
    // whose count stays within kMinTemplates to kMaxTemplates.
    m_List.resize(1);
    m_List[0].Set(IDC_EVPAL_LIST, nullptr, &g_WorldMap.m_vTemplate, nullptr, 0, TemplateRowText, 0, kMinTemplates,
                  kMaxTemplates, 0, 0, 0);
}

cEventPaletteWnd::~cEventPaletteWnd()
{
    // The wrappers subclass their controls: the window goes while they
    // still exist.
    if (m_hWnd && IsWindow(m_hWnd)) Close(0);
}

// Restores the saved position and the saved row, then runs SelectionStep so the pen matches that
// row. m_bInitialized is set last, so OnCommand ignores notifications raised during setup.
void cEventPaletteWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnInitDialog(wParam, lParam);
    if (m_nStoredX != kNoPos) SetPos(m_nStoredX, m_nStoredY);
    CreateList(m_List[0]);
    CreateCtrls(m_Checks);
    CreateCtrls(m_Plains);
    List().SetAccelMenu(IDR_ACCEL_SUB1, IDR_MENU_LIST_SUB1, 1, 1);
    DataToCtrls();
    List().SetCurSel(g_WorldEditState.m_nListPos, 1);
    SelectionStep();
    m_bInitialized = 1;
}

// Row -1, or any row past the end, clears the selection and sets the pen to 0 × 0. A valid row
// copies its template into the pen at 1 × 1. The map is flagged as modified on every call.
void cEventPaletteWnd::SelectionStep()
{
    cWorldEditState& state = g_WorldEditState;
    const int nRow = List().GetCurSel();
    state.m_nListPos = nRow;
    if (nRow < 0 || static_cast<size_t>(nRow) >= g_WorldMap.m_vTemplate.size()) {
        state.m_nSelIndex = -1;
        state.m_dwPenWidth = state.m_dwPenHeight = 0;
    } else {
        state.m_nSelIndex = nRow;
        state.m_PenEvent = g_WorldMap.m_vTemplate[static_cast<size_t>(nRow)];
        state.m_dwPenWidth = state.m_dwPenHeight = 1;
    }
    g_bWorldMapModified = 1;
}

// Returns 0 without opening the dialog for an invalid row. Otherwise it returns the dialog's
// result; the dialog writes into the template itself, and its Apply closes with 1.
int cEventPaletteWnd::RunEventDlg(int nRow, bool bNew)
{
    if (nRow < 0 || static_cast<size_t>(nRow) >= g_WorldMap.m_vTemplate.size()) return 0;
    return RunModalDlg<cEventDlg>(&g_WorldMap.m_vTemplate[static_cast<size_t>(nRow)], bNew, this, GetRegistry());
}

// With no row selected, nothing happens. Afterwards the rows are refilled because the name may
// have changed, and SelectionStep recopies the edited template into the pen.
void cEventPaletteWnd::EditTemplate()
{
    const int nRow = List().GetCurSel();
    if (nRow < 0) return;
    RunEventDlg(nRow, false);
    List().FillRows();
    List().SetCurSel(nRow, 1);
    SelectionStep();
}

void cEventPaletteWnd::EditInserted(int nRow)
{
    // Only a result of 1, the dialog's OK, keeps the new row.
    if (RunEventDlg(nRow, true) == 1) {
        List().FillRows();
        List().SetCurSel(nRow, 1);
    } else {
        List().Delete(nRow, 0);
    }
    SelectionStep();
}

// The row is read before the insert (0 when nothing is selected) and is the row then edited as the
// new template.
void cEventPaletteWnd::InsertTemplate()
{
    const int nRow = std::max(List().GetCurSel(), 0);
    if (List().InsertNew()) EditInserted(nRow);
}

// Starts from the current count. After a resize SelectionStep runs, since the current row may now
// lie past the end.
void cEventPaletteWnd::SetCount()
{
    s32 nCount = static_cast<s32>(g_WorldMap.m_vTemplate.size());
    if (!InputValue(this, GetRegistry(), &nCount, kMinTemplates, kMaxTemplates, "データ数",
                    FindCtrl(m_Plains, IDC_EVPAL_COUNT), 0))
        return;
    List().SetDataCount(nCount);
    SelectionStep();
}

// The row is read before the operation, because an insert selects a different row. A command is
// tried as an accelerator first, then as a menu command.
bool cEventPaletteWnd::OnListOperation(u16 wId)
{
    cCtrlList<cWorldEvent>& list = List();
    const int nRow = std::max(list.GetCurSel(), 0);
    if (!list.OnAccelCommand(wId) && !list.OnMenuCommand(wId)) return false;
    if (list.GetLastOp() == kListInsert) {
        EditInserted(nRow);
        return true;
    }
    // After a cut or copy, the first clipped template also becomes the map's paste source.
    for (u16 wClip : kClipCommands)
        if (wId == wClip && !list.GetClipboard().empty()) {
            g_WorldEditState.m_ClipEvent = list.GetClipboard().front();
            g_WorldEditState.m_bClipValid = 1;
        }
    SelectionStep();
    return true;
}

// Ignores everything until initialised. Every handled command ends with a refresh and a redraw of
// the map, since the pen may have changed.
void cEventPaletteWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnCommand(wParam, lParam);
    if (!m_bInitialized) return;
    const u16 wId = LOWORD(wParam), wCode = HIWORD(wParam);
    if (wId == IDC_EVPAL_LIST) {
        if (wCode == LBN_SELCHANGE) {
            List().OnSelChange();
            SelectionStep();
        } else if (wCode == LBN_DBLCLK) {
            EditTemplate();
        }
    } else if (wCode == BN_CLICKED && wId == IDC_EVPAL_INSERT) {
        InsertTemplate();
    } else if (wCode == BN_CLICKED && wId == IDC_EVPAL_EDIT) {
        EditTemplate();
    } else if (wCode == BN_CLICKED && wId == IDC_EVPAL_DELETE) {
        List().Delete(-1, 0);
        SelectionStep();
    } else if (wCode == BN_CLICKED && wId == IDC_EVPAL_COUNT) {
        SetCount();
    } else if (wId == IDC_EVPAL_EDIT_PLACED || wId == IDC_EVPAL_EDIT_FIRST || wId == IDC_EVPAL_AUTO_NUMBER) {
        // The options reach the editor settings at once.
        FindCtrl(m_Checks, wId)->CtrlToData();
    } else {
        // Any other id is offered to the list as a key or menu operation.
        OnListOperation(wId);
    }
    Refresh();
    if (m_lpMap) m_lpMap->Redraw();
}

LRESULT cEventPaletteWnd::OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    // A right-click on the list opens the list's popup; coordinates are cast to s16 to keep
    // negative screen positions.
    case WM_CONTEXTMENU:
        if (m_List.empty() || reinterpret_cast<HWND>(wParam) != List().GetHwnd()) return 0;
        List().OnListRightClick({static_cast<s16>(LOWORD(lParam)), static_cast<s16>(HIWORD(lParam))});
        return TRUE;
    case WM_DESTROY:
        // Saves the option checkboxes with the rest of the editor settings.
        SaveEditorSettings(g_EditConfig, g_SettingsLoad);
        return 0;
    default:
        return 0;
    }
}
