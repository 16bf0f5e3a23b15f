// The stage window's file commands in the real Tarvenol.exe: opening a
// stage through its dialog after the save question, the stage palette files
// (.plt4) saved, loaded and refused, every file dialog and the new-stage
// dialog cancelled without a trace on the disk, the new stage's palette
// choices, and the whole game started with no stage open.
#include "editor_exe_fixture.h"
#include "data/prj_option.h"
#include "data/project_data.h"
#include "stage_editor/engine/stage_files.h"
#include "support/win32/unchangeable_file.h"
#include "editor_names.h"

namespace {

const char* const kChooseToSave = "保存先のファイルの選択";

// A command of the stage window's menu.
void Command(cEditorSession& s, u16 wId)
{
    PostMessageA(s.Stage(), WM_COMMAND, wId, 0);
}

// The editor's file dialog with the title: the file chosen by its name in
// the project folder.
void Choose(cEditorSession& s, const char* lpTitle, const std::string& strProject, const std::string& strFile)
{
    HWND hDlg = s.Window(lpTitle);
    ASSERT_TRUE(hDlg) << lpTitle;
    ChooseFileName(hDlg, strProject + "\\" + strFile);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(hDlg); }));
    s.Settle();
}

// Ctrl+S; returns once the stage file changed.
void SaveByKeys(cEditorSession& s, const std::string& strFile)
{
    ASSERT_TRUE(s.KeysWrite(s.Stage(), {VK_CONTROL, 'S'}, strFile));
}

// Nothing left to save: the editor closes without a question.
void CloseUnasked(cEditorSession& s)
{
    PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD dwCode = 99;
    if (s.Process().WaitForExit(dwCode)) {
        EXPECT_EQ(dwCode, 0u);
        return;
    }
    std::string strShown;
    for (HWND hWnd : s.Process().Windows())
        if (IsWindowVisible(hWnd)) strShown += " [" + WindowText(hWnd) + "]";
    ADD_FAILURE() << "the editor still runs; its windows:" << strShown;
}

// The fixture's stage palette with a renamed, moved slime and one block
// entry more: a palette file that differs from the stage's own.
void WriteOtherPalette(const std::string& strFile)
{
    cStage other;
    ASSERT_TRUE(other.LoadFile(kFixture));
    cEdChara& slime = other.m_Palette.m_vChara[kSlime];
    slime.m_strName = "別のスライム";
    slime.m_cZ = 5;
    other.m_Palette.m_vBlock.push_back(other.m_Palette.m_vBlock[1]);
    other.m_Palette.m_vBlock.back().m_strName = "増えたブロック";
    ASSERT_TRUE(other.SavePalette(strFile));
}

// A cell of the stage edited, then Ctrl+S on a stage of an older version:
// the save dialog proposes the name under the current one, and its OK is
// clicked.
void EditAndSaveUnderTheProposedName(cEditorSession& s, const std::string& strProposed)
{
    s.Click(4, 18, false);
    const HWND hSave = s.KeysOpen(s.Stage(), {VK_CONTROL, 'S'}, kChooseToSave);
    ASSERT_TRUE(hSave);
    char szName[kMaxPath] = "";
    SendMessageA(FileNameField(hSave), WM_GETTEXT, sizeof szName, reinterpret_cast<LPARAM>(szName));
    EXPECT_NE(std::string(szName).find(strProposed), std::string::npos) << "proposed: " << szName;
    EXPECT_TRUE(
        s.ClickUntil(GetDlgItem(hSave, IDOK), {"closes the save dialog", [&] { return !IsWindowVisible(hSave); }}));
}

// The files that differ between two snapshots of a folder.
std::vector<std::string> ChangedFiles(const tFolderSnapshot& before, const tFolderSnapshot& after)
{
    std::vector<std::string> changed;
    for (const auto& [strName, bytes] : before) {
        const auto it = after.find(strName);
        if (it == after.end() || it->second != bytes) changed.push_back(strName);
    }
    for (const auto& entry : after)
        if (!before.count(entry.first)) changed.push_back(entry.first);
    return changed;
}

