/*
 * Asks before unsaved work is lost: first the stage, then the common palette. A step is skipped
 * when its modified flag is clear. When the data still matches what its file holds, the flag is
 * cleared without asking. Yes runs the caller's save step and No goes on; any other answer, or a
 * save that fails, stops the close.
 */
#include "stage_editor/engine/save_questions.h"

#include "app/fatal.h"
#include "app/host.h"

namespace {

const char* const kTitle = "保存確認";

// Yes saves and clears the flag; a failed save counts as a cancel.
bool AskAndSave(tWnd hOwner, u32& bModified, const char* lpText, const tSaveStep& save)
{
    switch (ShowMessageBox(hOwner, lpText, kTitle, kMbYesNoCancel)) {
    case kIdYes:
        if (!save()) return false;
        bModified = 0;
        return true;
    case kIdNo:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool AskSaveStage(tWnd hOwner, cEditState& state, const cStage& stage, const tSaveStep& saveStage)
{
    if (!state.m_bHasPath || !state.m_bStageModified) return true;
    // A set flag over an unchanged stage is cleared here, so the next question about this stage
    // asks nothing either.
    if (!state.StageDiffers(stage)) {
        state.m_bStageModified = 0;
        return true;
    }
    return AskAndSave(hOwner, state.m_bStageModified, "ステージが変更された可能性があります。\n保存しますか？",
                      saveStage);
}

bool AskSaveOnClose(tWnd hOwner, cEditState& state, const cStage& stage, const cCommonPalette& common,
                    const tSaveStep& saveStage, const tSaveStep& saveCommon)
{
    // A cancel in the stage step stops before the common palette is even compared.
    if (!AskSaveStage(hOwner, state, stage, saveStage)) return false;
    if (!state.m_bCommonModified) return true;
    if (!state.CommonDiffers(common)) {
        state.m_bCommonModified = 0;
        return true;
    }
    return AskAndSave(hOwner, state.m_bCommonModified,
                      "コモンパレットが変更された可能性があります。\n保存しますか？", saveCommon);
}
