#pragma once

#include <functional>

namespace brisk {

struct AppContext;
class ButtonLabel;

// Hands a skinned button's pointer events to the button engine and runs `clicked` on a click.
void connectSkinButton(AppContext& ctx, ButtonLabel* button, std::function<void()> clicked);

}  // namespace brisk
