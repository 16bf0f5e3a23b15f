/*
 * Tests the binary form of a condition item and a condition list: the bytes each saves at version
 * 950, loading them back, copying and comparing, and how older bodies load and migrate. Expected
 * bytes are built by hand with cBytes and wrapped by DataFile with a version. They are compared
 * with what SavedBytes writes and read back with LoadFromBytes. ItemBody writes older item bodies
 * with only the fields each version stored, so each table row checks one version boundary. Damaged
 * inputs must fail to load and leave the record as it was.
 */
#include <gtest/gtest.h>

#include "flow/cond_item.h"
#include "flow/option_names.h"
#include "flow/status_tables.h"
#include "flow/var_names.h"
#include "flow_test_util.h"

namespace {

class FlowCond : public cFlowTest {};

// Distinct values in every field.
cCondItem SampleCondItem()
{
    cCondItem c;
    c.m_nKind = 4;
    c.m_nLeftSource = 1;
    c.m_nLeftScope = 2;
    c.m_nLeftSubject = 5;
    c.m_nLeftStatus = 16;
    c.m_wLeftCharaVar = 8;
    c.m_nRightSource = 3;
    // -999999 is kept only as its u32 bit pattern, which the body writes as 0xFFF0BDC1.
    c.m_nValue1 = static_cast<u32>(-999999);
    c.m_nValue2 = 999999;
    c.m_nValue3 = 0x01020304;
    c.m_nRightSubject = 4;
    c.m_nRightStatus = 9;
    c.m_nRightScope = 1;
    c.m_wRightCharaVar = 0xFFF1;
    c.m_nCompare = 7;
    c.m_bPercent = 1;
    c.m_nLeftCoordKind = 2;
    c.m_nRightCoordKind = 1;
    c.m_nLeftGiantPos = 1;
    c.m_nRightGiantPos = 2;
    c.m_bCond20 = 6;
    return c;
}

// The item's 21 fields in file order, by hand.
std::vector<u8> SampleCondItemBody()
{
    // The body follows file order, not member order. The three values come straight after the
    // kind. The left side writes subject and status before source and scope, while the right side
    // writes source first. The closing word is zero; the damaged-list case that puts 1 and a
    // string in the list's matching place fails to load.
    return cBytes()
        .U32(21)
        .U8(4)                                      // kind
        .U32(0xFFF0BDC1).U32(999999).U32(0x01020304)  // values
        .U8(5).U8(16).U8(1).U8(2).U16(8)            // left subject, status, source, scope, chara variable
        .U8(3).U8(4).U8(9).U8(1).U16(0xFFF1)        // right source, subject, status, scope, chara variable
        .U8(7).U8(1)                                // comparison, percent
        .U8(2).U8(1).U8(1).U8(2)                    // coordinate kinds, giant positions
        .U8(6)                                      // distance measure
        .U32(0);
}

// A default item: 32 zero bytes.
std::vector<u8> DefaultItemBody()
{
    // The fields add up to 1 + 3×4 + 6 + 6 + 2 + 5 = 32 bytes after the count. This body is
    // therefore both the save of a default item and each default entry in a list.
    return cBytes()
        .U32(21)
        .U8(0).U32(0).U32(0).U32(0)
        .U8(0).U8(0).U8(0).U8(0).U16(0)
        .U8(0).U8(0).U8(0).U8(0).U16(0)
        .U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0)
        .U32(0);
}

TEST_F(FlowCond, ItemLayoutRoundTripCopyAndComparison)
{
    cCondItem fresh;
    // The field table's count for version 950 must match the 21 that opens every item body.
    EXPECT_EQ(cCondItem::FieldTable().Count(950, false), 21u);
    EXPECT_EQ(cCondItem::FieldTable().Count(950, true), 0u);
    EXPECT_BYTES(DataFile(950, DefaultItemBody()), SavedBytes(fresh));

    const cCondItem c = SampleCondItem();
    EXPECT_BYTES(DataFile(950, SampleCondItemBody()), SavedBytes(c));
    cCondItem back;
    // Loading must give back every field, and saving the loaded item must reproduce the same
    // bytes.
    ASSERT_TRUE(LoadFromBytes(back, DataFile(950, SampleCondItemBody())));
    EXPECT_TRUE(back == c);
    EXPECT_BYTES(DataFile(950, SampleCondItemBody()), SavedBytes(back));

    cCondItem copy;
    copy = c;
    EXPECT_TRUE(copy == c);
    // Both assignment and the copy constructor must keep every field. The later edits to the
    // distance measure and the third value show that inequality looks past the first fields.
    EXPECT_TRUE(cCondItem(c) == c);
    copy.m_bCond20 = 0;
    EXPECT_TRUE(copy != c);
    copy = c;
    copy.m_nValue3 = 0;
    EXPECT_TRUE(copy != c);
    ExpectQuiet();
}

