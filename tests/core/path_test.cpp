#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#ifdef _WIN32
#include <windows.h>
#endif

#include "app/file_system.h"
#include "app/folder_copy.h"
#include "app/path.h"
#include "support/test_env.h"

namespace {

// "ソ" is 83 5C, "表" is 95 5C, "能" is 94 5C: each ends in a backslash byte.
TEST(PathNames, FileNameAndFolderNeverSplitADoubleByteCharacter)
{
    struct {
        const char* lpPath;
        const char* lpFileName;
        const char* lpFolder;
    } cases[] = {
        {"data\\stg4\\a.stg4", "a.stg4", "data\\stg4\\"},
        {"data\\ソ\\a.dat", "a.dat", "data\\ソ\\"},
        {"data\\表", "表", "data\\"},
        {"能", "能", ""},
        {"ソ\\能", "能", "ソ\\"},
        {"abc", "abc", ""},
        {"\\abc", "abc", "\\"},
        {"a\\b\\", "b\\", "a\\b\\"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        std::string str = c.lpPath;
        GetFileName(str);
        EXPECT_EQ(str, c.lpFileName) << c.lpPath;
        str = c.lpPath;
        RemoveFileName(str);
        EXPECT_EQ(str, c.lpFolder) << c.lpPath;
    }
}

TEST(PathNames, TrailingSeparators)
{
    EXPECT_TRUE(EndsWithSeparator("data\\"));
    EXPECT_TRUE(EndsWithSeparator("表\\"));
    EXPECT_FALSE(EndsWithSeparator("表"));
    EXPECT_FALSE(EndsWithSeparator("data\\ソ"));
    EXPECT_FALSE(EndsWithSeparator(""));
}

TEST(PathNames, ExtensionsComeFromTheFileNameOnly)
{
    struct {
        const char* lpPath;
        u32 bHasExt;
        const char* lpExt;
        const char* lpWithoutExt;
        const char* lpChanged;  // extension "dat"
    } cases[] = {
        {"a.b.c", 1, "c", "a.b", "a.b.dat"},
        {"abc", 0, "", "abc", "abc"},
        {"..\\data\\readme", 0, "", "..\\data\\readme", "..\\data\\readme"},
        {".\\name", 0, "", ".\\name", ".\\name"},
        {"data\\表.stg4_950", 1, "stg4_950", "data\\表", "data\\表.dat"},
        {"x.v1\\ソ", 0, "", "x.v1\\ソ", "x.v1\\ソ"},
    };
    for (const auto& c : cases) {
        std::string strExt;
        EXPECT_EQ(GetFileExt(strExt, c.lpPath), c.bHasExt) << c.lpPath;
        if (c.bHasExt) {
            EXPECT_EQ(strExt, c.lpExt) << c.lpPath;
        }
        std::string str = c.lpPath;
        EXPECT_EQ(RemoveFileExt(str), c.bHasExt) << c.lpPath;
        EXPECT_EQ(str, c.lpWithoutExt) << c.lpPath;
        std::string strOut;
        EXPECT_EQ(ChangeFileExt(strOut, c.lpPath, "dat"), c.bHasExt) << c.lpPath;
        EXPECT_EQ(strOut, c.lpChanged) << c.lpPath;
    }
    std::string strOut;
    EXPECT_EQ(ChangeFileExt(strOut, "a.b.c", nullptr), 1u);
    EXPECT_EQ(strOut, "a.b");
    EXPECT_TRUE(HasFileExt("bgm\\a.mid", "mid"));
    EXPECT_FALSE(HasFileExt("bgm\\a.MID", "mid"));
    EXPECT_FALSE(HasFileExt("bgm\\a", "mid"));
}

TEST(PathNames, SplitsTheBufferOfAMultipleSelection)
{
    const char one[] = "C:\\p\\a.bmp\0\0junk";
    std::vector<std::string> list;
    SplitSelectedFiles(one, sizeof one, list);
    EXPECT_EQ(list, std::vector<std::string>{"C:\\p\\a.bmp"});

    const char several[] = "C:\\p\0a.bmp\0表.bmp\0\0";
    list.clear();
    SplitSelectedFiles(several, sizeof several, list);
    EXPECT_EQ(list, (std::vector<std::string>{"C:\\p\\a.bmp", "C:\\p\\表.bmp"}));

    // No terminator within the buffer: nothing is read past its end.
    const char unterminated[4] = {'a', 'b', 'c', 'd'};
    list.clear();
    SplitSelectedFiles(unterminated, sizeof unterminated, list);
    EXPECT_EQ(list, std::vector<std::string>{"abcd"});
}

// A file dialog joins its folder and each typed name in a buffer of
// MAX_PATH bytes, with the terminator and the default extension it may add;
// a Japanese character takes two of them.
TEST(PathNames, TypedNamesFitTheDialogsBufferInBytes)
{
    const std::string strFolder = "Z:\\" + std::string(200, 'f');  // 203 bytes
    const std::string strAscii(26, 'x');
    std::string strJapanese;
    for (int i = 0; i < 26; ++i) strJapanese += "表";  // 52 bytes, 26 characters
    struct {
        const char* lpWhat;
        std::string strText;
        size_t nDefExt;
        bool bFits;
    } cases[] = {
        // 203 + 1 + 51 + 4 + 1 = 260
        {"the last name that fits", std::string(51, 'a'), 3, true},
        {"one byte more", std::string(52, 'a'), 3, false},
        {"no default extension", std::string(55, 'a'), 0, true},
        {"no default extension, one more", std::string(56, 'a'), 0, false},
        {"26 ASCII letters", strAscii, 3, true},
        {"26 Japanese characters are 52 bytes", strJapanese, 3, false},
        {"a drive stands alone", "C:\\" + std::string(250, 'a'), 3, true},
        {"a long name with a drive", "C:\\" + std::string(260, 'a'), 3, false},
        {"several names, all short", "\"a.bmp\" \"b.bmp\"", 3, true},
        {"several names, the second too long", "\"a.bmp\" \"" + std::string(60, 'b') + "\"", 3, false},
        {"an unclosed quote", "\"a.bmp\" \"" + std::string(60, 'b'), 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        EXPECT_EQ(TypedNamesFit(strFolder, c.strText, c.nDefExt, 260), c.bFits);
    }
    EXPECT_EQ(TypedFileNames("\"a b.bmp\" \"表.bmp\""), (std::vector<std::string>{"a b.bmp", "表.bmp"}));
    EXPECT_EQ(TypedFileNames("one name.bmp"), std::vector<std::string>{"one name.bmp"});
}

// A save's name is checked with the names the save writes for it: the
// temporary file beside it (a suffix on the whole path) and the file under
// its own name in another folder, each with the default extension.
TEST(PathNames, TypedNamesFitWithEveryNameTheSaveWrites)
{
    const std::string strFolder = "Z:\\" + std::string(200, 'f');  // 203 bytes
    cSaveNames temp;
    temp.nSuffix = 4;
    cSaveNames moved;
    moved.vFolders = {"Z:\\" + std::string(209, 'w') + "\\"};  // 213 bytes
    // The dialog's folder is copied below a folder 10 bytes longer (given
    // in capitals: names compare without case); the file is later moved
    // into its sub-folder work\.
    const cCopiedFolder copy = {"Z:\\" + std::string(200, 'F') + "\\", "Z:\\" + std::string(209, 'c') + "\\"};
    cSaveNames copied = temp;
    copied.vCopies = {copy};
    cSaveNames movedCopied = copied;
    movedCopied.vFolders = {strFolder + "\\work\\"};
    cSaveNames elsewhere = temp;
    elsewhere.vCopies = {{"Z:\\other\\", copy.strCopy}};
    const struct {
        const char* lpWhat;
        std::string strText;
        const cSaveNames* lpAlso;
        bool bFits;
    } cases[] = {
        // 203 + 1 + 47 + 4 + 4 + 1 = 260
        {"the last name whose temporary file fits", std::string(47, 'a'), &temp, true},
        {"its temporary file one byte too long", std::string(48, 'a'), &temp, false},
        {"the name fits, its temporary file does not", std::string(51, 'a'), &temp, false},
        // 213 + 42 + 4 + 1 = 260
        {"the last name that fits the other folder", std::string(42, 'a'), &moved, true},
        {"one byte too long for the other folder", std::string(43, 'a'), &moved, false},
        {"only the file's name goes to the other folder", "sub\\" + std::string(42, 'a'), &moved, true},
        {"a drive's name in the other folder", "C:\\x\\" + std::string(43, 'a'), &moved, false},
        {"the second of several names", "\"a\" \"" + std::string(43, 'b') + "\"", &moved, false},
        // 213 + 38 + 4 + 4 + 1 = 260
        {"the last name whose temporary file's copy fits", std::string(38, 'a'), &copied, true},
        {"the copy of its temporary file one byte too long", std::string(39, 'a'), &copied, false},
        {"a name in a sub-folder is copied below it", "s\\" + std::string(36, 'a'), &copied, true},
        {"a name in a sub-folder, its copy too long", "s\\" + std::string(37, 'a'), &copied, false},
        {"no copy of a folder the name is not below", std::string(47, 'a'), &elsewhere, true},
        // 213 + 5 + 37 + 4 + 1 = 260
        {"the last name whose moved file's copy fits", std::string(37, 'a'), &movedCopied, true},
        {"the moved file's copy one byte too long", std::string(38, 'a'), &movedCopied, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        EXPECT_EQ(TypedNamesFit(strFolder, c.strText, 3, 260, *c.lpAlso), c.bFits);
    }
}

class PathFiles : public cCoreTest {
protected:
    void Touch(const std::string& strPath) { ASSERT_TRUE(WriteFileBytes(strPath, {1, 2, 3})); }
};

TEST_F(PathFiles, RelativeAndAbsolutePaths)
{
    ASSERT_TRUE(FileSystem().MakeFolder("data"));
    std::string str = "data\\a.dat";
    ASSERT_EQ(MakeAbsolutePath(str), 1u);
    EXPECT_EQ(str, m_strFolder + "\\data\\a.dat");
    ASSERT_EQ(MakeRelativePath(str, 0), 1u);
    EXPECT_EQ(str, ".\\data\\a.dat");
    str = m_strFolder + "\\data\\a.dat";
    ASSERT_EQ(MakeRelativePath(str, 1), 1u);
    EXPECT_EQ(str, "data\\a.dat");

    // Outside the project folder.
    std::string strParent = m_strFolder;
    RemoveFileName(strParent);
    str = strParent + "other\\表\\x.bmp";
    ASSERT_EQ(MakeRelativePath(str, 1), 1u);
    EXPECT_EQ(str, "..\\other\\表\\x.bmp");

    str = "..\\sib\\.\\f";
    ASSERT_EQ(MakeAbsolutePath(str), 1u);
    EXPECT_EQ(str, strParent + "sib\\f");

    // Already relative: left as it is.
    str = "bmp\\a.bmp";
    EXPECT_EQ(MakeRelativePath(str, 1), 1u);
    EXPECT_EQ(str, "bmp\\a.bmp");
}

TEST_F(PathFiles, NoRelativePathToAnotherDrive)
{
    std::string strOther = m_strFolder.compare(0, 2, "Q:") == 0 ? "R:\\x\\a.dat" : "Q:\\x\\a.dat";
    std::string str = strOther;
    EXPECT_EQ(MakeRelativePath(str, 1), 0u);
    EXPECT_EQ(str, strOther);
}

TEST_F(PathFiles, FindsTheNewestNumberedFile)
{
    std::string strFound = "unchanged";
    EXPECT_EQ(FindNumberedFile(strFound, "x.stg4", "stg4"), 0u);
    EXPECT_EQ(strFound, "unchanged");

    Touch("x.stg4_002");
    Touch("x.stg4_010");
    EXPECT_EQ(FindNumberedFile(strFound, "x.stg4_950", "stg4"), 1u);
    EXPECT_EQ(strFound, "x.stg4_010");

    Touch("x.stg4_950");
    Touch("x.stg4_951");
    EXPECT_EQ(FindNumberedFile(strFound, "x.stg4", "stg4"), 1u);
    EXPECT_EQ(strFound, "x.stg4_951");

    // The dot of a folder name is not an extension.
    ASSERT_TRUE(FileSystem().MakeFolder("v.1"));
    Touch("v.1\\name_005");
    EXPECT_EQ(FindNumberedFile(strFound, "v.1\\name", "stg4"), 1u);
    EXPECT_EQ(strFound, "v.1\\name_005");
}

TEST_F(PathFiles, ListsFilesByExtension)
{
    ASSERT_TRUE(FileSystem().MakeFolder("plt4"));
    Touch("plt4\\b.plt4");
    Touch("plt4\\a.plt4");
    Touch("plt4\\c.txt");
    std::vector<std::string> list = {"kept"};
    EXPECT_EQ(ListFiles(list, "plt4", "plt4"), 1u);
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "plt4\\a.plt4", "plt4\\b.plt4"}));

    list = {"kept"};
    EXPECT_EQ(ListFiles(list, "plt4", "bmp"), 0u);
    EXPECT_EQ(list, std::vector<std::string>{"kept"});
    EXPECT_EQ(ListFiles(list, "missing", "bmp"), 0u);
}

TEST_F(PathFiles, DeletesAFolderTree)
{
    cFileSystem& fs = FileSystem();
    ASSERT_TRUE(fs.MakeFolder("tree"));
    ASSERT_TRUE(fs.MakeFolder("tree\\表"));
    Touch("tree\\表\\a.dat");
    Touch("tree\\b.dat");
    EXPECT_TRUE(DeleteFolderTree("tree\\"));
    EXPECT_FALSE(fs.Exists("tree"));
    EXPECT_FALSE(DeleteFolderTree("tree"));
}

// The calls that take long paths reach every file of a tree deeper than the
// usual calls do (with a double-byte name in it): a folder made, a file
// written, copied, renamed, listed and read, and the tree deleted whole.
TEST_F(PathFiles, TheLongPathCallsReachATreeDeeperThanTheUsualOnes)
{
    cFileSystem& fs = PlatformFileSystem().WithLongPaths();
    const std::string strMiddle = "deep\\" + std::string(150, 'd');
    const std::string strDeep = strMiddle + "\\表" + std::string(150, 'e');
    ASSERT_GT(PathChars(m_strFolder + "\\" + strDeep), kMaxPath);
    for (const std::string& strFolder : {std::string("deep"), strMiddle, strDeep}) {
        ASSERT_TRUE(fs.MakeFolder(strFolder)) << strFolder.size();
    }
    FILE* fp = fs.Open(strDeep + "\\a.dat", "wb");
    ASSERT_TRUE(fp);
    ASSERT_EQ(std::fputc(5, fp), 5);
    ASSERT_TRUE(fs.Close(fp));
    ASSERT_TRUE(fs.CopyOneFile(strDeep + "\\a.dat", strDeep + "\\b.dat"));
    ASSERT_TRUE(fs.Rename(strDeep + "\\b.dat", strDeep + "\\c.dat"));
    std::vector<cDirEntry> entries;
    ASSERT_TRUE(fs.ListFolder(strDeep, entries));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].strName, "a.dat");
    EXPECT_EQ(entries[1].strName, "c.dat");
    entries.clear();
    ASSERT_TRUE(fs.ListFolder(strMiddle, entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].strName, "表" + std::string(150, 'e'));
    EXPECT_TRUE(entries[0].bFolder);
    fp = fs.Open(strDeep + "\\c.dat", "rb");
    ASSERT_TRUE(fp);
    EXPECT_EQ(std::fgetc(fp), 5);
    fs.Close(fp);
