// Japanese typed into the real Tarvenol.exe as a user's keyboard and input
// method hand it over (KEYEVENTF_UNICODE presses, then WM_IME_CHAR result
// characters) into a text edit of the modeless sheets (the system settings,
// the project options, a chara's data window, a database page) and of the
// modal event dialog: the edit shows the characters whole, and after Apply
// or OK (Enter in the system settings) the files hold the Shift-JIS bytes the
// core writes for that text.
#include "settings/rules/prj_page_rules.h"
#include "settings/rules/system_page_rules.h"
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
    EXPECT_EQ(s.QuitDroppingChanges(), 0u) << "no fatal error";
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
    const auto closed = [&] {
        PostMessageA(s.Stage(), WM_NULL, 0, 0);
        return !IsWindow(hSheet);
    };
    EXPECT_TRUE(s.KeysUntil(hSheet, {VK_RETURN}, {"closes the sheet", closed}));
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
    const HWND hFind = GetDlgItem(hGeneral, kIdcPrjFindGame);
    EXPECT_TRUE(s.ClickUntil(
        hFind, {"clears the check", [=] { return SendMessageA(hFind, BM_GETCHECK, 0, 0) == BST_UNCHECKED; }}));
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
    s.ClickTaken(GetDlgItem(hPalette, IDC_EVPAL_LIST), {rcList.left + 20, rcList.top + 6});
    HWND hEvent = s.KeysOpen(hPalette, {VK_CONTROL, 'I'}, "イベント");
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

// Where a typed number goes.
enum eNumberWindow : u8 { kCharaEffects, kScreenEffects, kWorldMapSettings };

// Keys typed over an edit's whole text (KEYEVENTF_UNICODE), or a text
// pasted over it (Ctrl+V); the text shown while typing and after Tab has
// taken the focus away, and the value stored once the page is applied or
// the dialog confirmed.
struct cNumberRow {
    const char* lpWhat;
    eNumberWindow eWindow;
    u16 wEdit;
    std::wstring strKeys;
    std::string strTyped;
    std::string strLeft;
    std::string strStored;
    bool bPaste = false;
};

// The background image edit holds 259 bytes.
const std::string kImage258(258, 'a');

// The records' kinds set first: chara effect 13 "色変化" (parameters 2 and
// 3 1..4, parameter 4 16..207) and screen effect 1 "移動" (parameters 2
// and 4 -640..640, parameter 3 -480..480).
const cNumberRow kNumberRows[] = {
    {"in range", kWorldMapSettings, IDC_WORLD_WIDTH, L"40", "40", "40", "40"},
    {"below the minimum, left", kWorldMapSettings, IDC_WORLD_HEIGHT, L"4", "4", "15", "15"},
    {"in range", kWorldMapSettings, IDC_WORLD_HEIGHT, L"30", "30", "30", "30"},
    // Then brought inside the map's new width by OK.
    {"above the maximum", kWorldMapSettings, IDC_WORLD_INIT_X, L"500", "199", "199", "39"},
    {"a double-byte character past the byte limit", kWorldMapSettings, IDC_WORLD_IMAGE,
     std::wstring(258, L'a') + L"画像", kImage258, kImage258, kImage258},
    // No such image: OK refuses it, and the name is taken out again.
    {"a paste past the byte limit", kWorldMapSettings, IDC_WORLD_IMAGE, std::wstring(300, L'b'), kImage258,
     kImage258, "", true},
    {"below a minimum of 1", kCharaEffects, IDC_DB_PARAM2, L"-50", "-50", "1", "1"},
    {"a minus after the digits of a positive range", kCharaEffects, IDC_DB_PARAM3, L"3-", "3", "3", "3"},
    {"above the maximum", kCharaEffects, IDC_DB_PARAM4, L"300", "207", "207", "207"},
    {"negative in range", kScreenEffects, IDC_DB_PARAM2, L"-640", "-640", "-640", "-640"},
    {"below the minimum", kScreenEffects, IDC_DB_PARAM3, L"-500", "-500", "-480", "-480"},
    {"a minus typed after the digits", kScreenEffects, IDC_DB_PARAM4, L"320-", "-320", "-320", "-320"},
};

