#pragma once
// Builds file contents by hand, little-endian: expected files in the tests,
// seed files for the fuzz targets.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/types.h"

class cBytes {
public:
    cBytes& U8(u8 v) { m_Bytes.push_back(v); return *this; }
    cBytes& U16(u16 v) { return U8(v & 0xFF).U8(v >> 8); }
    cBytes& U32(u32 v) { return U16(v & 0xFFFF).U16(v >> 16); }
    cBytes& Double(double v)
    {
        u64 bits;
        memcpy(&bits, &v, 8);
        return U32(static_cast<u32>(bits)).U32(static_cast<u32>(bits >> 32));
    }
    // A stored string: u32 length + 1, then the text and its NUL.
    cBytes& Str(const std::string& s)
    {
        U32(static_cast<u32>(s.size() + 1));
        if (!s.empty()) {
            m_Bytes.insert(m_Bytes.end(), s.begin(), s.end());
            m_Bytes.push_back(0);
        }
        return *this;
    }
    cBytes& Raw(const std::vector<u8>& bytes)
    {
        m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    const std::vector<u8>& Get() const { return m_Bytes; }
    operator const std::vector<u8>&() const { return m_Bytes; }

private:
    std::vector<u8> m_Bytes;
};

// Little-endian words read from and written into bytes at an offset.
inline u32 Get32(const std::vector<u8>& b, size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<u32>(b[at + 3]) << 24);
}
inline void Put32(std::vector<u8>& b, size_t at, u32 v)
{
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<u8>(v >> (8 * i));
}
inline void Put16(std::vector<u8>& b, size_t at, u16 v)
{
    b[at] = static_cast<u8>(v);
    b[at + 1] = static_cast<u8>(v >> 8);
}

// The bytes with the first stored string s (its length word, text and NUL)
// replaced by a stored length of 0, which no program writes: what a zeroed
// stretch of a file reads as. Empty when s is not stored.
inline std::vector<u8> WithZeroLength(const std::vector<u8>& bytes, const std::string& s)
{
    const std::vector<u8> stored = cBytes().Str(s);
    for (size_t i = 0; i + stored.size() <= bytes.size(); ++i) {
        if (!std::equal(stored.begin(), stored.end(), bytes.begin() + i)) continue;
        std::vector<u8> out(bytes.begin(), bytes.begin() + i);
        out.insert(out.end(), 4, 0);
        out.insert(out.end(), bytes.begin() + i + stored.size(), bytes.end());
        return out;
    }
    return {};
}
