#pragma once

namespace brisk {

struct AppContext;
struct Windows;

// What a click on a skinned button of the main window does, by button number.
void clickButton(AppContext& ctx, Windows& windows, int id);

// What the main window's sliders do once the skin has taken the pointer's value: the seek
// bars seek on release, the volume bars set the volume while held.
void sliderPressed(AppContext& ctx, Windows& windows, int id);
void sliderDragged(AppContext& ctx, Windows& windows, int id);
void sliderReleased(AppContext& ctx, Windows& windows, int id);

// Mouse on the video area: surface 0 backdrop, 1 still picture, 2 engine panel; kind 0 move,
// 1 press, 2 double click.
void videoAreaMouse(AppContext& ctx, Windows& windows, int surface, int kind);

}  // namespace brisk
