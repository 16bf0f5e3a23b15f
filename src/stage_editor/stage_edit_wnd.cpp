/*
 * The stage editor's main window. It holds the cell view with its scroll bars, the menu and the
 * toolbar, and owns the palette windows, the character group window and the windows its commands
 * open; the destructor deletes all of them. Mouse, wheel and key messages, along with a per-frame
 * tick for drags outside the view, become inputs to m_lpTools, which edits the shared g_EditState
 * and g_Stage. Messages that reach the end of WndProc trigger a redraw. Menu and toolbar states
 * are computed from a snapshot of the edit state, and window placements are kept in g_EditConfig
 * through Placement.
 */
#include "stage_editor/stage_edit_wnd.h"
#include "stage_editor/stage_setting_wnd.h"
#include "settings/prj_option_wnd.h"
#include "settings/system_wnd.h"

#include <windowsx.h>

#include <algorithm>

#include "app/log.h"
#include "app/str_util.h"
#include "app/win32/file_dialogs.h"
#include "data/ed_data.h"
#include "data/project_data.h"
#include "data/project_paths.h"
#include "data/settings_load.h"
#include "database_editor/database_dlg.h"
#include "framework/wnd_list.h"
#include "resources/resource.h"
#include "stage_editor/chara_group_wnd.h"
#include "stage_editor/engine/view_rules.h"
#include "stage_editor/palette_wnd.h"
#include "world_map/world_map_wnd.h"

namespace {

constexpr s32 kMinViewWidth = 384, kMinViewHeight = 160;
// Used when the stored stage placement is not valid.
constexpr s32 kDefaultX = 50, kDefaultY = 50;

// The toolbar: standard images for the file and undo buttons, the
// project's strips for the layers and the test plays.
const cToolbarButton kStdButtons[] = {
    {{STD_FILENEW, kCmdNewStage, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0}, "新規作成"},
    {{STD_FILEOPEN, kCmdOpenStage, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0}, "開く"},
    {{STD_FILESAVE, kCmdSave, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0}, "上書き保存"},
    {{0, 0, 0, BTNS_SEP, {}, 0, 0}, nullptr},
    {{STD_UNDO, kCmdUndo, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0}, "元に戻す"},
    {{STD_REDOW, kCmdRedo, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0}, "やり直し"},
    {{0, 0, 0, BTNS_SEP, {}, 0, 0}, nullptr},
};
// Images 0 to 2 of the palette strip. BTNS_CHECKGROUP keeps one layer button pressed at a time.
const cToolbarButton kLayerButtons[] = {
    {{0, kToolLayerBlock, TBSTATE_ENABLED, BTNS_CHECKGROUP, {}, 0, 0}, "ブロックパレット"},
    {{1, kToolLayerChara, TBSTATE_ENABLED, BTNS_CHECKGROUP, {}, 0, 0}, "キャラパレット"},
    {{2, kToolLayerItem, TBSTATE_ENABLED, BTNS_CHECKGROUP, {}, 0, 0}, "アイテムパレット"},
};
const cToolbarButton kSeparator[] = {{{0, 0, 0, BTNS_SEP, {}, 0, 0}, nullptr}};
const cToolbarButton kTestPlayButtons[] = {
    {{0, kToolTestPlay, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0}, "テストプレイ"},
    {{1, kToolTestPlayGame, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0}, "ゲーム全体のテストプレイ"},
};

}  // namespace

// Record numbers past the last window are clamped, so an index of kWindows or more maps to the
// last record.
cWndPos& cStageEditWnd::Placement(u32 dwRecord) { return g_EditConfig.m_WndPos[std::min<u32>(dwRecord, cEditConfig::kWindows - 1)]; }

