/*
 * Checks the conversion of 8-bit BMP files. ConvertBmpBytes maps each colour-table entry to a
 * number of the matching palette and writes a normalised 8-bit file. ConvertBmpTo256 does the same
 * through the file system, showing one host message and returning 0 on failure. cPalettes supplies
 * the two palettes, and ExpectedOutput builds the exact bytes each result is compared against.
 * cFailingFs, installed for a single call, makes the temporary file's writes or its final move
 * fail, so a failed in-place conversion can be seen to leave the source untouched.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "settings/rules/bmp_convert.h"
#include "app/file_system.h"
#include "support/bmp_builder.h"
#include "support/forwarding_fs.h"
#include "support/test_env.h"

namespace {

// The matching palette is a grey ramp (entry i is grey i), so the nearest
// entry of a grey is its own level; 140 and 150 hold the same colour. The
// master palette is told apart by its red.
struct cPalettes {
    u8 aMatching[256][4];
    u8 aMaster[256][4];
    // Entries are stored blue, green, red, spare, as in a BMP. A master entry i is blue i, green 0
    // and red 0xA5, and kShared is the colour 0x302010.
    cPalettes()
    {
        for (int i = 0; i < 256; ++i) {
            const u8 g = static_cast<u8>(i);
            aMatching[i][0] = aMatching[i][1] = aMatching[i][2] = g;
            aMatching[i][3] = 0;
            aMaster[i][0] = g;
            aMaster[i][1] = 0;
            aMaster[i][2] = 0xA5;
            aMaster[i][3] = 0;
        }
        const u8 kShared[4] = {0x10, 0x20, 0x30, 0};
        memcpy(aMatching[140], kShared, 4);
        memcpy(aMatching[150], kShared, 4);
    }
    cConvertPalettes Get() const { return {aMatching, aMaster}; }
};

// An 8-bit file whose colour table entry i is the colour given, one row of
// one pixel per entry.
cTestBmp OneRowOf(const std::vector<u32>& colors)
{
    // Pixel x holds index x, so it takes the colour colors[x]; the rest of the 256-entry table is
    // filled with 0x808080.
    cTestBmp bmp;
    bmp.nBits = 8;
    bmp.nWidth = static_cast<s32>(colors.size());
    bmp.nHeight = 1;
    for (u32 i = 0; i < colors.size(); ++i) bmp.pixels.push_back(i);
    bmp.palette = colors;
    bmp.palette.resize(256, 0x808080);
    return bmp;
}

// The output file a conversion must give: headers normalised, the table,
// then rows bottom-up (rows given top first).
std::vector<u8> ExpectedOutput(const cPalettes& pal, s32 nWidth, const std::vector<std::vector<u8>>& rowsTopFirst,
                               u8 byPadding = 0xEE)
{
    // Rows pad to four bytes, so width 3 gives 4 and width 5 gives 8. Pixels start at 1078, which
    // is the 14- and 40-byte headers plus 1024 table bytes. The height is written positive, so
    // rows are bottom-up, and all 256 colours are declared.
    const u32 nStride = (static_cast<u32>(nWidth) + 3) / 4 * 4;
    const u32 nHeight = static_cast<u32>(rowsTopFirst.size());
    cBytes b;
    b.U8('B').U8('M').U32(1078 + nStride * nHeight).U16(0).U16(0).U32(1078);
    b.U32(40).U32(static_cast<u32>(nWidth)).U32(nHeight).U16(1).U16(8).U32(0).U32(nStride * nHeight);
    b.U32(2835).U32(2835).U32(256).U32(0);
    for (int i = 0; i < 256; ++i) {
        // Entries 10 to 15 and 208 to 239 come from the master palette; every other entry comes
        // from the matching one.
        const bool bMaster = (i >= 10 && i <= 15) || (i >= 208 && i <= 239);
        for (int k = 0; k < 4; ++k) b.U8(bMaster ? pal.aMaster[i][k] : pal.aMatching[i][k]);
    }
    // r counts down from the last given row, so the bottom row is written first.
    for (u32 r = nHeight; r-- > 0;) {
        for (u8 v : rowsTopFirst[r]) b.U8(v);
        for (u32 x = static_cast<u32>(nWidth); x < nStride; ++x) b.U8(byPadding);
    }
    return b.Get();
}

class BmpConvert : public cCoreTest {
protected:
    cPalettes m_Pal;
};

TEST_F(BmpConvert, EachColourOfTheTableGoesToItsNearestUsableNumber)
{
    struct cCase {
        u32 dwColor;  // 0xRRGGBB
        u8 byExpected;
    } const kCases[] = {
        {0x000000, 52},  {0xFFFFFF, 31},  {0x010101, 16}, {0x0F0F0F, 16}, {0xD0D0D0, 16}, {0xFEFEFE, 16},
        {0x101010, 16},  {0xCFCFCF, 207}, {0x646464, 100},
        {0x646563, 100},  // off grey: still nearest to 100
        {0x302010, 140},  // the colour of 140 and 150: the lower index
    };
    // Each case is one pixel of the single row. 0x646464 and 0xCFCFCF land on their own grey
    // levels, 100 and 207. 0x302010 matches both 140 and 150 and takes 140.
    std::vector<u32> colors;
    std::vector<u8> expected;
    for (const cCase& c : kCases) {
        colors.push_back(c.dwColor);
        expected.push_back(c.byExpected);
    }
    std::vector<u8> out;
    ASSERT_EQ(kBmpOk, ConvertBmpBytes(BuildBmp(OneRowOf(colors)), m_Pal.Get(), {}, out));
    EXPECT_FILE_BYTES(ExpectedOutput(m_Pal, static_cast<s32>(colors.size()), {expected}), out);
}

TEST_F(BmpConvert, TransparentNumberComesBeforeTheLineColourAndPaddingIsKept)
{
    // Entries 5, 6 and 7 are white (31 when matched).
    cTestBmp bmp = OneRowOf({0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF});
    // Width 3 pads each row by one byte, 0x5A here, and the expected file repeats that byte, so
    // the input's padding must survive conversion.
    bmp.nWidth = 3;
    bmp.nHeight = 2;
    bmp.pixels = {5, 6, 7, 7, 6, 5};
    bmp.byPadding = 0x5A;
    // As the cases read, the first and third fields switch on the transparent and line mappings,
    // and the second and fourth pick the input index for each. The fifth gives the line's number,
    // of which only the low byte is used, and a transparent pixel becomes 0. In the last case 6
    // becomes 0 and 5 becomes 12, so the top row 5, 6, 7 gives 12, 0, 31.
    struct cCase {
        cBmpConvertOptions opt;
        std::vector<std::vector<u8>> rows;
    } const kCases[] = {
        {{0, 5, 0, 6, 12}, {{31, 31, 31}, {31, 31, 31}}},
        {{1, 5, 0, 6, 12}, {{0, 31, 31}, {31, 31, 0}}},
        {{0, 5, 1, 6, 0x10C}, {{31, 12, 31}, {31, 12, 31}}},  // the low byte of "to"
        {{1, 5, 1, 5, 12}, {{0, 31, 31}, {31, 31, 0}}},       // transparent wins
        {{1, 6, 1, 5, 12}, {{12, 0, 31}, {31, 0, 12}}},
    };
    for (const cCase& c : kCases) {
        std::vector<u8> out;
        ASSERT_EQ(kBmpOk, ConvertBmpBytes(BuildBmp(bmp), m_Pal.Get(), c.opt, out));
        EXPECT_FILE_BYTES(ExpectedOutput(m_Pal, 3, c.rows, 0x5A), out);
    }
}

TEST_F(BmpConvert, OtherLayoutsOfEightBitFilesConvertRight)
{
    // Rows top first: pixel values are table indices.
    const std::vector<u32> kColors = {0x000000, 0x646464, 0xFFFFFF};
    cTestBmp bmp;
    bmp.nBits = 8;
    bmp.nWidth = 5;
    bmp.nHeight = 3;
    // Indices 20 and 255 fall in the 0x808080 filler, which maps to 128 in kRows.
    bmp.pixels = {0, 1, 2, 1, 0, 2, 2, 2, 1, 1, 20, 0, 1, 2, 255};
    bmp.palette = kColors;
    bmp.palette.resize(256, 0x808080);
    // Past a 16-entry table, indices 20 and 255 count as black.
    const std::vector<std::vector<u8>> kRows = {{52, 100, 31, 100, 52}, {31, 31, 31, 100, 100}, {128, 52, 100, 31, 128}};
    const std::vector<std::vector<u8>> kShortRows = {
        {52, 100, 31, 100, 52}, {31, 31, 31, 100, 100}, {52, 52, 100, 31, 52}};

    struct cCase {
        const char* lpName;
        std::vector<u8> file;
        const std::vector<std::vector<u8>>* lpRows;
    };
    std::vector<cCase> cases;
    cases.push_back({"plain", BuildBmp(bmp), &kRows});
    {
        // A V5 header: 124 bytes, the table after it.
        std::vector<u8> f = BuildBmp(bmp);
        // Inserting 84 bytes after the 40-byte info header makes it 124 bytes; the header size,
        // pixel offset and file size are then updated to match.
        f.insert(f.begin() + 54, 84, 0x77);
        Put32(f, 14, 124);
        Put32(f, 10, Get32(f, 10) + 84);
        Put32(f, 2, static_cast<u32>(f.size()));
        cases.push_back({"V5 header", f, &kRows});
    }
    {
        cTestBmp top = bmp;
        top.bTopDown = true;
        cases.push_back({"top-down", BuildBmp(top), &kRows});
    }
    {
        cTestBmp sixteen = bmp;
        sixteen.palette.resize(16);
        sixteen.nColorsUsed = 16;
        cases.push_back({"16 colours", BuildBmp(sixteen), &kShortRows});
    }
    {
        // A gap between the table and the pixels.
        std::vector<u8> f = BuildBmp(bmp);
        // 1078 is the end of the table. The offset at 10 is moved past the 10 inserted bytes, so
        // the converter must follow the offset rather than assume the pixels follow the table.
        f.insert(f.begin() + 1078, 10, 0x99);
        Put32(f, 10, 1088);
        cases.push_back({"gap before the pixels", f, &kRows});
    }
    for (const cCase& c : cases) {
        SCOPED_TRACE(c.lpName);
        std::vector<u8> out;
        ASSERT_EQ(kBmpOk, ConvertBmpBytes(c.file, m_Pal.Get(), {}, out));
        EXPECT_FILE_BYTES(ExpectedOutput(m_Pal, 5, *c.lpRows), out);
    }
}

TEST_F(BmpConvert, DamagedOrUnsupportedFilesAreRefusedWithNothingWritten)
{
    cTestBmp bmp = OneRowOf({0x000000, 0xFFFFFF});
    const std::vector<u8> kGood = BuildBmp(bmp);
    struct cCase {
        const char* lpName;
        std::vector<u8> file;
        const char* lpMessage;
    };
    std::vector<cCase> cases;
    auto with = [&](const char* lpName, const char* lpMessage, auto edit) {
        std::vector<u8> f = kGood;
        edit(f);
        cases.push_back({lpName, f, lpMessage});
    };
    const char* kLoad = "in.bmp のロードに失敗！";
    with("no BM", kLoad, [](std::vector<u8>& f) { f[1] = 'A'; });
    with("RLE8", kLoad, [](std::vector<u8>& f) { Put32(f, 30, 1); });
    with("300 colours", kLoad, [](std::vector<u8>& f) { Put32(f, 46, 300); });
    with("truncated", kLoad, [](std::vector<u8>& f) { f.resize(f.size() - 2); });
    with("header only", kLoad, [](std::vector<u8>& f) { f.resize(30); });
    // Each side is large enough that their product overflows 32 bits.
    with("size overflow", kLoad, [](std::vector<u8>& f) {
        Put32(f, 18, 0x7FFFFFFF);
        Put32(f, 22, 0x7FFFFFFF);
    });
    with("huge height", kLoad, [](std::vector<u8>& f) { Put32(f, 22, 0x80000000u); });
    // Only a wrong depth gets its own message; every other refusal gets the load message.
    with("24 bits", "in.bmp は256色ではありません！", [](std::vector<u8>& f) { f[28] = 24; });
    with("4 bits", "in.bmp は256色ではありません！", [](std::vector<u8>& f) { f[28] = 4; });

    for (const cCase& c : cases) {
        SCOPED_TRACE(c.lpName);
        FakeHost().m_Messages.clear();
        ASSERT_TRUE(WriteFileBytes("in.bmp", c.file));
        EXPECT_EQ(0u, ConvertBmpTo256("out.bmp", "in.bmp", {}, m_Pal.Get()));
        ASSERT_EQ(1u, FakeHost().m_Messages.size());
        EXPECT_EQ(c.lpMessage, FakeHost().m_Messages[0].strText);
        // A refusal must leave neither the output nor its temporary file behind.
        EXPECT_FALSE(FileSystem().Exists("out.bmp"));
        EXPECT_FALSE(FileSystem().Exists("out.bmp.tmp"));
        // The same file converted in place stays as it was.
        EXPECT_EQ(0u, ConvertBmpTo256("in.bmp", "in.bmp", {}, m_Pal.Get()));
        EXPECT_EQ(c.file, ReadFileBytes("in.bmp"));
    }
    FakeHost().m_Messages.clear();
    EXPECT_EQ(0u, ConvertBmpTo256("out.bmp", "missing.bmp", {}, m_Pal.Get()));
    ASSERT_EQ(1u, FakeHost().m_Messages.size());
    EXPECT_EQ("missing.bmp のロードに失敗！", FakeHost().m_Messages[0].strText);
}

// A file system that fails the temporary file's writes or its replacing
// the target.
class cFailingFs : public cForwardingFs {
public:
    bool bFailReplace = false;
    FILE* Open(const std::string& strPath, const char* lpMode) override
    {
        const bool bTemp = strPath.size() > 4 && strPath.compare(strPath.size() - 4, 4, ".tmp") == 0;
        // When writes are to fail, a ".tmp" path is opened in the asked mode so the file exists,
        // then closed and reopened read-only. As a result, every write to the returned stream
        // fails.
        if (bTemp && !bFailReplace) {
            // A stream that takes no writes.
            FILE* fp = m_Real.Open(strPath, lpMode);
            if (fp) fclose(fp);
            return m_Real.Open(strPath, "rb");
        }
        return m_Real.Open(strPath, lpMode);
    }
    // With bFailReplace set, moving the temporary file over the target fails and nothing is moved.
    bool MoveOver(const std::string& a, const std::string& b) override { return !bFailReplace && m_Real.MoveOver(a, b); }
};

TEST_F(BmpConvert, ConvertingInPlaceReplacesTheFileOnlyWhenComplete)
{
    cTestBmp bmp = OneRowOf({0x000000, 0xFFFFFF, 0x646464});
    const std::vector<u8> kInput = BuildBmp(bmp);
    for (bool bFailReplace : {false, true}) {
        SCOPED_TRACE(bFailReplace ? "replace fails" : "writes fail");
        ASSERT_TRUE(WriteFileBytes("in.bmp", kInput));
        FakeHost().m_Messages.clear();
        cFailingFs fs;
        fs.bFailReplace = bFailReplace;
        cInstalledFs installed(fs);
        // Whichever step fails, the temporary file must be gone afterwards and the source left as
        // it was.
        const u32 nResult = ConvertBmpTo256("in.bmp", "in.bmp", {}, m_Pal.Get());
        // The failing file system is removed right after the call, so the checks below read files
        // without it.
        installed.Remove();
        EXPECT_EQ(0u, nResult);
        EXPECT_EQ(kInput, ReadFileBytes("in.bmp"));
        EXPECT_FALSE(FileSystem().Exists("in.bmp.tmp"));
        ASSERT_EQ(1u, FakeHost().m_Messages.size());
        EXPECT_EQ("in.bmp の保存に失敗しました！\nファイルを書き込めませんでした。（ディスクの空きと、フォルダへの書き込みが許可されているかを確かめて下さい）", FakeHost().m_Messages[0].strText);
    }
    // Unhindered, the file becomes its conversion.
    FakeHost().m_Messages.clear();
    // With nothing hindering it, the same call returns 1, shows no message and leaves the
    // converted bytes in place.
    EXPECT_EQ(1u, ConvertBmpTo256("in.bmp", "in.bmp", {}, m_Pal.Get()));
    EXPECT_TRUE(FakeHost().m_Messages.empty());
    EXPECT_FILE_BYTES(ExpectedOutput(m_Pal, 3, {{52, 31, 100}}), ReadFileBytes("in.bmp"));
}

}  // namespace
