#pragma once
// A full redraw of an editor's 640 x 480 view, drawn into the view's back
// surface and copied to a window, as the editor redraws after every message:
// 200 redraws at scroll places across the grid, on the sample project made
// anew; the median and the worst against a target time.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "bench_project.h"

struct cViewBench {
    const char* lpProject;  // the folder of the sample project, in the temp folder
    std::string strTitle;   // the first line of the report
    double dTargetMs;
    s32 nColumns;  // the grid's size in cells
    s32 nRows;
};

// Fill sets up the data once the project is open; draw draws the view at a
// scroll place into the back surface.
inline int RunViewBench(const cViewBench& bench, const std::function<void()>& fill,
                        const std::function<void(cSurface& back, s32 nScrollX, s32 nScrollY)>& draw)
{
    constexpr int kRuns = 200;
    std::string strFolder;
    char szStart[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof szStart, szStart);
    if (!OpenBenchProject(bench.lpProject, strFolder)) return 1;
    fill();

    HWND hWnd = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    cSurface front, back;
    if (!hWnd || !front.AttachWindow(hWnd) || !back.Create(640, 480, 32, 0)) {
        printf("the view could not be made\n");
        return 1;
    }
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const s32 nScrollX = (i * 37) % (bench.nColumns - 20), nScrollY = (i * 53) % (bench.nRows - 15);
        const double dStart = NowMs();
        draw(back, nScrollX, nScrollY);
        front.Blt(0, 0, 640, 480, back, 0, 0, 1);
        GdiFlush();
        times.push_back(NowMs() - dStart);
    }
    std::sort(times.begin(), times.end());
    const double dMedian = times[times.size() / 2], dWorst = times.back();
    printf("%s, %d redraws\n", bench.strTitle.c_str(), kRuns);
    printf("median %8.2f ms  worst %8.2f ms  (target at most %g ms): %s\n", dMedian, dWorst, bench.dTargetMs,
           dWorst <= bench.dTargetMs ? "ok" : "over the target");
    DestroyWindow(hWnd);
    SetCurrentDirectoryA(szStart);
    DeleteFolderTree(strFolder);
    return 0;
}
