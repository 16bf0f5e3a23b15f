// The timed backup never gives up a copy that loads: every file of a kind
// the editor reads is loaded as its kind in the new backup, and one that is
// missing or doesn't load keeps the previous backup's copy, at every later
// backup too. Files of no such kind are copied as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <utility>

#include "app/file_system.h"
#include "app/log.h"
#include "app/path.h"
#include "app/str_util.h"
#include "data/backup_restore.h"
#include "data/data_kinds.h"
#include "data/project_backup.h"
#include "data/project_data.h"
#include "data/prj_option.h"
#include "data/project_loader.h"
#include "data/stage.h"
#include "sample_project.h"
#include "support/forwarding_fs.h"
#include "support/path_limit_fs.h"
#include "stage_editor/engine/edit_state.h"
#include "stage_editor/engine/stage_files.h"
#include "support/test_env.h"

namespace {


// One file of every kind the editor reads, in data\ and e_data\.
const char* const kKindFiles[] = {
    "data\\GValInfo.dat",
    "data\\System.dat",
    "data\\CommonPalette.cplt4",
    "data\\PrjOption.dat",
    "data\\WorldMap.dat",
    "data\\database\\AnimeSet.dat",
    "data\\database\\Anime.dat",
    "data\\database\\Bmp_CharaExc.dat",
    "data\\database\\SwordType.dat",
    "data\\database\\Effect.dat",
    "data\\database\\CharaEffect.dat",
    "data\\database\\ScrEffect.dat",
    "data\\database\\Picture.dat",
    "data\\database\\Sound.dat",
    "data\\database\\Bgm.dat",
    "data\\stg4\\Default.stg4_950",
    "data\\stg4\\Second.stg4_950",
    "data\\stg4\\old_ver\\Default.stg4_949",
    "data\\plt4\\Forest.plt4",
    "e_data\\EditConfig.dat",
    "e_data\\SheetSize.dat",
};
// Files the editor doesn't read.
const char* const kOtherFiles[] = {"data\\notes.txt", "data\\work\\Second.stg4_950", "e_data\\memo.bin"};

const std::vector<u8> kWave = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0};

std::string BackupOf(const std::string& strFile) { return BackupCopyOf(strFile); }

using tKept = std::set<std::pair<std::string, eFileProblem>>;

// A project as the editor has it when the backup runs: loaded, in its
// context, with a stage palette, a second stage and an older stage besides
// the sample's, and the editor's settings.
class BackupKeep : public cCoreTest {
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        MakeProject();
    }
    void MakeProject()
    {
        ResetProjectData();
        cFileSystem& fs = FileSystem();
        ASSERT_TRUE(WriteDefaultData());
        ASSERT_TRUE(CopyTreeByFiles(fs, "data", "default"));
        for (const char* lpFolder : {"data\\plt4", "data\\work", "data\\stg4\\old_ver", "e_data"})
            if (!fs.IsFolder(lpFolder)) {
                ASSERT_TRUE(fs.MakeFolder(lpFolder));
            }
        ASSERT_TRUE(LoadProjectData());
        cStage stage;
        ASSERT_EQ(stage.LoadFile("data\\stg4\\Default.stg4_950"), 1u);
        stage.m_strName = "二つ目";
        ASSERT_EQ(stage.SaveFile("data\\stg4\\Second.stg4_950"), 1u);
        ASSERT_TRUE(fs.CopyOneFile("data\\stg4\\Default.stg4_950", "data\\stg4\\old_ver\\Default.stg4_949"));
        ASSERT_TRUE(stage.SavePalette("data\\plt4\\Forest.plt4"));
        cEditConfig settings;
        settings.m_strLastStage = "data\\stg4\\Second.stg4_950";
        ASSERT_EQ(settings.SaveFile("e_data\\EditConfig.dat"), 1u);
        ASSERT_EQ(cSheetSize().SaveFile("e_data\\SheetSize.dat"), 1u);
        ASSERT_TRUE(WriteFileBytes("data\\notes.txt", {'m', 'e', 'm', 'o'}));
        ASSERT_TRUE(WriteFileBytes("data\\work\\Second.stg4_950", {1, 2, 3}));
        ASSERT_TRUE(WriteFileBytes("e_data\\memo.bin", {4, 5}));
        for (const char* lpFile : kKindFiles) {
            ASSERT_EQ(CheckDataFile(DataKindOf(lpFile), lpFile), eFileProblem::kNone) << lpFile;
            m_Good[lpFile] = ReadFileBytes(lpFile);
        }
        ASSERT_TRUE(OpenReportLog("Report_Editor.txt"));
    }
    void TearDown() override
    {
        ResetProjectData();
        cCoreTest::TearDown();
    }
    // Both backups, as one timed backup makes them; the copies kept.
    static tKept BackUpBoth()
    {
        tKeptCopies kept;
        EXPECT_TRUE(BackupEditData(FakeOwner(), &kept));
        EXPECT_TRUE(BackupEditorSettings(FakeOwner(), &kept));
        tKept set;
        for (const cKeptCopy& k : kept) set.insert({k.strFile, k.eWhy});
        EXPECT_EQ(set.size(), kept.size()) << "each kept once";
        return set;
    }
    // Second.stg4_950, backed up, then gone from data\stg4 (asItGoes puts
    // what stands beside it then): every start keeps its copy and says where
    // it is, after the error box strAlsoTold (empty: none), until the user
    // deletes the copy.
    void ExpectToldWhileItsCopyStays(const std::vector<u8>& bytes, const std::function<void()>& asItGoes,
                                     const std::string& strAlsoTold);
    std::map<std::string, std::vector<u8>> m_Good;
};

