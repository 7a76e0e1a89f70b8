/*
 * Resizes 24-bit pixel rows, three bytes per pixel, from one bitmap into another at whatever size
 * the destination already has. A source one pixel wide or high goes through a nearest-pixel
 * stretch. A source of equal size is copied. Any other source is blended bilinearly, with
 * positions held as 16.16 fixed point: the whole part picks the source pixel and the low 16 bits
 * are the fraction toward its neighbour.
 */
#include "skin/resample.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace brisk {

// Example: (2, 65536, 5) gives p = 131072 and (131072 + 2) / 5 = 26214; (-7, 1, 2) gives -((7 + 1)
// / 2) = -4. A c of 0 divides by zero.
long long mulDivRound(long long a, long long b, long long c) {
    long long p = a * b;
    return p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c);
}

namespace {

// Nearest pixel by integer division, e.g. destination row 3 of 4 from a 2-row source reads row 3 *
// 2 / 4 = 1; the quotient stays below the source size, so rows and columns stay in range.
void stretchCopy(const Bitmap& s, Bitmap& d) {
    for (int y = 0; y < d.height(); ++y) {
        const uint8_t* src =
            s.row(static_cast<int>(static_cast<long long>(y) * s.height() / d.height()));
        uint8_t* dst = d.row(y);
        for (int x = 0; x < d.width(); ++x) {
            const uint8_t* p = src + 3 * (static_cast<long long>(x) * s.width() / d.width());
            std::memcpy(dst + 3 * x, p, 3);
        }
    }
}

}  // namespace

void resampleBitmap(const Bitmap& s, Bitmap& d) {
    const int sw = s.width(), sh = s.height(), dw = d.width(), dh = d.height();
    // An empty destination means nothing to fill; an empty source has nothing to read.
    if (d.empty() || s.empty()) {
        return;
    }
    // A single column or row has no neighbour to blend with, so the bilinear path is not used.
    if (sw <= 1 || sh <= 1) {
        stretchCopy(s, d);
        return;
    }
    if (sw == dw && sh == dh) {
        d = s;
        return;
    }
    // Maps the destination width onto the source's last column, e.g. sw = 3, dw = 5 gives 2 *
    // 65536 / 5 = 26214. Destination columns then start at fx = 0, 26214, 52428, 78642 and 104856,
    // which gives x0 = 0, 0, 0, 1, 1 and g = 0, 26214, 52428, 13106, 39320.
    const long long xstep = mulDivRound(sw - 1, 65536, dw);
    const long long ystep = mulDivRound(sh - 1, 65536, dh);
    // The source columns and fraction of every destination column are the same on every row.
    struct Column {
        int x0, x1;
        long long g;
    };
    std::vector<Column> columns(static_cast<std::size_t>(dw));
    long long fx = 0;
    for (Column& col : columns) {
        // The rounded step can carry the last pixels onto the source's last column; the right
        // neighbour then stays inside the row.
        col.x0 = std::min(static_cast<int>(fx >> 16), sw - 1);
        col.x1 = std::min(col.x0 + 1, sw - 1);
        col.g = fx & 0xFFFF;
        fx += xstep;
    }
    long long fy = 0;
    for (int y = 0; y < dh; ++y) {
        int y0 = std::min(static_cast<int>(fy >> 16), sh - 1);
        const uint8_t* rowA = s.row(y0);
        // The last source row has no row below it, so it is blended with itself.
        const uint8_t* rowB = s.row(y0 < sh - 1 ? y0 + 1 : y0);
        const long long f = fy & 0xFFFF;
        const long long wA = 65536 - f;
        const long long wB = f + 1;
        uint8_t* out = d.row(y);
        for (const Column& col : columns) {
            // Both products are non-negative: rounding is a plain add and shift.
            const long long a = (col.g * wA + 32768) >> 16;
            const long long b = (col.g * wB + 32768) >> 16;
            const uint8_t* a0 = rowA + 3 * col.x0;
            const uint8_t* a1 = rowA + 3 * col.x1;
            const uint8_t* b0 = rowB + 3 * col.x0;
            const uint8_t* b1 = rowB + 3 * col.x1;
            for (int c = 0; c < 3; ++c) {
                // The narrowing to a byte keeps only the low 8 bits, so the sum is capped at 255
                // first.
                long long v = a0[c] * (wA - a) + a1[c] * a + b0[c] * (wB - b) + b1[c] * b;
                out[c] = static_cast<uint8_t>(std::min<long long>(v >> 16, 255));
            }
            out += 3;
        }
        fy += ystep;
    }
}

}  // namespace brisk
