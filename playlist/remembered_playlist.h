#pragma once

#include "platform/files.h"

namespace brisk {

struct AppContext;

// Under the program folder.
inline constexpr const char* kRememberedPlaylistFile = "bin/save/pl.txt";

// bin/save/pl.txt: read once per run while "Remember Playlist" is checked; nothing plays.
void loadRememberedPlaylist(AppContext& ctx);
FileError saveRememberedPlaylist(AppContext& ctx);

}  // namespace brisk
