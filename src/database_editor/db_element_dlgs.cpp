/*
 * Builds, for each element dialog, a table of rows that ties each control to a field of the
 * element and takes its bounds from the element type's own limits. ElementDesc wraps a table with
 * its dialog id. cDbElementDlg then points the record fields at its working copy.
 */
#include "database_editor/db_element_dlgs.h"

#include "resources/database_ids.h"

namespace {

// A field P of the record home, which cDbElementDlg points at its m_Work.
template <auto P>
constexpr cFieldRef RecField()
{
    return Field<eFieldHome::Record, P>();
}

// The frame number and display time edits, each with its spin control.
constexpr cBindRow kFrameRows[] = {
    Edit(IDC_DB_FRAME_NO, RecField<&cEdEffectFrame::m_dwFrame>(), cEdEffectFrame::kFrame.nMin, cEdEffectFrame::kFrame.nMax, IDC_DB_FRAME_NO_SPIN),
    Edit(IDC_DB_FRAME_TIME, RecField<&cEdEffectFrame::m_dwTime>(), cEdEffectFrame::kTime.nMin, cEdEffectFrame::kTime.nMax, IDC_DB_FRAME_TIME_SPIN),
};

constexpr cNameTable kDirections(SwordDirectionNames);

// Offsets, mirror flags, direction, source position, size and time of one sword position, in that
// order of rows.
constexpr cBindRow kSwordPosRows[] = {
    Edit(IDC_DB_POS_X, RecField<&cEdSwordPos::m_nOffsetX>(), cEdSwordPos::kOffsetX.nMin, cEdSwordPos::kOffsetX.nMax, IDC_DB_POS_X_SPIN),
    Edit(IDC_DB_POS_Y, RecField<&cEdSwordPos::m_nOffsetY>(), cEdSwordPos::kOffsetY.nMin, cEdSwordPos::kOffsetY.nMax, IDC_DB_POS_Y_SPIN),
    Check(IDC_DB_POS_MIRROR_X, RecField<&cEdSwordPos::m_dwMirrorX>()),
    Check(IDC_DB_POS_MIRROR_Y, RecField<&cEdSwordPos::m_dwMirrorY>()),
    Combo(IDC_DB_POS_DIRECTION, RecField<&cEdSwordPos::m_dwDirection>(), Names(kDirections)),
    Edit(IDC_DB_POS_SRC_X, RecField<&cEdSwordPos::m_dwSrcX>(), cEdSwordPos::kSrcX.nMin, cEdSwordPos::kSrcX.nMax, IDC_DB_POS_SRC_X_SPIN),
    Edit(IDC_DB_POS_SRC_Y, RecField<&cEdSwordPos::m_dwSrcY>(), cEdSwordPos::kSrcY.nMin, cEdSwordPos::kSrcY.nMax, IDC_DB_POS_SRC_Y_SPIN),
    Edit(IDC_DB_WIDTH, RecField<&cEdSwordPos::m_dwWidth>(), cEdSwordPos::kWidth.nMin, cEdSwordPos::kWidth.nMax, IDC_DB_WIDTH_SPIN),
    Edit(IDC_DB_HEIGHT, RecField<&cEdSwordPos::m_dwHeight>(), cEdSwordPos::kHeight.nMin, cEdSwordPos::kHeight.nMax, IDC_DB_HEIGHT_SPIN),
    Edit(IDC_DB_POS_TIME, RecField<&cEdSwordPos::m_dwTime>(), cEdSwordPos::kTime.nMin, cEdSwordPos::kTime.nMax, IDC_DB_POS_TIME_SPIN),
};

// N is deduced from the array, so the row count always matches the table. The description keeps a
// pointer to the static array.
template <size_t N>
cBoundDesc ElementDesc(u16 wDlgId, const cBindRow (&rows)[N])
{
    cBoundDesc desc;
    desc.m_wDlgId = wDlgId;
    desc.m_lpRows = rows;
    desc.m_nRows = static_cast<u32>(N);
    return desc;
}

}  // namespace

// The effect frame dialog's resource with the frame rows.
cDbEffectFrameDlg::cDbEffectFrameDlg(cWndBase* lpParent, cCtrl* lpAnchor, cEdEffectFrame& frame)
    : cDbElementDlg(ElementDesc(IDD_DB_EFFECT_FRAME, kFrameRows), lpParent, lpAnchor, frame)
{
}

// The sword position dialog's resource with the sword position rows.
cDbSwordPosDlg::cDbSwordPosDlg(cWndBase* lpParent, cCtrl* lpAnchor, cEdSwordPos& pos)
    : cDbElementDlg(ElementDesc(IDD_DB_SWORD_POS, kSwordPosRows), lpParent, lpAnchor, pos)
{
}
