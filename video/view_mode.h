#pragma once

namespace brisk {

struct AppContext;
class VideoView;

// Shows the panel and button bar of the current view mode and sizes the window.
void applyViewMode(AppContext& ctx);
// The same through a given view, for start-up before the windows' view is installed.
void applyViewMode(AppContext& ctx, VideoView& view);

}  // namespace brisk