TEST_F(FlowCond, ListLayoutRoundTripCopyAndComparison)
{
    cCondList list;
    // An empty list is the count 2, its two one-byte fields, a zero word, then the item count 0.
    EXPECT_BYTES(DataFile(950, cBytes().U32(2).U8(0).U8(0).U32(0).U32(0)), SavedBytes(list));
    std::shared_ptr<cCondList> holder;
    // CreateCondList returns 1 here and fills the holder with a list equal to a default one.
    EXPECT_EQ(CreateCondList(holder), 1u);
    ASSERT_TRUE(holder);
    EXPECT_TRUE(*holder == list);

    list.m_nMode = 1;
    list.m_bList2 = 1;
    list.m_Items = {SampleCondItem(), cCondItem()};
    const std::vector<u8> expected =
        DataFile(950, cBytes().U32(2).U8(1).U8(1).U32(0).U32(2).Raw(SampleCondItemBody()).Raw(DefaultItemBody()));
    EXPECT_BYTES(expected, SavedBytes(list));

    cCondList back;
    ASSERT_TRUE(LoadFromBytes(back, expected));
    EXPECT_TRUE(back == list);
    cCondList copy;
    copy = list;
    EXPECT_TRUE(copy == list);
    copy.m_Items[1].m_nKind = 1;
    EXPECT_TRUE(copy != list);
    // The original still reads 0, so assignment gives the copy its own items rather than sharing
    // them.
    EXPECT_EQ(list.m_Items[1].m_nKind, 0);
    copy = list;
    // Dropping an item or changing m_bList2 must each break equality, so comparison covers the
    // item count and the list's own fields.
    copy.m_Items.pop_back();
    EXPECT_TRUE(copy != list);
    copy = list;
    copy.m_bList2 = 0;
    EXPECT_TRUE(copy != list);
    ExpectQuiet();
}

// An item body of an older version, by hand. Below 110 an item stored the
// kind, the first value, two dropped words, the comparison, the percent flag
// (from 43) and the distance measure.
std::vector<u8> ItemBody(u32 v, const cCondItem& c)
{
    // At version 100 this writes seven fields in 1+4+2+2+1+1+1 = 12 bytes. At 42 the percent flag
    // is left out, giving six fields.
    if (v < 110)
        return cVersionBody(v)
            .U8(c.m_nKind).U32(c.m_nValue1).U16(0xAAAA).U16(0xBBBB).U8(c.m_nCompare)
            .U8(c.m_bPercent, 43)
            .U8(c.m_bCond20)
            .Get();
    // From 110 on, this is the current layout, except that the coordinate kinds are written only
    // from 883 and the giant positions only from 893.
    return cVersionBody(v)
        .U8(c.m_nKind).U32(c.m_nValue1).U32(c.m_nValue2).U32(c.m_nValue3)
        .U8(c.m_nLeftSubject).U8(c.m_nLeftStatus).U8(c.m_nLeftSource).U8(c.m_nLeftScope).U16(c.m_wLeftCharaVar)
        .U8(c.m_nRightSource).U8(c.m_nRightSubject).U8(c.m_nRightStatus).U8(c.m_nRightScope)
        .U16(c.m_wRightCharaVar)
        .U8(c.m_nCompare).U8(c.m_bPercent)
        .U8(c.m_nLeftCoordKind, 883).U8(c.m_nRightCoordKind, 883)
        .U8(c.m_nLeftGiantPos, 893).U8(c.m_nRightGiantPos, 893)
        .U8(c.m_bCond20)
        .Get();
}

// These are the eight members the migration rows set; MakeItem leaves every other member at its
// default.
struct cItemValues {
    u8 nKind, nLeftSource, nLeftSubject, nLeftStatus, nRightSource, nRightSubject, nRightStatus, nCompare;
};

cCondItem MakeItem(const cItemValues& v)
{
    cCondItem c;
    c.m_nKind = v.nKind;
    c.m_nLeftSource = v.nLeftSource;
    c.m_nLeftSubject = v.nLeftSubject;
    c.m_nLeftStatus = v.nLeftStatus;
    c.m_nRightSource = v.nRightSource;
    c.m_nRightSubject = v.nRightSubject;
    c.m_nRightStatus = v.nRightStatus;
    c.m_nCompare = v.nCompare;
    return c;
}

