#include "app/settings_file.h"

#include <charconv>
#include <cstdio>

#include "platform/files.h"
#include "platform/system.h"

namespace brisk {

namespace {

const char* boolText(bool b) {
    return b ? "TRUE" : "FALSE";
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Reads keys in order and stops at the first value that does not convert.
class Reader {
public:
    Reader(const IniDocument& ini, SettingsRead& out) : ini_(ini), out_(out) {}

    bool failed() const { return out_.error.has_value(); }

    void step(int n) {
        if (!failed()) {
            out_.reachedStep = n;
        }
    }

    template <typename T>
    void boolean(const char* section, const char* key, std::optional<T>& field) {
        if (!failed()) {
            field = parseProfileBool(ini_.read(section, key));
        }
    }

    void text(const char* section, const char* key, std::optional<std::string>& field) {
        if (!failed()) {
            field = ini_.read(section, key);
        }
    }

    void integer(const char* section, const char* key, std::optional<int>& field) {
        if (failed()) {
            return;
        }
        std::string raw = ini_.read(section, key);
        if (auto v = parseProfileInt(raw)) {
            field = *v;
        } else {
            fail(raw, "integer", section, key);
        }
    }

    void colour(const char* section, const char* key, std::optional<Rgb>& field) {
        if (failed()) {
            return;
        }
        std::string raw = ini_.read(section, key);
        if (auto v = parseColourText(raw)) {
            field = *v;
        } else {
            fail(raw, "colour", section, key);
        }
    }

    void date(const char* section, const char* key, std::optional<std::optional<Day>>& field) {
        if (failed()) {
            return;
        }
        std::string raw = ini_.read(section, key);
        if (auto d = parseStoredDate(raw)) {
            field = d;
        } else {
            fail(raw, "date", section, key);
        }
    }

    void fail(const std::string& raw, const char* kind, const char* section, const char* key) {
        out_.error = "'" + raw + "' is not a valid " + kind + " value (key \"" + key +
                     "\" in section [" + section + "]). Settings after it were not loaded.";
    }

private:
    const IniDocument& ini_;
    SettingsRead& out_;
};

}  // namespace

bool parseProfileBool(std::string_view text) {
    return text == "TRUE";
}

std::optional<int> parseProfileInt(std::string_view text) {
    std::string_view t = trimBlanks(text);
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
    }
    if (t.empty()) {
        return std::nullopt;
    }
    int v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size()) {
        return std::nullopt;
    }
    return v;
}

std::optional<Rgb> parseColourText(std::string_view text) {
    if (text.size() != 6) {
        return std::nullopt;
    }
    int d[6];
    for (int i = 0; i < 6; ++i) {
        d[i] = hexDigit(text[static_cast<std::size_t>(i)]);
        if (d[i] < 0) {
            return std::nullopt;
        }
    }
    return Rgb{static_cast<uint8_t>(d[0] * 16 + d[1]), static_cast<uint8_t>(d[2] * 16 + d[3]),
               static_cast<uint8_t>(d[4] * 16 + d[5])};
}

