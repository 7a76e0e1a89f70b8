/*
 * Reads each line the playback engine prints into the media record, the current stream info and
 * the playback state, and returns in a LineResult what the screen must redo. In parseEngineLine
 * the video-size line is read first and also during a restart. The no-video, length, stream title
 * and status lines are read only when no restart runs, while position answers and identify keys
 * are always read. Numbers are parsed strictly and independent of the locale.
 */
#include "engine/output_parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace brisk {
namespace {

// Larger values are not times or sizes we can show; they also keep the casts below defined.
constexpr double kMaxSeconds = 1e15;
// Position digits past this many are skipped, so the accumulated int64 cannot overflow.
constexpr std::size_t kMaxStatusDigits = 12;

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// An optional '+' is accepted as a sign; from_chars only knows '-'.
std::string_view withoutPlus(std::string_view text) {
    // A plus before another sign stays, so "+-5" and "++5" still fail, as does a lone "+".
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    return text;
}

// The whole text as a decimal integer.
std::optional<int32_t> parseInt(std::string_view text) {
    text = withoutPlus(trimmed(text));
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The whole text as a finite decimal number; independent of the locale.
std::optional<double> parseReal(std::string_view text) {
    text = withoutPlus(trimmed(text));
    double value = 0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars also reads "inf" and "nan", and the finiteness test refuses them.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

int32_t truncatedToInt(double value) {
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    // Clamping first keeps the cast defined: 3e10 gives 2147483647 and -7.9 gives -7.
    return static_cast<int32_t>(std::trunc(std::clamp(value, lo, hi)));
}

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Other values round to
// the nearest, so 2.6 gives 3.
int64_t roundedHalfEven(double value) {
    const double lower = std::floor(value);
    const double diff = value - lower;
    auto result = static_cast<int64_t>(lower);
    if (diff > 0.5 || (diff == 0.5 && result % 2 != 0)) {
        ++result;
    }
    return result;
}

std::string lengthWithFraction(double seconds) {
    seconds = std::min(seconds, kMaxSeconds);
    auto whole = static_cast<int64_t>(seconds);
    const double fraction = seconds - static_cast<double>(whole);
    if (fraction <= 0.0009 + 1e-9) {  // 3.0009 - 3 is a little above 0.0009
        return timeText(whole);
    }
    auto millis = static_cast<int>(std::lround(fraction * 1000));
    // Rounding can reach a whole second: 3.9996 leaves about 0.9996, which rounds to 1000, so the
    // text becomes 0:00:04.000.
    if (millis >= 1000) {
        ++whole;
        millis = 0;
    }
    char decimals[16];
    std::snprintf(decimals, sizeof decimals, ".%03d", millis);
    return timeText(whole) + decimals;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Takes WIDTHxHEIGHT after " => " up to the next space, reading the height from at most five
// characters; for example "... => 1280x720 ..." gives 1280 and 720. If either side is outside 16
// to 4095, nothing changes.
void storeVideoSize(std::string_view line, ParserTargets& t, LineResult& result) {
    const std::size_t arrow = line.find(" => ");
    if (arrow == std::string_view::npos) {
        return;
    }
    std::string_view size = line.substr(arrow + 4);
    size = size.substr(0, size.find(' '));
    const std::size_t x = size.find('x');
    if (x == std::string_view::npos) {
        return;
    }
    const auto width = parseInt(size.substr(0, x));
    const auto height = parseInt(size.substr(x + 1, 5));
    const auto inRange = [](const std::optional<int32_t>& v) {
        return v && *v >= 16 && *v <= 4095;
    };
    if (!inRange(width) || !inRange(height)) {
        return;
    }
    t.state.playing = true;
    t.state.hasVideo = true;
    t.state.stillPicture = false;
    t.media.hasVideo = true;
    t.media.videoWidth = *width;
    t.media.videoHeight = *height;
    t.current.videoWidth = *width;
    t.current.videoHeight = *height;
    // During a restart the media-started steps do not run again, so the new size is copied into
    // the current stream info here.
    if (t.state.restarting) {
        copyToStreamInfo(t.media, t.current);
        result.effect = LineEffect::Relayout;
    } else if (t.state.mediaBegan) {
        // The engine prints its video output line again once playback runs.
        result.effect = LineEffect::Relayout;
    } else {
        result.effect = LineEffect::MediaStarted;
    }
}

void storeLength(std::string_view line, MediaRecord& media) {
    // Reads the ten characters after "ID_LENGTH=" and rounds half to even, so 75.5 gives 0:01:16.
    const auto length = parseReal(line.substr(10, 10));
    if (length && std::fabs(*length) < kMaxSeconds) {
        media.lengthText = timeText(roundedHalfEven(*length));
    }
}

// The title lies between "StreamTitle='" and the next "';", and an empty or unclosed one is
// ignored. It goes into the slot already named Title, else the first unnamed slot, else slot 9,
// overwriting that slot.
void storeStreamTitle(std::string_view line, MediaRecord& media) {
    constexpr std::string_view kField = "StreamTitle='";
    const std::size_t field = line.find(kField, 10);
    if (field == std::string_view::npos) {
        return;
    }
    const std::size_t start = field + kField.size();
    const std::size_t end = line.find("';", start);
    if (end == std::string_view::npos || end == start) {
        return;
    }
    std::size_t slot = 0;
    while (slot < 9 && !media.clipInfo[slot].name.empty() && media.clipInfo[slot].name != "Title") {
        ++slot;
    }
    media.clipInfo[slot].name = "Title";
    media.clipInfo[slot].value = std::string(line.substr(start, end - start));
}

// "A:" or "V:" and the whole seconds after it; false when the line is no status line.
bool readStatusPosition(std::string_view line, int64_t& position) {
    if (line.size() <= 7) {
        return false;
    }
    if (line.front() == '\n') {
        line.remove_prefix(1);
    }
    if (!startsWith(line, "A:") && !startsWith(line, "V:")) {
        return false;
    }
    std::size_t i = 2;
    while (i < line.size() && line[i] == ' ') {
        ++i;
    }
    // A minus means a negative time, kept as -1, which timeText shows as 0:00:00.
    if (i < line.size() && line[i] == '-') {
        position = -1;
        return true;
    }
    position = 0;
    // Only whole seconds are read: "A:  12.3" gives 12, and a prefix with no digit after it gives
    // 0.
    for (std::size_t digits = 0; i < line.size() && isDigit(line[i]); ++i, ++digits) {
        if (digits < kMaxStatusDigits) {
            position = position * 10 + (line[i] - '0');
        }
    }
    return true;
}

void answerPosition(std::string_view line, PlaybackState& state, LineResult& result) {
    // The percent comes from the four characters after the prefix, so 42 becomes a slider value of
    // 420, within 0 to 1000.
    constexpr std::size_t kPrefix = sizeof("ANS_PERCENT_POSITION=") - 1;
    state.restarting = false;
    const auto percent = parseInt(line.substr(kPrefix, 4));
    if (!percent || *percent < 0 || *percent > 100) {
        return;
    }
    // While the slider is being dragged its value stays, but the repaint is still requested.
    if (!state.draggingPosition) {
        state.positionValue = *percent * 10;
    }
    result.effect = LineEffect::PositionAnswer;
}

void identify(std::string_view line, MediaRecord& media) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return;
    }
    // The key lies between "ID_" and the first '=': "ID_VIDEO_WIDTH=640" gives VIDEO_WIDTH and
    // 640.
    handleIdentifyKey(media, line.substr(3, equals - 3), trimmed(line.substr(equals + 1)));
}

}  // namespace

std::string timeText(int64_t seconds) {
    if (seconds < 0) {
        seconds = 0;
    }
    char text[48];
    // Hours do not wrap: 90061 seconds print as 25:01:01.
    std::snprintf(text, sizeof text, "%lld:%02d:%02d", static_cast<long long>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

void handleIdentifyKey(MediaRecord& media, std::string_view key, std::string_view value) {
    int32_t integer = 0;
    double real = 0;
    // A value is tried as an integer, then as a real that is truncated for integer keys, so
    // "23.976" gives 23 and 23.976. Text that is neither stores 0 in numeric keys.
    if (const auto i = parseInt(value)) {
        integer = *i;
        real = *i;
    } else if (const auto r = parseReal(value)) {
        real = *r;
        integer = truncatedToInt(*r);
    }
    const auto setIfEmpty = [&](std::string& field) {
        // Text keys keep their first value, and later reports do not replace it.
        if (field.empty()) {
            field = value;
        }
    };
    if (key == "FILENAME") {
        media.fileName = value;
    } else if (key == "VIDEO_BITRATE") {
        media.videoBitrate = integer;
    } else if (key == "VIDEO_WIDTH") {
        media.videoWidth = integer;
    } else if (key == "VIDEO_HEIGHT") {
        media.videoHeight = integer;
    } else if (key == "VIDEO_FPS") {
        media.frameRate = real;
    } else if (key == "VIDEO_ASPECT") {
        media.ratio = real;
    } else if (key == "AUDIO_BITRATE") {
        media.audioBitrate = integer;
    } else if (key == "AUDIO_RATE") {
        media.audioRate = integer;
    } else if (key == "AUDIO_NCH") {
        media.audioChannels = integer;
    } else if (key == "DEMUXER") {
        setIfEmpty(media.demuxer);
    } else if (key == "VIDEO_FORMAT") {
        setIfEmpty(media.videoFormat);
    } else if (key == "VIDEO_CODEC") {
        setIfEmpty(media.videoCodec);
    } else if (key == "AUDIO_FORMAT") {
        setIfEmpty(media.audioFormat);
    } else if (key == "AUDIO_CODEC") {
        setIfEmpty(media.audioCodec);
    } else if (key == "LENGTH" && real > 0.001) {
        media.lengthText = lengthWithFraction(real);
    } else if (key.size() == 15 && startsWith(key, "CLIP_INFO_NAME") && isDigit(key[14])) {
        media.clipInfo[key[14] - '0'].name = value;
    } else if (key.size() == 16 && startsWith(key, "CLIP_INFO_VALUE") && isDigit(key[15])) {
        media.clipInfo[key[15] - '0'].value = value;
    }
}

LineResult parseEngineLine(std::string_view line, ParserTargets targets) {
    LineResult result;
    PlaybackState& state = targets.state;
    MediaRecord& media = targets.media;

    // The size line is read even while restarting, so the new engine's picture gets a relayout,
    // while the other lines wait.
    if (startsWith(line, "VO: [")) {
        storeVideoSize(line, targets, result);
    }
    if (!state.restarting) {
        // Any line outside a restart marks the engine as having spoken, which stopEngine uses to
        // choose between quit and kill.
        state.engineSpoke = true;
        if (line == "Video: no video") {
            media.hasVideo = false;
            state.hasVideo = false;
            state.playing = true;
            if (!state.mediaBegan) {
                result.effect = LineEffect::MediaStarted;
            }
            return result;
        }
        // The same line also reaches identify below, which rewrites the text with milliseconds
        // when the value exceeds 0.001, so "ID_LENGTH=75.25" ends as 0:01:15.250.
        if (startsWith(line, "ID_LENGTH=")) {
            storeLength(line, media);
        }
        if (startsWith(line, "ICY Info: ")) {
            storeStreamTitle(line, media);
        }
        int64_t position = 0;
        if (readStatusPosition(line, position)) {
            // Only a change of the whole second updates the label; for example 75 with length
            // 0:03:00 shows "0:01:15 / 0:03:00".
            if (position != state.lastPosition) {
                state.lastPosition = position;
                result.effect = LineEffect::ProgressText;
                result.progressText = timeText(position) + " / " + media.lengthText;
            }
            return result;
        }
    }
    if (startsWith(line, "ANS_PERCENT_POSITION=")) {
        answerPosition(line, state, result);
    } else if (startsWith(line, "ID_")) {
        identify(line, media);
    }
    return result;
}

}  // namespace brisk
