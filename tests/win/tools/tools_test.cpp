// The project options and the bitmap conversion tool in this process,
// opened from the stage editor window: a table of edits on both pages (each
// inherit check flips its own flag, "ステージ→配置" stores 0 or 2, "自動で取得"
// disables the path keeping its text, the interval within 0..999); a
// default entry changed through its data window reaches the file only with
// Apply; Cancel puts memory back; a failed save is told. Files and folders
// dropped on the tool.
#include <gtest/gtest.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

#include "settings/rules/bmp_convert.h"
#include "app/fatal.h"
#include "app/game_palette.h"
#include "app/path.h"
#include "settings/rules/prj_page_rules.h"
#include "data/project_data.h"
#include "data/project_paths.h"
#include "editor/main_wnd.h"
#include "framework/wnd_list.h"
#include "settings/bmp_convert_dlg.h"
#include "settings/prj_option_wnd.h"
#include "stage_editor/engine/view_rules.h"
#include "stage_editor/stage_edit_wnd.h"
#include "support/bmp_builder.h"
#include "support/forwarding_fs.h"
#include "support/win32/dialog_driver.h"
#include "support/win32/main_window.h"
#include "support/win32/win_test.h"

namespace {

// Drives the project options sheet. Open sends the stage window's menu command, and Page selects a
// zero-based tab: page 0 holds the game path, backup and default-entry controls, and page 1 holds
// the inherit checks. Results are compared through bytes written by cPrjOption::SaveFile.
class ProjectOptions : public cEditorWindowsTest {
protected:
    void SetUp() override
    {
        cEditorWindowsTest::SetUp();
        FileSystem().MakeFolder("data");
        // Resets to defaults and writes them at once, so m_Original is a file the sheet has not
        // touched. Tests compare against it to prove that an edit was not saved.
        g_PrjOption = cPrjOption();
        ASSERT_TRUE(g_PrjOption.SaveFile(g_strPath[kPathPrjOption]));
        m_Original = FileBytes();
    }
    void TearDown() override
    {
        if (Wnd()) Finish(PSBTN_CANCEL);
        // A fatal error raised anywhere in the test fails it here, even when the test's own checks
        // passed.
        EXPECT_FALSE(IsFatalError());
        cEditorWindowsTest::TearDown();
    }
    void Open()
    {
        SendMessageA(StageWnd()->GetHwnd(), WM_COMMAND, kCmdProjectOptions, 0);
        ASSERT_TRUE(Wnd() && Sheet());
        Pump(30);
    }
    static cPrjOptionWnd* Wnd() { return static_cast<cPrjOptionWnd*>(StageWnd()->m_lpPrjOptionWnd); }
    static HWND Sheet() { return Wnd()->GetSheetHwnd(); }
    static HWND Page(int n)
    {
        // Unlike the system settings fixture, n goes straight through as a zero-based index.
        SendMessageA(Sheet(), PSM_SETCURSEL, static_cast<WPARAM>(n), 0);
        Pump(10);
        return reinterpret_cast<HWND>(SendMessageA(Sheet(), PSM_GETCURRENTPAGEHWND, 0, 0));
    }
    static void Apply()
    {
        SendMessageA(Sheet(), PSM_APPLY, 0, 0);
        Pump(10);
    }
    static void Finish(int nButton)
    {
        SendMessageA(Sheet(), PSM_PRESSBUTTON, static_cast<WPARAM>(nButton), 0);
        // Same wait as for the system sheet: at most 500 rounds of 10 pumps, ending once the stage
        // window's pointer is cleared.
        for (int i = 0; i < 500 && StageWnd()->m_lpPrjOptionWnd; ++i) {
            PostMessageA(StageWnd()->GetHwnd(), WM_NULL, 0, 0);
            Pump(10);
        }
    }
    static void Click(HWND hPage, int nId) { SendMessageA(GetDlgItem(hPage, nId), BM_CLICK, 0, 0); }
    static void Choose(HWND hPage, int nId, int nPos)
    {
        SendDlgItemMessageA(hPage, nId, CB_SETCURSEL, static_cast<WPARAM>(nPos), 0);
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(hPage, nId)));
    }
    static std::vector<u8> FileBytes() { return ReadFileBytes(g_strPath[kPathPrjOption]); }
    static std::vector<u8> WriterBytes(const cPrjOption& o)
    {
        EXPECT_TRUE(o.SaveFile(std::string("expected.dat")));
        return ReadFileBytes("expected.dat");
    }
    // Bytes of the default options file written in SetUp.
    std::vector<u8> m_Original;
};

