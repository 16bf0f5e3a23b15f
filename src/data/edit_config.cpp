/*
 * Describes the stored fields of one window's position and of the editor's settings, each as a
 * FieldTable with From/Until version marks, for the base's LoadBody and SaveBody.
 * cEditConfig::Load reads that body, then, for data version 130 on, one cWndPos record per window,
 * each brought onto the screen's work area. Files before version 198 get their stage settings
 * zeroed. The shown flags of windows 3 to 6 are copied from windows 1 and 2 on every load and
 * every save. Equality compares the body and then every window record, since the windows are not
 * in the field table.
 */
#include "data/edit_config.h"

#include <algorithm>

#include "app/host.h"
#include "data/project_paths.h"

namespace {

// The window records came with the new-stage settings.
constexpr u32 kWindowsFrom = 130;

// Examples: -5 gives 0; 2000 with a limit of 1920 gives 1920; 2000 with a limit of 0 stays 2000.
s32 ClampInside(s32 nValue, int nLimit)
{
    if (nValue < 0) return 0;
    // A host that doesn't know its screen reports 0: only the lower bound.
    return nLimit > 0 && nValue > nLimit ? nLimit : nValue;
}

}  // namespace

const char* const g_lpNewStagePaletteChoices[] = {
    "上記ステージのパレットをそのまま使用",
    "データなし",
    "コモンパレットをコピー",
    "ステージパレットファイルからコピー",
    "",
};

const cFieldTable& cWndPos::FieldTable()
{
    static const cFieldTable s_Table{
        Field<&cWndPos::m_dwValid>().From(72),
        Field<&cWndPos::m_nX>(),
        Field<&cWndPos::m_nY>(),
        Field<&cWndPos::m_nWidth>().Row(2),
        Field<&cWndPos::m_nHeight>(),
        Field<&cWndPos::m_dwVisible>().From(122),
    };
    return s_Table;
}

bool cWndPos::Load(cDataReader& file)
{
    if (!LoadBody(file)) return false;
    // Starting at 0 means a host that leaves the sizes untouched gives only the lower bound.
    int nWidth = 0, nHeight = 0;
    Host().GetWorkAreaSize(nWidth, nHeight);
    KeepOnScreen(nWidth, nHeight);
    return true;
}

void cWndPos::KeepOnScreen(int nMaxX, int nMaxY)
{
    m_nX = ClampInside(m_nX, nMaxX);
    m_nY = ClampInside(m_nY, nMaxY);
}

cEditConfig::cEditConfig()
{
    // Clear comes first so the defaults set below are not overwritten.
    Clear();
    m_strNewStageTemplate = g_strPath[kPathDefaultStage];
    m_dwNewStagePalette = 1;
    // Nine values, one for each element of m_adwSetting.
    const u32 kSettings[] = {0, 1, 1, 1, 0, 0, 1, 15, 0};
    std::copy(std::begin(kSettings), std::end(kSettings), m_adwSetting);
    m_strConverterFolder = "bmp\\convert";
}

const cFieldTable& cEditConfig::FieldTable()
{
    // m_adwSetting is listed as three runs of elements (0 to 4, 5 to 7, then 8), so each run can
    // carry its own marks.
    static const cFieldTable s_Table{
        RetiredString().Until(129),
        Field<&cEditConfig::m_strLastStage>().From(73),
        RetiredField<u32, 2>().From(288).Until(784),
        Field<&cEditConfig::m_strNewStageTemplate>().From(130),
        Field<&cEditConfig::m_dwNewStagePalette>().From(130),
        Field<&cEditConfig::m_strNewStagePaletteFile>().From(130),
        Field<&cEditConfig::m_adwDataWndSetting>().From(95),
        Field<&cEditConfig::m_adwStageSetting>().From(198),
        RetiredString().From(130).Until(131),
        ElementsField<&cEditConfig::m_adwSetting, 0, 5>().Row(3),
        ElementsField<&cEditConfig::m_adwSetting, 5, 3>().From(87),
        ElementsField<&cEditConfig::m_adwSetting, 8>(),
        Field<&cEditConfig::m_strConverterFolder>(),
    };
    return s_Table;
}

bool cEditConfig::Load(cDataReader& file)
{
    if (!LoadBody(file)) return false;
    // Files before version 130 hold no window records, so the positions keep what the constructor
    // gave them.
    if (g_dwReadVersion >= kWindowsFrom) {
        for (cWndPos& pos : m_WndPos)
            if (!pos.Load(file)) return false;
    }
    // Older files hold no stage settings; they are zeroed rather than left as they were.
    if (g_dwReadVersion < 198) std::fill(std::begin(m_adwStageSetting), std::end(m_adwStageSetting), 0);
    SyncWindowPositions();
    // Ok reports any read error met along the way.
    return file.Ok();
}

void cEditConfig::Save(cDataWriter& file) const
{
    // Saving keeps the settings themselves synchronised, as loading does.
    const_cast<cEditConfig&>(*this).SyncWindowPositions();
    // The body is written first and the window records always follow, so the read order in Load is
    // kept.
    SaveBody(file);
    for (const cWndPos& pos : m_WndPos) pos.Save(file);
}

void cEditConfig::SyncWindowPositions()
{
    // For example, if window 1 is shown and window 2 hidden, windows 3 and 5 become shown and
    // windows 4 and 6 hidden.
    m_WndPos[3].m_dwVisible = m_WndPos[1].m_dwVisible;
    m_WndPos[5].m_dwVisible = m_WndPos[1].m_dwVisible;
    m_WndPos[4].m_dwVisible = m_WndPos[2].m_dwVisible;
    m_WndPos[6].m_dwVisible = m_WndPos[2].m_dwVisible;
}

bool operator==(const cEditConfig& a, const cEditConfig& b)
{
    return cEdData::IsEqual(a, b) && std::equal(std::begin(a.m_WndPos), std::end(a.m_WndPos), std::begin(b.m_WndPos));
}
