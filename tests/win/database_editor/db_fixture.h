#pragma once
// The database window in this process, opened from the stage editor
// window's menu command, with helpers that act on its pages as a user does:
// rows clicked, names typed, buttons pressed, the sheet's buttons.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "data/project_data.h"
#include "database_editor/database_dlg.h"
#include "editor/main_wnd.h"
#include "framework/wnd_list.h"
#include "resources/database_ids.h"
#include "stage_editor/engine/view_rules.h"
#include "stage_editor/stage_edit_wnd.h"
#include "support/win32/dialog_driver.h"
#include "support/win32/dlg_script.h"
#include "support/win32/main_window.h"
#include "support/win32/win_test.h"

class cDatabaseTest : public cEditorWindowsTest {
protected:
    void SetUp() override;

    // "データベース" from the stage window's menu.
    void Open();
    static cDatabaseDlg* Wnd() { return StageWnd()->DatabaseWnd(); }
    static HWND Sheet() { return Wnd() ? Wnd()->GetSheetHwnd() : nullptr; }
    // The page made current (the sheet makes a page when it is first shown).
    static HWND Page(int nPage);
    static void Apply();
    // OK or Cancel (PSBTN_OK, PSBTN_CANCEL); the registry deletes the window
    // when its sheet is done.
    static void Finish(int nButton);

    // The list's rows as it shows them, and the number of rows.
    static std::vector<std::string> Rows(HWND hPage, int nList);
    // A row chosen as the only selected one, as a click does.
    static void Select(HWND hPage, int nList, int nRow);
    static void Click(HWND hPage, int nId);
    // Text typed into an edit (its change notification with it).
    static void Type(HWND hPage, int nId, const std::string& strText);
    // A list command (accelerator or popup menu) with the list focused.
    static void ListCommand(HWND hPage, int nList, u16 wCommand);
    static bool Enabled(HWND hPage, int nId) { return IsWindowEnabled(GetDlgItem(hPage, nId)) != 0; }
    // Whether the sheet's "適用" button is enabled (any change enables it).
    static bool ApplyEnabled() { return IsWindowEnabled(GetDlgItem(Sheet(), 0x3021)) != 0; }
    // "データ数" pressed and answered with the count.
    static void SetCount(HWND hPage, int nCount);
};

// Names of the records of a table, from the first.
template <class T>
std::vector<std::string> Names(const std::vector<T>& table, size_t nFrom = 0)
{
    std::vector<std::string> names;
    for (size_t i = nFrom; i < table.size(); ++i) names.push_back(table[i].m_strName);
    return names;
}

// n records named "名前1" .. with record 0 "なし".
template <class T>
std::vector<T> NamedRecords(int n)
{
    std::vector<T> table(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) table[static_cast<size_t>(i)].m_strName = i ? "名前" + std::to_string(i) : "なし";
    return table;
}
