#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "types/records.h"

namespace brisk {

// The extensions of the association list, in list order.
inline constexpr std::array<std::string_view, 32> kFileAssExtensions{
    "mp3", "wma",  "wav", "mid",  "midi", "mp1", "mp2", "ac3", "m4a", "jsv", "avi",
    "mpg", "mpeg", "mpe", "divx", "vob",  "wmv", "mov", "wmx", "wvx", "ogm", "k3g",
    "3gp", "skm",  "mpv", "mp4",  "m4v",  "asx", "asf", "wmp", "m1v", "m2v"};

// The integer settings' ranges; a value outside is taken as the nearer end.
struct IntRange {
    int lo;
    int hi;
    constexpr int clamp(int v) const { return v < lo ? lo : v > hi ? hi : v; }
};
inline constexpr IntRange kVolumeRange{0, 1000};
inline constexpr IntRange kChannelsRange{0, 2};
inline constexpr IntRange kRatioRange{0, 3};
inline constexpr IntRange kFontSizeRange{1, 999};
inline constexpr IntRange kBorderThickRange{0, 99};

// Every persisted setting, one field each. The on-screen display and the subtitles share
// the stored font face and size but have a field each here.
struct SettingsValues {
    std::vector<bool> fileAss = std::vector<bool>(kFileAssExtensions.size(), false);
    int vol = 1000;
    std::string lang;
    std::optional<Day> lastUpdate;
    bool firstTime = false;
    bool minft = false;
    bool rem = true;
    bool wiz = false;
    bool clear = true;
    bool rep = true;
    bool ontop = true;
    bool min = true;
    std::string defsave;
    std::string skin;
    int chls = 0;
    int apctrt = 0;
    bool remvol = false;
    bool remvid = false;
    bool remge = false;
    bool vidwin = false;
    bool resizewin = false;
    bool osdEnabled = true;
    std::string osdFontFace;
    int osdFontSize = 0;
    Rgb osdFg;
    Rgb osdBg;
    bool boldFont = false;
    int borderThick = 0;
    int subFontSize = 0;
    Rgb fontColor;
    Rgb borderColor;
    std::string subFontFace;

    friend bool operator==(const SettingsValues&, const SettingsValues&) = default;
};

}  // namespace brisk
