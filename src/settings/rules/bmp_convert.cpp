/*
 * Converts an 8-bit BMP to the game's palette and writes the result. ConvertBmpTo256 reads the
 * file, passes the bytes to ConvertBmpBytes and writes the output through cSafeFile.
 * ConvertBmpBytes checks the input with ParseBmpInfo and builds a 256-entry index map with
 * NearestGameIndex. It then writes a new header, the combined colour table and the remapped rows.
 * The options override single map entries after matching, so they win over the nearest colour.
 */
#include "settings/rules/bmp_convert.h"

#include <cstring>
#include <new>

#include "app/fatal.h"
#include "app/safe_file.h"
#include "data/ed_data.h"

namespace {

constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 40;
constexpr size_t kTableBytes = 256 * 4;
// The output layout is fixed, so its pixels always start at 1078 wherever the input put them.
constexpr size_t kPixelOffset = kFileHeader + kInfoHeader + kTableBytes;  // 1078

// BMP fields are little-endian; for example, 1078 (0x436) is stored as 0x36 and then 0x04.
void Put16(std::vector<u8>& b, size_t at, u32 v)
{
    b[at] = static_cast<u8>(v);
    b[at + 1] = static_cast<u8>(v >> 8);
}

void Put32(std::vector<u8>& b, size_t at, u32 v)
{
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<u8>(v >> (8 * i));
}

// Colours that graphics of the game may not use are folded onto ones they may.
u8 FoldIndex(u32 n)
{
    if (n == 0) return 52;
    if (n == 255) return 31;
    if (n < 16 || n >= 208) return 16;
    return static_cast<u8>(n);
}

}  // namespace

u8 NearestGameIndex(const u8 (*lpMatching)[4], u8 byBlue, u8 byGreen, u8 byRed)
{
    u32 nBest = 0;
    // A value of -1 means no candidate yet, so index 0 is always taken first. A zero distance
    // cannot be beaten, so the loop stops there. The largest distance, 3*255*255, fits in s32.
    s32 nBestDist = -1;
    for (u32 i = 0; i < 256; ++i) {
        const s32 db = static_cast<s32>(lpMatching[i][0]) - byBlue;
        const s32 dg = static_cast<s32>(lpMatching[i][1]) - byGreen;
        const s32 dr = static_cast<s32>(lpMatching[i][2]) - byRed;
        const s32 nDist = db * db + dg * dg + dr * dr;
        if (nBestDist < 0 || nDist < nBestDist) {
            nBestDist = nDist;
            nBest = i;
            if (nDist == 0) break;
        }
    }
    return FoldIndex(nBest);
}