std::string colourText(Rgb c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

EarlySettings readEarlySettings(const IniDocument& ini) {
    EarlySettings e;
    e.skin = ini.read("general", "skin");
    e.lang = ini.read("general", "lang");
    e.wizard = parseProfileBool(ini.read("general", "wiz"));
    return e;
}

SettingsRead readSettings(const IniDocument& ini, const std::optional<std::string>& skText,
                          const std::string& skError) {
    SettingsRead out;
    Reader r(ini, out);

    r.step(1);
    for (std::size_t i = 0; i < kFileAssExtensions.size(); ++i) {
        r.boolean("fileass", std::string(kFileAssExtensions[i]).c_str(), out.fileAss[i]);
    }

    r.step(2);
    r.boolean("general", "firsttime", out.firstTime);
    r.boolean("general", "minft", out.minft);
    r.date("general", "lastupdate", out.lastUpdate);
    r.integer("general", "vol", out.vol);
    r.text("general", "lang", out.lang);

    r.step(3);
    r.boolean("general", "rem", out.rem);
    r.boolean("general", "clear", out.clear);
    r.boolean("general", "rep", out.rep);
    r.boolean("general", "ontop", out.ontop);
    r.boolean("general", "min", out.min);

    r.step(4);
    r.text("general", "defsave", out.defsave);

    r.step(5);
    r.integer("audiovideo", "chls", out.chls);
    r.integer("audiovideo", "apctrt", out.apctrt);
    r.boolean("audiovideo", "remvol", out.remvol);
    r.boolean("audiovideo", "remvid", out.remvid);
    r.boolean("audiovideo", "remge", out.remge);
    r.boolean("audiovideo", "vidwin", out.vidwin);
    r.boolean("audiovideo", "resizewin", out.resizewin);

    r.step(6);  // the font list is filled by the window side
    r.step(7);
    r.boolean("osd", "enabled", out.osdEnabled);
    r.text("osd", "fontface", out.osdFontFace);
    r.integer("osd", "fontsize", out.osdFontSize);
    r.colour("osd", "fgcolour", out.osdFg);
    r.colour("osd", "bgcolour", out.osdBg);

    r.step(8);
    r.step(9);
    r.boolean("osd", "boldfont", out.boldFont);
    r.integer("osd", "borderthick", out.borderThick);
    r.integer("osd", "fontsize", out.subFontSize);
    r.colour("osd", "fontcolor", out.fontColor);
    r.colour("osd", "bordercolor", out.borderColor);
    r.text("osd", "fontface", out.subFontFace);

    r.step(10);
    if (!r.failed()) {
        if (skText) {
            out.extraSkins = splitLines(*skText);
        } else {
            out.error = skError.empty() ? std::string("Cannot read the skin list") : skError;
        }
    }
    r.step(11);
    r.step(12);
    r.step(13);
    return out;
}

void writeSettings(IniDocument& ini, const SettingsValues& v) {
    for (std::size_t i = 0; i < kFileAssExtensions.size(); ++i) {
        ini.write("fileass", kFileAssExtensions[i], boolText(i < v.fileAss.size() && v.fileAss[i]));
    }
    ini.write("general", "vol", std::to_string(v.vol));
    ini.write("general", "lang", v.lang);
    ini.write("general", "lastupdate", v.lastUpdate ? formatIsoDate(*v.lastUpdate) : "");
    ini.write("general", "firsttime", boolText(v.firstTime));
    ini.write("general", "minft", boolText(v.minft));
    ini.write("general", "rem", boolText(v.rem));
    ini.write("general", "wiz", boolText(v.wiz));
    ini.write("general", "clear", boolText(v.clear));
    ini.write("general", "rep", boolText(v.rep));
    ini.write("general", "ontop", boolText(v.ontop));
    ini.write("general", "min", boolText(v.min));
    ini.write("general", "defsave", v.defsave);
    ini.write("general", "skin", v.skin);
    ini.write("audiovideo", "chls", std::to_string(v.chls));
    ini.write("audiovideo", "apctrt", std::to_string(v.apctrt));
    ini.write("audiovideo", "remvol", boolText(v.remvol));
    ini.write("audiovideo", "remvid", boolText(v.remvid));
    ini.write("audiovideo", "remge", boolText(v.remge));
    ini.write("audiovideo", "vidwin", boolText(v.vidwin));
    ini.write("audiovideo", "resizewin", boolText(v.resizewin));
    // The on-screen display and the subtitles share fontface and fontsize: the subtitle
    // values are written last and so stand in the file.
    ini.write("osd", "enabled", boolText(v.osdEnabled));
    ini.write("osd", "fontface", v.osdFontFace);
    ini.write("osd", "fontsize", std::to_string(v.osdFontSize));
    ini.write("osd", "fgcolour", colourText(v.osdFg));
    ini.write("osd", "bgcolour", colourText(v.osdBg));
    ini.write("osd", "boldfont", boolText(v.boldFont));
    ini.write("osd", "borderthick", std::to_string(v.borderThick));
    ini.write("osd", "fontsize", std::to_string(v.subFontSize));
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
