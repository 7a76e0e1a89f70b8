#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini.h"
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
    int clamp(int v) const { return v < lo ? lo : v > hi ? hi : v; }
};
inline constexpr IntRange kVolumeRange{0, 1000};
inline constexpr IntRange kChannelsRange{0, 2};
inline constexpr IntRange kAspectRange{0, 3};
inline constexpr IntRange kFontSizeRange{1, 999};
inline constexpr IntRange kBorderThickRange{0, 99};

// What an empty `lang` or `skin` stands for.
inline constexpr std::string_view kDefaultLanguage = "english";
inline constexpr std::string_view kDefaultSkin = "default";

// Every persisted setting, as gathered from its store for saving.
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
};

// What a load read, key by key, in file order. A key whose value does not convert stays
// empty (its control keeps its default) and loading goes on; `error` then names every such
// key and value in one message. Integers are clamped to their ranges.
struct SettingsRead {
    std::vector<std::optional<bool>> fileAss =
        std::vector<std::optional<bool>>(kFileAssExtensions.size());
    std::optional<bool> firstTime, minft;
    std::optional<std::optional<Day>> lastUpdate;
    std::optional<int> vol;
    std::optional<std::string> lang;
    std::optional<bool> rem, clear, rep, ontop, min;
    std::optional<std::string> defsave;
    std::optional<int> chls, apctrt;
    std::optional<bool> remvol, remvid, remge, vidwin, resizewin;
    std::optional<bool> osdEnabled;
    std::optional<std::string> osdFontFace;
    std::optional<int> osdFontSize;
    std::optional<Rgb> osdFg, osdBg;
    std::optional<bool> boldFont;
    std::optional<int> borderThick, subFontSize;
    std::optional<Rgb> fontColor, borderColor;
    std::optional<std::string> subFontFace;
    std::optional<std::vector<std::string>> extraSkins;  // lines of sk.txt

    std::optional<std::string> error;
};

// Values read while the main window is being created; an empty language or skin name reads
// as the default one.
struct EarlySettings {
    std::string skin;
    std::string lang;
    bool wizard = false;
};

EarlySettings readEarlySettings(const IniDocument& ini);

// `skText` is the content of sk.txt, or empty when it could not be read; `skError` then
// says why.
SettingsRead readSettings(const IniDocument& ini, const std::optional<std::string>& skText,
                          const std::string& skError = {});

// Writes every key in file order into the document, keeping whatever else it holds.
void writeSettings(IniDocument& ini, const SettingsValues& v);

// sk.txt holds the skin list without its first entry ("default").
std::string skinListFileText(const std::vector<std::string>& skins);

// Booleans: only the exact text "TRUE" is true.
bool parseProfileBool(std::string_view text);
std::optional<int> parseProfileInt(std::string_view text);
std::optional<Rgb> parseColourText(std::string_view text);
std::string colourText(Rgb c);

}  // namespace brisk
