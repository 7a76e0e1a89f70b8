#pragma once

namespace brisk {

struct AppContext;

// Bookmarks, volume, equalizer and colours remembered per file (filled in with fd.dat).
void savePerFileMemory(AppContext& ctx);
void applyPerFileMemory(AppContext& ctx);

}  // namespace brisk
