/*
 * Holds the table of pref.INI keys and reads and writes a SettingsValues record through it. Each
 * SettingEntry names a section, key, load step and record field. The field's variant alternative
 * decides its kind, so Reader::read and writeSettings switch on one value. readStep reads the
 * entries of one step and records, per entry, whether it loaded. Conversion failures collect in
 * the Reader: readSettings joins them into one message, while readEarlySettings discards them.
 */
#include "app/settings_file.h"

#include <algorithm>
#include <array>

#include "platform/files.h"
#include "platform/profile_text.h"
#include "platform/system.h"

namespace brisk {

namespace {

using V = SettingsValues;

// These helpers fill the range and emptyMeans defaults; the kind follows from the type of the
// member pointer passed.
constexpr SettingEntry flag(std::string_view section, std::string_view key, bool V::*field,
                            LoadStep step = LoadStep::Full) {
    return {section, key, step, field};
}

constexpr SettingEntry number(std::string_view section, std::string_view key, int V::*field,
                              IntRange range) {
    return {section, key, LoadStep::Full, field, range};
}

constexpr SettingEntry text(std::string_view section, std::string_view key, std::string V::*field,
                            LoadStep step = LoadStep::Full, std::string_view emptyMeans = {}) {
    return {section, key, step, field, {0, 0}, emptyMeans};
}

constexpr SettingEntry colour(std::string_view section, std::string_view key, Rgb V::*field) {
    return {section, key, LoadStep::Full, field};
}

// The fileAss entry has no key of its own: Checks reads and writes one key per association
// extension in its section. Both font entries read the same keys, so at load the on-screen display
// and subtitle fields get the same stored value.
constexpr std::array kTable{
    SettingEntry{"fileass", "", LoadStep::Full, &V::fileAss},
    number("general", "vol", &V::vol, kVolumeRange),
    text("general", "lang", &V::lang, LoadStep::Both, kDefaultLanguage),
    SettingEntry{"general", "lastupdate", LoadStep::Full, &V::lastUpdate},
    flag("general", "firsttime", &V::firstTime),
    flag("general", "minft", &V::minft),
    flag("general", "rem", &V::rem),
    flag("general", "wiz", &V::wiz, LoadStep::Early),
    flag("general", "clear", &V::clear),
    flag("general", "rep", &V::rep),
    flag("general", "ontop", &V::ontop),
    flag("general", "min", &V::min),
    text("general", "defsave", &V::defsave),
    text("general", "skin", &V::skin, LoadStep::Early, kDefaultSkin),
    number("audiovideo", "chls", &V::chls, kChannelsRange),
    number("audiovideo", "apctrt", &V::apctrt, kRatioRange),
    flag("audiovideo", "remvol", &V::remvol),
    flag("audiovideo", "remvid", &V::remvid),
    flag("audiovideo", "remge", &V::remge),
    flag("audiovideo", "vidwin", &V::vidwin),
    flag("audiovideo", "resizewin", &V::resizewin),
    flag("osd", "enabled", &V::osdEnabled),
    text("osd", "fontface", &V::osdFontFace),
    number("osd", "fontsize", &V::osdFontSize, kFontSizeRange),
    colour("osd", "fgcolour", &V::osdFg),
    colour("osd", "bgcolour", &V::osdBg),
    flag("osd", "boldfont", &V::boldFont),
    number("osd", "borderthick", &V::borderThick, kBorderThickRange),
    // The subtitle font shares the on-screen display's keys and is written after it.
    number("osd", "fontsize", &V::subFontSize, kFontSizeRange),
    colour("osd", "fontcolor", &V::fontColor),
    colour("osd", "bordercolor", &V::borderColor),
    text("osd", "fontface", &V::subFontFace),
};

template <typename T>
T& fieldOf(V& v, const SettingEntry& e) {
    // The callers choose T from kind(), which is the variant index, so the type always matches the
    // field.
    return v.*std::get<T V::*>(e.field);
}

template <typename T>
const T& fieldOf(const V& v, const SettingEntry& e) {
    return v.*std::get<T V::*>(e.field);
}

bool readsAt(LoadStep entry, LoadStep step) {
    // Both matches either step, so lang is read early and again at the full load, while wiz is
    // read only early.
    return entry == LoadStep::Both || entry == step;
}

// A stored value as a message shows it: bounded, whatever the file holds.
std::string shownValue(const std::string& raw) {
    constexpr std::size_t kShown = 40;
    // A 50-character value shows as its first 40 characters followed by "...".
    return raw.size() <= kShown ? raw : raw.substr(0, kShown) + "...";
}

// Reads entries. A value that does not convert leaves its field alone and is noted once per
// key; the keys after it are read all the same.
class Reader {
public:
    explicit Reader(const IniDocument& ini) : ini_(ini) {}

