/*
 * Feeds single output lines of the playback engine to parseScanLine and checks what each line puts
 * into the MediaRecord and the parser state. The result also says what the caller should do next:
 * nothing, start the position timer, or stop the engine. State carries between lines, as
 * engineSpoke and the last whole-second position show. The last test covers takeTagsIfNone, which
 * merges tags from a separate tags-only scan.
 */
#include "engine/scan_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/media_record.h"

namespace brisk {
namespace {

// Keeps the record and the state together, so consecutive lines of one scan see each other's
// effects.
struct Scan {
    MediaRecord media;
    ScanParserState state;

    ScanLineEffect parse(std::string_view line) { return parseScanLine(line, media, state); }
};

// Two status lines, at 0 and 1 seconds, used where a status line's exact look does not matter.
const char* const kStatusAtZero =
    "A:   0.0 V:   0.0 A-V:  0.002 ct:  0.000   0/  0 ??% ??% ??,?% 0 0 \x1b[J";
const char* const kStatusAtOne =
    "A:   1.0 V:   1.0 A-V: -0.000 ct: -0.000  25/ 25  0%  0%  0.2% 0 0 \x1b[J";

// Identify lines only fill the record, so each gives None. A key seen twice acts differently by
// field: the second ID_VIDEO_ASPECT replaces the first, but the first ID_DEMUXER is kept. None of
// these lines sets hasVideo. A length of 3.00 is written as whole seconds.
TEST(ScanParser, IdentifyLinesFillTheRecord) {
    Scan scan;
    const char* const lines[] = {
        "Playing fixtures/video.mkv.",
        "ID_VIDEO_CODEC=ffh264",
        "ID_CLIP_INFO_NAME0=title",
        "ID_CLIP_INFO_VALUE0=MKV Title",
        "ID_FILENAME=fixtures/video.mkv",
        "ID_DEMUXER=lavfpref",
        "ID_VIDEO_FORMAT=H264",
        "ID_VIDEO_BITRATE=0",
        "ID_VIDEO_WIDTH=320",
        "ID_VIDEO_HEIGHT=240",
        "ID_VIDEO_FPS=25.000",
        "ID_VIDEO_ASPECT=0.0000",
        "ID_AUDIO_FORMAT=22127",
        "ID_AUDIO_RATE=44100",
        "ID_AUDIO_NCH=2",
        "ID_LENGTH=3.00",
        "ID_AUDIO_CODEC=ffvorbis",
        "ID_VIDEO_ASPECT=1.3333",
        "ID_DEMUXER=second",
    };
    for (const char* line : lines) {
        EXPECT_EQ(scan.parse(line), ScanLineEffect::None) << line;
    }
    const MediaRecord& m = scan.media;
    EXPECT_EQ(m.fileName, "fixtures/video.mkv");
    EXPECT_EQ(m.demuxer, "lavfpref");
    EXPECT_EQ(m.videoFormat, "H264");
    EXPECT_EQ(m.videoCodec, "ffh264");
    EXPECT_EQ(m.videoWidth, 320);
    EXPECT_EQ(m.videoHeight, 240);
    EXPECT_DOUBLE_EQ(m.frameRate, 25.0);
    EXPECT_DOUBLE_EQ(m.ratio, 1.3333);
    EXPECT_EQ(m.audioFormat, "22127");
    EXPECT_EQ(m.audioCodec, "ffvorbis");
    EXPECT_EQ(m.audioRate, 44100);
    EXPECT_EQ(m.audioChannels, 2);
    EXPECT_EQ(m.lengthText, "0:00:03");
    EXPECT_EQ(m.clipInfo[0].name, "title");
    EXPECT_EQ(m.clipInfo[0].value, "MKV Title");
    EXPECT_FALSE(m.hasVideo);
    EXPECT_TRUE(scan.state.engineSpoke);
}

TEST(ScanParser, LengthKeepsItsFraction) {
    Scan scan;
    // A fraction other than zero is kept as milliseconds after the seconds, so 3.04 gives
    // "0:00:03.040".
    scan.parse("ID_LENGTH=3.04");
    EXPECT_EQ(scan.media.lengthText, "0:00:03.040");
}

TEST(ScanParser, StreamTitleGoesToTitleSlot) {
    Scan scan;
    scan.parse("ID_CLIP_INFO_NAME0=Artist");
    // The stream title goes into slot 1 under the name "Title". Slot 0 already holds "Artist" from
    // the line before.
    EXPECT_EQ(scan.parse("ICY Info: StreamTitle='Song';StreamUrl='http://example.com/';"),
              ScanLineEffect::None);
    EXPECT_EQ(scan.media.clipInfo[1].name, "Title");
    EXPECT_EQ(scan.media.clipInfo[1].value, "Song");
}

TEST(ScanParser, PictureStartsThePositionTimer) {
    Scan scan;
    // The size after "=>" is taken, and a picture line starts the position timer and marks the
    // file as video.
    EXPECT_EQ(scan.parse("VO: [x11] 320x240 => 320x240 Planar YV12 "),
              ScanLineEffect::StartPositionTimer);
    EXPECT_TRUE(scan.media.hasVideo);
    EXPECT_EQ(scan.media.videoWidth, 320);
    EXPECT_EQ(scan.media.videoHeight, 240);
    EXPECT_TRUE(scan.state.engineSpoke);

    // The engine prints the line again after a prescale; it still only restarts the timer.
    EXPECT_EQ(scan.parse("VO: [null] 640x480 => 800x600 Planar YV12 "),
              ScanLineEffect::StartPositionTimer);
    EXPECT_EQ(scan.media.videoWidth, 800);
    EXPECT_EQ(scan.media.videoHeight, 600);
}

TEST(ScanParser, InvalidPictureSizeIsIgnored) {
    // The lines fail in four ways: a width of 15, a height of 4096, a size with no "x", and no
    // "=>". Each is dropped whole, but the engine still counts as having spoken.
    const char* const lines[] = {
        "VO: [x11] 320x240 => 15x240 Planar YV12 ",
        "VO: [x11] 320x240 => 320x4096 Planar YV12 ",
        "VO: [x11] 320x240 => 320 240 Planar YV12 ",
        "VO: [x11] 320x240 Planar YV12 ",
    };
    for (const char* line : lines) {
        Scan scan;
        EXPECT_EQ(scan.parse(line), ScanLineEffect::None) << line;
        EXPECT_FALSE(scan.media.hasVideo) << line;
        EXPECT_EQ(scan.media.videoWidth, 0) << line;
        EXPECT_TRUE(scan.state.engineSpoke) << line;
    }
}

TEST(ScanParser, AudioOnlyFileStartsTimerAndStopsOnProgress) {
    Scan scan;
    // hasVideo is set first so that clearing it can be seen.
    scan.media.hasVideo = true;
    for (const char* line : {"ID_DEMUXER=audio", "ID_AUDIO_FORMAT=85", "ID_LENGTH=3.00"}) {
        EXPECT_EQ(scan.parse(line), ScanLineEffect::None) << line;
    }
    EXPECT_EQ(scan.parse("Video: no video"), ScanLineEffect::StartPositionTimer);
    EXPECT_FALSE(scan.media.hasVideo);
    // A second "no video" line, here with a trailing space, does not start the timer again.
    EXPECT_EQ(scan.parse("Video: no video "), ScanLineEffect::None);

    // A status line stops the engine when its whole-second position differs from the last one. The
    // first line moves from the starting -1 to 0, the same line again gives None, and 1 second
    // stops it again.
    EXPECT_EQ(scan.parse(kStatusAtZero), ScanLineEffect::StopEngine);
    EXPECT_EQ(scan.state.lastPosition, 0);
    EXPECT_EQ(scan.parse(kStatusAtZero), ScanLineEffect::None);
    EXPECT_EQ(scan.parse(kStatusAtOne), ScanLineEffect::StopEngine);
    EXPECT_EQ(scan.state.lastPosition, 1);

    EXPECT_EQ(scan.media.demuxer, "audio");
    EXPECT_EQ(scan.media.audioFormat, "85");
    EXPECT_EQ(scan.media.lengthText, "0:00:03");
}

// The position is kept in whole seconds: 7.2 gives 7 and 1234.5 gives 1234, while -0.1 gives -1. A
// single line feed in front is skipped, but two are not. Lowercase letters are not recognized. A
// line of only "V:" counts as well.
TEST(ScanParser, StatusLines) {
    const struct {
        const char* line;
        int64_t lastBefore;
        ScanLineEffect effect;
        int64_t lastAfter;
    } cases[] = {
        {"V:   0.0   1/  1 ??% ??% ??,?% 0 0 \x1b[J", -1, ScanLineEffect::StopEngine, 0},
        {"\nA:   7.2 V:   7.2 A-V:  0.000", 0, ScanLineEffect::StopEngine, 7},
        {"A:1234.5 V:1234.5", 0, ScanLineEffect::StopEngine, 1234},
        {"A:  -0.1 V:  -0.1 A-V:  0.000", 0, ScanLineEffect::StopEngine, -1},
        {"A:  -0.1 V:  -0.1 A-V:  0.000", -1, ScanLineEffect::None, -1},
        {"A:  12.0 V:  12.0 A-V:  0.000", 12, ScanLineEffect::None, 12},
        // Seven characters or fewer is no status line.
        {"A:   3.0", -1, ScanLineEffect::StopEngine, 3},
        {"A:  3.0", -1, ScanLineEffect::None, -1},
        {"\n\nA:   3.0", -1, ScanLineEffect::None, -1},
        {"a:   3.0 v:   3.0", -1, ScanLineEffect::None, -1},
    };
    for (const auto& c : cases) {
        Scan scan;
        scan.state.lastPosition = c.lastBefore;
        EXPECT_EQ(scan.parse(c.line), c.effect) << c.line;
        EXPECT_EQ(scan.state.lastPosition, c.lastAfter) << c.line;
    }
}

// Only a percent from 0 to 100 stops the engine. Out-of-range, non-numeric and empty answers, and
// time answers, give None. No answer changes lastPosition from its starting -1. Any line, even an
// empty one, sets engineSpoke.
TEST(ScanParser, PositionAnswers) {
    const struct {
        const char* line;
        ScanLineEffect effect;
    } cases[] = {
        {"ANS_PERCENT_POSITION=0", ScanLineEffect::StopEngine},
        {"ANS_PERCENT_POSITION=35", ScanLineEffect::StopEngine},
        {"ANS_PERCENT_POSITION=100", ScanLineEffect::StopEngine},
        {"ANS_PERCENT_POSITION=101", ScanLineEffect::None},
        {"ANS_PERCENT_POSITION=-1", ScanLineEffect::None},
        {"ANS_PERCENT_POSITION=abc", ScanLineEffect::None},
        {"ANS_PERCENT_POSITION=", ScanLineEffect::None},
        {"ANS_PERCENT_POSITION=10000", ScanLineEffect::None},
        {"ANS_TIME_POSITION=1.1", ScanLineEffect::None},
        {"", ScanLineEffect::None},
    };
    for (const auto& c : cases) {
        Scan scan;
        EXPECT_EQ(scan.parse(c.line), c.effect) << c.line;
        EXPECT_EQ(scan.state.lastPosition, -1) << c.line;
        EXPECT_TRUE(scan.state.engineSpoke) << c.line;
    }
}

// takeTagsIfNone copies only the clip info, and only into a record that has none. A record whose
// only tag is a name in slot 3 already counts as tagged, so it keeps its own tags, and its slot 0
// stays empty.
TEST(ScanParser, TagsOfATagsOnlyScanFillOnlyARecordWithoutTags) {
    Scan full;
    full.parse("ID_LENGTH=2.00");
    Scan tagsOnly;
    tagsOnly.parse("ID_LENGTH=0.99");
    tagsOnly.parse("ID_CLIP_INFO_NAME0=Artist");
    tagsOnly.parse("ID_CLIP_INFO_VALUE0=Ann");
    ASSERT_FALSE(hasClipInfo(full.media));
    ASSERT_TRUE(hasClipInfo(tagsOnly.media));

    takeTagsIfNone(full.media, tagsOnly.media);
    EXPECT_EQ(full.media.clipInfo[0].name, "Artist");
    EXPECT_EQ(full.media.clipInfo[0].value, "Ann");
    EXPECT_EQ(full.media.lengthText, "0:00:02");  // only the tags come over

    Scan tagged;
    tagged.parse("ID_CLIP_INFO_NAME3=title");
    EXPECT_TRUE(hasClipInfo(tagged.media));  // a name alone counts
    takeTagsIfNone(tagged.media, tagsOnly.media);
    EXPECT_EQ(tagged.media.clipInfo[0].name, "");
    EXPECT_EQ(tagged.media.clipInfo[3].name, "title");
}

}  // namespace
}  // namespace brisk
