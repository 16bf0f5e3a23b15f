#include "data/project_loader.h"

#include <vector>

#include "app/file_system.h"
#include "app/log.h"
#include "app/path.h"
#include "app/str_util.h"
#include "data/file_messages.h"
#include "data/load_failure.h"
#include "data/backup_restore.h"
#include "data/data_kinds.h"
#include "data/project_data.h"
#include "data/project_paths.h"
#include "data/stage_recovery.h"

namespace {

// The highest number a stage's name can end in.
constexpr int kMaxStageNumber = 999;

// The stage the editor starts with when the last one can't be read.
constexpr u32 kLastStageFallbackSize = 32;

bool LoadDataFile(cEdData& data, ePath nPath)
{
    const char* lpPath = g_strPath[nPath];
    return data.LoadFile(lpPath) || RecoverLoadFailure(lpPath, [&] { return data.LoadFile(lpPath) != 0; });
}

// The variable info always holds one name per variable: names the file
// lacks are empty, names beyond the last variable are dropped.
bool LoadVariableInfo()
{
    const char* lpPath = g_strPath[kPathGValInfo];
    const auto load = [&] { return LoadGValInfo(g_GValInfo, lpPath); };
    if (!load() && !RecoverLoadFailure(lpPath, load)) return false;
    g_GValInfo.resize(kGValCount);
    return true;
}

// The newest default stage of the timed backup, put back under its own
// number when the user wants it rather than the default folder's (strDefault,
// empty when there is none).
bool RestoreDefaultStage(const std::string& strDefault)
{
    const std::string strData = g_strPath[kPathData];
    std::string strInner, strCopy;
    IsPathBelow(g_strPath[kPathDefaultStage], strData, &strInner);
    if (!FindNumberedFile(strCopy, g_strPath[kPathDataBackup] + strInner, g_strExt[kExtStage])) return false;
    if (!IsPathBelow(strCopy, g_strPath[kPathDataBackup], &strInner)) return false;
    const std::string strTarget = strData + strInner;
    const std::string strNo = strDefault.empty() ? std::string("ステージファイルは作りません。")
                                                 : Format("「default」フォルダの %s をコピーします。\n"
                                                          "バックアップのコピーはこの起動の間は残り、次回からの起動での"
                                                          "バックアップで置き換わります。",
                                                          strDefault.c_str());
    return OfferRestore(strTarget, Format("ステージファイル %s が見つかりません！", strTarget.c_str()),
                        eFileProblem::kMissing, strNo.c_str()) == eRestore::kRestored;
}

void LogUpgradeFailure(const std::string& strName) { LogPrintfBoth("UpgradeSave : %s 失敗", strName.c_str()); }

}  // namespace

bool LoadProjectData()
{
    InstallProjectContext();
    if (!LoadVariableInfo()) return false;
    if (!g_Database.Load()) return false;
    if (!LoadDataFile(g_System, kPathSystem)) return false;
    if (!LoadDataFile(g_CommonPalette, kPathCommonPalette)) return false;
    if (!LoadDataFile(g_PrjOption, kPathPrjOption)) return false;
    if (!LoadDataFile(g_WorldMap, kPathWorldMap)) return false;
    CopyDefaultStage();
    return true;
}

void CopyDefaultStage()
{
    std::string strFound;
    if (FindNumberedFile(strFound, g_strPath[kPathDefaultStage], g_strExt[kExtStage])) return;
    std::string strDefault;
    const bool bDefault = FindNumberedFile(strDefault, g_strPath[kPathDefDefaultStage], g_strExt[kExtStage]) != 0;
    // The user's own default stage, which the backup may still hold, comes
    // before the default folder's.
    if (RestoreDefaultStage(bDefault ? strDefault : std::string())) return;
    if (!bDefault) return;
    std::string strTarget;
    ChangeFileExt(strTarget, g_strPath[kPathDefaultStage], g_strExt[kExtStage]);
    strTarget = Format("%s_%s", strTarget.c_str(), strDefault.substr(strDefault.size() - 3).c_str());
    cFileSystem& fs = FileSystem();
    if (fs.Exists(strTarget) || !fs.CopyOneFile(strDefault, strTarget)) return;
    LogPrintfBoth("%s が無いため、%s からコピーしました", strTarget.c_str(), strDefault.c_str());
}

std::string LastStageToOpen(const std::string& strPath)
{
    const int nNumber = StageNumberOf(strPath);
    if (nNumber < 0 || FileSystem().Exists(strPath)) return strPath;
    cDataKind stage;
    stage.eKind = eDataKind::kStage;
    for (int n = kMaxStageNumber; n > nNumber; --n) {
        const std::string strNewer = StageWithNumber(strPath, n);
        if (CheckDataFile(stage, strNewer) != eFileProblem::kNone) continue;
        LogPrintf("%s が無いため、同じステージの新しいバージョン %s を開きます", strPath.c_str(), strNewer.c_str());
        return strNewer;
    }
    return strPath;
}

bool OpenLastStage(cStage& stage, const std::string& strPath, eRecovery* lpRecovery)
{
    if (strPath.empty()) return false;
    const char* const lpNo = "このステージは開かずに起動します。";
    eRecovery eRecovered = RecoverBrokenFile(strPath, lpNo);
    bool bLoaded = eRecovered != eRecovery::Declined && stage.LoadFile(strPath);
    // A file that looked whole but did not load: the timed backup's copy.
    if (!bLoaded && eRecovered == eRecovery::Intact) {
        eRecovered = RecoverFailedLoad(strPath, lpNo);
        bLoaded = eRecovered == eRecovery::Restored && stage.LoadFile(strPath);
    }
    if (lpRecovery) *lpRecovery = eRecovered;
    if (bLoaded) return true;
    stage.New();
    stage.SetSize(kLastStageFallbackSize, kLastStageFallbackSize, 0, 0);
    return false;
}

bool UpgradeSave()
{
    const cSaveGroup group;
    bool bOk = true;
    if (IsFileOlderThan(g_strPath[kPathSystem], kDataVersion) && !g_System.SaveFile(1)) {
        LogUpgradeFailure(g_strPath[kPathSystem]);
        bOk = false;
    }
    std::vector<std::string> failed;
    if (!g_Database.Save(true, &failed)) {
        for (const std::string& strName : failed) LogUpgradeFailure(strName);
        bOk = false;
    }
    if (IsFileOlderThan(g_strPath[kPathWorldMap], kDataVersion) && !g_WorldMap.SaveFile(g_strPath[kPathWorldMap])) {
        LogUpgradeFailure(g_strPath[kPathWorldMap]);
        bOk = false;
    }
    return bOk;
}
