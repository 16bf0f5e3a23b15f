// Failures told in the real Tarvenol.exe with what the user needs to act on
// them: a window's OK over a read-only data file names the file and why,
// and "再生" of a BGM names what did not play.
#include "data/database.h"
#include "editor_exe_fixture.h"

namespace {

// Closes a sheet as its button does, the editor's loop kept turning (a
// finished sheet is closed between messages).
void CloseSheet(cEditorSession& s, HWND hSheet, int nButton)
{
    PostMessageA(hSheet, PSM_PRESSBUTTON, static_cast<WPARAM>(nButton), 0);
    EXPECT_TRUE(WaitFor([&] {
        PostMessageA(s.Stage(), WM_NULL, 0, 0);
        return !IsWindow(hSheet);
    }));
    s.Settle();
}

// Lines of the report log equal to strLine.
int LogLines(const std::string& strLine)
{
    const std::string strLog = "\n" + ReadFileText("Report_Editor.txt");
    int nCount = 0;
    for (size_t n = strLog.find("\n" + strLine + "\n"); n != std::string::npos;
         n = strLog.find("\n" + strLine + "\n", n + 1))
        ++nCount;
    return nCount;
}

// OK of システムの設定, データベース and プロジェクトオプション, each over a
// data file it writes made read-only: the error box names the file and
// why, the report log has it as one line, the file keeps its bytes. The
// settings sheets stay open for the user to cancel; the database's OK
// closes it whatever its saves did.
TEST_F(StageEditorExe, AnOkOverAReadOnlyFileNamesTheFileAndWhy)
{
    const struct {
        const char* lpSheet;
        u16 wCommand;
        int nPath;
        bool bStays;
    } rows[] = {
        {"システムの設定", kCmdSystem, kPathSystem, true},
        {"データベース", kCmdDatabase, kPathSwordType, false},
        {"プロジェクトオプション", kCmdProjectOptions, kPathPrjOption, true},
    };
    const std::string strWhy = "ファイルへの書き込みが許可されていません。（読み取り専用か、変更できないファイルです）";
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpSheet);
        const std::string strFile = g_strPath[r.nPath];
        const std::vector<u8> before = ReadFileBytes(strFile);
        ASSERT_TRUE(SetFileAttributesA(strFile.c_str(), FILE_ATTRIBUTE_READONLY));
        struct cWritable {
            const std::string& strFile;
            ~cWritable() { SetFileAttributesA(strFile.c_str(), FILE_ATTRIBUTE_NORMAL); }
        } writable{strFile};
        PostMessageA(s.Stage(), WM_COMMAND, r.wCommand, 0);
        HWND hSheet = s.Window(r.lpSheet);
        ASSERT_TRUE(hSheet);
        s.Settle();
        PostMessageA(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
        std::string strText;
        HWND hBox = s.Process().WaitForMessageBox("エラー", strText);
        ASSERT_TRUE(hBox) << "no word of the failed save";
        EXPECT_EQ(strText, strFile + " の保存に失敗しました！\n" + strWhy);
        HoldForScreenshot(hBox);
        cEditorProcess::Answer(hBox, IDOK);
        EXPECT_EQ(LogLines(strFile + " の保存に失敗しました！ " + strWhy), 1);
        EXPECT_EQ(ReadFileBytes(strFile), before);
        if (r.bStays) {
            s.Settle();
            ASSERT_TRUE(IsWindow(hSheet)) << "the sheet stays";
            CloseSheet(s, hSheet, PSBTN_CANCEL);
        } else {
            EXPECT_TRUE(WaitFor([&] {
                PostMessageA(s.Stage(), WM_NULL, 0, 0);
                return !IsWindow(hSheet);
            }));
            s.Settle();
        }
    }
    EXPECT_EQ(s.QuitDroppingChanges(), 0u);
}

// "再生" on the stage settings' basic page: the sample's BGM 001 names its
// own MIDI file, which plays or names the file and why; a BGM that names no
// file is named by its number and name, with the reason, in the box and in
// one line of the report log.
TEST_F(StageEditorExe, BgmPreviewNamesWhatDidNotPlay)
{
    std::vector<cEdBgm> bgm = cDatabase().m_vBgm;
    ASSERT_TRUE(LoadTable(bgm, g_strPath[kPathBgm]));
    ASSERT_EQ(bgm.size(), 2u);
    EXPECT_EQ(bgm[1].m_strPath, "bgm\\Free.mid") << "the sample's own music";
    bgm.emplace_back();
    bgm[2].m_strName = "ボス";
    ASSERT_TRUE(SaveTable(bgm, g_strPath[kPathBgm]));
    const bool bDevice = midiOutGetNumDevs() > 0;
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    s.Menu(s.Stage(), {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_DOWN, 'E'});
    HWND hSheet = s.Window("ステージの設定");
    ASSERT_TRUE(hSheet);
    SendMessageA(hSheet, PSM_SETCURSEL, 0, 0);
    HWND hBasic = reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    ASSERT_TRUE(hBasic);
    s.Settle();
    const struct {
        int nRow;
        const char* lpNamed;  // the second line of the box
        const char* lpWhy;
    } rows[] = {
        {1, "bgm\\Free.mid", "サウンドデバイスで再生できませんでした。"},
        {2, "BGM 002 ボス", "ファイルが設定されていません。"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpNamed);
        HWND hCombo = GetDlgItem(hBasic, 11222);
        SendMessageA(hCombo, CB_SETCURSEL, static_cast<WPARAM>(r.nRow), 0);
        PostMessageA(hBasic, WM_COMMAND, MAKEWPARAM(11222, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hCombo));
        s.Settle();
        PostMessageA(hBasic, WM_COMMAND, MAKEWPARAM(1217, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hBasic, 1217)));
        const bool bPlays = r.nRow == 1 && bDevice;
        std::string strText;
        HWND hBox = s.Process().WaitForMessageBox("エラー", strText, bPlays ? 2000 : kWaitLimitMs);
        if (bPlays) {
            EXPECT_FALSE(hBox) << "the music plays";
            continue;
        }
        ASSERT_TRUE(hBox) << "no word of the failure";
        EXPECT_EQ(strText, std::string("読み込み失敗！\n") + r.lpNamed + "\n" + r.lpWhy);
        HoldForScreenshot(hBox);
        cEditorProcess::Answer(hBox, IDOK);
        EXPECT_EQ(LogLines(std::string("読み込み失敗！ ") + r.lpNamed + " : " + r.lpWhy), 1);
        s.Settle();
    }
    CloseSheet(s, hSheet, PSBTN_CANCEL);
    EXPECT_EQ(s.QuitDroppingChanges(), 0u);
}

}  // namespace
