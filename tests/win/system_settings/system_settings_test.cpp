// The system settings window in this process, opened from the stage editor
// window's menu: Apply after opening writes the loaded object as the core
// writes it; a table of edits on every page; each compatibility check flips
// its own flag; Cancel and the close box restore memory and leave the file;
// the option description dialog; a failed write; the sound buttons; and many
// open-apply-close cycles.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "settings/rules/system_page_rules.h"
#include "app/win32/sound.h"
#include "data/project_data.h"
#include "data/project_paths.h"
#include "editor/main_wnd.h"
#include "framework/wnd_list.h"
#include "settings/system_pages.h"
#include "settings/system_wnd.h"
#include "stage_editor/engine/view_rules.h"
#include "stage_editor/stage_edit_wnd.h"
#include "support/forwarding_fs.h"
#include "support/win32/dialog_driver.h"
#include "support/win32/main_window.h"
#include "support/win32/win_test.h"

namespace {

// Control id of the property sheet's Apply Now button. ApplyEnabled looks it up on the sheet
// window itself, not on a page.
constexpr int kIdApplyNow = 0x3021;

// Drives the system settings sheet through real window messages. Open sends the stage window's
// menu command, Page switches tabs, and Apply and Finish press sheet buttons. FileBytes and
// WriterBytes compare the saved file with the core writer's bytes for an expected object.
class SystemSettings : public cEditorWindowsTest {
protected:
    void SetUp() override
    {
        cEditorWindowsTest::SetUp();
        // The system file path lies under data, so the folder must exist before any Apply writes
        // it.
        FileSystem().MakeFolder("data");
        // Each test starts from a default-constructed global, so edits in one test never leak into
        // the expected objects of the next.
        g_System = cSystem();
    }
    void TearDown() override
    {
        // A sheet left open by a failed assertion is cancelled here, so the stage window no longer
        // holds it when the base teardown runs.
        if (Wnd()) Finish(PSBTN_CANCEL);
        cEditorWindowsTest::TearDown();
    }
    // "システム(&S)" from the stage window's menu.
    void Open()
    {
        SendMessageA(StageWnd()->GetHwnd(), WM_COMMAND, kCmdSystem, 0);
        ASSERT_TRUE(Wnd() && Sheet());
        // Gives the sheet time to create and fill its first page before tests read its controls.
        Pump(30);
    }
    // The stage window owns this pointer. It becomes null once the registry deletes the settings
    // window, which is what Finish and the tests wait for.
    static cSystemWnd* Wnd() { return static_cast<cSystemWnd*>(StageWnd()->m_lpSystemWnd); }
    static HWND Sheet() { return Wnd()->GetSheetHwnd(); }
    // Page n (1 to 10) made current.
    static HWND Page(int n)
    {
        // PSM_SETCURSEL takes a zero-based index, hence n - 1, so Page(1) selects the first tab.
        // Selecting a page is what makes it shown, and the first test depends on page 2 staying
        // unselected.
        SendMessageA(Sheet(), PSM_SETCURSEL, static_cast<WPARAM>(n - 1), 0);
        Pump(10);
        // Returns whichever page is current after the switch; if the switch did not happen, this
        // is still the previous page.
        return reinterpret_cast<HWND>(SendMessageA(Sheet(), PSM_GETCURRENTPAGEHWND, 0, 0));
    }
    static void Apply()
    {
        // PSM_APPLY notifies the pages as the Apply button would. The pump lets the save finish
        // before the file is read.
        SendMessageA(Sheet(), PSM_APPLY, 0, 0);
        Pump(10);
    }
    // OK or Cancel; the registry deletes the window when its sheet is done.
    static void Finish(int nButton)
    {
        // The loop ends as soon as the stage window's pointer is cleared, after at most 500 rounds
        // of 10 pumps. A non-null pointer afterwards means the sheet never finished.
        SendMessageA(Sheet(), PSM_PRESSBUTTON, static_cast<WPARAM>(nButton), 0);
        // A loaded machine can take seconds to finish the sheet.
        for (int i = 0; i < 500 && StageWnd()->m_lpSystemWnd; ++i) {
            // WM_NULL does nothing itself. Posting it puts a message in the stage window's queue
            // each round, so Pump always has something to dispatch.
            PostMessageA(StageWnd()->GetHwnd(), WM_NULL, 0, 0);
            Pump(10);
        }
    }
    // BM_CLICK goes through the button's own click handling, so a check box toggles and its page
    // gets the same notification a mouse click gives.
    static void Click(HWND hPage, int nId) { SendMessageA(GetDlgItem(hPage, nId), BM_CLICK, 0, 0); }
    static void SoundOn()
    {
        // Readies the sound device so the play buttons reach it. The one element opened names a
        // wave file that is not on disk.
        Mci().Init();
        const char* const kElements[] = {"wave\\missing.wav", nullptr};
        Mci().Open("waveaudio", kElements);
    }
    // Setting an edit's text raises its change notification, so the page treats the text as typed.
    static void Type(HWND hPage, int nId, const char* lpText) { SetDlgItemTextA(hPage, nId, lpText); }
    static void Choose(HWND hPage, int nId, int nPos)
    {
        // CB_SETCURSEL alone sends no notification, so CBN_SELCHANGE is sent by hand in the form
        // the page receives from the combo box.
        SendDlgItemMessageA(hPage, nId, CB_SETCURSEL, static_cast<WPARAM>(nPos), 0);
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(hPage, nId)));
    }
    static std::vector<u8> FileBytes() { return ReadFileBytes(g_strPath[kPathSystem]); }
    // The core writer's bytes of the object.
    static std::vector<u8> WriterBytes(const cSystem& system)
    {
        // Saving a copy through cSystem::SaveFile gives the exact bytes the core writes for that
        // object, so byte comparisons never depend on knowing the file format.
        EXPECT_TRUE(system.SaveFile(std::string("expected.dat")));
        return ReadFileBytes("expected.dat");
    }
    // The Apply button's enabled state is how the sheet shows that a page has reported a change.
    static bool ApplyEnabled() { return IsWindowEnabled(GetDlgItem(Sheet(), kIdApplyNow)) != 0; }
    static std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        // Gathers only the text of each message shown through the fake host since it was last
        // cleared.
        for (const auto& m : FakeHost().m_Messages) texts.push_back(m.strText);
        return texts;
    }
};

