// The stage editor window's commands (menu 128, accelerator table 105 and
// the toolbar), its save questions and the return points of the windows it
// opens.
#include <new>

#include "app/fatal.h"
#include "app/log.h"
#include "app/str_util.h"
#include "app/win32/file_dialogs.h"
#include "data/file_messages.h"
#include "data/project_data.h"
#include "data/project_paths.h"
#include "database_editor/database_dlg.h"
#include "entry_editors/entry_host.h"
#include "framework/wnd_list.h"
#include "stage_editor/chara_group_wnd.h"
#include "stage_editor/engine/save_questions.h"
#include "stage_editor/engine/view_rules.h"
#include "stage_editor/palette_wnd.h"
#include "stage_editor/stage_edit_wnd.h"
#include "stage_editor/stage_option_dlg.h"
#include "stage_editor/stage_setting_wnd.h"
#include "settings/bmp_convert_dlg.h"
#include "settings/edit_option_dlg.h"
#include "settings/prj_option_wnd.h"
#include "settings/system_wnd.h"
#include "world_map/world_map_wnd.h"

// Maps each menu, accelerator and toolbar id to its handler. The bool marks commands that are
// ignored while no stage path is set, and several ids share one handler.
const cStageEditWnd::cCommand cStageEditWnd::s_aCommands[] = {
    {kCmdNewStage, false, &cStageEditWnd::CmdNewStage},
    {kKeyNewStage, false, &cStageEditWnd::CmdNewStage},
    {kCmdOpenStage, false, &cStageEditWnd::CmdOpenStage},
    {kKeyOpenStage, false, &cStageEditWnd::CmdOpenStage},
    {kCmdCloseStage, false, &cStageEditWnd::CmdCloseStage},
    {kCmdSave, true, &cStageEditWnd::CmdSave},
    {kKeySave, true, &cStageEditWnd::CmdSave},
    {kCmdSaveAs, false, &cStageEditWnd::CmdSaveAs},
    {kCmdSaveCommon, false, &cStageEditWnd::CmdSaveCommon},
    {kCmdUndo, true, &cStageEditWnd::CmdUndo},
    {kKeyUndo, true, &cStageEditWnd::CmdUndo},
    {kCmdRedo, true, &cStageEditWnd::CmdRedo},
    {kKeyRedo, true, &cStageEditWnd::CmdRedo},
    {kCmdLayerBlock, true, &cStageEditWnd::CmdLayerBlock},
    {kToolLayerBlock, true, &cStageEditWnd::CmdLayerBlock},
    {kCmdLayerChara, true, &cStageEditWnd::CmdLayerChara},
    {kToolLayerChara, true, &cStageEditWnd::CmdLayerChara},
    {kCmdLayerItem, true, &cStageEditWnd::CmdLayerItem},
    {kToolLayerItem, true, &cStageEditWnd::CmdLayerItem},
    {kCmdClearAll, false, &cStageEditWnd::CmdClearAll},
    {kCmdClearBlocks, false, &cStageEditWnd::CmdClearBlocks},
    {kCmdClearCharas, false, &cStageEditWnd::CmdClearCharas},
    {kCmdClearItems, false, &cStageEditWnd::CmdClearItems},
    {kCmdShowCommon, true, &cStageEditWnd::CmdShowCommon},
    {kCmdShowStage, true, &cStageEditWnd::CmdShowStage},
    {kCmdShowGroups, true, &cStageEditWnd::CmdShowGroups},
    {kCmdStageSettings, false, &cStageEditWnd::CmdStageSettings},
    {kCmdLoadPalette, false, &cStageEditWnd::CmdLoadPalette},
    {kCmdSavePalette, false, &cStageEditWnd::CmdSavePalette},
    {kCmdStageOptions, false, &cStageEditWnd::CmdStageOptions},
    {kCmdDatabase, false, &cStageEditWnd::CmdDatabase},
    {kCmdWorldMap, false, &cStageEditWnd::CmdWorldMap},
    {kCmdSystem, false, &cStageEditWnd::CmdSystem},
    {kCmdProjectOptions, false, &cStageEditWnd::CmdProjectOptions},
    {kCmdTestPlay, true, &cStageEditWnd::CmdTestPlay},
    {kKeyTestPlayF5, true, &cStageEditWnd::CmdTestPlay},
    {kKeyTestPlay, true, &cStageEditWnd::CmdTestPlay},
    {kToolTestPlay, true, &cStageEditWnd::CmdTestPlay},
    {kCmdTestPlayGame, false, &cStageEditWnd::CmdTestPlayGame},
    {kKeyTestPlayGame, false, &cStageEditWnd::CmdTestPlayGame},
    {kToolTestPlayGame, false, &cStageEditWnd::CmdTestPlayGame},
    {kCmdBitmapTool, false, &cStageEditWnd::CmdBitmapTool},
    {kCmdEditOptions, false, &cStageEditWnd::CmdEditOptions},
};

