/*
 * Serves a local listening socket on the Qt event loop. A notifier on the listener accepts peers
 * of the same user, and each connection gets its own read notifier and a ChannelLines. finish
 * hands the gathered lines to the sink and closes the connection. Connections are bounded in
 * number, bytes and silence: the longest silent one is dropped to make room, and a timer that runs
 * only while connections exist sweeps idle ones. All notifiers and timers hang off anchor_, whose
 * reset stops their callbacks before the descriptors close.
 */
#include <sys/socket.h>
#include <unistd.h>

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/clock.h"
#include "platform/local_channel.h"

namespace brisk {

namespace {

// Bounds one accept turn, so a flood of connects cannot keep the event loop from other work.
constexpr int kAcceptsPerTurn = 64;
constexpr std::size_t kReadChunk = 16 * 1024;

}  // namespace

ChannelServer::ChannelServer(ChannelListener listener, Sink sink, Limits limits)
    : listener_(std::move(listener)),
      sink_(std::move(sink)),
      limits_(limits),
      anchor_(std::make_unique<QObject>()) {
    idleTimer_ = new QTimer(anchor_.get());
    // Sweeps at a quarter of the idle bound, held to 100 ms..5 s. For example, idleMs 30000 gives
    // 5000 ms, so a connection outlives the bound by at most one interval.
    idleTimer_->setInterval(std::clamp(limits_.idleMs / 4, 100, 5000));
    QObject::connect(idleTimer_, &QTimer::timeout, anchor_.get(), [this] { sweepIdle(); });
    if (listener_.isOpen()) {
        acceptNotifier_ = new QSocketNotifier(listener_.fd(), QSocketNotifier::Read, anchor_.get());
        QObject::connect(acceptNotifier_, &QSocketNotifier::activated, anchor_.get(),
                         [this] { acceptPending(); });
    }
}

ChannelServer::~ChannelServer() {
    anchor_.reset();  // the notifiers go before their descriptors
    for (auto& [fd, connection] : connections_) {
        ::close(fd);
    }
    connections_.clear();
}

void ChannelServer::acceptPending() {
    for (int i = 0; i < kAcceptsPerTurn; ++i) {
        int fd = ::accept4(listener_.fd(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Out of descriptors or memory: dropping the longest silent connection frees one, and
            // the accept is tried again.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                if (!connections_.empty()) {
                    closeLongestSilent();
                    continue;
                }
                // Nothing to give back: pause instead of spinning on the ready socket.
                acceptNotifier_->setEnabled(false);
                QTimer::singleShot(100, anchor_.get(),
                                   [this] { acceptNotifier_->setEnabled(true); });
            }
            return;
        }
        ucred peer{};
        socklen_t size = sizeof peer;
        // Only peers running as this process's effective user are kept; any other peer is closed
        // at once.
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
            peer.uid != ::geteuid()) {
            ::close(fd);
            continue;
        }
        if (connections_.size() >= limits_.maxConnections) {
            closeLongestSilent();
        }
        Connection& c = connections_[fd];
        c.fd = fd;
        c.lastActivity = tickCount();
        c.notifier = new QSocketNotifier(fd, QSocketNotifier::Read, anchor_.get());
        QObject::connect(c.notifier, &QSocketNotifier::activated, anchor_.get(),
                         [this, fd] { readFrom(fd); });
        if (!idleTimer_->isActive()) {
            idleTimer_->start();
        }
    }
}

void ChannelServer::readFrom(int fd) {
    auto it = connections_.find(fd);
    if (it == connections_.end()) {
        return;
    }
    Connection& c = it->second;
    char buffer[kReadChunk];
    // One byte past the bound reveals a connection that sends too much.
    std::size_t room = limits_.maxBytes - c.received + 1;
    ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, room));
    if (n < 0) {
        if (errno != EAGAIN && errno != EINTR) {
            finish(fd, false);
        }
        return;
    }
    // End of stream from the peer, so the last unended line still counts.
    if (n == 0) {
        finish(fd, true);
        return;
    }
    std::size_t got = static_cast<std::size_t>(n);
    bool over = c.received + got > limits_.maxBytes;
    std::size_t taken = over ? limits_.maxBytes - c.received : got;
    c.received += got;
    c.lastActivity = tickCount();
    c.lines.take(std::string_view(buffer, taken));
    if (over) {
        finish(fd, false);
    }
}

void ChannelServer::finish(int fd, bool takeUnendedLine) {
    auto it = connections_.find(fd);
    if (it == connections_.end()) {
        return;
    }
    // The connection leaves the map before the sink runs, so a later call for this fd finds
    // nothing. deleteLater is used because this can run inside the notifier's own signal.
    Connection c = std::move(it->second);
    connections_.erase(it);
    c.notifier->setEnabled(false);
    c.notifier->deleteLater();
    if (connections_.empty()) {
        idleTimer_->stop();
    }
    const std::vector<std::string> lines = c.lines.finish(takeUnendedLine);
    if (!lines.empty() && sink_) {
        sink_(lines);
    }
    ::close(c.fd);
}

void ChannelServer::closeLongestSilent() {
    auto oldest = std::min_element(
        connections_.begin(), connections_.end(),
        [](const auto& a, const auto& b) { return a.second.lastActivity < b.second.lastActivity; });
    if (oldest != connections_.end()) {
        finish(oldest->first, false);
    }
}

void ChannelServer::sweepIdle() {
    int64_t now = tickCount();
    std::vector<int> silent;
    for (const auto& [fd, c] : connections_) {
        if (now - c.lastActivity >= limits_.idleMs) {
            silent.push_back(fd);
        }
    }
    for (int fd : silent) {
        finish(fd, false);
    }
}

}  // namespace brisk