// Fields of every page away from their defaults, among them a font index
// beyond the table and a combination page 2 would change when shown.
void SetNonDefaults(cSystem& s)
{
    s.m_strTitle = "テストゲーム";
    // Index 130 lies past the end of the font table, so page 1 shows no selection, yet the field
    // must survive Apply unchanged.
    s.m_dwFont = 130;
    s.m_vInitialLives = {7, 8, 9, 50};
    s.m_vInfiniteLives = {0, 1, 0, 1};
    s.m_vRanking[1].m_bOn = 1;
    s.m_vRanking[2].m_vItem[3] = 1;
    // Shared lives off together with map-at-death on is the combination that page 2 corrects once
    // shown, as the first test's last step checks.
    s.m_bStoryLivesShared = 0;
    s.m_bStoryMapAtDeath = 1;
    s.m_vStockTarget[4] = 1;
    s.m_vSoundEffect[3] = "wave\\err.wav";
    s.m_vScreenBgm[2] = 5;
    s.m_vStatusItem[4].m_strLabel = "残機";
    s.m_vGameText[38] = "名前↑";
    s.m_vIniDefault[8].m_strText = "data\\stg4\\op.stg4_950";
    s.m_adwCompat[30] = 1;
    s.m_bCompatGiantFlyPos = 1;
    s.m_dwD3DFullScreenBpp = 1;
    s.m_bShowOptionHelp = 1;
}

