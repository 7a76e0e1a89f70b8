#pragma once

#include <functional>
#include <map>
#include <string>

#include <vector>
#include "skin/bitmap.h"
#include "types/records.h"

namespace brisk::test {

// A fresh folder under the system temp folder, removed on destruction. Its name holds a space
// and non-ASCII bytes so every path in a test goes through them.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // Absolute, ending with '/'.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void writeText(const std::string& path, const std::string& text);
std::string readText(const std::string& path);
bool exists(const std::string& path);

// Lays out a program folder like the build does: bin/save (pref.INI, sk.txt), bin/lang and the
// built default skin. Its settings do not open the start-up wizard.
void makeProgramFolder(const std::string& folder);
// Every entry under a folder by its path there: its mode, size, modification time and, for a
// file, a hash of its bytes; for a link, where it leads.
using FolderPicture = std::map<std::string, std::string>;
FolderPicture folderPicture(const std::string& folder);
// The entries added, gone or changed between two pictures of a folder.
std::vector<std::string> changedEntries(const FolderPicture& before, const FolderPicture& after);
// What `chmod -R a-w` does; links keep their targets' modes.
void takeWriteAway(const std::string& folder);

// A picture of one colour.
Bitmap solidBitmap(int width, int height, Rgb colour);
// Writes a PNG of one colour row by row: a huge picture costs little memory and disk.
bool writeSolidPng(const std::string& path, int width, int height, Rgb colour);
// Installs a copy of the built default skin under the given name.
void installSkin(const std::string& folder, const std::string& name);

// Sets an environment variable (unsets it for nothing) and gives back its earlier value at the
// end of the scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string name_;
    bool had_ = false;
    std::string earlier_;
};

// For a whole test program: the user's XDG config and data folders point into a temporary
// folder, and the session bus address at a socket that is not there, so nothing a test does
// reaches the desktop of whoever runs it. Without an address, the first window's accessibility
// bridge makes the bus library fork a bus starter; under the address sanitizer that fork can
// hang for good on an allocator lock another thread held.
class UserFoldersAway {
public:
    UserFoldersAway();
    ~UserFoldersAway();

private:
    std::string folder_;
};

// Waits until the condition holds, letting the event loop run; gives up after timeoutMs.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 20000);

}  // namespace brisk::test
