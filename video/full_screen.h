#pragma once

namespace brisk {

struct AppContext;
struct Windows;

// Full screen with its control bar (filled in with full screen).
bool isFullScreen(const AppContext& ctx);
void leaveFullScreen(AppContext& ctx, Windows& windows);
void refreshFullScreenLayout(AppContext& ctx, Windows& windows);
void toggleFullScreen(AppContext& ctx, Windows& windows);

}  // namespace brisk
