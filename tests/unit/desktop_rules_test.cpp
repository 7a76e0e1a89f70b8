/*
 * Tests the rules behind the desktop media interface: which opened addresses become play targets,
 * how length text becomes microseconds, where a seek lands, and which player changes are
 * announced. playing builds a one-track DesktopPlayerState, so the seek and change checks share a
 * known position and length.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "desktop/desktop_rules.h"

namespace brisk {
namespace {

// One second in microseconds, the unit of every position and length here.
constexpr int64_t kS = 1000000;

TEST(DesktopRules, OpenTargetsTakeFilesAndPlayableAddressesOnly) {
    struct Case {
        std::string uri;
        std::optional<std::string> target;
    };
    // Absolute paths are kept as they are. File URIs with an empty or localhost host are
    // percent-decoded to raw bytes, in any scheme case. http and rtsp addresses pass through
    // unchanged.
    const Case cases[] = {
        {"/home/u/a b.mp3", "/home/u/a b.mp3"},
        {"file:///home/u/a%20b%22q.mp3", "/home/u/a b\"q.mp3"},
        {"file://localhost/tmp/x.ogg", "/tmp/x.ogg"},
        {"FILE:///tmp/%C3%A9.ogg", "/tmp/\xC3\xA9.ogg"},
        {"file:///tmp/%E9.ogg", "/tmp/\xE9.ogg"},  // a Latin-1 name stays as its bytes
        {"http://radio.example/stream", "http://radio.example/stream"},
        {"rtsp://cam.example:554/live", "rtsp://cam.example:554/live"},
        // Refused: options, relative names, other hosts, other schemes, control bytes.
        {"-vo null", std::nullopt},
        {"--help", std::nullopt},
        {"a.mp3", std::nullopt},
        {"", std::nullopt},
        {"file://otherhost/tmp/x.ogg", std::nullopt},
        {"file:relative.ogg", std::nullopt},
        {"file:///tmp/a%0Aquit.ogg", std::nullopt},
        {"/tmp/a\nquit", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"dvd://1", std::nullopt},
        {"http:///nohost", std::nullopt},
        {std::string(5000, '/'), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(desktopOpenTarget(c.uri), c.target) << c.uri;
    }
}

TEST(DesktopRules, LengthTextsInMicroseconds) {
    // Text is hours:minutes:seconds with optional fractional seconds, or bare seconds, and
    // malformed or negative text gives 0. For example, 1:02:03 is 3600 + 120 + 3 = 3723 s.
    const std::pair<const char*, int64_t> cases[] = {
        {"0:03:25", 205 * kS},
        {"1:02:03", 3723 * kS},
        {"0:00:07.500", 7500000},
        {"12", 12 * kS},
        {"", 0},
        {"abc", 0},
        {"1::2", 0},
        {"-1:00", 0},
    };
    for (const auto& [text, us] : cases) {
        EXPECT_EQ(lengthMicroseconds(text), us) << text;
    }
}

// canSeek is set only for a positive length, so a length of 0 stands for a stream.
DesktopPlayerState playing(int64_t position, int64_t length) {
    DesktopPlayerState s;
    s.status = "Playing";
    s.track = DesktopTrack{"/brisk_player/track/t1", "/m/a.mp3", "a", "", "", "", length};
    s.position = position;
    s.canSeek = length > 0;
    return s;
}

TEST(DesktopRules, SeeksLandInsideTheTrackOrMoveOn) {
    using K = SeekTarget::Kind;
    // Playing at 10 s of a 60 s track.
    const DesktopPlayerState s = playing(10 * kS, 60 * kS);
    struct Case {
        int64_t offset;
        K kind;
        int64_t position;
    };
    // +5 s lands at 15 s and -30 s clamps to 0. +50 s reaches exactly 60 s, the end, which moves
    // on to the next item. The int64 extremes must not overflow: max moves on and min clamps to 0.
    const Case relative[] = {
        {5 * kS, K::Position, 15 * kS},
        {-30 * kS, K::Position, 0},
        {50 * kS, K::NextItem, 0},
        {std::numeric_limits<int64_t>::max(), K::NextItem, 0},
        {std::numeric_limits<int64_t>::min(), K::Position, 0},
    };
    for (const Case& c : relative) {
        const SeekTarget t = relativeSeekTarget(s, c.offset);
        EXPECT_EQ(t.kind, c.kind) << c.offset;
        EXPECT_EQ(t.position, c.position) << c.offset;
    }
    // Absolute: the track playing and a position inside it, or nothing.
    EXPECT_EQ(absoluteSeekTarget(s, "/brisk_player/track/t1", 20 * kS).position, 20 * kS);
    EXPECT_EQ(absoluteSeekTarget(s, "/brisk_player/track/t2", 20 * kS).kind, K::Ignore);
    EXPECT_EQ(absoluteSeekTarget(s, "/brisk_player/track/t1", -1).kind, K::Ignore);
    EXPECT_EQ(absoluteSeekTarget(s, "/brisk_player/track/t1", 61 * kS).kind, K::Ignore);
    // Nothing to seek in: a stream without a length, or nothing playing.
    EXPECT_EQ(relativeSeekTarget(playing(0, 0), kS).kind, K::Ignore);
    EXPECT_EQ(relativeSeekTarget(DesktopPlayerState{}, kS).kind, K::Ignore);
}

TEST(DesktopRules, ChangesAndJumpsAreToldOnce) {
    DesktopPlayerState before = playing(10 * kS, 60 * kS);
    DesktopPlayerState after = before;
    after.position = 11 * kS;  // played on: no property, no jump
    EXPECT_TRUE(changedPlayerProperties(before, after).empty());
    EXPECT_FALSE(positionJumped(before, after, kS));

    after.status = "Paused";
    after.volume = 0.5;
    after.track->title = "Stream title now";
    // The names follow the function's own order, not the order of the edits. A title change alone
    // is enough to mark Metadata.
    EXPECT_EQ(changedPlayerProperties(before, after),
              (std::vector<std::string>{"PlaybackStatus", "Metadata", "Volume"}));

    DesktopPlayerState forward = before;
    forward.position = 40 * kS;
    // With a one-second allowance, 30 s forward and 8 s back count as jumps, while the 1 s of
    // normal play above does not.
    EXPECT_TRUE(positionJumped(before, forward, kS));
    DesktopPlayerState back = before;
    back.position = 2 * kS;
    EXPECT_TRUE(positionJumped(before, back, kS));
    DesktopPlayerState other = forward;
    other.track->id = "/brisk_player/track/t2";  // a new track starts where it starts
    EXPECT_FALSE(positionJumped(before, other, kS));
}

}  // namespace
}  // namespace brisk
