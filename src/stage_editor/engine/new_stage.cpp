/*
 * Builds a new stage into a scratch cStage. The palette file is checked first. Then the template's
 * newest version is loaded, or a blank stage is made and normalised. The stage palette is then
 * replaced as chosen, the placed entries' inheritance is reapplied and the stage is normalised
 * again. A cPaletteScope over the stage palette stays alive for the whole build.
 * NewStageFailureText turns each failure result into the message for the user.
 */
#include "stage_editor/engine/new_stage.h"

#include "app/file_system.h"
#include "app/str_util.h"
#include "data/common_palette.h"
#include "data/file_messages.h"
#include "data/inheritance.h"
#include "data/palette_set.h"
#include "data/prj_option.h"
#include "data/project_paths.h"
#include "data/stage.h"

namespace {

template <class D>
void CopyList(std::vector<D>& list, const std::vector<D>& source, const cPrjOption& options)
{
    // Example: a common list of three gives [D(), inherit from 1, inherit from 2], with the kind
    // and flags taken from option set 0.
    list = source;
    if (list.empty()) return;
    list[0] = D();
    for (size_t i = 1; i < list.size(); ++i)
        SetInheritSource(list[i], options.DefaultInheritKind<D>(0), static_cast<u16>(i),
                         options.DefaultInheritFlags<D>(0));
}

}  // namespace

void CopyCommonPalette(cStage& stage, const cCommonPalette& common, const cPrjOption& options)
{
    const cPaletteScope scope(ePaletteSide::Stage, stage.m_Palette);
    CopyList(stage.m_Palette.m_vBlock, common.m_Lists.m_vBlock, options);
    CopyList(stage.m_Palette.m_vChara, common.m_Lists.m_vChara, options);
    CopyList(stage.m_Palette.m_vItem, common.m_Lists.m_vItem, options);
}

eNewStage BuildNewStage(cStage& out, const cNewStageChoice& choice, const cCommonPalette& common,
                        const cPrjOption& options)
{
    // This check runs before out is touched, so a missing palette file leaves out as it was.
    if (choice.dwPalette == kNewPaletteFile && !FileSystem().Exists(choice.strPaletteFile))
        return eNewStage::PaletteMissing;
    const cPaletteScope scope(ePaletteSide::Stage, out.m_Palette);
    if (!choice.strTemplate.empty()) {
        if (!out.LoadNewest(choice.strTemplate, g_strExt[kExtStage])) return eNewStage::TemplateMissing;
    } else {
        out.New();
        out.Normalize();
    }
    // kNewPaletteKeep and any unknown value keep the palette that the template (or New) left in
    // out.
    switch (choice.dwPalette) {
    case kNewPaletteEmpty:
        // The empty choice leaves one default entry, index 0, in each list.
        out.m_Palette.m_vBlock.assign(1, cEdBlock());
        out.m_Palette.m_vChara.assign(1, cEdChara());
        out.m_Palette.m_vItem.assign(1, cEdItem());
        break;
    case kNewPaletteCommon:
        CopyCommonPalette(out, common, options);
        break;
    case kNewPaletteFile:
        // When this load fails, out may already hold the loaded template.
        if (out.LoadPalette(choice.strPaletteFile) != eLoadResult::Loaded) return eNewStage::PaletteFailed;
        break;
    default:
        break;
    }
    // The placed entries follow the stage palette by index: with a palette
    // other than the template's they show at once what the first save writes.
    if (choice.dwPalette != kNewPaletteKeep) out.ReapplyPlacedInheritance();
    // The stage is normalised again after the palette was replaced and inheritance reapplied.
    out.Normalize();
    return eNewStage::Created;
}

std::string NewStageFailureText(eNewStage eResult, const cNewStageChoice& choice)
{
    switch (eResult) {
    case eNewStage::PaletteMissing:
        // A missing file with an empty path is reported as not specified rather than not found.
        if (choice.strPaletteFile.empty()) return "ステージパレットファイルが指定されていません！";
        return Format("ステージパレットファイル %s が見つかりません！", ProjectFileName(choice.strPaletteFile).c_str());
    case eNewStage::TemplateMissing:
        if (choice.strTemplate.empty()) return "ステージファイルが指定されていません！";
        return Format("ステージファイル %s が見つかりません！", ProjectFileName(choice.strTemplate).c_str());
    case eNewStage::PaletteFailed:
        return Format("ステージパレットファイル %s の読み込みに失敗しました！\n%s\n編集中のステージはそのままです。",
                      ProjectFileName(choice.strPaletteFile).c_str(),
                      FileProblemText(FileProblemOf(choice.strPaletteFile)));
    default:
        return std::string();
    }
}
