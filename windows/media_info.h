#pragma once

#include "windows/media_info_layout.h"

namespace brisk {

struct AppContext;

// What the media information needs of its window.
class MediaInfoView {
public:
    virtual ~MediaInfoView() = default;
    // Draws the page into the window and shows it; a shown window is redrawn in place.
    virtual void showMediaInfoPage(const InfoPage& page) = 0;
};

// The window for a playlist entry or a library item; an index out of range shows an empty
// record.
void showMediaInfo(AppContext& ctx, int index, bool fromPlaylist);
// The window for the current entry of the view showing: the library's in its view, else the
// playlist's.
void showCurrentMediaInfo(AppContext& ctx);

}  // namespace brisk