class NumberTyping : public StageEditorExe {
protected:
    // Each row's keys typed into its edit of hWnd, Tab pressed; the text
    // shown checked at both steps.
    static void TypeRows(cEditorSession& s, HWND hWnd, eNumberWindow eWindow)
    {
        for (const cNumberRow& r : kNumberRows) {
            if (r.eWindow != eWindow) continue;
            SCOPED_TRACE(std::string(r.lpWhat) + ": " + std::to_string(r.wEdit));
            HWND hEdit = GetDlgItem(hWnd, r.wEdit);
            ASSERT_TRUE(hEdit);
            if (r.bPaste) {
                ASSERT_TRUE(PutOnClipboard(std::string(r.strKeys.begin(), r.strKeys.end())));
                EXPECT_TRUE(s.FocusByClick(hEdit));
                SendMessageA(hEdit, EM_SETSEL, 0, -1);
                s.Keys(hEdit, {VK_CONTROL, 'V'});
            } else {
                s.EnterText(hEdit, r.strKeys, L"");
            }
            EXPECT_EQ(RemoteText(hWnd, r.wEdit), r.strTyped) << "while typing";
            EXPECT_TRUE(s.KeysUntil(hEdit, {VK_TAB},
                                    {"leaves the edit", [&] { return cEditorSession::Focus(hEdit) != hEdit; }}));
            EXPECT_EQ(RemoteText(hWnd, r.wEdit), r.strLeft) << "once left";
        }
    }
    static bool PutOnClipboard(const std::string& str)
    {
        if (!OpenClipboard(nullptr)) return false;
        EmptyClipboard();
        HGLOBAL hText = GlobalAlloc(GMEM_MOVEABLE, str.size() + 1);
        bool bPut = false;
        if (char* lpText = hText ? static_cast<char*>(GlobalLock(hText)) : nullptr) {
            memcpy(lpText, str.c_str(), str.size() + 1);
            GlobalUnlock(hText);
            bPut = SetClipboardData(CF_TEXT, hText) != nullptr;
        }
        CloseClipboard();
        return bPut;
    }
    static std::string Stored(const cNumberRow& r, const cWorldMap& map, const cEdCharaEffect& chara,
                              const cEdScrEffect& screen)
    {
        const u32 nParam = r.wEdit == IDC_DB_PARAM2 ? 1 : r.wEdit == IDC_DB_PARAM3 ? 2 : r.wEdit == IDC_DB_PARAM4 ? 3 : 4;
        switch (r.eWindow) {
        case kCharaEffects:
            return std::to_string(chara.m_anParam[nParam]);
        case kScreenEffects:
            return std::to_string(screen.m_anParam[nParam]);
        case kWorldMapSettings:
            break;
        }
        switch (r.wEdit) {
        case IDC_WORLD_WIDTH:
            return std::to_string(map.m_dwWidth);
        case IDC_WORLD_HEIGHT:
            return std::to_string(map.m_dwHeight);
        case IDC_WORLD_INIT_X:
            return std::to_string(map.m_dwInitX);
        default:
            return map.m_strBackImage;
        }
    }
};

