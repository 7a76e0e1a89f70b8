#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/ini.h"
#include "types/settings.h"

namespace brisk {

// What an empty `lang` or `skin` stands for.
inline constexpr std::string_view kDefaultLanguage = "english";
inline constexpr std::string_view kDefaultSkin = "default";

// The kinds of stored value; the order is that of SettingField's alternatives.
enum class SettingKind {
    Bool,    // "TRUE" or anything else
    Int,     // decimal, clamped to the entry's range
    Text,    // verbatim
    Colour,  // RRGGBB
    Date,    // the last-check day
    Checks,  // one bool key per association list item
};

using SettingField =
    std::variant<bool SettingsValues::*, int SettingsValues::*, std::string SettingsValues::*,
                 Rgb SettingsValues::*, std::optional<Day> SettingsValues::*,
                 std::vector<bool> SettingsValues::*>;

// When a setting is read: while the main window is being created, at its first show, or both.
enum class LoadStep { Early, Full, Both };

// One key of pref.INI and the record field it fills.
struct SettingEntry {
    std::string_view section;
    std::string_view key;  // empty for Checks: the keys are the association list's items
    LoadStep step;
    SettingField field;
    IntRange range{0, 0};              // Int
    std::string_view emptyMeans = {};  // Text: what an empty value stands for

    SettingKind kind() const { return static_cast<SettingKind>(field.index()); }
};

// Every setting in the order the file is written. A key may appear twice (the fonts):
// the later entry's value is the one that stands in the file.
std::span<const SettingEntry> settingsTable();

// What a load read. A key whose value does not convert leaves its field at the default and
// loading goes on; `error` then names every such key and value in one message.
struct SettingsRead {
    SettingsValues values;
    std::vector<bool> entryLoaded;                       // by table entry
    std::optional<std::vector<std::string>> extraSkins;  // lines of sk.txt
    std::optional<std::string> error;

    // Whether the entry of that field was read.
    bool loaded(const SettingField& field) const;
};

// The early read: skin, language and wizard flag; an empty language or skin name reads as
// the default one.
SettingsValues readEarlySettings(const IniDocument& ini);

// The full load. `skText` is the content of sk.txt, or empty when it could not be read;
// `skError` then says why.
SettingsRead readSettings(const IniDocument& ini, const std::optional<std::string>& skText,
                          const std::string& skError = {});

// Writes every key in file order into the document, keeping whatever else it holds.
void writeSettings(IniDocument& ini, const SettingsValues& v);

// sk.txt holds the skin list without its first entry ("default").
std::string skinListFileText(const std::vector<std::string>& skins);

}  // namespace brisk
