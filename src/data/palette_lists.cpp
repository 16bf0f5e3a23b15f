/*
 * Applies each load, save, reset, check and flag-clearing step to the block, chara and item lists
 * in that order, through helpers picked per entry type by overloading.
 */
#include "data/palette_lists.h"

#include <algorithm>

namespace {

template <class D>
void ResetFirst(std::vector<D>& list)
{
    // An empty list has no entry 0 to reset.
    if (!list.empty()) ResetEntry(list[0]);
}

template <class D>
void ClearFlags(std::vector<D>& list)
{
    // Every entry's flags are zeroed in place, so each flag array keeps its length.
    for (D& entry : list) std::fill(entry.m_bbInherit.begin(), entry.m_bbInherit.end(), 0);
}

}  // namespace

bool cPaletteLists::Load(cDataReader& file)
{
    // The && stops at the first list that fails, so later lists are not read.
    return LoadRecordList(m_vBlock, file, kMinEntryBytes) && LoadRecordList(m_vChara, file, kMinEntryBytes) &&
           LoadRecordList(m_vItem, file, kMinEntryBytes);
}

void cPaletteLists::Save(cDataWriter& file) const
{
    // Same order as Load.
    SaveRecordList(m_vBlock, file);
    SaveRecordList(m_vChara, file);
    SaveRecordList(m_vItem, file);
}

void cPaletteLists::ResetEmptyEntries()
{
    ResetFirst(m_vBlock);
    ResetFirst(m_vChara);
    ResetFirst(m_vItem);
}

void cPaletteLists::ValidateFirst()
{
    ValidateEach(m_vBlock);
    ValidateEach(m_vChara);
    ValidateEach(m_vItem);
}

void cPaletteLists::ValidateSecond()
{
    ValidateRefsOfEach(m_vBlock);
    ValidateRefsOfEach(m_vChara);
    ValidateRefsOfEach(m_vItem);
}

void cPaletteLists::ValidateAll()
{
    ValidateEntries(m_vBlock);
    ValidateEntries(m_vChara);
    ValidateEntries(m_vItem);
}

void cPaletteLists::ClearInheritFlags()
{
    ClearFlags(m_vBlock);
    ClearFlags(m_vChara);
    ClearFlags(m_vItem);
}
