/*
 * Keeps a list box's selection in step with a vector of records through a port. It tracks the
 * cursor, the anchor and, with multi-select, one flag per row; a row is a record index minus the
 * hidden front count, and an optional separator follows the data rows. Operations change the
 * records, then Changed or ChangedRow rewrites the texts (only the changed rows when few differ),
 * and RedrawList pushes the selection back and remembers it as the fallback for the next redraw.
 * User changes come back through OnSelChange. Command IDs and keys map to operations through
 * per-set tables, and act only while the box has focus.
 */
#include "controls/rules/list_sel.h"

#include <algorithm>

#include "app/host.h"
#include "app/str_util.h"

namespace {

// Command IDs of the four sets, main and sub-lists, in operation order.
struct cListSetRow {
    // Kind 0 rows fill slots 3 and 5, kind 1 rows slots 4 and 6.
    u32 dwKind;
    u32 dwSet;
    cListCommandIds accel;
    cListCommandIds popup;
};
// ListCommandSet looks rows up by kind and set; a 0 in a slot means that operation has no command
// in the set.
const cListSetRow kListSets[] = {
    {0, 1, {{40009, 40001, 40007, 40002, 0, 40008, 0}}, {{40038, 40039, 40040, 0, 0, 40041, 0}}},
    {0, 2, {{40019, 40012, 40017, 40013, 0, 40018, 0}}, {{40103, 40104, 40105, 0, 0, 40113, 0}}},
    {0, 3, {{40029, 40022, 40027, 40023, 0, 40028, 0}}, {{40108, 40109, 40110, 0, 0, 40114, 0}}},
    {0, 4, {{40098, 40091, 40096, 40092, 0, 40097, 0}}, {{40115, 40116, 40117, 0, 0, 40118, 0}}},
    {1, 1, {{40009, 40001, 40007, 0, 40033, 0, 40032}}, {{40038, 40039, 40040, 0, 40042, 0, 40043}}},
    {1, 2, {{40019, 40012, 40017, 0, 40034, 0, 40035}}, {{40103, 40104, 40105, 0, 40106, 0, 40107}}},
    {1, 3, {{40029, 40022, 40027, 0, 40036, 0, 40037}}, {{40108, 40109, 40110, 0, 40111, 0, 40112}}},
    {1, 4, {{40098, 40091, 40096, 0, 40101, 0, 40102}}, {{40115, 40116, 40117, 0, 40119, 0, 40120}}},
};

// The key of each operation: X, C, V, I, I, Delete, Delete.
const u32 kOpKeys[kListCommandOps] = {0x58, 0x43, 0x56, 0x49, 0x49, 0x2E, 0x2E};
// The one key that ListKeyCommands accepts without Ctrl held.
constexpr u32 kVkDeleteKey = 0x2E;

// The list box of a list that isn't attached: no rows, no focus.
class cNoListBox : public cListBoxPort {
public:
    int LbGetCount() override { return 0; }
    void LbResetContent() override {}
    void LbAddString(const std::string&) override {}
    int LbGetCurSel() override { return -1; }
    int LbSetCurSel(int) override { return -1; }
    bool LbGetSel(int) override { return false; }
    int LbSetSel(bool, int) override { return -1; }
    int LbGetCaretIndex() override { return -1; }
    void LbSetCaretIndex(int) override {}
    int LbGetAnchorIndex() override { return -1; }
    void LbSetAnchorIndex(int) override {}
    int LbGetTopIndex() override { return 0; }
    void LbSetTopIndex(int) override {}
    void LbRedraw() override {}
    bool LbHasFocus() override { return false; }
};

// One shared instance serves every unattached list, so m_lpPort is never null and the methods
// below call it without checks.
cNoListBox s_NoListBox;

}  // namespace

// Copies the first row whose kind and set both match; with no match, the outputs are left as they
// were and false is returned.
bool ListCommandSet(u32 dwKind, u32 dwSet, cListCommandIds& accel, cListCommandIds& popup)
{
    for (const cListSetRow& row : kListSets) {
        if (row.dwKind != dwKind || row.dwSet != dwSet) continue;
        accel = row.accel;
        popup = row.popup;
        return true;
    }
    return false;
}

