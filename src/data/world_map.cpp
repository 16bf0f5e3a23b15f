/*
 * Describes how each world record's fields are stored, and reads and writes the world map with its
 * chip table, cell grid, events and templates. The grid keeps rows a power of two apart, so cell
 * (x, y) sits at (y << m_dwPitchShift) + x and SetSize, HasConsistentGrid, IsValid and Validate
 * all depend on width, pitch, shift and grid length agreeing. Load rejects a grid that disagrees,
 * then Validate repairs the rest, while Save writes a repaired copy without touching the map. The
 * event helpers find events by cell and hand out world numbers not yet used by other events.
 */
#include "data/world_map.h"

#include <algorithm>

#include "app/fatal.h"
#include "data/serial.h"

namespace {

// Version 209 added the minimum total score to the pages, 758 the variable
// change; files older than 812 had no chip table of their own.
constexpr u32 kMinScoreFrom = 209;
constexpr u32 kChangeVarFrom = 758;
constexpr u32 kChipTableFrom = 812;

// The chip table that files older than 812 get: five walls, five roads.
constexpr u32 kOldChips = 10;
constexpr u32 kOldWallChips = 5;

constexpr u32 kDefaultWidth = 20;
constexpr u32 kDefaultHeight = 15;

}  // namespace

const cFieldTable& cEdWorldChip::FieldTable()
{
    // Built once, on the first call, and shared by every chip record afterwards.
    static const cFieldTable s_Table{
        Field<&cEdWorldChip::m_dwNumber>(),
        Field<&cEdWorldChip::m_bNotPassable>(),
        Field<&cEdWorldChip::m_dwGraphic>(),
        Field<&cEdWorldChip::m_strName>(),
        Field<&cEdWorldChip::m_strNote>(),
    };
    return s_Table;
}

const cFieldTable& cWorldPage::FieldTable()
{
    // The page type is limited to world through wall and both world numbers to 0 to 999; entries
    // marked From take part only from that file version on.
    static const cFieldTable s_Table{
        Field<&cWorldPage::m_dwType>().Range({kTypeWorld, kTypeWall}),
        Field<&cWorldPage::m_dwGraphic>(),
        Field<&cWorldPage::m_dwWorldNo>().Range({0, kMaxWorldNo}),
        Field<&cWorldPage::m_bPassWithoutClear>(),
        Field<&cWorldPage::m_bPlayAfterClear>(),
        Field<&cWorldPage::m_dwClearAction>(),
        Field<&cWorldPage::m_dwAppearWorld>().Range({0, kMaxWorldNo}),
        Field<&cWorldPage::m_dwCondVar>(),
        Field<&cWorldPage::m_nCondValue>(),
        Field<&cWorldPage::m_dwCondCompare>(),
        Field<&cWorldPage::m_nMinTotalScore>().From(kMinScoreFrom),
        Field<&cWorldPage::m_bChangeVar>().From(kChangeVarFrom),
        Field<&cWorldPage::m_dwChangeVarNo>().From(kChangeVarFrom),
        Field<&cWorldPage::m_nChangeValue>().From(kChangeVarFrom),
        Field<&cWorldPage::m_strWorldName>(),
        Field<&cWorldPage::m_strStartStage>(),
    };
    return s_Table;
}

const cFieldTable& cWorldEvent::FieldTable()
{
    static const cFieldTable s_Table{
        Field<&cWorldEvent::m_dwX>(),
        Field<&cWorldEvent::m_dwY>(),
        Field<&cWorldEvent::m_strName>(),
    };
    return s_Table;
}

// The event's body comes before its page list, and a body that fails to load stops before the
// pages are read.
bool cWorldEvent::Load(cDataReader& file) { return LoadBody(file) && LoadRecordList(m_vPage, file); }

void cWorldEvent::Save(cDataWriter& file) const
{
    SaveBody(file);
    SaveRecordList(m_vPage, file);
}

