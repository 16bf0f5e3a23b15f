/*
 * Strips the folder and extension from a path through the path helpers, refusing folder paths and
 * names without an extension.
 */
#include "app/name_from_file.h"

#include "app/path.h"

bool NameFromFile(const std::string& strPath, std::string& strName)
{
    if (strPath.empty() || EndsWithSeparator(strPath)) return false;
    std::string strFile = strPath;
    GetFileName(strFile);
    if (!RemoveFileExt(strFile)) return false;
    strName = strFile;
    return true;
}