eBmpResult ConvertBmpBytes(const std::vector<u8>& in, const cConvertPalettes& palettes,
                           const cBmpConvertOptions& options, std::vector<u8>& out)
{
    // The depth is told before the rest of the layout is checked.
    if (in.size() >= kFileHeader + kInfoHeader && in[0] == 'B' && in[1] == 'M' && (in[28] | (in[29] << 8)) != 8)
        return kBmpBadDepth;
    cBmpInfo info;
    const eBmpResult parsed = ParseBmpInfo(in, info);
    if (parsed != kBmpOk) return parsed;
    if (info.nBits != 8) return kBmpBadDepth;

    // Each colour of the file's table is matched once; pixels look it up.
    // An index past the table's entries is black.
    u8 aMap[256];
    // Computed once, because every unused table entry shares black's match.
    const u8 byBlackIndex = NearestGameIndex(palettes.lpMatching, 0, 0, 0);
    for (u32 i = 0; i < 256; ++i) {
        if (i < info.nColors) {
            // Each entry is 4 bytes, read as blue, green, red; the reserved byte is not used.
            const u8* lpEntry = &in[info.nTableOffset + 4 * i];
            aMap[i] = NearestGameIndex(palettes.lpMatching, lpEntry[0], lpEntry[1], lpEntry[2]);
        } else {
            aMap[i] = byBlackIndex;
        }
    }
    if (options.dwReplaceLine && options.dwLineFrom < 256) aMap[options.dwLineFrom] = static_cast<u8>(options.dwLineTo);
    if (options.dwUseTransparent && options.dwTransparent < 256) aMap[options.dwTransparent] = 0;

    const size_t nStride = BmpStride(info.nWidth, 8);
    const size_t nPixelBytes = nStride * static_cast<size_t>(info.nHeight);
    try {
        // assign fills with zeros, so header bytes not copied or set below stay 0. An allocation
        // failure becomes kBmpNoMemory instead of an exception.
        out.assign(kPixelOffset + nPixelBytes, 0);
    } catch (const std::bad_alloc&) {
        return kBmpNoMemory;
    }
    memcpy(out.data(), in.data(), kFileHeader + kInfoHeader);
    // The height is written positive, which marks bottom-up rows; compression is 0 and colours
    // used is 256. Width and the other copied fields keep the input's values.
    Put32(out, 2, static_cast<u32>(out.size()));
    Put32(out, 10, static_cast<u32>(kPixelOffset));
    Put32(out, kFileHeader + 0, static_cast<u32>(kInfoHeader));
    Put32(out, kFileHeader + 8, static_cast<u32>(info.nHeight));
    Put16(out, kFileHeader + 14, 8);
    Put32(out, kFileHeader + 16, 0);
    Put32(out, kFileHeader + 20, static_cast<u32>(nPixelBytes));
    Put32(out, kFileHeader + 32, 256);

    u8* lpTable = &out[kFileHeader + kInfoHeader];
    // The table starts from the matching palette, and entries 10..15 and 208..239 are then
    // replaced by the master palette's.
    memcpy(lpTable, palettes.lpMatching, kTableBytes);
    for (u32 i = 10; i <= 15; ++i) memcpy(lpTable + 4 * i, palettes.lpMaster[i], 4);
    for (u32 i = 208; i <= 239; ++i) memcpy(lpTable + 4 * i, palettes.lpMaster[i], 4);

    const size_t nWidth = static_cast<size_t>(info.nWidth);
    for (s32 nRow = 0; nRow < info.nHeight; ++nRow) {
        // The output's rows go bottom-up whatever the input's order.
        const s32 nOutRow = info.bTopDown ? info.nHeight - 1 - nRow : nRow;
        // Both images have the same width and depth, so they share nStride. Rows are read in file
        // order and placed according to bTopDown.
        const u8* lpSrc = &in[info.nPixelOffset + static_cast<size_t>(nRow) * nStride];
        u8* lpDst = &out[kPixelOffset + static_cast<size_t>(nOutRow) * nStride];
        for (size_t x = 0; x < nWidth; ++x) lpDst[x] = aMap[lpSrc[x]];
        memcpy(lpDst + nWidth, lpSrc + nWidth, nStride - nWidth);
    }
    return kBmpOk;
}

u32 ConvertBmpTo256(const std::string& strOut, const std::string& strIn, const cBmpConvertOptions& options,
                    const cConvertPalettes& palettes)
{
    std::vector<u8> in;
    std::vector<u8> out;
    eBmpResult result = ReadBmpFile(strIn, in);
    if (result == kBmpOk) result = ConvertBmpBytes(in, palettes, options, out);
    switch (result) {
    case kBmpOk: break;
    case kBmpNoMemory: ReportOutOfMemory(); return 0;
    case kBmpBadDepth: MesBox("%s は256色ではありません！", strIn.c_str()); return 0;
    default: MesBox("%s のロードに失敗！", strIn.c_str()); return 0;
    }
    // The input is freed before writing, so only the output stays in memory.
    in.clear();
    in.shrink_to_fit();

    cSafeFile file;
    if (!file.Open(strOut)) {
        // No second message is shown when a fatal error is already set.
        if (!IsFatalError()) MesBox("%s のオープンに失敗！", strOut.c_str());
        return 0;
    }
    file.Write(out.data(), out.size());
    if (!file.Commit()) {
        ReportSaveFailed(strOut);
        return 0;
    }
    return 1;
}