TEST_F(BackupKeep, EveryKindKeepsItsGoodCopyAtEveryLaterBackup)
{
    const auto Cut = [](std::vector<u8> b) {
        b.resize(b.size() / 2);
        return b;
    };
    const auto Zeros = [](std::vector<u8> b) { return std::vector<u8>(b.size(), 0); };
    const auto ZeroFirstHalf = [](std::vector<u8> b) {
        std::fill(b.begin(), b.begin() + b.size() / 2, 0);
        return b;
    };
    const auto Append = [](std::vector<u8> b) {
        b.insert(b.end(), 200, 0x5A);
        return b;
    };
    const struct {
        const char* lpWhat;
        std::vector<u8> (*pfnDamage)(std::vector<u8>);  // null: the file is deleted
        eFileProblem eWhy;
    } damages[] = {
        {"deleted", nullptr, eFileProblem::kMissing},
        {"cut to half", +Cut, eFileProblem::kDamaged},
        {"zero-filled", +Zeros, eFileProblem::kDamaged},
        {"zeroed in its first half", +ZeroFirstHalf, eFileProblem::kNoVersion},
        {"200 bytes appended", +Append, eFileProblem::kExtraBytes},
        {"replaced by a wave file", [](std::vector<u8>) { return kWave; }, eFileProblem::kNotThisKind},
        {"emptied", [](std::vector<u8>) { return std::vector<u8>(); }, eFileProblem::kEmpty},
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.lpWhat);
        for (const char* lpFile : kKindFiles) ASSERT_TRUE(WriteFileBytes(lpFile, m_Good.at(lpFile)));
        ASSERT_TRUE(WriteFileBytes("e_data\\memo.bin", {4, 5}));
        for (const char* lpFolder : {"data_backup", "e_data_backup"})
            if (FileSystem().IsFolder(lpFolder)) {
                ASSERT_TRUE(DeleteFolderTree(lpFolder));
            }
        EXPECT_TRUE(BackUpBoth().empty()) << "a good project keeps nothing";
        tKept expected;
        for (const char* lpFile : kKindFiles) {
            if (d.pfnDamage) {
                ASSERT_TRUE(WriteFileBytes(lpFile, d.pfnDamage(m_Good.at(lpFile))));
            } else {
                ASSERT_TRUE(FileSystem().RemoveFile(lpFile));
            }
            expected.insert({lpFile, d.eWhy});
        }
        ASSERT_TRUE(WriteFileBytes("data\\notes.txt", {'n', 'e', 'w'}));
        ASSERT_TRUE(FileSystem().RemoveFile("e_data\\memo.bin"));
        // Two starts after the damage, and a third.
        for (int nStart = 1; nStart <= 3; ++nStart) {
            SCOPED_TRACE(nStart);
            EXPECT_EQ(BackUpBoth(), expected);
            for (const char* lpFile : kKindFiles) EXPECT_EQ(ReadFileBytes(BackupOf(lpFile)), m_Good.at(lpFile)) << lpFile;
            EXPECT_EQ(ReadFileBytes("data_backup\\notes.txt"), (std::vector<u8>{'n', 'e', 'w'})) << "copied as it is";
            EXPECT_FALSE(FileSystem().Exists("e_data_backup\\memo.bin")) << "gone as it is";
            EXPECT_EQ(ReadFileBytes("data_backup\\work\\Second.stg4_950"), (std::vector<u8>{1, 2, 3}));
            for (const char* lpSpare : {"data_backup.new", "data_backup.old", "e_data_backup.new", "e_data_backup.old"})
                EXPECT_FALSE(FileSystem().Exists(lpSpare)) << lpSpare;
        }
        // Mended, the next backup takes the files again.
        for (const char* lpFile : kKindFiles) ASSERT_TRUE(WriteFileBytes(lpFile, m_Good.at(lpFile)));
        EXPECT_TRUE(BackUpBoth().empty());
    }
}

// A table whose first half is zeroed is not taken for an old file: the
// project load tells it and stops, and the upgrade-save that ends a start
// leaves it as it is (the backup's copy of it too).
TEST_F(BackupKeep, TheUpgradeSaveNeverRewritesAFileThatFails)
{
    const char* const lpSword = "data\\database\\SwordType.dat";
    EXPECT_TRUE(BackUpBoth().empty());
    std::vector<u8> damaged = m_Good.at(lpSword);
    std::fill(damaged.begin(), damaged.begin() + damaged.size() / 2, 0);
    ASSERT_TRUE(WriteFileBytes(lpSword, damaged));
    // "いいえ" to the backup's copy.
    FakeHost().Reset();
    FakeHost().m_Answers.push_back(kIdNo);
    ResetProjectData();
    EXPECT_FALSE(LoadProjectData());
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    EXPECT_NE(FakeHost().m_Messages[0].strText.find(std::string(lpSword) + " の読み込みに失敗しました！\n"
                                                    "ファイルの先頭が壊れています。（データバージョンが 0 です）\n"),
              std::string::npos)
        << FakeHost().m_Messages[0].strText;
    EXPECT_TRUE(UpgradeSave());
    EXPECT_EQ(ReadFileBytes(lpSword), damaged);
    EXPECT_EQ(ReadFileBytes(BackupOf(lpSword)), m_Good.at(lpSword));
}