// The first set with the main and the sub-list's IDs merged.
cListCommandIds DefaultListAccelIds() { return {{40009, 40001, 40007, 40002, 40033, 40008, 40032}}; }
// Merged the same way: set 1's main popup row with its sub-list's slots 4 and 6; slot 3 has no
// popup command in either.
cListCommandIds DefaultListPopupIds() { return {{40038, 40039, 40040, 0, 40042, 40041, 40043}}; }

// Collects every nonzero ID whose slot key matches; letters need Ctrl held, Delete doesn't.
// Example: Delete without Ctrl on the default IDs yields 40008 and 40032 from slots 5 and 6.
std::vector<u16> ListKeyCommands(const cListCommandIds& accel, u32 dwKey, int bCtrlDown)
{
    std::vector<u16> ids;
    for (int i = 0; i < kListCommandOps; ++i) {
        if (!accel.aw[i] || kOpKeys[i] != dwKey) continue;
        if (dwKey != kVkDeleteKey && !bCtrlDown) continue;
        ids.push_back(accel.aw[i]);
    }
    return ids;
}

const std::string& ListSeparatorText()
{
    // A function-local static built on the first call, so the returned reference stays valid.
    static const std::string s_strSeparator(64, '-');
    return s_strSeparator;
}

void cListSel::BindBox(cListBoxPort* lpPort)
{
    // Null detaches the list. Dropping the shown texts keeps the next FillRows from diffing
    // against the old box's rows.
    m_lpPort = lpPort ? lpPort : &s_NoListBox;
    m_Shown.clear();
}

// Starts on the shared empty port and the merged default command IDs.
cListSel::cListSel() : m_lpPort(&s_NoListBox), m_AccelIds(DefaultListAccelIds()), m_PopupIds(DefaultListPopupIds()) {}

int cListSel::DataRows() const
{
    // Clamped at 0 when the vector holds no more than the hidden front records. Example: 5 records
    // with first index 2 give 3 rows.
    const int n = RecordCount() - static_cast<int>(m_nFirstIndex);
    return n < 0 ? 0 : n;
}

// Must run before StartSelection, which sizes the flags from these values.
void cListSel::BindFlags(u32 bMultiSelect, u32 bNumbering, s32 nMin, s32 nMax, u32 nFirstIndex, u32 bExtraRow,
                         u32 bAllowNoSel)
{
    m_bMultiSelect = bMultiSelect;
    m_bNumbering = bNumbering;
    m_nMinCount = nMin;
    m_nMaxCount = nMax;
    m_nFirstIndex = nFirstIndex;
    m_bExtraRow = bExtraRow;
    m_bAllowNoSel = bAllowNoSel;
    // A list that may lose its last record has nowhere else to put the cursor.
    if (nMin < 1 && !bExtraRow) m_bAllowNoSel = 1;
}

// Resets cursor, anchor and flags, and selects row 0 when there are records. Then it fills and
// redraws, so the box starts from a known state.
void cListSel::StartSelection()
{
    m_RowFlags.clear();
    m_SavedFlags.clear();
    if (m_bMultiSelect) m_RowFlags.assign(static_cast<size_t>(DataRows()) + m_bExtraRow, 0);
    m_nCursor = m_nAnchor = m_nPrevCursor = -1;
    m_nTopIndex = 0;
    if (RecordCount() > 0) SetCurSel(0, 1);
    FillRows();
    RedrawList();
}

