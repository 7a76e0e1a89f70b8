#pragma once

namespace brisk {

// Rounds to the nearest integer, halves to even.
int nearestEven(double v);

// Slider value 0..1000 for a pointer at p along a slider of length L (clamped).
int sliderValueFromPointer(double p, double length);

// Rectangle: left, top, right, bottom; right and bottom exclusive.
struct SliderRect {
    int left, top, right, bottom;
    friend bool operator==(const SliderRect&, const SliderRect&) = default;
};

// A fill slider of width W: left cap a, right cap b, the filled part d up to the value, the
// rest c. Heights are those of each piece.
struct FillSliderRects {
    SliderRect left, right, filled, rest;
};
FillSliderRects fillSliderRects(int width, int aw, int ah, int bw, int bh, int ch, int dh,
                                int value);

// Left edge of a thumb of width tw on a horizontal slider of width W (or top edge on a
// vertical one, with the heights).
int thumbOffset(int length, int thumbLength, int value);

// The black mark of a bookmark at position 0..1000 on a control of the given width.
SliderRect bookmarkMark(int position, int controlWidth, int height);

}  // namespace brisk
