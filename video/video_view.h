#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <string>

#include "skin/bitmap.h"
#include "types/records.h"
#include "video/full_screen_layout.h"

class QTimer;

namespace brisk {

// How the on-screen text looks, as the preferences set it.
struct OsdLook {
    bool enabled = false;
    std::string font;
    int pointSize = 0;
    Rgb text{};
    Rgb shadow{};
};

// Which picture shows in the video area.
enum class VideoSurface { None, Engine, Still };

// What the video controllers need of the windows: the video area and its pictures, the main
// window's place and shape for the view modes and full screen, the full-screen bar and the
// on-screen text.
class VideoView {
public:
    virtual ~VideoView() = default;

    // The screen the main window is on, in desktop coordinates.
    virtual QRect screenArea() = 0;
    // The video area of the main window.
    virtual QSize videoAreaSize() = 0;
    // The backdrop behind the picture: its size, and a picture for it.
    virtual QSize backdropSize() = 0;
    virtual void showBackdrop(const Bitmap& picture) = 0;
    // Shows one of the surfaces (or none) and places it in the video area or on the screen.
    virtual void showSurface(VideoSurface surface) = 0;
    virtual void placeSurface(VideoSurface surface, const QRect& where) = 0;
    virtual void showStillPicture(const Bitmap& picture) = 0;
    // The user's choice that the window takes the size of the video.
    virtual bool windowFitsVideo() = 0;

    // The panel and button bar of a view mode show, the others hide.
    virtual void showViewArea(int viewMode) = 0;
    // Sizes the main window, then moves it.
    virtual void placeMainWindow(const QRect& where) = 0;
    // The main window lays out its controls and redraws its background for its size.
    virtual void layOutMainWindow() = 0;
    virtual void redrawMainBackground() = 0;

    virtual void setMainWindowShown(bool shown) = 0;
    // Full screen: the main window stays on top, square, over `window`, the video area filling
    // it. Back: rounded corners, not on top, the video area hidden until a view shows it.
    virtual void coverScreen(const QRect& window) = 0;
    virtual void uncoverScreen() = 0;
    virtual void showPointerOverVideo(bool shown) = 0;
    // The full-screen bar: its controls' widths, and where and whether they show.
    virtual std::array<int, 7> barButtonWidths() = 0;
    virtual int barSeekWidth() = 0;
    virtual void placeFullScreenBar(const FullScreenBar& bar,
                                    const std::array<bool, 7>& buttonsShown, bool slidersShown) = 0;
    // Ticks once a second while the bar shows.
    virtual QTimer& barTimer() = 0;

    virtual OsdLook osdLook() = 0;
    // The text over every video area, its shadow behind it.
    virtual void showOsdText(const std::string& text, const OsdLook& look, QPoint textAt,
                             QPoint shadowAt) = 0;
    virtual void hideOsdText() = 0;
    // Ticks once a second while the text shows.
    virtual QTimer& osdTimer() = 0;
};

}  // namespace brisk