TEST_F(ProjectOptions, EachInheritCheckFlipsItsOwnFlag)
{
    Open();
    HWND hPage = Page(1);
    ASSERT_TRUE(hPage);
    cPrjOption expected = g_PrjOption;
    // Walks every type, set and flag; the number of flags depends on the type through
    // kPrjInheritFlags[t].
    for (size_t t = 0; t < kPrjInheritTypes; ++t)
        for (size_t s = 0; s < kPrjInheritSets; ++s)
            for (size_t f = 0; f < kPrjInheritFlags[t]; ++f) {
                // The id table is laid out by type, then set, and the flags of one group run
                // consecutively from PrjInheritCheckAt(t, s). The option array is indexed the
                // other way round: set first, then type, then flag.
                const u16 wId = g_awPrjInheritCheck[PrjInheritCheckAt(t, s) + f];
                Click(hPage, wId);
                Apply();
                u8& byFlag = expected.m_vDefInheritCheck[s][t][f];
                byFlag = byFlag ? 0 : 1;
                // The whole object is compared after each click, so a check that also changed
                // another flag fails at that check.
                ASSERT_TRUE(g_PrjOption == expected) << "check " << wId << ": type " << t << ", set " << s
                                                     << ", flag " << f;
            }
    // Once every flag has flipped, the file must equal the writer's bytes for the accumulated
    // object.
    EXPECT_FILE_BYTES(WriterBytes(expected), FileBytes());
}

TEST_F(ProjectOptions, TableOfEditsOnBothPages)
{
    struct cCase {
        const char* lpName;
        int nPage;
        std::function<void(HWND)> edit;
        std::function<void(cPrjOption&)> expect;
    };
    // Rows run in order, and each expectation builds on the earlier rows, so choice 1 then choice
    // 0 on control 1256 leaves that kind at 0. For "ステージ→配置", index 1 stores 2, whereas for
    // "コモン→配置" index 1 stores 1. An interval of 1500 is clamped to 999, while 0 and 37 are stored
    // as typed.
    const std::vector<cCase> cases = {
        {"ステージ→配置 choice 1 stores 2", 1, [](HWND h) { Choose(h, 1256, 1); },
         [](cPrjOption& o) { o.m_adwDefInheritKind[2][0] = 2; }},
        {"and choice 0 stores 0", 1, [](HWND h) { Choose(h, 1256, 0); },
         [](cPrjOption& o) { o.m_adwDefInheritKind[2][0] = 0; }},
        {"コモン→配置 of items stores 1", 1, [](HWND h) { Choose(h, 1306, 1); },
         [](cPrjOption& o) { o.m_adwDefInheritKind[1][2] = 1; }},
        {"a path", 0, [](HWND h) { SetDlgItemTextA(h, kIdcPrjGameFile, "..\\外\\game.exe"); },
         [](cPrjOption& o) { o.m_strGameFile = "..\\外\\game.exe"; }},
        {"old stage files deleted", 0, [](HWND h) { Choose(h, kIdcPrjOldStage, 2); },
         [](cPrjOption& o) { o.m_dwOldStageFiles = 2; }},
        {"interval above 999", 0, [](HWND h) { SetDlgItemTextA(h, kIdcPrjBackupHours, "1500"); },
         [](cPrjOption& o) { o.m_dwBackupInterval = 999; }},
        {"interval 0", 0, [](HWND h) { SetDlgItemTextA(h, kIdcPrjBackupHours, "0"); },
         [](cPrjOption& o) { o.m_dwBackupInterval = 0; }},
        {"interval 37", 0, [](HWND h) { SetDlgItemTextA(h, kIdcPrjBackupHours, "37"); },
         [](cPrjOption& o) { o.m_dwBackupInterval = 37; }},
    };
    Open();
    cPrjOption expected = g_PrjOption;
    for (const cCase& c : cases) {
        SCOPED_TRACE(c.lpName);
        c.edit(Page(c.nPage));
        // Lets the page handle the change notification before Apply reads it.
        Pump(10);
        Apply();
        c.expect(expected);
        // Both memory and file are checked after each row, not only at the end.
        EXPECT_TRUE(g_PrjOption == expected);
        EXPECT_FILE_BYTES(WriterBytes(expected), FileBytes());
    }
}

