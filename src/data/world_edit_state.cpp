#include "data/world_edit_state.h"

#include <algorithm>

namespace {

// These are estimate constants. For example, a 100×100 grid holding 10 events of 2 pages each
// comes to 40000 + 10 × (76 + 32) = 41080 bytes.
constexpr u64 kEventBytes = 76;
constexpr u64 kPageBytes = 16;

}  // namespace

// The pattern starts as width × height zeros, and Init with no templates sets the remaining state.
cWorldEditState::cWorldEditState() : m_vPattern(kPatternWidth * kPatternHeight, 0) { Init({}); }

cWorldEditUi& cWorldEditState::Ui() const
{
    // With no UI attached, calls go to this static object, so callers never test for null.
    static cWorldEditUi s_Silent;
    return m_lpUi ? *m_lpUi : s_Silent;
}

void cWorldEditState::Init(const std::vector<cWorldEvent>& templates)
{
    m_nCurEvent = -1;
    m_dwLayer = 0;
    m_dwTool = 0;
    m_dwPickMode = 0;
    m_nSelIndex = 0;
    m_nListPos = 0;
    m_dwPenWidth = 1;
    m_dwPenHeight = 1;
    m_nPickX = -1;
    m_nPickY = -1;
    m_bPicking = 0;
    m_bClipValid = 0;
    // Only slot 1 of m_Saved is reset here. With no templates, its selection and list position
    // become -1 and its pen size 0; otherwise the pen event becomes a copy of the first template.
    cLayerState& events = m_Saved[1];
    events = cLayerState();
    if (templates.empty()) {
        events.nSelIndex = -1;
        events.nListPos = -1;
        events.dwPenWidth = 0;
        events.dwPenHeight = 0;
    } else {
        m_PenEvent = templates[0];
    }
    ClearHistory();
}

void cWorldEditState::ClearHistory()
{
    m_vUndoGrid.clear();
    m_vUndoEvents.clear();
    m_vRedoGrid.clear();
    m_vRedoEvents.clear();
}

cWorldEditState::cLayerState cWorldEditState::Current() const
{
    cLayerState s;
    s.dwTool = m_dwTool;
    s.dwPickMode = m_dwPickMode;
    s.nSelIndex = m_nSelIndex;
    s.nListPos = m_nListPos;
    s.dwPenWidth = m_dwPenWidth;
    s.dwPenHeight = m_dwPenHeight;
    return s;
}

void cWorldEditState::Load(const cLayerState& s)
{
    m_dwTool = s.dwTool;
    m_dwPickMode = s.dwPickMode;
    m_nSelIndex = s.nSelIndex;
    m_nListPos = s.nListPos;
    m_dwPenWidth = s.dwPenWidth;
    m_dwPenHeight = s.dwPenHeight;
}

void cWorldEditState::SetLayer(u32 dwLayer)
{
    // A layer number out of range falls back to kLayerChip.
    if (dwLayer >= kLayers) dwLayer = kLayerChip;
    if (dwLayer != m_dwLayer) {
        // If m_dwLayer is somehow out of range, the settings are stored in slot 0 instead of past
        // the array.
        m_Saved[m_dwLayer < kLayers ? m_dwLayer : 0] = Current();
        Load(m_Saved[dwLayer]);
    }
    m_dwLayer = dwLayer;
    // LayerChanged is sent even when the layer stays the same.
    Ui().LayerChanged();
}

void cWorldEditState::SetTool(u32 dwTool)
{
    m_dwTool = dwTool;
    if (dwTool == 0) {
        m_dwPickMode = 0;
        m_bPicking = 0;
    }
}

u64 cWorldEditState::EstimateSize(const std::vector<u32>& grid, const std::vector<cWorldEvent>& events)
{
    u64 nBytes = static_cast<u64>(grid.size()) * sizeof(u32);
    for (const cWorldEvent& ev : events) nBytes += kEventBytes + kPageBytes * ev.m_vPage.size();
    return nBytes;
}

u32 cWorldEditState::Record(u32 dwSide, const std::vector<u32>& grid, const std::vector<cWorldEvent>& events,
                            s64 nFreeBytes)
{
    // If free memory is not above the snapshot's estimate, both sides are emptied and 0 is
    // returned. For example, 40000 free bytes against an estimate of 41080 clears the history.
    if (nFreeBytes <= 0 || static_cast<u64>(nFreeBytes) <= EstimateSize(grid, events)) {
        ClearHistory();
        return 0;
    }
    auto& grids = dwSide == kRedoSide ? m_vRedoGrid : m_vUndoGrid;
    auto& lists = dwSide == kRedoSide ? m_vRedoEvents : m_vUndoEvents;
    if (grids.size() >= kHistorySteps) {
        // The oldest step goes; its storage takes the new one, which spares
        // freeing and allocating a copy of the whole map on every edit.
        std::rotate(grids.begin(), grids.begin() + 1, grids.end());
        std::rotate(lists.begin(), lists.begin() + 1, lists.end());
        grids.back() = grid;
        lists.back() = events;
        return 1;
    }
    grids.push_back(grid);
    lists.push_back(events);
    return 1;
}

u32 cWorldEditState::RecordUndo(const cWorldMap& map, s64 nFreeBytes)
{
    // The redo side is emptied even when Record fails, since a new edit makes the old redo steps
    // meaningless.
    const u32 dwRecorded = Record(kUndoSide, map.m_vCell, map.m_vEvent, nFreeBytes);
    m_vRedoGrid.clear();
    m_vRedoEvents.clear();
    Ui().HistoryChanged();
    return dwRecorded;
}

bool cWorldEditState::Step(u32 dwFrom, std::vector<u32>& grid, std::vector<cWorldEvent>& events, s64 nFreeBytes)
{
    auto& grids = dwFrom == kRedoSide ? m_vRedoGrid : m_vUndoGrid;
    auto& lists = dwFrom == kRedoSide ? m_vRedoEvents : m_vUndoEvents;
    // With nothing to step to, false is returned without telling the UI.
    if (grids.empty() || lists.empty()) return false;
    // The live map goes onto the opposite side first. If memory is short, Record clears both sides
    // and the map stays as it is.
    const bool bDone = Record(dwFrom == kRedoSide ? kUndoSide : kRedoSide, grid, events, nFreeBytes) != 0;
    if (bDone) {
        // The event under the popup menu may no longer exist.
        m_nCurEvent = -1;
        // Swapping hands the snapshot to the live map without a copy. The popped slot takes the
        // old live data, which is already saved on the other side.
        grid.swap(grids.back());
        events.swap(lists.back());
        grids.pop_back();
        lists.pop_back();
    }
    Ui().HistoryChanged();
    return bDone;
}

bool cWorldEditState::Undo(std::vector<u32>& grid, std::vector<cWorldEvent>& events, s64 nFreeBytes)
{
    return Step(kUndoSide, grid, events, nFreeBytes);
}

bool cWorldEditState::Redo(std::vector<u32>& grid, std::vector<cWorldEvent>& events, s64 nFreeBytes)
{
    return Step(kRedoSide, grid, events, nFreeBytes);
}
