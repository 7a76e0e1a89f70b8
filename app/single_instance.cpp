#include "app/single_instance.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/open_request.h"
#include "platform/system.h"

namespace brisk {

namespace {

// How long a start waits for the running instance to take its files, or for another starting
// process to bring its channel up.
constexpr int kHandOverBoundMs = 10000;
constexpr int kRetryMs = 20;
// Names the claim a start passes on to the window program: "<lock> <listener> <socket path>",
// or "none" for a start that runs without the channel.
constexpr const char* kClaimVariable = "BRISK_CLAIMED_CHANNEL";

void notice(const std::string& text) {
    std::fprintf(stderr, "brisk-player: %s\n", text.c_str());
}

// The lines ended by LF and packed into messages that each fit one connection; each line fits
// one on its own.
std::vector<std::string> packMessages(const std::vector<std::string>& lines) {
    std::vector<std::string> messages;
    std::string current;
    for (const std::string& line : lines) {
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

// Sends the messages from the next one on, one connection after another, each handled before
// the next goes. On return, next is the first message not handled.
SendResult sendFrom(const std::string& socketPath, const std::vector<std::string>& messages,
                    std::size_t& next, int64_t deadline) {
    for (; next < messages.size(); ++next) {
        int left = static_cast<int>(std::max<int64_t>(deadline - tickCount(), 1));
        SendResult r = sendToChannel(socketPath, messages[next], left);
        if (r != SendResult::Sent) {
            return r;
        }
    }
    return SendResult::Sent;
}

// Ends a start, saying that the running instance did not take the files of the messages from
// next on, or when unanswered that it may not have taken them.
void reportHandOverFailed(InstanceClaim& claim, const std::vector<std::string>& messages,
                          std::size_t next, bool unanswered) {
    std::size_t files = 0;
    for (std::size_t i = next; i < messages.size(); ++i) {
        files += static_cast<std::size_t>(std::count(messages[i].begin(), messages[i].end(), '\n'));
    }
    std::string text = unanswered ? "the running player took the request but did not confirm it"
                                  : "the running player did not answer";
    text += " within " + std::to_string(kHandOverBoundMs / 1000) + " s";
    if (files > 0) {
        text += "; " + std::to_string(files) + (files == 1 ? " file" : " files") +
                (unanswered ? " may not be opened" : " not opened");
    }
    notice(text);
    claim.role = InstanceClaim::Role::HandOverFailed;
}

}  // namespace

StartRequests startRequests(const std::vector<std::string>& args,
                            const std::string& workingFolder) {
    StartRequests requests;
    for (const std::string& given : args) {
        if (given.empty()) {
            continue;
        }
        std::filesystem::path path(given);
        if (path.is_relative()) {
            if (workingFolder.empty()) {
                requests.refused.push_back("cannot open \"" + given +
                                           "\": the working folder is gone, so the path cannot" +
                                           " be made absolute");
                continue;
            }
            path = std::filesystem::path(workingFolder) / path;
        }
        std::optional<std::string> line = openRequestLine(path.string());
        if (!line) {
            requests.refused.push_back("cannot open a path holding a NUL byte");
        } else if (line->size() + 1 > kChannelMaxBytes) {
            requests.refused.push_back("cannot open a path of " + std::to_string(given.size()) +
                                       " bytes: its request is too long to pass on");
        } else {
            requests.lines.push_back(std::move(*line));
        }
    }
    return requests;
}

StartRequests startRequests(int argc, char** argv, bool report) {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::current_path(ec);
    StartRequests requests =
        startRequests(std::vector<std::string>(argv + 1, argv + argc), ec ? "" : folder.string());
    if (report) {
        for (const std::string& message : requests.refused) {
            notice(message);
        }
    }
    return requests;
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
    std::size_t next = 0;
    for (;;) {
        SendResult sent = sendFrom(place.socketPath, messages, next, deadline);
        if (sent == SendResult::Sent) {
            claim.role = InstanceClaim::Role::HandedOver;
            return claim;
        }
        if (sent == SendResult::Unanswered) {
            // Sending again could open the files twice.
            reportHandOverFailed(claim, messages, next, true);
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
            reportHandOverFailed(claim, messages, next, false);
            return claim;
        }
        sleepMs(kRetryMs);
    }
}

bool passClaimOn(InstanceClaim& claim) {
    std::string value = "none";
    if (claim.lock.held() && claim.listener.isOpen()) {
        if (!keepAcrossExec(claim.lock.fd()) || !keepAcrossExec(claim.listener.fd())) {
            return false;
        }
        value = std::to_string(claim.lock.fd()) + " " + std::to_string(claim.listener.fd()) + " " +
                claim.listener.path();
    }
    return ::setenv(kClaimVariable, value.c_str(), 1) == 0;
}

std::optional<InstanceClaim> takePassedClaim() {
    const char* passed = std::getenv(kClaimVariable);
    if (!passed) {
        return std::nullopt;
    }
    const std::string value = passed;
    ::unsetenv(kClaimVariable);
    InstanceClaim claim;
    if (value == "none") {
        return claim;
    }
    int lockFd = -1;
    int listenerFd = -1;
    int pathAt = 0;
    if (std::sscanf(value.c_str(), "%d %d %n", &lockFd, &listenerFd, &pathAt) != 2 || pathAt <= 0) {
        notice("running without the open channel: the claim passed on is unreadable");
        return claim;
    }
    const std::string socketPath = value.substr(static_cast<std::size_t>(pathAt));
    if (!claim.lock.adopt(lockFd)) {
        notice("running without the open channel: the lock passed on is not open");
        return claim;
    }
    if (std::string error = claim.listener.adopt(listenerFd, socketPath); !error.empty()) {
        claim.lock.release();
        notice("running without the open channel: " + error);
    }
    return claim;
}

}  // namespace brisk
