/*
 * Shows one palette list, the block, chara or item entries of either the common palette or the
 * stage's palette, as 32-pixel icons eight to a row in a resizable window of fixed width. Mouse
 * input maps a point to an entry index and goes through a cPaletteEdit, built on each call over
 * the global edit state and data, which selects, picks and edits entries. Drawing tools and
 * right-click mode live in g_EditState and are shared with the stage window. The scroll row
 * m_nScrollRow is kept by the scroll bar, wheel and resize handling, and read by Paint and
 * IndexAt. A change to a list relays out this window and its companion on the other side, then
 * redraws the stage window.
 */
#include "stage_editor/palette_wnd.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "app/fatal.h"
#include "app/str_util.h"
#include "data/project_data.h"
#include "data/settings_load.h"
#include "entry_editors/entry_host.h"
#include "framework/input_dlg.h"
#include "framework/wnd_list.h"
#include "resources/resource.h"
#include "stage_editor/data_move_dlg.h"
#include "stage_editor/engine/edit_state.h"
#include "stage_editor/engine/view_rules.h"
#include "stage_editor/icon_painter.h"
#include "framework/placement.h"
#include "stage_editor/stage_edit_wnd.h"

namespace {

// Indexed by side then kind; the constructor limits both so the lookup stays inside this table.
const char* const kTitles[2][3] = {
    {"[コモン]ブロックパレット", "[コモン]キャラパレット", "[コモン]アイテムパレット"},
    {"[ステージ]ブロックパレット", "[ステージ]キャラパレット", "[ステージ]アイテムパレット"},
};
constexpr s32 kIconCell = 32;
constexpr s32 kColumns = 8;
constexpr s32 kPaletteWidth = kColumns * kIconCell;
// Caps both the painted rows and the window height: 30 rows of 32 pixels give the 960-pixel
// maximum.
constexpr s32 kMaxRows = 30;  // painted at most
constexpr s32 kPaletteMinHeight = kIconCell, kPaletteMaxHeight = kMaxRows * kIconCell;
constexpr u16 kCmdDataCount = 40088, kCmdDataMove = 40089;
constexpr u16 kCmdEditMode = 40139, kCmdMenuMode = 40140;
// Tool commands in the order of g_EditState's tool numbers: tool 2 is command 40046, the third
// button.
const u16 kToolCommands[kTools] = {40044, 40045, 40046, 40047, 40087};

const cToolbarButton kToolButtons[] = {
    {{0, 40044, TBSTATE_ENABLED, BTNS_CHECKGROUP, {}, 0, 0}, "普通"},
    {{1, 40045, TBSTATE_ENABLED, BTNS_CHECKGROUP, {}, 0, 0}, "直線"},
    {{2, 40046, TBSTATE_ENABLED, BTNS_CHECKGROUP, {}, 0, 0}, "矩形"},
    {{3, 40047, TBSTATE_ENABLED, BTNS_CHECKGROUP, {}, 0, 0}, "塗り潰し"},
    {{4, 40087, TBSTATE_ENABLED, BTNS_CHECKGROUP, {}, 0, 0}, "パラメーターの編集"},
};
const cToolbarButton kModeButtons[] = {
    {{0, kCmdEditMode, TBSTATE_ENABLED, BTNS_CHECKGROUP, {}, 0, 0}, "右クリックでパレットデータの編集"},
    {{1, kCmdMenuMode, TBSTATE_ENABLED, BTNS_CHECKGROUP, {}, 0, 0}, "右クリックでメニュー"},
};

void SetScrollRangeAndPage(HWND hBar, s32 nMax, s32 nPage)
{
    if (!hBar) return;
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE;
    si.nMin = 0;
    si.nMax = nMax;
    // The page is at least 1, so a view shorter than one icon still gets a valid page.
    si.nPage = static_cast<UINT>(std::max<s32>(nPage, 1));
    SetScrollInfo(hBar, SB_CTL, &si, TRUE);
}

// The number of icon rows, at least 1: 0 or 8 entries give 1 row, 9 give 2, 20 give 3.
s32 Rows(size_t nCount) { return nCount ? static_cast<s32>((nCount - 1) / kColumns) + 1 : 1; }

template <class D>
void DrawIcons(cSurface& back, const std::vector<D>& list, s32 nScrollRow, s32 nRows,
               void (*lpDraw)(cSurface&, s32, s32, const D&, bool, const cIconSources&))
{
    const cIconSources src = CurrentIconSources();
    for (s32 row = 0; row < nRows; ++row)
        for (s32 col = 0; col < kColumns; ++col) {
            // Entry index of a cell: with scroll row 2, row 1, column 3, it is (2 + 1) * 8 + 3 =
            // 27.
            const size_t i = static_cast<size_t>((nScrollRow + row) * kColumns + col);
            // Returning here ends both loops at the list's end, so a short last row leaves its
            // cells black.
            if (i >= list.size()) return;
            lpDraw(back, col * kIconCell, row * kIconCell, list[i], false, src);
        }
}

template <class D>
const std::string& NameOf(const std::vector<D>& list, size_t i)
{
    return list[i].m_strName;
}

}  // namespace

