#pragma once

namespace brisk {

struct AppContext;
struct Windows;

// The open-files dialog (filled in with the main window's command map).
void showOpenFilesDialog(AppContext& ctx, Windows& windows);

}  // namespace brisk