// Numbers typed as a user types them: a value below the edit's minimum is
// shown as typed and raised once the edit is left; one above the maximum is
// held at the maximum; a minus sign goes into an edit whose range reaches
// below 0; what is stored always lies within the limits. A text edit with a
// byte limit refuses what would go past it, typed or pasted.
TEST_F(NumberTyping, NumbersAreShownAsTypedAndStoredWithinTheLimits)
{
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));

    // The database: the effect pages' first records.
    PostMessageA(s.Stage(), WM_COMMAND, kCmdDatabase, 0);
    HWND hSheet = s.Window("データベース");
    ASSERT_TRUE(hSheet);
    auto chooseKind = [&](HWND hPage, int nKind) {
        HWND hBox = GetDlgItem(hPage, IDC_DB_EFFECT_KIND);
        SendMessageA(hBox, CB_SETCURSEL, static_cast<WPARAM>(nKind - 1), 0);
        PostMessageA(hPage, WM_COMMAND, MAKEWPARAM(IDC_DB_EFFECT_KIND, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hBox));
        s.Settle();
    };
    HWND hChara = SheetPage(s, hSheet, kDbCharaEffect);
    ASSERT_TRUE(hChara);
    chooseKind(hChara, 13);
    TypeRows(s, hChara, kCharaEffects);
    ASSERT_FALSE(HasFatalFailure());
    HWND hScreen = SheetPage(s, hSheet, kDbScrEffect);
    ASSERT_TRUE(hScreen);
    chooseKind(hScreen, 1);
    TypeRows(s, hScreen, kScreenEffects);
    ASSERT_FALSE(HasFatalFailure());
    Apply(s, hSheet, "data\\database\\ScrEffect.dat");
    Finish(s, hSheet, PSBTN_CANCEL);

    // "ワールドマップの設定", then the map saved.
    PostMessageA(s.Stage(), WM_COMMAND, kCmdWorldMap, 0);
    HWND hMap = s.Window("ワールドマップ");
    ASSERT_TRUE(hMap);
    PostMessageA(hMap, WM_COMMAND, IDM_WORLD_SETTINGS, 0);
    HWND hSettings = s.Window("ワールドマップの設定");
    ASSERT_TRUE(hSettings);
    s.Settle();
    TypeRows(s, hSettings, kWorldMapSettings);
    ASSERT_FALSE(HasFatalFailure());
    ClickButton(hSettings, IDC_OK);
    std::string strText;
    HWND hBox = s.Process().WaitForMessageBox("エラー", strText);
    ASSERT_TRUE(hBox);
    EXPECT_TRUE(ShownWithBreaks(strText, kImage258 + " が読み込めません！\nファイルが見つかりません。"));
    cEditorProcess::Answer(hBox, IDOK);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(hBox); }));
    HWND hImage = GetDlgItem(hSettings, IDC_WORLD_IMAGE);
    EXPECT_TRUE(s.FocusByClick(hImage));
    SendMessageA(hImage, EM_SETSEL, 0, -1);
    EXPECT_TRUE(s.KeysUntil(hImage, {VK_DELETE},
                            {"empties the edit", [&] { return RemoteText(hSettings, IDC_WORLD_IMAGE).empty(); }}));
    ClickButton(hSettings, IDC_OK);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(hSettings); }));
    s.Settle();
    const std::vector<u8> before = ReadFileBytes(g_strPath[kPathWorldMap]);
    PostMessageA(hMap, WM_COMMAND, 40005, 0);  // Ctrl+S
    ASSERT_TRUE(WaitFor([&] { return ReadFileBytes(g_strPath[kPathWorldMap]) != before; }));
    PostMessageA(hMap, WM_COMMAND, IDM_WORLD_EXIT, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(hMap); }));
    s.Settle();
    CloseEditor(s);

    cWorldMap map;
    ASSERT_TRUE(map.LoadFile(g_strPath[kPathWorldMap]));
    std::vector<cEdCharaEffect> charas;
    std::vector<cEdScrEffect> screens;
    ASSERT_TRUE(LoadTable(charas, "data\\database\\CharaEffect.dat"));
    ASSERT_TRUE(LoadTable(screens, "data\\database\\ScrEffect.dat"));
    ASSERT_GE(charas.size(), 2u);
    ASSERT_GE(screens.size(), 2u);
    EXPECT_EQ(charas[1].m_dwKind, 13u);
    EXPECT_EQ(screens[1].m_dwKind, 1u);
    for (const cNumberRow& r : kNumberRows) {
        // A later row on the same edit stores over an earlier one.
        bool bLast = true;
        for (const cNumberRow* p = &r + 1; p != std::end(kNumberRows); ++p)
            bLast = bLast && !(p->eWindow == r.eWindow && p->wEdit == r.wEdit);
        if (bLast) {
            EXPECT_EQ(Stored(r, map, charas[1], screens[1]), r.strStored) << r.lpWhat << ": " << r.wEdit;
        }
    }
}

}  // namespace
