// The animation pages' samples under the editor's own message loop: 5 s with
// "アニメ" current, 5 s with "基本アニメセット" current, then 5 s with
// "キャラの専用bmp" (a page without a sample). For each: frames per second,
// the process's CPU seconds per second and the loop's wake-ups per second;
// for the animated pages also what one sample frame costs (µs, and as a
// share of a 1/60 s frame). Targets: 60 ± 1 frames per second; a sample
// frame under 5% of a frame; the page without a sample under 5 wake-ups per
// second.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>

#include "bench_clock.h"
#include "bench_project.h"
#include "data/project_data.h"
#include "database_editor/database_dlg.h"
#include "editor/main_wnd.h"
#include "editor/message_loop.h"
#include "stage_editor/engine/view_rules.h"
#include "stage_editor/stage_edit_wnd.h"
#include "support/win32/main_window.h"

namespace {

constexpr double kRunMs = 5000.0;
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kCostFrames = 600;

double CpuSeconds()
{
    FILETIME c, e, k, u;
    GetProcessTimes(GetCurrentProcess(), &c, &e, &k, &u);
    auto s = [](const FILETIME& f) {
        return static_cast<double>((static_cast<unsigned long long>(f.dwHighDateTime) << 32) | f.dwLowDateTime) / 1e7;
    };
    return s(k) + s(u);
}

struct cLoopRun {
    double dFramesPerSecond;
    double dCpuPerSecond;
    double dWakeupsPerSecond;
};

// The editor's loop for a while: messages dispatched as its loop does, the
// frame tick whenever the queue is empty. A timer ends the wait of a page
// that has nothing to animate.
cLoopRun RunLoop(bool bAnimated)
{
    g_bAppActive = 1;
    const UINT_PTR nTimer = SetTimer(nullptr, 0, static_cast<UINT>(kRunMs), nullptr);
    const double dStart = NowMs(), dCpuStart = CpuSeconds();
    int nTicks = 0;
    MSG msg;
    while (NowMs() - dStart < kRunMs) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
            continue;
        }
        FrameTick();
        ++nTicks;
    }
    KillTimer(nullptr, nTimer);
    const double dSeconds = (NowMs() - dStart) / 1000.0;
    cLoopRun run;
    // One frame tick is one sample frame while an animated page is current.
    run.dFramesPerSecond = (bAnimated ? nTicks : 0) / dSeconds;
    run.dCpuPerSecond = (CpuSeconds() - dCpuStart) / dSeconds;
    run.dWakeupsPerSecond = nTicks / dSeconds;
    return run;
}

double SampleFrameUs(cDatabaseDlg& sheet)
{
    const double dStart = NowMs();
    for (int i = 0; i < kCostFrames; ++i) sheet.OnFrame(1);
    return (NowMs() - dStart) * 1000.0 / kCostFrames;
}

}  // namespace

int main()
{
    std::string strFolder;
    char szStart[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof szStart, szStart);
    if (!OpenBenchProject("anime_preview_bench", strFolder)) return 1;
    HWND hMain = CreateEditorWindows();
    if (!hMain) {
        printf("the editor's windows could not be made\n");
        return 1;
    }
    // An animation of several frames on every sample.
    cEdAnime anime("ベンチ");
    anime.m_vPattern.assign(4, cEdAnimePattern());
    for (u32 i = 0; i < 4; ++i) anime.m_vPattern[i].m_dwFrame = i;
    if (g_Database.m_vAnime.size() < 2) g_Database.m_vAnime.resize(2);
    g_Database.m_vAnime[1] = anime;
    cStageEditWnd* lpStage = StageWnd();
    SendMessageA(lpStage->GetHwnd(), WM_COMMAND, kCmdDatabase, 0);
    cDatabaseDlg* lpSheet = lpStage->DatabaseWnd();
    if (!lpSheet) {
        printf("the database window did not open\n");
        return 1;
    }
    const struct {
        const char* lpName;
        int nPage;
        bool bAnimated;
    } runs[] = {{"アニメ", kDbAnime, true}, {"基本アニメセット", kDbAnimeSet, true}, {"キャラの専用bmp", kDbCharaBmp, false}};
    bool bOk = true;
    for (const auto& r : runs) {
        SendMessageA(lpSheet->GetSheetHwnd(), PSM_SETCURSEL, static_cast<WPARAM>(r.nPage), 0);
        const cLoopRun run = RunLoop(r.bAnimated);
        printf("%s (page %d), %.0f s\n", r.lpName, r.nPage, kRunMs / 1000.0);
        printf("  CPU                 %8.3f s/s\n", run.dCpuPerSecond);
        printf("  wake-ups            %8.1f /s\n", run.dWakeupsPerSecond);
        if (r.bAnimated) {
            const bool bRate = run.dFramesPerSecond >= 59.0 && run.dFramesPerSecond <= 61.0;
            const double dCost = SampleFrameUs(*lpSheet);
            const bool bCost = dCost < 0.05 * kFrameMs * 1000.0;
            printf("  frames              %8.2f /s  %s\n", run.dFramesPerSecond, bRate ? "ok" : "off the target");
            printf("  one sample frame    %8.1f us  %5.2f%% of a frame  %s\n", dCost, dCost / (kFrameMs * 10.0),
                   bCost ? "ok" : "over the target");
            bOk &= bRate && bCost;
        } else {
            const bool bIdle = run.dWakeupsPerSecond < 5.0;
            printf("  idle                %s\n", bIdle ? "ok" : "over the target");
            bOk &= bIdle;
        }
    }
    SendMessageA(lpSheet->GetSheetHwnd(), PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    DestroyEditorWindows(hMain);
    SetCurrentDirectoryA(szStart);
    DeleteFolderTree(strFolder);
    return bOk ? 0 : 2;
}
