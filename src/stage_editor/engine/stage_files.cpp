#include "stage_editor/engine/stage_files.h"

#include <set>

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/host.h"
#include "app/log.h"
#include "app/path.h"
#include "app/str_util.h"
#include "data/ed_data.h"
#include "data/file_messages.h"
#include "data/project_data.h"
#include "data/project_paths.h"
#include "data/settings_load.h"
#include "data/stage.h"
#include "data/stage_recovery.h"
#include "stage_editor/engine/edit_state.h"

const char* const kOtherDriveText =
    "Tarvenol本体が存在するドライブとステージファイルが存在するドライブとが異なります！\n"
    "Tarvenolにおける全てのデータファイルは同一ドライブに保存することを推奨します。";

namespace {

const char* const kSaveTitle = "ステージの保存";
const char* const kSaveText = "ステージを保存しています...";

// The wait window of a sequence: open while the object lives, or until a
// failure that ends the sequence is to be told.
class cWaitWindow {
public:
    cWaitWindow(tWnd hOwner, const char* lpTitle, const char* lpText) { Host().ShowWaitMessage(hOwner, lpText, lpTitle); }
    ~cWaitWindow() { Close(); }
    cWaitWindow(const cWaitWindow&) = delete;
    cWaitWindow& operator=(const cWaitWindow&) = delete;
    void Close()
    {
        if (m_bOpen) Host().CloseWaitMessage();
        m_bOpen = false;
    }

private:
    bool m_bOpen = true;
};

void TellSaveFailed(const std::string& strPath) { ReportSaveFailed(strPath); }

// The stage file is moved aside before the new one is written: when that
// fails, the message names the file that stopped it, the stage file itself
// (held, read-only, unchangeable) or the backup folder.
void TellBackupFailed(const std::string& strPath, const std::string& strBackup)
{
    const eDiskProblem eWhy = WriteProblemOf(strPath);
    const std::string strText =
        eWhy == eDiskProblem::kInUse || eWhy == eDiskProblem::kReadOnly
            ? Format("%s を保存できませんでした！\n%s\nステージファイルはそのままです。", ProjectFileName(strPath).c_str(),
                     DiskProblemText(eWhy))
            : Format("%s のバックアップを %s に作れなかったため、保存を中止しました！\n%s\n"
                     "ステージファイルはそのままです。",
                     strPath.c_str(), strBackup.c_str(), WriteProblemText(strBackup));
    LogOneLine(strText);
    ErrorBox(strText);
}

// A copy in data\work\ that an earlier save (or the user) left and that
// may not be replaced (read-only, held by another program, a folder) never
// stops a save: it stays as it is, the stage is written without a backup
// (the safe save keeps the old file until the new one is whole), and the
// user is told once a run which file and why.
bool GoesOnWithoutBackup(const std::string& strPath, const std::string& strBackup, tWnd hOwner)
{
    if (!FileSystem().Exists(strBackup) || WriteProblemOf(strPath) != eDiskProblem::kNone) return false;
    const eDiskProblem eWhy = WriteProblemOf(strBackup);
    if (eWhy != eDiskProblem::kReadOnly && eWhy != eDiskProblem::kInUse && eWhy != eDiskProblem::kFolder) return false;
    static std::set<std::string> s_Told;
    std::string strWhole = strBackup;
    MakeAbsolutePath(strWhole);
    if (!s_Told.insert(strWhole).second) return true;
    LogPrintfBoth("%s を置き換えられないため、バックアップを作らずに保存します %s", strBackup.c_str(), DiskProblemText(eWhy));
    ShowMessageBox(hOwner,
                   Format("%s を置き換えられません。\n%s\n"
                          "このファイルはそのままにして、%s をバックアップを作らずに保存します。",
                          strBackup.c_str(), DiskProblemText(eWhy), ProjectFileName(strPath).c_str()),
                   "警告", kMbOk);
    return true;
}

// The older file of a save-as is moved or deleted only when it may be
// changed; else it stays, and the user hears which and why.
bool OlderFileStays(const std::string& strPrevious, const std::string& strWhat)
{
    if (WriteProblemOf(strPrevious) != eDiskProblem::kReadOnly) return false;
    ErrorBox(Format("%s\n%s", strWhat.c_str(), DiskProblemText(eDiskProblem::kReadOnly)));
    return true;
}

// Why the older file could not be moved or deleted, when the disk tells:
// the name taken in old_ver\ (a move never replaces what stands there), or
// the file itself held by another program.
std::string OlderFileProblem(const std::string& strPrevious, const std::string& strTarget)
{
    if (!strTarget.empty()) {
        const eStanding eThere = FileSystem().WhatStands(strTarget);
        if (eThere == eStanding::kFolder) return "移動先に同じ名前のフォルダがあります。";
        if (eThere != eStanding::kNothing) return "移動先に同じ名前のファイルがあります。";
        std::string strFolder = strTarget;
        RemoveFileName(strFolder);
        if (!strFolder.empty() && !FileSystem().IsFolder(strFolder.substr(0, strFolder.size() - 1)))
            return Format("移動先のフォルダ %s を作れませんでした。", strFolder.c_str());
    }
    const eDiskProblem eWhy = WriteProblemOf(strPrevious);
    return eWhy == eDiskProblem::kNone ? std::string() : DiskProblemText(eWhy);
}

void TellOlderFileStays(const std::string& strWhat, const std::string& strPrevious, const std::string& strTarget)
{
    const std::string strWhy = OlderFileProblem(strPrevious, strTarget);
    ErrorBox(strWhy.empty() ? strWhat : strWhat + "\n" + strWhy);
}

std::string WithoutExt(std::string strPath)
{
    RemoveFileExt(strPath);
    return strPath;
}

std::string FileNameOf(std::string strPath)
{
    GetFileName(strPath);
    return strPath;
}

// The file of the previous stage path, which the save just replaced with a
// newer version of the same stage, by the project option.
void HandleOlderFile(const std::string& strPrevious, const std::string& strNew, u32 dwOldFiles, cStageFileOps& ops)
{
    if (SamePathIgnoringCase(strPrevious, strNew)) return;
    if (!SamePathIgnoringCase(WithoutExt(strPrevious), WithoutExt(strNew))) return;
    if (!ops.Exists(strPrevious)) return;
    if (dwOldFiles == 0) {
        const std::string strFolder = g_strPath[kPathStageOldVer];
        const std::string strBare = strFolder.substr(0, strFolder.size() - 1);
        if (!ops.Exists(strBare)) ops.MakeFolder(strBare);
        const std::string strTarget = strFolder + FileNameOf(strPrevious);
        const std::string strText = Format("古いバージョンのファイル %s を %s へ移動できませんでした！",
                                           strPrevious.c_str(), strTarget.c_str());
        if (OlderFileStays(strPrevious, strText)) return;
        // An earlier save of the stage may stand in old_ver\ under the
        // same name: it is the user's too, and stays.
        if (!ops.MoveToFreeName(strPrevious, strTarget)) TellOlderFileStays(strText, strPrevious, strTarget);
    } else if (dwOldFiles == 2) {
        const std::string strText = Format("古いバージョンのファイル %s を削除できませんでした！", strPrevious.c_str());
        if (OlderFileStays(strPrevious, strText)) return;
        if (!ops.Delete(strPrevious)) TellOlderFileStays(strText, strPrevious, std::string());
    }
}

}  // namespace

