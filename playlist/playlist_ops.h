#pragma once

#include <string>
#include <vector>

namespace brisk {

struct AppContext;

// Appends a file unless it is already listed, and queues it for scanning. Does not refresh.
void playlistAdd(AppContext& ctx, const std::string& path);
// Removes an entry (out of range does nothing); removing the playing entry stops playback.
void playlistRemove(AppContext& ctx, int index);
// Empties the playlist, stopping playback first.
void playlistClear(AppContext& ctx);
// Sorts by one of the seven keys and refreshes the rows.
void playlistSort(AppContext& ctx, int kind);

// Rows of the playlist view from the table, and one row after its entry changed.
void refreshPlaylistRows(AppContext& ctx);
void refreshPlaylistRow(AppContext& ctx, int index);
// The rows, the playlist editor's list and its caption.
void refreshWithEditor(AppContext& ctx);

// The open-files command: within 2 s of the last confirmed import it does nothing; else the
// dialog, then importChosenFiles with what was chosen.
void importFiles(AppContext& ctx);
void importChosenFiles(AppContext& ctx, const std::vector<std::string>& paths);

// Shows or hides a lower view of the main window: the view shown again collapses it.
void toggleView(AppContext& ctx, int viewMode);

}  // namespace brisk
