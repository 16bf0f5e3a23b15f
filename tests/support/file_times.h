#pragma once
// Giving a file a last-write time of the test's choosing, so that a text
// that names a file's time can be checked exactly.
#include <string>

#include "app/file_system.h"

// The file's last-write time becomes the given local time (to the
// second); false when it can't.
bool SetLastWriteTime(const std::string& strPath, const cLocalTime& time);