#ifdef _WIN32
    EXPECT_FALSE(PlatformFileSystem().Exists(strDeep + "\\a.dat")) << "the usual calls stop short of it";
#endif
    cStuckEntry stuck;
    EXPECT_TRUE(DeleteFolderTree("deep", &stuck)) << stuck.strPath << " " << stuck.strWhy;
    EXPECT_FALSE(fs.Exists("deep"));
}

#ifdef _WIN32
// A name code page 932 can't spell (a "café.txt" another program wrote) is
// listed, read, copied, renamed and deleted by the calls that take long
// paths as it is on the disk: never by the best-fit name ("cafe.txt"),
// which names another file. A character outside the code page (é, 〜 as
// U+301C, an emoji) stands as "<U+XXXX>" in the name the editor holds.
TEST_F(PathFiles, TheLongPathCallsKeepNamesTheCodePageCannotSpell)
{
    cFileSystem& fs = PlatformFileSystem().WithLongPaths();
    const auto make = [](const wchar_t* lpName, char c) {
        HANDLE h = CreateFileW(lpName, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        DWORD dwWritten = 0;
        ASSERT_TRUE(WriteFile(h, &c, 1, &dwWritten, nullptr));
        CloseHandle(h);
    };
    ASSERT_TRUE(fs.MakeFolder("names"));
    make(L"names\\caf\u00e9.txt", 'a');
    make(L"names\\cafe.txt", 'b');
    make(L"names\\wave\u301c.txt", 'c');
    make(L"names\\\U0001F600.txt", 'd');
    std::vector<cDirEntry> entries;
    ASSERT_TRUE(fs.ListFolder("names", entries));
    std::vector<std::string> names;
    for (const cDirEntry& e : entries) names.push_back(e.strName);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"<U+1F600>.txt", "caf<U+00E9>.txt", "cafe.txt", "wave<U+301C>.txt"}));
    for (const auto& [lpName, c] : {std::pair<const char*, int>{"names\\caf<U+00E9>.txt", 'a'},
                                    {"names\\cafe.txt", 'b'},
                                    {"names\\wave<U+301C>.txt", 'c'},
                                    {"names\\<U+1F600>.txt", 'd'}}) {
        SCOPED_TRACE(lpName);
        FILE* fp = fs.Open(lpName, "rb");
        ASSERT_TRUE(fp);
        EXPECT_EQ(std::fgetc(fp), c);
        fs.Close(fp);
        EXPECT_EQ(fs.WhatStands(lpName), eStanding::kFile);
    }
    ASSERT_TRUE(fs.CopyOneFile("names\\caf<U+00E9>.txt", "names\\copy<U+00E9>.txt"));
    EXPECT_NE(GetFileAttributesW(L"names\\copy\u00e9.txt"), INVALID_FILE_ATTRIBUTES);
    ASSERT_TRUE(fs.Rename("names\\copy<U+00E9>.txt", "names\\moved<U+00E9>.txt"));
    EXPECT_NE(GetFileAttributesW(L"names\\moved\u00e9.txt"), INVALID_FILE_ATTRIBUTES);
    ASSERT_TRUE(fs.RemoveFile("names\\caf<U+00E9>.txt"));
    EXPECT_EQ(GetFileAttributesW(L"names\\caf\u00e9.txt"), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesW(L"names\\cafe.txt"), INVALID_FILE_ATTRIBUTES) << "the best-fit name is another file";
    cStuckEntry stuck;
    EXPECT_TRUE(DeleteFolderTree("names", &stuck)) << stuck.strPath << " " << stuck.strWhy;
    EXPECT_EQ(GetFileAttributesW(L"names"), INVALID_FILE_ATTRIBUTES);
}

