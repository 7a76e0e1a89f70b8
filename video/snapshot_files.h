#pragma once

#include <functional>
#include <string>

namespace brisk {

// Output formats of a snapshot, in the order of the capture window's choices.
enum class SnapshotFormat { Png = 0, Bmp = 1, Jpeg = 2, Gif = 3 };

// The engine's own file for its n-th screenshot: "shot" + n in four digits + ".png".
std::string engineShotName(int counter);

// The folder snapshots go to: the chosen one, else the user's pictures folder, else home.
std::string snapshotFolder(const std::string& chosen, const std::string& pictures,
                           const std::string& home);
// The same, with the pictures folder and home of this user.
std::string snapshotFolderOrDefault(const std::string& chosen);

// A path in `folder` for "snapshot" + `random` + the format's extension that `exists` says is
// free; a taken name gets "-2", "-3", ... before the extension.
std::string freeSnapshotPath(const std::string& folder, int random, SnapshotFormat format,
                             const std::function<bool(const std::string&)>& exists);

// Stores the engine's PNG `shot` as `target` in `format` (a PNG is copied byte for byte), then
// removes `shot` whatever the outcome. Returns an error naming the file and the reason, or empty.
std::string storeSnapshot(const std::string& shot, const std::string& target,
                          SnapshotFormat format);

}  // namespace brisk
