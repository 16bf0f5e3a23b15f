// A chara special bitmap record that names a file the editor can't read, in
// the real Tarvenol.exe: Apply tells it and writes the table; the next start
// tells it again, draws it blank and opens the project, and the record is
// mended in the database window.
#include "data/database.h"
#include "database_editor/db_page.h"
#include "editor_exe_fixture.h"
#include "resources/database_ids.h"
#include "support/bmp_builder.h"

namespace {

const char* const kSampleTitle = "Tarvenol  data\\stg4\\Default.stg4_950";
const char* const kTable = "data\\database\\Bmp_CharaExc.dat";
constexpr int kApply = 0x3021;

class CharaBitmapExe : public cSampleProjectExe {
protected:
    static HWND OpenPage(cEditorSession& s, HWND& hSheet)
    {
        PostMessageA(s.Stage(), WM_COMMAND, kCmdDatabase, 0);
        hSheet = s.Window("データベース");
        if (!hSheet) return nullptr;
        s.Settle();
        SendMessageA(hSheet, PSM_SETCURSEL, kDbCharaBmp, 0);
        s.Settle();
        return reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    }
    // A click on a row of the record list (row 0 is record 1).
    static void ClickRow(cEditorSession& s, HWND hPage, int nRow)
    {
        HWND hList = GetDlgItem(hPage, IDC_DB_LIST_CHARA_BMP);
        RECT rc = {};
        SendMessageA(hList, LB_GETITEMRECT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(&rc));
        POINT pt = {rc.left + 5, (rc.top + rc.bottom) / 2};
        ClientToScreen(hList, &pt);
        const auto selected = [&] { return SendMessageA(hList, LB_GETCURSEL, 0, 0) == nRow; };
        EXPECT_TRUE(s.ClickUntil(hList, pt, false, {"selects row " + std::to_string(nRow), selected}));
    }
    // A control clicked with the mouse, until what it changes shows.
    static void Click(cEditorSession& s, HWND hDlg, int nId, const cEffect& effect)
    {
        EXPECT_TRUE(s.ClickUntil(GetDlgItem(hDlg, nId), effect));
    }
    static void NewRecord(cEditorSession& s, HWND hPage)
    {
        const LRESULT nRows = SendDlgItemMessageA(hPage, IDC_DB_LIST_CHARA_BMP, LB_GETCOUNT, 0, 0);
        Click(s, hPage, IDC_DB_NEW,
              {"adds a record",
               [=] { return SendDlgItemMessageA(hPage, IDC_DB_LIST_CHARA_BMP, LB_GETCOUNT, 0, 0) > nRows; }});
    }
    static void ToggleGiant(cEditorSession& s, HWND hPage)
    {
        const UINT nCheck = IsDlgButtonChecked(hPage, IDC_DB_GIANT);
        Click(s, hPage, IDC_DB_GIANT,
              {"turns the check", [=] { return IsDlgButtonChecked(hPage, IDC_DB_GIANT) != nCheck; }});
    }
    // 適用, until the table is written or a box tells what failed.
    static void Apply(cEditorSession& s, HWND hSheet)
    {
        const std::vector<u8> before = ReadFileBytes(kTable);
        Click(s, hSheet, kApply, {"applies", [&] { return s.Window("エラー", 0) || ReadFileBytes(kTable) != before; }});
    }
    // The path typed into "パス" as an input method hands it over, over
    // what the edit held.
    static void TypePath(cEditorSession& s, HWND hPage, const std::string& strPath)
    {
        EXPECT_TRUE(s.FocusByClick(GetDlgItem(hPage, IDC_DB_FILE)));
        SendDlgItemMessageA(hPage, IDC_DB_FILE, EM_SETSEL, 0, -1);
        wchar_t wide[MAX_PATH] = L"";
        const int n = MultiByteToWideChar(932, 0, strPath.c_str(), -1, wide, MAX_PATH);
        s.Input().Text(GetDlgItem(hPage, IDC_DB_FILE), std::wstring(wide, n > 0 ? static_cast<size_t>(n - 1) : 0));
    }
    // The message boxes Apply shows, answered in turn.
    static void ExpectTold(cEditorSession& s, std::initializer_list<std::string> texts)
    {
        for (const std::string& strExpected : texts) {
            std::string strText;
            HWND hBox = s.Process().WaitForMessageBox("エラー", strText);
            ASSERT_TRUE(hBox) << strExpected;
            EXPECT_EQ(strText, strExpected);
            HoldForScreenshot(hBox);
            cEditorProcess::Answer(hBox, IDOK);
            ASSERT_TRUE(WaitFor([&] { return !IsWindow(hBox); }));
        }
    }
    static void CloseSheet(cEditorSession& s, HWND hSheet, int nButton)
    {
        PostMessageA(hSheet, PSM_PRESSBUTTON, static_cast<WPARAM>(nButton), 0);
        EXPECT_TRUE(WaitFor([&] {
            PostMessageA(s.Stage(), WM_NULL, 0, 0);
            return !IsWindow(hSheet);
        }));
        s.Settle();
    }
    static void Quit(cEditorSession& s)
    {
        EXPECT_EQ(s.QuitDroppingChanges(), 0u) << "no fatal error";
    }
    static std::vector<cEdCharaExcBmp> Table()
    {
        std::vector<cEdCharaExcBmp> table;
        EXPECT_EQ(LoadTable(table, kTable), 1u);
        return table;
    }
};

TEST_F(CharaBitmapExe, AnUnreadableRecordIsToldAtStartAndMendedInTheDatabase)
{
    // A real file too small for a giant chara of 2 x 2 chips (128 x 64).
    cTestBmp small;
    small.nWidth = 64;
    small.nHeight = 32;
    small.nBits = 8;
    small.pixels.assign(64 * 32, 20);
    FileSystem().MakeFolder("bmp\\chara_sp");
    ASSERT_TRUE(WriteFileBytes("bmp\\chara_sp\\small.bmp", BuildBmp(small)));
    const char* const kTypo = ".\\bmp\\chara_sp\\typo.bmp";
    const char* const kSmall = ".\\bmp\\chara_sp\\small.bmp";
    {
        cEditorSession s;
        ASSERT_TRUE(s.Start(m_strProject, kSampleTitle));
        HWND hSheet = nullptr;
        HWND hPage = OpenPage(s, hSheet);
        ASSERT_TRUE(hPage);
        // Record 1 names a file that isn't there; a new record 2 a giant
        // chara from the small file.
        ClickRow(s, hPage, 0);
        TypePath(s, hPage, kTypo);
        NewRecord(s, hPage);
        ClickRow(s, hPage, 1);
        TypePath(s, hPage, kSmall);
        ToggleGiant(s, hPage);
        const std::vector<u8> before = ReadFileBytes(kTable);
        Apply(s, hSheet);
        ExpectTold(s, {std::string(kTypo) + " の読み込みに失敗！", "キャラの専用bmpの生成に失敗しました！"});
        if (HasFatalFailure()) return;
        ASSERT_TRUE(WaitFor([&] { return ReadFileBytes(kTable) != before; })) << "the table is written all the same";
        s.Settle();
        const std::vector<cEdCharaExcBmp> applied = Table();
        ASSERT_GE(applied.size(), 3u);
        EXPECT_EQ(applied[1].m_strPath, kTypo);
        EXPECT_EQ(applied[2].m_strPath, kSmall);
        EXPECT_EQ(applied[2].m_dwGiant, 1u);
        CloseSheet(s, hSheet, PSBTN_CANCEL);
        Quit(s);
    }

    // The next start names both files with their reasons and opens the
    // project; the records are mended where they were made.
    {
        cEditorSession s;
        ASSERT_TRUE(s.Process().Start(m_strProject));
        ExpectTold(s, {std::string(kTypo) + " の読み込みに失敗！ ファイルが見つかりません。\n" + kSmall +
                           " の読み込みに失敗！ 画像の大きさが足りません。\n"
                           "読み込めなかったキャラの専用bmpは表示されません。\n"
                           "データベースの「キャラの専用bmp」で修正して下さい。"});
        if (HasFatalFailure()) return;
        ASSERT_TRUE(s.Attach(kSampleTitle)) << "the project opens";
        EXPECT_NE(ReadFileText("Report_Editor.txt").find(std::string(kTypo) + " の読み込みに失敗！ ファイルが見つかりません。\n"),
                  std::string::npos);
        HWND hSheet = nullptr;
        HWND hPage = OpenPage(s, hSheet);
        ASSERT_TRUE(hPage);
        ClickRow(s, hPage, 0);
        TypePath(s, hPage, "bmp\\Character1.bmp");
        ClickRow(s, hPage, 1);
        ToggleGiant(s, hPage);
        const std::vector<u8> before = ReadFileBytes(kTable);
        Apply(s, hSheet);
        ASSERT_TRUE(WaitFor([&] { return ReadFileBytes(kTable) != before; }));
        s.Settle();
        std::string strText;
        EXPECT_FALSE(s.Process().WaitForMessageBox("エラー", strText, 500)) << strText;
        const std::vector<cEdCharaExcBmp> mended = Table();
        EXPECT_EQ(mended[1].m_strPath, "bmp\\Character1.bmp");
        EXPECT_EQ(mended[2].m_dwGiant, 0u);
        CloseSheet(s, hSheet, PSBTN_CANCEL);
        Quit(s);
    }

    // Mended, the project starts without a word.
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kSampleTitle));
    std::string strText;
    EXPECT_FALSE(s.Process().WaitForMessageBox("エラー", strText, 0)) << strText;
    Quit(s);
}

}  // namespace
