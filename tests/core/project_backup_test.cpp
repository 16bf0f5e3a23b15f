#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <functional>
#include <string>
#include <vector>

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/log.h"
#include "app/folder_copy.h"
#include "app/path.h"
#include "app/str_util.h"
#include "data/data_kinds.h"
#include "data/prj_option.h"
#include "data/project_backup.h"
#include "db_test_util.h"
#include "support/path_limit_fs.h"
#include "data/stage.h"
#include "support/read_only_fs.h"
#include "support/test_env.h"

namespace {

const std::string kQuestion = "データが存在しません！デフォルトデータを作成しますか？\n";
const std::string kQuestionTitle = "デフォルトデータ作成の確認";
const std::string kDataBackupFailed = "「data」フォルダのバックアップに失敗しました。前回のバックアップ（data_backup）はそのまま残っています。";
const std::string kEDataFailed =
    "「e_data」フォルダのバックアップに失敗しました。前回のバックアップ（e_data_backup）はそのまま残っています。";
const std::string kDataMade = "「data」フォルダのバックアップ（data_backup）は作成しました。";
const std::string kEDataMade = "「e_data」フォルダのバックアップ（e_data_backup）は作成しました。";

const std::string kCheckDisk = "ディスクの空きと、プロジェクトのフォルダへの書き込みが許可されているかを確かめて下さい。";


// What stopped a backup and what the user can do: two lines of the
// message, one line of the report log.
struct cStopLines {
    std::string strWhat;
    std::string strAdvice;
    std::string Told() const { return strWhat + "\n" + strAdvice + "\n"; }
    std::string Logged() const { return strWhat + strAdvice + "\n"; }
};
cStopLines CopyFailed(const std::string& strFolder)
{
    return {strFolder + " を " + strFolder + "_backup.new にコピーできませんでした。", kCheckDisk};
}

class DefaultData : public cCoreTest {
protected:
    void MakeDefaultFolder()
    {
        cFileSystem& fs = FileSystem();
        ASSERT_TRUE(fs.MakeFolder("default"));
        ASSERT_TRUE(fs.MakeFolder("default\\database"));
        ASSERT_TRUE(fs.MakeFolder("default\\stg4"));
        ASSERT_TRUE(WriteFileBytes("default\\System.dat", {0xB6, 3, 0, 0}));
        ASSERT_TRUE(WriteFileBytes("default\\database\\Anime.dat", {1, 2, 3}));
        ASSERT_TRUE(WriteFileBytes("default\\stg4\\Default.stg4_950", {4}));
    }
    void ExpectDefaultFolderUntouched()
    {
        EXPECT_EQ(ReadFileBytes("default\\System.dat"), (std::vector<u8>{0xB6, 3, 0, 0}));
        EXPECT_EQ(ReadFileBytes("default\\database\\Anime.dat"), (std::vector<u8>{1, 2, 3}));
        EXPECT_EQ(ReadFileBytes("default\\stg4\\Default.stg4_950"), std::vector<u8>{4});
    }
    void ExpectNoDataFolder()
    {
        EXPECT_FALSE(FileSystem().Exists("data"));
        EXPECT_FALSE(FileSystem().Exists("data.new"));
    }
    void ExpectOneQuestion(size_t nBoxes = 1)
    {
        ASSERT_EQ(FakeHost().m_Messages.size(), nBoxes);
        const cFakeHost::cMessage& m = FakeHost().m_Messages[0];
        EXPECT_EQ(m.strText, kQuestion);
        EXPECT_EQ(m.strTitle, kQuestionTitle);
        EXPECT_EQ(m.uType, static_cast<u32>(kMbYesNo));
        EXPECT_EQ(m.hOwner, FakeOwner());
    }
};

TEST_F(DefaultData, YesCopiesTheDefaultFolderIntoData)
{
    MakeDefaultFolder();
    FakeHost().m_Answers.push_back(kIdYes);
    EXPECT_TRUE(CreateDefaultData(FakeOwner()));
    ExpectOneQuestion();
    EXPECT_EQ(ReadFileBytes("data\\System.dat"), (std::vector<u8>{0xB6, 3, 0, 0}));
    EXPECT_EQ(ReadFileBytes("data\\database\\Anime.dat"), (std::vector<u8>{1, 2, 3}));
    EXPECT_EQ(ReadFileBytes("data\\stg4\\Default.stg4_950"), std::vector<u8>{4});
    EXPECT_FALSE(FileSystem().Exists("data\\default"));
    EXPECT_FALSE(FileSystem().Exists("data.new"));
    ExpectDefaultFolderUntouched();

    // The next start finds the data folder and asks nothing.
    FakeHost().m_Messages.clear();
    EXPECT_TRUE(CreateDefaultData(FakeOwner()));
    EXPECT_TRUE(FakeHost().m_Messages.empty());
    EXPECT_EQ(FakeHost().m_Copies.size(), 1u);
}

TEST_F(DefaultData, NoLeavesEverythingUntouched)
{
    MakeDefaultFolder();
    FakeHost().m_Answers.push_back(kIdNo);
    EXPECT_FALSE(CreateDefaultData(FakeOwner()));
    ExpectOneQuestion();
    ExpectNoDataFolder();
    ExpectDefaultFolderUntouched();
    EXPECT_TRUE(FakeHost().m_Copies.empty());
}

TEST_F(DefaultData, MissingDefaultFolderFailsWithoutAQuestion)
{
    EXPECT_FALSE(CreateDefaultData(FakeOwner()));
    EXPECT_TRUE(FakeHost().m_Messages.empty());
    ExpectNoDataFolder();
    EXPECT_FALSE(FileSystem().Exists("default"));
}

TEST_F(DefaultData, ExistingDataIsNeverQuestioned)
{
    ASSERT_TRUE(FileSystem().MakeFolder("data"));
    for (bool bDefault : {false, true}) {
        if (bDefault) MakeDefaultFolder();
        EXPECT_TRUE(CreateDefaultData(FakeOwner()));
        EXPECT_TRUE(FakeHost().m_Messages.empty());
        EXPECT_TRUE(FakeHost().m_Copies.empty());
    }
}

TEST_F(DefaultData, AFailedCopyLeavesNoDataFolder)
{
    MakeDefaultFolder();
    struct cCase {
        const char* lpWhat;
        bool bHostFails;
        const char* lpFailingFile;
    } cases[] = {
        {"the shell's copy fails", true, ""},
        {"a file fails half-way", false, "Default.stg4_950"},
    };
    for (const cCase& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        FakeHost().Reset();
        FakeHost().m_bCopyFails = c.bHostFails;
        FakeHost().m_Answers.push_back(kIdYes);
        cFaultFs fs;
        fs.m_strFailCopy = c.lpFailingFile;
        cInstalledFs installed(fs);
        EXPECT_FALSE(CreateDefaultData(FakeOwner()));
        installed.Remove();
        ExpectOneQuestion(2);
        ExpectNoDataFolder();
        ExpectDefaultFolderUntouched();
        // What stopped it, and what the user can do.
        EXPECT_EQ(FakeHost().m_Messages[1].strText,
                  "デフォルトデータを作成できませんでした！\ndefault を data.new にコピーできませんでした。\n" + kCheckDisk);
        EXPECT_EQ(FakeHost().m_Messages[1].strTitle, "エラー");
    }
}

TEST_F(DefaultData, AFileNamedDataIsLeftAlone)
{
    MakeDefaultFolder();
    ASSERT_TRUE(WriteFileBytes("data", {7}));
    FakeHost().m_Answers.push_back(kIdYes);
    EXPECT_FALSE(CreateDefaultData(FakeOwner()));
    EXPECT_EQ(ReadFileBytes("data"), std::vector<u8>{7});
    EXPECT_TRUE(FakeHost().m_Copies.empty());
    ExpectOneQuestion(2);
    EXPECT_EQ(FakeHost().m_Messages[1].strText, "デフォルトデータを作成できませんでした！\n"
                                                "data の代わりに同じ名前のファイルがあります。\n"
                                                "ファイル data の名前を変えるか、別の場所へ移して下さい。");
}

TEST(TimedBackup, IsDueAfterTheIntervalOrARestart)
{
    struct cCase {
        u32 dwInterval, dwLast, dwNow;
        bool bDue;
    } cases[] = {
        {24, 1000, 2439, false},
        {24, 1000, 2440, true},
        {24, 1000, 5, true},        // the system restarted
        {24, 1000, 1000, false},
        {0, 1000, 1000, true},      // an interval of 0: every start
        {0, 0, 0, true},
        {1, 0, 59, false},
        {1, 0, 60, true},
    };
    for (const cCase& c : cases)
        EXPECT_EQ(IsBackupDue(c.dwInterval, c.dwLast, c.dwNow), c.bDue)
            << c.dwInterval << " h, last " << c.dwLast << ", now " << c.dwNow;
    EXPECT_EQ(TickToMinutes(2440u * 60 * 1000 + 59999), 2440u);
}

class Backup : public cCoreTest {
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        cFileSystem& fs = FileSystem();
        ASSERT_TRUE(fs.MakeFolder("data"));
        ASSERT_TRUE(fs.MakeFolder("data\\database"));
        ASSERT_EQ(Daily().SaveFile("data\\PrjOption.dat"), 1u);
        m_OptionsBytes = ReadFileBytes("data\\PrjOption.dat");
        ASSERT_TRUE(WriteFileBytes("data\\database\\Notes.bin", {2}));
        ASSERT_TRUE(fs.MakeFolder("e_data"));
        ASSERT_TRUE(WriteFileBytes("e_data\\Settings.bin", {3}));
        // The backups of an earlier start.
        ASSERT_TRUE(fs.MakeFolder("data_backup"));
        ASSERT_TRUE(WriteFileBytes("data_backup\\PrjOption.dat", {9}));
        ASSERT_TRUE(WriteFileBytes("data_backup\\gone.dat", {9}));
        ASSERT_TRUE(fs.MakeFolder("e_data_backup"));
        ASSERT_TRUE(WriteFileBytes("e_data_backup\\Settings.bin", {8}));
        ASSERT_TRUE(OpenReportLog("Report_Editor.txt"));
    }
    // Project options with a daily backup last run at minute 1000.
    static cPrjOption Daily()
    {
        cPrjOption options;
        options.m_dwBackupInterval = 24;
        options.m_dwLastBackup = 1000;
        return options;
    }
    // Runs the backup due at minute 2440.
    eTimedBackup RunDue()
    {
        m_Options = Daily();
        return RunTimedBackup(FakeOwner(), m_Options, 2440);
    }
    static u32 SavedLastBackup(const char* lpPath)
    {
        cPrjOption saved;
        EXPECT_EQ(saved.LoadFile(lpPath), 1u);
        return saved.m_dwLastBackup;
    }
    // The time of the backup is kept in the options, in their file and in
    // the backup's copy of it.
    void ExpectRecorded()
    {
        EXPECT_EQ(m_Options.m_dwLastBackup, 2440u);
        EXPECT_EQ(SavedLastBackup("data\\PrjOption.dat"), 2440u);
        EXPECT_EQ(SavedLastBackup("data_backup\\PrjOption.dat"), 2440u);
    }
    // The old time stays; once the options were saved for the backup, their
    // file holds the old time again.
    void ExpectNotRecorded(bool bSaved)
    {
        EXPECT_EQ(m_Options.m_dwLastBackup, 1000u);
        if (bSaved)
            EXPECT_EQ(SavedLastBackup("data\\PrjOption.dat"), 1000u);
        else
            EXPECT_EQ(ReadFileBytes("data\\PrjOption.dat"), m_OptionsBytes);
    }
    void ExpectOldBackups()
    {
        EXPECT_EQ(ReadFileBytes("data_backup\\PrjOption.dat"), std::vector<u8>{9});
        EXPECT_EQ(ReadFileBytes("data_backup\\gone.dat"), std::vector<u8>{9});
        EXPECT_FALSE(FileSystem().Exists("data_backup\\database"));
        EXPECT_FALSE(FileSystem().Exists("data_backup.new"));
        EXPECT_FALSE(FileSystem().Exists("data_backup.old"));
    }
    // A spare of the copy onto strDst that an earlier copy made, noted as
    // made, and could not take away (the process was killed).
    void LeftByAnEarlierCopy(const std::string& strDst, const char* lpSuffix)
    {
        const std::string strFolder = m_strFolder + "\\" + strDst, strSpare = strFolder + lpSuffix;
        ASSERT_TRUE(FileSystem().MakeFolder(strSpare));
        std::string strIdentity;
        ASSERT_TRUE(FileSystem().Identity(strSpare, strIdentity));
        ASSERT_TRUE(cCopySpares(strFolder).Note(strSpare, strIdentity));
    }
    static void ExpectNoSpares()
    {
        cLongPathScope longPaths;
        for (const char* lpSpare : {"data_backup.new", "data_backup.old", "data_backup.del", "e_data_backup.new",
                                    "e_data_backup.old", "e_data_backup.del", "data_backup.work", "e_data_backup.work"})
            EXPECT_FALSE(FileSystem().Exists(lpSpare)) << lpSpare;
    }
    cPrjOption m_Options = Daily();
    // The options' file as the start found it.
    std::vector<u8> m_OptionsBytes;
};

