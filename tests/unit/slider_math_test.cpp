/*
 * Checks the slider arithmetic: pointer positions turned into values from 0 to 1000 with halves
 * rounded to even, the four rectangles of a fill slider, thumb offsets, and the two-pixel bookmark
 * mark.
 */
#include <gtest/gtest.h>

#include "skin/slider_math.h"

namespace brisk {
namespace {

TEST(SliderMath, ValuesFromThePointerRoundHalvesToEven) {
    struct Case {
        double p, length;
        int want;
    };
    // Each value is p / length * 1000, held within 0..1000. For example, 40/81 gives 493.8, which
    // becomes 494, and 228.5/457 gives exactly 500. A length of 0 gives 0.
    const Case cases[] = {
        {0, 457, 0},       {457, 457, 1000}, {-5, 457, 0},
        {600, 457, 1000},  {1, 2000, 0},  // 0.5 goes to 0
        {3, 2000, 2},                     // 1.5 goes to 2
        {5, 2000, 2},                     // 2.5 goes to 2
        {228.5, 457, 500}, {40, 81, 494},    {0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sliderValueFromPointer(c.p, c.length), c.want) << c.p << "/" << c.length;
    }
    EXPECT_EQ(nearestEven(-2.5), -2);
    EXPECT_EQ(nearestEven(3.5), 4);
}

TEST(SliderMath, FillSliderPiecesAndThumbs) {
    // 457 wide, caps of 5 and 6, value 500: the filled part ends at 5 + 223.
    FillSliderRects r = fillSliderRects(457, 5, 14, 6, 14, 14, 14, 500);
    EXPECT_EQ(r.left, (SliderRect{0, 0, 5, 14}));
    EXPECT_EQ(r.right, (SliderRect{451, 0, 457, 14}));
    EXPECT_EQ(r.filled, (SliderRect{5, 0, 228, 14}));  // 446 * 0.5 = 223
    EXPECT_EQ(r.rest, (SliderRect{224, 0, 451, 14}));  // starts at offset + 1
    // The thumb travels 81 - 11 = 70, so 1000 puts it at 70. With width 10 the travel is 71, half
    // of which is 35.5, rounded to 36.
    EXPECT_EQ(thumbOffset(81, 11, 1000), 70);
    EXPECT_EQ(thumbOffset(81, 11, 0), 0);
    EXPECT_EQ(thumbOffset(81, 10, 500), 36);  // 35.5 goes to 36
}

TEST(SliderMath, BookmarkMarkUsesTheWholeControlWidth) {
    // 500/1000 of 457 is 228.5, which rounds to even 228, and the mark spans one pixel either
    // side. At 0 it starts at -1, left of the control.
    EXPECT_EQ(bookmarkMark(500, 457, 14), (SliderRect{227, 0, 229, 14}));  // 228.5 -> 228
    EXPECT_EQ(bookmarkMark(0, 457, 14), (SliderRect{-1, 0, 1, 14}));
    EXPECT_EQ(bookmarkMark(1000, 457, 14), (SliderRect{456, 0, 458, 14}));
}

}  // namespace
}  // namespace brisk
