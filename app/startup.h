#pragma once

namespace brisk {

struct AppContext;
struct Windows;
class TForm1;

// Before any window exists: the program folder and the early settings; starts decoding the
// skin's button strips.
void runEarlyStartup(AppContext& ctx);

// While the main window is being created (the other windows do not exist yet).
void runStartupSequence(AppContext& ctx, TForm1& form);

// Every showing of the main window; the settings, the remembered playlist and the start of
// scanning happen only the first time.
void runFirstShow(AppContext& ctx, Windows& windows);

void onMainWindowHidden(AppContext& ctx, Windows& windows);

// Dispatcher code 2: stop, save everything, close the main window. Returns the save errors.
void saveSettingsAndClose(AppContext& ctx, Windows& windows);

// The main window is going away, however the program ends.
void runShutdown(AppContext& ctx, Windows& windows);

}  // namespace brisk
