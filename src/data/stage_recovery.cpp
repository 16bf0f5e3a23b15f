#include "data/stage_recovery.h"

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/host.h"
#include "app/log.h"
#include "app/path.h"
#include "app/str_util.h"
#include "data/backup_restore.h"
#include "data/data_kinds.h"
#include "data/ed_data.h"
#include "data/file_messages.h"
#include "data/project_paths.h"
#include "data/stage.h"

const char* const kKeepStageText = "ファイルはそのままにして、このステージは開きません。";

namespace {

// Files from this version on end with the marker.
constexpr u32 kCheckedFrom = 174;

const char* const kRecoveryTitle = "ファイルの復旧";
const char* const kNotSavedNote = "\n※ただし、前回の更新内容が保存されていない可能性があります…";

enum class eEnd { Unreadable, Unchecked, Marked, Damaged };

eEnd CheckEnd(const std::string& strPath)
{
    cDataReader file;
    if (!OpenDataFileForRead(strPath, file)) return eEnd::Unreadable;
    if (file.IsDamaged()) return eEnd::Damaged;
    if (g_dwReadVersion < kCheckedFrom) return eEnd::Unchecked;
    u32 dwMarker = 0;
    const bool bRead = file.Size() >= 8 && file.Seek(file.Size() - 4) && file.ReadU32(dwMarker);
    return bRead && dwMarker == kStageEndMarker ? eEnd::Marked : eEnd::Damaged;
}

void Tell(const std::string& strText) { ShowActiveMessageBox(strText, kRecoveryTitle, kMbOk); }

// A file the end check can't read: damaged when it holds nothing a program
// wrote (too short, zeros, another kind of file); one held by another
// program or a newer program's is left to the load to tell.
bool IsDamaged(const std::string& strPath)
{
    switch (CheckEnd(strPath)) {
    case eEnd::Damaged: return true;
    case eEnd::Unreadable: {
        const eFileProblem eWhy = FileProblemOf(strPath);
        return eWhy == eFileProblem::kEmpty || eWhy == eFileProblem::kDamaged || eWhy == eFileProblem::kNotThisKind ||
               eWhy == eFileProblem::kFolder;
    }
    case eEnd::Marked:
    case eEnd::Unchecked: break;
    }
    return false;
}

// Why a damaged file can't be used, worded as the message of its failed
// load words it: what a read of it as a stage finds (bytes after its data,
// a version of 0, ...); plain damage when only its end marker is wrong.
eFileProblem DamageOf(const std::string& strPath)
{
    cDataKind stage;
    stage.eKind = eDataKind::kStage;
    const eFileProblem eWhy = CheckDataFile(stage, strPath);
    return eWhy == eFileProblem::kNone ? eFileProblem::kDamaged : eWhy;
}

// The timed backup's copy in the file's place when the user wants it;
// Intact when there is no usable copy (nothing asked).
eRecovery OfferTimedBackup(const std::string& strPath, const std::string& strWhat, eFileProblem eWhy, const char* lpNo)
{
    switch (OfferRestore(strPath, strWhat, eWhy, lpNo)) {
    case eRestore::kRestored: return eRecovery::Restored;
    case eRestore::kDeclined: return eRecovery::Declined;
    case eRestore::kFailed: return eRecovery::NotRestored;
    case eRestore::kNoCopy: break;
    }
    return eRecovery::Intact;
}

}  // namespace

std::string StageBackupPath(const std::string& strPath)
{
    std::string strName = strPath;
    GetFileName(strName);
    return std::string(g_strPath[kPathWork]) + strName;
}

bool HasStageEndMarker(const std::string& strPath)
{
    const eEnd e = CheckEnd(strPath);
    return e == eEnd::Marked || e == eEnd::Unchecked;
}

eRecovery RecoverBrokenFile(const std::string& strGiven, const char* lpNo)
{
    std::string strPath = strGiven;
    if (strPath.compare(0, 2, ".\\") == 0) strPath.erase(0, 2);
    const std::string strBackup = StageBackupPath(strPath);
    cFileSystem& fs = FileSystem();

    if (!fs.Exists(strPath)) {
        // A save that broke off after moving the file away left only the backup.
        if (!fs.Exists(strBackup) || !HasStageEndMarker(strBackup))
            return OfferTimedBackup(strPath, Format("ステージファイル %s が見つかりません！", strGiven.c_str()),
                                    eFileProblem::kMissing, lpNo);
        if (!fs.MoveOver(strBackup, strPath)) {
            Tell(Format("ステージファイル %s をバックアップから復旧できませんでした！\nバックアップは %s に残っています。",
                        strGiven.c_str(), strBackup.c_str()));
            return eRecovery::NotRestored;
        }
        Tell(Format("ステージファイル %s をバックアップから復旧しました！", strGiven.c_str()) + kNotSavedNote);
        return eRecovery::Restored;
    }
    if (!IsDamaged(strPath)) return eRecovery::Intact;

    if (!fs.Exists(strBackup) || !HasStageEndMarker(strBackup)) {
        const eFileProblem eWhy = DamageOf(strPath);
        const eRecovery eOffered =
            OfferTimedBackup(strPath, Format("ステージファイル %s は破損しています！", strGiven.c_str()), eWhy, lpNo);
        // The load that follows tells the user of the damaged file, once.
        if (eOffered == eRecovery::Intact)
            LogPrintf("ステージファイル %s は破損していますが、復旧に使えるバックアップがありません！（%s）", strGiven.c_str(),
                      FileProblemText(eWhy));
        return eOffered == eRecovery::Intact ? eRecovery::NotRestored : eOffered;
    }
    // The damaged file is kept under another name, never deleted.
    std::string strKept;
    if (!FreeBrokenName(strPath, strKept) || !fs.Rename(strPath, strKept)) {
        Tell("破損ファイルの退避に失敗しました！");
        return eRecovery::NotRestored;
    }
    if (!fs.MoveOver(strBackup, strPath)) {
        fs.Rename(strKept, strPath);
        Tell(Format("破損ファイル %s を復旧できませんでした！", strGiven.c_str()));
        return eRecovery::NotRestored;
    }
    Tell(Format("破損ファイル %s を復旧しました！", strGiven.c_str()) + kNotSavedNote +
         Format("\n破損したファイルは %s として残してあります。", strKept.c_str()));
    return eRecovery::Restored;
}

eRecovery RecoverFailedLoad(const std::string& strGiven, const char* lpNo)
{
    std::string strPath = strGiven;
    if (strPath.compare(0, 2, ".\\") == 0) strPath.erase(0, 2);
    const eFileProblem eWhy = FileProblemOf(strPath);
    if (eWhy == eFileProblem::kNewer || eWhy == eFileProblem::kInUse || eWhy == eFileProblem::kUnopenable)
        return eRecovery::NotRestored;
    const eRecovery eOffered = OfferTimedBackup(
        strPath, Format("ステージファイル %s の読み込みに失敗しました！", strGiven.c_str()), eWhy, lpNo);
    return eOffered == eRecovery::Intact ? eRecovery::NotRestored : eOffered;
}
