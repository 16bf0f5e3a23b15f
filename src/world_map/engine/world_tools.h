#pragma once
// The world-map editor's work on the map without its windows: the cell under
// the mouse, the pen stamping the chip pattern, the right-button pick of a
// pattern, the map-chip palette's choice, undo and redo, the settings
// dialog's values, and the save and close questions. The window feeds it
// the mouse and the commands; the tests feed it the same input.
#include <functional>
#include <string>
#include <vector>

#include "app/cell_press.h"
#include "data/world_edit_state.h"
#include "data/world_map.h"

constexpr s32 kWorldCell = 32;
// The map-chip palette's chips to a row.
constexpr s32 kChipColumns = 5;

// The part of the map the window shows: the scroll position in cells and
// the client size in pixels.
struct cWorldView {
    s32 nScrollX = 0;
    s32 nScrollY = 0;
    s32 nWidth = 640;
    s32 nHeight = 480;
};

enum class eWorldMouse { Move, LDown, LUp, RDown, RUp };

struct cWorldMouse {
    eWorldMouse eMsg = eWorldMouse::Move;
    s32 nX = 0;  // client pixels
    s32 nY = 0;
    bool bLeftHeld = false;
};

struct cWorldCell {
    s32 nX = 0;
    s32 nY = 0;
};

// The values of the settings dialog: a copy of the map's, written back only
// when the user confirms.
struct cWorldMapSettings {
    static constexpr u32 kMinWidth = 20, kMaxWidth = cWorldEditState::kPatternWidth;
    static constexpr u32 kMinHeight = 15, kMaxHeight = cWorldEditState::kPatternHeight;
    static constexpr u32 kMinColor = 16, kMaxColor = 207;
    // Paths stay under 260 bytes.
    static constexpr u32 kMaxImageBytes = 259;

    // Held as the dialog's edits and check box hold them.
    s32 nWidth = 0;
    s32 nHeight = 0;
    s32 nInitX = 0;
    s32 nInitY = 0;
    s32 nBackColor = 0;
    int bUseBackImage = 0;
    std::string strBackImage;

    static cWorldMapSettings Of(const cWorldMap& map);
    // The values into the map and its new size; the map is not validated.
    void ApplyTo(cWorldMap& map) const;
};

// The event palette's options: the first three editor settings.
enum eEventOption : u32 {
    kOptEditPlaced = 0,       // "配置済みなら編集"
    kOptEditBeforePlace = 1,  // "配置直前に編集"
    kOptAutoNumber = 2,       // "ワールド番号を自動で振り分け"
    kEventOptions = 3,
};

// Runs the event dialog on an event (bNew: the event is not on the map yet);
// 1 when it ended with OK, having recorded the map's undo step and written
// the event back itself.
using tEventDialog = std::function<int(cWorldEvent& ev, bool bNew)>;

// What the popup menu of the event layer offers.
struct cEventPopup {
    bool bHasEvent = false;  // "編集", "切り取り", "コピー", "削除"
    bool bCanPaste = false;  // "貼り付け"
};

class cWorldTools {
public:
    cWorldTools(cWorldEditState& state, cWorldMap& map, cWorldCursor& cursor, u32& bModified);

    // The cell under a client point, the point first kept inside the view;
    // it becomes the cursor's cell.
    cWorldCell CellAt(const cWorldView& view, s32 x, s32 y);
    bool IsInMap(s32 x, s32 y) const;
    const cWorldCell& Cursor() const { return m_Cursor; }

    // A mouse message: the cursor cell, then the current tool; the right
    // button picks a pattern on layer 0. True when the map changed. Only a
    // press on a cell of the map inside the view begins anything; the moves
    // and the release of any other press move the cursor only.
    bool OnMouse(const cWorldMouse& mouse, const cWorldView& view, s64 nFreeBytes);
    // The last message handed to OnMouse ended a right click: the release,
    // on a cell of the map inside the view, of a right press taken on a
    // cell.
    bool EndedRightClick() const { return m_bRightClick; }
    // A press (bPressed) or a release of a button that the view never
    // received: the press the view took is over. A pick under way is
    // finished by a release, dropped by a press. True when it ended a press
    // or a pick.
    bool OnButtonElsewhere(bool bRight, bool bPressed);

