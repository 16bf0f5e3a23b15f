/*
 * Wraps a palette index stepped by -1 or +1 into 1..n-1, skipping entry 0.
 */
#include "entry_editors/rules/entry_edit.h"

s32 WrapEntryIndex(s32 nIndex, s32 nStep, size_t nCount)
{
    if (nCount < 2) return nIndex;
    const s32 nLast = static_cast<s32>(nCount) - 1;
    const s32 nNext = nIndex + nStep;
    if (nNext < 1) return nLast;
    if (nNext > nLast) return 1;
    return nNext;
}