// Counts the files opened for writing the system file.
class cCountingFs : public cForwardingFs {
public:
    FILE* Open(const std::string& s, const char* m) override
    {
        // Only opens whose path contains "System" and whose mode starts with 'w' are counted.
        // Reads and other files pass through uncounted.
        if (s.find("System") != std::string::npos && m[0] == 'w') ++m_nSystemWrites;
        return cForwardingFs::Open(s, m);
    }
    // Number of write opens seen while this file system is installed.
    int m_nSystemWrites = 0;
};

TEST_F(SystemSettings, ApplyAfterOpeningWritesTheLoadedObject)
{
    SetNonDefaults(g_System);
    // The copy is taken before Open, so the expected bytes come from the object as loaded, not as
    // the sheet leaves it.
    const cSystem loaded = g_System;
    Open();
    EXPECT_EQ(WindowText(Sheet()), "システムの設定");
    EXPECT_FALSE(IsWindowVisible(StageWnd()->GetHwnd())) << "the stage window hides";
    HWND hGeneral = Page(1);
    EXPECT_EQ(DlgItemText(hGeneral, kIdcSysTitle), "テストゲーム");
    // CB_GETCURSEL returns -1 when nothing is selected, which is how an out-of-table index shows.
    EXPECT_EQ(SendDlgItemMessageA(hGeneral, kIdcSysFont, CB_GETCURSEL, 0, 0), -1) << "index 130 shows no face";
    auto* lpGeneral = dynamic_cast<cSysPageGeneral*>(Wnd()->Page(0));
    ASSERT_TRUE(lpGeneral);
    EXPECT_EQ(lpGeneral->SampleFace(), 60) << "the sample in the default face";
    Apply();
    // Apply straight after opening must change nothing: the written bytes equal the writer's bytes
    // for the loaded object.
    EXPECT_FILE_BYTES(WriterBytes(loaded), FileBytes());
    EXPECT_EQ(g_System.m_dwFont, 130u) << "the field kept";
    EXPECT_EQ(g_System.m_bStoryMapAtDeath, 1u) << "page 2 was never shown";

    // Selecting pages 3 to 10 makes each one shown, so the next Apply passes through every page
    // except page 2.
    for (int n = 3; n <= 10; ++n) Page(n);
    cCountingFs fs;
    // The counting file system is installed only around this Apply and removed before the checks,
    // so the SaveFile inside WriterBytes is not counted.
    cInstalledFs installed(fs);
    Apply();
    installed.Remove();
    EXPECT_EQ(fs.m_nSystemWrites, 1) << "one save although pages 1 and 7 to 10 get the Apply";
    EXPECT_FILE_BYTES(WriterBytes(loaded), FileBytes()) << "shown pages write back what they show";
    // These page 4 edits are read-only, so nothing typed there could reach the file.
    for (u16 wId : {1028, 1029, 1030, 1033, 1034, 1035})
        EXPECT_TRUE(GetWindowLongA(GetDlgItem(Page(4), wId), GWL_STYLE) & ES_READONLY) << wId << " is not stored";

    // Page 2 shown: shared lives off unchecks "back to the map at death"
    // and the lives on the map.
    Page(2);
    Apply();
    // The only difference from the loaded object is page 2's correction: both fields are cleared
    // and every other byte stays as before.
    cSystem expected = loaded;
    expected.m_bStoryMapAtDeath = 0;
    expected.m_bStoryMapLives = 0;
    EXPECT_FILE_BYTES(WriterBytes(expected), FileBytes());
    // OK closes the sheet, and the stage window hidden by Open is shown again.
    Finish(PSBTN_OK);
    EXPECT_FALSE(Wnd());
    EXPECT_TRUE(IsWindowVisible(StageWnd()->GetHwnd())) << "the stage window is back";
}

// One row of the edit table: the page and control, the action, and the change to make in the
// expected object. lpText is read only for kType, and nPos only for kChoose.
struct cEdit {
    const char* lpName;
    int nPage;
    enum { kType, kClick, kChoose } eAction;
    int nId;
    const char* lpText;  // typed
    int nPos;            // chosen
    std::function<void(cSystem&)> change;
};

