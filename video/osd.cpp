/*
 * Shows status text over the video and hides it after a count of one-second ticks.
 */
#include "video/osd.h"

#include <QTimer>
#include <algorithm>

#include "context/context.h"
#include "video/video_view.h"

namespace brisk {

namespace {

constexpr int kOsdTicks = 5;
constexpr int kTickMs = 1000;
constexpr QPoint kTextAt{5, 5};
constexpr QPoint kShadowAt{6, 6};

}  // namespace

void showOsdMessage(AppContext& ctx, const std::string& text) {
    // The text is remembered even when it cannot be shown.
    ctx.lastOsdMessage = text;
    if (!ctx.playback.playing || !ctx.playback.hasVideo || !ctx.videoView) {
        return;
    }
    VideoView& view = *ctx.videoView;
    OsdLook look = view.osdLook();
    if (!look.enabled) {
        return;
    }
    // Keeps the point size at 1 or more.
    look.pointSize = std::max(1, look.pointSize);
    view.showOsdText(text, look, kTextAt, kShadowAt);
    ctx.osdTicks = 0;
    view.osdTimer().start(kTickMs);
}

void hideOsd(AppContext& ctx) {
    if (!ctx.videoView) {
        return;
    }
    ctx.videoView->osdTimer().stop();
    ctx.videoView->hideOsdText();
}

void osdTick(AppContext& ctx) {
    // Each message sets the count to 0, so the fifth tick still shows the text and the sixth hides
    // it.
    if (++ctx.osdTicks > kOsdTicks) {
        hideOsd(ctx);
    }
}

}  // namespace brisk
