#include "data/file_messages.h"

#include "app/file_system.h"
#include "app/path.h"
#include "app/str_util.h"

std::string ProjectFileName(const std::string& strPath)
{
    std::string strName = strPath;
    if (!MakeRelativePath(strName, 1)) return strPath;
    return strName;
}

eFileProblem FileProblemOf(const std::string& strPath)
{
    switch (DiskProblemOf(strPath)) {
    case eDiskProblem::kMissing: return eFileProblem::kMissing;
    case eDiskProblem::kUnopenable: return eFileProblem::kUnopenable;
    case eDiskProblem::kEmpty: return eFileProblem::kEmpty;
    case eDiskProblem::kNone: break;
    }
    return g_bNewerFile ? eFileProblem::kNewer : eFileProblem::kDamaged;
}

const char* FileProblemText(eFileProblem eProblem)
{
    switch (eProblem) {
    case eFileProblem::kMissing: return DiskProblemText(eDiskProblem::kMissing);
    case eFileProblem::kUnopenable: return DiskProblemText(eDiskProblem::kUnopenable);
    case eFileProblem::kEmpty: return DiskProblemText(eDiskProblem::kEmpty);
    case eFileProblem::kNewer: return "実行ファイル(.exe)より上位のバージョンのファイルは使用できません。";
    case eFileProblem::kDamaged: break;
    }
    return DiskProblemText(eDiskProblem::kNone);
}

std::string SaveFailedText(const std::string& strPath)
{
    return Format("%s の保存に失敗しました！", ProjectFileName(strPath).c_str());
}
