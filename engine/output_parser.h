#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/media_record.h"
#include "types/records.h"

namespace brisk {

// Seconds as H:MM:SS; hours without leading zeros, negative taken as 0.
std::string timeText(int64_t seconds);

// One identify key and its value (already trimmed) into a media record.
void handleIdentifyKey(MediaRecord& media, std::string_view key, std::string_view value);

// What the playback side has to do after a line.
enum class LineEffect {
    None,
    MediaStarted,    // first picture or "no video": run the media-started steps
    Relayout,        // a video size while restarting, or again after media started
    ProgressText,    // the position label changes to `progressText`
    PositionAnswer,  // a valid position answer: repaint the position sliders
};

struct LineResult {
    LineEffect effect = LineEffect::None;
    std::string progressText;
};

// Everything one playback line may change.
struct ParserTargets {
    MediaRecord& media;
    StreamInfob& current;  // the current media info of the file now playing
    PlaybackState& state;
};

LineResult parseEngineLine(std::string_view line, ParserTargets targets);

}  // namespace brisk
