/*
 * Checks that cutButtonStrip splits a strip bitmap into normal, hover and pressed frames, each a
 * quarter of the strip's height taken from the top, and gives three empty images when the strip
 * has fewer than four rows.
 */
#include <gtest/gtest.h>

#include "skin/button_strip.h"

namespace brisk {
namespace {

// Each row holds its own number in every byte.
Bitmap numberedRows(int width, int height) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width * 3; ++x) {
            b.row(y)[x] = static_cast<uint8_t>(y);
        }
    }
    return b;
}

TEST(ButtonStrip, FramesAreQuartersAndLeftoverRowsAreIgnored) {
    for (int height : {100, 103}) {
        ButtonFrames f = cutButtonStrip(numberedRows(33, height));
        const Bitmap* frames[] = {&f.normal, &f.hover, &f.pressed};
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(frames[i]->width(), 33) << height;
            ASSERT_EQ(frames[i]->height(), 25) << height;
            // Height 103 gives 103 / 4 = 25 rows per frame, so frame i starts at strip row 25 × i
            // and the three leftover rows go unused; byte 98 is the last of the 33 × 3 bytes in a
            // row.
            EXPECT_EQ(frames[i]->row(0)[0], 25 * i) << height;
            EXPECT_EQ(frames[i]->row(24)[98], 25 * i + 24) << height;
        }
    }
}

TEST(ButtonStrip, StripOfFewerThanFourRowsGivesEmptyImages) {
    for (int height : {0, 1, 3}) {
        ButtonFrames f = cutButtonStrip(numberedRows(10, height));
        EXPECT_TRUE(f.normal.empty() && f.hover.empty() && f.pressed.empty()) << height;
    }
    ButtonFrames four = cutButtonStrip(numberedRows(10, 4));
    EXPECT_EQ(four.pressed.height(), 1);
    EXPECT_EQ(four.pressed.row(0)[0], 2);
}

}  // namespace
}  // namespace brisk
