// What a typed-value edit decides without a window: reading its text,
// showing a value, stepping with the spin partner, the characters it lets
// through and the input method's full-width keys.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "controls/rules/value_edit.h"

namespace {

// The step defaults to 1, which suits the integer rows; the edit is set up fully before any call
// to Parse, Show or Spin.
cValueEdit MakeEdit(s32 nCode, double dMin, double dMax, double dStep = 1)
{
    cValueEdit edit;
    edit.Setup(nCode, dMin, dMax, dStep);
    return edit;
}

TEST(ValueEdit, TypeCodesComeFromTheFieldType)
{
    EXPECT_EQ(ValTypeCode<s8>(), kValTypeS8);
    // Plain char maps to the same code as s8.
    EXPECT_EQ(ValTypeCode<char>(), kValTypeS8);
    EXPECT_EQ(ValTypeCode<u8>(), kValTypeU8);
    EXPECT_EQ(ValTypeCode<s16>(), kValTypeS16);
    EXPECT_EQ(ValTypeCode<u16>(), kValTypeU16);
    EXPECT_EQ(ValTypeCode<s32>(), kValTypeS32);
    EXPECT_EQ(ValTypeCode<u32>(), kValTypeU32);
    EXPECT_EQ(ValTypeCode<float>(), kValTypeFloat);
    EXPECT_EQ(ValTypeCode<double>(), kValTypeDouble);
    // A type with no code of its own gets kValTypeOther.
    EXPECT_EQ(ValTypeCode<long long>(), kValTypeOther);
    EXPECT_TRUE(IsDecimalType(kValTypeFloat));
    EXPECT_FALSE(IsDecimalType(kValTypeU32));
    long long nMin, nMax;
    // The maximum comes back as a long long, so the whole unsigned 32-bit range fits.
    IntTypeLimits(kValTypeU32, nMin, nMax);
    EXPECT_EQ(nMax, 4294967295LL);
    // For kValTypeOther both limits are -1.
    IntTypeLimits(kValTypeOther, nMin, nMax);
    EXPECT_EQ(nMin, -1);
    EXPECT_EQ(nMax, -1);
}

// One text read by an edit, then shown and stored as the wrapper does:
// the value read, what the edit shows while typing (above the maximum the
// maximum, below the minimum the text as typed), and what the
// controls-to-data pass stores (the value clamped to the limits).
struct cParseRow {
    const char* lpName;
    s32 nCode;
    double dMin, dMax, dStep;
    std::string strText;
    // The value Parse returns, before Clamp.
    double dRead;
    // Whether Parse marks the edit empty.
    bool bEmpty;
    const char* lpShown;  // null: the text is left alone
    // What Clamp makes of the value read, that is, what the controls-to-data pass stores.
    double dStored;
};

TEST(ValueEdit, ReadsShowsAndStoresTypedTexts)
{
    // 400 nines is more than DBL_MAX's 309 integer digits, so this text lies past the double range
    // in both directions.
    const std::string k400Digits(400, '9');
    const std::string kBelow400Digits = "-" + k400Digits;
    // Worked rows: "99999" in s16 with limits 0..100 reads as 32767 (the type's cap), shows "100"
    // and stores 100; "0.123" with step 0.05 reads as 0.12 (two decimals) but keeps its typed
    // text.
    const cParseRow rows[] = {
        {"letters are dropped", kValTypeS16, 0, 1000, 1, "12a3", 123, false, "123", 123},
        {"a minus after the start is dropped", kValTypeS16, -100, 100, 1, "1-2", 12, false, "12", 12},
        {"a lone minus is kept", kValTypeS16, -100, 100, 1, "-", 0, false, "-", 0},
        {"a lone minus stores 0 within the limits", kValTypeS16, 5, 100, 1, "-", 0, false, "-", 5},
        {"minus zero is kept", kValTypeS16, -100, 100, 1, "-0", 0, false, "-0", 0},
        {"minus and a decimal part", kValTypeS32, -100, 100, 1, "-.5", 0, false, "-0", 0},
        {"negative", kValTypeS16, -100, 100, 1, "-5", -5, false, "-5", -5},
        {"leading zeros go", kValTypeS16, 0, 100, 1, "05", 5, false, "5", 5},
        {"empty with minimum 1", kValTypeS16, 1, 100, 1, "", 1, true, nullptr, 1},
        {"empty with minimum -5", kValTypeS16, -5, 100, 1, "", 0, true, nullptr, 0},
        {"empty with minimum 0", kValTypeS16, 0, 100, 1, "", 0, true, nullptr, 0},
        {"nothing usable reads as empty", kValTypeS16, 3, 100, 1, "abc表", 3, true, nullptr, 3},
        {"16-bit: the type range, then the limits", kValTypeS16, 0, 100, 1, "99999", 32767, false, "100", 100},
        {"32-bit: saturates, never wraps", kValTypeS32, -5, 2000000000, 1, "99999999999", 2147483647, false,
         "2000000000", 2000000000},
        {"32-bit below its range", kValTypeS32, INT32_MIN, 0, 1, "-99999999999999999999999", INT32_MIN, false,
         "-2147483648", INT32_MIN},
        {"unsigned 32-bit shows its own digits", kValTypeU32, 0, 4294967295.0, 1, "4294967295", 4294967295.0,
         false, "4294967295", 4294967295.0},
        {"8-bit signed", kValTypeS8, -128, 127, 1, "300", 127, false, "127", 127},
        {"double: rounded to the step's decimals", kValTypeDouble, 0, 10, 0.05, "0.123", 0.12, false, "0.123",
         0.12},
        {"double: 400 digits read as the maximum", kValTypeDouble, 0, 1000, 0.1, k400Digits, 1000, false,
         "1000.0", 1000},
        {"double: 400 digits below the minimum, as typed", kValTypeDouble, -50, 50, 0.5, kBelow400Digits, -50,
         false, kBelow400Digits.c_str(), -50},
        {"double: above the maximum shows the maximum", kValTypeDouble, 0, 10, 0.1, "12.34", 12.3, false, "10.0",
         10},
        {"double: below the minimum, as typed", kValTypeDouble, 1, 10, 0.1, "0.5", 0.5, false, "0.5", 1},
        {"below the minimum, as typed", kValTypeS16, 20, 200, 1, "4", 4, false, "4", 20},
        {"a number begun below the minimum", kValTypeS32, 1, 4, 1, "-50", -50, false, "-50", 1},
        {"above the maximum shows the maximum", kValTypeS16, 20, 200, 1, "400", 400, false, "200", 200},
        {"float keeps the typed text", kValTypeFloat, -1, 1, 0.01, "-0.5", -0.5, false, "-0.5", -0.5},
        {"double with double-byte text", kValTypeDouble, 0, 10, 0.1, "1表.5", 1.5, false, "1.5", 1.5},
    };
    for (const cParseRow& r : rows) {
        cValueEdit edit = MakeEdit(r.nCode, r.dMin, r.dMax, r.dStep);
        // Parse also records the kept text and the empty flag that IsEmpty and ShowTyped read
        // next, so it must come first.
        const double dRead = edit.Parse(r.strText);
        EXPECT_DOUBLE_EQ(dRead, r.dRead) << r.lpName;
        EXPECT_EQ(edit.IsEmpty(), r.bEmpty) << r.lpName;
        std::string strShown;
        // For an empty read ShowTyped returns false and leaves strShown alone; those rows expect a
        // null lpShown.
        const bool bShown = edit.ShowTyped(dRead, strShown);
        EXPECT_EQ(bShown, r.lpShown != nullptr) << r.lpName;
        if (bShown && r.lpShown) {
            EXPECT_EQ(strShown, r.lpShown) << r.lpName;
        }
        // Clamp is where a value below the minimum becomes the minimum: for example "4" with
        // limits 20..200 shows "4" but stores 20.
        EXPECT_DOUBLE_EQ(edit.Clamp(dRead), r.dStored) << r.lpName;
    }
}

TEST(ValueEdit, ShowingAValue)
{
    cValueEdit edit = MakeEdit(kValTypeDouble, 0, 100, 0.05);
    std::string str;
    // A forced Show uses the step's decimals: step 0.05 gives two, so 3 becomes "3.00".
    ASSERT_TRUE(edit.Show(3, true, str));
    EXPECT_EQ(str, "3.00") << "a set value shows the step's decimals";
    EXPECT_FALSE(edit.Show(3, false, str)) << "unforced, in range, nothing kept: the text stays";
    // 250 is above the maximum 100, so the edit is rewritten with the maximum even though Show is
    // not forced.
    ASSERT_TRUE(edit.Show(250, false, str));
    EXPECT_EQ(str, "100.00") << "clamped values are always shown";
    // Parse keeps "7." as typed, so the next Show writes that text rather than "7.00".
    edit.Parse("7.");
    ASSERT_TRUE(edit.Show(7, false, str));
    EXPECT_EQ(str, "7.") << "while typing the kept text stays";
    // Once the edit is marked empty, Show returns false even when forced.
    edit.SetEmpty(true);
    EXPECT_FALSE(edit.Show(5, true, str)) << "an empty edit is left alone";

    cValueEdit integer = MakeEdit(kValTypeS16, -10, 10);
    ASSERT_TRUE(integer.Show(4, false, str));
    EXPECT_EQ(str, "4") << "integers are rewritten every time";
    // The kept lone minus wins over the forced value 0.
    integer.Parse("-");
    ASSERT_TRUE(integer.Show(0, true, str));
    EXPECT_EQ(str, "-");
    // With the kept text cleared, -30 is clamped to the minimum -10 and shown.
    integer.ClearKept();
    ASSERT_TRUE(integer.Show(-30, true, str));
    EXPECT_EQ(str, "-10");
}

TEST(ValueEdit, DecimalsComeFromTheStep)
{
    const struct {
        double dStep;
        s32 nDecimals;
    } rows[] = {{0.1, 1}, {0.05, 2}, {12.5, 1}, {1.0, 0}, {0, 0}, {0.0001, 4}, {-0.5, 1}, {1e20, 0}};
    for (const auto& r : rows) EXPECT_EQ(DecimalsFromStep(r.dStep), r.nDecimals) << r.dStep;
    // DBL_MAX has 309 integer digits; with the point and one decimal that makes 311 characters.
    EXPECT_EQ(FormatFixed(DBL_MAX, 1).size(), 311u) << "formatting grows as far as the text needs";
    // 0.01f widened to double is not exactly 0.01, yet the edit still takes two decimals from it.
    cValueEdit single = MakeEdit(kValTypeFloat, -1, 1, 0.01f);
    EXPECT_EQ(single.GetDecimals(), 2) << "a float step counts as its decimal text";
}

TEST(ValueEdit, SpinStepsWithinTheLimitsWithoutWrapping)
{
    const struct {
        const char* lpName;
        s32 nCode;
        double dMin, dMax, dStep, dRead;
        int iDelta;
        double dExpected;
    } rows[] = {
        {"8-bit at 127 stays 127", kValTypeS8, -128, 127, 1, 127, 1, 127},
        {"8-bit down", kValTypeS8, -128, 127, 1, 127, -3, 124},
        {"32-bit at its maximum", kValTypeS32, INT32_MIN, INT32_MAX, 1, INT32_MAX, 1, INT32_MAX},
        {"32-bit huge steps", kValTypeS32, INT32_MIN, INT32_MAX, 2000000000, -2000000000, -2000000, INT32_MIN},
        {"unsigned 32-bit", kValTypeU32, 0, 4294967295.0, 4294967295.0, 4294967295.0, INT32_MAX, 4294967295.0},
        {"step 5", kValTypeS16, -50, 500, 5, -7, 2, 3},
        {"double", kValTypeDouble, 0, 1, 0.25, 0.5, -1, 0.25},
        {"from below the minimum to the minimum", kValTypeS16, 20, 200, 1, 4, 1, 20},
        {"a decimal from below the minimum", kValTypeDouble, 1, 10, 0.1, 0.5, -1, 1},
    };
    for (const auto& r : rows) {
        cValueEdit edit = MakeEdit(r.nCode, r.dMin, r.dMax, r.dStep);
        // A kept minus and the empty flag are set first, so each row also checks that Spin clears
        // both.
        edit.Parse("-");
        edit.SetEmpty(true);
        // Spin adds iDelta steps and clamps the result: -7 + 2 × 5 = 3; 127 + 1 stays 127 instead
        // of wrapping; 4 + 1 rises to the minimum 20; 0.5 - 0.1 = 0.4 rises to 1.
        EXPECT_DOUBLE_EQ(edit.Spin(r.dRead, r.iDelta), r.dExpected) << r.lpName;
        EXPECT_FALSE(edit.IsEmpty()) << r.lpName;
        EXPECT_TRUE(edit.GetKept().empty()) << r.lpName;
    }
}

TEST(ValueEdit, AMinusTypedAfterTheDigitsGoesFirstWhereTheRangeIsNegative)
{
    const struct {
        double dMin;
        const char* lpText;
        u32 nCaret;
        bool bFirst;
    } rows[] = {
        {-640, "640", 3, true},  {-640, "640", 1, true},   {-640, "640", 0, false}, {-640, "-640", 4, false},
        {-640, "", 0, false},    {0, "640", 3, false},     {1, "3", 1, false},      {-0.5, "0.2", 3, true},
    };
    for (const auto& r : rows) {
        // A minimum between -1 and 0, such as -0.5, needs a decimal type; the other rows use s32.
        // The maximum is 640 and the step 1.
        const cValueEdit edit = MakeEdit(r.dMin < 0 && r.dMin > -1 ? kValTypeDouble : kValTypeS32, r.dMin, 640);
        // The rows give true with the caret after at least one digit of an unsigned text when the
        // minimum is negative, and false at caret 0, for a text already signed, for an empty text,
        // or when the minimum is not negative.
        EXPECT_EQ(edit.MinusGoesFirst(r.lpText, r.nCaret), r.bFirst) << r.dMin << " " << r.lpText << " " << r.nCaret;
    }
}

TEST(ValueEdit, TypedCharactersAndTheInputMethodsKeys)
{
    // Besides digits, '-' and '.', some control codes and the codes 32 and 39 pass; 40, 0 and the
    // lone byte values in the next row do not.
    for (u32 c : {u32('-'), u32('.'), u32('0'), u32('9'), 8u, 9u, 13u, 27u, 32u, 39u, 1u})
        EXPECT_TRUE(IsValueEditChar(c)) << c;
    for (u32 c : {0u, 40u, u32('a'), u32('+'), u32('/'), u32(':'), 0x82u, 0x4Fu}) EXPECT_FALSE(IsValueEditChar(c)) << c;

    EXPECT_EQ(MapFullWidthKeys("１２"), "12");
    EXPECT_EQ(MapFullWidthKeys("０１２３４５６７８９"), "0123456789");
    EXPECT_EQ(MapFullWidthKeys("\x81\x7C" "３\x81\x44" "５"), "-3.5");
    // Only the full-width keys are mapped; ASCII digits such as '9' and half-width characters are
    // dropped like any other character.
    EXPECT_EQ(MapFullWidthKeys("あ１a9ｱ"), "1") << "other characters, single bytes too, are dropped";
    // A lead byte with nothing after it at the end of the text yields nothing.
    EXPECT_EQ(MapFullWidthKeys("\x82"), "") << "a lone lead byte";
    // Only a minus at the start survives; the later minus and the double-byte character are
    // removed.
    EXPECT_EQ(FilterValueText("-1-2.3表4"), "-12.34");
    // LeadingInt reads the sign and digits up to the first other character and drops leading
    // zeros.
    EXPECT_EQ(LeadingInt("-0012x"), -12);
    // Fifty nines do not overflow; the result stops at 10^18.
    EXPECT_EQ(LeadingInt(std::string(50, '9')), 1000000000000000000LL);
}

}  // namespace
