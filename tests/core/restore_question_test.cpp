// The question whether to put a file back from the timed backup's copy:
// every kind of file, every way it can be unusable. The question names the
// time the copy's content was saved (a copy the backup kept from an earlier
// backup is older than the last backup), and for a damaged file what is
// wrong with it, in the words of the error box shown when there is no copy.
#include <gtest/gtest.h>

#include <functional>

#include "app/file_system.h"
#include "app/path.h"
#include "app/str_util.h"
#include "data/backup_restore.h"
#include "data/data_kinds.h"
#include "data/edit_config.h"
#include "data/file_messages.h"
#include "data/project_backup.h"
#include "data/project_data.h"
#include "data/project_loader.h"
#include "data/settings_load.h"
#include "data/stage.h"
#include "sample_project.h"
#include "support/file_times.h"
#include "support/forwarding_fs.h"
#include "support/test_env.h"

namespace {

// The copy's time, and how the question names it.
const cLocalTime kCopyTime = {2024, 3, 5, 9, 7, 30};
const char* const kCopyTimeText = "2024/03/05 09:07";

std::vector<std::string> Lines(const std::string& strText)
{
    std::vector<std::string> lines;
    size_t nFrom = 0;
    for (size_t n; (n = strText.find('\n', nFrom)) != std::string::npos; nFrom = n + 1)
        lines.push_back(strText.substr(nFrom, n - nFrom));
    lines.push_back(strText.substr(nFrom));
    return lines;
}

class RestoreQuestion : public cCoreTest {
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        ResetProjectData();
        ASSERT_TRUE(WriteDefaultData());
        ASSERT_TRUE(FileSystem().MakeFolder("e_data"));
        cEditConfig settings;
        settings.m_strLastStage = "data\\stg4\\Other.stg4_950";
        ASSERT_EQ(settings.SaveFile("e_data\\EditConfig.dat"), 1u);
        MakeData();
        ASSERT_TRUE(CopyTreeByFiles(FileSystem(), "data_backup", "data"));
        ASSERT_TRUE(CopyTreeByFiles(FileSystem(), "e_data_backup", "e_data"));
    }
    void TearDown() override
    {
        ResetProjectData();
        cCoreTest::TearDown();
    }
    // data\ as the first start makes it from the default folder, with a
    // stage of the user's.
    static void MakeData()
    {
        if (FileSystem().IsFolder("data")) {
            ASSERT_TRUE(DeleteFolderTree("data"));
        }
        ASSERT_TRUE(CopyTreeByFiles(FileSystem(), "data", "default"));
        ASSERT_TRUE(FileSystem().CopyOneFile("data\\stg4\\Default.stg4_950", "data\\stg4\\Other.stg4_950"));
    }
};

// How the start reads a kind of file, what its question begins with and
// what its "いいえ" does; and what the start tells of a damaged file that
// has no copy (the words that name what is wrong).
struct cFileKind {
    const char* lpWhat;
    std::string strPath;
    std::function<void()> read;
    std::function<std::string(bool bThere)> first;  // the question's first line
    std::function<std::string(bool bThere)> no;     // what "いいえ" does
    std::function<std::string()> told;              // what the start names as wrong, without a copy
};

std::string SecondLine(const std::vector<cFakeHost::cMessage>& messages)
{
    if (messages.size() != 1) return "(" + std::to_string(messages.size()) + " messages)";
    const std::vector<std::string> lines = Lines(messages[0].strText);
    return lines.size() > 1 ? lines[1] : "";
}

cFileKind ProjectFile(const char* lpPath)
{
    const std::string strPath = lpPath;
    return {lpPath,
            strPath,
            [] { LoadProjectData(); },
            [strPath](bool) { return strPath + " の読み込みに失敗しました！"; },
            [](bool) { return std::string("起動を中止します。"); },
            [] { return SecondLine(FakeHost().m_Messages); }};
}

cFileKind LastStage()
{
    const std::string strPath = "data\\stg4\\Other.stg4_950";
    return {"the last stage",
            strPath,
            [strPath] { OpenLastStage(g_Stage, strPath); },
            [strPath](bool bThere) {
                return "ステージファイル " + strPath + (bThere ? " は破損しています！" : " が見つかりません！");
            },
            [](bool) { return std::string("このステージは開かずに起動します。"); },
            // The start's message after OpenLastStage failed names this.
            [strPath] { return std::string(FileProblemText(FileProblemOf(strPath))); }};
}

cFileKind QuestionEditorSettings()
{
    const std::string strPath = "e_data\\EditConfig.dat";
    return {"the editor settings",
            strPath,
            [] {
                cEditConfig settings;
                LoadEditorSettings(settings);
            },
            [strPath](bool) { return strPath + " を読み込めませんでした！"; },
            [](bool bThere) {
                return std::string("エディタの設定を初期値に戻して起動します。") +
                       (bThere ? "元のファイルは別の名前で残します。" : "");
            },
            [] { return SecondLine(FakeHost().m_Messages); }};
}

