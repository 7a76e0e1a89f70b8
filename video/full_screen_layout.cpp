/*
 * Computes the full-screen bar's positions from the area size and widths alone.
 */
#include "video/full_screen_layout.h"

namespace brisk {

FullScreenBar layoutFullScreenBar(int areaWidth, int areaHeight, const std::array<int, 7>& w,
                                  int seekWidth) {
    FullScreenBar bar;
    int total = 50;
    for (int width : w) {
        total += width;
    }
    auto& x = bar.buttonLefts;
    // Centres the buttons plus 50 pixels of gaps, then shifts them 40 right. For example, an area
    // 1000 wide with seven 30-pixel buttons gives a total of 260 and x[0] = 500 - 130 + 40 = 410.
    x[0] = areaWidth / 2 - total / 2 + 40;
    x[1] = x[0] + w[0] + 25;
    x[2] = x[1] + w[1];
    x[3] = x[2];  // pause lies over play
    x[4] = x[3] + w[3];
    x[5] = x[4] + w[4];
    x[6] = x[5] + w[5] + 25;
    bar.seekLeft = x[0] - seekWidth - 15;
    bar.volumeLeft = x[6] + 30;
    bar.slidersTop = areaHeight - 60;
    bar.buttonsTop = areaHeight - 80;
    return bar;
}

}  // namespace brisk
