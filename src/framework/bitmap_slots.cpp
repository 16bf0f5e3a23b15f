/*
 * Loads the project's palettes, the 33 bitmap slots and the chara special bitmaps into global
 * surfaces, and checks background images that the user names. g_aBitmapSlot holds each slot's load
 * descriptor. LoadBitmapSlots loads g_aBitmap from those descriptors, then ComposeSheets builds
 * the last five slots from the loaded ones, so every source slot is loaded before composing
 * starts. Failures go to the report log and an error box, except out of memory, which goes to
 * ReportOutOfMemory.
 */
#include "framework/bitmap_slots.h"

#include <algorithm>
#include <cstring>

#include "app/fatal.h"
#include "app/file_system.h"
#include "app/game_palette.h"
#include "app/global_order.h"
#include "app/log.h"
#include "app/str_util.h"

namespace {

// A plain descriptor holding the path, the mask flag and, for a mirrored copy, the cell width;
// bits and scale stay 0.
cSurfaceDesc Slot(const char* lpPath, s32 bMask, s32 nCellWidth = 0)
{
    cSurfaceDesc d;
    d.strPath = lpPath;
    d.nBits = 0;
    d.bMask = bMask;
    d.nCellWidth = nCellWidth;
    d.nScale = 0;
    return d;
}

// An empty 8-bit sheet of 256 x 480 pixels, composed after loading.
cSurfaceDesc ComposedSlot()
{
    cSurfaceDesc d = Slot("E", 1);
    d.nBits = 8;
    d.nWidth = 256;
    d.nHeight = 480;
    return d;
}

cSurfaceDesc CharaSlot(int nSlot)
{
    static const char* const kFiles[] = {"bmp\\Character1.bmp", "bmp\\Character2.bmp", "bmp\\Character3.bmp",
                                         "bmp\\Character4.bmp", "bmp\\Character5.bmp", "bmp\\Character6.bmp",
                                         "bmp\\Character7.bmp", "bmp\\Character8.bmp"};
    // Slots 2 to 17 map in pairs to the eight files. For example, slot 5 gives n = 3, which loads
    // Character2.bmp mirrored in 32-pixel cells.
    const int n = nSlot - kSlotChara;
    // The second of each pair is the right-facing copy: every 32-pixel
    // column of frames mirrored.
    return Slot(kFiles[n / 2], 1, n % 2 ? 32 : 0);
}

const char* const kPalettePath = "bmp\\plt\\Palette.bmp";
const char* const kPalette2Path = "bmp\\plt\\Palette2.bmp";
const char* const kNoPalette = "パレットの生成に失敗！\n%s が見つかりません！";
const char* const kBadPalette = "パレットの生成に失敗！\n%s が読み込めません！\n%s";
// Chara special bitmaps that didn't load at start-up named in its message;
// the report log has them all.
constexpr size_t kNamedFailures = 10;

// A missing file gets the not-found message. Any other problem gets the unreadable message with
// the reason read from the file, and kNoPalette as the reason when its headers are whole.
void ReportPaletteFailure(const char* lpPath)
{
    if (DiskProblemOf(lpPath) == eDiskProblem::kMissing)
        LogPrintfBox(kNoPalette, lpPath);
    else
        LogPrintfBox(kBadPalette, lpPath, BmpProblemText(lpPath, eBmpProblem::kNoPalette).c_str());
}

// A sheet that did not load: out of memory is fatal, anything else is the
// file's and told with its reason.
void ReportSheetFailure(const std::string& strPath, eBmpResult result)
{
    if (result == kBmpNoMemory)
        ReportOutOfMemory();
    else
        ReportUnreadableBitmap(strPath);
}

// The old surfaces are released first. The swap then puts nRecords * 2 default surfaces in place,
// and the temporary carries the old ones away when it is destroyed.
void ResetCharaExcSurfaces(std::vector<cSurface>& surfaces, size_t nRecords)
{
    for (cSurface& s : surfaces) s.Release();
    std::vector<cSurface>(nRecords * 2).swap(surfaces);
}

// The record's two surfaces from its file (record i has surfaces 2i and
// 2i + 1).
eBmpResult LoadCharaExcPair(std::vector<cSurface>& surfaces, size_t i, const cEdCharaExcBmp& rec)
{
    // The giant size is 2 to 10 chips; a file may say otherwise.
    const s32 n = rec.m_dwGiant ? static_cast<s32>(std::min<u32>(std::max<u32>(rec.m_dwGiantSize, 2), 10)) : 1;
    // Side 0 reads the left n*32 pixels and side 1 the next n*32, each scaled by n. For a giant
    // size of 4 the sources start at x 0 and x 128, each 128 wide.
    for (int nSide = 0; nSide < 2; ++nSide) {
        cSurfaceDesc desc;
        desc.strPath = rec.m_strPath;
        desc.nBits = 8;
        desc.bMask = 1;
        desc.nScale = n;
        desc.nAlignWidth = desc.nAlignHeight = n * 32;
        desc.nSrcX = nSide * n * 32;
        desc.nSrcWidth = n * 32;
        const eBmpResult result = surfaces[2 * i + nSide].Load(desc);
        // A failure on either side releases both surfaces, so a record never keeps only one
        // facing.
        if (result != kBmpOk) {
            surfaces[2 * i].Release();
            surfaces[2 * i + 1].Release();
            return result;
        }
    }
    return kBmpOk;
}

bool IsOptionalSlot(int nSlot) { return nSlot == kSlotBack || nSlot == kSlotWorldBack; }

// Copies a part of one surface into another, plainly, clipped to both.
void CopyPart(cSurface& dst, s32 x, s32 y, const cSurface& src, s32 sx, s32 sy, s32 w, s32 h)
{
    // Clips the width and height to what remains in both surfaces. Nothing is drawn when the
    // source has no DC or the clipped size is empty.
    w = std::min({w, src.GetWidth() - sx, dst.GetWidth() - x});
    h = std::min({h, src.GetHeight() - sy, dst.GetHeight() - y});
    if (w > 0 && h > 0 && src.GetDC()) dst.Blt(x, y, w, h, src, sx, sy, 1);
}

void ClearSurface(cSurface& s)
{
    if (!s.GetPixels()) return;
    // Finishes pending GDI drawing before the DIB pixels are zeroed directly, stride times height
    // bytes.
    GdiFlush();
    memset(s.GetPixels(), 0, s.GetStride() * static_cast<size_t>(s.GetHeight()));
}

// The five sheets the palette windows show: the blocks, the first frame of
// each chara sheet, the first frame of each item, the shots centred in
// 32 x 32 cells, and the marks.
void ComposeSheets()
{
    cSurface* s = g_aBitmap;
    for (int n = kSlotBlockSheet; n <= kSlotMarkSheet; ++n) ClearSurface(s[n]);
    CopyPart(s[kSlotBlockSheet], 0, 0, s[kSlotBlock], 0, 0, 256, 480);
    // Copies the first 32-pixel column of each left-facing chara slot (the even offsets from
    // kSlotChara) and the first 32 pixels of each 64-pixel item cell.
    for (int i = 0; i < 8; ++i) {
        const cSurface& chara = s[kSlotChara + 2 * i];
        CopyPart(s[kSlotCharaSheet], 32 * i, 0, chara, 0, 0, 32, chara.GetHeight());
        const cSurface& item = s[kSlotItem];
        CopyPart(s[kSlotItemSheet], 32 * i, 0, item, 64 * i, 0, 32, item.GetHeight());
    }
    // Each 16 x 16 shot is centred in a 32 x 32 cell with an 8-pixel margin, and each source
    // column fills two sheet columns of 15 cells. For i = 1 and j = 17, the source at (32, 272)
    // goes to (104, 72).
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 30; ++j)
            CopyPart(s[kSlotShotSheet], 64 * i + 32 * (j / 15) + 8, 32 * (j % 15) + 8, s[kSlotShot], 32 * i, 16 * j, 16,
                     16);
    CopyPart(s[kSlotMarkSheet], 0, 0, s[kSlotMark], 0, 0, 256, 480);
    // Completes the batched blits before anything reads the composed sheets.
    GdiFlush();
}

}  // namespace

