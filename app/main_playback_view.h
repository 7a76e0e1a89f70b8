#pragma once

#include "engine/playback_view.h"

namespace brisk {

struct AppContext;
struct Windows;

// The main window as playback sees it: its video panel, status and time labels, play and
// pause buttons, title and menu choices.
class MainPlaybackView : public PlaybackView {
public:
    MainPlaybackView(AppContext& ctx, Windows& windows) : ctx_(ctx), windows_(windows) {}

    uint64_t videoSurfaceId() override;
    CommandLineSettings engineSettings() override;
    PlaybackChoices choices() override;
    QTimer& positionTimer() override;
    QSize screenSize() override;
    void setStatusText(const std::string& text) override;
    void setPositionText(const std::string& text) override;
    void showPlayingState(bool playing) override;
    void showPlayingTitle(const std::string& fileName) override;
    void showIdleTitle() override;
    void keepAboveOthers(bool on) override;
    void hideVideo() override;
    void arrangeForViewMode() override;
    void askForFilesToOpen() override;

private:
    AppContext& ctx_;
    Windows& windows_;
};

}  // namespace brisk
