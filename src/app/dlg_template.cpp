#include "app/dlg_template.h"

#include <algorithm>
#include <cmath>

#include "app/str_util.h"

namespace {

constexpr size_t kPlainSizeAt = 14;     // DLGTEMPLATE: cx, then cy
constexpr size_t kExtendedSizeAt = 22;  // DLGTEMPLATEEX: cx, then cy
constexpr size_t kTraceWords = 20;

u16 Word(const std::vector<u8>& b, size_t at) { return static_cast<u16>(b[at] | (b[at + 1] << 8)); }
void PutWord(std::vector<u8>& b, size_t at, u16 w)
{
    b[at] = static_cast<u8>(w & 0xFF);
    b[at + 1] = static_cast<u8>(w >> 8);
}

// Where cx stands, or 0 when the bytes are too short.
size_t SizeOffset(const std::vector<u8>& tpl)
{
    if (tpl.size() < 4) return 0;
    bool bExtended = Word(tpl, 0) == 1 && Word(tpl, 2) == 0xFFFF;
    size_t nAt = bExtended ? kExtendedSizeAt : kPlainSizeAt;
    return tpl.size() >= nAt + 4 ? nAt : 0;
}

bool UsableRate(double dRate) { return std::isfinite(dRate) && dRate > 0 && dRate != 1.0; }

// The side scaled; when the controls no longer fit, their extent plus the
// margin (at most the side as it was).
void ScaleWord(std::vector<u8>& tpl, size_t nAt, double dRate, s32 nExtent, s32 nMargin)
{
    const s32 nSide = static_cast<s16>(Word(tpl, nAt));
    double dValue = std::trunc(nSide * dRate);
    if (nExtent > 0 && dValue < nExtent) {
        const s32 nFloor = std::min(nSide, nExtent + std::max(nMargin, 0));
        dValue = std::max(dValue, static_cast<double>(nFloor));
    }
    if (dValue > 32767) dValue = 32767;
    if (dValue < -32768) dValue = -32768;
    PutWord(tpl, nAt, static_cast<u16>(static_cast<s16>(dValue)));
}

constexpr u32 kDsSetFont = 0x40;
constexpr u16 kComboBoxAtom = 0x0085;
constexpr s32 kComboBoxHeight = 14;  // a closed combo box, in dialog units

// Reads a template's fields in order, each bounds-checked: once a read runs
// past the end, every later read fails too.
class cTemplateReader {
public:
    explicit cTemplateReader(const std::vector<u8>& tpl) : m_Tpl(tpl) {}
    bool Ok() const { return m_bOk; }
    void Skip(size_t n)
    {
        if (Need(n)) m_nAt += n;
    }
    void AlignDword() { Skip(((m_nAt + 3) & ~size_t(3)) - m_nAt); }
    u16 U16()
    {
        if (!Need(2)) return 0;
        m_nAt += 2;
        return Word(m_Tpl, m_nAt - 2);
    }
    u32 U32()
    {
        const u32 dwLow = U16();
        return dwLow | (static_cast<u32>(U16()) << 16);
    }
    // A name (UTF-16, its ASCII letters lowered) or an ordinal (0xFFFF and
    // a word); an empty name is "".
    std::string NameOrOrdinal(u16& wOrdinal)
    {
        wOrdinal = 0;
        std::string strName;
        u16 w = U16();
        if (w == 0xFFFF) {
            wOrdinal = U16();
            return strName;
        }
        for (; m_bOk && w != 0; w = U16()) {
            const char c = w < 0x80 ? static_cast<char>(w) : '?';
            strName += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
        return strName;
    }
    void SkipNameOrOrdinal()
    {
        u16 wOrdinal = 0;
        NameOrOrdinal(wOrdinal);
    }

private:
    bool Need(size_t n)
    {
        m_bOk = m_bOk && m_nAt + n <= m_Tpl.size();
        return m_bOk;
    }
    const std::vector<u8>& m_Tpl;
    size_t m_nAt = 0;
    bool m_bOk = true;
};

}  // namespace

bool GetDialogControlsExtent(const std::vector<u8>& tpl, cControlExtent& extent)
{
    cTemplateReader r(tpl);
    const bool bExtended = tpl.size() >= 4 && Word(tpl, 0) == 1 && Word(tpl, 2) == 0xFFFF;
    u32 dwStyle = 0;
    if (bExtended) {
        r.Skip(8);  // version, signature, help ID
        r.Skip(4);  // extended style
        dwStyle = r.U32();
    } else {
        dwStyle = r.U32();
        r.Skip(4);
    }
    const u16 wItems = r.U16();
    r.Skip(8);  // x, y, cx, cy
    for (int i = 0; i < 3; ++i) r.SkipNameOrOrdinal();  // menu, class, title
    if (dwStyle & kDsSetFont) {
        r.Skip(bExtended ? 6 : 2);  // point size (weight, italic, charset)
        r.SkipNameOrOrdinal();      // face
    }
    bool bAny = false;
    cControlExtent e;
    for (u16 i = 0; i < wItems && r.Ok(); ++i) {
        r.AlignDword();
        r.Skip(bExtended ? 12 : 8);  // (help ID,) styles
        const s32 x = static_cast<s16>(r.U16()), y = static_cast<s16>(r.U16());
        const s32 cx = static_cast<s16>(r.U16());
        s32 cy = static_cast<s16>(r.U16());
        r.Skip(bExtended ? 4 : 2);  // ID
        u16 wClass = 0;
        const std::string strClass = r.NameOrOrdinal(wClass);
        if (wClass == kComboBoxAtom || strClass == "combobox") cy = std::min(cy, kComboBoxHeight);
        r.SkipNameOrOrdinal();  // title
        r.Skip(r.U16());           // creation data
        if (!r.Ok()) break;
        e.nLeft = bAny ? std::min(e.nLeft, x) : x;
        e.nTop = bAny ? std::min(e.nTop, y) : y;
        e.nRight = bAny ? std::max(e.nRight, x + cx) : x + cx;
        e.nBottom = bAny ? std::max(e.nBottom, y + cy) : y + cy;
        bAny = true;
    }
    if (!r.Ok() || !bAny) return false;
    extent = e;
    return true;
}

bool ScaleDialogTemplate(std::vector<u8>& tpl, double dRateX, double dRateY, std::vector<std::string>* lpTrace)
{
    size_t nAt = SizeOffset(tpl);
    if (nAt == 0) return false;
    // Without controls (or readable ones) the rate alone decides.
    cControlExtent e;
    if (!GetDialogControlsExtent(tpl, e)) e = cControlExtent();
    if (UsableRate(dRateX)) {
        if (lpTrace) {
            for (size_t i = 0; i < kTraceWords && 2 * i + 1 < tpl.size(); ++i) {
                u16 w = Word(tpl, 2 * i);
                lpTrace->push_back(Format("pNext_t[%d] = %s, (short)%d, (WORD)%u", static_cast<int>(i),
                                          Format("0x%04X", w).c_str(), static_cast<s16>(w), w));
            }
        }
        ScaleWord(tpl, nAt, dRateX, e.nRight, e.nLeft);
    }
    if (UsableRate(dRateY)) ScaleWord(tpl, nAt + 2, dRateY, e.nBottom, e.nTop);
    return true;
}

bool GetDialogTemplateSize(const std::vector<u8>& tpl, s16& nWidth, s16& nHeight)
{
    size_t nAt = SizeOffset(tpl);
    if (nAt == 0) return false;
    nWidth = static_cast<s16>(Word(tpl, nAt));
    nHeight = static_cast<s16>(Word(tpl, nAt + 2));
    return true;
}
