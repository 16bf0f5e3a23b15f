// A full redraw of the stage view: the 640 x 480 view of a 512 x 512 stage
// whose three layers are full (every cell holds a block, a chara and an
// item of the sample project's sheets, a tenth of them with a mark), drawn
// into the view's back surface and copied to a window, as the stage window
// redraws after every message. 200 redraws at places across the stage; the
// median and the worst, against half a frame at 60 frames a second (8 ms).
#include "app/str_util.h"
#include "data/project_data.h"
#include "stage_editor/engine/edit_state.h"
#include "stage_editor/stage_view.h"
#include "view_bench.h"

namespace {

constexpr u32 kSize = 512;
constexpr double kTargetMs = 8.0;

template <class D>
D Entry(u16 wGraphic, u8 cKind, u32 n)
{
    D e;
    e.m_wGraphic = wGraphic;
    e.m_cGraphicKind = cKind;
    e.m_cIconShow = n % 10 == 0 ? 1 : 0;
    e.m_wIcon = static_cast<u16>(n % 30);
    return e;
}

void FillStage()
{
    g_Stage.SetSize(kSize, kSize, 0, 0);
    for (u32 y = 0, n = 0; y < kSize; ++y)
        for (u32 x = 0; x < kSize; ++x, ++n) {
            const u32 c = g_Stage.CellOf(x, y);
            g_Stage.m_vBlockGrid[c] = Entry<cEdBlock>(static_cast<u16>(n % 60 + 1), 0, n);
            cEdChara chara = Entry<cEdChara>(static_cast<u16>(n % 30 + 1), 1, n);
            chara.m_cFaceRight = static_cast<u8>(n % 2);
            g_Stage.m_vCharaGrid[c] = chara;
            g_Stage.m_vItemGrid[c] = Entry<cEdItem>(static_cast<u16>(n % 30 + 1), 2, n);
        }
}

}  // namespace

int main()
{
    const cViewBench bench = {"stage_view_bench",
                              Format("stage view redraw, %u x %u stage, three full layers", kSize, kSize), kTargetMs,
                              static_cast<s32>(kSize), static_cast<s32>(kSize)};
    const auto fill = [] {
        FillStage();
        g_EditState.m_bHasPath = 1;
    };
    return RunViewBench(bench, fill, [](cSurface& back, s32 nScrollX, s32 nScrollY) {
        cViewport view;
        view.nScrollX = nScrollX;
        view.nScrollY = nScrollY;
        g_EditState.m_Cursor = {view.nScrollX + 3, view.nScrollY + 4, 96, 128};
        DrawStageView(back, view, false);
    });
}
