/*
 * Checks the engine output parser. parseEngineLine reads one line of the engine's text output into
 * three targets, held here by Player: the MediaRecord filled from ID_ lines, the StreamInfob of
 * the current item and the PlaybackState. It returns a LineResult whose effect tells the caller
 * what to do next. handleIdentifyKey, timeText, copyToStreamInfo and resetMediaRecord are also
 * checked on their own. The state's restarting flag changes several paths: status lines are
 * ignored, engineSpoke is left alone, and a video output line copies the media record into the
 * current item instead of starting media.
 */
#include "engine/output_parser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/media_record.h"

namespace brisk {
namespace {

// Holds the three targets so each case starts from default state. parse hands ParserTargets these
// members, and the tests read the results back from them.
struct Player {
    MediaRecord media;
    StreamInfob current;
    PlaybackState state;

    LineResult parse(std::string_view line) {
        return parseEngineLine(line, ParserTargets{media, current, state});
    }
};

const char* const kRealVideoOutput = "VO: [x11] 320x240 => 320x240 Planar YV12 ";
const char* const kRealStatus =
    "A:   1.2 V:   1.2 A-V: -0.000 ct: -0.000  30/ 30 ??% ??% ??,?% 0 0 \x1b[J";

// Negative seconds show as 0:00:00 and hours do not wrap at 24. For example, 3725 = 1 h 2 min 5 s
// gives 1:02:05, and 360000 gives 100:00:00.
TEST(TimeText, FormatsHoursMinutesSeconds) {
    const struct {
        int64_t seconds;
        const char* want;
    } cases[] = {
        {0, "0:00:00"},     {59, "0:00:59"},       {60, "0:01:00"},     {3599, "0:59:59"},
        {3600, "1:00:00"},  {3725, "1:02:05"},     {36000, "10:00:00"}, {-1, "0:00:00"},
        {-3725, "0:00:00"}, {360000, "100:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(timeText(c.seconds), c.want) << c.seconds;
    }
}

TEST(OutputParser, VideoOutputSize) {
    const struct {
        const char* line;
        bool valid;
        int32_t width;
        int32_t height;
    } cases[] = {
        {kRealVideoOutput, true, 320, 240},
        {"VO: [null] 320x240 => 320x240 Planar YV12 ", true, 320, 240},
        {"VO: [xv] 640x480 => 800x600 Planar YV12", true, 800, 600},
        {"VO: [x11] 640x480 => 800x600", true, 800, 600},
        {"VO: [x11] 1x1 => 16x4095 BGRA", true, 16, 4095},
        {"VO: [x11] 320x240 => 15x240 Planar YV12", false, 0, 0},
        {"VO: [x11] 320x240 => 4096x240 Planar YV12", false, 0, 0},
        {"VO: [x11] 320x240 => 320x15 Planar YV12", false, 0, 0},
        {"VO: [x11] 320x240 => 320x4096 Planar YV12", false, 0, 0},
        {"VO: [x11] 320x240 => abcx240 Planar YV12", false, 0, 0},
        {"VO: [x11] 320x240 => 320xabc Planar YV12", false, 0, 0},
        {"VO: [x11] 320x240 => 320x240000 Planar YV12", false, 0, 0},
        {"VO: [x11] 320x240 => 320240 Planar YV12", false, 0, 0},
        {"VO: [x11] 320x240 => 99999999999999999999x240", false, 0, 0},
        {"VO: [x11] 320x240 Planar YV12", false, 0, 0},
        {"VO: x11 320x240 => 320x240 Planar YV12", false, 0, 0},
    };
    // The size comes from the part after =>, with each side limited to 16 through 4095, so 1x1 =>
    // 16x4095 passes. The line is rejected by 15 or 4096 on either side, a non-number, a missing
    // x, a missing => or a missing bracket.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Player p;
        p.state.stillPicture = true;
        const LineResult r = p.parse(c.line);
        // An accepted line starts media, clears stillPicture and writes the size into both media
        // and current. A rejected line changes nothing but engineSpoke, which it still sets.
        EXPECT_EQ(r.effect, c.valid ? LineEffect::MediaStarted : LineEffect::None);
        EXPECT_EQ(p.state.playing, c.valid);
        EXPECT_EQ(p.state.hasVideo, c.valid);
        EXPECT_EQ(p.media.hasVideo, c.valid);
        EXPECT_EQ(p.state.stillPicture, !c.valid);
        EXPECT_EQ(p.media.videoWidth, c.width);
        EXPECT_EQ(p.media.videoHeight, c.height);
        EXPECT_EQ(p.current.videoWidth, c.width);
        EXPECT_EQ(p.current.videoHeight, c.height);
        EXPECT_TRUE(p.state.engineSpoke);
    }
}

TEST(OutputParser, VideoOutputPrintedTwiceStartsMediaOnce) {
    Player p;
    EXPECT_EQ(p.parse(kRealVideoOutput).effect, LineEffect::MediaStarted);
    p.state.mediaBegan = true;  // the caller's media-started steps
    p.state.stillPicture = true;
    // Once the caller has marked media as begun, a new size only asks for a relayout, and the size
    // and stillPicture update as before.
    EXPECT_EQ(p.parse("VO: [x11] 320x240 => 640x480 Planar YV12 ").effect, LineEffect::Relayout);
    EXPECT_EQ(p.media.videoWidth, 640);
    EXPECT_EQ(p.current.videoHeight, 480);
    EXPECT_FALSE(p.state.stillPicture);
}

TEST(OutputParser, VideoOutputWhileRestartingCopiesMediaRecord) {
    Player p;
    p.state.restarting = true;
    p.media.demuxer = "avi";
    p.media.videoCodec = "ffh264";
    p.media.clipInfo[2] = {"Album", "Song Album"};
    p.current.path = "/music/clip.avi";
    p.current.rating = 4;
    // While restarting, the video line copies the media record's fields into current but keeps
    // current's own path and rating, and engineSpoke stays false.
    EXPECT_EQ(p.parse(kRealVideoOutput).effect, LineEffect::Relayout);
    EXPECT_TRUE(p.state.playing);
    EXPECT_FALSE(p.state.engineSpoke);
    EXPECT_EQ(p.current.demuxer, "avi");
    EXPECT_EQ(p.current.videoCodec, "ffh264");
    EXPECT_EQ(p.current.clipInfo[2].value, "Song Album");
    EXPECT_EQ(p.current.hasVideo, 1);
    EXPECT_EQ(p.current.videoWidth, 320);
    EXPECT_EQ(p.current.path, "/music/clip.avi");
    EXPECT_EQ(p.current.rating, 4);
}

TEST(OutputParser, NoVideoLine) {
    Player p;
    p.media.hasVideo = true;
    p.state.hasVideo = true;
    // The first no-video line starts media and clears hasVideo in both the record and the state.
    EXPECT_EQ(p.parse("Video: no video").effect, LineEffect::MediaStarted);
    EXPECT_FALSE(p.media.hasVideo);
    EXPECT_FALSE(p.state.hasVideo);
    EXPECT_TRUE(p.state.playing);
    EXPECT_TRUE(p.state.engineSpoke);

    p.state.mediaBegan = true;
    EXPECT_EQ(p.parse("Video: no video").effect, LineEffect::None);

    Player other;
    // Only the exact text counts: a line that merely begins with it leaves the state alone.
    EXPECT_EQ(other.parse("Video: no video yet").effect, LineEffect::None);
    EXPECT_FALSE(other.state.playing);
}

// Readings are cut to whole seconds, so 2.9 gives 2, and -0.0 gives -1, shown as 0:00:00. A V:
// line and a leading newline are accepted. An oversized number is capped at 999999999999, which
// timeText shows as 277777777 h 46 min 39 s.
TEST(OutputParser, StatusLines) {
    const struct {
        const char* line;
        int64_t last;
        bool changes;
        int64_t position;
        const char* text;
    } cases[] = {
        {kRealStatus, 0, true, 1, "0:00:01 / 0:00:03"},
        {kRealStatus, 1, false, 1, ""},
        {"A:  -0.0 V:   0.0 A-V: -0.000 ct:  0.000   1/  1 ??% ??% ??,?% 0 0 \x1b[J", 5, true, -1,
         "0:00:00 / 0:00:03"},
        {"A:   0.1 (00.0) of 3.0 (03.0) ??,?% \x1b[J", 0, false, 0, ""},
        {"A:   2.9 (02.9) of 3.0 (03.0) ??,?% \x1b[J", 0, true, 2, "0:00:02 / 0:00:03"},
        {"V:  42.0   1/  1 ??% ??% ??,?% 0 0", 0, true, 42, "0:00:42 / 0:00:03"},
        {"A: 123.4 V: 123.4 A-V:  0.000", 0, true, 123, "0:02:03 / 0:00:03"},
        {"A:1234.5 V:1234.5 A-V:  0.000", 0, true, 1234, "0:20:34 / 0:00:03"},
        {"A:12345.6 V:12345.6 A-V:  0.000", 0, true, 12345, "3:25:45 / 0:00:03"},
        {"\nA:   7.0 V:   7.0", 0, true, 7, "0:00:07 / 0:00:03"},
        {"A:99999999999999999999.0 V:", 0, true, 999999999999, "277777777:46:39 / 0:00:03"},
        {"A: 9", 0, false, 0, ""},                // too short to be a status line
        {"A-V: 9.0 ct: 0.000", 3, false, 3, ""},  // not "A:"
    };
    // Each case starts from lastPosition = last. ProgressText comes only when the whole seconds
    // read from the line differ from it, so 1.2 after 1 gives none. The text pairs the position
    // with media.lengthText, 0:00:03 here, without clamping the position to it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Player p;
        p.media.lengthText = "0:00:03";
        p.state.lastPosition = c.last;
        const LineResult r = p.parse(c.line);
        EXPECT_EQ(r.effect, c.changes ? LineEffect::ProgressText : LineEffect::None);
        EXPECT_EQ(r.progressText, c.text);
        EXPECT_EQ(p.state.lastPosition, c.position);
    }

