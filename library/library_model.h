#pragma once

#include <string>
#include <vector>

#include "types/records.h"

namespace brisk {

// One item of the media library: its media information, whose path is the file name inside
// bin/library/, the selection flag and the tile's corner on the library's canvas.
struct LibraryItem {
    StreamInfob info;
    bool selected = false;
    int tileLeft = 0;
    int tileTop = 0;
};

// A group header of the grouped layout: its text and the y its tiles' row starts at.
struct LibraryHeader {
    std::string text;
    int y = 0;
};

// The library table with its cursors and the last layout.
struct LibraryTable {
    std::vector<LibraryItem> items;
    int selected = -1;                // the tile drawn as selected
    int current = -1;                 // the item play, next and previous act on in the library view
    bool playingFromLibrary = false;  // the last item made current came from the library
    int sortKind = 0;  // 0..3 grouped by genre, album, artist, year; 4..6 flat by title,
                       // duration, rating
    // The canvas of the last layout: its size and its group headers.
    int canvasWidth = 0;
    int canvasHeight = 0;
    std::vector<LibraryHeader> headers;

    int lastIndex() const { return static_cast<int>(items.size()) - 1; }
    bool valid(int index) const { return index >= 0 && index < static_cast<int>(items.size()); }
};

// The key an item groups or sorts by: genre, album, artist or author, year, title (tag, else
// the first 30 bytes of the file name), length text, rating.
std::string libraryKey(const LibraryItem& item, int kind);

// Stable ascending sort by the lower-cased key, byte-wise; the cursors are not adjusted.
void sortLibrary(LibraryTable& table, int kind);

// Index of the item with exactly this file name, trying `hint` first; -1 when there is none.
int libraryItemIndexOf(const LibraryTable& table, const std::string& fileName, int hint = -1);

// Appends an item for a file name in the library folder and returns its index.
int appendLibraryItem(LibraryTable& table, const std::string& fileName);

// Removes an item: later items move down; the current index becomes 0 (or -1 when the table
// is empty) when the current item was removed, else it keeps its number. True when the
// removed item was the current one.
bool removeLibraryItem(LibraryTable& table, int index);

// The name a copy takes when `name` is taken: `number` in decimal directly before the first
// '.', or at the end of a name without one.
std::string numberedLibraryName(const std::string& name, int number);

// The library folder's media files, sorted by name: regular files (or links to them), without
// the unfinished copies of an add that was cut short, which go to `unfinished` when given.
std::vector<std::string> libraryFolderNames(const std::string& folder,
                                            std::vector<std::string>* unfinished = nullptr);

// Whether a file in the library folder is an unfinished copy, and the name such a copy of
// `name` takes while it is written.
bool isUnfinishedCopy(const std::string& fileName);
std::string unfinishedCopyName(const std::string& name, int number);

}  // namespace brisk
