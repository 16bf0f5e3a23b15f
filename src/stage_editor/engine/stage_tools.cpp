/*
 * Turns mouse and key input on the stage view into edits of the stage's block, chara and item
 * grids. OnMouse filters presses through m_Press, moves the cursor, then hands each message to the
 * current tool (pen, line, rectangle, fill, parameter) and to the right-button pick. The pick
 * copies a rectangle of cells into the pen and can cut, clear or flip it. Every edit first records
 * into the undo history, keeps each cell before changing it, and seals one step when it ends.
 * Shift spreads the pen, line, rectangle and pick edits over all layers, and all the shared state
 * lives in cEditState.
 */
#include "stage_editor/engine/stage_tools.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

#include "app/fatal.h"
#include "app/numeric.h"

namespace {

// Virtual keys of the pick.
enum : u32 {
    kVkCut = 0x44,        // D
    kVkCutPad = 0x64,     // NumPad 4
    kVkDelete = 0x51,     // Q
    kVkDeleteF2 = 0x71,   // F2
    kVkFlip = 0x52,       // R
    kVkFlipF3 = 0x72,     // F3
};

// The inherit flag of a chara's facing group.
constexpr size_t kFacingGroup = 5;

// Modulo that stays in [0, nSize) for negative n: Wrap(-1, 3) = ((-1 % 3) + 3) % 3 = 2, where -1 %
// 3 alone gives -1. nSize must be positive.
s32 Wrap(s32 n, s32 nSize) { return ((n % nSize) + nSize) % nSize; }

bool IsPressMsg(eMouseMsg eMsg)
{
    return eMsg == eMouseMsg::LDown || eMsg == eMouseMsg::LDblClk || eMsg == eMouseMsg::RDown ||
           eMsg == eMouseMsg::RDblClk;
}

// Releases count too, so a right release is matched with the right press in m_Press.
bool IsRightMsg(eMouseMsg eMsg)
{
    return eMsg == eMouseMsg::RDown || eMsg == eMouseMsg::RDblClk || eMsg == eMouseMsg::RUp;
}

// An empty cell exactly as a cleared cell holds it.
template <class D>
bool SameTail(const D& a, const D& b)
{
    return a.m_vCond == b.m_vCond;
}
// Charas also compare their flow and items their commands; blocks use the general form, which
// compares conditions only.
template <>
bool SameTail<cEdChara>(const cEdChara& a, const cEdChara& b)
{
    return a.m_vCond == b.m_vCond && a.m_vFlow == b.m_vFlow;
}
template <>
bool SameTail<cEdItem>(const cEdItem& a, const cEdItem& b)
{
    return a.m_vCond == b.m_vCond && a.m_vCommand == b.m_vCommand;
}
// A cell counts as blank only when it equals the empty cell in emptiness, inherit flags, the
// cEdData comparison and its tail. ClearCells skips such cells, so clearing an area that is
// already blank keeps nothing into the history and sets no modified flag.
template <class D>
bool IsBlank(const D& cell)
{
    const D& blank = EmptyCell<D>();
    return cell.IsEmpty() && cell.m_bbInherit == blank.m_bbInherit && cEdData::IsEqual(cell, blank) &&
           SameTail(cell, blank);
}

// With bAll set, f runs on layers 0 to kLayers - 1 in order; otherwise it runs only on nCurrent.
template <class F>
void ForEachLayer(bool bAll, s32 nCurrent, F f)
{
    for (s32 nLayer = 0; nLayer < kLayers; ++nLayer)
        if (bAll || nLayer == nCurrent) f(nLayer);
}

}  // namespace

// Starts at the start cell's centre and moves 1.0 at a time towards the target. It visits each
// position it reaches, the start included, and also the one reached by the step that reports
// arrival, then stops. The third argument cycles 0 to width - 1, so with a width of 3 it runs 0,
// 1, 2, 0, ... A width of 0 counts as 1, which keeps the modulo defined. The loop is capped at
// kMaxLineCells visits.
void WalkLine(cCellPoint start, cCellPoint target, s32 nPenWidth, const std::function<void(s32, s32, s32)>& visit)
{
    double x = start.nX + 0.5, y = start.nY + 0.5;
    const s32 nWidth = std::max(nPenWidth, 1);
    s32 c = 0;
    bool bReached = false;
    for (s32 i = 0; i < kMaxLineCells; ++i) {
        visit(TruncToS32(x), TruncToS32(y), c);
        if (bReached) break;
        bReached = StepTowards(x, y, target.nX, target.nY, 1.0);
        c = (c + 1) % nWidth;
    }
}

