#include "engine/scan_parser.h"

#include "engine/output_parser.h"

namespace brisk {

// The line forms and their order are those of the playback parser; only the consequences
// differ. It runs on a fresh playback state that is neither restarting nor started, so a
// picture or "no video" always reports media started, and its position is this scan's.
ScanLineEffect parseScanLine(std::string_view line, MediaRecord& media, ScanParserState& state) {
    StreamInfob unusedInfo;
    PlaybackState playback;
    playback.lastPosition = state.lastPosition;

    const LineResult result = parseEngineLine(line, {media, unusedInfo, playback});

    state.engineSpoke = state.engineSpoke || playback.engineSpoke;
    state.lastPosition = playback.lastPosition;
    switch (result.effect) {
        case LineEffect::MediaStarted:
        case LineEffect::Relayout:
            return ScanLineEffect::StartPositionTimer;
        case LineEffect::ProgressText:
        case LineEffect::PositionAnswer:
            return ScanLineEffect::StopEngine;
        case LineEffect::None:
            break;
    }
    return ScanLineEffect::None;
}

}  // namespace brisk