// A name the editor holds reaches the disk only through the escapes the
// listing writes: "<U+XXXX>" for a character the code page can't spell, in
// capitals, four digits or more as needed. Anything else stays as it is,
// and a '<' left in a path makes every call refuse it: "<U+0041>" is not A,
// and "<U+005C>" is never a separator that leads to another file.
TEST_F(PathFiles, OnlyTheEscapesOfTheListingReachTheDisk)
{
    for (cFileSystem* lpFs : {&PlatformFileSystem(), &PlatformFileSystem().WithLongPaths()}) {
        cFileSystem& fs = *lpFs;
        ASSERT_TRUE(fs.MakeFolder("names"));
        ASSERT_TRUE(fs.MakeFolder("names\\z"));
        ASSERT_TRUE(WriteFileBytes("names\\xA.txt", {1}));
        ASSERT_TRUE(WriteFileBytes("names\\cafe.txt", {2}));
        HANDLE h = CreateFileW(L"names\\caf\u00e9.txt", GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        CloseHandle(h);
        std::vector<cDirEntry> entries;
        ASSERT_TRUE(fs.ListFolder("names", entries));
        std::vector<std::string> names;
        for (const cDirEntry& e : entries) {
            names.push_back(e.strName);
            EXPECT_FALSE(e.bUnusable) << e.strName;
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"caf<U+00E9>.txt", "cafe.txt", "xA.txt", "z"}));
        EXPECT_EQ(fs.WhatStands("names\\caf<U+00E9>.txt"), eStanding::kFile);
        for (const char* lpName : {"names\\x<U+0041>.txt", "names\\caf<U+00e9>.txt", "names\\caf<U+0000E9>.txt",
                                   "names\\z<U+005C>..<U+005C>cafe.txt", "names\\z<U+005C>..<U+005C>xA.txt",
                                   "names\\z\\..<U+005C>cafe.txt", "names\\ca?e.txt", "names\\ca*.txt"}) {
            SCOPED_TRACE(lpName);
            EXPECT_EQ(fs.WhatStands(lpName), eStanding::kNothing);
            EXPECT_FALSE(fs.Exists(lpName));
            EXPECT_FALSE(fs.RemoveFile(lpName));
            EXPECT_EQ(fs.Open(lpName, "rb"), nullptr);
        }
        EXPECT_EQ(ReadFileBytes("names\\cafe.txt"), std::vector<u8>{2});
        EXPECT_EQ(ReadFileBytes("names\\xA.txt"), std::vector<u8>{1});
        ASSERT_TRUE(DeleteFolderTree("names"));
    }
}
#endif

