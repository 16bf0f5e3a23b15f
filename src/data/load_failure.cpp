/*
 * Reports a start-up load failure with a reason and a hint, and for reasons that MayRestore
 * allows, offers the timed backup's copy through OfferRestore and then reloads it with the
 * caller's function.
 */
#include "data/load_failure.h"

#include "app/log.h"
#include "data/backup_restore.h"

namespace {

// What the user can do about a file the backup can't replace.
const char* HintFor(eFileProblem eWhy)
{
    // These three reasons come from something outside the file, so the hint asks the user to clear
    // that cause.
    switch (eWhy) {
    case eFileProblem::kFolder: return "同じ名前のフォルダを別の場所へ移してから、もう一度起動して下さい。";
    case eFileProblem::kInUse: return "ファイルを使用しているプログラムを終了してから、もう一度起動して下さい。";
    case eFileProblem::kUnopenable:
        return "ファイルを使用しているプログラムを終了するか、読み取りを許可してから、もう一度起動して下さい。";
    default: break;
    }
    // Any other reason: replace the file with the default copy.
    return "このファイルを別の名前に変えて「default」フォルダから「data」フォルダへ同名のファイルをコピーすると起動できますが、"
           "このファイルのデータは初期状態に戻ります。";
}

}  // namespace

void ReportLoadFailure(const std::string& strName, eFileProblem eWhy)
{
    // The newer-file and missing-file cases use their own texts in place of FileProblemText.
    if (eWhy == eFileProblem::kNewer)
        LogPrintfBox("%s の読み込みに失敗しました！\n実行ファイル(.exe)より上位のバージョンのファイルは使用できません。",
                     strName.c_str());
    else if (eWhy == eFileProblem::kMissing)
        LogPrintfBox("%s の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」フォルダから「data」フォルダへ同名のファイルをコピーして下さい。",
                     strName.c_str());
    else
        LogPrintfBox("%s の読み込みに失敗しました！\n%s\n%s", strName.c_str(), FileProblemText(eWhy), HintFor(eWhy));
}

bool RecoverLoadFailure(const std::string& strName, const std::function<bool()>& pfnReload)
{
    // The reason is taken from the file as it is now, after the failed load.
    const eFileProblem eWhy = FileProblemOf(strName);
    if (MayRestore(eWhy)) {
        const std::string strWhat = strName + " の読み込みに失敗しました！";
        switch (OfferRestore(strName, strWhat, eWhy, "起動を中止します。")) {
        case eRestore::kRestored:
            if (pfnReload()) return true;
            // The file has been replaced, so the reason is looked up again for the restored copy.
            ReportLoadFailure(strName, FileProblemOf(strName));
            return false;
        case eRestore::kDeclined:
        case eRestore::kFailed: return false;
        // With no backup copy, the failure is reported as usual.
        case eRestore::kNoCopy: break;
        }
    }
    ReportLoadFailure(strName, eWhy);
    return false;
}
