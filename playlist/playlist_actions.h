#pragma once

namespace brisk {

struct AppContext;
struct Windows;

// Connects the playlist view of the main window and the playlist editor to their operations.
void wirePlaylistViews(AppContext& ctx);

// What a row's icons open, for playlist entry `index`.
void openRateWindow(AppContext& ctx, int index);
void showMediaInformation(AppContext& ctx, int index);
void copyToMediaLibrary(AppContext& ctx, int index);

}  // namespace brisk
