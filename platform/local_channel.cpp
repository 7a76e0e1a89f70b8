/*
 * Runs the single-instance channel over a Unix stream socket kept in a private per-user folder.
 * locateChannel picks and checks that folder and derives the socket and lock paths from it. The
 * process that wins ChannelLock::tryTake on the lock file opens a ChannelListener on the socket,
 * while a later start calls sendToChannel to hand over its text and wait for the instance to close
 * the connection. The listener records the device and inode of the socket file it bound, so close
 * removes the file only while it is still that one. The lock and the listener can also be adopted
 * from descriptors kept open across exec by keepAcrossExec.
 */
#include "platform/local_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/clock.h"
#include "platform/files.h"

namespace brisk {

namespace {

constexpr const char* kSocketName = "open.sock";
constexpr const char* kLockName = "open.lock";

// A lone "/" is kept; "/run/user/1000//" becomes "/run/user/1000", so appending "/brisk-player"
// does not double the slash.
std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// Creates the folder with mode 0700 when missing; accepts it only as a real folder of ours with
// exactly that mode. Empty when usable, else the reason.
std::string preparePrivateFolder(const std::string& folder) {
    // EEXIST is tolerated so a folder from an earlier run is reused; the checks below then decide
    // whether it is acceptable. lstat does not follow a symbolic link, so a link at the path fails
    // S_ISDIR instead of being judged by its target.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return fileErrorText(folder, errno);
    }
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) {
        return fileErrorText(folder, errno);
    }
    if (!S_ISDIR(st.st_mode)) {
        return "\"" + folder + "\" is not a folder";
    }
    if (st.st_uid != ::geteuid()) {
        return "\"" + folder + "\" belongs to another user";
    }
    // Masking with 07777 also keeps the setuid, setgid and sticky bits, so mode 01700 is refused
    // just as 0755 is.
    if ((st.st_mode & 07777) != 0700) {
        return "\"" + folder + "\" is open to other users (its mode is not 0700)";
    }
    return {};
}

// $XDG_RUNTIME_DIR when it is a folder of ours that nobody else may write to.
bool usableRuntimeFolder(const char* value) {
    // An unset or relative value is rejected. Unlike preparePrivateFolder this follows links and
    // checks only the group and other write bits, so a mode of 0755 passes.
    if (value == nullptr || value[0] != '/') {
        return false;
    }
    struct stat st {};
    return ::stat(value, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool fillAddress(const std::string& path, sockaddr_un& address) {
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    // sun_path must keep a terminating NUL, which the zeroed struct supplies, so the length must
    // be strictly below its size.
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.data(), path.size());
    return true;
}

const sockaddr* asAddress(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

// Waits until the descriptor is ready for the events or the deadline passes.
bool waitFor(int fd, short events, int64_t deadline) {
    for (;;) {
        int64_t left = deadline - tickCount();
        // The time left is recomputed after each interrupted poll, so EINTR does not stretch the
        // deadline. A poll that times out returns 0 and loops; the next pass then finds no time
        // left and returns false.
        if (left <= 0) {
            return false;
        }
        pollfd pfd{fd, events, 0};
        int r = ::poll(&pfd, 1, static_cast<int>(left));
        if (r > 0) {
            return true;
        }
        if (r < 0 && errno != EINTR) {
            return false;
        }
    }
}

// Closes the descriptor on every early return; an owner takes it over by setting fd back to -1, as
// ChannelListener::open does with std::exchange.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

// One connection attempt; the connected descriptor, or -1 with the errno value in err.
int connectOnce(const sockaddr_un& address, int& err) {
    // Non-blocking, so a connect to a listener whose backlog is full fails with EAGAIN at once
    // instead of waiting; sendToChannel retries that until its deadline.
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        err = errno;
        return -1;
    }
    int r;
    do {
        r = ::connect(fd, asAddress(address), sizeof address);
    } while (r != 0 && errno == EINTR);
    if (r == 0) {
        return fd;
    }
    err = errno;
    ::close(fd);
    return -1;
}

}  // namespace

