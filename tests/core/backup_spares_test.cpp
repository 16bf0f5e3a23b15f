// What the timed backup and the default-data copy take away: only what a
// copy made, never through a link, never a file or folder of the user's own.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <string>
#include <vector>

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/folder_copy.h"
#include "app/log.h"
#include "app/path.h"
#include "data/prj_option.h"
#include "data/project_backup.h"
#include "support/forwarding_fs.h"
#include "support/test_env.h"

namespace {

tWnd Owner() { return reinterpret_cast<tWnd>(0x1234); }

const std::string kDataFailed = "「data」フォルダのバックアップに失敗しました。前回のバックアップ（data_backup）はそのまま残っています。";

// A project below the test's folder, beside a folder of the user's that is
// none of the project's ("outside").
class BackupSpares : public cCoreTest {
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        cFileSystem& fs = FileSystem();
        ASSERT_TRUE(fs.MakeFolder("outside"));
        ASSERT_TRUE(fs.MakeFolder("outside\\sub"));
        ASSERT_TRUE(WriteFileBytes("outside\\a.txt", {1}));
        ASSERT_TRUE(WriteFileBytes("outside\\sub\\b.txt", {2}));
        ASSERT_TRUE(fs.MakeFolder("project"));
        ASSERT_TRUE(fs.SetCurrentFolder("project"));
        ASSERT_TRUE(fs.GetCurrentFolder(m_strProject));
        ASSERT_TRUE(fs.MakeFolder("data"));
        ASSERT_TRUE(fs.MakeFolder("data\\database"));
        ASSERT_TRUE(WriteFileBytes("data\\database\\Notes.bin", {0}));
        ASSERT_TRUE(fs.MakeFolder("e_data"));
        ASSERT_TRUE(WriteFileBytes("e_data\\Settings.bin", {3}));
        ASSERT_TRUE(fs.MakeFolder("data_backup"));
        ASSERT_TRUE(WriteFileBytes("data_backup\\notes.txt", {9}));
        ASSERT_TRUE(fs.MakeFolder("e_data_backup"));
        ASSERT_TRUE(OpenReportLog("Report_Editor.txt"));
        m_Outside = SnapshotFolder("..\\outside");
        ASSERT_EQ(m_Outside.size(), 2u);
    }
    // A start whose backup is due; the change it is to back up first.
    eTimedBackup Start(u8 nChange)
    {
        EXPECT_TRUE(WriteFileBytes("data\\database\\Notes.bin", {nChange}));
        cPrjOption options;
        options.m_dwBackupInterval = 0;
        FakeHost().Reset();
        return RunTimedBackup(Owner(), options, nChange);
    }
    bool BackedUp(u8 nChange) { return ReadFileBytes("data_backup\\database\\Notes.bin") == std::vector<u8>{nChange}; }
    // A spare of the copy onto strDst that an earlier copy made, noted as
    // made, and could not take away (the process was killed).
    void LeftByAnEarlierCopy(const std::string& strDst, const char* lpSuffix)
    {
        const std::string strFolder = m_strProject + "\\" + strDst, strSpare = strFolder + lpSuffix;
        ASSERT_TRUE(FileSystem().MakeFolder(strSpare));
        std::string strIdentity;
        ASSERT_TRUE(FileSystem().Identity(strSpare, strIdentity));
        ASSERT_TRUE(cCopySpares(strFolder).Note(strSpare, strIdentity));
    }
    std::string Told() const
    {
        std::string strText;
        for (const cFakeHost::cMessage& m : FakeHost().m_Messages) strText += m.strText + "\n";
        return strText;
    }
    std::string m_strProject;
    tFolderSnapshot m_Outside;
};

