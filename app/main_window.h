#pragma once

namespace brisk {

struct AppContext;
struct Windows;

// Connects the main window's menu, list and view actions to their operations.
void wireMainWindow(AppContext& ctx, Windows& windows);

}  // namespace brisk