const cFieldTable& cWorldMap::FieldTable()
{
    static const cFieldTable s_Table{
        Field<&cWorldMap::m_dwWidth>(),       Field<&cWorldMap::m_dwHeight>(),
        Field<&cWorldMap::m_dwPitch>(),       Field<&cWorldMap::m_dwPitchShift>(),
        Field<&cWorldMap::m_dwInitX>(),       Field<&cWorldMap::m_dwInitY>(),
        Field<&cWorldMap::m_dwBackColor>(),   Field<&cWorldMap::m_bUseBackImage>(),
        Field<&cWorldMap::m_strName>(),       Field<&cWorldMap::m_strBackImage>(),
    };
    return s_Table;
}

void cWorldMap::SetDefaults()
{
    Clear();
    m_vChip.clear();
    m_vCell.clear();
    m_strName = "ワールド";
    m_dwInitX = 9;
    m_dwInitY = 7;
    m_dwBackColor = 16;
    m_bUseBackImage = 0;
    // The grid is empty here, so SetSize has nothing to copy: width 20 gives shift 5 and pitch 32,
    // so 32 x 15 = 480 cells, all chip 0.
    SetSize(kDefaultWidth, kDefaultHeight);
    m_vEvent.clear();
    m_vTemplate.assign(1, cWorldEvent("デフォルト"));
}

u32 cWorldMap::CalcPitchShift(u32 dwWidth)
{
    u32 dwShift = 0;
    // Counts halvings of width - 1: width 20 gives 19, 9, 4, 2, 1 and then 0, so shift 5 and pitch
    // 32. Width 32 also gives 5, width 33 gives 6, and width 1 gives 0, which is pitch 1.
    for (u32 n = dwWidth > 0 ? dwWidth - 1 : 0; n > 0; n /= 2) ++dwShift;
    return dwShift;
}

bool cWorldMap::HasConsistentGrid() const
{
    if (m_dwWidth < 1 || m_dwHeight < 1) return false;
    const u32 dwShift = CalcPitchShift(m_dwWidth);
    // The shift is checked below 32 before 1u << dwShift is formed, since a shift of 32 or more is
    // undefined for a 32-bit value.
    if (m_dwPitchShift != dwShift || dwShift >= 32 || m_dwPitch != (1u << dwShift)) return false;
    // The product is taken in 64 bits so a large pitch times height cannot wrap around and match a
    // short grid.
    return m_vCell.size() == static_cast<u64>(m_dwPitch) * m_dwHeight;
}

bool cWorldMap::Load(cDataReader& file)
{
    if (!LoadBody(file)) return false;
    // The sections come in a fixed order (chip table, grid, events, templates), and the first one
    // that fails ends the load.
    if (!LoadRecordList(m_vChip, file) || !LoadIntVector(m_vCell, file) || !LoadRecordList(m_vEvent, file) ||
        !LoadRecordList(m_vTemplate, file))
        return false;
    // A grid that doesn't fit its own size would be read and written out of
    // range by every window that draws it.
    if (!HasConsistentGrid()) {
        file.MarkDamaged();
        return false;
    }
    // Nothing follows the templates in any version's file.
    if (!file.ExpectEnd()) return false;
    // Files from before the chip table get the ten default chips in place of the table just read.
    // They skip the IsValid check and are only repaired by Validate below.
    if (g_dwReadVersion < kChipTableFrom) SetOldDefaultChips();
    // Since the chip table is stored, every writer has written the map as
    // it validates: a start cell, chip or event outside it is damage.
    else if (!IsValid()) {
        file.MarkDamaged(eReadDamage::kOutOfRange);
        return false;
    }
    Validate();
    return file.Ok();
}

void cWorldMap::Save(cDataWriter& file) const
{
    // A copy is made only when the map is invalid, so a valid map is written straight from this
    // object.
    const cWorldMap* lpMap = this;
    cWorldMap validated;
    if (!IsValid()) {
        validated = *this;
        validated.Validate();
        lpMap = &validated;
    }
    lpMap->SaveBody(file);
    SaveRecordList(lpMap->m_vChip, file);
    SaveIntVector(lpMap->m_vCell, file);
    SaveRecordList(lpMap->m_vEvent, file);
    SaveRecordList(lpMap->m_vTemplate, file);
}

