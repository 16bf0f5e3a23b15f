/*
 * Runs the world-map editor window. At init it builds the status bar, menu, toolbar and picture.
 * It routes mouse messages to cWorldTools and menu, accelerator and toolbar ids through the
 * s_aCommands table, and it redraws after anything it handles. The map, cursor, layer and undo
 * history live in globals shared with the palettes through cWorldTools and g_WorldEditState, and
 * the edit state calls back through LayerChanged and HistoryChanged. The window keeps open only
 * the palette that matches the layer. Placement is read from the editor settings when the window
 * is built, then stored and saved at WM_DESTROY, after which onClosed runs.
 */
#include "world_map/world_map_wnd.h"

#include <windowsx.h>

#include <algorithm>

#include "app/fatal.h"
#include "app/host.h"
#include "app/log.h"
#include "data/project_data.h"
#include "data/project_paths.h"
#include "data/settings_load.h"
#include "framework/wnd_list.h"
#include "resources/resource.h"
#include "resources/world_events_ids.h"
#include "resources/world_map_ids.h"
#include "world_map/event_dlg.h"
#include "world_map/event_palette_wnd.h"
#include "world_map/map_chip_palette_wnd.h"
#include "world_map/world_map_setting_dlg.h"

namespace {

// The smallest view, in pixels, the window can be sized down to.
constexpr s32 kMapMinViewWidth = 192, kMapMinViewHeight = 160;
// Accelerator command ids; s_aCommands maps them to the same handlers as their menu items.
constexpr u16 kKeySave = 40005, kKeyUndo = 40011, kKeyRedo = 40010;

// Entries with a null tip are separators.
const cToolbarButton kMapStdButtons[] = {
    {{STD_FILESAVE, IDM_WORLD_SAVE, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0}, "上書き保存"},
    {{0, 0, 0, BTNS_SEP, {}, 0, 0}, nullptr},
    {{STD_UNDO, IDM_WORLD_UNDO, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0}, "元に戻す"},
    {{STD_REDOW, IDM_WORLD_REDO, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0}, "やり直し"},
    {{0, 0, 0, BTNS_SEP, {}, 0, 0}, nullptr},
};
// Check-group buttons, so only one layer button shows pressed; images 0 and 1 come from the bitmap
// CreateToolbar loads.
const cToolbarButton kMapLayerButtons[] = {
    {{0, IDM_WORLD_TOOL_CHIP, TBSTATE_ENABLED, BTNS_CHECKGROUP, {}, 0, 0}, "マップチップパレット"},
    {{1, IDM_WORLD_TOOL_EVENT, TBSTATE_ENABLED, BTNS_CHECKGROUP, {}, 0, 0}, "イベントパレット"},
};

// Free physical memory, handed to each tool call that may record history.
s64 FreeBytes() { return static_cast<s64>(GetFreePhysMemory()); }

// The world map's placement record in the editor settings, read by the constructor and
// PlaceInitially and written by OnDestroy.
cWndPos& MapPlacement() { return g_EditConfig.m_WndPos[kPlaceWorldMap]; }

}  // namespace

// OnCommand scans this table from the top. Several ids share a handler, so a menu item, its
// accelerator and its toolbar button act alike.
const cWorldMapWnd::cCommand cWorldMapWnd::s_aCommands[] = {
    {IDM_WORLD_SAVE, &cWorldMapWnd::CmdSave},
    {kKeySave, &cWorldMapWnd::CmdSave},
    {IDM_WORLD_EXIT, &cWorldMapWnd::CmdExit},
    {IDM_WORLD_UNDO, &cWorldMapWnd::CmdUndo},
    {kKeyUndo, &cWorldMapWnd::CmdUndo},
    {IDM_WORLD_REDO, &cWorldMapWnd::CmdRedo},
    {kKeyRedo, &cWorldMapWnd::CmdRedo},
    {IDM_WORLD_LAYER_CHIP, &cWorldMapWnd::CmdLayerChip},
    {IDM_WORLD_TOOL_CHIP, &cWorldMapWnd::CmdLayerChip},
    {IDM_WORLD_LAYER_EVENT, &cWorldMapWnd::CmdLayerEvent},
    {IDM_WORLD_TOOL_EVENT, &cWorldMapWnd::CmdLayerEvent},
    {kCmdToggleLayer, &cWorldMapWnd::CmdToggleLayer},
    {IDM_WORLD_CLEAR_CHIPS, &cWorldMapWnd::CmdClearChips},
    {IDM_WORLD_CLEAR_EVENTS, &cWorldMapWnd::CmdClearEvents},
    {IDM_WORLD_SETTINGS, &cWorldMapWnd::CmdSettings},
    {IDM_WORLD_EVENT_EDIT, &cWorldMapWnd::CmdEditEvent},
    {IDM_WORLD_EVENT_CUT, &cWorldMapWnd::CmdCutEvent},
    {IDM_WORLD_EVENT_COPY, &cWorldMapWnd::CmdCopyEvent},
    {IDM_WORLD_EVENT_PASTE, &cWorldMapWnd::CmdPasteEvent},
    {IDM_WORLD_EVENT_NEW, &cWorldMapWnd::CmdNewEvent},
    {IDM_WORLD_EVENT_DELETE, &cWorldMapWnd::CmdDeleteEvent},
};

