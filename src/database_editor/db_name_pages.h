#pragma once
// The pages of the tables whose own pages are still to come ("基本アニメセット",
// "アニメ", "キャラエフェクト", "画面エフェクト", "ワールドチップ"): each shows
// its records by name on one shared template, with the name edit and the
// record list's operations.
#include "data/db_anime.h"
#include "data/db_effect.h"
#include "data/world_map.h"
#include "database_editor/db_page.h"

template <class T>
class cDbNamePage : public cDbPage<T> {
public:
    using cDbPage<T>::cDbPage;
};

class cDbAnimeSetPage : public cDbNamePage<cEdAnimeSet> {
public:
    cDbAnimeSetPage(cWndBase* lpOwner, cWndList* lpRegistry);
};

class cDbAnimePage : public cDbNamePage<cEdAnime> {
public:
    cDbAnimePage(cWndBase* lpOwner, cWndList* lpRegistry);
};

class cDbCharaEffectPage : public cDbNamePage<cEdCharaEffect> {
public:
    cDbCharaEffectPage(cWndBase* lpOwner, cWndList* lpRegistry);
};

class cDbScrEffectPage : public cDbNamePage<cEdScrEffect> {
public:
    cDbScrEffectPage(cWndBase* lpOwner, cWndList* lpRegistry);
};

// World chips have names of at most 8 characters and are numbered by their
// place in the table when committed.
class cDbWorldChipPage : public cDbNamePage<cEdWorldChip> {
public:
    cDbWorldChipPage(cWndBase* lpOwner, cWndList* lpRegistry);

protected:
    void AfterCommit() override;
};