ChannelPlace locateChannel() {
    ChannelPlace place;
    std::string folder;
    // An empty BRISK_CHANNEL_DIR counts as unset.
    if (const char* given = std::getenv("BRISK_CHANNEL_DIR"); given != nullptr && *given != 0) {
        folder = withoutTrailingSlashes(given);
    } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); usableRuntimeFolder(runtime)) {
        folder = withoutTrailingSlashes(runtime) + "/brisk-player";
    } else {
        // Suffixed with the effective uid, e.g. uid 1000 gives /tmp/brisk-player-1000.
        folder = "/tmp/brisk-player-" + std::to_string(::geteuid());
    }
    // The paths are filled in even when the folder is refused, so a caller can name them; the
    // length check runs only for a usable folder, so error keeps the first reason.
    place.error = preparePrivateFolder(folder);
    place.folder = folder + "/";
    place.socketPath = place.folder + kSocketName;
    place.lockPath = place.folder + kLockName;
    sockaddr_un address{};
    if (place.error.empty() && !fillAddress(place.socketPath, address)) {
        place.error = "the channel path \"" + place.socketPath + "\" is too long for a socket";
    }
    return place;
}

ChannelLock::~ChannelLock() {
    release();
}

ChannelLock::ChannelLock(ChannelLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

ChannelLock& ChannelLock::operator=(ChannelLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

ChannelLock::Result ChannelLock::tryTake(const std::string& path, std::string& error) {
    release();
    // O_NOFOLLOW makes the open fail when the lock path is a symbolic link. O_CREAT lets the first
    // run make the file; only the flock on it decides who is the instance.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = fileErrorText(path, errno);
        return Result::Failed;
    }
    int r;
    do {
        // LOCK_NB turns contention into EWOULDBLOCK, reported as Busy rather than as an error.
        // Closing fd on failure leaves no lock behind.
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            return Result::Busy;
        }
        error = fileErrorText(path, err);
        return Result::Failed;
    }
    // fd_ is set only after the lock succeeds, so held() never reports an open but unlocked file.
    fd_ = fd;
    return Result::Taken;
}

void ChannelLock::release() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing the only descriptor drops the lock
        fd_ = -1;
    }
}

SendResult sendToChannel(const std::string& socketPath, std::string_view text, int boundMs) {
    sockaddr_un address{};
    if (!fillAddress(socketPath, address)) {
        return SendResult::Failed;
    }
    // One deadline covers the connect retries, the sending and the wait for the close, so the
    // whole call stays within about boundMs plus at most one 5 ms sleep.
    const int64_t deadline = tickCount() + boundMs;
    Descriptor socket;
    for (;;) {
        int err = 0;
        socket.fd = connectOnce(address, err);
        if (socket.fd >= 0) {
            break;
        }
        // ENOENT means there is no socket file; ECONNREFUSED means a file is there with no
        // listener behind it. Both mean no instance.
        if (err == ENOENT || err == ECONNREFUSED) {
            return SendResult::NoInstance;
        }
        // A full backlog: the instance is busy accepting; try again shortly.
        if (err != EAGAIN || tickCount() >= deadline) {
            return SendResult::Failed;
        }
        sleepMs(5);
    }

    std::size_t sent = 0;
    while (sent < text.size()) {
        // MSG_NOSIGNAL makes a vanished peer show up as EPIPE, which ends in Failed, instead of
        // raising SIGPIPE.
        ssize_t n = ::send(socket.fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            // The socket buffer is full; this waits for room until the deadline.
            if (!waitFor(socket.fd, POLLOUT, deadline)) {
                return SendResult::Failed;
            }
        } else {
            return SendResult::Failed;
        }
    }
    ::shutdown(socket.fd, SHUT_WR);

    // The instance closes the connection once it has handled the request.
    char buffer[256];
    // The write side was shut down first so the instance sees the end of input. Data read here is
    // discarded; only the close matters. End of file or a hard error such as ECONNRESET both count
    // as the instance having closed, so Sent; running out of time gives Unanswered.
    while (waitFor(socket.fd, POLLIN, deadline)) {
        ssize_t n = ::read(socket.fd, buffer, sizeof buffer);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
            return SendResult::Sent;
        }
    }
    return SendResult::Unanswered;
}

