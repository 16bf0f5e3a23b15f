// The database window's pages in this process: the record list's
// operations on every page reaching the tables and the files, the padding
// of short tables, pages never shown, the trailing empty row, and the
// window's life (reopening, closing the main window with it open).
#include <functional>

#include "app/file_system.h"
#include "data/database.h"
#include "db_fixture.h"

namespace {

// Uses the database fixture unchanged; every test opens the sheet with Open and ends it with
// Finish.
class DatabasePages : public cDatabaseTest {};

// One page under test: its index, its record list control, a fill that sets its table so exactly
// three records show, and a reader for those three names in any database.
struct cPageCase {
    int nPage;
    u16 wList;
    std::function<void()> fill;  // three shown records
    std::function<std::vector<std::string>(const cDatabase&)> names;  // of the shown records
};

// Builds a case from the page's nFirst, the number of leading records its list does not show. With
// nFirst = 1, fill makes 4 records and names reads records 1 to 3; with nFirst = 0, 3 records and
// records 0 to 2.
template <class T>
cPageCase Case(int nPage, u16 wList, std::vector<T>& (*table)(cDatabase&))
{
    const size_t nFirst = DbPageInfo(nPage).nFirst;
    return {nPage, wList, [=] { table(g_Database) = NamedRecords<T>(static_cast<int>(nFirst) + 3); },
            [=](const cDatabase& db) { return Names(table(const_cast<cDatabase&>(db)), nFirst); }};
}

// The member pointer is a template argument, so each table yields a plain function that Case can
// store as a function pointer.
template <class T, std::vector<T> cDatabase::*P>
std::vector<T>& Table(cDatabase& db)
{
    return db.*P;
}

// Ten pages whose tables sit in g_Database; kDbWorldChip is not among them, as its chips are in
// g_WorldMap and WorldChipsAreNumberedAndPreviewed covers them.
std::vector<cPageCase> PageCases()
{
    return {
        Case(kDbAnimeSet, IDC_DB_LIST_ANIME_SET, Table<cEdAnimeSet, &cDatabase::m_vAnimeSet>),
        Case(kDbAnime, IDC_DB_LIST_ANIME, Table<cEdAnime, &cDatabase::m_vAnime>),
        Case(kDbCharaBmp, IDC_DB_LIST_CHARA_BMP, Table<cEdCharaExcBmp, &cDatabase::m_vCharaExcBmp>),
        Case(kDbSwordType, IDC_DB_LIST_SWORD_TYPE, Table<cEdSwordType, &cDatabase::m_vSwordType>),
        Case(kDbEffect, IDC_DB_LIST_EFFECT, Table<cEdEffect, &cDatabase::m_vEffect>),
        Case(kDbCharaEffect, IDC_DB_LIST_CHARA_EFFECT, Table<cEdCharaEffect, &cDatabase::m_vCharaEffect>),
        Case(kDbScrEffect, IDC_DB_LIST_SCR_EFFECT, Table<cEdScrEffect, &cDatabase::m_vScrEffect>),
        Case(kDbPicture, IDC_DB_LIST_PICTURE, Table<cEdPicture, &cDatabase::m_vPicture>),
        Case(kDbSound, IDC_DB_LIST_SOUND, Table<cEdSound, &cDatabase::m_vSound>),
        Case(kDbBgm, IDC_DB_LIST_BGM, Table<cEdBgm, &cDatabase::m_vBgm>),
    };
}

// Numbers rows from 1 as the record lists show them; an empty name still gets the space, e.g. {"",
// "名前2"} gives {"1 ", "2 名前2"}.
std::vector<std::string> Numbered(const std::vector<std::string>& names)
{
    std::vector<std::string> rows;
    for (size_t i = 0; i < names.size(); ++i) rows.push_back(std::to_string(i + 1) + " " + names[i]);
    return rows;
}

// Select, type, "新規", "クリア", cut, paste and "データ数" on every page;
// Apply writes every table, and the files read back the same.
TEST_F(DatabasePages, RecordListOperationsReachTheTablesAndTheFiles)
{
    const std::vector<cPageCase> cases = PageCases();
    // Every table is filled before Open, since the sheet takes its working copies from g_Database
    // when it opens.
    for (const cPageCase& c : cases) c.fill();
    Open();
    EXPECT_EQ(WindowText(Sheet()), "データベース");
    EXPECT_FALSE(IsWindowVisible(StageWnd()->GetHwnd())) << "the editor's windows are hidden while it is open";

    for (const cPageCase& c : cases) {
        SCOPED_TRACE(DbPageInfo(c.nPage).lpTitle);
        HWND hPage = Page(c.nPage);
        ASSERT_TRUE(hPage);
        std::vector<std::string> rows = Rows(hPage, c.wList);
        // Three records and the trailing empty row that stands for a new record.
        ASSERT_EQ(rows.size(), 4u) << "three records and the trailing row";
        const bool bReserved = DbPageInfo(c.nPage).nFirst != 0;
        // NamedRecords names record 0 "なし" and record i "名前i", so the first row tells whether
        // record 0 is shown.
        EXPECT_EQ(rows[0], bReserved ? "1 名前1" : "1 なし") << "record 0 is shown where it isn't reserved";
        Select(hPage, c.wList, 1);
        Type(hPage, IDC_DB_NAME, "改名");
        // The rename shows in the row at once, without leaving the edit.
        EXPECT_EQ(Rows(hPage, c.wList)[1], "2 改名") << "a keystroke shows in its row";
        Click(hPage, IDC_DB_NEW);
        Select(hPage, c.wList, 0);
        Click(hPage, IDC_DB_CLEAR);
        Select(hPage, c.wList, 1);
        ListCommand(hPage, c.wList, 40009);  // Ctrl+X
        Select(hPage, c.wList, 2);
        ListCommand(hPage, c.wList, 40007);  // Ctrl+V
        SetCount(hPage, 5);
        // With rows A, B, C: rename gives [A, 改名, C]; "新規" adds an empty record at the end; "クリア"
        // empties row 0; cut takes 改名 out, giving ["", C, ""]; paste at row 2 puts it back before
        // that row; "データ数" 5 adds one more empty record.
        const std::vector<std::string> expected = {"", bReserved ? "名前3" : "名前2", "改名", "", ""};
        rows = Rows(hPage, c.wList);
        // Drops the trailing row, which no record backs.
        rows.pop_back();
        EXPECT_EQ(rows, Numbered(expected));
        // Until Apply, the page's edits stay in its working copy and the table keeps its three
        // shown records.
        EXPECT_EQ(c.names(g_Database).size(), 3u) << "the table waits for Apply";
    }
    Apply();
    cDatabase loaded;
    // A fresh database read from the files shows that Apply also saved every table.
    ASSERT_TRUE(loaded.Load());
    for (const cPageCase& c : cases) {
        SCOPED_TRACE(DbPageInfo(c.nPage).lpTitle);
        const bool bReserved = DbPageInfo(c.nPage).nFirst != 0;
        const std::vector<std::string> expected = {"", bReserved ? "名前3" : "名前2", "改名", "", ""};
        EXPECT_EQ(c.names(g_Database), expected);
        EXPECT_EQ(c.names(loaded), expected) << "the file holds what the page shows";
    }
    Finish(PSBTN_CANCEL);
    // Closing the sheet clears the stage window's pointer to the database window.
    EXPECT_FALSE(StageWnd()->m_lpDatabaseWnd);
    EXPECT_TRUE(IsWindowVisible(StageWnd()->GetHwnd())) << "the editor's windows come back";
}

// Every page shows under its tab with its record list (with TARVENOL_SHOTS
// set, the sheet is pictured at every page).
TEST_F(DatabasePages, EveryPageShowsUnderItsTab)
{
    g_Database.m_vEffect = NamedRecords<cEdEffect>(3);
    g_Database.m_vSwordType = NamedRecords<cEdSwordType>(2);
    Open();
    // The tab control is fetched from the sheet itself, so its titles are checked as the sheet
    // shows them.
    HWND hTab = reinterpret_cast<HWND>(SendMessageA(Sheet(), PSM_GETTABCONTROL, 0, 0));
    // One tab per page, and every page below is compared by index with its DbPageInfo.
    ASSERT_EQ(SendMessageA(hTab, TCM_GETITEMCOUNT, 0, 0), kDbPageCount);
    for (int n = 0; n < kDbPageCount; ++n) {
        char szTitle[64] = "";
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = szTitle;
        item.cchTextMax = sizeof szTitle;
        SendMessageA(hTab, TCM_GETITEMA, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(&item));
        EXPECT_STREQ(szTitle, DbPageInfo(n).lpTitle);
        HWND hPage = Page(n);
        ASSERT_TRUE(hPage) << n;
        EXPECT_TRUE(GetDlgItem(hPage, DbPageInfo(n).wListId)) << n;
        // IDC_DB_PICTURE is hidden on every page until something asks for it.
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(hPage, IDC_DB_PICTURE))) << n;
        cDlgView(Sheet()).Screenshot("database_page_" + std::to_string(n));
    }
    Finish(PSBTN_CANCEL);
}