TEST_F(ProjectOptions, FindGameDisablesThePathKeepingItsTextAndBackupEnablesTheInterval)
{
    // Find-game off leaves the path editable, and backup off disables the interval edit; the first
    // checks below confirm this starting state.
    g_PrjOption.m_dwFindGame = 0;
    g_PrjOption.m_strGameFile = "game.exe";
    g_PrjOption.m_dwBackupOn = 0;
    Open();
    HWND hPage = Page(0);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hPage, kIdcPrjGameFile)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage, kIdcPrjBackupHours)));
    // Clicking the two checks swaps both states: the path is disabled but keeps "game.exe", and
    // the interval becomes editable.
    Click(hPage, kIdcPrjFindGame);
    Click(hPage, kIdcPrjBackupOn);
    Pump(10);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage, kIdcPrjGameFile)));
    EXPECT_EQ(DlgItemText(hPage, kIdcPrjGameFile), "game.exe");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hPage, kIdcPrjBackupHours)));
    Apply();
    EXPECT_EQ(g_PrjOption.m_dwFindGame, 1u);
    // The disabled path's text is still stored on Apply.
    EXPECT_EQ(g_PrjOption.m_strGameFile, "game.exe");
    EXPECT_EQ(g_PrjOption.m_dwBackupOn, 1u);
}