int cListSel::SetCurSel(int nRow, int bRefresh)
{
    m_nCursor = nRow;
    // A -1 cursor becomes row 0 unless no selection is allowed.
    if (m_nCursor == -1 && !m_bAllowNoSel) m_nCursor = 0;
    // The unsigned compare sends -1 and any row past the data rows and the separator to -1.
    // Example: 3 data rows plus a separator make row 4 become -1.
    if (static_cast<u32>(m_nCursor) >= static_cast<u32>(DataRows()) + m_bExtraRow) m_nCursor = -1;
    if (bRefresh) LoadCur();
    if (!m_bMultiSelect) return m_lpPort->LbSetCurSel(m_nCursor);
    // With multi-select, a cursor outside the flags becomes the last row's index (-1 with no
    // flags); a row inside gets its flag set, and the other flags are kept.
    if (static_cast<u32>(m_nCursor) >= m_RowFlags.size()) m_nCursor = static_cast<int>(m_RowFlags.size()) - 1;
    else m_RowFlags[static_cast<size_t>(m_nCursor)] = 1;
    // Row -1 would select every row.
    const int nResult = m_nCursor >= 0 ? m_lpPort->LbSetSel(true, m_nCursor) : -1;
    m_lpPort->LbSetCaretIndex(m_nCursor);
    // m_nAnchor mirrors what was sent to the box, so ApplySelection can restore it after a refill.
    m_nAnchor = m_nCursor;
    m_lpPort->LbSetAnchorIndex(m_nCursor);
    return nResult;
}

int cListSel::SetSingleSel(int nRow, int bRefresh)
{
    // In multi-select, every flag and the box's caret and anchor are dropped before SetCurSel
    // flags the one row. The saved flags are only resized and keep their earlier values for
    // RedrawMultiFlags.
    if (m_bMultiSelect) {
        m_lpPort->LbSetCaretIndex(-1);
        m_lpPort->LbSetAnchorIndex(-1);
        // A flag for every row as the records are now: the owner may have
        // inserted or erased records itself.
        const size_t nRows = static_cast<size_t>(DataRows()) + m_bExtraRow;
        m_RowFlags.assign(nRows, 0);
        m_SavedFlags.resize(nRows, 0);
        ApplyFlags();
    }
    return SetCurSel(nRow, bRefresh);
}

int cListSel::SelectNext(int bRefresh)
{
    // In multi-select only the next row stays flagged; past the last row every flag stays clear.
    if (m_bMultiSelect) {
        ClearFlags();
        const size_t nNext = static_cast<size_t>(m_nCursor + 1);
        if (nNext < m_RowFlags.size()) m_RowFlags[nNext] = 1;
    }
    return SetCurSel(m_nCursor + 1, bRefresh);
}

int cListSel::SelectRow(int nRow)
{
    // The range check uses the box's own row count, so the separator row can be selected. The flag
    // vectors grow to that count first, so the index below is in range.
    const int nCount = m_lpPort->LbGetCount();
    if (nRow < 0 || nRow >= nCount) return 0;
    if (m_bMultiSelect) {
        m_lpPort->LbSetAnchorIndex(nRow);
        m_lpPort->LbSetCaretIndex(nRow);
        m_RowFlags.resize(static_cast<size_t>(nCount), 0);
        m_SavedFlags.resize(static_cast<size_t>(nCount), 0);
        if (m_RowFlags[static_cast<size_t>(nRow)]) {
            // A click inside a multiple selection keeps it.
            m_lpPort->LbSetSel(true, nRow);
        } else {
            // A click outside the selection makes that row the only flagged one.
            ClearFlags();
            m_RowFlags[static_cast<size_t>(nRow)] = 1;
            ApplyFlags();
        }
    } else {
        m_lpPort->LbSetCurSel(nRow);
    }
    // The cursor follows even onto the separator; LoadCur then leaves the edit record alone.
    m_nCursor = nRow;
    LoadCur();
    return 1;
}

int cListSel::GetCurSel()
{
    if (m_lpPort->LbGetCount() <= 0) return -1;
    if (!m_bMultiSelect) return m_lpPort->LbGetCurSel();
    // A caret on an unselected row reads as no selection.
    const int nCaret = m_lpPort->LbGetCaretIndex();
    if (nCaret >= 0 && static_cast<size_t>(nCaret) < m_RowFlags.size() && m_RowFlags[static_cast<size_t>(nCaret)])
        return nCaret;
    return -1;
}

// The data index of the cursor: the row plus the hidden front count, -1 for none or the separator.
// Example: first index 2 and row 0 give 2.
int cListSel::GetCurIndex()
{
    const int nRow = GetCurSel();
    if (nRow == -1 || IsExtraRow(nRow)) return -1;
    return nRow + static_cast<int>(m_nFirstIndex);
}

