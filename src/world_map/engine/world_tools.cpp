/*
 * Turns mouse messages, palette clicks and popup commands into edits of a world map held by
 * reference, together with the edit state, the cursor record and a shared modified flag. OnMouse
 * first maps the pixel to the cursor cell. It then lets the press tracker decide whether the
 * message belongs to a press taken on a cell, and only then runs the pen or event pen and, on the
 * chip layer, the right-button pick. Each edit records an undo step in the edit state before it
 * changes cells or events, and a left drag records a single step through m_bDragStep. The settings
 * copy and the save and close questions work on the map and its file without a tools object.
 */
#include "world_map/engine/world_tools.h"

#include <algorithm>
#include <cstdlib>

#include "app/fatal.h"
#include "app/host.h"
#include "app/str_util.h"
#include "data/file_messages.h"

namespace {

// Signed copies, so they mix with the cursor's signed coordinates in min, clamp and abs.
constexpr s32 kPatternWidth = static_cast<s32>(cWorldEditState::kPatternWidth);
constexpr s32 kPatternHeight = static_cast<s32>(cWorldEditState::kPatternHeight);

}  // namespace

cWorldMapSettings cWorldMapSettings::Of(const cWorldMap& map)
{
    cWorldMapSettings s;
    s.nWidth = static_cast<s32>(map.m_dwWidth);
    s.nHeight = static_cast<s32>(map.m_dwHeight);
    s.nInitX = static_cast<s32>(map.m_dwInitX);
    s.nInitY = static_cast<s32>(map.m_dwInitY);
    s.nBackColor = static_cast<s32>(map.m_dwBackColor);
    s.bUseBackImage = map.m_bUseBackImage ? 1 : 0;
    s.strBackImage = map.m_strBackImage;
    return s;
}

void cWorldMapSettings::ApplyTo(cWorldMap& map) const
{
    // Negative values become 0 before the unsigned clamp, so they cannot wrap to a huge value that
    // would clamp to the maximum. For example, nWidth -5 becomes 0 and then kMinWidth 20.
    const auto within = [](s32 n, u32 dwMin, u32 dwMax) {
        return std::clamp<u32>(static_cast<u32>(std::max(n, 0)), dwMin, dwMax);
    };
    // The start position is bounded by the largest map, not by the new size; the map is left for
    // the caller to validate.
    map.m_dwInitX = within(nInitX, 0, kMaxWidth - 1);
    map.m_dwInitY = within(nInitY, 0, kMaxHeight - 1);
    map.m_dwBackColor = within(nBackColor, kMinColor, kMaxColor);
    map.m_bUseBackImage = bUseBackImage ? 1 : 0;
    // substr keeps at most the first 259 bytes; a shorter path stays whole.
    map.m_strBackImage = strBackImage.substr(0, kMaxImageBytes);
    map.SetSize(within(nWidth, kMinWidth, kMaxWidth), within(nHeight, kMinHeight, kMaxHeight));
}

cWorldTools::cWorldTools(cWorldEditState& state, cWorldMap& map, cWorldCursor& cursor, u32& bModified)
    : m_State(state), m_Map(map), m_WorldCursor(cursor), m_bModified(bModified)
{
}

cWorldCell cWorldTools::CellAt(const cWorldView& view, s32 x, s32 y)
{
    // The point is kept inside the view first, so a point left of or above the view maps to the
    // top-left visible cell. The max with 0 keeps the clamp range valid for a zero-sized view. For
    // example, x 70 with scroll 3 gives cell 3 + 70/32 = 5.
    x = std::clamp(x, 0, std::max(view.nWidth - 1, 0));
    y = std::clamp(y, 0, std::max(view.nHeight - 1, 0));
    m_Cursor.nX = view.nScrollX + x / kWorldCell;
    m_Cursor.nY = view.nScrollY + y / kWorldCell;
    // The cursor record gets the cell and its pixel origin in the view: cell 5 at scroll 3 gives
    // 64.
    if (m_WorldCursor.m_lpCurrent) {
        cWorldCursor::tRecord& r = *m_WorldCursor.m_lpCurrent;
        r[0] = static_cast<u32>(m_Cursor.nX);
        r[1] = static_cast<u32>(m_Cursor.nY);
        r[2] = static_cast<u32>((m_Cursor.nX - view.nScrollX) * kWorldCell);
        r[3] = static_cast<u32>((m_Cursor.nY - view.nScrollY) * kWorldCell);
    }
    return m_Cursor;
}

