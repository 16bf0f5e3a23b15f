#pragma once
// Why a sound preview can't play a file, told from the file itself (the
// disk's reason, a kind the player doesn't take, a file that is not the kind
// its extension says), and the one way every preview tells a failure.
#include <string>

#include "app/types.h"

// A sound effect (MCI): null when the file looks playable, a ".wav" that is
// a RIFF WAVE file or a ".mid" that is a standard MIDI file (either case of
// the extension).
const char* SoundFileProblem(const std::string& strPath);
// Background music (the sound manager): null when the file looks playable,
// a ".mid" that is a standard MIDI file or an ".ogg" that is an Ogg stream.
const char* BgmFileProblem(const std::string& strPath);

// The reason of a play that failed although the file looked playable.
extern const char* const kNoSoundDevice;

// A preview that did not play: the error box "読み込み失敗！" with the file
// and the reason on the lines below, and one line of both logs.
void ReportPreviewFailure(const std::string& strFile, const char* lpWhy);
// A preview of a table's entry that names no file: told as a failure that
// names the entry, "<table> <number> <name>" (the number of three digits,
// as the lists show it).
void ReportPreviewNoFile(const char* lpTable, s64 nRow, const std::string& strName);