int cListSel::CountSelected() const
{
    return static_cast<int>(std::count_if(m_RowFlags.begin(), m_RowFlags.end(), [](u32 f) { return f != 0; }));
}

// Reads the selection back from the box after the user changed it. Single selection takes the
// current row. Multi-select copies each row's selected state into the flags and takes the caret
// and anchor.
int cListSel::OnSelChange()
{
    m_nTopIndex = m_lpPort->LbGetTopIndex();
    if (!m_bMultiSelect) {
        m_nCursor = GetCurSel();
    } else {
        const int nCount = m_lpPort->LbGetCount();
        m_RowFlags.resize(static_cast<size_t>(nCount < 0 ? 0 : nCount), 0);
        m_SavedFlags.resize(m_RowFlags.size(), 0);
        for (size_t r = 0; r < m_RowFlags.size(); ++r) m_RowFlags[r] = m_lpPort->LbGetSel(static_cast<int>(r)) ? 1 : 0;
        m_nCursor = m_lpPort->LbGetCaretIndex();
        m_nAnchor = m_lpPort->LbGetAnchorIndex();
        const bool bCursorFlagged =
            m_nCursor >= 0 && static_cast<size_t>(m_nCursor) < m_RowFlags.size() && m_RowFlags[static_cast<size_t>(m_nCursor)];
        // With an edit record, a caret on an unselected row moves to the first selected row, so
        // the record loaded is one of the selection.
        if (HasEditRecord() && !bCursorFlagged) {
            const auto it = std::find_if(m_RowFlags.begin(), m_RowFlags.end(), [](u32 f) { return f != 0; });
            if (it != m_RowFlags.end()) {
                m_nCursor = static_cast<int>(it - m_RowFlags.begin());
                m_lpPort->LbSetCaretIndex(m_nCursor);
                m_lpPort->LbSetAnchorIndex(m_nCursor);
            }
        }
    }
    // Returns 1 only when a data row is current; otherwise an edit record is reset to its empty
    // state.
    if (IsDataRow(m_nCursor)) {
        if (HasEditRecord()) LoadEditRecord(m_nCursor + static_cast<int>(m_nFirstIndex));
        FillRows();
        return 1;
    }
    if (!HasEditRecord()) return 0;
    LoadEmptyRecord();
    FillRows();
    return 0;
}

void cListSel::LoadCur()
{
    // Does nothing with no cursor, no edit record or the cursor on the separator.
    if (m_nCursor == -1 || !HasEditRecord() || IsExtraRow(m_nCursor)) return;
    LoadEditRecord(m_nCursor + static_cast<int>(m_nFirstIndex));
}

void cListSel::FillRow(int nDataIndex)
{
    const int nRow = nDataIndex - static_cast<int>(m_nFirstIndex);
    // Falls back to a full FillRows when the row isn't a data row or the box's count no longer
    // matches the records.
    if (!IsDataRow(nRow) || m_lpPort->LbGetCount() != DataRows() + static_cast<int>(m_bExtraRow)) {
        FillRows();
        return;
    }
    std::string strText;
    // The number width comes from the current row count, as in FillRows, so the padding of all
    // rows stays equal.
    ShownText(strText, nDataIndex, DigitCount(DataRows()));
    // If the box refuses the write, everything is refilled.
    if (!m_lpPort->LbSetRowText(nRow, strText)) {
        FillRows();
        return;
    }
    // m_Shown is updated only when it covers the row; when its size is off, the next FillRows sees
    // the mismatch and refills.
    if (static_cast<size_t>(nRow) < m_Shown.size()) m_Shown[static_cast<size_t>(nRow)] = strText;
}

void cListSel::ShownText(std::string& str, int nDataIndex, int nWidth)
{
    str.clear();
    RowText(str, nDataIndex);
    if (!m_bNumbering) return;
    std::string strNumber;
    // Numbers are 1-based over the data rows. Example: data index 4 with first index 2 is row 3,
    // shown as "03 " at width 2.
    IntToStrZeroPad(strNumber, nDataIndex - static_cast<int>(m_nFirstIndex) + 1, nWidth);
    strNumber += ' ';
    str.insert(0, strNumber);
}