// Everything after the program's name on a command line.
std::string Parameters(const std::string& strLine)
{
    size_t n = 0;
    if (!strLine.empty() && strLine[0] == '"') {
        n = strLine.find('"', 1);
        n = n == std::string::npos ? strLine.size() : n + 1;
    } else {
        n = std::min(strLine.find(' '), strLine.size());
    }
    const size_t nFirst = strLine.find_first_not_of(' ', n);
    return nFirst == std::string::npos ? "" : strLine.substr(nFirst);
}

// Ctrl+O on a modified stage asks to save it before the open dialog shows;
// "いいえ" leaves its file as it was, and the chosen stage opens under its
// own name: editing it and Ctrl+S write it as the core writes it.
TEST_F(StageEditorExe, OpenAsksToSaveFirstThenOpensTheChosenStage)
{
    ASSERT_TRUE(OpenLastStage(g_Stage, kFixture));
    g_Stage.m_strName = "二番目のステージ";
    const char* const lpSecond = "data\\stg4\\second.stg4_950";
    ASSERT_EQ(g_Stage.SaveFile(lpSecond), 1u);
    const std::vector<u8> fixture = ReadFileBytes(kFixture);
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    s.Drag(7, 24, 7, 24, true, false);
    s.Click(4, 18, false);

    ASSERT_TRUE(s.KeysOpen(s.Stage(), {VK_CONTROL, 'O'}, "保存確認"));
    std::string strText;
    HWND hBox = s.Process().WaitForMessageBox("保存確認", strText);
    ASSERT_TRUE(hBox);
    EXPECT_EQ(strText, "ステージが変更された可能性があります。\n保存しますか？");
    EXPECT_FALSE(s.Window(kChooseToRead, 200)) << "the question comes first";
    cEditorProcess::Answer(hBox, IDNO);
    HWND hOpen = s.Window(kChooseToRead);
    ASSERT_TRUE(hOpen);
    HoldForScreenshot(hOpen);
    Choose(s, kChooseToRead, m_strProject, lpSecond);
    ASSERT_TRUE(s.Attach("Tarvenol  data\\stg4\\second.stg4_950"));
    EXPECT_EQ(ReadFileBytes(kFixture), fixture);

    cMirror mirror;
    ASSERT_TRUE(OpenLastStage(g_Stage, lpSecond));
    mirror.Begin();
    mirror.View().nScrollX = s.ScrollPos(false);
    mirror.View().nScrollY = s.ScrollPos(true);
    DragBoth(s, mirror, 7, 24, 7, 24, true);
    ClickBoth(s, mirror, 2, 17);
    SaveByKeys(s, lpSecond);
    EXPECT_FILE_BYTES(Expected(), ReadFileBytes(lpSecond));
    EXPECT_EQ(ReadFileBytes(kFixture), fixture);
    CloseUnasked(s);
}