cWorldMapWnd::cWorldMapWnd(cWndBase* lpStage, cWndList* lpRegistry, std::function<void()> onClosed)
    : cCellViewWnd(IDD_WORLD_MAP, lpStage, lpRegistry, kMapMinViewWidth, kMapMinViewHeight),
      m_lpStage(lpStage),
      m_OnClosed(std::move(onClosed)),
      m_Tools(g_WorldEditState, g_WorldMap, g_WorldCursor, g_bWorldMapModified)
{
    const cWndPos& place = MapPlacement();
    RECT rc = {};
    // A stored placement wins. Otherwise the stage window's top-left corner is used when its
    // rectangle can be read; failing both, no position is set.
    if (place.m_dwValid) SetStoredPos(place.m_nX, place.m_nY);
    else if (lpStage && lpStage->GetHwnd() && GetWindowRect(lpStage->GetHwnd(), &rc)) SetStoredPos(rc.left, rc.top);
    // Registers as the edit state's UI so layer and history changes reach LayerChanged and
    // HistoryChanged; the destructor and OnDestroy unregister.
    g_WorldEditState.SetUi(this);
    m_Tools.SetEventOptions(g_EditConfig.m_adwSetting);
    // Event dialogs the tools open run modally, owned by this window.
    m_Tools.SetEventDialog([this](cWorldEvent& ev, bool bNew) { return RunEventDlg(ev, bNew); });
}

cWorldMapWnd::~cWorldMapWnd()
{
    DeletePalettes();
    if (m_hEventMenu) DestroyMenu(m_hEventMenu);
    // onClosed is emptied before Close, so a destroy started from the destructor finds no callback
    // to run in OnDestroy.
    m_OnClosed = nullptr;
    if (m_hWnd && IsWindow(m_hWnd)) Close(0);
    g_WorldEditState.SetUi(nullptr);
}

void cWorldMapWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnInitDialog(wParam, lParam);
    CreateStatusBar();
    m_hMenu = GetMenu(m_hWnd);
    CreateToolbar();
    m_Picture.Set(IDC_PICTURE, kViewWidth, kViewHeight, -1, -1);
    AddPicture(m_Picture);
    // The handles UpdateUndoStates checks for null exist by now, so the toolbar and menu get their
    // undo and redo states.
    UpdateUndoStates();
    PlaceInitially();
    AddAccelerator(m_hWnd, IDR_ACCEL_MAIN1);
    if (!m_hEventMenu) m_hEventMenu = LoadMenuA(ProgramInstance(), MAKEINTRESOURCEA(IDR_MENU_WORLD_EVENT));
    DataToCtrls();
    m_bInitialized = 1;
    // m_bReady is set last; until then Redraw, OnMouse and OnFrame ignore what arrives.
    m_bReady = 1;
    // The layer's menu check, toolbar button and palette.
    g_WorldEditState.SetLayer(g_WorldEditState.m_dwLayer);
    SetFocus(m_hWnd);
    Redraw();
}