    // While restarting, a status line is ignored and lastPosition stays 0.
    Player restarting;
    restarting.state.restarting = true;
    EXPECT_EQ(restarting.parse(kRealStatus).effect, LineEffect::None);
    EXPECT_EQ(restarting.state.lastPosition, 0);
}

TEST(OutputParser, PositionAnswers) {
    const struct {
        const char* line;
        bool dragging;
        bool valid;
        int want;
    } cases[] = {
        {"ANS_PERCENT_POSITION=45", false, true, 450},
        {"ANS_PERCENT_POSITION=35", false, true, 350},
        {"ANS_PERCENT_POSITION=0", false, true, 0},
        {"ANS_PERCENT_POSITION=100", false, true, 1000},
        {"ANS_PERCENT_POSITION=45", true, true, 123},
        {"ANS_PERCENT_POSITION=101", false, false, 123},
        {"ANS_PERCENT_POSITION=-1", false, false, 123},
        {"ANS_PERCENT_POSITION=abc", false, false, 123},
        {"ANS_PERCENT_POSITION=", false, false, 123},
        {"ANS_PERCENT_POSITION=99999999999", false, false, 123},
    };
    // A percentage from 0 to 100 becomes positionValue in tenths, so 45 gives 450. While dragging,
    // the value stays at 123 but the answer still counts. Anything outside 0 to 100, non-numeric,
    // empty or overflowing leaves 123 and reports nothing. In every case, valid or not and with or
    // without restarting, restarting ends up cleared.
    for (const bool restarting : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.line) + (restarting ? " restarting" : ""));
            Player p;
            p.state.positionValue = 123;
            p.state.draggingPosition = c.dragging;
            p.state.restarting = restarting;
            const LineResult r = p.parse(c.line);
            EXPECT_EQ(r.effect, c.valid ? LineEffect::PositionAnswer : LineEffect::None);
            EXPECT_EQ(p.state.positionValue, c.want);
            EXPECT_FALSE(p.state.restarting);
        }
    }
}