class PathCopy : public PathFiles {
protected:
    void SetUp() override
    {
        PathFiles::SetUp();
        cFileSystem& fs = FileSystem();
        ASSERT_TRUE(fs.MakeFolder("data"));
        ASSERT_TRUE(fs.MakeFolder("data\\stg4"));
        ASSERT_TRUE(WriteFileBytes("data\\System.dat", {9, 5, 0}));
        ASSERT_TRUE(WriteFileBytes("data\\stg4\\a.stg4_950", {7}));
        ASSERT_TRUE(fs.MakeFolder("data_backup"));
        ASSERT_TRUE(WriteFileBytes("data_backup\\old.dat", {1}));
    }
};

TEST_F(PathCopy, ReplacesTheOldCopyOnlyAfterTheNewOneIsComplete)
{
    ASSERT_EQ(CopyFolder(nullptr, "data_backup", "data\\"), 1u);
    cFileSystem& fs = FileSystem();
    EXPECT_FALSE(fs.Exists("data_backup\\old.dat"));
    EXPECT_EQ(ReadFileBytes("data_backup\\System.dat"), (std::vector<u8>{9, 5, 0}));
    EXPECT_EQ(ReadFileBytes("data_backup\\stg4\\a.stg4_950"), std::vector<u8>{7});
    EXPECT_FALSE(fs.Exists("data_backup\\data"));
    EXPECT_FALSE(fs.Exists("data_backup.new"));
    EXPECT_FALSE(fs.Exists("data_backup.old"));
    ASSERT_EQ(FakeHost().m_Copies.size(), 1u);
    EXPECT_EQ(FakeHost().m_Copies[0].strSrc, m_strFolder + "\\data");

    // A second copy over the existing backup.
    ASSERT_TRUE(WriteFileBytes("data\\System.dat", {1}));
    ASSERT_EQ(CopyFolder(nullptr, "data_backup", "data\\"), 1u);
    EXPECT_EQ(ReadFileBytes("data_backup\\System.dat"), std::vector<u8>{1});
}

