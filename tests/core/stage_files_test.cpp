// The stage window's file sequences: the .plt4 layout against a hand-built
// file and its refusals, the overwrite save failing at each of its steps,
// the save to a chosen file with the older file of the same stage, and the
// check that the stage file is still there.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/log.h"
#include "data/common_palette.h"
#include "data/palette_set.h"
#include "data/project_paths.h"
#include "data/stage_recovery.h"
#include "stage_editor/engine/edit_state.h"
#include "stage_editor/engine/stage_files.h"
#include "app/log.h"
#include "db_test_util.h"
#include "support/read_only_fs.h"
#include "stage_test_util.h"

namespace {

const std::string kStage = "data\\stg4\\a.stg4_950";
const std::string kBackup = "data\\work\\a.stg4_950";
// The reason of a failed save where the disk tells no other.
const std::string kCannotWrite = "ファイルを書き込めませんでした。（ディスクの空きと、フォルダへの書き込みが許可されているかを確かめて下さい）";

// The real steps, any of them made to fail by its name: "backup" (the move
// to data\work\), "write", "restore" (the move back), "delete", "move old"
// and "delete old"; "record" (the settings told of the file written) is
// counted, with the boxes shown by then, and writes nothing.
class cFailingOps : public cStageFileOps {
public:
    std::set<std::string> failing;
    std::vector<std::string> done;
    std::vector<std::string> recorded;
    size_t nBoxesAtRecord = 0;

    bool Move(const std::string& strFrom, const std::string& strTo) override
    {
        const char* lpStep = strTo.rfind("data\\work\\", 0) == 0 ? "backup" : "restore";
        return Step(lpStep) && cStageFileOps::Move(strFrom, strTo);
    }
    bool MoveToFreeName(const std::string& strFrom, const std::string& strTo) override
    {
        return Step("move old") && cStageFileOps::MoveToFreeName(strFrom, strTo);
    }
    void RecordWritten(const std::string& strPath) override
    {
        Step("record");
        recorded.push_back(strPath);
        nBoxesAtRecord = FakeHost().m_Messages.size();
    }
    bool Write(const cStage& stage, const std::string& strPath) override
    {
        return Step("write") && cStageFileOps::Write(stage, strPath);
    }
    bool Delete(const std::string& strPath) override
    {
        return Step(strPath.rfind("data\\work\\", 0) == 0 ? "delete" : "delete old") &&
               cStageFileOps::Delete(strPath);
    }

private:
    bool Step(const char* lpStep)
    {
        done.push_back(lpStep);
        return !failing.count(lpStep);
    }
};

class StageFiles : public cStageTest {
protected:
    void SetUp() override
    {
        cStageTest::SetUp();
        for (const char* lpFolder : {"data", "data\\stg4", "data\\work", "data\\plt4"})
            ASSERT_TRUE(FileSystem().MakeFolder(lpFolder));
        InstallPalettes(m_Common, m_Stage);
    }
    void TearDown() override
    {
        RemovePalettes();
        cStageTest::TearDown();
    }

    // A stage file as the core writes it for a stage of the given name.
    std::vector<u8> StageBytes(const char* lpName)
    {
        cStage stage;
        stage.m_strName = lpName;
        EXPECT_EQ(stage.SaveFile("data\\expected.tmp"), 1u);
        std::vector<u8> bytes = ReadFileBytes("data\\expected.tmp");
        FileSystem().RemoveFile("data\\expected.tmp");
        return bytes;
    }
    void WriteStage(const std::string& strPath, const char* lpName)
    {
        ASSERT_TRUE(WriteFileBytes(strPath, StageBytes(lpName)));
    }
    // The stage "古い" on disk at strPath, open and modified in the editor
    // as "新しい" (returned).
    cStage ModifiedOver(const std::string& strPath)
    {
        WriteStage(strPath, "古い");
        m_State.m_strStagePath = strPath;
        m_State.m_bStageModified = 1;
        cStage stage;
        stage.m_strName = "新しい";
        return stage;
    }
    std::vector<std::string> ErrorTexts() const
    {
        std::vector<std::string> texts;
        for (const cFakeHost::cMessage& m : FakeHost().m_Messages) texts.push_back(m.strText);
        return texts;
    }