TEST(OutputParser, IdentifyLinesFromRealEngine) {
    Player p;
    const char* const lines[] = {
        "ID_VIDEO_ID=0",
        "ID_VIDEO_CODEC=ffh264",
        "ID_CLIP_INFO_NAME0=title",
        "ID_CLIP_INFO_VALUE0=MKV Title",
        "ID_CLIP_INFO_NAME1=ARTIST",
        "ID_CLIP_INFO_VALUE1=MKV Artist",
        "ID_CLIP_INFO_N=6",
        "ID_FILENAME=fixtures/video.mkv",
        "ID_DEMUXER=lavfpref",
        "ID_VIDEO_FORMAT=H264",
        "ID_VIDEO_BITRATE=0",
        "ID_VIDEO_WIDTH=320",
        "ID_VIDEO_HEIGHT=240",
        "ID_VIDEO_FPS=25.000",
        "ID_VIDEO_ASPECT=0.0000",
        "ID_AUDIO_FORMAT=22127",
        "ID_AUDIO_BITRATE=0",
        "ID_AUDIO_RATE=44100",
        "ID_AUDIO_NCH=2",
        "ID_LENGTH=3.04",
        "ID_DEMUXER=mkv",
        "ID_VIDEO_CODEC=ffmpeg2",
        "ID_AUDIO_BITRATE=128000",
        "ID_AUDIO_CODEC=ffvorbis\t ",
        "ID_VIDEO_ASPECT=1.3333",
        "ID_EXIT=EOF",
    };
    for (const char* line : lines) {
        // Every ID_ line here reports no effect and only fills the record.
        EXPECT_EQ(p.parse(line).effect, LineEffect::None) << line;
    }
    // Demuxer, codecs and formats keep their first value, such as lavfpref and ffh264, while
    // numbers take the last one: bitrate 128000 and aspect 1.3333. The codec's trailing tab and
    // space are cut, ID_LENGTH 3.04 becomes 0:00:03.040, and ID_CLIP_INFO_N fills no slot.
    const MediaRecord& m = p.media;
    EXPECT_EQ(m.fileName, "fixtures/video.mkv");
    EXPECT_EQ(m.demuxer, "lavfpref");
    EXPECT_EQ(m.videoCodec, "ffh264");
    EXPECT_EQ(m.videoFormat, "H264");
    EXPECT_EQ(m.videoWidth, 320);
    EXPECT_EQ(m.videoHeight, 240);
    EXPECT_DOUBLE_EQ(m.frameRate, 25.0);
    EXPECT_DOUBLE_EQ(m.ratio, 1.3333);
    EXPECT_EQ(m.audioFormat, "22127");
    EXPECT_EQ(m.audioCodec, "ffvorbis");
    EXPECT_EQ(m.audioBitrate, 128000);
    EXPECT_EQ(m.audioRate, 44100);
    EXPECT_EQ(m.audioChannels, 2);
    EXPECT_EQ(m.lengthText, "0:00:03.040");
    EXPECT_EQ(m.clipInfo[0].name, "title");
    EXPECT_EQ(m.clipInfo[0].value, "MKV Title");
    EXPECT_EQ(m.clipInfo[1].value, "MKV Artist");
    EXPECT_TRUE(m.clipInfo[2].name.empty());
    EXPECT_TRUE(p.state.engineSpoke);

    // After the reset at the engine's end the next file's first values are taken again.
    resetMediaRecord(p.media);
    p.parse("ID_DEMUXER=mpegps");
    p.parse("ID_VIDEO_CODEC=ffmpeg2");
    EXPECT_EQ(p.media.demuxer, "mpegps");
    EXPECT_EQ(p.media.videoCodec, "ffmpeg2");
    // Resetting also clears the file name, so nothing from the earlier file is left.
    EXPECT_TRUE(p.media.fileName.empty());
}