TEST_F(PathCopy, AFailedCopyKeepsThePreviousBackup)
{
    FakeHost().m_bCopyFails = true;
    EXPECT_EQ(CopyFolder(nullptr, "data_backup", "data\\"), 0u);
    cFileSystem& fs = FileSystem();
    EXPECT_EQ(ReadFileBytes("data_backup\\old.dat"), std::vector<u8>{1});
    EXPECT_FALSE(fs.Exists("data_backup\\System.dat"));
    EXPECT_FALSE(fs.Exists("data_backup.new"));

    // A missing source fails the same way.
    FakeHost().m_bCopyFails = false;
    EXPECT_EQ(CopyFolder(nullptr, "data_backup", "nothing\\"), 0u);
    EXPECT_EQ(ReadFileBytes("data_backup\\old.dat"), std::vector<u8>{1});
}

// A copy cut short between taking the old backup away and putting the new
// one in place leaves the old one only as "data_backup.old", on the note of
// the copy's spares with its identity.
TEST_F(PathCopy, ABackupCutShortBetweenItsRenamesIsPutBack)
{
    cFileSystem& fs = FileSystem();
    const std::string strNew = m_strFolder + "\\data_backup.new", strOld = m_strFolder + "\\data_backup.old";
    // Each spare noted as the copy notes it: the new copy's name, then its
    // identity once it is made; the previous copy's with its identity
    // before it is renamed.
    const auto noteMade = [&](cCopySpares& spares, const std::string& strSpare, const std::string& strNamed) {
        std::string strIdentity;
        ASSERT_TRUE(fs.Identity(strNamed, strIdentity));
        ASSERT_TRUE(spares.Note(strSpare, strIdentity));
    };
    const auto cutShort = [&] {
        cCopySpares spares(m_strFolder + "\\data_backup");
        ASSERT_TRUE(spares.Note(strNew));
        ASSERT_TRUE(fs.MakeFolder("data_backup.new"));
        noteMade(spares, strNew, strNew);
        noteMade(spares, strOld, "data_backup");
        ASSERT_TRUE(fs.Rename("data_backup", "data_backup.old"));
    };
    cutShort();
    EXPECT_EQ(RecoverFolderCopy("data_backup\\"), 1u);
    EXPECT_EQ(ReadFileBytes("data_backup\\old.dat"), std::vector<u8>{1});
    EXPECT_FALSE(fs.Exists("data_backup.old"));

    // The next backup starts from the same state by itself.
    ASSERT_TRUE(DeleteFolderTree("data_backup.new"));
    cutShort();
    FakeHost().m_bCopyFails = true;
    EXPECT_EQ(CopyFolder(nullptr, "data_backup", "data\\"), 0u);
    EXPECT_EQ(ReadFileBytes("data_backup\\old.dat"), std::vector<u8>{1});
    FakeHost().m_bCopyFails = false;
    EXPECT_EQ(CopyFolder(nullptr, "data_backup", "data\\"), 1u);
    EXPECT_EQ(ReadFileBytes("data_backup\\System.dat"), (std::vector<u8>{9, 5, 0}));
    for (const char* lpLeft : {"data_backup.old", "data_backup.new", "data_backup.del", "data_backup.work"})
        EXPECT_FALSE(fs.Exists(lpLeft)) << lpLeft;

    // Cut short after the previous copy's spare was noted and before it was
    // renamed; the user then keeps a folder of their own under that name.
    // It is neither put back nor thrown away: the copy that needs its name
    // stops, naming it, and says truly that the editor did not make it.
    {
        cCopySpares spares(m_strFolder + "\\data_backup");
        noteMade(spares, strOld, "data_backup");
    }
    ASSERT_TRUE(fs.MakeFolder("data_backup.old"));
    ASSERT_TRUE(WriteFileBytes("data_backup.old\\mine.txt", {4}));
    EXPECT_EQ(RecoverFolderCopy("data_backup"), 1u);
    EXPECT_EQ(ReadFileBytes("data_backup\\System.dat"), (std::vector<u8>{9, 5, 0}));
    ASSERT_TRUE(DeleteFolderTree("data_backup"));
    EXPECT_EQ(RecoverFolderCopy("data_backup"), 1u);
    EXPECT_FALSE(fs.Exists("data_backup"));
    EXPECT_EQ(CopyFolder(nullptr, "data_backup", "data\\"), 1u) << "no previous copy: the name is not needed";
    cCopyStop stop;
    EXPECT_EQ(CopyFolder(nullptr, "data_backup", "data\\", tFolderCopyCheck(), &stop), 0u);
    EXPECT_EQ(stop.strWhat, "作業用の名前 data_backup.old のフォルダは、このプログラムが作ったものではないため削除しません。");
    EXPECT_EQ(stop.strAdvice, "data_backup.old の名前を変えるか、別の場所へ移して下さい。");
    EXPECT_EQ(ReadFileBytes("data_backup.old\\mine.txt"), std::vector<u8>{4});

    // With no note (an older editor's spare, or the user's folder) who made
    // it is not known, and said so.
    ASSERT_TRUE(fs.RemoveFile("data_backup.work"));
    EXPECT_EQ(CopyFolder(nullptr, "data_backup", "data\\", tFolderCopyCheck(), &stop), 0u);
    EXPECT_EQ(stop.strWhat, "作業用の名前 data_backup.old のフォルダは、このプログラムが作ったものか分からないため削除しません。");
    EXPECT_EQ(stop.strAdvice, "いらなければ data_backup.old を削除し、いるものなら名前を変えるか、別の場所へ移して下さい。");
    EXPECT_EQ(ReadFileBytes("data_backup.old\\mine.txt"), std::vector<u8>{4});
}

}  // namespace

