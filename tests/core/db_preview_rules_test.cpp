// The database pages' portable decisions: an animation's preview through the
// sequencer, and what the effect pages show for the kind in their kind box.
#include <gtest/gtest.h>

#include <string>

#include "app/fatal.h"
#include "database_editor/rules/anime_preview.h"
#include "database_editor/rules/effect_kind_rules.h"
#include "support/test_env.h"

namespace {

class DbPreviewRules : public cCoreTest {};

// Each pair is (frame, time). The default anime's patterns are cleared first, so the result holds
// exactly the given pairs, in order.
cEdAnime Anime(const std::vector<std::pair<u32, u32>>& patterns)
{
    cEdAnime anime;
    anime.m_vPattern.clear();
    for (const auto& p : patterns) {
        cEdAnimePattern pattern;
        pattern.m_dwFrame = p.first;
        pattern.m_dwTime = p.second;
        anime.m_vPattern.push_back(pattern);
    }
    return anime;
}

// The frame shown at each tick, as runs of (frame, ticks).
std::vector<std::pair<s32, int>> Runs(cAnimeSeq& seq, int nTicks)
{
    std::vector<std::pair<s32, int>> runs;
    for (int i = 0; i < nTicks; ++i) {
        const s32 nFrame = seq.Step();
        // Equal frames on neighbouring ticks extend the last run, so frames 0, 0, 1 become {(0,
        // 2), (1, 1)}.
        if (!runs.empty() && runs.back().first == nFrame) ++runs.back().second;
        else runs.push_back({nFrame, 1});
    }
    return runs;
}

// Each case builds a fresh sequencer from the patterns and compares the frames it shows over
// nTicks ticks, written as runs.
TEST_F(DbPreviewRules, PreviewSequenceShowsEachPatternForItsTimeAndLoops)
{
    const struct {
        const char* lpWhat;
        std::vector<std::pair<u32, u32>> patterns;
        int nTicks;
        std::vector<std::pair<s32, int>> runs;  // the first tick already shows the first frame
    } cases[] = {
        // The sample shows the first frame before any tick: 6 ticks in all.
        {"frames 0, 1, 2 for 1, 1, 2 tenths", {{0, 1}, {1, 1}, {2, 2}}, 48, {{0, 5}, {1, 6}, {2, 12}, {0, 6}, {1, 6}, {2, 12}, {0, 1}}},
        {"one pattern stays", {{7, 1}}, 20, {{7, 20}}},
        {"a time of 0 steps every tick", {{3, 0}, {4, 0}}, 4, {{4, 1}, {3, 1}, {4, 1}, {3, 1}}},
        {"no patterns: no sequence, frame 0", {}, 5, {{0, 5}}},
        {"frames beyond the signed range are no codes", {{0xFFFFFFFFu, 1}}, 3, {{0x7FFFFFFF, 3}}},
    };
    // In the first case a tenth is 6 ticks, so one loop is 6 + 6 + 12 = 24 ticks. 48 ticks give
    // the first loop less the tick already shown (5 + 6 + 12), a whole second loop, and 1 tick
    // into the third. With a time of 0, frame 3 shows before any tick and every tick moves to the
    // next pattern. A frame of 0xFFFFFFFF is held at 0x7FFFFFFF instead of wrapping to a negative
    // s32.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        cAnimeSeq seq;
        BuildPreviewSequence(Anime(c.patterns), seq);
        // A newly built sequence stands on its first step before any tick.
        EXPECT_EQ(seq.CurrentStep(), 0u);
        EXPECT_EQ(Runs(seq, c.nTicks), c.runs);
        EXPECT_FALSE(IsFatalError());
    }
}