// The editor ended without its own close (its process ended, as at a
// crash) right after the user opened a stage, or saved an older version's
// stage under the current one with the project option that keeps the older
// file: the next start opens the file the user opened or saved, asking
// nothing, and leaves the older one as it was.
TEST_F(StageEditorExe, TheStageLastOpenedOrSavedIsOpenedAfterACrash)
{
    g_PrjOption.m_dwOldStageFiles = cPrjOption::kOldStageKeep;
    ASSERT_EQ(g_PrjOption.SaveFile(g_strPath[kPathPrjOption]), 1u);
    const char* const lpOlder = "data\\stg4\\Second.stg4_949";
    const char* const lpOther = "data\\stg4\\other.stg4_950";
    ASSERT_TRUE(FileSystem().CopyOneFile(kFixture, lpOlder));
    ASSERT_TRUE(FileSystem().CopyOneFile(kFixture, lpOther));
    const std::vector<u8> fixture = ReadFileBytes(kFixture);
    const struct {
        const char* lpWhat;
        const char* lpLast;    // the stage the settings name at the first start
        const char* lpOpened;  // the stage the next start must open
        bool bSave;            // saved with Ctrl+S under the proposed name; else opened with Ctrl+O
    } rows[] = {
        {"saved under the current version", lpOlder, "data\\stg4\\Second.stg4_950", true},
        {"opened", kFixture, lpOther, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        cEditConfig settings;
        ASSERT_EQ(settings.LoadFile(g_strPath[kPathEditConfig]), 1u);
        settings.m_strLastStage = r.lpLast;
        ASSERT_EQ(settings.SaveFile(g_strPath[kPathEditConfig]), 1u);
        const std::string strOpened = std::string("Tarvenol  ") + r.lpOpened;
        {
            cEditorSession s;
            ASSERT_TRUE(s.Start(m_strProject, std::string("Tarvenol  ") + r.lpLast));
            if (r.bSave) {
                ASSERT_NO_FATAL_FAILURE(EditAndSaveUnderTheProposedName(s, "Second.stg4_950"));
            } else {
                ASSERT_TRUE(s.KeysOpen(s.Stage(), {VK_CONTROL, 'O'}, kChooseToRead));
                Choose(s, kChooseToRead, m_strProject, r.lpOpened);
            }
            ASSERT_TRUE(s.Window(strOpened.c_str())) << "the stage window names the file";
            s.Settle();
            const std::vector<u8> written = ReadFileBytes(r.lpOpened);
            ASSERT_TRUE(TerminateProcess(s.Process().ProcessHandle(), 1));
            ASSERT_EQ(WaitForSingleObject(s.Process().ProcessHandle(), kWaitLimitMs), WAIT_OBJECT_0);
            EXPECT_EQ(ReadFileBytes(r.lpOpened), written);
        }
        EXPECT_EQ(ReadFileBytes(lpOlder), fixture) << "the older file kept as it was";
        const std::vector<u8> opened = ReadFileBytes(r.lpOpened);
        cEditorSession s;
        ASSERT_TRUE(s.Start(m_strProject, strOpened)) << "the next start opens " << r.lpOpened;
        for (const char* lpTitle : {"ファイルの復旧", "エラー", "警告"}) {
            std::string strText;
            EXPECT_FALSE(s.Process().WaitForMessageBox(lpTitle, strText, 0)) << lpTitle << ": " << strText;
        }
        CloseUnasked(s);
        EXPECT_EQ(ReadFileBytes(r.lpOpened), opened);
    }
}

// The stage edited last is an older version (Second.stg4_949), saved with
// Ctrl+S under the proposed Second.stg4_950 with the project option that
// moves older files into data\stg4\old_ver\, where the older file can't go:
// an earlier upgrade left another save of the stage there under its name,
// or the older file has the read-only mark. The box names the older file
// and why; both older files keep their bytes. Whether the user answers the
// box and closes the editor, or the editor ends under the box, the next
// start opens the file the save wrote, asking nothing.
TEST_F(StageEditorExe, AnUpgradeSaveKeepsEveryOlderSaveAndIsOpenedNextWhateverEndsIt)
{
    g_PrjOption.m_dwOldStageFiles = cPrjOption::kOldStageMove;
    ASSERT_EQ(g_PrjOption.SaveFile(g_strPath[kPathPrjOption]), 1u);
    ASSERT_TRUE(FileSystem().MakeFolder("data\\stg4\\old_ver"));
    const char* const kReadOnlyWhy = "ファイルへの書き込みが許可されていません。（読み取り専用か、変更できないファイルです）";
    // Each row its own stage, so that no file a start backed up goes away.
    const struct {
        const char* lpWhat;
        const char* lpName;
        bool bEarlierSave;   // another save of the stage in old_ver\ under the name
        bool bReadOnly;      // the older file has the read-only mark
        bool bEndUnderBox;   // the process ends while the box shows
        const char* lpWhy;
    } rows[] = {
        {"an earlier save in old_ver, the box answered and the editor closed", "Second", true, false, false,
         "移動先に同じ名前のファイルがあります。"},
        {"a read-only older file, the editor ended under the box", "Third", false, true, true, kReadOnlyWhy},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        const std::string strOlder = std::string("data\\stg4\\") + r.lpName + ".stg4_949";
        const std::string strEarlier = std::string("data\\stg4\\old_ver\\") + r.lpName + ".stg4_949";
        const std::string strNewer = std::string("data\\stg4\\") + r.lpName + ".stg4_950";
        struct cWritable {
            std::string strFile;
            ~cWritable() { SetFileAttributesA(strFile.c_str(), FILE_ATTRIBUTE_NORMAL); }
        } writable{strOlder};
        ASSERT_TRUE(FileSystem().CopyOneFile(kFixture, strOlder));
        if (r.bEarlierSave) {
            ASSERT_TRUE(g_Stage.LoadFile(kFixture));
            g_Stage.m_strName = "前のアップグレード";
            ASSERT_EQ(g_Stage.SaveFile(strEarlier), 1u);
        }
        if (r.bReadOnly) {
            ASSERT_TRUE(SetFileAttributesA(strOlder.c_str(), FILE_ATTRIBUTE_READONLY));
        }
        const std::vector<u8> older = ReadFileBytes(strOlder);
        const std::vector<u8> earlier = ReadFileBytes(strEarlier);
        cEditConfig settings;
        ASSERT_EQ(settings.LoadFile(g_strPath[kPathEditConfig]), 1u);
        settings.m_strLastStage = strOlder;
        ASSERT_EQ(settings.SaveFile(g_strPath[kPathEditConfig]), 1u);
        {
            cEditorSession s;
            ASSERT_TRUE(s.Start(m_strProject, "Tarvenol  " + strOlder));
            ASSERT_NO_FATAL_FAILURE(EditAndSaveUnderTheProposedName(s, std::string(r.lpName) + ".stg4_950"));
            std::string strText;
            const HWND hBox = s.Process().WaitForMessageBox("エラー", strText);
            ASSERT_TRUE(hBox) << "the older file's box";
            EXPECT_EQ(strText, "古いバージョンのファイル " + strOlder + " を " + strEarlier + " へ移動できませんでした！\n" +
                                   r.lpWhy);
            HoldForScreenshot(hBox);
            if (r.bEndUnderBox) {
                ASSERT_TRUE(TerminateProcess(s.Process().ProcessHandle(), 1));
                ASSERT_EQ(WaitForSingleObject(s.Process().ProcessHandle(), kWaitLimitMs), WAIT_OBJECT_0);
            } else {
                cEditorProcess::Answer(hBox, IDOK);
                EXPECT_TRUE(WaitFor([&] { return !IsWindow(hBox); }));
                ASSERT_TRUE(s.Window(("Tarvenol  " + strNewer).c_str())) << "the stage window names the new file";
                s.Settle();
                CloseUnasked(s);
            }
        }
        ASSERT_TRUE(FileSystem().Exists(strNewer));
        const std::vector<u8> newer = ReadFileBytes(strNewer);
        cEditorSession s;
        ASSERT_TRUE(s.Start(m_strProject, "Tarvenol  " + strNewer)) << "the next start opens " << strNewer;
        for (const char* lpTitle : {"ファイルの復旧", "エラー", "警告", "バックアップ"}) {
            std::string strText;
            EXPECT_FALSE(s.Process().WaitForMessageBox(lpTitle, strText, 0)) << lpTitle << ": " << strText;
        }
        CloseUnasked(s);
        EXPECT_EQ(ReadFileBytes(strOlder), older) << "the older file where it stood";
        EXPECT_EQ(ReadFileBytes(strEarlier), earlier) << "the earlier save in old_ver";
        EXPECT_EQ(ReadFileBytes(strNewer), newer);
    }
}

// A stage file the system won't let be changed: Ctrl+S is refused up front,
// naming that file and why (not the backup folder); nothing is written or
// moved aside, and the stage stays modified.
TEST_F(StageEditorExe, AnUnchangeableStageFileIsNamedWithItsReason)
{
    const std::vector<u8> fixture = ReadFileBytes(kFixture);
    if (!SetUnchangeable(kFixture, true)) GTEST_SKIP() << "the file can't be made unchangeable here";
    struct cUnlock {
        ~cUnlock() { SetUnchangeable(kFixture, false); }
    } unlock;
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    s.Click(4, 18, false);
    ASSERT_TRUE(s.KeysOpen(s.Stage(), {VK_CONTROL, 'S'}, "エラー"));
    std::string strText;
    HWND hBox = s.Process().WaitForMessageBox("エラー", strText);
    ASSERT_TRUE(hBox);
    EXPECT_EQ(strText, "data\\stg4\\fixture.stg4_950 の保存に失敗しました！\n"
                       "ファイルへの書き込みが許可されていません。（読み取り専用か、変更できないファイルです）");
    HoldForScreenshot(hBox);
    cEditorProcess::Answer(hBox, IDOK);
    EXPECT_EQ(ReadFileBytes(kFixture), fixture);
    EXPECT_TRUE(SnapshotFolder("data\\work").empty());
    EXPECT_EQ(s.QuitDroppingChanges(), 0u) << "still modified: asked, and left without saving";
}

// 40084 writes the stage palette as the core writes it; 40083 reads another
// one into the stage and then the saved one back, and each time Ctrl+S
// writes the stage as the core does after the same load. A file of a newer version is refused with its name, and the
// stage stays as it was.
TEST_F(StageEditorExe, StagePaletteFilesAreWrittenReadAndRefusedAsTheCoreDoes)
{
    FileSystem().MakeFolder("data\\plt4");
    const std::string strOther = "data\\plt4\\other.plt4";
    WriteOtherPalette(strOther);
    cMirror mirror;
    Load(mirror);
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));

    Command(s, kCmdSavePalette);
    Choose(s, kChooseToSave, m_strProject, "data\\plt4\\saved.plt4");
    ASSERT_TRUE(WaitFor([] { return FileSystem().Exists("data\\plt4\\saved.plt4"); }));
    s.Settle();
    ASSERT_TRUE(g_Stage.SavePalette("expected.plt4"));
    EXPECT_FILE_BYTES(ReadFileBytes("expected.plt4"), ReadFileBytes("data\\plt4\\saved.plt4"));

    // Another palette, then the saved one back.
    for (const std::string& strFile : {strOther, std::string("data\\plt4\\saved.plt4")}) {
        SCOPED_TRACE(strFile);
        Command(s, kCmdLoadPalette);
        Choose(s, kChooseToRead, m_strProject, strFile);
        ASSERT_TRUE(s.Attach(kTitle));
        SaveByKeys(s, kFixture);
        ASSERT_TRUE(LoadStagePaletteFile(g_Stage, strFile, nullptr));
        EXPECT_FILE_BYTES(Expected(), ReadFileBytes(kFixture));
    }

    // Version 951: refused, named; the editor goes on with its stage.
    std::vector<u8> newer = ReadFileBytes("expected.plt4");
    ASSERT_GE(newer.size(), 4u);
    newer[0] = 951 & 0xFF;
    newer[1] = 951 >> 8;
    ASSERT_TRUE(WriteFileBytes("data\\plt4\\newer.plt4", newer));
    Command(s, kCmdLoadPalette);
    Choose(s, kChooseToRead, m_strProject, "data\\plt4\\newer.plt4");
    std::string strText;
    HWND hBox = s.Process().WaitForMessageBox("エラー", strText);
    ASSERT_TRUE(hBox);
    EXPECT_NE(strText.find("newer.plt4"), std::string::npos) << strText;
    cEditorProcess::Answer(hBox, IDOK);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(hBox); }));
    s.Settle();
    EXPECT_FALSE(s.Process().HasEnded());
    EXPECT_EQ(WindowText(s.Stage()), kTitle);
    mirror.Begin();
    mirror.View().nScrollX = s.ScrollPos(false);
    mirror.View().nScrollY = s.ScrollPos(true);
    DragBoth(s, mirror, 7, 24, 7, 24, true);
    ClickBoth(s, mirror, 3, 17);
    SaveByKeys(s, kFixture);
    EXPECT_FILE_BYTES(Expected(), ReadFileBytes(kFixture));
    CloseUnasked(s);
}

