#include "editor/project_load.h"

#include "app/fatal.h"
#include "app/game_palette.h"
#include "app/log.h"
#include "app/str_util.h"
#include "data/file_messages.h"
#include "data/project_data.h"
#include "data/project_loader.h"
#include "data/settings_load.h"
#include "framework/bitmap_slots.h"
#include "stage_editor/engine/edit_state.h"

namespace {

// The system data's transparent colour of 24- and 32-bit sheets, as the
// colour key (bytes blue, green, red, 0).
u32 SystemColorKey()
{
    return g_System.m_byTransparentB | (g_System.m_byTransparentG << 8) | (g_System.m_byTransparentR << 16);
}

}  // namespace

bool LoadProject()
{
    if (!LoadProjectData()) return false;
    if (!LoadProjectPalettes()) return false;
    SetColorKey(SystemColorKey());
    // The stage holds a new stage's defaults here: slot 0 shows the image of
    // its first background layer.
    const std::string strStageBack = g_Stage.m_vBackground.empty() ? "" : g_Stage.m_vBackground[0].m_strImage;
    if (!LoadBitmapSlots(strStageBack, g_WorldMap.m_strBackImage)) return false;
    // A chara special bitmap that can't be read is drawn blank: the database
    // window, where its record is mended, must stay reachable.
    LoadCharaExcBitmapsAtStart(g_vCharaExcBitmap, g_Database.m_vCharaExcBmp);
    g_EditState.m_strStagePath.clear();
    g_EditState.m_bHasPath = 0;
    UpgradeSave();
    g_EditState.MarkCommonSaved(g_CommonPalette);
    return true;
}

bool LoadLastStage(const std::string& strLast)
{
    const std::string strPath = LastStageToOpen(strLast);
    eRecovery eRecovered = eRecovery::Intact;
    const bool bLoaded = OpenLastStage(g_Stage, strPath, &eRecovered);
    // The editor starts without a stage; the user learns which file and why,
    // unless the restore question told it already.
    if (!bLoaded && !strPath.empty() && eRecovered != eRecovery::Declined) {
        const std::string strText = Format("前回編集したステージファイル %s を開けませんでした！\n%s",
                                           ProjectFileName(strPath).c_str(), FileProblemText(FileProblemOf(strPath)));
        LogText(strText);
        ErrorBox(strText);
    }
    if (bLoaded) CheckStageBackgrounds(ProjectFileName(strPath), g_Stage.BackgroundImages());
    g_EditState.m_strStagePath = bLoaded ? strPath : std::string();
    g_EditState.m_bHasPath = bLoaded ? 1 : 0;
    if (bLoaded) g_EditState.MarkStageSaved(g_Stage);
    // The settings name the file opened from now on.
    if (bLoaded && strPath != strLast) RecordLastStage(g_EditConfig, g_SettingsLoad, strPath);
    g_EditState.ResizeUndo(g_Stage, static_cast<s64>(GetFreePhysMemory()));
    return bLoaded;
}
