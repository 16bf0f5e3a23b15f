#pragma once
// What the world-map editor is doing: the edit layer, the pen (a pattern of
// world chips or an event), the palettes' selection, the event clipboard and
// the undo and redo history of the grid and the events. One object lives for
// the whole run; the editor starts it afresh each time it opens the world
// map. The windows that show it hear of its changes through cWorldEditUi.
#include <vector>

#include "data/world_map.h"

// What the edit state tells the world-map windows.
class cWorldEditUi {
public:
    virtual ~cWorldEditUi() = default;
    // The layer changed: its menu check and toolbar button, and the palette
    // of the new layer opened (the other one closed).
    virtual void LayerChanged() {}
    // The undo or redo count changed.
    virtual void HistoryChanged() {}
};

class cWorldEditState {
public:
    // The largest world map: the chip pattern has a row for each of its rows.
    static constexpr u32 kPatternWidth = 200;
    static constexpr u32 kPatternHeight = 150;
    // Steps kept on each side of the history.
    static constexpr size_t kHistorySteps = 3;
    enum eSide : u32 { kUndoSide = 0, kRedoSide = 1 };
    enum eLayer : u32 { kLayerChip = 0, kLayerEvent = 1, kLayers = 2 };

    // What each edit layer (0 map chips, 1 events) keeps while the other one
    // is edited.
    struct cLayerState {
        u32 dwTool = 0;
        u32 dwPickMode = 0;
        s32 nSelIndex = 0;
        s32 nListPos = 0;
        u32 dwPenWidth = 1;
        u32 dwPenHeight = 1;
    };

    // Built as Init leaves it for a world map without templates.
    cWorldEditState();
    cWorldEditState(const cWorldEditState&) = delete;
    cWorldEditState& operator=(const cWorldEditState&) = delete;

    // The start state: layer 0 with the pen, nothing picked, no clipboard;
    // layer 1 starts at the first template when there is one; no history.
    void Init(const std::vector<cWorldEvent>& templates);
    void ClearHistory();

    // The layer's six values swapped with the saved ones of the other
    // layer; the windows follow. An unknown layer counts as layer 0.
    void SetLayer(u32 dwLayer);
    void ToggleLayer() { SetLayer(m_dwLayer == kLayerChip ? kLayerEvent : kLayerChip); }
    // Tool 0 (the pen, the only tool) also ends a pick.
    void SetTool(u32 dwTool);

    // One step added to a side: the oldest dropped beyond three; with free
    // memory not above the step's size the whole history goes and nothing
    // is recorded (0).
    u32 Record(u32 dwSide, const std::vector<u32>& grid, const std::vector<cWorldEvent>& events, s64 nFreeBytes);
    // An undo step of the map before an edit; the redo side empties.
    u32 RecordUndo(const cWorldMap& map, s64 nFreeBytes);
    // The newest step of a side becomes the grid and the events, the
    // current ones going to the other side; false (nothing changed) with an
    // empty side or when memory is short.
    bool Undo(std::vector<u32>& grid, std::vector<cWorldEvent>& events, s64 nFreeBytes);
    bool Redo(std::vector<u32>& grid, std::vector<cWorldEvent>& events, s64 nFreeBytes);
    // The bytes one step takes: 4 per grid entry, 76 per event and 16 per
    // page.
    static u64 EstimateSize(const std::vector<u32>& grid, const std::vector<cWorldEvent>& events);
    size_t UndoCount() const { return m_vUndoGrid.size(); }
    size_t RedoCount() const { return m_vRedoGrid.size(); }

    void SetUi(cWorldEditUi* lpUi) { m_lpUi = lpUi; }
    cWorldEditUi& Ui() const;

    u32 m_dwLayer = 0;
    u32 m_dwTool = 0;
    u32 m_dwPickMode = 0;
    std::vector<u32> m_vPattern;     // kPatternHeight rows of kPatternWidth chips
    cWorldEvent m_PenEvent;          // the template copy that the pen places
    s32 m_nCurEvent = -1;            // index of the event under the popup menu, -1: none
    u32 m_bClipValid = 0;
    cWorldEvent m_ClipEvent;
    s32 m_nSelIndex = 0;
    s32 m_nListPos = 0;
    s32 m_nPickX = -1;
    s32 m_nPickY = -1;
    u32 m_dwPenWidth = 1;
    u32 m_dwPenHeight = 1;
    u32 m_bPicking = 0;
    cLayerState m_Saved[2];
    std::vector<std::vector<u32>> m_vUndoGrid;
    std::vector<std::vector<cWorldEvent>> m_vUndoEvents;
    std::vector<std::vector<u32>> m_vRedoGrid;
    std::vector<std::vector<cWorldEvent>> m_vRedoEvents;

private:
    bool Step(u32 dwFrom, std::vector<u32>& grid, std::vector<cWorldEvent>& events, s64 nFreeBytes);
    cLayerState Current() const;
    void Load(const cLayerState& state);

    cWorldEditUi* m_lpUi = nullptr;
};
