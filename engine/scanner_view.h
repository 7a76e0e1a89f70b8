#pragma once

#include <cstdint>

class QTimer;

namespace brisk {

// What the scanner needs of the windows.
class ScannerView {
public:
    virtual ~ScannerView() = default;
    // The hidden native window the scanning engine draws into, so its picture never shows.
    virtual uint64_t scanSurfaceId() = 0;
    // Polls a scan once its media has started.
    virtual QTimer& pollTimer() = 0;
    // Ends a scan that learns nothing in time.
    virtual QTimer& boundTimer() = 0;
    // A playlist entry's record has been filled.
    virtual void playlistEntryScanned(int index) = 0;
};

}  // namespace brisk
