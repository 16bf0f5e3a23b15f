/*
 * Builds what the event dialog shows and enables for a page: the fixed combo texts, each list
 * ended by an empty text; the enabling rules chosen by page type; a page's row text; and the
 * graphic and variable combo items, with the variable names taken from the common scope.
 */
#include "world_map/engine/event_page_rules.h"

#include "app/str_util.h"
#include "flow/project_vars.h"

const char* const g_lpEventTypeItems[] = {"ワールド", "道", "壁", ""};
const char* const g_lpEventCompareItems[] = {
    "である", "でない", "以上", "以下", "より上", "より下", "の倍数である", "の倍数でない", "",
};
const char* const g_lpEventClearItems[] = {"しない", "2周目へ突入", "タイトルへ戻る（※非推奨）", ""};

cEventPageEnabling EventPageEnabling(u32 dwType, u32 bChangeVar, int nCondVarPos)
{
    cEventPageEnabling out;
    // Position 0 is the first entry CondVarItems puts in the list, so only a later position
    // enables the condition fields; 0 and -1 both leave them disabled.
    out.bCondition = nCondVarPos > 0;
    if (dwType == cWorldPage::kTypeWorld) {
        out.eWorld = eFieldsState::Enabled;
        out.eChangeVar = bChangeVar ? eFieldsState::Enabled : eFieldsState::Disabled;
    } else if (dwType == cWorldPage::kTypeRoad || dwType == cWorldPage::kTypeWall) {
        out.eWorld = eFieldsState::Disabled;
        out.eChangeVar = eFieldsState::Disabled;
        out.bClearWorldNo = true;
    }
    return out;
}

std::string EventPageRowText(const cWorldPage& page)
{
    return Format("ワールド番号 %d", static_cast<int>(page.m_dwWorldNo));
}

std::vector<std::string> EventGraphicItems(s32 nHeight)
{
    std::vector<std::string> items;
    // Integer division drops a partial row, so a 100-pixel sheet gives items "1" to "3" and a
    // sheet under 32 pixels gives none.
    for (s32 n = 1; n <= nHeight / 32; ++n) items.push_back(Format("%d", static_cast<int>(n)));
    return items;
}

std::vector<std::string> CondVarItems()
{
    std::vector<std::string> items{"変数条件なし"};
    std::vector<std::string> vars;
    MakeVarNameList(vars, eVarScope::Common);
    items.insert(items.end(), vars.begin(), vars.end());
    return items;
}

std::vector<std::string> ChangeVarItems()
{
    std::vector<std::string> items;
    MakeVarNameList(items, eVarScope::Common);
    return items;
}
