#pragma once

namespace brisk {

struct AppContext;
struct Windows;

// Connects the playlist view of the main window and the playlist editor to their operations.
void wirePlaylistViews(AppContext& ctx, Windows& windows);

}  // namespace brisk