bool cWorldTools::IsInMap(s32 x, s32 y) const
{
    // HasConsistentGrid is required as well, so while it is false every cell counts as outside the
    // map.
    return x >= 0 && y >= 0 && static_cast<u32>(x) < m_Map.m_dwWidth && static_cast<u32>(y) < m_Map.m_dwHeight &&
           m_Map.HasConsistentGrid();
}

bool cWorldTools::OnCell(const cWorldMouse& mouse, const cWorldView& view) const
{
    // The raw mouse point must lie in the view; CursorInMap then tests the clamped cursor cell
    // that CellAt set for this message.
    const bool bInView = mouse.nX >= 0 && mouse.nY >= 0 && mouse.nX < view.nWidth && mouse.nY < view.nHeight;
    return bInView && CursorInMap();
}

// A press elsewhere than on a cell of the map (beside the view, where the
// cell would be the view's nearest one, or past the map's edge) begins
// nothing; its moves and its release move the cursor only.
bool cWorldTools::TakeMessage(const cWorldMouse& mouse, const cWorldView& view)
{
    switch (mouse.eMsg) {
    case eWorldMouse::LDown:
    case eWorldMouse::RDown: {
        const bool bRight = mouse.eMsg == eWorldMouse::RDown;
        // When Press returns true, the message goes on to the tools.
        if (m_Press.Press(bRight, OnCell(mouse, view))) return true;
        // Like a release lost, the press ends a pick under way.
        if (bRight && m_State.m_bPicking) OnButtonElsewhere(true, true);
        return false;
    }
    case eWorldMouse::LUp:
        return m_Press.Release(false);
    case eWorldMouse::RUp:
        return m_Press.Release(true);
    case eWorldMouse::Move:
        // A move counts only while the left press the view took is held; moves with only the right
        // button held, or with no press, reach no tool.
        return m_Press.IsHeld(false);
    }
    return false;
}

bool cWorldTools::OnButtonElsewhere(bool bRight, bool bPressed)
{
    // Drop ends the tracked press of that button and reports whether one was held.
    const bool bHeld = m_Press.Drop(bRight);
    if (!bRight) {
        // Clearing the drag flag makes the next left press record a new undo step.
        m_bDragStep = false;
        return bHeld;
    }
    if (!m_State.m_bPicking) return bHeld;
    // A press elsewhere abandons the pick and leaves the pattern and pen size as they were; a
    // release elsewhere finishes the pick at the cursor cell, as a release in the view would.
    if (bPressed) {
        m_State.m_dwPickMode = 0;
        m_State.m_bPicking = 0;
    } else {
        EndPick();
    }
    return true;
}

bool cWorldTools::OnMouse(const cWorldMouse& mouse, const cWorldView& view, s64 nFreeBytes)
{
    // The cursor moves on every message, even one the press tracker rejects, so it follows the
    // mouse outside any press.
    CellAt(view, mouse.nX, mouse.nY);
    // Reset before the early return, so EndedRightClick reports only on this message.
    m_bRightClick = false;
    if (!TakeMessage(mouse, view)) return false;
    // A pick ends wherever its release lands; the cell's menu needs the
    // release on a cell too, not the corner cell the cursor is kept to.
    m_bRightClick = mouse.eMsg == eWorldMouse::RUp && OnCell(mouse, view);
    // Both the left press and its release reset the drag flag, so each left press starts its own
    // undo step.
    if (mouse.eMsg == eWorldMouse::LDown || mouse.eMsg == eWorldMouse::LUp) m_bDragStep = false;
    // Any accepted press sets the modified flag, even when nothing ends up changing.
    if (mouse.eMsg == eWorldMouse::LDown || mouse.eMsg == eWorldMouse::RDown) m_bModified = 1;
    bool bChanged = false;
    // The pen is the only tool.
    if (m_State.m_dwTool == 0)
        bChanged = m_State.m_dwLayer == cWorldEditState::kLayerEvent ? EventPen(mouse, nFreeBytes) : Pen(mouse, nFreeBytes);
    // Picking runs after the pen. Pen reacts only to left presses and moves, so a right press
    // begins the pick and its release ends it only while a pick is under way.
    if (m_State.m_dwLayer == cWorldEditState::kLayerChip) {
        if (mouse.eMsg == eWorldMouse::RDown) BeginPick();
        else if (mouse.eMsg == eWorldMouse::RUp && m_State.m_bPicking) EndPick();
    }
    return bChanged;
}

