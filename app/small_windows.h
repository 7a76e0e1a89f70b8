#pragma once

#include <functional>

namespace brisk {

struct AppContext;
struct Windows;
class ButtonLabel;

// Hands a skinned button's pointer events to the button engine and runs `clicked` on a click.
void connectSkinButton(AppContext& ctx, ButtonLabel* button, std::function<void()> clicked);

// The update prompt, drawn from the skin: centred, 50 pixels above the middle of the screen.
void showUpdatePrompt(AppContext& ctx, Windows& windows);

// The loading notice, drawn from the skin and centred on the screen.
void showLoadingNotice(AppContext& ctx, Windows& windows);

// Connects the buttons and backgrounds of the update prompt and the loading notice, and the
// popup menus to the skin's colours.
void wireSmallWindows(AppContext& ctx, Windows& windows);

}  // namespace brisk
