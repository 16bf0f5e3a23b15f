/*
 * These tests check how cEdRecord saves and loads versioned records described by a field table. A
 * file starts with a version word (950 now). It continues with a count of the numeric fields and
 * their values, then a count of the strings and their text; a record may append a tail through its
 * own Load and Save. Entries marked From or Until are read only from files of the matching
 * versions, and saves always write the current layout. The tests also cover refusing newer files,
 * all-or-nothing loads of cut or inflated files, and saves through a temporary file, with
 * cFailingDataFs breaking one step at a time. The fatal-error flag, digests and path-length limits
 * are checked as well.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/safe_file.h"
#include "data/ed_data.h"
#include "data/serial.h"
#include "support/forwarding_fs.h"
#include "support/test_env.h"

namespace {

// A record with members of every width, an array, a member added in version
// 55 (three of them), a member retired in version 100 and a string added in
// version 200.
class cTestRec : public cEdRecord<cTestRec> {
public:
    // The array counts as one numeric field. The retired u32 has no member, so a version-54 file's
    // value for it is read and dropped.
    u32 m_dwA;
    u16 m_wB;
    u8 m_byC;
    s16 m_nD;
    double m_dE;
    u16 m_awArr[3];
    std::string m_strName;
    std::string m_strNote;
    // This member is not in the field table, so it is never saved, loaded, compared, copied or
    // cleared.
    u32 m_dwUnregistered = 0;

    cTestRec()
    {
        // Clear zeroes only registered members, so setting m_byC afterwards gives the record a
        // default that is not 0.
        Clear();
        m_byC = 1;
    }
    static const cFieldTable& FieldTable()
    {
        // Until(100) excludes version 100 itself: Count(100, false) is 6, one less than the 7 at
        // version 55.
        static const cFieldTable s_Table{
            Field<&cTestRec::m_dwA>(),
            RetiredField<u32>().Until(100),
            Field<&cTestRec::m_wB>().From(55),
            Field<&cTestRec::m_byC>().From(55),
            Field<&cTestRec::m_nD>().From(55),
            Field<&cTestRec::m_dE>(),
            Field<&cTestRec::m_awArr>(),
            Field<&cTestRec::m_strName>(),
            Field<&cTestRec::m_strNote>().From(200),
        };
        return s_Table;
    }
};

class cNoFields : public cEdRecord<cNoFields> {
public:
    static const cFieldTable& FieldTable()
    {
        // With no fields, a save writes only the version word and two zero counts, which is 12
        // bytes.
        static const cFieldTable s_Table{};
        return s_Table;
    }
};

// A record with a tail: a record list, a shared record, bytes and strings.
class cTestOwner : public cEdRecord<cTestOwner> {
public:
    u32 m_dwId = 0;
    std::vector<cTestRec> m_List;
    std::shared_ptr<cTestRec> m_Shared;
    std::vector<u8> m_Bytes;
    std::vector<std::string> m_Texts;

    static const cFieldTable& FieldTable()
    {
        static const cFieldTable s_Table{Field<&cTestOwner::m_dwId>()};
        return s_Table;
    }
    bool Load(cDataReader& file) override
    {
        // The && chain stops at the first failing step. The truncation test requires a failed load
        // to leave every member as it was, including those whose parts loaded before the failure.
        return LoadBody(file) && LoadRecordList(m_List, file) && LoadSharedRecord(m_Shared, file) &&
               LoadByteVector(m_Bytes, file) && ReadStringVector(m_Texts, file);
    }
    void Save(cDataWriter& file) const override
    {
        SaveBody(file);
        SaveRecordList(m_List, file);
        SaveSharedRecord(m_Shared, file);
        SaveByteVector(m_Bytes, file);
        WriteStringVector(m_Texts, file);
    }
};

cTestRec SampleRec()
{
    cTestRec rec;
    rec.m_dwA = 0x11223344;
    rec.m_wB = 0xBEEF;
    rec.m_byC = 7;
    rec.m_nD = -2;
    rec.m_dE = 1.5;
    rec.m_awArr[0] = 1;
    rec.m_awArr[1] = 2;
    rec.m_awArr[2] = 0x0300;
    rec.m_strName = "";
    rec.m_strNote = "abc";
    return rec;
}

std::vector<u8> SampleRecBody()
{
    // The fields appear in table order without the retired one: 6 numeric fields, with m_nD's -2
    // stored as 0xFFFE, followed by the two strings.
    return cBytes()
        .U32(6)
        .U32(0x11223344)
        .U16(0xBEEF)
        .U8(7)
        .U16(0xFFFE)
        .Double(1.5)
        .U16(1).U16(2).U16(0x0300)
        .U32(2)
        .Str("")
        .Str("abc");
}

bool SameRec(const cTestRec& a, const cTestRec& b) { return cEdData::IsEqual(a, b) == 1; }

class DataFileLayout : public cCoreTest {};

TEST_F(DataFileLayout, RecordWithoutFieldsIsTwelveBytes)
{
    cNoFields rec;
    ASSERT_EQ(rec.SaveFile("empty.dat"), 1u);
    // The first four bytes are 950 in little-endian order, followed by zero numeric fields and
    // zero strings.
    EXPECT_BYTES(cBytes().U8(0xB6).U8(0x03).U8(0).U8(0).U32(0).U32(0).Get(), ReadFileBytes("empty.dat"));
}

TEST_F(DataFileLayout, CurrentLayoutByteForByteAndRoundTrip)
{
    cTestRec rec = SampleRec();
    // This value must neither reach the file nor survive the load; the copy read back has 0.
    rec.m_dwUnregistered = 99;
    ASSERT_EQ(rec.SaveFile("rec.dat"), 1u);
    EXPECT_BYTES(cBytes().U32(950).Raw(SampleRecBody()).Get(), ReadFileBytes("rec.dat"));
    // A successful save leaves no temporary file behind.
    EXPECT_FALSE(FileSystem().Exists("rec.dat.tmp"));

    cTestRec back;
    ASSERT_EQ(back.LoadFile("rec.dat"), 1u);
    EXPECT_TRUE(SameRec(rec, back));
    EXPECT_EQ(back.m_dwUnregistered, 0u);
    // g_dwReadVersion holds the version word of the last file read.
    EXPECT_EQ(g_dwReadVersion, 950u);
}

// The digest is that of the file a save would write, through the buffer
// and past it (a byte vector larger than the buffer), and nothing reaches
// the disk; what the file doesn't hold doesn't change it.
TEST_F(DataFileLayout, DigestIsThatOfTheFileASaveWrites)
{
    cTestOwner owner;
    owner.m_dwId = 3;
    // The 200000-byte vector is larger than the save buffer, so the digest must also cover data
    // written past it.
    owner.m_List.assign(40, SampleRec());
    owner.m_Bytes.assign(200000, 0x5A);
    owner.m_Texts = {"一", "two"};
    const cDataDigest digest = owner.SavedDigest();
    std::vector<cDirEntry> entries;
    ASSERT_TRUE(FileSystem().ListFolder(".", entries));
    // The test folder was empty, so an empty listing shows that SavedDigest wrote nothing.
    EXPECT_TRUE(entries.empty()) << "nothing written";
    ASSERT_EQ(owner.SaveFile("owner.dat"), 1u);
    const std::vector<u8> bytes = ReadFileBytes("owner.dat");
    cDataDigest expected;
    expected.Add(bytes.data(), bytes.size());
    EXPECT_EQ(digest.qwBytes, bytes.size());
    EXPECT_TRUE(digest == expected);

    // Changing an unregistered member leaves the digest the same, while any change to saved bytes
    // alters it.
    owner.m_List[39].m_dwUnregistered = 1;
    EXPECT_TRUE(owner.SavedDigest() == digest);
    owner.m_List[39].m_byC = 8;
    EXPECT_TRUE(owner.SavedDigest() != digest);
    owner.m_List[39].m_byC = 7;
    owner.m_Bytes[150000] = 0;
    EXPECT_TRUE(owner.SavedDigest() != digest);
}

TEST_F(DataFileLayout, OlderFileKeepsTheDefaultsOfLaterMembersAndSavesTheFullLayout)
{
    // Version 54: A, the retired member, E, the array; the name only.
    ASSERT_TRUE(WriteFileBytes("old.dat", cBytes()
                                              .U32(54)
                                              .U32(4)
                                              .U32(0x11223344)
                                              .U32(0xDEADBEEF)
                                              .Double(1.5)
                                              .U16(1).U16(2).U16(0x0300)
                                              .U32(1)
                                              .Str("")));
    // B, C, D and the note are absent from a version-54 file, so the loaded record keeps the
    // values set here. Together with the file's values, that makes it equal to SampleRec.
    cTestRec rec;
    rec.m_wB = 0xBEEF;
    rec.m_byC = 7;
    rec.m_nD = -2;
    rec.m_strNote = "abc";
    ASSERT_EQ(rec.LoadFile("old.dat"), 1u);
    EXPECT_EQ(g_dwReadVersion, 54u);
    EXPECT_TRUE(SameRec(rec, SampleRec()));

    // Saving the old file again writes the full version-950 layout, including fields the old file
    // lacked.
    ASSERT_EQ(rec.SaveFile("old.dat"), 1u);
    EXPECT_BYTES(cBytes().U32(950).Raw(SampleRecBody()).Get(), ReadFileBytes("old.dat"));
}

TEST_F(DataFileLayout, NewerFileIsRefusedUntilAnAcceptedOne)
{
    cTestRec good = SampleRec();
    ASSERT_EQ(good.SaveFile("good.dat"), 1u);
    ASSERT_TRUE(WriteFileBytes("newer.dat", cBytes().U32(951).Raw(SampleRecBody())));

    cTestRec rec;
    rec.m_dwA = 5;
    // A file with version 951 is refused, marked as newer, and leaves the record untouched.
    EXPECT_EQ(rec.LoadFile("newer.dat"), 0u);
    EXPECT_EQ(g_bNewerFile, 1u);
    EXPECT_EQ(g_dwReadVersion, 951u);
    EXPECT_EQ(rec.m_dwA, 5u);
    // A newer file does not count as older than 950.
    EXPECT_EQ(IsFileOlderThan("newer.dat", 950), 0u);

    // A missing file leaves the flag as it was.
    EXPECT_EQ(rec.LoadFile("missing.dat"), 0u);
    EXPECT_EQ(g_bNewerFile, 1u);

    EXPECT_EQ(rec.LoadFile("good.dat"), 1u);
    // Only a successful load clears the newer-file flag.
    EXPECT_EQ(g_bNewerFile, 0u);
}

TEST_F(DataFileLayout, FatalErrorFlagRefusesEveryWrite)
{
    cTestRec rec = SampleRec();
    ASSERT_EQ(rec.SaveFile("kept.dat"), 1u);
    std::vector<u8> before = ReadFileBytes("kept.dat");

    // Once the flag is set, every path that writes fails, and neither the file nor its temporary
    // file appears.
    SetFatalError();
    rec.m_dwA = 1;
    EXPECT_EQ(rec.SaveFile("kept.dat"), 0u);
    EXPECT_EQ(rec.SaveFile("new.dat"), 0u);
    cDataWriter file;
    EXPECT_FALSE(OpenDataFileForWrite("new.dat", file));
    EXPECT_EQ(ReadFileBytes("kept.dat"), before);
    EXPECT_FALSE(FileSystem().Exists("new.dat"));
    EXPECT_FALSE(FileSystem().Exists("new.dat.tmp"));

    // Reading is not affected.
    cTestRec back;
    EXPECT_EQ(back.LoadFile("kept.dat"), 1u);
}

TEST_F(DataFileLayout, EveryTruncationFailsAndLeavesTheObjectAsItWas)
{
    cTestOwner owner;
    owner.m_dwId = 3;
    owner.m_List = {SampleRec(), SampleRec()};
    owner.m_Shared = std::make_shared<cTestRec>(SampleRec());
    owner.m_Bytes = {1, 2, 3};
    owner.m_Texts = {"表", "ソ能"};
    ASSERT_EQ(owner.SaveFile("full.dat"), 1u);
    const std::vector<u8> full = ReadFileBytes("full.dat");

    // Every proper prefix of a valid file, down to zero bytes, must fail to load without changing
    // the record.
    for (size_t n = 0; n < full.size(); ++n) {
        ASSERT_TRUE(WriteFileBytes("cut.dat", std::vector<u8>(full.begin(), full.begin() + n)));
        cTestOwner rec;
        rec.m_dwId = 77;
        rec.m_Bytes = {9};
        EXPECT_EQ(rec.LoadFile("cut.dat"), 0u) << "length " << n;
        EXPECT_EQ(rec.m_dwId, 77u);
        EXPECT_TRUE(rec.m_List.empty());
        EXPECT_FALSE(rec.m_Shared);
        EXPECT_EQ(rec.m_Bytes, std::vector<u8>{9});
    }
    cTestOwner whole;
    ASSERT_EQ(whole.LoadFile("full.dat"), 1u);
    EXPECT_EQ(whole.m_dwId, 3u);
    ASSERT_EQ(whole.m_List.size(), 2u);
    EXPECT_TRUE(SameRec(whole.m_List[1], SampleRec()));
    ASSERT_TRUE(whole.m_Shared);
    EXPECT_TRUE(SameRec(*whole.m_Shared, SampleRec()));
    EXPECT_EQ(whole.m_Bytes, (std::vector<u8>{1, 2, 3}));
    EXPECT_EQ(whole.m_Texts, (std::vector<std::string>{"表", "ソ能"}));
}

TEST_F(DataFileLayout, InflatedCountsAndLengthsMarkTheFileDamaged)
{
    // The owner's fixed part is version 950, one numeric field (the id 3) and no strings. In the
    // cases below, its tail follows as the list count, the shared record, the byte count and the
    // string count.
    const std::vector<u8> head = cBytes().U32(950).U32(1).U32(3).U32(0).Get();  // owner body
    struct {
        const char* lpWhat;
        std::vector<u8> bytes;
    } cases[] = {
        {"more numeric fields than registered", cBytes().U32(950).U32(2).U32(3).U32(0).U32(0).U32(0)},
        {"more strings than registered", cBytes().U32(950).U32(1).U32(3).U32(1).Str("x").U32(0)},
        {"record count beyond the file", cBytes().Raw(head).U32(0x10000000).U32(0).U32(0)},
        {"string length beyond the file",
         cBytes().Raw(head).U32(1).Raw(SampleRecBody()).U32(0).U32(0).U32(1).U32(0x7FFFFFFF).U8('a')},
        {"byte count beyond the file", cBytes().Raw(head).U32(0).U32(0).U32(100).U8(1).U32(0)},
        {"string count beyond the file", cBytes().Raw(head).U32(0).U32(0).U32(0).U32(0xFFFFFFF0)},
    };
    // Each inflated count or length must be caught from the file's size: the load fails, the id
    // stays 77, and no fatal error is raised.
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteFileBytes("bad.dat", c.bytes));
        cTestOwner rec;
        rec.m_dwId = 77;
        EXPECT_EQ(rec.LoadFile("bad.dat"), 0u) << c.lpWhat;
        EXPECT_EQ(rec.m_dwId, 77u) << c.lpWhat;
        EXPECT_FALSE(IsFatalError()) << c.lpWhat;
    }
}

TEST_F(DataFileLayout, IsEqualClearAndCopyWorkOnRegisteredMembersOnly)
{
    // Comparison skips the unregistered member, treats -0.0 and 0.0 as equal, and compares strings
    // only up to an embedded NUL. That is why "abc\0tail" equals "abc".
    cTestRec a = SampleRec(), b = SampleRec();
    b.m_dwUnregistered = 5;
    EXPECT_TRUE(SameRec(a, b));
    b.m_awArr[2] = 0x0301;
    EXPECT_FALSE(SameRec(a, b));
    b = a;
    b.m_dE = -0.0;
    a.m_dE = 0.0;
    EXPECT_TRUE(SameRec(a, b));
    b.m_strNote = std::string("abc\0tail", 8);
    EXPECT_TRUE(SameRec(a, b));
    b.m_strNote = "abd";
    EXPECT_FALSE(SameRec(a, b));

    // CopyFields and Clear touch only registered members, so m_dwUnregistered keeps 8 through
    // both.
    cTestRec c;
    c.m_dwUnregistered = 8;
    c.CopyFields(a);
    EXPECT_TRUE(SameRec(c, a));
    EXPECT_EQ(c.m_dwUnregistered, 8u);
    c.Clear();
    EXPECT_EQ(c.m_dwA, 0u);
    EXPECT_EQ(c.m_byC, 0u);
    EXPECT_EQ(c.m_dE, 0.0);
    EXPECT_EQ(c.m_strNote, "");
    EXPECT_EQ(c.m_dwUnregistered, 8u);
}

TEST_F(DataFileLayout, RegisteredCountsFollowTheVersion)
{
    const cFieldTable& t = cTestRec::FieldTable();
    // At version 54 there are A, the retired field, E and the array (4). Version 55 adds B, C and
    // D (7). At version 100 the retired field drops out (6). The note string counts from version
    // 200, so there is 1 string at 199 and 2 at 950.
    EXPECT_EQ(t.Count(54, false), 4u);
    EXPECT_EQ(t.Count(55, false), 7u);
    EXPECT_EQ(t.Count(100, false), 6u);
    EXPECT_EQ(t.Count(199, true), 1u);
    EXPECT_EQ(t.Count(950, true), 2u);
}

// A file system that fails one step of a save.
class cFailingDataFs : public cForwardingFs {
public:
    enum eFail { kWrite, kReplace, kFlush };
    explicit cFailingDataFs(eFail eWhat) : m_eWhat(eWhat) {}
    // Only files ending in ".tmp" are affected, so the target file itself is opened normally.
    FILE* Open(const std::string& strPath, const char* lpMode) override
    {
        bool bTemp = strPath.size() > 4 && strPath.compare(strPath.size() - 4, 4, ".tmp") == 0;
        if (bTemp && m_eWhat == kWrite) {
            // A stream that takes no writes.
            FILE* fp = m_Real.Open(strPath, lpMode);
            if (fp) fclose(fp);
            return m_Real.Open(strPath, "rb");
        }
#ifndef _WIN32
        // Writes are buffered; the flush finds the disk full.
        if (bTemp && m_eWhat == kFlush) return fopen("/dev/full", "wb");
#endif
        return m_Real.Open(strPath, lpMode);
    }
    bool MoveOver(const std::string& a, const std::string& b) override
    {
        // kReplace lets the temporary file be written completely but refuses to move it over the
        // target.
        return m_eWhat != kReplace && m_Real.MoveOver(a, b);
    }

private:
    eFail m_eWhat;
};

TEST_F(DataFileLayout, FailedSaveLeavesTheOldFileIntact)
{
    cTestRec rec = SampleRec();
    ASSERT_EQ(rec.SaveFile("rec.dat"), 1u);
    const std::vector<u8> before = ReadFileBytes("rec.dat");
    rec.m_dwA = 0;
    rec.m_strNote = std::string(10000, 'n');

    std::vector<cFailingDataFs::eFail> fails = {cFailingDataFs::kWrite, cFailingDataFs::kReplace};
#ifndef _WIN32
    fails.push_back(cFailingDataFs::kFlush);
#endif
    // Each failure is tried on an existing target and on a new one.
    for (cFailingDataFs::eFail eWhat : fails) {
        cFailingDataFs fs(eWhat);
        cInstalledFs installed(fs);
        EXPECT_EQ(rec.SaveFile("rec.dat"), 0u) << "failure " << eWhat;
        EXPECT_EQ(rec.SaveFile("fresh.dat"), 0u) << "failure " << eWhat;
        // The real file system is restored before the checks, so they see the actual disk.
        installed.Remove();
        EXPECT_EQ(ReadFileBytes("rec.dat"), before) << "failure " << eWhat;
        EXPECT_FALSE(FileSystem().Exists("rec.dat.tmp")) << "failure " << eWhat;
        EXPECT_FALSE(FileSystem().Exists("fresh.dat")) << "failure " << eWhat;
    }
}

TEST_F(DataFileLayout, LoadNewestTakesTheHighestNumber)
{
    cTestRec rec = SampleRec();
    rec.m_dwA = 2;
    ASSERT_EQ(rec.SaveFile("a.stg4_002"), 1u);
    rec.m_dwA = 10;
    ASSERT_EQ(rec.SaveFile("a.stg4_010"), 1u);
    cTestRec back;
    // The file named here does not exist; the loader picks the highest-numbered sibling, _010,
    // over _002.
    ASSERT_EQ(back.LoadNewest("a.stg4_950", "stg4"), 1u);
    EXPECT_EQ(back.m_dwA, 10u);
    EXPECT_EQ(back.LoadNewest("b.stg4", "stg4"), 0u);
}

TEST_F(DataFileLayout, PathsWithBackslashTrailBytesAndOverlongNames)
{
    for (const char* lpFolder : {"表", "ソ", "能"}) {
        ASSERT_TRUE(FileSystem().MakeFolder(lpFolder));
        // A backslash joins each folder and file name. Saving, loading and the name read back must
        // all work for each of these names.
        std::string strName = std::string(lpFolder) + "\\" + lpFolder + ".dat";
        cTestRec rec = SampleRec();
        rec.m_strName = lpFolder;
        ASSERT_EQ(rec.SaveFile(strName), 1u) << lpFolder;
        cTestRec back;
        ASSERT_EQ(back.LoadFile(strName), 1u) << lpFolder;
        EXPECT_EQ(back.m_strName, lpFolder);
    }
    // A name of 260 bytes is refused by save, load and open alike.
    std::string strLong(260, 'a');
    cTestRec rec;
    EXPECT_EQ(rec.SaveFile(strLong), 0u);
    EXPECT_EQ(rec.LoadFile(strLong), 0u);
    cDataReader file;
    EXPECT_FALSE(OpenDataFileForRead(strLong, file));
}

// A save writes its temporary file beside the target under a longer name:
// a target whose temporary name does not fit a path is not saved, and
// nothing is left behind.
TEST_F(DataFileLayout, ASaveWhoseTemporaryNameDoesNotFitAPathWritesNothing)
{
    // The names below are this folder's: the whole path counts.
    const size_t nFolder = m_strFolder.size() + 1;
    // nTemp is the number of bytes TempNameOf adds to a name. Each name below is sized so that its
    // temporary file's whole path is exactly nWhole bytes.
    const size_t nTemp = cSafeFile::TempNameOf("").size();
    // This leaves enough room that every name length computed from the cases stays positive.
    ASSERT_LT(nFolder + nTemp + 10, kMaxPath);
    const struct {
        const char* lpWhat;
        size_t nWhole;  // the temporary file's whole path, in bytes
        bool bSaved;
    } cases[] = {
        {"the temporary name is the longest path", kMaxPath - 1, true},
        {"the temporary name is one byte too long", kMaxPath, false},
        {"the target is the longest path", kMaxPath - 1 + nTemp, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        // For the third case, the target's whole path is kMaxPath - 1 and its temporary name
        // overruns by nTemp, so nothing may be written.
        const std::string strName(c.nWhole - nTemp - nFolder, 'n');
        cTestRec rec = SampleRec();
        EXPECT_EQ(rec.SaveFile(strName), c.bSaved ? 1u : 0u);
        EXPECT_EQ(FileSystem().Exists(strName), c.bSaved);
        EXPECT_FALSE(FileSystem().Exists(cSafeFile::TempNameOf(strName))) << "nothing left behind";
        if (c.bSaved) {
            cTestRec back;
            EXPECT_EQ(back.LoadFile(strName), 1u);
            EXPECT_TRUE(FileSystem().RemoveFile(strName));
        }
    }
}

TEST_F(DataFileLayout, OlderThan)
{
    ASSERT_TRUE(WriteFileBytes("v54.dat", cBytes().U32(54).U32(0).U32(0)));
    cTestRec rec;
    ASSERT_EQ(rec.SaveFile("v950.dat"), 1u);
    EXPECT_EQ(IsFileOlderThan("v54.dat", 950), 1u);
    EXPECT_EQ(IsFileOlderThan("v950.dat", 950), 0u);
    EXPECT_EQ(IsFileOlderThan("missing.dat", 950), 0u);
    ASSERT_TRUE(WriteFileBytes("zeros.dat", std::vector<u8>(12, 0)));
    // A file of zeros counts as damaged, not as an old version.
    EXPECT_EQ(IsFileOlderThan("zeros.dat", 950), 0u) << "damaged, not old";
}

// No program writes version 0, so a file of nothing but zero bytes (what a
// power cut can leave) opens damaged, however long; so does a version-0
// file with anything else in it (its first bytes zeroed).
TEST_F(DataFileLayout, AFileOfZerosOpensDamaged)
{
    // This file is all zeros except its last byte, beyond the reader's buffer. Its version word is
    // still 0, so it must open damaged.
    std::vector<u8> oneByte(70000, 0);
    oneByte.back() = 1;
    const struct {
        const char* lpWhat;
        std::vector<u8> bytes;
        bool bDamaged;
    } cases[] = {
        {"the version word alone", std::vector<u8>(4, 0), true},
        {"twelve zeros", std::vector<u8>(12, 0), true},
        {"zeros past the reader's buffer", std::vector<u8>(70000, 0), true},
        {"one byte that is not zero, at the end", oneByte, true},
        {"a version that is not 0", cBytes().U32(54).U32(0).U32(0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        ASSERT_TRUE(WriteFileBytes("f.dat", c.bytes));
        cDataReader file;
        ASSERT_TRUE(OpenDataFileForRead("f.dat", file));
        EXPECT_EQ(file.IsDamaged(), c.bDamaged);
        u32 dwNext = 99;
        // After a damaged version word, reading stops. A good file goes on to read its next word,
        // 0.
        EXPECT_EQ(file.ReadU32(dwNext), !c.bDamaged) << "reading goes on after the version";
        if (!c.bDamaged) {
            EXPECT_EQ(dwNext, 0u);
        }
        if (!c.bDamaged) continue;
        cTestRec rec, before;
        rec.m_dwA = before.m_dwA = 77;
        // Loading a damaged file reports Damaged and leaves the record equal to an untouched copy.
        EXPECT_EQ(rec.LoadDataFile("f.dat"), eLoadResult::Damaged);
        EXPECT_TRUE(cEdData::IsEqual(rec, before)) << "the object stays as it was";
    }
}

}  // namespace
