// The real Tarvenol.exe on a fresh sample project: the wait window of a
// long stage save, the wait window of a stage opened from the menu (never
// under the boxes of a stage that does not load), and the failed saves at
// its end.
#include <cctype>
#include <functional>
#include <memory>

#include "editor_exe_fixture.h"
#include "route_table.h"
#include "support/bytes.h"
#include "support/file_times.h"
#include "support/win32/input_journal.h"
#include "editor_names.h"

namespace {

const char* const kBig = "data\\stg4\\Big.stg4_950";

using EditorEnd = cSampleProjectExe;

RECT WindowRect(HWND hWnd)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    return rc;
}

// What the screen shows in a window's rectangle: how many of its pixels
// have the dialog face colour, and how many another.
struct cShown {
    int nFace = 0;
    int nOther = 0;
};
cShown ScreenPixels(HWND hWnd)
{
    const RECT rc = WindowRect(hWnd);
    const int nWidth = rc.right - rc.left, nHeight = rc.bottom - rc.top;
    HDC hScreen = GetDC(nullptr);
    HDC hMem = CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = CreateCompatibleBitmap(hScreen, nWidth, nHeight);
    HGDIOBJ hOld = SelectObject(hMem, hBitmap);
    BitBlt(hMem, 0, 0, nWidth, nHeight, hScreen, rc.left, rc.top, SRCCOPY);
    cShown shown;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x) (GetPixel(hMem, x, y) == face ? shown.nFace : shown.nOther)++;
    SelectObject(hMem, hOld);
    DeleteObject(hBitmap);
    DeleteDC(hMem);
    ReleaseDC(nullptr, hScreen);
    return shown;
}

// For the eye: the whole screen as a BMP file in the folder named by
// TARVENOL_SHOT_DIR, when it is set.
void ShotForTheEye(const char* lpName)
{
    const char* lpDir = getenv("TARVENOL_SHOT_DIR");
    if (lpDir) SaveScreenshot(std::string(lpDir) + "\\" + lpName);
}

// A 512 x 512 stage saved after a change: its wait window stands, titled,
// with its text, centred on the stage window, while the file is written:
// held at the window's end, the editor has written the whole file, and
// writes nothing after.
TEST_F(EditorEnd, TheWaitWindowOfALongSaveShowsItsTextCentredOnTheStageWindow)
{
    ASSERT_TRUE(LoadProjectData());
    ASSERT_TRUE(OpenLastStage(g_Stage, "data\\stg4\\Default.stg4_950"));
    ASSERT_TRUE(g_Stage.SetSize(kMaxStageSize, kMaxStageSize, 0, 0));
    ASSERT_TRUE(g_Stage.SaveFile(kBig));
    cEditConfig config;
    ASSERT_EQ(config.LoadFile(g_strPath[kPathEditConfig]), 1u);
    config.m_strLastStage = kBig;
    ASSERT_EQ(config.SaveFile(g_strPath[kPathEditConfig]), 1u);

    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, std::string("Tarvenol  ") + kBig));
    cRouteRun run(s, m_strProject, {});
    PostMessageA(s.Stage(), WM_COMMAND, kCmdClearItems, 0);
    ASSERT_TRUE(run.Answer("データクリアの確認", IDYES));
    const std::vector<u8> before = ReadFileBytes(kBig);
    // The save may be over before a loaded machine lets this program look:
    // the editor is held at the wait window's end until it has been read.
    cWindowEndHold hold(s.Stage(), "ステージの保存");
    ASSERT_TRUE(hold.Armed()) << hold.Why();
    PostMessageA(s.Stage(), WM_COMMAND, kCmdSave, 0);

    HWND hWait = s.Window("ステージの保存");
    ASSERT_TRUE(hWait);
    // The editor is busy writing: only what the window server holds can be
    // read, the text as set and the pixels on the screen, until it goes.
    struct cSample {
        RECT rc;
        LONG nStyle;
        std::string strText;
        cShown shown;
    };
    // Mostly the dialog's face, and the text's pixels on it.
    const auto drawn = [](const cShown& shown) { return shown.nFace > shown.nOther && shown.nOther > 20; };
    std::vector<cSample> samples;
    DWORD dwHeld = 0;
    std::vector<u8> atItsEnd;
    while (IsWindow(hWait)) {
        HWND hText = GetDlgItem(hWait, 1017);
        cSample sample{WindowRect(hWait), GetWindowLongA(hWait, GWL_STYLE), WindowText(hText), ScreenPixels(hText)};
        if (!IsWindow(hWait) || !IsWindow(hText)) break;  // going: what was read may be gone
        samples.push_back(sample);
        if (samples.size() == 3) ShotForTheEye("wait_window.bmp");
        // Held at its end, the editor draws nothing: the screen shows what
        // it drew before the work, once the X server has caught up.
        if (hold.Holding()) {
            if (!dwHeld) {
                dwHeld = GetTickCount();
                atItsEnd = ReadFileBytes(kBig);
            }
            if (drawn(sample.shown) || GetTickCount() - dwHeld >= kWaitLimitMs) break;
        }
        Sleep(10);
    }
    hold.Release();
    ASSERT_FALSE(samples.empty());
    EXPECT_TRUE(dwHeld) << "the editor was held at the wait window's end";
    const RECT rcStage = WindowRect(s.Stage());
    bool bDrawn = false;
    for (const cSample& sample : samples) {
        EXPECT_TRUE(sample.nStyle & WS_CAPTION) << "the title bar shows the caption";
        EXPECT_EQ(sample.strText, "ステージを保存しています...");
        EXPECT_NEAR((sample.rc.left + sample.rc.right) / 2, (rcStage.left + rcStage.right) / 2, 2);
        EXPECT_NEAR((sample.rc.top + sample.rc.bottom) / 2, (rcStage.top + rcStage.bottom) / 2, 2);
        bDrawn = bDrawn || drawn(sample.shown);
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_TRUE(bDrawn) << "the window and its text are drawn while the work runs";
    s.Settle();
    EXPECT_FALSE(atItsEnd == before) << "the wait window ended before the save wrote the file ("
                                     << atItsEnd.size() << " bytes there)";
    EXPECT_FILE_BYTES(atItsEnd, ReadFileBytes(kBig)) << "the save went on after its wait window ended";
    EXPECT_EQ(run.StrayWindows(), std::vector<std::string>());
}

