#pragma once

namespace brisk {

struct AppContext;

// Sizes and centres the engine's surface (or the still picture) in the video area, or on the
// screen in full screen. Nothing while no video plays.
void fitVideoSurface(AppContext& ctx);
// Black backdrop with the skin's logo while nothing plays; the fitted surface while it does.
void repaintBackdrop(AppContext& ctx);
// Shows the video view, or collapses it when it is showing.
void toggleVideoView(AppContext& ctx);

}  // namespace brisk
