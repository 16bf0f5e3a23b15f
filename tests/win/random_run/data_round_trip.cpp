#include "data_round_trip.h"

#include <functional>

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
};

const std::vector<cKind>& Kinds()
{
    static const std::vector<cKind> kinds = {
        {".stg4_950", RecordFile<cStage>()},
        {".plt4",
         [](const std::string& strFile, const std::string& strCopy) {
             cStage stage;
             return stage.LoadPalette(strFile) == eLoadResult::Loaded && stage.SavePalette(strCopy);
         }},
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

const cKind* KindOf(const std::string& strPath)
{
    const size_t nSlash = strPath.rfind('\\');
    const std::string strName = nSlash == std::string::npos ? strPath : strPath.substr(nSlash + 1);
    for (const cKind& kind : Kinds()) {
        if (kind.lpName[0] == '.' ? EndsWith(strName, kind.lpName) : strName == kind.lpName) return &kind;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> RoundTripProblems(const tFolderSnapshot& before, const tFolderSnapshot& after,
                                           std::vector<std::string>* lpChecked, std::vector<std::string>* lpSkipped)
{
    std::vector<std::string> problems;
    const std::string strCopy = "..\\round_trip.dat";
    for (const auto& [strPath, bytes] : after) {
        const auto it = before.find(strPath);
        if (it != before.end() && it->second == bytes) continue;
        const cKind* lpKind = KindOf(strPath);
        if (!lpKind) {
            if (lpSkipped) lpSkipped->push_back(strPath);
            continue;
        }
        if (lpChecked) lpChecked->push_back(strPath);
        FileSystem().RemoveFile(strCopy);
        if (!lpKind->fnRoundTrip(strPath, strCopy)) {
            problems.push_back(strPath + ": the core does not load it");
            continue;
        }
        const std::vector<u8> copy = ReadFileBytes(strCopy);
        if (copy != bytes) {
            size_t n = 0;
            while (n < copy.size() && n < bytes.size() && copy[n] == bytes[n]) ++n;
            problems.push_back(Format("%s: saved again it differs from byte %d (sizes %d and %d)", strPath.c_str(),
                                      static_cast<int>(n), static_cast<int>(bytes.size()),
                                      static_cast<int>(copy.size())));
        }
    }
    FileSystem().RemoveFile(strCopy);
    return problems;
}
