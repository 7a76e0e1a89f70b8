#pragma once

#include <string>
#include <vector>

#include "types/records.h"

namespace brisk {

inline constexpr int kSortKinds = 7;  // genre, album, artist, year, title, duration, rating

// Appends a path unless the playlist already holds exactly that path (case-sensitive).
// Returns true when it was added, as the last entry.
bool addEntry(PlaylistTable& table, const std::string& path);

struct RemoveOutcome {
    bool removed = false;
    bool wasCurrent = false;  // the removed entry was the current one
};

// Removes one entry: entries after it move down; the current index keeps its number unless the
// current entry itself was removed (then 0, or -1 when the list became empty); the key index
// follows the end of the list.
RemoveOutcome removeEntry(PlaylistTable& table, int index);

// Index of the entry with exactly this path, trying `hint` first; -1 when there is none.
int entryIndexOf(const PlaylistTable& table, const std::string& path, int hint = -1);

// Empties the playlist; the current and key indexes keep their values.
void clearEntries(PlaylistTable& table);

// The key an entry sorts by, before lower-casing.
std::string sortKey(const StreamInfob& entry, int kind);

// Stable ascending sort by the lower-cased key (byte order, a prefix first); each key is
// computed once. The current and key indexes are not adjusted.
void sortEntries(PlaylistTable& table, int kind);

// Lines of pl.txt that name a file: every line longer than two characters without a NUL byte.
std::vector<std::string> rememberedPaths(const std::string& fileText);
// pl.txt for the playlist: every path in table order, CR LF after each.
std::string rememberedPlaylistText(const PlaylistTable& table);

}  // namespace brisk
