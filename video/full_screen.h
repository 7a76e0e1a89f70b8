#pragma once

namespace brisk {

struct AppContext;

bool isFullScreen(const AppContext& ctx);
// Full screen on or off: the window one pixel larger than the screen on every side, topmost,
// square, the pointer hidden; back to the view mode's size, never topmost.
void toggleFullScreen(AppContext& ctx);
void leaveFullScreen(AppContext& ctx);
// Places the control bar, shows or hides it with its timer, and fits the video.
void refreshFullScreenLayout(AppContext& ctx);
// Mouse activity over the black area or the still picture, or on the bar's sliders.
void wakeFullScreenControls(AppContext& ctx);
// Mouse movement over the engine's surface: the first two after a rest are ignored.
void videoSurfaceMoved(AppContext& ctx);
// Timerf: the bar hides on the sixth tick.
void fullScreenBarTick(AppContext& ctx);
// Pausing or resuming starts the count of ignored moves afresh.
void resetIgnoredMoves(AppContext& ctx);

}  // namespace brisk
