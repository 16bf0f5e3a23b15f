#pragma once
// The start-up tests' fixture: a sample project for the real Tarvenol.exe,
// its windows and its report log, and an end as the user makes it.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/file_system.h"
#include "data/edit_config.h"
#include "data/prj_option.h"
#include "sample_project.h"
#include "support/test_env.h"
#include "support/win32/editor_process.h"
#include "support/win32/win_test.h"

constexpr const char* kStageTitle = "Tarvenol";  // the stage editor window
constexpr const char* kDialogClass = "#32770";
constexpr const char* kMainClass = "Tarvenol_Editor";

inline std::vector<std::string> Lines(const std::string& strText)
{
    std::vector<std::string> lines;
    std::istringstream in(strText);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

constexpr const char* kSettings = "project\\e_data\\EditConfig.dat";
constexpr const char* kVariables = "project\\data\\GValInfo.dat";
constexpr const char* kOptions = "project\\data\\PrjOption.dat";
constexpr const char* kDefaultStage = "data\\stg4\\Default.stg4_950";

// The stage editor window, whose title names the stage it opened (none:
// no stage open).
inline HWND WaitForStageWindow(cEditorProcess& editor, const char* lpStage)
{
    const std::string strTitle = lpStage ? std::string(kStageTitle) + "  " + lpStage : kStageTitle;
    return editor.WaitForWindow(kDialogClass, strTitle.c_str());
}

class EditorStartup : public cCoreTest {
protected:
    // The stage that the editor settings name as the one edited last.
    static std::string LastStageOf(const char* lpSettings)
    {
        cEditConfig settings;
        EXPECT_EQ(settings.LoadFile(lpSettings), 1u);
        return settings.m_strLastStage;
    }
    static void SetBackupSchedule(u32 dwHours, u32 dwLast)
    {
        cPrjOption options;
        ASSERT_EQ(options.LoadFile(kOptions), 1u);
        options.m_dwBackupInterval = dwHours;
        options.m_dwLastBackup = dwLast;
        ASSERT_EQ(options.SaveFile(kOptions), 1u);
    }
    // A sample project in the test's folder; with bData its data folder is
    // made from its default folder, as a first start makes it.
    std::string MakeProject(bool bData)
    {
        std::string strError;
        EXPECT_TRUE(MakeSampleProject("project", strError)) << strError;
        if (bData) {
            EXPECT_TRUE(CopyTreeByFiles(FileSystem(), "project\\data", "project\\default"));
        }
        return m_strFolder + "\\project";
    }
    static void SetVersion(const std::string& strPath, u32 dwVersion)
    {
        std::vector<u8> bytes = ReadFileBytes(strPath);
        ASSERT_GE(bytes.size(), 4u);
        bytes[0] = dwVersion & 0xFF, bytes[1] = (dwVersion >> 8) & 0xFF;
        ASSERT_TRUE(WriteFileBytes(strPath, bytes));
    }
    static std::string Report() { return ReadFileText("project\\Report_Editor.txt"); }
    // Start-up has run to its end once the report log has its last line.
    static bool StartUpEnded() { return Report().find("Sheet Rate = (") != std::string::npos; }

    // The editor's top-level window, shown or hidden; null when it has none.
    static HWND MainWindow(cEditorProcess& editor)
    {
        for (HWND hWnd : editor.Windows()) {
            char szClass[64] = "";
            GetClassNameA(hWnd, szClass, sizeof szClass);
            if (std::string(szClass) == kMainClass) return hWnd;
        }
        return nullptr;
    }
    // Closes the editor as the user does: the top-level window's close and
    // Yes to the quit question. The exit code, or -1.
    static long Quit(cEditorProcess& editor)
    {
        HWND hMain = editor.WaitForWindow(kMainClass, nullptr, 1000);
        if (!hMain) hMain = MainWindow(editor);
        EXPECT_TRUE(hMain);
        PostMessageA(hMain, WM_CLOSE, 0, 0);
        std::string strText;
        HWND hBox = editor.WaitForMessageBox("終了確認", strText);
        EXPECT_TRUE(hBox);
        if (!hBox) return -1;
        EXPECT_EQ(strText, "終了しますか？\n");
        cEditorProcess::Answer(hBox, IDYES);
        DWORD dwCode = 0;
        return editor.WaitForExit(dwCode) ? static_cast<long>(dwCode) : -1;
    }
};

// A box's text begins with strStart, with nothing but the line feeds the
// box puts in where a line is too wide for the screen.
inline bool BeginsWithBreaks(const std::string& strShown, const std::string& strStart)
{
    size_t j = 0;
    for (size_t i = 0; i < strShown.size() && j < strStart.size(); ++i) {
        if (strShown[i] == strStart[j])
            ++j;
        else if (strShown[i] != '\n')
            return false;
    }
    return j == strStart.size();
}

// Waits for the message boxes of a start in their order (title, and the
// start of the text), answering each. No wait window stands under one.
inline void ExpectBoxes(cEditorProcess& editor, const std::vector<std::tuple<const char*, std::string, int>>& boxes)
{
    for (const auto& [lpTitle, strStart, nAnswer] : boxes) {
        std::string strText;
        // A message box has a text; a wait window of the same caption
        // ("バックアップ") has none there.
        HWND hBox = nullptr;
        WaitFor([&] { return (hBox = editor.WaitForMessageBox(lpTitle, strText, 50)) && !strText.empty(); });
        ASSERT_TRUE(hBox) << lpTitle << ": " << strStart;
        EXPECT_TRUE(BeginsWithBreaks(strText, strStart)) << strText;
        EXPECT_EQ(editor.ShownWaitWindows(), std::vector<std::string>()) << "under " << lpTitle;
        HoldForScreenshot(hBox);
        cEditorProcess::Answer(hBox, nAnswer);
        const DWORD dwStart = GetTickCount();
        while (IsWindow(hBox) && GetTickCount() - dwStart < kWaitLimitMs) Sleep(20);
    }
}