// Initialised in slot order, so the entries line up with eBitmapSlot. LoadBitmapSlots overwrites
// the two background paths for each project.
cSurfaceDesc g_aBitmapSlot[kBitmapSlots] TARVENOL_GLOBAL(kGlobalBitmapSlots) = {
    Slot("bmp\\Back.bmp", 0),
    Slot("bmp\\Block.bmp", 1),
    CharaSlot(2), CharaSlot(3), CharaSlot(4), CharaSlot(5), CharaSlot(6), CharaSlot(7), CharaSlot(8), CharaSlot(9),
    CharaSlot(10), CharaSlot(11), CharaSlot(12), CharaSlot(13), CharaSlot(14), CharaSlot(15), CharaSlot(16),
    CharaSlot(17),
    Slot("bmp\\Item.bmp", 1),
    Slot("bmp\\Item_Mini.bmp", 1),
    Slot("bmp\\Shot.bmp", 1),
    Slot("bmp\\Shot.bmp", 1, 16),
    Slot("bmp\\Mark.bmp", 1),
    Slot("bmp\\WorldBack.bmp", 0),
    Slot("bmp\\WorldMapChip.bmp", 1),
    Slot("bmp\\WorldEvent.bmp", 1),
    Slot("bmp\\Symbol.bmp", 1),
    Slot("bmp\\Accessory.bmp", 1),
    ComposedSlot(), ComposedSlot(), ComposedSlot(), ComposedSlot(), ComposedSlot(),
};
cSurface g_aBitmap[kBitmapSlots] TARVENOL_GLOBAL(kGlobalBitmapSlots);
std::vector<cSurface> g_vCharaExcBitmap TARVENOL_GLOBAL(kGlobalCharaExcBitmaps);

