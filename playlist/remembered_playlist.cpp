/*
 * Restores the playlist from pl.txt at most once per run and writes it back atomically on save.
 */
#include "playlist/remembered_playlist.h"

#include "context/context.h"
#include "playlist/playlist_model.h"
#include "playlist/playlist_ops.h"

namespace brisk {

void loadRememberedPlaylist(AppContext& ctx) {
    if (ctx.playlistRestored || !ctx.playlistView->remembersPlaylist()) {
        return;
    }
    // The flag is set before the read, so a failed read is not retried during this run.
    ctx.playlistRestored = true;
    ReadResult file = readWholeFile(ctx.path(kRememberedPlaylistFile));
    if (file.error) {
        ctx.report(*file.error);
        return;
    }
    std::vector<std::string> paths = rememberedPaths(file.data);
    ctx.playlist.entries.reserve(ctx.playlist.entries.size() + paths.size());
    ctx.playlist.paths.reserve(ctx.playlist.paths.size() + paths.size());
    // Paths go through playlistAdd, so duplicates are dropped and each new entry is queued for
    // scanning.
    for (const std::string& p : paths) {
        playlistAdd(ctx, p);
    }
    if (!paths.empty()) {
        // Both indexes go to 0 whenever the file named any path, even if the playlist already held
        // entries.
        ctx.playlist.current = 0;
        ctx.playlist.keyIndex = 0;
    }
    refreshWithEditor(ctx);
}

FileError saveRememberedPlaylist(AppContext& ctx) {
    return writeFileAtomically(ctx.path(kRememberedPlaylistFile),
                               rememberedPlaylistText(ctx.playlist));
}

}  // namespace brisk
