/*
 * Shows the media information page for a playlist entry or a library item, chosen by fromPlaylist.
 * The current entry of whichever list the view mode selects can also be shown.
 */
#include "windows/media_info.h"

#include <algorithm>

#include "context/context.h"

namespace brisk {

void showMediaInfo(AppContext& ctx, int index, bool fromPlaylist) {
    StreamInfob record;
    // An index out of range leaves a default StreamInfob, so the page still shows.
    if (fromPlaylist && index >= 0 && index < static_cast<int>(ctx.playlist.entries.size())) {
        record = ctx.playlist.entries[static_cast<std::size_t>(index)];
    } else if (!fromPlaylist && ctx.library.valid(index)) {
        record = ctx.library.items[static_cast<std::size_t>(index)].info;
    }
    MediaInfoCaptions captions;
    // The captions are the first captions.size() messages, so ctx.messages must hold at least that
    // many.
    std::copy_n(ctx.messages.begin(), captions.size(), captions.begin());
    if (ctx.mediaInfoView) {
        ctx.mediaInfoView->showMediaInfoPage(layOutMediaInfo(record, captions));
    }
}

void showCurrentMediaInfo(AppContext& ctx) {
    if (ctx.viewMode == ViewLibrary) {
        showMediaInfo(ctx, ctx.library.current, false);
    } else {
        showMediaInfo(ctx, ctx.playlist.current, true);
    }
}

}  // namespace brisk
