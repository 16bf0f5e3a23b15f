#include "stage_editor/stage_refresh.h"

#include "data/project_data.h"
#include "stage_editor/engine/edit_state.h"

namespace {

// The open stage's passes: a common palette list refreshes the entries that
// inherit from the common palette (and from the stage palette after them),
// a stage palette list those that inherit from the stage palette. A stage
// entry that took new values marks the stage modified.
void RefreshOpenStage(u32 bStage, u32 dwKind)
{
    bool bChanged;
    switch (dwKind) {
    case 0:
        bChanged = bStage ? g_Stage.RefreshStageInheritBlocks() : g_Stage.RefreshCommonInheritBlocks();
        break;
    case 1:
        bChanged = bStage ? g_Stage.RefreshStageInheritCharas() : g_Stage.RefreshCommonInheritCharas();
        break;
    default:
        bChanged = bStage ? g_Stage.RefreshStageInheritItems() : g_Stage.RefreshCommonInheritItems();
        break;
    }
    if (bChanged) g_EditState.m_bStageModified = 1;
}

tStageInheritRefresh& Refresh()
{
    static tStageInheritRefresh s_Refresh = RefreshOpenStage;
    return s_Refresh;
}

}  // namespace

void RefreshStageInheritance(u32 bStage, u32 dwKind)
{
    if (Refresh()) Refresh()(bStage, dwKind);
}

void SetStageInheritRefresh(tStageInheritRefresh refresh) { Refresh() = refresh ? std::move(refresh) : RefreshOpenStage; }