cStageEditWnd::cStageEditWnd(cWndBase* lpParent, cWndList* lpRegistry)
    : cCellViewWnd(kIddStageEdit, lpParent, lpRegistry, kMinViewWidth, kMinViewHeight)
{
    // The tools work on the same global state that the rest of the editor reads.
    m_lpTools.reset(new cStageTools(g_EditState, g_Stage));
    const cWndPos& place = Placement(kPlaceStage);
    if (place.m_dwValid) SetStoredPos(place.m_nX, place.m_nY);
    else SetStoredPos(kDefaultX, kDefaultY);
    // Registers this window with the edit state; the destructor does the opposite first.
    g_EditState.SetUi(this);
}

cStageEditWnd::~cStageEditWnd()
{
    g_EditState.SetUi(nullptr);
    // Each settings-style window has ForgetOwner called on it before it is deleted.
    if (auto* lpSettings = static_cast<cStageSettingWnd*>(m_lpSettingWnd)) {
        lpSettings->ForgetOwner();
        delete lpSettings;
    }
    if (cDatabaseDlg* lpDatabase = DatabaseWnd()) {
        lpDatabase->ForgetOwner();
        delete lpDatabase;
        m_lpDatabaseWnd = nullptr;
    }
    if (auto* lpSystem = static_cast<cSystemWnd*>(m_lpSystemWnd)) {
        lpSystem->ForgetOwner();
        delete lpSystem;
    }
    if (auto* lpOptions = static_cast<cPrjOptionWnd*>(m_lpPrjOptionWnd)) {
        lpOptions->ForgetOwner();
        delete lpOptions;
    }
    delete m_lpGroupWnd;
    m_lpGroupWnd = nullptr;
    for (int n : {kCommonBlock, kCommonChara, kCommonItem, kStageBlock, kStageChara, kStageItem}) {
        delete m_lpPalette[n];
        m_lpPalette[n] = nullptr;
    }
    delete m_lpWorldMapWnd;
    m_lpWorldMapWnd = nullptr;
    // Made anew (a stage opened, made, closed or its palette loaded): the
    // next window takes this one's place.
    StoreOwnPlacement(m_hWnd);
    // Only closes a window that still exists.
    if (m_hWnd && IsWindow(m_hWnd)) Close(0);
}

void cStageEditWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnInitDialog(wParam, lParam);
    HICON hIcon = static_cast<HICON>(
        LoadImageA(ProgramInstance(), MAKEINTRESOURCEA(IDI_STAGE_EDIT), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
    if (hIcon) SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
    CreateStatusBar();
    // Loads the menu resource when the dialog template gave the window none.
    m_hMenu = GetMenu(m_hWnd);
    if (!m_hMenu) {
        m_hMenu = LoadMenuA(ProgramInstance(), MAKEINTRESOURCEA(IDR_MENU_STAGE));
        SetMenu(m_hWnd, m_hMenu);
    }
    CreateToolbar();
    m_Picture.Set(kIdcView, kViewWidth, kViewHeight, -1, -1);
    AddPicture(m_Picture);
    UpdateMenus();
    PlaceInitially();
    StartAtPlayer();
    AddAccelerator(m_hWnd, IDR_ACCEL_MAIN1);
    DataToCtrls();
    UpdateTitle();
    // The ready flags are set last. OnMouse, HearButtonsElsewhere and the redraw in WndProc all
    // check m_bReady.
    m_bInitialized = 1;
    m_bReady = 1;
    FocusView();
    Redraw();
}

void cStageEditWnd::CreateToolbar()
{
    // The toolbar is left out entirely if its control cannot be made.
    if (!CreateToolbarCtrl(IDC_STAGE_TOOLBAR)) return;
    AddStdToolbarButtons(kStdButtons, static_cast<int>(std::size(kStdButtons)));
    AddToolbarButtonsFromFile(kLayerButtons, static_cast<int>(std::size(kLayerButtons)), "e_bmp\\ToolBar_Palette.bmp");
    AddStdToolbarButtons(kSeparator, 1);
    AddToolbarButtonsFromFile(kTestPlayButtons, static_cast<int>(std::size(kTestPlayButtons)),
                              "e_bmp\\ToolBar_TestPlay.bmp");
    SendMessageA(m_hToolbar, TB_AUTOSIZE, 0, 0);
}

void cStageEditWnd::PlaceInitially()
{
    PlaceView(Placement(kPlaceStage));
    OnSize();
}

void cStageEditWnd::StartAtPlayer()
{
    // Needs an open stage with a grid. Without a player, the scroll stays where it is.
    if (!g_EditState.m_bHasPath || g_Stage.m_vBlockGrid.empty()) return;
    const cCellPos player = g_Stage.FindPlayer();
    if (!player.IsValid()) return;
    const cCellPoint origin = StartOrigin(player, g_Stage.m_dwWidth, g_Stage.m_dwHeight);
    SetScrollOrigin(origin.nX, origin.nY);
}

void cStageEditWnd::SetScrollOrigin(s32 x, s32 y)
{
    for (bool bVertical : {false, true}) {
        HWND hBar = GetOwnScroll(bVertical).GetHwnd();
        if (hBar) SetScrollPos(hBar, SB_CTL, bVertical ? y : x, TRUE);
    }
    // Reads the positions back, which the scroll bars may have clamped to their range.
    ReadScrollPos();
}

void cStageEditWnd::OnSize() { LayOutView(g_Stage.m_dwWidth, g_Stage.m_dwHeight, kCellPixels); }

LRESULT cStageEditWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The default handler runs first for every message, and its result is what is returned.
    const LRESULT lResult = DefaultProc(hWnd, uMsg, wParam, lParam);
    bool bHandled = true;
    switch (uMsg) {
    case WM_DRAWITEM:
        if (wParam == kIdcView) m_Picture.Present();
        return TRUE;
    case WM_SYSCOMMAND:
        // The low four bits of the command are masked off, as Windows requires. Any command other
        // than minimize is left to the default handling.
        if ((wParam & 0xFFF0) != SC_MINIMIZE) return lResult;
        MinimizeAll();
        return TRUE;
    case WM_CLOSE:
        // The top-level window is destroyed only when the save questions were not cancelled.
        // Either way, the default close does not happen.
        if (AskSaveOnClose()) {
            const cSaveGroup group;
            cWndBase* lpTop = GetParentObject();
            if (lpTop && lpTop->GetHwnd()) DestroyWindow(lpTop->GetHwnd());
        }
        return TRUE;
    case WM_DESTROY:
        OnDestroy(hWnd);
        // Returns without the redraw, because the window is going away.
        return lResult;
    case WM_SIZE:
        OnSize();
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        ReadScrollPos();
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        OnMouse(uMsg, wParam, lParam);
        break;
    case WM_MOUSEWHEEL:
        OnWheel(wParam);
        break;
    case WM_KEYDOWN:
        bHandled = OnKeyDown(wParam);
        break;
    default:
        // Other messages count as handled when the default handler returned nonzero.
        bHandled = lResult != 0;
        break;
    }
    if (bHandled && m_bReady && m_hWnd) Redraw();
    return lResult;
}

void cStageEditWnd::OnMouse(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // Runs before the checks below, so that button tracking stays current even with no stage open.
    HearButtonsElsewhere(uMsg);
    if (!g_EditState.m_bHasPath || !m_bReady) return;
    static const struct {
        UINT uMsg;
        eMouseMsg eMsg;
    } kMessages[] = {
        {WM_MOUSEMOVE, eMouseMsg::Move},       {WM_LBUTTONDOWN, eMouseMsg::LDown}, {WM_LBUTTONUP, eMouseMsg::LUp},
        {WM_LBUTTONDBLCLK, eMouseMsg::LDblClk}, {WM_RBUTTONDOWN, eMouseMsg::RDown}, {WM_RBUTTONUP, eMouseMsg::RUp},
        {WM_RBUTTONDBLCLK, eMouseMsg::RDblClk},
    };
    cMouseInput in;
    // Message kinds not in the table leave eMsg at its default.
    for (const auto& m : kMessages)
        if (m.uMsg == uMsg) in.eMsg = m.eMsg;
    // Coordinates are made relative to the view rectangle's top left corner.
    in.nX = GET_X_LPARAM(lParam) - m_rcView.left;
    in.nY = GET_Y_LPARAM(lParam) - m_rcView.top;
    // The left button as it was when the message arose: the press itself
    // counts as held even when the button is up again by now.
    in.bLeftHeld = (wParam & MK_LBUTTON) != 0 || uMsg == WM_LBUTTONDOWN;
    in.bShift = IsKeyDownNow(VK_SHIFT);
    m_lpTools->OnMouse(in, Viewport());
}

