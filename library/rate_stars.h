#pragma once

namespace brisk {

// Where the pointer is on the star picture, as a percentage of its width, rounded; 0 for a
// picture without width.
int starPercent(int x, int width);
// Stars shown while the pointer moves at that percentage: 1 up to 20, 2 up to 40, ... 5 up to
// 100; 0 (show nothing new) past 100.
int previewStars(int percent);
// Stars a press at that percentage gives: as the preview, with 5 past 100.
int pressedStars(int percent);

}  // namespace brisk
