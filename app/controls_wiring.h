#pragma once

namespace brisk {

struct AppContext;
struct Windows;

// Connects the controls window's buttons, sliders and presets menu.
void wireControlsWindow(AppContext& ctx, Windows& windows);

// Shows the controls window on page 0 (equaliser) or 1 (video colour), dressed in the skin and
// centred on the screen.
void openControlsWindow(AppContext& ctx, Windows& windows, int page);

}  // namespace brisk