// A press and the moves that follow it with the left button held are one
// undo step, recorded at the first cell of the map they change.
void cWorldTools::RecordDragStep(s64 nFreeBytes)
{
    // A drag whose first cells fall outside the map records its step at the first in-map cell,
    // because Pen returns before calling this for outside cells.
    if (m_bDragStep) return;
    m_State.RecordUndo(m_Map, nFreeBytes);
    m_bDragStep = true;
}

// The pen paints on a press and on every move with the left button held.
// Cells outside the map are left alone.
bool cWorldTools::Pen(const cWorldMouse& mouse, s64 nFreeBytes)
{
    const bool bPress = mouse.eMsg == eWorldMouse::LDown;
    if (!bPress && !(mouse.eMsg == eWorldMouse::Move && mouse.bLeftHeld)) return false;
    // While a pick is under way, the left button paints nothing.
    if (m_State.m_dwLayer != cWorldEditState::kLayerChip || m_State.m_bPicking) return false;
    if (!IsInMap(m_Cursor.nX, m_Cursor.nY)) return false;
    RecordDragStep(nFreeBytes);
    // The step is recorded before Stamp runs, even when the stamp changes no cell.
    return Stamp(m_Cursor.nX, m_Cursor.nY);
}

// The pen on the event layer places the chosen template on a press and on
// every cell a drag passes; the dialog may come first or instead.
bool cWorldTools::EventPen(const cWorldMouse& mouse, s64 nFreeBytes)
{
    const bool bPress = mouse.eMsg == eWorldMouse::LDown;
    if (!bPress && !(mouse.eMsg == eWorldMouse::Move && mouse.bLeftHeld)) return false;
    // Placing needs a selected template (a non-negative index) and a non-zero pen width.
    if (!CursorInMap() || m_State.m_nSelIndex < 0 || m_State.m_dwPenWidth == 0) return false;
    const u32 x = static_cast<u32>(m_Cursor.nX), y = static_cast<u32>(m_Cursor.nY);
    const s32 nOnCell = m_Map.FindEventAt(x, y);
    // With kOptEditPlaced on and an event already on the cell, the dialog edits that event in
    // place and nothing new is placed.
    const bool bEditPlaced = Option(kOptEditPlaced) && nOnCell >= 0;
    const bool bEditFirst = Option(kOptEditBeforePlace);
    // The dialog's OK records the step itself.
    if (!bEditPlaced && !bEditFirst) RecordDragStep(nFreeBytes);
    if (bEditPlaced) return RunEventDialog(m_Map.m_vEvent[static_cast<size_t>(nOnCell)], false);
    m_WorkEvent = m_State.m_PenEvent;
    m_WorkEvent.m_dwX = x;
    m_WorkEvent.m_dwY = y;
    // nOnCell is passed so the event already on this cell is left out of the numbering.
    if (Option(kOptAutoNumber)) m_Map.AssignWorldNumbers(m_WorkEvent, nOnCell);
    // With kOptEditBeforePlace on, Cancel places nothing; on OK the dialog has already recorded
    // the undo step.
    if (bEditFirst && !RunEventDialog(m_WorkEvent, true)) return false;
    m_Map.PlaceEvent(m_WorkEvent, x, y);
    m_bModified = 1;
    return true;
}

bool cWorldTools::RunEventDialog(cWorldEvent& ev, bool bNew)
{
    // A missing dialog, or any result other than 1, counts as Cancel and leaves the modified flag
    // alone.
    if (!m_EventDialog || m_EventDialog(ev, bNew) != 1) return false;
    m_bModified = 1;
    return true;
}

cEventPopup cWorldTools::OpenEventPopup()
{
    // Opening the menu calls EndCommand(1); each popup command calls EndCommand(2), whatever its
    // outcome.
    m_WorldCursor.EndCommand(1);
    // The found index is kept for the commands, which check it again through CurrentEvent.
    m_State.m_nCurEvent =
        CursorInMap() ? m_Map.FindEventAt(static_cast<u32>(m_Cursor.nX), static_cast<u32>(m_Cursor.nY)) : -1;
    cEventPopup popup;
    popup.bHasEvent = m_State.m_nCurEvent >= 0;
    popup.bCanPaste = m_State.m_bClipValid != 0;
    return popup;
}