TEST_F(Backup, ADueBackupReplacesBothBackupsThenRecordsTheTime)
{
    EXPECT_EQ(RunDue(), eTimedBackup::Done);
    EXPECT_EQ(ReadFileBytes("data_backup\\database\\Notes.bin"), std::vector<u8>{2});
    EXPECT_FALSE(FileSystem().Exists("data_backup\\gone.dat"));
    EXPECT_EQ(ReadFileBytes("e_data_backup\\Settings.bin"), std::vector<u8>{3});
    ExpectRecorded();
    // The data folder's copy ran under the wait message, which is closed again.
    ASSERT_EQ(FakeHost().m_WaitMessages.size(), 1u);
    EXPECT_EQ(FakeHost().m_WaitMessages[0].strText, "エディットデータをバックアップしています...");
    EXPECT_EQ(FakeHost().m_WaitMessages[0].strTitle, "バックアップ");
    EXPECT_EQ(FakeHost().m_WaitMessages[0].hOwner, FakeOwner());
    EXPECT_EQ(FakeHost().m_nOpenWaitMessages, 0);
    ASSERT_EQ(FakeHost().m_Copies.size(), 2u);
    EXPECT_TRUE(FakeHost().m_Copies[0].bWaitShown);
    EXPECT_FALSE(FakeHost().m_Copies[1].bWaitShown);
    EXPECT_EQ(ReadFileText("Report_Editor.txt").find("失敗"), std::string::npos);
}

