#pragma once

#include <string>

#include "platform/files.h"

namespace brisk {

// The user's trash folder: $XDG_DATA_HOME/Trash, else ~/.local/share/Trash.
std::string userTrashFolder();

// Moves a file or a folder with all it holds into the user's trash, with the record a file
// manager needs to put it back (files/<name> and info/<name>.trashinfo). Nothing is deleted:
// when the move is not possible (another file system, no permission) the item stays where it is
// and the error names it.
FileError moveToTrash(const std::string& path);

}  // namespace brisk