bool LoadProjectPalettes()
{
    // Colour 0 of the game palette becomes the transparent colour and colour 15 the mask colour;
    // Palette2 loads only after both are set.
    if (!LoadGamePalette(kPalettePath)) {
        ReportPaletteFailure(kPalettePath);
        return false;
    }
    const u8(*lpColors)[4] = GamePaletteColors();
    SetTransparentColor(PaletteColorOf(lpColors[0]));
    SetMaskIndexColor(lpColors[15][0], lpColors[15][1], lpColors[15][2]);
    if (!LoadMatchingPalette(kPalette2Path)) {
        ReportPaletteFailure(kPalette2Path);
        return false;
    }
    return true;
}

bool LoadBitmapSlots(const std::string& strStageBack, const std::string& strWorldBack)
{
    for (int n = 0; n < kBitmapSlots; ++n) {
        cSurfaceDesc& slot = g_aBitmapSlot[n];
        // An empty background name releases the slot without loading. A named one overwrites the
        // descriptor's path, so the slot keeps the last file it loaded.
        if (n == kSlotBack || n == kSlotWorldBack) {
            const std::string& strName = n == kSlotBack ? strStageBack : strWorldBack;
            if (strName.empty()) {
                g_aBitmap[n].Release();
                continue;
            }
            slot.strPath = strName;
        }
        const eBmpResult result = g_aBitmap[n].Load(slot);
        if (result == kBmpOk) continue;
        // A background the user named but can't be shown is told, and the
        // project opens all the same.
        ReportSheetFailure(slot.strPath, result);
        // A failure in any slot other than the two backgrounds stops the load before ComposeSheets
        // runs.
        if (!IsOptionalSlot(n)) return false;
    }
    ComposeSheets();
    return true;
}

std::string UnreadableBitmapText(const std::string& strPath, eBmpProblem eOtherwise)
{
    return Format("%s が読み込めません！\n%s", strPath.c_str(), BmpProblemText(strPath, eOtherwise).c_str());
}

void ReportUnreadableBitmap(const std::string& strPath)
{
    const std::string strText = UnreadableBitmapText(strPath);
    LogText(strText);
    ErrorBox(strText);
}