s32 cWorldTools::CurrentEvent() const
{
    const s32 n = m_State.m_nCurEvent;
    if (n < 0) return -1;
    // The kept index is used only while it still names an event on the cursor cell; otherwise the
    // cell is searched again. For example, index 4 in a vector of 3 events falls through to
    // FindEventAt.
    if (static_cast<size_t>(n) < m_Map.m_vEvent.size()) {
        const cWorldEvent& ev = m_Map.m_vEvent[static_cast<size_t>(n)];
        if (static_cast<s32>(ev.m_dwX) == m_Cursor.nX && static_cast<s32>(ev.m_dwY) == m_Cursor.nY) return n;
    }
    return CursorInMap() ? m_Map.FindEventAt(static_cast<u32>(m_Cursor.nX), static_cast<u32>(m_Cursor.nY)) : -1;
}

bool cWorldTools::CutEvent(s64 nFreeBytes)
{
    const s32 n = CurrentEvent();
    bool bDone = false;
    if (n >= 0) {
        // The event is copied to the clipboard and the undo step recorded before RemoveEvent,
        // after which index n no longer names that event.
        m_State.m_bClipValid = 1;
        m_State.RecordUndo(m_Map, nFreeBytes);
        m_State.m_ClipEvent = m_Map.m_vEvent[static_cast<size_t>(n)];
        m_Map.RemoveEvent(n);
        // The kept index is cleared because removal shifts the later events.
        m_State.m_nCurEvent = -1;
        m_bModified = 1;
        bDone = true;
    }
    m_WorldCursor.EndCommand(2);
    return bDone;
}

bool cWorldTools::CopyEvent()
{
    const s32 n = CurrentEvent();
    if (n >= 0) {
        m_State.m_bClipValid = 1;
        m_State.m_ClipEvent = m_Map.m_vEvent[static_cast<size_t>(n)];
        // Copy leaves the map as it is but still sets the modified flag.
        m_bModified = 1;
    }
    m_WorldCursor.EndCommand(2);
    return n >= 0;
}

void cWorldTools::NumberWorkEvent()
{
    const u32 x = static_cast<u32>(m_Cursor.nX), y = static_cast<u32>(m_Cursor.nY);
    if (Option(kOptAutoNumber)) m_Map.AssignWorldNumbers(m_WorkEvent, m_Map.FindEventAt(x, y));
}

bool cWorldTools::PasteEvent(s64 nFreeBytes)
{
    bool bDone = false;
    if (m_State.m_bClipValid && CursorInMap()) {
        const u32 x = static_cast<u32>(m_Cursor.nX), y = static_cast<u32>(m_Cursor.nY);
        // Paste needs a valid clip and a cursor on the map; the undo step comes before the change.
        m_State.RecordUndo(m_Map, nFreeBytes);
        m_WorkEvent = m_State.m_ClipEvent;
        NumberWorkEvent();
        m_Map.PlaceEvent(m_WorkEvent, x, y);
        m_State.m_nCurEvent = -1;
        m_bModified = 1;
        bDone = true;
    }
    m_WorldCursor.EndCommand(2);
    return bDone;
}

bool cWorldTools::NewEvent()
{
    // Set before the cursor check, so even a refused or cancelled new event marks the map
    // modified.
    m_bModified = 1;
    if (!CursorInMap()) return false;
    const u32 x = static_cast<u32>(m_Cursor.nX), y = static_cast<u32>(m_Cursor.nY);
    m_WorkEvent = cWorldEvent();
    m_WorkEvent.m_dwX = x;
    m_WorkEvent.m_dwY = y;
    NumberWorkEvent();
    // Cancel places nothing. On OK the dialog has recorded the undo step, so none is recorded
    // here.
    if (!RunEventDialog(m_WorkEvent, true)) return false;
    m_Map.PlaceEvent(m_WorkEvent, x, y);
    m_State.m_nCurEvent = -1;
    return true;
}

bool cWorldTools::DeleteEvent(s64 nFreeBytes)
{
    bool bDone = false;
    if (CurrentEvent() >= 0) {
        m_State.RecordUndo(m_Map, nFreeBytes);
        // Every event on the cursor cell is removed, not only the current one; the result is what
        // RemoveEventsAt returns.
        bDone = m_Map.RemoveEventsAt(static_cast<u32>(m_Cursor.nX), static_cast<u32>(m_Cursor.nY));
        m_State.m_nCurEvent = -1;
        m_bModified = 1;
    }
    m_WorldCursor.EndCommand(2);
    return bDone;
}

bool cWorldTools::EditEvent()
{
    const s32 n = CurrentEvent();
    // The dialog runs only when an event is found, and it edits the map's own event in place.
    const bool bDone = n >= 0 && RunEventDialog(m_Map.m_vEvent[static_cast<size_t>(n)], false);
    m_WorldCursor.EndCommand(2);
    return bDone;
}