// What there is no better copy of goes in as it is: a newer program's file
// (whole); a file the previous backup lacks and one whose previous copy
// does not load either, which are told as not loading. A file edited since
// is backed up anew.
TEST_F(BackupKeep, OnlyACopyThatLoadsIsKept)
{
    EXPECT_TRUE(BackUpBoth().empty());
    std::vector<u8> newer = m_Good.at("data\\WorldMap.dat");
    newer[0] = 951 & 0xFF, newer[1] = 951 >> 8;
    ASSERT_TRUE(WriteFileBytes("data\\WorldMap.dat", newer));
    const std::vector<u8> zeros(40, 0);
    ASSERT_TRUE(WriteFileBytes("data\\plt4\\New.plt4", zeros));
    ASSERT_TRUE(WriteFileBytes("data\\database\\Sound.dat", zeros));
    ASSERT_TRUE(WriteFileBytes("data_backup\\database\\Sound.dat", {9, 9}));
    cStage edited;
    ASSERT_EQ(edited.LoadFile("data\\stg4\\Second.stg4_950"), 1u);
    edited.m_strName = "編集後";
    ASSERT_EQ(edited.SaveFile("data\\stg4\\Second.stg4_950"), 1u);
    EXPECT_EQ(BackUpBoth(), (tKept{{"data\\plt4\\New.plt4", eFileProblem::kDamaged},
                                   {"data\\database\\Sound.dat", eFileProblem::kDamaged}}));
    EXPECT_EQ(ReadFileBytes("data_backup\\WorldMap.dat"), newer);
    EXPECT_EQ(ReadFileBytes("data_backup\\plt4\\New.plt4"), zeros);
    EXPECT_EQ(ReadFileBytes("data_backup\\database\\Sound.dat"), zeros);
    EXPECT_EQ(ReadFileBytes("data_backup\\stg4\\Second.stg4_950"), ReadFileBytes("data\\stg4\\Second.stg4_950"));
}

// A timed backup that kept copies says so once: each in the report log with
// its reason; the damaged files in one error message, the files gone from
// the folder in a message of the backup's own (nothing failed) that says
// where each copy is.
TEST_F(BackupKeep, TheKeptCopiesAreToldOnce)
{
    EXPECT_TRUE(BackUpBoth().empty());
    ASSERT_TRUE(FileSystem().RemoveFile("data\\stg4\\Second.stg4_950"));
    ASSERT_TRUE(WriteFileBytes("data\\plt4\\Forest.plt4", std::vector<u8>(40, 0)));
    ASSERT_TRUE(WriteFileBytes("e_data\\EditConfig.dat", kWave));
    cPrjOption options;
    options.m_dwBackupInterval = 0;
    ASSERT_TRUE(OpenReportLog("Report_Editor.txt"));
    FakeHost().Reset();
    EXPECT_EQ(RunTimedBackup(FakeOwner(), options, 10), eTimedBackup::Done);
    ASSERT_EQ(FakeHost().m_Messages.size(), 2u);
    for (const cFakeHost::cMessage& m : FakeHost().m_Messages) {
        EXPECT_EQ(m.uType, static_cast<u32>(kMbOk));
        EXPECT_EQ(m.hOwner, FakeOwner());
    }
    EXPECT_EQ(FakeHost().m_Messages[0].strTitle, "エラー");
    EXPECT_EQ(FakeHost().m_Messages[0].strText,
              "バックアップに使えないファイルがあったため、そのファイルは前回のバックアップのコピーを残しました！\n"
              "data\\plt4\\Forest.plt4 : ファイルが壊れています。\n"
              "e_data\\EditConfig.dat : 別の種類のファイルです。\n"
              "残したコピーは「data_backup」フォルダ（エディタの設定は「e_data_backup」フォルダ）にあります。");
    EXPECT_EQ(FakeHost().m_Messages[1].strTitle, "バックアップ");
    EXPECT_EQ(FakeHost().m_Messages[1].strText,
              "次のファイルは無くなっていたため、前回のバックアップのコピーを残しました。\n"
              "data\\stg4\\Second.stg4_950（コピー : data_backup\\stg4\\Second.stg4_950）\n"
              "いらないコピーは削除して下さい。コピーが残っている間は、バックアップのたびにお知らせします。");
    const std::string strLog = ReadFileText("Report_Editor.txt");
    for (const char* lpLine : {"data\\plt4\\Forest.plt4 : ファイルが壊れています。前回のバックアップのコピーを残しました\n",
                               "data\\stg4\\Second.stg4_950 : 無くなっていたため、前回のバックアップのコピー "
                               "data_backup\\stg4\\Second.stg4_950 を残しました\n",
                               "e_data\\EditConfig.dat : 別の種類のファイルです。前回のバックアップのコピーを残しました\n"}) {
        EXPECT_NE(strLog.find(lpLine), std::string::npos) << lpLine;
        EXPECT_EQ(strLog.find(lpLine), strLog.rfind(lpLine)) << "once: " << lpLine;
    }
    EXPECT_EQ(ReadFileBytes("data_backup\\stg4\\Second.stg4_950"), m_Good.at("data\\stg4\\Second.stg4_950"));
}

