// The database window in the real Tarvenol.exe: opened by its menu command
// over the hidden stage windows, names typed, records added, counted, cut
// and pasted on the picture and sword pages, Apply writing the ten database
// files and the world map as the core writes them for the same edits,
// Cancel after more edits touching nothing, reopening showing the applied
// work, closing bringing the stage windows back.
#include "data/database.h"
#include "database_editor/db_page.h"
#include "database_tables.h"
#include "editor_exe_fixture.h"
#include "resources/database_ids.h"

namespace {

class DatabaseExe : public StageEditorExe {
protected:
    HWND Open(cEditorSession& s)
    {
        PostMessageA(s.Stage(), WM_COMMAND, kCmdDatabase, 0);
        HWND hSheet = s.Window("データベース");
        s.Settle();
        return hSheet;
    }
    static HWND ShowPage(cEditorSession& s, HWND hSheet, int nPage)
    {
        SendMessageA(hSheet, PSM_SETCURSEL, static_cast<WPARAM>(nPage), 0);
        s.Settle();
        return reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    }
    // A click on a row of a list of the editor: the row selected alone, the
    // list focused, the page told.
    static void ClickRow(cEditorSession& s, HWND hPage, int nList, int nRow)
    {
        HWND hList = GetDlgItem(hPage, nList);
        const int nTop = static_cast<int>(SendMessageA(hList, LB_GETTOPINDEX, 0, 0));
        const int nHeight = static_cast<int>(SendMessageA(hList, LB_GETITEMHEIGHT, 0, 0));
        const LPARAM lPoint = MAKELPARAM(5, (nRow - nTop) * nHeight + nHeight / 2);
        PostMessageA(hList, WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
        PostMessageA(hList, WM_LBUTTONUP, 0, lPoint);
        s.Settle();
    }
    static void Press(cEditorSession& s, HWND hPage, int nId)
    {
        ClickButton(hPage, nId);
        s.Settle();
    }
    static void TypeName(cEditorSession& s, HWND hPage, const char* lpName)
    {
        SendDlgItemMessageA(hPage, IDC_DB_NAME, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpName));
        s.Settle();
    }
    static void Count(cEditorSession& s, HWND hPage, int nCount)
    {
        ClickButton(hPage, IDC_DB_COUNT);
        HWND hDlg = s.Window("データ数");
        ASSERT_TRUE(hDlg);
        SendDlgItemMessageA(hDlg, 1003, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(std::to_string(nCount).c_str()));
        ClickButton(hDlg, 1000);
        EXPECT_TRUE(WaitFor([&] { return !IsWindow(hDlg); }));
        s.Settle();
    }
    // The page's list command from the popup menu, the list focused.
    static void Menu(cEditorSession& s, HWND hPage, u16 wCommand)
    {
        PostMessageA(hPage, WM_COMMAND, wCommand, 0);
        s.Settle();
    }
    static void Close(cEditorSession& s, HWND hSheet, int nButton)
    {
        PostMessageA(hSheet, PSM_PRESSBUTTON, static_cast<WPARAM>(nButton), 0);
        // The editor closes a finished sheet as the next message passes its
        // loop (a user's mouse gives it one at once).
        EXPECT_TRUE(WaitFor([&] {
            PostMessageA(s.Stage(), WM_NULL, 0, 0);
            return !IsWindow(hSheet);
        }));
        s.Settle();
    }

