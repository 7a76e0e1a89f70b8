/*
 * Linux file helpers. Each reports failure as a FileError message from fileErrorText and success
 * as an empty optional. writeFileAtomically writes a temporary named "<target>.tmp<pid>-<number>"
 * beside the target and renames it over the target. temporaryWriter parses that same pattern so
 * that removeStaleTemporaries can delete leftovers whose writer no longer runs, so the two must
 * change together. The rest reads whole files, makes and lists folders, splits and joins lines,
 * copies into a file that must not exist yet, and renames without replacing.
 */
#include "platform/files.h"

#include "platform/ini.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <random>

namespace brisk {

namespace {

// write may take fewer bytes than asked, so the loop advances past each partial write. EINTR is
// retried; any other failure returns false and leaves errno set for the caller to report.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The folder part of a path, ending with '/'.
std::string folderOf(const std::string& path) {
    // "a/b.txt" gives "a/", "/x" gives "/", and a bare "b.txt" gives "./".
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

// Only mode bits are tested, so the answer does not depend on the caller's privileges.
bool hasNoWriteBit(const struct stat& st) {
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// The temporary of a write in progress: "<target>.tmp<pid>-<number>".
constexpr std::string_view kTemporaryMark = ".tmp";

// The process number plus a random_device value make a clash unlikely. The caller opens the result
// with O_EXCL, so a clash fails rather than sharing a file.
std::string temporaryPath(const std::string& path) {
    std::random_device rd;
    return path + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" +
           std::to_string(rd());
}

// An empty run is rejected, so "cfg.ini.tmp-5" and "cfg.ini.tmp42-" are not taken for temporaries.
bool allDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writer's process number when `name` is a temporary of `base`.
std::optional<std::string_view> temporaryWriter(std::string_view name, std::string_view base) {
    // With base "cfg.ini", "cfg.ini.tmp42-7" yields "42". A second dash puts a non-digit after the
    // first one, so "cfg.ini.tmp42-7-1" is rejected.
    if (name.size() <= base.size() + kTemporaryMark.size() || name.substr(0, base.size()) != base ||
        name.substr(base.size(), kTemporaryMark.size()) != kTemporaryMark) {
        return std::nullopt;
    }
    std::string_view rest = name.substr(base.size() + kTemporaryMark.size());
    std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !allDigits(rest.substr(0, dash)) ||
        !allDigits(rest.substr(dash + 1))) {
        return std::nullopt;
    }
    return rest.substr(0, dash);
}

// Signal 0 only probes: success, or EPERM (the process exists under another user), means it runs.
// Unparsable or overflowing text, a number outside pid_t, and this process's own number all count
// as not running, so such temporaries get removed.
bool otherProcessRuns(std::string_view pidText) {
    long long pid = 0;
    auto [end, ec] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
    if (ec != std::errc() || pid <= 0 || pid > std::numeric_limits<pid_t>::max() ||
        pid == ::getpid()) {
        return false;
    }
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

std::string fileErrorText(const std::string& path, int err) {
    return "Cannot access \"" + path + "\": " + std::strerror(err);
}

ReadResult readWholeFile(const std::string& path) {
    ReadResult r;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        r.error = fileErrorText(path, errno);
        return r;
    }
    struct stat st {};
    // Opening a folder read-only succeeds, so a folder is rejected here with EISDIR. A failing
    // fstat is not an error, and reading goes on.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        r.error = fileErrorText(path, EISDIR);
        return r;
    }
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            r.error = fileErrorText(path, errno);
            break;
        }
        if (n == 0) {
            break;
        }
        r.data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return r;
}

FileError writeFileAtomically(const std::string& path, const std::string& data) {
    // The rename would replace a read-only file all the same. No write bit at all counts as
    // read-only even where access() says otherwise (root), on the file and on its folder.
    struct stat st {};
    // replacing is true for any existing path, but the read-only test applies only to regular
    // files. The stat result is also used to copy the mode onto the temporary.
    const bool replacing = ::stat(path.c_str(), &st) == 0;
    if (replacing && S_ISREG(st.st_mode) &&
        (hasNoWriteBit(st) || ::access(path.c_str(), W_OK) != 0)) {
        return "\"" + path + "\" is read-only and was left as it is";
    }
    struct stat folder {};
    if (::stat(folderOf(path).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode) &&
        hasNoWriteBit(folder)) {
        return "\"" + path + "\" is in a read-only folder and was left as it is";
    }
    // The temporary sits in the target's folder, so the rename stays on one file system and
    // replaces the target in one step.
    std::string tmp = temporaryPath(path);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fileErrorText(path, errno);
    }
    // Keep the mode of the file we replace.
    if (replacing) {
        ::fchmod(fd, st.st_mode & 07777);
    }
    bool ok = writeAll(fd, data.data(), data.size()) && ::fsync(fd) == 0;
    // errno is saved before close can change it. A close failure then counts only when everything
    // before it succeeded, so the first error is the one reported.
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return fileErrorText(path, err);
    }
    return std::nullopt;
}

