#include "video/snapshots.h"

#include <cstdio>
#include <cstdlib>

#include "context/context.h"
#include "engine/engine_instance.h"
#include "engine/playback.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace brisk {

namespace {

void endPolling(AppContext& ctx) {
    ctx.snapshotTimerRunning = false;
    if (ctx.snapshot.lateShots.empty()) {
        ctx.snapshotView->stopPolling();
    }
}

// Deletes the late shots that have turned up, and forgets those whose engine has ended: it
// writes nothing more.
void sweepLateShots(AppContext& ctx) {
    const EngineInstance* engine = ctx.playbackEngine.get();
    std::erase_if(ctx.snapshot.lateShots, [engine](const SnapshotState::LateShot& late) {
        if (fileExists(late.path)) {
            std::remove(late.path.c_str());
            return true;
        }
        return !engine || !engine->running() || engine->instanceNumber() != late.instance;
    });
}

}  // namespace

void takeSnapshot(AppContext& ctx) {
    if (ctx.snapshotTimerRunning) {
        return;
    }
    if (ctx.playback.playing && ctx.playback.hasVideo) {
        // A file left by an earlier run under the coming name is not this frame.
        std::remove(ctx.path(engineShotName(ctx.playback.screenshotCounter + 1)).c_str());
    }
    screenshot(ctx);
    if (!ctx.snapshotTimerRunning) {
        return;  // nothing playing with a picture
    }
    ctx.snapshot.awaited = ctx.playback.screenshotCounter;
    ctx.snapshot.askedTick = tickCount();
    ctx.snapshotView->startPolling(ctx.snapshot.pollMs);
}

void snapshotTick(AppContext& ctx) {
    sweepLateShots(ctx);
    if (!ctx.snapshotTimerRunning) {
        if (ctx.snapshot.lateShots.empty()) {
            ctx.snapshotView->stopPolling();
        }
        return;
    }
    SnapshotState& s = ctx.snapshot;
    const std::string shot = ctx.path(engineShotName(s.awaited));
    if (fileExists(shot)) {
        endPolling(ctx);
        const std::string folder = snapshotFolderOrDefault(ctx.snapshotView->saveFolder());
        const std::string target =
            freeSnapshotPath(folder, std::rand() % 10000000, s.format,
                             [](const std::string& path) { return fileExists(path); });
        const std::string error = storeSnapshot(shot, target, s.format);
        if (error.empty()) {
            s.lastSaved = target;
        } else {
            ctx.report("The snapshot was not saved: " + error);
        }
        return;
    }
    // The engine numbers its shots afresh after each start, so a changed count means the one
    // that was asked has ended.
    const bool engineEnded = ctx.playback.screenshotCounter != s.awaited || !ctx.playbackEngine ||
                             !ctx.playbackEngine->running();
    if (engineEnded || tickCount() - s.askedTick >= s.boundMs) {
        if (!engineEnded) {
            s.lateShots.push_back({shot, ctx.playbackEngine->instanceNumber()});
        }
        endPolling(ctx);
        ctx.report(engineEnded ? "No snapshot was taken: playback ended before the picture was "
                                 "written."
                               : "No snapshot was taken: the player wrote no picture within " +
                                     std::to_string(s.boundMs / 1000) + " seconds.");
    }
}

}  // namespace brisk