// What the user sees of a piece of the editor's work, in order: the wait
// window titled lpWait as it goes (closes, or steps aside for a box), held
// there so that a loaded machine can't hide it, and each box with the wait
// windows shown under it ("エラー over ステージの保存"), answered by a click
// on its next button. start sends the input that begins the work. Once
// nCount things were seen, a wait window that comes back and goes is looked
// for a while longer. Neither start's input nor an answer is followed by
// rounds through the editor's loop: held, it answers none.
std::vector<std::string> WatchWork(cEditorSession& s, const char* lpWait,
                                   const std::function<bool(cFrontInput&)>& start, const std::vector<int>& answers,
                                   size_t nCount)
{
    static int s_nShot = 0;
    cFrontInput unsettled(nullptr);
    auto hold = std::make_unique<cWindowEndHold>(s.Stage(), lpWait);
    EXPECT_TRUE(hold->Armed()) << hold->Why();
    std::vector<std::string> seen;
    if (!hold->Armed() || !start(unsettled)) return seen;
    size_t nAnswer = 0;
    const DWORD dwStart = GetTickCount();
    DWORD dwAllSeen = 0;
    while (GetTickCount() - dwStart < kWaitLimitMs) {
        if (seen.size() >= nCount && !dwAllSeen) dwAllSeen = GetTickCount();
        if (dwAllSeen && GetTickCount() - dwAllSeen >= 500) break;
        if (hold->Holding()) {
            seen.push_back(lpWait);
            ShotForTheEye(("work_" + std::to_string(++s_nShot) + "_wait.bmp").c_str());
            hold->Release();
            continue;
        }
        HWND hBox = nullptr;
        for (const char* lpBox : {"エラー", "ファイルの復旧", "警告"}) {
            std::string strText;
            if (!hBox) hBox = s.Process().WaitForMessageBox(lpBox, strText, 0);
        }
        if (!hBox) {
            Sleep(20);
            continue;
        }
        s.Settle();
        std::string strSeen = WindowText(hBox);
        for (const std::string& strUnder : s.Process().ShownWaitWindows()) strSeen += " over " + strUnder;
        seen.push_back(strSeen);
        ShotForTheEye(("work_" + std::to_string(++s_nShot) + "_box.bmp").c_str());
        if (nAnswer >= answers.size()) {
            ADD_FAILURE() << "a box not answered: " << strSeen << ": " << DlgItemText(hBox, 0xFFFF);
            break;
        }
        // Armed again before the answer: the work may go on with its wait
        // window.
        hold.reset();
        hold = std::make_unique<cWindowEndHold>(s.Stage(), lpWait);
        RECT rc = {};
        HWND hButton = GetDlgItem(hBox, answers[nAnswer++]);
        EXPECT_TRUE(GetWindowRect(hButton, &rc));
        EXPECT_TRUE(unsettled.Click(hButton, {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}));
        EXPECT_TRUE(WaitFor([&] { return !IsWindow(hBox); }));
    }
    hold->Release();
    return seen;
}