bool CheckBackgroundImage(int nSlot, const std::string& strPath)
{
    // Copies the slot's descriptor so that only the path differs from a start-up load. The scratch
    // surface leaves g_aBitmap untouched.
    cSurfaceDesc desc = g_aBitmapSlot[nSlot];
    desc.strPath = strPath;
    cSurface scratch;
    const eBmpResult result = scratch.Load(desc);
    if (result == kBmpOk) return true;
    ReportSheetFailure(strPath, result);
    return false;
}

bool CheckStageBackgrounds(const std::string& strStage, const std::vector<std::string>& images)
{
    std::vector<std::string> failed;
    for (size_t i = 0; i < images.size(); ++i) {
        const std::string& strPath = images[i];
        // Skips a path already seen earlier in the list, so a repeated image is loaded and
        // reported only once.
        if (std::find(images.begin(), images.begin() + i, strPath) != images.begin() + i) continue;
        cSurfaceDesc desc = g_aBitmapSlot[kSlotBack];
        desc.strPath = strPath;
        cSurface scratch;
        const eBmpResult result = scratch.Load(desc);
        if (result == kBmpOk) continue;
        // Out of memory ends the check at once; other failures are collected and told together.
        if (result == kBmpNoMemory) {
            ReportOutOfMemory();
            return false;
        }
        failed.push_back(Format("%s : %s", strPath.c_str(), BmpProblemText(strPath, eBmpProblem::kWrongSize).c_str()));
    }
    if (failed.empty()) return true;
    std::string strText = Format("ステージ %s の背景画像が読み込めません！", strStage.c_str());
    for (const std::string& strLine : failed) strText += "\n" + strLine;
    strText += "\n「ステージの設定」の「背景」で画像を指定し直して下さい。";
    LogText(strText);
    ErrorBox(strText);
    return false;
}

bool LoadCharaExcBitmaps(std::vector<cSurface>& surfaces, const std::vector<cEdCharaExcBmp>& records)
{
    ResetCharaExcSurfaces(surfaces, records.size());
    // Starts at 1, so record 0 keeps its two surfaces empty, as does any record with an empty
    // path.
    for (size_t i = 1; i < records.size(); ++i) {
        if (records[i].m_strPath.empty()) continue;
        // Stops at the first failure; every later record stays empty from the reset.
        if (LoadCharaExcPair(surfaces, i, records[i]) != kBmpOk) {
            MesBox("%s の読み込みに失敗！", records[i].m_strPath.c_str());
            return false;
        }
    }
    return true;
}

bool LoadCharaExcBitmapsAtStart(std::vector<cSurface>& surfaces, const std::vector<cEdCharaExcBmp>& records)
{
    ResetCharaExcSurfaces(surfaces, records.size());
    std::vector<std::string> failed;
    for (size_t i = 1; i < records.size(); ++i) {
        const cEdCharaExcBmp& rec = records[i];
        if (rec.m_strPath.empty()) continue;
        const eBmpResult result = LoadCharaExcPair(surfaces, i, rec);
        if (result == kBmpOk) continue;
        if (result == kBmpNoMemory) {
            ReportOutOfMemory();
            return false;
        }
        failed.push_back(Format("%s の読み込みに失敗！ %s", rec.m_strPath.c_str(),
                                BmpProblemText(rec.m_strPath, eBmpProblem::kWrongSize).c_str()));
    }
    if (failed.empty()) return true;
    std::string strText;
    // Every failure goes to the log, but the box names at most kNamedFailures. With 13 failures it
    // lists 10 and adds a count of the other 3.
    for (size_t k = 0; k < failed.size(); ++k) {
        LogText(failed[k]);
        if (k < kNamedFailures) strText += failed[k] + "\n";
    }
    if (failed.size() > kNamedFailures) strText += Format("ほか %u 件\n", static_cast<unsigned>(failed.size() - kNamedFailures));
    strText += "読み込めなかったキャラの専用bmpは表示されません。\nデータベースの「キャラの専用bmp」で修正して下さい。";
    ErrorBox(strText);
    return false;
}
