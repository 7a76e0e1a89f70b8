#pragma once

namespace brisk {

struct AppContext;
struct Windows;

// Dispatcher code 0. The minimise question and the notification area join here with the shell
// integration; until then the main window is minimised.
void minimiseMainWindow(AppContext& ctx, Windows& windows);

}  // namespace brisk