void cWorldMap::SetOldDefaultChips()
{
    m_vChip.assign(kOldChips, cEdWorldChip());
    for (u32 i = 0; i < kOldChips; ++i) {
        cEdWorldChip& chip = m_vChip[i];
        chip.m_dwNumber = i;
        chip.m_dwGraphic = i;
        chip.m_bNotPassable = i < kOldWallChips ? 1 : 0;
        chip.m_strName = i < kOldWallChips ? "移動不可" : "移動可";
    }
}

u32 cWorldMap::SetSize(u32 dwWidth, u32 dwHeight)
{
    if (dwWidth == 0 || dwHeight == 0) {
        DebugMesBox("SetSize()で 0 を指定しました！");
        return 0;
    }
    std::vector<u32> vOld;
    const u32 dwOldWidth = m_dwWidth, dwOldHeight = m_dwHeight, dwOldShift = m_dwPitchShift;
    // Decided before the swap below empties m_vCell. Only a grid that matched its old size is
    // copied back.
    const bool bKeep = !m_vCell.empty() && HasConsistentGrid();
    if (!m_vCell.empty()) {
        DebugMesBox("nBeforeWidth = %d,nBeforePitch = %d,nBeforePitch_Shift = %d", static_cast<int>(m_dwWidth),
                    static_cast<int>(m_dwPitch), static_cast<int>(m_dwPitchShift));
        vOld.swap(m_vCell);
    }
    m_dwWidth = dwWidth;
    m_dwHeight = dwHeight;
    m_dwPitchShift = CalcPitchShift(dwWidth);
    m_dwPitch = 1u << m_dwPitchShift;
    // Every cell starts as chip 0, including the padding columns between width and pitch.
    m_vCell.assign(static_cast<size_t>(m_dwPitch) * dwHeight, 0);
    if (!bKeep) return 1;
    // Only the overlap survives: going from 20 x 15 to 10 x 10 copies columns 0 to 9 of rows 0 to
    // 9, each read at the old shift 5 and written at the new shift 4.
    const u32 w = std::min(dwOldWidth, dwWidth), h = std::min(dwOldHeight, dwHeight);
    for (u32 y = 0; y < h; ++y)
        for (u32 x = 0; x < w; ++x) Cell(x, y) = vOld[(static_cast<size_t>(y) << dwOldShift) + x];
    return 1;
}

bool cWorldMap::IsValid() const
{
    if (!HasConsistentGrid() || m_dwInitX >= m_dwWidth || m_dwInitY >= m_dwHeight) return false;
    for (u32 y = 0; y < m_dwHeight; ++y)
        for (u32 x = 0; x < m_dwWidth; ++x)
            if (Cell(x, y) != 0 && Cell(x, y) >= m_vChip.size()) return false;
    for (const cWorldEvent& ev : m_vEvent)
        if (ev.m_dwX >= m_dwWidth || ev.m_dwY >= m_dwHeight) return false;
    return true;
}

void cWorldMap::Validate()
{
    // Only a map changed behind SetSize's back can be out of shape: rebuild
    // its grid around the size it claims.
    if (!HasConsistentGrid()) {
        // A zero side becomes 1 so that SetSize does not refuse it. Clearing m_vCell first means
        // no old cells are copied.
        const u32 dwWidth = std::max(m_dwWidth, 1u), dwHeight = std::max(m_dwHeight, 1u);
        m_vCell.clear();
        SetSize(dwWidth, dwHeight);
    }
    // After the rebuild above both sides are at least 1, so width - 1 and height - 1 cannot wrap
    // below zero.
    if (m_dwInitX >= m_dwWidth) m_dwInitX = m_dwWidth - 1;
    if (m_dwInitY >= m_dwHeight) m_dwInitY = m_dwHeight - 1;
    for (u32 y = 0; y < m_dwHeight; ++y)
        for (u32 x = 0; x < m_dwWidth; ++x)
            if (Cell(x, y) >= m_vChip.size()) Cell(x, y) = 0;
    m_vEvent.erase(std::remove_if(m_vEvent.begin(), m_vEvent.end(),
                                  [&](const cWorldEvent& ev) { return ev.m_dwX >= m_dwWidth || ev.m_dwY >= m_dwHeight; }),
                   m_vEvent.end());
}