void cWorldMapWnd::CreateToolbar()
{
    // If the toolbar control can't be made, no buttons are added and later toolbar calls are
    // skipped by their null checks.
    if (!CreateToolbarCtrl(IDC_WORLD_TOOLBAR)) return;
    AddStdToolbarButtons(kMapStdButtons, static_cast<int>(std::size(kMapStdButtons)));
    AddToolbarButtonsFromFile(kMapLayerButtons, static_cast<int>(std::size(kMapLayerButtons)),
                              "e_bmp\\ToolBar_WorldPalette.bmp");
    SendMessageA(m_hToolbar, TB_AUTOSIZE, 0, 0);
}

// The stored place and view size, or the stage window's place with a
// 640 x 480 view.
void cWorldMapWnd::PlaceInitially()
{
    PlaceView(MapPlacement());
    // After placement the view is laid out for the map's size.
    OnSize();
}

// The view is laid out for the map's width and height in cells of kWorldCell pixels.
void cWorldMapWnd::OnSize() { LayOutView(g_WorldMap.m_dwWidth, g_WorldMap.m_dwHeight, kWorldCell); }

LRESULT cWorldMapWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The default procedure runs first for every message; its result is returned unless a case
    // below returns TRUE.
    const LRESULT lResult = DefaultProc(hWnd, uMsg, wParam, lParam);
    bool bHandled = true;
    switch (uMsg) {
    case WM_DRAWITEM:
        if (wParam == IDC_PICTURE) m_Picture.Present();
        return TRUE;
    case WM_SYSCOMMAND:
        // Only minimising is intercepted; other system commands return the default result without
        // a redraw.
        if ((wParam & 0xFFF0) != SC_MINIMIZE) return lResult;
        // The window itself never minimises: the editor goes down as a whole.
        m_bMinimized = 1;
        HideWindows();
        // The stage's parent window is minimised instead of this one.
        if (m_lpStage && m_lpStage->GetParentHwnd()) ShowWindow(m_lpStage->GetParentHwnd(), SW_MINIMIZE);
        return TRUE;
    case WM_CLOSE:
        OnClose();
        return TRUE;
    case WM_DESTROY:
        OnDestroy(hWnd);
        // WM_DESTROY returns before the closing redraw.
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
    default:
        // Other messages cause a redraw only when the default procedure returned nonzero.
        bHandled = lResult != 0;
        break;
    }
    // A redraw follows each handled message, which keeps the view in step after sizing, scrolling
    // and mouse input.
    if (bHandled && m_bReady && m_hWnd) Redraw();
    return lResult;
}

void cWorldMapWnd::OnMouse(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // This call comes before the ready check, so m_Buttons keeps track of the buttons during setup
    // too.
    HearButtonsElsewhere(uMsg);
    if (!m_bReady) return;
    // A double click is a press of its own: the tools take it as one.
    static const struct {
        UINT uMsg;
        eWorldMouse eMsg;
    } kMessages[] = {
        {WM_MOUSEMOVE, eWorldMouse::Move},      {WM_LBUTTONDOWN, eWorldMouse::LDown},
        {WM_LBUTTONDBLCLK, eWorldMouse::LDown}, {WM_LBUTTONUP, eWorldMouse::LUp},
        {WM_RBUTTONDOWN, eWorldMouse::RDown},   {WM_RBUTTONDBLCLK, eWorldMouse::RDown},
        {WM_RBUTTONUP, eWorldMouse::RUp},
    };
    cWorldMouse in;
    for (const auto& m : kMessages)
        if (m.uMsg == uMsg) in.eMsg = m.eMsg;
    // Coordinates are made relative to the view rectangle's top-left corner.
    in.nX = GET_X_LPARAM(lParam) - m_rcView.left;
    in.nY = GET_Y_LPARAM(lParam) - m_rcView.top;
    // The button as it was when the message arose.
    in.bLeftHeld = (wParam & MK_LBUTTON) != 0 || in.eMsg == eWorldMouse::LDown;
    // A press brings keyboard focus back to the map, so its accelerators work after a palette
    // click.
    if (in.eMsg == eWorldMouse::LDown || in.eMsg == eWorldMouse::RDown) SetFocus(m_hWnd);
    m_Tools.OnMouse(in, View(), FreeBytes());
    // A plain move with the left button up leaves the chip palette alone; presses, releases and
    // drags repaint it.
    if (uMsg != WM_MOUSEMOVE || in.bLeftHeld) RedrawPalette();
    // A right click on the event layer: the popup menu of the cell.
    if (m_Tools.EndedRightClick() && g_WorldEditState.m_dwLayer == cWorldEditState::kLayerEvent && m_hWnd) {
        // The message gives client coordinates, but TrackPopupMenu needs screen ones.
        POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(m_hWnd, &pt);
        PopupEventMenu(pt);
    }
}

