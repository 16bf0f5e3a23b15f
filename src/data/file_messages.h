#pragma once
// How the messages name a project file and say why it could not be used:
// the name relative to the project folder (the current folder), and the
// reason read from the disk and from the last load (missing, empty,
// damaged, newer).
#include <string>

#include "data/ed_data.h"

// The path relative to the project folder; a path on another drive stays
// as it is.
std::string ProjectFileName(const std::string& strPath);

enum class eFileProblem { kMissing, kUnreadable, kEmpty, kDamaged, kNewer };
// Why the file could not be loaded: missing, unreadable (locked by another
// program or not to be read) and empty from the disk, newer from the
// version the last load read, damaged otherwise.
eFileProblem FileProblemOf(const std::string& strPath);
// One line that tells the reason.
const char* FileProblemText(eFileProblem eProblem);

// "<name> の保存に失敗しました！" with the name relative to the project.
std::string SaveFailedText(const std::string& strPath);
