// Japanese typed into the real Tarvenol.exe as a user's keyboard and input
// method hand it over (KEYEVENTF_UNICODE presses, then WM_IME_CHAR result
// characters) into a text edit of the modeless sheets (the system settings,
// the project options, a chara's data window, a database page) and of the
// modal event dialog: the edit shows the characters whole, and after Apply
// or OK (Enter in the system settings) the files hold the Shift-JIS bytes the
// core writes for that text.
#include "app/prj_page_rules.h"
#include "app/system_page_rules.h"
#include "data/database.h"
#include "database_editor/db_page.h"
#include "database_tables.h"
#include "editor_exe_fixture.h"
#include "resources/database_ids.h"
#include "resources/world_map_ids.h"
#include "world_events_ids.h"

namespace {

HWND SheetPage(cEditorSession& s, HWND hSheet, int n)
{
    SendMessageA(hSheet, PSM_SETCURSEL, static_cast<WPARAM>(n), 0);
    s.Settle();
    return reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

void Finish(cEditorSession& s, HWND hSheet, int nButton)
{
    PostMessageA(hSheet, PSM_PRESSBUTTON, static_cast<WPARAM>(nButton), 0);
    EXPECT_TRUE(WaitFor([&] {
        PostMessageA(s.Stage(), WM_NULL, 0, 0);
        return !IsWindow(hSheet);
    }));
    s.Settle();
}

// Apply, until the file was written.
void Apply(cEditorSession& s, HWND hSheet, const std::string& strFile)
{
    const std::vector<u8> before = ReadFileBytes(strFile);
    ClickButton(hSheet, 0x3021);  // "適用"
    EXPECT_TRUE(WaitFor([&] { return ReadFileBytes(strFile) != before; })) << strFile << " written";
    s.Settle();
}

void CloseEditor(cEditorSession& s)
{
    PostMessageA(s.Stage(), WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD dwCode = 99;
    if (!s.Process().WaitForExit(dwCode, 3000)) {
        std::string strText;
        if (HWND hBox = s.Process().WaitForMessageBox("保存確認", strText, 3000)) cEditorProcess::Answer(hBox, IDNO);
        EXPECT_TRUE(s.Process().WaitForExit(dwCode));
    }
    EXPECT_EQ(dwCode, 0u) << "no fatal error";
}

TEST_F(StageEditorExe, JapaneseTypedIntoTheSettingsSheetsAndADataWindowIsStoredWhole)
{
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));

    // "システムの設定", page 1: ゲームタイトル.
    PostMessageA(s.Stage(), WM_COMMAND, kCmdSystem, 0);
    HWND hSheet = s.Window("システムの設定");
    ASSERT_TRUE(hSheet);
    HWND hGeneral = SheetPage(s, hSheet, 0);
    ASSERT_TRUE(hGeneral);
    s.EnterText(GetDlgItem(hGeneral, kIdcSysTitle), L"テスト", L"ゲーム");
    EXPECT_EQ(RemoteText(hGeneral, kIdcSysTitle), "テストゲーム");
    // Enter is the sheet's OK.
    s.Keys({VK_RETURN});
    EXPECT_TRUE(WaitFor([&] {
        PostMessageA(s.Stage(), WM_NULL, 0, 0);
        return !IsWindow(hSheet);
    })) << "Enter closes the sheet";
    s.Settle();
    cSystem system = g_System;
    system.m_strTitle = "テストゲーム";
    ASSERT_TRUE(system.SaveFile(std::string("expected_system.dat")));
    EXPECT_FILE_BYTES(ReadFileBytes("expected_system.dat"), ReadFileBytes(g_strPath[kPathSystem]));

    // "プロジェクトオプション": the game program's name, and the default
    // chara's name in its data window.
    PostMessageA(s.Stage(), WM_COMMAND, kCmdProjectOptions, 0);
    hSheet = s.Window("プロジェクトオプション");
    ASSERT_TRUE(hSheet);
    hGeneral = SheetPage(s, hSheet, 0);
    ASSERT_TRUE(hGeneral);
    // The name is typed once the program is no longer looked for.
    ASSERT_TRUE(g_PrjOption.m_dwFindGame);
    s.Click(GetDlgItem(hGeneral, kIdcPrjFindGame));
    s.EnterText(GetDlgItem(hGeneral, kIdcPrjGameFile), L"遊ぶ", L"ゲーム.exe");
    EXPECT_EQ(RemoteText(hGeneral, kIdcPrjGameFile), "遊ぶゲーム.exe");
    PostMessageA(hGeneral, WM_COMMAND, MAKEWPARAM(kIdcPrjDefChara, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(hGeneral, kIdcPrjDefChara)));
    HWND hChara = s.Window("キャラデータ");
    ASSERT_TRUE(hChara);
    s.Settle();
    HWND hCharaPage = reinterpret_cast<HWND>(SendMessageA(hChara, PSM_GETCURRENTPAGEHWND, 0, 0));
    ASSERT_TRUE(hCharaPage);
    s.EnterText(GetDlgItem(hCharaPage, 1002), L"ひな形", L"キャラ");
    EXPECT_EQ(RemoteText(hCharaPage, 1002), "ひな形キャラ");
    Finish(s, hChara, PSBTN_OK);
    Apply(s, hSheet, g_strPath[kPathPrjOption]);
    cPrjOption options = g_PrjOption;
    options.m_dwFindGame = 0;
    options.m_strGameFile = "遊ぶゲーム.exe";
    options.m_DefChara.m_strName = "ひな形キャラ";
    ASSERT_TRUE(options.SaveFile(std::string("expected_options.dat")));
    EXPECT_FILE_BYTES(ReadFileBytes("expected_options.dat"), ReadFileBytes(g_strPath[kPathPrjOption]));
    Finish(s, hSheet, PSBTN_CANCEL);
    CloseEditor(s);
}

TEST_F(StageEditorExe, JapaneseTypedIntoADatabasePageAndTheEventDialogIsStoredWhole)
{
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));

    // "データベース", the picture page: the first record's name.
    PostMessageA(s.Stage(), WM_COMMAND, kCmdDatabase, 0);
    HWND hSheet = s.Window("データベース");
    ASSERT_TRUE(hSheet);
    HWND hPicture = SheetPage(s, hSheet, kDbPicture);
    ASSERT_TRUE(hPicture);
    s.EnterText(GetDlgItem(hPicture, IDC_DB_NAME), L"背景", L"画像");
    EXPECT_EQ(RemoteText(hPicture, IDC_DB_NAME), "背景画像");
    Apply(s, hSheet, "data\\database\\Picture.dat");
    PadDatabaseTables();
    g_Database.m_vPicture[1].m_strName = "背景画像";
    g_Database.NormalizeEffectKinds();
    for (const char* lpFolder : {"expected", "expected\\data", "expected\\data\\database"})
        ASSERT_TRUE(FileSystem().MakeFolder(lpFolder));
    ASSERT_TRUE(FileSystem().SetCurrentFolder("expected"));
    ASSERT_TRUE(g_Database.Save(false));
    ASSERT_TRUE(FileSystem().SetCurrentFolder(m_strProject));
    for (const auto& file : SnapshotFolder("expected\\data\\database"))
        EXPECT_FILE_BYTES(file.second, ReadFileBytes("data\\database\\" + file.first)) << file.first;
    Finish(s, hSheet, PSBTN_CANCEL);

    // The modal "イベント" dialog of a template inserted in the event
    // palette (Ctrl+I on its list); Ctrl+S saves the map.
    const std::vector<u8> original = ReadFileBytes(g_strPath[kPathWorldMap]);
    PostMessageA(s.Stage(), WM_COMMAND, kCmdWorldMap, 0);
    HWND hMap = s.Window("ワールドマップ");
    ASSERT_TRUE(hMap);
    PostMessageA(hMap, WM_COMMAND, IDM_WORLD_LAYER_EVENT, 0);
    HWND hPalette = s.Window("イベントパレット");
    ASSERT_TRUE(hPalette);
    s.Settle();
    RECT rcList = {};
    GetWindowRect(GetDlgItem(hPalette, IDC_EVPAL_LIST), &rcList);
    s.ClickAt({rcList.left + 20, rcList.top + 6});
    s.Keys({VK_CONTROL, 'I'});
    HWND hEvent = s.Window("イベント");
    ASSERT_TRUE(hEvent);
    s.Settle();
    s.EnterText(GetDlgItem(hEvent, IDC_EVENT_NAME), L"始まりの", L"森");
    EXPECT_EQ(RemoteText(hEvent, IDC_EVENT_NAME), "始まりの森");
    ClickButton(hEvent, IDC_OK);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(hEvent); }));
    s.Settle();
    PostMessageA(hMap, WM_COMMAND, 40005, 0);  // Ctrl+S
    ASSERT_TRUE(WaitFor([&] { return ReadFileBytes(g_strPath[kPathWorldMap]) != original; }));
    s.Settle();
    cWorldMap expected = g_WorldMap;
    expected.m_vTemplate.insert(expected.m_vTemplate.begin(), cWorldEvent("始まりの森"));
    ASSERT_TRUE(expected.SaveFile("expected_world.dat"));
    EXPECT_FILE_BYTES(ReadFileBytes("expected_world.dat"), ReadFileBytes(g_strPath[kPathWorldMap]));
    PostMessageA(hMap, WM_COMMAND, IDM_WORLD_EXIT, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(hMap); }));
    s.Settle();
    CloseEditor(s);
}

}  // namespace