    cCommonPalette m_Common;
    cStage m_Stage;
    cEditState m_State;
};

TEST_F(StageFiles, AStagePaletteFileIsTheVersionThenThreeCountedLists)
{
    m_Stage.m_Palette.m_vBlock.resize(3);
    m_Stage.m_Palette.m_vBlock[2].m_strName = "岩";
    m_Stage.m_Palette.m_vBlock[2].m_wGraphic = 12;
    m_Stage.m_Palette.m_vChara.resize(2);
    m_Stage.m_Palette.m_vChara[1].m_strName = "敵";
    m_Stage.m_Palette.m_vItem.resize(2);
    m_Stage.m_Palette.m_vItem[1].m_wGraphic = 4;
    ASSERT_TRUE(SaveStagePaletteFile(m_Stage, "data\\plt4\\p.plt4", nullptr));

    cBytes b;
    b.U32(950);
    const cPaletteLists& p = m_Stage.m_Palette;
    b.U32(3);
    for (const cEdBlock& e : p.m_vBlock) b.Raw(BlockBody(Checked(e)));
    b.U32(2);
    for (const cEdChara& e : p.m_vChara) b.Raw(CharaBody(950, Checked(e)));
    b.U32(2);
    for (const cEdItem& e : p.m_vItem) b.Raw(ItemBody(Checked(e)));
    EXPECT_FILE_BYTES(b.Get(), ReadFileBytes("data\\plt4\\p.plt4"));

    cStage loaded;
    loaded.m_Palette.m_vBlock.resize(7);
    {
        const cPaletteScope scope(ePaletteSide::Stage, loaded.m_Palette);
        ASSERT_TRUE(LoadStagePaletteFile(loaded, "data\\plt4\\p.plt4", nullptr));
    }
    EXPECT_TRUE(loaded.m_Palette == m_Stage.m_Palette);
    ExpectQuiet();
}

TEST_F(StageFiles, ABadStagePaletteFileIsRefusedAndTheStageKept)
{
    m_Stage.m_Palette.m_vBlock.resize(2);
    ASSERT_TRUE(SaveStagePaletteFile(m_Stage, "data\\plt4\\p.plt4", nullptr));
    std::vector<u8> good = ReadFileBytes("data\\plt4\\p.plt4");
    std::vector<u8> newer = good;
    newer[0] = 951 & 0xFF;
    newer[1] = 951 >> 8;
    std::vector<u8> shortFile(good.begin(), good.end() - 3);
    std::vector<u8> hugeCount = good;
    hugeCount[4] = hugeCount[5] = hugeCount[6] = 0xFF;
    // The file dialog gives absolute paths: the message still names the file
    // relative to the project.
    std::string strProject;
    ASSERT_TRUE(FileSystem().GetCurrentFolder(strProject));
    const struct {
        const char* lpName;
        bool bWrite;
        std::vector<u8> bytes;
        const char* lpReason;
        bool bAbsolute;
    } kCases[] = {
        {"newer.plt4", true, newer, "\n実行ファイル(.exe)より上位のバージョンのファイルは使用できません。\n", false},
        {"short.plt4", true, shortFile, "\nファイルが壊れています。\n", true},
        {"huge.plt4", true, hugeCount, "\nファイルが壊れています。\n", false},
        {"missing.plt4", false, {}, "\nファイルが見つかりません。\n", false},
        {"empty.plt4", true, {}, "\nファイルが空です。\n", true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.lpName);
        FakeHost().Reset();
        const std::string strPath = std::string("data\\plt4\\") + c.lpName;
        if (c.bWrite) {
            ASSERT_TRUE(WriteFileBytes(strPath, c.bytes));
        }
        const std::string strChosen = c.bAbsolute ? strProject + "\\" + strPath : strPath;
        cStage stage;
        stage.m_Palette.m_vChara.resize(4);
        stage.m_Palette.m_vChara[3].m_strName = "そのまま";
        const cPaletteLists before = stage.m_Palette;
        EXPECT_FALSE(LoadStagePaletteFile(stage, strChosen, nullptr));
        EXPECT_TRUE(stage.m_Palette == before);
        ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
        EXPECT_EQ(FakeHost().m_Messages[0].strText, "ステージパレットファイル " + strPath + " の読み込みに失敗しました！" +
                                                         c.lpReason + "編集中のステージはそのままです。");
        EXPECT_EQ(FakeHost().m_nCloseRequests, 0) << "the editor goes on";
        EXPECT_FALSE(IsFatalError());
    }
}

TEST_F(StageFiles, ARefusedPaletteSaveIsReported)
{
    SetFatalError();
    EXPECT_FALSE(SaveStagePaletteFile(m_Stage, "data\\plt4\\p.plt4", nullptr));
    EXPECT_FALSE(FileSystem().Exists("data\\plt4\\p.plt4"));
    EXPECT_FALSE(FakeHost().m_Messages.empty());
    ClearFatalErrorForTests();
    FakeHost().Reset();
    EXPECT_FALSE(SaveStagePaletteFile(m_Stage, "data\\nofolder\\p.plt4", nullptr));
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    EXPECT_EQ(FakeHost().m_Messages[0].strText, "data\\nofolder\\p.plt4 の保存に失敗しました！\n" + kCannotWrite);
}

// The write and the move back both failing: the message names the stage
// file, why, and where its old file is; the report log has it on one line.
TEST_F(StageFiles, AFailedMoveBackTellsWhereTheOldFileIs)
{
    ASSERT_TRUE(OpenReportLog("Report_Editor.txt"));
    cStage stage = ModifiedOver(kStage);
    cFailingOps ops;
    ops.failing = {"write", "restore"};
    EXPECT_EQ(OverwriteStage(stage, m_State, ops, nullptr), eStageSave::Failed);
    const std::string strKept = "元のファイルは " + kBackup + " に残っています。";
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{kStage + " の保存に失敗しました！\n" + kCannotWrite + "\n" + strKept});
    const std::string strLine = kStage + " の保存に失敗しました！ " + kCannotWrite + " " + strKept + "\n";
    const std::string strLog = ReadFileText("Report_Editor.txt");
    EXPECT_NE(strLog.find(strLine), std::string::npos) << strLog;
    EXPECT_FILE_BYTES(StageBytes("古い"), ReadFileBytes(kBackup));
}