TEST_F(ProjectOptions, DefaultEntriesReachTheFileOnlyWithApplyAndCancelPutsMemoryBack)
{
    Open();
    // Snapshot taken after Open, from which expected collects the three new names.
    const cPrjOption opened = g_PrjOption;
    struct cCase {
        u16 wButton;
        const char* lpTitle;
        std::function<std::string&(cPrjOption&)> name;
    };
    // Each row names the page 0 button that opens a default data window and that window's title.
    // Its accessor returns a reference to the name field it edits, so one function serves both
    // expected and g_PrjOption.
    const cCase cases[] = {
        {kIdcPrjDefBlock, "ブロックデータ", [](cPrjOption& o) -> std::string& { return o.m_DefBlock.m_strName; }},
        {kIdcPrjDefChara, "キャラデータ", [](cPrjOption& o) -> std::string& { return o.m_DefChara.m_strName; }},
        {kIdcPrjDefItem, "アイテムデータ", [](cPrjOption& o) -> std::string& { return o.m_DefItem.m_strName; }},
    };
    cPrjOption expected = opened;
    for (const cCase& c : cases) {
        SCOPED_TRACE(c.lpTitle);
        HWND hPage = Page(0);
        Click(hPage, c.wButton);
        HWND hData = nullptr;
        // Pump with a predicate stops early once it returns true; the assignment inside records
        // the window found.
        Pump(2000, [&] { return (hData = FindThreadWindow(c.lpTitle)) != nullptr; });
        ASSERT_TRUE(hData);
        // While the data window is open, the sheet must be disabled.
        EXPECT_FALSE(IsWindowEnabled(Sheet())) << "the sheet waits for the data window";
        HWND hDataPage = reinterpret_cast<HWND>(SendMessageA(hData, PSM_GETCURRENTPAGEHWND, 0, 0));
        // Control 1002 on the data window's current page takes the new name; the checks below show
        // it ends up in the name field.
        SetDlgItemTextA(hDataPage, 1002, "新しい既定");
        Pump(10);
        SendMessageA(hData, PSM_PRESSBUTTON, PSBTN_OK, 0);
        // A loaded machine can take seconds to close the window and give the
        // sheet back.
        Pump(10000, [&] { return !IsWindow(hData) && IsWindowEnabled(Sheet()); });
        EXPECT_TRUE(IsWindowEnabled(Sheet()));
        c.name(expected) = "新しい既定";
        // The data window's OK writes the name into g_PrjOption at once, yet the file keeps its
        // SetUp bytes.
        EXPECT_EQ(c.name(g_PrjOption), "新しい既定");
        EXPECT_EQ(FileBytes(), m_Original) << "not saved before Apply";
    }
    // A single Apply writes all three names.
    Apply();
    EXPECT_FILE_BYTES(WriterBytes(expected), FileBytes());

    // Further edits cancelled: memory back as applied, the file too.
    const std::vector<u8> applied = FileBytes();
    // Toggles the first inherit check and renames the chara entry again; Cancel must undo both.
    Click(Page(1), g_awPrjInheritCheck[0]);
    Click(Page(0), kIdcPrjDefChara);
    HWND hData = nullptr;
    Pump(2000, [&] { return (hData = FindThreadWindow("キャラデータ")) != nullptr; });
    ASSERT_TRUE(hData);
    SetDlgItemTextA(reinterpret_cast<HWND>(SendMessageA(hData, PSM_GETCURRENTPAGEHWND, 0, 0)), 1002, "消える");
    SendMessageA(hData, PSM_PRESSBUTTON, PSBTN_OK, 0);
    Pump(2000, [&] { return !IsWindow(hData); });
    // The data window's OK has reached memory before the Cancel.
    EXPECT_EQ(g_PrjOption.m_DefChara.m_strName, "消える");
    Finish(PSBTN_CANCEL);
    EXPECT_FALSE(Wnd());
    // Cancel restores the name from the last Apply, not the one from before Open.
    EXPECT_EQ(g_PrjOption.m_DefChara.m_strName, "新しい既定");
    // After Cancel, memory serialises to exactly the applied bytes, so the inherit check is back
    // as well.
    EXPECT_FILE_BYTES(applied, WriterBytes(g_PrjOption));
    EXPECT_EQ(FileBytes(), applied);
    EXPECT_TRUE(IsWindowVisible(StageWnd()->GetHwnd())) << "the stage window is shown again";
    EXPECT_TRUE(IsWindowEnabled(StageWnd()->GetHwnd()));
}

// A file system whose writes of data\PrjOption.dat's temporary file fail.
class cFailingWrites : public cForwardingFs {
public:
    FILE* Open(const std::string& strPath, const char* lpMode) override
    {
        // A write open of any path containing "PrjOption" is opened with the caller's mode, which
        // creates or truncates it, then closed and reopened read-only. The caller gets a valid
        // stream whose writes fail.
        if (strPath.find("PrjOption") != std::string::npos && lpMode[0] == 'w') {
            FILE* fp = m_Real.Open(strPath, lpMode);
            if (fp) fclose(fp);
            return m_Real.Open(strPath, "rb");
        }
        // Every other open goes straight to m_Real.
        return m_Real.Open(strPath, lpMode);
    }
};

TEST_F(ProjectOptions, AFailedSaveIsToldAndTheSheetStays)
{
    Open();
    SetDlgItemTextA(Page(0), kIdcPrjGameFile, "失敗.exe");
    Pump(10);
    cFailingWrites fs;
    cInstalledFs installed(fs);
    // The failing file system is swapped in only for this Apply.
    Apply();
    installed.Remove();
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    EXPECT_EQ(FakeHost().m_Messages[0].strText,
              std::string(g_strPath[kPathPrjOption]) + " の保存に失敗しました！\nファイルを書き込めませんでした。（ディスクの空きと、フォルダへの書き込みが許可されているかを確かめて下さい）");
    // The options file keeps the bytes from SetUp, so the failed save left it untouched.
    EXPECT_EQ(FileBytes(), m_Original);
    EXPECT_TRUE(IsWindow(Sheet()));
}