// Each file dialog cancelled, the new-stage dialog cancelled and its
// discard question answered "いいえ": no file of the project changes and
// the stage stays open, unmodified.
TEST_F(StageEditorExe, EveryCancelLeavesEveryFileUntouched)
{
    struct cCase {
        const char* lpWhat;
        WORD vkWithCtrl;  // the key with Ctrl, or 0 for the menu command
        u16 wCommand;
        const char* lpDialog;
        int nButton;
        const char* lpQuestion;  // answered "いいえ" after the button
    };
    const cCase cases[] = {
        {"open", 'O', 0, kChooseToRead, IDCANCEL, nullptr},
        {"save as", 0, kCmdSaveAs, kChooseToSave, IDCANCEL, nullptr},
        {"stage palette load", 0, kCmdLoadPalette, kChooseToRead, IDCANCEL, nullptr},
        {"stage palette save", 0, kCmdSavePalette, kChooseToSave, IDCANCEL, nullptr},
        {"new stage", 'N', 0, "ステージの新規作成", 1001, nullptr},
        {"new stage, not discarded", 'N', 0, "ステージの新規作成", 1000, "新規作成の確認"},
    };
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    const tFolderSnapshot before = SnapshotFolder(m_strProject);
    ASSERT_FALSE(before.empty());
    for (const cCase& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        HWND hDlg = nullptr;
        if (c.vkWithCtrl) {
            hDlg = s.KeysOpen(s.Stage(), {VK_CONTROL, c.vkWithCtrl}, c.lpDialog);
        } else {
            Command(s, c.wCommand);
            hDlg = s.Window(c.lpDialog);
        }
        ASSERT_TRUE(hDlg);
        ClickButton(hDlg, c.nButton);
        if (c.lpQuestion) {
            std::string strText;
            HWND hBox = s.Process().WaitForMessageBox(c.lpQuestion, strText);
            ASSERT_TRUE(hBox);
            EXPECT_EQ(strText, "現在のステージは破棄されます。\n新規作成しますか？\n");
            cEditorProcess::Answer(hBox, IDNO);
        }
        EXPECT_TRUE(WaitFor([&] { return !IsWindow(hDlg); }));
        s.Settle();
        EXPECT_EQ(WindowText(s.Stage()), kTitle);
    }
    EXPECT_EQ(ChangedFiles(before, SnapshotFolder(m_strProject)), std::vector<std::string>());
    CloseUnasked(s);
}