TEST_F(StageFiles, TheOverwriteBranchNeedsThisVersionsExtension)
{
    EXPECT_EQ(StageFileExt(), "stg4_950");
    EXPECT_TRUE(IsOverwriteSave(kStage, true));
    EXPECT_FALSE(IsOverwriteSave(kStage, false));
    EXPECT_FALSE(IsOverwriteSave("", true));
    EXPECT_FALSE(IsOverwriteSave("data\\stg4\\a.stg4_900", true));
    EXPECT_FALSE(IsOverwriteSave("data\\stg4\\a.STG4_950", true)) << "compared exactly";
    EXPECT_EQ(ProposedSaveName("data\\stg4\\a.stg4_900", true), "data\\stg4\\a.stg4_950");
    EXPECT_EQ(ProposedSaveName("data\\stg4\\a.stg4_900", false), "");
    EXPECT_EQ(ProposedSaveName("", true), "");
}

// Each step of the overwrite failing: the stage file holds the old or the
// new stage (after what the next load restores), the result and the flag
// say which, and data\work\ is left empty whenever the file is whole.
TEST_F(StageFiles, TheOverwriteKeepsTheOldFileUntilTheNewOneIsWritten)
{
    const struct {
        const char* lpWhat;
        std::set<std::string> failing;
        bool bStale;      // an earlier save left its backup
        bool bFatal;      // saves are refused
        eStageSave eResult;
        bool bNewFile;
        bool bBackupLeft;
    } kCases[] = {
        {"every step succeeds", {}, false, false, eStageSave::Written, true, false},
        {"a stale backup is replaced", {}, true, false, eStageSave::Written, true, false},
        {"the backup can't be made", {"backup"}, false, false, eStageSave::Failed, false, false},
        {"the backup can't be made over a stale one", {"backup"}, true, false, eStageSave::Failed, false, true},
        {"the write fails", {"write"}, false, false, eStageSave::Failed, false, false},
        {"the write is refused", {}, false, true, eStageSave::Failed, false, false},
        {"the write and the move back fail", {"write", "restore"}, false, false, eStageSave::Failed, false, true},
        {"the backup can't be deleted", {"delete"}, false, false, eStageSave::Written, true, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.lpWhat);
        FakeHost().Reset();
        cStage stage = ModifiedOver(kStage);
        if (c.bStale) WriteStage(kBackup, "もっと古い");
        else FileSystem().RemoveFile(kBackup);
        if (c.bFatal) SetFatalError();
        cFailingOps ops;
        ops.failing = c.failing;

        EXPECT_EQ(OverwriteStage(stage, m_State, ops, nullptr), c.eResult);
        EXPECT_EQ(m_State.m_bStageModified, c.eResult == eStageSave::Written ? 0u : 1u);
        EXPECT_EQ(FileSystem().Exists(kBackup), c.bBackupLeft);
        EXPECT_EQ(FakeHost().m_nOpenWaitMessages, 0);
        if (c.eResult == eStageSave::Failed) {
            ASSERT_FALSE(FakeHost().m_Messages.empty()) << "the user is told";
            // A refused write tells it itself, as it writes.
            if (!c.bFatal) {
                EXPECT_EQ(FakeHost().m_Messages.back().nWaitOpen, 0) << "told before the wait window closed";
            }
        }
        if (c.bFatal) ClearFatalErrorForTests();
        RecoverBrokenFile(kStage);
        EXPECT_FILE_BYTES(StageBytes(c.bNewFile ? "新しい" : "古い"), ReadFileBytes(kStage));
    }
}

