// The layout of a bound text edit: line width, line count, the Backspace
// join and double-byte characters.
#include <gtest/gtest.h>

#include <string>

#include "controls/rules/text_layout.h"

namespace {

// A text control as the layout pass sees it: the program sets texts, the
// user types (the text the control holds after the key, with its caret).
class cTextBox {
public:
    // The limits are kept in the order width, line count, double-byte mode, and are fixed for the
    // box's life; m_strPrev starts empty.
    cTextBox(u32 nWidth, u32 nCount, bool bDbcs) { m_Limits = {nWidth, nCount, bDbcs}; }
    void Set(const std::string& str)
    {
        // The text is stored as the previous text before the layout runs, so LayOutText sees no
        // change by the user and only fits a program-set text, with the caret at 0.
        m_strPrev = str;
        Apply({str, 0, 0}, true, false);
    }
    // The caret is passed as both ends of the selection, a collapsed selection; bBackspace tells
    // the layout that the change came from the Backspace key.
    void Type(const std::string& str, s32 nCaret, bool bBackspace = false) { Apply({str, nCaret, nCaret}, false, bBackspace); }
    const std::string& Text() const { return m_State.strText; }
    s32 Caret() const { return m_State.nSelStart; }

private:
    void Apply(const cTextState& typed, bool bSetText, bool bBackspace)
    {
        // The result carries the text and selection that the layout accepted, which may be the
        // previous ones if the typed change was refused.
        m_State = LayOutText(typed, m_strPrev, m_Limits, bSetText, bBackspace);
        // Each accepted text becomes the previous one, so a later refused change returns to the
        // last good text rather than to the first text set.
        m_strPrev = m_State.strText;
    }
    cTextLimits m_Limits;
    std::string m_strPrev;
    cTextState m_State;
};

TEST(TextLayout, ProgramSetTextsAreFittedToTheLimits)
{
    const std::string k30(30, 'x');
    // Each row is fitted from scratch; for example, "abcdefgh" at width 5 is cut after five bytes
    // and the rest starts a second line.
    const struct {
        const char* lpName;
        u32 nWidth, nCount;
        bool bDbcs;
        std::string strSet, strExpected;
    } rows[] = {
        {"a..h at width 5 and 3 lines", 5, 3, false, "abcdefgh", "abcde\r\nfgh"},
        {"30 letters at width 10 and 1 line", 10, 1, false, k30, std::string(10, 'x')},
        {"a cut part runs on into the next line", 3, 3, false, "abcd\r\nef", "abc\r\ndef"},
        {"and is cut again there", 3, 3, false, "abcde\r\nfg", "abc\r\ndef\r\ng"},
        {"too many lines keep the first ones", 4, 2, false, "aaaa\r\nbbbb\r\ncccc", "aaaa\r\nbbbb"},
        {"10 double-byte characters fit 10", 10, 1, true, "あいうえおかきくけこ", "あいうえおかきくけこ"},
        {"the 11th does not", 10, 1, true, "あいうえおかきくけこさ", "あいうえおかきくけこ"},
        {"double-byte counts characters", 3, 2, true, "表示a漢字", "表示a\r\n漢字"},
        {"byte mode never splits a double-byte character", 5, 2, false, "abcd表x", "abcd\r\n表x"},
        {"not even one character fits: left alone", 1, 2, false, "表", "表"},
        {"an empty text", 5, 1, false, "", ""},
    };
    for (const auto& r : rows) {
        // Each row gets a fresh box, so neither the limits nor the previous text carry over from
        // the row before.
        cTextBox box(r.nWidth, r.nCount, r.bDbcs);
        box.Set(r.strSet);
        EXPECT_EQ(box.Text(), r.strExpected) << r.lpName;
    }
}

TEST(TextLayout, TypingPastTheLimitsWrapsOrIsUndone)
{
    cTextBox box(5, 2, false);
    box.Set("abcde");
    // Typing "f" gives six bytes on a five-wide line, so the layout wraps after "abcde"; the caret
    // at 6 moves 2 bytes on, to 8, past the inserted "\r\n".
    box.Type("abcdef", 6);
    EXPECT_EQ(box.Text(), "abcde\r\nf");
    EXPECT_EQ(box.Caret(), 8) << "the caret moves on over the inserted break";
    // At width 5 this text would need three lines ("abcde", "fghij", "k"), one more than the two
    // allowed, so the last accepted text and caret come back.
    box.Type("abcde\r\nfghijk", 13);
    EXPECT_EQ(box.Text(), "abcde\r\nf") << "a third line is refused";
    EXPECT_EQ(box.Caret(), 8);

    cTextBox names(10, 1, true);
    names.Set("あいうえおかきくけこ");
    // Caret offsets are in bytes: ten double-byte characters of 2 bytes each, plus "\r\n", put the
    // caret at 22; after the refusal it sits at the end, 20.
    names.Type("あいうえおかきくけこ\r\n", 22);
    EXPECT_EQ(names.Text(), "あいうえおかきくけこ") << "Enter in a one-line text";
    EXPECT_EQ(names.Caret(), 20);
    names.Type("あいうえおかきくけこさ", 22);
    EXPECT_EQ(names.Text(), "あいうえおかきくけこ") << "an eleventh character";
}

TEST(TextLayout, BackspaceJoinsOnlyAfterALineThatIsNotFull)
{
    // The caret at the start of the second line; Backspace deletes the break.
    cTextBox full(5, 3, false);
    full.Set("abcde\r\nfg");
    // Removing the break after the full line "abcde" would only wrap back to the same lines, so
    // the break is kept and the caret goes to byte 7.
    full.Type("abcdefg", 5, true);
    EXPECT_EQ(full.Text(), "abcde\r\nfg");
    EXPECT_EQ(full.Caret(), 7) << "back at the start of the line";

    cTextBox room(5, 3, false);
    room.Set("ab\r\nfg");
    // "ab" has room for "fg" on the same line, so the Backspace join is accepted as typed.
    room.Type("abfg", 2, true);
    EXPECT_EQ(room.Text(), "abfg");

    // Without the Backspace key (another way of deleting) the lines join and
    // the layout wraps them again.
    cTextBox other(5, 3, false);
    other.Set("abcde\r\nfg");
    // Without the Backspace flag the joined text is simply laid out again, which cuts it after
    // five bytes as before.
    other.Type("abcdefg", 5);
    EXPECT_EQ(other.Text(), "abcde\r\nfg");

    // Double-byte mode counts characters, the line feed as nothing.
    cTextBox dbcs(3, 3, true);
    dbcs.Set("a\r\n表示字\r\nb");
    // "表示字" is three characters, which fills a width-3 line in double-byte mode, so joining "b"
    // onto it is refused; caret 9 is 1 + 2 + 6 bytes.
    dbcs.Type("a\r\n表示字b", 9, true);
    EXPECT_EQ(dbcs.Text(), "a\r\n表示字\r\nb");
}

TEST(TextLayout, SelectionLeavesLineFeedsAndStaysInTheText)
{
    // In "ab\r\ncd" byte 3 is the line feed, so the start moves past it to 4, and the end, 40, is
    // cut to the text's length, 6.
    cTextState typed{"ab\r\ncd", 3, 40};
    // Default limits are used here because only the selection is being tested.
    cTextState out = LayOutText(typed, "ab\r\ncd", cTextLimits{}, false, false);
    EXPECT_EQ(out.nSelStart, 4) << "from the line feed past it";
    EXPECT_EQ(out.nSelEnd, 6);
}

TEST(TextLayout, LinesAndReadLimits)
{
    // A trailing break starts a new, empty line, which is why "a\r\n" counts as two lines.
    EXPECT_EQ(CountLines(""), 0u);
    EXPECT_EQ(CountLines("a"), 1u);
    EXPECT_EQ(CountLines("a\r\n"), 2u);
    // The results are one less than the given size, doubled in double-byte mode (10 × 2 = 20), and
    // a size of 0 gives 0.
    EXPECT_EQ(TextReadLimit(11, true), 20u) << "ten characters may all be double-byte";
    EXPECT_EQ(TextReadLimit(260, false), 259u);
    EXPECT_EQ(TextReadLimit(0, true), 0u);
}

TEST(TextLayout, OffsetsInCharactersAndBytes)
{
    // The text is 8 bytes: a 1, 表 2, \r 1, \n 1, 示 2, b 1; in characters that is 6, since \r and
    // \n count one each.
    const std::string str = "a表\r\n示b";
    const struct {
        size_t nChars, nBytes;
    } rows[] = {{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 5}, {5, 7}, {6, 8}, {9, 8}};
    for (const auto& r : rows) EXPECT_EQ(CharsToBytes(str, r.nChars), r.nBytes) << r.nChars;
    for (const auto& r : rows) {
        // The row for 9 is skipped because byte 8 maps back to 6 characters, not to 9.
        if (r.nChars <= 6) {
            EXPECT_EQ(BytesToChars(str, r.nBytes), r.nChars) << r.nBytes;
        }
    }
    // Byte 2 is the second byte of 表 (bytes 1 and 2), and it is counted as past that character, so
    // it gives 2.
    EXPECT_EQ(BytesToChars(str, 2), 2u) << "inside a double-byte character: past it";
}

}  // namespace
