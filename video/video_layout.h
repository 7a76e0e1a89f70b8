#pragma once

namespace brisk {

struct Rect {
    int x, y, width, height;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Where a picture of native size w x h goes in a container: scaled down to fit, keeping its
// shape, never enlarged; centred.
Rect fitVideo(int containerWidth, int containerHeight, int w, int h);

}  // namespace brisk
