/*
 * Maps a pointer x on the star picture to a percentage, then to the stars shown on hover or given
 * on a press.
 */
#include "library/rate_stars.h"

#include <cmath>

namespace brisk {

int starPercent(int x, int width) {
    if (width <= 0) {
        return 0;
    }
    return static_cast<int>(std::lround(static_cast<double>(x) * 100.0 / width));
}

int previewStars(int percent) {
    if (percent > 100) {
        return 0;
    }
    if (percent <= 20) {
        return 1;
    }
    // For example, 41 gives (41 - 1) / 20 + 1 = 3 stars.
    return (percent - 1) / 20 + 1;
}

int pressedStars(int percent) {
    return percent > 100 ? 5 : previewStars(percent);
}

}  // namespace brisk