// How often a line is in the report log.
size_t LoggedTimes(const std::string& strLine)
{
    const std::string strLog = ReadFileText("Report_Editor.txt");
    size_t nTimes = 0;
    for (size_t nAt = strLog.find(strLine); nAt != std::string::npos; nAt = strLog.find(strLine, nAt + 1)) ++nTimes;
    return nTimes;
}

// A stage file that can't be moved aside is named with its reason; only
// when the file itself could be written does the message blame data\work\.
TEST_F(StageFiles, AFileThatCannotBeReplacedIsNamedWithItsReason)
{
    const struct {
        const char* lpWhat;
        const char* lpInUse;
        const char* lpReadOnly;
        std::string strTold;
    } rows[] = {
        {"an unchangeable stage file", "", "a.stg4_950",
         "data\\stg4\\a.stg4_950 の保存に失敗しました！\n"
         "ファイルへの書き込みが許可されていません。（読み取り専用か、変更できないファイルです）"},
        {"a stage file held by another program", "a.stg4_950", "",
         "data\\stg4\\a.stg4_950 を保存できませんでした！\nファイルが他のプログラムで使用中です。\nステージファイルはそのままです。"},
        {"the backup folder refuses it", "", "data\\work",
         "data\\stg4\\a.stg4_950 のバックアップを data\\work\\a.stg4_950 に作れなかったため、保存を中止しました！\n"
         "ファイルを書き込めませんでした。（ディスクの空きと、フォルダへの書き込みが許可されているかを確かめて下さい）\n"
         "ステージファイルはそのままです。"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        FakeHost().Reset();
        ASSERT_TRUE(OpenReportLog("Report_Editor.txt"));
        cStage stage = ModifiedOver(kStage);
        cFaultFs fs;
        fs.m_strInUse = r.lpInUse;
        fs.m_strReadOnly = r.lpReadOnly;
        cInstalledFs installed(fs);
        const eStageSave eResult = OverwriteStage(stage, m_State, StageFileOps(), nullptr);
        installed.Remove();
        EXPECT_EQ(eResult, eStageSave::Failed);
        ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
        EXPECT_EQ(FakeHost().m_Messages[0].strText, r.strTold);
        EXPECT_EQ(FakeHost().m_Messages[0].strTitle, "エラー");
        std::string strLine = r.strTold;
        std::replace(strLine.begin(), strLine.end(), '\n', ' ');
        EXPECT_EQ(LoggedTimes(strLine), 1u);
        EXPECT_FILE_BYTES(StageBytes("古い"), ReadFileBytes(kStage));
        EXPECT_EQ(m_State.m_bStageModified, 1u);
    }
}

const char* const kReadOnlyWhy = "ファイルへの書き込みが許可されていません。（読み取り専用か、変更できないファイルです）";

// A file with the read-only mark (which Windows lets a file be moved away
// with) is never written over, moved aside or deleted: each save is
// refused with the file and the reason, one line of the logs, and the file
// keeps its bytes and its place. Once the mark is gone the save works.
TEST_F(StageFiles, AReadOnlyFileIsRefusedAndKeepsItsBytesAndPlace)
{
    const std::string kPalette = "data\\plt4\\p.plt4";
    enum eSave { kOverwrite, kSaveAs, kPaletteSave };
    const auto save = [&](eSave eHow) {
        switch (eHow) {
        case kOverwrite: return OverwriteStage(m_Stage, m_State, StageFileOps(), nullptr) == eStageSave::Written;
        case kSaveAs:
            return SaveStageAs(m_Stage, m_State, kStage, false, 1, StageFileOps(), nullptr) == eStageSave::Written;
        case kPaletteSave: return SaveStagePaletteFile(m_Stage, kPalette, nullptr);
        }
        return false;
    };
    const struct {
        const char* lpWhat;
        std::string strFile;
        eSave eHow;
    } rows[] = {
        {"the overwrite of the stage", kStage, kOverwrite},
        {"the save to a chosen file", kStage, kSaveAs},
        {"the stage palette", kPalette, kPaletteSave},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        ASSERT_TRUE(OpenReportLog("Report_Editor.txt"));
        FakeHost().Reset();
        WriteStage(r.strFile, "古い");
        FileSystem().RemoveFile(kBackup);
        const std::vector<u8> before = ReadFileBytes(r.strFile);
        m_State.m_strStagePath = kStage;
        m_State.m_bStageModified = 1;
        m_Stage.m_strName = "新しい";
        cReadOnlyMarkFs fs;
        fs.Mark(r.strFile);
        cInstalledFs installed(fs);
        EXPECT_FALSE(save(r.eHow));
        EXPECT_TRUE(fs.IsMarked(r.strFile)) << "the file stays where it is";
        installed.Remove();
        EXPECT_FILE_BYTES(before, ReadFileBytes(r.strFile));
        EXPECT_FALSE(FileSystem().Exists(kBackup));
        EXPECT_FALSE(FileSystem().Exists(r.strFile + ".tmp"));
        EXPECT_EQ(m_State.m_bStageModified, 1u);
        EXPECT_EQ(ErrorTexts(), std::vector<std::string>{r.strFile + " の保存に失敗しました！\n" + kReadOnlyWhy});
        EXPECT_EQ(LoggedTimes(r.strFile + " の保存に失敗しました！ " + kReadOnlyWhy), 1u);

        // The mark taken away: the next save writes the file.
        FakeHost().Reset();
        fs.Unmark(r.strFile);
        installed.Install(fs);
        EXPECT_TRUE(save(r.eHow));
        installed.Remove();
        EXPECT_TRUE(FakeHost().m_Messages.empty());
        EXPECT_NE(ReadFileBytes(r.strFile), before);
    }
}

// A copy left in data\work\ that may not be replaced never stops the
// overwrite: it stays as it was, the stage is written without a backup,
// and the user hears once which file and why.
TEST_F(StageFiles, ACopyInTheWorkFolderThatCannotBeReplacedDoesNotBlockTheSave)
{
    ASSERT_TRUE(OpenReportLog("Report_Editor.txt"));
    WriteStage(kStage, "古い");
    WriteStage(kBackup, "もっと古い");
    const std::vector<u8> stale = ReadFileBytes(kBackup);
    cReadOnlyMarkFs fs;
    fs.Mark(kBackup);
    for (const char* lpName : {"新しい", "もっと新しい"}) {
        SCOPED_TRACE(lpName);
        m_State.m_strStagePath = kStage;
        m_State.m_bStageModified = 1;
        cStage stage;
        stage.m_strName = lpName;
        cInstalledFs installed(fs);
        EXPECT_EQ(OverwriteStage(stage, m_State, StageFileOps(), nullptr), eStageSave::Written);
        installed.Remove();
        EXPECT_FILE_BYTES(StageBytes(lpName), ReadFileBytes(kStage));
        EXPECT_FILE_BYTES(stale, ReadFileBytes(kBackup));
        EXPECT_EQ(m_State.m_bStageModified, 0u);
    }
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u) << "told once";
    EXPECT_EQ(FakeHost().m_Messages[0].strTitle, "警告");
    EXPECT_EQ(FakeHost().m_Messages[0].strText,
              kBackup + " を置き換えられません。\n" + kReadOnlyWhy + "\nこのファイルはそのままにして、" + kStage +
                  " をバックアップを作らずに保存します。");
    EXPECT_EQ(LoggedTimes(kBackup + " を置き換えられないため、バックアップを作らずに保存します " + kReadOnlyWhy), 1u);
}

