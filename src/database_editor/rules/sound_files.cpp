#include "database_editor/rules/sound_files.h"

#include <algorithm>
#include <cstring>

#include "app/file_system.h"
#include "app/path.h"
#include "app/str_util.h"

namespace {

// The first bytes of the file, as many as there are up to n.
std::string Head(const std::string& strPath, size_t n)
{
    FILE* fp = FileSystem().Open(strPath, "rb");
    if (!fp) return std::string();
    std::string str(n, '\0');
    str.resize(fread(&str[0], 1, n, fp));
    FileSystem().Close(fp);
    return str;
}

}  // namespace

const char* SoundFileProblem(const std::string& strPath)
{
    const eDiskProblem eDisk = DiskProblemOf(strPath);
    if (eDisk != eDiskProblem::kNone) return DiskProblemText(eDisk);
    std::string strExt;
    GetFileExt(strExt, strPath);
    if (strExt == "wav" || strExt == "WAV") {
        const std::string strHead = Head(strPath, 12);
        if (strHead.size() < 12 || strHead.compare(0, 4, "RIFF") != 0 || strHead.compare(8, 4, "WAVE") != 0)
            return "Waveファイルではありません。";
        return nullptr;
    }
    if (strExt == "mid" || strExt == "MID")
        return Head(strPath, 4) == "MThd" ? nullptr : "MIDIファイルではありません。";
    return "再生できない形式のファイルです。（.wav か .mid のファイルを指定して下さい）";
}

std::vector<std::string> UnplayableNewSounds(const std::vector<cEdSound>& before, const std::vector<cEdSound>& after)
{
    std::vector<std::string> lines;
    std::vector<std::string> seen;
    for (size_t i = 0; i < after.size(); ++i) {
        const std::string& strPath = after[i].m_strPath;
        if (strPath.empty() || (i < before.size() && before[i].m_strPath == strPath)) continue;
        if (std::find(seen.begin(), seen.end(), strPath) != seen.end()) continue;
        seen.push_back(strPath);
        if (const char* lpWhy = SoundFileProblem(strPath)) lines.push_back(Format("%s : %s", strPath.c_str(), lpWhy));
    }
    return lines;
}
