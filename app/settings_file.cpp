#include "app/settings_file.h"

#include "platform/files.h"
#include "platform/profile_text.h"
#include "platform/system.h"

namespace brisk {

namespace {

// A stored value as a message shows it: bounded, whatever the file holds.
std::string shownValue(const std::string& raw) {
    constexpr std::size_t kShown = 40;
    return raw.size() <= kShown ? raw : raw.substr(0, kShown) + "...";
}

std::string orDefault(std::string name, std::string_view fallback) {
    return name.empty() ? std::string(fallback) : name;
}

// Reads keys in order. A value that does not convert leaves its field empty and is noted;
// the keys after it are read all the same.
class Reader {
public:
    explicit Reader(const IniDocument& ini) : ini_(ini) {}

    template <typename T>
    void boolean(const char* section, const char* key, std::optional<T>& field) {
        field = parseProfileBool(ini_.read(section, key));
    }

    void text(const char* section, const char* key, std::optional<std::string>& field) {
        field = ini_.read(section, key);
    }

    void integer(const char* section, const char* key, std::optional<int>& field, IntRange range) {
        convert(section, key, "integer", field, [range](const std::string& raw) {
            auto v = parseProfileInt(raw);
            return v ? std::optional<int>(range.clamp(*v)) : std::nullopt;
        });
    }

    void colour(const char* section, const char* key, std::optional<Rgb>& field) {
        convert(section, key, "colour", field,
                [](const std::string& raw) { return parseColourText(raw); });
    }

