#pragma once
// The sound-effect page's files: the files that an Apply took in that can't
// be played, each with the reason (SoundFileProblem).
#include <string>
#include <vector>

#include "app/sound_files.h"
#include "data/db_media.h"

// "<file> : <reason>" for each file that a record took in with the Apply
// (a record that is new, or whose file changed) and that can't be played;
// each file once.
std::vector<std::string> UnplayableNewSounds(const std::vector<cEdSound>& before, const std::vector<cEdSound>& after);
