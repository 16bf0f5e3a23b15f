// The sound-effect page's files: why one can't be played, and which files
// an Apply took in that can't be.
#include <gtest/gtest.h>

#include "app/file_system.h"
#include "app/log.h"
#include "database_editor/rules/sound_files.h"
#include "support/fake_host.h"
#include "support/test_env.h"

namespace {

class SoundFiles : public cCoreTest {};

// Builds a record that differs from a default cEdSound only in its path, the one field these Apply
// checks vary.
cEdSound Sound(const char* lpPath)
{
    cEdSound s;
    s.m_strPath = lpPath;
    return s;
}

TEST_F(SoundFiles, AFileThatCannotBePlayedSaysWhy)
{
    ASSERT_TRUE(FileSystem().MakeFolder("wave"));
    // A folder named like a wave file, so the lookup finds an entry that is not a file and must
    // give the folder reason rather than the not-found one.
    ASSERT_TRUE(FileSystem().MakeFolder("wave\\dir.wav"));
    ASSERT_TRUE(WriteFileBytes("wave\\good.wav", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}));
    // Same bytes under an upper-case name; its row expects null, so the .wav extension is accepted
    // whatever its case.
    ASSERT_TRUE(WriteFileBytes("wave\\GOOD.WAV", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}));
    // Named .wav but starting with 'BM' instead of the RIFF header, so it is refused by content,
    // not by extension.
    ASSERT_TRUE(WriteFileBytes("wave\\bitmap.wav", {'B', 'M', 0x36, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Only the RIFF tag with nothing after it; its row gives the same reason as the bitmap, so a
    // cut-off header counts as the wrong format and not as a separate error.
    ASSERT_TRUE(WriteFileBytes("wave\\short.wav", {'R', 'I', 'F', 'F'}));
    // Zero bytes, reported as empty before any header is looked at.
    ASSERT_TRUE(WriteFileBytes("wave\\empty.wav", {}));
    ASSERT_TRUE(WriteFileBytes("wave\\song.mid", {'M', 'T', 'h', 'd', 0, 0, 0, 6}));
    // A .mid whose bytes lack the MThd tag, so it fails the MIDI content check.
    ASSERT_TRUE(WriteFileBytes("wave\\text.mid", {'h', 'e', 'l', 'l', 'o'}));
    // A real Ogg tag, yet sound effects take only .wav and .mid, so it is refused by extension
    // with a reason naming those two.
    ASSERT_TRUE(WriteFileBytes("wave\\a.ogg", {'O', 'g', 'g', 'S'}));
    // EXPECT_STREQ compares contents and treats two nulls as equal, so a null lpWhy passes only
    // when SoundFileProblem also returns null.
    const struct {
        const char* lpPath;
        const char* lpWhy;  // null: playable
    } rows[] = {
        {"wave\\good.wav", nullptr},
        {"wave\\GOOD.WAV", nullptr},
        {"wave\\song.mid", nullptr},
        {"wave\\gone.wav", "ファイルが見つかりません。"},
        {"wave\\dir.wav", "ファイルの代わりに同じ名前のフォルダがあります。"},
        {"wave\\empty.wav", "ファイルが空です。"},
        {"wave\\bitmap.wav", "Waveファイルではありません。"},
        {"wave\\short.wav", "Waveファイルではありません。"},
        {"wave\\text.mid", "MIDIファイルではありません。"},
        {"wave\\a.ogg", "再生できない形式のファイルです。（.wav か .mid のファイルを指定して下さい）"},
    };
    for (const auto& r : rows) {
        // All rows share one assertion, so the trace puts the failing path into each failure
        // message.
        SCOPED_TRACE(r.lpPath);
        EXPECT_STREQ(SoundFileProblem(r.lpPath), r.lpWhy);
    }

    // An Apply: the records whose file is new or changed, each file once.
    const std::vector<cEdSound> before = {Sound(""), Sound("wave\\gone.wav"), Sound("wave\\good.wav")};
    // Traced against before: the empty paths are skipped, gone.wav is unplayable but already in
    // before so it is not listed, bitmap.wav is new and refused, lost.wav appears twice but is
    // listed once, and song.mid is new but playable.
    const std::vector<cEdSound> after = {Sound(""), Sound("wave\\gone.wav"), Sound("wave\\bitmap.wav"),
                                         Sound("wave\\lost.wav"), Sound("wave\\lost.wav"), Sound("wave\\song.mid"),
                                         Sound("")};
    // Each entry is the path, " : ", then the same reason text SoundFileProblem gives for that
    // path.
    EXPECT_EQ(UnplayableNewSounds(before, after),
              (std::vector<std::string>{"wave\\bitmap.wav : Waveファイルではありません。",
                                        "wave\\lost.wav : ファイルが見つかりません。"}));
    EXPECT_TRUE(UnplayableNewSounds(after, after).empty()) << "nothing new";
}

// Music takes .mid and .ogg but not .wav, the reverse of the sound-effect rule for .ogg and .wav.
TEST_F(SoundFiles, MusicThatCannotBePlayedSaysWhy)
{
    ASSERT_TRUE(FileSystem().MakeFolder("bgm"));
    ASSERT_TRUE(WriteFileBytes("bgm\\song.mid", {'M', 'T', 'h', 'd', 0, 0, 0, 6}));
    ASSERT_TRUE(WriteFileBytes("bgm\\SONG.MID", {'M', 'T', 'h', 'd', 0, 0, 0, 6}));
    ASSERT_TRUE(WriteFileBytes("bgm\\tune.ogg", {'O', 'g', 'g', 'S', 0}));
    // An .ogg holding wave bytes is refused by content, while the .wav below is refused by
    // extension.
    ASSERT_TRUE(WriteFileBytes("bgm\\wave.ogg", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}));
    ASSERT_TRUE(WriteFileBytes("bgm\\text.mid", {'h', 'e', 'l', 'l', 'o'}));
    ASSERT_TRUE(WriteFileBytes("bgm\\a.wav", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}));
    // strPath is a std::string here so the overlong row can be built at run time.
    const struct {
        std::string strPath;
        const char* lpWhy;  // null: playable
    } rows[] = {
        {"bgm\\song.mid", nullptr},
        {"bgm\\SONG.MID", nullptr},
        {"bgm\\tune.ogg", nullptr},
        {"bgm\\gone.mid", "ファイルが見つかりません。"},
        {"bgm\\text.mid", "MIDIファイルではありません。"},
        {"bgm\\wave.ogg", "Ogg Vorbisファイルではありません。"},
        {"bgm\\a.wav", "再生できない形式のファイルです。（.mid か .ogg のファイルを指定して下さい）"},
        {"bgm\\" + std::string(260, 'x') + ".mid", "パスが長すぎます。"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.strPath);
        EXPECT_STREQ(BgmFileProblem(r.strPath), r.lpWhy);
    }
}

// Every preview tells a failure the same way: the file and the reason below
// "読み込み失敗！" in the error box, and one line of the report log.
TEST_F(SoundFiles, APreviewThatFailsNamesTheFileAndTheReason)
{
    // The log must be open before the failure is reported, or there is no file for the log line to
    // reach.
    ASSERT_TRUE(OpenReportLog("Report_Editor.txt"));
    ReportPreviewFailure("bgm\\Free.mid", kNoSoundDevice);
    // Exactly one message box per failure.
    ASSERT_EQ(FakeHost().m_Messages.size(), 1u);
    // The box puts header, path and reason on three lines.
    EXPECT_EQ(FakeHost().m_Messages[0].strText, "読み込み失敗！\nbgm\\Free.mid\nサウンドデバイスで再生できませんでした。");
    const std::string strLog = ReadFileText("Report_Editor.txt");
    // The log holds the same three parts on one line, ending with a newline; find is used because
    // the log may hold other lines.
    EXPECT_NE(strLog.find("読み込み失敗！ bgm\\Free.mid : サウンドデバイスで再生できませんでした。\n"), std::string::npos)
        << strLog;
}

}  // namespace