// The older file of the same stage with the read-only mark is neither moved
// into old_ver nor deleted, whatever the project option says; the user
// hears which file and why, and the new file is written.
TEST_F(StageFiles, AReadOnlyOlderFileStaysWhereItIs)
{
    const std::string kOld = "data\\stg4\\a.stg4_900";
    const struct {
        u32 dwOption;
        std::string strTold;
    } rows[] = {
        {0, "古いバージョンのファイル " + kOld + " を data\\stg4\\old_ver\\a.stg4_900 へ移動できませんでした！\n" +
                kReadOnlyWhy},
        {2, "古いバージョンのファイル " + kOld + " を削除できませんでした！\n" + kReadOnlyWhy},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.dwOption);
        FakeHost().Reset();
        FileSystem().RemoveFile(kStage);
        WriteStage(kOld, "古い");
        m_State.m_strStagePath = kOld;
        m_State.m_bStageModified = 1;
        cReadOnlyMarkFs fs;
        fs.Mark(kOld);
        cInstalledFs installed(fs);
        EXPECT_EQ(SaveStageAs(m_Stage, m_State, kStage, true, r.dwOption, StageFileOps(), nullptr), eStageSave::Written);
        EXPECT_TRUE(fs.IsMarked(kOld));
        installed.Remove();
        EXPECT_FILE_BYTES(StageBytes("古い"), ReadFileBytes(kOld));
        EXPECT_FALSE(FileSystem().Exists("data\\stg4\\old_ver\\a.stg4_900"));
        EXPECT_TRUE(FileSystem().Exists(kStage));
        EXPECT_EQ(ErrorTexts(), std::vector<std::string>{r.strTold});
    }
}

