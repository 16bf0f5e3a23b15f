#pragma once
// The sound-effect page's files: why a file can't be played, told before
// MCI is asked (the disk's reason, a kind MCI doesn't play, a file that is
// not the kind its extension says), and the files that an Apply took in
// that can't be played.
#include <string>
#include <vector>

#include "data/db_media.h"

// Null when the file looks playable: a ".wav" that is a RIFF WAVE file or a
// ".mid" that is a standard MIDI file (either case of the extension).
const char* SoundFileProblem(const std::string& strPath);

// "<file> : <reason>" for each file that a record took in with the Apply
// (a record that is new, or whose file changed) and that can't be played;
// each file once.
std::vector<std::string> UnplayableNewSounds(const std::vector<cEdSound>& before, const std::vector<cEdSound>& after);
