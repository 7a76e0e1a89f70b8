#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace brisk {

inline constexpr int kOpenDebounceMs = 2000;
inline constexpr int kRestartDebounceMs = 500;

// True when more than `ms` have passed since `last`.
bool debounceElapsed(int64_t now, int64_t last, int ms);

std::string volumeCommand(int volume);  // volume 0..1000
std::string seekCommand(int position);  // position 0..1000
std::string volumeMessage(int volume);
std::string seekMessage(int position);

// The pair of commands that undoes the last colour change and applies the new one.
std::pair<std::string, std::string> colourCommands(const std::string& name, int lastSent,
                                                   int newValue);

struct WindowSize {
    int width;
    int height;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// Main window size while a video plays.
WindowSize playingWindowSize(bool resizeForVideo, int videoWidth, int videoHeight, int screenWidth,
                             int screenHeight);

// Index after `current` with wrap-around to the first entry, and before it with wrap to the last.
int nextIndex(int current, int last);
int previousIndex(int current, int last);

// What the end of a playback engine instance leads to. An item whose engine ended before its
// media started, with nobody asking, could not be played: the user is told and the list goes
// on, until every entry in a row has failed.
struct EndFlags {
    bool restarting;
    bool mediaBegan;
    bool stopOnPurpose;
    bool repeat;
    int current;
    int last;
    int failedInARow = 0;  // items that could not be played since the last one that did, this one
                           // included
};
enum class EndAction {
    RestartInCharge,
    StayIdle,
    ClearPurposeAndStay,
    PlayNext,
    ReportUnplayable,         // tell the user and stay
    ReportUnplayableAndSkip,  // tell the user, then the next item
};
EndAction endOfInstance(const EndFlags& f);

// The status text for an item that could not be played.
std::string cannotPlayText(const std::string& path);

// File name without its folder.
std::string fileNameOf(const std::string& path);

}  // namespace brisk
