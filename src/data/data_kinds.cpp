#include "data/data_kinds.h"

#include "app/file_system.h"
#include "app/path.h"
#include "app/str_util.h"
#include "data/common_palette.h"
#include "data/database.h"
#include "data/edit_config.h"
#include "data/gval_info.h"
#include "data/prj_option.h"
#include "data/project_paths.h"
#include "data/sheet_size.h"
#include "data/stage.h"
#include "data/stage_recovery.h"
#include "data/system_data.h"
#include "data/world_map.h"

namespace {

// A fixed file of a folder: its path entry without the folder.
bool IsFile(const std::string& strInner, eDataFolder eFolder, ePath nPath)
{
    std::string strFile;
    // The path entry must lie below the folder, and only its remainder is compared with strInner,
    // ignoring case, so an entry outside the folder never matches.
    return IsPathBelow(g_strPath[nPath], DataFolderPath(eFolder), &strFile) && SamePathIgnoringCase(strInner, strFile);
}

// "<name>.stg4_ddd": a stage of any data version.
bool IsStageName(const std::string& strName)
{
    std::string strExt;
    if (!GetFileExt(strExt, strName)) return false;
    // The extension must be the stage extension, an underscore and exactly three characters:
    // "stg4_950" passes, while "stg4_95" and "stg4_9500" fail on length.
    const std::string strBase = std::string(g_strExt[kExtStage]) + "_";
    if (strExt.size() != strBase.size() + 3 || !SamePathIgnoringCase(strExt.substr(0, strBase.size()), strBase))
        return false;
    // Every character after the base must be a decimal digit, so the last three characters of an
    // accepted name are the number StageNumberOf reads.
    for (size_t i = strBase.size(); i < strExt.size(); ++i)
        if (strExt[i] < '0' || strExt[i] > '9') return false;
    return true;
}

// The folder of a kind of file, below data\ (with its separator).
std::string InnerFolder(ePath nPath)
{
    std::string strInner;
    // Gives the entry relative to data\, the same form DataKindIn receives as strInner, so stage
    // paths can be matched against it.
    IsPathBelow(g_strPath[nPath], g_strPath[kPathData], &strInner);
    return strInner;
}

// A nonzero LoadFile result counts as a successful load of the temporary object.
bool Loads(cEdData&& data, const std::string& strPath) { return data.LoadFile(strPath) != 0; }

bool LoadsAs(const cDataKind& kind, const std::string& strPath)
{
    // Each case reads into a new local object, so the project's loaded data is not touched; kNone
    // falls through to false.
    switch (kind.eKind) {
    case eDataKind::kGValInfo: {
        cGValInfo list;
        return LoadGValInfo(list, strPath);
    }
    case eDataKind::kTable: {
        cDatabase database;
        // Only the table whose path entry is kind.nTable is read; LoadTableFile gives 0 when no
        // table has that entry.
        return database.LoadTableFile(kind.nTable, strPath) != 0;
    }
    case eDataKind::kSystem: {
        // The screens' music is kept inside a table: any table will do here.
        const cDatabase database;
        cSystem system;
        // The database is set before LoadFile so the load has a table to consult.
        system.SetDatabase(&database);
        return system.LoadFile(strPath) != 0;
    }
    case eDataKind::kCommonPalette: return Loads(cCommonPalette(), strPath);
    case eDataKind::kPrjOption: return Loads(cPrjOption(), strPath);
    case eDataKind::kWorldMap: return Loads(cWorldMap(), strPath);
    // Loading alone is not enough for a stage; the file must also end with the stage end marker.
    case eDataKind::kStage: return Loads(cStage(), strPath) && HasStageEndMarker(strPath);
    // Palettes are read through a stage's LoadPalette, which reports an eLoadResult; only Loaded
    // counts.
    case eDataKind::kStagePalette: return cStage().LoadPalette(strPath) == eLoadResult::Loaded;
    case eDataKind::kEditConfig: return Loads(cEditConfig(), strPath);
    case eDataKind::kSheetSize: return Loads(cSheetSize(), strPath);
    case eDataKind::kNone: break;
    }
    return false;
}

}  // namespace

const char* DataFolderPath(eDataFolder eFolder)
{
    // Any folder other than kData maps to the editor-data entry.
    return g_strPath[eFolder == eDataFolder::kData ? kPathData : kPathEData];
}

const char* BackupFolderPath(eDataFolder eFolder)
{
    return g_strPath[eFolder == eDataFolder::kData ? kPathDataBackup : kPathEDataBackup];
}