std::vector<int> cListSel::ChangedRows(const std::vector<std::string>& rows, bool& bRefill)
{
    std::vector<int> changed;
    const int nCount = static_cast<int>(rows.size());
    // A change of the row count, here or in the box, forces a refill with no per-row list.
    bRefill = rows.size() != m_Shown.size() || m_lpPort->LbGetCount() != nCount;
    if (bRefill) return changed;
    for (int r = 0; r < nCount; ++r)
        if (rows[static_cast<size_t>(r)] != m_Shown[static_cast<size_t>(r)]) changed.push_back(r);
    // Each row written alone costs the list box a removal and an insertion:
    // beyond a quarter of the rows, a refill is cheaper.
    bRefill = changed.size() * 4 > rows.size();
    return changed;
}

// Stops at the first write the box refuses and returns false; the rows written before it are
// already recorded in m_Shown.
bool cListSel::WriteRows(const std::vector<std::string>& rows, const std::vector<int>& changed)
{
    for (int r : changed) {
        if (!m_lpPort->LbSetRowText(r, rows[static_cast<size_t>(r)])) return false;
        m_Shown[static_cast<size_t>(r)] = rows[static_cast<size_t>(r)];
    }
    return true;
}

void cListSel::FillRows()
{
    // Width 0 without numbering; ShownText ignores it then.
    const int nWidth = m_bNumbering ? DigitCount(DataRows()) : 0;
    std::vector<std::string> rows;
    rows.reserve(static_cast<size_t>(DataRows()) + m_bExtraRow);
    for (int i = static_cast<int>(m_nFirstIndex); i < RecordCount(); ++i) {
        rows.emplace_back();
        ShownText(rows.back(), i, nWidth);
    }
    if (m_bExtraRow) rows.push_back(ListSeparatorText());
    // Rows the list box shows already stay as they are; a list box whose
    // rows are as they were isn't touched.
    bool bRefill = true;
    const std::vector<int> changed = ChangedRows(rows, bRefill);
    // Nothing differs: only the selection is reapplied, without a begin and end of fill.
    if (!bRefill && changed.empty()) {
        ApplySelection();
        return;
    }
    // The begin and end of fill bracket every write, the fallback refill included.
    m_lpPort->LbBeginFill();
    if (bRefill || !WriteRows(rows, changed)) {
        m_lpPort->LbResetContent();
        for (const std::string& str : rows) m_lpPort->LbAddString(str);
        // m_Shown takes the new texts; rows isn't used after the swap.
        m_Shown.swap(rows);
    }
    ApplySelection();
    m_lpPort->LbEndFill();
}

// Restores the scroll position and the selection after rows were rewritten, from the state kept
// here.
void cListSel::ApplySelection()
{
    m_lpPort->LbSetTopIndex(m_nTopIndex);
    if (!m_bMultiSelect) {
        m_lpPort->LbSetCurSel(m_nCursor);
    } else {
        ApplyFlags();
        m_lpPort->LbSetCaretIndex(m_nCursor);
        m_lpPort->LbSetAnchorIndex(m_nAnchor);
    }
}

// Keeps a multi-select list from showing no selection. First, flags beyond the box's rows are cut.
// If none remain set, the saved flags and the previous cursor return when they still match in
// size; otherwise row 0 is flagged.
void cListSel::RedrawMultiFlags()
{
    const size_t nCount = static_cast<size_t>(std::max(m_lpPort->LbGetCount(), 0));
    // The trim can drop the only flagged rows; row 0 then takes over.
    if (m_RowFlags.size() > nCount) {
        m_RowFlags.resize(nCount);
        m_SavedFlags.resize(std::min(m_SavedFlags.size(), nCount));
        if (!AnyFlagSet()) {
            if (!m_RowFlags.empty()) m_RowFlags[0] = 1;
            m_nCursor = 0;
        }
    }
    if (AnyFlagSet()) return;
    // Equal sizes mean the saved flags still describe these rows.
    if (m_RowFlags.size() == m_SavedFlags.size()) {
        m_RowFlags = m_SavedFlags;
        m_nCursor = m_nPrevCursor;
        if (!AnyFlagSet() && !m_RowFlags.empty()) m_RowFlags[0] = 1;
    } else if (!m_RowFlags.empty()) {
        m_RowFlags[0] = 1;
        m_nCursor = 0;
    } else {
        m_RowFlags.assign(1, 1);
        m_nCursor = 0;
    }
    m_nAnchor = m_nCursor;
}

