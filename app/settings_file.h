#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini.h"
#include "types/settings.h"

namespace brisk {

// What an empty `lang` or `skin` stands for.
inline constexpr std::string_view kDefaultLanguage = "english";
inline constexpr std::string_view kDefaultSkin = "default";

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

}  // namespace brisk
