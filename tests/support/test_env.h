#pragma once
// Shared test environment: every test of a cCoreTest fixture runs in a fresh,
// empty project folder (the current directory), with the fake host reset,
// the fatal-error flag clear and the data version at 950.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/file_system.h"
#include "support/bytes.h"
#include "support/fake_host.h"

// Free memory enough for any undo depth.
constexpr s64 kPlentyOfMemory = s64(1) << 40;

class cCoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string m_strFolder;  // the project folder (absolute)
    std::string m_strPrevious;
};

// A file system installed while the guard stands: however the block is
// left (a failed assertion returns at once), the one before is back before
// the file system installed is gone. Declared after that file system.
class cInstalledFs {
public:
    cInstalledFs() = default;
    explicit cInstalledFs(cFileSystem& fs) { Install(fs); }
    cInstalledFs(const cInstalledFs&) = delete;
    cInstalledFs& operator=(const cInstalledFs&) = delete;
    ~cInstalledFs() { Remove(); }
    void Install(cFileSystem& fs)
    {
        cFileSystem* lpPrevious = SetFileSystem(&fs);
        if (!m_bInstalled) m_lpPrevious = lpPrevious;
        m_bInstalled = true;
    }
    void Remove()
    {
        if (m_bInstalled) SetFileSystem(m_lpPrevious);
        m_bInstalled = false;
    }

private:
    bool m_bInstalled = false;
    cFileSystem* m_lpPrevious = nullptr;
};

// A new name for a temporary folder.
std::string TempName();

// The whole content of a file, or an empty vector when it can't be read;
// bOk says which.
std::vector<u8> ReadFileBytes(const std::string& strPath, bool* lpOk = nullptr);
bool WriteFileBytes(const std::string& strPath, const std::vector<u8>& bytes);
std::string ReadFileText(const std::string& strPath);
// Every file under a folder (paths relative to it) with its bytes.
typedef std::map<std::string, std::vector<u8>> tFolderSnapshot;
tFolderSnapshot SnapshotFolder(const std::string& strFolder);

// The project's global data objects back at their defaults, and no project
// context installed (after a test that loaded a project).
void ResetProjectData();

// A shipped fixture file, as a path the program can open.
std::string FixturePath(const std::string& strName);

// Hex dump for readable failures.
std::string Hex(const std::vector<u8>& bytes);
#define EXPECT_BYTES(expected, actual) EXPECT_EQ(Hex(expected), Hex(actual))

// Long files: the sizes and the first difference, with some bytes around it.
inline ::testing::AssertionResult SameFileBytes(const std::vector<u8>& expected, const std::vector<u8>& actual)
{
    if (expected == actual) return ::testing::AssertionSuccess();
    size_t n = 0;
    while (n < expected.size() && n < actual.size() && expected[n] == actual[n]) ++n;
    auto around = [n](const std::vector<u8>& b) {
        const size_t nFrom = n < 16 ? 0 : n - 16;
        return Hex(std::vector<u8>(b.begin() + std::min(nFrom, b.size()), b.begin() + std::min(n + 16, b.size())));
    };
    return ::testing::AssertionFailure() << "sizes " << expected.size() << " and " << actual.size()
                                         << ", first difference at byte " << n << "\n  expected ..." << around(expected)
                                         << "\n  actual   ..." << around(actual);
}
#define EXPECT_FILE_BYTES(expected, actual) EXPECT_TRUE(SameFileBytes(expected, actual))