cPaletteWnd::cPaletteWnd(cStageEditWnd* lpStage, cWndList* lpRegistry, u32 dwSide, u32 dwKind, cWndPos* lpPlace)
    : cDlgBase(IDD_PALETTE, lpStage, kModeWindow, lpRegistry),
      m_lpStage(lpStage),
      m_dwSide(dwSide ? 1 : 0),
      m_dwKind(std::min<u32>(dwKind, 2)),
      m_lpPlace(lpPlace)
{
    const size_t nCount = Count();
    // A first guess from the count: 20 entries give (19 / 8) * 32 = 64, clamped to 32..960; a
    // valid stored placement replaces it.
    m_nInitialHeight = std::clamp(static_cast<s32>(nCount ? (nCount - 1) / kColumns : 0) * kIconCell, kPaletteMinHeight,
                                  kPaletteMaxHeight);
    s32 x, y;
    if (m_lpPlace->m_dwValid) {
        x = m_lpPlace->m_nX;
        y = m_lpPlace->m_nY;
        m_nInitialHeight = std::clamp(m_lpPlace->m_nHeight, kPaletteMinHeight, kPaletteMaxHeight);
    } else {
        // Beside the stage window; the stage palette below its common companion.
        const POINT pt = BesideWindow(lpStage ? lpStage->GetHwnd() : nullptr, 8);
        x = pt.x;
        y = pt.y;
        // Only the stage-side window is pushed down, by the full outer height of the common window
        // of the same kind if that one already exists.
        if (m_dwSide == 1 && lpStage) {
            cPaletteWnd* lpCommon = lpStage->Palette(cStageEditWnd::PaletteOf(0, static_cast<s32>(m_dwKind)));
            RECT rcCommon = {};
            if (lpCommon && lpCommon->GetHwnd() && GetWindowRect(lpCommon->GetHwnd(), &rcCommon))
                y += rcCommon.bottom - rcCommon.top;
        }
    }
    // Width is fixed at 256 while the height may vary between 32 and 960 pixels; the window has
    // its own vertical scroll bar.
    SetGeometry(kPaletteWidth, m_nInitialHeight, kPaletteWidth, kPaletteMinHeight, kPaletteWidth, kPaletteMaxHeight,
                WS_CAPTION | WS_THICKFRAME, 1, 1, 1, kOwnScrollV);
    SetStoredPos(x, y);
}

cPaletteWnd::~cPaletteWnd()
{
    // An entry data window held here goes first, without calling back.
    if (auto* lpHost = dynamic_cast<cEntryHost*>(m_lpDataWnd)) lpHost->Abandon();
    // The data window is deleted only after Abandon, and the move dialog is released before the
    // window itself closes.
    delete m_lpDataWnd;
    m_lpDataWnd = nullptr;
    m_lpMoveDlg.reset();
    if (m_hWnd && IsWindow(m_hWnd)) Close(0);
    // Frees the menu loaded in OnInitDialog.
    if (m_hPopupMenu) DestroyMenu(m_hPopupMenu);
}

cPaletteEdit cPaletteWnd::Edit() const { return cPaletteEdit(g_EditState, g_CommonPalette, g_Stage, g_PrjOption); }

size_t cPaletteWnd::Count() const { return Edit().Count(m_dwSide, m_dwKind); }

