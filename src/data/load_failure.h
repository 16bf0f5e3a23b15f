#pragma once
// A project data file that start-up could not load: told with its reason,
// and put back from the timed backup's copy when the user wants it.
#include <functional>
#include <string>

#include "data/file_messages.h"

// Writes the message for the file to both logs and shows it in the error
// box: a newer program's file and a missing one get their own texts (the
// second with the hint to copy the file from the default folder); any other
// the reason and what the user can do.
void ReportLoadFailure(const std::string& strName, eFileProblem eWhy);

// After a load of the file failed: when the file is missing or can't be
// used (not only held by another program, nor a newer program's) and the
// timed backup holds a copy that loads, the user is asked whether to put it
// in the file's place (the file is kept beside) and pfnReload loads it
// again; otherwise the failure is told. True when the file was restored and
// loaded.
bool RecoverLoadFailure(const std::string& strName, const std::function<bool()>& pfnReload);
