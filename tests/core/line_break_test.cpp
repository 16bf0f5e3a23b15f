// Long lines of a message's text broken to a width: at path separators,
// then spaces, then between whole characters, measured as the font shows
// them.
#include <gtest/gtest.h>

#include <string>

#include "app/line_break.h"
#include "app/str_util.h"

namespace {

// A fixed-pitch font: 6 pixels a byte, 12 a double-byte character.
int FixedPitchWidth(const std::string& strLine)
{
    int nWidth = 0;
    for (size_t i = 0; i < strLine.size(); i += CharSizeAt(strLine, i))
        nWidth += 6 * static_cast<int>(CharSizeAt(strLine, i));
    return nWidth;
}

TEST(BreakLongLines, LinesWiderThanTheLimitAreBrokenAtSeparatorsThenSpacesThenCharacters)
{
    // Of "表ソ能" each second byte is 0x5C, the separator's byte.
    ASSERT_EQ(std::string("表ソ能"), "\x95\x5C\x83\x5C\x94\x5C");
    const struct {
        const char* lpWhat;
        const char* lpText;
        int nLimit;
        const char* lpExpected;
    } rows[] = {
        {"a path after its separators, a name longer than the limit between characters",
         "C:\\Game\\data_backup\\stg4\\stage.stg4_950", 72, "C:\\Game\\\ndata_backup\\\nstg4\\\nstage.stg4_9\n50"},
        {"a separator before a space that fits too", "バックアップ data\\stg4\\Boss.stg4 のコピー", 200,
         "バックアップ data\\stg4\\\nBoss.stg4 のコピー"},
        {"a 0x5C second byte is no separator", "data\\表ソ能表ソ能表ソ能", 80, "data\\\n表ソ能表ソ能\n表ソ能"},
        {"no separator: the last space that fits, which stays", "one two three four", 60, "one two \nthree four"},
        {"no separator nor space: whole characters", "a漢字漢字漢", 36, "a漢字\n漢字漢"},
        {"lines that fit and the text's own line feeds stay", "short\n\nab\\cd\\efgh\\ij\nend\n", 60,
         "short\n\nab\\cd\\\nefgh\\ij\nend\n"},
        {"narrower than any character: one a line", "a表\\b", 3, "a\n表\n\\\nb"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(BreakLongLines(r.lpText, r.nLimit, FixedPitchWidth), r.lpExpected) << r.lpWhat;
    }
}

}  // namespace
