#pragma once

namespace brisk {

struct AppContext;

// Engine steps of start-up and shutdown, filled in with the engine and the scanner.
void stopPlaybackEngine(AppContext& ctx);
void stopScanningEngine(AppContext& ctx);
void startScanningEntry(AppContext& ctx, int queueIndex);

}  // namespace brisk
