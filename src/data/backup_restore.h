#pragma once
// Putting back a file of data\ or e_data\ that can't be used from the timed
// backup's copy of it (data_backup\, e_data_backup\): only a copy that loads
// as the file's kind is offered, the user decides, and the file that could
// not be used is never deleted: it stays beside under "<file>.broken".
#include <string>

#include "data/file_messages.h"

// The backup's copy of the file when it loads as the file's kind; empty when
// there is none that does (or the file has no backup).
std::string UsableBackupCopy(const std::string& strPath);

// What the user chose, and what came of it.
enum class eRestore : u8 {
    kNoCopy,    // no usable copy: nothing was asked
    kDeclined,  // "いいえ": nothing changed
    kRestored,  // the copy is in the file's place
    kFailed,    // "はい", but a step failed (told); the file is as it was
};

// Asks whether to put the backup's copy in place of a file that could not
// be used, and does it. The question (caption "ファイルの復旧") begins with
// strWhat (what went wrong, ending in "！"), then the reason (worded as the
// error box for the file words it), the copy with the time its content was
// saved (the changes since are lost), what "はい" does and what "いいえ"
// does (lpNo). Every outcome is written to both logs.
eRestore OfferRestore(const std::string& strPath, const std::string& strWhat, eFileProblem eWhy, const char* lpNo);

// The files whose backup copy the user chose not to put back in this run
// (paths relative to the project folder, as asked): this run's timed backup
// keeps that copy, so the user can still change their mind at a later start.
bool IsDeclinedRestore(const std::string& strPath);
// A new run: nothing declined yet.
void ForgetDeclinedRestores();

// Puts the copy in the file's place: the file, when there is one, is moved
// beside under a free "<file>.broken" name (strKept; empty when there was
// none), then the copy is copied in and written to the disk. False when a
// step failed; the file is then back as it was.
bool RestoreFromCopy(const std::string& strPath, const std::string& strCopy, std::string& strKept);
