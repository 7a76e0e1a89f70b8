/*
 * Converts between the text forms of INI values and typed values: booleans written TRUE or FALSE,
 * decimal integers and RGB colours as six hexadecimal digits. Parsers return false or an empty
 * optional on bad text, and the writers produce the forms the parsers accept.
 */
#include "platform/profile_text.h"

#include <charconv>
#include <cstdio>

#include "platform/ini.h"

namespace brisk {

namespace {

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

}  // namespace

bool parseProfileBool(std::string_view text) {
    // Case-sensitive and untrimmed: "true" and " TRUE" both give false.
    return text == "TRUE";
}

const char* profileBoolText(bool b) {
    return b ? "TRUE" : "FALSE";
}

std::optional<int> parseProfileInt(std::string_view text) {
    std::string_view t = trimBlanks(text);
    // The '+' is removed by hand because from_chars accepts '-' but not '+'.
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
    }
    if (t.empty()) {
        return std::nullopt;
    }
    int v = 0;
    // from_chars reports overflow as result_out_of_range and stops at the first non-digit; the end
    // check refuses trailing text such as "12px".
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size()) {
        return std::nullopt;
    }
    return v;
}

std::optional<Rgb> parseColourText(std::string_view text) {
    // No '#' prefix or blanks accepted. "1a2B3c" gives red 0x1A = 26, green 0x2B = 43, blue 0x3C =
    // 60.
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
    // Eight bytes hold the six digits and the terminating NUL.
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

}  // namespace brisk