bool cStageFileOps::Exists(const std::string& strPath) { return FileSystem().Exists(strPath); }
bool cStageFileOps::Move(const std::string& strFrom, const std::string& strTo)
{
    return FileSystem().MoveOver(strFrom, strTo);
}
bool cStageFileOps::MoveToFreeName(const std::string& strFrom, const std::string& strTo)
{
    cFileSystem& fs = FileSystem();
    if (!fs.Rename(strFrom, strTo)) return false;
    // The new name on the disk too, as a move over a file would put it.
    std::string strFolder = strTo;
    RemoveFileName(strFolder);
    fs.SyncFolder(strFolder);
    return true;
}
bool cStageFileOps::Write(const cStage& stage, const std::string& strPath) { return stage.SaveFile(strPath) == 1; }
bool cStageFileOps::Delete(const std::string& strPath) { return FileSystem().RemoveFile(strPath); }
bool cStageFileOps::MakeFolder(const std::string& strPath) { return FileSystem().MakeFolder(strPath); }
void cStageFileOps::RecordWritten(const std::string& strPath) { RecordLastStage(g_EditConfig, g_SettingsLoad, strPath); }

cStageFileOps& StageFileOps()
{
    static cStageFileOps s_Ops;
    return s_Ops;
}

std::string StageFileExt() { return Format("%s_%s", g_strExt[kExtStage], Format("%u", kDataVersion).c_str()); }

bool IsOverwriteSave(const std::string& strPath, bool bOverwrite)
{
    if (!bOverwrite || strPath.empty()) return false;
    std::string strExt;
    return GetFileExt(strExt, strPath) && strExt == StageFileExt();
}

std::string ProposedSaveName(const std::string& strPath, bool bOverwrite)
{
    if (!bOverwrite || strPath.empty()) return std::string();
    std::string strOut;
    if (!ChangeFileExt(strOut, strPath, StageFileExt().c_str())) strOut = strPath + "." + StageFileExt();
    return strOut;
}