TEST_F(SystemSettings, EditsReachTheFileAsTheCoreWritesThem)
{
    // Toggles a flag so that 0 becomes 1 and any non-zero value becomes 0. flipByte does the same
    // for u8 fields.
    auto flip = [](u32& dw) { dw = dw ? 0 : 1; };
    auto flipByte = [](u8& by) { by = by ? 0 : 1; };
    // The over-range rows show clamping: typing 1000000 for the score stores 999999, 300 for a
    // colour stores 255, and 150 for a numeric default stores 99.
    const std::vector<cEdit> edits = {
        {"title", 1, cEdit::kType, 1317, "新しいゲーム", 0, [](cSystem& s) { s.m_strTitle = "新しいゲーム"; }},
        {"score over range", 1, cEdit::kType, 1327, "1000000", 0, [](cSystem& s) { s.m_dwScorePerUp = 999999; }},
        {"uniform spacing", 1, cEdit::kClick, 1349, nullptr, 0, [&](cSystem& s) { flip(s.m_bUniformSpacing); }},
        {"drawing type", 1, cEdit::kChoose, 1455, nullptr, 1, [](cSystem& s) { s.m_dwCharaDrawType = 1; }},
        {"challenge lives", 2, cEdit::kType, 1330, "12", 0, [](cSystem& s) { s.m_vInitialLives[1] = 12; }},
        {"free ∞", 2, cEdit::kClick, 1344, nullptr, 0, [&](cSystem& s) { flip(s.m_vInfiniteLives[2]); }},
        {"free ranking item", 2, cEdit::kClick, 1340, nullptr, 0, [&](cSystem& s) { flipByte(s.m_vRanking[2].m_vItem[1]); }},
        {"stock row 4", 3, cEdit::kClick, 1331, nullptr, 0, [&](cSystem& s) { flipByte(s.m_vStockTarget[4]); }},
        {"sound path", 3, cEdit::kType, 1361, "wave\\cancel.wav", 0, [](cSystem& s) { s.m_vSoundEffect[2] = "wave\\cancel.wav"; }},
        {"colour over range", 3, cEdit::kType, 1410, "300", 0, [](cSystem& s) { s.m_byTransparentR = 255; }},
        {"lives label (1006)", 4, cEdit::kType, 1006, "のこり", 0, [](cSystem& s) { s.m_vStatusItem[4].m_strLabel = "のこり"; }},
        {"option menu row", 4, cEdit::kClick, 1385, nullptr, 0, [&](cSystem& s) { flip(s.m_vOptionMenu[1].m_bShown); }},
        {"ranking kind", 4, cEdit::kType, 1026, "自動A", 0, [](cSystem& s) { s.m_vRankingKind[2] = "自動A"; }},
        {"HP unit", 4, cEdit::kChoose, 1463, nullptr, 1, [](cSystem& s) { s.m_vStatusItem[2].m_dwBarUnit = 1; }},
        {"term 38", 5, cEdit::kType, 1413, "名前↓", 0, [](cSystem& s) { s.m_vGameText[38] = "名前↓"; }},
        {"numeric default over range", 6, cEdit::kType, 1426, "150", 0, [](cSystem& s) { s.m_vIniDefault[1].m_dwNumber = 99; }},
        {"ini key", 6, cEdit::kType, 1441, "FreeStage2", 0, [](cSystem& s) { s.m_vIniDefault[8].m_strKey = "FreeStage2"; }},
        {"DirectDraw depth", 6, cEdit::kChoose, 1467, nullptr, 0, [](cSystem& s) { s.m_dwDDFullScreenBpp = 0; }},
        {"page 8 check 1497", 8, cEdit::kClick, 1497, nullptr, 0, [&](cSystem& s) { flip(s.m_adwCompat[73 - 45]); }},
    };
    const cSystem before = g_System;
    // Expected accumulates every row's change, so the single Apply at the end must write all of
    // them at once.
    cSystem expected = g_System;
    Open();
    for (const cEdit& e : edits) {
        HWND hPage = Page(e.nPage);
        // A missing control fails the row with its name instead of sending to a null window.
        ASSERT_TRUE(GetDlgItem(hPage, e.nId)) << e.lpName;
        if (e.eAction == cEdit::kType) Type(hPage, e.nId, e.lpText);
        else if (e.eAction == cEdit::kClick) Click(hPage, e.nId);
        else Choose(hPage, e.nId, e.nPos);
        e.change(expected);
    }
    EXPECT_TRUE(ApplyEnabled()) << "a change enables Apply";
    Apply();
    EXPECT_FILE_BYTES(WriterBytes(expected), FileBytes());
    // No row touches the fourth entries of lives, infinite lives or ranking, so they must come
    // through Apply as they were.
    EXPECT_EQ(g_System.m_vInitialLives[3], before.m_vInitialLives[3]) << "the fourth lives entry stays";
    EXPECT_EQ(g_System.m_vInfiniteLives[3], before.m_vInfiniteLives[3]);
    EXPECT_TRUE(g_System.m_vRanking[3] == before.m_vRanking[3]);
}

