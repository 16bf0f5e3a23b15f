// The flow data page on a chara of 999 flow commands, some with sub-flows:
// a memo keystroke, a command inserted through the palette (answered), a
// change of the selected flow and a change of page, each timed 20 times;
// the median and the worst, against the target of 16 ms. A memo keystroke
// must refill no row of the command list: the rows the list box was sent
// during the keystrokes are counted. The selected flow changes between the
// full flow and a small one; the inserts go into a third flow of 979
// commands, which has room for them (a flow holds at most 999).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "bench_project.h"
#include "data/project_data.h"
#include "editor/main_wnd.h"
#include "entry_editors/chara_data_wnd.h"
#include "entry_editors/chara_flow_page.h"
#include "entry_editors/chara_page1.h"
#include "entry_editors/entry_host.h"
#include "stage_editor/engine/edit_state.h"
#include "stage_editor/palette_wnd.h"
#include "stage_editor/stage_edit_wnd.h"
#include "support/win32/dlg_script.h"
#include "support/win32/main_window.h"

namespace {

constexpr int kRuns = 20;
constexpr double kTargetMs = 16.0;
constexpr size_t kCommands = 999;

void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Flow 0 holds 998 waits and a loop whose sub-flows hold 20 commands each;
// flow 1 is small; flow 2 holds 979 waits.
void FillChara()
{
    std::vector<cEdChara>& list = g_Stage.m_Palette.m_vChara;
    if (list.size() < 2) list.resize(2);
    cEdChara& chara = list[1];
    chara.m_wGraphic = 1;
    chara.m_vFlow.assign(3, cEdFlow());
    cCommands& commands = chara.m_vFlow[0].m_Commands;
    commands.assign(kCommands, cCommand());
    for (size_t i = 0; i < kCommands; ++i) {
        commands[i].m_nKind = 1;
        commands[i].m_wTime = static_cast<u16>(i);
    }
    cEdFlow sub;
    sub.m_Commands.assign(20, commands[0]);
    commands[500].m_SubFlows.assign(5, sub);
    chara.m_vFlow[1].m_Commands.assign(3, commands[0]);
    chara.m_vFlow[2].m_Commands.assign(commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(kCommands - kRuns));
}

// The flow row clicked: the only selected row, then the list's selection
// change.
void SelectFlow(HWND hPage, int nFlow)
{
    HWND hFlows = GetDlgItem(hPage, cCharaFlowPage::kIdFlows);
    SendMessageA(hFlows, LB_SETSEL, FALSE, -1);
    SendMessageA(hFlows, LB_SETSEL, TRUE, nFlow);
    SendMessageA(hFlows, LB_SETCARETINDEX, static_cast<WPARAM>(nFlow), 0);
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(cCharaFlowPage::kIdFlows, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hFlows));
}

WNDPROC g_pfnListProc = nullptr;
int g_nRowMessages = 0;
LRESULT CALLBACK CountingProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == LB_ADDSTRING || uMsg == LB_INSERTSTRING || uMsg == LB_DELETESTRING || uMsg == LB_RESETCONTENT)
        ++g_nRowMessages;
    return CallWindowProcA(g_pfnListProc, hWnd, uMsg, wParam, lParam);
}

// The closing of the palette and of the command dialog, which are theirs,
// not the page's: a window's destruction runs from HCBT_DESTROYWND to its
// WM_NCDESTROY, which a subclass put on the window as it starts sees. (A
// hook on every message would slow down every message of the page.)
struct cClosing {
    const char* lpTitle;
    HWND hWnd = nullptr;
    WNDPROC lpProc = nullptr;
    double dStart = 0, dEnd = 0;
};
cClosing g_aClosing[] = {{"向き変更"}, {"コマンド"}};
enum { kCommandDialog, kPalette };

LRESULT CALLBACK ClosingEnd(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    for (cClosing& c : g_aClosing) {
        if (hWnd != c.hWnd) continue;
        if (uMsg == WM_NCDESTROY) c.dEnd = NowMs();
        return CallWindowProcA(c.lpProc, hWnd, uMsg, wParam, lParam);
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

LRESULT CALLBACK ClosingStart(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_DESTROYWND) {
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        char szTitle[64] = "";
        GetWindowTextA(hWnd, szTitle, sizeof szTitle);
        for (cClosing& c : g_aClosing)
            if (std::string(szTitle) == c.lpTitle) {
                c.hWnd = hWnd;
                c.dStart = NowMs();
                c.lpProc = reinterpret_cast<WNDPROC>(
                    SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ClosingEnd)));
            }
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

struct cResult {
    const char* lpWhat;
    std::vector<double> times;
};

void Report(cResult& r)
{
    std::sort(r.times.begin(), r.times.end());
    const double dMedian = r.times[r.times.size() / 2], dWorst = r.times.back();
    printf("%-28s median %8.2f ms  worst %8.2f ms  (target under %.0f ms): %s\n", r.lpWhat, dMedian, dWorst,
           kTargetMs, dWorst < kTargetMs ? "ok" : "over the target");
}

}  // namespace

