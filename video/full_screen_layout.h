#pragma once

#include <array>

namespace brisk {

// The full-screen control bar inside the video area: seven buttons (leave, previous, play,
// pause over play, stop, next, mute), the position slider left of them and the volume slider
// over the mute button's right.
struct FullScreenBar {
    std::array<int, 7> buttonLefts{};
    int buttonsTop = 0;
    int seekLeft = 0;
    int volumeLeft = 0;
    int slidersTop = 0;
};

FullScreenBar layoutFullScreenBar(int areaWidth, int areaHeight,
                                  const std::array<int, 7>& buttonWidths, int seekWidth);

}  // namespace brisk