// The base handler runs first. Only the first matching row is used, and ids not in the table do
// nothing here.
void cStageEditWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgBase::OnCommand(wParam, lParam);
    const u16 wId = LOWORD(wParam);
    for (const cCommand& c : s_aCommands) {
        if (c.wId != wId) continue;
        if (c.bNeedsStage && !g_EditState.m_bHasPath) return;
        (this->*c.lpHandler)();
        return;
    }
}

void cStageEditWnd::RequestRebuild()
{
    cWndBase* lpTop = GetParentObject();
    // The rebuild is posted, not sent, so it runs after the current handler has returned.
    if (lpTop && lpTop->GetHwnd()) PostMessageA(lpTop->GetHwnd(), WM_USER, 1, 0);
}

// Files that cannot be changed are refused before any write. The common palette is only marked
// saved after a successful write, and a failed write is reported to the user.
bool cStageEditWnd::SaveCommonPalette()
{
    const char* lpPath = g_strPath[kPathCommonPalette];
    if (RefuseUnchangeableFile(lpPath)) return false;
    if (!g_CommonPalette.SaveFile(lpPath)) {
        ReportSaveFailed(lpPath);
        return false;
    }
    g_EditState.MarkCommonSaved(g_CommonPalette);
    return true;
}

bool cStageEditWnd::AskSaveOnClose()
{
    // The stage and common palette questions come first, each with its own save callback; a false
    // result cancels the close before the world map is asked about.
    if (!::AskSaveOnClose(
            m_hWnd, g_EditState, g_Stage, g_CommonPalette,
            [this] {
                const bool bSaved = IsSaved(SaveStage(true));
                // The title is refreshed whether or not the save succeeded.
                UpdateTitle();
                return bSaved;
            },
            [this] { return SaveCommonPalette(); }))
        return false;
    // The world map's window has the user while it is open.
    const HWND hMap = m_lpWorldMapWnd ? m_lpWorldMapWnd->GetHwnd() : nullptr;
    return AskSaveWorldMapAtEnd(hMap ? hMap : m_hWnd, g_WorldMap, g_strPath[kPathWorldMap], g_bWorldMapModified);
}

void cStageEditWnd::CmdOpenStage()
{
    // A modified stage is not dropped unasked.
    if (!AskSaveStage(m_hWnd, g_EditState, g_Stage, [this] { return IsSaved(SaveStage(true)); })) return;
    // AfterStageReplaced runs only when a stage was actually opened.
    if (OpenStage()) AfterStageReplaced();
}

// Drops the stage for a new empty one with no path. The undo history is sized again to the free
// memory before the rebuild is posted, and the modified flag is cleared last.
void cStageEditWnd::CmdCloseStage()
{
    if (!AskSaveStage(m_hWnd, g_EditState, g_Stage, [this] { return IsSaved(SaveStage(true)); })) return;
    ::SetWaitCursor();
    g_EditState.m_bHasPath = 0;
    g_EditState.m_strStagePath.clear();
    g_Stage.New();
    g_Stage.Normalize();
    g_EditState.ResizeUndo(g_Stage, static_cast<s64>(GetFreePhysMemory()));
    RequestRebuild();
    g_EditState.m_bStageModified = 0;
    SetArrowCursor();
}

// The common palette, then the stage; each flag is cleared by its own
// save only.
void cStageEditWnd::SaveBoth(bool bOverwrite)
{
    // All windows are disabled during the two saves. The cSaveGroup's scope closes before they are
    // enabled again.
    g_WndList.EnableAll(false);
    {
        const cSaveGroup group;
        SaveCommonPalette();
        // bOverwrite is false for Save As.
        SaveStage(bOverwrite);
    }
    g_WndList.EnableAll(true);
    UpdateTitle();
    if (m_hWnd) SetActiveWindow(m_hWnd);
}