// A folder or file of the user's own under a spare's name is never deleted:
// a backup that needs the name stops, naming it and what to do, the
// previous backup whole; once the user moved it, the next start backs up.
TEST_F(BackupSpares, TheUsersOwnUnderASpareNameStaysAndIsNamed)
{
    const struct {
        const char* lpWhat;
        const char* lpName;
        bool bFolder;
        const char* lpKind;
    } rows[] = {
        {"an old backup the user keeps", "data_backup.old", true, "フォルダ"},
        {"a file of that name", "data_backup.del", false, "ファイル"},
        {"a folder for the editor settings' new copy", "e_data_backup.new", true, "フォルダ"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        const std::string strMine = r.bFolder ? std::string(r.lpName) + "\\mine.txt" : r.lpName;
        if (r.bFolder) {
            ASSERT_TRUE(FileSystem().MakeFolder(r.lpName));
        }
        ASSERT_TRUE(WriteFileBytes(strMine, {7}));
        for (u8 nStart = 1; nStart <= 2; ++nStart) {
            EXPECT_EQ(Start(nStart), eTimedBackup::Failed);
            EXPECT_EQ(ReadFileBytes(strMine), std::vector<u8>{7});
            const std::string strName = r.lpName;
            EXPECT_NE(Told().find("作業用の名前 " + strName + " の" + r.lpKind +
                                  "は、このプログラムが作ったものか分からないため削除しません。\nいらなければ " +
                                  strName + " を削除し、いるものなら名前を変えるか、別の場所へ移して下さい。\n"),
                      std::string::npos)
                << Told();
        }
        ASSERT_TRUE(FileSystem().Rename(r.lpName, std::string("mine_") + r.lpName));
        EXPECT_EQ(Start(3), eTimedBackup::Done);
        EXPECT_TRUE(BackedUp(3));
        EXPECT_EQ(ReadFileBytes(std::string("mine_") + strMine), std::vector<u8>{7});
        EXPECT_TRUE(FakeHost().m_Messages.empty()) << Told();
    }
}

// A user who renamed data\ to data.old and lets the start make the default
// data: data.old is theirs and stays whole; a folder of theirs where the
// copy needs to work (data.new) stops it, told, and is left as it was.
TEST_F(BackupSpares, TheDefaultDataCopyLeavesTheUsersFoldersAlone)
{
    cFileSystem& fs = FileSystem();
    ASSERT_TRUE(fs.MakeFolder("default"));
    ASSERT_TRUE(WriteFileBytes("default\\System.dat", {5}));
    ASSERT_TRUE(fs.Rename("data", "data.old"));
    const tFolderSnapshot mine = SnapshotFolder("data.old");
    FakeHost().m_Answers.push_back(kIdYes);
    EXPECT_TRUE(CreateDefaultData(Owner()));
    EXPECT_EQ(ReadFileBytes("data\\System.dat"), std::vector<u8>{5});
    EXPECT_EQ(SnapshotFolder("data.old"), mine);
    EXPECT_FALSE(fs.Exists("data.work"));

    ASSERT_TRUE(DeleteFolderTree("data"));
    ASSERT_TRUE(fs.Rename("data.old", "data.new"));
    FakeHost().Reset();
    FakeHost().m_Answers.push_back(kIdYes);
    EXPECT_FALSE(CreateDefaultData(Owner()));
    EXPECT_EQ(SnapshotFolder("data.new"), mine);
    EXPECT_FALSE(fs.Exists("data"));
    ASSERT_EQ(FakeHost().m_Messages.size(), 2u);
    EXPECT_EQ(FakeHost().m_Messages[1].strText, "デフォルトデータを作成できませんでした！\n"
                                                "作業用の名前 data.new のフォルダは、このプログラムが作ったものか分からないため削除しません。\n"
                                                "いらなければ data.new を削除し、いるものなら名前を変えるか、別の場所へ移して下さい。");
}

#ifndef _WIN32

// The system's links, as Wine shows them to the editor: a link it can't
// take away without what it leads to, no mark on a link to a file, and a
// link whose target is gone hidden from the folder's list, its name still
// taken.
class cWineLinksFs : public cForwardingFs {
public:
    eStanding WhatStands(const std::string& s) override
    {
        const eStanding eWhat = m_Real.WhatStands(s);
        return eWhat == eStanding::kLink && !m_Real.Exists(s) ? eStanding::kUnseen : eWhat;
    }
    bool RemoveLink(const std::string&) override { return false; }
    bool ListFolder(const std::string& s, std::vector<cDirEntry>& entries) override
    {
        std::vector<cDirEntry> all;
        if (!m_Real.ListFolder(s, all)) return false;
        for (cDirEntry& e : all) {
            if (WhatStands(s + "\\" + e.strName) == eStanding::kUnseen) continue;
            if (!e.bFolder) e.bLink = false;
            entries.push_back(e);
        }
        return true;
    }
};

std::string HostPath(std::string strPath)
{
    for (char& c : strPath)
        if (c == '\\') c = '/';
    return strPath;
}

void MakeLink(const std::string& strLink, const std::string& strTarget)
{
    ASSERT_EQ(symlink(HostPath(strTarget).c_str(), HostPath(strLink).c_str()), 0) << strLink;
}

// A link to the user's folder outside the project, wherever the backup
// meets it (under a spare's name, in the previous backup, in a spare an
// earlier copy left), and a link whose target is gone: no start deletes
// or moves anything outside the project. A system that takes a link away
// as a link (Linux, Windows) does, and the backup is made; one that can't
// (Wine) leaves it and names it with what the user can do.
TEST_F(BackupSpares, NoDeletionGoesThroughALink)
{
    const struct {
        const char* lpWhat;
        const char* lpLink;  // made after lpLeft's spare
        const char* lpTarget;
        const char* lpLeft;  // a spare an earlier copy left: "data_backup.old"
        const char* lpWineTold;
        const char* lpLinkTold;  // where the link is when it is told
    } rows[] = {
        {"a link as the thrown away backup", "data_backup.del", "..\\outside", nullptr,
         "作業用の data_backup.del を削除できません。data_backup.del : リンクです。", nullptr},
        {"a link as the new copy", "data_backup.new", "..\\outside", nullptr,
         "作業用の data_backup.new を削除できません。data_backup.new : リンクです。", nullptr},
        {"a link as the previous backup put aside", "data_backup.old", "..\\outside", nullptr,
         "作業用の data_backup.old を削除できません。data_backup.old : リンクです。", nullptr},
        {"a link as the editor settings' spare", "e_data_backup.del", "..\\outside", nullptr,
         "作業用の e_data_backup.del を削除できません。e_data_backup.del : リンクです。", nullptr},
        {"a link in the previous backup", "data_backup\\linked", "..\\..\\outside", nullptr,
         "作業用の data_backup.old を削除できません。data_backup.old\\linked : リンクです。", "data_backup.old\\linked"},
        {"a link in a spare left behind", "data_backup.old\\linked", "..\\..\\outside", "data_backup.old",
         "作業用の data_backup.old を削除できません。data_backup.old\\linked : リンクです。", nullptr},
        {"a link to a file in a spare left behind", "data_backup.del\\a.txt", "..\\..\\outside\\a.txt",
         "data_backup.del", "作業用の data_backup.del を削除できません。data_backup.del\\a.txt : リンクです。", nullptr},
        {"a link whose target is gone as the new copy", "data_backup.new", "..\\nowhere", nullptr,
         "data_backup.new の名前を、表示されない項目（リンク先のないリンクなど）が使っています。\n"
         "data_backup.new を削除して下さい。",
         nullptr},
        {"a link whose target is gone as the previous backup put aside", "data_backup.old", "..\\nowhere", nullptr,
         "data_backup.old の名前を、表示されない項目（リンク先のないリンクなど）が使っています。\n"
         "data_backup.old を削除して下さい。",
         nullptr},
    };
    for (bool bWine : {false, true}) {
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(r.lpWhat) + (bWine ? ", under Wine" : ""));
            if (r.lpLeft) {
                LeftByAnEarlierCopy("data_backup", std::string(r.lpLeft).substr(11).c_str());
            }
            MakeLink(r.lpLink, r.lpTarget);
            cWineLinksFs wine;
            if (bWine) SetFileSystem(&wine);
            std::string strTold;
            for (u8 nStart = 1; nStart <= 2; ++nStart) {
                SCOPED_TRACE(nStart);
                const eTimedBackup eDone = Start(nStart);
                strTold += Told();
                EXPECT_EQ(SnapshotFolder("..\\outside"), m_Outside) << "nothing outside the project changes";
                if (bWine) continue;
                EXPECT_EQ(eDone, eTimedBackup::Done);
                EXPECT_TRUE(BackedUp(nStart));
                EXPECT_TRUE(FakeHost().m_Messages.empty()) << Told();
            }
            SetFileSystem(nullptr);
            if (bWine) {
                EXPECT_NE(strTold.find(r.lpWineTold), std::string::npos) << strTold;
                // Once the user took the link away, the backups go on.
                ASSERT_EQ(unlink(HostPath(r.lpLinkTold ? r.lpLinkTold : r.lpLink).c_str()), 0);
                SetFileSystem(&wine);
                EXPECT_EQ(Start(3), eTimedBackup::Done) << Told();
                SetFileSystem(nullptr);
                EXPECT_TRUE(BackedUp(3));
                ASSERT_TRUE(ClearName("data_backup.old"));
            }
            EXPECT_EQ(FileSystem().WhatStands(r.lpLink), eStanding::kNothing);
            for (const char* lpSpare : {"data_backup.new", "data_backup.old", "data_backup.del", "e_data_backup.del",
                                        "data_backup.work"})
                EXPECT_EQ(FileSystem().WhatStands(lpSpare), eStanding::kNothing) << lpSpare;
        }
    }
}