TEST(OutputParser, IdentifyLineForms) {
    Player p;
    p.parse("ID_VIDEO_FORMAT=  H264 \x01");
    p.parse("ID_FILENAME");  // no '=': not a key
    p.parse("ID_=x");
    p.parse("id_AUDIO_NCH=6");
    p.parse("ID_AUDIO_NCH =6");
    // Spaces and the control byte around a value are trimmed. A line without '=', an empty key, a
    // lower-case prefix or a space before '=' sets nothing, so audioChannels stays 0.
    EXPECT_EQ(p.media.videoFormat, "H264");
    EXPECT_TRUE(p.media.fileName.empty());
    EXPECT_EQ(p.media.audioChannels, 0);

    p.state.restarting = true;  // identify lines are read while restarting too
    p.parse("ID_AUDIO_NCH=6");
    EXPECT_EQ(p.media.audioChannels, 6);
}

TEST(IdentifyKey, NumberForms) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const struct {
        const char* value;
        int32_t integer;
        double real;
    } cases[] = {
        {"44100", 44100, 44100},
        {"+2", 2, 2},
        {"-7", -7, -7},
        {"25.000", 25, 25},
        {"128000.9", 128000, 128000.9},
        {"-2.7", -2, -2.7},
        {"1e3", 1000, 1000},
        {"abc", 0, 0},
        {"", 0, 0},
        {"12abc", 0, 0},
        {"0x10", 0, 0},
        {"nan", 0, 0},
        {"inf", 0, 0},
        {"1,5", 0, 0},
        {"99999999999", kMax, 99999999999.0},
        {"1e999", 0, 0},
    };
    // Both fields are overwritten even when the text fails: the whole text must be a decimal
    // number, or the field becomes 0. Integers drop the fraction toward zero, so -2.7 gives -2,
    // and stop at the int32 maximum. 1e999, beyond a double's range, gives 0 in both.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        MediaRecord m;
        m.audioRate = 555;
        m.frameRate = 5.5;
        handleIdentifyKey(m, "AUDIO_RATE", c.value);
        handleIdentifyKey(m, "VIDEO_FPS", c.value);
        EXPECT_EQ(m.audioRate, c.integer);
        EXPECT_DOUBLE_EQ(m.frameRate, c.real);
    }
}

