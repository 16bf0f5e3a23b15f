/*
 * Finds the stage editor window above a stage settings page.
 */
#include "stage_editor/stage_page.h"

#include "stage_editor/stage_edit_wnd.h"

// dynamic_cast gives null when there is no parent or the parent isn't the stage window.
cStageEditWnd* cStagePage::StageWnd() const { return dynamic_cast<cStageEditWnd*>(GetParentObject()); }
