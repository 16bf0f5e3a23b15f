// Converting a 4,096 x 4,096 8-bit sheet with the bitmap conversion tool's
// core, timed against reading and writing the same bytes as the conversion
// does (the whole file read, then written through a temporary file that
// replaces the target), in the same run. Target: within 5 times.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "settings/rules/bmp_convert.h"
#include "app/file_system.h"
#include "app/safe_file.h"

namespace {

using tClock = std::chrono::steady_clock;
// The sheet is square, each side 4,096; at one byte per pixel a row is 4,096 bytes, already a
// multiple of 4, so rows need no padding.
constexpr s32 kSide = 4096;
constexpr int kRounds = 5;

// Appends v low byte first: Put(b, 0x0436, 2) appends 0x36 then 0x04.
void Put(std::vector<u8>& b, u32 v, int nBytes)
{
    for (int i = 0; i < nBytes; ++i) b.push_back(static_cast<u8>(v >> (8 * i)));
}

std::vector<u8> MakeSheet(std::mt19937& rng)
{
    const u32 nPixels = static_cast<u32>(kSide) * kSide;
    std::vector<u8> b;
    // 1078 is the 14-byte file header, the 40-byte info header and the 256 four-byte palette
    // entries.
    b.reserve(1078 + nPixels);
    b.push_back('B');
    b.push_back('M');
    // File size: 1078 + 16,777,216 = 16,778,294 bytes.
    Put(b, 1078 + nPixels, 4);
    Put(b, 0, 4);
    Put(b, 1078, 4);
    Put(b, 40, 4);
    Put(b, kSide, 4);
    Put(b, kSide, 4);
    // One plane, 8 bits per pixel, no compression.
    Put(b, 1, 2);
    Put(b, 8, 2);
    Put(b, 0, 4);
    Put(b, nPixels, 4);
    Put(b, 2835, 4);
    Put(b, 2835, 4);
    Put(b, 256, 4);
    Put(b, 0, 4);
    // The palette and pixels come from the seeded generator, so every run converts the same bytes.
    for (int i = 0; i < 256 * 4; ++i) b.push_back(static_cast<u8>(rng()));
    for (u32 i = 0; i < nPixels; ++i) b.push_back(static_cast<u8>(rng()));
    return b;
}

double Seconds(tClock::duration d) { return std::chrono::duration<double>(d).count(); }

template <class F>
double Best(F f)
{
    double dBest = 1e30;
    for (int r = 0; r < kRounds; ++r) {
        const auto t0 = tClock::now();
        f();
        // Keeping the fastest of kRounds rounds leaves out rounds slowed by other work.
        dBest = std::min(dBest, Seconds(tClock::now() - t0));
    }
    return dBest;
}

}  // namespace

int main()
{
    char szFolder[] = "/tmp/bmp_convert_benchXXXXXX";
    // Every file name below is relative, so all of them land in the fresh folder.
    if (!mkdtemp(szFolder) || !FileSystem().SetCurrentFolder(szFolder)) return 1;
    std::mt19937 rng(7);
    const std::vector<u8> sheet = MakeSheet(rng);
    {
        cSafeFile f;
        if (!f.Open("in.bmp")) return 1;
        f.Write(sheet.data(), sheet.size());
        if (!f.Commit()) return 1;
    }
    u8 aMatching[256][4];
    u8 aMaster[256][4];
    for (int i = 0; i < 256; ++i)
        for (int k = 0; k < 4; ++k) {
            aMatching[i][k] = static_cast<u8>(rng());
            aMaster[i][k] = static_cast<u8>(rng());
        }
    const cConvertPalettes palettes = {aMatching, aMaster};

    const double dPlain = Best([] {
        std::vector<u8> file;
        // Aborting on failure keeps a failed round from counting as a fast time.
        if (ReadBmpFile("in.bmp", file) != kBmpOk) std::abort();
        cSafeFile f;
        if (!f.Open("plain.bmp")) std::abort();
        f.Write(file.data(), file.size());
        if (!f.Commit()) std::abort();
    });
    const double dConvert = Best([&] {
        if (!ConvertBmpTo256("out.bmp", "in.bmp", {}, palettes)) std::abort();
    });
    printf("4096 x 4096 8-bit sheet, best of %d:\n", kRounds);
    printf("  read and write its bytes  %8.1f ms\n", dPlain * 1000);
    printf("  ConvertBmpTo256           %8.1f ms\n", dConvert * 1000);
    printf("  ratio                     %8.2f (target within 5)\n", dConvert / dPlain);
    for (const char* lpName : {"in.bmp", "out.bmp", "plain.bmp"}) FileSystem().RemoveFile(lpName);
    // The folder is left and emptied first, since rmdir removes only an empty folder.
    FileSystem().SetCurrentFolder("/tmp");
    rmdir(szFolder);
    // Returns 0 on the target, 2 when over, and 1 when setup fails.
    return dConvert / dPlain <= 5.0 ? 0 : 2;
}