bool cStageEditWnd::HearButtonsElsewhere(UINT uMsg)
{
    cElsewhere aElsewhere[2];
    // Look always runs, even when the tools will not be told, so the button record never falls
    // behind.
    m_Buttons.Look(uMsg, aElsewhere);
    if (!g_EditState.m_bHasPath || !m_bReady || !m_lpTools) return false;
    const bool bShift = IsKeyDownNow(VK_SHIFT);
    bool bEnded = false;
    // Entry 0 is the first button and entry 1 the second, passed on as b == 1. The result is true
    // if any call ended a press.
    for (int b = 0; b < 2; ++b) {
        // A release comes before a press of the same button.
        if (aElsewhere[b].bReleased) bEnded = m_lpTools->OnButtonElsewhere(b == 1, false, bShift) || bEnded;
        if (aElsewhere[b].bPressed) bEnded = m_lpTools->OnButtonElsewhere(b == 1, true, bShift) || bEnded;
    }
    return bEnded;
}

void cStageEditWnd::OnWheel(WPARAM wParam)
{
    // The step comes from the wheel delta, the stage's wheel setting and whether Control is held;
    // each axis scrolls only when its step is nonzero.
    const cScrollStep step = WheelScroll(HIWORD(wParam), g_Stage.m_dwMouseWheel, IsKeyDownNow(VK_CONTROL));
    if (step.nDx) GetOwnScroll(false).Scroll(step.nDx);
    if (step.nDy) GetOwnScroll(true).Scroll(step.nDy);
    ReadScrollPos();
}

// Keys that accelerator table 105 leaves: F7, and the pick's keys.
bool cStageEditWnd::OnKeyDown(WPARAM wParam)
{
    if (wParam == VK_F7) {
        // Posting routes the key through OnCommand's table, which maps it to the whole-game test
        // play.
        PostMessageA(m_hWnd, WM_COMMAND, kKeyTestPlayGame, 0);
        return true;
    }
    if (!g_EditState.m_bHasPath) return false;
    // Pick keys are only passed on while a stage is open.
    return m_lpTools->OnPickKey(static_cast<u32>(wParam), IsKeyDownNow(VK_SHIFT));
}

// While a drag goes on with the mouse outside the view, the frame tick
// moves the cursor, extends, ends or finishes the drag, and scrolls towards
// the mouse. A press or a release the view never received ends the press
// it took.
void cStageEditWnd::OnFrame()
{
    if (!m_bReady || !m_hWnd || !g_EditState.m_bHasPath) return;
    if (g_EditState.m_bDrag) FollowDragOutside();
    // Redraws when a press or release that happened outside the view ended a drag.
    if (m_bReady && m_hWnd && HearButtonsElsewhere(0)) Redraw();
}

void cStageEditWnd::FollowDragOutside()
{
    // Unlike the page's tick, this one polls with true.
    GetCursorPos(true, kMouseHeld | kMousePressed | kMouseReleased);
    const cMouseBlock& m = GetMouse();
    cFrameMouse mouse;
    mouse.nX = m.nX;
    mouse.nY = m.nY;
    mouse.bLeftHeld = m.bLeftHeld, mouse.bLeftPressed = m.bLeftPressed, mouse.bLeftReleased = m.bLeftReleased;
    mouse.bRightHeld = m.bRightHeld, mouse.bRightPressed = m.bRightPressed, mouse.bRightReleased = m.bRightReleased;
    mouse.bShift = IsKeyDownNow(VK_SHIFT);
    const bool bOutside = m_lpTools->OnDragFrame(mouse, Viewport());
    // Auto-scrolling only runs while a button is held.
    if (m.bLeftHeld || m.bRightHeld) {
        AutoScroll(&m_nScrollX, &m_nScrollY);
        ReadScrollPos();
    }
    if (bOutside || m.bLeftHeld || m.bRightHeld) Redraw();
}

