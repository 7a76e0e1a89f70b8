/*
 * KeyStore keeps entries in a map by lower-cased name, each holding the first spelling and the
 * value. load reads lines through splitLines, unescapes both fields and keeps the first line of
 * each key. save escapes the entries again and writes the whole file with writeFileAtomically to
 * the path that load stored, so load must come first.
 */
#include "platform/key_store.h"

#include <charconv>

#include "platform/ini.h"

namespace brisk {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

std::string escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        // A tab becomes "%09" and '%' becomes "%25". Bytes from 0x80 up are copied as they are.
        if (b < 0x20 || b == 0x7F || c == '%') {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        const char* digits = text.data() + i + 1;
        // Two hex digits of either case must follow '%'. "%4" at the end, or "%zz", fails, and
        // load then drops the whole line.
        if (i + 2 >= text.size() ||
            std::from_chars(digits, digits + 2, value, 16).ptr != digits + 2) {
            return std::nullopt;
        }
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

}  // namespace

FileError KeyStore::load(const std::string& path) {
    // path_ is set before any check, so save writes here even after a failed load.
    path_ = path;
    entries_.clear();
    if (!fileExists(path)) {
        return std::nullopt;
    }
    ReadResult r = readWholeFile(path);
    if (r.error) {
        return r.error;
    }
    for (const std::string& line : splitLines(r.data)) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            continue;
        }
        auto name = unescape(std::string_view(line).substr(0, tab));
        auto value = unescape(std::string_view(line).substr(tab + 1));
        // The contains test makes the first line of a key win; set alone would let the last one
        // win.
        if (name && value && !entries_.contains(lowerAscii(*name))) {
            set(*name, std::move(*value));
        }
    }
    return std::nullopt;
}

std::optional<std::string> KeyStore::value(std::string_view key) const {
    auto it = entries_.find(lowerAscii(key));
    if (it == entries_.end()) {
        return std::nullopt;
    }
    return it->second.value;
}

void KeyStore::set(std::string_view key, std::string value) {
    // try_emplace leaves an existing Entry in place: set("MP3File", "a") then set("mp3file", "b")
    // keeps the name "MP3File" with the value "b".
    auto [it, added] = entries_.try_emplace(lowerAscii(key), Entry{std::string(key), {}});
    it->second.value = std::move(value);
}

FileError KeyStore::save() const {
    const std::size_t slash = path_.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        if (FileError err = makeDirectories(path_.substr(0, slash))) {
            return err;
        }
    }
    std::string text;
    // Lines come out in map order, sorted by lower-cased name, and end with LF only.
    for (const auto& [lower, entry] : entries_) {
        text += escape(entry.name) + '\t' + escape(entry.value) + '\n';
    }
    return writeFileAtomically(path_, text);
}

}  // namespace brisk
