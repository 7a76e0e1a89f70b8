/*
 * Integer slider geometry: values 0..1000 from pointer positions, and thumb, fill and bookmark
 * positions from values, rounded halves to even.
 */
#include "skin/slider_math.h"

#include <algorithm>
#include <cmath>

namespace brisk {

int nearestEven(double v) {
    double r = std::round(v);
    // std::round takes halves away from zero; a half goes to the even neighbour instead.
    if (std::fabs(v - std::trunc(v)) == 0.5) {
        r = 2.0 * std::round(v / 2.0);
    }
    return static_cast<int>(r);
}

int sliderValueFromPointer(double p, double length) {
    if (length <= 0) {
        return 0;
    }
    return std::clamp(nearestEven(p / length * 1000.0), 0, 1000);
}

FillSliderRects fillSliderRects(int width, int aw, int ah, int bw, int bh, int ch, int dh,
                                int value) {
    // e.g. width 210, caps 5 wide each and value 500 give a fill of 100.
    int offset = nearestEven(static_cast<double>(width - aw - bw) * value / 1000.0);
    return {{0, 0, aw, ah},
            {width - bw, 0, width, bh},
            {aw, 0, aw + offset, dh},
            {offset + 1, 0, width - bw, ch}};
}

int thumbOffset(int length, int thumbLength, int value) {
    return nearestEven(static_cast<double>(length - thumbLength) * value / 1000.0);
}

// e.g. position 500 on a 300-wide control gives x 150 and black columns 149 and 150.
SliderRect bookmarkMark(int position, int controlWidth, int height) {
    int x = nearestEven(static_cast<double>(position) * controlWidth / 1000.0);
    return {x - 1, 0, x + 1, height};
}

}  // namespace brisk
