/*
 * Reads and shows the text of an edit bound to a numeric field. The free helpers filter typed
 * text, read its leading integer and count the decimals a step needs. Setup stores the type code,
 * limits, step and shown decimals in cValueEdit. Parse sets the empty flag, the kept text and the
 * above-maximum flag, and Show and ShowTyped then decide from them, so Parse must run before
 * showing a value read from the same text. Spin clears the kept text, so the next Show prints the
 * number.
 */
#include "controls/rules/value_edit.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "app/str_util.h"

namespace {

// Far beyond every field type, far below the 64-bit limits.
constexpr long long kSaturation = 1000000000000000000LL;

// Returns nBase + nCount * nStep, with any overflow pinned to the 64-bit limit of the true sign.
// For example, count 2 and step LLONG_MAX give LLONG_MAX, and a base of 5 then stays LLONG_MAX.
long long SaturatingSum(long long nBase, long long nCount, long long nStep)
{
    long long nProduct, nSum;
    // The true product is negative exactly when the factors' signs differ.
    if (__builtin_mul_overflow(nCount, nStep, &nProduct))
        nProduct = (nCount < 0) != (nStep < 0) ? LLONG_MIN : LLONG_MAX;
    // An addition overflows only when both terms share a sign, so the product's sign tells which
    // limit was passed.
    if (__builtin_add_overflow(nBase, nProduct, &nSum)) nSum = nProduct < 0 ? LLONG_MIN : LLONG_MAX;
    return nSum;
}

}  // namespace

// Rows are indexed by the type codes 0 (S8) to 5 (U32); the float and double codes and
// kValTypeOther fall outside the table.
void IntTypeLimits(s32 nCode, long long& nMin, long long& nMax)
{
    static const struct {
        long long nMin, nMax;
    } kLimits[] = {
        {-128, 127},       {0, 255},          {-32768, 32767},
        {0, 65535},        {INT_MIN, INT_MAX}, {0, 4294967295LL},
    };
    if (nCode >= 0 && nCode < static_cast<s32>(sizeof kLimits / sizeof kLimits[0])) {
        nMin = kLimits[nCode].nMin;
        nMax = kLimits[nCode].nMax;
    } else {
        nMin = nMax = -1;
    }
}

bool IsValueEditChar(u32 nChar)
{
    return nChar == '-' || nChar == '.' || (nChar >= '0' && nChar <= '9') || (nChar >= 1 && nChar <= 39);
}

std::string FilterValueText(const std::string& strText)
{
    std::string str;
    for (size_t i = 0; i < strText.size(); ++i) {
        const char c = strText[i];
        // Both bytes of a double-byte character are dropped together, so its trail byte is never
        // judged as a character of its own.
        if (IsDbcsPairAt(strText, i)) {
            ++i;
            continue;
        }
        // A '-' passes only while nothing has been kept, so "1-2" gives "12", and "x-5" gives "-5"
        // because the 'x' was dropped.
        if ((c >= '0' && c <= '9') || c == '.' || (c == '-' && str.empty())) str += c;
    }
    return str;
}

long long LeadingInt(const std::string& strText)
{
    size_t i = 0;
    const bool bNegative = i < strText.size() && strText[i] == '-';
    if (bNegative) ++i;
    long long n = 0;
    for (; i < strText.size() && strText[i] >= '0' && strText[i] <= '9'; ++i)
        n = n >= kSaturation / 10 ? kSaturation : n * 10 + (strText[i] - '0');
    return bNegative ? -n : n;
}

s32 DecimalsFromStep(double dStep)
{
    const std::string str = Format("%.10f", std::fabs(dStep));
    const size_t nDot = str.find('.');
    // A finite value printed with "%.10f" always has a dot; an infinite step prints without one
    // and gets 0 decimals.
    if (nDot == std::string::npos) return 0;
    size_t nEnd = str.size();
    while (nEnd > nDot + 1 && str[nEnd - 1] == '0') --nEnd;
    return static_cast<s32>(nEnd - nDot - 1);
}

std::string FormatFixed(double dValue, s32 nDecimals) { return Format("%.*f", nDecimals, dValue); }

std::string MapFullWidthKeys(const std::string& strResult)
{
    // Full-width "０" .. "９" are 82 4F .. 82 58, "－" is 81 7C, "．" is 81 44.
    std::string str;
    for (size_t i = 0; i < strResult.size(); ++i) {
        if (!IsDbcsPairAt(strResult, i)) continue;
        const u8 byLead = static_cast<u8>(strResult[i]), byTrail = static_cast<u8>(strResult[i + 1]);
        ++i;
        if (byLead == 0x82 && byTrail >= 0x4F && byTrail <= 0x58) str += static_cast<char>('0' + (byTrail - 0x4F));
        else if (byLead == 0x81 && byTrail == 0x7C) str += '-';
        else if (byLead == 0x81 && byTrail == 0x44) str += '.';
    }
    return str;
}

void cValueEdit::Setup(s32 nTypeCode, double dMin, double dMax, double dStep)
{
    m_nTypeCode = nTypeCode;
    m_bDecimal = IsDecimalType(nTypeCode);
    // A float step such as 0.01f is a little off its decimal text.
    if (nTypeCode == kValTypeFloat) dStep = strtod(Format("%.7g", dStep).c_str(), nullptr);
    m_nDecimals = DecimalsFromStep(dStep);
    m_dStep = dStep;
    // The new limits do not touch a value that was read earlier.
    SetRange(dMin, dMax);
}

