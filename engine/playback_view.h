#pragma once

#include <cstdint>
#include <string>

#include <QSize>

#include "engine/command_line.h"

class QTimer;

namespace brisk {

// The menu choices that steer playback.
struct PlaybackChoices {
    bool onTopWhilePlaying = false;
    bool repeat = false;
    bool resizeForVideo = false;
};

// What playback needs of the windows.
class PlaybackView {
public:
    virtual ~PlaybackView() = default;

    // The native window the engine draws its picture into.
    virtual uint64_t videoSurfaceId() = 0;
    // The user's settings as the engine's command line takes them.
    virtual CommandLineSettings engineSettings() = 0;
    virtual PlaybackChoices choices() = 0;
    // Asks for the position once a second while playing.
    virtual QTimer& positionTimer() = 0;
    // The free area of the screen the main window is on.
    virtual QSize screenSize() = 0;

    // A line under the controls ("Opening ...", why an item cannot play); empty clears it.
    virtual void setStatusText(const std::string& text) = 0;
    // The time shown beside the position slider.
    virtual void setPositionText(const std::string& text) = 0;
    // Pause button while playing, play button otherwise.
    virtual void showPlayingState(bool playing) = 0;
    // The window title: the file that plays, or the program's name alone when nothing does.
    virtual void showPlayingTitle(const std::string& fileName) = 0;
    virtual void showIdleTitle() = 0;
    virtual void keepAboveOthers(bool on) = 0;
    virtual void hideVideo() = 0;
    // Sizes and shows the main window for the current view mode.
    virtual void arrangeForViewMode() = 0;
    virtual void askForFilesToOpen() = 0;
};

}  // namespace brisk
