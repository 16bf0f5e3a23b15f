#pragma once
// The working side of an entry data window, without a window: where the
// edited entry comes from (a placed entry, a stage or common palette entry,
// a project default), the copy of its palette list that stepping moves
// through, one working copy per page, and the write-back by source when the
// window's OK or Apply comes. The block, chara and item windows share it.
//
// Stepping moves through entries 1..n-1 of the list copy and wraps; entry 0
// is never reached, and a list of fewer than two entries doesn't step.
// Entries stepped through stay in the list copy until the write-back, which
// assigns the whole copy to the palette; nothing is written before it, so a
// Cancel leaves every source as it was.
#include <vector>

#include "app/types.h"
#include "data/common_palette.h"
#include "data/stage.h"
#include "stage_editor/engine/edit_state.h"
#include "stage_editor/engine/undo.h"

// The index after a step of -1 or +1, wrapped into 1..n-1; the index as it
// was when the list has fewer than two entries.
s32 WrapEntryIndex(s32 nIndex, s32 nStep, size_t nCount);

// A chara is edited with at least one flow.
inline void GiveOneFlow(cEdChara& chara)
{
    if (chara.m_vFlow.empty()) chara.m_vFlow.resize(1);
}
inline void GiveOneFlow(cEdBlock&) {}
inline void GiveOneFlow(cEdItem&) {}

namespace entry_edit_detail {
template <class D> D*& EditedPointer(cEditState& state);
template <> inline cEdBlock*& EditedPointer<cEdBlock>(cEditState& s) { return s.m_lpEditBlock; }
template <> inline cEdChara*& EditedPointer<cEdChara>(cEditState& s) { return s.m_lpEditChara; }
template <> inline cEdItem*& EditedPointer<cEdItem>(cEditState& s) { return s.m_lpEditItem; }

// Records an undo step of the chara layer when a stage rule first changes
// a cell, and keeps every cell it changes in it; the step is sealed with
// the watch.
class cUndoStepWatch : public cCellWatch {
public:
    cUndoStepWatch(cEditState& state, const std::vector<cEdChara>& grid) : m_State(state), m_Grid(grid) {}
    ~cUndoStepWatch() override
    {
        if (m_bRecorded) m_State.m_Undo.Seal();
    }
    cUndoStepWatch(const cUndoStepWatch&) = delete;
    cUndoStepWatch& operator=(const cUndoStepWatch&) = delete;
    void BeforeCharaChange(u32 dwCell) override
    {
        if (!m_bAsked) m_bRecorded = m_State.Record(kMaskChara);
        m_bAsked = true;
        if (m_bRecorded) m_State.m_Undo.Keep(m_Grid, dwCell);
    }

private:
    cEditState& m_State;
    const std::vector<cEdChara>& m_Grid;
    bool m_bAsked = false;
    bool m_bRecorded = false;
};

// The stage's entries re-inherit from the changed palette list; true when
// one of them changed.
inline bool RefreshInherit(cStage& stage, cEditState&, bool bStageSide, const cEdBlock*)
{
    return bStageSide ? stage.RefreshStageInheritBlocks() : stage.RefreshCommonInheritBlocks();
}
inline bool RefreshInherit(cStage& stage, cEditState& state, bool bStageSide, const cEdChara*)
{
    const bool bChanged = bStageSide ? stage.RefreshStageInheritCharas() : stage.RefreshCommonInheritCharas();
    // Placed charas that inherit their control may have become players:
    // the stage keeps one, and the players it clears are an undo step.
    cUndoStepWatch watch(state, stage.m_vCharaGrid);
    stage.KeepSinglePlayer(&watch);
    return bChanged;
}
inline bool RefreshInherit(cStage& stage, cEditState&, bool bStageSide, const cEdItem*)
{
    return bStageSide ? stage.RefreshStageInheritItems() : stage.RefreshCommonInheritItems();
}
}  // namespace entry_edit_detail

