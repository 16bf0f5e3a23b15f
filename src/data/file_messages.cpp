#include "data/file_messages.h"

#include <cstdio>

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
    if (strPath.empty() || !FileSystem().Exists(strPath) || FileSystem().IsFolder(strPath))
        return eFileProblem::kMissing;
    FILE* fp = FileSystem().Open(strPath, "rb");
    if (!fp) return eFileProblem::kUnreadable;
    const bool bEmpty = std::fgetc(fp) == EOF;
    FileSystem().Close(fp);
    if (bEmpty) return eFileProblem::kEmpty;
    return g_bNewerFile ? eFileProblem::kNewer : eFileProblem::kDamaged;
}

const char* FileProblemText(eFileProblem eProblem)
{
    switch (eProblem) {
    case eFileProblem::kMissing: return "ファイルが見つかりません。";
    case eFileProblem::kUnreadable: return "ファイルを開けません（他のプログラムが使用中か、読み取りが許可されていません）。";
    case eFileProblem::kEmpty: return "ファイルが空です。";
    case eFileProblem::kNewer: return "実行ファイル(.exe)より上位のバージョンのファイルは使用できません。";
    case eFileProblem::kDamaged: break;
    }
    return "ファイルが壊れています。";
}

std::string SaveFailedText(const std::string& strPath)
{
    return Format("%s の保存に失敗しました！", ProjectFileName(strPath).c_str());
}
