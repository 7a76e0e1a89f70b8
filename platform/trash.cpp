/*
 * Moves an item into the user's trash folder. First the info record is created exclusively, which
 * claims a name in info/; then the item is renamed into files/ under that same name. When a name
 * is taken in either folder, the claimed record is removed and the next numbered name is tried.
 * The escaping, timestamp and absolute-path helpers build the record's contents.
 */
#include "platform/trash.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace brisk {

namespace {

// A trash record's path: bytes outside the unreserved set are escaped as %XX.
std::string escapedPath(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '_' || c == '.' ||
                           c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High nibble then low nibble, so a space (0x20) becomes "%20".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string localTimeText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

std::string absolutePath(const std::string& path) {
    if (!path.empty() && path.front() == '/') {
        return path;
    }
    char* cwd = ::getcwd(nullptr, 0);
    // If getcwd fails, the relative path is returned unchanged.
    std::string out = cwd ? std::string(cwd) + "/" + path : path;
    std::free(cwd);
    return out;
}

// Writes the record as a new file; false when a record of that name exists already.
FileError writeRecord(const std::string& file, const std::string& text, bool& taken) {
    taken = false;
    // O_EXCL makes creation fail with EEXIST when the record already exists, and that failure is
    // what marks the name as taken.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        taken = errno == EEXIST;
        return fileErrorText(file, errno);
    }
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // errno is saved before close, which could overwrite it.
    const int err = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(file.c_str());
        return fileErrorText(file, err);
    }
    return std::nullopt;
}

}  // namespace

std::string userTrashFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, and the home-based default is used instead.
    if (data && data[0] == '/') {
        return std::string(data) + "/Trash";
    }
    const char* home = std::getenv("HOME");
    // If HOME is unset, this yields "/.local/share/Trash".
    return std::string(home ? home : "") + "/.local/share/Trash";
}

FileError moveToTrash(const std::string& path) {
    std::string source = absolutePath(path);
    // Trailing slashes are stripped so that "dir/" yields the name "dir"; a bare "/" is kept and
    // then rejected below.
    while (source.size() > 1 && source.back() == '/') {
        source.pop_back();
    }
    // When no slash is found, npos + 1 wraps to 0 and the whole string becomes the name.
    const std::string base = source.substr(source.rfind('/') + 1);
    if (base.empty() || base == "." || base == "..") {
        return fileErrorText(path, EINVAL);
    }
    const std::string trash = userTrashFolder();
    for (const char* sub : {"/files", "/info"}) {
        if (FileError e = makeDirectories(trash + sub)) {
            return e;
        }
    }
    const std::string record =
        "[Trash Info]\nPath=" + escapedPath(source) + "\nDeletionDate=" + localTimeText() + "\n";
    // A name already in the trash gets a number.
    for (int n = 1; n <= 10000; ++n) {
        // The first try uses the bare name; later tries append a number, for example "song.mp3.2".
        const std::string name = n == 1 ? base : base + "." + std::to_string(n);
        const std::string info = trash + "/info/" + name + ".trashinfo";
        bool taken = false;
        if (FileError e = writeRecord(info, record, taken)) {
            if (taken) {
                continue;
            }
            return e;
        }
        // The record exists before the move, so the item is never in files/ without its info
        // record.
        const int err = renameWithoutReplacing(source, trash + "/files/" + name);
        if (err == 0) {
            return std::nullopt;
        }
        ::unlink(info.c_str());
        // EEXIST here means files/ already holds that name even though info/ did not, so the loop
        // moves on to the next number.
        if (err != EEXIST) {
            return fileErrorText(source, err);
        }
    }
    // All 10000 names were taken.
    return fileErrorText(source, EEXIST);
}

}  // namespace brisk
