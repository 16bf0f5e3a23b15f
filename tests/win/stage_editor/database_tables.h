#pragma once
// The database tables as the database window's pages pad them when it
// opens: what its OK and Apply write even when nothing was edited.
#include <cstddef>

#include "data/project_data.h"

inline void PadDatabaseTables()
{
    auto pad = [](auto& table, size_t nMin) {
        if (table.size() < nMin) table.resize(nMin);
    };
    cDatabase& db = g_Database;
    pad(db.m_vAnimeSet, 1);
    for (cEdAnimeSet& set : db.m_vAnimeSet) set.FitBasicAnimes();
    pad(db.m_vAnime, 2);
    pad(db.m_vCharaExcBmp, 2);
    pad(db.m_vSwordType, 1);
    pad(db.m_vEffect, 2);
    pad(db.m_vCharaEffect, 2);
    pad(db.m_vScrEffect, 2);
    pad(db.m_vPicture, 2);
    pad(db.m_vSound, 2);
    pad(db.m_vBgm, 2);
    pad(g_WorldMap.m_vChip, 1);
}