bool cWorldTools::Stamp(s32 x, s32 y)
{
    // The pen size is capped by the pattern buffer, whose rows are always kPatternWidth entries
    // apart. For example, a 3x2 pen at (10,4) writes cells 10 to 12 of rows 4 and 5 from pattern
    // entries 0 to 2 and kPatternWidth to kPatternWidth+2.
    const s32 nWidth = std::min<s32>(static_cast<s32>(m_State.m_dwPenWidth), kPatternWidth);
    const s32 nHeight = std::min<s32>(static_cast<s32>(m_State.m_dwPenHeight), kPatternHeight);
    bool bChanged = false;
    for (s32 i = 0; i < nHeight; ++i)
        for (s32 j = 0; j < nWidth; ++j) {
            if (!IsInMap(x + j, y + i)) continue;
            const u32 dwChip = m_State.m_vPattern[static_cast<size_t>(i) * kPatternWidth + j];
            // A chip index past the table, which SelectChip can produce, paints nothing.
            if (dwChip >= m_Map.m_vChip.size()) continue;
            // Rows lie 1 << m_dwPitchShift entries apart in storage, not m_dwWidth.
            u32& cell = m_Map.m_vCell[(static_cast<size_t>(y + i) << m_Map.m_dwPitchShift) + static_cast<size_t>(x + j)];
            bChanged = bChanged || cell != dwChip;
            cell = dwChip;
        }
    if (bChanged) m_bModified = 1;
    return bChanged;
}

// The start and the end of a pick lie inside the map.
void cWorldTools::BeginPick()
{
    // An empty map starts no pick, so m_bPicking stays 0 and the right release does nothing.
    if (m_Map.m_dwWidth == 0 || m_Map.m_dwHeight == 0) return;
    m_State.m_nPickX = std::clamp<s32>(m_Cursor.nX, 0, static_cast<s32>(m_Map.m_dwWidth) - 1);
    m_State.m_nPickY = std::clamp<s32>(m_Cursor.nY, 0, static_cast<s32>(m_Map.m_dwHeight) - 1);
    m_State.m_nSelIndex = -1;
    m_State.m_dwPickMode = 1;
    m_State.m_bPicking = 1;
}

void cWorldTools::PickRect(s32& x0, s32& y0, s32& nWidth, s32& nHeight) const
{
    // The end cell is clamped as the start was, and the size is capped to the pattern. For
    // example, a drag from (2,3) to (0,7) gives origin (0,3) and size 3x5.
    const s32 x1 = std::clamp<s32>(m_Cursor.nX, 0, std::max<s32>(static_cast<s32>(m_Map.m_dwWidth) - 1, 0));
    const s32 y1 = std::clamp<s32>(m_Cursor.nY, 0, std::max<s32>(static_cast<s32>(m_Map.m_dwHeight) - 1, 0));
    x0 = std::min(m_State.m_nPickX, x1);
    y0 = std::min(m_State.m_nPickY, y1);
    nWidth = std::min(std::abs(x1 - m_State.m_nPickX) + 1, kPatternWidth);
    nHeight = std::min(std::abs(y1 - m_State.m_nPickY) + 1, kPatternHeight);
}

void cWorldTools::EndPick()
{
    s32 x0, y0, nWidth, nHeight;
    PickRect(x0, y0, nWidth, nHeight);
    for (s32 i = 0; i < nHeight; ++i)
        for (s32 j = 0; j < nWidth; ++j) {
            // Cells outside the map leave their old pattern entries, yet the pen size still covers
            // them.
            if (!IsInMap(x0 + j, y0 + i)) continue;
            m_State.m_vPattern[static_cast<size_t>(i) * kPatternWidth + j] =
                m_Map.m_vCell[(static_cast<size_t>(y0 + i) << m_Map.m_dwPitchShift) + static_cast<size_t>(x0 + j)];
        }
    // The pen takes the picked size, so the next stamp copies this rectangle.
    m_State.m_dwPenWidth = static_cast<u32>(nWidth);
    m_State.m_dwPenHeight = static_cast<u32>(nHeight);
    m_State.m_dwPickMode = 0;
    m_State.m_bPicking = 0;
}

s32 cWorldTools::ChipRows(size_t nChips)
{
    // The count is capped before the cast to s32 so the arithmetic cannot overflow. Zero chips
    // gives (-1)/5 + 1 = 1 row, 5 chips 1 row, and 6 chips 2 rows.
    const s32 nCount = static_cast<s32>(std::min<size_t>(nChips, 0x7FFFFFF));
    return std::max((nCount - 1) / kChipColumns + 1, 1);
}