// A stage cut short (a new one, never backed up) and a table whose previous
// copy does not load either: the backup holds them as they are, and says so
// at every start, in the one error message of the damaged files beside a
// file whose good copy was kept, and in the report log.
TEST_F(BackupKeep, ADamagedFileWithNoGoodCopyIsTold)
{
    EXPECT_TRUE(BackUpBoth().empty());
    std::vector<u8> cut = m_Good.at("data\\stg4\\Second.stg4_950");
    cut.resize(cut.size() / 2);
    ASSERT_TRUE(WriteFileBytes("data\\stg4\\New.stg4_950", cut));
    ASSERT_TRUE(WriteFileBytes("data\\database\\Sound.dat", std::vector<u8>(40, 0)));
    ASSERT_TRUE(WriteFileBytes("data_backup\\database\\Sound.dat", {9, 9}));
    ASSERT_TRUE(WriteFileBytes("data\\plt4\\Forest.plt4", std::vector<u8>(40, 0)));
    cPrjOption options;
    options.m_dwBackupInterval = 0;
    for (u32 nStart = 1; nStart <= 2; ++nStart) {
        SCOPED_TRACE(nStart);
        ASSERT_TRUE(OpenReportLog("Report_Editor.txt"));
        FakeHost().Reset();
        EXPECT_EQ(RunTimedBackup(FakeOwner(), options, 10 * nStart), eTimedBackup::Done);
        ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
        EXPECT_EQ(FakeHost().m_Messages[0].strTitle, "エラー");
        EXPECT_EQ(FakeHost().m_Messages[0].strText,
                  "バックアップに使えないファイルがあったため、そのファイルは前回のバックアップのコピーを残しました！\n"
                  "data\\plt4\\Forest.plt4 : ファイルが壊れています。\n"
                  "残したコピーは「data_backup」フォルダ（エディタの設定は「e_data_backup」フォルダ）にあります。\n"
                  "次のファイルは読み込めません。前回のバックアップにも読み込めるコピーがないため、そのままバックアップしました！\n"
                  "data\\database\\Sound.dat : ファイルが壊れています。（コピー : data_backup\\database\\Sound.dat）\n"
                  "data\\stg4\\New.stg4_950 : ファイルが壊れています。（コピー : data_backup\\stg4\\New.stg4_950）");
        const std::string strLog = ReadFileText("Report_Editor.txt");
        const std::string strLine = "data\\stg4\\New.stg4_950 : ファイルが壊れています。読み込めるコピーがないため、"
                                    "そのままバックアップしました（data_backup\\stg4\\New.stg4_950）\n";
        EXPECT_NE(strLog.find(strLine), std::string::npos) << strLog;
        EXPECT_EQ(strLog.find(strLine), strLog.rfind(strLine)) << "once: " << strLog;
        EXPECT_EQ(ReadFileBytes("data_backup\\stg4\\New.stg4_950"), cut);
        EXPECT_EQ(ReadFileBytes("data_backup\\plt4\\Forest.plt4"), m_Good.at("data\\plt4\\Forest.plt4"));
    }
}

// The same project in a folder of kProjectChars characters: the older stage
// (data\stg4\old_ver\Default.stg4_949, 29 characters below data\) is four
// characters too long for its path in the new data backup (data_backup.new\,
// 11 characters longer than data\), the other fixed files fit.
class BackupLeftOut : public BackupKeep {
protected:
    static constexpr size_t kProjectChars = 217;
    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_LT(m_strFolder.size() + 1, kProjectChars);
        const std::string strProject = m_strFolder + "\\" + std::string(kProjectChars - m_strFolder.size() - 1, 'p');
        ASSERT_TRUE(FileSystem().MakeFolder(strProject));
        ASSERT_TRUE(FileSystem().SetCurrentFolder(strProject));
        MakeProject();
    }
    // A file's path in its new backup: the project folder, a separator,
    // "data_backup.new\" or "e_data_backup.new\" and its path below data\ or
    // e_data\ (the file's path there).
    static size_t CopyChars(const std::string& strFile)
    {
        return kProjectChars + 1 + strlen("_backup.new") + strFile.size();
    }
};

