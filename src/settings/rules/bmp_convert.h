#pragma once
// The bitmap conversion tool's core: an 8-bit BMP made with any colour table
// re-indexed to the game's matching palette (bmp\plt\Palette2.bmp). Each
// entry of the file's table goes to the nearest colour among the numbers
// ordinary graphics may use (0 and 16 to 207); the output carries the
// matching palette with the line colours (10 to 15) and 208 to 239 of the
// master palette (bmp\plt\Palette.bmp).
#include <string>
#include <vector>

#include "app/bitmap.h"
#include "app/types.h"

// The tool's settings, as its dialog binds them.
struct cBmpConvertOptions {
    u32 dwUseTransparent = 0;  // pixels of the transparent number become 0
    u32 dwTransparent = 0;
    u32 dwReplaceLine = 0;     // pixels of the line number become lineTo's low byte
    u32 dwLineFrom = 0;
    u32 dwLineTo = 0;
};

// Two 256-entry colour tables (blue, green, red, reserved).
struct cConvertPalettes {
    const u8 (*lpMatching)[4];
    const u8 (*lpMaster)[4];
};

// The index of the matching palette nearest to the colour (squared
// distance over blue, green and red; the lowest index on ties), folded onto
// the numbers graphics may use: 0 gives 52, 255 gives 31, 1..15 and
// 208..254 give 16.
u8 NearestGameIndex(const u8 (*lpMatching)[4], u8 byBlue, u8 byGreen, u8 byRed);

// The converted file of an 8-bit BMP held in memory. kBmpUnreadable for a
// file ParseBmpInfo refuses, kBmpBadDepth for one of another depth. The
// output has a 40-byte header, 256 colours at 1078, uncompressed rows
// bottom-up with their padding as read, its own sizes and the input's other
// header values.
eBmpResult ConvertBmpBytes(const std::vector<u8>& in, const cConvertPalettes& palettes,
                           const cBmpConvertOptions& options, std::vector<u8>& out);

// Reads the input, converts it and writes the output through a temporary
// file that replaces it only when complete (the output may be the input).
// A failure is told to the user ("%s のロードに失敗！", "%s は256色ではありません！",
// "%s のオープンに失敗！"; a failed save as every save tells one,
// ReportSaveFailed) and writes nothing; 1 on success, else 0.
u32 ConvertBmpTo256(const std::string& strOut, const std::string& strIn, const cBmpConvertOptions& options,
                    const cConvertPalettes& palettes);
