/*
 * Drives the full-screen, on-screen text and still-picture controllers through RecordingVideoView.
 * That view reports a 1280 x 1024 screen and a 480 x 200 video area, and records what it is told.
 * The fixture owns a QCoreApplication so the bar and text QTimers can start, and gives the view to
 * the context. Moves and new messages restart a tick count, and the sixth tick hides the bar or
 * the text. The last test makes the same calls with no view set.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "context/context.h"
#include "video/full_screen.h"
#include "video/osd.h"
#include "video/still_picture.h"
#include "video/video_view.h"

namespace brisk {
namespace {

// The windows as the video controllers see them: a screen, a video area, two timers, and what
// they were last told to show.
class RecordingVideoView : public VideoView {
public:
    // The first four fields are inputs the tests set; the rest record the last call of each kind.
    QRect screen{0, 0, 1280, 1024};
    QSize area{480, 200};
    bool fitsVideo = false;
    OsdLook look{true, "Sans", 12, {255, 255, 255}, {0, 0, 0}};

    bool windowShown = true;
    bool covering = false;
    QRect window;
    bool pointerShown = true;
    QSize backdrop;
    int viewArea = -2;
    VideoSurface surface = VideoSurface::None;
    QRect surfaceAt;
    std::array<bool, 7> buttonsShown{};
    bool slidersShown = false;
    int buttonsTop = -1;
    std::string osdText;
    OsdLook osdShownLook;
    QPoint osdAt, shadowAt;
    bool osdShown = false;
    QTimer bar, osd;

    QRect screenArea() override { return screen; }
    // While covering the screen, the video area is the whole window, which gives the full-screen
    // backdrop its 1282 x 1026 size.
    QSize videoAreaSize() override { return covering ? window.size() : area; }
    QSize backdropSize() override { return videoAreaSize(); }
    void showBackdrop(const Bitmap& picture) override {
        backdrop = QSize(picture.width(), picture.height());
    }
    void showSurface(VideoSurface which) override { surface = which; }
    void placeSurface(VideoSurface which, const QRect& where) override {
        // A surface must already be shown when it is placed.
        EXPECT_EQ(which, surface);
        surfaceAt = where;
    }
    void showStillPicture(const Bitmap&) override {}
    bool windowFitsVideo() override { return fitsVideo; }
    void showViewArea(int viewMode) override { viewArea = viewMode; }
    void placeMainWindow(const QRect& where) override { window = where; }
    void layOutMainWindow() override {}
    void redrawMainBackground() override {}
    void setMainWindowShown(bool shown) override { windowShown = shown; }
    void coverScreen(const QRect& where) override {
        covering = true;
        window = where;
    }
    void uncoverScreen() override { covering = false; }
    void showPointerOverVideo(bool shown) override { pointerShown = shown; }
    // Seven bar buttons; the layout test puts index 3 over index 2.
    std::array<int, 7> barButtonWidths() override { return {36, 36, 44, 44, 36, 36, 36}; }
    int barSeekWidth() override { return 300; }
    void placeFullScreenBar(const FullScreenBar& layout, const std::array<bool, 7>& buttons,
                            bool sliders) override {
        buttonsTop = layout.buttonsTop;
        buttonsShown = buttons;
        slidersShown = sliders;
    }
    QTimer& barTimer() override { return bar; }
    OsdLook osdLook() override { return look; }
    void showOsdText(const std::string& text, const OsdLook& shownLook, QPoint textAt,
                     QPoint shadow) override {
        osdText = text;
        osdShownLook = shownLook;
        osdAt = textAt;
        shadowAt = shadow;
        osdShown = true;
    }
    void hideOsdText() override { osdShown = false; }
    QTimer& osdTimer() override { return osd; }
};

// The controllers' timers need an event dispatcher, which the application brings.
class VideoControllers : public ::testing::Test {
protected:
    // The view is reached through `view` after the context takes ownership of it.
    VideoControllers() {
        auto owned = std::make_unique<RecordingVideoView>();
        view = owned.get();
        ctx.videoView = std::move(owned);
    }

    // QCoreApplication keeps references to argc and argv, so they are members declared before app
    // and live as long as it does.
    int argc = 1;
    char name[5] = "unit";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    AppContext ctx;
    RecordingVideoView* view = nullptr;
};

TEST_F(VideoControllers, FullScreenBarWakesOnTheThirdMoveAndHidesOnTheSixthTick) {
    toggleFullScreen(ctx);
    ASSERT_TRUE(ctx.fullScreen);
    EXPECT_TRUE(view->windowShown);
    // Full screen covers the screen with a pixel to spare on each side: from -1, -1, it is 1280 +
    // 2 by 1024 + 2.
    EXPECT_EQ(view->window, QRect(-1, -1, 1282, 1026));
    EXPECT_FALSE(view->pointerShown);
    EXPECT_EQ(view->backdrop, QSize(1282, 1026));  // black over the whole screen

    // The first two moves are ignored; the third wakes the bar.
    for (int move = 1; move <= 2; ++move) {
        videoSurfaceMoved(ctx);
        EXPECT_FALSE(view->bar.isActive()) << move;
    }
    videoSurfaceMoved(ctx);
    EXPECT_TRUE(view->bar.isActive());
    EXPECT_TRUE(view->pointerShown);
    EXPECT_TRUE(view->slidersShown);
    // The buttons sit 80 above the bottom edge of the 1026-high window.
    EXPECT_EQ(view->buttonsTop, 1026 - 80);
    EXPECT_TRUE(view->buttonsShown[0]);
    EXPECT_FALSE(view->buttonsShown[3]);  // pause only while playing

    // Five ticks leave the bar up. A move then restarts the count, and the sixth tick after it
    // hides the buttons, the sliders and the pointer.
    for (int tick = 1; tick <= 5; ++tick) {
        fullScreenBarTick(ctx);
    }
    EXPECT_TRUE(view->bar.isActive());
    videoSurfaceMoved(ctx);  // activity starts the count again
    for (int tick = 1; tick <= 5; ++tick) {
        fullScreenBarTick(ctx);
    }
    EXPECT_TRUE(view->slidersShown);
    fullScreenBarTick(ctx);
    EXPECT_FALSE(view->bar.isActive());
    EXPECT_FALSE(view->slidersShown);
    EXPECT_EQ(view->buttonsShown, (std::array<bool, 7>{}));
    EXPECT_FALSE(view->pointerShown);
    // After hiding, the first moves are again ignored.
    videoSurfaceMoved(ctx);  // the count of ignored moves starts again
    EXPECT_FALSE(view->bar.isActive());

    ctx.playback.playing = true;
    wakeFullScreenControls(ctx);  // a move over the black area wakes it at once
    EXPECT_TRUE(view->bar.isActive());
    EXPECT_TRUE(view->buttonsShown[3]);
    // Once the layout is refreshed, a pause during play hides the pause button again.
    ctx.playback.paused = true;
    refreshFullScreenLayout(ctx);
    EXPECT_FALSE(view->buttonsShown[3]);

    // Leaving full screen uncovers the screen, stops the timer and shows the pointer again.
    toggleFullScreen(ctx);
    EXPECT_FALSE(ctx.fullScreen);
    EXPECT_FALSE(view->covering);
    EXPECT_FALSE(view->bar.isActive());
    EXPECT_FALSE(view->slidersShown);
    EXPECT_TRUE(view->pointerShown);
    EXPECT_TRUE(view->windowShown);
    wakeFullScreenControls(ctx);  // out of full screen nothing wakes
    EXPECT_FALSE(view->bar.isActive());
}

TEST_F(VideoControllers, OnScreenTextOnlyOverPlayingVideoAndGoneOnTheSixthTick) {
    // The message is remembered even when nothing is shown.
    showOsdMessage(ctx, "[Paused]");
    EXPECT_FALSE(view->osdShown);  // nothing plays
    EXPECT_EQ(ctx.lastOsdMessage, "[Paused]");
    ctx.playback.playing = ctx.playback.hasVideo = true;
    view->look.enabled = false;
    showOsdMessage(ctx, "[Paused]");
    EXPECT_FALSE(view->osdShown);

    view->look.enabled = true;
    // A point size of 0 is raised to 1. The text goes at 5, 5, with its shadow one pixel down and
    // to the right.
    view->look.pointSize = 0;
    showOsdMessage(ctx, "[Volume 50%]");
    ASSERT_TRUE(view->osdShown);
    EXPECT_EQ(view->osdText, "[Volume 50%]");
    EXPECT_EQ(view->osdShownLook.pointSize, 1);
    EXPECT_EQ(view->osdAt, QPoint(5, 5));
    EXPECT_EQ(view->shadowAt, QPoint(6, 6));
    EXPECT_TRUE(view->osd.isActive());
    for (int tick = 1; tick <= 5; ++tick) {
        osdTick(ctx);
    }
    EXPECT_TRUE(view->osdShown);
    showOsdMessage(ctx, "[Playing]");  // a new message starts the count again
    for (int tick = 1; tick <= 5; ++tick) {
        osdTick(ctx);
    }
    EXPECT_TRUE(view->osdShown);
    osdTick(ctx);
    EXPECT_FALSE(view->osdShown);
    EXPECT_FALSE(view->osd.isActive());
}

TEST_F(VideoControllers, StillPictureThatCannotBeReadShowsInTheVideoViewAtItsOwnShape) {
    view->fitsVideo = true;
    showStillPicture(ctx, "/nonexistent/picture.png");
    EXPECT_EQ(ctx.viewMode, ViewVideo);
    EXPECT_EQ(view->viewArea, ViewVideo);
    // A blank 320 x 240 picture; the window fits it, but not below the smallest width.
    EXPECT_EQ(view->window, QRect(640 - 240, 512 - 120, 480, 240));
    EXPECT_EQ(view->surface, VideoSurface::Still);
    // Fitted into the video area, centred, at the picture's shape.
    const QRect at = view->surfaceAt;
    // In the 480 x 200 area the height limits, giving 200 high and about 267 wide at 4:3, centred
    // at x 240.
    EXPECT_EQ(at.height(), 200);
    EXPECT_NEAR(at.center().x(), 240, 1);
    EXPECT_NEAR(at.width() * 3, at.height() * 4, 3);
}

TEST(VideoControllersWithoutWindows, DoNothingVisibleAndKeepTheirState) {
    AppContext ctx;
    ctx.playback.playing = ctx.playback.hasVideo = true;
    // With no view set, toggling does not enter full screen.
    toggleFullScreen(ctx);
    EXPECT_FALSE(isFullScreen(ctx));
    showOsdMessage(ctx, "[Mute]");
    EXPECT_EQ(ctx.lastOsdMessage, "[Mute]");
    // Six ticks of each kind run with nothing to hide.
    for (int tick = 1; tick <= 6; ++tick) {
        osdTick(ctx);
        fullScreenBarTick(ctx);
    }
    showStillPicture(ctx, "/nonexistent/picture.png");
    // The still-picture state is set although nothing is shown.
    EXPECT_TRUE(ctx.playback.stillPicture);
}

}  // namespace
}  // namespace brisk
