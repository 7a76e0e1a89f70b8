#include <gtest/gtest.h>

#include "platform/ini.h"

namespace brisk {
namespace {

TEST(IniDocument, ReadsWithProfileRules) {
    IniDocument ini = IniDocument::parse(
        "; comment\r\n"
        "[General]\r\n"
        "  Vol = 250  \r\n"
        "vol=999\r\n"
        "quoted=\"  spaced  \"\r\n"
        "empty=\r\n"
        "[general]\r\n"
        "lang=ignored, second section of the same name\r\n"
        "[osd]\n"
        "fontface=Liberation Sans\r"
        "fontsize=12");
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> want;
    };
    const Case cases[] = {
        {"general", "vol", "250"},               // case-insensitive, trimmed, first match wins
        {"GENERAL", "VOL", "250"},               //
        {"general", "quoted", "  spaced  "},     // enclosing quotes removed
        {"general", "empty", ""},                //
        {"general", "lang", std::nullopt},       // only the first section of a name counts
        {"osd", "fontface", "Liberation Sans"},  // LF and bare CR line ends
        {"osd", "fontsize", "12"},               // last line without an end
        {"missing", "vol", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ini.value(c.section, c.key), c.want) << c.section << "/" << c.key;
    }
    EXPECT_EQ(ini.read("general", "nothing", "dflt"), "dflt");
}

TEST(IniDocument, WritesInPlaceAppendsAndKeepsTheRest) {
    IniDocument ini = IniDocument::parse("; keep me\n[a]\nx=1\n\n[b]\ny=2\n");
    ini.write("A", "X", "10");             // replaces the existing key, keeps its spelling
    ini.write("a", "z", "3");              // appended to its section, before the blank line
    ini.write("c", "w", "line\r\nbreak");  // new section; line breaks cannot split the entry
    EXPECT_EQ(ini.serialize(),
              "; keep me\r\n[a]\r\nx=10\r\nz=3\r\n\r\n[b]\r\ny=2\r\n[c]\r\nw=line  break\r\n");
}

TEST(IniDocument, BinaryGarbageReadsAsMissingAndIsNotKept) {
    const char raw[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe=\x01\x02[general\x7f";
    std::string junk(raw, sizeof raw - 1);
    IniDocument ini = IniDocument::parse(junk);
    EXPECT_EQ(ini.value("general", "vol"), std::nullopt);
    ini.write("general", "vol", "5");
    std::string text = ini.serialize();
    for (unsigned char c : text) {
        EXPECT_TRUE(c >= 0x20 || c == '\r' || c == '\n') << int(c);
    }
    EXPECT_EQ(IniDocument::parse(text).value("general", "vol"), "5");
}

}  // namespace
}  // namespace brisk
