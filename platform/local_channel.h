#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/channel_lines.h"

class QObject;
class QSocketNotifier;
class QTimer;

namespace brisk {

// What one connection may send; beyond it the connection is closed.
inline constexpr std::size_t kChannelMaxBytes = 64 * 1024;

// Where the shell open channel lives: a private per-user folder holding the socket and the lock.
struct ChannelPlace {
    std::string folder;  // ends with '/'
    std::string socketPath;
    std::string lockPath;
    std::string error;  // set when there is no usable folder; the program runs without the channel
};

// The folder is BRISK_CHANNEL_DIR when that is set (tests give each run its own instance
// space), else $XDG_RUNTIME_DIR/brisk-player/ when the runtime folder is ours and not writable by
// others, else /tmp/brisk-player-<uid>/. It is created with mode 0700 and refused unless it is a
// real folder of ours with exactly that mode.
ChannelPlace locateChannel();

// The lock that makes one process the instance, held until released or destroyed.
class ChannelLock {
public:
    ChannelLock() = default;
    ~ChannelLock();
    ChannelLock(ChannelLock&& other) noexcept;
    ChannelLock& operator=(ChannelLock&& other) noexcept;
    ChannelLock(const ChannelLock&) = delete;
    ChannelLock& operator=(const ChannelLock&) = delete;

    enum class Result { Taken, Busy, Failed };
    // Takes the lock without waiting; Busy while another process holds it.
    Result tryTake(const std::string& path, std::string& error);
    bool held() const { return fd_ >= 0; }
    void release();
    int fd() const { return fd_; }
    // Takes over a lock this process already holds on the descriptor (one kept open across the
    // exec of a start that claimed it). False when the descriptor is not an open file.
    bool adopt(int fd);

private:
    int fd_ = -1;
};

// Keeps the descriptor open in a program this process executes in its place.
bool keepAcrossExec(int fd);

enum class SendResult { Sent, NoInstance, Failed, Unanswered };

// Connects to the instance, writes the text and waits until the instance has closed the
// connection (it closes once it has handled what was sent), all within boundMs. NoInstance when
// nothing listens there: no socket file, or one left by a run that ended without removing it.
// Failed when the text could not be sent whole; Unanswered when it was sent but the connection
// was not closed in time, so the instance may still handle it.
SendResult sendToChannel(const std::string& socketPath, std::string_view text, int boundMs);

// The instance's listening socket, non-blocking. The socket file is removed on destruction while
// it is still the one this object made.
class ChannelListener {
public:
    ChannelListener() = default;
    ~ChannelListener();
    ChannelListener(ChannelListener&& other) noexcept;
    ChannelListener& operator=(ChannelListener&& other) noexcept;
    ChannelListener(const ChannelListener&) = delete;
    ChannelListener& operator=(const ChannelListener&) = delete;

    // Replaces any socket file at the path (one left by a crashed run), binds with mode 0600 and
    // listens. Call only while holding the channel lock. Empty on success, else the reason.
    std::string open(const std::string& socketPath);
    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    void close();
    // Takes over a listening socket this process already has at the descriptor, bound at the
    // path (one kept open across the exec of a start that claimed it). Empty on success, else
    // the reason.
    std::string adopt(int fd, const std::string& socketPath);

private:
    int fd_ = -1;
    std::string path_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

// Serves the listening socket from the Qt event loop without ever blocking it. Each connection
// is read as lines ended by LF or CR LF; a last line without an end is taken when the peer
// closes. Lines holding a NUL byte and empty lines are dropped. A connection that sends more
// than maxBytes, or stays silent for idleMs, is closed; the lines it completed before are still
// delivered. Connections from other users are refused. When a connection ends, its lines go to
// the sink (when there are any), and only then is it closed, so a client that waits for the
// close knows its request was handled.
class ChannelServer {
public:
    struct Limits {
        std::size_t maxBytes = kChannelMaxBytes;
        int idleMs = 30000;
        std::size_t maxConnections = 256;  // beyond, the longest-silent one is closed
    };
    using Sink = std::function<void(const std::vector<std::string>& lines)>;

    ChannelServer(ChannelListener listener, Sink sink, Limits limits);
    ChannelServer(ChannelListener listener, Sink sink)
        : ChannelServer(std::move(listener), std::move(sink), Limits{}) {}
    ~ChannelServer();
    ChannelServer(const ChannelServer&) = delete;
    ChannelServer& operator=(const ChannelServer&) = delete;

    std::size_t connectionCount() const { return connections_.size(); }

private:
    struct Connection {
        int fd = -1;
        ChannelLines lines;
        std::size_t received = 0;
        int64_t lastActivity = 0;
        QSocketNotifier* notifier = nullptr;
    };

    void acceptPending();
    void readFrom(int fd);
    // Ends a connection: delivers its lines, then closes it.
    void finish(int fd, bool takeUnendedLine);
    void closeLongestSilent();
    void sweepIdle();

    ChannelListener listener_;
    Sink sink_;
    Limits limits_;
    std::unique_ptr<QObject> anchor_;  // parent of the notifiers and the timer
    QSocketNotifier* acceptNotifier_ = nullptr;
    QTimer* idleTimer_ = nullptr;
    std::map<int, Connection> connections_;  // by descriptor
};

}  // namespace brisk
