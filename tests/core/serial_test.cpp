/*
 * Checks the byte layout of strings, byte and int vectors, record lists and shared records, and
 * how their readers handle damage and short files. Each write goes through the Serial fixture to a
 * real file and is compared with bytes built by cBytes. Each read starts from built bytes written
 * to a file, and ReadBack judges whether the read succeeded. A string's stored length counts its
 * closing NUL, so "abc" is stored as 4 followed by a, b, c and 0.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/ed_data.h"
#include "data/serial.h"
#include "support/test_env.h"

namespace {

// A record of two fields; FieldTable lists them in the order the expected bytes show them, the u16
// before the string.
class cItem : public cEdRecord<cItem> {
public:
    u16 m_wValue = 0;
    std::string m_strText;
    static const cFieldTable& FieldTable()
    {
        // A function-local static, built on the first call and then shared by every cItem.
        static const cFieldTable s_Table{Field<&cItem::m_wValue>(), Field<&cItem::m_strText>()};
        return s_Table;
    }
};

class Serial : public cCoreTest {
protected:
    // Returns the file's bytes only after Commit, so the test sees what actually reached out.bin.
    std::vector<u8> Written(const std::function<void(cDataWriter&)>& write)
    {
        cDataWriter file;
        EXPECT_TRUE(file.Open("out.bin"));
        write(file);
        EXPECT_EQ(file.Commit(), 1u);
        return ReadFileBytes("out.bin");
    }
    bool ReadBack(const std::vector<u8>& bytes, const std::function<bool(cDataReader&)>& read)
    {
        EXPECT_TRUE(WriteFileBytes("in.bin", bytes));
        cDataReader file;
        EXPECT_TRUE(file.Open("in.bin"));
        // Success needs both the lambda's result and file.Ok(), so a reader left damaged fails the
        // read even when the lambda returns true.
        bool bOk = read(file) && file.Ok();
        // A successful read must use up every byte; one trailing byte left over would fail the
        // test.
        if (bOk) {
            EXPECT_EQ(file.Remaining(), 0u);
        }
        return bOk;
    }
};

TEST_F(Serial, Strings)
{
    EXPECT_BYTES(cBytes().U32(1).Get(), Written([](cDataWriter& f) { WriteString("", f); }));
    EXPECT_BYTES(cBytes().U32(4).U8('a').U8('b').U8('c').U8(0).Get(),
                 Written([](cDataWriter& f) { WriteString("abc", f); }));
    EXPECT_BYTES(cBytes().U32(2).U32(1).U32(3).U8('a').U8('b').U8(0).Get(),
                 Written([](cDataWriter& f) { WriteStringVector({"", "ab"}, f); }));

    // A stored length of 0, which no program writes, is damage: the string
    // stays as it was and nothing more is read; text stops at its NUL.
    std::string str = "old";
    bool bDamaged = false;
    // A length of 0 followed by one more u32 makes the read fail and marks the reader damaged.
    EXPECT_FALSE(ReadBack(cBytes().U32(0).U32(1), [&](cDataReader& f) {
        const bool bRead = ReadString(str, f) == 1;
        bDamaged = f.IsDamaged();
        return bRead;
    }));
    EXPECT_TRUE(bDamaged);
    EXPECT_EQ(str, "old");
    std::vector<std::string> texts = {"x"};
    // The vector claims two strings and the second one's length is 0, so the whole vector read
    // fails.
    EXPECT_FALSE(ReadBack(cBytes().U32(2).U32(1).U32(0),
                          [&](cDataReader& f) { return ReadStringVector(texts, f); }));
    // The stored length of 5 covers 'a', NUL, 'b', 'c' and NUL. All five bytes are consumed, but
    // the text stops at the first NUL, giving "a".
    EXPECT_TRUE(ReadBack(cBytes().U32(5).U8('a').U8(0).U8('b').U8('c').U8(0),
                         [&](cDataReader& f) { return ReadString(str, f) == 1; }));
    EXPECT_EQ(str, "a");
}

TEST_F(Serial, ByteAndIntVectors)
{
    // An empty byte vector is stored as its count alone. An int vector is stored as its count
    // followed by one u32 per element.
    EXPECT_BYTES(cBytes().U32(0).U32(2).U32(7).U32(0xFFFFFFFF).Get(), Written([](cDataWriter& f) {
                     SaveByteVector({}, f);
                     SaveIntVector({7, 0xFFFFFFFF}, f);
                 }));
    std::vector<u8> bytes = {9, 9, 9, 9, 9};
    std::vector<u32> ints = {5};
    // A stored count of 0 leaves the vectors as they were.
    EXPECT_TRUE(ReadBack(cBytes().U32(0).U32(0),
                         [&](cDataReader& f) { return LoadByteVector(bytes, f) && LoadIntVector(ints, f); }));
    EXPECT_EQ(bytes.size(), 5u);
    EXPECT_EQ(ints, std::vector<u32>{5});
    // A nonzero count replaces the old contents: five 9s become {1, 2, 3}, and {5} becomes {8, 9}.
    EXPECT_TRUE(ReadBack(cBytes().U32(3).U8(1).U8(2).U8(3).U32(2).U32(8).U32(9),
                         [&](cDataReader& f) { return LoadByteVector(bytes, f) && LoadIntVector(ints, f); }));
    EXPECT_EQ(bytes, (std::vector<u8>{1, 2, 3}));
    EXPECT_EQ(ints, (std::vector<u32>{8, 9}));
}

TEST_F(Serial, RecordListsInBothForms)
{
    cItem a;
    a.m_wValue = 0x0102;
    a.m_strText = "表";
    const std::vector<u8> one = cBytes().U32(1).U32(1).U16(0x0102).U32(1).Str("表");
    EXPECT_BYTES(one, Written([&](cDataWriter& f) { SaveRecordList(std::vector<cItem>{a}, f); }));

    std::vector<cItem> list(3);
    list[1].m_strText = "kept";
    // With a count of 0, LoadRecordListKeep leaves the three entries alone, while LoadRecordList
    // empties the list.
    EXPECT_TRUE(ReadBack(cBytes().U32(0), [&](cDataReader& f) { return LoadRecordListKeep(list, f); }));
    EXPECT_EQ(list.size(), 3u);
    EXPECT_TRUE(ReadBack(cBytes().U32(0), [&](cDataReader& f) { return LoadRecordList(list, f); }));
    EXPECT_TRUE(list.empty());

    list.resize(3);
    // A nonzero count makes LoadRecordListKeep replace the list as well, so three entries become
    // the single stored record.
    EXPECT_TRUE(ReadBack(one, [&](cDataReader& f) { return LoadRecordListKeep(list, f); }));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(cEdData::IsEqual(list[0], a), 1u);
}

TEST_F(Serial, SharedRecords)
{
    cItem a;
    a.m_wValue = 4;
    std::shared_ptr<cItem> held = std::make_shared<cItem>(a), empty;
    // A null pointer is written as a flag of 0 and nothing more; a held record is written as a
    // flag of 1 followed by its fields.
    EXPECT_BYTES(cBytes().U32(0).U32(1).U32(1).U16(4).U32(1).U32(1).Get(), Written([&](cDataWriter& f) {
                     SaveSharedRecord(empty, f);
                     SaveSharedRecord(held, f);
                 }));

    std::shared_ptr<cItem> ptr = std::make_shared<cItem>();
    // A flag of 0 resets a pointer that held a record to null.
    EXPECT_TRUE(ReadBack(cBytes().U32(0), [&](cDataReader& f) { return LoadSharedRecord(ptr, f); }));
    EXPECT_FALSE(ptr);
    // Any flag but 0 means present.
    EXPECT_TRUE(ReadBack(cBytes().U32(7).U32(1).U16(4).U32(1).U32(1),
                         [&](cDataReader& f) { return LoadSharedRecord(ptr, f); }));
    ASSERT_TRUE(ptr);
    EXPECT_EQ(cEdData::IsEqual(*ptr, a), 1u);
}

TEST_F(Serial, ReadsStopAtTheEndOfTheFile)
{
    std::vector<u8> bytes;
    std::vector<std::string> texts;
    u32 n = 0;
    // The count promises 2 bytes but only 1 follows.
    EXPECT_FALSE(ReadBack(cBytes().U32(2).U8(1),
                          [&](cDataReader& f) { return LoadByteVector(bytes, f); }));
    // The file claims 1000 strings but holds only one length, so the reader runs out of data.
    EXPECT_FALSE(ReadBack(cBytes().U32(1000).U32(1),
                          [&](cDataReader& f) { return ReadStringVector(texts, f); }));
    EXPECT_FALSE(ReadBack(cBytes().U16(1), [&](cDataReader& f) { return f.ReadU32(n); }));
    // Once damaged, every further read fails.
    EXPECT_FALSE(ReadBack(cBytes().U16(1), [&](cDataReader& f) {
        f.ReadU32(n);
        u8 b;
        return f.ReadU8(b);
    }));
}

}  // namespace
