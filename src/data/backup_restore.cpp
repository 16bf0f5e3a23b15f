/*
 * Offers the backup's copy of a data file that could not be used. OfferRestore checks for a copy
 * that loads and asks the user. A refusal is added to a list kept for the whole process, which
 * IsDeclinedRestore checks by name. A yes runs RestoreFromCopy, which moves the broken file aside,
 * copies the backup in and flushes it, and undoes its steps when one fails.
 */
#include "data/backup_restore.h"

#include <vector>

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/host.h"
#include "app/log.h"
#include "app/path.h"
#include "app/str_util.h"
#include "data/data_kinds.h"

namespace {

const char* const kRestoreTitle = "ファイルの復旧";

std::vector<std::string>& DeclinedRestores()
{
    // Holds names as ProjectFileName gives them; it is cleared only by ForgetDeclinedRestores.
    static std::vector<std::string> s_Declined;
    return s_Declined;
}

// The copy named with the time its content was saved: a copy the backup
// kept from an earlier backup is older than the last backup, so "since the
// last backup" would hide what is lost. A copy keeps its file's time.
std::string CopyOfferText(const std::string& strCopy)
{
    cLocalTime t;
    // Without a write time, the question is worded without a date.
    if (!FileSystem().LastWriteTime(strCopy, t))
        return Format("バックアップ %s のコピー（保存された日時は分かりません）は読み込めます。\n"
                      "バックアップから復元しますか？（コピーが保存された時より後の変更は失われます）\n",
                      strCopy.c_str());
    return Format("バックアップ %s のコピー（%04d/%02d/%02d %02d:%02d に保存された内容）は読み込めます。\n"
                  "バックアップから復元しますか？（その時より後の変更は失われます）\n",
                  strCopy.c_str(), t.nYear, t.nMonth, t.nDay, t.nHour, t.nMinute);
}

}  // namespace

bool IsDeclinedRestore(const std::string& strPath)
{
    for (const std::string& str : DeclinedRestores())
        if (SamePathIgnoringCase(str, strPath)) return true;
    return false;
}

void ForgetDeclinedRestores() { DeclinedRestores().clear(); }

std::string UsableBackupCopy(const std::string& strPath)
{
    const cDataKind kind = DataKindOf(strPath);
    const std::string strCopy = BackupCopyOf(strPath);
    // An unknown kind or a file without a backup offers nothing, and no check runs.
    if (!kind.IsKnown() || strCopy.empty()) return std::string();
    return CheckDataFile(kind, strCopy) == eFileProblem::kNone ? strCopy : std::string();
}

bool RestoreFromCopy(const std::string& strPath, const std::string& strCopy, std::string& strKept)
{
    cFileSystem& fs = FileSystem();
    strKept.clear();
    // The existing file must first move to a free ".broken" name; if either step fails, nothing
    // has been touched.
    if (fs.Exists(strPath) && (!FreeBrokenName(strPath, strKept) || !fs.Rename(strPath, strKept))) {
        strKept.clear();
        return false;
    }
    if (fs.CopyOneFile(strCopy, strPath) && fs.FlushFile(strPath)) {
        // A copy of a read-only file would refuse the next save.
        fs.MakeWritable(strPath);
        return true;
    }
    if (fs.Exists(strPath)) fs.RemoveFile(strPath);
    // strKept is cleared only when the file is moved back; if that rename fails, strKept still
    // names where the file now lies.
    if (!strKept.empty() && fs.Rename(strKept, strPath)) strKept.clear();
    return false;
}

eRestore OfferRestore(const std::string& strPath, const std::string& strWhat, eFileProblem eWhy, const char* lpNo)
{
    const std::string strCopy = UsableBackupCopy(strPath);
    if (strCopy.empty()) return eRestore::kNoCopy;
    const std::string strName = ProjectFileName(strPath);
    std::string strKept;
    const bool bThere = FileSystem().Exists(strPath);
    // This name is only for the question; RestoreFromCopy picks the free name again.
    if (bThere && !FreeBrokenName(strPath, strKept)) strKept = strPath + ".broken";
    std::string strText = strWhat + "\n" + FileProblemText(eWhy) + "\n" + CopyOfferText(strCopy);
    strText += bThere ? Format("「はい」：読み込めなかったファイルを %s として残し、バックアップのコピーに置き換えます。\n",
                               ProjectFileName(strKept).c_str())
                      : std::string("「はい」：バックアップのコピーを元の場所に戻します。\n");
    strText += std::string("「いいえ」：") + lpNo;
    LogPrintfBoth("%s %s", strWhat.c_str(), FileProblemText(eWhy));
    // Any answer but yes counts as declined and is remembered for this run.
    if (ShowActiveMessageBox(strText, kRestoreTitle, kMbYesNo) != kIdYes) {
        LogPrintfBoth("  %s はバックアップから復元しませんでした", strName.c_str());
        DeclinedRestores().push_back(strName);
        return eRestore::kDeclined;
    }
    if (!RestoreFromCopy(strPath, strCopy, strKept)) {
        const eDiskProblem eWrite = WriteProblemOf(strPath);
        // The disk problem is added only when it is neither none nor a missing file.
        LogPrintfBox("%s をバックアップから復元できませんでした！\n%sファイルはそのままです。", strName.c_str(),
                     eWrite == eDiskProblem::kNone || eWrite == eDiskProblem::kMissing
                         ? ""
                         : (std::string(DiskProblemText(eWrite)) + "\n").c_str());
        return eRestore::kFailed;
    }
    if (strKept.empty())
        LogPrintfBoth("  %s をバックアップ %s から復元しました", strName.c_str(), strCopy.c_str());
    else
        LogPrintfBoth("  %s をバックアップ %s から復元しました（読み込めなかったファイルは %s）", strName.c_str(),
                      strCopy.c_str(), ProjectFileName(strKept).c_str());
    return eRestore::kRestored;
}
