#include "database_editor/rules/anime_preview.h"

#include <climits>

tAnimeSequence PreviewSequence(const cEdAnime& anime)
{
    tAnimeSequence sequence;
    if (anime.m_vPattern.empty()) return sequence;
    sequence.reserve(anime.m_vPattern.size() + 1);
    for (const cEdAnimePattern& pattern : anime.m_vPattern) {
        cAnimeStep step;
        // A stored frame past the signed range would read as a code.
        step.nFrame = static_cast<s32>(pattern.m_dwFrame > INT_MAX ? INT_MAX : pattern.m_dwFrame);
        // A stored time beyond what a step can count holds for the longest.
        const u32 dwMax = static_cast<u32>(INT_MAX / kTicksPerTenth);
        step.nDuration = static_cast<s32>(pattern.m_dwTime > dwMax ? dwMax : pattern.m_dwTime) * kTicksPerTenth;
        sequence.push_back(step);
    }
    cAnimeStep loop;
    loop.nFrame = cAnimeSeq::kLoop;
    sequence.push_back(loop);
    return sequence;
}

void BuildPreviewSequence(const cEdAnime& anime, cAnimeSeq& seq)
{
    tAnimeSequence sequence = PreviewSequence(anime);
    std::vector<tAnimeSequence> sequences;
    if (!sequence.empty()) sequences.push_back(std::move(sequence));
    seq.SetSequences(sequences);
}
