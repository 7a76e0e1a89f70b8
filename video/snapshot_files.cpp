/*
 * Works out folders and names for snapshots and turns the engine's PNG screenshot into the saved
 * file. The caller picks a folder and finds an unused path with freeSnapshotPath, using its own
 * existence test. It then hands that path to storeSnapshot, which writes the file and deletes the
 * engine's shot.
 */
#include "video/snapshot_files.h"

#include <unistd.h>
#include <array>
#include <cstdio>

#include <QDir>
#include <QStandardPaths>

#include "platform/files.h"
#include "skin/image_files.h"

namespace brisk {

namespace {

constexpr std::array<const char*, 4> kExtensions{".png", ".bmp", ".jpg", ".gif"};

const char* extensionOf(SnapshotFormat format) {
    const auto i = static_cast<std::size_t>(format);
    // Any value outside the four formats falls back to .png.
    return i < kExtensions.size() ? kExtensions[i] : kExtensions[0];
}

}  // namespace

std::string engineShotName(int counter) {
    char digits[16];
    // %04d pads to at least four digits, so 7 gives shot0007.png, while 12345 keeps all five
    // digits.
    std::snprintf(digits, sizeof digits, "%04d", counter);
    return std::string("shot") + digits + ".png";
}

std::string snapshotFolder(const std::string& chosen, const std::string& pictures,
                           const std::string& home) {
    if (!chosen.empty()) {
        return chosen;
    }
    // An empty chosen folder falls back to pictures, and an empty pictures folder falls back to
    // home.
    return pictures.empty() ? home : pictures;
}

std::string snapshotFolderOrDefault(const std::string& chosen) {
    return snapshotFolder(
        chosen, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation).toStdString(),
        QDir::homePath().toStdString());
}

std::string freeSnapshotPath(const std::string& folder, int random, SnapshotFormat format,
                             const std::function<bool(const std::string&)>& exists) {
    // A slash is added only when the folder lacks one; an empty folder gives a path starting with
    // a slash.
    const std::string stem = folder + (!folder.empty() && folder.back() == '/' ? "" : "/") +
                             "snapshot" + std::to_string(random);
    const char* ext = extensionOf(format);
    std::string path = stem + ext;
    // If snapshot42.png is taken, snapshot42-2.png and then snapshot42-3.png are tried, and so on
    // while exists returns true.
    for (int n = 2; exists(path); ++n) {
        path = stem + "-" + std::to_string(n) + ext;
    }
    return path;
}

std::string storeSnapshot(const std::string& shot, const std::string& target,
                          SnapshotFormat format) {
    std::string error;
    // The folder is the target up to and including its last slash. With no slash, npos + 1 wraps
    // to 0, the folder is empty and both checks are skipped.
    const std::string folder = target.substr(0, target.find_last_of('/') + 1);
    if (!folder.empty() && !isDirectory(folder)) {
        error = "The folder \"" + folder + "\" does not exist.";
    } else if (!folder.empty() && ::access(folder.c_str(), W_OK) != 0) {
        error = "The folder \"" + folder + "\" cannot be written to.";
    } else if (format == SnapshotFormat::Png) {
        CopyResult copy = copyToNewFile(shot, target, nullptr);
        if (copy.error) {
            error = *copy.error;
        }
    } else {
        ImageLoad picture = loadPng(shot);
        if (!picture.ok()) {
            error = picture.error;
        } else if (format == SnapshotFormat::Bmp) {
            error = saveBmp(picture.bitmap, target);
        } else if (format == SnapshotFormat::Jpeg) {
            error = saveJpeg(picture.bitmap, target);
        } else {
            error = saveGif(picture.bitmap, target);
        }
    }
    // The engine's shot is removed on every branch, failures included.
    std::remove(shot.c_str());
    return error;
}

}  // namespace brisk