TEST_F(RestoreQuestion, NamesTheCopysTimeAndWhatIsWrongAsTheErrorBoxDoes)
{
    const std::vector<u8> wave = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    const struct {
        const char* lpWhat;
        std::function<std::vector<u8>(std::vector<u8>)> damage;  // null: the file is deleted
        const char* lpWrong;                                     // what the question names
    } problems[] = {
        {"200 bytes appended",
         [](std::vector<u8> b) {
             b.insert(b.end(), 200, 0x5A);
             return b;
         },
         "ファイルが壊れています。（データの後に余分なバイトがあります）"},
        {"its version word zeroed",
         [](std::vector<u8> b) {
             std::fill(b.begin(), b.begin() + 4, 0);
             return b;
         },
         "ファイルの先頭が壊れています。（データバージョンが 0 です）"},
        {"cut to half",
         [](std::vector<u8> b) {
             b.resize(b.size() / 2);
             return b;
         },
         "ファイルが壊れています。"},
        {"replaced by a wave file", [&](std::vector<u8>) { return wave; }, "別の種類のファイルです。"},
        {"deleted", nullptr, "ファイルが見つかりません。"},
    };
    const cFileKind kinds[] = {
        ProjectFile("data\\GValInfo.dat"),         ProjectFile("data\\database\\SwordType.dat"),
        ProjectFile("data\\System.dat"),           ProjectFile("data\\CommonPalette.cplt4"),
        ProjectFile("data\\PrjOption.dat"),        ProjectFile("data\\WorldMap.dat"),
        LastStage(),                               QuestionEditorSettings(),
    };
    for (const cFileKind& k : kinds) {
        const std::string strCopy = BackupCopyOf(k.strPath);
        const std::vector<u8> good = ReadFileBytes(k.strPath);
        ASSERT_FALSE(good.empty()) << k.strPath;
        for (const auto& p : problems) {
            SCOPED_TRACE(std::string(k.lpWhat) + ", " + p.lpWhat);
            const bool bThere = p.damage != nullptr;
            MakeData();
            ResetProjectData();
            // The last stage is read into a loaded project.
            if (k.strPath.rfind("data\\stg4\\", 0) == 0) {
                ASSERT_TRUE(LoadProjectData());
            }
            ASSERT_TRUE(WriteFileBytes(k.strPath, good));
            for (const std::string& strPath : {k.strPath, k.strPath + ".broken"})
                if (FileSystem().Exists(strPath)) {
                    ASSERT_TRUE(FileSystem().RemoveFile(strPath));
                }
            if (bThere) {
                ASSERT_TRUE(WriteFileBytes(k.strPath, p.damage(good)));
            }
            // Without a copy, the start tells what is wrong (a missing file
            // in words of its own).
            ASSERT_TRUE(FileSystem().RemoveFile(strCopy));
            FakeHost().Reset();
            k.read();
            if (bThere) {
                EXPECT_EQ(k.told(), p.lpWrong) << "told without a copy";
            }
            // With one, the user is asked ("いいえ").
            ASSERT_TRUE(WriteFileBytes(strCopy, good));
            ASSERT_TRUE(SetLastWriteTime(strCopy, kCopyTime));
            ResetProjectData();
            if (k.strPath.rfind("data\\stg4\\", 0) == 0) {
                ASSERT_TRUE(LoadProjectData());
            }
            FakeHost().Reset();
            FakeHost().m_Answers.push_back(kIdNo);
            k.read();
            ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
            EXPECT_EQ(FakeHost().m_Messages[0].strTitle, "ファイルの復旧");
            const std::string strYes =
                bThere ? "「はい」：読み込めなかったファイルを " + k.strPath + ".broken として残し、バックアップのコピーに置き換えます。\n"
                       : std::string("「はい」：バックアップのコピーを元の場所に戻します。\n");
            EXPECT_EQ(FakeHost().m_Messages[0].strText,
                      k.first(bThere) + "\n" + p.lpWrong + "\nバックアップ " + strCopy + " のコピー（" + kCopyTimeText +
                          " に保存された内容）は読み込めます。\nバックアップから復元しますか？（その時より後の変更は失われます）\n" +
                          strYes + "「いいえ」：" + k.no(bThere));
        }
    }
}

