#include "data_round_trip.h"

#include <functional>

#include <windows.h>

#include "app/file_system.h"
#include "app/str_util.h"
#include "data/common_palette.h"
#include "data/database.h"
#include "data/edit_config.h"
#include "data/gval_info.h"
#include "data/prj_option.h"
#include "data/project_data.h"
#include "data/sheet_size.h"
#include "data/stage.h"
#include "data/system_data.h"
#include "data/world_map.h"

namespace {

// Loads the file and saves what was loaded to another: false when the load
// fails.
using tRoundTrip = std::function<bool(const std::string& strFile, const std::string& strCopy)>;

template <class T>
tRoundTrip RecordFile()
{
    return [](const std::string& strFile, const std::string& strCopy) {
        T obj;
        return obj.LoadFile(strFile) && obj.SaveFile(strCopy);
    };
}

template <auto P>
tRoundTrip TableFile()
{
    return [](const std::string& strFile, const std::string& strCopy) {
        auto table = cDatabase().*P;
        return LoadTable(table, strFile) && SaveTable(table, strCopy);
    };
}

struct cKind {
    const char* lpName;  // the file's name, or its extension (".plt4")
    tRoundTrip fnRoundTrip;
    // A stage or stage palette holds its own copies of what its entries
    // inherit from the common palette, as they were when it was saved.
    bool bHoldsInherited = false;
};

const std::vector<cKind>& Kinds()
{
    static const std::vector<cKind> kinds = {
        {".stg4_950", RecordFile<cStage>(), true},
        {".plt4",
         [](const std::string& strFile, const std::string& strCopy) {
             cStage stage;
             return stage.LoadPalette(strFile) == eLoadResult::Loaded && stage.SavePalette(strCopy);
         },
         true},
        {".cplt4", RecordFile<cCommonPalette>()},
        {"PrjOption.dat", RecordFile<cPrjOption>()},
        {"EditConfig.dat", RecordFile<cEditConfig>()},
        {"SheetSize.dat", RecordFile<cSheetSize>()},
        {"WorldMap.dat", RecordFile<cWorldMap>()},
        {"System.dat",
         [](const std::string& strFile, const std::string& strCopy) {
             cSystem sys;
             sys.SetDatabase(&g_Database);
             return sys.LoadFile(strFile) && sys.SaveFile(strCopy);
         }},
        {"GValInfo.dat",
         [](const std::string& strFile, const std::string& strCopy) {
             cGValInfo list(kGValCount);
             return LoadGValInfo(list, strFile) && SaveGValInfo(list, strCopy);
         }},
        {"AnimeSet.dat", TableFile<&cDatabase::m_vAnimeSet>()},
        {"Anime.dat", TableFile<&cDatabase::m_vAnime>()},
        {"Bmp_CharaExc.dat", TableFile<&cDatabase::m_vCharaExcBmp>()},
        {"SwordType.dat", TableFile<&cDatabase::m_vSwordType>()},
        {"Effect.dat", TableFile<&cDatabase::m_vEffect>()},
        {"CharaEffect.dat", TableFile<&cDatabase::m_vCharaEffect>()},
        {"ScrEffect.dat", TableFile<&cDatabase::m_vScrEffect>()},
        {"Picture.dat", TableFile<&cDatabase::m_vPicture>()},
        {"Sound.dat", TableFile<&cDatabase::m_vSound>()},
        {"Bgm.dat", TableFile<&cDatabase::m_vBgm>()},
    };
    return kinds;
}

bool EndsWith(const std::string& str, const std::string& strEnd)
{
    return str.size() >= strEnd.size() && str.compare(str.size() - strEnd.size(), strEnd.size(), strEnd) == 0;
}

const cKind* FileKindOf(const std::string& strPath)
{
    const size_t nSlash = strPath.rfind('\\');
    const std::string strName = nSlash == std::string::npos ? strPath : strPath.substr(nSlash + 1);
    for (const cKind& kind : Kinds()) {
        if (kind.lpName[0] == '.' ? EndsWith(strName, kind.lpName) : strName == kind.lpName) return &kind;
    }
    return nullptr;
}

// A copy beside the project, named with the file's extension (a stage's
// names its version).
std::string CopyName(const std::string& strFile, const char* lpWhat)
{
    const size_t nDot = strFile.rfind('.');
    return std::string("..\\") + lpWhat + (nDot == std::string::npos ? "" : strFile.substr(nDot));
}

// What is wrong with a file's round trip, or "" when it comes back whole.
std::string RoundTripProblem(const std::string& strPath, const std::vector<u8>& bytes, const tRoundTrip& fnRoundTrip)
{
    const std::string strCopy = CopyName(strPath, "round_trip");
    FileSystem().RemoveFile(strCopy);
    const bool bLoaded = fnRoundTrip(strPath, strCopy);
    const std::vector<u8> copy = ReadFileBytes(strCopy);
    FileSystem().RemoveFile(strCopy);
    if (!bLoaded) return "the core does not load it";
    if (copy == bytes) return "";
    size_t n = 0;
    while (n < copy.size() && n < bytes.size() && copy[n] == bytes[n]) ++n;
    return Format("saved again it differs from byte %d (sizes %d and %d)", static_cast<int>(n),
                  static_cast<int>(bytes.size()), static_cast<int>(copy.size()));
}

// A stage or stage palette saved before a later change of the common palette
// rightly holds what it inherited then; the editor brings it up to date when
// it opens the file. Such a file must load, and what its first save holds
// must come back whole.
std::string OpenedAgainProblem(const std::string& strPath, const tRoundTrip& fnRoundTrip)
{
    const std::string strOnce = CopyName(strPath, "opened_once");
    FileSystem().RemoveFile(strOnce);
    std::string strProblem = "the core does not load it";
    if (fnRoundTrip(strPath, strOnce)) {
        strProblem = RoundTripProblem(strOnce, ReadFileBytes(strOnce), fnRoundTrip);
        if (!strProblem.empty()) strProblem = "opened and saved once, then " + strProblem;
    }
    FileSystem().RemoveFile(strOnce);
    return strProblem;
}

}  // namespace

std::vector<std::string> RoundTripProblems(const tFolderSnapshot& before, const tFolderSnapshot& after,
                                           const std::string& strOpenStage, std::vector<std::string>* lpChecked,
                                           std::vector<std::string>* lpSkipped)
{
    std::vector<std::string> problems;
    for (const auto& [strPath, bytes] : after) {
        const auto it = before.find(strPath);
        if (it != before.end() && it->second == bytes) continue;
        const cKind* lpKind = FileKindOf(strPath);
        if (!lpKind) {
            if (lpSkipped) lpSkipped->push_back(strPath);
            continue;
        }
        if (lpChecked) lpChecked->push_back(strPath);
        const bool bOpenStage = lstrcmpiA(strPath.c_str(), strOpenStage.c_str()) == 0;
        const std::string strProblem = lpKind->bHoldsInherited && !bOpenStage
                                           ? OpenedAgainProblem(strPath, lpKind->fnRoundTrip)
                                           : RoundTripProblem(strPath, bytes, lpKind->fnRoundTrip);
        if (!strProblem.empty()) problems.push_back(strPath + ": " + strProblem);
    }
    return problems;
}
