/*
 * Edits the block, chara and item lists of the common palette (side 0) and the stage palette (any
 * other side) for the palette windows. It keeps the selection, pen and pick clipboard of the edit
 * state consistent with the lists. ForKind maps kind 0 to blocks, 1 to charas and any other value
 * to items, then calls the template for that entry type. RunCommand turns popup commands into cut,
 * copy, paste, insert and delete. After a command it refreshes the common inheritance, normalises
 * both palettes and picks the pen again. RunCommand never targets entry 0.
 */
#include "stage_editor/engine/palette_edit.h"

#include <algorithm>

#include "data/common_palette.h"
#include "data/inheritance.h"
#include "data/prj_option.h"
#include "data/stage.h"
#include "stage_editor/engine/edit_state.h"

namespace {

template <class D>
struct cKindTag {
    using type = D;
};

// Calls fn with a tag of the entry type of the kind.
template <class F>
void ForKind(u32 dwKind, F&& fn)
{
    switch (dwKind) {
    case 0: fn(cKindTag<cEdBlock>()); break;
    case 1: fn(cKindTag<cEdChara>()); break;
    default: fn(cKindTag<cEdItem>()); break;
    }
}

bool IsStage(u32 dwSide) { return dwSide != 0; }

}  // namespace

std::vector<cPopupItem> PopupItems(s32 nIndex, bool bPickValid, bool bPickCut)
{
    // Entry-specific commands need an entry above 0. Paste is disabled for a cut pick, which can
    // only be inserted. Appending a new entry is always available.
    const bool bEntry = nIndex > 0;
    return {
        {kPltEdit, bEntry},
        {kPltCut, bEntry},
        {kPltCopy, bEntry},
        {kPltPaste, bEntry && bPickValid && !bPickCut},
        {kPltInsertCopied, bEntry && bPickValid},
        {kPltAppendCopied, bPickValid},
        {kPltInsertNew, bEntry},
        {kPltDelete, bEntry},
        {kPltAppendNew, true},
    };
}

template <class D>
std::vector<D>& cPaletteEdit::List(u32 dwSide)
{
    return IsStage(dwSide) ? m_Stage.m_Palette.List<D>() : m_Common.m_Lists.List<D>();
}

size_t cPaletteEdit::Count(u32 dwSide, u32 dwKind) const
{
    size_t n = 0;
    ForKind(dwKind, [&](auto tag) {
        // The const_cast lets the non-const List be reused; only the size is read.
        n = const_cast<cPaletteEdit*>(this)->List<typename decltype(tag)::type>(dwSide).size();
    });
    return n;
}

bool cPaletteEdit::Select(u32 dwSide, u32 dwKind, s32 nIndex)
{
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= Count(dwSide, dwKind)) return false;
    m_State.m_nSelSide = static_cast<s32>(dwSide);
    m_State.m_nSelIndex = nIndex;
    PickPen(dwSide, dwKind);
    return true;
}

template <class D>
void cPaletteEdit::Pick(u32 dwSide)
{
    std::vector<D>& list = List<D>(dwSide);
    s32& nSel = m_State.m_nSelIndex;
    if (nSel < 0 || list.empty()) return;
    // A selection in range gives a pen copy of the entry whose inheritance points at the selected
    // index. The default used is stage-to-placed or common-to-placed, chosen by the selected side
    // (m_nSelSide), not by dwSide.
    if (static_cast<size_t>(nSel) < list.size()) {
        D pen = list[static_cast<size_t>(nSel)];
        const size_t nSet = m_State.m_nSelSide ? kInheritStageToPlaced : kInheritCommonToPlaced;
        SetInheritSource(pen, m_Options.DefaultInheritKind<D>(nSet), static_cast<u16>(nSel),
                         m_Options.DefaultInheritFlags<D>(nSet));
        m_State.Pen<D>().assign(1, pen);
    } else {
        // A selection past the end, as after a list shrank, falls back to entry 0. It is copied
        // unchanged and the selection becomes 0.
        nSel = 0;
        m_State.Pen<D>().assign(1, list[0]);
    }
    m_State.m_nPenWidth = m_State.m_nPenHeight = 1;
}

void cPaletteEdit::PickPen(u32 dwSide, u32 dwKind)
{
    ForKind(dwKind, [&](auto tag) { Pick<typename decltype(tag)::type>(dwSide); });
}

void cPaletteEdit::PickPenIfSelected(u32 dwSide, u32 dwKind)
{
    // The pen is picked again only when the palette windows' selected side is the side that
    // changed.
    if (m_State.m_nSelSide == static_cast<s32>(dwSide)) PickPen(dwSide, dwKind);
}

template <class D>
void cPaletteEdit::Clone(u32 dwSide, s32 nIndex)
{
    const std::vector<D>& list = List<D>(dwSide);
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= list.size()) return;
    m_State.Picked<D>() = std::make_shared<D>(list[static_cast<size_t>(nIndex)]);
}

