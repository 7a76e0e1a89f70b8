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

// What the end of a playback engine instance leads to.
struct EndFlags {
    bool restarting;
    bool mediaBegan;
    bool stopOnPurpose;
    bool repeat;
    int current;
    int last;
};
enum class EndAction { RestartInCharge, StayIdle, ClearPurposeAndStay, PlayNext };
EndAction endOfInstance(const EndFlags& f);

// File name without its folder.
std::string fileNameOf(const std::string& path);

}  // namespace brisk