void removeStaleTemporaries(const std::vector<std::string>& targets) {
    for (const std::string& target : targets) {
        // A target without '/' makes rfind return npos, which wraps to 0 after adding one, so base
        // is the whole name and the folder is "./".
        std::string folder = folderOf(target);
        std::string base = target.substr(target.rfind('/') + 1);
        DIR* dir = ::opendir(folder.c_str());
        if (!dir) {
            continue;
        }
        while (dirent* e = ::readdir(dir)) {
            std::string_view name = e->d_name;
            auto writer = temporaryWriter(name, base);
            if (!writer || otherProcessRuns(*writer)) {
                continue;
            }
            std::string path = folder + std::string(name);
            struct stat st {};
            // lstat keeps links and folders that carry the pattern from being removed.
            if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
                ::unlink(path.c_str());
            }
        }
        ::closedir(dir);
    }
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == name.npos &&
           name.find('\0') == name.npos;
}

FileError makeDirectories(const std::string& path, unsigned mode) {
    std::string partial;
    std::size_t pos = 0;
    // Each prefix ending before a '/' is made in turn: "/a/b" tries "" (skipped), then "/a", then
    // "/a/b". EEXIST passes even for an existing plain file, which the final isDirectory test
    // reports as ENOTDIR.
    while (pos <= path.size()) {
        std::size_t slash = path.find('/', pos);
        partial = path.substr(0, slash == std::string::npos ? path.size() : slash);
        if (!partial.empty() && ::mkdir(partial.c_str(), static_cast<mode_t>(mode)) != 0 &&
            errno != EEXIST) {
            return fileErrorText(partial, errno);
        }
        if (slash == std::string::npos) {
            break;
        }
        pos = slash + 1;
    }
    if (!isDirectory(path)) {
        return fileErrorText(path, ENOTDIR);
    }
    return std::nullopt;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    // "a\r\nb\rc\n" gives "a", "b", "c". A final line end adds no empty line, "a\n\nb" keeps its
    // empty middle line, and empty text gives no lines.
    while (pos < text.size()) {
        std::size_t eol = text.find_first_of("\r\n", pos);
        if (eol == std::string::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        lines.push_back(text.substr(pos, eol - pos));
        pos = eol + 1;
        if (text[eol] == '\r' && pos < text.size() && text[pos] == '\n') {
            ++pos;
        }
    }
    return lines;
}

// The last line also gets CR LF, so splitLines followed by this function turns mixed endings into
// CR LF throughout.
std::string joinLinesCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

std::vector<std::string> listFilesWithSuffix(const std::string& folder, const std::string& suffix) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        return names;
    }
    while (dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        // The suffix compares case-insensitively. The name is appended to folder with no
        // separator, so folder must end with '/'. fileExists follows links and keeps only regular
        // files.
        if (name.size() < suffix.size() ||
            !equalsIgnoreCase(std::string_view(name).substr(name.size() - suffix.size()), suffix)) {
            continue;
        }
        if (fileExists(folder + name)) {
            names.push_back(name);
        }
    }
    ::closedir(dir);
    return names;
}

std::vector<std::string> listFolderFiles(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        return names;
    }
    while (dirent* e = ::readdir(dir)) {
        // A DT_REG entry is trusted as it is. An unknown type or a link costs a stat through
        // fileExists. Unlike listFilesWithSuffix, this function adds the '/' itself.
        const bool regular =
            e->d_type == DT_REG || ((e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) &&
                                    fileExists(folder + "/" + e->d_name));
        if (regular) {
            names.emplace_back(e->d_name);
        }
    }
    ::closedir(dir);
    return names;
}

CopyResult copyToNewFile(const std::string& from, const std::string& to,
                         const std::function<bool(int64_t, int64_t)>& progress) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return {fileErrorText(from, errno)};
    }
    struct stat st {};
    // A failed fstat reports its errno, a folder reports EISDIR, and any other non-regular file,
    // such as a pipe, reports EINVAL.
    const int statError = ::fstat(in, &st) != 0  ? errno
                          : S_ISDIR(st.st_mode)  ? EISDIR
                          : !S_ISREG(st.st_mode) ? EINVAL
                                                 : 0;
    if (statError != 0) {
        ::close(in);
        return {fileErrorText(from, statError)};
    }
    // O_EXCL makes an existing `to` fail with EEXIST, so the unlink below only ever removes a file
    // this call created.
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0) {
        const int err = errno;
        ::close(in);
        return {fileErrorText(to, err)};
    }
    CopyResult result;
    std::vector<char> buffer(1 << 20);
    int64_t done = 0;
    while (true) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            result.error = fileErrorText(from, errno);
            break;
        }
        if (n == 0) {
            break;
        }
        if (!writeAll(out, buffer.data(), static_cast<std::size_t>(n))) {
            result.error = fileErrorText(to, errno);
            break;
        }
        done += n;
        // total is the size seen at the start. progress runs after each written chunk of up to 1
        // MiB.
        if (progress && !progress(done, static_cast<int64_t>(st.st_size))) {
            result.stopped = true;
            break;
        }
    }
    ::close(in);
    // A close failure counts only for an otherwise complete copy. After an error or a stop, the
    // descriptor is closed and the partial `to` is removed.
    if (!result.error && !result.stopped && ::close(out) != 0) {
        result.error = fileErrorText(to, errno);
    } else if (result.error || result.stopped) {
        ::close(out);
    }
    if (result.error || result.stopped) {
        ::unlink(to.c_str());
    }
    return result;
}

int renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // EINVAL or ENOSYS mean the file system or kernel lacks RENAME_NOREPLACE; any other errno,
    // EEXIST included, is returned as it is.
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // A file system without the flag: a hard link fails on an existing name too.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    ::unlink(from.c_str());
    // Once the link exists the result is 0, whatever the unlink of the old name does.
    return 0;
}

}  // namespace brisk
