#include "playlist/remembered_playlist.h"

#include "app/context.h"

namespace brisk {

void loadRememberedPlaylist(AppContext&) {}
FileError saveRememberedPlaylist(AppContext&) {
    return std::nullopt;
}

}  // namespace brisk