void cStageEditWnd::StoreOwnPlacement(HWND hWnd)
{
    StoreViewPlacement(hWnd, Placement(kPlaceStage));
}

void cStageEditWnd::OnDestroy(HWND hWnd)
{
    StoreOwnPlacement(hWnd);
    // Cleared at once, so that later messages no longer draw or reach the tools.
    m_bReady = 0;
    // Project options not applied are not saved.
    if (auto* lpOptions = static_cast<cPrjOptionWnd*>(m_lpPrjOptionWnd)) lpOptions->Restore();
    g_PrjOption.SaveFile(g_strPath[kPathPrjOption]);
}

void cStageEditWnd::MinimizeAll()
{
    m_bMinimized = 1;
    HideAll();
    // The top-level window that owns this one goes down with it.
    cWndBase* lpTop = GetParentObject();
    // The owning top-level window is minimized along with it.
    if (lpTop && lpTop->GetHwnd()) ShowWindow(lpTop->GetHwnd(), SW_MINIMIZE);
}

void cStageEditWnd::UpdateTitle()
{
    if (!m_hWnd) return;
    // Without a path the title is the name alone; with a path, the path follows after two spaces.
    const std::string strTitle =
        g_EditState.m_strStagePath.empty() ? "Tarvenol" : Format("%s  %s", "Tarvenol", g_EditState.m_strStagePath.c_str());
    SetWindowTextA(m_hWnd, strTitle.c_str());
}

void cStageEditWnd::UpdateMenus()
{
    cEditorState s;
    s.bStageOpen = g_EditState.m_bHasPath != 0;
    s.nLayer = g_EditState.m_nLayer;
    s.nUndo = g_EditState.m_Undo.GetUndoCount();
    s.nRedo = g_EditState.m_Undo.GetRedoCount();
    // The block palette's record stands for the visibility of its whole side.
    s.bCommonShown = Placement(kPlacePalette + kCommonBlock).m_dwVisible != 0;
    s.bStageShown = Placement(kPlacePalette + kStageBlock).m_dwVisible != 0;
    s.bGroupShown = Placement(kPlaceGroup).m_dwVisible != 0;
    if (m_hMenu) {
        for (const cCommandState& c : MenuStates(s)) {
            EnableMenuItem(m_hMenu, c.wId, MF_BYCOMMAND | (c.bEnabled ? MF_ENABLED : MF_GRAYED));
            CheckMenuItem(m_hMenu, c.wId, MF_BYCOMMAND | (c.bChecked ? MF_CHECKED : MF_UNCHECKED));
        }
        // The toolbar states are applied separately from the menu, and only if the toolbar exists.
        if (m_hWnd) DrawMenuBar(m_hWnd);
    }
    if (m_hToolbar)
        for (const cCommandState& c : ToolbarStates(s)) {
            const LPARAM state = (c.bEnabled ? TBSTATE_ENABLED : 0) | (c.bChecked ? TBSTATE_CHECKED : 0);
            SendMessageA(m_hToolbar, TB_SETSTATE, c.wId, state);
        }
}

void cStageEditWnd::UpdateUndoButtons() { UpdateMenus(); }

void cStageEditWnd::FocusView()
{
    // The view (not the dialog itself) takes the keys: the keyboard hook
    // hands the window its copies.
    if (HWND hView = m_Picture.GetHwnd()) SetFocus(hView);
    else if (m_hWnd) SetFocus(m_hWnd);
}

void cStageEditWnd::SetWaitCursor(bool bWait)
{
    if (bWait) ::SetWaitCursor();
    else SetArrowCursor();
}