cPaletteWnd* cPaletteWnd::Companion() const
{
    return m_lpStage ? m_lpStage->Palette(cStageEditWnd::PaletteOf(m_dwSide ? 0 : 1, static_cast<s32>(m_dwKind)))
                     : nullptr;
}

void cPaletteWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnInitDialog(wParam, lParam);
    SetWindowTextA(m_hWnd, kTitles[m_dwSide][m_dwKind]);
    // Simple mode shows one text part, which Paint fills with the selected entry's number and
    // name.
    m_hStatusBar = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | CCS_BOTTOM | SBARS_SIZEGRIP, "DLG_PLT", m_hWnd,
                                       IDC_STATUS_BAR);
    if (m_hStatusBar) SendMessageA(m_hStatusBar, SB_SIMPLE, TRUE, 0);
    m_hToolbar = CreateWindowExA(0, TOOLBARCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS, 0, 0, 0, 0,
                                 m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_PALETTE_TOOLBAR)),
                                 GetInstance(), nullptr);
    if (m_hToolbar) {
        SendMessageA(m_hToolbar, TB_SETBITMAPSIZE, 0, MAKELPARAM(16, 15));
        AddToolbarButtonsFromFile(kToolButtons, static_cast<int>(std::size(kToolButtons)), "e_bmp\\ToolBar_Pen.bmp");
        // The separator alone: no standard images join the strips.
        TBBUTTON sep = {};
        sep.fsStyle = BTNS_SEP;
        SendMessageA(m_hToolbar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&sep));
        AddToolbarButtonsFromFile(kModeButtons, static_cast<int>(std::size(kModeButtons)),
                                  "e_bmp\\ToolBar_PltEdit.bmp");
        SendMessageA(m_hToolbar, TB_AUTOSIZE, 0, 0);
    }
    ShowTool();
    // The picture is made at the largest palette height, so any window height up to 960 pixels
    // draws without resizing it.
    m_Picture.Set(IDC_PICTURE, kPaletteWidth, kPaletteMaxHeight, -1, -1);
    AddPicture(m_Picture);
    UpdateGeometry();
    // m_bInitialized is still 0 here, so this Relayout moves the window to its stored place; later
    // calls leave the position alone.
    SetClientSize(kPaletteWidth, m_nInitialHeight);
    Relayout();
    AddAccelerator(m_hWnd, IDR_ACCEL_MAIN1);
    DataToCtrls();
    m_hPopupMenu = LoadMenuA(GetInstance(), MAKEINTRESOURCEA(IDR_MENU_PALETTE_POPUP));
    m_bInitialized = 1;
    Paint();
}

void cPaletteWnd::FitHeight()
{
    const s32 nRows = std::min(Rows(Count()), kMaxRows);
    // The third argument is the non-view part of the window (toolbar, status bar, frame), so the
    // whole window is sized to show nRows rows.
    const s32 nHeight =
        FitHeightToWorkArea(m_hWnd, nRows * kIconCell, kPaletteMinHeight, GetWndHeight() - Height(m_rcView));
    SetClientSize(kPaletteWidth, nHeight);
}