// The shell's copy leaves out what it cannot write and still succeeds. A
// file of any kind, in either folder, whose path in the new backup is too
// long for it is copied once more with the calls that take long paths, and
// is in the backup whole. A file whose copy failed or came in part, again,
// is told with its reason, in the message and a line of the report log,
// and the backup holds the previous backup's copy of it.
TEST_F(BackupLeftOut, EveryFileTheCopyLeavesOutIsCopiedOnceMoreOrKeepsThePreviousCopy)
{
    // The user's own files with long names, each too long for the shell's
    // copy; their copies in the backup's own folder fit the usual calls.
    const char* const lpStage = "data\\stg4\\LongStageName1.stg4_950";
    const char* const lpPalette = "data\\plt4\\LongPaletteName1.plt4";
    const char* const lpNotes = "data\\LongNotesName123456789.txt";
    const char* const lpMemo = "e_data\\LongMemoName12345678.bin";
    ASSERT_TRUE(FileSystem().CopyOneFile("data\\stg4\\Second.stg4_950", lpStage));
    ASSERT_TRUE(FileSystem().CopyOneFile("data\\plt4\\Forest.plt4", lpPalette));
    ASSERT_TRUE(WriteFileBytes(lpNotes, {'m'}));
    ASSERT_TRUE(WriteFileBytes(lpMemo, {'b'}));
    for (const char* lpFile : {"data\\stg4\\old_ver\\Default.stg4_949", lpStage, lpPalette, lpNotes, lpMemo}) {
        EXPECT_GE(CopyChars(lpFile), kMaxPath) << lpFile;
        EXPECT_LE(CopyChars(lpFile), kMaxPath + 3) << lpFile;
    }
    // The previous backup, made by the same shell.
    FakeHost().m_nLongestPath = kMaxPath - 1;
    EXPECT_TRUE(BackUpBoth().empty());
    const tFolderSnapshot previous = SnapshotFolder("data_backup");
    EXPECT_EQ(previous, SnapshotFolder("data"));
    // The stage edited since; its copy fails now, and the editor settings
    // come into the copy cut short.
    cStage edited;
    ASSERT_EQ(edited.LoadFile("data\\stg4\\Second.stg4_950"), 1u);
    edited.m_strName = "編集後";
    ASSERT_EQ(edited.SaveFile("data\\stg4\\Second.stg4_950"), 1u);
    class cCopyFaultFs : public cForwardingFs {
    public:
        using cForwardingFs::cForwardingFs;
        bool CopyOneFile(const std::string& a, const std::string& b) override
        {
            if (a.find("data\\stg4\\Second") != std::string::npos) return false;
            if (a.find("e_data\\EditConfig") == std::string::npos) return m_Real.CopyOneFile(a, b);
            std::vector<u8> bytes = ReadFileBytes(a);
            bytes.resize(bytes.size() / 2);
            return WriteFileBytes(b, bytes);
        }
    } faults(PlatformFileSystem().WithLongPaths());
    // The usual calls stop at the longest path.
    cPathLimitFs fs(faults);
    FakeHost().m_Messages.clear();
    const std::string strKept = " : コピーに失敗しました。前回のバックアップのコピーを残しました。";
    const std::vector<std::string> told = {
        std::string("data\\stg4\\Second.stg4_950") + strKept,
        std::string("e_data\\EditConfig.dat") + strKept,
    };
    cPrjOption options;
    options.m_dwBackupInterval = 0;
    cInstalledFs installed(fs);
    EXPECT_EQ(RunTimedBackup(FakeOwner(), options, 10), eTimedBackup::Failed);
    installed.Remove();

    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    const std::string& strText = FakeHost().m_Messages[0].strText;
    const std::string strLog = ReadFileText("Report_Editor.txt");
    for (const std::string& strLine : told) {
        EXPECT_NE(strText.find("\n" + strLine + "\n"), std::string::npos) << strLine << "\n" << strText;
        const std::string strFile = strLine.substr(0, strLine.find(" : "));
        const std::string strBackup = strFile.rfind("data", 0) == 0 ? "data_backup" : "e_data_backup";
        const std::string strLogged =
            strFile + " : " + strBackup + " にコピーできませんでした。" + strLine.substr(strFile.size() + 3) + "\n";
        EXPECT_NE(strLog.find(strLogged), std::string::npos) << strLogged;
        EXPECT_EQ(strLog.find(strFile + " : "), strLog.rfind(strFile + " : ")) << "once: " << strFile;
    }
    EXPECT_EQ(strText.rfind("バックアップの一部に失敗しました！\n", 0), 0u) << strText;
    EXPECT_EQ(strText.find("長すぎます"), std::string::npos) << strText;
    // What the backups hold: every file whole, but the previous copies of
    // the stage and the settings.
    tFolderSnapshot expected = SnapshotFolder("data");
    expected["stg4\\Second.stg4_950"] = previous.at("stg4\\Second.stg4_950");
    ASSERT_NE(expected["stg4\\Second.stg4_950"], ReadFileBytes("data\\stg4\\Second.stg4_950"));
    EXPECT_EQ(SnapshotFolder("data_backup"), expected);
    EXPECT_EQ(SnapshotFolder("e_data_backup"), SnapshotFolder("e_data"));
}