// Dialog 247's palette choices 1 to 3 with the fixture as the template: the
// stage Ctrl+S saves through the save dialog is the core's new stage of the
// same choice. Only choice 3 enables the palette file's path and button.
TEST_F(StageEditorExe, TheNewStagePaletteChoicesGiveTheCoresStage)
{
    FileSystem().MakeFolder("data\\plt4");
    const std::string strOther = "data\\plt4\\other.plt4";
    WriteOtherPalette(strOther);
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    for (u32 dwChoice : {kNewPaletteEmpty, kNewPaletteCommon, kNewPaletteFile}) {
        SCOPED_TRACE(dwChoice);
        cNewStageChoice choice;
        choice.strTemplate = kFixture;
        choice.dwPalette = dwChoice;
        choice.strPaletteFile = dwChoice == kNewPaletteFile ? strOther : "";

        HWND hDlg = s.KeysOpen(s.Stage(), {VK_CONTROL, 'N'}, "ステージの新規作成");
        ASSERT_TRUE(hDlg);
        SetDlgItemTextA(hDlg, 1247, choice.strTemplate.c_str());
        HWND hCombo = GetDlgItem(hDlg, 1310);
        SendMessageA(hCombo, CB_SETCURSEL, dwChoice, 0);
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(1310, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hCombo));
        const bool bFile = dwChoice == kNewPaletteFile;
        EXPECT_EQ(IsWindowEnabled(GetDlgItem(hDlg, 1311)) != 0, bFile);
        EXPECT_EQ(IsWindowEnabled(GetDlgItem(hDlg, 1312)) != 0, bFile);
        SetDlgItemTextA(hDlg, 1311, choice.strPaletteFile.c_str());
        if (bFile) HoldForScreenshot(hDlg);
        ClickButton(hDlg, 1000);
        std::string strText;
        HWND hBox = s.Process().WaitForMessageBox("新規作成の確認", strText);
        ASSERT_TRUE(hBox);
        cEditorProcess::Answer(hBox, IDYES);
        ASSERT_TRUE(s.Attach("Tarvenol"));

        cStage expected;
        ASSERT_EQ(BuildNewStage(expected, choice, g_CommonPalette, g_PrjOption), eNewStage::Created);
        const bool bPlayer = expected.HasPlayer();
        expected.KeepSinglePlayer();
        ASSERT_EQ(expected.SaveFile(kExpected), 1u);

        ASSERT_TRUE(s.KeysOpen(s.Stage(), {VK_CONTROL, 'S'}, bPlayer ? kChooseToSave : "警告"));
        if (!bPlayer) {
            hBox = s.Process().WaitForMessageBox("警告", strText);
            ASSERT_TRUE(hBox);
            cEditorProcess::Answer(hBox, IDOK);
        }
        const std::string strFile = "data\\stg4\\new" + std::to_string(dwChoice) + ".stg4_950";
        Choose(s, kChooseToSave, m_strProject, strFile);
        ASSERT_TRUE(WaitFor([&] { return FileSystem().Exists(strFile); }));
        EXPECT_TRUE(s.Window(("Tarvenol  " + strFile).c_str()));
        EXPECT_FILE_BYTES(ReadFileBytes(kExpected), ReadFileBytes(strFile));
    }
    CloseUnasked(s);
}

