#include "platform/files.h"

#include "platform/ini.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace brisk {

namespace {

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
    // read-only even where access() says otherwise (root).
    struct stat st {};
    const bool replacing = ::stat(path.c_str(), &st) == 0;
    if (replacing && S_ISREG(st.st_mode) &&
        ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0)) {
        return "\"" + path + "\" is read-only and was left as it is";
    }
    std::random_device rd;
    std::string tmp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(rd());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fileErrorText(path, errno);
    }
    // Keep the mode of the file we replace.
    if (replacing) {
        ::fchmod(fd, st.st_mode & 07777);
    }
    bool ok = writeAll(fd, data.data(), data.size()) && ::fsync(fd) == 0;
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

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

FileError makeDirectories(const std::string& path) {
    std::string partial;
    std::size_t pos = 0;
    while (pos <= path.size()) {
        std::size_t slash = path.find('/', pos);
        partial = path.substr(0, slash == std::string::npos ? path.size() : slash);
        if (!partial.empty() && ::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) {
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

}  // namespace brisk
