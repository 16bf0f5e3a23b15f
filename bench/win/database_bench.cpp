// The database window's record lists at full tables: the picture page at
// 9,999 records and the effect page at 999. For each: the page's first
// show, one keystroke in the name edit (its row written again), "データ数"
// from 1 to the maximum and a page-down in the list; in milliseconds
// (median of several runs) and as a ratio to a bare LB_ADDSTRING fill of
// as many rows into a list box of the same style. Targets: a keystroke
// under 2 ms at 9,999 records; the first show within twice the bare fill.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "bench_project.h"
#include "data/project_data.h"
#include "database_editor/database_dlg.h"
#include "editor/main_wnd.h"
#include "resources/database_ids.h"
#include "stage_editor/engine/view_rules.h"
#include "stage_editor/stage_edit_wnd.h"
#include "support/win32/main_window.h"
#include "support/win32/win_test.h"

namespace {

constexpr int kRuns = 9;
constexpr double kKeyTargetMs = 2.0;
constexpr double kShowTargetRatio = 2.0;

void PumpPending()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double Time(const std::function<void()>& prepare, const std::function<void()>& run)
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        if (prepare) prepare();
        const double dStart = NowMs();
        run();
        times.push_back(NowMs() - dStart);
    }
    return Median(times);
}

// n rows added to a fresh list box of the pages' style, and shown.
double BareFill(HWND hParent, int n)
{
    std::vector<std::string> rows;
    for (int i = 0; i < n; ++i) rows.push_back(std::to_string(i + 1) + " 名前" + std::to_string(i + 1));
    return Time(nullptr, [&] {
        HWND hList = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_EXTENDEDSEL |
                                     LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 10, 10, 150, 300, hParent, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
        SendMessageA(hList, WM_SETREDRAW, FALSE, 0);
        for (const std::string& str : rows) SendMessageA(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(str.c_str()));
        SendMessageA(hList, WM_SETREDRAW, TRUE, 0);
        UpdateWindow(hList);
        DestroyWindow(hList);
    });
}

template <class T>
void Fill(std::vector<T>& table, int nRecords)
{
    table.assign(static_cast<size_t>(nRecords) + 1, T());
    for (int i = 1; i <= nRecords; ++i) table[static_cast<size_t>(i)].m_strName = "名前" + std::to_string(i);
}

struct cCase {
    const char* lpName;
    int nPage;
    int nRecords;
    std::function<void(int)> fill;
};

bool Measure(const cCase& c)
{
    c.fill(c.nRecords);
    const int nList = DbPageInfo(c.nPage).wListId;
    cStageEditWnd* lpStage = StageWnd();
    printf("%s page, %d records (median of %d runs)\n", c.lpName, c.nRecords, kRuns);

    // The first show: the sheet opened anew each time, the page chosen.
    HWND hPage = nullptr;
    const double dShow = Time(
        [&] {
            SendMessageA(lpStage->GetHwnd(), WM_COMMAND, kCmdDatabase, 0);
            PumpPending();
        },
        [&] {
            HWND hSheet = lpStage->DatabaseWnd()->GetSheetHwnd();
            SendMessageA(hSheet, PSM_SETCURSEL, static_cast<WPARAM>(c.nPage), 0);
            hPage = reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
            UpdateWindow(hPage);
        });
    const double dBare = BareFill(hPage, c.nRecords);
    HWND hList = GetDlgItem(hPage, nList);

    // One keystroke in the name of a record in the middle of the table.
    const int nRow = c.nRecords / 2;
    SendMessageA(hList, LB_SETSEL, FALSE, -1);
    SendMessageA(hList, LB_SETSEL, TRUE, nRow);
    SendMessageA(hList, LB_SETCARETINDEX, static_cast<WPARAM>(nRow), 0);
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
    int nKey = 0;
    const double dKey = Time(nullptr, [&] {
        const std::string strName = "名前" + std::to_string(++nKey);
        SetDlgItemTextA(hPage, IDC_DB_NAME, strName.c_str());
        UpdateWindow(hList);
    });

    // What every command of a page costs the list before its own work: the
    // dialog base turns the list's drawing off and on again.
    const double dRedraw = Time(nullptr, [&] {
        SendMessageA(hList, WM_SETREDRAW, FALSE, 0);
        SendMessageA(hList, WM_SETREDRAW, TRUE, 0);
    });

    // "データ数" from 1 to the maximum, as the page runs it after the answer.
    auto* lpPage = lpStage->DatabaseWnd()->Page(c.nPage);
    auto& list = lpPage->RecordList();
    const double dCount = Time([&] { list.SetDataCount(1); },
                               [&] {
                                   list.SetDataCount(DbPageInfo(c.nPage).nMax);
                                   lpPage->RefreshExcept(&list);
                                   UpdateWindow(hList);
                               });

    // A page-down in the list.
    SetFocus(hList);
    const double dPageDown = Time(
        [&] {
            SendMessageA(hList, LB_SETSEL, FALSE, -1);
            SendMessageA(hList, LB_SETSEL, TRUE, 0);
            SendMessageA(hList, LB_SETCARETINDEX, 0, 0);
            SendMessageA(hList, LB_SETTOPINDEX, 0, 0);
        },
        [&] {
            SendMessageA(hList, WM_KEYDOWN, VK_NEXT, 0);
            PumpPending();
            UpdateWindow(hList);
        });
    SendMessageA(lpStage->DatabaseWnd()->GetSheetHwnd(), PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    PumpPending();

    const bool bKeyOk = c.nRecords < 9999 || dKey < kKeyTargetMs;
    const bool bShowOk = dShow <= kShowTargetRatio * dBare;
    printf("  bare LB_ADDSTRING fill     %8.2f ms\n", dBare);
    printf("  first show                 %8.2f ms  %5.2fx  %s\n", dShow, dShow / dBare, bShowOk ? "ok" : "over the target");
    printf("  name keystroke             %8.2f ms  %5.2fx  %s\n", dKey, dKey / dBare, bKeyOk ? "ok" : "over the target");
    printf("  data count 1 to %-5d      %8.2f ms  %5.2fx\n", DbPageInfo(c.nPage).nMax, dCount, dCount / dBare);
    printf("  page-down                  %8.2f ms  %5.2fx\n", dPageDown, dPageDown / dBare);
    printf("  drawing off and on         %8.2f ms  %5.2fx  (every command)\n", dRedraw, dRedraw / dBare);
    return bKeyOk && bShowOk;
}

}  // namespace

int main()
{
    std::string strFolder;
    char szStart[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof szStart, szStart);
    if (!OpenBenchProject("database_bench", strFolder)) return 1;
    HWND hMain = CreateEditorWindows();
    if (!hMain) {
        printf("the editor's windows could not be made\n");
        return 1;
    }
    PumpPending();
    const cCase cases[] = {
        {"picture", kDbPicture, 9999, [](int n) { Fill(g_Database.m_vPicture, n); }},
        {"effect", kDbEffect, 999, [](int n) { Fill(g_Database.m_vEffect, n); }},
    };
    bool bOk = true;
    for (const cCase& c : cases) bOk &= Measure(c);
    DestroyEditorWindows(hMain);
    SetCurrentDirectoryA(szStart);
    DeleteFolderTree(strFolder);
    return bOk ? 0 : 2;
}