// Which files are of a kind the editor reads, by their place.
TEST(DataKinds, AreToldByTheFilesPlace)
{
    const struct {
        const char* lpPath;
        eDataKind eKind;
        int nTable;
    } rows[] = {
        {"data\\GValInfo.dat", eDataKind::kGValInfo, -1},
        {"DATA\\gvalinfo.DAT", eDataKind::kGValInfo, -1},
        {".\\data\\System.dat", eDataKind::kSystem, -1},
        {"data_backup\\CommonPalette.cplt4", eDataKind::kCommonPalette, -1},
        {"data\\PrjOption.dat", eDataKind::kPrjOption, -1},
        {"data\\WorldMap.dat", eDataKind::kWorldMap, -1},
        {"data\\database\\Picture.dat", eDataKind::kTable, 34},
        {"data_backup\\database\\Bgm.dat", eDataKind::kTable, 38},
        {"data\\stg4\\a.stg4_950", eDataKind::kStage, -1},
        {"data\\stg4\\old_ver\\a.stg4_123", eDataKind::kStage, -1},
        {"data\\stg4\\a.stg4_95", eDataKind::kNone, -1},
        {"data\\stg4\\a.stg4_950.broken", eDataKind::kNone, -1},
        {"data\\plt4\\a.plt4", eDataKind::kStagePalette, -1},
        {"data\\plt4\\sub\\a.plt4", eDataKind::kNone, -1},
        {"e_data\\EditConfig.dat", eDataKind::kEditConfig, -1},
        {"e_data_backup\\SheetSize.dat", eDataKind::kSheetSize, -1},
        {"e_data\\GValInfo.dat", eDataKind::kNone, -1},
        {"data\\work\\a.stg4_950", eDataKind::kNone, -1},
        {"data\\database\\Other.dat", eDataKind::kNone, -1},
        {"default\\System.dat", eDataKind::kNone, -1},
        {"bmp\\Block.bmp", eDataKind::kNone, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpPath);
        const cDataKind kind = DataKindOf(r.lpPath);
        EXPECT_EQ(kind.eKind, r.eKind);
        EXPECT_EQ(kind.nTable, r.nTable);
    }
    EXPECT_EQ(BackupCopyOf("data\\stg4\\a.stg4_950"), "data_backup\\stg4\\a.stg4_950");
    EXPECT_EQ(BackupCopyOf(".\\e_data\\EditConfig.dat"), "e_data_backup\\EditConfig.dat");
    EXPECT_EQ(BackupCopyOf("bmp\\Block.bmp"), "");
}