// Set up, the window goes to its stored place; laid out again after a
// command, it stays where the user left it.
void cPaletteWnd::Relayout()
{
    if (!m_hWnd) return;
    if (!m_bInitialized && m_nStoredX != kNoPos) {
        s32 x = m_nStoredX, y = m_nStoredY;
        // The stored point is checked against the screen with the current window size before the
        // window is moved there.
        PlacedOnScreen(x, y, GetWndWidth(), GetWndHeight());
        SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    FitHeight();
    HWND hBar = GetOwnScroll(true).GetHwnd();
    // Range 0..rows-1 with a page of whole visible rows: 20 entries in a 64-pixel view give max 2
    // and page 2.
    SetScrollRangeAndPage(hBar, Rows(Count()) - 1, Height(m_rcView) / kIconCell);
    // The position is read back because the new range can move it.
    m_nScrollRow = hBar ? GetScrollPos(hBar, SB_CTL) : 0;
    OnSize();
    StorePlacement(m_hWnd, *m_lpPlace, Width(m_rcView), Height(m_rcView));
}

void cPaletteWnd::OnSize()
{
    if (HWND hView = m_Picture.GetHwnd())
        SetWindowPos(hView, nullptr, m_rcView.left, m_rcView.top, Width(m_rcView), Height(m_rcView),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    // A taller window shows the rows above the scrolled one again.
    if (m_nInitialHeight + m_nScrollRow * kIconCell >= GetWndHeight())
        m_nScrollRow = std::max<s32>(0, (GetWndHeight() - m_nInitialHeight) / kIconCell);
    SetScrollRangeAndPage(GetOwnScroll(true).GetHwnd(), Rows(Count()) - 1, Height(m_rcView) / kIconCell);
}

void cPaletteWnd::Paint()
{
    if (!m_bInitialized || !m_hWnd) return;
    cSurface& back = m_Picture.GetBack();
    if (!back.GetDC()) return;
    back.Fill(RGB(0, 0, 0));
    // One row more than fits whole, so a partly shown bottom row is drawn too.
    const s32 nRows = std::min(kMaxRows, Height(m_rcView) / kIconCell + 1);
    const cPaletteLists& lists = m_dwSide ? g_Stage.m_Palette : g_CommonPalette.m_Lists;
    switch (m_dwKind) {
    case 0: DrawIcons<cEdBlock>(back, lists.m_vBlock, m_nScrollRow, nRows, DrawBlockIcon); break;
    case 1: DrawIcons<cEdChara>(back, lists.m_vChara, m_nScrollRow, nRows, DrawCharaIcon); break;
    default: DrawIcons<cEdItem>(back, lists.m_vItem, m_nScrollRow, nRows, DrawItemIcon); break;
    }
    const s32 nSide = static_cast<s32>(m_dwSide);
    const auto frame = [&](s32 nIndex, int nStyle, int nWidth) {
        back.SetPen(nStyle, nWidth, RGB(255, 255, 255));
        // The frame is placed by the index's grid cell less the scroll row: index 19 at scroll row
        // 1 is drawn at x 96, y 32.
        back.DrawRect((nIndex % kColumns) * kIconCell, (nIndex / kColumns - m_nScrollRow) * kIconCell, kIconCell - 1,
                      kIconCell - 1);
        back.ReleasePen();
    };
    const s32 nSel = g_EditState.m_nSelIndex;
    // The selection is drawn with a solid 2-pixel frame, and the picked entry of this kind with a
    // dotted 1-pixel frame, only in the window of their side.
    if (g_EditState.m_nSelSide == nSide && nSel != -1) frame(nSel, PS_SOLID, 2);
    if (g_EditState.m_abPickValid[m_dwKind] && g_EditState.m_anPickSide[m_dwKind] == nSide &&
        g_EditState.m_anPickIndex[m_dwKind] != -1)
        frame(g_EditState.m_anPickIndex[m_dwKind], PS_DOT, 1);
    m_Picture.Present();

    std::string strStatus;
    // The status stays empty unless this window's side holds a selection inside the list.
    if (g_EditState.m_nSelSide == nSide && nSel >= 0 && static_cast<size_t>(nSel) < Count()) {
        const size_t i = static_cast<size_t>(nSel);
        const std::string& strName = m_dwKind == 0   ? NameOf(lists.m_vBlock, i)
                                     : m_dwKind == 1 ? NameOf(lists.m_vChara, i)
                                                     : NameOf(lists.m_vItem, i);
        strStatus = Format("%d : %s", nSel, strName.c_str());
    }
    // Index 255 is the status bar's simple-mode part.
    if (m_hStatusBar) SendMessageA(m_hStatusBar, SB_SETTEXTA, 255, reinterpret_cast<LPARAM>(strStatus.c_str()));
}

void cPaletteWnd::ShowTool()
{
    if (!m_hToolbar) return;
    for (s32 nTool = 0; nTool < kTools; ++nTool)
        SendMessageA(m_hToolbar, TB_SETSTATE, kToolCommands[nTool],
                     TBSTATE_ENABLED | (nTool == g_EditState.m_nTool ? TBSTATE_CHECKED : 0));
    for (s32 nMode = 0; nMode < 2; ++nMode)
        SendMessageA(m_hToolbar, TB_SETSTATE, nMode ? kCmdMenuMode : kCmdEditMode,
                     TBSTATE_ENABLED | (nMode == g_EditState.m_nRightClick ? TBSTATE_CHECKED : 0));
}

// The stage window shows the new tool or mode on its own and every palette
// window's toolbar, the companion's among them.
void cPaletteWnd::SyncToolButtons()
{
    if (m_lpStage) m_lpStage->ToolChanged();
    else ShowTool();
}

s32 cPaletteWnd::IndexAt(LPARAM lParam) const
{
    const s32 x = GET_X_LPARAM(lParam) - m_rcView.left, y = GET_Y_LPARAM(lParam) - m_rcView.top;
    // Points outside the view, the toolbar and status bar among them, give -1.
    if (x < 0 || y < 0 || x >= kPaletteWidth || y >= Height(m_rcView)) return -1;
    return cPaletteEdit::IndexAt(m_nScrollRow, x, y);
}

void cPaletteWnd::SelectAt(LPARAM lParam)
{
    const s32 nIndex = IndexAt(lParam);
    // The stage window's panes are redrawn only when Select reports a change.
    if (nIndex >= 0 && Edit().Select(m_dwSide, m_dwKind, nIndex) && m_lpStage) m_lpStage->RedrawPanes();
}

void cPaletteWnd::OnLButtonDown(WPARAM, LPARAM lParam)
{
    SelectAt(lParam);
    Paint();
    // The stage window is redrawn after every left press, whether or not the selection changed.
    if (m_lpStage) m_lpStage->Redraw();
}

void cPaletteWnd::OnRButtonDown(WPARAM, LPARAM lParam)
{
    // In edit mode a right press opens the data window for an entry from index 1 up to the list's
    // end and marks the stage modified; in menu mode it only sets the side's modified flag, and
    // the menu opens on release.
    if (g_EditState.m_nRightClick == 0) {
        const s32 nIndex = IndexAt(lParam);
        if (nIndex > 0 && static_cast<size_t>(nIndex) < Count()) {
            g_EditState.m_bStageModified = 1;
            OpenEntryEditor(nIndex);
        }
    } else if (m_dwSide) {
        g_EditState.m_bStageModified = 1;
    } else {
        g_EditState.m_bCommonModified = 1;
    }
    Paint();
}

void cPaletteWnd::ShowPopup(LPARAM lParam)
{
    // The entry under the cursor is selected and painted before the menu opens, so its commands
    // act on it.
    SelectAt(lParam);
    Paint();
    const s32 nIndex = IndexAt(lParam);
    HMENU hMenu = m_hPopupMenu ? GetSubMenu(m_hPopupMenu, 0) : nullptr;
    if (!hMenu || nIndex < 0 || static_cast<size_t>(nIndex) >= Count()) return;
    // Each popup item is enabled or grayed by PopupItems from the index and this kind's pick state
    // (valid, cut).
    for (const cPopupItem& item : PopupItems(nIndex, g_EditState.m_abPickValid[m_dwKind] != 0,
                                              g_EditState.m_abPickCut[m_dwKind] != 0))
        EnableMenuItem(hMenu, item.wId, MF_BYCOMMAND | (item.bEnabled ? MF_ENABLED : MF_GRAYED));
    POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ClientToScreen(m_hWnd, &pt);
    // The menu is owned by this window, so the chosen item arrives as a WM_COMMAND at OnCommand
    // and RunEntryCommand.
    TrackPopupMenu(hMenu, TPM_RIGHTBUTTON, pt.x, pt.y, 0, m_hWnd, nullptr);
}

void cPaletteWnd::OpenEntryEditor(s32 nIndex)
{
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= Count() || !m_lpStage) return;
    cPaletteEdit edit = Edit();
    edit.Select(m_dwSide, m_dwKind, nIndex);
    cPaletteLists& lists = m_dwSide ? g_Stage.m_Palette : g_CommonPalette.m_Lists;
    const size_t i = static_cast<size_t>(nIndex);
    g_EditState.m_nEntryEditMode = m_dwSide ? kEditStagePalette : kEditCommonPalette;
    // The closing data window returns to the remembered layer: this one.
    g_EditState.m_nPrevLayer = g_EditState.m_nLayer;
    g_EditState.m_nPaletteIndex = nIndex;
    // Only the pointer of this window's kind is set; the other two are cleared, so the editor sees
    // one entry.
    g_EditState.m_lpEditBlock = m_dwKind == 0 ? &lists.m_vBlock[i] : nullptr;
    g_EditState.m_lpEditChara = m_dwKind == 1 ? &lists.m_vChara[i] : nullptr;
    g_EditState.m_lpEditItem = m_dwKind == 2 ? &lists.m_vItem[i] : nullptr;
    m_lpStage->RunEntryEditor(static_cast<s32>(m_dwKind));
}

void cPaletteWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnCommand(wParam, lParam);
    const u16 wId = LOWORD(wParam);
    // Stage key commands are handed over with SendMessage, so the stage window handles them before
    // this returns.
    if (IsStageKeyCommand(wId)) {
        // The stage window's keys; F5 is the stage test play.
        const u16 wSent = wId == kKeyTestPlayF5 ? u16(kKeyTestPlay) : wId;
        if (m_lpStage && m_lpStage->GetHwnd()) SendMessageA(m_lpStage->GetHwnd(), WM_COMMAND, wSent, 0);
        return;
    }
    // A tool command sets the tool, and the stage window updates every toolbar to it.
    for (s32 nTool = 0; nTool < kTools; ++nTool)
        if (wId == kToolCommands[nTool]) {
            g_EditState.SetTool(nTool);
            SyncToolButtons();
            return;
        }
    switch (wId) {
    case kCmdEditMode:
    case kCmdMenuMode:
        g_EditState.SetRightClickMode(wId == kCmdMenuMode ? 1 : 0);
        SyncToolButtons();
        if (m_lpStage) m_lpStage->RedrawPanes();
        return;
    case kCmdDataCount:
        ChangeCount();
        return;
    case kCmdDataMove:
        MoveData();
        return;
    case kPltEdit:
        OpenEntryEditor(g_EditState.m_nSelIndex);
        return;
    default:
        RunEntryCommand(wId);
        return;
    }
}