// Puts the player 10 columns and 7 rows in from the origin. The clamp keeps the origin at or below
// width - 20 and height - 15, and never below 0. Example: player (5, 30) on a 100 x 40 stage gives
// x = clamp(-5, 80) = 0 and y = clamp(23, 25) = 23.
cCellPoint StartOrigin(cCellPos player, u32 dwWidth, u32 dwHeight)
{
    auto clamp = [](s32 n, s32 nUpper) { return std::max(std::min(n, nUpper), 0); };
    cCellPoint origin;
    origin.nX = clamp(static_cast<s32>(player.dwX) - 10, static_cast<s32>(dwWidth) - 20);
    origin.nY = clamp(static_cast<s32>(player.dwY) - 7, static_cast<s32>(dwHeight) - 15);
    return origin;
}

bool cStageTools::IsOnStage(s32 x, s32 y) const
{
    return x >= 0 && y >= 0 && x < static_cast<s32>(m_Stage.m_dwWidth) && y < static_cast<s32>(m_Stage.m_dwHeight);
}

// Inside the view, the cell is the scroll position plus pixel / kCellPixels, and the pixel fields
// hold that cell's top-left corner in the view. Outside the view (reached during a drag), the
// pixel is first clamped to the view's edge, so the cursor follows the nearest visible cell.
void cStageTools::UpdateCursor(s32 nX, s32 nY, const cViewport& view)
{
    cEditCursor& cursor = m_State.m_Cursor;
    const s32 nWidth = static_cast<s32>(m_Stage.m_dwWidth), nHeight = static_cast<s32>(m_Stage.m_dwHeight);
    if (view.Contains(nX, nY)) {
        s32 x = view.nScrollX + nX / kCellPixels, y = view.nScrollY + nY / kCellPixels;
        if (x >= nWidth || y >= nHeight) {
            // Past the stage's edge: a drag stops at its last column and
            // row; else the cursor stays where it was.
            if (!m_State.m_bDrag) return;
            x = std::min(x, nWidth - 1);
            y = std::min(y, nHeight - 1);
        }
        cursor = {x, y, (x - view.nScrollX) * kCellPixels, (y - view.nScrollY) * kCellPixels};
        return;
    }
    // The max with 0 keeps std::clamp's upper bound valid for a view with no width or height.
    const s32 cx = std::clamp(nX, 0, std::max(view.nWidth - 1, 0)) / kCellPixels;
    const s32 cy = std::clamp(nY, 0, std::max(view.nHeight - 1, 0)) / kCellPixels;
    cursor = {std::min(view.nScrollX + cx, nWidth - 1), std::min(view.nScrollY + cy, nHeight - 1), cx * kCellPixels,
              cy * kCellPixels};
}

bool cStageTools::IsCellAt(s32 nX, s32 nY, const cViewport& view) const
{
    return view.Contains(nX, nY) && IsOnStage(view.nScrollX + nX / kCellPixels, view.nScrollY + nY / kCellPixels);
}

// Elsewhere than on a cell (beside the view, past the stage's edge, where
// the cursor is a cell the mouse left earlier, maybe scrolled out of sight)
// a press begins nothing; like a new press outside the view, it ends a drag
// of its button.
bool cStageTools::TakePress(const cMouseInput& in, const cViewport& view)
{
    const bool bRight = IsRightMsg(in.eMsg);
    if (m_Press.Press(bRight, IsCellAt(in.nX, in.nY, view))) return true;
    // bFinish is false here, so a drag of the same button is dropped without its finishing tool
    // step.
    EndDrag(bRight, false, in.bShift);
    return false;
}

// The order matters. A press is filtered first; then the cursor moves; then a release goes on only
// if m_Press had its button; then the tool and the pick run.
void cStageTools::OnMouse(const cMouseInput& in, const cViewport& view)
{
    const bool bPress = IsPressMsg(in.eMsg);
    // A press that starts nothing still moves focus to the view on a single down.
    if (bPress && !TakePress(in, view)) {
        if (in.eMsg == eMouseMsg::LDown || in.eMsg == eMouseMsg::RDown) m_State.Ui().FocusView();
        return;
    }
    // Outside the view, the cursor moves only during a drag; a plain move beside the view leaves
    // it on its cell.
    if (view.Contains(in.nX, in.nY) || m_State.m_bDrag) UpdateCursor(in.nX, in.nY, view);
    // A release whose press m_Press never took, or has dropped, reaches no tool.
    if (in.eMsg != eMouseMsg::Move && !bPress && !m_Press.Release(IsRightMsg(in.eMsg))) return;
    // Any accepted left press sets the flag, whether or not the tool then writes a cell.
    if (in.eMsg == eMouseMsg::LDown) m_State.m_bStageModified = 1;
    // Presses and releases always reach the tool; moves reach it only while m_Press holds a left
    // press.
    const bool bToTool = in.eMsg != eMouseMsg::Move || m_Press.IsHeld(false);
    // In pick mode the tools get nothing. OnPick sees every message except a right double click,
    // which opens the entry under the cursor instead.
    if (m_State.m_nCursorMode != kCursorPick && bToTool) OnTool(in);
    if (in.eMsg == eMouseMsg::RDblClk) m_State.Ui().OpenEntryAtCursor();
    else OnPick(in);
    if (in.eMsg == eMouseMsg::LDown || in.eMsg == eMouseMsg::RDown) m_State.Ui().FocusView();
}

