#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisk {

struct AppContext;

// The item playing as the desktop's media controls show it. Lengths and positions in
// microseconds.
struct DesktopTrack {
    std::string id;  // an object path, the same for the same file
    std::string url;
    std::string title;
    std::string artist;
    std::string album;
    std::string genre;
    int64_t length = 0;

    bool operator==(const DesktopTrack&) const = default;
};

// What the desktop's media controls see of the player at one moment.
struct DesktopPlayerState {
    std::string status = "Stopped";  // "Playing", "Paused" or "Stopped"
    std::optional<DesktopTrack> track;
    double volume = 0;  // 0..1
    int64_t position = 0;
    bool canPlay = false;
    bool canPause = false;
    bool canSeek = false;
    bool canGoNext = false;
    bool canGoPrevious = false;

    bool operator==(const DesktopPlayerState&) const = default;
};

DesktopPlayerState desktopPlayerState(const AppContext& ctx);

// The names of the properties whose values differ, in a fixed order. The position is left out:
// its steady change is not announced.
std::vector<std::string> changedPlayerProperties(const DesktopPlayerState& before,
                                                 const DesktopPlayerState& after);

// Whether the position moved other than by playing on for `elapsedUs`: a jump the desktop is
// told about.
bool positionJumped(const DesktopPlayerState& before, const DesktopPlayerState& after,
                    int64_t elapsedUs);

// The file or address an open request from the desktop names: an absolute path, a file: URL
// turned into its path, or an address of a network scheme the engine plays. Nothing for
// anything else, so no request can reach the engine as one of its options.
std::optional<std::string> desktopOpenTarget(std::string_view uri);
const std::vector<std::string>& desktopUriSchemes();
// The media types the player opens.
const std::vector<std::string>& desktopMimeTypes();

// Seconds of a length text as the engine's identify lines give it ("1:02:03", "03:25", "7.5").
int64_t lengthMicroseconds(std::string_view lengthText);

// Where a relative seek lands: nothing to do, a position, or the next item when it goes past
// the end.
struct SeekTarget {
    enum class Kind { Ignore, Position, NextItem } kind = Kind::Ignore;
    int64_t position = 0;
};
SeekTarget relativeSeekTarget(const DesktopPlayerState& state, int64_t offset);
// A jump to a position of a named track: ignored for a track that is not the one playing and
// for a position outside the track.
SeekTarget absoluteSeekTarget(const DesktopPlayerState& state, std::string_view trackId,
                              int64_t position);

// While a video plays, the screen must not blank.
bool keepsScreenAwake(const AppContext& ctx);

}  // namespace brisk
