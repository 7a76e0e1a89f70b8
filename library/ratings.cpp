/*
 * Connects ratings.dat to the rate window and to the lists. It builds a RateTarget for a playlist
 * entry or a library item and hands it to the window through ctx.rateView. When stars are chosen,
 * it stores them before it updates the entry in memory. Because the record is written first, a
 * write error is reported and leaves the shown rating unchanged.
 */
#include "library/ratings.h"

#include <algorithm>

#include "context/context.h"
#include "engine/playback_rules.h"
#include "library/library_ops.h"
#include "library/rating_records.h"
#include "playlist/playlist_model.h"
#include "playlist/playlist_ops.h"

namespace brisk {

int ratingOf(const AppContext& ctx, const std::string& path) {
    return lookupRating(ctx.ratings, path);
}

std::optional<RateTarget> playlistRateTarget(const AppContext& ctx, int index) {
    const auto& entries = ctx.playlist.entries;
    // An index out of range, -1 included, gives no target rather than a target for an entry that
    // is not there.
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        return std::nullopt;
    }
    const StreamInfob& entry = entries[static_cast<std::size_t>(index)];
    return RateTarget{.source = RateSource::Playlist,
                      .index = index,
                      .entryPath = entry.path,
                      .storePath = entry.path,
                      .fileName = fileNameOf(entry.path),
                      .rating = entry.rating};
}

RateTarget libraryRateTarget(const AppContext& ctx, int index, const std::string& fileName,
                             int rating) {
    return RateTarget{.source = RateSource::Library,
                      .index = index,
                      .entryPath = fileName,
                      .storePath = ctx.path("bin/library/") + fileName,
                      .fileName = fileName,
                      .rating = rating};
}

void showRateWindow(AppContext& ctx, const RateTarget& target) {
    if (ctx.rateView) {
        ctx.rateView->showRateWindow(target);
    }
}

void applyRating(AppContext& ctx, const RateTarget& target, int stars) {
    // Stars outside 1..5 are held to the nearest end, so 0 stores 1 and 9 stores 5.
    stars = std::clamp(stars, kMinRating, kMaxRating);
    if (auto error = storeRating(ctx.ratings, target.storePath, stars)) {
        ctx.report(*error);
        return;
    }
    switch (target.source) {
        case RateSource::Playlist: {
            const int index = entryIndexOf(ctx.playlist, target.entryPath, target.index);
            // A negative index leaves the list untouched, while the stored rating is already
            // written.
            if (index >= 0) {
                ctx.playlist.entries[static_cast<std::size_t>(index)].rating =
                    static_cast<uint8_t>(stars);
                refreshPlaylistRow(ctx, index);
            }
            break;
        }
        case RateSource::Library: {
            const int index = libraryItemIndexOf(ctx.library, target.entryPath, target.index);
            if (index >= 0) {
                ctx.library.items[static_cast<std::size_t>(index)].info.rating =
                    static_cast<uint8_t>(stars);
                drawLibraryTile(ctx, index);
            }
            break;
        }
    }
}

}  // namespace brisk
