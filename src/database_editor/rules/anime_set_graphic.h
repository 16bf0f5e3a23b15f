#pragma once
// The graphic of an animation set as the "基本アニメセット" page edits it: a
// set is drawn from its first animation's graphic (kind, number, start
// frame). The page's graphic controls are bound to a record of their own,
// never into the set's animations, which a list operation or a record reset
// may move or free while the page is shown; the values go across before the
// controls are filled and before the set is stored.
#include "data/db_anime.h"

class cAnimeSetGraphic {
public:
    explicit cAnimeSetGraphic(cEdAnimeSet& cur) : m_Cur(cur) {}
    cAnimeSetGraphic(const cAnimeSetGraphic&) = delete;
    cAnimeSetGraphic& operator=(const cAnimeSetGraphic&) = delete;

    // What the controls are bound to; it stays where it is.
    cEdAnime& Bound() { return m_Bound; }
    // The current set's graphic into the bound record.
    void Load();
    // The bound record's graphic into the current set.
    void Store();

private:
    cEdAnimeSet& m_Cur;
    cEdAnime m_Bound;
};