TEST_F(StageFiles, AnUnchangedStageIsNotWrittenAndAMissingFileIsWrittenAnew)
{
    WriteStage(kStage, "古い");
    m_State.m_strStagePath = kStage;
    cStage stage;
    stage.m_strName = "新しい";
    cFailingOps ops;
    EXPECT_EQ(OverwriteStage(stage, m_State, ops, nullptr), eStageSave::Unchanged);
    EXPECT_TRUE(ops.done.empty());
    EXPECT_TRUE(FakeHost().m_WaitMessages.empty());

    // Renamed outside the editor: written without a backup.
    FileSystem().RemoveFile(kStage);
    m_State.m_bStageModified = 1;
    EXPECT_EQ(OverwriteStage(stage, m_State, ops, nullptr), eStageSave::Written);
    EXPECT_EQ(ops.done, std::vector<std::string>{"write"});
    EXPECT_FILE_BYTES(StageBytes("新しい"), ReadFileBytes(kStage));
    ASSERT_EQ(FakeHost().m_WaitMessages.size(), 1u);
    EXPECT_EQ(FakeHost().m_WaitMessages[0].strTitle, "ステージの保存");
    EXPECT_EQ(FakeHost().m_WaitMessages[0].strText, "ステージを保存しています...");
    ExpectQuiet();
}

