#pragma once

#include <string>

namespace brisk {

struct AppContext;

// What the playlist's rows do under the pointer: `row` is -1 off the rows, `x` the position
// in the row that picks its zone.
void onPlaylistRowPressed(AppContext& ctx, int row, int x);
void onPlaylistRowDoubleClicked(AppContext& ctx, int row, int x);
void onPlaylistPointerMoved(AppContext& ctx, int row, int x);

// The playlist editor's commands: remove the entries whose rows are (or are not) selected,
// remove all, play the entry a row stands for.
void removeEditorRows(AppContext& ctx, bool selected);
void clearFromEditor(AppContext& ctx);
void playEditorEntry(AppContext& ctx, const std::string& path);

// What a row's icons open, for playlist entry `index`.
void openRateWindow(AppContext& ctx, int index);
void showMediaInformation(AppContext& ctx, int index);
void copyToMediaLibrary(AppContext& ctx, int index);

}  // namespace brisk
