#pragma once

namespace brisk {

struct AppContext;
struct Windows;

// Connects the preferences window: its controls, the steps of its showing and the apply step
// of its closing.
void wirePreferences(AppContext& ctx, Windows& w);

// The on-screen display button's latch shows whether the display is on.
void showOsdLatch(AppContext& ctx, bool on);

}  // namespace brisk
