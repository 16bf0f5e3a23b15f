#pragma once
// A stage save moves the file it overwrites to data\work\<file name> and
// deletes that backup once the new file is written. A stage file that lost
// its end marker (or is gone) after a crash is restored from that backup
// before it is loaded; failing that, from the timed backup's copy in
// data_backup\ when the user wants it.
#include <string>

// What "いいえ" to a restore does, unless the caller says otherwise.
extern const char* const kKeepStageText;

// What the recovery found and did.
enum class eRecovery : unsigned char {
    Intact,       // nothing to do (or the file can't be judged: the load reports it)
    Restored,     // the file was replaced by (or made from) its backup
    NotRestored,  // the file is damaged and stays as it was: no usable backup, or a step failed
    Declined,     // the user chose to keep the file as it is: it was told, and is not to be loaded
};

// The backup that a save keeps of a stage file: data\work\ + its file name.
std::string StageBackupPath(const std::string& strPath);

// True when the file opens, is not newer than the program, and either is
// older than the end marker's check (174) or ends with the marker.
bool HasStageEndMarker(const std::string& strPath);

// Checks a stage file before it is loaded (the path may be relative, with
// or without a leading ".\", or absolute). A damaged file (no end marker,
// empty, of zeros, another kind of file) is replaced by the save's backup
// when that ends with a valid end marker, else by the timed backup's copy
// when it loads and the user says "はい" (the question ends with lpNo, what
// "いいえ" does); the damaged file is then kept beside under the name
// "<file>.broken" (or "<file>.broken<n>"). A missing file is restored the
// same way. Every outcome that touches the file is told to the user; a
// damaged file left as it is goes to the report log.
eRecovery RecoverBrokenFile(const std::string& strPath, const char* lpNo = kKeepStageText);
// After the load of a file that the check found intact failed all the same:
// the timed backup's copy, when it loads and the user wants it (Restored:
// load again). NotRestored when there is none, or the file can't be helped
// so (held by another program, a newer program's).
eRecovery RecoverFailedLoad(const std::string& strPath, const char* lpNo = kKeepStageText);
