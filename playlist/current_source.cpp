#include "playlist/current_source.h"

#include "context/context.h"

namespace brisk {

// The library joins here when it is built; until then the playlist is the source.
int currentSourceLastIndex(const AppContext& ctx) {
    return static_cast<int>(ctx.playlist.entries.size()) - 1;
}

int currentSourceIndex(const AppContext& ctx) {
    return ctx.playlist.current;
}

void setCurrentSourceIndex(AppContext& ctx, int index) {
    ctx.playlist.current = index;
}

std::string currentSourcePath(const AppContext& ctx, int index) {
    if (index < 0 || index >= static_cast<int>(ctx.playlist.entries.size())) {
        return {};
    }
    return ctx.playlist.entries[static_cast<std::size_t>(index)].path;
}

}  // namespace brisk
