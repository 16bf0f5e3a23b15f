#pragma once
// The name a record takes from its file ("ファイル名と同じ"): the file name
// without its folder and its extension.
#include <string>

// Sets strName to the file name of strPath without folder and extension;
// false (strName unchanged) when the file name has no extension or the path
// names a folder. A backslash that is the second byte of a double-byte
// character is part of the name.
bool NameFromFile(const std::string& strPath, std::string& strName);
