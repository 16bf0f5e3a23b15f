/*
 * Gives each cCoreTest a fresh working folder and helpers for reading test files. SetUp clears
 * shared state (host, installed file system, fatal flag, declined restores, error log, data
 * version), then creates a folder under a new name and makes it current. TearDown goes back to the
 * earlier folder and deletes that tree. The file helpers all open through FileSystem(), so they
 * read and write through whatever file system a test has installed. SnapshotFolder walks a tree
 * into a map keyed by relative paths.
 */
#include "support/test_env.h"

#include <cstring>
#include <random>

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/log.h"
#include "app/path.h"
#include "app/str_util.h"
#include "data/backup_restore.h"
#include "data/ed_data.h"
#include "data/project_data.h"

cFakeHost& FakeHost()
{
    // A function-local static, so the fixture and main share one host, built on first use.
    static cFakeHost host;
    return host;
}

std::string TempName()
{
    static std::mt19937 rng{std::random_device{}()};
    static int s_nCounter = 0;
    // The generator is seeded once per process, and the counter only grows, so two names in one
    // run differ even if rng() repeats. The third call gives something like "t_1a2b3c4d_3".
    return Format("t_%08x_%d", static_cast<unsigned>(rng()), ++s_nCounter);
}

void cCoreTest::SetUp()
{
    FakeHost().Reset();
    SetHost(&FakeHost());
    // Any file system left installed is cleared before FileSystem() is used below.
    SetFileSystem(nullptr);
    ClearFatalErrorForTests();
    ForgetDeclinedRestores();
    InitErrLog(0, "EC_Editor.txt");
    SetDataVersion(kDataVersion);
    g_dwReadVersion = 0;

    cFileSystem& fs = FileSystem();
    // The current folder is saved first so TearDown can return to it. A failed ASSERT returns from
    // SetUp, and gtest then skips the test body.
    ASSERT_TRUE(fs.GetCurrentFolder(m_strPrevious));
    const std::string strName = TempName();
    ASSERT_TRUE(fs.MakeFolder(strName));
    ASSERT_TRUE(fs.SetCurrentFolder(strName));
    // Read back after entering the folder, so the field holds the absolute path and not the
    // relative name.
    ASSERT_TRUE(fs.GetCurrentFolder(m_strFolder));
}

void cCoreTest::TearDown()
{
    SetFileSystem(nullptr);
    OpenReportLog("");  // forget the report log of this test
    cFileSystem& fs = FileSystem();
    // The test folder must stop being current before its tree can be deleted.
    fs.SetCurrentFolder(m_strPrevious);
    DeleteFolderTree(m_strFolder);
    ClearFatalErrorForTests();
    SetHost(&FakeHost());
}

// Reads 4096-byte chunks until fread gives 0. An empty file and an unopenable one both give an
// empty vector; only lpOk tells them apart.
std::vector<u8> ReadFileBytes(const std::string& strPath, bool* lpOk)
{
    std::vector<u8> bytes;
    FILE* fp = FileSystem().Open(strPath, "rb");
    if (lpOk) *lpOk = fp != nullptr;
    if (!fp) return bytes;
    u8 buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, fp)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    fclose(fp);
    return bytes;
}

bool WriteFileBytes(const std::string& strPath, const std::vector<u8>& bytes)
{
    FILE* fp = FileSystem().Open(strPath, "wb");
    if (!fp) return false;
    // An empty vector skips fwrite, so the file is simply truncated. fclose is checked because
    // buffered bytes are flushed there.
    bool bOk = bytes.empty() || fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size();
    return fclose(fp) == 0 && bOk;
}

std::string ReadFileText(const std::string& strPath)
{
    std::string str;
    FILE* fp = FileSystem().Open(strPath, "r");
    if (!fp) return str;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, fp)) > 0) str.append(buf, n);
    fclose(fp);
    return str;
}

namespace {

void AddToSnapshot(const std::string& strFolder, const std::string& strPrefix, tFolderSnapshot& snapshot)
{
    std::vector<cDirEntry> entries;
    if (!FileSystem().ListFolder(strFolder, entries)) return;
    for (const cDirEntry& e : entries) {
        // Keys join names with a backslash: file b.txt in folder a gives "a\b.txt". A folder that
        // can't be listed adds nothing.
        const std::string strPath = strFolder + "\\" + e.strName, strName = strPrefix + e.strName;
        if (e.bFolder)
            AddToSnapshot(strPath, strName + "\\", snapshot);
        else
            snapshot[strName] = ReadFileBytes(strPath);
    }
}

}  // namespace

tFolderSnapshot SnapshotFolder(const std::string& strFolder)
{
    tFolderSnapshot snapshot;
    AddToSnapshot(strFolder, "", snapshot);
    return snapshot;
}

void ResetProjectData()
{
    RemoveProjectContext();
    g_EditConfig = cEditConfig();
    g_GValInfo = cGValInfo(kGValCount);
    g_Database = cDatabase();
    g_System = cSystem();
    g_CommonPalette = cCommonPalette();
    g_WorldMap = cWorldMap();
    g_PrjOption = cPrjOption();
    g_Stage = cStage();
}

std::string FixturePath(const std::string& strName)
{
    // Slashes become backslashes. For example, "p/a.dat" under fixture folder /fx gives
    // "\fx\p\a.dat", and on Windows "Z:\fx\p\a.dat".
    std::string str = std::string(TARVENOL_FIXTURES) + "/" + strName;
    for (char& c : str)
        if (c == '/') c = '\\';
#ifdef _WIN32
    return "Z:" + str;
#else
    return str;
#endif
}

std::string Hex(const std::vector<u8>& bytes)
{
    std::string str;
    // Bytes are separated by single spaces, with no leading space: {0x01, 0xAB} gives "01 AB".
    for (size_t i = 0; i < bytes.size(); ++i) StrAppendFormat(str, i ? " %02X" : "%02X", bytes[i]);
    return str;
}
