#pragma once

#include "app/windows.h"

namespace brisk {

struct AppContext;

// Creates the fourteen windows in order; the start-up sequence runs once the main window
// exists and before the others are created.
Windows createWindows(AppContext& ctx);

// Connects the windows' events to their operations.
void wireWindows(AppContext& ctx, Windows& windows);

// Deletes the windows in reverse order.
void destroyWindows(Windows& windows);

}  // namespace brisk
