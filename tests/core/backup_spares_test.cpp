// What the timed backup and the default-data copy take away: only what a
// copy made, never through a link, never a file or folder of the user's own.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <cstdio>
#include <functional>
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
        return RunTimedBackup(FakeOwner(), options, nChange);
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

// What the note of spares names is the editor's only while what stands
// under the name is the entry it noted (its identity, through renames): a
// start killed between noting the previous backup's spare and renaming it,
// then a folder of the user's under that name, is named and kept, while the
// whole new copy the killed start left goes. A note of an older editor
// (names alone) tells nothing of who made a folder; the empty folder a
// start was making when it was killed goes, but not once something was put
// in it: who made that is not known.
TEST_F(BackupSpares, ASpareIsTheEditorsOnlyByItsIdentity)
{
    const std::string strDst = m_strProject + "\\data_backup";
    const auto noteAs = [&](const char* lpSpare, const char* lpNamed) {
        std::string strIdentity;
        ASSERT_TRUE(FileSystem().Identity(lpNamed, strIdentity));
        ASSERT_TRUE(cCopySpares(strDst).Note(m_strProject + "\\" + lpSpare, strIdentity));
    };
    const struct {
        const char* lpWhat;
        std::function<void()> leave;
        const char* lpTold;  // null: the backup is made
        const char* lpMine = "data_backup.old";  // the folder holding the user's file, when told
    } rows[] = {
        {"killed before the previous backup was renamed",
         [&] {
             ASSERT_TRUE(CopyTreeByFiles(FileSystem(), "data_backup.new", "data"));
             noteAs("data_backup.new", "data_backup.new");
             noteAs("data_backup.old", "data_backup");
             ASSERT_TRUE(FileSystem().MakeFolder("data_backup.old"));
             ASSERT_TRUE(WriteFileBytes("data_backup.old\\mine.txt", {7}));
         },
         "作業用の名前 data_backup.old のフォルダは、このプログラムが作ったものではないため削除しません。\n"
         "data_backup.old の名前を変えるか、別の場所へ移して下さい。\n"},
        {"an older editor's note",
         [&] {
             ASSERT_TRUE(WriteFileBytes("data_backup.work", {'d', 'a', 't', 'a', '_', 'b', 'a', 'c', 'k', 'u', 'p', '.',
                                                             'o', 'l', 'd', '\r', '\n'}));
             ASSERT_TRUE(FileSystem().MakeFolder("data_backup.old"));
             ASSERT_TRUE(WriteFileBytes("data_backup.old\\mine.txt", {7}));
         },
         "作業用の名前 data_backup.old のフォルダは、このプログラムが作ったものか分からないため削除しません。\n"
         "いらなければ data_backup.old を削除し、いるものなら名前を変えるか、別の場所へ移して下さい。\n"},
        {"killed as it made the new copy's folder",
         [&] {
             ASSERT_TRUE(cCopySpares(strDst).Note(strDst + ".new"));
             ASSERT_TRUE(FileSystem().MakeFolder("data_backup.new"));
         },
         nullptr},
        {"killed as it made the new copy's folder, then a file of the user's put in it",
         [&] {
             ASSERT_TRUE(cCopySpares(strDst).Note(strDst + ".new"));
             ASSERT_TRUE(FileSystem().MakeFolder("data_backup.new"));
             ASSERT_TRUE(WriteFileBytes("data_backup.new\\mine.txt", {7}));
         },
         "作業用の名前 data_backup.new のフォルダは、このプログラムが作ったものか分からないため削除しません。\n"
         "いらなければ data_backup.new を削除し、いるものなら名前を変えるか、別の場所へ移して下さい。\n",
         "data_backup.new"},
    };
    u8 nChange = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        r.leave();
        EXPECT_EQ(Start(++nChange), r.lpTold ? eTimedBackup::Failed : eTimedBackup::Done);
        if (r.lpTold) {
            EXPECT_NE(Told().find(kDataFailed + "\n" + r.lpTold), std::string::npos) << Told();
            EXPECT_EQ(ReadFileBytes(std::string(r.lpMine) + "\\mine.txt"), std::vector<u8>{7});
            ASSERT_TRUE(FileSystem().Rename(r.lpMine, "mine"));
            EXPECT_EQ(Start(++nChange), eTimedBackup::Done) << Told();
            EXPECT_EQ(ReadFileBytes("mine\\mine.txt"), std::vector<u8>{7});
            ASSERT_TRUE(DeleteFolderTree("mine"));
        }
        EXPECT_TRUE(BackedUp(nChange));
        for (const char* lpSpare : {"data_backup.new", "data_backup.old", "data_backup.del", "data_backup.work"})
            EXPECT_EQ(FileSystem().WhatStands(lpSpare), eStanding::kNothing) << lpSpare;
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
    EXPECT_TRUE(CreateDefaultData(FakeOwner()));
    EXPECT_EQ(ReadFileBytes("data\\System.dat"), std::vector<u8>{5});
    EXPECT_EQ(SnapshotFolder("data.old"), mine);
    EXPECT_FALSE(fs.Exists("data.work"));

    ASSERT_TRUE(DeleteFolderTree("data"));
    ASSERT_TRUE(fs.Rename("data.old", "data.new"));
    FakeHost().Reset();
    FakeHost().m_Answers.push_back(kIdYes);
    EXPECT_FALSE(CreateDefaultData(FakeOwner()));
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

// A file system that shows every entry as a reparse point: the plain files
// and folders with m_dwTag (a synced folder's cloud placeholders, a
// deduplicated or compressed volume), the links with m_dwLinkTag (a
// symbolic link, a junction, or Wine's mark without a tag). What it tells
// of each is what the tag rule makes of the mark and tag.
class cTaggedFs : public cForwardingFs {
public:
    cTaggedFs(u32 dwTag, u32 dwLinkTag) : m_dwTag(dwTag), m_dwLinkTag(dwLinkTag) {}
    eStanding WhatStands(const std::string& s) override
    {
        const eStanding eWhat = m_Real.WhatStands(s);
        switch (eWhat) {
        case eStanding::kNothing:
        case eStanding::kUnseen: return eWhat;
        case eStanding::kLink:
            if (IsLinkReparsePoint(true, m_dwLinkTag)) return eWhat;
            return m_Real.IsFolder(s) ? eStanding::kFolder : eStanding::kFile;
        case eStanding::kFile:
        case eStanding::kFolder: break;
        }
        return IsLinkReparsePoint(true, m_dwTag) ? eStanding::kLink : eWhat;
    }
    bool ListFolder(const std::string& s, std::vector<cDirEntry>& entries) override
    {
        std::vector<cDirEntry> all;
        if (!m_Real.ListFolder(s, all)) return false;
        for (cDirEntry& e : all) {
            e.bLink = IsLinkReparsePoint(true, e.bLink ? m_dwLinkTag : m_dwTag);
            entries.push_back(e);
        }
        return true;
    }

private:
    u32 m_dwTag, m_dwLinkTag;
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
            cInstalledFs installed;
            if (bWine) installed.Install(wine);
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
            installed.Remove();
            if (bWine) {
                EXPECT_NE(strTold.find(r.lpWineTold), std::string::npos) << strTold;
                // Once the user took the link away, the backups go on.
                ASSERT_EQ(unlink(HostPath(r.lpLinkTold ? r.lpLinkTold : r.lpLink).c_str()), 0);
                installed.Install(wine);
                EXPECT_EQ(Start(3), eTimedBackup::Done) << Told();
                installed.Remove();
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

// A project in a folder synced to the cloud (every file and folder a
// placeholder), on a deduplicated volume or compressed by the system: every
// entry carries the reparse-point mark with a tag that makes it no link.
// Each start backs up whole, spares an earlier copy left are cleared, and
// nothing is told as a link. A symbolic link, a junction and Wine's mark
// without a tag under a spare's name are still links: taken away as links,
// what they lead to untouched.
TEST_F(BackupSpares, AReparsePointIsALinkOnlyByItsTag)
{
    const struct {
        const char* lpWhat;
        u32 dwTag;
    } plain[] = {
        {"a cloud file's placeholder", 0x9000001A},
        {"a cloud file's placeholder of another provider", 0x9000701A},
        {"a deduplicated file", 0x80000013},
        {"a file the system compressed", 0x80000017},
    };
    const struct {
        const char* lpWhat;
        u32 dwLinkTag;
    } links[] = {
        {"a symbolic link", 0xA000000C},
        {"a junction", 0xA0000003},
        {"a mark without a tag", 0},
    };
    u8 nChange = 0;
    for (const auto& p : plain) {
        for (const auto& l : links) {
            SCOPED_TRACE(std::string(p.lpWhat) + ", " + l.lpWhat);
            LeftByAnEarlierCopy("data_backup", ".del");
            ASSERT_TRUE(WriteFileBytes("data_backup.del\\left.txt", {4}));
            MakeLink("e_data_backup.old", "..\\outside");
            cTaggedFs tagged(p.dwTag, l.dwLinkTag);
            cInstalledFs installed(tagged);
            for (int nStart = 1; nStart <= 3; ++nStart) {
                SCOPED_TRACE(nStart);
                ++nChange;
                EXPECT_EQ(Start(nChange), eTimedBackup::Done) << Told();
                EXPECT_TRUE(BackedUp(nChange));
                EXPECT_EQ(ReadFileBytes("e_data_backup\\Settings.bin"), std::vector<u8>{3});
                EXPECT_TRUE(FakeHost().m_Messages.empty()) << Told();
            }
            installed.Remove();
            EXPECT_EQ(SnapshotFolder("..\\outside"), m_Outside);
            for (const char* lpSpare : {"data_backup.new", "data_backup.old", "data_backup.del", "e_data_backup.old",
                                        "data_backup.work", "e_data_backup.work"})
                EXPECT_EQ(FileSystem().WhatStands(lpSpare), eStanding::kNothing) << lpSpare;
            EXPECT_EQ(ReadFileText("Report_Editor.txt").find("リンク"), std::string::npos);
        }
    }
}

// A file made under a Unix name as it is: a backslash in it is no separator.
void MakeUnixFile(const std::string& strHostPath)
{
    FILE* fp = std::fopen(strHostPath.c_str(), "wb");
    ASSERT_NE(fp, nullptr) << strHostPath;
    std::fputc('u', fp);
    std::fclose(fp);
}

// Names a Unix folder may hold that Windows forbids: a name read from the
// disk is never made into a path. Such files of data\ are named in the
// backup's message and the report log, with why, and the others are backed
// up; once the user renamed them, they are backed up too. A name in the
// previous backup that would lead outside the project
// ("z\..\..\..\outside\a.txt") deletes nothing there: it stays, and the
// start that can't throw its backup away names it.
TEST_F(BackupSpares, ANameFromTheDiskIsNeverAPath)
{
    ASSERT_TRUE(WriteFileBytes("data\\ok.txt", {1}));
    const char* const kUnusable[] = {"a\\b.txt", "what?.txt", "a|b.txt", "trail.", "con.txt", "Nul"};
    for (const char* lpName : kUnusable) MakeUnixFile(std::string("data/") + lpName);
    ASSERT_TRUE(FileSystem().MakeFolder("data_backup\\z"));
    MakeUnixFile("data_backup/z\\..\\..\\..\\outside\\a.txt");

    EXPECT_EQ(Start(1), eTimedBackup::Failed);
    EXPECT_EQ(SnapshotFolder("..\\outside"), m_Outside);
    EXPECT_TRUE(BackedUp(1));
    EXPECT_EQ(ReadFileBytes("data_backup\\ok.txt"), std::vector<u8>{1});
    const std::string strTold = Told(), strLog = ReadFileText("Report_Editor.txt");
    EXPECT_EQ(strTold.rfind("バックアップの一部に失敗しました！\n"
                            "「data」フォルダのバックアップ（data_backup）は作成しましたが、次のファイルはコピーできませんでした。\n",
                            0),
              0u)
        << strTold;
    for (const char* lpName : kUnusable) {
        const std::string strLine = std::string("data\\") + lpName + " : " + kUnusableNameText + "バックアップにはありません。";
        EXPECT_NE(strTold.find(strLine + "\n"), std::string::npos) << strTold;
        EXPECT_NE(strLog.find(std::string("data\\") + lpName + " : data_backup にコピーできませんでした。" + kUnusableNameText),
                  std::string::npos)
            << strLog;
    }
    EXPECT_NE(strTold.find("Windows では使えない名前のファイルは、Windows で使える名前（\\ / : * ? \" < > | を含まず、"
                           "末尾が「.」か空白でなく、CON や NUL などの装置の名前でない名前）に変えて下さい。\n"
                           "次の起動でもう一度バックアップします。"),
              std::string::npos)
        << strTold;

    EXPECT_EQ(Start(2), eTimedBackup::Failed);
    EXPECT_EQ(SnapshotFolder("..\\outside"), m_Outside);
    EXPECT_NE(Told().find("作業用の data_backup.old を削除できません。data_backup.old\\z\\..\\..\\..\\outside\\a.txt : "
                          "Windows では使えない名前のため、削除できません。"),
              std::string::npos)
        << Told();

    // The user renames them all.
    ASSERT_EQ(std::rename("data_backup.old/z\\..\\..\\..\\outside\\a.txt", "data_backup.old/z.txt"), 0);
    for (size_t i = 0; i < std::size(kUnusable); ++i)
        ASSERT_EQ(std::rename((std::string("data/") + kUnusable[i]).c_str(), ("data/renamed_" + std::to_string(i) + ".txt").c_str()), 0);
    EXPECT_EQ(Start(3), eTimedBackup::Done) << Told();
    EXPECT_TRUE(BackedUp(3));
    for (size_t i = 0; i < std::size(kUnusable); ++i)
        EXPECT_EQ(ReadFileBytes("data_backup\\renamed_" + std::to_string(i) + ".txt"), std::vector<u8>{'u'});
    EXPECT_EQ(SnapshotFolder("..\\outside"), m_Outside);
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
        cInstalledFs installed;
        if (bWine) installed.Install(wine);
        EXPECT_EQ(Start(1), eTimedBackup::Failed);
        installed.Remove();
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
