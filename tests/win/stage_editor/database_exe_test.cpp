// The database window in the real Tarvenol.exe: opened by its menu command
// over the hidden stage windows, names typed, records added, counted, cut
// and pasted on the picture and sword pages, Apply writing the ten database
// files and the world map as the core writes them for the same edits,
// Cancel after more edits touching nothing, reopening showing the applied
// work, closing bringing the stage windows back; "再生" of a sound that
// cannot play telling so.
#include <algorithm>

#include "data/database.h"
#include "flow/cmd_params.h"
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
    // A row of a combo box chosen as the user does.
    static void Choose(cEditorSession& s, HWND hPage, int nId, int nRow)
    {
        HWND hBox = GetDlgItem(hPage, nId);
        SendMessageA(hBox, CB_SETCURSEL, static_cast<WPARAM>(nRow), 0);
        PostMessageA(hPage, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hBox));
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
    EXPECT_EQ(s.QuitDroppingChanges(), 0u) << "no fatal error";
}

// The animation page with its pattern dialog, the chara effect page's kind
// box and the world chip page: Apply writes what the core writes for the
// same edits; more edits, then Cancel, write nothing.
TEST_F(DatabaseExe, AnimationEffectAndChipPagesApplyAsTheCoreWrites)
{
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    HWND hSheet = Open(s);
    ASSERT_TRUE(hSheet);
    PadDatabaseTables();

    // "アニメ": record 1 renamed, a pattern inserted before its first one.
    HWND hAnime = ShowPage(s, hSheet, kDbAnime);
    ASSERT_TRUE(hAnime);
    ClickRow(s, hAnime, IDC_DB_LIST_ANIME, 0);
    TypeName(s, hAnime, "走る");
    PostMessageA(hAnime, WM_COMMAND, MAKEWPARAM(IDC_DB_EDIT_PATTERN, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(hAnime, IDC_DB_EDIT_PATTERN)));
    HWND hDlg = s.Window("アニメパターン");
    ASSERT_TRUE(hDlg);
    s.Settle();
    EXPECT_FALSE(IsWindowEnabled(hSheet)) << "the other windows are disabled while it runs";
    ClickRow(s, hDlg, IDC_DB_PATTERNS, 0);
    Press(s, hDlg, IDC_DB_PATTERN_INSERT);
    SendDlgItemMessageA(hDlg, IDC_DB_PATTERN_FRAME, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("5"));
    SendDlgItemMessageA(hDlg, IDC_DB_PATTERN_TIME, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("2"));
    s.Settle();
    HoldForScreenshot(hDlg);
    Press(s, hDlg, 1000);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(hDlg); }));
    s.Settle();
    {
        cEdAnime& anime = g_Database.m_vAnime[1];
        anime.m_strName = "走る";
        cEdAnimePattern pattern;
        pattern.m_dwFrame = 5;
        pattern.m_dwTime = 2;
        anime.m_vPattern.insert(anime.m_vPattern.begin(), pattern);
        // What the page's edits hold of the graphic, within their ranges.
        const bool bSpecial = anime.m_bySampleKind == 4;
        const int nNumberMax = bSpecial ? SpecialBitmapNumberMax(static_cast<u32>(g_Database.m_vCharaExcBmp.size())) : 119;
        anime.m_wSampleNo = static_cast<u16>(std::clamp<int>(anime.m_wSampleNo, 1, nNumberMax));
        anime.m_wStartFrame = static_cast<u16>(std::clamp<int>(anime.m_wStartFrame, 0, bSpecial ? 239 : 19));
    }

    // "キャラエフェクト": record 1 to "破裂", then to "波（横）".
    HWND hEffect = ShowPage(s, hSheet, kDbCharaEffect);
    ASSERT_TRUE(hEffect);
    ClickRow(s, hEffect, IDC_DB_LIST_CHARA_EFFECT, 0);
    Choose(s, hEffect, IDC_DB_EFFECT_KIND, 0);
    Choose(s, hEffect, IDC_DB_EFFECT_KIND, 3);
    EXPECT_EQ(RemoteText(hEffect, IDC_DB_PARAM5_LABEL), "波の粗さ(dot)");
    {
        cEdCharaEffect& effect = g_Database.m_vCharaEffect[1];
        effect.m_dwKind = 4;
        const s32 params[kEffectParams] = {5, 0, 32, 2, 2};
        std::copy(params, params + kEffectParams, effect.m_anParam);
    }

    // "ワールドチップ": a chip added.
    HWND hChips = ShowPage(s, hSheet, kDbWorldChip);
    ASSERT_TRUE(hChips);
    Press(s, hChips, IDC_DB_NEW);
    g_WorldMap.m_vChip.emplace_back();
    for (size_t i = 0; i < g_WorldMap.m_vChip.size(); ++i) g_WorldMap.m_vChip[i].m_dwNumber = static_cast<u32>(i);

    const tFolderSnapshot before = SnapshotFolder("data");
    ClickButton(hSheet, 0x3021);  // "適用"
    ASSERT_TRUE(WaitFor([&] { return SnapshotFolder("data") != before; }));
    s.Settle();

    g_Database.NormalizeEffectKinds();
    FileSystem().MakeFolder("expected");
    FileSystem().MakeFolder("expected\\data");
    FileSystem().MakeFolder("expected\\data\\database");
    ASSERT_TRUE(FileSystem().SetCurrentFolder("expected"));
    ASSERT_TRUE(g_Database.Save(false));
    ASSERT_TRUE(g_WorldMap.SaveFile(g_strPath[kPathWorldMap]));
    ASSERT_TRUE(FileSystem().SetCurrentFolder(".."));
    for (const char* lpFile : {"Anime.dat", "CharaEffect.dat", "AnimeSet.dat"})
        EXPECT_FILE_BYTES(ReadFileBytes(std::string("expected\\data\\database\\") + lpFile),
                          ReadFileBytes(std::string("data\\database\\") + lpFile))
            << lpFile;
    EXPECT_FILE_BYTES(ReadFileBytes("expected\\data\\WorldMap.dat"), ReadFileBytes("data\\WorldMap.dat"));

    // More edits on every page, then Cancel: nothing is written.
    const tFolderSnapshot applied = SnapshotFolder("data");
    TypeName(s, hChips, "捨てる");
    hEffect = ShowPage(s, hSheet, kDbCharaEffect);
    Choose(s, hEffect, IDC_DB_EFFECT_KIND, 5);
    hAnime = ShowPage(s, hSheet, kDbAnime);
    TypeName(s, hAnime, "捨てる");
    Close(s, hSheet, PSBTN_CANCEL);
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(s.Stage()) != 0; })) << "the stage windows come back";
    EXPECT_EQ(SnapshotFolder("data"), applied);
    EXPECT_EQ(s.QuitDroppingChanges(), 0u) << "no fatal error";
}

