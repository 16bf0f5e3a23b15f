#pragma once
// The kinds of file the editor reads from the two folders the timed backup
// copies (data\ and e_data\), told by their place there, and the check that
// a file loads as its kind: it is read into a new object of its kind the way
// the editor reads it, and nothing of the project changes.
#include <string>

#include "data/file_messages.h"

enum class eDataKind : u8 {
    kNone,  // a file the editor doesn't read
    kGValInfo,
    kTable,  // one of the ten database tables
    kSystem,
    kCommonPalette,
    kPrjOption,
    kWorldMap,
    kStage,
    kStagePalette,
    kEditConfig,
    kSheetSize,
};

struct cDataKind {
    eDataKind eKind = eDataKind::kNone;
    int nTable = -1;  // a table's: the path entry of its data file
    bool IsKnown() const { return eKind != eDataKind::kNone; }
};

// The two folders, each with its backup.
enum class eDataFolder : u8 { kData, kEditorData };
// Their entries of the path table (data\ and e_data\, data_backup\ and
// e_data_backup\).
const char* DataFolderPath(eDataFolder eFolder);
const char* BackupFolderPath(eDataFolder eFolder);

// The kind of a file by its path below its folder (strInner, as
// "database\Picture.dat" or "stg4\a.stg4_950"); the same below the
// folder's backup. Names are compared as Windows compares them.
cDataKind DataKindIn(eDataFolder eFolder, const std::string& strInner);
// The kind of a file by its path relative to the project folder, below
// data\, e_data\ or their backups (a leading ".\" is allowed).
cDataKind DataKindOf(const std::string& strPath);

// A stage's name ends in the number of the data version it was saved
// under ("Second.stg4_949"); a save under a newer version writes the same
// stage beside it under the higher number ("Second.stg4_950").
// The number, or -1 for a path that names no stage file.
int StageNumberOf(const std::string& strPath);
// The same stage under another number (0 to 999).
std::string StageWithNumber(const std::string& strPath, int nNumber);
// True when strOther is the same stage as strStage (the same folder and
// name, compared as Windows compares them) under a higher number.
bool IsHigherStageVersion(const std::string& strOther, const std::string& strStage);

// kNone when the file loads as its kind, else why it doesn't. A stage must
// also end with its end marker.
eFileProblem CheckDataFile(const cDataKind& kind, const std::string& strPath);

// The timed backup's copy of a file of data\ or e_data\ (its path relative
// to the project folder); empty for any other file.
std::string BackupCopyOf(const std::string& strPath);