void cStageEditWnd::CmdSave() { SaveBoth(true); }

void cStageEditWnd::CmdSaveAs() { SaveBoth(false); }

void cStageEditWnd::CmdSaveCommon() { SaveCommonPalette(); }

void cStageEditWnd::CmdUndo() { m_lpTools->Undo(); }

void cStageEditWnd::CmdRedo() { m_lpTools->Redo(); }

void cStageEditWnd::SwitchToLayer(s32 nLayer)
{
    g_EditState.SetLayer(nLayer);
    if (m_hWnd) SetFocus(m_hWnd);
    FocusView();
}

void cStageEditWnd::ClearData(u32 dwMask, const char* lpQuestion)
{
    // Only a Yes answer clears the layers in dwMask.
    if (ShowMessageBox(m_hWnd, lpQuestion, "データクリアの確認", kMbYesNo) != kIdYes) return;
    m_lpTools->ClearLayers(dwMask);
}

void cStageEditWnd::CmdClearAll()
{
    ClearData(kMaskAll, "全ての配置データ（ブロック・キャラ・アイテム）をクリアしますか？");
}
void cStageEditWnd::CmdClearBlocks() { ClearData(kMaskBlock, "全てのブロックをクリアしますか？"); }
void cStageEditWnd::CmdClearCharas() { ClearData(kMaskChara, "全てのキャラをクリアしますか？"); }
void cStageEditWnd::CmdClearItems() { ClearData(kMaskItem, "全てのアイテムをクリアしますか？"); }

// Each palette window of the side flips its own flag; the current layer's
// window follows its flag.
void cStageEditWnd::TogglePaletteWindows(u32 dwSide)
{
    // The flags of all three layers on the side are flipped. Only the current layer's window is
    // shown or hidden at once; the others follow their flags when ShowLayerWindows next runs.
    for (s32 nLayer = 0; nLayer < kLayers; ++nLayer) {
        cWndPos& place = Placement(kPlacePalette + PaletteOf(dwSide, nLayer));
        place.m_dwVisible = place.m_dwVisible ? 0 : 1;
    }
    SaveSettings();
    UpdateMenus();
    cPaletteWnd* lpCurrent = m_lpPalette[PaletteOf(dwSide, g_EditState.m_nLayer)];
    if (lpCurrent) lpCurrent->Show(lpCurrent->Placement().m_dwVisible != 0);
}

void cStageEditWnd::CmdShowGroups()
{
    cWndPos& place = Placement(kPlaceGroup);
    place.m_dwVisible = place.m_dwVisible ? 0 : 1;
    SaveSettings();
    UpdateMenus();
    // The group window is only shown or hidden at once when the character layer is current.
    if (m_lpGroupWnd && g_EditState.m_nLayer == kLayerChara) {
        m_lpGroupWnd->Refresh();
        m_lpGroupWnd->Show(place.m_dwVisible != 0);
    }
}

void cStageEditWnd::CmdStageSettings()
{
    // Any previous sheet is deleted before a new one is made, with the address of m_lpSettingWnd
    // passed in.
    delete static_cast<cStageSettingWnd*>(m_lpSettingWnd);
    m_lpSettingWnd = nullptr;
    auto* lpSettings = new (std::nothrow) cStageSettingWnd(this, GetRegistry(), &m_lpSettingWnd);
    if (!lpSettings) {
        ReportOutOfMemory();
        return;
    }
    m_lpSettingWnd = lpSettings;
    // A failed allocation returns before anything is disabled. After this point, a failed
    // CreatePages must go through OnStageSettingsClosed to bring the windows back.
    g_WndList.EnableAll(false);
    HideAll();
    if (!lpSettings->CreatePages()) OnStageSettingsClosed();
}


void cStageEditWnd::CmdStageOptions()
{
    cStageOptionDlg dlg(this, GetRegistry());
    dlg.DoModal(kDlgDisableOthers);
}

