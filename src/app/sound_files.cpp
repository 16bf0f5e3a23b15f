/*
 * Tells whether a file a sound preview would play is of a kind the player takes, and really is
 * that kind, and reports a preview that did not play. Each check asks the disk first, then reads
 * the extension, then the file's first bytes. The checks return null for a file that looks
 * playable, else a fixed message. ReportPreviewNoFile builds the entry's name and passes it to
 * ReportPreviewFailure.
 */
#include "app/sound_files.h"

#include <cstdio>

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/log.h"
#include "app/path.h"
#include "app/str_util.h"

const char* const kNoSoundDevice = "サウンドデバイスで再生できませんでした。";

namespace {

// The first bytes of the file, as many as there are up to n.
std::string Head(const std::string& strPath, size_t n)
{
    // A file that can't be opened gives an empty head, which matches no signature.
    FILE* fp = FileSystem().Open(strPath, "rb");
    if (!fp) return std::string();
    std::string str(n, '\0');
    // The string shrinks to the bytes read, so a 2-byte file gives 2 bytes and never equals a
    // 4-byte signature.
    str.resize(fread(&str[0], 1, n, fp));
    FileSystem().Close(fp);
    return str;
}

bool IsExt(const std::string& strExt, const char* lpLower, const char* lpUpper)
{
    // Only all-lowercase or all-uppercase matches: "Wav" falls through to the unplayable-kind
    // message.
    return strExt == lpLower || strExt == lpUpper;
}

const char* MidiProblem(const std::string& strPath)
{
    return Head(strPath, 4) == "MThd" ? nullptr : "MIDIファイルではありません。";
}

}  // namespace

const char* SoundFileProblem(const std::string& strPath)
{
    const eDiskProblem eDisk = DiskProblemOf(strPath);
    if (eDisk != eDiskProblem::kNone) return DiskProblemText(eDisk);
    std::string strExt;
    GetFileExt(strExt, strPath);
    if (IsExt(strExt, "wav", "WAV")) {
        const std::string strHead = Head(strPath, 12);
        // The size is checked first because compare at offset 8 on a string shorter than 8 bytes
        // throws; bytes 4 to 7 are skipped.
        if (strHead.size() < 12 || strHead.compare(0, 4, "RIFF") != 0 || strHead.compare(8, 4, "WAVE") != 0)
            return "Waveファイルではありません。";
        return nullptr;
    }
    if (IsExt(strExt, "mid", "MID")) return MidiProblem(strPath);
    return "再生できない形式のファイルです。（.wav か .mid のファイルを指定して下さい）";
}

const char* BgmFileProblem(const std::string& strPath)
{
    // A path of kMaxPath bytes or more is refused before the disk is asked.
    if (strPath.size() >= kMaxPath) return "パスが長すぎます。";
    const eDiskProblem eDisk = DiskProblemOf(strPath);
    if (eDisk != eDiskProblem::kNone) return DiskProblemText(eDisk);
    std::string strExt;
    GetFileExt(strExt, strPath);
    if (IsExt(strExt, "mid", "MID")) return MidiProblem(strPath);
    if (IsExt(strExt, "ogg", "OGG")) return Head(strPath, 4) == "OggS" ? nullptr : "Ogg Vorbisファイルではありません。";
    return "再生できない形式のファイルです。（.mid か .ogg のファイルを指定して下さい）";
}

void ReportPreviewFailure(const std::string& strFile, const char* lpWhy)
{
    LogPrintfBoth("読み込み失敗！ %s : %s", strFile.c_str(), lpWhy);
    ErrorBox("読み込み失敗！\n" + strFile + "\n" + lpWhy);
}

void ReportPreviewNoFile(const char* lpTable, s64 nRow, const std::string& strName)
{
    // Row 7 gives "007"; row 1234 keeps all four digits.
    std::string strEntry = Format("%s %03lld", lpTable, static_cast<long long>(nRow));
    if (!strName.empty()) strEntry += " " + strName;
    ReportPreviewFailure(strEntry, "ファイルが設定されていません。");
}
