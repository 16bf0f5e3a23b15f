// The real Tarvenol.exe on a fresh sample project: the wait window of a
// long stage save, and the failed saves at its end.
#include "editor_exe_fixture.h"
#include "route_table.h"
#include "support/win32/input_journal.h"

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