void cPaletteEdit::CopyToClipboard(u32 dwSide, u32 dwKind, s32 nIndex, bool bCut)
{
    // Entry 0 and out-of-range indices are ignored and leave the pick state unchanged.
    if (nIndex <= 0 || static_cast<size_t>(nIndex) >= Count(dwSide, dwKind)) return;
    ForKind(dwKind, [&](auto tag) { Clone<typename decltype(tag)::type>(dwSide, nIndex); });
    m_State.m_abPickValid[dwKind] = 1;
    m_State.m_abPickCut[dwKind] = bCut ? 1 : 0;
    m_State.m_anPickIndex[dwKind] = nIndex;
    m_State.m_anPickSide[dwKind] = static_cast<s32>(dwSide);
}

template <class D>
void cPaletteEdit::Paste(u32 dwSide, s32 nIndex)
{
    std::vector<D>& list = List<D>(dwSide);
    const std::shared_ptr<D>& spPicked = m_State.Picked<D>();
    if (list.empty() || !spPicked || nIndex < 0) return;
    // The target is clamped to the last entry. Example: size 5 and index 9 paste into entry 4.
    const size_t i = std::min(static_cast<size_t>(nIndex), list.size() - 1);
    D& entry = list[i];
    entry = *spPicked;
    // A common entry inherits from nothing; a stage entry may inherit from
    // the common palette, not from its own.
    if (!IsStage(dwSide) || entry.m_cInheritKind == 2) entry.m_cInheritKind = 0;
}

void cPaletteEdit::PasteEntry(u32 dwSide, u32 dwKind, s32 nIndex)
{
    ForKind(dwKind, [&](auto tag) { Paste<typename decltype(tag)::type>(dwSide, nIndex); });
}

template <class D>
void cPaletteEdit::InsertNew(u32 dwSide, s32 nIndex)
{
    std::vector<D>& list = List<D>(dwSide);
    if (nIndex < 0) return;
    size_t i = static_cast<size_t>(nIndex);
    const D& def = m_Options.DefaultEntry<D>();
    // An index at or past the end appends. The index is then clamped to the new last entry for the
    // inheritance source.
    if (i >= list.size()) list.push_back(def);
    else list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), def);
    if (IsStage(dwSide)) {
        i = std::min(i, list.size() - 1);
        SetInheritSource(list[i], m_Options.DefaultInheritKind<D>(kInheritStage), static_cast<u16>(i),
                         m_Options.DefaultInheritFlags<D>(kInheritStage));
    }
    const size_t nKind = static_cast<size_t>(LayerOf<D>());
    // Keeps the pick naming the same entry. Example: pick at 3 on this side, insert at 2 or 3, and
    // the pick index becomes 4.
    if (m_State.m_abPickValid[nKind] && m_State.m_anPickSide[nKind] == static_cast<s32>(dwSide) &&
        static_cast<s64>(i) <= m_State.m_anPickIndex[nKind])
        ++m_State.m_anPickIndex[nKind];
}

void cPaletteEdit::InsertNewEntry(u32 dwSide, u32 dwKind, s32 nIndex)
{
    ForKind(dwKind, [&](auto tag) { InsertNew<typename decltype(tag)::type>(dwSide, nIndex); });
}

void cPaletteEdit::InsertCopiedEntry(u32 dwSide, u32 dwKind, s32 nIndex)
{
    if (!m_State.m_abPickValid[dwKind]) return;
    InsertNewEntry(dwSide, dwKind, nIndex);
    // The inserted default is overwritten by the picked copy at the same place. For an append
    // index, Paste's clamp makes that the new last entry.
    PasteEntry(dwSide, dwKind, nIndex);
    if (!m_State.m_abPickCut[dwKind]) return;
    // Cut and inserted: the source entry goes, where it now stands.
    DeleteEntry(static_cast<u32>(m_State.m_anPickSide[dwKind]), dwKind, m_State.m_anPickIndex[dwKind]);
    m_State.m_abPickValid[dwKind] = 0;
    m_State.m_abPickCut[dwKind] = 0;
}

template <class D>
void cPaletteEdit::Delete(u32 dwSide, s32 nIndex)
{
    std::vector<D>& list = List<D>(dwSide);
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= list.size()) return;
    // This does not guard entry 0 itself; DeleteEntry does.
    list.erase(list.begin() + nIndex);
}

void cPaletteEdit::DeleteEntry(u32 dwSide, u32 dwKind, s32 nIndex)
{
    if (nIndex <= 0) return;
    ForKind(dwKind, [&](auto tag) { Delete<typename decltype(tag)::type>(dwSide, nIndex); });
    const s32 nSide = static_cast<s32>(dwSide);
    // Deleting the picked entry drops the pick. Deleting an entry before it shifts the pick index
    // down by one.
    if (m_State.m_abPickValid[dwKind] && m_State.m_anPickSide[dwKind] == nSide) {
        s32& nPick = m_State.m_anPickIndex[dwKind];
        if (nIndex == nPick) {
            m_State.m_abPickValid[dwKind] = 0;
            m_State.m_abPickCut[dwKind] = 0;
        } else if (nIndex < nPick) {
            --nPick;
        }
    }
    s32& nSel = m_State.m_nSelIndex;
    // Example: with entry 5 selected, deleting 2 moves the selection to 4, and deleting 5 moves it
    // to 0. The pen then follows the new selection.
    if (nSel > 0 && m_State.m_nSelSide == nSide && nIndex <= nSel) {
        nSel = nIndex == nSel ? 0 : nSel - 1;
        PickPen(dwSide, dwKind);
    }
}

