#pragma once

#include <string>
#include <vector>

namespace brisk {

struct AppContext;
struct Windows;

// Adds the requested files to the playlist in order and refreshes it. When the playlist has no
// current entry, the last entry is played; then it becomes the selected one. Something already
// playing goes on.
void handleOpenRequests(AppContext& ctx, Windows& windows, const std::vector<std::string>& lines);

}  // namespace brisk
