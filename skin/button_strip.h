#pragma once

#include "skin/bitmap.h"

namespace brisk {

// The looks of a skinned button, cut from a strip of four stacked frames of equal height
// (the fourth is not used; rows left over by the division are ignored).
struct ButtonFrames {
    Bitmap normal;
    Bitmap hover;
    Bitmap pressed;
};

// A strip of fewer than four rows gives empty images.
ButtonFrames cutButtonStrip(const Bitmap& strip);

// Rows [top, top + height) of a bitmap as a bitmap of its own.
Bitmap copyRows(const Bitmap& source, int top, int height);

}  // namespace brisk