void cPaletteWnd::RunEntryCommand(u16 wId)
{
    bool bKnown = false;
    // Only ids found among the popup items built for index 1 with a valid, uncut pick are run;
    // others are ignored.
    for (const cPopupItem& item : PopupItems(1, true, false)) bKnown = bKnown || item.wId == wId;
    if (!bKnown) return;
    Edit().RunCommand(m_dwSide, m_dwKind, wId);
    AfterListChange();
}

// The lists changed: this window (and a companion whose entry moved here)
// shows them, the stage view its entries.
void cPaletteWnd::AfterListChange()
{
    // The companion is laid out too, since an entry command can move an entry into its list.
    Relayout();
    if (cPaletteWnd* lpOther = Companion()) lpOther->Relayout();
    if (m_lpStage) {
        m_lpStage->RedrawPanes();
        m_lpStage->Redraw();
    }
}

void cPaletteWnd::ChangeCount()
{
    // The user edits one less than the count: 20 entries show 19, and an answer of 29 sets 30
    // entries.
    s32 nValue = static_cast<s32>(Count()) - 1;
    RECT rc = {};
    GetWindowRect(m_hWnd, &rc);
    // A cancelled input leaves the count unchanged.
    if (!InputValueAt(this, GetRegistry(), &nValue, 1, kMaxPaletteCount, "データ数", rc.left, rc.top)) return;
    Edit().SetCount(m_dwSide, m_dwKind, nValue + 1);
    AfterListChange();
}