// A stage entry that takes new values from the common palette is a change
// of the stage: its save writes them, its close asks about them.
void cPaletteEdit::RefreshCommonInherit(u32 dwKind)
{
    bool bChanged;
    switch (dwKind) {
    case 0: bChanged = m_Stage.RefreshCommonInheritBlocks(); break;
    case 1: bChanged = m_Stage.RefreshCommonInheritCharas(); break;
    default: bChanged = m_Stage.RefreshCommonInheritItems(); break;
    }
    // The result of RefreshStageInherit is not used, so only this refresh sets the modified flag.
    if (bChanged) m_State.m_bStageModified = 1;
}

void cPaletteEdit::RefreshStageInherit(u32 dwKind)
{
    switch (dwKind) {
    case 0: m_Stage.RefreshStageInheritBlocks(); break;
    case 1: m_Stage.RefreshStageInheritCharas(); break;
    default: m_Stage.RefreshStageInheritItems(); break;
    }
}

void cPaletteEdit::Normalize()
{
    m_Common.EnsureMinimum();
    m_Stage.Normalize();
}

void cPaletteEdit::RunCommand(u32 dwSide, u32 dwKind, u16 wId)
{
    const s32 nSel = m_State.m_nSelIndex;
    const bool bPicked = m_State.m_abPickValid[dwKind] != 0;
    // The appends below clear this flag and leave the pen as it was.
    bool bPick = true;
    switch (wId) {
    case kPltCut:
    case kPltCopy:
        CopyToClipboard(dwSide, dwKind, nSel, wId == kPltCut);
        return;
    case kPltPaste:
        // A cut pick cannot be pasted over an entry; it can only be inserted.
        if (!bPicked || m_State.m_abPickCut[dwKind] || nSel <= 0) return;
        PasteEntry(dwSide, dwKind, nSel);
        break;
    case kPltInsertCopied:
        if (!bPicked || nSel <= 0) return;
        InsertCopiedEntry(dwSide, dwKind, nSel);
        break;
    case kPltAppendCopied:
        if (!bPicked) return;
        InsertCopiedEntry(dwSide, dwKind, kPltAppendIndex);
        bPick = false;
        break;
    case kPltInsertNew:
        if (nSel <= 0) return;
        InsertNewEntry(dwSide, dwKind, nSel);
        break;
    case kPltAppendNew:
        InsertNewEntry(dwSide, dwKind, kPltAppendIndex);
        bPick = false;
        break;
    case kPltDelete:
        if (nSel <= 0) return;
        DeleteEntry(dwSide, dwKind, nSel);
        break;
    default:
        return;
    }
    // Every command that gets here refreshes common inheritance for the kind, even when the stage
    // side was edited.
    RefreshCommonInherit(dwKind);
    Normalize();
    if (bPick) PickPen(dwSide, dwKind);
}

template <class D>
void cPaletteEdit::Resize(u32 dwSide, s32 nCount)
{
    std::vector<D>& list = List<D>(dwSide);
    const size_t nOld = list.size();
    const size_t nNew = static_cast<size_t>(nCount);
    // Grown entries copy the project default. On the stage side, each new entry inherits from the
    // entry of its own index.
    list.resize(nNew, m_Options.DefaultEntry<D>());
    if (!IsStage(dwSide)) return;
    for (size_t i = nOld; i < nNew; ++i)
        SetInheritSource(list[i], m_Options.DefaultInheritKind<D>(kInheritStage), static_cast<u16>(i),
                         m_Options.DefaultInheritFlags<D>(kInheritStage));
}

void cPaletteEdit::SetCount(u32 dwSide, u32 dwKind, s32 nCount)
{
    // Example: 0 becomes 2, so a list always keeps entry 0 and one more. The upper bound counts
    // entry 0 on top of kMaxPaletteCount.
    nCount = std::clamp(nCount, 2, kMaxPaletteCount + 1);
    ForKind(dwKind, [&](auto tag) { Resize<typename decltype(tag)::type>(dwSide, nCount); });
    if (IsStage(dwSide)) {
        RefreshStageInherit(dwKind);
        m_State.m_bStageModified = 1;
    } else {
        RefreshCommonInherit(dwKind);
        m_State.m_bCommonModified = 1;
    }
    // All picks are dropped, since shrinking may have removed a picked entry or moved it out of
    // range.
    m_State.ResetPick();
    Normalize();
    PickPenIfSelected(dwSide, dwKind);
}

void cPaletteEdit::AfterMove(u32 dwSide, u32 dwKind)
{
    // Does RunCommand's common refresh and normalising, but picks the pen again only when the
    // changed side is the selected one.
    RefreshCommonInherit(dwKind);
    Normalize();
    PickPenIfSelected(dwSide, dwKind);
}