// A stage taken away from data\\stg4\\ after it was backed up: every
// backup keeps its copy, and tells where that copy is under the backup's
// own caption, never as a failure; once the user deletes the copy from the
// backup, nothing more is said. A file beside it stands for it only when
// it is the same stage under a higher number and this editor loads it:
// not one under an older number (the project option keeps one, or the
// user copied it there), not a higher number cut short (told as damaged at
// every backup), not a newer program's file (whole or not: nothing past
// its header can be checked), not another stage under a higher number.
TEST_F(BackupKeep, AStageGoneFromDataIsToldWithWhereItsCopyIs)
{
    const struct {
        const char* lpWhat;
        const char* lpBeside;  // a copy of the stage put there as it goes; null: none
        bool bCut;             // the copy holds the first half of the stage only
        u32 dwHeader;          // the data version its header gives; 0: the stage's own
        const char* lpAlsoTold;  // the error box every backup shows first; null: none
    } rows[] = {
        {"alone", nullptr, false, 0, nullptr},
        {"an older file beside it", "data\\stg4\\Second.stg4_949", false, 0, nullptr},
        {"a higher number cut short beside it", "data\\stg4\\Second.stg4_951", true, 0,
         "次のファイルは読み込めません。前回のバックアップにも読み込めるコピーがないため、そのままバックアップしました！\n"
         "data\\stg4\\Second.stg4_951 : ファイルが壊れています。（コピー : data_backup\\stg4\\Second.stg4_951）"},
        {"a newer program's file under a higher number beside it", "data\\stg4\\Second.stg4_951", false, 951, nullptr},
        {"a newer program's file under a higher number, cut short", "data\\stg4\\Second.stg4_951", true, 951,
         nullptr},
        {"another stage under a higher number beside it", "data\\stg4\\Secret.stg4_951", false, 0, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        for (const char* lpFolder : {"data", "data_backup"})
            for (const char* lpName : {"Second.stg4_949", "Second.stg4_951", "Secret.stg4_951"})
                ASSERT_TRUE(ClearName(std::string(lpFolder) + "\\stg4\\" + lpName));
        ASSERT_TRUE(ClearName("data\\stg4\\Second.stg4_950"));
        ASSERT_TRUE(FileSystem().CopyOneFile("data\\stg4\\Default.stg4_950", "data\\stg4\\Second.stg4_950"));
        const std::vector<u8> bytes = ReadFileBytes("data\\stg4\\Second.stg4_950");
        ExpectToldWhileItsCopyStays(bytes, [&] {
            if (!r.lpBeside) return;
            std::vector<u8> beside = bytes;
            if (r.bCut) beside.resize(bytes.size() / 2);
            if (r.dwHeader) std::copy_n(cBytes().U32(r.dwHeader).Get().begin(), 4, beside.begin());
            ASSERT_TRUE(WriteFileBytes(r.lpBeside, beside));
        }, r.lpAlsoTold ? r.lpAlsoTold : "");
    }
}

void BackupKeep::ExpectToldWhileItsCopyStays(const std::vector<u8>& bytes, const std::function<void()>& asItGoes,
                                             const std::string& strAlsoTold)
{
    cPrjOption options;
    options.m_dwBackupInterval = 0;
    FakeHost().Reset();
    EXPECT_EQ(RunTimedBackup(FakeOwner(), options, 5), eTimedBackup::Done);
    EXPECT_TRUE(FakeHost().m_Messages.empty()) << FakeHost().m_Messages[0].strText;
    ASSERT_EQ(ReadFileBytes("data_backup\\stg4\\Second.stg4_950"), bytes);
    ASSERT_TRUE(FileSystem().RemoveFile("data\\stg4\\Second.stg4_950"));
    asItGoes();
    std::vector<std::pair<std::string, std::string>> told;
    if (!strAlsoTold.empty()) told.push_back({"エラー", strAlsoTold});
    const std::vector<std::pair<std::string, std::string>> toldOnceTheCopyWent = told;
    told.push_back({"バックアップ",
                    "次のファイルは無くなっていたため、前回のバックアップのコピーを残しました。\n"
                    "data\\stg4\\Second.stg4_950（コピー : data_backup\\stg4\\Second.stg4_950）\n"
                    "いらないコピーは削除して下さい。コピーが残っている間は、バックアップのたびにお知らせします。"});
    const auto shown = [] {
        std::vector<std::pair<std::string, std::string>> boxes;
        for (const cFakeHost::cMessage& m : FakeHost().m_Messages) boxes.push_back({m.strTitle, m.strText});
        return boxes;
    };
    for (u32 nStart = 1; nStart <= 3; ++nStart) {
        SCOPED_TRACE(nStart);
        FakeHost().Reset();
        EXPECT_EQ(RunTimedBackup(FakeOwner(), options, nStart * 10), eTimedBackup::Done);
        EXPECT_EQ(shown(), told);
        EXPECT_EQ(ReadFileBytes("data_backup\\stg4\\Second.stg4_950"), bytes);
    }
    ASSERT_TRUE(FileSystem().RemoveFile("data_backup\\stg4\\Second.stg4_950"));
    FakeHost().Reset();
    EXPECT_EQ(RunTimedBackup(FakeOwner(), options, 40), eTimedBackup::Done);
    EXPECT_EQ(shown(), toldOnceTheCopyWent);
    EXPECT_FALSE(FileSystem().Exists("data_backup\\stg4\\Second.stg4_950"));
}

// Many files gone at once: the message names the first ten, then how many
// more there are; the report log has a line for every one.
TEST_F(BackupKeep, ManyGoneFilesAreNamedTenAndCounted)
{
    std::vector<std::string> gone;
    for (int i = 1; i <= 12; ++i) {
        gone.push_back(Format("data\\stg4\\Gone%02d.stg4_950", i));
        ASSERT_TRUE(FileSystem().CopyOneFile("data\\stg4\\Second.stg4_950", gone.back()));
    }
    EXPECT_TRUE(BackUpBoth().empty());
    for (const std::string& strFile : gone) ASSERT_TRUE(FileSystem().RemoveFile(strFile));
    cPrjOption options;
    options.m_dwBackupInterval = 0;
    FakeHost().Reset();
    EXPECT_EQ(RunTimedBackup(FakeOwner(), options, 10), eTimedBackup::Done);
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    std::string strTold = "次のファイルは無くなっていたため、前回のバックアップのコピーを残しました。\n";
    for (size_t i = 0; i < 10; ++i)
        strTold += Format("%s（コピー : %s）\n", gone[i].c_str(), BackupCopyOf(gone[i]).c_str());
    strTold += "ほか 2 件\nいらないコピーは削除して下さい。コピーが残っている間は、バックアップのたびにお知らせします。";
    EXPECT_EQ(FakeHost().m_Messages[0].strText, strTold);
    const std::string strLog = ReadFileText("Report_Editor.txt");
    for (const std::string& strFile : gone)
        EXPECT_NE(strLog.find(strFile + " : 無くなっていたため"), std::string::npos) << strFile;
}

// A file system that lists every folder in the order of its names, up or
// down: what a backup decides must not hang on the order the system lists.
class cOrderedListingFs : public cForwardingFs {
public:
    explicit cOrderedListingFs(bool bDown) : m_bDown(bDown) {}
    bool ListFolder(const std::string& s, std::vector<cDirEntry>& entries) override
    {
        if (!m_Real.ListFolder(s, entries)) return false;
        std::sort(entries.begin(), entries.end(), [this](const cDirEntry& a, const cDirEntry& b) {
            return m_bDown ? b.strName < a.strName : a.strName < b.strName;
        });
        return true;
    }

private:
    bool m_bDown;
};

// A stage gone from data\stg4\ beside its higher number that was damaged
// since the last backup: the backup puts the previous copy of the higher
// number in place of the damaged one, and the gone stage keeps its copy
// too. What stands for the gone stage is judged on the folder's files,
// whichever the system lists first.
TEST_F(BackupKeep, AGoneStageIsJudgedOnTheFoldersOwnFilesInAnyOrder)
{
    const std::string strGone = "data\\stg4\\Second.stg4_950", strHigher = "data\\stg4\\Second.stg4_951";
    const std::vector<u8> gone = m_Good.at(strGone);
    for (bool bDown : {false, true}) {
        SCOPED_TRACE(bDown ? "listed from the highest name" : "listed from the lowest name");
        ASSERT_TRUE(ClearName("data_backup"));
        ASSERT_TRUE(WriteFileBytes(strGone, gone));
        ASSERT_TRUE(WriteFileBytes(strHigher, gone));
        EXPECT_TRUE(BackUpBoth().empty());
        ASSERT_TRUE(FileSystem().RemoveFile(strGone));
        ASSERT_TRUE(WriteFileBytes(strHigher, std::vector<u8>(gone.begin(), gone.begin() + gone.size() / 2)));
        cOrderedListingFs ordered(bDown);
        cInstalledFs installed(ordered);
        tKeptCopies kept;
        EXPECT_TRUE(BackupEditData(FakeOwner(), &kept));
        installed.Remove();
        EXPECT_EQ(ReadFileBytes(BackupOf(strGone)), gone) << "the only copy of the stage that loads";
        EXPECT_EQ(ReadFileBytes(BackupOf(strHigher)), gone);
        tKept told;
        for (const cKeptCopy& k : kept) told.insert({k.strFile, k.eWhy});
        EXPECT_EQ(told, (tKept{{strGone, eFileProblem::kMissing}, {strHigher, eFileProblem::kDamaged}}));
    }
}

// A copy the user declined to put back at this start stays in this
// start's backup, whatever stands beside the file it is the copy of (here
// the same stage under a higher number, which loads); the next start's
// backup drops it.
TEST_F(BackupKeep, ACopyDeclinedAtThisStartStaysInItsBackup)
{
    const std::string strGone = "data\\stg4\\Second.stg4_950", strHigher = "data\\stg4\\Second.stg4_951";
    const std::vector<u8> gone = m_Good.at(strGone);
    EXPECT_TRUE(BackUpBoth().empty());
    ASSERT_TRUE(FileSystem().RemoveFile(strGone));
    ASSERT_TRUE(WriteFileBytes(strHigher, gone));
    FakeHost().m_Answers.push_back(kIdNo);
    EXPECT_EQ(OfferRestore(strGone, strGone + " が見つかりません！", eFileProblem::kMissing, ""), eRestore::kDeclined);
    tKeptCopies kept;
    EXPECT_TRUE(BackupEditData(FakeOwner(), &kept));
    EXPECT_EQ(ReadFileBytes(BackupOf(strGone)), gone) << "declined at this start";
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].strFile, strGone);
    EXPECT_EQ(kept[0].eWhy, eFileProblem::kMissing) << "told as a file gone";

    ForgetDeclinedRestores();
    kept.clear();
    EXPECT_TRUE(BackupEditData(FakeOwner(), &kept));
    EXPECT_FALSE(FileSystem().Exists(BackupOf(strGone))) << "the next start: the higher number holds the stage";
    EXPECT_TRUE(kept.empty());
}

