#pragma once

#include <string>

namespace brisk {

struct AppContext;

// The list play, next and previous act on: the media library in its view, else the playlist.
int currentSourceLastIndex(const AppContext& ctx);
int currentSourceIndex(const AppContext& ctx);
void setCurrentSourceIndex(AppContext& ctx, int index);
// Path of an entry, or empty when the index is out of range.
std::string currentSourcePath(const AppContext& ctx, int index);

}  // namespace brisk