// A file's name typed into the editor's file dialog, and Return.
bool ChooseInDialog(cEditorSession& s, cFrontInput& input, const char* lpDialog, const std::string& strPath)
{
    HWND hDlg = s.Window(lpDialog);
    HWND hName = hDlg ? FileNameField(hDlg) : nullptr;
    EXPECT_TRUE(hName) << lpDialog;
    return hName && input.Text(hName, std::wstring(strPath.begin(), strPath.end())) &&
           input.Keys(hName, {VK_RETURN});
}

// A path on a drive other than the project's, for a stage file whose path
// can't be made relative to the project folder.
std::string OnAnotherDrive(const std::string& strProject, const char* lpName)
{
    return toupper(static_cast<unsigned char>(strProject[0])) == 'C' ? "Z:\\tmp\\" + TempName() + lpName
                                                                       : std::string("C:\\") + lpName;
}

// ファイル > ステージを開く from the keys, the file's name typed into the open
// dialog, of stages that do not load and of stages that load once the
// backup's copy is taken: the wait window stands while the worker reads,
// and has closed before the question whether to take the backup's copy and
// before the error box; a stage on another drive is told so before the wait
// window opens.
TEST_F(EditorEnd, TheLoadingWaitWindowStandsOnlyWhileTheStageIsRead)
{
    const char* const kWait = "ステージの読み込み";
    const std::vector<u8> sample = ReadFileBytes("data\\stg4\\Default.stg4_950");
    ASSERT_FALSE(sample.empty());
    for (const char* lpFolder : {"data_backup", "data_backup\\stg4"})
        if (!FileSystem().IsFolder(lpFolder)) {
            ASSERT_TRUE(FileSystem().MakeFolder(lpFolder));
        }
    const std::string strOther = OnAnotherDrive(m_strProject, "other.stg4_950");
    const struct {
        const char* lpWhat;
        std::string strFile;
        std::vector<u8> file;
        bool bBackupCopy;  // the timed backup holds a copy that loads
        std::vector<int> answers;
        std::vector<std::string> seen;
        std::string strOpened;  // the stage window's title after; empty: as before
    } rows[] = {
        {"bytes after its data", "data\\stg4\\extra.stg4_950", cBytes().Raw(sample).U32(7), false, {IDOK},
         {kWait, "エラー"}},
        {"its end marker again after its data, the backup's copy loads, いいえ", "data\\stg4\\again.stg4_950",
         cBytes().Raw(sample).U32(kStageEndMarker), true, {IDNO}, {kWait, "ファイルの復旧"}},
        {"a newer program's, the backup's copy loads", "data\\stg4\\newer.stg4_950",
         cBytes().U32(951).Raw(std::vector<u8>(sample.begin() + 4, sample.end())), true, {IDOK}, {kWait, "エラー"}},
        // No end marker at its end: asked before the worker reads it.
        {"200 bytes after its data, the backup's copy loads, はい", "data\\stg4\\longer.stg4_950",
         cBytes().Raw(sample).Raw(std::vector<u8>(200, 0x5A)), true, {IDYES}, {"ファイルの復旧", kWait},
         "Tarvenol  data\\stg4\\longer.stg4_950"},
        {"its end marker again after its data, the backup's copy loads, はい", "data\\stg4\\restored.stg4_950",
         cBytes().Raw(sample).U32(kStageEndMarker), true, {IDYES}, {kWait, "ファイルの復旧", kWait},
         "Tarvenol  data\\stg4\\restored.stg4_950"},
        {"on another drive", strOther, sample, false, {IDOK}, {"エラー", kWait}, "Tarvenol  " + strOther},
    };
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, "Tarvenol  data\\stg4\\Default.stg4_950"));
    cRouteRun run(s, m_strProject, {});
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        ASSERT_TRUE(WriteFileBytes(r.strFile, r.file));
        const std::string strCopy = "data_backup\\stg4\\" + r.strFile.substr(r.strFile.rfind('\\') + 1);
        FileSystem().RemoveFile(strCopy);
        if (r.bBackupCopy) {
            ASSERT_TRUE(WriteFileBytes(strCopy, sample));
            ASSERT_TRUE(SetLastWriteTime(strCopy, {2024, 3, 5, 9, 7, 30}));
        }
        const std::string strTitle = WindowText(s.Stage());
        ASSERT_TRUE(s.Menu(s.Stage(), {VK_DOWN, 'O'}));
        const std::string strTyped = r.strFile[1] == ':' ? r.strFile : m_strProject + "\\" + r.strFile;
        const auto open = [&](cFrontInput& input) { return ChooseInDialog(s, input, "読み込むファイルの選択", strTyped); };
        EXPECT_EQ(WatchWork(s, kWait, open, r.answers, r.seen.size()), r.seen);
        if (!r.strOpened.empty()) {
            EXPECT_TRUE(s.Attach(r.strOpened)) << "the stage did not open";
        } else {
            s.Settle();
            EXPECT_EQ(WindowText(s.Stage()), strTitle);
        }
        std::string strMore;
        EXPECT_FALSE(s.Process().WaitForMessageBox("エラー", strMore, 500)) << "told again: " << strMore;
        EXPECT_EQ(s.Process().ShownWaitWindows(), std::vector<std::string>());
        if (HasFailure()) break;
    }
    if (strOther[0] == 'Z') FileSystem().RemoveFile(strOther);
    EXPECT_EQ(s.QuitDroppingChanges(), 0u);
}

