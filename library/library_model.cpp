/*
 * Keeps the library table as a plain vector of items, with the keys it groups and sorts by, a
 * stable sort that reorders the items, lookup and removal that keep the selected and current
 * cursors in step, and the naming rules for files in the library folder. Unfinished copies are
 * recognised by their name prefix alone, so libraryFolderNames can drop and report them without
 * opening the files.
 */
#include "library/library_model.h"

#include <algorithm>
#include <numeric>

#include "library/tags.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "playlist/playlist_model.h"

namespace brisk {

namespace {

constexpr std::string_view kCopyMark = ".copying-";

}  // namespace

std::string libraryKey(const LibraryItem& item, int kind) {
    // Kind 4 keys by the title the tiles show, falling back to the path, so the title sort matches
    // what is drawn; every other kind goes through sortKey.
    if (kind == 4) {
        return libraryTitleOf(item.info, item.info.path);
    }
    return sortKey(item.info, kind);
}

void sortLibrary(LibraryTable& table, int kind) {
    if (kind < 0 || kind >= kSortKinds) {
        return;
    }
    // Each key is computed once, paired with the item's original index. stable_sort keeps equal
    // keys in table order, so "Rock" and "rock" keep their order while "abba" moves ahead of both.
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(table.items.size());
    for (std::size_t i = 0; i < table.items.size(); ++i) {
        keys.emplace_back(lowerAscii(libraryKey(table.items[i], kind)), i);
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<LibraryItem> sorted;
    sorted.reserve(keys.size());
    // Items are moved out by their original index into a new vector, and table.items holds
    // moved-from items until it is replaced below.
    for (const auto& key : keys) {
        sorted.push_back(std::move(table.items[key.second]));
    }
    table.items = std::move(sorted);
}

int libraryItemIndexOf(const LibraryTable& table, const std::string& fileName, int hint) {
    if (table.valid(hint) && table.items[static_cast<std::size_t>(hint)].info.path == fileName) {
        return hint;
    }
    for (std::size_t i = 0; i < table.items.size(); ++i) {
        if (table.items[i].info.path == fileName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int appendLibraryItem(LibraryTable& table, const std::string& fileName) {
    LibraryItem item;
    item.info.path = fileName;
    table.items.push_back(std::move(item));
    return table.lastIndex();
}

bool removeLibraryItem(LibraryTable& table, int index) {
    if (!table.valid(index)) {
        return false;
    }
    table.items.erase(table.items.begin() + index);
    // Removing the selected item clears the selection, and removing one before it shifts the index
    // down, so the same tile stays selected.
    if (table.selected == index) {
        table.selected = -1;
    } else if (table.selected > index) {
        --table.selected;
    }
    if (index != table.current) {
        return false;
    }
    table.current = table.items.empty() ? -1 : 0;
    return true;
}

std::string numberedLibraryName(const std::string& name, int number) {
    const std::size_t dot = name.find('.');
    const std::size_t at = dot == std::string::npos ? name.size() : dot;
    // Example: "song.mp3" with 2 gives "song2.mp3", "a.b.c" with 3 gives "a3.b.c", and "clip" with
    // 1 gives "clip1".
    return name.substr(0, at) + std::to_string(number) + name.substr(at);
}

bool isUnfinishedCopy(const std::string& fileName) {
    return fileName.starts_with(kCopyMark);
}

// Example: "song.mp3" with 2 gives ".copying-2-song.mp3", which isUnfinishedCopy recognises by its
// prefix.
std::string unfinishedCopyName(const std::string& name, int number) {
    return std::string(kCopyMark) + std::to_string(number) + "-" + name;
}

std::vector<std::string> libraryFolderNames(const std::string& folder,
                                            std::vector<std::string>* unfinished) {
    std::vector<std::string> names = listFolderFiles(folder);
    std::erase_if(names, [unfinished](const std::string& name) {
        if (!isUnfinishedCopy(name)) {
            return false;
        }
        if (unfinished) {
            unfinished->push_back(name);
        }
        return true;
    });
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace brisk