// An HDROP of the paths (absolute), as the shell hands it over.
HDROP MakeDrop(const std::vector<std::string>& paths)
{
    // Starts at 1 for the extra NUL that ends the list, and each path adds its length plus its own
    // NUL. For example, "C:\a" and "C:\bc" give 1 + 5 + 6 = 12 bytes after the header.
    size_t nChars = 1;
    for (const std::string& s : paths) nChars += s.size() + 1;
    // GHND zero-fills the block, so the closing NUL after the last path is already in place and
    // the copy loop need not write it.
    HGLOBAL hMem = GlobalAlloc(GHND, sizeof(DROPFILES) + nChars);
    auto* lpDrop = static_cast<DROPFILES*>(GlobalLock(hMem));
    // pFiles is the offset from the start of the block to the first path, right after the header.
    // fWide FALSE marks the paths as ANSI.
    lpDrop->pFiles = sizeof(DROPFILES);
    lpDrop->fWide = FALSE;
    char* lpAt = reinterpret_cast<char*>(lpDrop) + sizeof(DROPFILES);
    for (const std::string& s : paths) {
        memcpy(lpAt, s.c_str(), s.size() + 1);
        lpAt += s.size() + 1;
    }
    GlobalUnlock(hMem);
    return static_cast<HDROP>(hMem);
}

// Adds nothing to the base fixture; each test opens the tool through the stage window's command
// and drives it with a modal driver.
class BmpTool : public cEditorWindowsTest {};

TEST_F(BmpTool, DroppedFoldersGiveTheirBmpFilesAndDroppedFilesTheirOwn)
{
    FileSystem().MakeFolder("bmp");
    FileSystem().MakeFolder("bmp\\in");
    FileSystem().MakeFolder("bmp\\in\\sub");
    // Each file gets a single byte, since only the names and locations matter here.
    for (const char* lpName : {"bmp\\in\\a.bmp", "bmp\\in\\X.BMP", "bmp\\in\\note.txt", "bmp\\in\\sub\\c.bmp",
                               "bmp\\one.bmp", "bmp\\Two.BMP"})
        ASSERT_TRUE(WriteFileBytes(lpName, {1}));
    std::string strOutside = m_strFolder;
    RemoveFileName(strOutside);
    strOutside += TempName();
    ASSERT_TRUE(CreateDirectoryA(strOutside.c_str(), nullptr));
    std::string strOutsideFile = strOutside + "\\far.bmp";
    ASSERT_TRUE(WriteFileBytes(strOutsideFile, {1}));
    std::string strFolder = m_strFolder;

    std::vector<std::string> rows;
    cModalDriver driver("ビットマップ変換ツール", [&](HWND hDlg) {
        // The drop mixes a folder, two files inside the project and a file outside it, all as
        // absolute paths.
        SendMessageA(hDlg, WM_DROPFILES,
                     reinterpret_cast<WPARAM>(MakeDrop({strFolder + "\\bmp\\in", strFolder + "\\bmp\\one.bmp",
                                                        strFolder + "\\bmp\\Two.BMP", strOutsideFile})),
                     0);
        // Rows are read from list box 1328 inside the callback, while the dialog is still open.
        const int nRows = static_cast<int>(SendDlgItemMessageA(hDlg, 1328, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < nRows; ++i) {
            char szRow[300] = "";
            SendDlgItemMessageA(hDlg, 1328, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(szRow));
            rows.push_back(szRow);
        }
        HoldForScreenshot(hDlg);
        // Button 1000 closes the tool, so the command sent below can return.
        ClickButton(hDlg, 1000);
    });
    // The command returns only after the tool closes, so driver.Ran and rows are ready on the next
    // line.
    SendMessageA(StageWnd()->GetHwnd(), WM_COMMAND, kCmdBitmapTool, 0);
    EXPECT_TRUE(driver.Ran());
    // Files in the folder and files dropped must end in "bmp" exactly (not
    // in sub-folders); the path outside the project climbs out of it, and
    // every row opens.
    std::string strFar = strOutsideFile;
    ASSERT_TRUE(MakeRelativePath(strFar, 1));
    // From the folder only a.bmp qualifies, leaving out X.BMP, note.txt and sub\c.bmp. Of the
    // dropped files Two.BMP is left out too, while one.bmp and the outside file are kept.
    EXPECT_EQ(rows, (std::vector<std::string>{"bmp\\in\\a.bmp", "bmp\\one.bmp", strFar}));
    EXPECT_EQ(strFar.compare(0, 3, "..\\"), 0) << strFar;
    // Each row is a relative path that resolves from the current folder.
    for (const std::string& strRow : rows) EXPECT_TRUE(FileSystem().Exists(strRow)) << strRow;
    // The outside folder is not under the project folder, so it is removed here by hand.
    DeleteFileA(strOutsideFile.c_str());
    RemoveDirectoryA(strOutside.c_str());
}

// The tool run on the dropped paths; "変換！！" pressed, then closed. With
// bOverInput, "入力と同じ（※上書きする）" is checked for the run (the tool's
// settings last until the program ends: it is unchecked again).
std::vector<std::string> ConvertDropped(const std::vector<std::string>& paths, bool bOverInput = false)
{
    cModalDriver driver("ビットマップ変換ツール", [&](HWND hDlg) {
        HWND hOverInput = GetDlgItem(hDlg, 1331);
        // With bOverInput, check 1331 is clicked before the drop and again after the conversion,
        // so the setting is as before for later runs.
        if (bOverInput) SendMessageA(hOverInput, BM_CLICK, 0, 0);
        SendMessageA(hDlg, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths)), 0);
        // Button 1007 is pressed through WM_COMMAND with BN_CLICKED, the form a real click gives.
        // The send returns after the conversion and its messages.
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(1007, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hDlg, 1007)));
        if (bOverInput) SendMessageA(hOverInput, BM_CLICK, 0, 0);
        ClickButton(hDlg, 1000);
    });
    SendMessageA(StageWnd()->GetHwnd(), WM_COMMAND, kCmdBitmapTool, 0);
    EXPECT_TRUE(driver.Ran());
    std::vector<std::string> texts;
    // Collects every message shown so far, in order.
    for (const auto& m : FakeHost().m_Messages) texts.push_back(m.strText);
    return texts;
}

