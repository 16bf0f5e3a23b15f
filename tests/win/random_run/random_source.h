#pragma once
// The run's own source of random numbers: the same seed gives the same
// numbers on every machine and library (xoshiro256**, seeded through
// splitmix64).
#include <initializer_list>
#include <vector>

#include "app/types.h"

class cRandomSource {
public:
    explicit cRandomSource(u64 nSeed)
    {
        for (u64& n : m_anState) {
            nSeed += 0x9E3779B97F4A7C15ull;
            u64 z = nSeed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            n = z ^ (z >> 31);
        }
    }

    u64 Next()
    {
        const u64 nResult = Rotate(m_anState[1] * 5, 7) * 9;
        const u64 t = m_anState[1] << 17;
        m_anState[2] ^= m_anState[0];
        m_anState[3] ^= m_anState[1];
        m_anState[1] ^= m_anState[2];
        m_anState[0] ^= m_anState[3];
        m_anState[2] ^= t;
        m_anState[3] = Rotate(m_anState[3], 45);
        return nResult;
    }
    // 0 .. n - 1 (0 when n is 0).
    u32 Below(u32 n) { return n ? static_cast<u32>(Next() % n) : 0; }
    s32 Between(s32 nLow, s32 nHigh) { return nLow + static_cast<s32>(Below(static_cast<u32>(nHigh - nLow + 1))); }
    bool Percent(u32 n) { return Below(100) < n; }
    // An index drawn by weight; the weights' size when they are all 0.
    size_t Weighted(const std::vector<u32>& weights)
    {
        u64 nTotal = 0;
        for (u32 w : weights) nTotal += w;
        if (!nTotal) return weights.size();
        u64 n = Next() % nTotal;
        for (size_t i = 0; i < weights.size(); ++i) {
            if (n < weights[i]) return i;
            n -= weights[i];
        }
        return weights.size() - 1;
    }
    template <class T>
    const T& Pick(const std::vector<T>& items)
    {
        return items[Below(static_cast<u32>(items.size()))];
    }

private:
    static u64 Rotate(u64 x, int k) { return (x << k) | (x >> (64 - k)); }
    u64 m_anState[4];
};