// A button change outside the view. A release finishes the button's drag, while a new press drops
// it without finishing. A dropped left press seals the open step. The result is true when anything
// was held or dragged.
bool cStageTools::OnButtonElsewhere(bool bRight, bool bPressed, bool bShift)
{
    const bool bHeld = m_Press.Drop(bRight);
    const bool bDrag = EndDrag(bRight, !bPressed, bShift);
    if (bHeld && !bRight) m_State.m_Undo.Seal();
    return bHeld || bDrag;
}

bool cStageTools::Undo()
{
    // Ends the stroke only when there is a step to undo, so a refused undo leaves the stroke
    // going.
    if (m_State.m_Undo.GetUndoCount() > 0) EndStroke();
    return m_State.Undo(m_Stage);
}

bool cStageTools::Redo()
{
    if (m_State.m_Undo.GetRedoCount() > 0) EndStroke();
    return m_State.Redo(m_Stage);
}

// Cells stamped after an undo would be kept into an entry that is no longer
// the stroke's: the press ends with the step it recorded.
void cStageTools::EndStroke()
{
    // Only the pen keeps its step open across moves. Line, rectangle and fill seal their own
    // steps.
    if (m_State.m_nTool != kToolPen || !m_Press.Drop(false)) return;
    m_State.m_Undo.Seal();
}

// Only a drag of the matching button ends: a pick drag belongs to the right button, tool drags to
// the left. bFinish sends a made-up release carrying the shift state, so a line, rectangle or pick
// completes as it would on a real release. The result is true when a drag ended.
bool cStageTools::EndDrag(bool bRight, bool bFinish, bool bShift)
{
    cEditState& s = m_State;
    const bool bPick = s.m_nCursorMode == kCursorPick;
    if (!s.m_bDrag || bPick != bRight) return false;
    if (bFinish) {
        cMouseInput in;
        in.eMsg = bRight ? eMouseMsg::RUp : eMouseMsg::LUp;
        in.bShift = bShift;
        if (bPick) OnPick(in);
        else OnTool(in);
    }
    // Skipped when the made-up release has already ended the pick and reset the mode.
    if (bPick && s.m_nCursorMode == kCursorPick) EndPick();
    // Also clears a tool drag that was dropped without its finishing step.
    s.m_bDrag = 0;
    return true;
}

void cStageTools::OnTool(const cMouseInput& in)
{
    switch (m_State.m_nTool) {
    case kToolPen:
        return OnPen(in);
    case kToolLine:
        return OnLine(in);
    case kToolRect:
        return OnRect(in);
    case kToolFill:
        return OnFill(in);
    case kToolParam:
        return OnParam(in);
    default:
        return;
    }
}

// The pen stamps its pattern at the cursor while the left button is held;
// a press first records every layer.
void cStageTools::OnPen(const cMouseInput& in)
{
    if (in.eMsg == eMouseMsg::LDown) m_State.Record(kMaskAll);
    if ((in.eMsg == eMouseMsg::LDown || in.eMsg == eMouseMsg::Move) && in.bLeftHeld) Stamp(in.bShift);
    // The release seals the stroke as one step. EndStroke and OnButtonElsewhere seal it when the
    // release never comes here.
    if (in.eMsg == eMouseMsg::LUp) m_State.m_Undo.Seal();
}

// The pattern cell is r * penWidth + c. Cells past the stage's right or bottom edge are cut off,
// not wrapped. Example: a 2 x 2 pen at the last column writes only its left column, patterns 0 and
// 2.
void cStageTools::Stamp(bool bShift)
{
    const cEditCursor& cursor = m_State.m_Cursor;
    const s32 nWidth = static_cast<s32>(m_Stage.m_dwWidth), nHeight = static_cast<s32>(m_Stage.m_dwHeight);
    for (s32 r = 0; r < m_State.m_nPenHeight && cursor.nY + r < nHeight; ++r)
        for (s32 c = 0; c < m_State.m_nPenWidth && cursor.nX + c < nWidth; ++c)
            WriteCell(CellOf(cursor.nX + c, cursor.nY + r), static_cast<u32>(r * m_State.m_nPenWidth + c), bShift);
    m_State.Ui().RedrawPanes();
}