// A full table's last row, number 9999 with a name of 12 double-byte
// characters, shows whole in the record list and in the name edit; every
// page's list has the room (with the scroll bar a long table gives it).
TEST_F(DatabasePages, RecordListsShowTheLastRowOfAFullTableWhole)
{
    const std::string strName = "ワールドマップ全画面表示";  // 12 double-byte characters
    // The string is multibyte, so 12 double-byte characters take 24 bytes; the check guards the
    // width test against a changed literal.
    ASSERT_EQ(strName.size(), 24u);
    const s32 nMax = DbPageInfo(kDbPicture).nMax;
    ASSERT_EQ(nMax, 9999);
    // 10000 records make record 9999 the last; the picture page shows records from 1, so row nMax
    // - 1 = 9998 is record 9999.
    g_Database.m_vPicture = NamedRecords<cEdPicture>(nMax + 1);
    g_Database.m_vPicture.back().m_strName = strName;
    Open();
    HWND hPage = Page(kDbPicture);
    ASSERT_TRUE(hPage);
    Select(hPage, IDC_DB_LIST_PICTURE, nMax - 1);
    HWND hList = GetDlgItem(hPage, IDC_DB_LIST_PICTURE);
    // Scrolls so the selected row is among the visible rows before the screenshot.
    SendMessageA(hList, LB_SETTOPINDEX, static_cast<WPARAM>(nMax - 8), 0);
    const std::string strRow = "9999 " + strName;
    EXPECT_EQ(Rows(hPage, IDC_DB_LIST_PICTURE)[static_cast<size_t>(nMax - 1)], strRow);
    // TextOverflow at or below zero is read as the text fitting the control's width.
    EXPECT_LE(TextOverflow(hList, strRow), 0);
    EXPECT_EQ(DlgItemText(hPage, IDC_DB_NAME), strName);
    EXPECT_LE(TextOverflow(GetDlgItem(hPage, IDC_DB_NAME), strName), 0);
    cDlgView(Sheet()).Screenshot("database_row_9999");
    const int nScrollBar = GetSystemMetrics(SM_CXVSCROLL);
    for (int n = 0; n < kDbPageCount; ++n) {
        HWND hShown = Page(n);
        ASSERT_TRUE(hShown) << n;
        HWND hRecords = GetDlgItem(hShown, DbPageInfo(n).wListId);
        const bool bBar = (GetWindowLongA(hRecords, GWL_STYLE) & WS_VSCROLL) != 0;
        // A list without a scroll bar now is charged the bar's width, so a short table's list must
        // still fit the row once a long table adds the bar.
        EXPECT_LE(TextOverflow(hRecords, strRow) + (bBar ? 0 : nScrollBar), 0) << DbPageInfo(n).lpTitle;
        // The world chip page is left out of the name edit check.
        if (n != kDbWorldChip) {
            EXPECT_LE(TextOverflow(GetDlgItem(hShown, IDC_DB_NAME), strName), 0) << DbPageInfo(n).lpTitle;
        }
    }
    Finish(PSBTN_CANCEL);
}

