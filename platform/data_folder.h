#pragma once

#include <string>

#include "platform/files.h"

namespace brisk {

// An installation for every user of the machine holds this empty file in its program folder.
inline constexpr const char* kSystemWideMarker = "bin/res/system-wide";
// The user's own folder of the program under $XDG_DATA_HOME.
inline constexpr const char* kUserDataFolderName = "brisk-player/";

// What decides where a program folder's writable files live.
struct ProgramFolderState {
    bool systemWide = false;  // holds the marker
    bool writable = false;    // the user may write the folder and its bin/save/
};

// Looks at a program folder (ending with '/'). A missing bin/save/ counts as writable when
// the folder itself is.
ProgramFolderState programFolderState(const std::string& programFolder);

// The folder the program writes into, laid out like the program folder: the program folder
// itself while it is writable and not installed for the whole system, else the user's own
// folder under `dataHome` (ending with '/').
std::string dataFolderFor(const std::string& programFolder, const ProgramFolderState& state,
                          const std::string& dataHome);

// Makes a user's data folder (private to the user) with its bin/ tree, and copies each file
// of the program folder's bin/save/ that the data folder does not hold yet; a file already
// there is never replaced. The first error ends it.
FileError prepareDataFolder(const std::string& programFolder, const std::string& dataFolder);

}  // namespace brisk
