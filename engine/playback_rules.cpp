/*
 * Pure helpers behind playback: they turn slider values on a 0..1000 scale into engine commands
 * and status messages, size the main window for a video, step through the list with wrap-around
 * and decide what the end of an engine instance leads to. No helper keeps state, so each result
 * follows from its arguments alone.
 */
#include "engine/playback_rules.h"

#include <algorithm>

namespace brisk {

// The test is strictly greater: with ms 2000, a request exactly 2000 ms after the last is still
// dropped, and one at 2001 passes.
bool debounceElapsed(int64_t now, int64_t last, int ms) {
    return now - last > ms;
}

// Integer division turns the 0..1000 slider into whole percent: 755 becomes "volume 75 1".
std::string volumeCommand(int volume) {
    return "volume " + std::to_string(volume / 10) + " 1";
}

// Same scale as volume: 999 becomes "seek 99 1".
std::string seekCommand(int position) {
    return "seek " + std::to_string(position / 10) + " 1";
}

std::string volumeMessage(int volume) {
    return "[Volume " + std::to_string(volume / 10) + "%]";
}

std::string seekMessage(int position) {
    return "[Seek " + std::to_string(position / 10) + "%]";
}

// The first command takes back the amount last sent and the second adds the new one: "hue", 20 and
// 35 give "hue -20" and "hue +35".
std::pair<std::string, std::string> colourCommands(const std::string& name, int lastSent,
                                                   int newValue) {
    return {name + " -" + std::to_string(lastSent), name + " +" + std::to_string(newValue)};
}

// Without resizing, a fixed 480 by 400. Otherwise the video plus 10 wide and 130 high, capped at
// the screen, then raised to at least 480 by 160: a 320x240 video on a 1920x1080 screen gives
// 480x370.
WindowSize playingWindowSize(bool resizeForVideo, int videoWidth, int videoHeight, int screenWidth,
                             int screenHeight) {
    if (!resizeForVideo) {
        return {480, 400};
    }
    int w = std::min(videoWidth + 10, screenWidth);
    int h = std::min(videoHeight + 130, screenHeight);
    return {std::max(w, 480), std::max(h, 160)};
}

// last is the highest index: with last 4, 4 goes to 0 and 0 goes back to 4.
int nextIndex(int current, int last) {
    return current + 1 > last ? 0 : current + 1;
}

int previousIndex(int current, int last) {
    return current - 1 < 0 ? last : current - 1;
}

// Checks run in priority order, with restarting first. With last 4 and no repeat, an item at index
// 2 that failed as the fifth in a row reports and stays, while the third in a row reports and
// skips.
EndAction endOfInstance(const EndFlags& f) {
    if (f.restarting) {
        return EndAction::RestartInCharge;
    }
    if (!f.mediaBegan) {
        if (f.stopOnPurpose) {
            return EndAction::StayIdle;
        }
        const bool lastWithoutRepeat = f.current == f.last && !f.repeat;
        const bool wholeListFailed = f.failedInARow > f.last;
        return lastWithoutRepeat || wholeListFailed ? EndAction::ReportUnplayable
                                                    : EndAction::ReportUnplayableAndSkip;
    }
    // Once media began, the last item without repeat ends idle even after a stop on purpose.
    if (f.current == f.last && !f.repeat) {
        return EndAction::StayIdle;
    }
    if (f.stopOnPurpose) {
        return EndAction::ClearPurposeAndStay;
    }
    return EndAction::PlayNext;
}

std::string cannotPlayText(const std::string& path) {
    return "Cannot play " + fileNameOf(path);
}

// Only '/' separates folders; a path without one comes back whole.
std::string fileNameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace brisk
