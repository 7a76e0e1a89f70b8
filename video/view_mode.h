#pragma once

namespace brisk {

struct AppContext;
class TForm1;
class VideoView;

// Shows the panel and button bar of the current view mode and sizes the window.
void applyViewMode(AppContext& ctx);
// The same through a given view, for start-up before the windows' view is installed.
void applyViewMode(AppContext& ctx, VideoView& view);

// TRANSITIONAL: for callers that still hold the main window; it goes once those callers use
// their views.
inline void applyViewMode(AppContext& ctx, TForm1&) {
    applyViewMode(ctx);
}

}  // namespace brisk
