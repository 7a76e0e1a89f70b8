/*
 * Checks pure playback rules: engine command and message texts, debouncing, the window size while
 * playing, playlist wrap-around, the action chosen when a player instance ends, and fitting video
 * into an area. Each rule is a plain function, so the tests only compare outputs for fixed inputs.
 */
#include <gtest/gtest.h>

#include "engine/playback_rules.h"
#include "video/video_layout.h"

namespace brisk {
namespace {

TEST(PlaybackRules, CommandTexts) {
    // Values on the 0 to 1000 scale are divided by 10 with truncation: 459 gives 45, and 7 gives
    // 0%.
    EXPECT_EQ(volumeCommand(750), "volume 75 1");
    EXPECT_EQ(volumeCommand(1000), "volume 100 1");
    EXPECT_EQ(seekCommand(459), "seek 45 1");
    EXPECT_EQ(volumeMessage(7), "[Volume 0%]");
    EXPECT_EQ(seekMessage(1000), "[Seek 100%]");
    // The undo text negates the old value and the apply text signs the new one, here 450 / 10 =
    // 45.
    auto [undo, apply] = colourCommands("hue", 30, 450 / 10);
    EXPECT_EQ(undo, "hue -30");
    EXPECT_EQ(apply, "hue +45");
}

TEST(PlaybackRules, DebounceDropsRequestsWithinTheInterval) {
    // A request passes only when strictly more than the interval has gone by: 12000 - 10000 = 2000
    // is not more than 2000.
    EXPECT_FALSE(debounceElapsed(12000, 10000, 2000));
    EXPECT_TRUE(debounceElapsed(12001, 10000, 2000));
    EXPECT_FALSE(debounceElapsed(10499, 10000, 500));
}

TEST(PlaybackRules, WindowSizeWhilePlaying) {
    struct Case {
        bool resize;
        int w, h, sw, sh;
        WindowSize want;
    };
    // With resize, 10 is added to the width and 130 to the height, the result is capped at the
    // screen, and then it is raised to at least 480 by 160. So 640x480 gives 650x610, and 320x200
    // gives 330x330, then 480x330. Without resize the size is 480x400 whatever the video.
    const Case cases[] = {
        {false, 1920, 1080, 1280, 1024, {480, 400}},
        {true, 320, 200, 1280, 1024, {480, 330}},
        {true, 640, 480, 1280, 1024, {650, 610}},
        {true, 1920, 1080, 1280, 1024, {1280, 1024}},  // screen limits
        {true, 16, 16, 1280, 1024, {480, 160}},        // minimums after the limits
        {true, 640, 480, 300, 100, {480, 160}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(playingWindowSize(c.resize, c.w, c.h, c.sw, c.sh), c.want)
            << c.w << "x" << c.h << " resize " << c.resize;
    }
}

TEST(PlaybackRules, NextAndPreviousWrapAround) {
    // The second argument is the highest index, so stepping past it returns 0 and stepping back
    // from 0 returns it.
    EXPECT_EQ(nextIndex(0, 2), 1);
    EXPECT_EQ(nextIndex(2, 2), 0);
    EXPECT_EQ(previousIndex(0, 2), 2);
    EXPECT_EQ(previousIndex(2, 2), 1);
}

TEST(PlaybackRules, EndOfInstance) {
    struct Case {
        const char* name;
        EndFlags flags;
        EndAction want;
    };
    // EndFlags are given by position, and each case's name states the situation its combination
    // stands for.
    const Case cases[] = {
        {"restart in charge", {true, true, false, false, 0, 3}, EndAction::RestartInCharge},
        {"stopped before it began", {false, false, true, true, 0, 3}, EndAction::StayIdle},
        {"could not play",
         {false, false, false, false, 0, 3, 1},
         EndAction::ReportUnplayableAndSkip},
        {"could not play the last",
         {false, false, false, false, 3, 3, 1},
         EndAction::ReportUnplayable},
        {"could not play the last, repeat",
         {false, false, false, true, 3, 3, 2},
         EndAction::ReportUnplayableAndSkip},
        {"a whole pass failed", {false, false, false, true, 1, 3, 4}, EndAction::ReportUnplayable},
        {"one entry failed", {false, false, false, true, 0, 0, 1}, EndAction::ReportUnplayable},
        {"last without repeat", {false, true, false, false, 3, 3}, EndAction::StayIdle},
        {"stopped on purpose", {false, true, true, false, 1, 3}, EndAction::ClearPurposeAndStay},
        {"end of media", {false, true, false, false, 1, 3}, EndAction::PlayNext},
        {"last with repeat", {false, true, false, true, 3, 3}, EndAction::PlayNext},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(endOfInstance(c.flags), c.want) << c.name;
    }
}

TEST(VideoLayout, FitsWithoutEnlarging) {
    // A video that fits keeps its size and is centred: (470 - 320) / 2 = 75 and (270 - 240) / 2 =
    // 15. Shrinking truncates: 1920 * 400 / 1080 = 711.1 gives 711, and (800 - 711) / 2 = 44.5
    // gives 44.
    EXPECT_EQ(fitVideo(470, 270, 320, 240), (Rect{75, 15, 320, 240}));
    // 1920x1080 in a 400 high area keeps 16:9, centred.
    EXPECT_EQ(fitVideo(800, 400, 1920, 1080), (Rect{44, 0, 711, 400}));
    // 1080 * 300 / 1920 = 168.75 gives 168, centred at (400 - 168) / 2 = 116.
    EXPECT_EQ(fitVideo(300, 400, 1920, 1080), (Rect{0, 116, 300, 168}));
    // A zero-sized video fills the whole area.
    EXPECT_EQ(fitVideo(100, 100, 0, 0), (Rect{0, 0, 100, 100}));
}

}  // namespace
}  // namespace brisk
