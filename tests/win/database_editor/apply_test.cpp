// Apply's saves: every file written, a file that fails keeps its old bytes
// without stopping the others and is named in one message, the next Apply
// writes it.
#include "app/file_system.h"
#include "data/database.h"
#include "data/project_paths.h"
#include "db_fixture.h"
#include "support/forwarding_fs.h"

namespace {

// A file system whose replacing of one file fails.
class cRefusingFs : public cForwardingFs {
public:
    // The refused text is matched as a substring of the destination path, so any destination path
    // containing it is refused.
    explicit cRefusingFs(std::string strRefused) : m_strRefused(std::move(strRefused)) {}
    bool MoveOver(const std::string& a, const std::string& b) override
    {
        // Returns false without forwarding, so the destination file is never replaced and keeps
        // whatever bytes it had.
        if (b.find(m_strRefused) != std::string::npos) return false;
        return cForwardingFs::MoveOver(a, b);
    }

private:
    std::string m_strRefused;
};

class ApplySaves : public cDatabaseTest {};

TEST_F(ApplySaves, AFailedFileIsNamedWhileTheOthersAreWritten)
{
    // Known bytes are placed in the sound file first, so the test can show that the refused
    // replace leaves them as they were.
    const std::vector<u8> old = {'O', 'L', 'D'};
    ASSERT_TRUE(WriteFileBytes(g_strPath[kPathSound], old));
    g_Database.m_vSound = NamedRecords<cEdSound>(3);
    g_Database.m_vPicture = NamedRecords<cEdPicture>(3);
    Open();
    HWND hPage = Page(kDbSound);
    Select(hPage, IDC_DB_LIST_SOUND, 0);
    Type(hPage, IDC_DB_NAME, "爆発");

    // The refusal applies only while installed; removing it right after the first Apply lets the
    // reads and the second Apply go through unhindered.
    cRefusingFs refusing("Sound.dat");
    cInstalledFs installed(refusing);
    Apply();
    installed.Remove();

    std::vector<std::string> texts;
    for (const auto& m : FakeHost().m_Messages) texts.push_back(m.strText);
    // Exactly one message, naming the sound file's path; a message about any other file would make
    // the vectors differ.
    EXPECT_EQ(texts, std::vector<std::string>{std::string(g_strPath[kPathSound]) + " の保存に失敗しました！\nファイルを書き込めませんでした。（ディスクの空きと、フォルダへの書き込みが許可されているかを確かめて下さい）"});
    EXPECT_EQ(ReadFileBytes(g_strPath[kPathSound]), old) << "the old bytes stay";
    // The refused sound file does not stop these files from being written.
    for (int nPath : {kPathAnimeSet, kPathPicture, kPathBgm, kPathSwordType, kPathWorldMap})
        EXPECT_TRUE(FileSystem().Exists(g_strPath[nPath])) << g_strPath[nPath];

    // The next Apply tries again.
    FakeHost().m_Messages.clear();
    Apply();
    EXPECT_TRUE(FakeHost().m_Messages.empty());
    cDatabase loaded;
    ASSERT_TRUE(loaded.Load());
    // The name typed at list row 0 is expected at record 1 once the retry has saved it.
    EXPECT_EQ(loaded.m_vSound[1].m_strName, "爆発");
    Finish(PSBTN_CANCEL);
}

TEST_F(ApplySaves, OkWithoutEditsWritesEveryFileAsTheCoreDoes)
{
    g_Database.m_vEffect = NamedRecords<cEdEffect>(4);
    Open();
    Finish(PSBTN_OK);
    ASSERT_TRUE(FileSystem().Exists(g_strPath[kPathWorldMap]));
    // The core's own saves over the same folder must reproduce the editor's output byte for byte,
    // 11 files in all.
    const tFolderSnapshot written = SnapshotFolder("data");
    ASSERT_TRUE(g_Database.Save(false));
    ASSERT_TRUE(g_WorldMap.SaveFile(g_strPath[kPathWorldMap]));
    EXPECT_EQ(SnapshotFolder("data"), written);
    EXPECT_EQ(written.size(), 11u);
}

}  // namespace
