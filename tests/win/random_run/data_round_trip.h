#pragma once
// The data files an editor run wrote, each loaded by the core's own loader
// for its kind and saved again: a file that doesn't load, or whose saved
// copy differs from it, is what the editor could not read back.
#include <string>
#include <vector>

#include "support/test_env.h"

// With the project folder current and the project's data loaded into the
// global objects: a line for each file written (new or changed since
// `before`) whose kind the core reads and that doesn't come back byte for
// byte. The files read go to lpChecked; files of no data kind (bitmaps, a
// stage of an older version) are left alone and go to lpSkipped.
//
// A stage or stage palette saved before a later change of the common
// palette rightly holds what it inherited then, and the editor brings it up
// to date when it opens it: such a file must load, and its first save must
// come back whole. The stage the editor had open at its end (strOpenStage, a
// path like the others) was saved with the common palette it ends with, so
// it must come back whole itself.
std::vector<std::string> RoundTripProblems(const tFolderSnapshot& before, const tFolderSnapshot& after,
                                           const std::string& strOpenStage, std::vector<std::string>* lpChecked,
                                           std::vector<std::string>* lpSkipped);
