/*
 * MainScannerView gives the scanner the Buffer widget's native id as its scan surface and the
 * Timere and ScanBound timers, and refreshes a playlist row after each scanned entry.
 */
#include "app/main_views.h"

#include "app/tform1.h"
#include "app/windows.h"
#include "playlist/playlist_ops.h"

namespace brisk {

uint64_t MainScannerView::scanSurfaceId() {
    return static_cast<uint64_t>(windows_.form1->Buffer->winId());
}

QTimer& MainScannerView::pollTimer() {
    return *windows_.form1->Timere;
}

QTimer& MainScannerView::boundTimer() {
    return *windows_.form1->ScanBound;
}

void MainScannerView::playlistEntryScanned(int index) {
    refreshPlaylistRow(ctx_, index);
}

}  // namespace brisk