void cStageEditWnd::CmdDatabase()
{
    delete m_lpDatabaseWnd;
    m_lpDatabaseWnd = nullptr;
    // Windows are hidden and disabled before the allocation, so both failure paths call
    // OnDatabaseClosed to restore them.
    g_WndList.ShowAll(false);
    g_WndList.EnableAll(false);
    auto* lpDatabase = new (std::nothrow) cDatabaseDlg(this, GetRegistry(), &m_lpDatabaseWnd);
    if (!lpDatabase) {
        ReportOutOfMemory();
        OnDatabaseClosed();
        return;
    }
    m_lpDatabaseWnd = lpDatabase;
    if (!lpDatabase->CreatePages()) OnDatabaseClosed();
}

// The world map's window takes the user; the stage editor's windows stay
// hidden and disabled until it closes.
void cStageEditWnd::CmdWorldMap()
{
    delete m_lpWorldMapWnd;
    m_lpWorldMapWnd = nullptr;
    // The world edit state is set up from the map's templates before the window is made.
    g_WorldEditState.Init(g_WorldMap.m_vTemplate);
    auto* lpMap = new (std::nothrow) cWorldMapWnd(this, GetRegistry(), [this] { OnWorldMapClosed(); });
    if (!lpMap) {
        ReportOutOfMemory();
        return;
    }
    m_lpWorldMapWnd = lpMap;
    // The hook gets 1 here and 0 in OnWorldMapClosed.
    if (g_ProgramHooks.lpSetCurEditor) g_ProgramHooks.lpSetCurEditor(1);
    lpMap->Create(kDlgHideOthers | kDlgDisableOthers, true);
    if (lpMap->GetHwnd()) SetFocus(lpMap->GetHwnd());
}

void cStageEditWnd::CmdSystem()
{
    g_WndList.ShowAll(false);
    g_WndList.EnableAll(false);
    delete static_cast<cSystemWnd*>(m_lpSystemWnd);
    m_lpSystemWnd = nullptr;
    auto* lpSystem = new (std::nothrow) cSystemWnd(this, GetRegistry(), &m_lpSystemWnd);
    if (!lpSystem) {
        ReportOutOfMemory();
        return;
    }
    m_lpSystemWnd = lpSystem;
    // A failed Init brings the windows back through the same path the database uses when it
    // closes.
    if (!lpSystem->Init()) RefreshAfterSettings();
}

void cStageEditWnd::CmdProjectOptions()
{
    g_WndList.ShowAll(false);
    g_WndList.EnableAll(false);
    delete static_cast<cPrjOptionWnd*>(m_lpPrjOptionWnd);
    m_lpPrjOptionWnd = nullptr;
    auto* lpOptions = new (std::nothrow) cPrjOptionWnd(this, GetRegistry(), &m_lpPrjOptionWnd);
    // As with the database, windows are already hidden and disabled, so a failure restores them.
    if (!lpOptions) {
        ReportOutOfMemory();
        OnProjectOptionsClosed();
        return;
    }
    m_lpPrjOptionWnd = lpOptions;
    if (!lpOptions->CreatePages()) OnProjectOptionsClosed();
}

// The argument chooses between testing this stage alone (false) and testing the whole game (true).
void cStageEditWnd::CmdTestPlay() { StartTestPlay(false); }

void cStageEditWnd::CmdTestPlayGame() { StartTestPlay(true); }

void cStageEditWnd::CmdBitmapTool() { RunModalDlgWith<cBmpConvertDlg>(kDlgDisableOthers, this, GetRegistry()); }

void cStageEditWnd::CmdEditOptions() { RunModalDlg<cEditOptionDlg>(this, GetRegistry()); }

// The entry under the cursor in its data window: the current layer's, or
// the first other layer's that holds one.
void cStageEditWnd::OpenEntryAtCursor()
{
    const s32 nLayer = m_lpTools->EntryLayerAtCursor();
    // A negative layer means there is no entry under the cursor.
    if (nLayer < 0) return;
    if (nLayer != g_EditState.m_nLayer) g_EditState.SwitchLayer(nLayer);
    else g_EditState.m_nPrevLayer = nLayer;
    const cEditCursor& cursor = g_EditState.m_Cursor;
    const u32 dwCell = g_Stage.CellOf(static_cast<u32>(cursor.nX), static_cast<u32>(cursor.nY));
    g_EditState.m_nEntryEditMode = kEditPlaced;
    // Exactly one of the three edit pointers is set, to the cell under the cursor in that layer's
    // grid; the other two are null.
    g_EditState.m_lpEditBlock = nLayer == kLayerBlock ? &g_Stage.m_vBlockGrid[dwCell] : nullptr;
    g_EditState.m_lpEditChara = nLayer == kLayerChara ? &g_Stage.m_vCharaGrid[dwCell] : nullptr;
    g_EditState.m_lpEditItem = nLayer == kLayerItem ? &g_Stage.m_vItemGrid[dwCell] : nullptr;
    RunEntryEditor(nLayer);
}

