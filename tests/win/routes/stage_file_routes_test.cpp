// What the stage window shows is what its file gets, in the real
// Tarvenol.exe on a fresh sample project: a new stage made with the common
// palette instead of its template's, and common palette changes that change
// the stage's placed blocks (a data move, a data count, a block's data
// window), show at once what Ctrl+S writes and what the editor shows when
// it starts again; such a change is one the close asks about. A stage file
// that ファイル > 開く can't load is told with what is wrong with it, and the
// stage window keeps its stage.
#include "editor_exe_fixture.h"
#include "route_table.h"
#include "stage_editor/engine/palette_edit.h"
#include "support/bytes.h"
#include "support/file_times.h"
#include "editor_names.h"

namespace {

const char* const kSample = "data\\stg4\\Default.stg4_950";
const char* const kSampleTitle = "Tarvenol  data\\stg4\\Default.stg4_950";
const char* const kNewStage = "data\\stg4\\new.stg4_950";
const char* const kNewStageTitle = "Tarvenol  data\\stg4\\new.stg4_950";
const char* const kStageQuestion = "ステージが変更された可能性があります。\n保存しますか？";
constexpr u16 kNewTemplate = 1247, kNewPalette = 1310;
constexpr int kCopyCommon = 2;  // "コモンパレットをコピー"
constexpr u16 kBlockGraphic = 1036;
constexpr LONG kCellInset = 4;  // the cursor's frame lies on a cell's edge

// The rows: the windows these tests leave with OK, and what they do there.
bool TemplateWithTheCommonPalette(cRouteRun& run, HWND hDlg)
{
    run.Type(hDlg, kNewTemplate, kSample);
    run.Choose(hDlg, kNewPalette, kCopyCommon);
    return true;
}
bool DiscardTheOpenStage(cRouteRun& run, HWND) { return run.Answer("新規作成の確認", IDYES); }
bool CountThree(cRouteRun& run, HWND hDlg)
{
    run.Type(hDlg, IDC_INPUT_EDIT, "3");
    return true;
}
bool CountTwo(cRouteRun& run, HWND hDlg)
{
    run.Type(hDlg, IDC_INPUT_EDIT, "2");
    return true;
}
bool MoveThreeBeforeTwo(cRouteRun& run, HWND hDlg)
{
    run.Type(hDlg, IDC_MOVE_FROM, "3");
    run.Type(hDlg, IDC_MOVE_TO, "3");
    run.Type(hDlg, IDC_MOVE_DEST, "2");
    return SendDlgItemMessageA(hDlg, IDC_MOVE_MODE, CB_GETCURSEL, 0, 0) == kRangeMove;
}
// The block's graphic number becomes another one.
bool AnotherGraphic(cRouteRun& run, HWND hSheet)
{
    HWND hPage = reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    const std::string strOld = run.Text(hPage, kBlockGraphic);
    run.Type(hPage, kBlockGraphic, strOld == "1" ? "2" : "1");
    return !strOld.empty();
}

// The stage file that the open dialog's OK chooses, and the box that tells
// why it did not open: its title, the answer given, and its text.
struct cOpenFailure {
    std::string strFile;
    const char* lpTitle = "エラー";
    int nAnswer = IDOK;
    std::string strText;
};
cOpenFailure g_OpenFailure;
bool ChooseTheFailingStage(cRouteRun& run, HWND hDlg) { return run.ChooseFile(hDlg, g_OpenFailure.strFile); }
bool TheOpenFailureIsTold(cRouteRun& run, HWND)
{
    return run.Answer(g_OpenFailure.lpTitle, g_OpenFailure.nAnswer, &g_OpenFailure.strText);
}

const std::vector<cRoute>& StageFileRows()
{
    static const std::vector<cRoute> table = {
        {"コモンパレットをコピーした新規作成", nullptr, Menu(kCmdNewStage), "ステージの新規作成", IDC_OK, IDC_CANCEL,
         TemplateWithTheCommonPalette, DiscardTheOpenStage},
        {"コモンのブロックのデータ数 3", nullptr, PaletteMenu(kCommonBlocks, kCmdLayerBlock, kDataCount), "データ数",
         IDC_OK, IDC_CANCEL, CountThree},
        {"コモンのブロックのデータ数 2", nullptr, PaletteMenu(kCommonBlocks, kCmdLayerBlock, kDataCount), "データ数",
         IDC_OK, IDC_CANCEL, CountTwo},
        {"コモンのブロック 3 番を 2 番へ", nullptr, PaletteMenu(kCommonBlocks, kCmdLayerBlock, kDataMove),
         "データの移動", IDC_OK, IDC_CANCEL, MoveThreeBeforeTwo},
        {"コモンのブロック 2 のグラフィック", nullptr, Popup(kCommonBlocks, kCmdLayerBlock, 2, kPltEdit),
         "ブロックデータ", IDOK, IDCANCEL, AnotherGraphic},
        {"開けないステージを開く", nullptr, Menu(kCmdOpenStage), kChooseToRead, IDOK, IDCANCEL,
         ChooseTheFailingStage, TheOpenFailureIsTold},
    };
    return table;
}

const cRoute& Row(const char* lpName)
{
    for (const cRoute& row : StageFileRows())
        if (strcmp(row.lpName, lpName) == 0) return row;
    ADD_FAILURE() << "no row " << lpName;
    return StageFileRows().front();
}

// The editor started with the block layer's palettes shown.
void StartShowingPalettes(cEditorSession& s, const std::string& strProject, const char* lpTitle)
{
    ASSERT_TRUE(s.Start(strProject, lpTitle));
    if (!s.Window(kCommonBlocks, 500)) PostMessageA(s.Stage(), WM_COMMAND, kCmdShowCommon, 0);
    if (!s.Window(kStageBlocks, 500)) PostMessageA(s.Stage(), WM_COMMAND, kCmdShowStage, 0);
    s.Settle();
}

// What the screen shows inside a cell of the stage view, once the view has
// drawn it (two looks in a row agree).
std::vector<COLORREF> CellLook(cEditorSession& s, s32 x, s32 y)
{
    EXPECT_TRUE(s.Input().BringToFront(s.Stage()));
    const POINT pt = s.CellPoint(x, y);
    const LONG nSide = 32 - 2 * kCellInset;
    const LONG nLeft = pt.x - 16 + kCellInset, nTop = pt.y - 16 + kCellInset;
    std::vector<COLORREF> last;
    for (int nTry = 0; nTry < 50; ++nTry) {
        s.Settle();
        HDC hScreen = GetDC(nullptr);
        HDC hMem = CreateCompatibleDC(hScreen);
        HBITMAP hBitmap = CreateCompatibleBitmap(hScreen, nSide, nSide);
        HGDIOBJ hOld = SelectObject(hMem, hBitmap);
        BitBlt(hMem, 0, 0, nSide, nSide, hScreen, nLeft, nTop, SRCCOPY);
        std::vector<COLORREF> now;
        for (LONG py = 0; py < nSide; ++py)
            for (LONG px = 0; px < nSide; ++px) now.push_back(GetPixel(hMem, px, py));
        SelectObject(hMem, hOld);
        DeleteObject(hBitmap);
        DeleteDC(hMem);
        ReleaseDC(nullptr, hScreen);
        if (now == last) return now;
        last = now;
        Sleep(100);
    }
    ADD_FAILURE() << "cell (" << x << ", " << y << ") kept changing";
    return last;
}

// How the sample stage's ground and its first slime look.
struct cSampleLook {
    std::vector<COLORREF> ground, slime;
};
constexpr s32 kGroundX = 5, kGroundY = 14, kSlimeX = 13, kSlimeY = 12;

cSampleLook LookAtTheSample(cEditorSession& s) { return {CellLook(s, kGroundX, kGroundY), CellLook(s, kSlimeX, kSlimeY)}; }

void ExpectSameLook(const cSampleLook& expected, const cSampleLook& now)
{
    EXPECT_TRUE(now.ground == expected.ground) << "the ground looks otherwise";
    EXPECT_TRUE(now.slime == expected.slime) << "the slime looks otherwise";
}

// A pick of a palette entry (its icon clicked), placed at a cell.
void PlaceFrom(cEditorSession& s, const char* lpPalette, s32 nEntry, s32 x, s32 y)
{
    HWND hPalette = s.Window(lpPalette);
    ASSERT_TRUE(hPalette) << lpPalette;
    ASSERT_TRUE(s.ClickTaken(GetDlgItem(hPalette, 1006), cEditorSession::PaletteIcon(hPalette, nEntry)));
    s.Click(x, y, false);
    s.Settle();
}

// Ctrl+S on the stage window; true once the stage file changed.
bool SaveChangesTheFile(cEditorSession& s, const char* lpFile)
{
    return s.KeysWrite(s.Stage(), {VK_CONTROL, 'S'}, lpFile);
}

// The editor closed from its stage window: the save questions it asked
// (each answered with the button) until it ended or one was cancelled.
std::vector<std::string> CloseAsking(cEditorSession& s, int nButton)
{
    PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
    std::vector<std::string> asked;
    const DWORD dwStart = GetTickCount();
    DWORD dwCode = 99;
    while (!s.Process().WaitForExit(dwCode, 20) && GetTickCount() - dwStart < kWaitLimitMs) {
        std::string strText;
        if (HWND hBox = s.Process().WaitForMessageBox(kSaveQuestion, strText, 100)) {
            asked.push_back(strText);
            cEditorProcess::Answer(hBox, nButton);
            WaitFor([&] { return !IsWindow(hBox); });
            if (nButton == IDCANCEL) break;
        }
    }
    s.Settle();
    return asked;
}

// The common block palette of three entries, the stage palette's ground
// (entry 1) pasted onto entry 2 and its question block (entry 3) onto
// entry 3.
void CommonGroundAndQuestion(cRouteRun& run)
{
    run.Run(Row("コモンのブロックのデータ数 3"), cRouteRun::kCloseOk);
    run.PopupCommand(Popup(kStageBlocks, kCmdLayerBlock, 1, kPltCopy));
    run.PopupCommand(Popup(kCommonBlocks, kCmdLayerBlock, 2, kPltPaste));
    run.PopupCommand(Popup(kStageBlocks, kCmdLayerBlock, 3, kPltCopy));
    run.PopupCommand(Popup(kCommonBlocks, kCmdLayerBlock, 3, kPltPaste));
}

using StageShowsItsFile = cSampleProjectExe;

// ステージの新規作成 on the sample stage with "コモンパレットをコピー": the
// ground and the slime show, right after, what the first save writes and
// the next start shows.
TEST_F(StageShowsItsFile, ANewStageWithTheCommonPaletteShowsWhatItsFirstSaveWrites)
{
    cEditorSession s;
    StartShowingPalettes(s, m_strProject, kSampleTitle);
    const cSampleLook sample = LookAtTheSample(s);
    cRouteRun run(s, m_strProject, StageFileRows());
    run.Run(Row("コモンパレットをコピーした新規作成"), cRouteRun::kCloseOk);
    ASSERT_TRUE(s.Attach("Tarvenol"));
    const cSampleLook created = LookAtTheSample(s);
    EXPECT_TRUE(created.ground != sample.ground) << "the ground follows common block 1";

    // A warning may come before the save dialog.
    ASSERT_TRUE(s.KeysUntil(
        s.Stage(), {VK_CONTROL, 'S'},
        {"warns or asks where to save", [&] { return s.Window("警告", 0) || s.Window("保存先のファイルの選択", 0); }}));
    std::string strText;
    if (HWND hBox = s.Process().WaitForMessageBox("警告", strText, 0)) cEditorProcess::Answer(hBox, IDOK);
    HWND hSave = s.Window("保存先のファイルの選択");
    ASSERT_TRUE(hSave);
    ChooseFileName(hSave, m_strProject + "\\" + kNewStage);
    ASSERT_TRUE(WaitFor([] { return FileSystem().Exists(kNewStage); }));
    EXPECT_TRUE(s.Window(kNewStageTitle));
    ExpectSameLook(created, LookAtTheSample(s));
    EXPECT_EQ(s.QuitDroppingChanges(), 0u);

    cEditorSession again;
    StartShowingPalettes(again, m_strProject, kNewStageTitle);
    ExpectSameLook(created, LookAtTheSample(again));
    EXPECT_EQ(CloseAsking(again, IDNO), std::vector<std::string>());
}

// Two common blocks (the sample's ground and its question block pasted
// into entries 2 and 3) placed, saved; common 3 moved before 2, the
// count cut to 2, Ctrl+S: the stage file is written, and the next start
// shows what the screen showed at Ctrl+S.
TEST_F(StageShowsItsFile, ACommonMoveAndCountThatChangePlacedBlocksAreSavedWithTheStage)
{
    cEditorSession s;
    StartShowingPalettes(s, m_strProject, kSampleTitle);
    cRouteRun run(s, m_strProject, StageFileRows());
    CommonGroundAndQuestion(run);
    ASSERT_FALSE(HasFatalFailure());
    PlaceFrom(s, kCommonBlocks, 3, 2, 3);
    PlaceFrom(s, kCommonBlocks, 2, 4, 3);
    ASSERT_TRUE(SaveChangesTheFile(s, kSample));
    const std::vector<COLORREF> question = CellLook(s, 2, 3), ground = CellLook(s, 4, 3);
    ASSERT_TRUE(question != ground) << "two different blocks";

    run.Run(Row("コモンのブロック 3 番を 2 番へ"), cRouteRun::kCloseOk);
    EXPECT_TRUE(CellLook(s, 2, 3) == ground) << "the placed blocks swap";
    EXPECT_TRUE(CellLook(s, 4, 3) == question);
    run.Run(Row("コモンのブロックのデータ数 2"), cRouteRun::kCloseOk);
    const std::vector<COLORREF> shown2 = CellLook(s, 2, 3), shown4 = CellLook(s, 4, 3);
    EXPECT_TRUE(SaveChangesTheFile(s, kSample)) << "Ctrl+S left the stage file as it was";
    EXPECT_EQ(CloseAsking(s, IDNO), std::vector<std::string>());

    cEditorSession again;
    StartShowingPalettes(again, m_strProject, kSampleTitle);
    EXPECT_TRUE(CellLook(again, 2, 3) == shown2) << "(2,3) shows another block than at Ctrl+S";
    EXPECT_TRUE(CellLook(again, 4, 3) == shown4) << "(4,3) shows another block than at Ctrl+S";
    EXPECT_EQ(CloseAsking(again, IDNO), std::vector<std::string>());
}

// A common block's data window OK that gives a placed block another
// graphic: the close asks about the stage, and Ctrl+S writes its file.
TEST_F(StageShowsItsFile, ACommonBlocksDataWindowThatChangesAPlacedBlockChangesTheStage)
{
    cEditorSession s;
    StartShowingPalettes(s, m_strProject, kSampleTitle);
    cRouteRun run(s, m_strProject, StageFileRows());
    CommonGroundAndQuestion(run);
    ASSERT_FALSE(HasFatalFailure());
    PlaceFrom(s, kCommonBlocks, 2, 4, 3);
    ASSERT_TRUE(SaveChangesTheFile(s, kSample));
    const std::vector<COLORREF> placed = CellLook(s, 4, 3);

    run.Run(Row("コモンのブロック 2 のグラフィック"), cRouteRun::kCloseOk);
    EXPECT_TRUE(CellLook(s, 4, 3) != placed) << "the placed block takes the new graphic";
    EXPECT_EQ(CloseAsking(s, IDCANCEL), std::vector<std::string>{kStageQuestion});
    ASSERT_FALSE(s.Process().HasEnded());
    EXPECT_TRUE(SaveChangesTheFile(s, kSample)) << "Ctrl+S left the stage file as it was";
    EXPECT_EQ(CloseAsking(s, IDNO), std::vector<std::string>());
}

// ファイル > 開く of a stage file that does not load: what the read (on the
// worker thread) found wrong with it is what the error box says, or the
// question whether to take the timed backup's copy, answered "いいえ"; a
// newer program's file is never offered back. The file and the open stage
// stay as they were.
TEST_F(StageShowsItsFile, AStageThatDoesNotOpenIsToldWhatIsWrongWithIt)
{
    const std::string strFile = "data\\stg4\\broken.stg4_950";
    const std::string strCopy = "data_backup\\stg4\\broken.stg4_950";
    const std::string strFailed = "ステージファイル " + strFile + " の読み込みに失敗しました！\n";
    const std::string strKept = "\n編集中のステージはそのままです。";
    const std::string strExtra = "ファイルが壊れています。（データの後に余分なバイトがあります）";
    const std::string strDamaged = "ステージファイル " + strFile + " は破損しています！\n";
    const std::string strAsk = "\nバックアップ " + strCopy +
                               " のコピー（2024/03/05 09:07 に保存された内容）は読み込めます。\n"
                               "バックアップから復元しますか？（その時より後の変更は失われます）\n"
                               "「はい」：読み込めなかったファイルを " +
                               strFile +
                               ".broken として残し、バックアップのコピーに置き換えます。\n"
                               "「いいえ」：ファイルはそのままにして、このステージは開きません。";
    const std::vector<u8> sample = ReadFileBytes(kSample);
    std::vector<u8> newer = sample;
    newer[0] = 951 & 0xFF;
    newer[1] = 951 >> 8;
    const struct {
        const char* lpWhat;
        std::vector<u8> file;
        bool bBackupCopy;  // the timed backup holds a copy that loads
        const char* lpTitle;
        int nAnswer;
        std::string strText;
    } rows[] = {
        {"bytes after its data", cBytes().Raw(sample).U32(7), false, "エラー", IDOK, strFailed + strExtra + strKept},
        {"its end marker again after its data, the backup's copy loads", cBytes().Raw(sample).U32(kStageEndMarker),
         true, "ファイルの復旧", IDNO, strFailed + strExtra + strAsk},
        // No end marker at its end: named before the worker reads it.
        {"200 bytes after its data, the backup's copy loads", cBytes().Raw(sample).Raw(std::vector<u8>(200, 0x5A)),
         true, "ファイルの復旧", IDNO, strDamaged + strExtra + strAsk},
        {"a newer program's, the backup's copy loads", newer, true, "エラー", IDOK,
         strFailed + "実行ファイル(.exe)より上位のバージョンのファイルは使用できません。" + strKept},
    };
    for (const char* lpFolder : {"data_backup", "data_backup\\stg4"})
        if (!FileSystem().IsFolder(lpFolder)) {
            ASSERT_TRUE(FileSystem().MakeFolder(lpFolder));
        }
    cEditorSession s;
    StartShowingPalettes(s, m_strProject, kSampleTitle);
    cRouteRun run(s, m_strProject, StageFileRows());
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        ASSERT_TRUE(WriteFileBytes(strFile, r.file));
        FileSystem().RemoveFile(strCopy);
        if (r.bBackupCopy) {
            ASSERT_TRUE(WriteFileBytes(strCopy, sample));
            ASSERT_TRUE(SetLastWriteTime(strCopy, {2024, 3, 5, 9, 7, 30}));
        }
        g_OpenFailure = {strFile, r.lpTitle, r.nAnswer, ""};
        run.Run(Row("開けないステージを開く"), cRouteRun::kCloseOk);
        EXPECT_EQ(g_OpenFailure.strText, r.strText);
        std::string strMore;
        EXPECT_FALSE(s.Process().WaitForMessageBox("エラー", strMore, 500)) << "told again: " << strMore;
        EXPECT_FALSE(s.Process().WaitForMessageBox("ファイルの復旧", strMore, 0)) << "asked again: " << strMore;
        EXPECT_EQ(WindowText(s.Stage()), kSampleTitle);
        EXPECT_EQ(ReadFileBytes(strFile), r.file);
    }
    EXPECT_EQ(CloseAsking(s, IDNO), std::vector<std::string>());
}

}  // namespace
