/*
 * Presents the main window to the playback code: it hands over the video panel's native surface,
 * settings, menu choices and position timer, and shows playback state through the labels, buttons
 * and title.
 */
#include "app/main_playback_view.h"

#include "app/dispatcher.h"
#include "app/settings_controls.h"
#include "app/tform1.h"
#include "app/title.h"
#include "app/windows.h"
#include "platform/text.h"
#include "skin/skin_startup.h"
#include "video/view_mode.h"
#include "windows/window_frame.h"

namespace brisk {

uint64_t MainPlaybackView::videoSurfaceId() {
    // Asking for the window id gives the panel a native window if it has none yet.
    return static_cast<uint64_t>(windows_.form1->VideoPanel->winId());
}

CommandLineSettings MainPlaybackView::engineSettings() {
    return commandLineSettingsOf(gatherSettings(ctx_, windows_));
}

PlaybackChoices MainPlaybackView::choices() {
    const TForm1& form = *windows_.form1;
    return {form.OnTopwhileplayig1->isChecked(), form.RepeatMedia1->isChecked(),
            form.ResizeFormforVideo1->isChecked()};
}

QTimer& MainPlaybackView::positionTimer() {
    return *windows_.form1->Timer;
}

QSize MainPlaybackView::screenSize() {
    return screenArea(*windows_.form1).size();
}

void MainPlaybackView::setStatusText(const std::string& text) {
    windows_.form1->lblStatus->setText(displayText(text));
}

void MainPlaybackView::setPositionText(const std::string& text) {
    windows_.form1->lblProgress->setText(displayText(text));
    // The label is placed again after its text changes.
    placeProgressLabel(ctx_);
}

void MainPlaybackView::showPlayingState(bool playing) {
    // Exactly one of the two images is visible at a time.
    windows_.form1->Image31->setVisible(playing);
    windows_.form1->Image1->setVisible(!playing);
}

void MainPlaybackView::showPlayingTitle(const std::string& fileName) {
    setTitle(windows_, fileName + kPlayingTitleSuffix);
}

void MainPlaybackView::showIdleTitle() {
    setTitle(windows_, kEndedTitle);
}

void MainPlaybackView::keepAboveOthers(bool on) {
    setStaysOnTop(*windows_.form1, on);
}

void MainPlaybackView::hideVideo() {
    windows_.form1->VideoPanel->hide();
}

void MainPlaybackView::arrangeForViewMode() {
    applyViewMode(ctx_);
}

void MainPlaybackView::askForFilesToOpen() {
    // Goes through the same dispatcher as the menu command, so opening files behaves alike from
    // both.
    dispatchCommand(ctx_, windows_, Command::ImportFiles);
}

}  // namespace brisk
