// Start-up and shutdown of the real Tarvenol.exe on a project laid out by
// the sample-project tool: the first start's default data, the logs, the
// windows, the reused sheet rate and the timed backup of a second start, the
// single-instance question, the project-load failures; and the search for
// the game program with the stand-in game.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iostream>
#include <tuple>
#include <regex>
#include <sstream>

#include "app/file_system.h"
#include "app/path.h"
#include "app/str_util.h"
#include "data/database.h"
#include "data/edit_config.h"
#include "data/project_data.h"
#include "data/project_loader.h"
#include "database_editor/db_page.h"
#include "editor/game_program.h"
#include "resources/database_ids.h"
#include "stage_editor/engine/view_rules.h"
#include "support/win32/dlg_script.h"
#include "support/win32/editor_process.h"
#include "support/win32/input_journal.h"
#include "support/win32/input_retry.h"
#include "support/win32/unchangeable_file.h"
#include "sample_project.h"
#include "support/file_times.h"
#include "support/test_env.h"
#include "support/win32/win_test.h"
#include "startup_fixture.h"

namespace {

TEST_F(EditorStartup, FirstStartMakesTheDataAndTheNextReusesTheSheetRate)
{
    const std::string strProject = MakeProject(false);
    const tFolderSnapshot defaults = SnapshotFolder("project\\default");
    {
        cEditorProcess editor;
        ASSERT_TRUE(editor.Start(strProject));
        std::string strText;
        HWND hBox = editor.WaitForMessageBox("デフォルトデータ作成の確認", strText);
        ASSERT_TRUE(hBox);
        EXPECT_EQ(strText, "データが存在しません！デフォルトデータを作成しますか？\n");
        EXPECT_FALSE(editor.WaitForWindow(kMainClass, nullptr, 0)) << "asked before any window of its own";
        cEditorProcess::Answer(hBox, IDYES);

        HWND hStage = WaitForStageWindow(editor, kDefaultStage);
        ASSERT_TRUE(hStage);
        HWND hMain = editor.WaitForWindow(kMainClass, "Tarvenol");
        ASSERT_TRUE(hMain);
        ASSERT_TRUE(WaitFor(StartUpEnded)) << Report();
        RECT rcMain = {}, rcStage = {};
        GetWindowRect(hMain, &rcMain);
        GetWindowRect(hStage, &rcStage);
        EXPECT_EQ(rcMain.left, 9999) << "the top-level window stays off the screen";
        EXPECT_GE(rcStage.left, 0);
        EXPECT_LE(rcStage.right, GetSystemMetrics(SM_CXSCREEN));
        EXPECT_EQ(GetWindow(hStage, GW_OWNER), hMain);

        EXPECT_EQ(SnapshotFolder("project\\data"), defaults) << "the data folder is a copy of the defaults";
        const std::vector<std::string> lines = Lines(Report());
        const char* const kReport[] = {
            "App : ver 950", "OS : Windows .*", "CPU : .*", "Mem Total : .*", "Mem Free : .*", "Vir Total : .*",
            "Vir Free : .*", "HD Free : .*", "Display : \\([0-9]+,[0-9]+\\)", "System Font : .*",
            "Sheet Rate = \\([0-9.]+,[0-9.]+\\)",
        };
        ASSERT_EQ(lines.size(), std::size(kReport)) << Report();
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_TRUE(std::regex_match(lines[i], std::regex(kReport[i]))) << lines[i];
        EXPECT_TRUE(FileSystem().Exists("project\\e_data\\SheetSize.dat")) << "the measured rate is kept";
        ASSERT_TRUE(FileSystem().RemoveFile(kSettings));
        ASSERT_TRUE(FileSystem().RemoveFile(kVariables));
        EXPECT_EQ(Quit(editor), 0);
        EXPECT_EQ(LastStageOf(kSettings), kDefaultStage) << "the sample's stage was opened and stays the last one";
        EXPECT_TRUE(FileSystem().Exists(kVariables)) << "the variable info is saved at the end";
        EXPECT_FALSE(FileSystem().IsFolder("project\\data_backup")) << "no backup while the rate is measured";
    }

    // The next start: no question, the stored sheet rate; a last stage that
    // is gone is named with its reason and leaves a new stage without a
    // path; the timed backup follows the schedule of the project options:
    // not due yet.
    cEditConfig settings;
    ASSERT_EQ(settings.LoadFile(kSettings), 1u);
    settings.m_strLastStage = "data\\stg4\\Gone.stg4_950";
    ASSERT_EQ(settings.SaveFile(kSettings), 1u);
    SetBackupSchedule(24, GetTickCount() / 60000);
    const std::vector<u8> options = ReadFileBytes(kOptions);
    {
        cEditorProcess editor;
        ASSERT_TRUE(editor.Start(strProject));
        std::string strText;
        HWND hBox = editor.WaitForMessageBox("エラー", strText);
        ASSERT_TRUE(hBox);
        EXPECT_EQ(strText, "前回編集したステージファイル data\\stg4\\Gone.stg4_950 を開けませんでした！\n"
                           "ファイルが見つかりません。");
        cEditorProcess::Answer(hBox, IDOK);
        ASSERT_TRUE(WaitForStageWindow(editor, nullptr));
        ASSERT_TRUE(WaitFor(StartUpEnded)) << Report();
        EXPECT_NE(Report().find("\nSheet Rate : OK\n"), std::string::npos) << Report();
        EXPECT_EQ(Quit(editor), 0);
        EXPECT_FALSE(FileSystem().IsFolder("project\\data_backup"));
        EXPECT_EQ(ReadFileBytes(kOptions), options);
        EXPECT_EQ(LastStageOf(kSettings), "");
    }

    // Due at every start with an interval of 0 hours.
    SetBackupSchedule(0, 0);
    cEditorProcess editor;
    ASSERT_TRUE(editor.Start(strProject));
    ASSERT_TRUE(WaitForStageWindow(editor, nullptr));
    ASSERT_TRUE(WaitFor(StartUpEnded)) << Report();
    const u32 dwNow = GetTickCount() / 60000;
    EXPECT_EQ(SnapshotFolder("project\\data_backup"), SnapshotFolder("project\\data"));
    EXPECT_EQ(SnapshotFolder("project\\e_data_backup"), SnapshotFolder("project\\e_data"));
    cPrjOption saved;
    ASSERT_EQ(saved.LoadFile("project\\data_backup\\PrjOption.dat"), 1u);
    EXPECT_LE(dwNow - saved.m_dwLastBackup, 1u) << "the backup holds the options with the new time";
    EXPECT_EQ(Quit(editor), 0);
}

TEST_F(EditorStartup, SecondInstanceRefusedEndsBeforeAnyWindow)
{
    const std::string strProject = MakeProject(true);
    cEditorProcess first;
    ASSERT_TRUE(first.Start(strProject));
    ASSERT_TRUE(WaitForStageWindow(first, kDefaultStage));
    ASSERT_TRUE(WaitFor(StartUpEnded));

    cEditorProcess second;
    ASSERT_TRUE(second.Start(strProject));
    std::string strText;
    HWND hBox = second.WaitForMessageBox("二重起動", strText);
    ASSERT_TRUE(hBox);
    EXPECT_EQ(strText, "既に起動しています。\n二重起動しますか？  ※非推奨。データの上書き保存に注意！\n");
    for (HWND hWnd : second.Windows()) {
        if (IsWindowVisible(hWnd)) {
            EXPECT_EQ(hWnd, hBox) << "the question is the only window";
        }
    }
    cEditorProcess::Answer(hBox, IDNO);
    DWORD dwCode = 99;
    ASSERT_TRUE(second.WaitForExit(dwCode));
    EXPECT_EQ(dwCode, 0u);

    EXPECT_FALSE(first.HasEnded());
    EXPECT_EQ(Quit(first), 0);
}

// A failed project load shows its messages and ends the editor. It writes
// nothing but the editor settings, with no last stage, so that the next
// start opens none; a settings file that a newer program wrote stays as it
// was.
TEST_F(EditorStartup, ProjectLoadFailureShowsItsMessageAndWritesOnlyTheSettings)
{
    enum eSettingsFile { kNone, kGood, kNewer };
    const char* const kNewerText =
        "の読み込みに失敗しました！\n実行ファイル(.exe)より上位のバージョンのファイルは使用できません。";
    const char* const kMissingText =
        "の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」フォルダから「data」フォルダへ同名のファイルをコピーして下さい。";
    const struct {
        const char* lpWhat;
        const char* lpFile;
        bool bNewer;  // else removed
        eSettingsFile eSettings;
    } cases[] = {
        {"a newer file", "data\\System.dat", true, kNone},
        {"a missing file", "data\\WorldMap.dat", false, kGood},
        {"a newer settings file", "data\\CommonPalette.cplt4", false, kNewer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        if (FileSystem().IsFolder("project")) {
            ASSERT_TRUE(DeleteFolderTree("project"));
        }
        const std::string strProject = MakeProject(true);
        const std::string strFile = std::string("project\\") + c.lpFile;
        if (c.bNewer) {
            SetVersion(strFile, 951);
        } else {
            ASSERT_TRUE(FileSystem().RemoveFile(strFile));
        }
        // The sample's settings name its default stage as the last one.
        ASSERT_EQ(LastStageOf(kSettings), kDefaultStage);
        if (c.eSettings == kNone) {
            ASSERT_TRUE(FileSystem().RemoveFile(kSettings));
        } else if (c.eSettings == kNewer) {
            SetVersion(kSettings, 951);
        }
        const tFolderSnapshot before = SnapshotFolder("project");

        cEditorProcess editor;
        ASSERT_TRUE(editor.Start(strProject));
        const std::string strFileMessage = std::string(c.lpFile) + " " + (c.bNewer ? kNewerText : kMissingText);
        const char* const lpProjectMessage =
            c.bNewer ? "プロジェクトのロードに失敗しました！"
                     : "プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！";
        std::vector<std::string> messages = {strFileMessage, lpProjectMessage};
        // A newer program's settings file is told first, when it is read.
        if (c.eSettings == kNewer)
            messages.insert(messages.begin(), "e_data\\EditConfig.dat を読み込めませんでした！\n"
                                              "実行ファイル(.exe)より上位のバージョンのファイルは使用できません。\n"
                                              "エディタの設定を初期値に戻して起動します。このファイルは上書きしません。");
        for (const std::string& strMessage : messages) {
            std::string strText;
            HWND hBox = editor.WaitForMessageBox("エラー", strText);
            ASSERT_TRUE(hBox);
            EXPECT_EQ(strText, strMessage);
            cEditorProcess::Answer(hBox, IDOK);
            WaitFor([&] { return !IsWindow(hBox); });
        }
        DWORD dwCode = 99;
        ASSERT_TRUE(editor.WaitForExit(dwCode));
        EXPECT_EQ(dwCode, 0u);
        tFolderSnapshot after = SnapshotFolder("project");
        after.erase("Report_Editor.txt");
        if (c.eSettings == kNewer) {
            EXPECT_EQ(after, before) << "no file written: the newer settings file survives";
            continue;
        }
        EXPECT_EQ(LastStageOf(kSettings), "");
        after.erase("e_data\\EditConfig.dat");
        tFolderSnapshot others = before;
        others.erase("e_data\\EditConfig.dat");
        EXPECT_EQ(after, others) << "no other file written";
    }
}

// Every file below the folder gets the time.
void SetTreeTime(const std::string& strFolder, const cLocalTime& time)
{
    std::vector<cDirEntry> entries;
    ASSERT_TRUE(FileSystem().ListFolder(strFolder, entries));
    for (const cDirEntry& e : entries) {
        const std::string strPath = strFolder + "\\" + e.strName;
        if (e.bFolder) {
            SetTreeTime(strPath, time);
        } else {
            ASSERT_TRUE(SetLastWriteTime(strPath, time)) << strPath;
        }
    }
}

// The timed backup never gives up a good copy: each file damaged in turn,
// two starts after the damage, and data_backup\ still holds the good bytes.
// The first start offers the backup's copy of a damaged or missing last
// stage or project file, and every backup that kept a copy says so. The
// stage files and the project's other data files are two tests, which run
// side by side.
class TimedBackup : public EditorStartup {
protected:
    void DamageEachFileAndStartTwice(bool bStageFiles);
};

void TimedBackup::DamageEachFileAndStartTwice(bool bStageFiles)
{
    const std::string strProject = MakeProject(true);
    // The user's own stages and palette, no longer the default folder's.
    ASSERT_TRUE(FileSystem().SetCurrentFolder("project"));
    ASSERT_TRUE(LoadProjectData());
    ASSERT_TRUE(OpenLastStage(g_Stage, kDefaultStage));
    g_Stage.m_strName = "ユーザーのステージ";
    ASSERT_TRUE(g_Stage.SaveFile(kDefaultStage));
    g_Stage.m_strName = "二つ目のステージ";
    ASSERT_TRUE(g_Stage.SaveFile("data\\stg4\\Second.stg4_950"));
    ASSERT_TRUE(FileSystem().MakeFolder("data\\plt4"));
    ASSERT_TRUE(g_Stage.SavePalette("data\\plt4\\Forest.plt4"));
    // The user's own sword types (two, three positions between them) and
    // effects (four), and the world map as the editor writes it.
    g_Database.m_vSwordType.assign(2, cEdSwordType());
    g_Database.m_vSwordType[0].m_strName = "ロングソード";
    g_Database.m_vSwordType[0].m_vPos.resize(2);
    g_Database.m_vSwordType[0].m_vPos[1].m_nOffsetX = 12;
    g_Database.m_vSwordType[0].m_vPos[1].m_dwDirection = 1;
    g_Database.m_vSwordType[1].m_strName = "ナイフ";
    g_Database.m_vEffect.assign(4, cEdEffect());
    for (size_t i = 0; i < 4; ++i) g_Database.m_vEffect[i].m_strName = Format("エフェクト%u", static_cast<unsigned>(i));
    ASSERT_TRUE(g_Database.Save(false));
    ASSERT_TRUE(g_WorldMap.SaveFile("data\\WorldMap.dat"));
    // Where one byte put a value out of its range: the byte above the
    // attack direction 1 of the first sword type's second position (65281),
    // the top byte of the world map's first cell (a chip of 4278190080).
    const auto ByteOfChange = [](const std::function<bool()>& change, const char* lpFile) {
        const std::vector<u8> before = ReadFileBytes(lpFile);
        EXPECT_TRUE(change());
        const std::vector<u8> after = ReadFileBytes(lpFile);
        size_t n = 0;
        while (n < before.size() && n < after.size() && before[n] == after[n]) ++n;
        EXPECT_TRUE(WriteFileBytes(lpFile, before));
        return n;
    };
    const size_t nDirectionHigh = ByteOfChange([] {
        g_Database.m_vSwordType[0].m_vPos[1].m_dwDirection = 2;
        const bool bSaved = SaveTable(g_Database.m_vSwordType, "data\\database\\SwordType.dat") != 0;
        g_Database.m_vSwordType[0].m_vPos[1].m_dwDirection = 1;
        return bSaved;
    }, "data\\database\\SwordType.dat") + 1;
    ASSERT_GE(g_WorldMap.m_vChip.size(), 2u);
    const size_t nCellTop = ByteOfChange([] {
        const u32 dwCell = g_WorldMap.m_vCell[0];
        g_WorldMap.m_vCell[0] = dwCell == 0 ? 1 : 0;
        const bool bSaved = g_WorldMap.SaveFile("data\\WorldMap.dat") != 0;
        g_WorldMap.m_vCell[0] = dwCell;
        return bSaved;
    }, "data\\WorldMap.dat") + 3;
    RemoveProjectContext();
    g_Stage.New();
    g_Database.SetDefaults();
    ASSERT_TRUE(FileSystem().SetCurrentFolder(m_strFolder));
    SetBackupSchedule(0, 0);
    // The files saved at a time of their own: the restore questions name
    // it, since both copies the backup makes (the shell's copy of the
    // folder, and the copy of a file whose previous copy it keeps) keep it.
    const cLocalTime saved = {2024, 3, 5, 9, 7, 30};
    const char* const lpSaved = "2024/03/05 09:07";
    SetTreeTime("project\\data", saved);
    // The first start measures the sheet rate; the second backs up.
    for (int nStart = 0; nStart < 2; ++nStart) {
        cEditorProcess editor;
        ASSERT_TRUE(editor.Start(strProject));
        ASSERT_TRUE(WaitForStageWindow(editor, kDefaultStage));
        ASSERT_TRUE(WaitFor(StartUpEnded)) << Report();
        EXPECT_EQ(Quit(editor), 0);
    }
    const std::string strStage = std::string("project\\") + kDefaultStage;
    ASSERT_EQ(ReadFileBytes(std::string("project\\data_backup\\") + (kDefaultStage + 5)), ReadFileBytes(strStage));

    const std::vector<u8> wave = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    const auto Half = [](const std::vector<u8>& b) { return std::vector<u8>(b.begin(), b.begin() + b.size() / 2); };
    const auto Zeros = [](const std::vector<u8>& b) { return std::vector<u8>(b.size(), 0); };
    const auto ZeroHalf = [](const std::vector<u8>& b) {
        std::vector<u8> out = b;
        std::fill(out.begin() + out.size() / 2, out.end(), 0);
        return out;
    };
    const auto ZeroFirstHalf = [](const std::vector<u8>& b) {
        std::vector<u8> out = b;
        std::fill(out.begin(), out.begin() + out.size() / 2, 0);
        return out;
    };
    const auto Append = [](const std::vector<u8>& b) {
        std::vector<u8> out = b;
        out.insert(out.end(), 200, 0x5A);
        return out;
    };
    const auto Flip = [](size_t nAt) {
        return [nAt](const std::vector<u8>& b) {
            std::vector<u8> out = b;
            if (nAt < out.size()) out[nAt] = 0xFF;
            return out;
        };
    };
    // The question for a file that can't be used, with its backup copy
    // (bThere: the file is there, to be kept beside).
    const auto Ask = [&](const std::string& strFirst, const char* lpFile, const char* lpWhy, bool bThere,
                         const char* lpNo) {
        return Format("%s\n%s\nバックアップ data_backup\\%s のコピー（%s に保存された内容）は読み込めます。\n"
                      "バックアップから復元しますか？（その時より後の変更は失われます）\n",
                      strFirst.c_str(), lpWhy, lpFile + 5, lpSaved) +
               (bThere ? Format("「はい」：読み込めなかったファイルを %s.broken として残し、バックアップのコピーに置き換えます。\n",
                                lpFile)
                       : std::string("「はい」：バックアップのコピーを元の場所に戻します。\n")) +
               "「いいえ」：" + lpNo;
    };
    const auto AskProject = [&](const char* lpFile, const char* lpWhy = "ファイルが壊れています。") {
        return Ask(Format("%s の読み込みに失敗しました！", lpFile), lpFile, lpWhy, true, "起動を中止します。");
    };
    const auto AskStage = [&](const char* lpWhy) {
        return Ask(Format("ステージファイル %s は破損しています！", kDefaultStage), kDefaultStage, lpWhy, true,
                   "このステージは開かずに起動します。");
    };
    const char* const lpNoVersion = "ファイルの先頭が壊れています。（データバージョンが 0 です）";
    const char* const lpOutOfRange = "ファイルが壊れています。（範囲外の値があります）";
    const char* const lpExtra = "ファイルが壊れています。（データの後に余分なバイトがあります）";
    const char* const lpSword = "data\\database\\SwordType.dat";
    const auto Wave = [&](const std::vector<u8>&) { return wave; };
    const std::string strKept = "バックアップに使えないファイルがあったため、そのファイルは前回のバックアップのコピーを残しました！\n";
    const std::string strGone = "次のファイルは無くなっていたため、前回のバックアップのコピーを残しました。\n";
    const struct {
        const char* lpWhat;
        const char* lpFile;
        std::function<std::vector<u8>(const std::vector<u8>&)> damage;  // null: deleted
        std::vector<std::tuple<const char*, std::string, int>> first;   // the first start's boxes
        std::string strKeptLine;  // the backup's line for the file at each start; empty: none
        bool bSavedAtExit = false;  // the editor writes the file as it ends
        bool bGone = false;         // told as a file gone, not as a failure
    } cases[] = {
        {"the last stage cut to half", kDefaultStage, Half, {{"ファイルの復旧", AskStage("ファイルが壊れています。"), IDNO}},
         "data\\stg4\\Default.stg4_950 : ファイルが壊れています。"},
        {"the last stage zero-filled", kDefaultStage, Zeros, {{"ファイルの復旧", AskStage("ファイルが壊れています。"), IDNO}},
         "data\\stg4\\Default.stg4_950 : ファイルが壊れています。"},
        {"the last stage replaced by another file", kDefaultStage, Wave,
         {{"ファイルの復旧", AskStage("別の種類のファイルです。"), IDNO}},
         "data\\stg4\\Default.stg4_950 : 別の種類のファイルです。"},
        {"the last stage with 200 bytes appended", kDefaultStage, Append, {{"ファイルの復旧", AskStage(lpExtra), IDNO}},
         std::string("data\\stg4\\Default.stg4_950 : ") + lpExtra},
        // The default stage: the project's load offers it before the default folder's.
        {"the last stage deleted", kDefaultStage, nullptr,
         {{"ファイルの復旧",
           Ask("ステージファイル data\\stg4\\Default.stg4_950 が見つかりません！", kDefaultStage, "ファイルが見つかりません。",
               false,
               "「default」フォルダの default\\stg4\\Default.stg4_950 をコピーします。\n"
               "バックアップのコピーはこの起動の間は残り、次回からの起動でのバックアップで置き換わります。"),
           IDYES}},
         ""},
        {"a stage palette cut to half", "data\\plt4\\Forest.plt4", Half, {}, "data\\plt4\\Forest.plt4 : ファイルが壊れています。"},
        {"a stage palette zero-filled", "data\\plt4\\Forest.plt4", Zeros, {}, "data\\plt4\\Forest.plt4 : ファイルが壊れています。"},
        {"another stage cut to half", "data\\stg4\\Second.stg4_950", Half, {},
         "data\\stg4\\Second.stg4_950 : ファイルが壊れています。"},
        {"another stage deleted", "data\\stg4\\Second.stg4_950", nullptr, {},
         "data\\stg4\\Second.stg4_950 : 無くなっていたため、前回のバックアップのコピー data_backup\\stg4\\Second.stg4_950 を残しました",
         false, true},
        {"the system data zeroed in its second half", "data\\System.dat", ZeroHalf,
         {{"ファイルの復旧", AskProject("data\\System.dat"), IDYES}}, ""},
        {"the world map zeroed in its second half", "data\\WorldMap.dat", ZeroHalf,
         {{"ファイルの復旧", AskProject("data\\WorldMap.dat", lpExtra), IDYES}}, ""},
        {"the variable names zeroed in their second half", "data\\GValInfo.dat", ZeroHalf,
         {{"ファイルの復旧", AskProject("data\\GValInfo.dat"), IDYES}}, "", true},
        {"the sword types zeroed in their first half", lpSword, ZeroFirstHalf,
         {{"ファイルの復旧", AskProject(lpSword, lpNoVersion), IDYES}}, ""},
        {"the effects zeroed in their first half", "data\\database\\Effect.dat", ZeroFirstHalf,
         {{"ファイルの復旧", AskProject("data\\database\\Effect.dat", lpNoVersion), IDYES}}, ""},
        {"the common palette zeroed in its first half", "data\\CommonPalette.cplt4", ZeroFirstHalf,
         {{"ファイルの復旧", AskProject("data\\CommonPalette.cplt4", lpNoVersion), IDYES}}, ""},
        {"a sword position's attack direction out of range", lpSword, Flip(nDirectionHigh),
         {{"ファイルの復旧", AskProject(lpSword, lpOutOfRange), IDYES}}, ""},
        {"a world map cell's chip out of range", "data\\WorldMap.dat", Flip(nCellTop),
         {{"ファイルの復旧", AskProject("data\\WorldMap.dat", lpOutOfRange), IDYES}}, ""},
        {"the system data with 200 bytes appended", "data\\System.dat", Append,
         {{"ファイルの復旧", AskProject("data\\System.dat", lpExtra), IDYES}}, ""},
        {"the sword types with 200 bytes appended", lpSword, Append,
         {{"ファイルの復旧", AskProject(lpSword, lpExtra), IDYES}}, ""},
    };
    for (const auto& c : cases) {
        const bool bStageFile = std::string(c.lpFile).rfind("data\\stg4\\", 0) == 0 ||
                                std::string(c.lpFile).rfind("data\\plt4\\", 0) == 0;
        if (bStageFile != bStageFiles) continue;
        SCOPED_TRACE(c.lpWhat);
        const std::string strFile = std::string("project\\") + c.lpFile;
        const std::string strBackup = std::string("project\\data_backup\\") + (c.lpFile + 5);
        const std::vector<u8> good = ReadFileBytes(strFile);
        ASSERT_FALSE(good.empty());
        ASSERT_EQ(ReadFileBytes(strBackup), good);
        // Kept beside by an earlier case's "はい": this case's file is kept
        // under the first free name.
        for (const char* lpNumber : {"", "2", "3"})
            if (FileSystem().Exists(strFile + ".broken" + lpNumber)) {
                ASSERT_TRUE(FileSystem().RemoveFile(strFile + ".broken" + lpNumber));
            }
        // Its copy has the time the last end of the editor wrote it with.
        if (c.bSavedAtExit) {
            ASSERT_TRUE(SetLastWriteTime(strBackup, saved));
        }
        cEditConfig settings;
        ASSERT_EQ(settings.LoadFile(kSettings), 1u);
        settings.m_strLastStage = kDefaultStage;
        ASSERT_EQ(settings.SaveFile(kSettings), 1u);
        if (c.damage) {
            ASSERT_TRUE(WriteFileBytes(strFile, c.damage(good)));
        } else {
            ASSERT_TRUE(FileSystem().RemoveFile(strFile));
        }
        const std::vector<u8> damaged = ReadFileBytes(strFile);
        for (int nStart = 1; nStart <= 2; ++nStart) {
            SCOPED_TRACE(nStart);
            // The report log of this start, not the last one's.
            ASSERT_TRUE(FileSystem().RemoveFile("project\\Report_Editor.txt"));
            cEditorProcess editor;
            ASSERT_TRUE(editor.Start(strProject));
            std::vector<std::tuple<const char*, std::string, int>> boxes = nStart == 1 ? c.first : decltype(c.first)();
            if (!c.strKeptLine.empty()) boxes.emplace_back(c.bGone ? "バックアップ" : "エラー", c.bGone ? strGone : strKept, IDOK);
            ExpectBoxes(editor, boxes);
            ASSERT_TRUE(WaitFor(StartUpEnded)) << Report();
            // A project file's question is in the report log too.
            if (nStart == 1 && !c.first.empty() && std::get<1>(c.first[0]).rfind(c.lpFile, 0) == 0) {
                const std::vector<std::string> asked = Lines(std::get<1>(c.first[0]));
                EXPECT_NE(Report().find(asked[0] + " " + asked[1] + "\n"), std::string::npos) << Report();
            }
            if (!c.strKeptLine.empty()) {
                EXPECT_NE(Report().find(c.strKeptLine + (c.bGone ? "" : "前回のバックアップのコピーを残しました") + "\n"),
                          std::string::npos)
                    << Report();
            }
            EXPECT_EQ(Quit(editor), 0);
            EXPECT_EQ(ReadFileBytes(strBackup), good) << "the backup keeps the good bytes";
            if (c.bSavedAtExit) continue;
            cLocalTime t;
            ASSERT_TRUE(FileSystem().LastWriteTime(strBackup, t));
            EXPECT_EQ(Format("%04d/%02d/%02d %02d:%02d:%02d", t.nYear, t.nMonth, t.nDay, t.nHour, t.nMinute, t.nSecond),
                      "2024/03/05 09:07:30")
                << "and their time";
        }
        // "いいえ" left the file as it was; "はい" put the good copy back.
        EXPECT_EQ(ReadFileBytes(strFile), c.first.empty() || std::get<2>(c.first[0]) == IDNO ? damaged : good);
        ASSERT_TRUE(WriteFileBytes(strFile, good));
        ASSERT_TRUE(SetLastWriteTime(strFile, saved));
    }
}

// The last stage cut to half, zero-filled, replaced by another kind of file
// or given bytes past its end (the restore declined) or deleted; a stage
// palette or another stage damaged or deleted.
TEST_F(TimedBackup, NeverGivesUpAGoodCopyOfAStageFile) { DamageEachFileAndStartTwice(true); }

// The system data, the world map or the variable names zeroed in their
// second half, the user's sword types, effects or common palette zeroed in
// their first half, one byte of a sword position or of the world map's grid
// out of its range, the system data or the sword types with bytes appended
// (restored).
TEST_F(TimedBackup, NeverGivesUpAGoodCopyOfAProjectDataFile) { DamageEachFileAndStartTwice(false); }

// A damaged picture table with a good copy in the backup: the start offers
// to restore it. "いいえ" ends the start and changes no data; "はい" keeps
// the damaged file beside, puts the copy in its place, and the project
// opens with the copy's records.
TEST_F(EditorStartup, ADamagedDataFileIsRestoredFromTheBackupWhenTheUserWantsIt)
{
    const std::string strProject = MakeProject(true);
    const char* const lpPicture = "project\\data\\database\\Picture.dat";
    cDatabase database;
    ASSERT_EQ(LoadTable(database.m_vPicture, lpPicture), 1u);
    database.m_vPicture.resize(4);
    database.m_vPicture[3].m_strName = "ユーザーの絵";
    ASSERT_EQ(SaveTable(database.m_vPicture, lpPicture), 1u);
    ASSERT_TRUE(CopyTreeByFiles(FileSystem(), "project\\data_backup", "project\\data"));
    ASSERT_TRUE(SetLastWriteTime("project\\data_backup\\database\\Picture.dat", {2024, 3, 5, 9, 7, 30}));
    const std::vector<u8> good = ReadFileBytes(lpPicture);
    const std::vector<u8> zeros(good.size(), 0);
    ASSERT_TRUE(WriteFileBytes(lpPicture, zeros));
    const std::string strAsk =
        "data\\database\\Picture.dat の読み込みに失敗しました！\nファイルが壊れています。\n"
        "バックアップ data_backup\\database\\Picture.dat のコピー（2024/03/05 09:07 に保存された内容）は読み込めます。\n"
        "バックアップから復元しますか？（その時より後の変更は失われます）\n"
        "「はい」：読み込めなかったファイルを data\\database\\Picture.dat.broken として残し、バックアップのコピーに置き換えます。\n"
        "「いいえ」：起動を中止します。";

    const tFolderSnapshot data = SnapshotFolder("project\\data");
    const tFolderSnapshot backup = SnapshotFolder("project\\data_backup");
    {
        cEditorProcess editor;
        ASSERT_TRUE(editor.Start(strProject));
        std::string strText;
        HWND hBox = editor.WaitForMessageBox("ファイルの復旧", strText);
        ASSERT_TRUE(hBox);
        EXPECT_EQ(strText, strAsk);
        HoldForScreenshot(hBox);
        ExpectBoxes(editor, {{"ファイルの復旧", strAsk, IDNO},
                             {"エラー", "プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！",
                              IDOK}});
        DWORD dwCode = 99;
        ASSERT_TRUE(editor.WaitForExit(dwCode));
        EXPECT_EQ(dwCode, 0u);
        EXPECT_EQ(SnapshotFolder("project\\data"), data) << "いいえ changes nothing";
        EXPECT_EQ(SnapshotFolder("project\\data_backup"), backup);
    }
    cEditConfig settings;
    ASSERT_EQ(settings.LoadFile(kSettings), 1u);
    settings.m_strLastStage = kDefaultStage;
    ASSERT_EQ(settings.SaveFile(kSettings), 1u);

    cEditorProcess editor;
    ASSERT_TRUE(editor.Start(strProject));
    ExpectBoxes(editor, {{"ファイルの復旧", strAsk, IDYES}});
    HWND hStage = WaitForStageWindow(editor, kDefaultStage);
    ASSERT_TRUE(hStage) << "the project opens";
    ASSERT_TRUE(WaitFor(StartUpEnded)) << Report();
    EXPECT_EQ(ReadFileBytes(lpPicture), good);
    EXPECT_EQ(ReadFileBytes(std::string(lpPicture) + ".broken"), zeros);
    EXPECT_NE(Report().find("  data\\database\\Picture.dat をバックアップ data_backup\\database\\Picture.dat から復元しました"),
              std::string::npos)
        << Report();
    // The database window lists the copy's pictures.
    PostMessageA(hStage, WM_COMMAND, kCmdDatabase, 0);
    HWND hSheet = editor.WaitForWindow(nullptr, "データベース");
    ASSERT_TRUE(hSheet);
    SendMessageA(hSheet, PSM_SETCURSEL, kDbPicture, 0);
    HWND hPage = reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    ASSERT_TRUE(hPage);
    HWND hList = GetDlgItem(hPage, IDC_DB_LIST_PICTURE);
    ASSERT_TRUE(hList);
    EXPECT_EQ(SendMessageA(hList, LB_GETCOUNT, 0, 0), 4) << "three records and the empty row";
    // Record 3 chosen as a click chooses it: its name shows. A click's
    // selection and notice come in one go; these come one by one, once the
    // editor has done what turning the page set it to do (it may lay the
    // list out again, with the first record chosen).
    ASSERT_TRUE(editor.WaitIdle());
    SendMessageA(hList, LB_SETSEL, FALSE, -1);
    SendMessageA(hList, LB_SETSEL, TRUE, 2);
    SendMessageA(hList, LB_SETCARETINDEX, 2, 0);
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(IDC_DB_LIST_PICTURE, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
    char szName[64] = "";
    SendDlgItemMessageA(hPage, IDC_DB_NAME, WM_GETTEXT, sizeof szName, reinterpret_cast<LPARAM>(szName));
    EXPECT_STREQ(szName, "ユーザーの絵");
    PostMessageA(hSheet, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(hSheet); }));
    EXPECT_EQ(Quit(editor), 0);
}

// After the boxes of a start, the stage window is the active window with
// the keyboard focus, in front, so that the first key the user presses
// reaches it: the restore question of a damaged table, and the timed
// backup's error box (the project options read-only), each answered by
// Return; then Alt selects the stage window's menu bar.
TEST_F(EditorStartup, TheStageWindowTakesTheKeysAfterTheBoxesOfAStart)
{
    const std::string strProject = MakeProject(true);
    const char* const lpSound = "project\\data\\database\\Sound.dat";
    {
        // The first start measures the sheet rate; the next ones reuse it.
        cEditorProcess editor;
        ASSERT_TRUE(editor.Start(strProject));
        ASSERT_TRUE(WaitForStageWindow(editor, kDefaultStage));
        ASSERT_TRUE(WaitFor(StartUpEnded)) << Report();
        EXPECT_EQ(Quit(editor), 0);
    }
    ASSERT_TRUE(CopyTreeByFiles(FileSystem(), "project\\data_backup", "project\\data"));
    const auto ReadOnlyOptions = [](bool bOn) {
        if (bOn) SetBackupSchedule(0, 0);
        return SetFileAttributesA(kOptions, bOn ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL) != 0;
    };
    const auto CutSound = [&](bool bOn) {
        if (!bOn) return true;
        SetBackupSchedule(0, 0);
        std::vector<u8> bytes = ReadFileBytes(lpSound);
        bytes.resize(50);
        return WriteFileBytes(lpSound, bytes);
    };
    const auto BackupDue = [](bool bOn) {
        SetBackupSchedule(bOn ? 0 : 24, bOn ? 0 : GetTickCount() / 60000);
        return true;
    };
    const struct {
        const char* lpWhat;
        std::function<bool(bool)> make;  // the start's cause, made (true) or taken away
        const char* lpBoxTitle;          // none: the start shows no box
        const char* lpBoxText;
    } rows[] = {
        {"a backup made", BackupDue, nullptr, nullptr},
        {"a damaged table restored, then a backup", CutSound, "ファイルの復旧",
         "data\\database\\Sound.dat の読み込みに失敗しました！"},
        {"the backup's error box", ReadOnlyOptions, "エラー", "バックアップの一部に失敗しました！"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        ASSERT_TRUE(r.make(true));
        cEditorProcess editor;
        ASSERT_TRUE(editor.Start(strProject));
        cFrontInput input([&] { editor.WaitIdle(); });
        if (r.lpBoxTitle) {
            std::string strText;
            HWND hBox = editor.WaitForMessageBox(r.lpBoxTitle, strText);
            ASSERT_TRUE(hBox);
            EXPECT_EQ(strText.rfind(r.lpBoxText, 0), 0u) << strText;
            ASSERT_TRUE(KeysUntil(input, hBox, {VK_RETURN}, {"closes the box", [&] { return !IsWindow(hBox); }}));
        }
        HWND hStage = WaitForStageWindow(editor, kDefaultStage);
        ASSERT_TRUE(hStage);
        ASSERT_TRUE(WaitFor(StartUpEnded)) << Report();
        ASSERT_TRUE(editor.WaitIdle());
        GUITHREADINFO info = {};
        info.cbSize = sizeof info;
        const DWORD dwThread = GetWindowThreadProcessId(hStage, nullptr);
        ASSERT_TRUE(GetGUIThreadInfo(dwThread, &info));
        EXPECT_EQ(info.hwndActive, hStage) << "the active window: " << DescribeWindow(info.hwndActive);
        EXPECT_TRUE(info.hwndFocus == hStage || IsChild(hStage, info.hwndFocus))
            << "the focus: " << DescribeWindow(info.hwndFocus);
        EXPECT_TRUE(IsInFront(hStage)) << NotInFrontMessage(hStage);
        if (!HasFailure()) {
            // In front already: the input goes straight to it.
            const auto inMenu = [&] { return GetGUIThreadInfo(dwThread, &info) && (info.flags & GUI_INMENUMODE); };
            const bool bInMenu = KeysUntil(input, hStage, {VK_MENU}, {"selects the menu bar", inMenu});
            EXPECT_TRUE(bInMenu);
            if (bInMenu) {
                EXPECT_TRUE(KeysUntil(input, hStage, {VK_ESCAPE}, {"leaves the menu bar", [&] { return !inMenu(); }}));
            }
        }
        EXPECT_EQ(Quit(editor), 0);
        ASSERT_TRUE(r.make(false));
    }
}

// A damaged settings file, or another kind of file in its place, is told
// once at start; the editor runs with the defaults and, at the end, keeps
// the file beside the new one.
TEST_F(EditorStartup, ADamagedSettingsFileIsToldOnceAndReplacedAtTheEnd)
{
    const struct {
        const char* lpWhat;
        std::function<std::vector<u8>(const std::vector<u8>&)> damage;
        const char* lpReason;
    } rows[] = {
        {"cut short", [](const std::vector<u8>& b) { return std::vector<u8>(b.begin(), b.end() - 3); },
         "ファイルが壊れています。"},
        {"a wave file", [](const std::vector<u8>&) { return std::vector<u8>{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}; },
         "別の種類のファイルです。"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        if (FileSystem().IsFolder("project")) {
            ASSERT_TRUE(DeleteFolderTree("project"));
        }
        const std::string strProject = MakeProject(true);
        const std::vector<u8> damaged = r.damage(ReadFileBytes(kSettings));
        ASSERT_TRUE(WriteFileBytes(kSettings, damaged));
        const std::string strKept = std::string(kSettings) + ".broken";

        cEditorProcess editor;
        ASSERT_TRUE(editor.Start(strProject));
        std::string strText;
        HWND hBox = editor.WaitForMessageBox("エラー", strText);
        ASSERT_TRUE(hBox);
        EXPECT_EQ(strText, std::string("e_data\\EditConfig.dat を読み込めませんでした！\n") + r.lpReason +
                               "\nエディタの設定を初期値に戻して起動します。元のファイルは別の名前で残します。");
        HoldForScreenshot(hBox);
        cEditorProcess::Answer(hBox, IDOK);
        ASSERT_TRUE(WaitForStageWindow(editor, nullptr)) << "the defaults name no last stage";
        ASSERT_TRUE(WaitFor(StartUpEnded)) << Report();
        EXPECT_NE(Report().find(strText), std::string::npos);
        EXPECT_EQ(Quit(editor), 0) << "nothing more is asked or told";
        EXPECT_EQ(ReadFileBytes(strKept), damaged);
        EXPECT_FALSE(FileSystem().Exists(strKept + "2")) << "kept once";
        cEditConfig settings;
        EXPECT_EQ(settings.LoadFile(kSettings), 1u) << "written anew";

        // The next start reads it and says nothing.
        cEditorProcess next;
        ASSERT_TRUE(next.Start(strProject));
        ASSERT_TRUE(WaitForStageWindow(next, nullptr));
        ASSERT_TRUE(WaitFor(StartUpEnded)) << Report();
        EXPECT_FALSE(next.WaitForMessageBox("エラー", strText, 0));
        EXPECT_EQ(Quit(next), 0);
    }
}

// What start-up can't use and once passed in silence is told once, with the
// file and the reason, in a box and in the report log: "System.ini" as a
// bitmap, a folder or held by another program; a data file or the editor
// settings held by another program; a background image the last stage
// names that was deleted after the stage was saved.
TEST_F(EditorStartup, WhatStartUpCannotUseIsToldOnceWithItsReason)
{
    const auto Hold = [](const char* lpFile) {
        return CreateFileA(lpFile, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    const char* const lpIni = "project\\System.ini";
    const std::string strIniDefaults = "\n初期設定で起動します。";
    const struct {
        const char* lpWhat;
        std::function<HANDLE()> setUp;  // a handle held through the start, or null
        std::string strTold;
        bool bStarts;                   // else the project load fails
        const char* lpStage;            // the stage window's stage
    } rows[] = {
        {"System.ini a bitmap",
         [&] {
             EXPECT_TRUE(WriteFileBytes(lpIni, {'B', 'M', 0x36, 0x10, 0x0E, 0, 0, 0, 0, 0, 0x36, 0, 0, 0}));
             return HANDLE(nullptr);
         },
         "System.ini を読み込めませんでした！\n別の種類のファイルです。" + strIniDefaults, true, kDefaultStage},
        {"System.ini a folder",
         [&] {
             EXPECT_TRUE(FileSystem().MakeFolder(lpIni));
             return HANDLE(nullptr);
         },
         "System.ini を読み込めませんでした！\nファイルの代わりに同じ名前のフォルダがあります。" + strIniDefaults, true,
         kDefaultStage},
        {"System.ini held",
         [&] {
             EXPECT_TRUE(WriteFileBytes(lpIni, {'E', 'x', 'i', 't', '\n'}));
             return Hold(lpIni);
         },
         "System.ini を読み込めませんでした！\nファイルが他のプログラムで使用中です。" + strIniDefaults, true, kDefaultStage},
        {"the world map held", [&] { return Hold("project\\data\\WorldMap.dat"); },
         "data\\WorldMap.dat の読み込みに失敗しました！\nファイルが他のプログラムで使用中です。\n"
         "ファイルを使用しているプログラムを終了してから、もう一度起動して下さい。",
         false, nullptr},
        {"the settings a newer program's",
         [&] {
             SetVersion(kSettings, 951);
             return HANDLE(nullptr);
         },
         "e_data\\EditConfig.dat を読み込めませんでした！\n実行ファイル(.exe)より上位のバージョンのファイルは使用できません。\n"
         "エディタの設定を初期値に戻して起動します。このファイルは上書きしません。",
         true, nullptr},
        {"the settings held", [&] { return Hold(kSettings); },
         "e_data\\EditConfig.dat を読み込めませんでした！\nファイルが他のプログラムで使用中です。\n"
         "エディタの設定を初期値に戻して起動します。この起動中の設定は保存しません。",
         true, nullptr},
        {"a background image deleted",
         [&] {
             EXPECT_TRUE(FileSystem().SetCurrentFolder("project"));
             EXPECT_TRUE(LoadProjectData());
             EXPECT_TRUE(OpenLastStage(g_Stage, kDefaultStage));
             g_Stage.m_vBackground.resize(2);
             g_Stage.m_vBackground[1].m_dwFillColor = 0;
             g_Stage.m_vBackground[1].m_strImage = "bmp\\back\\sky.bmp";
             EXPECT_TRUE(g_Stage.SaveFile(kDefaultStage));
             RemoveProjectContext();
             g_Stage.New();
             EXPECT_TRUE(FileSystem().SetCurrentFolder(m_strFolder));
             return HANDLE(nullptr);
         },
         "ステージ data\\stg4\\Default.stg4_950 の背景画像が読み込めません！\nbmp\\back\\sky.bmp : ファイルが見つかりません。\n"
         "「ステージの設定」の「背景」で画像を指定し直して下さい。",
         true, kDefaultStage},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        if (FileSystem().IsFolder("project")) {
            ASSERT_TRUE(DeleteFolderTree("project"));
        }
        const std::string strProject = MakeProject(true);
        HANDLE hHeld = r.setUp();
        ASSERT_NE(hHeld, INVALID_HANDLE_VALUE);
        cEditorProcess editor;
        ASSERT_TRUE(editor.Start(strProject));
        std::string strText;
        HWND hBox = editor.WaitForMessageBox("エラー", strText);
        ASSERT_TRUE(hBox);
        EXPECT_EQ(strText, r.strTold);
        HoldForScreenshot(hBox);
        cEditorProcess::Answer(hBox, IDOK);
        ASSERT_TRUE(WaitFor([&] { return !IsWindow(hBox); }));
        if (r.bStarts) {
            ASSERT_TRUE(WaitForStageWindow(editor, r.lpStage));
            ASSERT_TRUE(WaitFor(StartUpEnded)) << Report();
            EXPECT_EQ(Quit(editor), 0) << "nothing more is told";
        } else {
            ExpectBoxes(editor, {{"エラー", "プロジェクトのロードに失敗しました！", IDOK}});
            DWORD dwCode = 99;
            ASSERT_TRUE(editor.WaitForExit(dwCode));
        }
        if (hHeld) CloseHandle(hHeld);
        const std::string strLog = Report();
        EXPECT_NE(strLog.find(r.strTold + "\n"), std::string::npos) << strLog;
        EXPECT_EQ(strLog.find(r.strTold), strLog.rfind(r.strTold)) << "once";
        EXPECT_EQ(strLog.find("を残せないため"), std::string::npos) << strLog;
    }
}

// The settings file or the variable names that can't be replaced
// (read-only, or unchangeable for the system): the end says so at once,
// once, with the reason and a line of the report log, and the file keeps
// its bytes. "At once" is measured against an end with nothing locked on
// the same machine, so that a busy machine slows both alike.
TEST_F(EditorStartup, ASettingsFileThatCannotBeReplacedIsToldAtTheEndWithoutWaiting)
{
    const auto ReadOnly = [](const char* lpFile) {
        return [=](bool bOn) {
            return SetFileAttributesA(lpFile, bOn ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL) != 0;
        };
    };
    const struct {
        const char* lpWhat;
        const char* lpFile;
        std::function<bool(bool)> lock;  // on or off; false when it can't be done here
    } rows[] = {
        {"read-only", kSettings, ReadOnly(kSettings)},
        {"unchangeable", kSettings, [](bool bOn) { return SetUnchangeable(kSettings, bOn); }},
        {"variable names read-only", kVariables, ReadOnly(kVariables)},
    };
    const std::string strWhy = "ファイルへの書き込みが許可されていません。（読み取り専用か、変更できないファイルです）";
    // From the closing window to the last message of the end, as the user
    // sees it: the "Yes" to the quit question until the box (or the exit).
    const auto CloseAndTime = [](cEditorProcess& editor, const char* lpBoxTitle, std::string& strText) -> DWORD {
        HWND hMain = MainWindow(editor);
        EXPECT_TRUE(hMain);
        PostMessageA(hMain, WM_CLOSE, 0, 0);
        HWND hBox = editor.WaitForMessageBox("終了確認", strText);
        EXPECT_TRUE(hBox);
        if (!hBox) return MAXDWORD;
        const DWORD dwClosed = GetTickCount();
        cEditorProcess::Answer(hBox, IDYES);
        DWORD dwCode = 99;
        if (lpBoxTitle) return editor.WaitForMessageBox(lpBoxTitle, strText) ? GetTickCount() - dwClosed : MAXDWORD;
        return editor.WaitForExit(dwCode) ? GetTickCount() - dwClosed : MAXDWORD;
    };
    DWORD dwUsualEnd = 0;
    {
        const std::string strProject = MakeProject(true);
        cEditorProcess editor;
        ASSERT_TRUE(editor.Start(strProject));
        ASSERT_TRUE(WaitForStageWindow(editor, kDefaultStage));
        ASSERT_TRUE(WaitFor(StartUpEnded)) << Report();
        std::string strText;
        dwUsualEnd = CloseAndTime(editor, nullptr, strText);
        ASSERT_NE(dwUsualEnd, MAXDWORD);
    }
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        if (FileSystem().IsFolder("project")) {
            ASSERT_TRUE(DeleteFolderTree("project"));
        }
        const std::string strProject = MakeProject(true);
        const std::vector<u8> before = ReadFileBytes(r.lpFile);
        if (!r.lock(true)) {
            // chattr needs the host's leave and a file system with the flag.
            std::cout << "[  SKIPPED ] " << r.lpWhat << ": the file can't be made so here\n";
            continue;
        }
        // Unlocked whatever happens, so that the test's folder can go.
        struct cUnlock {
            const std::function<bool(bool)>& lock;
            ~cUnlock() { lock(false); }
        } unlock{r.lock};
        cEditorProcess editor;
        ASSERT_TRUE(editor.Start(strProject));
        ASSERT_TRUE(WaitForStageWindow(editor, kDefaultStage));
        ASSERT_TRUE(WaitFor(StartUpEnded)) << Report();
        std::string strText;
        const DWORD dwEnd = CloseAndTime(editor, "エラー", strText);
        ASSERT_NE(dwEnd, MAXDWORD);
        HWND hBox = editor.WaitForMessageBox("エラー", strText, 0);
        ASSERT_TRUE(hBox);
        // Eight windows save their places as they go; each replace once waited
        // two seconds for the file: sixteen seconds more than a usual end.
        EXPECT_LT(dwEnd, dwUsualEnd + 8000) << "no waiting on a file that can't be replaced (a usual end took "
                                            << dwUsualEnd << " ms)";
        const std::string strFile = r.lpFile + strlen("project\\");
        EXPECT_EQ(strText, strFile + " の保存に失敗しました！\n" + strWhy);
        HoldForScreenshot(hBox);
        cEditorProcess::Answer(hBox, IDOK);
        DWORD dwCode = 99;
        ASSERT_TRUE(editor.WaitForExit(dwCode));
        EXPECT_EQ(dwCode, 0u);
        EXPECT_EQ(ReadFileBytes(r.lpFile), before);
        const std::string strLine = strFile + " の保存に失敗しました！ " + strWhy + "\n";
        const std::string strLog = Report();
        EXPECT_NE(strLog.find(strLine), std::string::npos) << strLog;
        EXPECT_EQ(strLog.find(strLine), strLog.rfind(strLine)) << "once";
    }
}

// A project folder the report log can't be created in: one named in Hangul,
// which code page 932 can't spell (the ANSI current folder reads with '?'),
// and one with a folder in the report log's place. Before it ends, the
// editor says so with the folder and why, and its exit code is not 0.
TEST_F(EditorStartup, AReportLogThatCannotBeCreatedIsToldBeforeTheEnd)
{
    const auto Ansi = [](const std::wstring& str) {
        std::string strOut(str.size() * 2 + 1, '\0');
        const int n = WideCharToMultiByte(CP_ACP, 0, str.c_str(), -1, &strOut[0], static_cast<int>(strOut.size()),
                                          nullptr, nullptr);
        strOut.resize(n > 0 ? static_cast<size_t>(n - 1) : 0);
        return strOut;
    };
    std::wstring strTestFolder(m_strFolder.size() + 1, L'\0');
    strTestFolder.resize(static_cast<size_t>(MultiByteToWideChar(CP_ACP, 0, m_strFolder.c_str(), -1, &strTestFolder[0],
                                                                 static_cast<int>(strTestFolder.size())) - 1));
    const std::string strTitle = "Report_Editor.txt を作成できないため、エディターを起動できません！\nフォルダ : ";
    const std::string strFolderThere = "ファイルの代わりに同じ名前のフォルダがあります。";
    const std::string strBadName = "フォルダ名に、このエディターが扱えない文字（Shift-JISで表せない文字）が含まれています。\n"
                                   "英数字か日本語だけの名前のフォルダにプロジェクトを置いて下さい。";
    const struct {
        const char* lpWhat;
        std::wstring strFolder;  // the project's place, made from "project"
        bool bFolderInPlace;
        const std::string& strWhy;
    } rows[] = {
        {"a folder named in Hangul", strTestFolder + L"\\\uD504\uB85C\uC81D\uD2B8", false, strBadName},
        {"a folder in the report log's place", strTestFolder + L"\\project", true, strFolderThere},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        const std::string strProject = MakeProject(true);
        const std::string strLog = strProject + "\\Report_Editor.txt";
        if (r.bFolderInPlace) {
            ASSERT_TRUE(FileSystem().MakeFolder(strLog));
        } else {
            ASSERT_TRUE(MoveFileW((strTestFolder + L"\\project").c_str(), r.strFolder.c_str()));
        }
        cEditorProcess editor;
        ASSERT_TRUE(editor.StartInWideFolder(r.strFolder));
        std::string strText;
        HWND hBox = editor.WaitForMessageBox("エラー", strText);
        ASSERT_TRUE(hBox) << "no word of why the editor ends";
        EXPECT_EQ(strText, strTitle + Ansi(r.strFolder) + "\n" + r.strWhy);
        EXPECT_FALSE(MainWindow(editor)) << "nothing else of the editor starts";
        HoldForScreenshot(hBox);
        cEditorProcess::Answer(hBox, IDOK);
        DWORD dwCode = 0;
        ASSERT_TRUE(editor.WaitForExit(dwCode));
        EXPECT_NE(dwCode, 0u);
        if (r.bFolderInPlace) {
            EXPECT_TRUE(FileSystem().IsFolder(strLog));
        }
        // The next row makes its project anew.
        EXPECT_TRUE(MoveFileW(r.strFolder.c_str(), (strTestFolder + L"\\row-done-" + std::to_wstring(&r - rows)).c_str()));
    }
}

TEST_F(EditorStartup, GameProgramIsTheExeWhoseStringOneIsGame)
{
    std::string strPath = "x";
    EXPECT_FALSE(FindGameProgram(strPath)) << "no program at all";
    EXPECT_EQ(strPath, "");
    ASSERT_TRUE(CopyFileA(HostPath(TARVENOL_EXE).c_str(), "Editor.exe", FALSE));
    EXPECT_FALSE(FindGameProgram(strPath)) << "a program that is not the game";
    EXPECT_EQ(strPath, "");
    ASSERT_TRUE(CopyFileA(HostPath(TARVENOL_GAME_STANDIN).c_str(), "Game.exe", FALSE));
    EXPECT_TRUE(FindGameProgram(strPath));
    EXPECT_EQ(strPath, "Game.exe");

    // The project options may name the program instead: it must exist.
    g_PrjOption.m_dwFindGame = 0;
    g_PrjOption.m_strGameFile = "Editor.exe";
    EXPECT_TRUE(FindGameProgram(strPath));
    EXPECT_EQ(strPath, "Editor.exe");
    g_PrjOption.m_strGameFile = "Missing.exe";
    EXPECT_FALSE(FindGameProgram(strPath));
    EXPECT_EQ(strPath, "");
    g_PrjOption = cPrjOption();

    HMODULE hGame = LoadLibraryExA((m_strFolder + "\\Game.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(hGame);
    EXPECT_EQ(LoadResString(hGame, 1), L"GAME");
    EXPECT_EQ(LoadResString(hGame, 2), L"") << "an empty string";
    EXPECT_EQ(LoadResString(hGame, 17), L"") << "a block the table doesn't have";
    FreeLibrary(hGame);
}

// The editor's side of the end-of-test-play report.
std::vector<ULONG_PTR> g_Reports;

LRESULT CALLBACK FakeEditorProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_COPYDATA) {
        g_Reports.push_back(reinterpret_cast<const COPYDATASTRUCT*>(lParam)->dwData);
        return TRUE;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

TEST_F(EditorStartup, StandInGameRecordsItsCommandLineAndReportsTheEnd)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = FakeEditorProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "FakeTarvenolEditor";
    RegisterClassA(&wc);
    HWND hEditor = CreateWindowA(wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_TRUE(hEditor);
    SetEnvironmentVariableA("TARVENOL_EDITOR_WINDOW", Format("%llx", static_cast<unsigned long long>(
                                                                          reinterpret_cast<uintptr_t>(hEditor))).c_str());
    const std::string strGame = m_strFolder + "\\Game.exe";
    ASSERT_TRUE(CopyFileA(HostPath(TARVENOL_GAME_STANDIN).c_str(), strGame.c_str(), FALSE));
    g_Reports.clear();

    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    std::string strCommand = "Game.exe -stage data\\stg4\\a.stg4_950";
    ASSERT_TRUE(CreateProcessA(strGame.c_str(), &strCommand[0], nullptr, nullptr, FALSE, 0, nullptr,
                               m_strFolder.c_str(), &si, &pi));
    // The report is sent, so the editor's thread must take messages.
    while (MsgWaitForMultipleObjects(1, &pi.hProcess, FALSE, 20000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    DWORD dwCode = 99;
    GetExitCodeProcess(pi.hProcess, &dwCode);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    SetEnvironmentVariableA("TARVENOL_EDITOR_WINDOW", nullptr);
    DestroyWindow(hEditor);

    EXPECT_EQ(dwCode, 0u);
    EXPECT_EQ(g_Reports, std::vector<ULONG_PTR>{0});
    EXPECT_EQ(ReadFileText("game_command_line.txt"), strCommand);
}

}  // namespace