TEST_F(PathFiles, BuildFolderWorksOnTheGameFolderBesideIt)
{
    cFileSystem& fs = FileSystem();
    ASSERT_TRUE(fs.MakeFolder("Editor"));
    ASSERT_TRUE(fs.MakeFolder("Game"));
    ASSERT_TRUE(fs.SetCurrentFolder("Editor"));
    std::string strBuild;
    ASSERT_TRUE(fs.GetCurrentFolder(strBuild));

    EXPECT_TRUE(ApplyWorkingFolderRule(strBuild + "x")) << "any other folder is the project folder";
    std::string strNow;
    ASSERT_TRUE(fs.GetCurrentFolder(strNow));
    EXPECT_EQ(strNow, strBuild);

    EXPECT_TRUE(ApplyWorkingFolderRule(strBuild));
    ASSERT_TRUE(fs.GetCurrentFolder(strNow));
    EXPECT_EQ(strNow, m_strFolder + "\\Game");

    ASSERT_TRUE(fs.SetCurrentFolder(strBuild));
    ASSERT_TRUE(fs.RemoveFolder(m_strFolder + "\\Game"));
    EXPECT_FALSE(ApplyWorkingFolderRule(strBuild)) << "no game folder: start-up goes on where it is";
    ASSERT_TRUE(fs.GetCurrentFolder(strNow));
    EXPECT_EQ(strNow, strBuild);
}