// The press only remembers the start. Cells are written at the release, whether it comes here,
// from EndDrag's finish or from OnDragFrame.
void cStageTools::OnLine(const cMouseInput& in)
{
    if (in.eMsg == eMouseMsg::LDown) {
        m_State.m_LineStart = {m_State.m_Cursor.nX, m_State.m_Cursor.nY};
        m_State.m_bDrag = 1;
    } else if (in.eMsg == eMouseMsg::LUp && m_State.m_bDrag) {
        DrawLine(in.bShift);
    }
}

// Uses only the pen's first row: the pattern index is the column counter from WalkLine. Positions
// off the stage are skipped, not clamped.
void cStageTools::DrawLine(bool bShift)
{
    m_State.Ui().SetWaitCursor(true);
    m_State.SnapshotForEdit(bShift);
    const cCellPoint target = {m_State.m_Cursor.nX, m_State.m_Cursor.nY};
    WalkLine(m_State.m_LineStart, target, m_State.m_nPenWidth, [&](s32 x, s32 y, s32 c) {
        if (IsOnStage(x, y)) WriteCell(CellOf(x, y), static_cast<u32>(c), bShift);
    });
    m_State.m_Undo.Seal();
    m_State.Ui().RedrawPanes();
    m_State.m_bDrag = 0;
    m_State.Ui().SetWaitCursor(false);
}

// Moves only update the size kept in state. FillRect computes it again, because the release's
// cursor may differ from the last move's.
void cStageTools::OnRect(const cMouseInput& in)
{
    cEditState& s = m_State;
    if (in.eMsg == eMouseMsg::LDown) {
        s.m_RectStart = {s.m_Cursor.nX, s.m_Cursor.nY};
        s.m_bDrag = 1;
    } else if (in.eMsg == eMouseMsg::Move && in.bLeftHeld && s.m_bDrag) {
        s.m_nRectWidth = std::abs(s.m_Cursor.nX - s.m_RectStart.nX) + 1;
        s.m_nRectHeight = std::abs(s.m_Cursor.nY - s.m_RectStart.nY) + 1;
    } else if (in.eMsg == eMouseMsg::LUp && s.m_bDrag) {
        FillRect(in.bShift);
    }
}

// The pen's pattern tiled over the rectangle from its smaller corner.
void cStageTools::FillRect(bool bShift)
{
    cEditState& s = m_State;
    s.Ui().SetWaitCursor(true);
    s.SnapshotForEdit(bShift);
    const cCellPoint from = {std::min(s.m_RectStart.nX, s.m_Cursor.nX), std::min(s.m_RectStart.nY, s.m_Cursor.nY)};
    s.m_nRectWidth = std::abs(s.m_Cursor.nX - s.m_RectStart.nX) + 1;
    s.m_nRectHeight = std::abs(s.m_Cursor.nY - s.m_RectStart.nY) + 1;
    // The stored start becomes the top-left corner, so it and the stored size describe the filled
    // rectangle.
    s.m_RectStart = from;
    const s32 nWidth = static_cast<s32>(m_Stage.m_dwWidth), nHeight = static_cast<s32>(m_Stage.m_dwHeight);
    s32 pr = 0;
    for (s32 i = 0; i < s.m_nRectHeight && from.nY + i < nHeight; ++i) {
        s32 pc = 0;
        for (s32 j = 0; j < s.m_nRectWidth && from.nX + j < nWidth; ++j) {
            WriteCell(CellOf(from.nX + j, from.nY + i), static_cast<u32>(pr * s.m_nPenWidth + pc), bShift);
            pc = (pc + 1) % s.m_nPenWidth;
        }
        // The pattern row advances once per rectangle row, while the column restarts on each row.
        pr = (pr + 1) % s.m_nPenHeight;
    }
    s.m_Undo.Seal();
    s.Ui().RedrawPanes();
    s.m_bDrag = 0;
    s.Ui().SetWaitCursor(false);
}

void cStageTools::OnFill(const cMouseInput& in)
{
    if (in.eMsg == eMouseMsg::LDown) Fill();
}

