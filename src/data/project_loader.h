#pragma once
// The data steps of the project load and the upgrade-save that ends it. The
// program's loader (with the bitmaps between the two) runs them once at
// start-up, before any editing window exists.
#include <string>

#include "data/stage_recovery.h"

class cStage;

// Installs the project context (InstallProjectContext), then reads in order:
// the variable info (brought to 1000 names), the database, the system data,
// the common palette, the project options, the world map; then copies the
// default stage when data\stg4\ has none. False at the first file that
// can't be read, after its message; what was read so far stays.
bool LoadProjectData();

// The file a start opens for the stage the editor settings name as the one
// edited last: that file; or, when it is gone, the same stage under the
// highest higher number that loads beside it (what a save under a newer
// data version leaves, when the editor did not end on its own and so could
// not record it), noted in the report log. The older file is then not
// asked back from the backup: the newer one holds the later work.
std::string LastStageToOpen(const std::string& strPath);

// The stage edited last, read on this thread: recovered first when it is
// damaged or missing (RecoverBrokenFile: from the save's copy in data\work\,
// or from the timed backup when the user wants it), then loaded. A failure
// leaves a new 32 x 32 stage and is not told here; an empty path leaves the
// stage as it is. True when the stage was read from the file; the
// recovery's outcome goes to lpRecovery.
bool OpenLastStage(cStage& stage, const std::string& strPath, eRecovery* lpRecovery = nullptr);

// When data\stg4\ holds no default stage: the timed backup's copy of it
// when it loads and the user wants it back, else the newest
// default\stg4\Default.stg4_ddd copied under the same number (written to the
// report log); never overwrites.
void CopyDefaultStage();

// Rewrites in today's format the files that an older program wrote: the
// system data, the database tables and the world map. The others are
// rewritten when they are next saved. False when a rewrite failed (logged;
// the old file stays and still loads).
bool UpgradeSave();
