#pragma once

#include "desktop/media_controls.h"

namespace brisk {

struct AppContext;
struct Windows;

// The main window's answers to the desktop: raise it, close it, open a file as one handed over.
DesktopHooks desktopHooks(AppContext& ctx, Windows& windows);

}  // namespace brisk