void cStageEditWnd::CreatePaletteWindows()
{
    // Windows are created in this order; the entry with palette -1 makes the group window, between
    // the character and item palettes.
    static const struct {
        int nPalette;
        u32 dwSide;
        s32 nLayer;
    } kOrder[] = {
        {kCommonBlock, 0, kLayerBlock}, {kStageBlock, 1, kLayerBlock}, {kCommonChara, 0, kLayerChara},
        {kStageChara, 1, kLayerChara},  {-1, 0, kLayerChara},          {kCommonItem, 0, kLayerItem},
        {kStageItem, 1, kLayerItem},
    };
    const bool bOpen = g_EditState.m_bHasPath != 0;
    for (const auto& o : kOrder) {
        // Only the current layer's windows start visible, and only while a stage is open.
        const bool bCurrent = bOpen && o.nLayer == g_EditState.m_nLayer;
        if (o.nPalette < 0) {
            // Any earlier windows are deleted before being made again.
            delete m_lpGroupWnd;
            m_lpGroupWnd = new cCharaGroupWnd(this, GetRegistry());
            m_lpGroupWnd->Create(0, bCurrent && Placement(kPlaceGroup).m_dwVisible);
            continue;
        }
        delete m_lpPalette[o.nPalette];
        cPaletteWnd* lpPalette = new cPaletteWnd(this, GetRegistry(), o.dwSide, static_cast<u32>(o.nLayer),
                                                 &Placement(kPlacePalette + o.nPalette));
        m_lpPalette[o.nPalette] = lpPalette;
        lpPalette->Create(0, bCurrent && lpPalette->Placement().m_dwVisible);
    }
    UpdateMenus();
}

void cStageEditWnd::ShowLayerWindows()
{
    Show(true);
    const bool bOpen = g_EditState.m_bHasPath != 0;
    const s32 nLayer = g_EditState.m_nLayer;
    for (int n = 0; n < kPaletteCount; ++n) {
        cPaletteWnd* lpPalette = m_lpPalette[n];
        if (!lpPalette) continue;
        // Palettes are indexed two per layer, so n / 2 gives the layer; for example, indexes 2 and
        // 3 belong to layer 1.
        lpPalette->Show(bOpen && n / 2 == nLayer && lpPalette->Placement().m_dwVisible);
    }
    if (m_lpGroupWnd) m_lpGroupWnd->Show(bOpen && nLayer == kLayerChara && Placement(kPlaceGroup).m_dwVisible);
}

void cStageEditWnd::HideAll()
{
    Show(false);
    for (cPaletteWnd* lpPalette : m_lpPalette)
        if (lpPalette) lpPalette->Show(false);
    if (m_lpGroupWnd) m_lpGroupWnd->Show(false);
}

void cStageEditWnd::EnableAll(bool bEnable)
{
    Enable(bEnable);
    for (cPaletteWnd* lpPalette : m_lpPalette)
        if (lpPalette) lpPalette->Enable(bEnable);
    if (m_lpGroupWnd) m_lpGroupWnd->Enable(bEnable);
}

void cStageEditWnd::LayerChanged()
{
    UpdateMenus();
    ShowLayerWindows();
    RedrawPanes();
}

void cStageEditWnd::ToolChanged()
{
    for (cPaletteWnd* lpPalette : m_lpPalette)
        if (lpPalette) lpPalette->ShowTool();
}

void cStageEditWnd::RedrawPanes()
{
    for (cPaletteWnd* lpPalette : m_lpPalette)
        if (lpPalette) lpPalette->RedrawPane();
    // The group window is only refreshed while the character layer is current.
    if (m_lpGroupWnd && g_EditState.m_nLayer == kLayerChara) m_lpGroupWnd->Refresh();
}

cDatabaseDlg* cStageEditWnd::DatabaseWnd() const { return static_cast<cDatabaseDlg*>(m_lpDatabaseWnd); }

void cStageEditWnd::SaveSettings() { SaveEditorSettings(g_EditConfig, g_SettingsLoad); }
