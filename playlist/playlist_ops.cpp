/*
 * Controllers that change the playlist table in the app context and keep the playlist view in step
 * with it. Adding appends to the table and queues the new entry for the scanner. Removing tells
 * the scanner first, removes the entry, stops the engine when the playing current entry went, and
 * takes that one row out of the view. Clearing and sorting change the table as a whole and then
 * redraw every row through refreshPlaylistRows. Importing passes a debounce on ctx.lastImportTick,
 * may clear the list, appends the chosen files, plays the first new one and shows the editor and
 * the playlist view.
 */
#include "playlist/playlist_ops.h"

#include "context/context.h"
#include "engine/playback.h"
#include "engine/playback_rules.h"
#include "engine/scanner.h"
#include "platform/system.h"
#include "playlist/playlist_model.h"
#include "playlist/playlist_zones.h"
#include "skin/button_engine.h"

namespace brisk {

namespace {

// Only importChosenFiles stamps ctx.lastImportTick, so a cancelled dialog does not start this
// window.
constexpr int kImportDebounceMs = 2000;

// Entries 84 and 85 of the language file. Slots 7 and 8 also receive them, but the media
// information captions overwrite those.
constexpr std::size_t kEditorTitleSlot = 24;
constexpr std::size_t kEditorItemsSlot = 25;

constexpr const char* kImportTitle = "Import Files";
// Qt file-dialog filter syntax: each group is "description (patterns)", and groups are separated
// by ";;".
constexpr const char* kImportFilter =
    "All Media files (*.mp3 *.wma *.wav *.mid *.midi *.mp1 *.mp2 *.ac3 *.m4a *.ogg *.flac "
    "*.avi *.mpg *.mpeg *.mpe *.divx *.vob *.wmv *.mov *.ogm *.3gp *.mpv *.mp4 *.m4v *.mkv "
    "*.asf *.flv *.m1v *.m2v *.bmp *.jpg *.gif *.png);;"
    "Audio files (*.mp3 *.wma *.wav *.mid *.midi *.mp1 *.mp2 *.ac3 *.m4a *.ogg *.flac);;"
    "Video files (*.avi *.mpg *.mpeg *.mpe *.divx *.vob *.wmv *.mov *.ogm *.3gp *.mpv *.mp4 "
    "*.m4v *.mkv *.asf *.flv *.m1v *.m2v);;"
    "Pictures (*.bmp *.jpg *.gif *.png);;"
    "All files(*.*) (*)";

// A row of the playlist: the file name, with the length and rating for drawing.
PlaylistRow rowOf(const StreamInfob& entry) {
    return PlaylistRow{entry.path, fileNameOf(entry.path), entry.lengthText,
                       static_cast<int>(entry.rating)};
}

// One row per entry in table order, so row i always stands for entry i; showRow and removeRow rely
// on that index.
std::vector<PlaylistRow> rowsOf(const PlaylistTable& t) {
    std::vector<PlaylistRow> rows;
    rows.reserve(t.entries.size());
    for (const BTPlaylist& entry : t.entries) {
        rows.push_back(rowOf(entry));
    }
    return rows;
}

}  // namespace

// An empty path is ignored. A duplicate is not queued, because addEntry returns false for it. A
// new entry is always the last one, so its index is size - 1.
void playlistAdd(AppContext& ctx, const std::string& path) {
    if (path.empty()) {
        return;
    }
    if (addEntry(ctx.playlist, path)) {
        queueForScan(ctx, static_cast<int>(ctx.playlist.entries.size()) - 1, ScanKind::Playlist);
    }
}

void playlistRemove(AppContext& ctx, int index) {
    PlaylistTable& t = ctx.playlist;
    if (index < 0 || index >= static_cast<int>(t.entries.size())) {
        return;
    }
    // The scanner is told before removeEntry runs, because afterwards entries[index] is the entry
    // that moved down into this slot.
    noteScanRemoval(ctx, t.entries[static_cast<std::size_t>(index)].path, ScanKind::Playlist);
    RemoveOutcome outcome = removeEntry(t, index);
    if (outcome.wasCurrent && ctx.playback.playing) {
        // The stop is marked as requested before stopEngine runs.
        ctx.settings.stopOnPurpose = true;
        stopEngine(ctx);
    }
    // Only the one row is taken out; the view's later rows shift down just as the entries did.
    ctx.playlistView->removeRow(index);
}

void playlistClear(AppContext& ctx) {
    if (ctx.playback.playing) {
        stopEngine(ctx);
    }
    // Queued entries of the old list are not scanned; a result of the running scan finds no
    // entry with its path and is dropped.
    ctx.scanner.queue.dropWaiting(ScanKind::Playlist);
    clearEntries(ctx.playlist);
    refreshPlaylistRows(ctx);
}

void playlistSort(AppContext& ctx, int kind) {
    // The current and key indexes stay as numbers, so after a sort they name whichever entries now
    // sit at those positions.
    sortEntries(ctx.playlist, kind);
    refreshPlaylistRows(ctx);
}

void refreshPlaylistRows(AppContext& ctx) {
    ctx.playlistView->showRows(rowsOf(ctx.playlist));
}

void refreshPlaylistRow(AppContext& ctx, int index) {
    if (index < 0 || index >= static_cast<int>(ctx.playlist.entries.size())) {
        return;
    }
    ctx.playlistView->showRow(index, rowOf(ctx.playlist.entries[static_cast<std::size_t>(index)]));
}

// The rows are built once and the same vector feeds both the editor and the main view. For
// example, with three entries and empty message slots the caption is "Playlist - [3] Items".
void refreshWithEditor(AppContext& ctx) {
    std::vector<PlaylistRow> rows = rowsOf(ctx.playlist);
    ctx.playlistView->showEditor(
        rows, playlistEditorCaption(ctx.messages[kEditorTitleSlot], static_cast<int>(rows.size()),
                                    ctx.messages[kEditorItemsSlot]));
    ctx.playlistView->showRows(rows);
}

void importFiles(AppContext& ctx) {
    if (!debounceElapsed(tickCount(), ctx.lastImportTick, kImportDebounceMs)) {
        return;
    }
    std::vector<std::string> paths = ctx.playlistView->chooseFiles(kImportTitle, kImportFilter);
    if (!paths.empty()) {
        importChosenFiles(ctx, paths);
    }
}

void importChosenFiles(AppContext& ctx, const std::vector<std::string>& paths) {
    ctx.lastImportTick = tickCount();
    if (ctx.playlistView->clearsPlaylistOnOpen()) {
        playlistClear(ctx);
    }
    // first is the size after any clear, so it is the index of the first newly added entry. For
    // example, with 4 entries and 3 chosen paths of which one is already listed, entries 4 and 5
    // are added and entry 4 plays. If every path was empty or a duplicate, nothing plays.
    int first = static_cast<int>(ctx.playlist.entries.size());
    for (const std::string& p : paths) {
        playlistAdd(ctx, p);
    }
    if (static_cast<int>(ctx.playlist.entries.size()) > first) {
        ctx.playlist.keyIndex = first;
        playIndex(ctx, first);
    }
    refreshWithEditor(ctx);
    // The toggle runs only when the playlist view is not already shown, since toggling the shown
    // view would collapse it.
    if (ctx.viewMode != ViewPlaylist) {
        toggleView(ctx, ViewPlaylist);
    }
}

void toggleView(AppContext& ctx, int viewMode) {
    static constexpr int kViewButtons[] = {19, 20, 36, 69};
    // Choosing the mode that is already shown gives ViewNone. Any other mode indexes kViewButtons,
    // so it must be 0 to 3.
    ctx.viewMode = ctx.viewMode == viewMode ? ViewNone : viewMode;
    if (ctx.viewMode == ViewNone) {
        clearGroup(ctx.skin, ctx.skin.viewButtons);
    } else {
        selectInGroup(ctx.skin, ctx.skin.viewButtons, kViewButtons[ctx.viewMode]);
    }
    ctx.playlistView->showViewMode();
}

}  // namespace brisk