template <class D>
class cEntryEdit {
public:
    // Takes the source from the edit state as the opener set it: the kind,
    // the palette index and the edited entry. Every page's copy is loaded
    // from the entry (with one flow for a chara).
    cEntryEdit(cEditState& state, cStage& stage, cCommonPalette& common, size_t nPages)
        : m_State(state), m_Stage(stage), m_Common(common), m_nKind(state.m_nEntryEditMode)
    {
        if (m_nKind == kEditStagePalette) m_vList = stage.m_Palette.List<D>();
        else if (m_nKind == kEditCommonPalette) m_vList = common.m_Lists.List<D>();
        const D* lpSource = Edited();
        m_vPages.assign(nPages < 1 ? 1 : nPages, lpSource ? *lpSource : D());
        for (D& page : m_vPages) GiveOneFlow(page);
    }
    ~cEntryEdit()
    {
        // The edit state keeps no pointer into the list copy.
        D*& lpEdited = entry_edit_detail::EditedPointer<D>(m_State);
        if (!m_vList.empty() && lpEdited >= m_vList.data() && lpEdited < m_vList.data() + m_vList.size())
            lpEdited = nullptr;
    }
    cEntryEdit(const cEntryEdit&) = delete;
    cEntryEdit& operator=(const cEntryEdit&) = delete;

    s32 Kind() const { return m_nKind; }
    bool IsPalette() const { return m_nKind == kEditStagePalette || m_nKind == kEditCommonPalette; }
    s32 Index() const { return m_State.m_nPaletteIndex; }
    D* Edited() const { return entry_edit_detail::EditedPointer<D>(m_State); }
    size_t PageCount() const { return m_vPages.size(); }
    // A page's working copy; its address stays for the model's life.
    D& Page(size_t n) { return m_vPages[n < m_vPages.size() ? n : 0]; }
    const std::vector<D>& List() const { return m_vList; }

    // The source page's copy into every other page's (one flow first).
    void Share(size_t nSource)
    {
        D& source = Page(nSource);
        GiveOneFlow(source);
        for (size_t i = 0; i < m_vPages.size(); ++i)
            if (i != nSource) m_vPages[i] = source;
    }

    // The page's copy goes into the list copy, the index moves and the page
    // takes the entry stepped to; the other pages receive it when the page
    // is left. False (nothing changes) where there is no stepping.
    bool Step(size_t nPage, s32 nStep)
    {
        if (!IsPalette()) return false;
        const s32 nIndex = Index();
        const s32 nNext = WrapEntryIndex(nIndex, nStep, m_vList.size());
        if (nNext == nIndex || nIndex < 0 || static_cast<size_t>(nIndex) >= m_vList.size()) return false;
        m_vList[static_cast<size_t>(nIndex)] = Page(nPage);
        m_State.m_nPaletteIndex = nNext;
        D& entry = m_vList[static_cast<size_t>(nNext)];
        entry_edit_detail::EditedPointer<D>(m_State) = &entry;
        Page(nPage) = entry;
        GiveOneFlow(Page(nPage));
        return true;
    }

    // The working copy written back to its source: a placed entry after an
    // undo snapshot of its layer, a palette's whole list with its
    // inheritance re-applied over the stage (the players the one-player
    // rule then clears are an undo step), or a project default. The side's
    // modified flag is set (a default sets none), and the stage's when one
    // of its entries took new values.
    void WriteBack(const D& work)
    {
        using entry_edit_detail::RefreshInherit;
        switch (m_nKind) {
        case kEditPlaced:
            if (D* lpPlaced = Edited()) {
                m_State.Record(LayerMask<D>());
                std::vector<D>& grid = m_Stage.Grid<D>();
                if (lpPlaced >= grid.data() && lpPlaced < grid.data() + grid.size())
                    m_State.m_Undo.Keep(grid, static_cast<u32>(lpPlaced - grid.data()));
                *lpPlaced = work;
                m_State.m_Undo.Seal();
                m_State.m_bStageModified = 1;
            }
            break;
        case kEditStagePalette:
        case kEditCommonPalette: {
            const bool bStage = m_nKind == kEditStagePalette;
            const s32 nIndex = Index();
            if (nIndex >= 0 && static_cast<size_t>(nIndex) < m_vList.size()) m_vList[static_cast<size_t>(nIndex)] = work;
            (bStage ? m_Stage.m_Palette : m_Common.m_Lists).List<D>() = m_vList;
            const bool bStageChanged = RefreshInherit(m_Stage, m_State, bStage, static_cast<const D*>(nullptr));
            (bStage ? m_State.m_bStageModified : m_State.m_bCommonModified) = 1;
            // A common entry the stage inherits from changes the stage too.
            if (bStageChanged) m_State.m_bStageModified = 1;
            break;
        }
        default:
            if (D* lpDefault = Edited()) *lpDefault = work;
            break;
        }
    }

private:
    cEditState& m_State;
    cStage& m_Stage;
    cCommonPalette& m_Common;
    s32 m_nKind;
    std::vector<D> m_vList;
    std::vector<D> m_vPages;
};
