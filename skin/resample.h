#pragma once

#include "skin/bitmap.h"

namespace brisk {

// Fills the destination, at its current size, with the source stretched: bilinear in 16.16
// fixed point, or a plain stretch for a source one pixel wide or high.
void resampleBitmap(const Bitmap& source, Bitmap& destination);

// a * b / c rounded to nearest, halves away from zero (c > 0).
long long mulDivRound(long long a, long long b, long long c);

}  // namespace brisk
