#include "playlist/playlist_actions.h"

#include <vector>

#include "context/context.h"
#include "engine/playback.h"
#include "library/library_ops.h"
#include "library/ratings.h"
#include "playlist/playlist_model.h"
#include "playlist/playlist_ops.h"
#include "playlist/playlist_zones.h"
#include "skin/button_engine.h"

namespace brisk {

namespace {

constexpr const char* kOpening = "Opening ...";

void actOnZone(AppContext& ctx, int row, PlaylistZone zone) {
    switch (zone) {
        case PlaylistZone::Play:
            playIndex(ctx, row);
            break;
        case PlaylistZone::Rate:
            openRateWindow(ctx, row);
            break;
        case PlaylistZone::Information:
            showMediaInformation(ctx, row);
            break;
        case PlaylistZone::AddToLibrary:
            copyToMediaLibrary(ctx, row);
            if (ctx.viewMode != ViewLibrary) {
                toggleView(ctx, ViewLibrary);
            }
            break;
        case PlaylistZone::Remove:
            playlistRemove(ctx, row);
            break;
        case PlaylistZone::None:
            break;
    }
}

}  // namespace

void onPlaylistRowPressed(AppContext& ctx, int row, int x) {
    if (row >= 0) {
        actOnZone(ctx, row, playlistZoneAt(x));
    }
}

// A second click inside a zone counts as one more click there; elsewhere it plays the row.
void onPlaylistRowDoubleClicked(AppContext& ctx, int row, int x) {
    if (row < 0) {
        return;
    }
    PlaylistZone zone = playlistZoneAt(x);
    if (zone == PlaylistZone::None) {
        playIndex(ctx, row);
    } else {
        actOnZone(ctx, row, zone);
    }
}

void onPlaylistPointerMoved(AppContext& ctx, int row, int x) {
    hoverButton(ctx.skin, -1);
    if (row < 0 || ctx.playlistView->statusText() == kOpening) {
        return;
    }
    int slot = playlistZoneHintSlot(playlistZoneAt(x));
    if (slot >= 0) {
        ctx.playlistView->setStatusText(ctx.messages[static_cast<std::size_t>(slot)]);
    }
}

// Last row first. Rows find their entries by path, so a list changed since the editor's last
// refresh loses no other entry.
void removeEditorRows(AppContext& ctx, bool selected) {
    std::vector<EditorRow> rows = ctx.playlistView->editorRows();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (it->selected == selected) {
            playlistRemove(ctx, entryIndexOf(ctx.playlist, it->path));
        }
    }
    refreshWithEditor(ctx);
}

void clearFromEditor(AppContext& ctx) {
    playlistClear(ctx);
    refreshWithEditor(ctx);
}

// The editor's rows are playlist entries, so it shows the playlist before playing: in the
// library view the play operation acts on the library.
void playEditorEntry(AppContext& ctx, const std::string& path) {
    int index = entryIndexOf(ctx.playlist, path);
    if (index < 0) {
        return;
    }
    if (ctx.viewMode == ViewLibrary) {
        toggleView(ctx, ViewPlaylist);
    }
    playIndex(ctx, index);
}

void openRateWindow(AppContext& ctx, int index) {
    if (auto target = playlistRateTarget(ctx, index)) {
        showRateWindow(ctx, *target);
    }
}

void showMediaInformation(AppContext& ctx, int index) {
    ctx.playlistView->showMediaInformation(index);
}

void copyToMediaLibrary(AppContext& ctx, int index) {
    if (index >= 0 && index < static_cast<int>(ctx.playlist.entries.size())) {
        addToLibrary(ctx, ctx.playlist.entries[static_cast<std::size_t>(index)].path);
    }
}

}  // namespace brisk
