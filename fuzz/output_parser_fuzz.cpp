// Engine output lines into the playback parser and the scanning parser, with the playback state
// the lines meet chosen by the input.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "engine/output_parser.h"
#include "engine/scan_parser.h"
#include "fuzz/fuzz_check.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    brisk::MediaRecord media;
    brisk::StreamInfob current;
    brisk::PlaybackState state;
    state.restarting = input.ConsumeBool();
    state.mediaBegan = input.ConsumeBool();
    state.draggingPosition = input.ConsumeBool();
    // Any int64 is allowed, negatives and extremes included, so timeText is checked against them.
    state.lastPosition = input.ConsumeIntegral<int64_t>();
    const std::string shown = brisk::timeText(state.lastPosition);
    // Even a negative or extreme position must give a non-empty text with no leading minus.
    FUZZ_CHECK(!shown.empty() && shown.front() != '-');

    brisk::MediaRecord scanned;
    brisk::ScanParserState scan;
    for (const std::string& line : brisk::splitLines(input.ConsumeRemainingBytesAsString())) {
        // The same media, current and state objects are passed for every line.
        const brisk::LineResult result = brisk::parseEngineLine(line, {media, current, state});
        // A ProgressText effect must come with progress text, and any other effect with none.
        FUZZ_CHECK((result.effect == brisk::LineEffect::ProgressText) ==
                   !result.progressText.empty());
        // Whatever line arrives, positionValue must stay within 0..1000.
        FUZZ_CHECK(state.positionValue >= 0 && state.positionValue <= 1000);
        // The scanning parser gets the same lines but keeps its own record and state.
        brisk::parseScanLine(line, scanned, scan);
    }
    return 0;
}