    // False when the value could not be converted.
    bool read(const SettingEntry& e, V& v) {
        // Bool, Text and Checks cannot fail; only integers, colours and dates go through convert
        // and may be reported.
        switch (e.kind()) {
            case SettingKind::Bool:
                fieldOf<bool>(v, e) = parseProfileBool(ini_.read(e.section, e.key));
                return true;
            case SettingKind::Text: {
                std::string value = ini_.read(e.section, e.key);
                // An empty lang reads as kDefaultLanguage; text entries without emptyMeans stay
                // empty.
                fieldOf<std::string>(v, e) = value.empty() ? std::string(e.emptyMeans) : value;
                return true;
            }
            case SettingKind::Checks: {
                std::vector<bool>& ticks = fieldOf<std::vector<bool>>(v, e);
                // Resized to one tick per extension before reading, so a record of another size
                // cannot leave stale ticks.
                ticks.assign(kFileAssExtensions.size(), false);
                for (std::size_t i = 0; i < kFileAssExtensions.size(); ++i) {
                    ticks[i] = parseProfileBool(ini_.read(e.section, kFileAssExtensions[i]));
                }
                return true;
            }
            case SettingKind::Int:
                return convert(e, "integer", fieldOf<int>(v, e), [&e](const std::string& raw) {
                    auto n = parseProfileInt(raw);
                    // A parsed number is clamped to the entry's range, so a number outside it
                    // still loads; only text that is not a number fails.
                    return n ? std::optional<int>(e.range.clamp(*n)) : std::nullopt;
                });
            case SettingKind::Colour:
                return convert(e, "colour", fieldOf<Rgb>(v, e),
                               [](const std::string& raw) { return parseColourText(raw); });
            case SettingKind::Date:
                return convert(e, "date", fieldOf<std::optional<Day>>(v, e),
                               [](const std::string& raw) {
                                   // The day is wrapped twice so that a parsed date counts as
                                   // success; a failed parse gives no value, and the field stays
                                   // as it was.
                                   auto d = parseStoredDate(raw);
                                   return d ? std::optional<std::optional<Day>>(d) : std::nullopt;
                               });
        }
        // Reached only for a kind outside the enum.
        return false;
    }

    void problem(std::string text) { problems_.push_back(std::move(text)); }

    // One message for everything that could not be read, or none.
    std::optional<std::string> report() const {
        if (problems_.empty()) {
            return std::nullopt;
        }
        std::string message = "Some settings could not be loaded and keep their defaults:";
        for (const std::string& p : problems_) {
            message += "\n" + p;
        }
        return message;
    }

private:
    template <typename T, typename Parse>
    bool convert(const SettingEntry& e, const char* kind, T& field, Parse parse) {
        // A missing key and an unconvertible value both fail, but with different messages.
        std::optional<std::string> raw = ini_.value(e.section, e.key);
        std::optional<T> value = raw ? parse(*raw) : std::nullopt;
        if (value) {
            field = std::move(*value);
            return true;
        }
        std::string key(e.key);
        std::string section(e.section);
        // Two entries share the osd fontsize key, so a bad value there is noted once, though both
        // entries fail.
        if (std::find(reported_.begin(), reported_.end(), section + "/" + key) != reported_.end()) {
            return false;
        }
        reported_.push_back(section + "/" + key);
        problem(raw ? "'" + shownValue(*raw) + "' is not a valid " + kind + " value for \"" + key +
                          "\" in section [" + section + "]."
                    : "\"" + key + "\" in section [" + section + "] is missing.");
        return false;
    }

