/*
 * Drives full-screen mode and its auto-hiding control bar through AppContext and the VideoView.
 * toggleFullScreen switches the mode, hiding the main window during the change.
 * refreshFullScreenLayout places the bar and treats a running bar timer as the sign that it is
 * visible. Mouse activity starts the one-second timer, and fullScreenBarTick counts its ticks
 * until the sixth hides the bar and the pointer. ignoredMoves makes the first two surface moves
 * after a hide or reset do nothing.
 */
#include "video/full_screen.h"

#include <QTimer>

#include "context/context.h"
#include "skin/button_engine.h"
#include "video/full_screen_layout.h"
#include "video/video_display.h"
#include "video/video_view.h"
#include "video/view_mode.h"

namespace brisk {

namespace {

constexpr int kBarTicks = 6;
constexpr int kIgnoredMoves = 2;
constexpr int kPauseButton = 3;  // shown over play only while playing
constexpr int kTickMs = 1000;

void startBarTimer(VideoView& view) {
    // A running timer is left alone, so repeated wakes do not restart its period.
    if (!view.barTimer().isActive()) {
        view.barTimer().start(kTickMs);
    }
}

}  // namespace

bool isFullScreen(const AppContext& ctx) {
    return ctx.fullScreen;
}

void toggleFullScreen(AppContext& ctx) {
    if (!ctx.videoView) {
        return;
    }
    VideoView& view = *ctx.videoView;
    // The main window stays hidden for the whole switch and is shown again at the end in both
    // branches.
    view.setMainWindowShown(false);
    if (ctx.fullScreen) {
        ctx.fullScreen = false;
        setLatch(ctx.skin, 4, false);
        // With the timer stopped and fullScreen false, the refresh below lays the bar out hidden.
        view.barTimer().stop();
        ctx.fullScreenTicks = 0;
        view.showPointerOverVideo(true);
        view.uncoverScreen();
        refreshFullScreenLayout(ctx);  // hides the bar
        applyViewMode(ctx);
        view.redrawMainBackground();
    } else {
        ctx.fullScreen = true;
        setLatch(ctx.skin, 4, true);
        view.showPointerOverVideo(false);
        // One pixel beyond the screen on every side, so no frame or edge shows.
        view.coverScreen(view.screenArea().adjusted(-1, -1, 1, 1));
        const QSize area = view.videoAreaSize();
        // The black backdrop is sized to the video area and shown only if the resized image is not
        // empty.
        ctx.fullScreenBlack.resize(area.width(), area.height());
        if (!ctx.fullScreenBlack.empty()) {
            view.showBackdrop(ctx.fullScreenBlack);
        }
        fitVideoSurface(ctx);
    }
    view.setMainWindowShown(true);
}

void leaveFullScreen(AppContext& ctx) {
    if (ctx.fullScreen) {
        toggleFullScreen(ctx);
    }
}

void refreshFullScreenLayout(AppContext& ctx) {
    if (!ctx.videoView) {
        return;
    }
    VideoView& view = *ctx.videoView;
    const QSize area = view.videoAreaSize();
    const FullScreenBar bar = layoutFullScreenBar(area.width(), area.height(),
                                                  view.barButtonWidths(), view.barSeekWidth());
    // The bar counts as shown only in full screen while its timer runs; otherwise every button is
    // placed hidden.
    const bool shown = ctx.fullScreen && view.barTimer().isActive();
    std::array<bool, 7> buttonsShown{};
    buttonsShown.fill(shown);
    // Pause shows only while playing and not paused, covering play; otherwise play shows through.
    buttonsShown[kPauseButton] = shown && ctx.playback.playing && !ctx.playback.paused;
    view.placeFullScreenBar(bar, buttonsShown, shown);
    fitVideoSurface(ctx);
}

void wakeFullScreenControls(AppContext& ctx) {
    if (!ctx.fullScreen || !ctx.videoView) {
        return;
    }
    hoverButton(ctx.skin, -1);
    startBarTimer(*ctx.videoView);
    ctx.videoView->showPointerOverVideo(true);
    refreshFullScreenLayout(ctx);
}

void videoSurfaceMoved(AppContext& ctx) {
    hoverButton(ctx.skin, -1);
    // Moves are counted even outside full screen: the first and second return here, and the third
    // is the first acted on.
    if (ctx.ignoredMoves < kIgnoredMoves) {
        ++ctx.ignoredMoves;
        return;
    }
    if (!ctx.fullScreen || !ctx.videoView) {
        return;
    }
    // Each move acted on restarts the six-tick count, so the bar stays up while the mouse keeps
    // moving.
    ctx.fullScreenTicks = 0;
    VideoView& view = *ctx.videoView;
    if (!view.barTimer().isActive()) {
        view.barTimer().start(kTickMs);
        view.showPointerOverVideo(true);
        // The bar shows now: over a picture that fills the screen no other path would wake it.
        refreshFullScreenLayout(ctx);
    }
}

void fullScreenBarTick(AppContext& ctx) {
    // Ticks 1 to 5 return here; the sixth resets both counts and hides the bar, about six seconds
    // after the last counted move.
    if (++ctx.fullScreenTicks < kBarTicks) {
        return;
    }
    ctx.fullScreenTicks = 0;
    ctx.ignoredMoves = 0;
    if (!ctx.videoView) {
        return;
    }
    VideoView& view = *ctx.videoView;
    if (!ctx.fullScreenBlack.empty()) {
        view.showBackdrop(ctx.fullScreenBlack);
    }
    view.barTimer().stop();
    // The pointer is hidden only while still in full screen.
    view.showPointerOverVideo(!ctx.fullScreen);
    refreshFullScreenLayout(ctx);
}

void resetIgnoredMoves(AppContext& ctx) {
    ctx.ignoredMoves = 0;
}

}  // namespace brisk
