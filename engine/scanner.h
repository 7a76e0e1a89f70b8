#pragma once

namespace brisk {

struct AppContext;

// The background scanning engine (filled in with the media scanner).
void stopScanningEngine(AppContext& ctx);
void startScanningEntry(AppContext& ctx, int queueIndex);

}  // namespace brisk