// EnumChildWindows callback that collects every up-down control by case-insensitive class name and
// returns TRUE so the walk covers all children, nested ones included.
BOOL CALLBACK CollectUpDowns(HWND hWnd, LPARAM lParam)
{
    char szClass[32] = "";
    GetClassNameA(hWnd, szClass, sizeof szClass);
    if (lstrcmpiA(szClass, UPDOWN_CLASSA) == 0) reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    return TRUE;
}

// Every number edit with arrows on every page shows both ends of its range
// whole.
TEST_F(DatabasePages, NumberEditsShowTheEndsOfTheirRanges)
{
    Open();
    for (int n = 0; n < kDbPageCount; ++n) {
        HWND hPage = Page(n);
        ASSERT_TRUE(hPage) << n;
        std::vector<HWND> upDowns;
        EnumChildWindows(hPage, CollectUpDowns, reinterpret_cast<LPARAM>(&upDowns));
        for (HWND hUpDown : upDowns) {
            HWND hEdit = reinterpret_cast<HWND>(SendMessageA(hUpDown, UDM_GETBUDDY, 0, 0));
            ASSERT_TRUE(hEdit) << DbPageInfo(n).lpTitle;
            int nMin = 0, nMax = 0;
            // UDM_GETRANGE32 writes the low end through wParam and the high end through lParam.
            SendMessageA(hUpDown, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nMin), reinterpret_cast<LPARAM>(&nMax));
            // Both ends are checked as text, e.g. a range of -640 to 640 must fit "-640" and
            // "640".
            for (int nEnd : {nMin, nMax})
                EXPECT_LE(TextOverflow(hEdit, std::to_string(nEnd)), 0)
                    << DbPageInfo(n).lpTitle << ", control " << GetDlgCtrlID(hEdit) << ": " << nEnd;
        }
    }
    Finish(PSBTN_CANCEL);
}