// Fills the 4-connected region of cells equal to the one under the cursor
// with the pen's pattern, aligned with the clicked cell: the cell (x, y)
// takes the pattern cell ((x - cx) mod width, (y - cy) mod height).
void cStageTools::Fill()
{
    m_State.Ui().SetWaitCursor(true);
    // A refused fill changes nothing, the undo history included.
    const bool bChara = m_State.m_nLayer == kLayerChara;
    // An empty chara pen returns before Record, so no history step is opened.
    if (bChara && m_State.m_vPenChara.empty()) {
        m_State.Ui().SetWaitCursor(false);
        return;
    }
    const std::vector<cEdChara>& pen = m_State.m_vPenChara;
    if (bChara && std::any_of(pen.begin(), pen.end(), [](const cEdChara& c) { return c.IsPlayer(); })) {
        m_State.Ui().SetWaitCursor(false);
        ErrorBox("プレイヤーキャラは塗りつぶしモードで配置できません！");
        return;
    }
    // Only the current layer is recorded and filled; shift does not spread a fill.
    m_State.Record(MaskOfLayer(m_State.m_nLayer));
    switch (m_State.m_nLayer) {
    case kLayerBlock:
        FloodLayer<cEdBlock>();
        break;
    case kLayerChara: {
        FloodLayer<cEdChara>();
        // Cells cleared to keep a single player go into the same step as the fill.
        cUndoWatch watch(m_State.m_Undo, m_Stage.m_vCharaGrid);
        m_Stage.KeepSinglePlayer(&watch);
        break;
    }
    default:
        FloodLayer<cEdItem>();
        break;
    }
    m_State.m_Undo.Seal();
    m_State.Ui().RedrawPanes();
    m_State.Ui().SetWaitCursor(false);
}

// The search is depth-first with an explicit stack and a visited mark per cell, so large regions
// need no recursion. Pattern cells align with the clicked cell. Example: a 2 x 1 pen clicked at
// (4, 0) gives (3, 0) pattern Wrap(-1, 2) = 1, (5, 0) pattern 1 and (6, 0) pattern 0.
template <class D>
void cStageTools::FloodLayer()
{
    const cEditCursor& cursor = m_State.m_Cursor;
    if (!IsOnStage(cursor.nX, cursor.nY)) return;
    std::vector<D>& grid = m_Stage.Grid<D>();
    const std::vector<D>& pen = m_State.Pen<D>();
    const s32 nPenWidth = std::max(m_State.m_nPenWidth, 1), nPenHeight = std::max(m_State.m_nPenHeight, 1);
    const s32 nWidth = static_cast<s32>(m_Stage.m_dwWidth), nHeight = static_cast<s32>(m_Stage.m_dwHeight);
    try {
        // A copy: the first write replaces the clicked cell, and later comparisons must still see
        // its old value.
        const D target = grid[CellOf(cursor.nX, cursor.nY)];
        std::vector<u8> visited(m_Stage.CellCount(), 0);
        std::vector<cCellPoint> todo{{cursor.nX, cursor.nY}};
        while (!todo.empty()) {
            const cCellPoint p = todo.back();
            todo.pop_back();
            const u32 dwCell = CellOf(p.nX, p.nY);
            // A cell can be pushed by several neighbours. The mark processes it once, even when
            // the pen writes a value equal to the target.
            if (visited[dwCell]) continue;
            visited[dwCell] = 1;
            if (!(grid[dwCell] == target)) continue;
            const size_t nPattern = static_cast<size_t>(Wrap(p.nY - cursor.nY, nPenHeight) * nPenWidth +
                                                        Wrap(p.nX - cursor.nX, nPenWidth));
            // A pen shorter than the pattern index leaves the cell unchanged, but the region still
            // spreads through it.
            if (nPattern < pen.size()) {
                m_State.m_Undo.Keep(grid, dwCell);
                grid[dwCell] = pen[nPattern];
                m_State.m_bStageModified = 1;
            }
            const cCellPoint next[4] = {{p.nX - 1, p.nY}, {p.nX + 1, p.nY}, {p.nX, p.nY - 1}, {p.nX, p.nY + 1}};
            for (const cCellPoint& n : next)
                if (n.nX >= 0 && n.nY >= 0 && n.nX < nWidth && n.nY < nHeight && !visited[CellOf(n.nX, n.nY)])
                    todo.push_back(n);
        }
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory();
    }
}

void cStageTools::OnParam(const cMouseInput& in)
{
    if (in.eMsg == eMouseMsg::LDown) m_State.Ui().OpenEntryAtCursor();
}