TEST_F(FlowCond, ItemMigrations)
{
    // Columns: kind, left source, subject, status, right source, subject,
    // status, comparison.
    struct {
        u32 dwVersion;
        cItemValues stored;
        cItemValues expected;
    } rows[] = {
        // Kinds 5 and up moved by 2 at 160; the distance steps then apply.
        {159, {5, 2, 3, 0, 0, 0, 0, 1}, {7, 0, 0, 0, 1, 1, 0, 1}},
        {159, {3, 2, 3, 4, 0, 0, 0, 1}, {3, 2, 3, 4, 0, 0, 0, 1}},
        // The comparison of status condition 3 on state 2 was inverted below 161.
        {160, {6, 0, 0, 2, 0, 0, 0, 1}, {6, 0, 0, 2, 0, 0, 0, 0}},
        {160, {6, 0, 0, 2, 0, 0, 0, 4}, {6, 0, 0, 2, 0, 0, 0, 5}},
        {160, {6, 0, 0, 3, 0, 0, 0, 1}, {6, 0, 0, 3, 0, 0, 0, 1}},
        {161, {6, 0, 0, 2, 0, 0, 0, 1}, {6, 0, 0, 2, 0, 0, 0, 1}},
        // A status inserted at 10 by 168 (not for the system, subject 2),
        // then at 5 by 203, system to 5 at 767, two at 6 by 883.
        {167, {4, 0, 1, 10, 2, 2, 12, 0}, {4, 0, 1, 14, 2, 5, 12, 0}},
        {167, {4, 0, 1, 9, 2, 0, 10, 0}, {4, 0, 1, 12, 2, 0, 14, 0}},
        {167, {4, 1, 1, 10, 3, 0, 10, 0}, {4, 1, 1, 10, 3, 0, 10, 0}},
        {202, {4, 0, 0, 5, 2, 1, 4, 0}, {4, 0, 0, 8, 2, 1, 4, 0}},
        {202, {4, 0, 2, 5, 2, 2, 7, 0}, {4, 0, 5, 5, 2, 5, 7, 0}},
        // Status condition 2 gained a status at 6 by 210.
        {209, {5, 0, 0, 6, 0, 0, 0, 0}, {5, 0, 0, 7, 0, 0, 0, 0}},
        {209, {5, 0, 2, 6, 0, 3, 0, 0}, {5, 0, 5, 6, 0, 6, 0, 0}},
        {210, {5, 0, 0, 6, 0, 0, 0, 0}, {5, 0, 0, 6, 0, 0, 0, 0}},
        // Distance conditions: subject at 657, display at 745, the two
        // display flags at 746.
        {656, {7, 2, 3, 4, 0, 0, 5, 1}, {7, 0, 0, 4, 1, 1, 5, 1}},
        {744, {7, 2, 3, 4, 0, 0, 5, 1}, {7, 0, 3, 4, 1, 1, 5, 1}},
        {745, {7, 2, 3, 4, 0, 0, 5, 1}, {7, 2, 3, 4, 1, 1, 5, 1}},
        {746, {7, 2, 3, 4, 0, 0, 5, 1}, {7, 2, 3, 4, 0, 0, 5, 1}},
        // Targets 2 to 4 inserted before the system at 767.
        {766, {4, 1, 2, 0, 0, 3, 0, 0}, {4, 1, 5, 0, 0, 6, 0, 0}},
        {766, {5, 1, 1, 0, 0, 2, 0, 0}, {5, 1, 1, 0, 0, 5, 0, 0}},
        {766, {3, 1, 2, 0, 0, 3, 0, 0}, {3, 1, 2, 0, 0, 3, 0, 0}},
        {767, {4, 1, 2, 0, 0, 3, 0, 0}, {4, 1, 2, 0, 0, 3, 0, 0}},
        // Two statuses at 6 by 883, not for the system (now subject 5).
        {882, {4, 0, 4, 6, 2, 5, 8, 0}, {4, 0, 4, 8, 2, 5, 8, 0}},
        {882, {4, 0, 0, 5, 2, 1, 6, 0}, {4, 0, 0, 5, 2, 1, 8, 0}},
        {883, {4, 0, 4, 6, 2, 1, 6, 0}, {4, 0, 4, 6, 2, 1, 6, 0}},
    };
    // Each row loads an old body and expects the migrated values, and both must save to equal
    // bytes. Example: at 159, kind 5 becomes 7 at 160. As a distance condition it then gets left
    // source and subject 0 and right source and subject 1, just as the 656 row shows.
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.dwVersion << " kind " << int(r.stored.nKind));
        const cCondItem stored = MakeItem(r.stored);
        cCondItem rec;
        ASSERT_TRUE(LoadFromBytes(rec, DataFile(r.dwVersion, ItemBody(r.dwVersion, stored))));
        const cCondItem expected = MakeItem(r.expected);
        EXPECT_TRUE(rec == expected);
        EXPECT_BYTES(SavedBytes(expected), SavedBytes(rec));
    }
}