TEST(IdentifyKey, LengthForms) {
    const struct {
        const char* value;
        const char* want;
    } cases[] = {
        {"123.45", "0:02:03.450"}, {"123", "0:02:03"},        {"3.00", "0:00:03"},
        {"3.0009", "0:00:03"},     {"3.0015", "0:00:03.002"}, {"3725.5", "1:02:05.500"},
        {"0.002", "0:00:00.002"},  {"0.0005", "unchanged"},   {"0.001", "unchanged"},
        {"-5", "unchanged"},       {"abc", "unchanged"},      {"", "unchanged"},
    };
    // Seconds become H:MM:SS, sometimes with a .mmm part: 123.45 gives 0:02:03.450 and 3.0015
    // gives 0:00:03.002, while 3.0009 gives plain 0:00:03. When the key is called directly, 0.001
    // and below, negatives and non-numbers leave the text as it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        MediaRecord m;
        m.lengthText = "unchanged";
        handleIdentifyKey(m, "LENGTH", c.value);
        EXPECT_EQ(m.lengthText, c.want);
    }
}

TEST(IdentifyKey, FirstValueWinsAndClipInfoKeys) {
    MediaRecord m;
    for (const char* key :
         {"DEMUXER", "VIDEO_FORMAT", "VIDEO_CODEC", "AUDIO_FORMAT", "AUDIO_CODEC"}) {
        handleIdentifyKey(m, key, "first");
        handleIdentifyKey(m, key, "second");
    }
    handleIdentifyKey(m, "FILENAME", "a.mp3");
    handleIdentifyKey(m, "FILENAME", "b.mp3");
    // Demuxer, formats and codecs keep the first value, while FILENAME takes the latest.
    EXPECT_EQ(m.demuxer, "first");
    EXPECT_EQ(m.videoFormat, "first");
    EXPECT_EQ(m.videoCodec, "first");
    EXPECT_EQ(m.audioFormat, "first");
    EXPECT_EQ(m.audioCodec, "first");
    EXPECT_EQ(m.fileName, "b.mp3");

    handleIdentifyKey(m, "CLIP_INFO_NAME3", "Year");
    handleIdentifyKey(m, "CLIP_INFO_VALUE3", "1999");
    handleIdentifyKey(m, "CLIP_INFO_NAME9", "Genre");
    handleIdentifyKey(m, "CLIP_INFO_NAME12", "ignored");
    handleIdentifyKey(m, "CLIP_INFO_VALUE12", "ignored");
    handleIdentifyKey(m, "CLIP_INFO_NAMEx", "ignored");
    handleIdentifyKey(m, "CLIP_INFO_NAME", "ignored");
    handleIdentifyKey(m, "CLIP_INFO_N", "6");
    // CLIP_INFO_NAMEn and CLIP_INFO_VALUEn fill slot n. Index 12, a non-digit index, a missing
    // index and CLIP_INFO_N are ignored, and a name alone leaves its value empty.
    EXPECT_EQ(m.clipInfo[3].name, "Year");
    EXPECT_EQ(m.clipInfo[3].value, "1999");
    EXPECT_EQ(m.clipInfo[9].name, "Genre");
    for (int i : {0, 1, 2, 4, 5, 6, 7, 8}) {
        EXPECT_TRUE(m.clipInfo[i].name.empty() && m.clipInfo[i].value.empty()) << i;
    }
    EXPECT_TRUE(m.clipInfo[9].value.empty());
}

