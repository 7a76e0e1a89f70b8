#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/single_instance.h"

namespace brisk {

struct AppContext;
struct Windows;

// Adds the requested files to the playlist in order and refreshes it. When the playlist has no
// current entry, the last entry is played; then it becomes the selected one. Something already
// playing goes on. Entries added for a file that is played are scanned once it has started.
void handleOpenRequests(AppContext& ctx, Windows& windows, const std::vector<std::string>& lines);

// Scanning goes on once the open under way, if any, has ended (started or failed), or after a
// bound.
void allowScanningOnceOpened(AppContext& ctx, Windows& windows);

// Once the windows are wired and shown: serves open requests on the channel and handles the
// instance's own request lines on the next turn of the event loop. Destroy the result before the
// windows.
std::unique_ptr<ChannelServer> startShellOpen(AppContext& ctx, Windows& windows,
                                              InstanceClaim& claim,
                                              const std::vector<std::string>& lines);

}  // namespace brisk