void cWorldMap::ClearChips() { std::fill(m_vCell.begin(), m_vCell.end(), 0u); }

s32 cWorldMap::FindEventAt(u32 x, u32 y) const
{
    for (size_t i = 0; i < m_vEvent.size(); ++i)
        if (m_vEvent[i].m_dwX == x && m_vEvent[i].m_dwY == y) return static_cast<s32>(i);
    return -1;
}

size_t cWorldMap::PlaceEvent(const cWorldEvent& ev, u32 x, u32 y)
{
    // A copy first: the event may be one of those the cell loses.
    cWorldEvent placed = ev;
    placed.m_dwX = x;
    placed.m_dwY = y;
    RemoveEventsAt(x, y);
    m_vEvent.push_back(std::move(placed));
    // The placed event always goes to the end of the vector, so its index is the last one and
    // earlier events after the removed ones shift down.
    return m_vEvent.size() - 1;
}

bool cWorldMap::RemoveEventsAt(u32 x, u32 y)
{
    const size_t nBefore = m_vEvent.size();
    m_vEvent.erase(std::remove_if(m_vEvent.begin(), m_vEvent.end(),
                                  [&](const cWorldEvent& ev) { return ev.m_dwX == x && ev.m_dwY == y; }),
                   m_vEvent.end());
    // The change in size tells whether any event stood on the cell, however many were removed.
    return m_vEvent.size() != nBefore;
}

bool cWorldMap::RemoveEvent(s32 nIndex)
{
    // A negative or too-large index changes nothing and returns false.
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_vEvent.size()) return false;
    m_vEvent.erase(m_vEvent.begin() + nIndex);
    return true;
}

u32 cWorldMap::NextWorldNumber(s32 nExcluded) const
{
    // Indexed by world number, so 1000 slots cover 0 to 999; numbers above 999 are skipped rather
    // than marked.
    std::vector<u8> taken(cWorldPage::kMaxWorldNo + 1, 0);
    for (size_t i = 0; i < m_vEvent.size(); ++i) {
        // The excluded event's own pages don't count, so an event being renumbered can keep the
        // number it already holds.
        if (static_cast<s32>(i) == nExcluded) continue;
        for (const cWorldPage& page : m_vEvent[i].m_vPage)
            if (page.m_dwType == cWorldPage::kTypeWorld && page.m_dwWorldNo <= cWorldPage::kMaxWorldNo)
                taken[page.m_dwWorldNo] = 1;
    }
    // The search starts at 1, so 0 comes back only when every number is taken: with 1, 2 and 4
    // taken it returns 3.
    for (u32 n = 1; n <= cWorldPage::kMaxWorldNo; ++n)
        if (!taken[n]) return n;
    return 0;
}

void cWorldMap::AssignWorldNumbers(cWorldEvent& ev, s32 nExcluded) const
{
    bool bFound = false;
    u32 dwNumber = 0;
    for (cWorldPage& page : ev.m_vPage) {
        if (page.m_dwType != cWorldPage::kTypeWorld) continue;
        // The number is found once, at the first world page, and every later world page of the
        // event gets the same value.
        if (!bFound) dwNumber = NextWorldNumber(nExcluded);
        bFound = true;
        page.m_dwWorldNo = dwNumber;
    }
}

void cWorldCursor::Reset()
{
    // m_lpCurrent points into m_vRecord, so it must be pointed again whenever the vector may
    // reallocate.
    m_vRecord.assign(1, tRecord{0, 0, 0, 0});
    m_lpCurrent = &m_vRecord[0];
    m_dwIndex = 0;
}