bool cWorldMapWnd::HearButtonsElsewhere(UINT uMsg)
{
    // Each button change m_Buttons reports reaches the tools only once the window is ready;
    // otherwise it counts as nothing ended.
    return m_Buttons.Hear(uMsg, [this](bool bRight, bool bPressed) {
        return m_bReady && m_Tools.OnButtonElsewhere(bRight, bPressed);
    });
}

void cWorldMapWnd::PopupEventMenu(POINT ptScreen)
{
    // Without the loaded menu or its first submenu, nothing pops up.
    HMENU hPopup = m_hEventMenu ? GetSubMenu(m_hEventMenu, 0) : nullptr;
    if (!hPopup) return;
    // New is not in the list, so it keeps its state from the menu resource.
    const cEventPopup popup = m_Tools.OpenEventPopup();
    const struct {
        u16 wId;
        bool bEnabled;
    } items[] = {
        {IDM_WORLD_EVENT_EDIT, popup.bHasEvent},   {IDM_WORLD_EVENT_CUT, popup.bHasEvent},
        {IDM_WORLD_EVENT_COPY, popup.bHasEvent},   {IDM_WORLD_EVENT_PASTE, popup.bCanPaste},
        {IDM_WORLD_EVENT_DELETE, popup.bHasEvent},
    };
    for (const auto& item : items)
        EnableMenuItem(hPopup, item.wId, MF_BYCOMMAND | (item.bEnabled ? MF_ENABLED : MF_GRAYED));
    // The view is redrawn before the menu blocks, so it shows what OpenEventPopup changed.
    Redraw();
    // The chosen item arrives as WM_COMMAND and goes through OnCommand.
    TrackPopupMenu(hPopup, TPM_RIGHTBUTTON, ptScreen.x, ptScreen.y, 0, m_hWnd, nullptr);
}

int cWorldMapWnd::RunEventDlg(cWorldEvent& ev, bool bNew)
{
    return RunModalDlg<cEventDlg>(&ev, bNew, this, GetRegistry());
}

void cWorldMapWnd::ShareClip()
{
    // The clip is passed on only when the event palette is open and the clip holds an event.
    if (m_lpEventPalette && g_WorldEditState.m_bClipValid) m_lpEventPalette->SetClip(g_WorldEditState.m_ClipEvent);
}

void cWorldMapWnd::CmdEditEvent() { m_Tools.EditEvent(); }

void cWorldMapWnd::CmdCutEvent()
{
    // The clip is shared only when the cut succeeded.
    if (m_Tools.CutEvent(FreeBytes())) ShareClip();
}

void cWorldMapWnd::CmdCopyEvent()
{
    if (m_Tools.CopyEvent()) ShareClip();
}

void cWorldMapWnd::CmdPasteEvent() { m_Tools.PasteEvent(FreeBytes()); }

void cWorldMapWnd::CmdNewEvent() { m_Tools.NewEvent(); }

void cWorldMapWnd::CmdDeleteEvent() { m_Tools.DeleteEvent(FreeBytes()); }

void cWorldMapWnd::OnFrame()
{
    // Skipped while the window is disabled, as it is during the settings dialog.
    if (!m_bReady || !m_hWnd || !IsWindowEnabled(m_hWnd)) return;
    // 0 stands for a frame tick, not a message; if that ended a drag, the palette and view are
    // repainted.
    if (HearButtonsElsewhere(0)) {
        RedrawPalette();
        Redraw();
    }
    // Auto-scrolling happens only while a mouse button is down and this window is in the
    // foreground.
    if (!IsKeyDownNow(VK_LBUTTON) && !IsKeyDownNow(VK_RBUTTON)) return;
    if (GetForegroundWindow() != m_hWnd) return;
    // The old position is kept so the view is redrawn only if AutoScroll moved it.
    const s32 x0 = m_nScrollX, y0 = m_nScrollY;
    AutoScroll(&m_nScrollX, &m_nScrollY);
    ReadScrollPos();
    if (x0 != m_nScrollX || y0 != m_nScrollY) Redraw();
}

void cWorldMapWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base class handles the command first; ids not in the table get nothing more.
    cDlgBase::OnCommand(wParam, lParam);
    const u16 wId = LOWORD(wParam);
    for (const cCommand& c : s_aCommands)
        if (c.wId == wId) {
            (this->*c.lpHandler)();
            // A single redraw follows each handled command.
            if (m_hWnd && m_bReady) Redraw();
            return;
        }
}

void cWorldMapWnd::CmdSave() { SaveWorldMap(g_WorldMap, g_strPath[kPathWorldMap], g_bWorldMapModified); }

// Posted rather than sent, so the close and its save prompt run after this command returns.
void cWorldMapWnd::CmdExit() { PostMessageA(m_hWnd, WM_CLOSE, 0, 0); }

void cWorldMapWnd::CmdUndo()
{
    m_Tools.Undo(FreeBytes());
    // The map changed, so the chip palette is repainted as well.
    RedrawPalette();
}

void cWorldMapWnd::CmdRedo()
{
    m_Tools.Redo(FreeBytes());
    RedrawPalette();
}

void cWorldMapWnd::CmdLayerChip()
{
    g_WorldEditState.SetLayer(cWorldEditState::kLayerChip);
    // Focus goes back to the map, since a toolbar or palette click may have taken it.
    SetFocus(m_hWnd);
}

void cWorldMapWnd::CmdLayerEvent()
{
    g_WorldEditState.SetLayer(cWorldEditState::kLayerEvent);
    SetFocus(m_hWnd);
}

void cWorldMapWnd::CmdToggleLayer()
{
    g_WorldEditState.ToggleLayer();
    SetFocus(m_hWnd);
}

void cWorldMapWnd::CmdClearChips()
{
    // Answering no leaves the map untouched.
    if (ShowMessageBox(m_hWnd, "全てのマップチップをクリアしますか？", "データクリアの確認", kMbYesNo) != kIdYes) return;
    m_Tools.ClearChips(FreeBytes());
}

void cWorldMapWnd::CmdClearEvents()
{
    if (ShowMessageBox(m_hWnd, "全てのイベントをクリアしますか？", "データクリアの確認", kMbYesNo) != kIdYes) return;
    // Undo is recorded before the clear so it can be taken back; the modified flag makes closing
    // ask to save.
    g_WorldEditState.RecordUndo(g_WorldMap, FreeBytes());
    g_WorldMap.m_vEvent.clear();
    g_bWorldMapModified = 1;
}

void cWorldMapWnd::CmdSettings()
{
    // The map window and its palettes are hidden and disabled while the settings dialog runs.
    HideWindows();
    Enable(false);
    // Only a result of 1 applies the settings.
    if (RunModalDlg<cWorldMapSettingDlg>(this, GetRegistry()) == 1) {
        m_Tools.AfterSettings();
        // WM_SIZE lays the view out again for the map's possibly new size.
        SendMessageA(m_hWnd, WM_SIZE, 0, 0);
        RedrawPalette();
    }
    Enable(true);
    ShowWindows();
    SetFocus(m_hWnd);
}

void cWorldMapWnd::OnClose()
{
    // If the user cancels at the save prompt, the window stays open.
    if (!AskSaveWorldMap(m_hWnd, g_WorldMap, g_strPath[kPathWorldMap], g_bWorldMapModified)) return;
    DeletePalettes();
    // The stage editor shows the windows its layer calls for itself: none
    // is shown only to be hidden again.
    m_dwFlags &= ~kDlgHideOthers;
    DestroyWnd();
}

// The window's place, and its palette's, stored and saved.
void cWorldMapWnd::OnDestroy(HWND hWnd)
{
    // The palettes are destroyed before the settings are saved, so the placements they store on
    // WM_DESTROY are saved too.
    DeletePalettes();
    StoreViewPlacement(hWnd, MapPlacement());
    SaveEditorSettings(g_EditConfig, g_SettingsLoad);
    // Cleared so that no later message redraws or opens a palette.
    m_bReady = 0;
    g_WorldEditState.SetUi(nullptr);
    // Clearing the history means the next opening starts with nothing to undo.
    g_WorldEditState.ClearHistory();
    // onClosed runs last, after the settings are saved and the edit state has let go of this
    // window.
    if (m_OnClosed) m_OnClosed();
}

