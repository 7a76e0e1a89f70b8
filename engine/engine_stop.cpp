/*
 * Stopping playback only clears the playing flag; both scanning steps do nothing.
 */
#include "engine/engine_stop.h"

#include "app/context.h"

namespace brisk {

void stopPlaybackEngine(AppContext& ctx) {
    ctx.playing = false;
}
void stopScanningEngine(AppContext&) {}
void startScanningEntry(AppContext&, int) {}

}  // namespace brisk