// "再生" on "効果音" with the sample's wave file: without a sound device the
// file opens but cannot play, which the page tells with the file and why,
// and the report log keeps.
TEST_F(DatabaseExe, SoundThatCannotPlayIsTold)
{
    const bool bDevice = waveOutGetNumDevs() > 0;
    cEditorSession s;
    ASSERT_TRUE(s.Start(m_strProject, kTitle));
    HWND hSheet = Open(s);
    ASSERT_TRUE(hSheet);
    HWND hSound = ShowPage(s, hSheet, kDbSound);
    ASSERT_TRUE(hSound);
    ClickRow(s, hSound, IDC_DB_LIST_SOUND, 0);
    SendDlgItemMessageA(hSound, IDC_DB_FILE, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("wave\\free.wav"));
    s.Settle();
    ASSERT_EQ(RemoteText(hSound, IDC_DB_FILE), "wave\\free.wav");
    PostMessageA(hSound, WM_COMMAND, MAKEWPARAM(IDC_DB_PLAY, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(hSound, IDC_DB_PLAY)));
    std::string strText;
    HWND hBox = s.Process().WaitForMessageBox("エラー", strText, bDevice ? 2000 : 20000);
    if (bDevice) {
        EXPECT_FALSE(hBox) << "the sound plays";
    } else {
        ASSERT_TRUE(hBox) << "no word of the failure";
        EXPECT_EQ(strText, "読み込み失敗！\nwave\\free.wav\nサウンドデバイスで再生できませんでした。");
        HoldForScreenshot(hBox);
        cEditorProcess::Answer(hBox, IDOK);
        const std::string strLog = ReadFileText("Report_Editor.txt");
        EXPECT_NE(strLog.find("Mci wave\\free.wav Play "), std::string::npos) << strLog;
        EXPECT_NE(strLog.find("読み込み失敗！ wave\\free.wav : サウンドデバイスで再生できませんでした。\n"), std::string::npos)
            << strLog;
    }
    s.Settle();
    Close(s, hSheet, PSBTN_CANCEL);
    EXPECT_EQ(s.QuitDroppingChanges(), 0u);
}

}  // namespace
