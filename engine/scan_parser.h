#pragma once

#include <cstdint>
#include <string_view>

#include "engine/media_record.h"

namespace brisk {

// State of the scanning engine's parser for one scan.
struct ScanParserState {
    bool engineSpoke = false;
    int64_t lastPosition = -1;  // none yet: the first status line ends the scan
};

enum class ScanLineEffect {
    None,
    StartPositionTimer,  // picture or "no video" seen: poll the position every second
    StopEngine,          // the file plays: everything to learn has been printed
};

// One line of the scanning engine.
ScanLineEffect parseScanLine(std::string_view line, MediaRecord& media, ScanParserState& state);

}  // namespace brisk