TEST(OutputParser, LengthLine) {
    // The length line's own form shows where the LENGTH key leaves the text alone.
    const struct {
        const char* line;
        const char* want;
    } cases[] = {
        {"ID_LENGTH=3.00", "0:00:03"},
        {"ID_LENGTH=123.45", "0:02:03.450"},
        {"ID_LENGTH=2.5000000000 tail", "0:00:02"},  // half to even
        {"ID_LENGTH=3.5000000000 tail", "0:00:04"},
        {"ID_LENGTH=2.50000001x", "0:00:03"},
        {"ID_LENGTH=-5", "0:00:00"},
        {"ID_LENGTH=0.0005", "0:00:00"},
        {"ID_LENGTH=abc", "unchanged"},
        {"ID_LENGTH=", "unchanged"},
        {"ID_LENGTH=1e99999 tail", "unchanged"},
    };
    // Through the line, seconds are rounded half to even and trailing text is allowed, so 2.5
    // gives 2, 3.5 gives 4 and 2.50000001x gives 3. Unlike a direct key call, -5 and 0.0005 give
    // 0:00:00. Only text that is not a number, or is out of range, leaves the length unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Player p;
        p.media.lengthText = "unchanged";
        EXPECT_EQ(p.parse(c.line).effect, LineEffect::None);
        EXPECT_EQ(p.media.lengthText, c.want);
    }
}

TEST(OutputParser, StreamTitles) {
    const char* const kSong = "ICY Info: StreamTitle='Song';StreamUrl='http://radio.example/';";
    const struct {
        const char* name;
        const char* line;
        int filledNames;  // slots 0.. filled with "Name<i>"
        int titleSlot;    // -1: a slot already named "Title"; 1 is used below
        int wantSlot;     // -1: nothing changes
    } cases[] = {
        {"first free slot", kSong, 2, -2, 2},
        {"empty record", kSong, 0, -2, 0},
        {"title replaced in place", kSong, 4, 1, 1},
        {"all slots taken", kSong, 10, -2, 9},
        {"slots 0-8 taken", kSong, 9, -2, 9},
        {"no end mark", "ICY Info: StreamTitle='Song", 2, -2, -1},
        {"no end mark after quote", "ICY Info: StreamTitle='Song' ;", 2, -2, -1},
        {"empty title", "ICY Info: StreamTitle='';StreamUrl='';", 2, -2, -1},
        {"not an ICY line", "Info: StreamTitle='Song';", 2, -2, -1},
    };
    // The title goes to the slot already named Title, else to the first slot with an empty name,
    // else slot 9 is overwritten. With four names and Title in slot 1, slot 1 is replaced. The
    // line must start with ICY Info:, close the title with ';' right after the quote and carry a
    // non-empty title, or nothing changes. The effect is None in every case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player p;
        for (int i = 0; i < c.filledNames; ++i) {
            p.media.clipInfo[i] = {"Name" + std::to_string(i), "Value"};
        }
        // The cases give -2 to leave every slot free of a Title name.
        if (c.titleSlot >= 0) {
            p.media.clipInfo[c.titleSlot] = {"Title", "Old Song"};
        }
        const auto before = p.media.clipInfo;
        EXPECT_EQ(p.parse(c.line).effect, LineEffect::None);
        auto want = before;
        if (c.wantSlot >= 0) {
            want[c.wantSlot] = {"Title", "Song"};
        }
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(p.media.clipInfo[i].name, want[i].name) << i;
            EXPECT_EQ(p.media.clipInfo[i].value, want[i].value) << i;
        }
    }
}