ChannelListener::~ChannelListener() {
    close();
}

// The moved-from object keeps fd -1 and an empty path, so its destructor neither closes nor
// unlinks anything.
ChannelListener::ChannelListener(ChannelListener&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      path_(std::move(other.path_)),
      device_(other.device_),
      inode_(other.inode_) {
    other.path_.clear();
}

ChannelListener& ChannelListener::operator=(ChannelListener&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        other.path_.clear();
        device_ = other.device_;
        inode_ = other.inode_;
    }
    return *this;
}

std::string ChannelListener::open(const std::string& socketPath) {
    close();
    sockaddr_un address{};
    if (!fillAddress(socketPath, address)) {
        return "the channel path \"" + socketPath + "\" is too long for a socket";
    }
    Descriptor socket;
    socket.fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket.fd < 0) {
        return std::string("cannot make a socket: ") + std::strerror(errno);
    }
    // bind fails with EADDRINUSE while any file sits at the path, so a stale socket is removed
    // first; the header requires the channel lock, so no live instance owns it.
    if (::unlink(socketPath.c_str()) != 0 && errno != ENOENT) {
        return fileErrorText(socketPath, errno);
    }
    if (::bind(socket.fd, asAddress(address), sizeof address) != 0) {
        return fileErrorText(socketPath, errno);
    }
    struct stat st {};
    // chmod narrows the file to its owner, and stat records the device and inode that later
    // identify it in close. On failure the just-bound file is unlinked so no half-made socket
    // stays behind.
    if (::chmod(socketPath.c_str(), 0600) != 0 || ::stat(socketPath.c_str(), &st) != 0) {
        int err = errno;
        ::unlink(socketPath.c_str());
        return fileErrorText(socketPath, err);
    }
    if (::listen(socket.fd, SOMAXCONN) != 0) {
        int err = errno;
        ::unlink(socketPath.c_str());
        return fileErrorText(socketPath, err);
    }
    // Ownership passes from Descriptor to the listener only here; every earlier return lets
    // Descriptor close the socket.
    fd_ = std::exchange(socket.fd, -1);
    path_ = socketPath;
    device_ = st.st_dev;
    inode_ = st.st_ino;
    return {};
}

void ChannelListener::close() {
    if (fd_ < 0) {
        return;
    }
    ::close(fd_);
    fd_ = -1;
    // Another run may have replaced the file since; only ours is removed.
    struct stat st {};
    // A file at the path with another device or inode belongs to someone else and is left alone.
    if (::stat(path_.c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_) {
        ::unlink(path_.c_str());
    }
    path_.clear();
}

// Only FD_CLOEXEC is cleared, other descriptor flags are kept; false when either fcntl call fails.
bool keepAcrossExec(int fd) {
    const int flags = ::fcntl(fd, F_GETFD);
    return flags >= 0 && ::fcntl(fd, F_SETFD, flags & ~FD_CLOEXEC) == 0;
}

bool ChannelLock::adopt(int fd) {
    release();
    // Close-on-exec is set again so the adopted descriptor does not pass into later execs; fcntl
    // fails on a descriptor that is not open, giving false.
    if (fd < 0 || ::fcntl(fd, F_SETFD, FD_CLOEXEC) != 0) {
        return false;
    }
    fd_ = fd;
    return true;
}

std::string ChannelListener::adopt(int fd, const std::string& socketPath) {
    close();
    int listening = 0;
    socklen_t size = sizeof listening;
    struct stat st {};
    // SO_ACCEPTCONN is nonzero only for a socket in the listening state; getsockopt fails for a
    // descriptor that is not a socket.
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 ||
        listening == 0) {
        return "the channel passed on is not a listening socket";
    }
    // The device and inode of the file now at the path are recorded, so close unlinks it only
    // while it stays that file.
    if (::stat(socketPath.c_str(), &st) != 0) {
        return fileErrorText(socketPath, errno);
    }
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    fd_ = fd;
    path_ = socketPath;
    device_ = st.st_dev;
    inode_ = st.st_ino;
    return {};
}

}  // namespace brisk
