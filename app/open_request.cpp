/*
 * Parses and builds the shell open channel's request lines. openRequestPath drops a trailing CR
 * and then chooses the escaped or the plain form by the line's prefix. escapedPath decodes the
 * percent escapes and plainPath cuts the path at a quote; both reject an empty path or a NUL.
 * openRequestLine uses the plain form unless the path holds a quote or a LF, and otherwise
 * percent-encodes each byte that carriedAsIs refuses. A line it builds parses back to the same
 * path.
 */
#include "app/open_request.h"

#include <charconv>

namespace brisk {

namespace {

constexpr std::string_view kPlainMacro = "[Open(";
constexpr std::string_view kEscapedPrefix = "[OpenEscaped(\"";
constexpr std::string_view kRequestEnd = "\")]";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Printable ASCII without quote and percent; any other byte is encoded, e.g. UTF-8 'é' (0xC3 0xA9)
// becomes "%C3%A9" and LF becomes "%0A".
bool carriedAsIs(unsigned char c) {
    return c >= 0x20 && c <= 0x7e && c != '"' && c != '%';
}

std::optional<std::string> plainPath(std::string_view rest) {
    // find gives npos when there is no second quote, and substr then keeps the rest of the line.
    std::string_view path = rest.substr(0, rest.find('"'));
    if (path.empty() || path.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(path);
}

std::optional<std::string> escapedPath(std::string_view rest) {
    if (rest.size() < kRequestEnd.size() || !rest.ends_with(kRequestEnd)) {
        return std::nullopt;
    }
    std::string_view text = rest.substr(0, rest.size() - kRequestEnd.size());
    std::string path;
    path.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            return std::nullopt;
        }
        if (c == '%') {
            unsigned value = 0;
            const char* digits = text.data() + i + 1;
            // Two digits must follow '%': for text "a%4" (size 3) at i = 1, 3 >= 3 rejects it.
            // from_chars must consume both, so "%4G" fails.
            if (i + 2 >= text.size() ||
                std::from_chars(digits, digits + 2, value, 16).ptr != digits + 2) {
                return std::nullopt;
            }
            c = static_cast<char>(value);
            // Steps over the two digits; the loop's ++i then moves past them.
            i += 2;
        }
        path += c;
    }
    // A decoded "%00" lands here as a NUL and is rejected.
    if (path.empty() || path.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return path;
}

}  // namespace

std::optional<std::string> openRequestPath(std::string_view line) {
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    if (line.starts_with(kEscapedPrefix)) {
        return escapedPath(line.substr(kEscapedPrefix.size()));
    }
    if (!line.starts_with(kPlainMacro)) {
        return std::nullopt;
    }
    std::size_t quote = line.find('"');
    if (quote == std::string_view::npos) {
        return std::nullopt;
    }
    return plainPath(line.substr(quote + 1));
}

std::vector<std::string> openRequestPaths(const std::vector<std::string>& lines) {
    std::vector<std::string> paths;
    for (const std::string& line : lines) {
        if (auto path = openRequestPath(line)) {
            paths.push_back(std::move(*path));
        }
    }
    return paths;
}

std::optional<std::string> openRequestLine(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    // LF must be escaped because requests are single lines, and a quote must be escaped because
    // the plain parse stops at the first quote.
    if (path.find_first_of("\"\n") == std::string::npos) {
        return std::string(kPlainMacro) + '"' + path + std::string(kRequestEnd);
    }
    std::string line(kEscapedPrefix);
    for (char c : path) {
        auto byte = static_cast<unsigned char>(c);
        if (carriedAsIs(byte)) {
            line += c;
        } else {
            line += '%';
            // High nibble first, upper-case digits: byte 0x22 ('"') becomes "%22".
            line += kHexDigits[byte >> 4];
            line += kHexDigits[byte & 0xf];
        }
    }
    line += kRequestEnd;
    return line;
}

}  // namespace brisk