    const IniDocument& ini_;
    std::vector<std::string> problems_;
    std::vector<std::string> reported_;  // section/key
};

SettingsRead readStep(LoadStep step, Reader& reader) {
    SettingsRead out;
    // Entries of the other step stay false, as does any entry that failed.
    out.entryLoaded.assign(kTable.size(), false);
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (readsAt(kTable[i].step, step)) {
            out.entryLoaded[i] = reader.read(kTable[i], out.values);
        }
    }
    return out;
}

}  // namespace

std::span<const SettingEntry> settingsTable() {
    return kTable;
}

bool SettingsRead::loaded(const SettingField& field) const {
    // The first entry with that field decides; a field not in the table, or past the recorded
    // flags, reads as not loaded.
    for (std::size_t i = 0; i < kTable.size() && i < entryLoaded.size(); ++i) {
        if (kTable[i].field == field) {
            return entryLoaded[i];
        }
    }
    return false;
}

SettingsValues readEarlySettings(const IniDocument& ini) {
    Reader reader(ini);
    // Only the values are kept, so problems found in the early read are never reported.
    return readStep(LoadStep::Early, reader).values;
}

SettingsRead readSettings(const IniDocument& ini, const std::optional<std::string>& skText,
                          const std::string& skError) {
    Reader reader(ini);
    SettingsRead out = readStep(LoadStep::Full, reader);
    if (skText) {
        out.extraSkins = splitLines(*skText);
    } else {
        // The skin list's problem is added after the key problems, so it ends the message; an
        // empty skError gets a generic text.
        reader.problem(skError.empty() ? std::string("Cannot read the skin list.") : skError);
    }
    out.error = reader.report();
    return out;
}

void writeSettings(IniDocument& ini, const SettingsValues& v) {
    for (const SettingEntry& e : kTable) {
        switch (e.kind()) {
            case SettingKind::Bool:
                ini.write(e.section, e.key, profileBoolText(fieldOf<bool>(v, e)));
                break;
            case SettingKind::Int:
                // Integers are clamped again on writing, so a stored value outside the range is
                // saved within it.
                ini.write(e.section, e.key, std::to_string(e.range.clamp(fieldOf<int>(v, e))));
                break;
            case SettingKind::Text:
                ini.write(e.section, e.key, fieldOf<std::string>(v, e));
                break;
            case SettingKind::Colour:
                ini.write(e.section, e.key, colourText(fieldOf<Rgb>(v, e)));
                break;
            case SettingKind::Date: {
                const std::optional<Day>& day = fieldOf<std::optional<Day>>(v, e);
                // A missing day is written as an empty value.
                ini.write(e.section, e.key, day ? formatIsoDate(*day) : "");
                break;
            }
            case SettingKind::Checks: {
                const std::vector<bool>& ticks = fieldOf<std::vector<bool>>(v, e);
                // Ticks missing from a short vector are written as false.
                for (std::size_t i = 0; i < kFileAssExtensions.size(); ++i) {
                    ini.write(e.section, kFileAssExtensions[i],
                              profileBoolText(i < ticks.size() && ticks[i]));
                }
                break;
            }
        }
    }
}

std::string skinListFileText(const std::vector<std::string>& skins) {
    std::vector<std::string> rest;
    // With zero or one skin, an empty list is joined. With default, blue and red, blue and red are
    // passed to joinLinesCrLf.
    if (skins.size() > 1) {
        rest.assign(skins.begin() + 1, skins.end());
    }
    return joinLinesCrLf(rest);
}

}  // namespace brisk