TEST_F(DbPreviewRules, PreviewSequenceStepsAndTheSequencerStartsOver)
{
    // Every pattern becomes one step whose duration is its time times 6 and whose lock is 0. A
    // last step holding cAnimeSeq::kLoop, with duration 0, sends the sequencer back to the start.
    const tAnimeSequence steps = PreviewSequence(Anime({{0, 1}, {1, 1}, {2, 2}}));
    ASSERT_EQ(steps.size(), 4u);
    const s32 expected[][3] = {{0, 6, 0}, {1, 6, 0}, {2, 12, 0}, {cAnimeSeq::kLoop, 0, 0}};
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].nFrame, expected[i][0]) << i;
        EXPECT_EQ(steps[i].nDuration, expected[i][1]) << i;
        EXPECT_EQ(steps[i].nLock, expected[i][2]) << i;
    }
    // A longer sequence left in the middle, then a shorter one: it starts at
    // its first step.
    cAnimeSeq seq;
    BuildPreviewSequence(Anime({{1, 1}, {2, 1}, {3, 1}, {4, 1}}), seq);
    // Four 6-tick steps make a 24-tick loop, and 20 ticks leave the sequencer in its fourth step,
    // index 3.
    for (int i = 0; i < 20; ++i) seq.Step();
    ASSERT_EQ(seq.CurrentStep(), 3u);
    // Rebuilding into the same sequencer must reset both the step index and the tick count.
    // Otherwise the one-step sequence would start at a step it does not have.
    BuildPreviewSequence(Anime({{9, 1}}), seq);
    EXPECT_EQ(seq.CurrentStep(), 0u);
    EXPECT_EQ(seq.Ticks(), 0u);
    EXPECT_EQ(seq.GetFrame(), 9);
    EXPECT_EQ(seq.Step(), 9);
    EXPECT_FALSE(IsFatalError());
}

std::vector<std::string> Labels(const cKindView& v)
{
    return std::vector<std::string>(v.alpLabel, v.alpLabel + kEffectParams);
}
std::vector<bool> Enabled(const cKindView& v) { return std::vector<bool>(v.abEnabled, v.abEnabled + kEffectParams); }
// A parameter that is not shown reads as -77777, which is kKept in the test below. This lets a
// case tell "the edit keeps its text" apart from a value written to it.
std::vector<s32> Shown(const cKindView& v)
{
    std::vector<s32> values;
    for (u32 i = 0; i < kEffectParams; ++i) values.push_back(v.abShow[i] ? v.anValue[i] : -77777);
    return values;
}

