/*
 * Keeps the video area's picture in step with playback. While video plays, repaintBackdrop shows
 * the engine surface or the still picture and calls fitVideoSurface, which sizes and centres it
 * through fitVideo. Otherwise it draws the skin's logo on the backdrop. toggleVideoView switches
 * the view mode and leaves sizing and layout to applyViewMode. The first two functions do nothing
 * without an installed videoView.
 */
#include "video/video_display.h"

#include "context/context.h"
#include "skin/button_engine.h"
#include "skin/skin_compose.h"
#include "video/video_layout.h"
#include "video/video_view.h"
#include "video/view_mode.h"

namespace brisk {

void fitVideoSurface(AppContext& ctx) {
    const PlaybackState& st = ctx.playback;
    if (!st.playing || !st.hasVideo || !ctx.videoView) {
        return;
    }
    VideoView& view = *ctx.videoView;
    // In full screen the whole screen is the container, otherwise only the video area.
    const QSize container = ctx.fullScreen ? view.screenArea().size() : view.videoAreaSize();
    const Rect r = fitVideo(container.width(), container.height(), ctx.playMedia.videoWidth,
                            ctx.playMedia.videoHeight);
    view.placeSurface(st.stillPicture ? VideoSurface::Still : VideoSurface::Engine,
                      QRect(r.x, r.y, r.width, r.height));
}

void repaintBackdrop(AppContext& ctx) {
    if (!ctx.videoView) {
        return;
    }
    VideoView& view = *ctx.videoView;
    const PlaybackState& st = ctx.playback;
    const QSize size = view.backdropSize();
    // Made at the backdrop's size; while video plays it stays undrawn, the surface covering the
    // picture.
    Bitmap backdrop(size.width(), size.height());
    if (st.playing && st.hasVideo) {
        view.showSurface(st.stillPicture ? VideoSurface::Still : VideoSurface::Engine);
        fitVideoSurface(ctx);
    } else {
        view.showSurface(VideoSurface::None);
        std::string error;
        // Without a skin folder, or if the logo piece is not found, the backdrop stays undrawn.
        if (!ctx.skin.folder.empty()) {
            if (const Bitmap* logo = skinPiece(ctx.skin, "xtr1.png", error)) {
                // Centred: a 640 x 360 backdrop and a 200 x 100 logo give 320 - 100 = 220 and 180
                // - 50 = 130.
                drawBitmap(*logo, backdrop, backdrop.width() / 2 - logo->width() / 2,
                           backdrop.height() / 2 - logo->height() / 2);
            }
        }
    }
    // Only a non-empty backdrop is handed to the view.
    if (!backdrop.empty()) {
        view.showBackdrop(backdrop);
    }
}

void toggleVideoView(AppContext& ctx) {
    // The view buttons are cleared first, so leaving the video view selects none of them here, and
    // entering it selects button 36.
    clearGroup(ctx.skin, ctx.skin.viewButtons);
    if (ctx.viewMode == ViewVideo) {
        ctx.viewMode = ViewNone;
    } else {
        ctx.viewMode = ViewVideo;
        selectInGroup(ctx.skin, ctx.skin.viewButtons, 36);
    }
    applyViewMode(ctx);
}

}  // namespace brisk
