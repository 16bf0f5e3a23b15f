/*
 * Tests for how a project's data is loaded at start-up and written back: the data folder's files
 * are read into the global project objects, the last stage is opened, missing or damaged files are
 * recovered from backups, the default stage is copied, older files are upgrade-saved, and the
 * editor settings are read and written. Each ProjectLoader test starts from default data copied
 * into data, with the globals reset before and after, so no test sees another's state. User
 * answers are queued on FakeHost, which records every message; tests then compare messages, file
 * bytes and folder snapshots. A cFaultFs installed through cInstalledFs fakes files held by
 * another program, failed replaces and failed copies, and it is removed before the checks read
 * files back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/log.h"
#include "app/path.h"
#include "app/str_util.h"
#include "data/data_kinds.h"
#include "data/project_data.h"
#include "data/project_loader.h"
#include "data/project_backup.h"
#include "data/project_paths.h"
#include "data/palette_set.h"
#include "data/settings_load.h"
#include "data/stage_recovery.h"
#include "flow/flow_refs.h"
#include "flow/project_vars.h"
#include "flow/summary_refs.h"
#include "sample_project.h"
#include "db_test_util.h"
#include "support/file_times.h"
#include "support/test_env.h"

namespace {

// Each test works in a project folder with the sample project's default
// data, whose data folder was made from it as the first start makes it.
class ProjectLoader : public cCoreTest {
protected:
    // Runs in this order: the base set-up first, then the default data is written and copied file
    // by file into data, and the globals are reset last so they hold defaults whatever the set-up
    // calls left in them. A failed ASSERT here stops the test before its body runs.
    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(WriteDefaultData());
        ASSERT_TRUE(CopyTreeByFiles(FileSystem(), "data", "default"));
        ResetProjectData();
    }
    void TearDown() override
    {
        // The globals are reset before the base tear-down so values a test loaded or changed don't
        // leak into the next test.
        ResetProjectData();
        cCoreTest::TearDown();
    }
    // Overwrites the first two bytes of the file with v, low byte first, and keeps every other
    // byte as it was, so only the stored version differs. For example, 951 is 0x03B7, so bytes[0]
    // becomes 0xB7 and bytes[1] becomes 0x03. The file must hold at least two bytes.
    static void SetVersion(const std::string& strPath, u32 v)
    {
        std::vector<u8> bytes = ReadFileBytes(strPath);
        bytes[0] = v & 0xFF, bytes[1] = (v >> 8) & 0xFF;
        ASSERT_TRUE(WriteFileBytes(strPath, bytes));
    }
};

// Loads the sample project's data over globals set to values no file holds. The loaded state must
// match the files, and an upgrade-save right after must leave the folder byte for byte as it was.
TEST_F(ProjectLoader, DataStepsLoadTheSampleProject)
{
    std::string strError;
    ASSERT_TRUE(MakeSampleProject("sample", strError)) << strError;
    ASSERT_TRUE(FileSystem().SetCurrentFolder("sample"));
    ASSERT_TRUE(CopyTreeByFiles(FileSystem(), "data", "default"));
    // Each global gets a value that no file holds, so a load that skipped any one file would leave
    // that value and fail the checks below.
    g_WorldMap.m_strName = "changed";
    g_System.m_strTitle = "changed";
    g_Database.m_vAnime.clear();
    g_PrjOption.m_dwBackupInterval = 99;
    g_GValInfo.assign(3, cStageRecord("changed"));
    g_CommonPalette.m_Lists.m_vBlock.clear();
    // Taken after the copy and before the load, so the comparison at the end covers both the load
    // and UpgradeSave.
    const tFolderSnapshot before = SnapshotFolder(".");
    ASSERT_TRUE(LoadProjectData());
    EXPECT_TRUE(g_PrjOption == cPrjOption());
    // A clean load shows nothing to the user.
    EXPECT_TRUE(FakeHost().m_Messages.empty());
    EXPECT_EQ(g_GValInfo, cGValInfo(kGValCount));
    cCommonPalette common;
    // The expected palette is a new one brought to its minimum, which for the chara list is two
    // entries, as the next check shows.
    common.EnsureMinimum();
    EXPECT_TRUE(g_CommonPalette == common) << "the empty entry and the options' default of each type";
    EXPECT_EQ(g_CommonPalette.m_Lists.m_vChara.size(), 2u);
    EXPECT_EQ(g_WorldMap.m_strName, "ワールド");
    EXPECT_EQ(g_System.m_strTitle, "");
    EXPECT_EQ(g_Database.m_vAnime.size(), 2u);
    // Every file here is at the current version, so the upgrade-save is expected to succeed and
    // write nothing.
    EXPECT_TRUE(UpgradeSave());
    EXPECT_EQ(SnapshotFolder("."), before) << "files of this version are neither copied nor rewritten";
}

// After a load, the shared accessors must reach the globals themselves: their addresses are
// compared, and changes made after the load must show through them.
TEST_F(ProjectLoader, LoadsInTheProjectsContext)
{
    ASSERT_TRUE(LoadProjectData());
    EXPECT_EQ(&ProjectOptions(), &g_PrjOption);
    // FlowRefs is expected to be g_Database seen through its cFlowRefs base, so the address is
    // compared after the same cast.
    EXPECT_EQ(&FlowRefs(), static_cast<const cFlowRefs*>(&g_Database));
    // The lists are resized after the load, so the counts below can only match if PaletteRefs
    // reads the globals live.
    g_CommonPalette.m_Lists.m_vItem.resize(5);
    g_Stage.m_Palette.m_vChara.resize(7);
    EXPECT_EQ(PaletteRefs().Count(ePaletteList::CommonItem), 5u);
    EXPECT_EQ(PaletteRefs().Count(ePaletteList::StageChara), 7u);
    // Command summaries name what the loaded project holds.
    g_Stage.m_Palette.m_vChara[6].m_strName = "スライム";
    // Slot 4 of the common variables; SummaryRefs and VarNames must both report the name just
    // stored there.
    g_GValInfo[4] = cStageRecord("所持金");
    EXPECT_STREQ(SummaryRefs().EntryName(ePaletteList::StageChara, 6), "スライム");
    EXPECT_STREQ(SummaryRefs().VarName(eVarScope::Common, 4), "所持金");
    EXPECT_EQ(VarNames().Name(eVarScope::Common, 4), "所持金") << "the command dialogs list the same names";
}

// The variable name list always holds kGValCount names after a load, whatever count the file
// stores. For example, 1200 stored keeps the first 1000; 990 keeps 990 and pads the list with 10
// empty names.
TEST_F(ProjectLoader, VariableInfoAlwaysHoldsAThousandNames)
{
    // Builds n names as the prefix followed by the index, for example "file0" through "file989"
    // for n = 990.
    const auto Names = [](size_t n, const char* lpPrefix) {
        cGValInfo list;
        for (size_t i = 0; i < n; ++i) list.emplace_back(Format("%s%u", lpPrefix, static_cast<unsigned>(i)));
        return list;
    };
    const struct {
        size_t nStored;
        size_t nKept;  // names read from the file; the rest stay empty
    } cases[] = {{990, 990}, {1000, 1000}, {1200, 1000}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nStored);
        ASSERT_TRUE(SaveGValInfo(Names(c.nStored, "file"), "data\\GValInfo.dat"));
        // The list is cleared first, so in the stored-count-0 case the 1000 names can only come
        // from padding, not from a previous case.
        g_GValInfo.clear();
        ASSERT_TRUE(LoadProjectData());
        ASSERT_EQ(g_GValInfo.size(), kGValCount);
        cGValInfo expected = Names(c.nKept, "file");
        expected.resize(kGValCount);
        EXPECT_EQ(g_GValInfo, expected);
    }
    // A stored count of 0 leaves the names in memory, then brings them to 1000.
    g_GValInfo = Names(3, "memory");
    ASSERT_TRUE(LoadProjectData());
    cGValInfo expected = Names(3, "memory");
    expected.resize(kGValCount);
    EXPECT_EQ(g_GValInfo, expected);
}

// OpenLastStage returns whether the named stage loaded. When it does not, the stage is either left
// untouched (no path given) or replaced by a new 32 x 32 stage.
TEST_F(ProjectLoader, LastStageOpensOrANewStageTakesItsPlace)
{
    ASSERT_TRUE(LoadProjectData());
    const std::string strGood = "data\\stg4\\Default.stg4_950";
    cStage sample;
    // LoadFile returns 1 on success. The sample's width is used below to recognise its stage.
    ASSERT_EQ(sample.LoadFile(strGood), 1u);
    std::vector<u8> bytes = ReadFileBytes(strGood);
    // The same stage with its last 4 bytes cut off, so it reads as damaged.
    ASSERT_TRUE(WriteFileBytes("data\\stg4\\Short.stg4_950", std::vector<u8>(bytes.begin(), bytes.end() - 4)));

    cStage edited;
    // A 50 x 20 stage differs from both the sample and a new 32 x 32 one, so each case shows which
    // of the three it ended with.
    edited.SetSize(50, 20, 0, 0);
    const struct {
        const char* lpWhat;
        std::string strPath;
        bool bLoaded;
        u32 dwWidth;  // 0: the stage as it was
    } cases[] = {
        {"no last stage", "", false, 0},
        {"the sample's stage", strGood, true, sample.m_dwWidth},
        {"a missing file", "data\\stg4\\Gone.stg4_950", false, 32},
        {"a damaged file without a backup", "data\\stg4\\Short.stg4_950", false, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        g_Stage = edited;
        // Messages are cleared per case, but these cases check no message count.
        FakeHost().m_Messages.clear();
        EXPECT_EQ(OpenLastStage(g_Stage, c.strPath), c.bLoaded);
        // A dwWidth of 0 in the row means the stage must still be the edited 50-wide one, as in
        // the "no last stage" case.
        EXPECT_EQ(g_Stage.m_dwWidth, c.dwWidth ? c.dwWidth : edited.m_dwWidth);
        if (c.dwWidth == 32) {
            EXPECT_EQ(g_Stage.m_dwHeight, 32u);
            EXPECT_EQ(g_Stage.m_strName, cStage().m_strName) << "a new stage";
        }
        if (c.bLoaded) {
            EXPECT_TRUE(g_Stage.HasPlayer());
        }
    }

    // A stage that a save left damaged is restored from its backup first.
    ASSERT_TRUE(FileSystem().MakeFolder("data\\work"));
    // The whole file is written as the save's copy in data\work, so the damaged Short file has a
    // good copy to be restored from.
    ASSERT_TRUE(WriteFileBytes(StageBackupPath("data\\stg4\\Short.stg4_950"), bytes));
    FakeHost().m_Messages.clear();
    EXPECT_TRUE(OpenLastStage(g_Stage, "data\\stg4\\Short.stg4_950"));
    EXPECT_EQ(g_Stage.m_dwWidth, sample.m_dwWidth);
    // Exactly one message: the restore is reported, not asked about.
    EXPECT_EQ(FakeHost().m_Messages.size(), 1u) << "the restore is told";
}

// A last stage that can't be used comes back from the save's copy in
// data\work\ (told), or from the timed backup's copy when that loads and the
// user says "はい": the file that could not be used is kept beside. "いいえ"
// changes nothing, and the start goes on without the stage.
TEST_F(ProjectLoader, ALastStageThatCannotBeUsedComesBackFromABackupWhenTheUserWantsIt)
{
    // Every row starts from the same three missing files and sets up only the ones it names, so
    // the rows don't affect each other.
    ASSERT_TRUE(LoadProjectData());
    const std::string strStage = "data\\stg4\\Other.stg4_950";
    const std::string strWork = StageBackupPath(strStage);
    const std::string strBackup = "data_backup\\stg4\\Other.stg4_950";
    const std::vector<u8> good = ReadFileBytes("data\\stg4\\Default.stg4_950");
    // The older copy is given a name of its own, so a stage restored from the timed backup can be
    // told apart from the good file's stage by name alone.
    cStage older;
    ASSERT_EQ(older.LoadFile("data\\stg4\\Default.stg4_950"), 1u);
    older.m_strName = "前回のバックアップ";
    ASSERT_EQ(older.SaveFile("older.stg4_950"), 1u);
    const std::vector<u8> backup = ReadFileBytes("older.stg4_950");
    std::vector<u8> newer = good;
    // The stored version is raised to 951, so the file reads as written by a newer program.
    newer[0] = 951 & 0xFF, newer[1] = 951 >> 8;
    const std::vector<u8> half(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    const std::vector<u8> zeros(good.size(), 0);
    // A RIFF header, so the file reads as another kind of file rather than as a damaged stage.
    const std::vector<u8> wave = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    // Whole to the end marker, but a width no stage has.
    std::vector<u8> badWidth = good;
    badWidth[8] = badWidth[9] = badWidth[10] = badWidth[11] = 0;
    // The closing "no" line that every question in this test ends with.
    const std::string strNo = "「いいえ」：このステージは開かずに起動します。";
    ASSERT_TRUE(FileSystem().MakeFolder("data\\work"));
    ASSERT_TRUE(FileSystem().MakeFolder("data_backup"));
    ASSERT_TRUE(FileSystem().MakeFolder("data_backup\\stg4"));
    // Fields per row: the stage file, the save's copy and the timed backup as written before the
    // call (null means none), the queued answer, and then the expected load result, file contents,
    // .broken copy, message prefix and recovery result.
    const struct {
        const char* lpWhat;
        const std::vector<u8>* lpFile;    // null: missing
        const std::vector<u8>* lpWork;    // the save's copy in data\work; null: none
        const std::vector<u8>* lpBackup;  // the timed backup's; null: none
        int nAnswer;
        bool bLoaded;
        const std::vector<u8>* lpAfter;   // the file afterwards; null: missing
        bool bKept;                       // the file is kept beside as .broken
        std::string strTold;              // the start of the one message; empty: none
        eRecovery eRecovered;
    } rows[] = {
        {"a good stage", &good, nullptr, &backup, kIdYes, true, &good, false, "", eRecovery::Intact},
        {"missing, yes", nullptr, nullptr, &backup, kIdYes, true, &backup, false,
         "ステージファイル data\\stg4\\Other.stg4_950 が見つかりません！\nファイルが見つかりません。\n"
         "バックアップ data_backup\\stg4\\Other.stg4_950 のコピー（2024/03/05 09:07 に保存された内容）は読み込めます。\n"
         "バックアップから復元しますか？（その時より後の変更は失われます）\n「はい」：バックアップのコピーを元の場所に戻します。\n" + strNo,
         eRecovery::Restored},
        {"missing, no", nullptr, nullptr, &backup, kIdNo, false, nullptr, false,
         "ステージファイル data\\stg4\\Other.stg4_950 が見つかりません！", eRecovery::Declined},
        {"half, yes", &half, nullptr, &backup, kIdYes, true, &backup, true,
         "ステージファイル data\\stg4\\Other.stg4_950 は破損しています！\nファイルが壊れています。\n"
         "バックアップ data_backup\\stg4\\Other.stg4_950 のコピー（2024/03/05 09:07 に保存された内容）は読み込めます。\n"
         "バックアップから復元しますか？（その時より後の変更は失われます）\n「はい」：読み込めなかったファイルを "
         "data\\stg4\\Other.stg4_950.broken として残し、バックアップのコピーに置き換えます。\n" + strNo,
         eRecovery::Restored},
        {"zeros, no", &zeros, nullptr, &backup, kIdNo, false, &zeros, false,
         "ステージファイル data\\stg4\\Other.stg4_950 は破損しています！\nファイルが壊れています。", eRecovery::Declined},
        {"another kind of file, yes", &wave, nullptr, &backup, kIdYes, true, &backup, true,
         "ステージファイル data\\stg4\\Other.stg4_950 は破損しています！\n別の種類のファイルです。", eRecovery::Restored},
        {"whole but damaged, yes", &badWidth, nullptr, &backup, kIdYes, true, &backup, true,
         "ステージファイル data\\stg4\\Other.stg4_950 の読み込みに失敗しました！\nファイルが壊れています。",
         eRecovery::Restored},
        {"half, the save's copy first", &half, &good, &backup, kIdYes, true, &good, true,
         "破損ファイル data\\stg4\\Other.stg4_950 を復旧しました！", eRecovery::Restored},
        {"half, a damaged backup", &half, nullptr, &zeros, kIdYes, false, &half, false, "", eRecovery::NotRestored},
        {"half, no backup", &half, nullptr, nullptr, kIdYes, false, &half, false, "", eRecovery::NotRestored},
        {"a newer program's", &newer, nullptr, &backup, kIdYes, false, &newer, false, "", eRecovery::NotRestored},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        // All four paths are removed before each row, so neither a restored file nor a .broken
        // copy from the previous row is still there.
        for (const std::string& strPath : {strStage, strWork, strBackup, strStage + ".broken"})
            if (FileSystem().Exists(strPath)) {
                ASSERT_TRUE(FileSystem().RemoveFile(strPath));
            }
        if (r.lpFile) {
            ASSERT_TRUE(WriteFileBytes(strStage, *r.lpFile));
        }
        if (r.lpWork) {
            ASSERT_TRUE(WriteFileBytes(strWork, *r.lpWork));
        }
        if (r.lpBackup) {
            ASSERT_TRUE(WriteFileBytes(strBackup, *r.lpBackup));
            // A fixed write time, which each question shows to the minute.
            ASSERT_TRUE(SetLastWriteTime(strBackup, {2024, 3, 5, 9, 7, 30}));
        }
        // Reset clears both messages and answers, then one answer is queued. Rows that ask nothing
        // simply leave it unused.
        FakeHost().Reset();
        FakeHost().m_Answers.push_back(r.nAnswer);
        // A new stage, so a failed open shows the new-stage width of 32 and no name from an
        // earlier row.
        g_Stage = cStage();
        // Starts as Intact, so the "a good stage" row expects the call to report Intact.
        eRecovery eRecovered = eRecovery::Intact;
        EXPECT_EQ(OpenLastStage(g_Stage, strStage, &eRecovered), r.bLoaded);
        EXPECT_EQ(eRecovered, r.eRecovered);
        if (r.bLoaded) {
            // The backup's copy carries the renamed stage. Every other loaded row must end with
            // the sample's own stage.
            EXPECT_EQ(g_Stage.m_strName, r.lpAfter == &backup ? "前回のバックアップ" : "サンプルステージ");
        } else {
            EXPECT_EQ(g_Stage.m_dwWidth, 32u) << "a new stage";
        }
        EXPECT_EQ(FileSystem().Exists(strStage), r.lpAfter != nullptr);
        if (r.lpAfter) {
            EXPECT_EQ(ReadFileBytes(strStage), *r.lpAfter);
        }
        EXPECT_EQ(FileSystem().Exists(strStage + ".broken"), r.bKept);
        if (r.bKept) {
            EXPECT_EQ(ReadFileBytes(strStage + ".broken"), *r.lpFile);
        }
        if (r.lpBackup) {
            EXPECT_EQ(ReadFileBytes(strBackup), *r.lpBackup) << "the backup keeps its copy";
        }
        ASSERT_EQ(FakeHost().m_Messages.size(), r.strTold.empty() ? 0u : 1u);
        if (!r.strTold.empty()) {
            const cFakeHost::cMessage& m = FakeHost().m_Messages[0];
            // rfind with a start position of 0 only matches at the very beginning, so this checks
            // that the message starts with strTold.
            EXPECT_EQ(m.strText.rfind(r.strTold, 0), 0u) << m.strText;
            EXPECT_EQ(m.strTitle, "ファイルの復旧");
            // A restore from the save's copy in data\work is only reported with an OK button.
            // Every other message is a yes/no question.
            const bool bQuestion = r.lpWork == nullptr;
            EXPECT_EQ(m.uType, static_cast<u32>(bQuestion ? kMbYesNo : kMbOk));
        }
    }
}

// The stage edited last, gone from data\stg4\ beside the same stage under a
// higher number that loads (what a save under the current data version
// leaves when the editor did not end on its own): the start opens that
// file, asks nothing and notes it in the report log, though the backup
// still holds the older one. A higher number that doesn't load (cut short,
// a newer program's), another stage's, or an older number leave the start
// as it was: the file is offered back from the backup.
TEST_F(ProjectLoader, ALastStageReplacedByAHigherNumberOpensThatFile)
{
    // LastStageToOpen may swap the named stage for the same name under the highest higher number
    // that loads. OpenLastStage then asks only when the chosen file is missing.
    ASSERT_TRUE(LoadProjectData());
    // The report log is opened so the swap's note can be searched for below.
    ASSERT_TRUE(OpenReportLog("Report_Editor.txt"));
    ASSERT_TRUE(FileSystem().MakeFolder("data_backup"));
    ASSERT_TRUE(FileSystem().MakeFolder("data_backup\\stg4"));
    const std::vector<u8> good = ReadFileBytes("data\\stg4\\Default.stg4_950");
    const std::vector<u8> half(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    std::vector<u8> newer = good;
    newer[0] = 951 & 0xFF, newer[1] = 951 >> 8;
    // The name the settings hold in most rows; its number is 949.
    const char* const lpOlder = "data\\stg4\\Second.stg4_949";
    const struct {
        const char* lpWhat;
        const char* lpLast;  // the stage the editor settings name
        std::vector<std::pair<const char*, const std::vector<u8>*>> files;  // in data\stg4\ besides
        const char* lpOpened;
    } rows[] = {
        {"a higher number that loads", lpOlder, {{"Second.stg4_950", &good}}, "data\\stg4\\Second.stg4_950"},
        {"the highest that loads", lpOlder,
         {{"Second.stg4_950", &good}, {"Second.stg4_951", &good}, {"Second.stg4_952", &half}},
         "data\\stg4\\Second.stg4_951"},
        {"the file is there", lpOlder, {{"Second.stg4_949", &good}, {"Second.stg4_950", &good}}, lpOlder},
        {"a higher number cut short", lpOlder, {{"Second.stg4_950", &half}}, lpOlder},
        {"a newer program's", lpOlder, {{"Second.stg4_951", &newer}}, lpOlder},
        {"another stage under a higher number", lpOlder, {{"Secret.stg4_950", &good}}, lpOlder},
        {"an older number", "data\\stg4\\Second.stg4_950", {{"Second.stg4_949", &good}}, "data\\stg4\\Second.stg4_950"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        // Each row starts with none of the names any row uses.
        for (const char* lpName : {"Second.stg4_949", "Second.stg4_950", "Second.stg4_951", "Second.stg4_952", "Secret.stg4_950"})
            ASSERT_TRUE(ClearName(std::string("data\\stg4\\") + lpName));
        for (const auto& [lpName, lpBytes] : r.files) ASSERT_TRUE(WriteFileBytes(std::string("data\\stg4\\") + lpName, *lpBytes));
        // The backup always holds a good copy of the named stage, so whenever the start keeps a
        // file that is gone, a question is shown.
        ASSERT_TRUE(WriteFileBytes(BackupCopyOf(r.lpLast), good));
        const std::string strOpened = LastStageToOpen(r.lpLast);
        EXPECT_EQ(strOpened, r.lpOpened);
        FakeHost().Reset();
        // The answer is always "no", so an offered file is never restored and bLoaded stays false
        // whenever a question was asked.
        FakeHost().m_Answers.push_back(kIdNo);
        const bool bLoaded = OpenLastStage(g_Stage, strOpened);
        const bool bAsked = !FakeHost().m_Messages.empty();
        // For example, in "a higher number cut short" the only higher file is half a stage, so 949
        // is kept. It is missing, so the user is asked and nothing loads.
        EXPECT_EQ(bAsked, !FileSystem().Exists(r.lpOpened)) << "only a file still gone is offered back";
        EXPECT_EQ(bLoaded, !bAsked);
        // The note names both the missing stage and the file opened instead, followed by a
        // newline.
        const bool bNoted = ReadFileText("Report_Editor.txt")
                                .find(Format("%s が無いため、同じステージの新しいバージョン %s を開きます\n", r.lpLast,
                                             r.lpOpened)) != std::string::npos;
        // Logged exactly when the opened path differs from the one the settings name. In "the
        // highest that loads" that path is 951, because 952 is cut short.
        EXPECT_EQ(bNoted, strOpened != r.lpLast);
    }
}

// A default stage missing from data\stg4\: the backup's copy, the user's
// own, comes back when the user wants it; else the default folder's.
TEST_F(ProjectLoader, AMissingDefaultStageComesBackFromTheBackupOrTheDefaultFolder)
{
    // When the default stage is missing and the backup holds a copy that loads, the user chooses
    // between that copy and the default folder's template.
    ASSERT_TRUE(OpenReportLog("Report_Editor.txt"));
    const std::string strStage = "data\\stg4\\Default.stg4_950";
    const std::vector<u8> template_ = ReadFileBytes("default\\stg4\\Default.stg4_950");
    cStage users;
    // The user's stage is loaded from data, renamed and saved into the backup, so its bytes differ
    // from the template's.
    ASSERT_EQ(users.LoadFile(strStage), 1u);
    users.m_strName = "ユーザーのステージ";
    ASSERT_TRUE(FileSystem().MakeFolder("data_backup"));
    ASSERT_TRUE(FileSystem().MakeFolder("data_backup\\stg4"));
    ASSERT_EQ(users.SaveFile("data_backup\\stg4\\Default.stg4_950"), 1u);
    const std::vector<u8> backup = ReadFileBytes("data_backup\\stg4\\Default.stg4_950");
    // "Yes" runs first and restores the backup; then "no" copies the template, which is the case
    // the report log notes.
    for (int nAnswer : {kIdYes, kIdNo}) {
        SCOPED_TRACE(nAnswer);
        ASSERT_TRUE(FileSystem().RemoveFile(strStage));
        FakeHost().Reset();
        FakeHost().m_Answers.push_back(nAnswer);
        // This call asks exactly once, because the backup's copy loads.
        CopyDefaultStage();
        ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
        const std::string& strText = FakeHost().m_Messages[0].strText;
        EXPECT_EQ(strText.rfind("ステージファイル data\\stg4\\Default.stg4_950 が見つかりません！\n", 0), 0u) << strText;
        EXPECT_NE(strText.find("「いいえ」：「default」フォルダの default\\stg4\\Default.stg4_950 をコピーします。"),
                  std::string::npos) << strText;
        EXPECT_EQ(ReadFileBytes(strStage), nAnswer == kIdYes ? backup : template_);
        FakeHost().Reset();
        // The file now exists, so a second call asks nothing.
        CopyDefaultStage();
        EXPECT_TRUE(FakeHost().m_Messages.empty()) << "there is one now";
    }
    EXPECT_NE(ReadFileText("Report_Editor.txt")
                  .find("data\\stg4\\Default.stg4_950 が無いため、default\\stg4\\Default.stg4_950 からコピーしました\n"),
              std::string::npos);
    // A damaged copy in the backup is not offered.
    ASSERT_TRUE(WriteFileBytes("data_backup\\stg4\\Default.stg4_950", std::vector<u8>(backup.size(), 0)));
    ASSERT_TRUE(FileSystem().RemoveFile(strStage));
    FakeHost().Reset();
    CopyDefaultStage();
    EXPECT_TRUE(FakeHost().m_Messages.empty());
    EXPECT_EQ(ReadFileBytes(strStage), template_);
}

// Without a backup, a data file that can't be loaded stops the whole load. One error box names the
// file and the reason, and the folder is left as it was.
TEST_F(ProjectLoader, AFileThatDoesNotLoadStopsTheLoadWithItsMessage)
{
    // The message tails, which follow the file's path and a space; the tail depends on why the
    // load failed.
    const char* const kNewer = "の読み込みに失敗しました！\n実行ファイル(.exe)より上位のバージョンのファイルは使用できません。";
    const char* const kMissing =
        "の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」フォルダから「data」フォルダへ同名のファイルをコピーして下さい。";
    const std::string kDamaged =
        "の読み込みに失敗しました！\nファイルが壊れています。\nこのファイルを別の名前に変えて「default」フォルダから"
        "「data」フォルダへ同名のファイルをコピーすると起動できますが、このファイルのデータは初期状態に戻ります。";
    const std::string kOtherKind =
        "の読み込みに失敗しました！\n別の種類のファイルです。\nこのファイルを別の名前に変えて「default」フォルダから"
        "「data」フォルダへ同名のファイルをコピーすると起動できますが、このファイルのデータは初期状態に戻ります。";
    // A file of zeros (what a power cut can leave) is damaged: it is not read
    // as an empty old file and rewritten.
    enum eHow { kRemoved, kNewerFile, kZeros, kWave };
    // Each data file with each way it can fail. The table files use a different failure for each
    // path.
    const struct {
        const char* lpPath;
        eHow eFile;
    } cases[] = {
        {"data\\GValInfo.dat", kRemoved},
        {"data\\GValInfo.dat", kNewerFile},
        {"data\\GValInfo.dat", kZeros},
        {"data\\database\\Anime.dat", kRemoved},
        {"data\\database\\Bgm.dat", kNewerFile},
        {"data\\database\\Picture.dat", kZeros},
        {"data\\database\\Sound.dat", kWave},
        {"data\\System.dat", kRemoved},
        {"data\\System.dat", kNewerFile},
        {"data\\System.dat", kZeros},
        {"data\\CommonPalette.cplt4", kRemoved},
        {"data\\CommonPalette.cplt4", kNewerFile},
        {"data\\CommonPalette.cplt4", kZeros},
        {"data\\PrjOption.dat", kRemoved},
        {"data\\PrjOption.dat", kNewerFile},
        {"data\\PrjOption.dat", kWave},
        {"data\\WorldMap.dat", kRemoved},
        {"data\\WorldMap.dat", kNewerFile},
        {"data\\WorldMap.dat", kZeros},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lpPath) + " " + std::to_string(c.eFile));
        // The data folder is rebuilt from the defaults for each case, so only the one file
        // differs.
        ASSERT_TRUE(DeleteFolderTree("data"));
        ASSERT_TRUE(CopyTreeByFiles(FileSystem(), "data", "default"));
        if (c.eFile == kNewerFile) {
            SetVersion(c.lpPath, 951);
        } else if (c.eFile == kZeros) {
            ASSERT_TRUE(WriteFileBytes(c.lpPath, std::vector<u8>(ReadFileBytes(c.lpPath).size(), 0)));
        } else if (c.eFile == kWave) {
            // A RIFF header followed by a type, which is read as another kind of file.
            ASSERT_TRUE(WriteFileBytes(c.lpPath, {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}));
        } else {
            ASSERT_TRUE(FileSystem().RemoveFile(c.lpPath));
        }
        const bool bNewer = c.eFile == kNewerFile;
        const tFolderSnapshot before = SnapshotFolder(".");
        FakeHost().m_Messages.clear();
        EXPECT_FALSE(LoadProjectData());
        // g_bNewerFile is 1 only after a newer program's file was met, and 0 in every other case.
        EXPECT_EQ(g_bNewerFile, bNewer ? 1u : 0u);
        ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
        EXPECT_EQ(FakeHost().m_Messages[0].strTitle, "エラー");
        const std::string strTail = bNewer                ? kNewer
                                    : c.eFile == kRemoved ? kMissing
                                    : c.eFile == kWave    ? kOtherKind
                                                          : kDamaged;
        // The whole text is compared: the path, a space, then the tail picked above.
        EXPECT_EQ(FakeHost().m_Messages[0].strText, std::string(c.lpPath) + " " + strTail);
        // No data_backup exists here, so nothing can be restored, and the failed load must not
        // write anything.
        EXPECT_EQ(SnapshotFolder("."), before);
    }
}

// A data file that does not load, with a copy in the timed backup that
// does: the user is asked; "はい" keeps the file beside, puts the copy in
// its place and the load goes on; "いいえ" changes nothing and the load
// stops. A newer program's file, and one held by another program, are not
// replaced; a copy that doesn't load is not offered.
TEST_F(ProjectLoader, ADataFileThatDoesNotLoadComesBackFromTheBackupWhenTheUserWantsIt)
{
    // The report log collects the restore and refusal lines that are checked after the loop.
    ASSERT_TRUE(OpenReportLog("Report_Editor.txt"));
    // The backup starts as a copy of the defaults. Picture.dat and WorldMap.dat are then replaced
    // with versions the user changed, so a restore is visible in the loaded globals.
    ASSERT_TRUE(CopyTreeByFiles(FileSystem(), "data_backup", "default"));
    // The backup's copies are the user's, not the defaults.
    cDatabase users;
    ASSERT_EQ(LoadTable(users.m_vPicture, "data\\database\\Picture.dat"), 1u);
    // Five pictures with a named last one, so the restored table can be recognised by its size and
    // name.
    users.m_vPicture.resize(5);
    users.m_vPicture[4].m_strName = "ユーザーの絵";
    ASSERT_EQ(SaveTable(users.m_vPicture, "data_backup\\database\\Picture.dat"), 1u);
    cWorldMap map;
    ASSERT_EQ(map.LoadFile("data\\WorldMap.dat"), 1u);
    map.m_strName = "ユーザーの地図";
    ASSERT_EQ(map.SaveFile("data_backup\\WorldMap.dat"), 1u);
    const std::vector<u8> zeros(64, 0);
    // Keys are relative to data_backup, for example "WorldMap.dat". These good copies are written
    // back before each row.
    const tFolderSnapshot backups = SnapshotFolder("data_backup");
    enum eHow { kRemoved, kZeros, kNewerFile, kInUse };
    const struct {
        const char* lpWhat;
        const char* lpPath;
        eHow eFile;
        bool bBackupGood;
        int nAnswer;
        bool bLoaded;
        const char* lpFirstLines;  // of the one message
        const char* lpTitle;
    } rows[] = {
        {"zeros, yes", "data\\database\\Picture.dat", kZeros, true, kIdYes, true,
         "data\\database\\Picture.dat の読み込みに失敗しました！\nファイルが壊れています。\n", "ファイルの復旧"},
        {"zeros, no", "data\\database\\Picture.dat", kZeros, true, kIdNo, false,
         "data\\database\\Picture.dat の読み込みに失敗しました！\nファイルが壊れています。\n", "ファイルの復旧"},
        {"missing, yes", "data\\WorldMap.dat", kRemoved, true, kIdYes, true,
         "data\\WorldMap.dat の読み込みに失敗しました！\nファイルが見つかりません。\n", "ファイルの復旧"},
        {"zeros, a backup of zeros", "data\\WorldMap.dat", kZeros, false, kIdYes, false,
         "data\\WorldMap.dat の読み込みに失敗しました！\nファイルが壊れています。\n", "エラー"},
        {"a newer program's", "data\\WorldMap.dat", kNewerFile, true, kIdYes, false,
         "data\\WorldMap.dat の読み込みに失敗しました！\n実行ファイル(.exe)より上位のバージョンのファイルは使用できません。",
         "エラー"},
        {"held by another program", "data\\WorldMap.dat", kInUse, true, kIdYes, false,
         "data\\WorldMap.dat の読み込みに失敗しました！\nファイルが他のプログラムで使用中です。\n"
         "ファイルを使用しているプログラムを終了してから、もう一度起動して下さい。",
         "エラー"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        ASSERT_TRUE(DeleteFolderTree("data"));
        ASSERT_TRUE(CopyTreeByFiles(FileSystem(), "data", "default"));
        // lpPath + 5 skips "data\" (five characters), for example "data\WorldMap.dat" becomes
        // "WorldMap.dat", which is the backup's path relative to its own folder.
        const std::string strBackup = std::string("data_backup\\") + (r.lpPath + 5);
        const std::vector<u8> good = backups.at(r.lpPath + 5);
        // A backup of zeros does not load, so no question may be shown for it.
        ASSERT_TRUE(WriteFileBytes(strBackup, r.bBackupGood ? good : zeros));
        ASSERT_TRUE(SetLastWriteTime(strBackup, {2024, 3, 5, 9, 7, 30}));
        // The bytes the file held before the load; empty when it was removed. Only a non-empty
        // file is expected to be kept as .broken.
        std::vector<u8> file;
        if (r.eFile == kRemoved) {
            ASSERT_TRUE(FileSystem().RemoveFile(r.lpPath));
        } else if (r.eFile == kZeros) {
            file = zeros;
            ASSERT_TRUE(WriteFileBytes(r.lpPath, file));
        } else if (r.eFile == kNewerFile) {
            SetVersion(r.lpPath, 951);
            file = ReadFileBytes(r.lpPath);
        } else {
            file = ReadFileBytes(r.lpPath);
        }
        // The report log is left out of both snapshots, because it grows with every row.
        tFolderSnapshot before = SnapshotFolder(".");
        before.erase("Report_Editor.txt");
        FakeHost().Reset();
        FakeHost().m_Answers.push_back(r.nAnswer);
        // The faulty file system is installed only around the load and removed right after, so the
        // checks below read the real files.
        cFaultFs fs;
        if (r.eFile == kInUse) fs.m_strInUse = r.lpPath;
        cInstalledFs installed(fs);
        const bool bLoaded = LoadProjectData();
        installed.Remove();
        EXPECT_EQ(bLoaded, r.bLoaded);
        ASSERT_EQ(FakeHost().m_Messages.size(), 1u) << "told once";
        const cFakeHost::cMessage& m = FakeHost().m_Messages[0];
        EXPECT_EQ(m.strText.rfind(r.lpFirstLines, 0), 0u) << m.strText;
        EXPECT_EQ(m.strTitle, r.lpTitle);
        // Only the recovery title goes with a yes/no question; errors come with an OK button.
        const bool bAsked = m.strTitle == std::string("ファイルの復旧");
        EXPECT_EQ(m.uType, static_cast<u32>(bAsked ? kMbYesNo : kMbOk));
        if (bAsked) {
            EXPECT_NE(m.strText.find(std::string("バックアップ ") + strBackup +
                                     " のコピー（2024/03/05 09:07 に保存された内容）は読み込めます。\n"
                                     "バックアップから復元しますか？（その時より後の変更は失われます）\n"),
                      std::string::npos)
                << m.strText;
            EXPECT_NE(m.strText.find("「いいえ」：起動を中止します。"), std::string::npos);
        } else {
            EXPECT_EQ(m.strText.find("バックアップ"), std::string::npos) << "no backup is spoken of";
        }
        // A load that fails, including after "no", must leave every file as it was.
        if (!r.bLoaded) {
            tFolderSnapshot after = SnapshotFolder(".");
            after.erase("Report_Editor.txt");
            EXPECT_EQ(after, before) << "nothing changed";
            continue;
        }
        EXPECT_EQ(ReadFileBytes(r.lpPath), good) << "the backup's copy";
        EXPECT_EQ(FileSystem().Exists(std::string(r.lpPath) + ".broken"), !file.empty());
        if (!file.empty()) {
            EXPECT_EQ(ReadFileBytes(std::string(r.lpPath) + ".broken"), file) << "kept beside";
        }
        EXPECT_EQ(ReadFileBytes(strBackup), good) << "the backup keeps its copy";
        // The zeros rows are the Picture rows and the rest are WorldMap, so each restore is
        // checked in the global its file fills.
        if (r.eFile == kZeros) {
            EXPECT_EQ(g_Database.m_vPicture.size(), 5u);
            EXPECT_EQ(g_Database.m_vPicture[4].m_strName, "ユーザーの絵");
        } else {
            EXPECT_EQ(g_WorldMap.m_strName, "ユーザーの地図");
        }
    }
    // The "yes" row writes a restore line that names the .broken copy; the "no" row writes a line
    // saying nothing was restored.
    const std::string strLog = ReadFileText("Report_Editor.txt");
    EXPECT_NE(strLog.find("  data\\database\\Picture.dat をバックアップ data_backup\\database\\Picture.dat から復元しました"
                          "（読み込めなかったファイルは data\\database\\Picture.dat.broken）\n"),
              std::string::npos) << strLog;
    EXPECT_NE(strLog.find("  data\\database\\Picture.dat はバックアップから復元しませんでした\n"), std::string::npos);
}

// The default stage is copied from the default folder only when data\stg4 holds no Default stage
// under any number, and then the copy is the one with the highest number.
TEST_F(ProjectLoader, DefaultStageIsCopiedOnlyWhenTheDataFolderHasNone)
{
    cFileSystem& fs = FileSystem();
    // Both stage folders are emptied, so only the one-byte files written below can be chosen.
    for (const char* lpFolder : {"default\\stg4", "data\\stg4"}) {
        ASSERT_TRUE(DeleteFolderTree(lpFolder));
        ASSERT_TRUE(fs.MakeFolder(lpFolder));
    }
    // The contents are single marker bytes, so the copied file shows which source was chosen.
    ASSERT_TRUE(WriteFileBytes("default\\stg4\\Default.stg4_948", {1}));
    ASSERT_TRUE(WriteFileBytes("default\\stg4\\Default.stg4_950", {2}));
    CopyDefaultStage();
    EXPECT_EQ(ReadFileBytes("data\\stg4\\Default.stg4_950"), std::vector<u8>{2}) << "the newest one";
    EXPECT_FALSE(fs.Exists("data\\stg4\\Default.stg4_948"));

    ASSERT_TRUE(fs.RemoveFile("data\\stg4\\Default.stg4_950"));
    // A Default stage under any number, even a lower one than the default folder's, counts as the
    // data folder's own.
    ASSERT_TRUE(WriteFileBytes("data\\stg4\\Default.stg4_949", {3}));
    CopyDefaultStage();
    EXPECT_FALSE(fs.Exists("data\\stg4\\Default.stg4_950")) << "the data folder has one of its own";

    ASSERT_TRUE(fs.RemoveFile("data\\stg4\\Default.stg4_949"));
    ASSERT_TRUE(fs.RemoveFile("default\\stg4\\Default.stg4_950"));
    ASSERT_TRUE(fs.RemoveFile("default\\stg4\\Default.stg4_948"));
    // With no Default stage in either folder, nothing is copied and nothing is asked.
    CopyDefaultStage();
    EXPECT_TRUE(SnapshotFolder("data\\stg4").empty()) << "neither has one";
}

// After a load, UpgradeSave rewrites from memory only the files whose version is older than
// kDataVersion. Files left at an older version, and every current file, keep their bytes.
TEST_F(ProjectLoader, UpgradeSaveRewritesOnlyOlderFiles)
{
    // Every file an older program may have written; those the upgrade-save
    // doesn't rewrite are rewritten when they are next saved.
    std::vector<std::string> older = {"data\\System.dat", "data\\WorldMap.dat"};
    // Takes every second entry of g_strPath from kPathAnimeSet to kPathBgm; these table paths are
    // among the files expected to be rewritten.
    for (int nTable = kPathAnimeSet; nTable <= kPathBgm; nTable += 2) older.push_back(g_strPath[nTable]);
    // These files are set to the same older version but must keep their bytes through the
    // upgrade-save.
    const char* const kLeft[] = {"data\\GValInfo.dat", "data\\CommonPalette.cplt4", "data\\PrjOption.dat",
                                 "data\\stg4\\Default.stg4_950"};
    for (const char* lpPath : kLeft) SetVersion(lpPath, 949);
    for (const std::string& strPath : older) SetVersion(strPath, 949);
    ASSERT_TRUE(LoadProjectData());
    // Only the older files may change; everything is written as it loaded.
    g_WorldMap.m_strName = "in memory";
    g_System.m_strTitle = "in memory";
    g_Database.m_vAnime[1].m_strName = "in memory";
    const tFolderSnapshot before = SnapshotFolder(".");
    ASSERT_TRUE(UpgradeSave());
    const tFolderSnapshot after = SnapshotFolder(".");
    // Every file of the folder is checked: untouched unless it is in the older list.
    for (const auto& file : before) {
        SCOPED_TRACE(file.first);
        const bool bOlder = std::find(older.begin(), older.end(), file.first) != older.end();
        if (!bOlder) {
            EXPECT_EQ(after.at(file.first), file.second);
            continue;
        }
        // A rewritten file must no longer count as older than the current data version.
        EXPECT_EQ(IsFileOlderThan(file.first, kDataVersion), 0u);
        EXPECT_NE(after.at(file.first), file.second);
    }
    cWorldMap map;
    ASSERT_EQ(map.LoadFile("data\\WorldMap.dat"), 1u);
    EXPECT_EQ(map.m_strName, "in memory");
    std::vector<cEdAnime> anime;
    ASSERT_EQ(LoadTable(anime, "data\\database\\Anime.dat"), 1u);
    EXPECT_EQ(anime[1].m_strName, "in memory");
}

// A settings record standing in for the editor's own.
class cTestSettings : public cEdRecord<cTestSettings> {
public:
    // Initialised to "default", so a load that reads nothing leaves this value, which the tests
    // check.
    std::string m_strLastStage = "default";
    // The field table is built once, on the first call, and lists the single field the record
    // stores.
    static const cFieldTable& FieldTable()
    {
        static const cFieldTable s_Table{Field<&cTestSettings::m_strLastStage>()};
        return s_Table;
    }
};

// The stage the user opens, or saves under another name, is the one the
// settings' file names at once, with every other setting as it was: a
// start after a crash opens it. Settings whose file was refused at start
// (a newer program's, one held by another program) are not written, nor
// anything under the fatal-error flag. A write that fails is one line of
// the report log; it tells the user nothing and fails nothing, and the
// settings still hold the stage, for the close to write.
TEST_F(ProjectLoader, TheStageOpenedOrSavedIsRecordedAtOnce)
{
    // RecordLastStage writes the stage into the settings file at once only when that file was read
    // and can be written. In every row the stage is kept in memory for the close.
    ASSERT_TRUE(FileSystem().MakeFolder("e_data"));
    const char* lpPath = g_strPath[kPathEditConfig];
    const std::string strStage = "data\\stg4\\Second.stg4_950";
    // Three fields are set, so a recorded file shows that only the last stage changed.
    cEditConfig written;
    written.m_strLastStage = "data\\stg4\\Second.stg4_949";
    written.m_dwNewStagePalette = 3;
    written.m_strConverterFolder = "bmp\\変換";
    ASSERT_EQ(written.SaveFile(lpPath), 1u);
    const std::vector<u8> good = ReadFileBytes(lpPath);
    std::vector<u8> newer = good;
    newer[0] = 951 & 0xFF, newer[1] = 951 >> 8;
    // Two bytes short, so the file loads as damaged.
    const std::vector<u8> damaged(good.begin(), good.end() - 2);
    // The report log line written when the record can't be stored; in the keep-beside row it is
    // followed by that cause.
    const std::string strFailed = "e_data\\EditConfig.dat に前回編集したステージ " + strStage + " を記録できませんでした…";
    const std::string strNotKept = "読み込めなかったファイルを残せないため、上書きしませんでした。";
    const struct {
        const char* lpWhat;
        const std::vector<u8>* lpFile;
        bool bInUse, bFailReplace, bFatal;
        bool bFailKeep;  // a damaged file that can't be kept beside
        bool bRecorded;
    } rows[] = {
        {"a file that was read", &good, false, false, false, false, true},
        {"a newer program's file", &newer, false, false, false, false, false},
        {"a file held by another program", &good, true, false, false, false, false},
        {"a write that fails", &good, false, true, false, false, false},
        {"under the fatal-error flag", &good, false, false, true, false, false},
        {"a damaged file that can't be kept beside", &damaged, false, false, false, true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        ASSERT_TRUE(WriteFileBytes(lpPath, *r.lpFile));
        ASSERT_TRUE(OpenReportLog("Report_Editor.txt"));
        // Each fault matches on the file name, so only EditConfig.dat is affected.
        cFaultFs faulty;
        if (r.bInUse) faulty.m_strInUse = "EditConfig.dat";
        if (r.bFailReplace) faulty.m_strFailReplace = "EditConfig.dat";
        if (r.bFailKeep) faulty.m_strFailCopy = "EditConfig.dat";
        cInstalledFs installed(faulty);
        FakeHost().Reset();
        cEditConfig settings;
        eSettingsLoad loaded = LoadEditorSettings(settings);
        // The load's own messages are cleared, so only what RecordLastStage shows is counted.
        FakeHost().Reset();
        // The fatal-error flag is set just around the call and then cleared, so it can't affect
        // later rows.
        if (r.bFatal) SetFatalError();
        RecordLastStage(settings, loaded, strStage);
        ClearFatalErrorForTests();
        installed.Remove();
        // In every row, including those that write nothing, the settings in memory name the new
        // stage.
        EXPECT_EQ(settings.m_strLastStage, strStage) << "for the close";
        const std::string strLog = ReadFileText("Report_Editor.txt");
        if (r.bFailKeep) {
            // The damaged file's own box, once; the record's line names that
            // cause, not the disk's.
            ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
            EXPECT_EQ(FakeHost().m_Messages[0].strText, "e_data\\EditConfig.dat の保存に失敗しました！\n" + strNotKept);
            EXPECT_NE(strLog.find(strFailed + strNotKept), std::string::npos) << strLog;
        } else {
            EXPECT_TRUE(FakeHost().m_Messages.empty()) << FakeHost().m_Messages[0].strText;
            EXPECT_EQ(strLog.find(strFailed) != std::string::npos, r.bFailReplace) << strLog;
        }
        // A row that records nothing must leave the file's bytes exactly as they were written at
        // its start.
        if (!r.bRecorded) {
            EXPECT_EQ(ReadFileBytes(lpPath), *r.lpFile);
            continue;
        }
        // A recorded file must load and still hold the two other fields it had before.
        cEditConfig saved;
        ASSERT_EQ(saved.LoadFile(lpPath), 1u);
        EXPECT_EQ(saved.m_strLastStage, strStage);
        EXPECT_EQ(saved.m_dwNewStagePalette, 3u);
        EXPECT_EQ(saved.m_strConverterFolder, "bmp\\変換");
    }
}

// A newer program's settings file is told once, with the reason, and never
// written over. A damaged one (or another kind of file) is told once when
// it is read; the first save keeps it beside under a name that says so,
// then replaces it. One held by another program is told, with that reason,
// and never written over.
TEST_F(ProjectLoader, EditorSettingsAreWrittenBackOverAFileThatWasReadOrKept)
{
    // Goes through each kind of settings file: its load result, its one message, and whether and
    // how the next saves write it.
    cFileSystem& fs = FileSystem();
    ASSERT_TRUE(fs.MakeFolder("e_data"));
    ASSERT_TRUE(OpenReportLog("Report_Editor.txt"));
    const char* lpPath = g_strPath[kPathEditConfig];
    // The name a damaged settings file is kept under when a save replaces it.
    const std::string strKept = std::string(lpPath) + ".broken";
    cTestSettings written;
    written.m_strLastStage = "data\\stg4\\a.stg4_950";
    ASSERT_EQ(written.SaveFile(lpPath), 1u);
    const std::vector<u8> good = ReadFileBytes(lpPath);
    std::vector<u8> newer = good;
    newer[0] = 951 & 0xFF, newer[1] = 951 >> 8;
    // Three unreadable variants: cut two bytes short, zeros of the same size, and a RIFF header.
    const std::vector<u8> damaged(good.begin(), good.end() - 2);
    const std::vector<u8> zeros(good.size(), 0);
    const std::vector<u8> wave = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    const std::string strDefaults = "エディタの設定を初期値に戻して起動します。";
    const std::string strDamaged = "e_data\\EditConfig.dat を読み込めませんでした！\nファイルが壊れています。\n" + strDefaults +
                                   "元のファイルは別の名前で残します。";

    const struct {
        const char* lpWhat;
        const std::vector<u8>* lpFile;  // null: no file
        bool bInUse;
        eSettingsLoad expected;
        std::string strTold;
    } cases[] = {
        {"no file", nullptr, false, eSettingsLoad::kMissing, ""},
        {"a good file", &good, false, eSettingsLoad::kRead, ""},
        {"a newer program's file", &newer, false, eSettingsLoad::kRefused,
         "e_data\\EditConfig.dat を読み込めませんでした！\n"
         "実行ファイル(.exe)より上位のバージョンのファイルは使用できません。\n" +
             strDefaults + "このファイルは上書きしません。"},
        {"a damaged file", &damaged, false, eSettingsLoad::kDamaged, strDamaged},
        {"a file of zeros", &zeros, false, eSettingsLoad::kDamaged, strDamaged},
        {"another kind of file", &wave, false, eSettingsLoad::kDamaged,
         "e_data\\EditConfig.dat を読み込めませんでした！\n別の種類のファイルです。\n" + strDefaults +
             "元のファイルは別の名前で残します。"},
        {"a file held by another program", &good, true, eSettingsLoad::kRefused,
         "e_data\\EditConfig.dat を読み込めませんでした！\nファイルが他のプログラムで使用中です。\n" + strDefaults +
             "この起動中の設定は保存しません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        // A null file means the settings file is removed.
        if (c.lpFile) {
            ASSERT_TRUE(WriteFileBytes(lpPath, *c.lpFile));
        } else if (fs.Exists(lpPath)) {
            ASSERT_TRUE(fs.RemoveFile(lpPath));
        }
        // Removed so the check below can tell whether this case kept anything.
        if (fs.Exists(strKept)) {
            ASSERT_TRUE(fs.RemoveFile(strKept));
        }
        FakeHost().Reset();
        cFaultFs faulty;
        if (c.bInUse) faulty.m_strInUse = "EditConfig.dat";
        cInstalledFs installed(faulty);
        cTestSettings settings;
        eSettingsLoad loaded = LoadEditorSettings(settings);
        EXPECT_EQ(loaded, c.expected);
        // Only a file that was read sets the field. Every other case leaves the record's default.
        EXPECT_EQ(settings.m_strLastStage, c.expected == eSettingsLoad::kRead ? written.m_strLastStage : "default");
        // Whatever is told at load time is also written to the report log.
        ASSERT_EQ(FakeHost().m_Messages.size(), c.strTold.empty() ? 0u : 1u);
        if (!c.strTold.empty()) {
            EXPECT_EQ(FakeHost().m_Messages[0].strText, c.strTold);
            EXPECT_NE(ReadFileText("Report_Editor.txt").find(c.strTold), std::string::npos);
        }
        // A new value, so a written file can be recognised when it is loaded back.
        settings.m_strLastStage = "saved";
        const bool bWritten = c.expected != eSettingsLoad::kRefused;
        // SaveEditorSettings returns 1 when it wrote the file and 0 when it did not; it does not
        // write a refused file.
        EXPECT_EQ(SaveEditorSettings(settings, loaded), bWritten ? 1u : 0u);
        installed.Remove();
        if (!bWritten) {
            EXPECT_EQ(ReadFileBytes(lpPath), *c.lpFile) << "the refused file stays as it was";
            continue;
        }
        cTestSettings saved;
        ASSERT_EQ(saved.LoadFile(lpPath), 1u);
        EXPECT_EQ(saved.m_strLastStage, "saved");
        // The first save keeps the damaged file as .broken and changes loaded to kRead, so the
        // next save writes normally.
        if (c.expected == eSettingsLoad::kDamaged) {
            EXPECT_EQ(ReadFileBytes(strKept), *c.lpFile) << "the damaged file is kept beside";
            EXPECT_EQ(loaded, eSettingsLoad::kRead);
            // Later saves write over the new file and keep nothing more.
            EXPECT_EQ(SaveEditorSettings(settings, loaded), 1u);
            EXPECT_FALSE(fs.Exists(strKept + "2"));
        } else {
            EXPECT_FALSE(fs.Exists(strKept));
        }
        // Saving adds no message to the one shown at load.
        EXPECT_EQ(FakeHost().m_Messages.size(), c.strTold.empty() ? 0u : 1u) << "told once";
    }

    // A damaged file that can't be kept is not written over; the first save
    // says so, once, and the later saves of the run try nothing more.
    ASSERT_TRUE(OpenReportLog("Report_Editor.txt"));
    // A damaged file again, this time with every copy of EditConfig.dat failing, so it can't be
    // kept beside.
    ASSERT_TRUE(WriteFileBytes(lpPath, damaged));
    FakeHost().Reset();
    cTestSettings settings;
    eSettingsLoad loaded = LoadEditorSettings(settings);
    ASSERT_EQ(loaded, eSettingsLoad::kDamaged);
    cFaultFs faulty;
    faulty.m_strFailCopy = "EditConfig.dat";
    cInstalledFs installed(faulty);
    // The first save fails to keep the file and changes loaded to kRefused, so the later saves
    // return 0 without trying again.
    for (int nSave = 0; nSave < 8; ++nSave) EXPECT_EQ(SaveEditorSettings(settings, loaded), 0u);
    installed.Remove();
    EXPECT_EQ(loaded, eSettingsLoad::kRefused);
    EXPECT_EQ(ReadFileBytes(lpPath), damaged);
    // Two messages: the load's report of the damaged file, then the first save's failure.
    ASSERT_EQ(FakeHost().m_Messages.size(), 2u);
    EXPECT_EQ(FakeHost().m_Messages[1].strText,
              "e_data\\EditConfig.dat の保存に失敗しました！\n読み込めなかったファイルを残せないため、上書きしませんでした。");
    const std::string strLog = ReadFileText("Report_Editor.txt");
    const std::string strLine = "e_data\\EditConfig.dat を残せないため、設定を保存しません…\n";
    EXPECT_NE(strLog.find(strLine), std::string::npos) << strLog;
    // The first and last match are the same position, so the log line appears once.
    EXPECT_EQ(strLog.find(strLine), strLog.rfind(strLine)) << "written once";

    // With a copy in the editor settings' backup that loads, the user is
    // asked first; "はい" puts it back and reads it.
    cEditConfig backedUp;
    backedUp.m_strLastStage = "data\\stg4\\b.stg4_950";
    ASSERT_TRUE(fs.MakeFolder("e_data_backup"));
    ASSERT_EQ(backedUp.SaveFile("e_data_backup\\EditConfig.dat"), 1u);
    ASSERT_TRUE(SetLastWriteTime("e_data_backup\\EditConfig.dat", {2024, 3, 5, 9, 7, 30}));
    const std::vector<u8> backup = ReadFileBytes("e_data_backup\\EditConfig.dat");
    // "No" runs first, so the "yes" round starts again from a file of zeros.
    for (int nAnswer : {kIdNo, kIdYes}) {
        SCOPED_TRACE(nAnswer);
        ASSERT_TRUE(WriteFileBytes(lpPath, zeros));
        if (fs.Exists(strKept)) {
            ASSERT_TRUE(fs.RemoveFile(strKept));
        }
        FakeHost().Reset();
        FakeHost().m_Answers.push_back(nAnswer);
        cEditConfig again;
        // "Yes" restores the copy and reads it as kRead; "no" leaves the file damaged and returns
        // kDamaged.
        EXPECT_EQ(LoadEditorSettings(again), nAnswer == kIdYes ? eSettingsLoad::kRead : eSettingsLoad::kDamaged);
        ASSERT_EQ(FakeHost().m_Messages.size(), 1u) << "asked, and nothing more told";
        EXPECT_EQ(FakeHost().m_Messages[0].strText.rfind("e_data\\EditConfig.dat を読み込めませんでした！\n"
                                                         "ファイルが壊れています。\nバックアップ e_data_backup\\EditConfig.dat "
                                                         "のコピー（2024/03/05 09:07 に保存された内容）は読み込めます。\n"
                                                         "バックアップから復元しますか？（その時より後の変更は失われます）\n",
                                                         0),
                  0u)
            << FakeHost().m_Messages[0].strText;
        // On "no" the record keeps cEditConfig's default last stage, which is empty.
        EXPECT_EQ(again.m_strLastStage, nAnswer == kIdYes ? backedUp.m_strLastStage : "");
        EXPECT_EQ(ReadFileBytes(lpPath), nAnswer == kIdYes ? backup : zeros);
        // The file of zeros is kept beside only when the restore replaced it.
        EXPECT_EQ(fs.Exists(strKept), nAnswer == kIdYes);
    }
}

}  // namespace

namespace {

// A fixture with nothing added; these tests run before any project is loaded.
class ProjectData : public cCoreTest {};

// Before start-up reads a file, every global data object holds what a new
// object of its class holds.
TEST_F(ProjectData, GlobalObjectsHoldTheirDefaults)
{
    // Saves the object to a scratch file, reads its bytes and removes the file, so two objects are
    // compared through their saved form.
    const auto BytesOf = [](const cEdData& data) {
        EXPECT_EQ(data.SaveFile("defaults.dat"), 1u);
        std::vector<u8> bytes = ReadFileBytes("defaults.dat");
        FileSystem().RemoveFile("defaults.dat");
        return bytes;
    };
    EXPECT_EQ(BytesOf(g_WorldMap), BytesOf(cWorldMap()));
    EXPECT_EQ(BytesOf(g_System), BytesOf(cSystem()));
    EXPECT_EQ(BytesOf(g_SheetSize), BytesOf(cSheetSize()));
    EXPECT_EQ(BytesOf(g_Stage), BytesOf(cStage()));
    EXPECT_EQ(BytesOf(g_CommonPalette), BytesOf(cCommonPalette()));
    EXPECT_TRUE(g_EditConfig == cEditConfig());
    EXPECT_EQ(g_GValInfo, cGValInfo(kGValCount));
    // Entry 1 of m_Saved keeps -1 because it is built before the world map exists.
    EXPECT_EQ(g_WorldEditState.m_Saved[1].nSelIndex, -1) << "built before the world map: no template known";
    // One pattern cell per map cell: 200 x 150 = 30000.
    EXPECT_EQ(g_WorldEditState.m_vPattern.size(), 200u * 150u);
    EXPECT_EQ(g_Database.m_vAnime.size(), 2u);
    // The cursor starts at its first record.
    EXPECT_EQ(g_WorldCursor.m_lpCurrent, &g_WorldCursor.m_vRecord[0]);
    EXPECT_TRUE(g_PrjOption == cPrjOption());
}

}  // namespace

namespace {

// A fixture with nothing added, for tests that check the sample project's folders.
class SampleProject : public cCoreTest {};

// The default folder holds what the editor's own objects write for an
// untouched project, and a default stage that is ready to play.
TEST_F(SampleProject, DefaultDataIsWhatTheEditorWrites)
{
    // The default folder is written first; then each object is saved afresh into data and the two
    // files are compared.
    ASSERT_TRUE(WriteDefaultData());
    cFileSystem& fs = FileSystem();
    ASSERT_TRUE(fs.MakeFolder("data"));
    ASSERT_TRUE(fs.MakeFolder("data\\database"));
    const auto Same = [](const std::string& strName) {
        EXPECT_EQ(ReadFileBytes("default\\" + strName), ReadFileBytes("data\\" + strName)) << strName;
    };
    ASSERT_TRUE(SaveGValInfo(cGValInfo(kGValCount), "data\\GValInfo.dat"));
    Same("GValInfo.dat");
    ASSERT_EQ(cCommonPalette().SaveFile("data\\CommonPalette.cplt4"), 1u);
    Same("CommonPalette.cplt4");
    ASSERT_EQ(cPrjOption().SaveFile("data\\PrjOption.dat"), 1u);
    Same("PrjOption.dat");
    // The sample map has the ten chips of files from before the chip table.
    cWorldMap worldMap;
    // The sample map uses the old ten default chips, so a plain new map would not match.
    worldMap.SetOldDefaultChips();
    ASSERT_EQ(worldMap.SaveFile("data\\WorldMap.dat"), 1u);
    Same("WorldMap.dat");
    cDatabase database;
    cSystem system;
    // The database is linked to the system object and saved on its own afterwards; each table file
    // is then compared.
    system.SetDatabase(&database);
    ASSERT_EQ(system.SaveFile(0), 1u);
    Same("System.dat");
    ASSERT_EQ(database.Save(false), 1u);
    // The same table paths as the upgrade test, with "data\" dropped by the + 5, so Same can add
    // either folder.
    for (int nTable = kPathAnimeSet; nTable <= kPathBgm; nTable += 2) Same(g_strPath[nTable] + 5);

    // The stage reads back as it was written, in the sample's context.
    InstallProjectContext();
    ASSERT_EQ(g_CommonPalette.LoadFile("default\\CommonPalette.cplt4"), 1u);
    const std::string strStage = "default\\stg4\\Default.stg4_950";
    cStage stage;
    ASSERT_EQ(stage.LoadFile(strStage), 1u);
    ASSERT_EQ(stage.SaveFile("again.stg4_950"), 1u);
    // Loading and saving again must give the same bytes.
    EXPECT_EQ(ReadFileBytes("again.stg4_950"), ReadFileBytes(strStage));
    ResetProjectData();

    // The editor opens the default stage at its first start, with the
    // palettes of the layer beside the stage window and the group window
    // below them; none covers another, with room for frames and bars.
    ASSERT_TRUE(WriteStartSettings());
    cEditConfig settings;
    ASSERT_EQ(settings.LoadFile("e_data\\EditConfig.dat"), 1u);
    cEditConfig expected;
    expected.m_strLastStage = "data\\stg4\\Default.stg4_950";
    // The stage editor's placements, up to kPlaceGroup, are copied into the expected record, so
    // every other setting must equal a new record's.
    for (u32 n = 0; n <= kPlaceGroup; ++n) expected.m_WndPos[n] = settings.m_WndPos[n];
    EXPECT_TRUE(settings == expected) << "only the placements of the stage editor's windows are set";
    // The room allowed for window frames and bars around a window's client size.
    constexpr s32 kFrameWidth = 40, kFrameHeight = 120;
    struct cBox {
        s32 nLeft, nTop, nRight, nBottom;
    };
    // Turns a placement into its on-screen rectangle. The group window uses a fixed 360 x 160 and
    // every other window adds the frame allowance.
    const auto Box = [&](u32 n) {
        const cWndPos& p = settings.m_WndPos[n];
        EXPECT_EQ(p.m_dwValid, 1u) << n;
        EXPECT_EQ(p.m_dwVisible, 1u) << n;
        // The group window's size is its dialog's: about 360 x 160.
        const s32 nWidth = n == kPlaceGroup ? 360 : p.m_nWidth + kFrameWidth;
        const s32 nHeight = n == kPlaceGroup ? 160 : p.m_nHeight + kFrameHeight;
        return cBox{p.m_nX, p.m_nY, p.m_nX + nWidth, p.m_nY + nHeight};
    };
    EXPECT_EQ(settings.m_WndPos[kPlaceStage].m_nWidth, 640);
    EXPECT_EQ(settings.m_WndPos[kPlaceStage].m_nHeight, 480);
    for (u32 nLayer = 0; nLayer < 3; ++nLayer) {
        // The windows shown together for one layer: the stage, that layer's two palette windows at
        // kPlacePalette + 2 * nLayer and the one after it, and the group window.
        const u32 shown[] = {kPlaceStage, kPlacePalette + 2 * nLayer, kPlacePalette + 2 * nLayer + 1, kPlaceGroup};
        for (u32 a : shown)
            for (u32 b : shown) {
                // Each pair is tested once.
                if (a >= b) continue;
                const cBox x = Box(a), y = Box(b);
                // Two boxes don't overlap when one lies wholly left of, right of, above or below
                // the other. For example, a right edge of 700 against a left edge of 700 only
                // touches and passes.
                EXPECT_TRUE(x.nRight <= y.nLeft || y.nRight <= x.nLeft || x.nBottom <= y.nTop || y.nBottom <= x.nTop)
                    << "windows " << a << " and " << b << " overlap";
            }
    }
    // The bottom of the group window and the right edge of the first palette window must both stay
    // within 1024.
    EXPECT_LE(Box(kPlaceGroup).nBottom, 1024) << "on a 1280 x 1024 screen";
    EXPECT_LE(Box(kPlacePalette).nRight, 1024);
    EXPECT_EQ(stage.m_dwUndoDepth, 9u);

    EXPECT_EQ(stage.m_strName, "サンプルステージ");
    EXPECT_EQ(stage.m_dwWidth, 40u);
    EXPECT_EQ(stage.m_dwHeight, 15u);
    // The player must be found, and the cell below it must hold a block.
    const cCellPos player = stage.FindPlayer();
    ASSERT_TRUE(player.IsValid());
    EXPECT_FALSE(stage.m_vBlockGrid[stage.CellOf(player.dwX, player.dwY + 1)].IsEmpty()) << "on the ground";
    size_t nBlocks = 0, nCharas = 0, nItems = 0;
    for (u32 n = 0; n < stage.CellCount(); ++n) {
        nBlocks += !stage.m_vBlockGrid[n].IsEmpty();
        nCharas += !stage.m_vCharaGrid[n].IsEmpty();
        nItems += !stage.m_vItemGrid[n].IsEmpty();
        if (!stage.m_vItemGrid[n].IsEmpty()) {
            EXPECT_EQ(stage.m_vItemGrid[n].m_cInheritKind, 2u) << "placed from the stage palette";
        }
    }
    // More than 2 x 38 = 76 blocks.
    EXPECT_GT(nBlocks, 2 * 38u) << "two rows of ground and more";
    EXPECT_EQ(nCharas, 3u);
    EXPECT_GE(nItems, 2u);
    // Every block palette entry after the first has a name.
    for (size_t i = 1; i < stage.m_Palette.m_vBlock.size(); ++i) {
        EXPECT_FALSE(stage.m_Palette.m_vBlock[i].m_strName.empty());
    }
}

// The data folder the tool makes names the sample's own music in BGM 001,
// a file it wrote; the default folder keeps the objects' defaults, and every
// other file of the data folder is its default copy.
TEST_F(SampleProject, TheDataFolderNamesTheSamplesOwnMusic)
{
    std::string strError;
    ASSERT_TRUE(MakeSampleProject("sample", strError, true)) << strError;
    std::vector<cEdBgm> data, defaults;
    ASSERT_EQ(LoadTable(data, "sample\\data\\database\\Bgm.dat"), 1u);
    ASSERT_EQ(LoadTable(defaults, "sample\\default\\database\\Bgm.dat"), 1u);
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[1].m_strName, "Free");
    EXPECT_EQ(data[1].m_strPath, "bgm\\Free.mid");
    // The BGM path is relative to the project folder, so the file is looked for under "sample\".
    EXPECT_TRUE(FileSystem().Exists("sample\\" + data[1].m_strPath));
    ASSERT_EQ(defaults.size(), 2u);
    EXPECT_EQ(defaults[1].m_strPath, "");
    tFolderSnapshot inData = SnapshotFolder("sample\\data"), inDefault = SnapshotFolder("sample\\default");
    // Bgm.dat is left out of both snapshots, so every other data file must match its default copy
    // exactly.
    inData.erase("database\\Bgm.dat");
    inDefault.erase("database\\Bgm.dat");
    EXPECT_EQ(inData, inDefault);
}

}  // namespace
