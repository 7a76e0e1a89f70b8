#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/local_channel.h"

namespace brisk {

// What a start asks of the instance: a request line for each file, and a message for each
// argument that cannot be passed on.
struct StartRequests {
    std::vector<std::string> lines;
    std::vector<std::string> refused;
};

// Every argument is a file to open; none is taken as an option, so a file whose name begins
// with a dash is still a file. Empty arguments are skipped. Relative paths are made absolute
// against the working folder, since the instance that receives them has its own; when that
// folder is unknown (empty) they are refused. A path whose request line would not fit in one
// channel message is refused.
StartRequests startRequests(const std::vector<std::string>& args, const std::string& workingFolder);

// The same for this process's command line and working folder; the refused arguments are
// reported on standard error unless report is false.
StartRequests startRequests(int argc, char** argv, bool report = true);

// How this process starts.
struct InstanceClaim {
    enum class Role {
        Instance,        // runs as the instance (or on its own when there is no usable channel)
        HandedOver,      // a running instance took the files: end now
        HandOverFailed,  // a running instance is there but did not take them: end now, failing
    };
    Role role = Role::Instance;
    ChannelLock lock;  // the instance holds it for its whole run
    ChannelListener listener;
};

// Hands the request lines to a running instance, or becomes the instance: it takes the lock and
// listens on the channel. A process that loses the lock to another starting one waits for that
// one's channel and hands over to it. Without a usable channel the process runs on its own,
// after saying why on standard error. When a running instance does not take the lines within
// the bound, says so on standard error.
InstanceClaim claimInstance(const std::vector<std::string>& lines);

// A start that became the instance runs the window program in its place: the claim goes with
// it, its descriptors kept open and named in the environment. False when they cannot be kept.
bool passClaimOn(InstanceClaim& claim);
// The claim a start passed on, taken out of the environment; nothing when this process was not
// started that way. A claim that cannot be taken over runs on its own, after saying why.
std::optional<InstanceClaim> takePassedClaim();

}  // namespace brisk
