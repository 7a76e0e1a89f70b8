/*
 * Declares the VideoView implementation that works on the main window, the preferences and the
 * separate video window. It holds only references to the context and to the windows and owns no
 * widget.
 */
#pragma once

#include "video/video_view.h"

namespace brisk {

struct AppContext;
struct Windows;

// The main window's video area, its place on the screen, its full-screen bar and the on-screen
// text over it and over the separate video window.
class MainVideoView : public VideoView {
public:
    // ctx and windows are stored by reference and must outlive the view; only layOutMainWindow and
    // redrawMainBackground use ctx.
    MainVideoView(AppContext& ctx, Windows& windows) : ctx_(ctx), windows_(windows) {}

    QRect screenArea() override;
    QSize videoAreaSize() override;
    QSize backdropSize() override;
    void showBackdrop(const Bitmap& picture) override;
    void showSurface(VideoSurface surface) override;
    void placeSurface(VideoSurface surface, const QRect& where) override;
    void showStillPicture(const Bitmap& picture) override;
    bool windowFitsVideo() override;

    // These four methods drive the main window's own layout rather than the video picture.
    void showViewArea(int viewMode) override;
    void placeMainWindow(const QRect& where) override;
    void layOutMainWindow() override;
    void redrawMainBackground() override;

    void setMainWindowShown(bool shown) override;
    void coverScreen(const QRect& window) override;
    void uncoverScreen() override;
    void showPointerOverVideo(bool shown) override;
    std::array<int, 7> barButtonWidths() override;
    int barSeekWidth() override;
    void placeFullScreenBar(const FullScreenBar& bar, const std::array<bool, 7>& buttonsShown,
                            bool slidersShown) override;
    QTimer& barTimer() override;

    OsdLook osdLook() override;
    void showOsdText(const std::string& text, const OsdLook& look, QPoint textAt,
                     QPoint shadowAt) override;
    void hideOsdText() override;
    QTimer& osdTimer() override;

private:
    // Passed to layoutMainWindow and composeMainBackground.
    AppContext& ctx_;
    Windows& windows_;
};

}  // namespace brisk
