#pragma once

#include <map>
#include <string>

#include "skin/skin_metrics.h"

namespace brisk {

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    friend bool operator==(const Box&, const Box&) = default;
};

// Where the main window's controls go for a window of the given size, by control name.
// Sizes of the controls come in by name too; a missing size counts as 0 x 0. The lower area of
// the view mode (0 playlist, 1 library, 2 video, 3 guide) gets its bar and its list or house.
std::map<std::string, Box> layoutMainWindow(int width, int height,
                                            const std::map<std::string, PixelSize>& sizes,
                                            int viewMode);

// Left edge of the time label: near the seek bar's right end, moved left when the text is
// wider than the room there, so that it ends with the bar instead of running off the window.
int progressLabelLeft(const Box& seek, int labelWidth);

// The time label, sized to its text, placed by the seek bar; the status label, on the same row,
// ends a little before it.
struct StatusRow {
    Box time;
    Box status;
};
StatusRow statusRow(const Box& seek, Box time, Box status);

// The title label's place for a label of the given width.
Box titleLabelBox(int windowWidth, PixelSize label);

}  // namespace brisk
