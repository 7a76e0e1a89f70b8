/*
 * Cuts a button strip into its three used frames by copying whole rows into new bitmaps.
 */
#include "skin/button_strip.h"

#include <cstring>

namespace brisk {

Bitmap copyRows(const Bitmap& source, int top, int height) {
    Bitmap out;
    // Any range that is not wholly inside the source gives an empty bitmap rather than a partial
    // copy.
    if (height <= 0 || top < 0 || top + height > source.height()) {
        return out;
    }
    out.resize(source.width(), height);
    for (int y = 0; y < height; ++y) {
        std::memcpy(out.row(y), source.row(top + y), static_cast<std::size_t>(source.width()) * 3);
    }
    return out;
}

ButtonFrames cutButtonStrip(const Bitmap& strip) {
    // A strip 100 rows high gives q = 25, so the frames are rows 0–24, 25–49 and 50–74. A strip
    // under 4 rows gives q = 0 and three empty looks.
    const int q = strip.height() / 4;
    return {copyRows(strip, 0, q), copyRows(strip, q, q), copyRows(strip, 2 * q, q)};
}

}  // namespace brisk
