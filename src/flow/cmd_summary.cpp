/*
 * Builds the one-line text summary of a command. A list set of 0 selects the flow table and any
 * other value selects the item-effect table. The entry found by the command's kind supplies a
 * prefix function and, optionally, a details function. Output is always prefix, then the kind name
 * between ◆ marks, then details, all written through a cSummaryLine over the caller's string.
 * Kinds outside a table, or whose entry has no prefix, add nothing.
 */
#include "flow/cmd_summary.h"

#include "flow/cmd_kinds.h"
#include "flow/ed_flow.h"
#include "flow/summary_line.h"

namespace {

using namespace summary_detail;

// The prefixes most kinds share: the execution time, or 0.
void PrefixTime(cSummaryLine& l) { l.StdPrefix(l.Time()); }
void PrefixZero(cSummaryLine& l) { l.StdPrefix(0); }

// How a kind is summed up: its prefix, then (after its name) its details.
struct cSummaryKind {
    void (*m_pfnPrefix)(cSummaryLine& l) = nullptr;  // null: the list has no such kind
    // Null ends the summary at the kind name, as for kind 1 ウエイト.
    void (*m_pfnDetails)(cSummaryLine& l) = nullptr;
};

// Indexed directly by the command kind, so entry order must match kind numbers; the empty entry 0
// makes kind 0 produce no text.
constexpr cSummaryKind kFlowSummaries[] = {
    {},                                          // 0
    {PrefixTime, nullptr},                       // 1 ウエイト
    {PrefixMove, StraightMoveDetails},           // 2 直線移動
    {PrefixMove, MoveTimeDetails},               // 3 地上折り返し移動
    {PrefixCircle, CircleDetails},               // 4 円移動
    {PrefixMove, ChaseDetails},                  // 5 突撃移動
    {PrefixMove, ChaseDetails},                  // 6 誘導移動
    {PrefixMove, AvoidMoveDetails},              // 7 画面外回避移動
    {PrefixTime, nullptr},                       // 8 移動の無効化
    {PrefixTime, FacingDetails},                 // 9 向き変更
    {PrefixJump, JumpDetails},                   // 10 ジャンプ
    {PrefixTime, ShotDetails},                   // 11 ショット
    {PrefixTime, SwordDetails},                  // 12 ソード
    {PrefixTime, BlockSummonDetails},            // 13 ブロック召喚
    {PrefixTime, CharaSummonDetails},            // 14 キャラ召喚
    {PrefixTime, ItemSummonDetails},             // 15 アイテム召喚
    {PrefixZero, FlowOpDetails},                 // 16 フローの操作
    {PrefixZero, nullptr},                       // 17 ステージクリア
    {PrefixGameWait, nullptr},                   // 18 ゲームウエイト
    {PrefixMessage, MessageDetails},             // 19 メッセージ
    {PrefixZero, WarpDetails},                   // 20 ワープ
    {PrefixZero, TargetDetails},                 // 21 ターゲットの設定
    {PrefixZero, StatusOpDetails},               // 22 ステータスの操作
    {PrefixZero, StateOpDetails},                // 23 ステータスの操作2
    {PrefixZero, VanishDetails},                 // 24 消滅
    {PrefixTime, ItemGetDetails},                // 25 アイテムの取得
    {PrefixZero, nullptr},                       // 26 グラフィックの変更
    {PrefixZero, AnimeSetDetails},               // 27 基本アニメセットの変更
    {PrefixAnime, AnimeDetails},                 // 28 アニメの実行
    {PrefixEffect, EffectDetails},               // 29 エフェクトの実行
    {PrefixCharaEffect, CharaEffectDetails},     // 30 キャラエフェクトの実行
    {PrefixScrEffect, ScrEffectDetails},         // 31 画面エフェクトの実行
    {PrefixPicture, PictureDetails},             // 32 ピクチャーの表示
    {PrefixScreenColor, ScreenColorDetails},     // 33 画面の色を変更
    {PrefixZero, BackgroundDetails},             // 34 背景の変更
    {PrefixZero, SoundDetails},                  // 35 効果音の再生
    {PrefixZero, BgmDetails},                    // 36 BGMの再生
    {PrefixZero, CodeDetails},                   // 37 コードの実行
    {PrefixZero, ArrangeDetails},                // 38 アレンジ
    {PrefixZero, LoopDetails},                   // 39 ループ
};

// Kind 1 "フローの変更" shows its name alone; kinds 2 to 24 are the flow
// kinds 17 to 39.
constexpr cSummaryKind kItemSummaries[] = {
    {},
    {PrefixZero, nullptr},
    kFlowSummaries[17], kFlowSummaries[18], kFlowSummaries[19], kFlowSummaries[20], kFlowSummaries[21],
    kFlowSummaries[22], kFlowSummaries[23], kFlowSummaries[24], kFlowSummaries[25], kFlowSummaries[26],
    kFlowSummaries[27], kFlowSummaries[28], kFlowSummaries[29], kFlowSummaries[30], kFlowSummaries[31],
    kFlowSummaries[32], kFlowSummaries[33], kFlowSummaries[34], kFlowSummaries[35], kFlowSummaries[36],
    kFlowSummaries[37], kFlowSummaries[38], kFlowSummaries[39],
};

constexpr u32 kFlowSummaryCount = sizeof(kFlowSummaries) / sizeof(kFlowSummaries[0]);
constexpr u32 kItemSummaryCount = sizeof(kItemSummaries) / sizeof(kItemSummaries[0]);
// These tie the table lengths to the kind counts, so adding a kind without an entry stops the
// build.
static_assert(kFlowSummaryCount == 40, "a summary for every flow command kind");
static_assert(kItemSummaryCount == 25, "a summary for every item-effect command kind");

// Out-of-range kinds give null rather than reading past a table, e.g. kind 40 with list set 0, or
// kind 25 with any other set.
const cSummaryKind* FindSummaryKind(u32 nListSet, u32 nKind)
{
    if (nListSet == 0) return nKind < kFlowSummaryCount ? &kFlowSummaries[nKind] : nullptr;
    return nKind < kItemSummaryCount ? &kItemSummaries[nKind] : nullptr;
}

}  // namespace

void AppendCommandSummary(std::string& strLine, const cCommand& cmd, u32 nListSet, const cSummaryRefs& refs)
{
    const cSummaryKind* lpKind = FindSummaryKind(nListSet, cmd.m_nKind);
    // The prefix check also filters the empty entry 0, so only real kinds start a line.
    if (!lpKind || !lpKind->m_pfnPrefix) return;
    // The order prefix, name, details is fixed here; details functions may rely on the prefix
    // already being written.
    cSummaryLine line(strLine, cmd, refs);
    lpKind->m_pfnPrefix(line);
    // The name comes from the command's own set and kind, while the table was chosen by nListSet.
    line.Add(" ◆ %s ◆", GetCmdKind(cmd.m_nSet, cmd.m_nKind).m_lpName);
    if (lpKind->m_pfnDetails) lpKind->m_pfnDetails(line);
}

std::string CommandSummary(const cCommand& cmd, u32 nListSet, const cSummaryRefs& refs)
{
    std::string strLine;
    // strLine starts empty, so an unsummarised kind yields an empty string.
    AppendCommandSummary(strLine, cmd, nListSet, refs);
    return strLine;
}