void cWorldTools::SelectChip(s32 nScrollRow, s32 x, s32 y)
{
    // Only clicks within the five 32-pixel columns count; y has no upper bound, so the index can
    // run past the chip table.
    if (x < 0 || y < 0 || x >= kChipColumns * kWorldCell) return;
    // For example, scroll row 2 and point (70,40) give (2 + 1) * 5 + 2 = 17.
    const s32 nIndex = (nScrollRow + y / kWorldCell) * kChipColumns + x / kWorldCell;
    m_State.m_nSelIndex = nIndex;
    m_State.m_vPattern[0] = static_cast<u32>(nIndex);
    m_State.m_dwPenWidth = 1;
    m_State.m_dwPenHeight = 1;
}

// Cells painted after an undo would belong to no step (the stroke's was
// taken back): the press ends with the step it recorded.
void cWorldTools::EndStroke()
{
    m_Press.Drop(false);
    m_bDragStep = false;
}

bool cWorldTools::Undo(s64 nFreeBytes)
{
    // The stroke ends only when there is a step to undo, so with an empty history a held pen keeps
    // painting.
    if (m_State.UndoCount() > 0) EndStroke();
    const bool bDone = m_State.Undo(m_Map.m_vCell, m_Map.m_vEvent, nFreeBytes);
    // The modified flag is set even when nothing was undone.
    m_bModified = 1;
    return bDone;
}

bool cWorldTools::Redo(s64 nFreeBytes)
{
    if (m_State.RedoCount() > 0) EndStroke();
    const bool bDone = m_State.Redo(m_Map.m_vCell, m_Map.m_vEvent, nFreeBytes);
    m_bModified = 1;
    return bDone;
}

void cWorldTools::ClearChips(s64 nFreeBytes)
{
    // The step is taken before the clearing, so the clearing can be undone.
    m_State.RecordUndo(m_Map, nFreeBytes);
    m_Map.ClearChips();
    m_bModified = 1;
}

void cWorldTools::AfterSettings()
{
    m_Map.Validate();
    // The settings change is not an undo step: the whole history is dropped and the UI is told.
    m_State.ClearHistory();
    m_State.Ui().HistoryChanged();
    m_bModified = 1;
}

bool SaveWorldMap(const cWorldMap& map, const std::string& strPath, u32& bModified)
{
    // A path that RefuseUnchangeableFile rejects is not written and not reported here, and the
    // flag stays set.
    if (RefuseUnchangeableFile(strPath)) return false;
    if (!map.SaveFile(strPath)) {
        ReportSaveFailed(strPath);
        return false;
    }
    bModified = 0;
    return true;
}

namespace {

int AskWorldMapSave(tWnd hOwner)
{
    // Returns the pressed button's id; both callers treat anything but Yes or No as Cancel.
    return ShowMessageBox(hOwner, "ワールドマップが変更された可能性があります。\n保存しますか？", "保存確認",
                          kMbYesNoCancel);
}

}  // namespace

bool AskSaveWorldMap(tWnd hOwner, cWorldMap& map, const std::string& strPath, u32& bModified)
{
    if (!bModified) return true;
    switch (AskWorldMapSave(hOwner)) {
    case kIdYes:
        return SaveWorldMap(map, strPath, bModified);
    case kIdNo:
        // No reloads the file to drop the changes. The window may close even when the reload
        // fails, with the map left as edited and still modified.
        if (map.LoadFile(strPath)) {
            bModified = 0;
            return true;
        }
        ShowMessageBox(hOwner,
                       Format("ワールドマップファイル %s の読み込みに失敗しました！\n%s\n編集中のワールドマップはそのままです。",
                              ProjectFileName(strPath).c_str(), FileProblemText(FileProblemOf(strPath))),
                       "エラー", kMbOk);
        return true;
    default:
        return false;
    }
}

bool AskSaveWorldMapAtEnd(tWnd hOwner, const cWorldMap& map, const std::string& strPath, u32& bModified)
{
    // Nothing is asked when the map is unmodified or after a fatal error, and ending is allowed.
    if (!bModified || IsFatalError()) return true;
    switch (AskWorldMapSave(hOwner)) {
    case kIdYes:
        return SaveWorldMap(map, strPath, bModified);
    case kIdNo:
        // No here neither saves nor reloads; the program may end with the changes unsaved.
        return true;
    default:
        return false;
    }
}