// The last step of every change: the selection is pushed to the box and recorded as the fallback
// for the next call.
void cListSel::RedrawList()
{
    if (m_bMultiSelect) {
        if (!m_bAllowNoSel) RedrawMultiFlags();
        ApplyFlags();
        m_lpPort->LbSetAnchorIndex(m_nAnchor);
        m_lpPort->LbSetCaretIndex(m_nCursor);
        m_lpPort->LbSetTopIndex(m_nTopIndex);
        // The flags just shown become the ones RedrawMultiFlags restores.
        m_SavedFlags = m_RowFlags;
    } else {
        const int nCount = m_lpPort->LbGetCount();
        // Without no-selection allowed, a lost cursor returns to the previous one, else to row 0;
        // with it allowed, a cursor past the rows is dropped.
        if (!m_bAllowNoSel) {
            if (m_nCursor == -1) m_nCursor = m_nPrevCursor;
            if (m_nCursor == -1 || m_nCursor >= nCount) m_nCursor = 0;
        } else if (m_nCursor >= nCount) {
            m_nCursor = -1;
        }
        m_lpPort->LbSetCurSel(m_nCursor);
        m_lpPort->LbSetTopIndex(m_nTopIndex);
    }
    m_nPrevCursor = m_nCursor;
    m_lpPort->LbRedraw();
}

int cListSel::RunCommand(const cListCommandIds& ids, u16 wId)
{
    // Acts only while this list box has focus, so IDs shared by a main list and its sub-list reach
    // the focused list alone.
    if (wId == 0 || !m_lpPort->LbHasFocus()) return 0;
    for (u32 i = 0; i < kListCommandOps; ++i)
        if (ids.aw[i] == wId) return RunOp(i) == 1 ? 1 : 0;
    return 0;
}

int cListSel::RunOp(u32 dwOp)
{
    switch (dwOp) {
    case kListCut: return Cut();
    case kListCopy: return Copy();
    case kListPaste: return Paste();
    case kListAdd: return AddNew();
    case kListInsert: return InsertNew();
    case kListClear: return ClearSel();
    // A Delete command acts on the current selection, every flagged row with multi-select.
    case kListDelete: return Delete(-1, 0);
    default: return 0;
    }
}

// Every refusal beeps and yields 0, which the operations return as it is.
int cListSel::Refuse()
{
    Host().Beep();
    return 0;
}

// Rows are refilled before the redraw, because RedrawList reads the box's new row count.
int cListSel::Changed()
{
    FillRows();
    RedrawList();
    return 1;
}

// The same as Changed, with only one row rewritten.
int cListSel::ChangedRow(int nDataIndex)
{
    FillRow(nDataIndex);
    RedrawList();
    return 1;
}

// Clears the flags in memory only; ApplyFlags sends them to the box.
void cListSel::ClearFlags() { std::fill(m_RowFlags.begin(), m_RowFlags.end(), 0); }

void cListSel::ApplyFlags()
{
    // Every row's flag, as one clearing and the flagged rows.
    m_lpPort->LbSetSel(false, -1);
    for (size_t r = 0; r < m_RowFlags.size(); ++r)
        if (m_RowFlags[r]) m_lpPort->LbSetSel(true, static_cast<int>(r));
}

bool cListSel::AnyFlagSet() const
{
    return std::any_of(m_RowFlags.begin(), m_RowFlags.end(), [](u32 f) { return f != 0; });
}
