#pragma once

namespace brisk {

struct AppContext;

// Reads the media library from bin/library/ (filled in with the library).
void loadMediaLibrary(AppContext& ctx);

}  // namespace brisk