// A right press starts a pick at the cursor and clears the palette selection to -1. Moves resize
// the pick, and the release copies it into the pen.
void cStageTools::OnPick(const cMouseInput& in)
{
    cEditState& s = m_State;
    if (in.eMsg == eMouseMsg::RDown) {
        s.m_PickStart = {s.m_Cursor.nX, s.m_Cursor.nY};
        s.m_nCursorMode = kCursorPick;
        s.m_nSelIndex = -1;
        s.m_bDrag = 1;
        return;
    }
    // With no pick under way, other messages, left ones included, do nothing here.
    if (s.m_nCursorMode != kCursorPick || !s.m_bDrag) return;
    if (in.eMsg == eMouseMsg::Move) {
        s.m_nPenWidth = std::abs(s.m_Cursor.nX - s.m_PickStart.nX) + 1;
        s.m_nPenHeight = std::abs(s.m_Cursor.nY - s.m_PickStart.nY) + 1;
    } else if (in.eMsg == eMouseMsg::RUp) {
        CopyPickToPen(in.bShift);
        // With the right-click option at 1, a non-empty cell under the release cursor also becomes
        // the current layer's picked entry. It is marked valid, with no palette index (-1), and
        // not cut. An empty cell leaves the earlier picked entry.
        if (s.m_nRightClick == 1 && IsOnStage(s.m_Cursor.nX, s.m_Cursor.nY)) {
            const s32 nLayer = s.m_nLayer;
            const u32 dwCell = CellOf(s.m_Cursor.nX, s.m_Cursor.nY);
            auto pick = [&](auto& grid, auto& spPicked) {
                if (grid[dwCell].IsEmpty()) return;
                // The shared entry is built from the cell, so later grid edits do not change the
                // picked entry.
                spPicked = std::make_shared<std::decay_t<decltype(grid[dwCell])>>(grid[dwCell]);
                s.m_abPickValid[nLayer] = 1;
                s.m_anPickIndex[nLayer] = -1;
                s.m_abPickCut[nLayer] = 0;
            };
            if (nLayer == kLayerBlock) pick(m_Stage.m_vBlockGrid, s.m_spPickBlock);
            else if (nLayer == kLayerChara) pick(m_Stage.m_vCharaGrid, s.m_spPickChara);
            else pick(m_Stage.m_vItemGrid, s.m_spPickItem);
        }
        EndPick();
        s.Ui().RedrawPanes();
    }
}

void cStageTools::EndPick()
{
    m_State.m_nCursorMode = cEditState::CursorModeOf(m_State.m_nTool);
    m_State.m_bDrag = 0;
}

// The top-left corner of the pick rectangle, whichever way it was dragged.
cCellPoint cStageTools::PickOrigin() const
{
    const cEditState& s = m_State;
    return {std::min(s.m_PickStart.nX, s.m_Cursor.nX), std::min(s.m_PickStart.nY, s.m_Cursor.nY)};
}

// The size is taken from the start and the cursor, so a release with no move before it still gets
// a 1 x 1 pen. Without shift, only the current layer's pen is replaced; the other pens keep what
// they held.
void cStageTools::CopyPickToPen(bool bShift)
{
    cEditState& s = m_State;
    s.Ui().SetWaitCursor(true);
    const cCellPoint origin = PickOrigin();
    s.m_nPenWidth = std::abs(s.m_Cursor.nX - s.m_PickStart.nX) + 1;
    s.m_nPenHeight = std::abs(s.m_Cursor.nY - s.m_PickStart.nY) + 1;
    ForEachLayer(bShift, s.m_nLayer, [&](s32 nLayer) {
        if (nLayer == kLayerBlock) CopyLayerToPen<cEdBlock>(origin, s.m_nPenWidth, s.m_nPenHeight);
        else if (nLayer == kLayerChara) CopyLayerToPen<cEdChara>(origin, s.m_nPenWidth, s.m_nPenHeight);
        else CopyLayerToPen<cEdItem>(origin, s.m_nPenWidth, s.m_nPenHeight);
    });
    s.Ui().SetWaitCursor(false);
}

// The pen is first replaced by width * height empty cells, so the part past the stage's edge stays
// empty. Example: a 3-wide pick with 2 columns left on the stage gives an empty third column.
template <class D>
void cStageTools::CopyLayerToPen(cCellPoint origin, s32 nWidth, s32 nHeight)
{
    std::vector<D>& pen = m_State.Pen<D>();
    std::vector<D>(static_cast<size_t>(nWidth) * nHeight, EmptyCell<D>()).swap(pen);
    const std::vector<D>& grid = m_Stage.Grid<D>();
    for (s32 r = 0; r < nHeight && origin.nY + r < static_cast<s32>(m_Stage.m_dwHeight); ++r)
        for (s32 c = 0; c < nWidth && origin.nX + c < static_cast<s32>(m_Stage.m_dwWidth); ++c)
            pen[static_cast<size_t>(r) * nWidth + c] = grid[CellOf(origin.nX + c, origin.nY + r)];
}

