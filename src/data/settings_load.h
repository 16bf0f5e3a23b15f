#pragma once
// The editor's own settings file (e_data\EditConfig.dat) as start-up reads it
// and shutdown writes it back. A newer program's file belongs to that
// program: the defaults the editor ran with never overwrite it. A file that
// is there but can't be read (damaged, or held by another program) is told
// once at start; the first save keeps it beside under "<file>.broken" before
// it replaces it, and writes nothing when it can't keep it.
#include "data/ed_data.h"

enum class eSettingsLoad {
    kMissing,  // no file: the defaults, written back at the end
    kRead,
    kRefused,  // a newer program's: never written over
    kDamaged,  // there but unreadable: kept beside, then replaced
};

// How start-up found the settings' file; the first save that keeps a
// damaged one makes it kRead.
extern eSettingsLoad g_SettingsLoad;

// Reads the settings; a failure writes "EditConfig.Load 失敗" to the error
// log and leaves the defaults. A missing or damaged file is noted for the
// timed backup, whose copy of it is the good one; a damaged one is told in
// an error box and the report log.
eSettingsLoad LoadEditorSettings(cEdData& settings);
inline bool MaySaveEditorSettings(eSettingsLoad loaded) { return loaded != eSettingsLoad::kRefused; }
// Writes the settings unless their file was refused; a damaged file is first
// kept beside (loaded becomes kRead). 0 when nothing was written.
u32 SaveEditorSettings(const cEdData& settings, eSettingsLoad& loaded);