// The data window of the entry the edit state names, held by the palette
// window of its side (a placed entry's by the stage palette's).
void cStageEditWnd::RunEntryEditor(s32 nLayer)
{
    // Layers out of range are ignored.
    if (nLayer < 0 || nLayer >= kLayers) return;
    // Only common palette edits use side 0; stage palette and placed entries use side 1.
    const u32 dwSide = g_EditState.m_nEntryEditMode == kEditCommonPalette ? 0 : 1;
    cPaletteWnd* lpPalette = m_lpPalette[PaletteOf(dwSide, nLayer)];
    if (!lpPalette) return;
    // The callback chosen depends on the layer: block, character, or item for any other layer.
    OpenEntryWindow(nLayer, this, &lpPalette->m_lpDataWnd, [this, nLayer] {
        if (nLayer == kLayerBlock) OnBlockEditorClosed();
        else if (nLayer == kLayerChara) OnCharaEditorClosed();
        else OnItemEditorClosed();
    });
}

void cStageEditWnd::OnEntryEditorClosed()
{
    const s32 nMode = g_EditState.m_nEntryEditMode;
    // Returns to the layer remembered before the editor opened, if it differs from the current
    // one.
    auto backToRemembered = [] {
        if (g_EditState.m_nPrevLayer != g_EditState.m_nLayer) g_EditState.SetLayer(g_EditState.m_nPrevLayer);
    };
    backToRemembered();
    g_WndList.EnableAll(true);
    // kEditKeepWindows skips showing the windows and skips the second layer restore.
    if (nMode != kEditKeepWindows) {
        ShowLayerWindows();
        RedrawPanes();
    }
    if (nMode == kEditPlaced) {
        if (m_hWnd) SetActiveWindow(m_hWnd);
    } else if (nMode == kEditStagePalette || nMode == kEditCommonPalette) {
        // The palette of the edited side, on the layer restored above, picks up the edited entry.
        const u32 dwSide = nMode == kEditStagePalette ? 1 : 0;
        if (cPaletteWnd* lpPalette = m_lpPalette[PaletteOf(dwSide, g_EditState.m_nLayer)]) lpPalette->PickEdited();
    }
    if (nMode != kEditKeepWindows) backToRemembered();
}

void cStageEditWnd::OnStageSettingsClosed()
{
    // The settings may have changed the size, so the layout is redone and the undo history,
    // cleared while the page was open, is sized again before the buttons are updated.
    g_Stage.Normalize();
    OnSize();
    RedrawPanes();
    g_EditState.ResizeUndo(g_Stage, static_cast<s64>(GetFreePhysMemory()));
    UpdateUndoButtons();
    TakeUserBack();
}

void cStageEditWnd::OnWorldMapClosed()
{
    if (g_ProgramHooks.lpSetCurEditor) g_ProgramHooks.lpSetCurEditor(0);
    TakeUserBack();
    Redraw();
}

void cStageEditWnd::OnDatabaseClosed()
{
    // The common palette is brought back up to its minimum before the stage is normalized.
    g_CommonPalette.EnsureMinimum();
    g_Stage.Normalize();
    TakeUserBack();
}

void cStageEditWnd::RefreshAfterSettings() { OnDatabaseClosed(); }

void cStageEditWnd::OnProjectOptionsClosed()
{
    g_Stage.Normalize();
    TakeUserBack();
}

void cStageEditWnd::TakeUserBack()
{
    // The windows are shown before they are enabled, and the stage window is brought forward last.
    ShowLayerWindows();
    RedrawPanes();
    g_WndList.EnableAll(true);
    // Shown again, the palettes would take the activation the closing
    // window gives up.
    if (m_hWnd) SetForegroundWindow(m_hWnd);
}
