#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace brisk {

// A per-user store of keys, each a path like "mp3file\shell\open\command" holding one value.
// Key names compare case-insensitively (ASCII) and keep the spelling they were first written
// with. The file holds one key a line, "name<TAB>value", with '%', TAB, CR, LF and the other
// control bytes written as '%' and two hexadecimal digits; lines it cannot read are dropped.
class KeyStore {
public:
    // Reads the file; a missing file is an empty store.
    FileError load(const std::string& path);
    std::optional<std::string> value(std::string_view key) const;
    void set(std::string_view key, std::string value);
    // Rewrites the whole file through a temporary file, creating its folder when needed.
    FileError save() const;
    const std::string& path() const { return path_; }

private:
    struct Entry {
        std::string name;
        std::string value;
    };
    std::string path_;
    std::map<std::string, Entry> entries_;  // by lower-cased name
};

}  // namespace brisk
