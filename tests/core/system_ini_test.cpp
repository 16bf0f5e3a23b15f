/*
 * Checks how "System.ini" is read against the system data's defaults. SetSystemIniDefaults fills
 * an object from a cSysIniDefault list. LoadSystemIni parses a named file into the object and
 * returns whether the read counts as complete, keeping whatever it parsed either way.
 * ReadSystemIni reads "System.ini" and, when that fails, leaves only the defaults. Each test
 * writes the file's bytes with WriteText, reads them, and compares whole objects with the
 * operator== below; SystemIniProblem's reason for an unusable file is checked beside the read.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "app/str_util.h"
#include "data/system_data.h"
#include "data/system_ini.h"
#include "db_test_util.h"
#include "support/test_env.h"

namespace {

class SystemIni : public cCoreTest {
protected:
    // The list comes from the system data's own defaults, so key names and default values follow
    // it rather than anything fixed in these tests.
    const std::vector<cSysIniDefault>& Options() const { return cSystem::Defaults().m_vIniDefault; }

    // The baseline that every expectation starts from: a fresh object after SetSystemIniDefaults
    // with today's list.
    cSystemIni Defaults() const
    {
        cSystemIni ini;
        SetSystemIniDefaults(ini, Options());
        return ini;
    }
};

// Whole-object equality for the tests. nValue is compared even for replay keys whose bPresent is
// 0, so a stale value that defaults leave in place still makes two objects differ.
bool operator==(const cSystemIni& a, const cSystemIni& b)
{
    for (int i = 0; i < kIniOptionCount; ++i)
        if (a.m_anOption[i] != b.m_anOption[i]) return false;
    for (int i = 0; i < kReplayKeyCount; ++i)
        if (a.m_aReplay[i].bPresent != b.m_aReplay[i].bPresent || a.m_aReplay[i].nValue != b.m_aReplay[i].nValue)
            return false;
    return a.m_strText == b.m_strText;
}

// The file a game's author would write for these settings.
std::string IniText(const cSystemIni& ini, const std::vector<cSysIniDefault>& options)
{
    std::string str;
    for (int i = 0; i < kIniOptionCount; ++i) {
        // FreeStage is the one text option, so it is written as text. Every other option is
        // written as a number followed by a trailing comment, which the reader must stop before.
        if (i == kIniFreeStage)
            StrAppendFormat(str, "%s=%s\n", options[i].m_strKey.c_str(), ini.m_strText.c_str());
        else
            StrAppendFormat(str, "%s=%d    // comment\n", options[i].m_strKey.c_str(), ini.m_anOption[i]);
    }
    // Only present replay keys are written, so an absent key reads back as absent.
    for (int i = 0; i < kReplayKeyCount; ++i)
        if (ini.m_aReplay[i].bPresent) StrAppendFormat(str, "%s=%d\n", g_lpReplayKeys[i], ini.m_aReplay[i].nValue);
    // Without this closing line a file does not count as complete.
    return str + "Exit\n";
}

bool WriteText(const std::string& strPath, const std::string& strText)
{
    return WriteFileBytes(strPath, std::vector<u8>(strText.begin(), strText.end()));
}

TEST_F(SystemIni, DefaultsComeFromTheSystemDataAndReplaySettingsAreAbsent)
{
    cSystemIni ini;
    // The stale replay value and text show what defaults overwrite. The text is replaced, presence
    // is cleared, and nValue 7 survives, as the last check shows.
    ini.m_aReplay[kReplayOn] = {1, 7};
    ini.m_strText = "old";
    std::vector<cSysIniDefault> options = Options();
    // The text default is taken from the list passed in, not from the system data itself.
    options[kIniFreeStage].m_strText = "opening";
    SetSystemIniDefaults(ini, options);
    // One shipped default per option, in option index order.
    const s32 expected[kIniOptionCount] = {2, 0, 0, 2, 0, 1, 0, 1, 0, 0, 1};
    for (int i = 0; i < kIniOptionCount; ++i) EXPECT_EQ(ini.m_anOption[i], expected[i]) << i;
    EXPECT_EQ(ini.m_strText, "opening");
    EXPECT_EQ(ini.m_aReplay[kReplayOn].bPresent, 0u);
    EXPECT_EQ(ini.m_aReplay[kReplayOn].nValue, 7);
}

TEST_F(SystemIni, WrittenSettingsReadBackEqual)
{
    cSystemIni written = Defaults();
    // Each option gets a distinct value, 10 plus its index, so a key read into the wrong slot
    // shows. FreeStage is written as text, so its number slot is held at 0 for the comparison.
    for (int i = 0; i < kIniOptionCount; ++i) written.m_anOption[i] = i == kIniFreeStage ? 0 : 10 + i;
    written.m_strText = "data\\stg4\\opening.stg4_950";
    written.m_aReplay[kReplayOn] = {1, 0};
    written.m_aReplay[kReplayPlaybackOrder] = {1, 2};
    // 21 is the largest message-progress value that reads back unchanged; 22 becomes 20 (see the
    // cases below).
    written.m_aReplay[kReplayAutomaticMessageProgress] = {1, 21};
    ASSERT_TRUE(WriteText("System.ini", IniText(written, Options())));

    cSystemIni read;
    EXPECT_TRUE(ReadSystemIni(read, Options()));
    EXPECT_TRUE(read == written);

    // Keys are the names the system data gives its options.
    std::vector<cSysIniDefault> renamed = Options();
    renamed[kIniBpp].m_strKey = "ColorBits";
    // Only the renamed key maps to kIniBpp, so "Bpp=8" is now an unknown key and is passed over,
    // leaving 16.
    ASSERT_TRUE(WriteText("System.ini", "ColorBits=16\nBpp=8\nExit\n"));
    EXPECT_TRUE(ReadSystemIni(read, renamed));
    EXPECT_EQ(read.m_anOption[kIniBpp], 16);
}

TEST_F(SystemIni, MissingFileOrMissingExitLineLeavesOnlyDefaults)
{
    cSystemIni ini;
    // A marker value: the failed read must replace it with the default.
    ini.m_anOption[kIniBpp] = 99;
    EXPECT_FALSE(ReadSystemIni(ini, Options()));
    EXPECT_TRUE(ini == Defaults());

    ASSERT_TRUE(WriteText("System.ini", "Bpp=16\nShowFps=0\n"));
    // The loader returns false for a file without "Exit" but keeps the 16 it parsed. Only
    // ReadSystemIni rolls that back.
    EXPECT_FALSE(LoadSystemIni("System.ini", ini, Options()));
    EXPECT_EQ(ini.m_anOption[kIniBpp], 16) << "the reader itself stores what it read";
    EXPECT_FALSE(ReadSystemIni(ini, Options()));
    EXPECT_TRUE(ini == Defaults());

    // "Exit" ends the file only as a whole line.
    ASSERT_TRUE(WriteText("System.ini", "Bpp=16\nExit"));
    EXPECT_FALSE(ReadSystemIni(ini, Options()));
    EXPECT_TRUE(ini == Defaults());
}

struct cIniCase {
    const char* lpWhat;
    std::string strText;
    bool bComplete;
    // A null expect means the defaults stand unchanged.
    std::function<void(cSystemIni&)> expect;  // changes from the defaults
};

TEST_F(SystemIni, OddLinesKeepEverythingElseInPlace)
{
    // Sizes well past any line buffer, checking that an overlong key or value is consumed as one
    // line and doesn't spill into the next one.
    const std::string strLongKey(3000, 'K');
    const std::string strLongValue(3000, 'v');
    std::string strManyLines;
    // 10,000 filler lines, so the Bpp line falls after the line limit.
    for (int i = 0; i < 10000; ++i) strManyLines += "x\n";

    // Every case expects the loader to return true, including the ones with no "Exit" line: the
    // NUL byte in a key and the line limit both end reading as complete.
    const cIniCase cases[] = {
        {"replay save kinds of 3 or more are held to 2", "Replay_AutomaticSave=7\nReplay_PlaybackOrder=2\nExit\n",
         true,
         [](cSystemIni& i) {
             // The stored 7 is clamped to 2 and stays present.
             i.m_aReplay[kReplayAutomaticSave] = {1, 2};
             i.m_aReplay[kReplayPlaybackOrder] = {1, 2};
         }},
        {"a negative replay value is absent", "Replay_AutomaticSave=-1\nReplay_On=-5\nExit\n", true, nullptr},
        {"message progress 21 stays", "Replay_AutomaticMessageProgress=21\nExit\n", true,
         [](cSystemIni& i) { i.m_aReplay[kReplayAutomaticMessageProgress] = {1, 21}; }},
        {"message progress above 21 becomes 20", "Replay_AutomaticMessageProgress=22\nExit\n", true,
         [](cSystemIni& i) { i.m_aReplay[kReplayAutomaticMessageProgress] = {1, 20}; }},
        {"a one-character text keeps the earlier one", "FreeStage=a\nExit\n", true, nullptr},
        {"a two-character text is taken", "FreeStage=ab\nExit\n", true, [](cSystemIni& i) { i.m_strText = "ab"; }},
        {"a value ends at a space", "ShowFps = 1\nExit\n", true, [](cSystemIni& i) { i.m_anOption[kIniShowFps] = 0; }},
        {"a comment after the value", "VSync=1 // 垂直同期\nBpp=16/32\nExit\n", true,
         [](cSystemIni& i) {
             // "1 // comment" gives 1, and "16/32" gives 16: a number's digits end at the first
             // character that can't continue it.
             i.m_anOption[kIniVSync] = 1;
             i.m_anOption[kIniBpp] = 16;
         }},
        {"lines without '=' and unknown keys are passed over", "garbage\n\nFoo=3\nDirect3D=0\nExit\n", true,
         [](cSystemIni& i) { i.m_anOption[kIniDirect3D] = 0; }},
        {"CR LF lines", "FreeStage=stage1\r\nWindowMode=1\r\nExit\r\n", true,
         [](cSystemIni& i) {
             // The CR before each LF is not part of the value or of "Exit".
             i.m_strText = "stage1";
             i.m_anOption[kIniWindowMode] = 1;
         }},
        {"an over-long key stays one line", strLongKey + "=5\nBpp=8\nExit\n", true,
         [](cSystemIni& i) { i.m_anOption[kIniBpp] = 8; }},
        {"an over-long value stays one line and is no text", "FreeStage=" + strLongValue + "\nBpp=8\nExit\n", true,
         [](cSystemIni& i) { i.m_anOption[kIniBpp] = 8; }},
        {"a text of 259 bytes is taken", "FreeStage=" + std::string(259, 't') + "\nExit\n", true,
         [](cSystemIni& i) { i.m_strText = std::string(259, 't'); }},
        {"a text of 260 bytes is not", "FreeStage=" + std::string(260, 't') + "\nExit\n", true, nullptr},
        {"a number beyond 32 bits is held", "Bpp=99999999999\nVSync=-99999999999\nExit\n", true,
         [](cSystemIni& i) {
             // Out-of-range numbers saturate at the 32-bit limits instead of wrapping.
             i.m_anOption[kIniBpp] = INT_MAX;
             i.m_anOption[kIniVSync] = INT_MIN;
         }},
        {"a NUL byte in a key ends the file", std::string("Bpp=8\n\0Bpp=9\n", 14), true,
         [](cSystemIni& i) { i.m_anOption[kIniBpp] = 8; }},
        {"a NUL byte ends a value", std::string("Bpp=8\0garbage\nExit\n", 19), true,
         [](cSystemIni& i) { i.m_anOption[kIniBpp] = 8; }},
        {"reading stops after 10,000 lines", strManyLines + "Bpp=8\n", true, nullptr},
    };
    // Each case starts from the defaults, so the whole-object comparison catches any field the
    // file should not have touched.
    for (const cIniCase& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        ASSERT_TRUE(WriteText("System.ini", c.strText));
        cSystemIni expected = Defaults();
        if (c.expect) c.expect(expected);
        cSystemIni ini = Defaults();
        EXPECT_EQ(LoadSystemIni("System.ini", ini, Options()), c.bComplete);
        EXPECT_TRUE(ini == expected);
    }
}

// A System.ini that is there and can't be used says why, and leaves only
// the defaults; none at all is the usual case and says nothing.
TEST_F(SystemIni, AFileThatCannotBeUsedSaysWhy)
{
    // A bitmap-file header, expected to be reported as another kind of file.
    const u8 kBitmap[] = {'B', 'M', 0x36, 0x10, 0x0E, 0, 0, 0, 0, 0, 0x36, 0, 0, 0, 0x28, 0, 0, 0};
    const std::string strBitmap(reinterpret_cast<const char*>(kBitmap), sizeof kBitmap);
    const struct {
        const char* lpWhat;
        std::string strText;  // the file's bytes
        bool bFolder;
        bool bInUse;
        const char* lpWhy;    // null: usable
    } rows[] = {
        {"none", "", false, false, nullptr},
        {"settings", "Bpp=8\nExit\n", false, false, nullptr},
        {"settings padded with zeros", std::string("Bpp=8\nExit\n\0\0\0", 14), false, false, nullptr},
        {"settings ended by a zero byte", std::string("Bpp=8\n\0\0", 8), false, false, nullptr},
        {"Exit after a value's comment", "Bpp=8 Exit\n", false, false, nullptr},
        {"a folder", "", true, false, "ファイルの代わりに同じ名前のフォルダがあります。"},
        {"held by another program", "Bpp=8\nExit\n", false, true, "ファイルが他のプログラムで使用中です。"},
        {"empty", std::string(), false, false, "ファイルが空です。"},
        {"zeros", std::string(64, '\0'), false, false, "ファイルが壊れています。"},
        {"a bitmap", strBitmap, false, false, "別の種類のファイルです。"},
        {"text after a zero byte", std::string("Bpp=8\n\0Bpp=9\n", 14), false, false, "別の種類のファイルです。"},
        {"no Exit line", "Bpp=8\nShowFps=1\n", false, false, "ファイルの終わりを示す「Exit」の行がありません。"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lpWhat);
        // Both are removed so that a file or folder left by the previous row cannot affect this
        // one.
        FileSystem().RemoveFile("System.ini");
        FileSystem().RemoveFolder("System.ini");
        if (r.bFolder) {
            ASSERT_TRUE(FileSystem().MakeFolder("System.ini"));
        } else if (std::string(r.lpWhat) != "none") {
            ASSERT_TRUE(WriteText("System.ini", r.strText));
        }
        cFaultFs fs;
        // Only the in-use row names a file on the fault file system. The installed file system
        // stays in place for both the problem check and the read.
        if (r.bInUse) fs.m_strInUse = "System.ini";
        cInstalledFs installed(fs);
        const char* lpWhy = SystemIniProblem("System.ini");
        cSystemIni ini = Defaults();
        // A marker that shows whether the read replaced Bpp with the file's 8 or with the default.
        ini.m_anOption[kIniBpp] = 99;
        const bool bRead = ReadSystemIni(ini, Options());
        installed.Remove();
        EXPECT_STREQ(lpWhy, r.lpWhy);
        // Settings are expected only from a usable, non-empty file. For example, "Exit after a
        // value's comment" must read back Bpp 8, while "none" and every problem row fall back to
        // the default.
        const bool bSettings = !r.lpWhy && !r.strText.empty();
        EXPECT_EQ(bRead, bSettings);
        EXPECT_EQ(ini.m_anOption[kIniBpp], bSettings ? 8 : Defaults().m_anOption[kIniBpp]);
    }
}

}  // namespace