    void date(const char* section, const char* key, std::optional<std::optional<Day>>& field) {
        convert(section, key, "date", field, [](const std::string& raw) {
            auto d = parseStoredDate(raw);
            return d ? std::optional<std::optional<Day>>(d) : std::nullopt;
        });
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
    void convert(const char* section, const char* key, const char* kind, std::optional<T>& field,
                 Parse parse) {
        std::optional<std::string> raw = ini_.value(section, key);
        if (!raw) {
            problem(std::string("\"") + key + "\" in section [" + section + "] is missing.");
        } else if (auto v = parse(*raw)) {
            field = std::move(*v);
        } else {
            problem("'" + shownValue(*raw) + "' is not a valid " + kind + " value for \"" + key +
                    "\" in section [" + section + "].");
        }
    }

    const IniDocument& ini_;
    std::vector<std::string> problems_;
};

}  // namespace

EarlySettings readEarlySettings(const IniDocument& ini) {
    EarlySettings e;
    e.skin = orDefault(ini.read("general", "skin"), kDefaultSkin);
    e.lang = orDefault(ini.read("general", "lang"), kDefaultLanguage);
    e.wizard = parseProfileBool(ini.read("general", "wiz"));
    return e;
}

SettingsRead readSettings(const IniDocument& ini, const std::optional<std::string>& skText,
                          const std::string& skError) {
    SettingsRead out;
    Reader r(ini);

    for (std::size_t i = 0; i < kFileAssExtensions.size(); ++i) {
        r.boolean("fileass", std::string(kFileAssExtensions[i]).c_str(), out.fileAss[i]);
    }

    r.boolean("general", "firsttime", out.firstTime);
    r.boolean("general", "minft", out.minft);
    r.date("general", "lastupdate", out.lastUpdate);
    r.integer("general", "vol", out.vol, kVolumeRange);
    out.lang = orDefault(ini.read("general", "lang"), kDefaultLanguage);

    r.boolean("general", "rem", out.rem);
    r.boolean("general", "clear", out.clear);
    r.boolean("general", "rep", out.rep);
    r.boolean("general", "ontop", out.ontop);
    r.boolean("general", "min", out.min);

    r.text("general", "defsave", out.defsave);

    r.integer("audiovideo", "chls", out.chls, kChannelsRange);
    r.integer("audiovideo", "apctrt", out.apctrt, kRatioRange);
    r.boolean("audiovideo", "remvol", out.remvol);
    r.boolean("audiovideo", "remvid", out.remvid);
    r.boolean("audiovideo", "remge", out.remge);
    r.boolean("audiovideo", "vidwin", out.vidwin);
    r.boolean("audiovideo", "resizewin", out.resizewin);

    r.boolean("osd", "enabled", out.osdEnabled);
    r.text("osd", "fontface", out.osdFontFace);
    r.integer("osd", "fontsize", out.osdFontSize, kFontSizeRange);
    r.colour("osd", "fgcolour", out.osdFg);
    r.colour("osd", "bgcolour", out.osdBg);

    r.boolean("osd", "boldfont", out.boldFont);
    r.integer("osd", "borderthick", out.borderThick, kBorderThickRange);
    // fontsize is shared with the on-screen display: read once, so a bad value is reported once.
    out.subFontSize = out.osdFontSize;
    r.colour("osd", "fontcolor", out.fontColor);
    r.colour("osd", "bordercolor", out.borderColor);
    r.text("osd", "fontface", out.subFontFace);

    if (skText) {
        out.extraSkins = splitLines(*skText);
    } else {
        r.problem(skError.empty() ? std::string("Cannot read the skin list.") : skError);
    }
    out.error = r.report();
    return out;
}

void writeSettings(IniDocument& ini, const SettingsValues& v) {
    for (std::size_t i = 0; i < kFileAssExtensions.size(); ++i) {
        ini.write("fileass", kFileAssExtensions[i],
                  profileBoolText(i < v.fileAss.size() && v.fileAss[i]));
    }
    ini.write("general", "vol", std::to_string(kVolumeRange.clamp(v.vol)));
    ini.write("general", "lang", v.lang);
    ini.write("general", "lastupdate", v.lastUpdate ? formatIsoDate(*v.lastUpdate) : "");
    ini.write("general", "firsttime", profileBoolText(v.firstTime));
    ini.write("general", "minft", profileBoolText(v.minft));
    ini.write("general", "rem", profileBoolText(v.rem));
    ini.write("general", "wiz", profileBoolText(v.wiz));
    ini.write("general", "clear", profileBoolText(v.clear));
    ini.write("general", "rep", profileBoolText(v.rep));
    ini.write("general", "ontop", profileBoolText(v.ontop));
    ini.write("general", "min", profileBoolText(v.min));
    ini.write("general", "defsave", v.defsave);
    ini.write("general", "skin", v.skin);
    ini.write("audiovideo", "chls", std::to_string(kChannelsRange.clamp(v.chls)));
    ini.write("audiovideo", "apctrt", std::to_string(kRatioRange.clamp(v.apctrt)));
    ini.write("audiovideo", "remvol", profileBoolText(v.remvol));
    ini.write("audiovideo", "remvid", profileBoolText(v.remvid));
    ini.write("audiovideo", "remge", profileBoolText(v.remge));
    ini.write("audiovideo", "vidwin", profileBoolText(v.vidwin));
    ini.write("audiovideo", "resizewin", profileBoolText(v.resizewin));
    // The on-screen display and the subtitles share fontface and fontsize: the subtitle
    // values are written last and so stand in the file.
    ini.write("osd", "enabled", profileBoolText(v.osdEnabled));
    ini.write("osd", "fontface", v.osdFontFace);
    ini.write("osd", "fontsize", std::to_string(kFontSizeRange.clamp(v.osdFontSize)));
    ini.write("osd", "fgcolour", colourText(v.osdFg));
    ini.write("osd", "bgcolour", colourText(v.osdBg));
    ini.write("osd", "boldfont", profileBoolText(v.boldFont));
    ini.write("osd", "borderthick", std::to_string(kBorderThickRange.clamp(v.borderThick)));
    ini.write("osd", "fontsize", std::to_string(kFontSizeRange.clamp(v.subFontSize)));
    ini.write("osd", "fontcolor", colourText(v.fontColor));
    ini.write("osd", "bordercolor", colourText(v.borderColor));
    ini.write("osd", "fontface", v.subFontFace);
}

std::string skinListFileText(const std::vector<std::string>& skins) {
    std::vector<std::string> rest;
    if (skins.size() > 1) {
        rest.assign(skins.begin() + 1, skins.end());
    }
    return joinLinesCrLf(rest);
}

}  // namespace brisk
