#include "app/single_instance.h"

#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/context.h"
#include "app/open_request.h"
#include "app/shell_open.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "platform/system.h"

namespace brisk {

namespace {

// How long a start waits for another starting process to bring its channel up.
constexpr int kHandOverBoundMs = 10000;
constexpr int kRetryMs = 20;

void notice(const std::string& text) {
    std::fprintf(stderr, "brisk-player: %s\n", text.c_str());
}

// The lines ended by LF and packed into messages that each fit one connection.
std::vector<std::string> packMessages(const std::vector<std::string>& lines) {
    std::vector<std::string> messages;
    std::string current;
    for (const std::string& line : lines) {
        if (line.size() + 1 > kChannelMaxBytes) {
            notice("a path of " + std::to_string(line.size()) + " bytes is too long to pass on");
            continue;
        }
        if (current.size() + line.size() + 1 > kChannelMaxBytes) {
            messages.push_back(std::move(current));
            current.clear();
        }
        current += line;
        current += '\n';
    }
    if (!current.empty() || messages.empty()) {
        messages.push_back(std::move(current));  // a start without files still checks in
    }
    return messages;
}

// Sends the messages one connection after another, each handled before the next goes.
SendResult sendAll(const std::string& socketPath, const std::vector<std::string>& messages,
                   int64_t deadline) {
    for (const std::string& message : messages) {
        int left = static_cast<int>(std::max<int64_t>(deadline - tickCount(), 1));
        SendResult r = sendToChannel(socketPath, message, left);
        if (r != SendResult::Sent) {
            return r;
        }
    }
    return SendResult::Sent;
}

}  // namespace

std::vector<std::string> fileArguments(int argc, char** argv) {
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string given = argv[i];
        if (given.empty()) {
            continue;
        }
        std::error_code ec;
        std::filesystem::path absolute = std::filesystem::absolute(given, ec);
        files.push_back(ec ? given : absolute.string());
    }
    return files;
}

std::vector<std::string> openRequestLines(const std::vector<std::string>& files) {
    std::vector<std::string> lines;
    for (const std::string& file : files) {
        if (auto line = openRequestLine(file)) {
            lines.push_back(std::move(*line));
        } else {
            notice("cannot open a path holding a NUL byte");
        }
    }
    return lines;
}

InstanceClaim claimInstance(const std::vector<std::string>& lines) {
    InstanceClaim claim;
    ChannelPlace place = locateChannel();
    if (!place.error.empty()) {
        notice("running without the open channel: " + place.error);
        return claim;
    }
    const std::vector<std::string> messages = packMessages(lines);
    const int64_t deadline = tickCount() + kHandOverBoundMs;
    for (;;) {
        SendResult sent = sendAll(place.socketPath, messages, deadline);
        if (sent == SendResult::Sent) {
            claim.forwarded = true;
            return claim;
        }
        if (sent == SendResult::NoInstance) {
            std::string error;
            switch (claim.lock.tryTake(place.lockPath, error)) {
                case ChannelLock::Result::Taken:
                    error = claim.listener.open(place.socketPath);
                    if (!error.empty()) {
                        // Let a later start try again rather than wait on us.
                        claim.lock.release();
                        notice("running without the open channel: " + error);
                    }
                    return claim;
                case ChannelLock::Result::Failed:
                    notice("running without the open channel: " + error);
                    return claim;
                case ChannelLock::Result::Busy:
                    break;  // another start is becoming the instance
            }
        }
        if (tickCount() >= deadline) {
            notice("the running instance does not answer; starting without the open channel");
            return claim;
        }
        sleepMs(kRetryMs);
    }
}

std::unique_ptr<ChannelServer> startShellOpen(AppContext& ctx, Windows& windows,
                                              InstanceClaim& claim,
                                              const std::vector<std::string>& lines) {
    std::unique_ptr<ChannelServer> server;
    if (claim.listener.isOpen()) {
        server = std::make_unique<ChannelServer>(
            std::move(claim.listener), [&ctx, &windows](const std::vector<std::string>& received) {
                handleOpenRequests(ctx, windows, received);
            });
    }
    if (!lines.empty()) {
        QTimer::singleShot(0, windows.form1,
                           [&ctx, &windows, lines] { handleOpenRequests(ctx, windows, lines); });
    }
    return server;
}

}  // namespace brisk
