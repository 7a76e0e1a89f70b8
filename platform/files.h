#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brisk {

// Result of a file operation: empty on success, else a message naming the file.
using FileError = std::optional<std::string>;

struct ReadResult {
    std::string data;
    FileError error;
};

// "Cannot access "<path>": <reason>" for an errno value.
std::string fileErrorText(const std::string& path, int err);

ReadResult readWholeFile(const std::string& path);

// Writes a temporary file beside the target and renames it over the target, so a crash or a
// full disk never leaves a truncated file behind. A target without write permission (the
// user made it read-only) is left as it is and reported.
FileError writeFileAtomically(const std::string& path, const std::string& data);

// Removes the temporary files that writeFileAtomically left beside each target when it was
// cut short: regular files named exactly as it names them, unless their writer still runs.
void removeStaleTemporaries(const std::vector<std::string>& targets);

bool fileExists(const std::string& path);
bool isDirectory(const std::string& path);
FileError makeDirectories(const std::string& path);

// Splits text into lines at CR LF, LF or CR; a last line without an end is kept.
std::vector<std::string> splitLines(const std::string& text);
// Joins lines, each ended by CR LF.
std::string joinLinesCrLf(const std::vector<std::string>& lines);

// Files (not folders) in a folder whose names end with the suffix, in directory order.
std::vector<std::string> listFilesWithSuffix(const std::string& folder, const std::string& suffix);

}  // namespace brisk
