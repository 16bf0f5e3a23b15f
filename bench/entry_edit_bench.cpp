// The working side of the chara data window on a full palette: 999 stage
// palette charas of 10 flows of 20 commands each, and a 512 x 512 stage with
// a tenth of its chara cells used, every placed chara inheriting from the
// stage palette. Measured: opening the window (the list copy and four page
// copies), one step, one share of a page into the three others, and the
// Apply (the list written back and the stage's inheritance re-applied)
// against RefreshStageInheritCharas alone. Targets: step and share under
// 16 ms; Apply within 3x of the refresh alone.
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include "data/common_palette.h"
#include "data/stage.h"
#include "entry_editors/rules/entry_edit.h"
#include "stage_editor/engine/edit_state.h"

namespace {

using tClock = std::chrono::steady_clock;
constexpr u32 kSize = 512;
constexpr size_t kEntries = 999;
constexpr size_t kFlows = 10;
constexpr size_t kCommands = 20;

double Ms(const std::function<void()>& run)
{
    const auto t0 = tClock::now();
    run();
    return std::chrono::duration<double, std::milli>(tClock::now() - t0).count();
}

cEdChara PaletteChara(size_t i)
{
    cEdChara c;
    c.m_wGraphic = static_cast<u16>(1 + i % 119);
    c.m_strName = "キャラ" + std::to_string(i);
    c.m_vFlow.assign(kFlows, cEdFlow());
    for (cEdFlow& f : c.m_vFlow) f.m_Commands.assign(kCommands, cCommand());
    return c;
}

}  // namespace

int main()
{
    cStage stage;
    stage.SetSize(kSize, kSize, 0, 0);
    std::vector<cEdChara>& list = stage.m_Palette.m_vChara;
    list.clear();
    for (size_t i = 0; i < kEntries; ++i) list.push_back(PaletteChara(i));
    cEdChara placed;
    placed.m_wGraphic = 1;
    placed.m_cInheritKind = 2;
    placed.m_bbInherit.assign(cEdChara::kInheritGroups, 1);
    size_t nUsed = 0;
    for (size_t n = 0; n < stage.m_vCharaGrid.size(); n += 10, ++nUsed) {
        placed.m_wInheritIndex = static_cast<u16>(1 + nUsed % (kEntries - 1));
        stage.m_vCharaGrid[n] = placed;
    }
    // The stage as a load leaves it: the placed charas hold what they
    // inherit.
    stage.RefreshStageInheritCharas();
    cCommonPalette common;
    cEditState state;
    state.m_nEntryEditMode = kEditStagePalette;
    state.m_nPaletteIndex = 500;
    state.m_lpEditChara = &list[500];

    std::unique_ptr<cEntryEdit<cEdChara>> edit;
    const double dOpen = Ms([&] { edit = std::make_unique<cEntryEdit<cEdChara>>(state, stage, common, 4); });
    const double dStep = Ms([&] { edit->Step(0, +1); });
    const double dShare = Ms([&] { edit->Share(0); });
    edit->Page(0).m_strName = "変更";
    const double dApply = Ms([&] { edit->WriteBack(edit->Page(0)); });
    const double dRefresh = Ms([&] { stage.RefreshStageInheritCharas(); });

    std::printf("charas placed: %zu, palette: %zu x %zu flows x %zu commands\n", nUsed, kEntries, kFlows, kCommands);
    std::printf("open   %8.2f ms\n", dOpen);
    std::printf("step   %8.2f ms  (target < 16)\n", dStep);
    std::printf("share  %8.2f ms  (target < 16)\n", dShare);
    std::printf("apply  %8.2f ms  refresh alone %8.2f ms  ratio %.2f (target <= 3)\n", dApply, dRefresh,
                dApply / dRefresh);
    return 0;
}