TEST_F(SystemSettings, EachCompatibilityCheckFlipsItsOwnFlag)
{
    Open();
    int nChecks = 0;
    for (int nPage = 7; nPage <= 10; ++nPage) {
        // Gives the rows of compatibility page n. Each row pairs a check box id with the member
        // number it toggles.
        const cSysCompatPage page = SysCompatPage(nPage);
        for (size_t i = 0; i < page.nCount; ++i) {
            const cSysCompatRow& row = page.lpRows[i];
            // Re-read each round because every Apply changes g_System, so the comparison is
            // against the state just before this click.
            const cSystem before = g_System;
            Click(Page(nPage), row.wId);
            Apply();
            for (int n = 1; n <= cSystem::kLastMember; ++n) {
                // Only the row's own member may change, and it becomes 1 minus its old value, so 0
                // gives 1 and 1 gives 0. Every other member must equal its value before the click.
                const u32 dwExpected = n == row.nMember ? 1 - before.GetMember(n) : before.GetMember(n);
                ASSERT_EQ(g_System.GetMember(n), dwExpected) << "page " << nPage << " check " << row.wId << " member " << n;
            }
            ++nChecks;
        }
    }
    // Total rows over pages 7 to 10; adding or dropping a row in those tables changes this count.
    EXPECT_EQ(nChecks, 48);
}

