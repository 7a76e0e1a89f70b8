#pragma once

#include "platform/files.h"

namespace brisk {

struct AppContext;
struct Windows;

// bin/save/pl.txt: read once per run while "Remember Playlist" is checked; nothing plays.
void loadRememberedPlaylist(AppContext& ctx, Windows& windows);
FileError saveRememberedPlaylist(AppContext& ctx);

}  // namespace brisk
