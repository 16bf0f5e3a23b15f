// The file pages: "参照" with the file dialog answered, "ファイル名と同じ",
// a file that can't be named relative to the project, the chara special
// bitmaps reloaded at Apply, "再生" without a file.
#include "app/file_system.h"
#include "app/log.h"
#include "db_fixture.h"
#include "framework/bitmap_slots.h"
#include "support/bmp_builder.h"

namespace {

// Adds two helpers to the database fixture: a bitmap payload for files written into the project
// folder, and a browse step that presses a button and answers the file dialog it opens.
class FilePages : public cDatabaseTest {
protected:
    // An 8-bit bitmap of two 32 x 32 halves.
    static std::vector<u8> CharaBmp()
    {
        cTestBmp bmp;
        bmp.nWidth = 64;
        bmp.nHeight = 32;
        bmp.nBits = 8;
        // At 8 bits a pixel takes one byte, so 64 * 32 = 2048 bytes, all palette index 3; the two
        // halves differ only in position.
        bmp.pixels.assign(64 * 32, 3);
        return BuildBmp(bmp);
    }
    // "参照" pressed and the file chosen in the dialog with the title.
    static void Browse(HWND hPage, u16 wButton, const std::string& strTitle, const std::string& strFile)
    {
        // The answer is prepared before the click, and RunScript reports whether a dialog with
        // exactly this title got it; the failure message names the title so a mismatch points at
        // the dialog that was expected.
        cDlgScript script;
        script.ChooseFile(strTitle, strFile);
        Click(hPage, wButton);
        EXPECT_TRUE(RunScript(script)) << "the file dialog " << strTitle << " was answered";
    }
};

TEST_F(FilePages, BrowsedFileIsStoredRelativeAndNamesTheRecord)
{
    FileSystem().MakeFolder("bmp");
    FileSystem().MakeFolder("bmp\\chara_sp");
    ASSERT_TRUE(WriteFileBytes("bmp\\chara_sp\\boss.bmp", CharaBmp()));
    // Row 0 of this page shows record 1 (checked by rec = m_vCharaExcBmp[1] below), so two records
    // give one shown row plus the trailing row.
    g_Database.m_vCharaExcBmp = NamedRecords<cEdCharaExcBmp>(2);
    Open();
    HWND hPage = Page(kDbCharaBmp);
    // "ファイル名と同じ" is turned on before browsing, so the chosen file's name without folder or
    // extension becomes the record's name ("boss").
    Click(hPage, IDC_DB_SAME_AS_FILE);
    EXPECT_FALSE(Enabled(hPage, IDC_DB_NAME)) << "the name follows the file";
    Browse(hPage, IDC_DB_BROWSE, "専用bmpの選択", m_strFolder + "\\bmp\\chara_sp\\boss.bmp");
    // The chosen path lies under m_strFolder, so it is stored relative to the project with a
    // leading ".\\".
    EXPECT_EQ(DlgItemText(hPage, IDC_DB_FILE), ".\\bmp\\chara_sp\\boss.bmp");
    EXPECT_EQ(DlgItemText(hPage, IDC_DB_NAME), "boss");
    EXPECT_EQ(Rows(hPage, IDC_DB_LIST_CHARA_BMP)[0], "1 boss");

    // The size combo follows "巨大キャラ" and keeps its value.
    EXPECT_FALSE(Enabled(hPage, IDC_DB_GIANT_SIZE));
    Click(hPage, IDC_DB_GIANT);
    EXPECT_TRUE(Enabled(hPage, IDC_DB_GIANT_SIZE));
    EXPECT_EQ(SendDlgItemMessageA(hPage, IDC_DB_GIANT_SIZE, CB_GETCOUNT, 0, 0), 9);
    // The second click turns "巨大キャラ" off again; the size stored at Apply is still 2, so turning it
    // off does not reset the combo.
    Click(hPage, IDC_DB_GIANT);

    Apply();
    const cEdCharaExcBmp& rec = g_Database.m_vCharaExcBmp[1];
    EXPECT_EQ(rec.m_strPath, ".\\bmp\\chara_sp\\boss.bmp");
    EXPECT_EQ(rec.m_strName, "boss");
    EXPECT_EQ(rec.m_dwSameAsFileName, 1u);
    EXPECT_EQ(rec.m_dwGiantSize, 2u);
    // No host message at Apply means the new file was read into the special bitmaps.
    EXPECT_TRUE(FakeHost().m_Messages.empty()) << "the bitmap loads";
    // Two records at two surfaces each give 4; the assertion stops the test before Finish if the
    // reload built a different count.
    ASSERT_EQ(g_vCharaExcBitmap.size(), 4u) << "two surfaces a record";
    Finish(PSBTN_OK);
}

TEST_F(FilePages, AFileOnAnotherDriveStoresNothing)
{
    char szTemp[MAX_PATH] = "";
    ASSERT_TRUE(GetTempPathA(sizeof szTemp, szTemp));
    const std::string strOther = std::string(szTemp) + "tarvenol_other.bmp";
    // Precondition: the temporary folder must be on drive C and the project on another drive, so
    // the chosen file has no path relative to the project.
    ASSERT_EQ(toupper(strOther[0]), 'C') << "the project lies on another drive than the temporary folder";
    ASSERT_TRUE(WriteFileBytes(strOther, CharaBmp()));
    g_Database.m_vPicture = NamedRecords<cEdPicture>(2);
    Open();
    HWND hPage = Page(kDbPicture);
    EXPECT_FALSE(ApplyEnabled());
    Browse(hPage, IDC_DB_BROWSE, "ビットマップの選択", strOther);
    // The rejected choice leaves the file field empty rather than storing an absolute path.
    EXPECT_EQ(DlgItemText(hPage, IDC_DB_FILE), "");
    // The refused choice does not mark the page as changed, so Apply stays disabled as it was
    // before browsing.
    EXPECT_FALSE(ApplyEnabled()) << "nothing changed";
    Finish(PSBTN_OK);
    EXPECT_EQ(g_Database.m_vPicture[1].m_strPath, "");
    // The file sits outside the project folder, so it is removed by hand.
    DeleteFileA(strOther.c_str());
}

TEST_F(FilePages, AMissingSpecialBitmapIsToldAtApply)
{
    g_Database.m_vCharaExcBmp = NamedRecords<cEdCharaExcBmp>(2);
    g_Database.m_vCharaExcBmp[1].m_strPath = "bmp\\chara_sp\\none.bmp";
    Open();
    // The page must be shown for Apply to commit it; a page never shown writes nothing back (see
    // ShortTablesArePaddedAndPagesNeverShownCommitNothing).
    Page(kDbCharaBmp);
    Apply();
    std::vector<std::string> texts;
    for (const auto& m : FakeHost().m_Messages) texts.push_back(m.strText);
    // Two messages, in this order: the file that failed to load, then the failure to build the
    // special bitmaps as a whole.
    EXPECT_EQ(texts, (std::vector<std::string>{"bmp\\chara_sp\\none.bmp の読み込みに失敗！",
                                               "キャラの専用bmpの生成に失敗しました！"}));
    EXPECT_EQ(g_Database.m_vCharaExcBmp[1].m_strPath, "bmp\\chara_sp\\none.bmp") << "the table keeps the record";
    Finish(PSBTN_CANCEL);
}

TEST_F(FilePages, PlayWithoutAFileDoesNothing)
{
    g_Database.m_vSound = NamedRecords<cEdSound>(2);
    g_Database.m_vBgm = NamedRecords<cEdBgm>(2);
    Open();
    Click(Page(kDbSound), IDC_DB_PLAY);
    HWND hBgm = Page(kDbBgm);
    // Row 0 of the BGM page is a fresh record from NamedRecords, whose volume shows as 100.
    EXPECT_EQ(DlgItemText(hBgm, IDC_DB_VOLUME_EDIT), "100") << "a record's volume is 100";
    Click(hBgm, IDC_DB_PLAY);
    // Both records have empty paths, so "再生" must raise no message on either page.
    EXPECT_TRUE(FakeHost().m_Messages.empty());
    Finish(PSBTN_CANCEL);
}

// A sound effect's file that can't be played is told at Apply, once, with
// its reason, and the record keeps it; "再生" names the file and why it did
// not play.
TEST_F(FilePages, ASoundFileThatCannotBePlayedIsToldWithItsReason)
{
    // The report log is opened first so the check at the end can find the error text in it.
    ASSERT_TRUE(OpenReportLog("Report_Editor.txt"));
    FileSystem().MakeFolder("wave");
    // A short file that is not a wave file, which the second line of the message below names as
    // such.
    ASSERT_TRUE(WriteFileBytes("wave\\picture.wav", {'B', 'M', 0x36, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    g_Database.m_vSound = NamedRecords<cEdSound>(3);
    Open();
    HWND hPage = Page(kDbSound);
    // Row 0 is record 1 and row 1 is record 2 (record 1 holds none.wav afterwards), so each typed
    // path lands in its own record.
    Select(hPage, IDC_DB_LIST_SOUND, 0);
    Type(hPage, IDC_DB_FILE, "wave\\none.wav");
    Select(hPage, IDC_DB_LIST_SOUND, 1);
    Type(hPage, IDC_DB_FILE, "wave\\picture.wav");
    Apply();
    const std::string strTold = "効果音のファイルが読み込めません！\nwave\\none.wav : ファイルが見つかりません。\n"
                                "wave\\picture.wav : Waveファイルではありません。\nファイルを置くか、「参照」で選び直して下さい。";
    // Both bad files are gathered into one message, each on its own line with its reason.
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    EXPECT_EQ(FakeHost().m_Messages[0].strText, strTold);
    EXPECT_EQ(FakeHost().m_Messages[0].strTitle, "エラー");
    EXPECT_NE(ReadFileText("Report_Editor.txt").find(strTold), std::string::npos);
    EXPECT_EQ(g_Database.m_vSound[1].m_strPath, "wave\\none.wav") << "the record keeps its file";

    FakeHost().m_Messages.clear();
    Apply();
    // A second Apply with nothing changed stays silent: each file's failure is told once.
    EXPECT_TRUE(FakeHost().m_Messages.empty()) << "told once";

    Select(hPage, IDC_DB_LIST_SOUND, 0);
    Click(hPage, IDC_DB_PLAY);
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    // "再生" on the row with the missing file names the file and the same reason as at Apply.
    EXPECT_EQ(FakeHost().m_Messages[0].strText, "読み込み失敗！\nwave\\none.wav\nファイルが見つかりません。");
    Finish(PSBTN_CANCEL);
}

// A path typed by hand names the record as it is typed; the sword type takes
// its name from the left-facing bitmap only.
TEST_F(FilePages, TypedPathsNameTheRecord)
{
    // Each case names the page, its record list, the control typed into, the typed text and the
    // expected first row; with "ファイル名と同じ" on, the typed path should drive the row's name.
    struct {
        int nPage;
        u16 wList;
        u16 wSource;
        const char* lpTyped;
        const char* lpName;
    } cases[] = {
        {kDbPicture, IDC_DB_LIST_PICTURE, IDC_DB_FILE, "bmp\\picture\\表題.bmp", "1 表題"},
        {kDbEffect, IDC_DB_LIST_EFFECT, IDC_DB_FILE, "bmp\\effect\\fire", "1 名前1"},
        {kDbSwordType, IDC_DB_LIST_SWORD_TYPE, IDC_DB_BMP_RIGHT, "bmp\\sword\\right.bmp", "1 なし"},
        {kDbSwordType, IDC_DB_LIST_SWORD_TYPE, IDC_DB_BMP_LEFT, "bmp\\sword\\ソ.bmp", "1 ソ"},
    };
    g_Database.m_vPicture = NamedRecords<cEdPicture>(2);
    g_Database.m_vEffect = NamedRecords<cEdEffect>(2);
    g_Database.m_vSwordType = NamedRecords<cEdSwordType>(1);
    // Effect record 1 starts with the flag set, so the effect page must show the box checked and
    // the name disabled from its first show, with no click.
    g_Database.m_vEffect[1].m_dwSameAsFileName = 1;
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpTyped);
        HWND hPage = Page(c.nPage);
        // Clicking only when unchecked keeps the flag on: a blind click would turn it off for the
        // effect record and for the second sword case, whose record was already set by the first.
        if (IsDlgButtonChecked(hPage, IDC_DB_SAME_AS_FILE) != BST_CHECKED) Click(hPage, IDC_DB_SAME_AS_FILE);
        EXPECT_FALSE(Enabled(hPage, IDC_DB_NAME)) << "disabled from the first show on";
        Type(hPage, c.wSource, c.lpTyped);
        // The picture takes "表題" from its typed file name; the effect, typed without an extension,
        // keeps "名前1"; the sword type keeps "なし" while only the right bitmap is typed and takes
        // "ソ" from the left one.
        EXPECT_EQ(Rows(hPage, c.wList)[0], c.lpName);
    }
    Finish(PSBTN_CANCEL);
}

}  // namespace
