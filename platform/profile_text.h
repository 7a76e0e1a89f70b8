#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "types/records.h"

namespace brisk {

// The value forms of our INI files.

// Only the exact text "TRUE" is true.
bool parseProfileBool(std::string_view text);
const char* profileBoolText(bool b);
// Decimal, blanks around it and a leading '+' allowed.
std::optional<int> parseProfileInt(std::string_view text);
// Six hexadecimal digits, red, green and blue; written in upper case.
std::optional<Rgb> parseColourText(std::string_view text);
std::string colourText(Rgb c);

}  // namespace brisk