// The pick's size is the pen's size, which the pick's moves or CopyPickToPen have set.
void cStageTools::ClearPick(bool bShift)
{
    const cCellPoint origin = PickOrigin();
    const s32 w = m_State.m_nPenWidth, h = m_State.m_nPenHeight;
    ForEachLayer(bShift, m_State.m_nLayer, [&](s32 nLayer) {
        if (nLayer == kLayerBlock) ClearCells<cEdBlock>(origin, w, h);
        else if (nLayer == kLayerChara) ClearCells<cEdChara>(origin, w, h);
        else ClearCells<cEdItem>(origin, w, h);
    });
}

template <class D>
void cStageTools::ClearCells(cCellPoint origin, s32 nWidth, s32 nHeight)
{
    std::vector<D>& grid = m_Stage.Grid<D>();
    for (s32 r = 0; r < nHeight && origin.nY + r < static_cast<s32>(m_Stage.m_dwHeight); ++r)
        for (s32 c = 0; c < nWidth && origin.nX + c < static_cast<s32>(m_Stage.m_dwWidth); ++c) {
            const u32 dwCell = CellOf(origin.nX + c, origin.nY + r);
            // A cell is kept into the open step only when it really changes.
            if (IsBlank(grid[dwCell])) continue;
            m_State.m_Undo.Keep(grid, dwCell);
            grid[dwCell] = EmptyCell<D>();
            m_State.m_bStageModified = 1;
        }
}

// Only charas flip, so without shift nothing changes on another layer. Empty charas are skipped,
// and so are charas whose facing group inherits (its flag, where the flags reach that far). Any
// nonzero facing becomes 0, and 0 becomes 1.
void cStageTools::FlipPick(bool bShift)
{
    if (!bShift && m_State.m_nLayer != kLayerChara) return;
    const cCellPoint origin = PickOrigin();
    std::vector<cEdChara>& grid = m_Stage.m_vCharaGrid;
    for (s32 r = 0; r < m_State.m_nPenHeight && origin.nY + r < static_cast<s32>(m_Stage.m_dwHeight); ++r)
        for (s32 c = 0; c < m_State.m_nPenWidth && origin.nX + c < static_cast<s32>(m_Stage.m_dwWidth); ++c) {
            const u32 dwCell = CellOf(origin.nX + c, origin.nY + r);
            const cEdChara& chara = grid[dwCell];
            const bool bInherited = chara.m_bbInherit.size() > kFacingGroup && chara.m_bbInherit[kFacingGroup];
            if (chara.IsEmpty() || bInherited) continue;
            m_State.m_Undo.Keep(grid, dwCell);
            grid[dwCell].m_cFaceRight = grid[dwCell].m_cFaceRight ? 0 : 1;
            m_State.m_bStageModified = 1;
        }
}

// Acts only in pick mode and returns false otherwise, leaving the key to others. Each edit key
// opens a step, edits, seals it and sets the modified flag, even when no cell changed. Delete and
// flip keep the pick going.
bool cStageTools::OnPickKey(u32 dwVirtualKey, bool bShift)
{
    cEditState& s = m_State;
    if (s.m_nCursorMode != kCursorPick) return false;
    switch (dwVirtualKey) {
    case kVkCut:
    case kVkCutPad:
        s.SnapshotForEdit(bShift);
        CopyPickToPen(bShift);
        ClearPick(bShift);
        // The pick ends here: the button's release does nothing more.
        EndPick();
        break;
    case kVkDelete:
    case kVkDeleteF2:
        s.SnapshotForEdit(bShift);
        ClearPick(bShift);
        break;
    case kVkFlip:
    case kVkFlipF3:
        s.SnapshotForEdit(bShift);
        FlipPick(bShift);
        break;
    default:
        return false;
    }
    s.m_Undo.Seal();
    s.m_bStageModified = 1;
    s.Ui().RedrawPanes();
    return true;
}

// Clears the whole stage on each masked layer as one history step. The flag is set even when every
// cell was already blank.
void cStageTools::ClearLayers(u32 dwMask)
{
    m_State.Record(dwMask);
    const cCellPoint origin = {0, 0};
    const s32 w = static_cast<s32>(m_Stage.m_dwWidth), h = static_cast<s32>(m_Stage.m_dwHeight);
    if (dwMask & kMaskBlock) ClearCells<cEdBlock>(origin, w, h);
    if (dwMask & kMaskChara) ClearCells<cEdChara>(origin, w, h);
    if (dwMask & kMaskItem) ClearCells<cEdItem>(origin, w, h);
    m_State.m_Undo.Seal();
    m_State.m_bStageModified = 1;
    m_State.Ui().RedrawPanes();
}

