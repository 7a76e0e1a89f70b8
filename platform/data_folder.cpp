/*
 * Decides where the program writes and prepares that folder. programFolderState probes the marker
 * and write access, and dataFolderFor uses that to pick the program folder or the user's data
 * folder. prepareDataFolder then creates the bin/ tree there and seeds bin/save/ from the program
 * folder.
 */
#include "platform/data_folder.h"

#include <unistd.h>

namespace brisk {

namespace {

constexpr unsigned kPrivateFolderMode = 0700;
constexpr const char* kSaveFolder = "bin/save/";

bool userMayWrite(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

}  // namespace

ProgramFolderState programFolderState(const std::string& programFolder) {
    ProgramFolderState state;
    state.systemWide = fileExists(programFolder + kSystemWideMarker);
    const std::string save = programFolder + kSaveFolder;
    // A bin/save/ that exists but cannot be written makes the whole program folder count as not
    // writable.
    state.writable = userMayWrite(programFolder) && (!isDirectory(save) || userMayWrite(save));
    return state;
}

std::string dataFolderFor(const std::string& programFolder, const ProgramFolderState& state,
                          const std::string& dataHome) {
    if (!state.systemWide && state.writable) {
        return programFolder;
    }
    return dataHome + kUserDataFolderName;
}

FileError prepareDataFolder(const std::string& programFolder, const std::string& dataFolder) {
    for (const char* sub : {kSaveFolder, "bin/library/", "bin/skin/", "bin/lang/"}) {
        if (FileError e = makeDirectories(dataFolder + sub, kPrivateFolderMode)) {
            return e;
        }
    }
    const std::string from = programFolder + kSaveFolder;
    const std::string to = dataFolder + kSaveFolder;
    for (const std::string& name : listFolderFiles(from)) {
        // Files already present are skipped, so the shipped copies never overwrite a user's saved
        // data.
        if (fileExists(to + name)) {
            continue;
        }
        CopyResult copy = copyToNewFile(from + name, to + name, {});
        // Another start of the same user may have copied it a moment ago.
        if (copy.error && !fileExists(to + name)) {
            return copy.error;
        }
    }
    return std::nullopt;
}

}  // namespace brisk
