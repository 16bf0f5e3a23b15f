// Message boxes that name a long path, on the real Tarvenol.exe: the
// restore question for a damaged last stage with a 225-byte name and the
// timed backup's box that names the copy it kept stand inside the screen,
// caption, whole text and buttons; the path is broken after its separators.
// With TARVENOL_SHOTS set, each box is saved there for the eye.
#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>

#include "app/file_system.h"
#include "app/path.h"
#include "app/str_util.h"
#include "data/edit_config.h"
#include "support/file_times.h"
#include "support/win32/dialog_driver.h"
#include "support/win32/dlg_script.h"
#include "startup_fixture.h"

namespace {

// A project folder short enough for the name: the boxes are wider than the
// screen only for a run of letters too long for the box to break (it
// breaks between Japanese characters), and such a name fits a path only
// under a short folder ("project" below the current one).
constexpr const char* kRoot = "C:\\";
constexpr const char* kProject = "C:\\project";
constexpr size_t kNameBytes = 225;

std::string RectText(const RECT& rc)
{
    return Format("(%ld, %ld)-(%ld, %ld)", rc.left, rc.top, rc.right, rc.bottom);
}

bool Inside(const RECT& rcInner, const RECT& rcOuter)
{
    return rcInner.left >= rcOuter.left && rcInner.top >= rcOuter.top && rcInner.right <= rcOuter.right &&
           rcInner.bottom <= rcOuter.bottom;
}

// What of a message box is not shown whole: the box off the screen, its
// caption other than the title, its text not inside the box or not all
// laid out in its control, a button hidden or outside.
std::vector<std::string> NotShownWhole(HWND hBox, const char* lpTitle, std::initializer_list<int> buttons)
{
    std::vector<std::string> faults;
    const RECT rcScreen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT rcBox = {}, rcClient = {};
    GetWindowRect(hBox, &rcBox);
    GetClientRect(hBox, &rcClient);
    MapWindowPoints(hBox, nullptr, reinterpret_cast<POINT*>(&rcClient), 2);
    if (!Inside(rcBox, rcScreen)) faults.push_back("the box at " + RectText(rcBox) + " is off the screen");
    if (WindowText(hBox) != lpTitle) faults.push_back("the caption reads " + WindowText(hBox));
    HWND hText = GetDlgItem(hBox, 0xFFFF);
    RECT rcText = {};
    GetWindowRect(hText, &rcText);
    if (!IsWindowVisible(hText) || !Inside(rcText, rcClient))
        faults.push_back("the text at " + RectText(rcText) + " is outside the box's " + RectText(rcClient));
    // The text as the control lays it out in its width: no taller, no wider.
    // Message boxes show their text in the system's message font.
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT hFont = CreateFontIndirectA(&metrics.lfMessageFont);
    const std::string strText = TextOf(hText);
    RECT rcNeeded = {0, 0, rcText.right - rcText.left, 0};
    HDC hDC = GetDC(nullptr);
    HGDIOBJ hOld = SelectObject(hDC, hFont);
    DrawTextA(hDC, strText.c_str(), -1, &rcNeeded, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(hDC, hOld);
    ReleaseDC(nullptr, hDC);
    DeleteObject(hFont);
    if (rcNeeded.right > rcText.right - rcText.left || rcNeeded.bottom > rcText.bottom - rcText.top)
        faults.push_back("the text needs " + RectText(rcNeeded) + " in its control of " + RectText(rcText));
    for (int nId : buttons) {
        HWND hButton = GetDlgItem(hBox, nId);
        RECT rcButton = {};
        GetWindowRect(hButton, &rcButton);
        if (!hButton || !IsWindowVisible(hButton) || !Inside(rcButton, rcClient))
            faults.push_back(Format("button %d at %s is not inside the box", nId, RectText(rcButton).c_str()));
    }
    return faults;
}

// The lines of a text, each whole.
bool HasLine(const std::string& strText, const std::string& strLine)
{
    const std::vector<std::string> lines = Lines(strText);
    return std::find(lines.begin(), lines.end(), strLine) != lines.end();
}

class LongPathBoxes : public EditorStartup {
protected:
    void SetUp() override
    {
        EditorStartup::SetUp();
        ASSERT_TRUE(FileSystem().SetCurrentFolder(kRoot));
        ASSERT_FALSE(FileSystem().Exists(kProject));
        m_bMade = true;
        std::string strError;
        ASSERT_TRUE(MakeSampleProject(kProject, strError, true)) << strError;
    }
    void TearDown() override
    {
        if (m_bMade) DeleteFolderTree(kProject);
        EditorStartup::TearDown();
    }
    // Waits for the box, checks that it is shown whole with the text
    // given, saves it for the eye and answers it; its text.
    std::string ExpectBoxShownWhole(cEditorProcess& editor, const char* lpTitle, const std::string& strExpected,
                                    std::initializer_list<int> buttons, int nAnswer, const char* lpShot)
    {
        std::string strShown;
        HWND hBox = editor.WaitForMessageBox(lpTitle, strShown);
        EXPECT_TRUE(hBox) << lpTitle;
        if (!hBox) return std::string();
        EXPECT_TRUE(ShownWithBreaks(strShown, strExpected));
        const std::vector<std::string> faults = NotShownWhole(hBox, lpTitle, buttons);
        for (const std::string& strFault : faults) ADD_FAILURE() << lpTitle << ": " << strFault;
        ScreenshotWindows({hBox}, lpShot);
        cEditorProcess::Answer(hBox, nAnswer);
        EXPECT_TRUE(WaitFor([hBox] { return !IsWindow(hBox); }));
        return strShown;
    }

    bool m_bMade = false;
};

TEST_F(LongPathBoxes, TheBoxesThatNameALongPathStandInsideTheScreenWithThePathBrokenAtItsSeparators)
{
    // "表" and "ソ" end in the separator's byte; the letters after them are
    // one run the box can't break.
    const std::string strExt = ".stg4_950";
    const std::string strWords = "forest_cave_boss_";
    std::string strName = "表ソ";
    for (size_t i = 0; strName.size() + strExt.size() < kNameBytes; ++i) strName += strWords[i % strWords.size()];
    strName += strExt;
    ASSERT_EQ(strName.size(), kNameBytes);
    const std::string strStage = "data\\stg4\\" + strName;
    const std::string strCopy = "data_backup\\stg4\\" + strName;
    ASSERT_TRUE(FileSystem().CopyOneFile(std::string("project\\") + kDefaultStage, "project\\" + strStage));
    ASSERT_TRUE(CopyTreeByFiles(FileSystem(), "project\\data_backup", "project\\data"));
    ASSERT_TRUE(SetLastWriteTime("project\\" + strCopy, {2024, 3, 5, 9, 7, 30}));
    const std::string strProject = kProject;
    // The first start measures the sheet rate (and makes no backup).
    {
        cEditorProcess editor;
        ASSERT_TRUE(editor.Start(strProject));
        ASSERT_TRUE(WaitForStageWindow(editor, kDefaultStage));
        ASSERT_TRUE(WaitFor(StartUpEnded)) << Report();
        EXPECT_EQ(Quit(editor), 0);
    }
    cEditConfig settings;
    ASSERT_EQ(settings.LoadFile(kSettings), 1u);
    settings.m_strLastStage = strStage;
    ASSERT_EQ(settings.SaveFile(kSettings), 1u);
    SetBackupSchedule(0, 0);
    std::vector<u8> bytes = ReadFileBytes("project\\" + strStage);
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(WriteFileBytes("project\\" + strStage, bytes));
    ASSERT_TRUE(FileSystem().RemoveFile("project\\Report_Editor.txt"));

    cEditorProcess editor;
    ASSERT_TRUE(editor.Start(strProject));
    const std::string strAsk =
        Format("ステージファイル %s は破損しています！\nファイルが壊れています。\n"
               "バックアップ %s のコピー（2024/03/05 09:07 に保存された内容）は読み込めます。\n"
               "バックアップから復元しますか？（その時より後の変更は失われます）\n"
               "「はい」：読み込めなかったファイルを %s.broken として残し、バックアップのコピーに置き換えます。\n"
               "「いいえ」：このステージは開かずに起動します。",
               strStage.c_str(), strCopy.c_str(), strStage.c_str());
    const std::string strAsked = ExpectBoxShownWhole(editor, "ファイルの復旧", strAsk, {IDYES, IDNO}, IDNO, "restore_question");
    EXPECT_TRUE(HasLine(strAsked, "バックアップ data_backup\\stg4\\")) << strAsked;
    EXPECT_TRUE(HasLine(strAsked, "ステージファイル data\\stg4\\")) << strAsked;
    // The copy's time on one line.
    EXPECT_NE(strAsked.find("（2024/03/05 09:07 に保存された内容）"), std::string::npos) << strAsked;

    // The stage stays damaged: the timed backup keeps the previous copy.
    const std::string strKept =
        "バックアップに使えないファイルがあったため、そのファイルは前回のバックアップのコピーを残しました！\n" + strStage +
        " : ファイルが壊れています。\n残したコピーは「data_backup」フォルダ（エディタの設定は「e_data_backup」フォルダ）にあります。";
    const std::string strTold = ExpectBoxShownWhole(editor, "エラー", strKept, {IDOK}, IDOK, "kept_copy");
    EXPECT_TRUE(HasLine(strTold, "data\\stg4\\")) << strTold;
    ASSERT_TRUE(WaitFor(StartUpEnded)) << Report();
    // The report log has the line unbroken.
    EXPECT_NE(Report().find(strStage + " : ファイルが壊れています。前回のバックアップのコピーを残しました\n"),
              std::string::npos)
        << Report();
    EXPECT_EQ(Quit(editor), 0);
}

}  // namespace