TEST_F(Backup, NothingHappensWhenOffOrNotDue)
{
    EXPECT_EQ(RunTimedBackup(FakeOwner(), m_Options, 2439), eTimedBackup::NotDue);
    m_Options.m_dwBackupOn = 0;
    EXPECT_EQ(RunTimedBackup(FakeOwner(), m_Options, 5), eTimedBackup::Off);
    EXPECT_TRUE(FakeHost().m_Copies.empty());
    ExpectNotRecorded(false);
    ExpectOldBackups();
}

TEST_F(Backup, AFailedCopyKeepsThePreviousBackupAndTheOldTime)
{
    struct cCase {
        const char* lpWhat;
        bool bHostFails;
        const char* lpFailingFile;
        bool bEDataFails;
    } cases[] = {
        {"the shell's copy fails", true, "", true},
        {"a file fails half-way", false, "Notes.bin", false},
    };
    for (const cCase& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        FakeHost().Reset();
        FakeHost().m_bCopyFails = c.bHostFails;
        ASSERT_TRUE(OpenReportLog("Report_Editor.txt"));
        cFaultFs fs;
        fs.m_strFailCopy = c.lpFailingFile;
        cInstalledFs installed(fs);
        EXPECT_EQ(RunDue(), eTimedBackup::Failed);
        installed.Remove();
        ExpectOldBackups();
        ExpectNotRecorded(true);
        EXPECT_EQ(FakeHost().m_nOpenWaitMessages, 0);
        const std::string strLog = ReadFileText("Report_Editor.txt");
        EXPECT_NE(strLog.find(kDataBackupFailed + "\n"), std::string::npos);
        EXPECT_EQ(strLog.find(kEDataFailed) != std::string::npos, c.bEDataFails);
        EXPECT_EQ(ReadFileBytes("e_data_backup\\Settings.bin"), std::vector<u8>{c.bEDataFails ? u8(8) : u8(3)});
        // One message for the start, naming every step that failed, and
        // one line of the report log for what stopped each.
        const std::string strTold =
            std::string(c.bEDataFails ? "バックアップを作成できませんでした！\n" : "バックアップの一部に失敗しました！\n") +
            kDataBackupFailed + "\n" + CopyFailed("data").Told() +
            (c.bEDataFails ? kEDataFailed + "\n" + CopyFailed("e_data").Told() : kEDataMade + "\n") +
            "次の起動でもう一度バックアップします。";
        EXPECT_NE(strLog.find(kDataBackupFailed + "\n" + CopyFailed("data").Logged()), std::string::npos) << strLog;
        ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
        EXPECT_EQ(FakeHost().m_Messages[0].strText, strTold);
        EXPECT_EQ(FakeHost().m_Messages[0].strTitle, "エラー");
        EXPECT_EQ(FakeHost().m_Messages[0].hOwner, FakeOwner());
        // The source is never touched.
        EXPECT_EQ(ReadFileBytes("data\\database\\Notes.bin"), std::vector<u8>{2});
    }
}

TEST_F(Backup, TheEditorSettingsFailAlone)
{
    ASSERT_TRUE(DeleteFolderTree("e_data"));
    EXPECT_EQ(RunDue(), eTimedBackup::Failed);
    // The data folder's backup is made; the old time stays, in the options'
    // file and in the backup's copy of it, so the next start backs up both.
    EXPECT_EQ(ReadFileBytes("data_backup\\database\\Notes.bin"), std::vector<u8>{2});
    ExpectNotRecorded(true);
    EXPECT_EQ(SavedLastBackup("data_backup\\PrjOption.dat"), 1000u);
    EXPECT_EQ(ReadFileBytes("e_data_backup\\Settings.bin"), std::vector<u8>{8});
    const std::string strLog = ReadFileText("Report_Editor.txt");
    EXPECT_EQ(strLog.find(kDataBackupFailed), std::string::npos);
    EXPECT_NE(strLog.find(kEDataFailed), std::string::npos);
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    EXPECT_EQ(FakeHost().m_Messages[0].strText,
              "バックアップの一部に失敗しました！\n" + kDataMade + "\n" + kEDataFailed + "\n次の起動でもう一度バックアップします。");
}

