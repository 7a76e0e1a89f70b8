#include "playlist/current_source.h"

#include "context/context.h"

namespace brisk {

namespace {

// The library in its view, the playlist in its own; in the other views (a video shows its
// picture in the video view) the list the playing item came from.
bool libraryIsSource(const AppContext& ctx) {
    return ctx.viewMode == ViewLibrary ||
           (ctx.viewMode != ViewPlaylist && ctx.library.playingFromLibrary);
}

}  // namespace

int currentSourceLastIndex(const AppContext& ctx) {
    if (libraryIsSource(ctx)) {
        return ctx.library.lastIndex();
    }
    return static_cast<int>(ctx.playlist.entries.size()) - 1;
}

int currentSourceIndex(const AppContext& ctx) {
    return libraryIsSource(ctx) ? ctx.library.current : ctx.playlist.current;
}

void setCurrentSourceIndex(AppContext& ctx, int index) {
    const bool library = libraryIsSource(ctx);
    ctx.library.playingFromLibrary = library;
    if (library) {
        ctx.library.current = index;
    } else {
        ctx.playlist.current = index;
    }
}

std::string currentSourcePath(const AppContext& ctx, int index) {
    if (libraryIsSource(ctx)) {
        if (!ctx.library.valid(index)) {
            return {};
        }
        return ctx.path("bin/library/" +
                        ctx.library.items[static_cast<std::size_t>(index)].info.path);
    }
    if (index < 0 || index >= static_cast<int>(ctx.playlist.entries.size())) {
        return {};
    }
    return ctx.playlist.entries[static_cast<std::size_t>(index)].path;
}

}  // namespace brisk
