/*
 * Pulls tag values for the library and its tiles from an entry's clip info slots, matching on the
 * lower-cased slot names. Each lookup scans the slots in order and returns the first matching
 * non-empty value, so slot order decides between duplicates.
 */
#include "library/tags.h"

#include <string_view>

#include "platform/ini.h"

namespace brisk {

namespace {

// Value of the first slot with a non-empty value whose name passes the test; "Unknown" if none.
template <typename NameTest>
std::string firstValue(const StreamInfob& entry, NameTest matches) {
    for (const ClipInfo& slot : entry.clipInfo) {
        // An empty value is skipped even when its name matches, so a later slot may still answer.
        if (!slot.value.empty() && matches(lowerAscii(slot.name))) {
            return slot.value;
        }
    }
    return "Unknown";
}

std::string byWord(const StreamInfob& entry, std::string_view word) {
    return firstValue(
        entry, [word](const std::string& name) { return name.find(word) != std::string::npos; });
}

}  // namespace

std::string genreOf(const StreamInfob& entry) {
    return byWord(entry, "genre");
}

std::string albumOf(const StreamInfob& entry) {
    return byWord(entry, "album");
}

std::string artistOrAuthorOf(const StreamInfob& entry) {
    return firstValue(entry, [](const std::string& name) {
        return name.find("author") != std::string::npos || name.find("artist") != std::string::npos;
    });
}

std::string yearOf(const StreamInfob& entry) {
    // Most containers name the year a date ("date", "DATE", "Creation Date").
    return firstValue(entry, [](const std::string& name) {
        return name.find("year") != std::string::npos || name.find("date") != std::string::npos;
    });
}

std::string libraryTitleOf(const StreamInfob& entry, const std::string& fileName) {
    for (const ClipInfo& slot : entry.clipInfo) {
        if (!slot.value.empty() && lowerAscii(slot.name).find("title") != std::string::npos) {
            return slot.value;
        }
    }
    // When no slot holds a title, a 40-character name gives its first 30 characters; a shorter
    // name is returned whole.
    return fileName.substr(0, 30);
}

std::string tileArtistLine(const StreamInfob& entry) {
    std::string line = entry.hasVideo == 1 ? "Author: " : "Artist: ";
    std::string value = firstValue(
        entry, [](const std::string& name) { return name == "artist" || name == "author"; });
    return line + value.substr(0, 20);
}

}  // namespace brisk