// Saving a stage of data\stg4\a.stg4_900 under a chosen name, by the
// project option for older files.
TEST_F(StageFiles, SaveAsHandlesTheOlderFileOfTheSameStageOnly)
{
    const std::string kOld = "data\\stg4\\a.stg4_900";
    const std::string kOldVer = "data\\stg4\\old_ver\\a.stg4_900";
    const struct {
        const char* lpWhat;
        std::string strChosen;
        u32 dwOption;
        bool bOverwrite;
        bool bWriteFails;
        bool bOldKept;    // still at its place
        bool bOldMoved;   // in old_ver
    } kCases[] = {
        {"option 0 moves it", "data\\stg4\\a.stg4_950", 0, true, false, false, true},
        {"option 1 keeps it", "data\\stg4\\a.stg4_950", 1, true, false, true, false},
        {"option 2 deletes it", "data\\stg4\\a.stg4_950", 2, true, false, false, false},
        {"the old name typed back, option 0", kOld, 0, true, false, true, false},
        {"the old name typed back, option 2", kOld, 2, true, false, true, false},
        {"another name", "data\\stg4\\b.stg4_950", 2, true, false, true, false},
        {"save-as without overwrite", "data\\stg4\\a.stg4_950", 2, false, false, true, false},
        {"a failed write", "data\\stg4\\a.stg4_950", 2, true, true, true, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.lpWhat);
        FakeHost().Reset();
        for (const std::string& s : {std::string("data\\stg4\\a.stg4_950"), std::string("data\\stg4\\b.stg4_950"), kOldVer})
            FileSystem().RemoveFile(s);
        cStage stage = ModifiedOver(kOld);  // a 950 stage under the name of an older version
        cFailingOps ops;
        if (c.bWriteFails) ops.failing = {"write"};

        const eStageSave eResult = SaveStageAs(stage, m_State, c.strChosen, c.bOverwrite, c.dwOption, ops, nullptr);
        if (c.bWriteFails) {
            EXPECT_EQ(eResult, eStageSave::Failed);
            EXPECT_EQ(m_State.m_strStagePath, kOld);
            EXPECT_EQ(m_State.m_bStageModified, 1u);
            EXPECT_EQ(ErrorTexts(), std::vector<std::string>{c.strChosen + " の保存に失敗しました！\n" + kCannotWrite});
            EXPECT_TRUE(ops.recorded.empty()) << "no file to record";
        } else {
            EXPECT_EQ(eResult, eStageSave::Written);
            EXPECT_EQ(ops.recorded, std::vector<std::string>{c.strChosen});
            // Recorded as soon as the file is whole: before the older file
            // is moved or deleted.
            ASSERT_GE(ops.done.size(), 2u);
            EXPECT_EQ(ops.done[1], "record");
            EXPECT_EQ(m_State.m_strStagePath, c.strChosen);
            EXPECT_EQ(m_State.m_bStageModified, 0u);
            EXPECT_FILE_BYTES(StageBytes("新しい"), ReadFileBytes(c.strChosen));
            EXPECT_TRUE(FakeHost().m_Messages.empty());
        }
        if (c.strChosen != kOld) {
            EXPECT_EQ(FileSystem().Exists(kOld), c.bOldKept);
            if (c.bOldKept) {
                EXPECT_FILE_BYTES(StageBytes("古い"), ReadFileBytes(kOld));
            }
        }
        EXPECT_EQ(FileSystem().Exists(kOldVer), c.bOldMoved);
        if (c.bOldMoved) {
            EXPECT_FILE_BYTES(StageBytes("古い"), ReadFileBytes(kOldVer));
        }
        EXPECT_EQ(FakeHost().m_nOpenWaitMessages, 0);
    }
}

