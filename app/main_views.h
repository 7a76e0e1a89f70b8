#pragma once

#include "engine/scanner_view.h"

namespace brisk {

struct AppContext;
struct Windows;

// The main window as the scanner sees it: its hidden scan panel, its scan timers and the
// playlist rows.
class MainScannerView : public ScannerView {
public:
    MainScannerView(AppContext& ctx, Windows& windows) : ctx_(ctx), windows_(windows) {}

    uint64_t scanSurfaceId() override;
    QTimer& pollTimer() override;
    QTimer& boundTimer() override;
    void playlistEntryScanned(int index) override;

private:
    AppContext& ctx_;
    Windows& windows_;
};

}  // namespace brisk
