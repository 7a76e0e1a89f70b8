#pragma once

#include "video/snapshot_view.h"

namespace brisk {

struct AppContext;
struct Windows;

// The main window's Timers and the preferences' save folder, as the snapshots see them.
class MainSnapshotView : public SnapshotView {
public:
    explicit MainSnapshotView(Windows& windows) : windows_(windows) {}

    void startPolling(int intervalMs) override;
    void stopPolling() override;
    std::string saveFolder() override;

private:
    Windows& windows_;
};

// Installs the view and connects the capture options window and Timers to the snapshots.
void wireSnapshots(AppContext& ctx, Windows& windows);

}  // namespace brisk
