/*
 * One instance each of the sound manager, the MCI player and the Ogg and GGS4 players lives in a
 * function-local static, made on first use; the manager is built from the two players and the MIDI
 * factory. A preview that fails to play asks the file checks for a reason, and with none found
 * reports that no sound device played it.
 */
#include "app/win32/sound.h"

#include "app/path.h"
#include "app/sound_files.h"
#include "app/win32/ggs4_player.h"
#include "app/win32/midi_player.h"
#include "app/win32/ogg_player.h"

namespace {

cOggPlayer& OggPlayer()
{
    static cOggPlayer s_Player;
    return s_Player;
}

cGgs4Player& Ggs4Player()
{
    static cGgs4Player s_Player;
    return s_Player;
}

}  // namespace

cSoundMgr& SoundMgr()
{
    static cSoundMgr s_Mgr(OggPlayer(), Ggs4Player(), CreateMidiPlayer);
    return s_Mgr;
}

cMci& Mci()
{
    static cMci s_Mci;
    return s_Mci;
}

bool PlayEffectPreview(HWND hOwner, const std::string& strPath)
{
    std::string strPlayed = strPath;
    // PlayFile may rename the path it is given to the "mid" extension, so it gets a copy and the
    // report names the path the caller passed.
    if (Mci().PlayFile(hOwner, 0, strPlayed, 0)) return true;
    const char* lpWhy = SoundFileProblem(strPath);
    ReportPreviewFailure(strPath, lpWhy ? lpWhy : kNoSoundDevice);
    return false;
}

bool PlayBgmPreviewFile(const std::string& strPath, s32 nVolume)
{
    cSoundMgr& mgr = SoundMgr();
    if (mgr.SetSlot(0, strPath, nVolume) && mgr.Play(0, 0, 1, 0, 1)) return true;
    const char* lpWhy = BgmFileProblem(strPath);
    if (!lpWhy && HasFileExt(strPath, "ogg") && !mgr.IsOggReady())
        lpWhy = "Vox.dll が読み込めないため、Oggファイルは再生できません。";
    ReportPreviewFailure(strPath, lpWhy ? lpWhy : kNoSoundDevice);
    return false;
}