    // On a page: row 1 renamed, a record added, row 0 cleared, row 1 cut and
    // pasted before row 2, the count set to 5; the same on the table here.
    template <class T>
    static void EditPage(cEditorSession& s, HWND hPage, int nList, std::vector<T>& table, size_t nFirst)
    {
        ClickRow(s, hPage, nList, 1);
        TypeName(s, hPage, "改名");
        table[nFirst + 1].m_strName = "改名";
        Press(s, hPage, IDC_DB_NEW);
        table.push_back(T());
        ClickRow(s, hPage, nList, 0);
        Press(s, hPage, IDC_DB_CLEAR);
        table[nFirst] = T();
        ClickRow(s, hPage, nList, 1);
        Menu(s, hPage, 40038);
        const T clip = table[nFirst + 1];
        table.erase(table.begin() + static_cast<std::ptrdiff_t>(nFirst + 1));
        ClickRow(s, hPage, nList, 2);
        Menu(s, hPage, 40040);
        table.insert(table.begin() + static_cast<std::ptrdiff_t>(nFirst + 2), clip);
        Count(s, hPage, 5);
        table.resize(nFirst + 5);
    }
};

TEST_F(DatabaseExe, ApplyWritesTheEditsCancelKeepsTheFiles)
{
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    HWND hSheet = Open(s);
    ASSERT_TRUE(hSheet);
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(s.Stage()); })) << "the stage windows are hidden";
    PadDatabaseTables();
    // Enough records for the edits.
    g_Database.m_vPicture.resize(std::max<size_t>(g_Database.m_vPicture.size(), 4));
    g_Database.m_vSwordType.resize(std::max<size_t>(g_Database.m_vSwordType.size(), 3));

    HWND hPicture = ShowPage(s, hSheet, kDbPicture);
    ASSERT_TRUE(hPicture);
    for (int i = static_cast<int>(SendDlgItemMessageA(hPicture, IDC_DB_LIST_PICTURE, LB_GETCOUNT, 0, 0)); i < 4; ++i)
        Press(s, hPicture, IDC_DB_NEW);
    EditPage(s, hPicture, IDC_DB_LIST_PICTURE, g_Database.m_vPicture, 1);
    HWND hSword = ShowPage(s, hSheet, kDbSwordType);
    ASSERT_TRUE(hSword);
    for (int i = static_cast<int>(SendDlgItemMessageA(hSword, IDC_DB_LIST_SWORD_TYPE, LB_GETCOUNT, 0, 0)); i < 4; ++i)
        Press(s, hSword, IDC_DB_NEW);
    EditPage(s, hSword, IDC_DB_LIST_SWORD_TYPE, g_Database.m_vSwordType, 0);
    EXPECT_EQ(SendDlgItemMessageA(hSword, IDC_DB_LIST_SWORD_TYPE, LB_GETCOUNT, 0, 0), 6) << "five and the trailing row";

    const tFolderSnapshot before = SnapshotFolder("data");
    ClickButton(hSheet, 0x3021);  // "適用"
    ASSERT_TRUE(WaitFor([&] { return SnapshotFolder("data") != before; }));
    s.Settle();

    // The core's writer on the same edits.
    g_Database.NormalizeEffectKinds();
    FileSystem().MakeFolder("expected");
    FileSystem().MakeFolder("expected\\data");
    FileSystem().MakeFolder("expected\\data\\database");
    ASSERT_TRUE(FileSystem().SetCurrentFolder("expected"));
    ASSERT_TRUE(g_Database.Save(false));
    ASSERT_TRUE(g_WorldMap.SaveFile(g_strPath[kPathWorldMap]));
    ASSERT_TRUE(FileSystem().SetCurrentFolder(".."));
    const tFolderSnapshot expected = SnapshotFolder("expected\\data\\database");
    EXPECT_EQ(expected.size(), 10u);
    for (const auto& file : expected)
        EXPECT_FILE_BYTES(file.second, ReadFileBytes("data\\database\\" + file.first)) << file.first;
    EXPECT_FILE_BYTES(ReadFileBytes("expected\\data\\WorldMap.dat"), ReadFileBytes("data\\WorldMap.dat"));

    // More edits, then Cancel: nothing is written.
    const tFolderSnapshot applied = SnapshotFolder("data");
    ClickRow(s, hSword, IDC_DB_LIST_SWORD_TYPE, 0);
    TypeName(s, hSword, "捨てる");
    Press(s, hSword, IDC_DB_NEW);
    Close(s, hSheet, PSBTN_CANCEL);
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(s.Stage()) != 0; })) << "the stage windows come back";
    EXPECT_EQ(SnapshotFolder("data"), applied);

    // Reopened, the pages show the applied work.
    hSheet = Open(s);
    ASSERT_TRUE(hSheet);
    hPicture = ShowPage(s, hSheet, kDbPicture);
    ClickRow(s, hPicture, IDC_DB_LIST_PICTURE, 2);
    EXPECT_EQ(RemoteText(hPicture, IDC_DB_NAME), "改名");
    hSword = ShowPage(s, hSheet, kDbSwordType);
    EXPECT_EQ(SendDlgItemMessageA(hSword, IDC_DB_LIST_SWORD_TYPE, LB_GETCOUNT, 0, 0), 6);
    ClickRow(s, hSword, IDC_DB_LIST_SWORD_TYPE, 0);
    EXPECT_EQ(RemoteText(hSword, IDC_DB_NAME), "") << "the cleared sword type";
    Close(s, hSheet, PSBTN_OK);
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(s.Stage()) != 0; }));
    PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD dwCode = 99;
    if (!s.Process().WaitForExit(dwCode, 3000)) {
        std::string strText;
        if (HWND hBox = s.Process().WaitForMessageBox("保存確認", strText, 3000)) cEditorProcess::Answer(hBox, IDNO);
        EXPECT_TRUE(s.Process().WaitForExit(dwCode));
    }
    EXPECT_EQ(dwCode, 0u);
}

}  // namespace
