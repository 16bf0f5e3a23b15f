#pragma once
// The preview of an animation on the database's animation pages and in the
// pattern dialog: its patterns as one looping sequence of the sequencer, each
// frame shown for its display time (tenths of a second, six ticks each).
#include "app/anime_seq.h"
#include "data/db_anime.h"

// Ticks of the 60-a-second frame tick in one tenth of a second.
constexpr s32 kTicksPerTenth = 6;

// The sequence of an animation's patterns, ended by a loop back to its first
// step; empty for an animation without patterns.
tAnimeSequence PreviewSequence(const cEdAnime& anime);
// The sequencer set to that one sequence, from its first step; an animation
// without patterns leaves it with no sequence (its frame is then 0).
void BuildPreviewSequence(const cEdAnime& anime, cAnimeSeq& seq = g_AnimeSeq);