TEST_F(DatabasePages, ShortTablesArePaddedAndPagesNeverShownCommitNothing)
{
    g_Database.m_vPicture = NamedRecords<cEdPicture>(1);
    g_Database.m_vSwordType.clear();
    g_Database.m_vSound = NamedRecords<cEdSound>(3);
    Open();
    // Open pads the global table itself: record 0 plus one shown record.
    ASSERT_EQ(g_Database.m_vPicture.size(), 2u) << "one picture record opens as two";
    // The default sword type carries one position whose time is 1.
    ASSERT_EQ(g_Database.m_vSwordType.size(), 1u) << "an empty sword table gets one default";
    ASSERT_EQ(g_Database.m_vSwordType[0].m_vPos.size(), 1u);
    EXPECT_EQ(g_Database.m_vSwordType[0].m_vPos[0].m_dwTime, 1u);
    EXPECT_EQ(Rows(Page(kDbPicture), IDC_DB_LIST_PICTURE).size(), 2u) << "one row and the trailing row";

    // A table changed behind a page that was never shown stays as it is.
    g_Database.m_vSound[1].m_strName = "外から";
    Apply();
    EXPECT_EQ(g_Database.m_vSound[1].m_strName, "外から");
    Finish(PSBTN_CANCEL);
    // The padding was done to g_Database at open, so Cancel does not undo it.
    EXPECT_EQ(g_Database.m_vPicture.size(), 2u) << "the padding stays after Cancel";
}

