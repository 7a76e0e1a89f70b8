#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "video/snapshot_files.h"

namespace brisk {

struct AppContext;

// A snapshot asked of the engine and not saved yet.
struct SnapshotState {
    int awaited = 0;  // the engine's shot number it waits for
    int64_t askedTick = 0;
    SnapshotFormat format = SnapshotFormat::Png;
    int boundMs = 5000;  // no shot by then: none is coming
    int pollMs = 1000;
    std::string lastSaved;  // path of the last snapshot saved
    // Shots given up on while their engine still ran: deleted if they turn up after all.
    struct LateShot {
        std::string path;
        int instance = 0;
    };
    std::vector<LateShot> lateShots;
};

// Asks the engine for a shot of the frame playing and polls for its file.
void takeSnapshot(AppContext& ctx);
// One poll: saves the engine's file once it is there, or gives up at the bound or when the
// engine has ended, telling the user. A shot given up on at the bound is deleted if its engine
// writes it later.
void snapshotTick(AppContext& ctx);

}  // namespace brisk