TEST_F(BmpTool, OneOutputFileTakesOnlyTheFirstInputAndTheEndTellsWhatFailed)
{
    // A 2×1 eight-bit image; the second file gets the pixels swapped so the two inputs differ.
    cTestBmp bmp;
    bmp.nBits = 8;
    bmp.nWidth = 2;
    bmp.nHeight = 1;
    bmp.pixels = {0, 255};
    for (const char* lpFolder : {"bmp", "bmp\\a", "bmp\\b", "out"}) FileSystem().MakeFolder(lpFolder);
    ASSERT_TRUE(WriteFileBytes("bmp\\a\\same.bmp", BuildBmp(bmp)));
    bmp.pixels = {255, 0};
    ASSERT_TRUE(WriteFileBytes("bmp\\b\\same.bmp", BuildBmp(bmp)));
    const std::vector<u8> second = ReadFileBytes("bmp\\b\\same.bmp");
    // Only "BM" and one zero byte: a header too short to load.
    ASSERT_TRUE(WriteFileBytes("bmp\\bad.bmp", {'B', 'M', 0}));
    // Outputs go to out, so a\same.bmp and b\same.bmp both map to out\same.bmp.
    g_EditConfig.m_strConverterFolder = "out";
    const std::string strAt = m_strFolder + "\\";
    const std::vector<std::string> texts =
        ConvertDropped({strAt + "bmp\\a\\same.bmp", strAt + "bmp\\b\\same.bmp", strAt + "bmp\\bad.bmp"});
    // The expected messages come in order: the clash report naming the skipped second input, then
    // the load failure, then the summary of 1 converted out of 3 with the two that were not.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "bmp\\a\\same.bmp と bmp\\b\\same.bmp は同じファイル out\\same.bmp に出力されるため、"
                         "bmp\\b\\same.bmp は変換しません。",
                         "bmp\\bad.bmp のロードに失敗！",
                         "変換完了！\n3 個中 1 個のファイルを変換しました。\n変換できなかったファイル:\nbmp\\b\\same.bmp\n"
                         "bmp\\bad.bmp",
                     }));
    std::vector<u8> expected;
    const cConvertPalettes palettes = {MatchingPaletteColors(), GamePaletteColors()};
    // The expected output is the converter's result for the first input alone, using the same two
    // palettes and an empty third argument.
    ASSERT_EQ(kBmpOk, ConvertBmpBytes(ReadFileBytes("bmp\\a\\same.bmp"), palettes, {}, expected));
    EXPECT_FILE_BYTES(expected, ReadFileBytes("out\\same.bmp")) << "the first input's output";
    // The skipped input is left as it was.
    EXPECT_EQ(second, ReadFileBytes("bmp\\b\\same.bmp"));
    // The input that failed to load produced no output.
    EXPECT_FALSE(FileSystem().Exists("out\\bad.bmp"));
}

