#pragma once
// A file the system refuses to change, as "chattr +i" makes one on the host
// under Wine: no program may write, move or delete it, whatever its
// attributes say.
#include <string>

// Makes the file unchangeable (bOn) or changeable again through the host's
// chattr. False where that can't be done (not under Wine, not allowed, a
// file system without the flag); a test then has nothing to show.
bool SetUnchangeable(const std::string& strPath, bool bOn);
