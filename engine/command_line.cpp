/*
 * Builds the playback engine's command line in two forms from the same option list through
 * joinCommandLine: one text for display and one argument vector for spawning. buildFileArgument
 * turns a path into the media argument. It can resolve a DVD .IFO file, a folder holding a single
 * media file, a folder with VIDEO_TS (given as a DVD device), or MPEGAV and MPEG2 subfolders.
 * buildCommandLine adds playback, equalizer, channel, aspect and subtitle options.
 * buildScanCommandLine builds a shorter line for scanning, with a demuxer that scanDemuxersFor
 * picks by extension.
 */
#include "engine/command_line.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/files.h"
#include "platform/ini.h"
#include "platform/profile_text.h"

namespace brisk {

namespace {

// Extensions that count as media when a folder is searched for its single file. They are compared
// in lowercase, so ".MKV" matches too.
constexpr std::array<std::string_view, 33> kMediaExtensions{
    "avi", "mpg", "vob", "dat", "bin", "mpe", "pva", "mov", "qt",  "mpeg", "divx",
    "ogg", "ogm", "mkv", "wmv", "asf", "mpv", "m1v", "m2v", "dv",  "m4v",  "264",
    "wav", "mp1", "mp2", "mp3", "mpa", "wma", "ac3", "m4a", "26l", "jsv",  "flv"};

// An option word with an optional value; the text joins them with a space, argv splits them.
struct Option {
    std::string word;
    std::optional<std::string> value;
};

// Everything after the last '/', or the whole path when there is none; "a/b/" gives an empty name.
std::string_view lastComponent(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The text after the last '.' of the last component, or nothing without a dot.
std::optional<std::string_view> extensionOf(std::string_view path) {
    // Only the last component is searched, so "dir.d/file" has no extension, "a.tar.mkv" gives
    // "mkv" and "name." gives empty text.
    std::string_view name = lastComponent(path);
    std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    return name.substr(dot + 1);
}

bool isMediaExtension(std::string_view name) {
    auto ext = extensionOf(name);
    if (!ext) {
        return false;
    }
    // The extension is cut to seven characters before lookup. Every entry has at most four, so a
    // longer extension never matches.
    std::string key = lowerAscii(ext->substr(0, 7));
    return std::find(kMediaExtensions.begin(), kMediaExtensions.end(), key) !=
           kMediaExtensions.end();
}

std::string joinPath(const std::string& folder, std::string_view name) {
    // This avoids a doubled slash when the folder already ends with one. An empty folder gives
    // "/name".
    if (!folder.empty() && folder.back() == '/') {
        return folder + std::string(name);
    }
    return folder + "/" + std::string(name);
}

// The folder holding the last component: "." for a bare name, "/" for a name at the root.
std::string parentFolder(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    // A trailing slash is not stripped first: "a/b/" gives "a/b".
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string withoutTrailingSlash(std::string path) {
    // A lone "/" is kept so the root stays a folder. Only one slash is removed, so "a//" becomes
    // "a/".
    if (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// The path of a subfolder whose name matches case-insensitively; an exact match wins.
std::optional<std::string> findSubfolder(const std::string& folder, std::string_view name) {
    std::string exact = joinPath(folder, name);
    // The exact name is tried first, so no listing is needed when the case already matches.
    if (isDirectory(exact)) {
        return exact;
    }
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    // An unreadable folder sets ec, which ends the loop without a match.
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::string entry = it->path().filename().string();
        // The entry must also be a directory, so a file with the folder's name is passed over.
        if (equalsIgnoreCase(entry, name) && isDirectory(joinPath(folder, entry))) {
            return joinPath(folder, entry);
        }
    }
    return std::nullopt;
}

// A path the engine could mistake for an option is made explicitly relative.
std::string engineArgument(const std::string& path) {
    // For example "-x.avi" becomes "./-x.avi", in the argument vector only.
    return !path.empty() && path.front() == '-' ? "./" + path : path;
}

FileArgument plainArgument(const std::string& path) {
    // The text quotes a spaced path, while the vector holds it unquoted as one argument.
    return {quoteIfSpaced(path), {engineArgument(path)}};
}

FileArgument dvdArgument(const std::string& folder) {
    return {"-dvd-device " + quoteIfSpaced(folder) + " dvd://", {"-dvd-device", folder, "dvd://"}};
}

}  // namespace

std::string enginePath(const std::string& programFolder) {
    return joinPath(programFolder, "bin/res/mpl/zozedezuzev");
}

namespace {

// The software colour filters (the x11 output ignores the colour commands without them), then
// scale before the screenshot filter: with -ass, shots without it come out black.
constexpr const char* kVideoFilters = "eq2,hue,scale,screenshot";

}  // namespace

int equalizerGain(int position) {
    // Out-of-range positions are clamped first. Example: 250 gives (6000 + 500) / 1000 = 6, so the
    // gain is 12 - 6 = +6; 500 gives 0 and 1000 gives -12.
    long p = std::clamp(position, 0, 1000);
    // A band's top (position 0) boosts by 12 dB, its bottom cuts by 12 dB. p * 24 / 1000 is
    // never exactly half-way, so rounding up from .5 is round-to-nearest.
    return 12 - static_cast<int>((p * 24 + 500) / 1000);
}

namespace {

// The text and the argument vector from the same items.
EngineCommandLine joinCommandLine(const std::string& programFolder,
                                  const std::vector<Option>& options, const FileArgument& file) {
    EngineCommandLine line;
    std::string engine = enginePath(programFolder);
    // The engine path is quoted in the text when spaced, but args[0] holds it bare.
    line.text = quoteIfSpaced(engine);
    line.args.push_back(engine);
    for (const Option& option : options) {
        line.text += " " + option.word;
        line.args.push_back(option.word);
        if (option.value) {
            line.text += " " + *option.value;
            line.args.push_back(*option.value);
        }
    }
    // The file comes last in both forms. Its text is already quoted and its arguments already
    // split.
    line.text += " " + file.text;
    line.args.insert(line.args.end(), file.args.begin(), file.args.end());
    return line;
}

}  // namespace

CommandLineSettings commandLineSettingsOf(const SettingsValues& settings) {
    CommandLineSettings s;
    s.channels = settings.chls;
    s.aspect = settings.apctrt;
    s.borderColour = settings.borderColor;
    s.textColour = settings.fontColor;
    s.fontName = settings.subFontFace;
    s.boldFont = settings.boldFont;
    s.borderThick = settings.borderThick;
    s.fontSize = settings.subFontSize;
    return s;
}

EngineCommandLine buildCommandLine(const CommandLineSettings& settings, const FileArgument& file) {
    std::string gains;
    // Gains are joined with ':' in band order. Ten bands at the default 500 give
    // "0:0:0:0:0:0:0:0:0:0".
    for (std::size_t i = 0; i < settings.equalizer.size(); ++i) {
        if (i > 0) {
            gains += ':';
        }
        gains += std::to_string(equalizerGain(settings.equalizer[i]));
    }

    std::vector<Option> options{
        {"-slave", {}},
        {"-identify", {}},
        {"-wid", std::to_string(settings.windowId)},
        {"-colorkey", "0x101010"},
        {"-nokeepaspect", {}},
        {"-framedrop", {}},
        {"-autosync", "100"},
        {"-vf", kVideoFilters},
        {"-idx", {}},
        {"-af", "equalizer=" + gains},
        {"-mouse-movements", {}},
        {"-osdlevel", "0"},
    };
    static constexpr std::array<const char*, 3> kChannels{"2", "4", "6"};
    // Indexes 0..2 select 2, 4 or 6 channels. Any other value, such as -1, adds no -channels
    // option.
    if (settings.channels >= 0 && settings.channels < static_cast<int>(kChannels.size())) {
        options.push_back({"-channels", kChannels[static_cast<std::size_t>(settings.channels)]});
    }
    static constexpr std::array<const char*, 3> kAspects{"4:3", "16:9", "2.35"};
    // aspect 1..3 selects kAspects[aspect - 1], so 2 gives "16:9". A value of 0 or anything out of
    // range adds no -aspect option.
    if (settings.aspect >= 1 && settings.aspect <= static_cast<int>(kAspects.size())) {
        options.push_back({"-aspect", kAspects[static_cast<std::size_t>(settings.aspect - 1)]});
    }
    options.push_back({"-ass", {}});
    options.push_back({"-ass-border-color", colourText(settings.borderColour)});
    options.push_back({"-ass-color", colourText(settings.textColour)});
    // Font name and boldness share one value, for example "FontName=Arial,Default.Bold=1".
    options.push_back({"-ass-force-style", "FontName=" + settings.fontName +
                                               ",Default.Bold=" + (settings.boldFont ? "1" : "0")});
    options.push_back({"-subfont-outline", std::to_string(settings.borderThick)});
    options.push_back({"-subfont-text-scale", std::to_string(settings.fontSize)});

    return joinCommandLine(settings.programFolder, options, file);
}

ScanDemuxers scanDemuxersFor(const FileArgument& file) {
    static constexpr std::array<std::string_view, 8> kByLavf{"mp1", "mp2", "mp3", "mpa",
                                                             "wav", "wma", "wmv", "asf"};
    static constexpr std::array<std::string_view, 2> kTagsByOgg{"ogg", "ogm"};
    // A plain path is one argument; dvdArgument gives three, so anything else is a disc and gets
    // the engine's own choice.
    if (file.args.size() != 1) {
        return {};  // a disc
    }
    const auto ext = extensionOf(file.args.front());
    if (!ext) {
        return {};
    }
    // The extension is lowered, so ".MP3" picks lavf just as ".mp3" does. Ogg leaves the main scan
    // to the engine and adds a tags-only scan.
    const std::string key = lowerAscii(*ext);
    if (std::find(kByLavf.begin(), kByLavf.end(), key) != kByLavf.end()) {
        return {"lavf", {}};
    }
    if (std::find(kTagsByOgg.begin(), kTagsByOgg.end(), key) != kTagsByOgg.end()) {
        return {{}, "ogg"};
    }
    return {};
}

EngineCommandLine buildScanCommandLine(const std::string& programFolder, uint64_t windowId,
                                       const FileArgument& file, const std::string& demuxer) {
    // The same leading options as playback, without the equalizer, channel, aspect or subtitle
    // options.
    std::vector<Option> options{
        {"-slave", {}},
        {"-identify", {}},
        {"-wid", std::to_string(windowId)},
        {"-colorkey", "0x101010"},
        {"-nokeepaspect", {}},
        {"-framedrop", {}},
        {"-autosync", "100"},
        {"-vf", kVideoFilters},
    };
    // An empty demuxer adds no option, matching an empty ScanDemuxers field.
    if (!demuxer.empty()) {
        options.push_back({"-demuxer", demuxer});
    }
    return joinCommandLine(programFolder, options, file);
}

FileArgument buildFileArgument(const std::string& path) {
    // The unchanged path is kept as the fallback for every case below that finds nothing.
    const FileArgument given = plainArgument(path);

    std::string current = path;
    // A DVD .IFO file is replaced by its folder, which the folder steps below then examine.
    if (auto ext = extensionOf(current); ext && equalsIgnoreCase(*ext, "IFO")) {
        current = parentFolder(current);
    }
    // When fileExists accepts the path, it is used as given; otherwise it is examined as a folder.
    if (fileExists(current)) {
        return given;
    }
    current = withoutTrailingSlash(std::move(current));
    if (!isDirectory(current)) {
        return given;
    }
    // A folder with exactly one media file plays that file directly.
    if (std::string found = findSingleMediaFile(current); !found.empty()) {
        return plainArgument(found);
    }
    // When given the VIDEO_TS folder itself, the search moves to its parent, since dvdArgument is
    // given the folder that holds VIDEO_TS.
    if (equalsIgnoreCase(lastComponent(current), "VIDEO_TS")) {
        current = parentFolder(current);
    }
    if (findSubfolder(current, "VIDEO_TS")) {
        return dvdArgument(current);
    }
    // MPEGAV is entered first, and MPEG2 is then looked for beneath wherever that left the search;
    // each step happens only when the subfolder exists.
    if (auto mpegav = findSubfolder(current, "MPEGAV")) {
        current = *mpegav;
    }
    if (auto mpeg2 = findSubfolder(current, "MPEG2")) {
        current = *mpeg2;
    }
    if (std::string found = findSingleMediaFile(current); !found.empty()) {
        return plainArgument(found);
    }
    // With nothing found, the path falls back to the form it was given in.
    return given;
}

std::string findSingleMediaFile(const std::string& folder) {
    if (folder.empty()) {
        return {};
    }
    // The listing is given the folder with a trailing slash, and joinPath adds one to the result
    // only when it is missing.
    std::string listed = folder.back() == '/' ? folder : folder + "/";
    std::string match;
    for (const std::string& name : listFilesWithSuffix(listed, "")) {
        if (!isMediaExtension(name)) {
            continue;
        }
        // A second media file ends the search with an empty result, so an ambiguous folder
        // resolves to neither file.
        if (!match.empty()) {
            return {};
        }
        match = joinPath(folder, name);
    }
    return match;
}

std::string quoteIfSpaced(const std::string& text) {
    // Only a space triggers quoting; quote characters inside the text are left as they are.
    return text.find(' ') == std::string::npos ? text : "\"" + text + "\"";
}

}  // namespace brisk