// Options that can't be saved keep no time: both backups are made, and the
// user is told so, with why the options were not saved and that the next
// start backs up again.
TEST_F(Backup, OptionsThatCannotBeSavedAreTold)
{
    const struct {
        const char* lpWhat;
        bool bReadOnly;
        const char* lpWhy;
    } cases[] = {
        {"the replace fails", false,
         "ファイルを書き込めませんでした。（ディスクの空きと、フォルダへの書き込みが許可されているかを確かめて下さい）"},
        {"the file is read-only", true, "ファイルへの書き込みが許可されていません。（読み取り専用か、変更できないファイルです）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        FakeHost().Reset();
        ASSERT_TRUE(WriteFileBytes("e_data_backup\\Settings.bin", {8}));
        cFaultFs fs;
        (c.bReadOnly ? fs.m_strReadOnly : fs.m_strFailReplace) = "PrjOption.dat";
        cInstalledFs installed(fs);
        EXPECT_EQ(RunDue(), eTimedBackup::Failed);
        installed.Remove();
        EXPECT_EQ(ReadFileBytes("data\\PrjOption.dat"), m_OptionsBytes);
        EXPECT_EQ(ReadFileBytes("data_backup\\database\\Notes.bin"), std::vector<u8>{2});
        EXPECT_EQ(ReadFileBytes("e_data_backup\\Settings.bin"), std::vector<u8>{3});
        const std::string strFailed = std::string("data\\PrjOption.dat の保存に失敗しました！ ") + c.lpWhy;
        EXPECT_NE(ReadFileText("Report_Editor.txt").find(strFailed + "\n"), std::string::npos);
        ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
        EXPECT_EQ(FakeHost().m_Messages[0].strText,
                  "バックアップの一部に失敗しました！\n" + strFailed + "\n" + kDataMade + "\n" + kEDataMade +
                      "\nバックアップした時刻を記録できなかったため、次の起動でもバックアップします。");
    }
}

// A name for a file of a folder whose path in the folder's new backup (as
// "data_backup.new") is nChars characters long.
std::string NameWithCopyOf(const std::string& strProject, const char* lpNewBackup, size_t nChars)
{
    return std::string(nChars - (strProject.size() + 1 + strlen(lpNewBackup) + 1), 'n');
}

// The shell's copy leaves out a file whose path in the new backup would be
// too long, and one it fails to copy, and still succeeds. Each is copied
// once more, with the calls that take long paths: one that comes whole then
// is backed up as any other. One whose copy still fails makes the backup
// not made in full, told with the file, its reason and what the backup
// holds for it (the previous copy, where there is one), one line of the
// report log each; the old time then stays in the options and in the data
// backup's copy of them, and the next start backs up both folders again.
TEST_F(Backup, AFileTheCopyLeavesOutIsCopiedOnceMoreOrTold)
{
    const std::string strDataName = "data\\" + NameWithCopyOf(m_strFolder, "data_backup.new", kMaxPath);
    const std::string strEDataName = "e_data\\" + NameWithCopyOf(m_strFolder, "e_data_backup.new", kMaxPath);
    const std::string kHint = "パスが長すぎるファイルは、名前を短くするか、プロジェクトのフォルダを短いパスへ移して下さい。";
    const struct {
        const char* lpWhat;
        std::string strFile;
        bool bPrevious;       // the previous backup holds the file
        std::string strFails; // a part of the path of the source whose copies fail
        std::string strLine;  // the message's line for the file; empty: backed up
    } cases[] = {
        {"a data file too long for the shell's copy", strDataName, true, "", ""},
        {"an editor settings file too long for it", strEDataName, false, "", ""},
        {"a data file whose copy fails", "data\\notes.txt", true, "data\\notes",
         "data\\notes.txt : コピーに失敗しました。前回のバックアップのコピーを残しました。"},
        {"an editor settings file whose copy fails", "e_data\\memo.bin", false, "e_data\\memo",
         "e_data\\memo.bin : コピーに失敗しました。バックアップにはありません。"},
        {"a data file too long whose copies all fail", strDataName, true, strDataName,
         strDataName + " : バックアップ先でのパスが長すぎます。（260 文字になります。259 文字までです）前回のバックアップのコピーを残しました。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        FakeHost().Reset();
        FakeHost().m_nLongestPath = kMaxPath - 1;
        ASSERT_TRUE(WriteFileBytes("data\\PrjOption.dat", m_OptionsBytes));
        ASSERT_TRUE(WriteFileBytes(c.strFile, {5, 5}));
        const bool bData = c.strFile.rfind("data\\", 0) == 0;
        const std::string strBackedUp = BackupCopyOf(c.strFile);
        if (c.bPrevious) {
            ASSERT_TRUE(WriteFileBytes(strBackedUp, {6}));
        }
        ASSERT_TRUE(OpenReportLog("Report_Editor.txt"));
        // The usual calls stop at the longest path; the copy made once more
        // takes the calls that don't.
        cFaultFs faults(PlatformFileSystem().WithLongPaths());
        faults.m_strFailCopy = c.strFails;
        cPathLimitFs fs(faults);
        cInstalledFs installed(fs);
        EXPECT_EQ(RunDue(), c.strLine.empty() ? eTimedBackup::Done : eTimedBackup::Failed);
        installed.Remove();
        EXPECT_EQ(ReadFileBytes("data_backup\\database\\Notes.bin"), std::vector<u8>{2});
        EXPECT_EQ(ReadFileBytes("e_data_backup\\Settings.bin"), std::vector<u8>{3});
        if (c.strLine.empty()) {
            EXPECT_EQ(ReadFileBytes(strBackedUp), (std::vector<u8>{5, 5}));
            ExpectRecorded();
            EXPECT_TRUE(FakeHost().m_Messages.empty());
            ASSERT_TRUE(FileSystem().RemoveFile(c.strFile));
            continue;
        }
        EXPECT_EQ(ReadFileBytes(strBackedUp), std::vector<u8>(c.bPrevious ? 1 : 0, 6));
        ExpectNotRecorded(true);
        EXPECT_EQ(SavedLastBackup("data_backup\\PrjOption.dat"), 1000u);
        const std::string strHeader = Format("「%s」フォルダのバックアップ（%s）は作成しましたが、次のファイルはコピーできませんでした。\n",
                                             bData ? "data" : "e_data", bData ? "data_backup" : "e_data_backup");
        std::string strTold = "バックアップの一部に失敗しました！\n" +
                              (bData ? strHeader + c.strLine + "\n" + kEDataMade : kDataMade + "\n" + strHeader + c.strLine);
        if (c.strLine.find("長すぎます") != std::string::npos) strTold += "\n" + kHint;
        strTold += "\n次の起動でもう一度バックアップします。";
        ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
        EXPECT_EQ(FakeHost().m_Messages[0].strText, strTold);
        EXPECT_EQ(FakeHost().m_Messages[0].strTitle, "エラー");
        const std::string strLogged = c.strFile + " : " + (bData ? "data_backup" : "e_data_backup") +
                                      " にコピーできませんでした。" + c.strLine.substr(c.strFile.size() + 3) + "\n";
        const std::string strLog = ReadFileText("Report_Editor.txt");
        EXPECT_NE(strLog.find(strLogged), std::string::npos) << strLog;
        EXPECT_EQ(strLog.find(c.strFile), strLog.rfind(c.strFile)) << "one line: " << strLog;
        ASSERT_TRUE(FileSystem().RemoveFile(c.strFile));
        if (c.bPrevious) {
            ASSERT_TRUE(FileSystem().RemoveFile(strBackedUp));
        }
    }
}

// A file the copy left out whose previous copy cannot be put into the new
// backup either: the backup fails, and the previous one stays as it was.
TEST_F(Backup, ALeftOutFileWhosePreviousCopyCannotBeKeptFailsTheBackup)
{
    FakeHost().m_nLongestPath = kMaxPath - 1;
    ASSERT_TRUE(WriteFileBytes("data\\notes.txt", {5}));
    ASSERT_TRUE(WriteFileBytes("data_backup\\notes.txt", {6}));
    cFaultFs fs;
    fs.m_strFailCopy = "notes.txt";
    cInstalledFs installed(fs);
    EXPECT_EQ(RunDue(), eTimedBackup::Failed);
    installed.Remove();
    ExpectOldBackups();
    EXPECT_EQ(ReadFileBytes("data_backup\\notes.txt"), std::vector<u8>{6});
    ExpectNotRecorded(true);
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    const cStopLines stop = {"data_backup\\notes.txt : 前回のバックアップのコピーを新しいバックアップに入れられませんでした。",
                             kCheckDisk};
    EXPECT_EQ(FakeHost().m_Messages[0].strText, "バックアップの一部に失敗しました！\n" + kDataBackupFailed + "\n" + stop.Told() +
                                                    kEDataMade + "\n次の起動でもう一度バックアップします。");
    EXPECT_NE(ReadFileText("Report_Editor.txt").find(kDataBackupFailed + "\n" + stop.Logged()), std::string::npos);
}

// Every name the backup gives its folders is no longer than the new copy's,
// so a file whose copy just fits there is backed up at every later start,
// and each previous backup is thrown away whole.
TEST_F(Backup, AFileWhoseCopyJustFitsIsBackedUpAtEveryLaterStart)
{
    const std::string strFile = "data\\" + NameWithCopyOf(m_strFolder, "data_backup.new", kMaxPath - 1);
    ASSERT_TRUE(WriteFileBytes(strFile, {5}));
    cPathLimitFs fs;
    cInstalledFs installed(fs);
    for (u32 nDay = 1; nDay <= 3; ++nDay) {
        SCOPED_TRACE(nDay);
        m_Options = Daily();
        EXPECT_EQ(RunTimedBackup(FakeOwner(), m_Options, 1000 + nDay * 24 * 60), eTimedBackup::Done);
        EXPECT_EQ(ReadFileBytes(BackupCopyOf(strFile)), std::vector<u8>{5});
        for (const char* lpSpare : {"data_backup.new", "data_backup.old", "data_backup.del", "data_backup.old.del"})
            EXPECT_FALSE(PlatformFileSystem().Exists(lpSpare)) << lpSpare;
    }
    installed.Remove();
    EXPECT_TRUE(FakeHost().m_Messages.empty());
}

#ifdef _WIN32
// A read-only file of the data folder is copied read-only into the backup,
// whose previous copy the next backup throws away: it goes all the same,
// and every later backup is made.
TEST_F(Backup, AReadOnlyFileDoesNotStopTheLaterBackups)
{
    ASSERT_TRUE(SetFileAttributesA("data\\database\\Notes.bin", FILE_ATTRIBUTE_READONLY));
    for (u32 nDay = 1; nDay <= 3; ++nDay) {
        SCOPED_TRACE(nDay);
        m_Options = Daily();
        EXPECT_EQ(RunTimedBackup(FakeOwner(), m_Options, 1000 + nDay * 24 * 60), eTimedBackup::Done);
        EXPECT_EQ(ReadFileBytes("data_backup\\database\\Notes.bin"), std::vector<u8>{2});
        for (const char* lpSpare : {"data_backup.old", "data_backup.del", "data_backup.new"})
            EXPECT_FALSE(FileSystem().Exists(lpSpare)) << lpSpare;
    }
    EXPECT_TRUE(FakeHost().m_Messages.empty());
    SetFileAttributesA("data\\database\\Notes.bin", FILE_ATTRIBUTE_NORMAL);
}
#endif

TEST_F(Backup, NoBackupUnderTheFatalErrorFlag)
{
    SetFatalError();
    EXPECT_FALSE(BackupEditData(FakeOwner()));
    EXPECT_FALSE(BackupEditorSettings(FakeOwner()));
    EXPECT_EQ(RunDue(), eTimedBackup::Failed);
    EXPECT_TRUE(FakeHost().m_Copies.empty());
    EXPECT_TRUE(FakeHost().m_WaitMessages.empty());
    ExpectNotRecorded(false);
    ExpectOldBackups();
}

TEST_F(Backup, MissingDataFolderIsNotBackedUp)
{
    ASSERT_TRUE(DeleteFolderTree("data"));
    EXPECT_FALSE(BackupEditData(FakeOwner()));
    EXPECT_TRUE(FakeHost().m_WaitMessages.empty());
    ExpectOldBackups();
}

// What an earlier backup left under a spare name (a start killed while it
// copied: read-only files, paths longer than the usual calls take) goes
// before the backup begins: every later backup is made and holds the change
// made before it.
TEST_F(Backup, WhatAnEarlierBackupLeftUnderASpareNameGoesAndEveryLaterBackupIsMade)
{
    // The usual calls stop at the longest path; read-only marks stop a
    // removal until they are taken away.
    cReadOnlyMarkFs marks(PlatformFileSystem().WithLongPaths());
    cPathLimitFs fs(marks);
    const std::string strLong = "data_backup.old\\" + std::string(kMaxPath - m_strFolder.size(), 'L');
    const struct {
        const char* lpWhat;
        std::function<void()> leave;
    } rows[] = {
        {"a spare with a read-only file",
         [&] {
             LeftByAnEarlierCopy("data_backup", ".del");
             ASSERT_TRUE(WriteFileBytes("data_backup.del\\a.dat", {7}));
             marks.Mark(m_strFolder + "\\data_backup.del\\a.dat");
         }},
        {"a spare with a path longer than the usual calls take",
         [&] {
             LeftByAnEarlierCopy("data_backup", ".old");
             cLongPathScope longPaths;
             ASSERT_TRUE(WriteFileBytes(strLong, {7}));
         }},
        {"a new copy cut short",
         [&] {
             LeftByAnEarlierCopy("e_data_backup", ".new");
             ASSERT_TRUE(WriteFileBytes("e_data_backup.new\\Settings.bin", {3}));
         }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        FakeHost().Reset();
        r.leave();
        cInstalledFs installed(fs);
        for (u8 nStart = 1; nStart <= 3; ++nStart) {
            SCOPED_TRACE(nStart);
            ASSERT_TRUE(WriteFileBytes("data\\database\\Notes.bin", {nStart}));
            m_Options = Daily();
            EXPECT_EQ(RunTimedBackup(FakeOwner(), m_Options, 1000 + nStart * 24 * 60), eTimedBackup::Done);
            EXPECT_EQ(ReadFileBytes("data_backup\\database\\Notes.bin"), std::vector<u8>{nStart});
            ExpectNoSpares();
        }
        installed.Remove();
        EXPECT_TRUE(FakeHost().m_Messages.empty());
    }
}

// A file of the previous backup held by another program: the new backup is
// made, the previous one can't be thrown away and keeps the name it had
// (data_backup.old, the previous copy put aside). That start says so at
// once: where the previous backup stays, that some of it may be gone, the
// file and why, what the user can do, and that the next backup stops on it,
// in its message and one line of the report log; the time of the backup
// made is kept. The next start names it again, and that backup is not made
// and the old time stays. Once the program lets go, the next start makes
// the backup.
TEST_F(Backup, APreviousBackupThatCannotBeThrownAwayIsNamedWhereTheUserFindsIt)
{
    ASSERT_TRUE(WriteFileBytes("data_backup\\held.dat", {7}));
    cFaultFs fs;
    fs.m_strInUse = "held.dat";
    cInstalledFs installed(fs);
    const cStopLines stop = {"作業用の data_backup.old を削除できません。data_backup.old\\held.dat : ファイルが他のプログラムで使用中です。",
                             "data_backup.old やその中のファイルを使っているプログラムを閉じるか、data_backup.old を削除して下さい。"};
    const std::string strStays = "前回のバックアップを削除しきれず、data_backup.old に残っています。削除の途中のため、"
                                 "一部のファイルが無くなっていることがあります。バックアップとして使わないで下さい。";
    const std::string strNext = "これを削除できるまで、次のバックアップは作成できません。";
    EXPECT_EQ(RunDue(), eTimedBackup::Done);
    EXPECT_EQ(ReadFileBytes("data_backup\\database\\Notes.bin"), std::vector<u8>{2});
    EXPECT_TRUE(FileSystem().Exists("data_backup.old\\held.dat"));
    EXPECT_FALSE(FileSystem().Exists("data_backup.del"));
    ExpectRecorded();
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    EXPECT_EQ(FakeHost().m_Messages[0].strTitle, "エラー");
    EXPECT_EQ(FakeHost().m_Messages[0].strText, "バックアップは作成しましたが、前回のバックアップを削除できませんでした！\n" +
                                                    kDataMade + "\n" + strStays + "\n" + stop.Told() + strNext + "\n" +
                                                    kEDataMade);
    std::string strLog = ReadFileText("Report_Editor.txt");
    EXPECT_NE(strLog.find(strStays + stop.strWhat + stop.strAdvice + strNext + "\n"), std::string::npos) << strLog;
    EXPECT_EQ(strLog.find("作業用の data_backup.old"), strLog.rfind("作業用の data_backup.old")) << "once: " << strLog;

    FakeHost().Reset();
    ASSERT_TRUE(OpenReportLog("Report_Editor.txt"));
    ASSERT_TRUE(WriteFileBytes("data\\database\\Notes.bin", {3}));
    EXPECT_EQ(RunDue(), eTimedBackup::Failed);
    installed.Remove();
    EXPECT_EQ(ReadFileBytes("data_backup\\database\\Notes.bin"), std::vector<u8>{2});
    EXPECT_FALSE(FileSystem().Exists("data_backup.del"));
    ExpectNotRecorded(true);
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    EXPECT_EQ(FakeHost().m_Messages[0].strText, "バックアップの一部に失敗しました！\n" + kDataBackupFailed + "\n" + stop.Told() +
                                                    kEDataMade + "\n次の起動でもう一度バックアップします。");
    strLog = ReadFileText("Report_Editor.txt");
    EXPECT_NE(strLog.find(kDataBackupFailed + "\n" + stop.Logged()), std::string::npos) << strLog;
    EXPECT_EQ(strLog.find("作業用の data_backup.old"), strLog.rfind("作業用の data_backup.old")) << "once: " << strLog;

    FakeHost().Reset();
    EXPECT_EQ(RunDue(), eTimedBackup::Done);
    EXPECT_TRUE(FakeHost().m_Messages.empty());
    EXPECT_EQ(ReadFileBytes("data_backup\\database\\Notes.bin"), std::vector<u8>{3});
    ExpectNoSpares();
    ExpectRecorded();
}

// A previous backup whose throw-away stops before any of it went (here
// its identity can't be read once it is put aside) is told as whole, where
// it stays, with what stopped it; for each folder's backup.
TEST_F(Backup, APreviousBackupLeftWholeIsToldAsWhole)
{
    class cNoIdentityOfTheOld : public cForwardingFs {
    public:
        using cForwardingFs::cForwardingFs;
        bool Identity(const std::string& s, std::string& id) override
        {
            return !HasFileExt(s, "old") && m_Real.Identity(s, id);
        }
    } fs(PlatformFileSystem());
    cInstalledFs installed(fs);
    EXPECT_EQ(RunDue(), eTimedBackup::Done);
    installed.Remove();
    EXPECT_EQ(ReadFileBytes("data_backup\\database\\Notes.bin"), std::vector<u8>{2});
    EXPECT_EQ(ReadFileBytes("data_backup.old\\gone.dat"), std::vector<u8>{9}) << "whole";
    ExpectRecorded();
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    const auto stays = [](const std::string& strOld) {
        return "前回のバックアップを削除できず、" + strOld + " に残っています。\n" + strOld + " の情報を読み取れませんでした。\n" +
               kCheckDisk + "\nこれを削除できるまで、次のバックアップは作成できません。";
    };
    EXPECT_EQ(FakeHost().m_Messages[0].strText, "バックアップは作成しましたが、前回のバックアップを削除できませんでした！\n" +
                                                    kDataMade + "\n" + stays("data_backup.old") + "\n" + kEDataMade +
                                                    "\n" + stays("e_data_backup.old"));
}

// A folder of data\ whose entries can't be listed is named with why, as a
// file that can't be read is, and the backup keeps the previous backup's
// copy of it; a folder of the previous backup that can't be listed stops
// the backup, named with why, and the previous backup stays.
TEST_F(Backup, AFolderThatCannotBeReadIsNamed)
{
    ASSERT_TRUE(FileSystem().MakeFolder("data\\plt4"));
    ASSERT_TRUE(WriteFileBytes("data\\plt4\\readme.txt", {5}));
    ASSERT_TRUE(FileSystem().MakeFolder("data_backup\\plt4"));
    ASSERT_TRUE(WriteFileBytes("data_backup\\plt4\\readme.txt", {6}));
    const std::string strUnreadable = "フォルダの中を読み取れません。（他のプログラムが使用中か、読み取りが許可されていません）";
    // The shell's copy makes what it can and still succeeds.
    FakeHost().m_nLongestPath = kMaxPath - 1;
    cFaultFs fs;
    fs.m_strUnlistable = "data\\plt4";
    cInstalledFs installed(fs);
    EXPECT_EQ(RunDue(), eTimedBackup::Failed);
    installed.Remove();
    EXPECT_EQ(ReadFileBytes("data_backup\\plt4\\readme.txt"), std::vector<u8>{6});
    EXPECT_EQ(ReadFileBytes("data_backup\\database\\Notes.bin"), std::vector<u8>{2});
    ExpectNotRecorded(true);
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    EXPECT_EQ(FakeHost().m_Messages[0].strText,
              "バックアップの一部に失敗しました！\n"
              "「data」フォルダのバックアップ（data_backup）は作成しましたが、次のファイルはコピーできませんでした。\n"
              "data\\plt4 : " + strUnreadable + "前回のバックアップのコピーを残しました。\n" +
                  kEDataMade + "\n次の起動でもう一度バックアップします。");
    EXPECT_NE(ReadFileText("Report_Editor.txt")
                  .find("data\\plt4 : data_backup にコピーできませんでした。" + strUnreadable + "前回のバックアップのコピーを残しました。\n"),
              std::string::npos);

    FakeHost().Reset();
    ASSERT_TRUE(WriteFileBytes("data\\database\\Notes.bin", {3}));
    fs.m_strUnlistable = "data_backup\\plt4";
    installed.Install(fs);
    EXPECT_EQ(RunDue(), eTimedBackup::Failed);
    installed.Remove();
    EXPECT_EQ(ReadFileBytes("data_backup\\database\\Notes.bin"), std::vector<u8>{2});
    EXPECT_FALSE(FileSystem().Exists("data_backup.new"));
    const cStopLines stop = {"data_backup\\plt4 : " + strUnreadable,
                             "そのファイルやフォルダを使っているプログラムを閉じるか、読み取りを許可して下さい。"};
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    EXPECT_EQ(FakeHost().m_Messages[0].strText, "バックアップの一部に失敗しました！\n" + kDataBackupFailed + "\n" + stop.Told() +
                                                    kEDataMade + "\n次の起動でもう一度バックアップします。");
}

// A file another program writes after the shell's copy of it is copied
// once more: the backup holds its newest bytes and says nothing of it.
TEST_F(Backup, AFileWrittenAfterItsCopyIsCopiedOnceMore)
{
    ASSERT_TRUE(WriteFileBytes("data\\notes.txt", {5}));
    ASSERT_TRUE(WriteFileBytes("data_backup\\notes.txt", {4}));
    FakeHost().m_AfterCopy = [] {
        if (FileSystem().Exists("data_backup.new\\notes.txt")) {
            ASSERT_TRUE(WriteFileBytes("data\\notes.txt", {5, 6}));
        }
    };
    EXPECT_EQ(RunDue(), eTimedBackup::Done);
    EXPECT_EQ(ReadFileBytes("data_backup\\notes.txt"), (std::vector<u8>{5, 6}));
    EXPECT_TRUE(FakeHost().m_Messages.empty());
    ExpectRecorded();
}

// Another program that writes a file of data\\ while the backup checks its
// copies: after the check has copied it, once the copy is read whole
// (nWritesAfter), or while the check copies it (nWritesDuring). Each write
// makes the file a byte longer.
class cWritingProgramFs : public cForwardingFs {
public:
    std::string m_strFile;
    int m_nWritesAfter = 0;
    int m_nWritesDuring = 0;
    bool CopyOneFile(const std::string& a, const std::string& b) override
    {
        const bool bOk = m_Real.CopyOneFile(a, b);
        if (a == m_strFile && m_nWritesDuring > 0) {
            --m_nWritesDuring;
            WriteOnce();
        } else if (a == m_strFile && m_nWritesAfter > 0) {
            m_bCopied = true;
        }
        return bOk;
    }
    // The stamp taken right after the check's copy, then the write.
    bool Stamp(const std::string& s, cFileStamp& t) override
    {
        const bool bOk = m_Real.Stamp(s, t);
        if (s == m_strFile && m_bCopied) {
            m_bCopied = false;
            --m_nWritesAfter;
            WriteOnce();
        }
        return bOk;
    }

private:
    void WriteOnce()
    {
        std::vector<u8> bytes = ReadFileBytes(m_strFile);
        bytes.push_back(static_cast<u8>(bytes.size()));
        ASSERT_TRUE(WriteFileBytes(m_strFile, bytes));
    }
    bool m_bCopied = false;
};

// A file written after the shell's copy of it and again after the check's
// copy: the backup holds the check's copy, whole, the newest it read, and
// says nothing. A file written all the while the check copies it keeps the
// previous backup's copy, told as a file another program went on writing.
TEST_F(Backup, AFileWrittenDuringTheCheckKeepsTheNewestWholeCopy)
{
    const struct {
        const char* lpWhat;
        int nWritesAfter, nWritesDuring;
        std::vector<u8> backedUp;
        bool bTold;
    } rows[] = {
        {"written after the check's copy", 1, 0, {5, 6}, false},
        {"written during every copy of the check", 0, 3, {4}, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        FakeHost().Reset();
        ASSERT_TRUE(OpenReportLog("Report_Editor.txt"));
        ASSERT_TRUE(WriteFileBytes("data\\notes.txt", {5}));
        ASSERT_TRUE(WriteFileBytes("data_backup\\notes.txt", {4}));
        // The shell's copy is written over at once.
        FakeHost().m_AfterCopy = [] {
            if (FileSystem().Exists("data_backup.new\\notes.txt")) {
                ASSERT_TRUE(WriteFileBytes("data\\notes.txt", {5, 6}));
            }
        };
        cWritingProgramFs fs;
        fs.m_strFile = "data\\notes.txt";
        fs.m_nWritesAfter = r.nWritesAfter;
        fs.m_nWritesDuring = r.nWritesDuring;
        cInstalledFs installed(fs);
        EXPECT_EQ(RunDue(), r.bTold ? eTimedBackup::Failed : eTimedBackup::Done);
        installed.Remove();
        EXPECT_EQ(ReadFileBytes("data_backup\\notes.txt"), r.backedUp);
        if (!r.bTold) {
            EXPECT_TRUE(FakeHost().m_Messages.empty());
            ExpectRecorded();
            continue;
        }
        ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
        const std::string& strText = FakeHost().m_Messages[0].strText;
        EXPECT_NE(strText.find("\ndata\\notes.txt : バックアップの間に他のプログラムが書き込み続けていたため、"
                               "コピーできませんでした。前回のバックアップのコピーを残しました。\n"),
                  std::string::npos)
            << strText;
        ASSERT_TRUE(DeleteFolderTree("data_backup"));
        ASSERT_TRUE(FileSystem().MakeFolder("data_backup"));
    }
}

// A project moved to a folder four characters longer: a stage whose path
// in the backup still fits the usual calls, but not in the new copy nor in
// the previous backup put aside (data_backup.new\, data_backup.del\: four
// characters longer than data_backup\). The backup after the move holds it
// whole and throws the previous one away whole; once the stage is renamed,
// the next backup holds it under its new name.
TEST_F(Backup, AProjectMovedToALongerFolderKeepsItsStageInTheBackup)
{
    const std::string strProject = m_strFolder + "\\prj", strMoved = strProject + "_new";
    const size_t nName = kMaxPath - 2 - (strMoved.size() + strlen("\\data_backup\\stg4\\") + strlen(".stg4_950"));
    const std::string strStage = "data\\stg4\\" + std::string(nName, 's') + ".stg4_950";
    ASSERT_TRUE(FileSystem().MakeFolder(strProject));
    ASSERT_TRUE(CopyTreeByFiles(FileSystem(), strProject + "\\data", "data"));
    ASSERT_TRUE(CopyTreeByFiles(FileSystem(), strProject + "\\e_data", "e_data"));
    ASSERT_TRUE(FileSystem().SetCurrentFolder(strProject));
    ASSERT_TRUE(FileSystem().MakeFolder("data\\stg4"));
    cStage stage;
    ASSERT_EQ(stage.SaveFile(strStage), 1u);
    const std::vector<u8> bytes = ReadFileBytes(strStage);
    ASSERT_EQ(PathChars(strMoved + "\\" + BackupCopyOf(strStage)), kMaxPath - 2);
    FakeHost().m_nLongestPath = kMaxPath - 1;
    cPathLimitFs fs;
    const auto backUp = [&](u32 dwDay, eTimedBackup eExpected) {
        m_Options = Daily();
        cInstalledFs installed(fs);
        EXPECT_EQ(RunTimedBackup(FakeOwner(), m_Options, 1000 + dwDay * 24 * 60), eExpected);
        installed.Remove();
        cLongPathScope longPaths;
        for (const char* lpSpare : {"data_backup.new", "data_backup.old", "data_backup.del"})
            EXPECT_FALSE(FileSystem().Exists(lpSpare)) << lpSpare;
    };
    backUp(1, eTimedBackup::Done);
    EXPECT_EQ(ReadFileBytes(BackupCopyOf(strStage)), bytes);

    ASSERT_TRUE(FileSystem().SetCurrentFolder(m_strFolder));
    ASSERT_TRUE(FileSystem().Rename(strProject, strMoved));
    ASSERT_TRUE(FileSystem().SetCurrentFolder(strMoved));
    backUp(2, eTimedBackup::Done);
    EXPECT_EQ(ReadFileBytes(BackupCopyOf(strStage)), bytes);
    EXPECT_TRUE(FakeHost().m_Messages.empty());

    ASSERT_TRUE(FileSystem().Rename(strStage, "data\\stg4\\Short.stg4_950"));
    backUp(3, eTimedBackup::Done);
    EXPECT_EQ(ReadFileBytes("data_backup\\stg4\\Short.stg4_950"), bytes);
    EXPECT_EQ(ReadFileBytes(BackupCopyOf(strStage)), bytes) << "a stage gone from data keeps its copy";
    ASSERT_TRUE(FileSystem().SetCurrentFolder(m_strFolder));
}

}  // namespace
