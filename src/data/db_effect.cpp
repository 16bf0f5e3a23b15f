/*
 * Provides effect-kind lookups and the field tables of effects and their frames. Range fields
 * carry the limits declared with the records, and the From(151) field is read only from files of
 * version 151 on.
 */
#include "data/db_effect.h"

#include "data/db_record.h"
#include "data/serial.h"

const cParamInfo& cEffectKinds::Param(u32 dwKind, u32 nParam) const
{
    static const cParamInfo s_Unused = {"", 0, 0, 0};
    // A kind outside 1 to m_nKinds or a parameter past the fifth gets an empty entry whose default
    // is 0.
    if (!IsKind(dwKind) || nParam >= kEffectParams) return s_Unused;
    return m_lpParams[dwKind * kEffectParams + nParam];
}

void cEffectKinds::FillAddedIn511(u32 dwKind, s32* lpParams) const
{
    for (size_t i = 0; i < m_nAddedIn511; ++i) {
        const cSlot& slot = m_lpAddedIn511[i];
        // Only slots of this kind are filled, each with its parameter's default; a slot {2, 4}
        // sets lpParams[4] for a kind-2 record, so lpParams needs five entries.
        if (slot.dwKind == dwKind) lpParams[slot.nParam] = Param(dwKind, slot.nParam).m_nDefault;
    }
}

const cFieldTable& cEdEffectFrame::FieldTable()
{
    static const cFieldTable s_Table{
        Field<&cEdEffectFrame::m_dwFrame>().Range(kFrame),
        Field<&cEdEffectFrame::m_dwTime>().Range(kTime),
    };
    return s_Table;
}

const cFieldTable& cEdEffect::FieldTable()
{
    static const cFieldTable s_Table{
        Field<&cEdEffect::m_strName>(),
        Field<&cEdEffect::m_strPath>(),
        Field<&cEdEffect::m_dwSameAsFileName>().From(151),
        Field<&cEdEffect::m_dwWidth>().Range(kWidth),
        Field<&cEdEffect::m_dwHeight>().Range(kHeight),
        Field<&cEdEffect::m_dwAllowEnlarge>(),
    };
    return s_Table;
}

bool cEdEffect::Load(cDataReader& file)
{
    if (!LoadBody(file) || !LoadRecordList(m_vFrame, file)) return false;
    DropEarlyFileNameFlag(m_dwSameAsFileName);
    return file.Ok();
}

void cEdEffect::Save(cDataWriter& file) const
{
    SaveBody(file);
    SaveRecordList(m_vFrame, file);
}
