// What the messages say is wrong with a file: the disk's reason first
// (missing, a folder, held by another program, empty), then the file's
// version word (another kind of file, a newer program's, damaged); and what
// start-up's message for a data file that does not load adds to it.
#include <gtest/gtest.h>

#include "app/file_system.h"
#include "app/safe_file.h"
#include "data/file_messages.h"
#include "data/load_failure.h"
#include "db_test_util.h"
#include "support/test_env.h"

namespace {

class FileProblem : public cCoreTest {};

// Builds nSize bytes filled with 7, with v in the first four bytes, lowest byte first, so nSize
// must be at least 4. Version(950) gives B6 03 00 00 followed by twelve 7s, and the two-byte row
// {0xB6, 3} is just the start of that word.
std::vector<u8> Version(u32 v, size_t nSize = 16)
{
    std::vector<u8> bytes(nSize, 7);
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<u8>(v >> (8 * i));
    return bytes;
}

TEST_F(FileProblem, TheReasonIsTheFilesOwn)
{
    // Advice that start-up appends after the reason for an empty, damaged or other-kind file; the
    // missing, folder, in-use and newer rows carry their own text instead.
    const std::string strHint =
        "このファイルを別の名前に変えて「default」フォルダから「data」フォルダへ同名のファイルをコピーすると起動できますが、"
        "このファイルのデータは初期状態に戻ります。";
    // kFile writes the row's bytes, and no bytes gives an empty file. kNone leaves the path empty
    // and kFolder makes a folder there. kInUse writes the bytes and also names the file as in use
    // on the fault file system.
    enum eSetUp { kFile, kNone, kFolder, kInUse };
    const struct {
        const char* lpWhat;
        eSetUp eHow;
        std::vector<u8> bytes;
        eFileProblem eWhy;
        const char* lpReason;
        std::string strStartMessage;  // after "<file> の読み込みに失敗しました！\n"
    } rows[] = {
        {"missing", kNone, {}, eFileProblem::kMissing, "ファイルが見つかりません。",
         "このファイルが存在しない場合は「default」フォルダから「data」フォルダへ同名のファイルをコピーして下さい。"},
        {"a folder in its place", kFolder, {}, eFileProblem::kFolder, "ファイルの代わりに同じ名前のフォルダがあります。",
         "ファイルの代わりに同じ名前のフォルダがあります。\n同じ名前のフォルダを別の場所へ移してから、もう一度起動して下さい。"},
        {"held by another program", kInUse, Version(950), eFileProblem::kInUse, "ファイルが他のプログラムで使用中です。",
         "ファイルが他のプログラムで使用中です。\nファイルを使用しているプログラムを終了してから、もう一度起動して下さい。"},
        {"empty", kFile, {}, eFileProblem::kEmpty, "ファイルが空です。", "ファイルが空です。\n" + strHint},
        {"zero-filled", kFile, std::vector<u8>(64, 0), eFileProblem::kDamaged, "ファイルが壊れています。",
         "ファイルが壊れています。\n" + strHint},
        {"shorter than its version word", kFile, {0xB6, 3}, eFileProblem::kDamaged, "ファイルが壊れています。",
         "ファイルが壊れています。\n" + strHint},
        {"of this version, damaged", kFile, Version(950), eFileProblem::kDamaged, "ファイルが壊れています。",
         "ファイルが壊れています。\n" + strHint},
        {"a wave file", kFile, {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E'}, eFileProblem::kNotThisKind,
         "別の種類のファイルです。", "別の種類のファイルです。\n" + strHint},
        {"a bitmap", kFile, {'B', 'M', 0x36, 0x10, 0x0E, 0, 0, 0}, eFileProblem::kNotThisKind, "別の種類のファイルです。",
         "別の種類のファイルです。\n" + strHint},
        {"version 1000", kFile, Version(1000), eFileProblem::kNotThisKind, "別の種類のファイルです。",
         "別の種類のファイルです。\n" + strHint},
        {"version 951", kFile, Version(951), eFileProblem::kNewer,
         "実行ファイル(.exe)より上位のバージョンのファイルは使用できません。",
         "実行ファイル(.exe)より上位のバージョンのファイルは使用できません。"},
        {"version 999", kFile, Version(999), eFileProblem::kNewer,
         "実行ファイル(.exe)より上位のバージョンのファイルは使用できません。",
         "実行ファイル(.exe)より上位のバージョンのファイルは使用できません。"},
    };
    // The data folder is made once, and every row reuses the same path inside it.
    const std::string strPath = "data\\System.dat";
    ASSERT_TRUE(FileSystem().MakeFolder("data"));
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        // Whatever the previous row left, file or folder, is cleared so each row starts from an
        // empty path; the results are ignored since either may be absent.
        FileSystem().RemoveFile(strPath);
        FileSystem().RemoveFolder(strPath);
        if (r.eHow == kFolder) {
            ASSERT_TRUE(FileSystem().MakeFolder(strPath));
        } else if (r.eHow != kNone) {
            ASSERT_TRUE(WriteFileBytes(strPath, r.bytes));
        }
        cFaultFs fs;
        // Only the bare name is given, not the whole path, yet the in-use row still expects kInUse
        // for the full path.
        if (r.eHow == kInUse) fs.m_strInUse = "System.dat";
        // Installed only around the two calls under test; the set-up above and the next row's
        // clean-up run without it.
        cInstalledFs installed(fs);
        const eFileProblem eWhy = FileProblemOf(strPath);
        // Cleared so the message count below holds only this row's message.
        FakeHost().Reset();
        ReportLoadFailure(strPath, eWhy);
        installed.Remove();
        EXPECT_EQ(eWhy, r.eWhy);
        // The reason text is checked apart from the start-up message, since the missing row's
        // message does not contain its reason.
        EXPECT_STREQ(FileProblemText(eWhy), r.lpReason);
        ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
        EXPECT_EQ(FakeHost().m_Messages[0].strTitle, "エラー");
        // Every start-up message is the path, the fixed failure line, then the row's text; the
        // newer-version rows end with the reason alone, with no advice.
        EXPECT_EQ(FakeHost().m_Messages[0].strText, strPath + " の読み込みに失敗しました！\n" + r.strStartMessage);
    }
}

// Why a file can't be written over or moved away.
TEST_F(FileProblem, AFileThatCannotBeWrittenSaysWhy)
{
    // One byte, checked again after all rows to show that asking about a file never writes it.
    ASSERT_TRUE(WriteFileBytes("a.dat", {1}));
    const struct {
        const char* lpWhat;
        const char* lpInUse;
        const char* lpReadOnly;
        const char* lpHeldShared;
        eDiskProblem eWhy;
        const char* lpReason;
    } rows[] = {
        {"writable", "", "", "", eDiskProblem::kNone, nullptr},
        {"held by another program", "a.dat", "", "", eDiskProblem::kInUse, "ファイルが他のプログラムで使用中です。"},
        // It can be read, and is no read-only file.
        {"held by another program that shares reading", "", "", "a.dat", eDiskProblem::kInUse,
         "ファイルが他のプログラムで使用中です。"},
        {"read-only or unchangeable", "", "a.dat", "", eDiskProblem::kReadOnly,
         "ファイルへの書き込みが許可されていません。（読み取り専用か、変更できないファイルです）"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        cFaultFs fs;
        fs.m_strInUse = r.lpInUse;
        fs.m_strReadOnly = r.lpReadOnly;
        fs.m_strHeldShared = r.lpHeldShared;
        cInstalledFs installed(fs);
        // Asked under the row's faults; the writable row expects kNone and has no text to compare.
        const eDiskProblem eWhy = WriteProblemOf("a.dat");
        installed.Remove();
        EXPECT_EQ(eWhy, r.eWhy);
        if (r.lpReason) {
            EXPECT_STREQ(DiskProblemText(eWhy), r.lpReason);
        }
    }
    EXPECT_EQ(ReadFileBytes("a.dat"), std::vector<u8>{1}) << "nothing written";
    // With the fault file system removed, a name that was never created reports kMissing.
    EXPECT_EQ(WriteProblemOf("gone.dat"), eDiskProblem::kMissing);
}

// What a failed save says: the file's own problem, else what stopped its
// temporary file beside it, named (a folder in its place, a file there that
// may not be replaced, a path too long), else the advice for a failure the
// disk does not explain. The cause stays as it was.
TEST_F(FileProblem, AFailedSaveNamesWhatStoppedIt)
{
    // A name whose whole path is 257 bytes: its temporary file's is 261.
    const std::string strLong(257 - m_strFolder.size() - 1, 'n');
    // kTempFolder puts a folder at the temporary name and kTempFile a file holding {2} there;
    // kNothing leaves it free, so only the path length or the replace fault can stop the save.
    enum eCause { kTempFolder, kTempFile, kNothing };
    const struct {
        const char* lpWhat;
        std::string strFile;
        eCause eHow;
        const char* lpInUse;
        const char* lpReadOnly;
        const char* lpFailReplace;
        std::string strWhy;
    } rows[] = {
        {"a folder in place of its temporary file", "a.dat", kTempFolder, "", "", "",
         "一時ファイル a.dat.tmp を作れません。ファイルの代わりに同じ名前のフォルダがあります。"},
        {"its temporary file's path too long", strLong, kNothing, "", "", "",
         "一時ファイル " + strLong + ".tmp を作れません。パスが長すぎます。（フォルダとファイルの名前を合わせて259バイトまでです）"},
        {"a read-only file in place of its temporary file", "a.dat", kTempFile, "", "a.dat.tmp", "",
         "一時ファイル a.dat.tmp を作れません。ファイルへの書き込みが許可されていません。（読み取り専用か、変更できないファイルです）"},
        {"its temporary file held by another program", "a.dat", kTempFile, "a.dat.tmp", "", "",
         "一時ファイル a.dat.tmp を作れません。ファイルが他のプログラムで使用中です。"},
        {"the file itself held, its temporary file a folder", "a.dat", kTempFolder, "a.dat", "", "",
         "ファイルが他のプログラムで使用中です。"},
        {"a failure the disk does not explain", "a.dat", kNothing, "", "", "a.dat",
         "ファイルを書き込めませんでした。（ディスクの空きと、フォルダへの書き込みが許可されているかを確かめて下さい）"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        // The expected messages show the temporary name is the file's name plus ".tmp", which
        // makes the long row's whole path 261 bytes.
        const std::string strTemp = cSafeFile::TempNameOf(r.strFile);
        // The file being saved exists beforehand, holding one byte.
        ASSERT_TRUE(WriteFileBytes(r.strFile, {1}));
        if (r.eHow == kTempFolder) {
            ASSERT_TRUE(FileSystem().MakeFolder(strTemp));
        } else if (r.eHow == kTempFile) {
            ASSERT_TRUE(WriteFileBytes(strTemp, {2}));
        }
        cFaultFs fs;
        fs.m_strInUse = r.lpInUse;
        fs.m_strReadOnly = r.lpReadOnly;
        // Only the last row sets it, on the file itself, giving the failure the disk does not
        // explain.
        fs.m_strFailReplace = r.lpFailReplace;
        cInstalledFs installed(fs);
        FakeHost().Reset();
        // Two default records; the save must return 0 in every row.
        const std::vector<cEdBgm> table(2);
        EXPECT_EQ(SaveTable(table, r.strFile), 0u);
        // The report is made while the row's faults are still installed.
        ReportSaveFailed(r.strFile);
        installed.Remove();
        ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
        EXPECT_EQ(FakeHost().m_Messages[0].strText, r.strFile + " の保存に失敗しました！\n" + r.strWhy);
        // The obstacle is left as it was: a folder stays a folder, a blocking file keeps its {2},
        // and where there was none nothing is left behind.
        EXPECT_EQ(FileSystem().IsFolder(strTemp), r.eHow == kTempFolder);
        EXPECT_EQ(ReadFileBytes(strTemp), r.eHow == kTempFile ? std::vector<u8>{2} : std::vector<u8>());
        // Both kinds of entry are removed, ignoring results, so the next row starts clear.
        FileSystem().RemoveFolder(strTemp);
        FileSystem().RemoveFile(strTemp);
        FileSystem().RemoveFile(r.strFile);
    }
}

}  // namespace