// A stage save's boxes: the failure that ends it (Ctrl+S with a file in
// place of data\work, where the old file goes while the new one is
// written) is told once its wait window has closed; the box of a save that
// goes on (the stage saved as a file on another drive, a path that can't
// be made relative to the project) has its wait window put aside, which
// stands again after until the save ends. No wait window stands under a
// box.
TEST_F(EditorEnd, NoWaitWindowOfAStageSaveStandsUnderItsBoxes)
{
    const char* const kWait = "ステージの保存";
    const std::string strOther = OnAnotherDrive(m_strProject, "saved.stg4_950");
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, std::string("Tarvenol  ") + kStage));
    cRouteRun run(s, m_strProject, {});
    PostMessageA(s.Stage(), WM_COMMAND, kCmdClearItems, 0);
    ASSERT_TRUE(run.Answer("データクリアの確認", IDYES));
    const std::vector<u8> before = ReadFileBytes(kStage);

    {
        SCOPED_TRACE("Ctrl+S with a file in place of data\\work");
        if (FileSystem().IsFolder("data\\work")) {
            ASSERT_TRUE(FileSystem().RemoveFolder("data\\work"));
        }
        ASSERT_TRUE(WriteFileBytes("data\\work", {'w'}));
        const auto ctrlS = [&](cFrontInput& input) { return input.Keys(s.Stage(), {VK_CONTROL, 'S'}); };
        EXPECT_EQ(WatchWork(s, kWait, ctrlS, {IDOK}, 2), (std::vector<std::string>{kWait, "エラー"}));
        s.Settle();
        EXPECT_FILE_BYTES(before, ReadFileBytes(kStage));
        ASSERT_TRUE(FileSystem().RemoveFile("data\\work"));
        ASSERT_TRUE(FileSystem().MakeFolder("data\\work"));
    }
    {
        SCOPED_TRACE("saved as a file on another drive");
        ASSERT_TRUE(s.Menu(s.Stage(), {VK_DOWN, 'A'}));
        const auto saveAs = [&](cFrontInput& input) { return ChooseInDialog(s, input, "保存先のファイルの選択", strOther); };
        EXPECT_EQ(WatchWork(s, kWait, saveAs, {IDOK}, 3), (std::vector<std::string>{kWait, "エラー", kWait}));
        s.Settle();
        EXPECT_EQ(WindowText(s.Stage()), "Tarvenol  " + strOther);
        EXPECT_FALSE(ReadFileBytes(strOther).empty());
        EXPECT_EQ(s.Process().ShownWaitWindows(), std::vector<std::string>());
    }
    if (strOther[0] == 'Z') FileSystem().RemoveFile(strOther);
    EXPECT_EQ(s.QuitDroppingChanges(), 0u);
}

// A file the editor can't write at its end (a folder in its place): the
// user is told which, by its name in the project, and why.
TEST_F(EditorEnd, AVariableInfoThatCantBeWrittenAtTheEndIsNamed)
{
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, "Tarvenol  data\\stg4\\Default.stg4_950"));
    ASSERT_TRUE(FileSystem().RemoveFile("data\\GValInfo.dat"));
    ASSERT_TRUE(FileSystem().MakeFolder("data\\GValInfo.dat"));
    PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
    std::string strText;
    HWND hBox = s.Process().WaitForMessageBox("エラー", strText);
    ASSERT_TRUE(hBox);
    EXPECT_EQ(strText, "data\\GValInfo.dat の保存に失敗しました！\nファイルの代わりに同じ名前のフォルダがあります。");
    cEditorProcess::Answer(hBox, IDOK);
    DWORD dwCode = 99;
    EXPECT_TRUE(s.Process().WaitForExit(dwCode));
}

}  // namespace
