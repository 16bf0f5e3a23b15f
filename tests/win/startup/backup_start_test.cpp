// The timed backup of the real Tarvenol.exe at its starts, on a sample
// project: names too long for the shell's copy, a project moved to a longer
// folder, and what stands under the backup's spare names.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/file_system.h"
#include "app/path.h"
#include "app/str_util.h"
#include "startup_fixture.h"
#include "support/win32/dlg_script.h"

namespace {

class BackupStart : public EditorStartup {
protected:
    // A start on the project with the timed backup due: each box it shows
    // ("エラー") answered with OK, its text kept, to the end of start-up;
    // then the user's end.
    static std::vector<std::string> StartOnce(const std::string& strProject)
    {
        std::vector<std::string> told;
        FileSystem().RemoveFile("project\\Report_Editor.txt");
        SetBackupSchedule(0, 0);
        cEditorProcess editor;
        EXPECT_TRUE(editor.Start(strProject));
        EXPECT_TRUE(WaitFor([&] {
            std::string strText;
            if (HWND hBox = editor.WaitForMessageBox("エラー", strText, 50)) {
                told.push_back(strText);
                HoldForScreenshot(hBox);
                cEditorProcess::Answer(hBox, IDOK);
                WaitFor([&] { return !IsWindow(hBox); });
                return false;
            }
            return StartUpEnded();
        })) << Report();
        EXPECT_EQ(Quit(editor), 0);
        return told;
    }
    // No spare of either backup is left, however long the paths below it.
    static void ExpectNoSpares()
    {
        cLongPathScope longPaths;
        for (const char* lpSpare : {"data_backup.new", "data_backup.old", "data_backup.del", "e_data_backup.new",
                                    "e_data_backup.old", "e_data_backup.del"})
            EXPECT_FALSE(FileSystem().Exists(std::string("project\\") + lpSpare)) << lpSpare;
    }
};

// A stage whose path fits data\stg4\ but whose copy in the new backup
// (data_backup.new\, 11 characters longer than data\) is one character too
// long for the shell's copy, which leaves it out and reports the copy as
// made: the start copies it once more and the backup holds it, at every
// start, with nothing to tell.
TEST_F(BackupStart, AStageTooLongForTheShellsCopyIsBackedUpWhole)
{
    const std::string strProject = MakeProject(true);
    const std::string strCopyFolder = strProject + "\\data_backup.new\\stg4\\";
    const std::string strExt = ".stg4_950";
    ASSERT_LT(strCopyFolder.size() + strExt.size() + 10, kMaxPath);
    const std::string strName = std::string(kMaxPath - strCopyFolder.size() - strExt.size(), 's') + strExt;
    const std::string strStage = "project\\data\\stg4\\" + strName;
    ASSERT_TRUE(FileSystem().CopyOneFile(std::string("project\\") + kDefaultStage, strStage));
    // The first start measures the sheet rate; the next two back up.
    for (int nStart = 0; nStart < 3; ++nStart) {
        SCOPED_TRACE(nStart);
        EXPECT_EQ(StartOnce(strProject), std::vector<std::string>());
        if (nStart == 0) continue;
        EXPECT_EQ(ReadFileBytes("project\\data_backup\\stg4\\" + strName), ReadFileBytes(strStage));
        EXPECT_EQ(Report().find(strName), std::string::npos) << Report();
        cPrjOption options;
        ASSERT_EQ(options.LoadFile(kOptions), 1u);
        EXPECT_LE(GetTickCount() / 60000 - options.m_dwLastBackup, 1u) << "the time of the backup";
        ExpectNoSpares();
    }
}

// A file named as the backup's spare folder (data_backup.del), as a
// killed start or the user may leave it: every start backs up, and each
// backup holds the change made in data\ before it.
TEST_F(BackupStart, AFileUnderASpareNameDoesNotStopTheBackups)
{
    const std::string strProject = MakeProject(true);
    ASSERT_TRUE(WriteFileBytes("project\\data_backup.del", {7}));
    for (u8 nStart = 0; nStart < 4; ++nStart) {
        SCOPED_TRACE(nStart);
        ASSERT_TRUE(WriteFileBytes("project\\data\\notes.txt", {nStart}));
        EXPECT_EQ(StartOnce(strProject), std::vector<std::string>());
        if (nStart == 0) continue;
        EXPECT_EQ(ReadFileBytes("project\\data_backup\\notes.txt"), std::vector<u8>{nStart});
        ExpectNoSpares();
    }
}

// A spare folder of the backup that can't be cleared, a file in it held by
// another program: the start names it, the file and why, and what the user
// can do, in its message and one line of the report log, and the previous
// backup stays. Once the program lets the file go, the next start backs up.
TEST_F(BackupStart, ASpareThatCannotBeClearedIsNamedUntilItIsLetGo)
{
    const std::string strProject = MakeProject(true);
    EXPECT_EQ(StartOnce(strProject), std::vector<std::string>()) << "the sheet rate measured";
    ASSERT_TRUE(FileSystem().MakeFolder("project\\data_backup.del"));
    ASSERT_TRUE(WriteFileBytes("project\\data_backup.del\\held.txt", {7}));
    HANDLE hHeld = CreateFileA("project\\data_backup.del\\held.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(hHeld, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(WriteFileBytes("project\\data\\notes.txt", {1}));
    const std::string strWhat =
        "作業用の data_backup.del を削除できません。data_backup.del\\held.txt : ファイルが他のプログラムで使用中です。";
    const std::string strAdvice =
        "data_backup.del やその中のファイルを使っているプログラムを閉じるか、data_backup.del を削除して下さい。";
    const std::vector<std::string> told = StartOnce(strProject);
    CloseHandle(hHeld);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "バックアップの一部に失敗しました！\n"
                       "「data」フォルダのバックアップに失敗しました。前回のバックアップ（data_backup）はそのまま残っています。\n" +
                           strWhat + "\n" + strAdvice +
                           "\n「e_data」フォルダのバックアップ（e_data_backup）は作成しました。\n"
                           "次の起動でもう一度バックアップします。");
    const std::string strReport = Report();
    EXPECT_NE(strReport.find(strWhat + strAdvice + "\n"), std::string::npos) << strReport;
    EXPECT_FALSE(FileSystem().Exists("project\\data_backup\\notes.txt")) << "the previous backup stays";

    EXPECT_EQ(StartOnce(strProject), std::vector<std::string>());
    EXPECT_EQ(ReadFileBytes("project\\data_backup\\notes.txt"), std::vector<u8>{1});
    ExpectNoSpares();
}

// A project whose data\stg4 holds a stage with a long name, backed up, then
// moved to a folder four characters longer: the stage's copy in
// data_backup\ still fits the usual calls, not in the new copy or the old
// backup put aside (data_backup.new\, data_backup.del\). The next start's
// backup still holds the stage, and throws the old one away whole; once the
// stage is renamed to a short name, the next start's backup holds it.
TEST_F(BackupStart, AProjectMovedToALongerFolderKeepsItsStageInTheBackup)
{
    const std::string strBefore = m_strFolder + "\\m", strAfter = m_strFolder + "\\mmmmm";
    ASSERT_TRUE(FileSystem().MakeFolder(strBefore));
    ASSERT_TRUE(FileSystem().SetCurrentFolder(strBefore));
    MakeProject(true);
    const std::string strExt = ".stg4_950";
    const size_t nName = kMaxPath - 2 - (strAfter.size() + strlen("\\project\\data_backup\\stg4\\") + strExt.size());
    const std::string strName = std::string(nName, 's') + strExt;
    const std::string strStage = "project\\data\\stg4\\" + strName;
    ASSERT_TRUE(FileSystem().CopyOneFile(std::string("project\\") + kDefaultStage, strStage));
    const std::vector<u8> bytes = ReadFileBytes(strStage);
    // The first start measures the sheet rate; the second backs up.
    for (int nStart = 0; nStart < 2; ++nStart) EXPECT_EQ(StartOnce(strBefore + "\\project"), std::vector<std::string>());
    ASSERT_EQ(ReadFileBytes("project\\data_backup\\stg4\\" + strName), bytes);

    ASSERT_TRUE(FileSystem().SetCurrentFolder(m_strFolder));
    ASSERT_TRUE(MoveFileA(strBefore.c_str(), strAfter.c_str()));
    ASSERT_TRUE(FileSystem().SetCurrentFolder(strAfter));
    ASSERT_EQ(PathChars(strAfter + "\\project\\data_backup.del\\stg4\\" + strName), kMaxPath + 2);
    EXPECT_EQ(StartOnce(strAfter + "\\project"), std::vector<std::string>());
    EXPECT_EQ(ReadFileBytes("project\\data_backup\\stg4\\" + strName), bytes);
    ExpectNoSpares();

    ASSERT_TRUE(MoveFileA(strStage.c_str(), "project\\data\\stg4\\Short.stg4_950"));
    const std::vector<std::string> told = StartOnce(strAfter + "\\project");
    EXPECT_EQ(ReadFileBytes("project\\data_backup\\stg4\\Short.stg4_950"), bytes);
    EXPECT_EQ(ReadFileBytes("project\\data_backup\\stg4\\" + strName), bytes) << "a stage gone from data keeps its copy";
    // The copy kept for the stage gone from data\stg4 is told, as ever.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("data\\stg4\\" + strName + " : ファイルが見つかりません。"), std::string::npos) << told[0];
    ExpectNoSpares();
    ASSERT_TRUE(FileSystem().SetCurrentFolder(m_strFolder));
}

}  // namespace
