#pragma once
// Dialog templates as bytes (the resource form of DLGTEMPLATE and
// DLGTEMPLATEEX): the size of a property-sheet page is scaled by the sheet
// rate before the page is made.
#include <string>
#include <vector>

#include "app/types.h"

// Multiplies the template's width by dRateX and its height by dRateY,
// truncated toward zero. A rate of 1.0, or one that isn't a positive finite
// number, leaves that side alone. A side scaled so short that the template's
// controls no longer fit in it is made as long as the controls' extent plus
// the template's margin on that side (the room left of its leftmost
// control, above its topmost one), but never longer than the template's own
// side: the controls' size in dialog units follows the font, which the rate
// doesn't know. When the width is scaled, lpTrace receives the template's
// first twenty 16-bit words, one line each. False when the bytes are too
// short to be a template.
bool ScaleDialogTemplate(std::vector<u8>& tpl, double dRateX, double dRateY, std::vector<std::string>* lpTrace);

// Where a template's controls stand, in dialog units: the smallest left and
// top and the largest right and bottom of their rectangles. A combo box
// counts with the height of its closed box (the template gives it its
// dropped list's height).
struct cControlExtent {
    s32 nLeft = 0;
    s32 nTop = 0;
    s32 nRight = 0;
    s32 nBottom = 0;
};
// False when the template holds no control or its bytes end early.
bool GetDialogControlsExtent(const std::vector<u8>& tpl, cControlExtent& extent);

// The template's width and height in dialog units; false when too short.
bool GetDialogTemplateSize(const std::vector<u8>& tpl, s16& nWidth, s16& nHeight);
