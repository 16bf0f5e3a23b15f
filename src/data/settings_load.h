#pragma once
// The editor's own settings file (e_data\EditConfig.dat) as start-up reads it
// and shutdown writes it back. A newer program's file belongs to that
// program: the defaults the editor ran with never overwrite it. A file that
// is missing or damaged is put back from the timed backup's copy when that
// loads and the user wants it. A damaged one (another kind of file too) is
// told once at start; the first save keeps it beside under "<file>.broken"
// before it replaces it, and writes nothing when it can't keep it (told
// once). One held by another program is told and never written over.
#include <string>

#include "data/ed_data.h"

class cEditConfig;

enum class eSettingsLoad {
    kMissing,  // no file: the defaults, written back at the end
    kRead,
    kRefused,  // a newer program's, or one that can't be kept beside: never written over
    kDamaged,  // there but unreadable: kept beside, then replaced
};

// How start-up found the settings' file; the first save that keeps a
// damaged one makes it kRead.
extern eSettingsLoad g_SettingsLoad;

// Reads the settings; a failure writes "EditConfig.Load 失敗" to the error
// log and leaves the defaults (unless the backup's copy was restored). A
// damaged or held file is told in an error box and the report log.
eSettingsLoad LoadEditorSettings(cEdData& settings);
inline bool MaySaveEditorSettings(eSettingsLoad loaded) { return loaded != eSettingsLoad::kRefused; }
// Writes the settings unless their file was refused; a damaged file is first
// kept beside (loaded becomes kRead; kRefused when it can't be, told once).
// 0 when nothing was written.
u32 SaveEditorSettings(const cEdData& settings, eSettingsLoad& loaded);

// Records at once the stage the user opened, or saved under another name,
// as the one edited last (the close records it too): a start after an end
// without the editor's own close (a crash, a power cut) then opens the file
// the last save wrote, never an older one beside it. Settings whose file was
// refused are not written. A failure to write them goes to the report log
// with its cause and fails nothing; a damaged file that can't be kept beside
// is also told in its own box, once (the first save of the run that finds it).
void RecordLastStage(cEditConfig& settings, eSettingsLoad& loaded, const std::string& strPath);
