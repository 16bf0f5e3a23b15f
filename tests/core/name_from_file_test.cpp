/*
 * Tests that NameFromFile takes the file name from the part after the last backslash and removes
 * its last extension. A name is written only when that part has an extension. A trailing byte of a
 * double-byte character equal to a backslash must not split the path, and a dot in a folder name
 * does not count.
 */
#include <gtest/gtest.h>

#include "app/name_from_file.h"

namespace {

// "表" is 95 5C and "ソ" is 83 5C: their second byte is a backslash.
TEST(NameFromFile, FileNameWithoutFolderAndExtension)
{
    struct {
        const char* lpPath;
        bool bTaken;
        const char* lpName;
    } cases[] = {
        {".\\bmp\\chara_sp\\boss.bmp", true, "boss"},
        {"bmp\\picture\\title.bmp", true, "title"},
        {"bmp\\表.bmp", true, "表"},
        {"bmp\\ソ.bmp", true, "ソ"},
        {"bmp\\表\\ソ.bmp", true, "ソ"},
        {"表ソ.wav", true, "表ソ"},
        {"bgm\\a.b.mid", true, "a.b"},
        {"bmp\\v1.2\\boss.bmp", true, "boss"},
        {"bmp\\v1.2\\boss", false, "前の名前"},
        {"bmp\\boss", false, "前の名前"},
        {"bmp\\表", false, "前の名前"},
        {"bmp\\dir.x\\", false, "前の名前"},
        {"", false, "前の名前"},
        {".bmp", true, ""},
    };
    for (const auto& c : cases) {
        // Each case starts from an earlier name, so a false result is seen to leave it untouched.
        std::string strName = "前の名前";
        EXPECT_EQ(NameFromFile(c.lpPath, strName), c.bTaken) << c.lpPath;
        EXPECT_EQ(strName, c.lpName) << c.lpPath;
    }
}

}  // namespace