void cPaletteWnd::MoveData()
{
    RECT rc = {};
    GetWindowRect(m_hWnd, &rc);
    cPaletteLists& lists = m_dwSide ? g_Stage.m_Palette : g_CommonPalette.m_Lists;
    // Generic lambda, since the three lists have different element types.
    const auto make = [&](auto* lpList) {
        m_lpMoveDlg.reset(new (std::nothrow) cDataMoveDlg(IDD_DATA_MOVE, this, kModeModal, GetRegistry(), lpList,
                                                          m_dwSide, rc.left, rc.top));
    };
    switch (m_dwKind) {
    case 0: make(&lists.m_vBlock); break;
    case 1: make(&lists.m_vChara); break;
    default: make(&lists.m_vItem); break;
    }
    // With nothrow new, a failed allocation leaves the pointer empty and is reported instead of
    // thrown.
    if (!m_lpMoveDlg) {
        ReportOutOfMemory();
        return;
    }
    // The modal run returns once the dialog closes; then it is released and the lists are tidied
    // and laid out again.
    m_lpMoveDlg->DoModal(kDlgDisableOthers);
    m_lpMoveDlg.reset();
    Edit().AfterMove(m_dwSide, m_dwKind);
    AfterListChange();
}

void cPaletteWnd::PickEdited()
{
    // Brings this palette forward before the edited entry becomes the pen.
    if (m_hWnd) SetActiveWindow(m_hWnd);
    Edit().PickPen(m_dwSide, m_dwKind);
    Paint();
}

