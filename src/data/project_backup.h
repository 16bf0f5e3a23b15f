#pragma once
// The project's data folder made from the default copy on first start, and
// the timed backups of the edit data (data to data_backup) and the editor
// settings (e_data to e_data_backup).
#include <string>
#include <vector>

#include "app/file_system.h"
#include "app/folder_copy.h"
#include "app/path.h"
#include "app/types.h"
#include "data/file_messages.h"

class cPrjOption;

// True when the data folder exists, or was copied from the default folder
// after the user agreed. False when there is no default folder (no message),
// when the user says No, or when the copy failed (told with what stopped it
// and what the user can do); a failed copy leaves no data folder behind and
// nothing of the user's (a "data.old" of their own) is touched.
bool CreateDefaultData(tWnd hOwner);

// A file of a backed-up folder that could not be backed up: missing, or not
// loading as its kind; or one whose backup copy the user chose not to put
// back in this run. The new backup holds the previous backup's copy, or,
// when there is none that loads, the file as it is (bAsItIs).
struct cKeptCopy {
    std::string strFile;  // relative to the project folder, as data\stg4\a.stg4_950
    eFileProblem eWhy;
    bool bDeclined = false;  // kept only because the user chose not to put it back in this run
    bool bAsItIs = false;    // does not load, and no copy that loads was there to keep
};
using tKeptCopies = std::vector<cKeptCopy>;

// A file of a backed-up folder that the copy left out of the new backup, or
// brought in only in part, and that could not be copied once more either;
// or a folder whose files could not be listed.
struct cLeftOutFile {
    std::string strFile;   // relative to the project folder, as data\stg4\a.stg4_950
    size_t nCopyChars;     // the characters of its path in the new backup (0: a name it can't have)
    eDiskProblem eSource;  // what the disk says of the file itself
    bool bKept;            // the previous backup's copy is in its place
    bool bWritten = false; // another program was writing it all the while
    bool IsTooLong() const;
};
using tLeftOutFiles = std::vector<cLeftOutFile>;

// Each copies its folder into a new backup folder that replaces the previous
// backup only once the copy is complete; a failure keeps the previous backup
// and tells in lpStop what stopped it (a spare folder that could not be
// cleared, a step that failed) and what the user can do.
// Every file of the folder is looked for in the new copy, byte for byte: one
// that is not there whole (the shell's copy left it out, or it was written
// after) is copied once more, with calls that take long paths. One that
// still does not come whole, and each folder whose files can't be listed,
// goes to lpLeftOut and takes the previous backup's copy, where there is one
// (that loads, for a kind the editor reads; one that can't be put there
// fails the backup); the backup is then made, but not in full. Every file
// of a kind the editor reads is checked in the new copy: one that does not
// load as its kind, or that is gone, takes the previous backup's copy when
// that one loads (a newer program's file is whole and stays); those go to
// lpKept; so do those that don't load and have no copy that loads, which
// the backup holds as they are. Files of no such kind are copied as they
// are. A previous backup that can't be thrown away once the new one is in
// place goes to lpLeftBehind. False under the fatal-error flag or when the
// source folder is missing.
bool BackupEditData(tWnd hOwner, tKeptCopies* lpKept = nullptr, tLeftOutFiles* lpLeftOut = nullptr,
                    cCopyStop* lpStop = nullptr, cCopyLeftBehind* lpLeftBehind = nullptr);
bool BackupEditorSettings(tWnd hOwner, tKeptCopies* lpKept = nullptr, tLeftOutFiles* lpLeftOut = nullptr,
                          cCopyStop* lpStop = nullptr, cCopyLeftBehind* lpLeftBehind = nullptr);

// The two folders the timed backup copies, each with the folder its copy is
// made in first (absolute, from the project folder): every file a save
// writes there must fit its copy.
std::vector<cCopiedFolder> TimedBackupCopies();

// Puts back a backup folder that a backup cut short (a crash, a power cut)
// left only under its spare name; start-up calls it before anything looks at
// the backups. Each backup does it too before it begins. False when a
// backup could not be put back.
bool RecoverBackups();

// Whole minutes since the system started, from its millisecond tick count.
inline u32 TickToMinutes(u32 dwTickMs) { return dwTickMs / 1000 / 60; }

// Due once the interval has passed since the last backup, or when the clock
// is behind the last backup (the system restarted since).
bool IsBackupDue(u32 dwIntervalHours, u32 dwLastMinutes, u32 dwNowMinutes);

enum class eTimedBackup { Off, NotDue, Done, Failed };

// Backs up both folders when the project options' backup is on and due. The
// options take the current minute as their last backup and are saved to
// data\PrjOption.dat before the copy, so that the backup holds them; when
// either backup fails or is not made in full, the old time is put back and
// saved, in data\ and in the new data backup's copy of the file, so that
// the next start backs up again. Failures are logged with what stopped them
// and told to the user in one message that also says which backups were
// made, what the user can do, and that an options file that was not saved
// leaves the backup due; a backup not made in full is told there too, each
// file left out a line of the report log and of the message, with its
// reason and whether the previous copy was kept. Each previous copy kept
// for a file missing or damaged is a line of the report log, and the user
// is told of them in one message.
eTimedBackup RunTimedBackup(tWnd hOwner, cPrjOption& options, u32 dwNowMinutes);