TEST_F(DatabasePages, TheTrailingRowDisablesTheValueControls)
{
    // Three records show as rows 0 and 1 (records 1 and 2), so row 2 is the trailing row.
    g_Database.m_vPicture = NamedRecords<cEdPicture>(3);
    Open();
    HWND hPage = Page(kDbPicture);
    EXPECT_TRUE(Enabled(hPage, IDC_DB_NAME));
    Select(hPage, IDC_DB_LIST_PICTURE, 2);
    for (int nId : {IDC_DB_NAME, IDC_DB_FILE, IDC_DB_SAME_AS_FILE, IDC_DB_BROWSE})
        EXPECT_FALSE(Enabled(hPage, nId)) << nId;
    for (int nId : {IDC_DB_NEW, IDC_DB_CLEAR, IDC_DB_COUNT}) EXPECT_TRUE(Enabled(hPage, nId)) << nId;
    // Typing while the trailing row is selected must not create a record; Names below still lists
    // three.
    Type(hPage, IDC_DB_NAME, "どこへ");
    Select(hPage, IDC_DB_LIST_PICTURE, 0);
    EXPECT_TRUE(Enabled(hPage, IDC_DB_NAME));
    Apply();
    EXPECT_EQ(Names(g_Database.m_vPicture), (std::vector<std::string>{"なし", "名前1", "名前2"}));
    Finish(PSBTN_OK);
}

TEST_F(DatabasePages, ReopeningShowsTheAppliedWorkAndCancelKeepsIt)
{
    g_Database.m_vEffect = NamedRecords<cEdEffect>(3);
    Open();
    HWND hPage = Page(kDbEffect);
    Select(hPage, IDC_DB_LIST_EFFECT, 0);
    // Row 0 of the effect page is record 1, checked after Cancel.
    Type(hPage, IDC_DB_NAME, "炎");
    Apply();
    // Typed after Apply, so Cancel drops "氷" and the applied "炎" stays.
    Type(hPage, IDC_DB_NAME, "氷");
    Finish(PSBTN_CANCEL);
    EXPECT_EQ(g_Database.m_vEffect[1].m_strName, "炎");
    Open();
    hPage = Page(kDbEffect);
    EXPECT_EQ(Rows(hPage, IDC_DB_LIST_EFFECT)[0], "1 炎");
    EXPECT_EQ(DlgItemText(hPage, IDC_DB_NAME), "炎");
    Finish(PSBTN_CANCEL);
}

TEST_F(DatabasePages, OpeningAndClosingLeavesNoWindowBehind)
{
    // Baselines taken before the loop: the thread's windows, the window list's groups and the live
    // dialog objects.
    const int nWindows = CountThreadWindows();
    const size_t nGroups = g_WndList.GroupCount();
    const int nDialogs = cDlgBase::LiveCount();
    // Every cycle leaves the same windows, registry entries and dialog
    // objects behind as the first: a leak shows within a few dozen.
    for (int i = 0; i < 50; ++i) {
        // Opens the sheet through the stage window's command, the path the menu takes.
        SendMessageA(StageWnd()->GetHwnd(), WM_COMMAND, kCmdDatabase, 0);
        ASSERT_TRUE(Sheet());
        // Every tenth cycle also shows one page, i = 0 to 40 giving the five pages from
        // kDbCharaBmp on, so pages built on demand are torn down too.
        if (i % 10 == 0) Page(i / 10 + kDbCharaBmp);
        SendMessageA(Sheet(), PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        PostMessageA(StageWnd()->GetHwnd(), WM_NULL, 0, 0);
        // Pumps until the stage window has dropped its database window, which the cancel leads to.
        Pump(0, [] { return StageWnd()->m_lpDatabaseWnd == nullptr; });
        ASSERT_FALSE(StageWnd()->m_lpDatabaseWnd) << "cycle " << i;
    }
    EXPECT_EQ(CountThreadWindows(), nWindows);
    EXPECT_EQ(g_WndList.GroupCount(), nGroups);
    EXPECT_EQ(cDlgBase::LiveCount(), nDialogs);

    // The main window goes while the sheet is open.
    Open();
    Page(kDbEffect);
    // Destroying the main window with the sheet open must take every window, list group and dialog
    // object with it.
    DestroyEditorWindows(m_hMain);
    EXPECT_EQ(g_WndList.GroupCount(), 0u);
    EXPECT_EQ(cDlgBase::LiveCount(), 0);
    EXPECT_EQ(CountThreadWindows(), 0);
}

}  // namespace
