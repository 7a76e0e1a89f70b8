#include "video/view_mode.h"

#include "context/context.h"
#include "video/video_view.h"

namespace brisk {

void applyViewMode(AppContext& ctx) {
    if (ctx.videoView) {
        applyViewMode(ctx, *ctx.videoView);
    }
}

void applyViewMode(AppContext& ctx, VideoView& view) {
    if (ctx.viewMode < ViewNone || ctx.viewMode > ViewGuide) {
        return;
    }
    const PlaybackState& st = ctx.playback;
    const bool target = st.playing && st.hasVideo;
    const int width = target ? st.playWidth : ctx.idleWidth;
    const int height = ctx.viewMode == ViewNone ? ctx.idleHeight : (target ? st.playHeight : 400);
    view.showViewArea(ctx.viewMode);
    // Centred on the screen.
    const QRect s = view.screenArea();
    view.placeMainWindow(QRect(s.x() + s.width() / 2 - width / 2,
                               s.y() + s.height() / 2 - height / 2, width, height));
    // The layout places the shown area and, for the video view, repaints the backdrop.
    view.layOutMainWindow();
}

}  // namespace brisk