void cValueEdit::SetRange(double dMin, double dMax)
{
    m_dMin = dMin;
    m_dMax = dMax;
}

double cValueEdit::Clamp(double dValue) const
{
    if (dValue < m_dMin) return m_dMin;
    if (dValue > m_dMax) return m_dMax;
    return dValue;
}

double cValueEdit::Parse(const std::string& strText)
{
    // The flag is reset on each read, so ShowTyped only sees this text's result.
    m_bReadAboveMax = false;
    if (strText.empty()) {
        m_strKept.clear();
        m_bEmpty = true;
        return EmptyValue();
    }
    const std::string strFiltered = FilterValueText(strText);
    const double dValue = m_bDecimal ? ParseDecimal(strFiltered) : ParseInteger(strFiltered);
    // A text with no usable characters, such as "abc", also counts as empty. With a minimum of 5
    // it reads as 5; with a minimum of -3 it reads as 0.
    m_bEmpty = strFiltered.empty();
    return m_bEmpty ? EmptyValue() : dValue;
}

double cValueEdit::ParseInteger(const std::string& strFiltered)
{
    long long nValue = LeadingInt(strFiltered);
    m_strKept.clear();
    // The kept text holds what the number alone can't show again: a lone "-" or a negative zero.
    if (strFiltered == "-") {
        m_strKept = "-";
    } else if (!strFiltered.empty() && strFiltered[0] == '-') {
        const long long nAfter = LeadingInt(strFiltered.substr(1));
        // The two reads match only when both are 0. For example, "-0" or "-00" keeps "-0", while
        // "-5" reads -5 against 5 and keeps nothing.
        if (nAfter == nValue) m_strKept = Format("-%lld", nAfter);  // "-0" while a number is begun
    }
    long long nTypeMin, nTypeMax;
    IntTypeLimits(m_nTypeCode, nTypeMin, nTypeMax);
    // A value outside the type is cut to its limit, and the kept text is dropped so the cut number
    // is shown. For example, "300" in a U8 field reads as 255.
    if (nValue > nTypeMax) {
        nValue = nTypeMax;
        m_strKept.clear();
    } else if (nValue < nTypeMin) {
        nValue = nTypeMin;
        m_strKept.clear();
    }
    return static_cast<double>(nValue);
}

double cValueEdit::ParseDecimal(const std::string& strFiltered)
{
    // The text is kept as typed, so "1.50" stays on screen while the value is 1.5.
    m_strKept = strFiltered;
    double dValue = strtod(strFiltered.c_str(), nullptr);
    // A number too long for a double reads as the nearer limit, never as
    // infinity; then the rounding to what is shown.
    if (std::isnan(dValue)) dValue = EmptyValue();
    // This is tested before infinity is replaced, so a number too long for a double still counts
    // as above the maximum.
    m_bReadAboveMax = dValue > m_dMax;
    if (std::isinf(dValue)) dValue = dValue < 0 ? m_dMin : m_dMax;
    // The value is rounded through text. With 2 decimals, "1.239" becomes "1.24" and reads as
    // 1.24.
    return strtod(FormatFixed(dValue, m_nDecimals).c_str(), nullptr);
}

bool cValueEdit::Show(double dValue, bool bForce, std::string& strText) const
{
    const double dClamped = Clamp(dValue);
    const bool bClamped = dClamped != dValue;
    if (m_bEmpty) return false;
    if (!m_bDecimal) {
        // For integers, the kept "-" or "-0" wins over the printed number.
        strText = m_strKept.empty() ? Format("%lld", static_cast<long long>(dClamped)) : m_strKept;
        return true;
    }
    // A decimal is rewritten only when forced or when the limits moved it; otherwise the kept text
    // stays.
    if (bForce || bClamped) {
        strText = FormatFixed(dClamped, m_nDecimals);
        return true;
    }
    if (m_strKept.empty()) return false;
    strText = m_strKept;
    return true;
}

bool cValueEdit::ShowTyped(double dValue, std::string& strText) const
{
    if (m_bEmpty) return false;
    if (!m_bDecimal) {
        // Only the maximum is applied here, so a number below the minimum is printed as read.
        strText = m_strKept.empty() ? Format("%lld", static_cast<long long>(std::min(dValue, m_dMax))) : m_strKept;
        return true;
    }
    if (m_bReadAboveMax) {
        strText = FormatFixed(m_dMax, m_nDecimals);
        return true;
    }
    if (m_strKept.empty()) return false;
    strText = m_strKept;
    return true;
}

double cValueEdit::Spin(double dRead, int iDelta)
{
    m_bEmpty = false;
    m_strKept.clear();
    if (m_bDecimal) return Clamp(dRead + iDelta * m_dStep);
    // The integer route uses saturating 64-bit math, and the step is cut to a whole number. For
    // example, a U32 read of 4294967295 plus one step gives 4294967296, which Clamp then brings
    // down to the maximum.
    const long long nSum = SaturatingSum(static_cast<long long>(dRead), iDelta, static_cast<long long>(m_dStep));
    return Clamp(static_cast<double>(nSum));
}
