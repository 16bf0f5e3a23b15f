#pragma once
// The program's sound objects: the sound manager for background music and
// the MCI player for sound effects, each one global instance.
#include <string>

#include "app/sound_mgr.h"
#include "app/win32/mci.h"

cSoundMgr& SoundMgr();
cMci& Mci();

// The previews: a sound effect through the MCI player (notifications to
// hOwner), music through the sound manager's slot 0. A file that does not
// play is told with its name and the reason (ReportPreviewFailure); true
// when it plays.
bool PlayEffectPreview(HWND hOwner, const std::string& strPath);
bool PlayBgmPreviewFile(const std::string& strPath, s32 nVolume);
