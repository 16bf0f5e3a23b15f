/*
 * Finds and words the reasons a project file could not be loaded or saved. FileProblemOf checks
 * the disk first, then VersionProblemOf reads the file's first four bytes as a little-endian
 * version word, then falls back on the damage that the last read recorded. FileProblemText reuses
 * the disk texts for disk reasons. The save texts look at the file itself, then at the safe save's
 * temporary file, then give general advice. RefuseUnchangeableFile stops a save to a read-only
 * file before it starts.
 */
#include "data/file_messages.h"

#include <cstdio>

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/path.h"
#include "app/safe_file.h"
#include "app/str_util.h"

std::string ProjectFileName(const std::string& strPath)
{
    std::string strName = strPath;
    // If no relative form can be made, the path is returned as given.
    if (!MakeRelativePath(strName, 1)) return strPath;
    return strName;
}

eFileProblem VersionProblemOf(const std::string& strPath)
{
    FILE* fp = FileSystem().Open(strPath, "rb");
    if (!fp) return eFileProblem::kUnopenable;
    u8 b[4] = {};
    const bool bWhole = std::fread(b, 1, 4, fp) == 4;
    FileSystem().Close(fp);
    if (!bWhole) return eFileProblem::kDamaged;
    // b[3] is widened before the shift, so a top byte of 0x80 or more does not shift into an int's
    // sign. Example: bytes 82 00 00 00 give 130.
    const u32 dwVersion = b[0] | b[1] << 8 | b[2] << 16 | static_cast<u32>(b[3]) << 24;
    // The too-large check comes before the newer check, so an unreasonable word reads as another
    // kind of file, not as a newer one.
    if (dwVersion > kMaxDataVersion) return eFileProblem::kNotThisKind;
    if (dwVersion > kDataVersion) return eFileProblem::kNewer;
    // The version is acceptable, so the reason comes from what the last read of the file found;
    // kNone and kLayout end as plain damage.
    switch (LastReadDamage(strPath)) {
    case eReadDamage::kNoVersion: return eFileProblem::kNoVersion;
    case eReadDamage::kExtraBytes: return eFileProblem::kExtraBytes;
    case eReadDamage::kOutOfRange: return eFileProblem::kOutOfRange;
    case eReadDamage::kNone:
    case eReadDamage::kLayout: break;
    }
    return eFileProblem::kDamaged;
}

eFileProblem FileProblemOf(const std::string& strPath)
{
    switch (DiskProblemOf(strPath)) {
    case eDiskProblem::kMissing: return eFileProblem::kMissing;
    case eDiskProblem::kFolder: return eFileProblem::kFolder;
    case eDiskProblem::kInUse: return eFileProblem::kInUse;
    case eDiskProblem::kUnopenable: return eFileProblem::kUnopenable;
    case eDiskProblem::kEmpty: return eFileProblem::kEmpty;
    // These disk findings do not stop a read, so the file's version is looked at next.
    case eDiskProblem::kReadOnly:
    case eDiskProblem::kTooLong:
    case eDiskProblem::kFolderUnreadable:
    case eDiskProblem::kUnusableName:
    case eDiskProblem::kNone: break;
    }
    return VersionProblemOf(strPath);
}

const char* FileProblemText(eFileProblem eProblem)
{
    switch (eProblem) {
    case eFileProblem::kMissing: return DiskProblemText(eDiskProblem::kMissing);
    case eFileProblem::kFolder: return DiskProblemText(eDiskProblem::kFolder);
    case eFileProblem::kInUse: return DiskProblemText(eDiskProblem::kInUse);
    case eFileProblem::kUnopenable: return DiskProblemText(eDiskProblem::kUnopenable);
    case eFileProblem::kEmpty: return DiskProblemText(eDiskProblem::kEmpty);
    case eFileProblem::kNotThisKind: return "別の種類のファイルです。";
    case eFileProblem::kNewer: return "実行ファイル(.exe)より上位のバージョンのファイルは使用できません。";
    case eFileProblem::kNoVersion: return "ファイルの先頭が壊れています。（データバージョンが 0 です）";
    case eFileProblem::kExtraBytes: return "ファイルが壊れています。（データの後に余分なバイトがあります）";
    case eFileProblem::kOutOfRange: return "ファイルが壊れています。（範囲外の値があります）";
    // kNone and kDamaged both take the disk's general text.
    case eFileProblem::kNone:
    case eFileProblem::kDamaged: break;
    }
    return DiskProblemText(eDiskProblem::kNone);
}

namespace {

// A failed save that neither the file nor its temporary file explains.
const char* const kUnexplainedSave =
    "ファイルを書き込めませんでした。（ディスクの空きと、フォルダへの書き込みが許可されているかを確かめて下さい）";

// A missing file or no disk problem leaves nothing in the way of writing.
bool IsInTheWay(eDiskProblem eWhy) { return eWhy != eDiskProblem::kNone && eWhy != eDiskProblem::kMissing; }

}  // namespace

const char* WriteProblemText(const std::string& strName)
{
    const eDiskProblem eWrite = WriteProblemOf(strName);
    return IsInTheWay(eWrite) ? DiskProblemText(eWrite) : kUnexplainedSave;
}

std::string SaveProblemText(const std::string& strName)
{
    const eDiskProblem eWrite = WriteProblemOf(strName);
    if (IsInTheWay(eWrite)) return DiskProblemText(eWrite);
    // Only when the file itself shows nothing does the temporary file beside it get checked.
    const eDiskProblem eTemp = cSafeFile::TempProblemOf(strName);
    if (eTemp == eDiskProblem::kNone) return kUnexplainedSave;
    return Format("一時ファイル %s を作れません。%s", ProjectFileName(cSafeFile::TempNameOf(strName)).c_str(),
                  DiskProblemText(eTemp));
}

bool RefuseUnchangeableFile(const std::string& strPath)
{
    // Under the fatal-error flag the save is refused, and told, as such.
    if (IsFatalError() || WriteProblemOf(strPath) != eDiskProblem::kReadOnly) return false;
    // Every problem other than read-only returns false above and lets the save go ahead.
    ReportSaveFailed(strPath, DiskProblemText(eDiskProblem::kReadOnly));
    return true;
}
