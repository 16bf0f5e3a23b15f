/*
 * The editor-wide edit state g_EditState and its transitions. Init clears the stage path, flags
 * and saved digests, then InitKeepingStage resets the layer, tool, selection, drag, cursor, pick
 * and pen. A layer switch stores the outgoing layer's selection and pen size in its slot and loads
 * the incoming layer's. Every change the windows show is reported through Ui(). The undo calls
 * delegate to m_Undo and mark the stage modified when they succeed.
 */
#include "stage_editor/engine/edit_state.h"

#include "app/global_order.h"
#include "data/common_palette.h"
#include "data/stage.h"

cEditState g_EditState TARVENOL_GLOBAL(kGlobalEditState);

namespace {

template <class D>
void OneEmptyRecord(std::vector<D>& pen)
{
    // Swapping with a fresh one-element vector replaces the contents and also drops the old
    // capacity, leaving a 1 x 1 pen of one empty record.
    std::vector<D>(1, EmptyCell<D>()).swap(pen);
}

}  // namespace

cEditState::cEditState() { Init(); }

cEditUi& cEditState::Ui() const
{
    // A default cEditUi with empty virtual functions, so reports made before SetUi (or after it is
    // given null) go nowhere.
    static cEditUi s_Silent;
    return m_lpUi ? *m_lpUi : s_Silent;
}

void cEditState::Init()
{
    m_strStagePath.clear();
    m_bHasPath = 0;
    m_bStageModified = 0;
    m_bCommonModified = 0;
    m_bTestPlay = 0;
    // Empty digests make StageDiffers and CommonDiffers report true until the next mark.
    m_StageSaved = m_CommonSaved = cDataDigest();
    InitKeepingStage();
}

void cEditState::MarkStageSaved(const cStage& stage)
{
    m_StageSaved = stage.SavedDigest();
    m_bStageModified = 0;
}

void cEditState::MarkCommonSaved(const cCommonPalette& common)
{
    m_CommonSaved = common.SavedDigest();
    m_bCommonModified = 0;
}

// An empty digest is never a file's: before any mark, everything differs.
bool cEditState::StageDiffers(const cStage& stage) const
{
    return m_StageSaved.qwBytes == 0 || stage.SavedDigest() != m_StageSaved;
}

bool cEditState::CommonDiffers(const cCommonPalette& common) const
{
    return m_CommonSaved.qwBytes == 0 || common.SavedDigest() != m_CommonSaved;
}

void cEditState::InitKeepingStage()
{
    m_nLayer = m_nPrevLayer = kLayerBlock;
    m_nTool = kToolPen;
    m_nCursorMode = CursorModeOf(kToolPen);
    m_nRightClick = 0;
    m_lpEditBlock = nullptr;
    m_lpEditChara = nullptr;
    m_lpEditItem = nullptr;
    m_nEntryEditMode = kEditPlaced;
    m_nPaletteIndex = 0;
    m_nSelSide = 0;
    m_nSelIndex = -1;
    m_PickStart = cCellPoint();
    m_LineStart = cCellPoint();
    m_RectStart = cCellPoint();
    m_nRectWidth = m_nRectHeight = 1;
    m_bDrag = 0;
    // Every layer's slot goes back to selection -1 with a 1 x 1 pen.
    m_aLayerSlot = {};
    m_Cursor = cEditCursor();
    ResetPick();
    ResetPen();
}

void cEditState::ResetPen()
{
    m_nPenWidth = m_nPenHeight = 1;
    OneEmptyRecord(m_vPenBlock);
    OneEmptyRecord(m_vPenChara);
    OneEmptyRecord(m_vPenItem);
}

void cEditState::ResetPick()
{
    m_spPickBlock.reset();
    m_spPickChara.reset();
    m_spPickItem.reset();
    m_abPickValid = {};
    m_abPickCut = {};
    m_anPickSide = {};
    m_anPickIndex = {-1, -1, -1};
}

s32 cEditState::CursorModeOf(s32 nTool)
{
    switch (nTool) {
    case kToolPen:
        return kCursorPen;
    case kToolLine:
        return kCursorLine;
    case kToolRect:
        return kCursorRect;
    default:
        return kCursorCell;
    }
}

void cEditState::SetLayer(s32 nLayer)
{
    // Out-of-range layers are ignored. Unlike SwitchLayer, this leaves m_nPrevLayer as it was.
    if (nLayer < 0 || nLayer >= kLayers) return;
    SwitchTo(nLayer);
}

void cEditState::SwitchLayer(s32 nLayer)
{
    if (nLayer < 0 || nLayer >= kLayers) return;
    m_nPrevLayer = m_nLayer;
    SwitchTo(nLayer);
}

void cEditState::SwitchTo(s32 nLayer)
{
    if (nLayer != m_nLayer) {
        // Example: on the block layer with entry 4 selected and a 2 x 3 pen, switching to chara
        // saves {4, 2, 3} in slot 0 and loads slot 1. Switching back restores 4 and 2 x 3. The pen
        // records are not swapped, since each layer has its own vector.
        m_aLayerSlot[m_nLayer] = {m_nSelIndex, m_nPenWidth, m_nPenHeight};
        const cLayerSlot& slot = m_aLayerSlot[nLayer];
        m_nSelIndex = slot.nSelIndex;
        m_nPenWidth = slot.nPenWidth;
        m_nPenHeight = slot.nPenHeight;
    }
    m_nLayer = nLayer;
    Ui().LayerChanged();
    // Setting the current tool again recomputes the cursor mode, which replaces a pick cursor, and
    // reports the tool.
    SetTool(m_nTool);
    // The picked entries are released on every call, even when the layer stays the same.
    ResetPick();
}

void cEditState::SetTool(s32 nTool)
{
    if (nTool < 0 || nTool >= kTools) return;
    m_nTool = nTool;
    m_nCursorMode = CursorModeOf(nTool);
    Ui().ToolChanged();
}

void cEditState::SetRightClickMode(s32 nMode)
{
    m_nRightClick = nMode;
    ResetPick();
}

bool cEditState::Record(u32 dwMask)
{
    // The test-play flag is passed to m_Undo, which decides whether an entry is made.
    const bool bRecorded = m_Undo.Record(dwMask, m_bTestPlay != 0);
    Ui().HistoryChanged();
    return bRecorded;
}

bool cEditState::Undo(cStage& stage)
{
    if (!m_Undo.Undo(stage)) return false;
    Ui().HistoryChanged();
    Ui().RedrawPanes();
    // A successful step marks the stage modified without comparing any digests.
    m_bStageModified = 1;
    return true;
}

bool cEditState::Redo(cStage& stage)
{
    if (!m_Undo.Redo(stage)) return false;
    Ui().HistoryChanged();
    Ui().RedrawPanes();
    m_bStageModified = 1;
    return true;
}

void cEditState::ResizeUndo(cStage& stage, s64 nFreeBytes)
{
    const s32 nDepth = static_cast<s32>(stage.m_dwUndoDepth);
    // SetDepth returns the depth it could provide. Only a lower result is written back, so the
    // stage's depth never rises here.
    const s32 nInEffect = m_Undo.SetDepth(nDepth, stage.m_dwStride, stage.m_dwHeight, nFreeBytes);
    if (nInEffect < nDepth) stage.m_dwUndoDepth = static_cast<u32>(nInEffect);
    Ui().HistoryChanged();
}

void cEditState::ClearUndo()
{
    m_Undo.Clear();
    Ui().HistoryChanged();
}