// The older file of the saved stage stays where it is when it can't be
// moved into old_ver\ or deleted: an earlier save of the stage under the
// same name in old_ver\ (never written over), a folder of that name, the
// older file held by another program. The box names the file and why; the
// file just written was recorded as the stage edited last before the box
// showed (a crash under it starts on that file), and is the stage path.
TEST_F(StageFiles, AnOlderFileThatCannotBeMovedStaysAndTheNewFileIsRecordedFirst)
{
    const std::string kOld = "data\\stg4\\a.stg4_900";
    const std::string kOldVer = "data\\stg4\\old_ver\\a.stg4_900";
    const std::string kMoved = "古いバージョンのファイル " + kOld + " を " + kOldVer + " へ移動できませんでした！\n";
    const std::string kHeldWhy = "ファイルが他のプログラムで使用中です。";
    const struct {
        const char* lpWhat;
        u32 dwOption;
        bool bEarlierSave;  // another save of the stage in old_ver\ under the name
        bool bFolder;       // a folder under that name there
        bool bHeld;         // the older file held by another program, sharing reading
        bool bOldVerFile;   // a file where the old_ver folder should be
        std::string strTold;
    } rows[] = {
        {"an earlier save in old_ver", 0, true, false, false, false, kMoved + "移動先に同じ名前のファイルがあります。"},
        {"a folder of the name in old_ver", 0, false, true, false, false, kMoved + "移動先に同じ名前のフォルダがあります。"},
        {"held, moved", 0, false, false, true, false, kMoved + kHeldWhy},
        {"held, deleted", 2, false, false, true, false,
         "古いバージョンのファイル " + kOld + " を削除できませんでした！\n" + kHeldWhy},
        {"a file in the old_ver folder's place", 0, false, false, false, true,
         kMoved + "移動先のフォルダ data\\stg4\\old_ver\\ を作れませんでした。"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        FakeHost().Reset();
        FileSystem().RemoveFile(kStage);
        FileSystem().RemoveFolder(kOldVer);
        FileSystem().RemoveFile(kOldVer);
        FileSystem().RemoveFolder("data\\stg4\\old_ver");
        if (r.bOldVerFile) {
            ASSERT_TRUE(WriteFileBytes("data\\stg4\\old_ver", {1, 2, 3}));
        } else {
            ASSERT_TRUE(FileSystem().MakeFolder("data\\stg4\\old_ver"));
        }
        if (r.bEarlierSave) WriteStage(kOldVer, "もっと古い");
        if (r.bFolder) {
            ASSERT_TRUE(FileSystem().MakeFolder(kOldVer));
        }
        cStage stage = ModifiedOver(kOld);
        cFaultFs fs;
        if (r.bHeld) fs.m_strHeldShared = "a.stg4_900";
        cInstalledFs installed(fs);
        cFailingOps ops;
        EXPECT_EQ(SaveStageAs(stage, m_State, kStage, true, r.dwOption, ops, nullptr), eStageSave::Written);
        installed.Remove();
        EXPECT_EQ(ErrorTexts(), std::vector<std::string>{r.strTold});
        EXPECT_EQ(ops.recorded, std::vector<std::string>{kStage});
        EXPECT_EQ(ops.nBoxesAtRecord, 0u) << "recorded before the box";
        EXPECT_EQ(m_State.m_strStagePath, kStage);
        EXPECT_EQ(m_State.m_bStageModified, 0u);
        EXPECT_FILE_BYTES(StageBytes("新しい"), ReadFileBytes(kStage));
        EXPECT_FILE_BYTES(StageBytes("古い"), ReadFileBytes(kOld));
        if (r.bEarlierSave) {
            EXPECT_FILE_BYTES(StageBytes("もっと古い"), ReadFileBytes(kOldVer));
        }
        EXPECT_EQ(FileSystem().IsFolder(kOldVer), r.bFolder);
        if (r.bOldVerFile) {
            EXPECT_EQ(ReadFileBytes("data\\stg4\\old_ver"), (std::vector<u8>{1, 2, 3}));
            FileSystem().RemoveFile("data\\stg4\\old_ver");
        }
    }
}

TEST_F(StageFiles, TheSaveWarnsOfAMissingPlayerAndKeepsOnlyTheLastOne)
{
    cEdChara player;
    player.m_wGraphic = 1;
    player.m_cControl = 0;
    PrepareStageSave(m_Stage, m_State, nullptr);
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    EXPECT_EQ(FakeHost().m_Messages[0].strText, "まだプレイヤーが配置されていないので遊ぶことはできません！");
    EXPECT_EQ(FakeHost().m_Messages[0].strTitle, "警告");

    FakeHost().Reset();
    m_Stage.m_vCharaGrid[m_Stage.CellOf(1, 0)] = player;
    m_Stage.m_vCharaGrid[m_Stage.CellOf(3, 2)] = player;
    PrepareStageSave(m_Stage, m_State, nullptr);
    EXPECT_TRUE(FakeHost().m_Messages.empty());
    EXPECT_EQ(m_Stage.FindPlayer(), (cCellPos{3, 2}));
}

TEST_F(StageFiles, AStageFileRenamedOutsideIsToldOnce)
{
    CheckStageFileExists(m_State, nullptr);
    WriteStage(kStage, "a");
    m_State.m_strStagePath = kStage;
    CheckStageFileExists(m_State, nullptr);
    EXPECT_TRUE(FakeHost().m_Messages.empty());
    FileSystem().RemoveFile(kStage);
    CheckStageFileExists(m_State, nullptr);
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    EXPECT_EQ(FakeHost().m_Messages[0].strTitle, "警告");
    EXPECT_EQ(FakeHost().m_Messages[0].strText.rfind("現在編集中のステージのファイル名が変更された可能性があります。", 0), 0u);
}

}  // namespace
