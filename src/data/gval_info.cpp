/*
 * Reads and writes the variable-name list as a count followed by that many record bodies, reading
 * into a scratch list so that a failure leaves the caller's list untouched.
 */
#include "data/gval_info.h"

#include "data/serial.h"

bool LoadGValInfo(cGValInfo& list, const std::string& strName)
{
    cDataReader file;
    if (!OpenDataFileForRead(strName, file)) return false;
    u32 nCount = 0;
    if (!file.ReadU32(nCount)) return false;
    // Nothing follows the names in any version's file.
    if (static_cast<s32>(nCount) < 1) return file.ExpectEnd();
    // Checks that enough bytes remain before allocating; the u64 product cannot overflow.
    if (!file.CanRead(static_cast<u64>(nCount) * kMinRecordBytes)) return false;
    cGValInfo scratch(nCount);
    for (cStageRecord& rec : scratch)
        if (!rec.Load(file)) return false;
    if (!file.ExpectEnd()) return false;
    list = std::move(scratch);
    return true;
}

bool SaveGValInfo(const cGValInfo& list, const std::string& strName)
{
    cDataWriter file;
    if (!OpenDataFileForWrite(strName, file)) return false;
    SaveRecordList(list, file);
    return CloseDataFileForWrite(file) == 1;
}
