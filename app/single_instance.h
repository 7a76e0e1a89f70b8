#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/local_channel.h"

namespace brisk {

struct AppContext;
struct Windows;

// Every argument is a file to open; none is taken as an option, so a file whose name begins
// with a dash is still a file. Relative paths are made absolute against the working folder,
// since the instance that receives them has its own.
std::vector<std::string> fileArguments(int argc, char** argv);

// The request lines for the files. A path no request can carry is left out and reported on
// standard error.
std::vector<std::string> openRequestLines(const std::vector<std::string>& files);

// How this process starts.
struct InstanceClaim {
    bool forwarded = false;  // a running instance took the files: end now
    ChannelLock lock;        // the instance holds it for its whole run
    ChannelListener listener;
};

// Hands the request lines to a running instance, or becomes the instance: it takes the lock and
// listens on the channel. A process that loses the lock to another starting one waits for that
// one's channel and hands over to it. Without a usable channel the process runs on its own,
// after saying why on standard error.
InstanceClaim claimInstance(const std::vector<std::string>& lines);

// Once the windows are wired and shown: serves open requests on the channel and handles the
// instance's own request lines on the next turn of the event loop. Destroy the result before the
// windows.
std::unique_ptr<ChannelServer> startShellOpen(AppContext& ctx, Windows& windows,
                                              InstanceClaim& claim,
                                              const std::vector<std::string>& lines);

}  // namespace brisk