    // The chip palette's click at a client point, scrolled by rows: the pen
    // becomes that one chip (an index past the table paints nothing).
    void SelectChip(s32 nScrollRow, s32 x, s32 y);
    // The palette's rows: 5 chips to a row, at least one row.
    static s32 ChipRows(size_t nChips);

    // Undo and redo. One that has a step to take while the pen's button is
    // held first ends the stroke as its release would: the stroke so far is
    // one step, and the rest of that press paints and places nothing.
    bool Undo(s64 nFreeBytes);
    bool Redo(s64 nFreeBytes);
    void ClearChips(s64 nFreeBytes);
    // After the settings dialog's OK: the map validated, the history gone,
    // the map modified.
    void AfterSettings();

    // The rectangle a pick from the start cell to the cursor covers.
    void PickRect(s32& x0, s32& y0, s32& nWidth, s32& nHeight) const;

    // The event layer. The options are read where they live (three u32,
    // see eEventOption); without a dialog every dialog counts as Cancel.
    void SetEventOptions(const u32* lpOptions) { m_lpOptions = lpOptions; }
    void SetEventDialog(tEventDialog dialog) { m_EventDialog = std::move(dialog); }
    bool Option(eEventOption eOption) const { return m_lpOptions && m_lpOptions[eOption] != 0; }

    // The popup menu opens on the cursor cell: the event there becomes the
    // current one.
    cEventPopup OpenEventPopup();
    // The popup's commands at the cursor cell. True when the map or the
    // clipboard changed; cut and copy leave the event in the state's
    // clipboard.
    bool CutEvent(s64 nFreeBytes);
    bool CopyEvent();
    bool PasteEvent(s64 nFreeBytes);
    bool NewEvent();
    bool DeleteEvent(s64 nFreeBytes);
    bool EditEvent();
    // The current event, found again on its cell when the vector moved; -1.
    s32 CurrentEvent() const;
    const cWorldEvent& WorkEvent() const { return m_WorkEvent; }

private:
    bool EventPen(const cWorldMouse& mouse, s64 nFreeBytes);
    bool CursorInMap() const { return IsInMap(m_Cursor.nX, m_Cursor.nY); }
    bool RunEventDialog(cWorldEvent& ev, bool bNew);
    // The working event numbered when asked, the event on the cursor cell
    // not counting.
    void NumberWorkEvent();

    // The point of the message lies on a cell of the map inside the view
    // (the cursor taken there first).
    bool OnCell(const cWorldMouse& mouse, const cWorldView& view) const;
    // The message belongs to a press the view took.
    bool TakeMessage(const cWorldMouse& mouse, const cWorldView& view);
    // The left press the view took, if any, ends as its release ends it.
    void EndStroke();
    void RecordDragStep(s64 nFreeBytes);
    bool Pen(const cWorldMouse& mouse, s64 nFreeBytes);
    bool Stamp(s32 x, s32 y);
    void BeginPick();
    void EndPick();

    cWorldEditState& m_State;
    cWorldMap& m_Map;
    cWorldCursor& m_WorldCursor;
    u32& m_bModified;
    cWorldCell m_Cursor;
    bool m_bDragStep = false;  // the left-button drag under way has its undo step
    cCellPress m_Press;
    bool m_bRightClick = false;  // the last message ended a right click
    const u32* m_lpOptions = nullptr;
    tEventDialog m_EventDialog;
    cWorldEvent m_WorkEvent;
};

// Saves the map; the modified flag clears only when the save succeeded,
// and a failed save is told. True when saved.
bool SaveWorldMap(const cWorldMap& map, const std::string& strPath, u32& bModified);

// The question before the window closes when the map is modified: Yes
// saves (a failed save keeps the window), No loads the file again, Cancel
// keeps the window. True when the window may close. A file that can't be
// read again is told: the map keeps the changes and stays modified.
bool AskSaveWorldMap(tWnd hOwner, cWorldMap& map, const std::string& strPath, u32& bModified);
// The same question before the program ends with the map modified (its
// window open or not): No ends without saving, Yes saves and a failed save
// keeps the program running, as Cancel does. Nothing is asked after a
// fatal error, when nothing can be saved. True when the program may end.
bool AskSaveWorldMapAtEnd(tWnd hOwner, const cWorldMap& map, const std::string& strPath, u32& bModified);