cDataKind DataKindIn(eDataFolder eFolder, const std::string& strInner)
{
    cDataKind kind;
    // Only the two editor files have a kind in e_data\; anything else there stays kNone.
    if (eFolder == eDataFolder::kEditorData) {
        if (IsFile(strInner, eFolder, kPathEditConfig)) kind.eKind = eDataKind::kEditConfig;
        if (IsFile(strInner, eFolder, kPathSheetSize)) kind.eKind = eDataKind::kSheetSize;
        return kind;
    }
    const struct {
        ePath nPath;
        eDataKind eKind;
    } kFiles[] = {
        {kPathGValInfo, eDataKind::kGValInfo},         {kPathSystem, eDataKind::kSystem},
        {kPathCommonPalette, eDataKind::kCommonPalette}, {kPathPrjOption, eDataKind::kPrjOption},
        {kPathWorldMap, eDataKind::kWorldMap},
    };
    // Matches overwrite earlier ones, so the order fixed files, tables, stages, palettes decides a
    // path that matches more than one, and the last match wins.
    for (const auto& f : kFiles)
        if (IsFile(strInner, eFolder, f.nPath)) kind.eKind = f.eKind;
    // Each table's path entry is an ePath value, so it can go to IsFile; a match also records
    // which table, for LoadTableFile.
    for (int nTable : cDatabase::TablePaths())
        if (IsFile(strInner, eFolder, static_cast<ePath>(nTable))) {
            kind.eKind = eDataKind::kTable;
            kind.nTable = nTable;
        }
    // Stages anywhere below data\stg4\ (the older versions in old_ver\ too);
    // stage palettes in data\plt4\.
    std::string strName;
    if (IsPathBelow(strInner, InnerFolder(kPathStage), &strName) && IsStageName(strName))
        kind.eKind = eDataKind::kStage;
    if (IsPathBelow(strInner, "plt4\\", &strName) && FindLastSeparator(strName) == std::string::npos &&
        HasFileExt(strName, g_strExt[kExtStagePalette]))
        kind.eKind = eDataKind::kStagePalette;
    return kind;
}

cDataKind DataKindOf(const std::string& strGiven)
{
    // Dropping a leading ".\" gives ".\data\x" and "data\x" the same kind.
    const std::string strPath = strGiven.compare(0, 2, ".\\") == 0 ? strGiven.substr(2) : strGiven;
    std::string strInner;
    for (eDataFolder eFolder : {eDataFolder::kData, eDataFolder::kEditorData})
        if (IsPathBelow(strPath, DataFolderPath(eFolder), &strInner) ||
            IsPathBelow(strPath, BackupFolderPath(eFolder), &strInner))
            return DataKindIn(eFolder, strInner);
    return cDataKind();
}

int StageNumberOf(const std::string& strPath)
{
    std::string strName = strPath;
    GetFileName(strName);
    if (!IsStageName(strName)) return -1;
    int nNumber = 0;
    // IsStageName ensured the last three characters of the path are digits: "Second.stg4_950"
    // accumulates 9, 95, then 950.
    for (size_t i = strPath.size() - 3; i < strPath.size(); ++i) nNumber = nNumber * 10 + (strPath[i] - '0');
    return nNumber;
}

std::string StageWithNumber(const std::string& strPath, int nNumber)
{
    // Replaces the last three characters with the number padded to three digits: 7 gives "007". A
    // number above 999 would give a longer suffix.
    return strPath.substr(0, strPath.size() - 3) + Format("%03d", nNumber);
}

bool IsHigherStageVersion(const std::string& strOther, const std::string& strStage)
{
    const int nOther = StageNumberOf(strOther), nStage = StageNumberOf(strStage);
    // Equal lengths and equal prefixes, ignoring case, mean the same folder and name; nStage >= 0
    // rules out a non-stage strStage, and nOther > nStage then rules one out for strOther.
    // a.stg4_950 against a.stg4_949 gives true, against itself false.
    return nStage >= 0 && nOther > nStage && strOther.size() == strStage.size() &&
           SamePathIgnoringCase(strOther.substr(0, strOther.size() - 3), strStage.substr(0, strStage.size() - 3));
}

eFileProblem CheckDataFile(const cDataKind& kind, const std::string& strPath)
{
    // Disk problems that make a load pointless are returned at once; any other result goes on to a
    // real load.
    const eFileProblem eDisk = FileProblemOf(strPath);
    switch (eDisk) {
    case eFileProblem::kMissing:
    case eFileProblem::kFolder:
    case eFileProblem::kInUse:
    case eFileProblem::kUnopenable:
    case eFileProblem::kEmpty: return eDisk;
    default: break;
    }
    // A check is no load of the project's: what the last load found stays.
    const u32 dwReadVersion = g_dwReadVersion, bNewerFile = g_bNewerFile;
    // The loader runs between saving and restoring the two globals, whatever its result.
    const bool bLoads = LoadsAs(kind, strPath);
    g_dwReadVersion = dwReadVersion;
    g_bNewerFile = bNewerFile;
    // What the load found wrong, now that it has read the file.
    return bLoads ? eFileProblem::kNone : VersionProblemOf(strPath);
}

std::string BackupCopyOf(const std::string& strGiven)
{
    const std::string strPath = strGiven.compare(0, 2, ".\\") == 0 ? strGiven.substr(2) : strGiven;
    std::string strInner;
    for (eDataFolder eFolder : {eDataFolder::kData, eDataFolder::kEditorData})
        if (IsPathBelow(strPath, DataFolderPath(eFolder), &strInner)) return BackupFolderPath(eFolder) + strInner;
    return std::string();
}
