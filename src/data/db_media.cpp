/*
 * Registers the BGM record's stored fields: name, path, the file-name flag from version 151, and a
 * volume from 814 limited to 0 to 100.
 */
#include "data/db_media.h"

const cFieldTable& cEdBgm::FieldTable()
{
    static const cFieldTable s_Table{
        Field<&cEdBgm::m_strName>(),
        Field<&cEdBgm::m_strPath>(),
        Field<&cEdBgm::m_dwSameAsFileName>().From(151),
        Field<&cEdBgm::m_dwVolume>().From(814).Range(kVolume),
    };
    return s_Table;
}
