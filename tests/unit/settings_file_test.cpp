/*
 * Checks the settings file layer. writeSettings puts SettingsValues into an IniDocument,
 * readSettings reads them back with one error report naming each bad value, and readEarlySettings
 * gives the language and skin. Most cases start from the shipped pref.INI and overwrite single
 * keys with IniDocument::write, then check which fields were loaded, clamped or reported. The
 * entries of settingsTable are walked with std::visit over member pointers so every entry is
 * checked for a round trip. Colour and integer text conversion and the skin list file text are
 * checked on their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "app/settings_file.h"
#include "platform/files.h"
#include "platform/profile_text.h"
#include "platform/system.h"
#include "tests/support/test_support.h"

namespace brisk {
namespace {

// BRISK_SOURCE_DIR is joined to the path literal at compile time, so the file is read from the
// source tree.
std::string shippedPrefText() {
    return test::readText(BRISK_SOURCE_DIR "/data/save/pref.INI");
}

// Sets fileAss slots 0 and 31 so the first and last extension keys read TRUE. It also gives the
// OSD and subtitle fonts different values so the output shows which font is written.
SettingsValues sampleValues() {
    SettingsValues v;
    v.fileAss[0] = true;
    v.fileAss[31] = true;
    v.vol = 640;
    v.lang = "english";
    v.lastUpdate = dayFromCivil(2026, 11, 2);
    v.firstTime = false;
    v.minft = true;
    v.rem = false;
    v.wiz = true;
    v.clear = false;
    v.rep = true;
    v.ontop = false;
    v.min = true;
    // Holds a space and bytes above 0x7F, which must pass through the file unchanged.
    v.defsave = "/home/u/My Pictures/\xe9t\xe9";
    v.skin = "blue";
    v.chls = 2;
    v.apctrt = 3;
    v.remvol = true;
    v.resizewin = true;
    v.osdEnabled = false;
    v.osdFontFace = "OSD Face";
    v.osdFontSize = 30;
    // Each channel is written as two upper-case hex digits, so this colour becomes 12ABFF.
    v.osdFg = {0x12, 0xAB, 0xFF};
    v.osdBg = {0, 0x80, 0xFF};
    v.boldFont = true;
    v.borderThick = 3;
    v.subFontSize = 22;
    v.fontColor = {255, 0, 0};
    v.borderColor = {1, 2, 3};
    v.subFontFace = "Subtitle Face";
    return v;
}

TEST(SettingsFile, WritesEverySectionAndKeyInOrderWithSubtitleFontStanding) {
    IniDocument ini;
    writeSettings(ini, sampleValues());
    std::string text = ini.serialize();
    // Every line ends in CRLF, and sections and keys come in a fixed order.
    std::string expected = "[fileass]\r\nmp3=TRUE\r\n";
    // Slots 1 to 30 are unset and so written FALSE; only slots 0 and 31 read TRUE.
    for (std::size_t i = 1; i < 31; ++i) {
        expected += std::string(kFileAssExtensions[i]) + "=FALSE\r\n";
    }
    // fontface and fontsize carry the subtitle font (Subtitle Face, 22), not the OSD one. remvid,
    // remge and vidwin were never set and are written as their FALSE defaults.
    expected +=
        "m2v=TRUE\r\n"
        "[general]\r\nvol=640\r\nlang=english\r\nlastupdate=2026-11-02\r\nfirsttime=FALSE\r\n"
        "minft=TRUE\r\nrem=FALSE\r\nwiz=TRUE\r\nclear=FALSE\r\nrep=TRUE\r\nontop=FALSE\r\n"
        "min=TRUE\r\ndefsave=/home/u/My Pictures/\xe9t\xe9\r\nskin=blue\r\n"
        "[audiovideo]\r\nchls=2\r\napctrt=3\r\nremvol=TRUE\r\nremvid=FALSE\r\nremge=FALSE\r\n"
        "vidwin=FALSE\r\nresizewin=TRUE\r\n"
        "[osd]\r\nenabled=FALSE\r\nfontface=Subtitle Face\r\nfontsize=22\r\nfgcolour=12ABFF\r\n"
        "bgcolour=0080FF\r\nboldfont=TRUE\r\nborderthick=3\r\nfontcolor=FF0000\r\n"
        "bordercolor=010203\r\n";
    EXPECT_EQ(text, expected);
}

TEST(SettingsFile, ReadsBackWhatItWrote) {
    IniDocument ini;
    SettingsValues v = sampleValues();
    writeSettings(ini, v);
    // The skin list text "blue\r\n" becomes extraSkins {"blue"}.
    SettingsRead r = readSettings(IniDocument::parse(ini.serialize()), std::string("blue\r\n"));
    ASSERT_FALSE(r.error) << *r.error;
    EXPECT_EQ(r.values.fileAss[0], true);
    EXPECT_EQ(r.values.fileAss[1], false);
    EXPECT_EQ(r.values.vol, 640);
    EXPECT_EQ(r.values.lastUpdate, v.lastUpdate);
    EXPECT_EQ(r.values.minft, true);
    EXPECT_EQ(r.values.defsave, v.defsave);
    EXPECT_EQ(r.values.chls, 2);
    EXPECT_EQ(r.values.apctrt, 3);
    // Both fonts take the stored (subtitle) values.
    EXPECT_EQ(r.values.osdFontFace, "Subtitle Face");
    EXPECT_EQ(r.values.subFontFace, "Subtitle Face");
    EXPECT_EQ(r.values.osdFontSize, 22);
    EXPECT_EQ(r.values.subFontSize, 22);
    // 0080FF read back gives 0, 128, 255.
    EXPECT_EQ(r.values.osdBg, (Rgb{0, 128, 255}));
    EXPECT_EQ(r.extraSkins, std::vector<std::string>{"blue"});
}

// Every entry of the table holds a value unlike its default, and the keys the two fonts share
// agree, so an entry that misses its field or points at another one shows after a round trip.
TEST(SettingsFile, EveryEntryRoundTripsThroughTheFile) {
    SettingsValues v = sampleValues();
    // These changes make every table entry differ from its default. The OSD font copies the
    // subtitle font because the file keeps only one pair of font keys.
    v.firstTime = true;
    v.rep = false;
    v.min = false;
    v.remvid = true;
    v.remge = true;
    v.vidwin = true;
    v.osdFontFace = v.subFontFace;
    v.osdFontSize = v.subFontSize;
    const SettingsValues defaults;
    for (const SettingEntry& e : settingsTable()) {
        // e.field is a variant of member pointers; visit calls the lambda with the typed pointer,
        // so one check covers fields of any type.
        std::visit([&](auto field) { EXPECT_NE(v.*field, defaults.*field) << e.key; }, e.field);
    }
    IniDocument ini;
    writeSettings(ini, v);
    const IniDocument back = IniDocument::parse(ini.serialize());
    SettingsRead r = readSettings(back, std::string());
    ASSERT_FALSE(r.error) << *r.error;
    const SettingsValues early = readEarlySettings(back);
    EXPECT_EQ(early.lang, v.lang);
    // wiz and skin are taken from readEarlySettings before comparing, so the check covers both
    // readers.
    r.values.wiz = early.wiz;
    r.values.skin = early.skin;
    for (const SettingEntry& e : settingsTable()) {
        std::visit([&](auto field) { EXPECT_EQ(r.values.*field, v.*field) << e.key; }, e.field);
    }
    // Whole-struct equality also catches fields that no table entry covers.
    EXPECT_TRUE(r.values == v);
}

TEST(SettingsFile, ShippedFileLoadsCompletely) {
    SettingsRead r = readSettings(IniDocument::parse(shippedPrefText()), std::string());
    ASSERT_FALSE(r.error) << *r.error;
    EXPECT_EQ(r.values.firstTime, true);
    EXPECT_EQ(r.values.lang, "english");
    EXPECT_EQ(readEarlySettings(IniDocument::parse(shippedPrefText())).skin, "default");
    // Every key the save writes is in the shipped file.
    IniDocument shipped = IniDocument::parse(shippedPrefText());
    IniDocument rewritten = IniDocument::parse(shippedPrefText());
    writeSettings(rewritten, SettingsValues{});
    // A key missing from the shipped file would add a line when written, so equal line counts mean
    // each written key is already there.
    EXPECT_EQ(splitLines(rewritten.serialize()).size(), splitLines(shipped.serialize()).size());
}

TEST(SettingsFile, BadValueIsReportedAndLoadingGoesOn) {
    struct Case {
        const char* name;
        const char* section;
        const char* key;
        const char* value;
        std::function<bool(const SettingsRead&)> leftUnset;
    };
    // Each case spoils one key. "99999999999" does not fit an int, and the lambda checks that
    // loaded reports the field as unset.
    const Case cases[] = {
        {"vol not a number", "general", "vol", "abc",
         [](auto& r) { return !r.loaded(&SettingsValues::vol); }},
        {"vol empty", "general", "vol", "",
         [](auto& r) { return !r.loaded(&SettingsValues::vol); }},
        {"vol too large", "general", "vol", "99999999999",
         [](auto& r) { return !r.loaded(&SettingsValues::vol); }},
        {"bad date", "general", "lastupdate", "someday",
         [](auto& r) { return !r.loaded(&SettingsValues::lastUpdate); }},
        {"chls", "audiovideo", "chls", "abc",
         [](auto& r) { return !r.loaded(&SettingsValues::chls); }},
        {"osd font size", "osd", "fontsize", "big",
         [](auto& r) {
             // One fontsize key feeds both fonts, so a bad value leaves both unset.
             return !r.loaded(&SettingsValues::osdFontSize) &&
                    !r.loaded(&SettingsValues::subFontSize);
         }},
        {"colour", "osd", "fgcolour", "12345",
         [](auto& r) { return !r.loaded(&SettingsValues::osdFg); }},
        {"border", "osd", "borderthick", "-",
         [](auto& r) { return !r.loaded(&SettingsValues::borderThick); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IniDocument ini = IniDocument::parse(shippedPrefText());
        // rem and bordercolor are given non-default values around the bad key, so the checks at
        // 449 and 451 show reading went on past it.
        ini.write("general", "rem", "FALSE");
        ini.write("osd", "bordercolor", "0A0B0C");
        ini.write(c.section, c.key, c.value);
        SettingsRead r = readSettings(ini, std::string("blue\r\n"));
        ASSERT_TRUE(r.error);
        // The report quotes the key in double quotes and the value in single quotes.
        EXPECT_NE(r.error->find(std::string("\"") + c.key + "\""), std::string::npos) << *r.error;
        EXPECT_NE(r.error->find(std::string("'") + c.value + "'"), std::string::npos) << *r.error;
        EXPECT_TRUE(c.leftUnset(r));
        // Keys before and after the bad one are read.
        EXPECT_EQ(r.values.firstTime, true);
        EXPECT_EQ(r.values.rem, false);
        EXPECT_EQ(r.values.subFontFace, "DejaVu Sans");
        EXPECT_EQ(r.values.borderColor, (Rgb{10, 11, 12}));
        EXPECT_EQ(r.extraSkins, std::vector<std::string>{"blue"});
    }

    // Several bad values make one report naming each.
    IniDocument ini = IniDocument::parse(shippedPrefText());
    ini.write("general", "vol", "loud");
    ini.write("osd", "bgcolour", "black");
    // nullopt means the skin list could not be read; the message passed in is added to the same
    // report.
    SettingsRead r = readSettings(ini, std::nullopt, "Cannot access \"sk.txt\"");
    ASSERT_TRUE(r.error);
    for (const char* part : {"'loud'", "\"vol\"", "'black'", "\"bgcolour\"", "sk.txt"}) {
        EXPECT_NE(r.error->find(part), std::string::npos) << part << " in " << *r.error;
    }
    EXPECT_FALSE(r.extraSkins);
    EXPECT_EQ(r.values.subFontFace, "DejaVu Sans");

    // A value of any length is shown bounded.
    ini = IniDocument::parse(shippedPrefText());
    // A value of 100000 digits must still give a report under 400 bytes.
    ini.write("general", "vol", std::string(100000, '9'));
    r = readSettings(ini, std::string());
    ASSERT_TRUE(r.error);
    EXPECT_LT(r.error->size(), 400u);
}

TEST(SettingsFile, OutOfRangeValuesAreClampedOnReadAndOnWrite) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        std::function<int(const SettingsRead&)> field;
        int expected;
    };
    // The ranges these cases show are vol 0 to 1000, chls 0 to 2, apctrt 0 to 3, fontsize 1 to 999
    // and borderthick 0 to 99. A clamped value is not reported as an error.
    const Case cases[] = {
        {"general", "vol", "5000", [](auto& r) { return r.values.vol; }, 1000},
        {"general", "vol", "-1", [](auto& r) { return r.values.vol; }, 0},
        {"audiovideo", "chls", "77", [](auto& r) { return r.values.chls; }, 2},
        {"audiovideo", "chls", "-1", [](auto& r) { return r.values.chls; }, 0},
        {"audiovideo", "apctrt", "-3", [](auto& r) { return r.values.apctrt; }, 0},
        {"audiovideo", "apctrt", "4", [](auto& r) { return r.values.apctrt; }, 3},
        {"osd", "fontsize", "-12", [](auto& r) { return r.values.subFontSize; }, 1},
        {"osd", "fontsize", "0", [](auto& r) { return r.values.osdFontSize; }, 1},
        {"osd", "fontsize", "100000", [](auto& r) { return r.values.osdFontSize; }, 999},
        {"osd", "borderthick", "-2", [](auto& r) { return r.values.borderThick; }, 0},
        {"osd", "borderthick", "2000000000", [](auto& r) { return r.values.borderThick; }, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        IniDocument ini = IniDocument::parse(shippedPrefText());
        ini.write(c.section, c.key, c.value);
        SettingsRead r = readSettings(ini, std::string());
        EXPECT_FALSE(r.error);
        EXPECT_EQ(c.field(r), c.expected);
    }

    // Whatever the controls hold, the file gets values in range.
    SettingsValues v = sampleValues();
    v.vol = 1001;
    // Writing clamps as well: chls -1 becomes 0. fontsize is written from subFontSize, so 0
    // becomes 1.
    v.chls = -1;  // a list without a selection
    v.apctrt = 7;
    v.osdFontSize = -5;
    v.subFontSize = 0;
    v.borderThick = 100;
    IniDocument ini;
    writeSettings(ini, v);
    EXPECT_EQ(ini.value("general", "vol"), "1000");
    EXPECT_EQ(ini.value("audiovideo", "chls"), "0");
    EXPECT_EQ(ini.value("audiovideo", "apctrt"), "3");
    EXPECT_EQ(ini.value("osd", "fontsize"), "1");
    EXPECT_EQ(ini.value("osd", "borderthick"), "99");
}

TEST(SettingsFile, EmptyLanguageAndSkinMeanTheDefaults) {
    IniDocument ini = IniDocument::parse(shippedPrefText());
    ini.write("general", "lang", "");
    ini.write("general", "skin", "");
    // An empty lang or skin gives english and default, and so does an empty document.
    SettingsValues early = readEarlySettings(ini);
    EXPECT_EQ(early.lang, "english");
    EXPECT_EQ(early.skin, "default");
    EXPECT_EQ(readSettings(ini, std::string()).values.lang, "english");
    // A missing file too.
    EXPECT_EQ(readEarlySettings(IniDocument()).lang, "english");
    EXPECT_EQ(readEarlySettings(IniDocument()).skin, "default");
    // Any other name is taken as it is.
    ini.write("general", "lang", "deutsch");
    ini.write("general", "skin", "blue");
    EXPECT_EQ(readEarlySettings(ini).lang, "deutsch");
    EXPECT_EQ(readEarlySettings(ini).skin, "blue");
}

TEST(SettingsFile, MissingFileAndOddValues) {
    // A missing file reads as all keys missing: every integer, colour and date key is
    // reported, the booleans read false.
    SettingsRead missing = readSettings(IniDocument(), std::string());
    ASSERT_TRUE(missing.error);
    for (const char* key : {"vol", "lastupdate", "chls", "apctrt", "fontsize", "fgcolour",
                            "borderthick", "bordercolor"}) {
        EXPECT_NE(missing.error->find(std::string("\"") + key + "\""), std::string::npos) << key;
    }
    EXPECT_EQ(missing.values.firstTime, false);
    EXPECT_EQ(missing.values.ontop, false);
    EXPECT_FALSE(missing.loaded(&SettingsValues::vol));

    IniDocument ini = IniDocument::parse(shippedPrefText());
    // Only the exact text "TRUE" is true, so "true" and "True" read false.
    ini.write("general", "firsttime", "true");
    ini.write("general", "rep", "True");
    ini.write("general", "lastupdate", "2020-01-31");
    SettingsRead r = readSettings(ini, std::nullopt, "Cannot access \"sk.txt\"");
    EXPECT_EQ(r.values.firstTime, false);  // only "TRUE" is true
    EXPECT_EQ(r.values.rep, false);
    EXPECT_EQ(r.values.lastUpdate, dayFromCivil(2020, 1, 31));
    // A missing sk.txt is reported; everything else was read.
    ASSERT_TRUE(r.error);
    EXPECT_NE(r.error->find("sk.txt"), std::string::npos);
    EXPECT_FALSE(r.extraSkins);
    EXPECT_EQ(r.values.subFontFace, "DejaVu Sans");
}

TEST(SettingsFile, ValueConversions) {
    // Either case is read; colourText always writes upper case, two digits per channel.
    EXPECT_EQ(parseColourText("0080FF"), (Rgb{0, 128, 255}));
    EXPECT_EQ(parseColourText("ff0000"), (Rgb{255, 0, 0}));
    EXPECT_EQ(colourText({255, 0, 0}), "FF0000");
    EXPECT_EQ(colourText({0, 128, 255}), "0080FF");
    // Rejected: wrong length, a non-hex digit, or a leading space.
    for (const char* bad : {"", "0080F", "0080FFF", "GG0000", " 080FF"}) {
        EXPECT_EQ(parseColourText(bad), std::nullopt) << bad;
    }
    // Surrounding spaces and a sign are accepted. An inner space, a 0x prefix, an exponent or
    // 2147483648, one above the 32-bit int maximum, are rejected.
    EXPECT_EQ(parseProfileInt(" 42 "), 42);
    EXPECT_EQ(parseProfileInt("-7"), -7);
    EXPECT_EQ(parseProfileInt("+7"), 7);
    for (const char* bad : {"", "4 2", "0x10", "1e3", "2147483648"}) {
        EXPECT_EQ(parseProfileInt(bad), std::nullopt) << bad;
    }
}

TEST(SettingsFile, SkinListFileLeavesOutTheDefaultEntry) {
    // "default" is left out and each other name ends in CRLF.
    EXPECT_EQ(skinListFileText({"default"}), "");
    EXPECT_EQ(skinListFileText({"default", "blue", "my skin"}), "blue\r\nmy skin\r\n");
}

}  // namespace
}  // namespace brisk