void cWorldMapWnd::DeletePalettes()
{
    // Resetting runs each palette's destructor, which closes its window; once both are empty,
    // further calls do nothing.
    m_lpChipPalette.reset();
    m_lpEventPalette.reset();
}

void cWorldMapWnd::ShowWindows()
{
    Show(true);
    if (m_lpChipPalette) m_lpChipPalette->Show(true);
    if (m_lpEventPalette) m_lpEventPalette->Show(true);
}

void cWorldMapWnd::HideWindows()
{
    Show(false);
    if (m_lpChipPalette) m_lpChipPalette->Show(false);
    if (m_lpEventPalette) m_lpEventPalette->Show(false);
}

void cWorldMapWnd::LayerChanged()
{
    UpdateLayerIndicators();
    // Indicators follow the layer at once; the palette only after init.
    if (m_bReady) OpenLayerPalette();
}

// Opening one palette closes the other.
void cWorldMapWnd::OpenLayerPalette()
{
    if (g_WorldEditState.m_dwLayer == cWorldEditState::kLayerChip) {
        m_lpEventPalette.reset();
        // A palette of the right kind that is already open is kept.
        if (m_lpChipPalette) return;
        // With nothrow, a failed allocation leaves no palette instead of throwing.
        m_lpChipPalette.reset(new (std::nothrow) cMapChipPaletteWnd(this, GetRegistry()));
        // The palette is created hidden while the editor is minimised.
        if (m_lpChipPalette) m_lpChipPalette->Create(0, m_bMinimized == 0);
    } else {
        m_lpChipPalette.reset();
        if (m_lpEventPalette) return;
        m_lpEventPalette.reset(new (std::nothrow) cEventPaletteWnd(this, GetRegistry()));
        if (m_lpEventPalette) m_lpEventPalette->Create(0, m_bMinimized == 0);
    }
}

void cWorldMapWnd::RedrawPalette()
{
    // Only the chip palette is repainted; the event palette is left as it is.
    if (m_lpChipPalette) m_lpChipPalette->Paint();
}

void cWorldMapWnd::UpdateLayerIndicators()
{
    const bool bChip = g_WorldEditState.m_dwLayer == cWorldEditState::kLayerChip;
    if (m_hMenu) {
        CheckMenuItem(m_hMenu, IDM_WORLD_LAYER_CHIP, MF_BYCOMMAND | (bChip ? MF_CHECKED : MF_UNCHECKED));
        CheckMenuItem(m_hMenu, IDM_WORLD_LAYER_EVENT, MF_BYCOMMAND | (bChip ? MF_UNCHECKED : MF_CHECKED));
    }
    if (m_hToolbar) {
        SendMessageA(m_hToolbar, TB_SETSTATE, IDM_WORLD_TOOL_CHIP, TBSTATE_ENABLED | (bChip ? TBSTATE_CHECKED : 0));
        SendMessageA(m_hToolbar, TB_SETSTATE, IDM_WORLD_TOOL_EVENT, TBSTATE_ENABLED | (bChip ? 0 : TBSTATE_CHECKED));
    }
}

void cWorldMapWnd::UpdateUndoStates()
{
    const struct {
        u16 wId;
        bool bEnabled;
    } items[] = {
        {IDM_WORLD_UNDO, g_WorldEditState.UndoCount() > 0},
        {IDM_WORLD_REDO, g_WorldEditState.RedoCount() > 0},
    };
    for (const auto& item : items) {
        // A disabled button gets state 0, which also clears its enabled bit.
        if (m_hToolbar) SendMessageA(m_hToolbar, TB_SETSTATE, item.wId, item.bEnabled ? TBSTATE_ENABLED : 0);
        if (m_hMenu) EnableMenuItem(m_hMenu, item.wId, MF_BYCOMMAND | (item.bEnabled ? MF_ENABLED : MF_GRAYED));
    }
    // The menu bar is redrawn so the enabled and grey states show at once.
    if (m_hMenu && m_hWnd) DrawMenuBar(m_hWnd);
}
