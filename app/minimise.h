#pragma once

namespace brisk {

struct AppContext;
struct Windows;

// Dispatcher code 0: the minimise question while it is to be asked, else minimise, to the
// notification area when so chosen and the desktop has one.
void minimiseMainWindow(AppContext& ctx, Windows& windows);

}  // namespace brisk
