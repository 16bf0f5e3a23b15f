/*
 * Answers how many entries each palette list holds, through a provider that can be set or cleared;
 * with none set, every count is unknown and no index is bad. Entry types and a stage flag pick the
 * list an index is checked against.
 */
#include "data/palette_refs.h"

namespace {

class cNoPalettes : public cPaletteRefs {
public:
    u32 Count(ePaletteList) const override { return kUnknownCount; }
};

const cPaletteRefs* s_lpPaletteRefs = nullptr;

}  // namespace

const cPaletteRefs& PaletteRefs()
{
    static const cNoPalettes s_NoPalettes;
    return s_lpPaletteRefs ? *s_lpPaletteRefs : s_NoPalettes;
}

void SetPaletteRefs(const cPaletteRefs* lpRefs) { s_lpPaletteRefs = lpRefs; }

ePaletteList PaletteListOf(eEntryType eType, bool bStage)
{
    switch (eType) {
    case eEntryType::Block: return bStage ? ePaletteList::StageBlock : ePaletteList::CommonBlock;
    case eEntryType::Chara: return bStage ? ePaletteList::StageChara : ePaletteList::CommonChara;
    case eEntryType::Item: break;
    }
    // Item, and any value not named above, falls through to the item lists.
    return bStage ? ePaletteList::StageItem : ePaletteList::CommonItem;
}

bool IsBadPaletteRef(ePaletteList eList, u32 nIndex)
{
    const u32 nCount = PaletteRefs().Count(eList);
    // With a count of 4, index 4 is bad and 3 is not; an unknown count passes every index.
    return nCount != cPaletteRefs::kUnknownCount && nIndex >= nCount;
}

bool IsBadPaletteSource(eEntryType eType, u8 nKind, u32 nIndex)
{
    // Kind 2 checks the stage list and kind 1 the common list; any other kind is never bad.
    if (nKind != 1 && nKind != 2) return false;
    return IsBadPaletteRef(PaletteListOf(eType, nKind == 2), nIndex);
}