// Runs only for a drag while the mouse is outside the view; otherwise it returns false and leaves
// the input to OnMouse. The cursor follows at the view's edge. Pen, fill and parameter drags only
// move it.
bool cStageTools::OnDragFrame(const cFrameMouse& m, const cViewport& view)
{
    cEditState& s = m_State;
    if (!s.m_bDrag || view.Contains(m.nX, m.nY)) return false;
    UpdateCursor(m.nX, m.nY, view);
    const bool bPick = s.m_nCursorMode == kCursorPick;
    if (!bPick && s.m_nTool != kToolLine && s.m_nTool != kToolRect) return true;
    // A new press ends the drag; a release finishes it; a held button
    // extends it.
    const bool bPressed = bPick ? m.bRightPressed : m.bLeftPressed;
    const bool bReleased = bPick ? m.bRightReleased : m.bLeftReleased;
    const bool bHeld = bPick ? m.bRightHeld : m.bLeftHeld;
    if (bPressed || bReleased) {
        // The held press is dropped together with the drag.
        m_Press.Drop(bPick);
        EndDrag(bPick, !bPressed, m.bShift);
        return true;
    }
    if (!bHeld) return true;
    // A held button goes on as a message carrying the position, shift and the left button's state;
    // the rectangle grows or the pick resizes from it.
    cMouseInput in;
    in.nX = m.nX;
    in.nY = m.nY;
    in.bShift = m.bShift;
    in.bLeftHeld = m.bLeftHeld;
    if (bPick) OnPick(in);
    else OnTool(in);
    return true;
}

template <class D>
void cStageTools::WriteLayer(u32 dwCell, u32 dwPattern)
{
    const std::vector<D>& pen = m_State.Pen<D>();
    std::vector<D>& grid = m_Stage.Grid<D>();
    // A pattern past the pen's size, or a cell past the grid, leaves the cell as it is.
    if (dwPattern >= pen.size() || dwCell >= grid.size()) return;
    m_State.m_Undo.Keep(grid, dwCell);
    grid[dwCell] = pen[dwPattern];
    m_State.m_bStageModified = 1;
}

// Charas go through PlaceChara. The watch keeps into the open step any cell that it changes.
template <>
void cStageTools::WriteLayer<cEdChara>(u32 dwCell, u32 dwPattern)
{
    const std::vector<cEdChara>& pen = m_State.m_vPenChara;
    if (dwPattern >= pen.size() || dwCell >= m_Stage.m_vCharaGrid.size()) return;
    cUndoWatch watch(m_State.m_Undo, m_Stage.m_vCharaGrid);
    m_Stage.PlaceChara(dwCell, pen[dwPattern], &watch);
    m_State.m_bStageModified = 1;
}

// With shift, the same pattern index is written from each layer's own pen.
void cStageTools::WriteCell(u32 dwCell, u32 dwPattern, bool bShift)
{
    ForEachLayer(bShift, m_State.m_nLayer, [&](s32 nLayer) {
        if (nLayer == kLayerBlock) WriteLayer<cEdBlock>(dwCell, dwPattern);
        else if (nLayer == kLayerChara) WriteLayer<cEdChara>(dwCell, dwPattern);
        else WriteLayer<cEdItem>(dwCell, dwPattern);
    });
}

// The current layer comes first, then the others in a fixed order. The result is -1 off the stage
// or when no layer holds anything there. Example: on the item layer with only a block in the cell,
// item and chara are empty, so block is returned.
s32 cStageTools::EntryLayerAtCursor() const
{
    const cEditCursor& cursor = m_State.m_Cursor;
    if (!IsOnStage(cursor.nX, cursor.nY)) return -1;
    const u32 dwCell = CellOf(cursor.nX, cursor.nY);
    auto holds = [&](s32 nLayer) {
        if (nLayer == kLayerBlock) return !m_Stage.m_vBlockGrid[dwCell].IsEmpty();
        if (nLayer == kLayerChara) return !m_Stage.m_vCharaGrid[dwCell].IsEmpty();
        return !m_Stage.m_vItemGrid[dwCell].IsEmpty();
    };
    static const s32 kOrder[kLayers][kLayers] = {
        {kLayerBlock, kLayerChara, kLayerItem},
        {kLayerChara, kLayerItem, kLayerBlock},
        {kLayerItem, kLayerChara, kLayerBlock},
    };
    // A layer number out of range is clamped to pick a row of the order.
    for (s32 nLayer : kOrder[std::clamp<s32>(m_State.m_nLayer, 0, kLayers - 1)])
        if (holds(nLayer)) return nLayer;
    return -1;
}