// "ステージを閉じる" and then Ctrl+G: the game starts with no parameter and
// nothing is saved (the common palette on the disk is made to differ from
// the editor's, so that a save of it would show).
TEST_F(StageEditorExe, TheWholeGameStartsWithoutAStageAndSavesNothing)
{
    ASSERT_TRUE(CopyFileA(HostPath(TARVENOL_GAME_STANDIN).c_str(), "Game.exe", FALSE));
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    Command(s, kCmdCloseStage);
    ASSERT_TRUE(s.Attach("Tarvenol"));
    std::vector<u8> common = ReadFileBytes(g_strPath[kPathCommonPalette]);
    common.push_back(0);
    ASSERT_TRUE(WriteFileBytes(g_strPath[kPathCommonPalette], common));
    const tFolderSnapshot before = SnapshotFolder(m_strProject);

    ASSERT_TRUE(s.KeysUntil(s.Stage(), {VK_CONTROL, 'G'}, {"plays the game", GamePlayed}));
    const std::string strLine = ReadFileText("game_command_line.txt");
    EXPECT_NE(strLine.find("Game.exe"), std::string::npos) << strLine;
    EXPECT_EQ(Parameters(strLine), "") << strLine;
    s.Settle();
    EXPECT_EQ(ChangedFiles(before, SnapshotFolder(m_strProject)), std::vector<std::string>{"game_command_line.txt"});
    CloseUnasked(s);
}

}  // namespace
