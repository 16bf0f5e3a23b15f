#pragma once
// How the messages name a project file and say why it could not be used:
// the name relative to the project folder (the current folder), and the
// reason read from the disk and from the file's version word (missing, a
// folder, in use, not to be opened, empty, another kind of file, newer,
// damaged).
#include <string>

#include "data/ed_data.h"

// The path relative to the project folder; a path on another drive stays
// as it is.
std::string ProjectFileName(const std::string& strPath);

enum class eFileProblem {
    kNone,
    kMissing,
    kFolder,
    kInUse,
    kUnopenable,
    kEmpty,
    kNotThisKind,
    kNewer,
    kDamaged,
    // Damaged, as the last read of the file found it:
    kNoVersion,    // its first bytes zeroed (a data version of 0)
    kExtraBytes,   // bytes after the end of its data
    kOutOfRange,   // a value outside its range
};
// Why a data file could not be loaded: what the disk says first; then its
// version word: one no program writes (data versions have three digits) is
// another kind of file, one above the program's a newer program's file;
// damaged otherwise, told apart by what the last read of the file found.
// Never kNone.
eFileProblem FileProblemOf(const std::string& strPath);
// The problem of a file that a load refused, told apart by its version
// word and the last read's damage (for a file whose disk problems were
// looked at already).
eFileProblem VersionProblemOf(const std::string& strPath);

// One line that tells the reason.
const char* FileProblemText(eFileProblem eProblem);
// A file that failed for that reason may be put back from the timed
// backup: it is missing or can't be used, not only held by another
// program, nor a newer program's.
inline bool MayRestore(eFileProblem eWhy)
{
    return eWhy != eFileProblem::kNewer && eWhy != eFileProblem::kInUse && eWhy != eFileProblem::kUnopenable;
}
// Why a file could not be written over or moved to, as far as the disk
// tells of the file itself (held, read-only, a folder in its place).
const char* WriteProblemText(const std::string& strName);
// Why a save of the file failed, as far as the disk tells: the reason that
// ReportSaveFailed gives when it is given none. The file's own problem;
// else what stopped the safe save's temporary file beside it (named, as
// the project names files); else the advice for a failure the disk does
// not explain.
std::string SaveProblemText(const std::string& strName);

// A save never writes over, moves aside or deletes a file that may not be
// changed (read-only, or unchangeable): such a save is refused before it
// begins and told as a failed save is, with the file and the reason, one
// line of the logs. True when it was refused.
bool RefuseUnchangeableFile(const std::string& strPath);
