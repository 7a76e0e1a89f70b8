#pragma once

#include <string>
#include <vector>

#include "library/file_data_records.h"
#include "platform/files.h"

namespace brisk {

struct AppContext;

// The memory of the file playing: its bookmarks (0..1000 each) and the path they belong to.
struct FileMemoryState {
    std::string path;  // of the file loaded last; empty before the first
    std::vector<int> bookmarks;
    bool saved = true;  // nothing loaded is waiting to be saved
};

// A bookmark is added unless the list is full or holds the position already.
bool canAddBookmark(const std::vector<int>& bookmarks, int position);

// Bookmarks of the file playing at its current position, while one plays; the seek bars
// are redrawn.
void addBookmark(AppContext& ctx);
void clearBookmarks(AppContext& ctx);
// What the seek bars mark: the bookmarks while a file plays, else none.
std::vector<int> bookmarksToDraw(const AppContext& ctx);

// Loads what fd.dat remembers of the file that has just started and applies the groups the
// preferences remember.
void applyPerFileMemory(AppContext& ctx);
// Stores the loaded file's record once per load; file errors lose it and nothing else.
void savePerFileMemory(AppContext& ctx);

// Where the program keeps fd.dat.
std::string fileDataFile(const AppContext& ctx);

// Puts one group of every record of the file back to its "not remembered" values, each
// record in place; on an error the records done so far stay done.
FileError clearSavedGroup(const std::string& fdPath, FileDataGroup group);

}  // namespace brisk