// A stage of an older data version saved under the current one: by the
// project option its older file is moved to old_ver\\, kept, or deleted.
// None of it is told at the later backups: the older file went on purpose,
// and a moved one is in the backup under old_ver\\.
TEST_F(BackupKeep, AnOlderStageSavedUnderTheCurrentVersionIsNotTold)
{
    const struct {
        u32 dwOption;
        const char* lpName;
        const char* lpOldFileAfter;  // where the older file is then, in data\\ and in the backup
    } rows[] = {
        {cPrjOption::kOldStageMove, "Moved", "data\\stg4\\old_ver\\Moved.stg4_949"},
        {cPrjOption::kOldStageKeep, "Kept", "data\\stg4\\Kept.stg4_949"},
        {cPrjOption::kOldStageDelete, "Deleted", nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpName);
        const std::string strOld = std::string("data\\stg4\\") + r.lpName + ".stg4_949";
        const std::string strNew = std::string("data\\stg4\\") + r.lpName + ".stg4_950";
        ASSERT_TRUE(FileSystem().CopyOneFile("data\\stg4\\Second.stg4_950", strOld));
        EXPECT_TRUE(BackUpBoth().empty());
        cStage stage;
        ASSERT_EQ(stage.LoadFile(strOld), 1u);
        cEditState state;
        state.m_strStagePath = strOld;
        state.m_bHasPath = 1;
        ASSERT_EQ(SaveStageAs(stage, state, strNew, true, r.dwOption, StageFileOps(), FakeOwner()),
                  eStageSave::Written);
        cPrjOption options;
        options.m_dwBackupInterval = 0;
        for (u32 nStart = 1; nStart <= 2; ++nStart) {
            SCOPED_TRACE(nStart);
            FakeHost().Reset();
            EXPECT_EQ(RunTimedBackup(FakeOwner(), options, nStart * 10), eTimedBackup::Done);
            EXPECT_TRUE(FakeHost().m_Messages.empty()) << FakeHost().m_Messages[0].strText;
            EXPECT_EQ(ReadFileBytes(BackupCopyOf(strNew)), ReadFileBytes(strNew));
            if (r.lpOldFileAfter) {
                EXPECT_EQ(ReadFileBytes(BackupCopyOf(r.lpOldFileAfter)), m_Good.at("data\\stg4\\Second.stg4_950"));
            }
            if (r.dwOption != cPrjOption::kOldStageKeep) {
                EXPECT_FALSE(FileSystem().Exists(BackupCopyOf(strOld))) << "not kept under its old name";
            }
        }
    }
}

}  // namespace