int main()
{
    std::string strFolder;
    char szStart[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof szStart, szStart);
    if (!OpenBenchProject("flow_page_bench", strFolder)) return 1;
    FillChara();
    g_EditState.Init();
    g_EditState.m_bHasPath = 1;
    g_EditState.m_nLayer = kLayerChara;
    HWND hMain = CreateEditorWindows();
    cPaletteWnd* lpPalette = hMain ? StageWnd()->Palette(cStageEditWnd::PaletteOf(1, kLayerChara)) : nullptr;
    if (!lpPalette) {
        printf("the editor's windows could not be made\n");
        return 1;
    }
    g_EditState.m_nEntryEditMode = kEditStagePalette;
    g_EditState.m_nPaletteIndex = 1;
    g_EditState.m_lpEditChara = &g_Stage.m_Palette.m_vChara[1];
    if (!OpenEntryWindow(kLayerChara, StageWnd(), &lpPalette->m_lpDataWnd, nullptr)) {
        printf("the chara data window could not be opened\n");
        return 1;
    }
    cCharaDataWnd* lpWnd = g_EditState.m_pCharaDataWnd;
    HWND hSheet = GetParent(lpWnd->Page1()->GetHwnd());
    SendMessageA(hSheet, PSM_SETCURSEL, 3, 0);
    Pump();
    HWND hPage = lpWnd->FlowPage()->GetHwnd();
    HWND hCommands = GetDlgItem(hPage, cCharaFlowPage::kIdCommands);
    g_pfnListProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hCommands, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingProc)));

    cResult memo{"memo keystroke"}, insert{"command insert (answered)"}, select{"selected flow change"},
        page{"page change"};
    HWND hMemo = GetDlgItem(hPage, cCharaFlowPage::kIdMemo);
    g_nRowMessages = 0;
    for (int i = 0; i < kRuns; ++i) {
        const double dStart = NowMs();
        SendMessageA(hMemo, WM_CHAR, 'a', 0);
        memo.times.push_back(NowMs() - dStart);
        Pump();
    }
    const int nMemoRows = g_nRowMessages;
    for (int i = 0; i < kRuns; ++i) {
        const int nFlow = i % 2 ? 0 : 1;
        const double dStart = NowMs();
        SelectFlow(hPage, nFlow);
        select.times.push_back(NowMs() - dStart);
        Pump();
        if (lpWnd->FlowPage()->EditRecord().m_Commands.size() != lpWnd->FlowPage()->Flows()[nFlow].m_Commands.size()) {
            printf("flow %d did not become the selected flow\n", nFlow);
            return 1;
        }
    }
    SelectFlow(hPage, 2);
    Pump();
    // The palette's and the command dialog's own time is the script's: only
    // the page's part counts, from the command dialog's end to the insert's
    // end, less the palette's closing meanwhile.
    HHOOK hStart = SetWindowsHookExA(WH_CBT, ClosingStart, nullptr, GetCurrentThreadId());
    for (int i = 0; i < kRuns; ++i) {
        for (cClosing& c : g_aClosing) c = cClosing{c.lpTitle};
        cDlgScript script;
        script.On("コマンド", [](cDlgView& palette) { palette.Press(1275); });
        script.On("向き変更", [](cDlgView& dlg) { dlg.Ok(); });
        SendMessageA(GetDlgItem(hPage, cCharaFlowPage::kIdCmdInsert), BM_CLICK, 0, 0);
        const double dEnd = NowMs();
        const cClosing &command = g_aClosing[kCommandDialog], &palette = g_aClosing[kPalette];
        if (command.dEnd > 0 && palette.dEnd > 0)
            insert.times.push_back(dEnd - command.dEnd - (palette.dEnd - palette.dStart));
        Pump();
    }
    UnhookWindowsHookEx(hStart);
    if (insert.times.size() != kRuns) printf("%zu of %d inserts reached the palette\n", insert.times.size(), kRuns);
    // The sheet makes page 3 at its first visit, once for the window's
    // life: that visit is shown apart, the page changes are timed after it.
    double dFirstVisit = NowMs();
    SendMessageA(hSheet, PSM_SETCURSEL, 2, 0);
    dFirstVisit = NowMs() - dFirstVisit;
    Pump();
    SendMessageA(hSheet, PSM_SETCURSEL, 3, 0);
    Pump();
    for (int i = 0; i < kRuns; ++i) {
        const double dStart = NowMs();
        SendMessageA(hSheet, PSM_SETCURSEL, i % 2 ? 3 : 2, 0);
        page.times.push_back(NowMs() - dStart);
        Pump();
    }
    printf("flow page, %zu commands in the flow, sub-flows on one of them\n", kCommands);
    for (cResult* r : {&memo, &insert, &select, &page})
        if (!r->times.empty()) Report(*r);
    printf("first visit to page 3, which makes it: %.2f ms (not a page change of the flow page)\n", dFirstVisit);
    printf("command list rows sent during %d memo keystrokes: %d (%s)\n", kRuns, nMemoRows,
           nMemoRows == 0 ? "ok" : "the command list was refilled");
    SendMessageA(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    Pump();
    DestroyEditorWindows(hMain);
    SetCurrentDirectoryA(szStart);
    DeleteFolderTree(strFolder);
    return 0;
}
