// A data file is used only when it is what a writer of its data version
// writes: a version some program wrote, a reading that ends where the file
// ends, every value inside the range its control offers, every text stored
// with its NUL at its end. Anything else is damage, told with what is
// wrong, and no load takes it in.
#include <gtest/gtest.h>

#include <functional>

#include "data/data_kinds.h"
#include "data/database.h"
#include "data/project_paths.h"
#include "data/world_map.h"
#include "support/db_bytes.h"
#include "support/test_env.h"

using namespace dbbytes;

namespace {

const char* const kSwordFile = "data\\database\\SwordType.dat";
const char* const kEffectFile = "data\\database\\Effect.dat";
const char* const kBgmFile = "data\\database\\Bgm.dat";
const char* const kCharaBmpFile = "data\\database\\Bmp_CharaExc.dat";
const char* const kWorldFile = "data\\WorldMap.dat";

// A user's sword types: two named ones, three positions between them.
std::vector<u8> SwordTypes(const tSwordPos& changed)
{
    const tSwordPos first = {12, static_cast<u32>(-8), 1, 0, 1, 32, 0, 32, 16, 2};
    return TableFile(kDataVersion, 2, [&](cBytes& b) {
        SwordType(b, kDataVersion, "ロングソード", "bmp\\SwordL.bmp", "bmp\\SwordR.bmp", 0, {first, changed});
        SwordType(b, kDataVersion, "ナイフ", "bmp\\KnifeL.bmp", "bmp\\KnifeR.bmp", 0, {kDefaultSwordPos});
    });
}

std::vector<u8> Effects(u32 dwWidth, const tFrame& lastFrame)
{
    return TableFile(kDataVersion, 2, [&](cBytes& b) {
        Effect(b, kDataVersion, "爆発", "bmp\\Bomb.bmp", 0, dwWidth, 32, 0, {{0, 1}, lastFrame});
        Effect(b, kDataVersion, "煙", "bmp\\Smoke.bmp", 0, 32, 32, 0);
    });
}

std::vector<u8> Bgms(u32 dwVolume)
{
    return TableFile(kDataVersion, 2, [&](cBytes& b) {
        b.U32(2).U32(0).U32(100).U32(2).Str("").Str("");
        b.U32(2).U32(0).U32(dwVolume).U32(2).Str("森").Str("bgm\\Forest.mid");
    });
}

std::vector<u8> CharaBmps(u32 dwGiantSize)
{
    return TableFile(kDataVersion, 1,
                     [&](cBytes& b) { CharaExcBmp(b, kDataVersion, "巨人", "bmp\\Giant.bmp", 0, 1, dwGiantSize); });
}

// A world map of 16 x 4 cells and ten chips, with nothing after its last
// cell but the empty event and template lists.
std::vector<u8> WorldMapFile()
{
    cWorldMap map;
    map.m_vEvent.clear();
    map.m_vTemplate.clear();
    map.m_vChip.assign(10, cEdWorldChip());
    EXPECT_EQ(map.SetSize(16, 4), 1u);
    map.m_dwInitX = map.m_dwInitY = 1;
    map.m_vCell[2 * map.m_dwPitch + 3] = 9;
    EXPECT_EQ(map.SaveFile("world.dat"), 1u);
    return ReadFileBytes("world.dat");
}

// The bytes with one byte set to another value.
std::vector<u8> WithByte(std::vector<u8> bytes, size_t nAt, u8 byValue)
{
    EXPECT_LT(nAt, bytes.size());
    if (nAt < bytes.size()) bytes[nAt] = byValue;
    return bytes;
}

size_t DifferentBytes(const std::vector<u8>& a, const std::vector<u8>& b)
{
    size_t n = a.size() == b.size() ? 0 : 1;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
}

class WrittenLayout : public cCoreTest {
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(FileSystem().MakeFolder("data"));
        ASSERT_TRUE(FileSystem().MakeFolder("data\\database"));
    }
    // The file's check, and a load of it that must leave the object as it was.
    static eFileProblem Check(const char* lpFile) { return CheckDataFile(DataKindOf(lpFile), lpFile); }
};

