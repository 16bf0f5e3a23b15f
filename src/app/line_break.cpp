#include "app/line_break.h"

#include "app/str_util.h"

namespace {

// The end of the first piece of the line from nFrom that fits in nLimit;
// the line from nFrom doesn't fit whole.
size_t BreakAfter(const std::string& strLine, size_t nFrom, int nLimit, const tLineWidth& width)
{
    size_t nSeparator = 0, nSpace = 0, nChar = 0;
    for (size_t i = nFrom; i < strLine.size();) {
        const size_t nNext = i + CharSizeAt(strLine, i);
        // The first character goes on the line even when it alone is wider.
        if (nChar && width(strLine.substr(nFrom, nNext - nFrom)) > nLimit) break;
        if (nNext == i + 1 && strLine[i] == '\\') nSeparator = nNext;
        if (strLine[i] == ' ') nSpace = nNext;
        nChar = nNext;
        i = nNext;
    }
    return nSeparator ? nSeparator : nSpace ? nSpace : nChar;
}

void AppendBrokenLine(std::string& strOut, const std::string& strLine, int nLimit, const tLineWidth& width)
{
    size_t nFrom = 0;
    while (nFrom < strLine.size() && width(strLine.substr(nFrom)) > nLimit) {
        const size_t nEnd = BreakAfter(strLine, nFrom, nLimit, width);
        if (nEnd >= strLine.size()) break;
        strOut.append(strLine, nFrom, nEnd - nFrom);
        strOut += '\n';
        nFrom = nEnd;
    }
    strOut.append(strLine, nFrom, std::string::npos);
}

}  // namespace

std::string BreakLongLines(const std::string& strText, int nLimit, const tLineWidth& width)
{
    std::string strOut;
    size_t nStart = 0;
    for (;;) {
        const size_t nFeed = strText.find('\n', nStart);
        AppendBrokenLine(strOut, strText.substr(nStart, nFeed - nStart), nLimit, width);
        if (nFeed == std::string::npos) break;
        strOut += '\n';
        nStart = nFeed + 1;
    }
    return strOut;
}
