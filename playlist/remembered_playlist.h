#pragma once

#include "platform/files.h"

namespace brisk {

struct AppContext;

// bin/save/pl.txt, filled in with the playlist model.
void loadRememberedPlaylist(AppContext& ctx);
FileError saveRememberedPlaylist(AppContext& ctx);

}  // namespace brisk