// The backup's own folder a link (a user who keeps data_backup on another
// disk): it is never moved nor emptied. The backup names it and stops; the
// folder it leads to keeps the previous backup and the user's files.
TEST_F(BackupSpares, ABackupFolderThatIsALinkIsNeverMovedNorEmptied)
{
    ASSERT_TRUE(DeleteFolderTree("data_backup"));
    ASSERT_TRUE(WriteFileBytes("..\\outside\\notes.txt", {9}));
    m_Outside = SnapshotFolder("..\\outside");
    MakeLink("data_backup", "..\\outside");
    for (bool bWine : {false, true}) {
        SCOPED_TRACE(bWine ? "under Wine" : "");
        cWineLinksFs wine;
        if (bWine) SetFileSystem(&wine);
        EXPECT_EQ(Start(1), eTimedBackup::Failed);
        SetFileSystem(nullptr);
        EXPECT_EQ(SnapshotFolder("..\\outside"), m_Outside);
        EXPECT_EQ(FileSystem().WhatStands("data_backup"), eStanding::kLink);
        EXPECT_EQ(FileSystem().WhatStands("data_backup.old"), eStanding::kNothing);
        EXPECT_NE(Told().find(kDataFailed + "\n"
                              "data_backup はリンクです。リンクやリンク先のフォルダは移動も削除もしません。\n"
                              "data_backup をリンクではないフォルダにして下さい。リンクを削除しても、リンク先はそのまま残ります。\n"),
                  std::string::npos)
            << Told();
    }
}

#endif

}  // namespace
