/*
 * Registers the stored fields of chara special bitmaps, sword positions and sword types, and reads
 * and writes them. A sword type's file body is followed by its list of positions, which is read
 * and written after the body in the same order. Each loader hands the same-as-file-name flag to
 * DropEarlyFileNameFlag once the body has been read.
 */
#include "data/db_sword.h"

#include "data/db_record.h"
#include "data/serial.h"

// Indexed by cEdSwordPos::m_dwDirection, whose range 0 to 3 stops before the empty terminator.
const char* const SwordDirectionNames[] = {"前", "後", "上", "下", ""};

const cFieldTable& cEdCharaExcBmp::FieldTable()
{
    static const cFieldTable s_Table{
        Field<&cEdCharaExcBmp::m_strName>(),
        Field<&cEdCharaExcBmp::m_strPath>(),
        Field<&cEdCharaExcBmp::m_dwSameAsFileName>().From(152),
        Field<&cEdCharaExcBmp::m_dwGiant>().From(172),
        Field<&cEdCharaExcBmp::m_dwGiantSize>().From(172).Range(kGiantSize),
    };
    return s_Table;
}

bool cEdCharaExcBmp::Load(cDataReader& file)
{
    if (!LoadBody(file)) return false;
    DropEarlyFileNameFlag(m_dwSameAsFileName);
    return file.Ok();
}

const cFieldTable& cEdSwordPos::FieldTable()
{
    static const cFieldTable s_Table{
        Field<&cEdSwordPos::m_nOffsetX>().Range(kOffsetX),
        Field<&cEdSwordPos::m_nOffsetY>().Range(kOffsetY),
        Field<&cEdSwordPos::m_dwMirrorX>().From(138),
        Field<&cEdSwordPos::m_dwMirrorY>().From(138),
        Field<&cEdSwordPos::m_dwDirection>().Range(kDirection),
        Field<&cEdSwordPos::m_dwSrcX>().Range(kSrcX),
        Field<&cEdSwordPos::m_dwSrcY>().Range(kSrcY),
        Field<&cEdSwordPos::m_dwWidth>().Range(kWidth),
        Field<&cEdSwordPos::m_dwHeight>().Range(kHeight),
        Field<&cEdSwordPos::m_dwTime>().Range(kTime),
    };
    return s_Table;
}

// A new sword type starts with one position, shown for 1 tenth of a second instead of the default
// 0.
cEdSwordType::cEdSwordType() : m_vPos(1) { m_vPos[0].m_dwTime = 1; }

const cFieldTable& cEdSwordType::FieldTable()
{
    static const cFieldTable s_Table{
        Field<&cEdSwordType::m_strName>(),
        Field<&cEdSwordType::m_strBmpLeft>(),
        Field<&cEdSwordType::m_strBmpRight>(),
        Field<&cEdSwordType::m_dwSameAsFileName>().From(151),
    };
    return s_Table;
}

bool cEdSwordType::Load(cDataReader& file)
{
    // The positions come after the body in the file, so they are read only once the body has been
    // read.
    if (!LoadBody(file) || !LoadRecordList(m_vPos, file)) return false;
    DropEarlyFileNameFlag(m_dwSameAsFileName);
    return file.Ok();
}

void cEdSwordType::Save(cDataWriter& file) const
{
    SaveBody(file);
    SaveRecordList(m_vPos, file);
}