TEST_F(SystemSettings, CancelAndTheCloseBoxRestoreMemoryAndLeaveTheFile)
{
    // A non-default description, so a restore to the stored value can be told apart from a reset
    // to the default.
    g_System.m_strOptionHelp = "元の説明";
    Open();
    // This Apply sets the file baseline that none of the edits below may reach.
    Apply();
    const std::vector<u8> applied = FileBytes();
    const cSystem before = g_System;
    // These edits on pages 1, 2 and 5 are all discarded by the Cancel below.
    Type(Page(1), 1317, "取り消すタイトル");
    Click(Page(2), 1327);
    Type(Page(5), 1375, "世界");
    HWND hMenuPage = Page(4);
    // The description: the default shown then cancelled, then a text of our
    // own stored by OK.
    {
        // The driver runs its callback when a dialog with this title opens. It edits the text,
        // presses the default button, then leaves by button 1001, which the check afterwards shows
        // discards everything.
        cModalDriver driver("オプションの説明", [](HWND hDlg) {
            SetDlgItemTextA(hDlg, kIdcHelpText, "別の説明");
            Click(hDlg, kIdcHelpDefault);
            ClickButton(hDlg, 1001);
        });
        // The click returns only after the driver's callback has closed the modal dialog.
        Click(hMenuPage, kIdcSysEditHelp);
        EXPECT_TRUE(driver.Ran()) << "dialog 287 opened";
    }
    EXPECT_EQ(g_System.m_strOptionHelp, before.m_strOptionHelp) << "Cancel keeps the description";
    {
        std::string strShown;
        cModalDriver driver("オプションの説明", [&](HWND hDlg) {
            Click(hDlg, kIdcHelpDefault);
            strShown = DlgItemText(hDlg, kIdcHelpText);
            SetDlgItemTextA(hDlg, kIdcHelpText, "説明です");
            // Button 1000 keeps the text, and the check below shows it goes into g_System at once,
            // without an Apply.
            ClickButton(hDlg, 1000);
        });
        Click(hMenuPage, kIdcSysEditHelp);
        EXPECT_TRUE(driver.Ran());
        EXPECT_EQ(strShown, cSystem::Defaults().m_strOptionHelp) << "デフォルトに戻す shows the default";
    }
    EXPECT_EQ(g_System.m_strOptionHelp, "説明です") << "OK stores at once";
    // The description is in memory, but the file still holds the bytes from the first Apply.
    EXPECT_EQ(FileBytes(), applied) << "saved only by Apply";
    EXPECT_TRUE(ApplyEnabled());
    Finish(PSBTN_CANCEL);
    EXPECT_FALSE(Wnd());
    // Cancel puts back every field to its state at the last Apply, including the description
    // stored by the dialog's OK.
    EXPECT_TRUE(g_System == before) << "memory as at the last Apply";
    EXPECT_EQ(FileBytes(), applied);

    // Reopened: the applied values; the close box restores as Cancel does.
    Open();
    // The reopened page shows the value that Cancel restored.
    EXPECT_EQ(DlgItemText(Page(1), 1317), before.m_strTitle);
    Type(Page(1), 1317, "閉じるボタン");
    // The close box arrives as WM_SYSCOMMAND with SC_CLOSE. Up to 20 rounds of pumping wait for
    // the registry to delete the window.
    SendMessageA(Sheet(), WM_SYSCOMMAND, SC_CLOSE, 0);
    for (int i = 0; i < 20 && Wnd(); ++i) {
        PostMessageA(StageWnd()->GetHwnd(), WM_NULL, 0, 0);
        Pump(10);
    }
    EXPECT_FALSE(Wnd());
    EXPECT_TRUE(g_System == before);

    // OK in 287 then Apply: the description reaches the file.
    Open();
    {
        cModalDriver driver("オプションの説明", [](HWND hDlg) {
            SetDlgItemTextA(hDlg, kIdcHelpText, "保存される説明");
            ClickButton(hDlg, 1000);
        });
        Click(Page(4), kIdcSysEditHelp);
        EXPECT_TRUE(driver.Ran());
    }
    // Only this Apply brings the description stored by the dialog into the file.
    Apply();
    cSystem expected = before;
    expected.m_strOptionHelp = "保存される説明";
    EXPECT_FILE_BYTES(WriterBytes(expected), FileBytes());
}

TEST_F(SystemSettings, CancelClosesFromEveryPage)
{
    for (int n = 1; n <= 10; ++n) {
        Open();
        Page(n);
        Finish(PSBTN_CANCEL);
        EXPECT_FALSE(Wnd()) << "cancelled on page " << n;
        // Stops at the first failure, so later rounds never run against a sheet that is still
        // open.
        if (Wnd()) return;
    }
}

// Every write of the system file fails.
class cFailingSystemFs : public cForwardingFs {
public:
    FILE* Open(const std::string& s, const char* m) override
    {
        // Write opens of any path containing "System" return null, as a failed open would. Reads
        // still pass through, so FileBytes can check the old bytes.
        if (s.find("System") != std::string::npos && m[0] == 'w') return nullptr;
        return cForwardingFs::Open(s, m);
    }
};

