#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisk {

// An INI file held in memory with the Windows profile rules: section and key names compare
// case-insensitively (ASCII), the first match wins, names and values are trimmed, a value
// enclosed in matching quotes loses them. Writing a key replaces its first occurrence in
// place or appends it to its section; lines we do not understand are kept as they are.
class IniDocument {
public:
    IniDocument() = default;
    static IniDocument parse(std::string_view text);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // A missing key reads as the default, like the profile interface.
    std::string read(std::string_view section, std::string_view key,
                     std::string_view fallback = {}) const;
    void write(std::string_view section, std::string_view key, std::string_view value);

    // The file text, lines ended by CR LF.
    std::string serialize() const;

private:
    struct Line {
        enum Kind { Other, Section, Entry } kind = Other;
        std::string raw;    // original text for Other
        std::string name;   // section or key name
        std::string value;  // entry value
    };
    struct Located {
        std::size_t sectionLine;  // index of the header, or npos
        std::size_t end;          // one past the last line of the section
    };
    std::optional<Located> findSection(std::string_view section) const;

    std::vector<Line> lines_;
};

bool equalsIgnoreCase(std::string_view a, std::string_view b);
// Lower-cases A..Z only; other bytes stay as they are.
std::string lowerAscii(std::string_view text);
std::string_view trimBlanks(std::string_view s);

}  // namespace brisk
