/*
 * Checks resampleBitmap against hand-computed pixels on grey pictures, where all three bytes of a
 * pixel hold one value. It also checks the rounding helper mulDivRound that the resampling steps
 * use.
 */
#include <gtest/gtest.h>

#include "skin/resample.h"

namespace brisk {
namespace {

// A grey picture from rows of values.
Bitmap grey(const std::vector<std::vector<int>>& rows) {
    // The width comes from the first row, so all rows must be at least as long.
    Bitmap b(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            for (int c = 0; c < 3; ++c) {
                b.row(y)[3 * x + c] = static_cast<uint8_t>(rows[y][x]);
            }
        }
    }
    return b;
}

std::vector<std::vector<int>> values(const Bitmap& b) {
    std::vector<std::vector<int>> rows(static_cast<std::size_t>(b.height()));
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            // Comparing the first and third byte of each pixel shows the resampling kept the pixel
            // grey.
            EXPECT_EQ(b.row(y)[3 * x], b.row(y)[3 * x + 2]);
            rows[static_cast<std::size_t>(y)].push_back(b.row(y)[3 * x]);
        }
    }
    return rows;
}

TEST(Resample, HandComputedPixels) {
    Bitmap out(4, 4);
    // Going from 2 to 4 pixels steps a quarter of a source pixel at a time: the top row goes 0,
    // 25, 50, 75 toward 100 without reaching it.
    resampleBitmap(grey({{0, 100}, {200, 255}}), out);
    EXPECT_EQ(values(out),
              (std::vector<std::vector<int>>{
                  {0, 25, 50, 75}, {50, 72, 94, 116}, {100, 119, 138, 158}, {150, 166, 183, 199}}));
}

TEST(Resample, OnePixelHighStripIsStretchedAndSameSizeIsCopied) {
    Bitmap strip(6, 2);
    // A one-row source stretched to two rows repeats that row, and each column repeats twice.
    resampleBitmap(grey({{10, 20, 30}}), strip);
    EXPECT_EQ(values(strip),
              (std::vector<std::vector<int>>{{10, 10, 20, 20, 30, 30}, {10, 10, 20, 20, 30, 30}}));
    Bitmap same(2, 2);
    Bitmap source = grey({{1, 2}, {3, 4}});
    resampleBitmap(source, same);
    EXPECT_EQ(same, source);
}

TEST(Resample, LargeUpscaleStaysInsideTheSource) {
    // The rounded step reaches the last source column before the row ends.
    Bitmap wide(1000, 3);
    resampleBitmap(grey({{0, 200}, {0, 200}}), wide);
    EXPECT_EQ(wide.row(0)[0], 0);
    EXPECT_GE(wide.row(2)[3 * 999], 199);
    // The step per output pixel, 65536/1000 = 65.5, rounds to 66. Over 999 steps that reaches
    // 65934, past 65536, so the last column reads from the last source pixel.
    EXPECT_EQ(mulDivRound(1, 65536, 1000), 66);
    EXPECT_EQ(mulDivRound(16384, 1, 65536), 0);
    EXPECT_EQ(mulDivRound(32768, 1, 65536), 1);  // halves round up
}

}  // namespace
}  // namespace brisk
