#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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

// One name inside a folder: not empty, not "." or "..", without '/' or a NUL byte.
bool isPlainFileName(std::string_view name);

bool fileExists(const std::string& path);
bool isDirectory(const std::string& path);
// Makes the folder and any missing parent, each new one with the given mode.
FileError makeDirectories(const std::string& path, unsigned mode = 0755);

// Splits text into lines at CR LF, LF or CR; a last line without an end is kept.
std::vector<std::string> splitLines(const std::string& text);
// Joins lines, each ended by CR LF.
std::string joinLinesCrLf(const std::vector<std::string>& lines);

// Regular files in a folder (a link counts when it leads to one), in directory order. The
// directory's own file types are used where it reports them, so most names need no lookup.
std::vector<std::string> listFolderFiles(const std::string& folder);

// Copies a file to a new file `to`, which must not exist yet (it is never replaced). `progress`
// hears the bytes copied and the total after every chunk; returning false stops the copy.
// On any failure or stop, nothing of `to` is left behind.
struct CopyResult {
    FileError error;  // empty when the copy is complete
    bool stopped = false;
};
CopyResult copyToNewFile(const std::string& from, const std::string& to,
                         const std::function<bool(int64_t done, int64_t total)>& progress);

// Renames without replacing: 0, or the errno (EEXIST when `to` exists).
int renameWithoutReplacing(const std::string& from, const std::string& to);

// Files (not folders) in a folder whose names end with the suffix, in directory order.
std::vector<std::string> listFilesWithSuffix(const std::string& folder, const std::string& suffix);

}  // namespace brisk
