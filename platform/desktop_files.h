#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace brisk {

// The user's folders of the XDG base directories: $XDG_CONFIG_HOME and $XDG_DATA_HOME when
// they are absolute, else ~/.config and ~/.local/share. Each ends with '/'.
std::string xdgConfigHome();
std::string xdgDataHome();

// An application's desktop entry.
struct DesktopEntry {
    std::string id;  // file name, such as "brisk-player.desktop"
    std::string name;
    std::string comment;
    std::string program;  // the executable, started with the files (%F): a path or a name
    std::string icon;     // an absolute path, or a name in the icon theme
    std::vector<std::string> mimeTypes;
    std::string categories;     // such as "AudioVideo;Player;"
    std::string genericName{};  // left out when empty
};

// The program path as one argument of an Exec line: quoted when it holds a reserved
// character, '%' doubled, then escaped as a string value.
std::string desktopExecArgument(const std::string& program);
std::string desktopEntryText(const DesktopEntry& entry);

// Writes the entry into the folder (created when missing) unless it already holds the same
// text, then refreshes the folder's MIME cache when the desktop's tool for it is installed.
FileError installDesktopEntry(const std::string& folder, const DesktopEntry& entry);

// mimeapps.list: the [Default Applications] value of a MIME type (MIME types compare
// case-insensitively; of several lines the last counts), and the text with it set, or removed
// for nothing. Every other line stays byte for byte; a missing group is added at the end.
std::optional<std::string> defaultApplication(std::string_view mimeapps, std::string_view mime);
std::string withDefaultApplication(std::string_view mimeapps, std::string_view mime,
                                   const std::optional<std::string>& desktopIds);

}  // namespace brisk
