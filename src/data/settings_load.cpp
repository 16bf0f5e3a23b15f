#include "data/settings_load.h"

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/log.h"
#include "app/path.h"
#include "app/str_util.h"
#include "data/file_messages.h"
#include "data/project_backup.h"
#include "data/project_paths.h"

eSettingsLoad g_SettingsLoad = eSettingsLoad::kMissing;

namespace {

// The damaged file under a name of its own, copied so that it stays in
// place until the save replaces it.
bool KeepDamagedFile(const std::string& strPath)
{
    cFileSystem& fs = FileSystem();
    if (!fs.Exists(strPath)) return true;
    std::string strKept;
    if (!FreeBrokenName(strPath, strKept) || !fs.CopyOneFile(strPath, strKept) || !fs.FlushFile(strKept)) {
        LogPrintfBoth("%s を残せないため、設定を保存しません…", strPath.c_str());
        return false;
    }
    LogPrintfBoth("読み込めなかった %s を %s として残しました", strPath.c_str(), strKept.c_str());
    return true;
}

}  // namespace

eSettingsLoad LoadEditorSettings(cEdData& settings)
{
    const char* lpPath = g_strPath[kPathEditConfig];
    const bool bExists = FileSystem().Exists(lpPath);
    if (bExists && settings.LoadFile(lpPath)) return eSettingsLoad::kRead;
    ErrLog("EditConfig.Load 失敗");
    if (!bExists) {
        NoteStartFinding(lpPath, eStartFinding::kMissing);
        return eSettingsLoad::kMissing;
    }
    if (g_bNewerFile) return eSettingsLoad::kRefused;
    NoteStartFinding(lpPath, eStartFinding::kDamaged);
    LogPrintfBox("%s を読み込めませんでした！\n%s\nエディタの設定を初期値に戻して起動します。元のファイルは別の名前で残します。",
                 lpPath, FileProblemText(FileProblemOf(lpPath)));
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
        if (!KeepDamagedFile(lpPath)) return 0;
        loaded = eSettingsLoad::kRead;
    }
    return settings.SaveFile(lpPath);
}
