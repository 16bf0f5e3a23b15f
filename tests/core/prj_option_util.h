#pragma once
// PrjOption.dat built by hand, field by field, as a file of a given data
// version stores it.
#include <string>
#include <vector>

#include "stage_test_util.h"

// A PrjOption.dat as version v stores it: the retired members before 130,
// each inherit-kind setting as one field of three, the default entries from
// 120, the retired window records of 71..129, and the flag vectors the
// version has.
struct cStoredOptions {
    u32 kinds[3][3] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};
    std::vector<u8> flags[3][3];
    u32 dwFind = 1;
    std::string strGame;
    u32 dwOldStage = 2, dwOn = 1, dwInterval = 0, dwLast = 0;
    cEdBlock block;
    cEdChara chara;
    cEdItem item;
};

inline cBytes Kinds(const u32 (&k)[3]) { return cBytes().U32(k[0]).U32(k[1]).U32(k[2]); }

inline std::vector<u8> PrjOptionFile(u32 v, const cStoredOptions& o)
{
    cBytes b;
    b.U32(v).Raw(cVersionBody(v)
                     .Str("retired 1", 0, 130).U32(77, 0, 130).Str("retired 2", 0, 130).Str("retired 3", 0, 130)
                     .Entry(3, Kinds(o.kinds[0]), 51).Entry(3, Kinds(o.kinds[1]), 70).Entry(3, Kinds(o.kinds[2]), 51)
                     .U32(o.dwFind).Str(o.strGame).U32(o.dwOldStage, 142)
                     .U32(o.dwOn, 917).U32(o.dwInterval, 917).U32(o.dwLast, 917)
                     .Get());
    if (v >= 120) b.Raw(BlockBody(o.block)).Raw(CharaBody(v, o.chara)).Raw(ItemBody(o.item));
    if (v >= 71 && v < 130)
        for (int i = 0; i < 11; ++i) b.Raw(cVersionBody(v).U32(1, 72).U32(i).U32(2).Row(2).U32(3).U32(4).U32(1, 122).Get());
    const bool bStored[3] = {v >= 50, v >= 70, v >= 50};
    for (size_t s = 0; s < 3; ++s)
        if (bStored[s])
            for (const std::vector<u8>& f : o.flags[s]) ByteVector(b, f);
    return b;
}