// One byte flipped puts a value outside the range its control offers: the
// file is damaged, told as such, and the table or map keeps what it held.
TEST_F(WrittenLayout, AValueOutsideItsRangeIsDamage)
{
    const tSwordPos pos = {0, 0, 1, 0, 1, 0, 0, 64, 64, 5};
    const std::vector<u8> world = WorldMapFile();
    // The map ends with its last cell (15, 3), then two empty lists.
    const size_t nLastCellTop = world.size() - 8 - 1;
    const size_t nCell32 = world.size() - 8 - 16 * 4 * 4 + (2 * 16 + 3) * 4;
    const struct {
        const char* lpWhat;
        const char* lpFile;
        std::vector<u8> good, damaged;
    } rows[] = {
        {"a sword position's attack direction 1 read as 65281", kSwordFile, SwordTypes(pos),
         SwordTypes({0, 0, 1, 0, 65281, 0, 0, 64, 64, 5})},
        {"a sword position's offset X 0 read as 16711680", kSwordFile, SwordTypes(pos),
         SwordTypes({16711680, 0, 1, 0, 1, 0, 0, 64, 64, 5})},
        {"a sword position's offset X -1 read as 16777215", kSwordFile,
         SwordTypes({static_cast<u32>(-1), 0, 1, 0, 1, 0, 0, 64, 64, 5}),
         SwordTypes({16777215, 0, 1, 0, 1, 0, 0, 64, 64, 5})},
        {"a sword position's display time 999 read as 1023", kSwordFile, SwordTypes({0, 0, 1, 0, 1, 0, 0, 64, 64, 999}),
         SwordTypes({0, 0, 1, 0, 1, 0, 0, 64, 64, 1023})},
        {"an effect's width 32 read as 800", kEffectFile, Effects(32, {3, 2}), Effects(800, {3, 2})},
        {"an effect frame's time 2 read as 65538", kEffectFile, Effects(32, {3, 2}), Effects(32, {3, 65538})},
        {"a BGM's volume 100 read as 228", kBgmFile, Bgms(100), Bgms(228)},
        {"a giant chara's size 2 read as 258", kCharaBmpFile, CharaBmps(2), CharaBmps(258)},
        {"a world map cell's chip 0 read as 4278190080", kWorldFile, world, WithByte(world, nLastCellTop, 0xFF)},
        {"a world map cell's chip 9 read as 10 (ten chips)", kWorldFile, world, WithByte(world, nCell32, 10)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        EXPECT_EQ(DifferentBytes(r.good, r.damaged), 1u) << "one byte apart";
        ASSERT_TRUE(WriteFileBytes(r.lpFile, r.good));
        EXPECT_EQ(Check(r.lpFile), eFileProblem::kNone);
        ASSERT_TRUE(WriteFileBytes(r.lpFile, r.damaged));
        EXPECT_EQ(Check(r.lpFile), eFileProblem::kOutOfRange);
        EXPECT_STREQ(FileProblemText(FileProblemOf(r.lpFile)), "ファイルが壊れています。（範囲外の値があります）");
    }
}

// The user's sword types with the first half of their file zeroed: no load
// takes it for a file of data version 0 whose empty table keeps the
// defaults, so no upgrade-save rewrites it.
TEST_F(WrittenLayout, AZeroedFirstHalfIsNoOlderFile)
{
    const std::vector<u8> good = SwordTypes(kDefaultSwordPos);
    std::vector<u8> damaged = good;
    std::fill(damaged.begin(), damaged.begin() + damaged.size() / 2, 0);
    ASSERT_TRUE(WriteFileBytes(kSwordFile, damaged));
    cDatabase database;
    database.m_vSwordType[0].m_strName = "前のまま";
    EXPECT_EQ(database.LoadTableFile(kPathSwordType, kSwordFile), 0u);
    ASSERT_EQ(database.m_vSwordType.size(), 1u);
    EXPECT_EQ(database.m_vSwordType[0].m_strName, "前のまま");
    EXPECT_EQ(IsFileOlderThan(kSwordFile, kDataVersion), 0u) << "not for the upgrade-save";
    EXPECT_EQ(Check(kSwordFile), eFileProblem::kNoVersion);
    EXPECT_STREQ(FileProblemText(eFileProblem::kNoVersion), "ファイルの先頭が壊れています。（データバージョンが 0 です）");
    // A file of nothing but zeros stays merely damaged.
    ASSERT_TRUE(WriteFileBytes(kSwordFile, std::vector<u8>(good.size(), 0)));
    EXPECT_EQ(Check(kSwordFile), eFileProblem::kDamaged);
}

// What no writer leaves in a file: bytes after the end of its data, a text
// without its NUL at the end.
TEST_F(WrittenLayout, WhatNoWriterWritesIsDamage)
{
    const std::vector<u8> good = SwordTypes(kDefaultSwordPos);
    std::vector<u8> appended = good;
    appended.insert(appended.end(), 200, 0x5A);
    const auto Bgm = [](const std::function<void(cBytes&)>& text) {
        return TableFile(kDataVersion, 1, [&](cBytes& b) {
            b.U32(2).U32(0).U32(100).U32(2).Str("森");
            text(b);
        });
    };
    const struct {
        const char* lpWhat;
        const char* lpFile;
        std::vector<u8> bytes;
        eFileProblem eWhy;
    } rows[] = {
        {"200 bytes after a table", kSwordFile, appended, eFileProblem::kExtraBytes},
        {"one zero byte after a table", kSwordFile, [&] { auto b = good; b.push_back(0); return b; }(),
         eFileProblem::kExtraBytes},
        {"a text without its NUL", kBgmFile, Bgm([](cBytes& b) { b.U32(3).U8('a').U8('b').U8('c'); }),
         eFileProblem::kDamaged},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        ASSERT_TRUE(WriteFileBytes(r.lpFile, r.bytes));
        EXPECT_EQ(Check(r.lpFile), r.eWhy);
    }
    // The same texts stored as the writer stores them load.
    ASSERT_TRUE(WriteFileBytes(kBgmFile, Bgm([](cBytes& b) { b.Str("abc"); })));
    EXPECT_EQ(Check(kBgmFile), eFileProblem::kNone);
}

}  // namespace