// The default stage, missing at start, is offered from the backup with the
// copy's time too. "いいえ" copies the default folder's stage; the copy the
// user declined stays in the backup through this start's backup (due at
// once), so they can still change their mind at the next start; a later
// start's backup replaces it.
TEST_F(RestoreQuestion, AMissingDefaultStageIsOfferedWithTheCopysTime)
{
    const std::string strStage = "data\\stg4\\Default.stg4_950", strCopy = "data_backup\\stg4\\Default.stg4_950";
    // The user's own default stage, backed up.
    cStage edited;
    ASSERT_EQ(edited.LoadFile(strCopy), 1u);
    edited.m_strName = "編集後";
    ASSERT_EQ(edited.SaveFile(strCopy), 1u);
    ASSERT_TRUE(FileSystem().RemoveFile(strStage));
    ASSERT_TRUE(SetLastWriteTime(strCopy, kCopyTime));
    const std::vector<u8> users = ReadFileBytes(strCopy);
    for (int nAnswer : {kIdYes, kIdNo}) {
        SCOPED_TRACE(nAnswer == kIdYes ? "はい" : "いいえ");
        FileSystem().RemoveFile(strStage);
        FakeHost().Reset();
        FakeHost().m_Answers.push_back(nAnswer);
        CopyDefaultStage();
        ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
        EXPECT_EQ(FakeHost().m_Messages[0].strText,
                  "ステージファイル data\\stg4\\Default.stg4_950 が見つかりません！\nファイルが見つかりません。\n"
                  "バックアップ data_backup\\stg4\\Default.stg4_950 のコピー（2024/03/05 09:07 に保存された内容）は読み込めます。\n"
                  "バックアップから復元しますか？（その時より後の変更は失われます）\n"
                  "「はい」：バックアップのコピーを元の場所に戻します。\n"
                  "「いいえ」：「default」フォルダの default\\stg4\\Default.stg4_950 をコピーします。\n"
                  "バックアップのコピーはこの起動の間は残り、次回からの起動でのバックアップで置き換わります。");
        EXPECT_EQ(ReadFileBytes(strStage), nAnswer == kIdYes ? users : ReadFileBytes("default\\stg4\\Default.stg4_950"));
    }
    // This start's backup keeps the declined copy; the next start's does not.
    const tWnd hOwner = reinterpret_cast<tWnd>(0x1234);
    ASSERT_TRUE(BackupEditData(hOwner));
    EXPECT_EQ(ReadFileBytes(strCopy), users);
    ForgetDeclinedRestores();
    ASSERT_TRUE(BackupEditData(hOwner));
    EXPECT_EQ(ReadFileBytes(strCopy), ReadFileBytes(strStage));
}

// A file that no longer loads keeps, at the next backup, the copy of the
// backup before: the question then names that copy's time, the time its
// file was saved, older than the last backup. Both copies the backup makes
// (the folder's and the kept one) keep their file's time.
TEST_F(RestoreQuestion, AKeptPreviousCopyIsOfferedWithItsOwnTime)
{
    const char* const lpMap = "data\\WorldMap.dat";
    ASSERT_TRUE(DeleteFolderTree("data_backup"));
    ASSERT_TRUE(LoadProjectData());
    ASSERT_TRUE(SetLastWriteTime(lpMap, kCopyTime));
    const std::vector<u8> good = ReadFileBytes(lpMap);
    const tWnd hOwner = reinterpret_cast<tWnd>(0x1234);
    ASSERT_TRUE(BackupEditData(hOwner));
    cLocalTime t;
    ASSERT_TRUE(FileSystem().LastWriteTime("data_backup\\WorldMap.dat", t));
    EXPECT_EQ(Format("%04d/%02d/%02d %02d:%02d:%02d", t.nYear, t.nMonth, t.nDay, t.nHour, t.nMinute, t.nSecond),
              "2024/03/05 09:07:30")
        << "the folder's copy";
    // Damaged later: the next backup keeps the previous copy.
    std::vector<u8> damaged = good;
    damaged.resize(good.size() / 2);
    ASSERT_TRUE(WriteFileBytes(lpMap, damaged));
    tKeptCopies kept;
    ASSERT_TRUE(BackupEditData(hOwner, &kept));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].strFile, lpMap);
    ASSERT_EQ(ReadFileBytes("data_backup\\WorldMap.dat"), good);

    ResetProjectData();
    FakeHost().Reset();
    FakeHost().m_Answers.push_back(kIdNo);
    EXPECT_FALSE(LoadProjectData());
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    EXPECT_EQ(Lines(FakeHost().m_Messages[0].strText).at(2),
              "バックアップ data_backup\\WorldMap.dat のコピー（2024/03/05 09:07 に保存された内容）は読み込めます。");
    EXPECT_EQ(Lines(FakeHost().m_Messages[0].strText).at(3),
              "バックアップから復元しますか？（その時より後の変更は失われます）");
}

// A file system that can't tell a file's time: the question says so, and
// what is lost is what came after the copy.
TEST_F(RestoreQuestion, ACopyWhoseTimeIsUnknownIsOfferedSayingSo)
{
    class cNoTimes : public cForwardingFs {
    public:
        bool LastWriteTime(const std::string&, cLocalTime&) override { return false; }
    } fs;
    ASSERT_TRUE(WriteFileBytes("data\\System.dat", {}));
    cInstalledFs installed(fs);
    FakeHost().m_Answers.push_back(kIdNo);
    EXPECT_FALSE(LoadProjectData());
    installed.Remove();
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    EXPECT_EQ(FakeHost().m_Messages[0].strText,
              "data\\System.dat の読み込みに失敗しました！\nファイルが空です。\n"
              "バックアップ data_backup\\System.dat のコピー（保存された日時は分かりません）は読み込めます。\n"
              "バックアップから復元しますか？（コピーが保存された時より後の変更は失われます）\n"
              "「はい」：読み込めなかったファイルを data\\System.dat.broken として残し、バックアップのコピーに置き換えます。\n"
              "「いいえ」：起動を中止します。");
}

}  // namespace
