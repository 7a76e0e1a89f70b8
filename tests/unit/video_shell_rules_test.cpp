/*
 * Checks two rules with no windows involved. The first maps keys to actions: with Alt, only Return
 * and Enter give full screen, and any other key gives nothing. The second places the full-screen
 * bar's seven buttons and two sliders for a given window size.
 */
#include <gtest/gtest.h>

#include <Qt>

#include "app/key_map.h"
#include "video/full_screen_layout.h"

namespace brisk {
namespace {

TEST(KeyMap, OnlyAltCountsAndWithItOnlyEnter) {
    const struct {
        int key;
        bool alt;
        KeyAction action;
    } cases[] = {
        {Qt::Key_Return, true, KeyAction::FullScreen},
        {Qt::Key_Enter, true, KeyAction::FullScreen},
        {Qt::Key_Space, true, KeyAction::None},
        {Qt::Key_Left, true, KeyAction::None},
        {Qt::Key_Return, false, KeyAction::PlayOrPause},
        {Qt::Key_Escape, false, KeyAction::LeaveFullScreenOrStop},
        {Qt::Key_Space, false, KeyAction::TogglePlaylistView},
        {Qt::Key_Left, false, KeyAction::SeekBack},
        {Qt::Key_Up, false, KeyAction::Previous},
        {Qt::Key_Right, false, KeyAction::SeekForward},
        {Qt::Key_Down, false, KeyAction::Next},
        {Qt::Key_Delete, false, KeyAction::RemoveSelected},
        {Qt::Key_M, false, KeyAction::MediaInfo},
        {Qt::Key_S, false, KeyAction::SnapshotOptions},
        {Qt::Key_A, false, KeyAction::None},
        {Qt::Key_Shift, false, KeyAction::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keyAction(c.key, c.alt), c.action) << c.key << " alt " << c.alt;
    }
}

TEST(FullScreenBar, ButtonsCentredWithGapsAndSlidersBesideThem) {
    const std::array<int, 7> widths{36, 36, 44, 44, 36, 36, 36};
    FullScreenBar bar = layoutFullScreenBar(1282, 1026, widths, 300);
    // The seven buttons take 268, plus two gaps of 25: 318 in all. Centred on 641, the first
    // button's edge is 641 - 159 + 40 = 522.
    const int total = 36 * 5 + 44 * 2 + 50;
    EXPECT_EQ(bar.buttonLefts[0], 641 - total / 2 + 40);
    EXPECT_EQ(bar.buttonLefts[1], bar.buttonLefts[0] + 36 + 25);
    EXPECT_EQ(bar.buttonLefts[3], bar.buttonLefts[2]);  // pause over play
    EXPECT_EQ(bar.buttonLefts[4], bar.buttonLefts[3] + 44);
    EXPECT_EQ(bar.buttonLefts[6], bar.buttonLefts[5] + 36 + 25);
    // The seek slider ends 15 left of the first button. The volume slider starts 30 right of the
    // last button's left edge.
    EXPECT_EQ(bar.seekLeft, bar.buttonLefts[0] - 300 - 15);
    EXPECT_EQ(bar.volumeLeft, bar.buttonLefts[6] + 30);
    // The buttons sit 80 above the bottom and the sliders 60.
    EXPECT_EQ(bar.buttonsTop, 1026 - 80);
    EXPECT_EQ(bar.slidersTop, 1026 - 60);
}

}  // namespace
}  // namespace brisk
