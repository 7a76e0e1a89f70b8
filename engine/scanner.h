#pragma once

#include <memory>

#include "engine/scan_queue.h"

namespace brisk {

struct AppContext;
class ScannerView;

// Creates the scanning engine and connects its lines, its end and its timers.
void initScanner(AppContext& ctx, std::unique_ptr<ScannerView> view);

// Queues an entry of a list; scans it at once when nothing is being scanned.
void queueForScan(AppContext& ctx, int listIndex, ScanKind kind);
// An entry left its list: its pending scan is dropped when the current scan ends.
void noteScanRemoval(AppContext& ctx, const std::string& path, ScanKind kind);

// From the first show on, scanning may run; it starts with the last queued entry.
void allowScanning(AppContext& ctx);

void stopScanningEngine(AppContext& ctx);
// At shutdown: asked to quit, then killed with whatever it started if it has not ended soon.
void shutdownScanner(AppContext& ctx);

}  // namespace brisk
