/*
 * Load and Store copy the kind, number and start frame between the bound record and the set's
 * first animation; when the set has no animations, neither copies anything.
 */
#include "database_editor/rules/anime_set_graphic.h"

namespace {

void CopyGraphic(const cEdAnime& from, cEdAnime& to)
{
    to.m_bySampleKind = from.m_bySampleKind;
    to.m_wSampleNo = from.m_wSampleNo;
    to.m_wStartFrame = from.m_wStartFrame;
}

}  // namespace

void cAnimeSetGraphic::Load()
{
    if (!m_Cur.m_vAnime.empty()) CopyGraphic(m_Cur.m_vAnime[0], m_Bound);
}

void cAnimeSetGraphic::Store()
{
    if (!m_Cur.m_vAnime.empty()) CopyGraphic(m_Bound, m_Cur.m_vAnime[0]);
}
