#pragma once

namespace brisk {

struct AppContext;
struct Windows;

// What a click on a skinned button of the main window does, by button number.
void clickButton(AppContext& ctx, Windows& windows, int id);

// Hover, press and release of skinned buttons: -1 for the background. The skin draws the
// states; the playback side only needs the numbers to arrive.
void hoverButton(AppContext& ctx, int id);
void pressButton(AppContext& ctx, int id);
void releaseButton(AppContext& ctx, int id);

}  // namespace brisk
