#pragma once

namespace brisk {

struct AppContext;

// Rebuilds the library from bin/library/: one item per file, sorted by name, each queued for
// scanning; the first becomes current. Unfinished copies of an earlier run are removed.
void loadMediaLibrary(AppContext& ctx);

}  // namespace brisk
