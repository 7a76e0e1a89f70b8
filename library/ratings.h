#pragma once

#include <optional>
#include <string>

#include "library/rate_view.h"

namespace brisk {

struct AppContext;

// Rating 0..5 of a file from ratings.dat, 0 when it has none.
int ratingOf(const AppContext& ctx, const std::string& path);

// The rate window's target for playlist entry `index`, none when there is no such entry.
std::optional<RateTarget> playlistRateTarget(const AppContext& ctx, int index);
// For library item `index` whose file in the library folder is `fileName`.
RateTarget libraryRateTarget(const AppContext& ctx, int index, const std::string& fileName,
                             int rating);

// Opens the rate window for the target, when there are windows.
void showRateWindow(AppContext& ctx, const RateTarget& target);

// Stores the stars (held to 1..5) under the target's path, then gives them to the entry and
// redraws it. The entry is found again by its path: the list may have changed since the window
// opened, and another entry is never rated.
void applyRating(AppContext& ctx, const RateTarget& target, int stars);

}  // namespace brisk
