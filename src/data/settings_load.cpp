#include "data/settings_load.h"

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/log.h"
#include "app/path.h"
#include "app/str_util.h"
#include "data/file_messages.h"
#include "data/backup_restore.h"
#include "data/edit_config.h"
#include "data/project_paths.h"

eSettingsLoad g_SettingsLoad = eSettingsLoad::kMissing;

namespace {

const char* const kDamagedNotReplaced = "読み込めなかったファイルを残せないため、上書きしませんでした。";

// The damaged file under a name of its own, copied so that it stays in
// place until the save replaces it.
bool KeepDamagedFile(const std::string& strPath)
{
    cFileSystem& fs = FileSystem();
    if (!fs.Exists(strPath)) return true;
    std::string strKept;
    if (!FreeBrokenName(strPath, strKept) || !fs.CopyOneFile(strPath, strKept) || !fs.FlushFile(strKept)) {
        const eDiskProblem eWhy = DiskProblemOf(strPath);
        LogPrintfBoth("%s を残せないため、設定を保存しません…%s", strPath.c_str(),
                      eWhy == eDiskProblem::kNone ? "" : DiskProblemText(eWhy));
        return false;
    }
    LogPrintfBoth("読み込めなかった %s を %s として残しました", strPath.c_str(), strKept.c_str());
    return true;
}

}  // namespace

eSettingsLoad LoadEditorSettings(cEdData& settings)
{
    const char* lpPath = g_strPath[kPathEditConfig];
    cFileSystem& fs = FileSystem();
    if (fs.Exists(lpPath) && settings.LoadFile(lpPath)) return eSettingsLoad::kRead;
    ErrLog("EditConfig.Load 失敗");
    const eFileProblem eWhy = FileProblemOf(lpPath);
    const bool bThere = eWhy != eFileProblem::kMissing;
    const std::string strWhat = Format("%s を読み込めませんでした！", lpPath);
    const char* const lpDefaults = "エディタの設定を初期値に戻して起動します。";
    // A newer program's file is that program's: it is neither put back from
    // the backup nor written over.
    if (eWhy == eFileProblem::kNewer) {
        LogPrintfBox("%s\n%s\n%sこのファイルは上書きしません。", strWhat.c_str(), FileProblemText(eWhy), lpDefaults);
        return eSettingsLoad::kRefused;
    }
    if (MayRestore(eWhy)) {
        const std::string strNo = std::string(lpDefaults) + (bThere ? "元のファイルは別の名前で残します。" : "");
        const eRestore eRestored = OfferRestore(lpPath, strWhat, eWhy, strNo.c_str());
        if (eRestored == eRestore::kRestored && settings.LoadFile(lpPath)) return eSettingsLoad::kRead;
        // Declined or failed: told already.
        if (eRestored != eRestore::kNoCopy) return bThere ? eSettingsLoad::kDamaged : eSettingsLoad::kMissing;
    }
    // The first start of a project has none: nothing to say.
    if (!bThere) return eSettingsLoad::kMissing;
    // One that can't be read now, or a folder in its place, can't be kept
    // beside: the defaults this run ends with are not written over it.
    if (eWhy == eFileProblem::kInUse || eWhy == eFileProblem::kUnopenable || eWhy == eFileProblem::kFolder) {
        LogPrintfBox("%s\n%s\n%sこの起動中の設定は保存しません。", strWhat.c_str(), FileProblemText(eWhy), lpDefaults);
        return eSettingsLoad::kRefused;
    }
    LogPrintfBox("%s\n%s\n%s元のファイルは別の名前で残します。", strWhat.c_str(), FileProblemText(eWhy), lpDefaults);
    return eSettingsLoad::kDamaged;
}

u32 SaveEditorSettings(const cEdData& settings, eSettingsLoad& loaded)
{
    if (!MaySaveEditorSettings(loaded)) return 0;
    const char* lpPath = g_strPath[kPathEditConfig];
    if (loaded == eSettingsLoad::kDamaged) {
        // Under the fatal-error flag the save is refused and told: the
        // damaged file stays where it is.
        if (IsFatalError()) return settings.SaveFile(lpPath);
        // Told once: the later saves of this run are not tried.
        if (!KeepDamagedFile(lpPath)) {
            loaded = eSettingsLoad::kRefused;
            ReportSaveFailed(lpPath, kDamagedNotReplaced);
            return 0;
        }
        loaded = eSettingsLoad::kRead;
    }
    return settings.SaveFile(lpPath);
}

void RecordLastStage(cEditConfig& settings, eSettingsLoad& loaded, const std::string& strPath)
{
    settings.m_strLastStage = strPath;
    if (!MaySaveEditorSettings(loaded) || IsFatalError()) return;
    const char* lpPath = g_strPath[kPathEditConfig];
    const bool bWasDamaged = loaded == eSettingsLoad::kDamaged;
    if (SaveEditorSettings(settings, loaded)) return;
    // A damaged file that could not be kept beside was not written over
    // (its box said so): that, not the disk, is why.
    const std::string strWhy =
        bWasDamaged && loaded == eSettingsLoad::kRefused ? std::string(kDamagedNotReplaced) : SaveProblemText(lpPath);
    LogPrintf("%s に前回編集したステージ %s を記録できませんでした…%s", lpPath, strPath.c_str(), strWhy.c_str());
}
