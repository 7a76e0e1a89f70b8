#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "types/records.h"
#include "types/settings.h"

namespace brisk {

// The media named on the engine's command line: its text form, and the arguments the engine
// really receives (each item exactly one argument, byte for byte).
struct FileArgument {
    std::string text;
    std::vector<std::string> args;
};

// Playback settings the command line is built from.
struct CommandLineSettings {
    std::string programFolder;  // ends with '/'
    uint64_t windowId = 0;      // native window of the video panel
    std::array<int, 10> equalizer{500, 500, 500, 500, 500, 500, 500, 500, 500, 500};  // 0..1000
    int channels = 0;  // index of the channel list: 0 stereo, 1 four, 2 six; -1 none
    int aspect = 0;    // index of the aspect list: 0 auto, 1 4:3, 2 16:9, 3 2.35; -1 none
    Rgb borderColour;
    Rgb textColour;
    std::string fontName;
    bool boldFont = false;
    int borderThick = 0;
    int fontSize = 0;
};

// The command line's share of the settings: channels, picture ratio and the subtitle font
// (not the on-screen display's). The program folder, window and equalizer are left to the
// caller.
CommandLineSettings commandLineSettingsOf(const SettingsValues& settings);

struct EngineCommandLine {
    std::string text;               // the whole command line as one text
    std::vector<std::string> args;  // argv; args[0] is the engine path
};

// The engine executable under the program folder.
std::string enginePath(const std::string& programFolder);

// Whole decibels for a band position 0..1000: +12 at the top (0), -12 at the bottom, 500 flat.
int equalizerGain(int position);

EngineCommandLine buildCommandLine(const CommandLineSettings& settings, const FileArgument& file);

// The demuxers a scan asks the engine for; empty leaves the choice to the engine.
struct ScanDemuxers {
    std::string main;  // the scan that learns everything
    std::string tags;  // a second scan that only reads tags; empty: none
};

// By the media's extension. The engine's own choice reads no ID3v2 tag of MPEG audio, no INFO
// list of a WAV file and only title and author of ASF; Ogg tags come only from the engine's Ogg
// demuxer, whose lengths are wrong, so that one only adds the tags.
ScanDemuxers scanDemuxersFor(const FileArgument& file);

// The scanning engine's short command line: no playback options, drawn into a hidden panel.
EngineCommandLine buildScanCommandLine(const std::string& programFolder, uint64_t windowId,
                                       const FileArgument& file, const std::string& demuxer = {});

// Turns a path (file, folder, mount folder, DVD file) into the media argument.
FileArgument buildFileArgument(const std::string& path);

// The one file in the folder with a media extension; empty when there are none or several.
std::string findSingleMediaFile(const std::string& folder);

// Double quotes around a text that holds a space.
std::string quoteIfSpaced(const std::string& text);

}  // namespace brisk