TEST_F(FlowCond, ItemLayoutsOfOlderVersions)
{
    cCondItem full = SampleCondItem();
    full.m_nKind = 2;  // a kind no step touches
    struct {
        u32 dwVersion;
        void (*pfnExpected)(cCondItem&);
    } rows[] = {
        // The short layout: kind, first value, comparison, percent, measure.
        {42,
         [](cCondItem& c) {
             // Below 110 only the short fields load, so every other member stays at the default of
             // the new record.
             c = cCondItem();
             c.m_nKind = 2;
             c.m_nValue1 = static_cast<u32>(-999999);
             c.m_nCompare = 7;
             c.m_bCond20 = 6;
         }},
        {109,
         [](cCondItem& c) {
             c = cCondItem();
             c.m_nKind = 2;
             c.m_nValue1 = static_cast<u32>(-999999);
             c.m_nCompare = 7;
             c.m_bPercent = 1;
             c.m_bCond20 = 6;
         }},
        {110,
         [](cCondItem& c) {
             // At 110 the long layout is read, but the fields gated at 883 and 893 are not, so
             // they stay 0.
             c.m_nLeftCoordKind = c.m_nRightCoordKind = 0;
             c.m_nLeftGiantPos = c.m_nRightGiantPos = 0;
         }},
        {892, [](cCondItem& c) { c.m_nLeftGiantPos = c.m_nRightGiantPos = 0; }},
        {893, [](cCondItem&) {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.dwVersion);
        cCondItem rec;
        ASSERT_TRUE(LoadFromBytes(rec, DataFile(r.dwVersion, ItemBody(r.dwVersion, full))));
        cCondItem expected = full;
        r.pfnExpected(expected);
        EXPECT_TRUE(rec == expected);
    }
    // The dropped words of the short layout are read past, not kept.
    cCondItem rec;
    // The filler 0xAAAA and 0xBBBB sits where the long layout keeps m_nValue2. Zeros below show
    // the short layout skipped it rather than reading it into later fields.
    ASSERT_TRUE(LoadFromBytes(rec, DataFile(100, ItemBody(100, full))));
    EXPECT_EQ(rec.m_nValue2, 0u);
    EXPECT_EQ(rec.m_nLeftSubject, 0);
    EXPECT_EQ(rec.m_wLeftCharaVar, 0);
}

TEST_F(FlowCond, ListMigrations)
{
    // Stored at 766 with left subject 2, this item passes through the step at 767, which moves
    // subject 2 to 5.
    cCondItem old;
    old.m_nKind = 4;
    old.m_nLeftSource = 1;
    old.m_nLeftSubject = 2;
    struct {
        u32 dwVersion;
        std::vector<u8> body;
        size_t nItems;
    } rows[] = {
        // Below 766 a list stores no items.
        {764, cBytes().U32(2).U8(1).U8(1).U32(0), 0},
        {765, cBytes().U32(2).U8(1).U8(1).U32(0), 0},
        // From 766 its items follow, each migrated by the file's version.
        {766, cBytes().U32(2).U8(1).U8(1).U32(0).U32(1).Raw(ItemBody(766, old)), 1},
    };
    // Below 766 the body ends after the zero word, yet mode and m_bList2 must still load.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.dwVersion);
        cCondList rec;
        ASSERT_TRUE(LoadFromBytes(rec, DataFile(r.dwVersion, r.body)));
        EXPECT_EQ(rec.m_nMode, 1);
        EXPECT_EQ(rec.m_bList2, 1);
        ASSERT_EQ(rec.m_Items.size(), r.nItems);
        if (r.nItems) {
            EXPECT_EQ(rec.m_Items[0].m_nLeftSubject, 5);
        }

        // Saved and read again, the list keeps its items (none or one).
        cCondList again;
        ASSERT_TRUE(LoadFromBytes(again, SavedBytes(rec)));
        EXPECT_TRUE(again == rec);
    }
}

