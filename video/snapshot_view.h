#pragma once

#include <string>

namespace brisk {

// What the snapshot controller needs of the windows: the polling timer and the save folder.
class SnapshotView {
public:
    virtual ~SnapshotView() = default;
    virtual void startPolling(int intervalMs) = 0;
    virtual void stopPolling() = 0;
    // The folder the user chose, empty while none is chosen.
    virtual std::string saveFolder() = 0;
};

}  // namespace brisk