void cPaletteWnd::ScrollBy(s32 nRows)
{
    m_nScrollRow = GetOwnScroll(true).Scroll(nRows);
}

void cPaletteWnd::SavePlacement(HWND hWnd)
{
    StorePlacement(hWnd, *m_lpPlace, Width(m_rcView), Height(m_rcView));
    // Writes the settings file on every call, which WndProc makes at WM_DESTROY.
    SaveEditorSettings(g_EditConfig, g_SettingsLoad);
}

// A right click is a press and a release of the right button on the view:
// the release of a press elsewhere (another window, none of the editor's)
// opens no menu.
bool cPaletteWnd::EndsRightClick(UINT uMsg, LPARAM lParam)
{
    cElsewhere aElsewhere[2];
    m_Buttons.Look(uMsg, aElsewhere);
    // A press or release reported in the second slot drops the pending right press, so its later
    // release here opens no menu.
    if (aElsewhere[1].bReleased || aElsewhere[1].bPressed) m_Press.Drop(true);
    switch (uMsg) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        // The press is recorded with whether it landed on the view, and it is never a click by
        // itself.
        m_Press.Press(true, IndexAt(lParam) >= 0);
        return false;
    case WM_RBUTTONUP:
        return m_Press.Release(true);
    default:
        return false;
    }
}

// With message 0 only the check for presses elsewhere runs, so a press elsewhere is noticed each
// frame even with no message to this window.
void cPaletteWnd::OnFrame() { EndsRightClick(0, 0); }

LRESULT cPaletteWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The right-click state is updated for every mouse message before the default handling runs.
    const bool bRightClick = uMsg >= WM_MOUSEFIRST && uMsg <= WM_MOUSELAST && EndsRightClick(uMsg, lParam);
    // DefaultProc runs for every message first; the cases below add to it.
    const LRESULT lResult = DefaultProc(hWnd, uMsg, wParam, lParam);
    bool bHandled = true;
    switch (uMsg) {
    case WM_CLOSE:
        // The stage window's view menu shows and hides the palettes.
        Paint();
        return TRUE;
    case WM_DESTROY:
        SavePlacement(hWnd);
        // No repaint while the window is being destroyed.
        return lResult;
    case WM_KEYDOWN:
        // What accelerator table 105 leaves: Space and F7 go to the stage window.
        if (m_lpStage && (wParam == VK_SPACE || wParam == VK_F7))
            PostMessageA(m_lpStage->GetHwnd(), wParam == VK_F7 ? WM_COMMAND : WM_KEYDOWN,
                         wParam == VK_F7 ? WPARAM(kKeyTestPlayGame) : wParam, wParam == VK_F7 ? 0 : lParam);
        break;
    case WM_VSCROLL:
        if (HWND hBar = GetOwnScroll(true).GetHwnd()) m_nScrollRow = GetScrollPos(hBar, SB_CTL);
        break;
    case WM_MOUSEWHEEL: {
        // Away from the user one row up, towards the user one row down.
        s32 n = static_cast<s32>(static_cast<u16>(HIWORD(wParam)) / 120);
        if (n >= 10) n = -1;
        ScrollBy(-n);
        break;
    }
    case WM_SIZE:
        OnSize();
        break;
    case WM_RBUTTONUP:
        if (bRightClick && g_EditState.m_nRightClick == 1) ShowPopup(lParam);
        break;
    default:
        // Other messages count as handled only when DefaultProc returned nonzero; handled messages
        // repaint once initialized and return TRUE.
        bHandled = lResult != 0;
        break;
    }
    if (bHandled && m_bInitialized) Paint();
    return bHandled ? TRUE : lResult;
}
