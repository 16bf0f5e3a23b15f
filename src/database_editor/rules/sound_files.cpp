/*
 * Walks the new records by index and lists each path that SoundFileProblem rejects, skipping empty
 * paths, paths unchanged at the same index and paths already checked.
 */
#include "database_editor/rules/sound_files.h"

#include <algorithm>

#include "app/str_util.h"

std::vector<std::string> UnplayableNewSounds(const std::vector<cEdSound>& before, const std::vector<cEdSound>& after)
{
    std::vector<std::string> lines;
    std::vector<std::string> seen;
    for (size_t i = 0; i < after.size(); ++i) {
        const std::string& strPath = after[i].m_strPath;
        // Records past the end of the old list count as new.
        if (strPath.empty() || (i < before.size() && before[i].m_strPath == strPath)) continue;
        if (std::find(seen.begin(), seen.end(), strPath) != seen.end()) continue;
        seen.push_back(strPath);
        if (const char* lpWhy = SoundFileProblem(strPath)) lines.push_back(Format("%s : %s", strPath.c_str(), lpWhy));
    }
    return lines;
}
