/*
 * Byte-string helpers for CP932 text, printf-style formatting and small number helpers. A trail
 * byte can look like a single-byte character, so the character helpers walk from the start of the
 * text with CharSizeAt instead of judging a byte alone. VFormat formats into a stack buffer and,
 * when the text is longer, formats again into a string of the measured length; Format, StrFormat
 * and StrAppendFormat all go through it.
 */
#include "app/str_util.h"

#include <cstdio>
#include <cstring>
#include <cstdlib>

bool IsDbcsPairAt(const std::string& str, size_t pos)
{
    size_t i = 0;
    while (i < str.size()) {
        const size_t nSize = CharSizeAt(str, i);
        // When pos is the second byte of a pair, i jumps past it and the next check returns false.
        // For "\x82\xA0A" and pos 1, i goes from 0 to 2.
        if (i == pos) return nSize == 2;
        if (i > pos) return false;
        i += nSize;
    }
    return false;
}

size_t CharBoundaryAtOrBelow(const std::string& str, size_t nMax)
{
    // An nMax at or past the end gives the whole length.
    if (nMax >= str.size()) return str.size();
    size_t i = 0;
    while (i < nMax) {
        const size_t nNext = i + CharSizeAt(str, i);
        // With "A" followed by a pair at 1 and 2, and nMax 2: i is 1, the next boundary is 3, so 1
        // is returned.
        if (nNext > nMax) break;
        i = nNext;
    }
    return i;
}

std::string VFormat(const char* lpFormat, va_list args)
{
    char szSmall[256];
    va_list copy;
    // The copy is used up by the first pass; args stays usable for the second.
    va_copy(copy, args);
    int n = vsnprintf(szSmall, sizeof szSmall, lpFormat, copy);
    va_end(copy);
    if (n < 0) return std::string();
    // n does not count the terminator, so the text fits only when n is below 256.
    if (static_cast<size_t>(n) < sizeof szSmall) return std::string(szSmall, n);
    // One extra byte for the NUL that vsnprintf writes, which resize then drops.
    std::string str(static_cast<size_t>(n) + 1, '\0');
    vsnprintf(&str[0], str.size(), lpFormat, args);
    str.resize(n);
    return str;
}

std::string Format(const char* lpFormat, ...)
{
    va_list args;
    va_start(args, lpFormat);
    std::string str = VFormat(lpFormat, args);
    va_end(args);
    return str;
}

std::string& StrFormat(std::string& str, const char* lpFormat, ...)
{
    va_list args;
    va_start(args, lpFormat);
    str = VFormat(lpFormat, args);
    va_end(args);
    return str;
}

std::string& StrAppendFormat(std::string& str, const char* lpFormat, ...)
{
    va_list args;
    va_start(args, lpFormat);
    str += VFormat(lpFormat, args);
    va_end(args);
    return str;
}

void AppendCString(std::string& str, const char* lpText)
{
    if (lpText) str.append(lpText, strlen(lpText));
}

void IntToStrZeroPad(std::string& str, s32 nValue, int nWidth)
{
    // Widened so that the absolute value of the smallest s32 doesn't overflow. -5 with width 3
    // gives "005" and then "-005": the sign is not counted in the width.
    long long nWide = nValue;
    str = Format("%0*lld", nWidth < 0 ? 0 : nWidth, llabs(nWide));
    if (nWide < 0) str.insert(str.begin(), '-');
}

void FormatIntPadded(std::string& str, s16 nValue, int nWidth, int bZeroPad, int bPlus)
{
    const int nDigits = DigitCount(nValue);
    if (nWidth <= 0 || nWidth < nDigits) nWidth = nDigits;
    int nMagnitude = nValue < 0 ? -nValue : nValue;
    str.assign(static_cast<size_t>(nWidth), '0');
    // Digits fill from the right: 42 with width 4 gives "0042", or "  42" without bZeroPad. The i
    // + 1 bound keeps the last digit, so 0 stays "0".
    for (size_t i = str.size(); i-- > 0; nMagnitude /= 10) str[i] = static_cast<char>('0' + nMagnitude % 10);
    if (!bZeroPad)
        for (size_t i = 0; i + 1 < str.size() && str[i] == '0'; ++i) str[i] = ' ';
    if (nValue < 0) str.insert(str.begin(), '-');
    else if (bPlus) str.insert(str.begin(), '+');
}

void FormatIntPadded(std::string& str, s16 nValue, int nWidth) { FormatIntPadded(str, nValue, nWidth, 1, 0); }

int DigitCount(int nValue)
{
    int nCount = 1;
    while (nCount < 11 && (nValue /= 10) != 0) ++nCount;
    return nCount;
}

int AddWrap(int* lpValue, int nStep, int nLow, int nHigh)
{
    // The sum is taken in long long, so it can't overflow. Past an end it jumps to the other end,
    // not by the overshoot: 9 + 3 in [0, 9] gives 0.
    long long n = static_cast<long long>(*lpValue) + nStep;
    if (n < nLow) n = nHigh;
    else if (n > nHigh) n = nLow;
    *lpValue = static_cast<int>(n);
    return *lpValue;
}

s32 Clamp(s32& nValue, s32 nMin, s32 nMax)
{
    // When nMin is above nMax, the result is nMax.
    if (nValue < nMin) nValue = nMin;
    if (nValue > nMax) nValue = nMax;
    return nValue;
}

size_t StrTrimNul(std::string& str)
{
    size_t n = str.find('\0');
    if (n != std::string::npos) str.resize(n);
    return str.size();
}

size_t StringLength(const std::string& str)
{
    // Unlike size(), stops at an embedded NUL.
    return strlen(str.c_str());
}
