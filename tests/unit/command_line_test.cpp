/*
 * Tests how buildCommandLine turns player settings and a file argument into the engine's command
 * line, both as one display string and as an argument vector, and how buildFileArgument resolves a
 * plain path, a folder, a DVD tree or a VCD tree into that file argument. Expected lines are one
 * fixed example plus single-fragment edits, so each setting is checked with everything else
 * staying unchanged. Further tests cover the shorter scan line and its demuxer choice, the
 * slider-to-gain mapping, the single-media-file search and the mapping from stored settings
 * values.
 */
#include "engine/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace brisk {
namespace {

using Args = std::vector<std::string>;

// Expected text for exampleSettings and kExampleFile: channel index 0 gives "-channels 2", aspect
// index 0 adds no -aspect item, the default equalizer yields ten zero gains, and colours print as
// six upper-case hex digits.
const char* const kExampleText =
    "/opt/brisk/bin/res/mpl/zozedezuzev -slave -identify -wid 1234 -colorkey 0x101010 "
    "-nokeepaspect -framedrop -autosync 100 -vf eq2,hue,scale,screenshot -idx -af "
    "equalizer=0:0:0:0:0:0:0:0:0:0 -mouse-movements -osdlevel 0 -channels 2 -ass "
    "-ass-border-color 000000 -ass-color FFFFFF -ass-force-style FontName=Arial,Default.Bold=0 "
    "-subfont-outline 2 -subfont-text-scale 5 /media/clip.avi";

// The same line as separate arguments: one element per token, no quotes, and the force-style value
// kept whole even though it holds a comma.
const Args kExampleArgs{"/opt/brisk/bin/res/mpl/zozedezuzev",
                        "-slave",
                        "-identify",
                        "-wid",
                        "1234",
                        "-colorkey",
                        "0x101010",
                        "-nokeepaspect",
                        "-framedrop",
                        "-autosync",
                        "100",
                        "-vf",
                        "eq2,hue,scale,screenshot",
                        "-idx",
                        "-af",
                        "equalizer=0:0:0:0:0:0:0:0:0:0",
                        "-mouse-movements",
                        "-osdlevel",
                        "0",
                        "-channels",
                        "2",
                        "-ass",
                        "-ass-border-color",
                        "000000",
                        "-ass-color",
                        "FFFFFF",
                        "-ass-force-style",
                        "FontName=Arial,Default.Bold=0",
                        "-subfont-outline",
                        "2",
                        "-subfont-text-scale",
                        "5",
                        "/media/clip.avi"};

// programFolder ends with a slash; channels and aspect are indexes into fixed lists, not counts,
// so 0 picks 2 channels and no aspect item, as the variation cases show.
CommandLineSettings exampleSettings() {
    CommandLineSettings s;
    s.programFolder = "/opt/brisk/";
    s.windowId = 1234;
    s.channels = 0;
    s.aspect = 0;
    s.textColour = {0xFF, 0xFF, 0xFF};
    s.borderColour = {0, 0, 0};
    s.fontName = "Arial";
    s.boldFont = false;
    s.borderThick = 2;
    s.fontSize = 5;
    return s;
}

const FileArgument kExampleFile{"/media/clip.avi", {"/media/clip.avi"}};

TEST(CommandLine, ExampleLineAndItsArguments) {
    EngineCommandLine line = buildCommandLine(exampleSettings(), kExampleFile);
    EXPECT_EQ(line.text, kExampleText);
    EXPECT_EQ(line.args, kExampleArgs);
}

// Replaces only the first occurrence; a missing fragment records a failure and returns the text
// unchanged, so a case whose fragment went stale fails instead of comparing the example with
// itself.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

Args replaced(Args args, const Args& from, const Args& to) {
    // std::search finds the first place where all of from appears as a contiguous run, which lets
    // a case insert between two neighbours, as the aspect cases do with {"2", "-ass"}.
    auto at = std::search(args.begin(), args.end(), from.begin(), from.end());
    EXPECT_NE(at, args.end());
    if (at == args.end()) {
        return args;
    }
    // erase invalidates at and returns the position just after the removed run, which is where to
    // must go; an empty to makes the call a pure removal.
    at = args.erase(at, at + static_cast<std::ptrdiff_t>(from.size()));
    args.insert(at, to.begin(), to.end());
    return args;
}

// Each case changes the example settings; the line must equal the example line with one
// fragment replaced, in the text and in the arguments.
struct Variation {
    const char* name;
    // Applied to a fresh copy of exampleSettings; empty textFrom and argsFrom mean the line must
    // equal the example unchanged, as for aspect indexes 4 and -1.
    std::function<void(CommandLineSettings&)> change;
    std::string textFrom, textTo;
    Args argsFrom, argsTo;
};

TEST(CommandLine, SettingVariationsChangeOnlyTheirPart) {
    // Channel indexes 0, 1 and 2 select 2, 4 and 6 channels; -1 and an index past the list drop
    // the whole -channels item, and the text replacement keeps one space so no double space
    // appears. Aspect indexes 1 to 3 insert -aspect right after the channel count.
    const Variation cases[] = {
        {"four channels",
         [](auto& s) { s.channels = 1; },
         " -channels 2 ",
         " -channels 4 ",
         {"-channels", "2"},
         {"-channels", "4"}},
        {"six channels",
         [](auto& s) { s.channels = 2; },
         " -channels 2 ",
         " -channels 6 ",
         {"-channels", "2"},
         {"-channels", "6"}},
        {"no channel item",
         [](auto& s) { s.channels = -1; },
         " -channels 2 ",
         " ",
         {"-channels", "2"},
         {}},
        {"channel index past the list",
         [](auto& s) { s.channels = 3; },
         " -channels 2 ",
         " ",
         {"-channels", "2"},
         {}},
        {"aspect 4:3",
         [](auto& s) { s.aspect = 1; },
         " -channels 2 ",
         " -channels 2 -aspect 4:3 ",
         {"2", "-ass"},
         {"2", "-aspect", "4:3", "-ass"}},
        {"aspect 16:9",
         [](auto& s) { s.aspect = 2; },
         " -channels 2 ",
         " -channels 2 -aspect 16:9 ",
         {"2", "-ass"},
         {"2", "-aspect", "16:9", "-ass"}},
        {"aspect 2.35",
         [](auto& s) { s.aspect = 3; },
         " -channels 2 ",
         " -channels 2 -aspect 2.35 ",
         {"2", "-ass"},
         {"2", "-aspect", "2.35", "-ass"}},
        {"aspect index past the list", [](auto& s) { s.aspect = 4; }, "", "", {}, {}},
        {"aspect none", [](auto& s) { s.aspect = -1; }, "", "", {}, {}},
        {"bold font",
         [](auto& s) { s.boldFont = true; },
         "Default.Bold=0",
         "Default.Bold=1",
         {"FontName=Arial,Default.Bold=0"},
         {"FontName=Arial,Default.Bold=1"}},
        {"font name with a space",
         [](auto& s) { s.fontName = "Some Font"; },
         "FontName=Arial",
         "FontName=Some Font",
         {"FontName=Arial,Default.Bold=0"},
         {"FontName=Some Font,Default.Bold=0"}},
        {"colours in upper-case hex, red first",
         [](auto& s) {
             // Each colour prints red, green, blue as two upper-case hex digits per byte, so 0x0F
             // and 0x01 keep their leading zeros.
             s.borderColour = {0x12, 0xAB, 0x0F};
             s.textColour = {0xC0, 0x01, 0xFE};
         },
         "-ass-border-color 000000 -ass-color FFFFFF",
         "-ass-border-color 12AB0F -ass-color C001FE",
         {"000000", "-ass-color", "FFFFFF"},
         {"12AB0F", "-ass-color", "C001FE"}},
        {"outline and scale",
         [](auto& s) {
             s.borderThick = 0;
             s.fontSize = 12;
         },
         "-subfont-outline 2 -subfont-text-scale 5",
         "-subfont-outline 0 -subfont-text-scale 12",
         {"2", "-subfont-text-scale", "5"},
         {"0", "-subfont-text-scale", "12"}},
        {"window id beyond 32 bits",
         [](auto& s) { s.windowId = 0x1234567890ull; },
         "-wid 1234 ",
         "-wid 78187493520 ",
         {"1234"},
         {"78187493520"}},
        {"equalizer bands in band order",
         [](auto& s) { s.equalizer = {0, 250, 479, 480, 500, 520, 521, 1000, -40, 1400}; },
         "equalizer=0:0:0:0:0:0:0:0:0:0",
         "equalizer=12:6:1:0:0:0:-1:-12:12:-12",
         {"equalizer=0:0:0:0:0:0:0:0:0:0"},
         {"equalizer=12:6:1:0:0:0:-1:-12:12:-12"}},
        {"engine path with a space is quoted in the text only",
         [](auto& s) { s.programFolder = "/opt/my player/"; },
         "/opt/brisk/bin/res/mpl/zozedezuzev ",
         "\"/opt/my player/bin/res/mpl/zozedezuzev\" ",
         {"/opt/brisk/bin/res/mpl/zozedezuzev"},
         {"/opt/my player/bin/res/mpl/zozedezuzev"}},
    };
    // In the cases above, a font name with a space stays unquoted in both forms; window id
    // 0x1234567890 must print as its full decimal 78187493520, not cut to 32 bits; equalizer
    // positions pass through equalizerGain band by band, so -40 clamps to 12 and 1400 to -12; a
    // space in programFolder quotes the engine path in the text while its argument stays bare.
    for (const Variation& c : cases) {
        SCOPED_TRACE(c.name);
        CommandLineSettings s = exampleSettings();
        c.change(s);
        EngineCommandLine line = buildCommandLine(s, kExampleFile);
        std::string wantText =
            c.textFrom.empty() ? kExampleText : replaced(kExampleText, c.textFrom, c.textTo);
        Args wantArgs =
            c.argsFrom.empty() ? kExampleArgs : replaced(kExampleArgs, c.argsFrom, c.argsTo);
        EXPECT_EQ(line.text, wantText);
        EXPECT_EQ(line.args, wantArgs);
    }
}

// The file argument's text is appended verbatim after one space, and its three arguments replace
// the single path element at the end.
TEST(CommandLine, DvdFileArgumentIsAppendedAsThreeArguments) {
    FileArgument dvd{"-dvd-device \"/media/my disc\" dvd://",
                     {"-dvd-device", "/media/my disc", "dvd://"}};
    EngineCommandLine line = buildCommandLine(exampleSettings(), dvd);
    EXPECT_EQ(line.text, replaced(kExampleText, " /media/clip.avi", " " + dvd.text));
    EXPECT_EQ(line.args, replaced(kExampleArgs, {"/media/clip.avi"}, dvd.args));
}

TEST(CommandLine, ScanLineIsThePlaybackLinesHeadWithTheDemuxerBeforeTheFile) {
    const FileArgument file{"\"/m/a b.mp3\"", {"/m/a b.mp3"}};
    const std::string example = kExampleText;
    // The scan line is the playback line cut before " -idx", that is its first 13 arguments
    // through the -vf value, followed by the file, with -demuxer and a name inserted before the
    // file when one is given.
    const std::string head = example.substr(0, example.find(" -idx"));
    const Args headArgs(kExampleArgs.begin(), kExampleArgs.begin() + 13);
    ASSERT_EQ(headArgs.back(), "eq2,hue,scale,screenshot");

    // The text carries the file's quoted text, the arguments its unquoted path.
    EngineCommandLine plain = buildScanCommandLine("/opt/brisk/", 1234, file);
    EXPECT_EQ(plain.text, head + " \"/m/a b.mp3\"");
    Args plainArgs = headArgs;
    plainArgs.push_back("/m/a b.mp3");
    EXPECT_EQ(plain.args, plainArgs);

    EngineCommandLine forced = buildScanCommandLine("/opt/brisk/", 1234, file, "lavf");
    EXPECT_EQ(forced.text, head + " -demuxer lavf \"/m/a b.mp3\"");
    Args forcedArgs = headArgs;
    forcedArgs.insert(forcedArgs.end(), {"-demuxer", "lavf", "/m/a b.mp3"});
    EXPECT_EQ(forced.args, forcedArgs);
}

TEST(CommandLine, ScanDemuxerByKindOfFile) {
    struct Case {
        std::vector<std::string> args;
        std::string main, tags;
    };
    // The first argument decides by its extension after the last dot of the last path part,
    // compared in any case; a dot in a folder name, a second extension or a longer suffix match
    // nothing, and the DVD form starts with "-dvd-device", so the disc's .mp3 picks no demuxer.
    const std::vector<Case> cases{
        // MPEG audio with ID3v2, RIFF INFO and all ASF tags are read by libavformat only.
        {{"/m/a.mp3"}, "lavf", ""},
        {{"/m/A.MP3"}, "lavf", ""},
        {{"/m/a.mp2"}, "lavf", ""},
        {{"/m/a.mp1"}, "lavf", ""},
        {{"/m/a.mpa"}, "lavf", ""},
        {{"/m/a.wav"}, "lavf", ""},
        {{"/m/a.wma"}, "lavf", ""},
        {{"/m/a.wmv"}, "lavf", ""},
        {{"/m/a.asf"}, "lavf", ""},
        {{"./-a.mp3"}, "lavf", ""},
        // Ogg: lengths from the engine's choice, tags from a second scan.
        {{"/m/a.ogg"}, "", "ogg"},
        {{"/m/a.OGM"}, "", "ogg"},
        // The engine's own choice already reads these.
        {{"/m/a.flac"}, "", ""},
        {{"/m/a.m4a"}, "", ""},
        {{"/m/a.ac3"}, "", ""},
        {{"/m/a.mkv"}, "", ""},
        {{"/m/a.avi"}, "", ""},
        {{"/m/a.mp4"}, "", ""},
        {{"/m/a.mpg"}, "", ""},
        // No extension of a file.
        {{"/m/mp3"}, "", ""},
        {{"/m.mp3/a"}, "", ""},
        {{"/m/a.mp3.part"}, "", ""},
        {{"/m/a.mp3x"}, "", ""},
        {{"-dvd-device", "/m/disc.mp3", "dvd://"}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        ScanDemuxers d = scanDemuxersFor({c.args.front(), c.args});
        EXPECT_EQ(d.main, c.main);
        EXPECT_EQ(d.tags, c.tags);
    }
}

// A band drawn high boosts: the top of a slider (position 0) is +12 dB.
TEST(CommandLine, EqualizerGainRoundsToNearestAndClamps) {
    // The cases fit 12 − round(position × 24 / 1000), clamped to ±12: 21 gives 0.504, rounding to
    // 1, so 11 dB, while 20 gives 0.48, rounding to 0, so 12; 521 gives 12.504, so −1.
    const std::pair<int, int> cases[] = {
        {0, 12},   {20, 12},   {21, 11},   {250, 6},    {479, 1}, {480, 0},    {500, 0},   {520, 0},
        {521, -1}, {979, -11}, {980, -12}, {1000, -12}, {-1, 12}, {1001, -12}, {5000, -12}};
    for (auto [position, gain] : cases) {
        EXPECT_EQ(equalizerGain(position), gain) << "position " << position;
    }
}

TEST(CommandLine, EnginePathSitsUnderTheProgramFolder) {
    EXPECT_EQ(enginePath("/opt/brisk/"), "/opt/brisk/bin/res/mpl/zozedezuzev");
}

TEST(FileArgument, QuoteIfSpaced) {
    // Only a space triggers quoting; a tab leaves the path bare.
    EXPECT_EQ(quoteIfSpaced("/a/b.avi"), "/a/b.avi");
    EXPECT_EQ(quoteIfSpaced("/a b/c.avi"), "\"/a b/c.avi\"");
    EXPECT_EQ(quoteIfSpaced("/a\tb"), "/a\tb");
}

// Expected argument for an ordinary path: text quoted when spaced, and the path unchanged as the
// single argument.
FileArgument plain(const std::string& path) {
    return {quoteIfSpaced(path), {path}};
}

FileArgument dvd(const std::string& folder) {
    return {"-dvd-device " + quoteIfSpaced(folder) + " dvd://", {"-dvd-device", folder, "dvd://"}};
}

void expectArgument(const FileArgument& got, const FileArgument& want) {
    EXPECT_EQ(got.text, want.text);
    EXPECT_EQ(got.args, want.args);
}

TEST(FileArgument, PathsThatNameNoFolderPassThroughByteForByte) {
    // Quotes, a newline, bytes that are not UTF-8 and a non-media file are neither escaped nor
    // resolved; paths that don't exist, URL-like ones included, pass through the same way.
    test::TempFolder dir;
    const std::string names[] = {"plain.avi", "say \"hi\".avi", "line\nbreak.avi",
                                 "bad \xff\xfe byte.avi", "notes.txt"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::string path = dir.path() + name;
        test::writeText(path, "x");
        expectArgument(buildFileArgument(path), plain(path));
    }
    const std::string missing[] = {"/no/such/clip.avi", dir.path() + "gone.avi",
                                   "http://example.invalid/stream", "dvd://1"};
    for (const std::string& path : missing) {
        SCOPED_TRACE(path);
        expectArgument(buildFileArgument(path), plain(path));
    }
}

TEST(FileArgument, LeadingDashIsMadeRelativeInTheArgumentsOnly) {
    // A leading dash gets "./" in the argument so the engine can't read the path as an option; the
    // text keeps the name as typed, quoted when spaced.
    FileArgument arg = buildFileArgument("-clip.avi");
    EXPECT_EQ(arg.text, "-clip.avi");
    EXPECT_EQ(arg.args, Args{"./-clip.avi"});
    arg = buildFileArgument("-my clip.avi");
    EXPECT_EQ(arg.text, "\"-my clip.avi\"");
    EXPECT_EQ(arg.args, Args{"./-my clip.avi"});
}

TEST(FileArgument, FolderWithOneMediaFilePlaysThatFile) {
    test::TempFolder dir;
    std::string folder = dir.path() + "album";
    // Only song.mp3 counts as media: the image, the text file and a folder named like a video are
    // ignored.
    test::writeText(folder + "/song.mp3", "x");
    test::writeText(folder + "/cover.jpg", "x");
    test::writeText(folder + "/notes.txt", "x");
    std::filesystem::create_directories(folder + "/extra.avi");
    expectArgument(buildFileArgument(folder), plain(folder + "/song.mp3"));
    // With or without the trailing slash the result has exactly one slash before the file name.
    expectArgument(buildFileArgument(folder + "/"), plain(folder + "/song.mp3"));
}

TEST(FileArgument, FolderWithSeveralMediaFilesIsPassedAsGiven) {
    test::TempFolder dir;
    std::string folder = dir.path() + "two";
    test::writeText(folder + "/a.avi", "x");
    test::writeText(folder + "/b.mkv", "x");
    expectArgument(buildFileArgument(folder), plain(folder));
    expectArgument(buildFileArgument(folder + "/"), plain(folder + "/"));
}

TEST(FileArgument, HiddenMediaFileCounts) {
    test::TempFolder dir;
    std::string folder = dir.path() + "hidden";
    test::writeText(folder + "/.a.avi", "x");
    // A name starting with a dot still counts, so adding b.avi makes two media files and the
    // folder stays as given.
    expectArgument(buildFileArgument(folder), plain(folder + "/.a.avi"));
    test::writeText(folder + "/b.avi", "x");
    expectArgument(buildFileArgument(folder), plain(folder));
}

// X/VIDEO_TS with an IFO, a BUP and the given VOB files.
std::string makeDvd(const test::TempFolder& dir, const std::string& disc,
                    const std::string& videoTs, std::vector<std::string> vobs) {
    std::string root = dir.path() + disc;
    test::writeText(root + "/" + videoTs + "/VTS_01_0.IFO", "x");
    test::writeText(root + "/" + videoTs + "/VTS_01_0.BUP", "x");
    for (const std::string& vob : vobs) {
        test::writeText(root + "/" + videoTs + "/" + vob, "x");
    }
    return root;
}

TEST(FileArgument, DvdTreeGivesTheDvdFormForTheFolderAboveVideoTs) {
    test::TempFolder dir;
    // The disc, its VIDEO_TS folder with or without a slash, and an IFO inside all give the DVD
    // form for the disc folder, without a trailing slash.
    std::string disc = makeDvd(dir, "disc", "VIDEO_TS", {"VTS_01_1.VOB", "VTS_01_2.VOB"});
    const std::string opened[] = {disc, disc + "/", disc + "/VIDEO_TS", disc + "/VIDEO_TS/",
                                  disc + "/VIDEO_TS/VTS_01_0.IFO"};
    for (const std::string& path : opened) {
        SCOPED_TRACE(path);
        expectArgument(buildFileArgument(path), dvd(disc));
    }
}

TEST(FileArgument, DvdNamesMatchInAnyCase) {
    test::TempFolder dir;
    std::string disc = makeDvd(dir, "lower", "video_ts", {"vts_01_1.vob", "vts_01_2.vob"});
    // Adds a lower-case IFO beside the upper-case one makeDvd wrote, so the IFO path below exists
    // under that name.
    test::writeText(disc + "/video_ts/vts_01_0.ifo", "x");
    expectArgument(buildFileArgument(disc), dvd(disc));
    expectArgument(buildFileArgument(disc + "/video_ts"), dvd(disc));
    expectArgument(buildFileArgument(disc + "/video_ts/vts_01_0.ifo"), dvd(disc));
}

TEST(FileArgument, VideoTsWithOneVobPlaysThatVob) {
    test::TempFolder dir;
    std::string disc = makeDvd(dir, "single", "VIDEO_TS", {"VTS_01_1.VOB"});
    std::string vob = disc + "/VIDEO_TS/VTS_01_1.VOB";
    // Opening the disc still gives the DVD form, but VIDEO_TS or its IFO gives the lone VOB as a
    // plain file.
    expectArgument(buildFileArgument(disc), dvd(disc));
    expectArgument(buildFileArgument(disc + "/VIDEO_TS"), plain(vob));
    expectArgument(buildFileArgument(disc + "/VIDEO_TS/VTS_01_0.IFO"), plain(vob));
}

TEST(FileArgument, IfoOutsideADvdFallsBackToTheIfoPathItself) {
    test::TempFolder dir;
    std::string folder = dir.path() + "loose";
    test::writeText(folder + "/a.avi", "x");
    test::writeText(folder + "/b.avi", "x");
    test::writeText(folder + "/menu.ifo", "x");
    // Two media files beside the IFO and no VIDEO_TS parent leave the IFO path as given.
    expectArgument(buildFileArgument(folder + "/menu.ifo"), plain(folder + "/menu.ifo"));
    // A missing IFO in a folder with one media file still plays that file.
    std::string one = dir.path() + "one";
    test::writeText(one + "/a.avi", "x");
    expectArgument(buildFileArgument(one + "/gone.IFO"), plain(one + "/a.avi"));
}

TEST(FileArgument, MountFolderWithTrailingSlashHoldingADvd) {
    test::TempFolder dir;
    std::string mount = makeDvd(dir, "media/cdrom", "VIDEO_TS", {"A.VOB", "B.VOB"});
    // A nested mount path opened with a trailing slash still gives the DVD form without it.
    expectArgument(buildFileArgument(mount + "/"), dvd(mount));
}

TEST(FileArgument, VcdTreesPlayTheirOneFile) {
    struct Case {
        const char* name;
        std::vector<std::string> files;  // under the disc folder
        std::string expected;            // under the disc folder; empty: the disc itself
    };
    // MPEGAV and MPEG2 match in any case, an MPEG2 folder inside MPEGAV wins, and its single file
    // is played; two tracks, or an MPEG2 inside MPEGAV holding no media, fall back to the disc
    // folder rather than MPEGAV's own file.
    const Case cases[] = {
        {"MPEGAV", {"MPEGAV/AVSEQ01.DAT", "VCD/INFO.VCD"}, "MPEGAV/AVSEQ01.DAT"},
        {"lower-case mpegav", {"mpegav/avseq01.dat"}, "mpegav/avseq01.dat"},
        {"MPEG2 inside MPEGAV", {"MPEGAV/MPEG2/one.mpg"}, "MPEGAV/MPEG2/one.mpg"},
        {"MPEG2 inside MPEGAV wins over MPEGAV's file",
         {"MPEGAV/AVSEQ01.DAT", "MPEGAV/MPEG2/one.mpg"},
         "MPEGAV/MPEG2/one.mpg"},
        {"MPEG2 without MPEGAV", {"MPEG2/AVSEQ01.MPG", "SVCD/INFO.SVD"}, "MPEG2/AVSEQ01.MPG"},
        {"two tracks", {"MPEGAV/AVSEQ01.DAT", "MPEGAV/AVSEQ02.DAT"}, ""},
        {"empty MPEG2 inside MPEGAV", {"MPEGAV/AVSEQ01.DAT", "MPEGAV/MPEG2/readme.txt"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder dir;
        std::string disc = dir.path() + "vcd";
        for (const std::string& f : c.files) {
            test::writeText(disc + "/" + f, "x");
        }
        expectArgument(buildFileArgument(disc),
                       plain(c.expected.empty() ? disc : disc + "/" + c.expected));
    }
}

TEST(MediaFile, ExtensionRules) {
    struct Case {
        const char* name;
        bool media;
    };
    // The extension after the last dot decides, in any case; a name that is only ".avi" counts,
    // while .mp4, a longer or extra suffix, a bare trailing dot and no dot do not.
    const Case cases[] = {
        {"SONG.MP3", true}, {"clip.mpeg", true},     {"clip.Mkv", true},
        {"a.264", true},    {"a.26l", true},         {"a.qt", true},
        {"a.dv", true},     {"a.flv", true},         {"archive.tar.avi", true},
        {".avi", true},     {"a.mp4", false},        {"a.divxdivxx", false},
        {"a.avix", false},  {"clip.avi.txt", false}, {"noextension", false},
        {"avi", false},     {"a.", false},           {"a.vob.bak", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder dir;
        std::string folder = dir.path() + "f";
        test::writeText(folder + "/" + c.name, "x");
        // A match returns the folder joined with the file name, no match an empty string.
        EXPECT_EQ(findSingleMediaFile(folder), c.media ? folder + "/" + c.name : "");
    }
}

TEST(MediaFile, OnlyFilesDirectlyInTheFolderCount) {
    test::TempFolder dir;
    std::string folder = dir.path() + "f";
    // A folder named a.avi and a media file one level down are not counted.
    std::filesystem::create_directories(folder + "/a.avi");
    test::writeText(folder + "/sub/deep.avi", "x");
    EXPECT_EQ(findSingleMediaFile(folder), "");
    test::writeText(folder + "/b.avi", "x");
    EXPECT_EQ(findSingleMediaFile(folder), folder + "/b.avi");
    EXPECT_EQ(findSingleMediaFile(folder + "/"), folder + "/b.avi");
    test::writeText(folder + "/c.wav", "x");
    EXPECT_EQ(findSingleMediaFile(folder), "");
}

TEST(MediaFile, MissingOrEmptyFolderFindsNothing) {
    test::TempFolder dir;
    EXPECT_EQ(findSingleMediaFile(dir.path() + "missing"), "");
    EXPECT_EQ(findSingleMediaFile(dir.path()), "");
    // A missing folder, an empty folder and an empty path all give an empty string rather than
    // failing.
    EXPECT_EQ(findSingleMediaFile(""), "");
}

// The engine gets the subtitle font, which stands in the file, not the on-screen display's.
TEST(CommandLine, SettingsComeFromTheSubtitleControls) {
    SettingsValues v;
    // OSD values differ from the subtitle ones so a mix-up would show below; chls and apctrt pass
    // straight through as the channel and aspect indexes.
    v.chls = 2;
    v.apctrt = 1;
    v.osdFontFace = "Display Face";
    v.osdFontSize = 40;
    v.osdFg = {9, 9, 9};
    v.osdBg = {8, 8, 8};
    v.subFontFace = "Subtitle Face";
    v.subFontSize = 18;
    v.fontColor = {1, 2, 3};
    v.borderColor = {4, 5, 6};
    v.boldFont = true;
    v.borderThick = 3;
    CommandLineSettings s = commandLineSettingsOf(v);
    EXPECT_EQ(s.channels, 2);
    EXPECT_EQ(s.aspect, 1);
    EXPECT_EQ(s.fontName, "Subtitle Face");
    EXPECT_EQ(s.fontSize, 18);
    EXPECT_EQ(s.textColour, (Rgb{1, 2, 3}));
    EXPECT_EQ(s.borderColour, (Rgb{4, 5, 6}));
    EXPECT_TRUE(s.boldFont);
    EXPECT_EQ(s.borderThick, 3);
}

}  // namespace
}  // namespace brisk
