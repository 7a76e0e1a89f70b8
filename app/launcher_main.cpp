// The program a start runs. It needs no Qt, so a start that only hands its files to the running
// player ends before loading any of it; a start that becomes the player runs the window program
// in its place, in the same process, with the channel it claimed.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/single_instance.h"
#include "platform/clock.h"
#include "platform/process.h"

int main(int argc, char** argv) {
    brisk::ignoreBrokenPipes();
    const brisk::StartRequests requests = brisk::startRequests(argc, argv);
    brisk::InstanceClaim claim = brisk::claimInstance(requests.lines);
    if (claim.role == brisk::InstanceClaim::Role::HandedOver) {
        return requests.refused.empty() ? 0 : 1;
    }
    if (claim.role == brisk::InstanceClaim::Role::HandOverFailed) {
        return 1;
    }
    const std::string window = brisk::programFolderFromExecutable() + "brisk-player-window";
    if (!brisk::passClaimOn(claim)) {
        std::fprintf(stderr, "brisk-player: cannot pass the open channel on: %s\n",
                     std::strerror(errno));
        return 1;
    }
    ::execv(window.c_str(), argv);
    std::fprintf(stderr, "brisk-player: cannot start %s: %s\n", window.c_str(),
                 std::strerror(errno));
    return 1;
}