// Converted over themselves, three spellings of one file are one output:
// only the first is converted, once.
TEST_F(BmpTool, SpellingsOfOneFileAreOneOutput)
{
    for (const char* lpFolder : {"bmp", "bmp\\in"}) FileSystem().MakeFolder(lpFolder);
    cTestBmp bmp;
    bmp.nBits = 8;
    bmp.nWidth = 2;
    bmp.nHeight = 1;
    bmp.pixels = {0, 255};
    ASSERT_TRUE(WriteFileBytes("bmp\\one.bmp", BuildBmp(bmp)));
    std::vector<u8> expected;
    const cConvertPalettes palettes = {MatchingPaletteColors(), GamePaletteColors()};
    ASSERT_EQ(kBmpOk, ConvertBmpBytes(ReadFileBytes("bmp\\one.bmp"), palettes, {}, expected));
    const std::string strAt = m_strFolder + "\\";
    const std::vector<std::string> texts =
        ConvertDropped({strAt + "bmp\\one.bmp", strAt + "bmp\\.\\one.bmp", strAt + "bmp\\in\\..\\One.bmp"}, true);
    // Each clash message names the later spelling as the shared output, and the summary lists both
    // later spellings as not converted.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "bmp\\one.bmp と bmp\\.\\one.bmp は同じファイル bmp\\.\\one.bmp に出力されるため、"
                         "bmp\\.\\one.bmp は変換しません。",
                         "bmp\\one.bmp と bmp\\in\\..\\One.bmp は同じファイル bmp\\in\\..\\One.bmp に出力されるため、"
                         "bmp\\in\\..\\One.bmp は変換しません。",
                         "変換完了！\n3 個中 1 個のファイルを変換しました。\n変換できなかったファイル:\nbmp\\.\\one.bmp\n"
                         "bmp\\in\\..\\One.bmp",
                     }));
    // The file equals one conversion of its original bytes, computed before the tool ran.
    EXPECT_FILE_BYTES(expected, ReadFileBytes("bmp\\one.bmp")) << "converted once";
}

TEST_F(BmpTool, AnEmptyOutputFolderIsRefused)
{
    FileSystem().MakeFolder("bmp");
    cTestBmp bmp;
    bmp.nBits = 8;
    bmp.nWidth = 1;
    bmp.nHeight = 1;
    bmp.pixels = {3};
    ASSERT_TRUE(WriteFileBytes("bmp\\one.bmp", BuildBmp(bmp)));
    // An empty converter folder must stop the run with a single message before any file is
    // processed.
    g_EditConfig.m_strConverterFolder.clear();
    EXPECT_EQ(ConvertDropped({m_strFolder + "\\bmp\\one.bmp"}),
              (std::vector<std::string>{"出力先のパスを指定してください。"}));
    // With an empty folder the output path would start at the root, and no file may appear there.
    EXPECT_FALSE(FileSystem().Exists("\\one.bmp"));
}

}  // namespace
