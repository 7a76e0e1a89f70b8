/*
 * Keeps a playlist table in which the entries vector and the paths set must always hold the same
 * paths; that pairing is how duplicates are refused. Removal also keeps current and keyIndex
 * within the shrunken list. Sorting builds a lowercased text key per entry, stable-sorts an index
 * array, and then permutes the entries in place. The remembered-playlist functions turn the list
 * into CRLF-separated path lines and read such lines back.
 */
#include "playlist/playlist_model.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "library/tags.h"
#include "platform/files.h"
#include "platform/ini.h"

namespace brisk {

bool addEntry(PlaylistTable& table, const std::string& path) {
    // The set rejects a duplicate path before any entry is appended, so the two containers stay in
    // step.
    if (!table.paths.insert(path).second) {
        return false;
    }
    table.entries.emplace_back().path = path;
    return true;
}

RemoveOutcome removeEntry(PlaylistTable& table, int index) {
    RemoveOutcome outcome;
    if (index < 0 || static_cast<std::size_t>(index) >= table.entries.size()) {
        return outcome;
    }
    // The path is erased from the set while the entry, and therefore its path string, still
    // exists.
    table.paths.erase(table.entries[static_cast<std::size_t>(index)].path);
    table.entries.erase(table.entries.begin() + index);
    outcome.removed = true;
    const int last = static_cast<int>(table.entries.size()) - 1;
    if (index == table.current) {
        // Removing the current entry moves current to the first entry rather than the next one, or
        // to -1 when the list is now empty.
        table.current = last >= 0 ? 0 : -1;
        outcome.wasCurrent = true;
    }
    // keyIndex is clamped to the new last index, which becomes -1 on an empty list.
    if (last < table.keyIndex) {
        table.keyIndex = last;
    }
    return outcome;
}

int entryIndexOf(const PlaylistTable& table, const std::string& path, int hint) {
    const auto& entries = table.entries;
    // A matching hint answers without scanning; otherwise the first entry with that path wins.
    if (hint >= 0 && hint < static_cast<int>(entries.size()) &&
        entries[static_cast<std::size_t>(hint)].path == path) {
        return hint;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].path == path) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void clearEntries(PlaylistTable& table) {
    table.entries.clear();
    table.paths.clear();
}

std::string sortKey(const StreamInfob& entry, int kind) {
    switch (kind) {
        case 0:
            return genreOf(entry);
        case 1:
            return albumOf(entry);
        case 2:
            return artistOrAuthorOf(entry);
        case 3:
            return yearOf(entry);
        case 4: {
            const std::size_t slash = entry.path.rfind('/');
            const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
            // The key is the file name after the last slash, cut to 30 bytes.
            return entry.path.substr(start, 30);
        }
        case 5:
            return entry.lengthText;
        case 6:
            return std::to_string(entry.rating);
        default:
            return {};
    }
}

void sortEntries(PlaylistTable& table, int kind) {
    // An out-of-range kind leaves both the order and sortKind unchanged.
    if (kind < 0 || kind >= kSortKinds) {
        return;
    }
    const std::size_t count = table.entries.size();
    std::vector<std::string> keys;
    keys.reserve(count);
    for (const StreamInfob& entry : table.entries) {
        keys.push_back(sortKey(entry, kind));
        // Keys are lowercased so that case does not affect the order.
        keys.back() = lowerAscii(keys.back());
    }
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // std::string compares through char_traits<char>, which orders bytes as unsigned char.
    std::stable_sort(order.begin(), order.end(),
                     [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    // Apply the permutation in place, one cycle at a time: slot i receives entry order[i].
    for (std::size_t start = 0; start < count; ++start) {
        // Entries already in their final slot are skipped, and so are slots a previous cycle has
        // finished.
        if (order[start] == start) {
            continue;
        }
        StreamInfob held = std::move(table.entries[start]);
        std::size_t slot = start;
        // For example, order [2,0,1] moves entry 2 into slot 0 and entry 1 into slot 2, then puts
        // the held entry 0 into slot 1, giving [e2,e0,e1].
        while (order[slot] != start) {
            const std::size_t from = order[slot];
            table.entries[slot] = std::move(table.entries[from]);
            // Marking each slot as done stops later starting points from walking the same cycle
            // again.
            order[slot] = slot;
            slot = from;
        }
        table.entries[slot] = std::move(held);
        order[slot] = slot;
    }
    table.sortKind = kind;
}

std::vector<std::string> rememberedPaths(const std::string& fileText) {
    std::vector<std::string> lines = splitLines(fileText);
    // A path is cut at a NUL byte on its way to the engine, which would then play another file.
    std::erase_if(lines, [](const std::string& line) {
        // Lines of two bytes or fewer are dropped too.
        return line.size() <= 2 || line.find('\0') != std::string::npos;
    });
    return lines;
}

std::string rememberedPlaylistText(const PlaylistTable& table) {
    std::size_t size = 0;
    for (const StreamInfob& entry : table.entries) {
        // Adding 2 per entry covers each CRLF, so the text is built with a single allocation.
        size += entry.path.size() + 2;
    }
    std::string text;
    text.reserve(size);
    for (const StreamInfob& entry : table.entries) {
        text += entry.path;
        // Every path is followed by CRLF, including the last one.
        text += "\r\n";
    }
    return text;
}

}  // namespace brisk