// Each case feeds one kind-box state to DecideKindView and checks the kind, the values the edits
// show and the kind remembered afterwards. When the box moves to another kind with bDefaults set,
// that kind's defaults are written and the box kind is remembered. With no remembered kind
// (kNoKind), the shown values are only clamped: 0 rises to 1 and 2000 falls to 999. With bDefaults
// clear, kind 4's ranges clamp 0 to 2 and 9 to 4, and the remembered 6 stays. Kind 0 zeroes every
// value and is remembered.
TEST_F(DbPreviewRules, KindViewFollowsTheKindBox)
{
    constexpr s32 kKept = -77777;  // the edit keeps what it shows
    const std::vector<s32> none(kEffectParams, kKept);
    const struct {
        const char* lpWhat;
        bool bChara;
        s32 nBox;
        s8 cRemembered;
        bool bRanges, bDefaults;
        std::vector<s32> shown;
        std::vector<s32> values;  // what the edits then show
        s8 cRememberedAfter;
    } cases[] = {
        {"first display: no defaults, values clamped", true, 1, kNoKind, true, true, {0, 5, 2000, 7, 7}, {1, 5, 999, 0, 0}, 1},
        {"chara 1 to 4 gives the defaults", true, 4, 1, true, true, {1, 5, 999, 0, 0}, {5, 0, 32, 2, 2}, 4},
        {"chara 4 to 6", true, 6, 4, true, true, {5, 0, 32, 2, 2}, {10, 2, 0, 0, 0}, 6},
        {"the same kind again changes nothing", true, 6, 6, true, true, {30, 4, 0, 0, 0}, {30, 4, 0, 0, 0}, 6},
        {"a record shown anew: ranges without defaults", true, 4, 6, true, false, {30, 4, 0, 0, 9}, {30, 4, 0, 2, 4}, 6},
        {"no ranges, no change: the edits keep their text", true, 6, 6, false, true, {30, 4, 0, 0, 0}, none, 6},
        {"screen kind 1 takes negative coordinates", false, 1, 1, true, true, {10, -640, -480, -700, 500}, {10, -640, -480, -640, 480}, 1},
        {"screen kind 11 takes 6400", false, 11, 11, true, true, {10, 6400, 7000, 0, 0}, {10, 6400, 6400, 0, 0}, 11},
        {"no row: kind 0, every parameter unused", true, 0, 3, true, true, {5, 5, 5, 5, 5}, {0, 0, 0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        cKindInput in;
        in.nBoxKind = c.nBox;
        in.cRemembered = c.cRemembered;
        in.bRanges = c.bRanges;
        in.bDefaults = c.bDefaults;
        for (u32 i = 0; i < kEffectParams; ++i) in.anShown[i] = c.shown[i];
        // Only the chara page is given a swatch kind, 13. The screen page gets 0, which the next
        // test shows yields no swatch.
        in.dwSwatchKind = c.bChara ? 13 : 0;
        const cKindView v = DecideKindView(c.bChara ? CharaEffectKinds() : ScrEffectKinds(), in);
        EXPECT_EQ(v.cKind, c.nBox);
        EXPECT_EQ(Shown(v), c.values);
        EXPECT_EQ(v.cRemembered, c.cRememberedAfter);
        // bRanges is passed through unchanged from the input.
        EXPECT_EQ(v.bRanges, c.bRanges);
    }
}

// One input is reused, and each step changes only the fields it tests before deciding again.
TEST_F(DbPreviewRules, KindViewLabelsEnablesRangesNotesAndSwatch)
{
    cKindInput in;
    in.dwSwatchKind = 13;
    in.cRemembered = 1;
    in.nBoxKind = 4;
    cKindView v = DecideKindView(CharaEffectKinds(), in);
    EXPECT_EQ(Labels(v), (std::vector<std::string>{"実行時間(1/10s)", "開始幅(dot)", "終了幅(dot)", "波の数", "波の粗さ(dot)"}));
    EXPECT_EQ(Enabled(v), std::vector<bool>(kEffectParams, true));
    EXPECT_STREQ(v.lpNote, "Direct3D有効時：\nDirect3D無効時：やや遅い");
    EXPECT_EQ(v.anMin[3], 2);
    EXPECT_EQ(v.anMax[3], 16);
    EXPECT_FALSE(v.bSwatch);

    in.cRemembered = 4;
    in.nBoxKind = 6;
    v = DecideKindView(CharaEffectKinds(), in);
    EXPECT_EQ(Labels(v), (std::vector<std::string>{"実行時間(1/10s)", "点滅間隔(1/60s)", "", "", ""}));
    EXPECT_EQ(Enabled(v), (std::vector<bool>{true, true, false, false, false}));
    // The OR is 0 only when both the minimum and the maximum are 0.
    for (u32 i = 2; i < kEffectParams; ++i) EXPECT_EQ(v.anMin[i] | v.anMax[i], 0) << "unused: 0 to 0";

    // Kind 13 is the swatch kind, so parameter 4 becomes a colour number that starts at 16 and is
    // limited to 16 through 207.
    in.nBoxKind = 13;
    v = DecideKindView(CharaEffectKinds(), in);
    EXPECT_TRUE(v.bSwatch);
    EXPECT_EQ(v.anValue[3], 16) << "colour 16 is the default of parameter 4";
    EXPECT_EQ(v.anMin[3], 16);
    EXPECT_EQ(v.anMax[3], 207);
    in.dwSwatchKind = 0;
    EXPECT_FALSE(DecideKindView(ScrEffectKinds(), in).bSwatch) << "the screen page has none";

    in.nBoxKind = 0;
    v = DecideKindView(CharaEffectKinds(), in);
    EXPECT_STREQ(v.lpNote, "") << "kind 0 has no note";
    EXPECT_EQ(Labels(v), std::vector<std::string>(kEffectParams, ""));
    EXPECT_EQ(Enabled(v), std::vector<bool>(kEffectParams, false));
    // A kind past the end of the chara table gives an empty note rather than reading beyond the
    // table.
    in.nBoxKind = 17;
    EXPECT_STREQ(DecideKindView(CharaEffectKinds(), in).lpNote, "") << "a kind past the table";
}

}  // namespace