void PrepareStageSave(cStage& stage, cEditState& state, tWnd hOwner)
{
    if (!stage.HasPlayer())
        ShowMessageBox(hOwner, "まだプレイヤーが配置されていないので遊ぶことはできません！", "警告", kMbOk);
    // The history's open entry keeps the cells the rule clears.
    cUndoWatch watch(state.m_Undo, stage.m_vCharaGrid);
    stage.KeepSinglePlayer(&watch);
}

eStageSave OverwriteStage(const cStage& stage, cEditState& state, cStageFileOps& ops, tWnd hOwner)
{
    if (!state.m_bStageModified) return eStageSave::Unchanged;
    const std::string strPath = state.m_strStagePath;
    if (RefuseUnchangeableFile(strPath)) return eStageSave::Failed;
    const std::string strBackup = StageBackupPath(strPath);
    const bool bNoBackup = GoesOnWithoutBackup(strPath, strBackup, hOwner);
    bool bBackedUp = false;
    {
        cWaitWindow wait(hOwner, kSaveTitle, kSaveText);
        if (!bNoBackup && ops.Exists(strPath)) {
            if (!ops.Move(strPath, strBackup)) {
                wait.Close();
                TellBackupFailed(strPath, strBackup);
                return eStageSave::Failed;
            }
            bBackedUp = true;
        }
        if (!ops.Write(stage, strPath)) {
            const bool bMovedBack = !bBackedUp || ops.Move(strBackup, strPath);
            wait.Close();
            if (!bMovedBack) {
                const std::string strKept = Format("元のファイルは %s に残っています。", ProjectFileName(strBackup).c_str());
                // Under the fatal-error flag the refusal was told already, but
                // not where the old file is.
                if (IsFatalError())
                    ErrorBox(strKept);
                else
                    ReportSaveFailed(strPath, (SaveProblemText(strPath) + ("\n" + strKept)).c_str());
                return eStageSave::Failed;
            }
            TellSaveFailed(strPath);
            return eStageSave::Failed;
        }
        if (bBackedUp && !ops.Delete(strBackup)) DebugMesBox("バックアップファイルの削除に失敗しました！");
    }
    state.MarkStageSaved(stage);
    return eStageSave::Written;
}

eStageSave SaveStageAs(const cStage& stage, cEditState& state, const std::string& strChosen, bool bOverwrite,
                       u32 dwOldFiles, cStageFileOps& ops, tWnd hOwner)
{
    const std::string strPrevious = state.m_strStagePath;
    if (RefuseUnchangeableFile(strChosen)) return eStageSave::Failed;
    {
        cWaitWindow wait(hOwner, kSaveTitle, kSaveText);
        if (!ops.Write(stage, strChosen)) {
            wait.Close();
            TellSaveFailed(strChosen);
            return eStageSave::Failed;
        }
        std::string strPath = strChosen;
        const bool bRelative = MakeRelativePath(strPath, 1) != 0;
        state.m_strStagePath = strPath;
        // Before any box and before the older file is touched: a start after
        // the editor ends from here on opens this file, never the older one
        // whose next save would write over it.
        ops.RecordWritten(strPath);
        if (!bRelative) ShowMessageBox(hOwner, kOtherDriveText, "エラー", kMbOk);
        if (!strPrevious.empty() && bOverwrite) HandleOlderFile(strPrevious, strPath, dwOldFiles, ops);
    }
    state.MarkStageSaved(stage);
    return eStageSave::Written;
}

void CheckStageFileExists(const cEditState& state, tWnd hOwner)
{
    if (state.m_strStagePath.empty() || FileSystem().Exists(state.m_strStagePath)) return;
    ShowMessageBox(hOwner,
                   "現在編集中のステージのファイル名が変更された可能性があります。\n"
                   "ステージファイルを開き直さないとデータの上書き保存やテストプレイに失敗する可能性があります。",
                   "警告", kMbOk);
}

bool LoadStagePaletteFile(cStage& stage, const std::string& strPath, tWnd hOwner)
{
    const eLoadResult eResult = stage.LoadPalette(strPath);
    if (eResult == eLoadResult::Loaded) {
        stage.Normalize();
        return true;
    }
    // The file dialog gives an absolute path: the message names it as the
    // others do, relative to the project.
    std::string strText = Format("ステージパレットファイル %s の読み込みに失敗しました！\n%s\n編集中のステージはそのままです。",
                                 ProjectFileName(strPath).c_str(), FileProblemText(FileProblemOf(strPath)));
    ShowMessageBox(hOwner, strText, "エラー", kMbOk);
    return false;
}

bool SaveStagePaletteFile(const cStage& stage, const std::string& strPath, tWnd)
{
    if (RefuseUnchangeableFile(strPath)) return false;
    if (stage.SavePalette(strPath)) return true;
    TellSaveFailed(strPath);
    return false;
}