TEST_F(SystemSettings, AFailedWriteIsToldAndTheFileKeepsItsBytes)
{
    Open();
    Apply();
    const std::vector<u8> applied = FileBytes();
    // A non-empty baseline means the unchanged-file check below cannot pass just because both
    // reads came back empty.
    ASSERT_FALSE(applied.empty());
    cFailingSystemFs fs;
    cInstalledFs installed(fs);
    Type(Page(1), 1317, "書けないタイトル");
    // Cleared just before the failing Apply, so the single message counted is the failure report.
    FakeHost().m_Messages.clear();
    Apply();
    installed.Remove();
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "data\\System.dat の保存に失敗しました！\nファイルを書き込めませんでした。（ディスクの空きと、フォルダへの書き込みが許可されているかを確かめて下さい）");
    EXPECT_EQ(FileBytes(), applied);
    // A failed save does not close the sheet, and the typed title stays on page 1.
    EXPECT_TRUE(Wnd()) << "the sheet stays open";
    // Written once the file can be written again.
    Apply();
    EXPECT_EQ(g_System.m_strTitle, "書けないタイトル");
    EXPECT_NE(FileBytes(), applied);
}

TEST_F(SystemSettings, SoundButtonsWithoutADevice)
{
    SoundOn();
    Open();
    HWND hPage = Page(3);
    FakeHost().m_Messages.clear();
    // The first sound row's path and play button ids come from g_SysSoundRows. The path names a
    // file that does not exist, so playing it reports a load failure naming the path.
    Type(hPage, g_SysSoundRows[0].wPath, "wave\\free.wav");
    Click(hPage, g_SysSoundRows[0].wPlay);
    EXPECT_EQ(Messages(), std::vector<std::string>{"読み込み失敗！\nwave\\free.wav\nファイルが見つかりません。"});
    FakeHost().m_Messages.clear();
    // Position 0 of the first BGM combo is "なし", and playing it shows no message.
    Choose(hPage, g_SysBgmRows[0].wCombo, 0);
    Click(hPage, g_SysBgmRows[0].wPlay);
    EXPECT_TRUE(Messages().empty()) << "\"なし\" plays nothing";
    Type(hPage, g_SysSoundRows[1].wPath, "wave\\ok.wav");
    {
        // The file dialog is left by posting IDCANCEL to it, so the path typed before browsing
        // must stay.
        cModalDriver driver("効果音の選択", [](HWND hDlg) { PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0); });
        Click(hPage, g_SysSoundRows[1].wBrowse);
        EXPECT_TRUE(driver.Ran()) << "the file dialog opened";
    }
    EXPECT_EQ(DlgItemText(hPage, g_SysSoundRows[1].wPath), "wave\\ok.wav") << "a cancelled browse leaves the path";
    Finish(PSBTN_CANCEL);
    // Closes the device opened by SoundOn once the sheet is gone.
    Mci().Close();
}

TEST_F(SystemSettings, ManyCyclesLeaveNoWindowOrEntry)
{
    // Baselines taken before the loop: windows on this thread, registered windows, and registry
    // groups.
    const int nWindows = CountThreadWindows();
    const size_t nRegistered = g_WndList.WndCount();
    const size_t nGroups = g_WndList.GroupCount();
    for (int i = 0; i < 100; ++i) {
        Open();
        // Every tenth cycle also shows page 4, so cycles with an extra created page are covered as
        // well.
        if (i % 10 == 0) Page(4);
        Apply();
        Finish(PSBTN_OK);
        // ASSERT stops at the first cycle whose sheet did not close, instead of opening a new one
        // on top of it.
        ASSERT_FALSE(Wnd()) << "cycle " << i;
    }
    // Lets any remaining destruction messages run before the counts are compared.
    Pump(20);
    EXPECT_EQ(CountThreadWindows(), nWindows);
    EXPECT_EQ(g_WndList.WndCount(), nRegistered);
    EXPECT_EQ(g_WndList.GroupCount(), nGroups);
}

}  // namespace
