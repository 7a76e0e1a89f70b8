#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace brisk {

// A calendar day, counted from 1970-01-01.
struct Day {
    int64_t value = 0;
    friend bool operator==(const Day&, const Day&) = default;
    friend auto operator<=>(const Day&, const Day&) = default;
};

struct ClipInfo {
    std::string name;
    std::string value;
};

// Media information of one file: playlist entry, first part of a library item, and the
// record of the file now playing.
struct StreamInfob {
    std::string demuxer;
    std::string path;
    std::string lengthText;
    uint8_t hasVideo = 0;
    uint8_t rating = 0;
    double videoFps = 0;
    double videoRatio = 0;
    std::string videoFormat;
    std::string videoCodec;
    int32_t videoBitrate = 0;
    int32_t videoWidth = 0;
    int32_t videoHeight = 0;
    std::string audioFormat;
    std::string audioCodec;
    int32_t audioBitrate = 0;
    int32_t audioRate = 0;
    int32_t audioChannels = 0;
    std::array<ClipInfo, 10> clipInfo;
};

using BTPlaylist = StreamInfob;

// Program-wide system values.
struct BTSystem {
    std::string programFolder;  // absolute, ends with '/'; what the program ships
    std::string dataFolder;     // what it writes: absolute, ends with '/'; empty for programFolder
    bool firstTime = false;
    std::optional<Day> lastUpdate;
};

// Colour adjustments as last sent to the engine.
struct ColourValues {
    int hue = 0;
    int saturation = 0;
    int contrast = 0;
    int brightness = 0;
};

// Program-wide settings that have no control of their own.
struct BtSettings {
    bool minft = false;
    bool wizard = false;
    std::string skin;
    std::string lang;
    std::array<int, 10> equalizer{500, 500, 500, 500, 500, 500, 500, 500, 500, 500};
    ColourValues lastColours;
    bool stopOnPurpose = false;
};

// The playlist table with its cursors. `paths` holds every entry's path, so a duplicate is
// found without a scan of the table.
struct PlaylistTable {
    std::vector<BTPlaylist> entries;
    std::unordered_set<std::string> paths;
    int current = -1;
    int selected = -1;
    int keyIndex = -1;  // the entry the Delete key removes
    int sortKind = 0;
};

// Main window view: -1 none, 0 playlist, 1 media library, 2 video, 3 media guide.
enum ViewMode : int {
    ViewNone = -1,
    ViewPlaylist = 0,
    ViewLibrary = 1,
    ViewVideo = 2,
    ViewGuide = 3,
};

}  // namespace brisk

namespace brisk {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace brisk

namespace brisk {

// Playback flags and values shared by the engine's parser and the playback operations.
struct PlaybackState {
    bool playing = false;      // media start reported, or a restart at position under way
    bool paused = false;       // "pause" sent an odd number of times since the start
    bool mediaBegan = false;   // this engine instance reached media started
    bool restarting = false;   // restart at position under way; cleared by a position answer
    bool retiring = false;     // a restart is ending the old engine; its lines and end are not ours
    bool engineSpoke = false;  // the engine has printed something since the last stop
    bool opening = false;      // an open is under way
    bool engineOpen = false;   // an instance was started for a file and has not ended
    bool hasVideo = false;
    bool muted = false;
    bool stillPicture = false;      // a still picture is shown instead of the engine
    bool draggingPosition = false;  // the user holds a position slider
    int positionValue = 0;          // 0..1000
    int64_t lastPosition = 0;       // whole seconds of the last status line
    int64_t lastOpenTick = 0;
    int64_t lastRestartTick = 0;
    int playWidth = 480;
    int playHeight = 400;
    int screenshotCounter = 0;
    int failedInARow = 0;    // items that could not be played since one that could
    int skipGeneration = 0;  // a pending skip past an unplayable item runs only if unchanged
    bool skipPending = false;
};

}  // namespace brisk