TEST_F(FlowCond, DamagedBodies)
{
    cCondList list;
    list.m_nMode = 1;
    list.m_Items = {SampleCondItem(), SampleCondItem()};
    const std::vector<u8> full = SavedBytes(list);
    cCondList before;
    // Because before differs from a default list, a load that partly overwrote it before failing
    // would show up in the comparison.
    before.m_bList2 = 1;
    before.m_Items = {cCondItem()};
    ExpectEveryTruncationFails(full, before);

    struct {
        const char* lpWhat;
        std::vector<u8> file;
    } cases[] = {
        {"item count beyond the file", DataFile(950, cBytes().U32(2).U8(1).U8(0).U32(0).U32(0x10000000))},
        {"item count 2 with one item",
         DataFile(950, cBytes().U32(2).U8(1).U8(0).U32(0).U32(2).Raw(SampleCondItemBody()))},
        {"negative item count", DataFile(950, cBytes().U32(2).U8(1).U8(0).U32(0).U32(0xFFFFFFFF))},
        {"three list fields", DataFile(950, cBytes().U32(3).U8(1).U8(0).U8(0).U32(0).U32(0))},
        {"a list string", DataFile(950, cBytes().U32(2).U8(1).U8(0).U32(1).Str("x").U32(0))},
        {"22 item fields",
         DataFile(950, cBytes().U32(2).U8(1).U8(0).U32(0).U32(1).U32(22).Raw(std::vector<u8>(40, 0)))},
    };
    // Each case must fail without leaving a half-read list. A count of 0xFFFFFFFF is rejected, as
    // is a count that only exceeds the file.
    for (const auto& c : cases) {
        cCondList rec = before;
        EXPECT_FALSE(LoadFromBytes(rec, c.file)) << c.lpWhat;
        EXPECT_TRUE(rec == before) << c.lpWhat;
    }
    // A short item of version 100 has 7 fields.
    cCondItem item;
    // At version 100 an item must declare exactly 7 fields. Declaring 8 fails; 7 with its 12 bytes
    // and a zero closing word loads.
    EXPECT_FALSE(LoadFromBytes(item, DataFile(100, cBytes().U32(8).Raw(std::vector<u8>(20, 0)))));
    EXPECT_TRUE(LoadFromBytes(item, DataFile(100, cBytes().U32(7).Raw(std::vector<u8>(12, 0)).U32(0))));

    // Option values out of their tables load and save as stored; their
    // names are empty.
    cCondItem odd = SampleCondItem();
    odd.m_nKind = 200;
    odd.m_nCompare = 99;
    odd.m_nLeftSubject = 250;
    odd.m_nLeftStatus = 17;
    odd.m_nRightStatus = 255;
    odd.m_wLeftCharaVar = 9;
    odd.m_bCond20 = 7;
    odd.m_nLeftCoordKind = 3;
    odd.m_nLeftGiantPos = 3;
    // Out-of-range values must be neither clamped nor reset, so this save and the save of the
    // reloaded item match byte for byte.
    const std::vector<u8> oddFile = SavedBytes(odd);
    cCondItem rec;
    ASSERT_TRUE(LoadFromBytes(rec, oddFile));
    EXPECT_TRUE(rec == odd);
    EXPECT_BYTES(oddFile, SavedBytes(rec));
    EXPECT_STREQ(g_CondKindNames.At(rec.m_nKind), "");
    EXPECT_STREQ(g_CompareNames.At(rec.m_nCompare), "");
    EXPECT_STREQ(g_SubjectPlayerSystemNames.At(rec.m_nLeftSubject), "");
    EXPECT_STREQ(g_CharaStatuses.At(rec.m_nLeftStatus).m_lpName, "");
    EXPECT_STREQ(g_SystemStatuses.At(rec.m_nRightStatus).m_lpName, "");
    EXPECT_STREQ(CharaVarName(rec.m_wLeftCharaVar), "");
    EXPECT_STREQ(g_DistanceShapeNames.At(rec.m_bCond20), "");
    EXPECT_STREQ(g_CoordKindNames.At(rec.m_nLeftCoordKind), "");
    EXPECT_STREQ(g_GiantOriginNames.At(rec.m_nLeftGiantPos), "");
    ExpectQuiet();
}

}  // namespace
