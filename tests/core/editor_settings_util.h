#pragma once
// EditConfig.dat built by hand, field by field, as a file of a given data
// version stores it.
#include <string>
#include <vector>

#include "data/edit_config.h"
#include "flow_test_util.h"

struct cStoredWnd {
    u32 dwValid, dwX, dwY, dwW, dwH, dwVisible;
};

inline std::vector<u8> WndBody(u32 v, const cStoredWnd& w)
{
    return cVersionBody(v).U32(w.dwValid, 72).U32(w.dwX).U32(w.dwY).Row(2).U32(w.dwW).U32(w.dwH).U32(w.dwVisible, 122).Get();
}

// An EditConfig.dat as version v stores it: the retired members, each
// multi-value setting as one field, the window records from 130.
struct cStoredConfig {
    std::string strLast = "data\\stg4\\a.stg4_950";
    std::string strTemplate = "data\\stg4\\t.stg4_***";
    u32 dwPalette = 3;
    std::string strPaletteFile = "data\\plt4\\p.plt4";
    u32 data[3] = {4, 5, 6};
    u32 stage[2] = {1, 1};
    u32 settings[9] = {11, 12, 13, 14, 15, 16, 17, 18, 19};
    std::string strConverter = "bmp\\変換";
    cStoredWnd wnd[11];
};

inline std::vector<u8> EditConfigFile(u32 v, const cStoredConfig& c)
{
    const u32* s = c.settings;
    cBytes b;
    b.U32(v).Raw(cVersionBody(v)
                     .Str("retired", 0, 129)
                     .Str(c.strLast, 73)
                     .Entry(2, cBytes().U32(7).U32(8), 288, 784)
                     .Str(c.strTemplate, 130).U32(c.dwPalette, 130).Str(c.strPaletteFile, 130)
                     .Entry(3, cBytes().U32(c.data[0]).U32(c.data[1]).U32(c.data[2]), 95)
                     .Entry(2, cBytes().U32(c.stage[0]).U32(c.stage[1]), 198)
                     .Str("retired 130", 130, 131)
                     .Row(3)
                     .Entry(5, cBytes().U32(s[0]).U32(s[1]).U32(s[2]).U32(s[3]).U32(s[4]))
                     .Entry(3, cBytes().U32(s[5]).U32(s[6]).U32(s[7]), 87)
                     .U32(s[8])
                     .Str(c.strConverter)
                     .Get());
    if (v >= 130)
        for (const cStoredWnd& w : c.wnd) b.Raw(WndBody(v, w));
    return b;
}

inline cStoredConfig StoredConfig()
{
    cStoredConfig c;
    for (u32 i = 0; i < 11; ++i) c.wnd[i] = {1, 10 * i, 20 * i, 300, 200, i % 2};
    // Windows 3 to 6 already follow windows 1 and 2, as a save leaves them.
    c.wnd[3].dwVisible = c.wnd[5].dwVisible = c.wnd[1].dwVisible;
    c.wnd[4].dwVisible = c.wnd[6].dwVisible = c.wnd[2].dwVisible;
    return c;
}