TEST(OutputParser, EngineSpokeUnlessRestarting) {
    Player p;
    p.parse("MPlayer UNKNOWN-12 (C) 2000-2023 MPlayer Team");
    // Even an unrecognised banner line sets engineSpoke.
    EXPECT_TRUE(p.state.engineSpoke);

    Player restarting;
    restarting.state.restarting = true;
    restarting.parse("Video: no video");
    restarting.parse("ID_LENGTH=3.00");
    // While restarting, neither the no-video line nor the length line sets engineSpoke or playing.
    EXPECT_FALSE(restarting.state.engineSpoke);
    EXPECT_FALSE(restarting.state.playing);
}

TEST(OutputParser, MediaRecordCopyAndReset) {
    MediaRecord m;
    m.demuxer = "lavfpref";
    m.fileName = "fixtures/video.mkv";
    m.lengthText = "0:00:03";
    m.hasVideo = true;
    m.videoFormat = "H264";
    m.videoCodec = "ffh264";
    m.videoBitrate = 1;
    m.videoWidth = 320;
    m.videoHeight = 240;
    m.frameRate = 25;
    m.ratio = 1.3333;
    m.audioFormat = "22127";
    m.audioCodec = "ffvorbis";
    m.audioBitrate = 2;
    m.audioRate = 44100;
    m.audioChannels = 2;
    m.clipInfo[5] = {"GENRE", "Rock"};

    StreamInfob info;
    info.path = "/media/video.mkv";
    info.rating = 3;
    // copyToStreamInfo copies the engine fields and leaves the item's own path and rating:
    // frameRate goes to videoFps, ratio to videoRatio and the bool hasVideo becomes 1.
    copyToStreamInfo(m, info);
    EXPECT_EQ(info.demuxer, "lavfpref");
    EXPECT_EQ(info.path, "/media/video.mkv");
    EXPECT_EQ(info.rating, 3);
    EXPECT_EQ(info.lengthText, "0:00:03");
    EXPECT_EQ(info.hasVideo, 1);
    EXPECT_EQ(info.videoFormat, "H264");
    EXPECT_EQ(info.videoCodec, "ffh264");
    EXPECT_EQ(info.videoBitrate, 1);
    EXPECT_EQ(info.videoWidth, 320);
    EXPECT_EQ(info.videoHeight, 240);
    EXPECT_DOUBLE_EQ(info.videoFps, 25);
    EXPECT_DOUBLE_EQ(info.videoRatio, 1.3333);
    EXPECT_EQ(info.audioFormat, "22127");
    EXPECT_EQ(info.audioCodec, "ffvorbis");
    EXPECT_EQ(info.audioBitrate, 2);
    EXPECT_EQ(info.audioRate, 44100);
    EXPECT_EQ(info.audioChannels, 2);
    EXPECT_EQ(info.clipInfo[5].value, "Rock");

    // A reset record copies over as empty strings and zeros, which clears the clip pairs in info
    // too. The reset also clears the file name and hasVideo.
    resetMediaRecord(m);
    copyToStreamInfo(m, info);
    EXPECT_EQ(info.hasVideo, 0);
    EXPECT_TRUE(info.demuxer.empty() && info.lengthText.empty() && info.audioCodec.empty());
    EXPECT_EQ(info.videoWidth, 0);
    EXPECT_DOUBLE_EQ(info.videoFps, 0);
    EXPECT_TRUE(info.clipInfo[5].name.empty() && info.clipInfo[5].value.empty());
    EXPECT_TRUE(m.fileName.empty());
    EXPECT_FALSE(m.hasVideo);
}

}  // namespace
}  // namespace brisk
