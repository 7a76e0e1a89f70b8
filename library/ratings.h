#pragma once

#include <string>

namespace brisk {

struct AppContext;

// Rating 0..5 of a file from ratings.dat (filled in with ratings and per-file memory).
int ratingOf(const AppContext& ctx, const std::string& path);

}  // namespace brisk
