#include "video/equalizer.h"

#include <gtest/gtest.h>

#include <string>

namespace brisk {
namespace {

TEST(Equalizer, LinkedBandsFollowTheDraggedOne) {
    struct Case {
        const char* name;
        EqualizerBands before;  // the dragged band already at its new place
        int dragged;
        EqualizerBands after;
    };
    const Case cases[] = {
        // Band 0 moves only 5 % of the way toward band 1.
        {"band 1 up",
         {0, 1000, 0, 0, 0, 0, 0, 0, 0, 0},
         1,
         {50, 1000, 800, 700, 600, 500, 400, 300, 200, 100}},
        // The band left of the dragged one overshoots; halves round to even (562.5, 537.5).
        {"band 3 overshoot",
         {500, 500, 500, 600, 500, 500, 500, 500, 500, 500},
         3,
         {550, 600, 650, 600, 575, 562, 550, 538, 525, 512}},
        {"first band",
         {1000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         0,
         {1000, 818, 727, 636, 545, 455, 364, 273, 182, 91}},
        // 1125 for band 8 is limited to the bottom.
        {"last band clamps",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 1000},
         9,
         {125, 250, 375, 500, 625, 750, 875, 1000, 1000, 1000}},
        {"no band dragged", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, -1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spreadLinkedBands(c.before, c.dragged), c.after) << c.name;
    }
}

TEST(Equalizer, PresetsLeaveDashedBandsAlone) {
    const EqualizerBands mine{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    struct Case {
        std::string caption;
        EqualizerBands after;
    };
    const Case cases[] = {
        {"Classical", {10, 20, 30, 40, 50, 60, 650, 650, 650, 750}},
        {"Club", {10, 20, 400, 300, 200, 200, 300, 400, 90, 100}},
        {"[Default]", {500, 500, 500, 500, 500, 500, 500, 500, 500, 500}},
        // Bass drawn high: the low bands sit near the top of their sliders.
        {"Full Bass", {200, 200, 300, 400, 500, 600, 700, 800, 800, 800}},
    };
    for (const Case& c : cases) {
        const EqualizerPreset* found = nullptr;
        for (const EqualizerPreset& p : equalizerPresets()) {
            if (c.caption == p.caption) {
                found = &p;
            }
        }
        ASSERT_NE(found, nullptr) << c.caption;
        EXPECT_EQ(applyPreset(mine, found->bands), c.after) << c.caption;
    }
    EXPECT_EQ(equalizerPresets().size(), 18u);
    EXPECT_STREQ(equalizerPresets().back().caption, "Techo");
}

}  // namespace
}  // namespace brisk
