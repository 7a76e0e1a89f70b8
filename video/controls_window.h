#pragma once

namespace brisk {

struct AppContext;

// The controls window's sliders after the slider engine has moved them: they copy the slider
// values into the equaliser and colour values and act on the engine.
void bandPressed(AppContext& ctx, int band);
void bandMoved(AppContext& ctx, int band);
// Applies the equaliser: one engine restart per drag.
void bandReleased(AppContext& ctx, int band);
// Sends the colour's undo/apply pair (property 0 hue .. 3 brightness).
void colourSliderUsed(AppContext& ctx, int property);
// A presets menu item, by its place in the menu.
void choosePreset(AppContext& ctx, int index);

}  // namespace brisk
