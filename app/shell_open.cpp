#include "app/shell_open.h"

#include <QTimer>

#include "app/context.h"
#include "app/open_request.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "engine/playback.h"
#include "engine/playback_rules.h"
#include "platform/system.h"
#include "playlist/playlist_box.h"
#include "playlist/playlist_ops.h"

namespace brisk {

namespace {

// Plays the entry unless something became current meanwhile. An open right after another one
// (or right after start-up) would be dropped as a repeat, so it waits for that window to pass.
void playWhenNothingCurrent(AppContext& ctx, Windows& windows, int index) {
    auto playNow = [&ctx, &windows, index] {
        if (ctx.playlist.current < 0 && index < static_cast<int>(ctx.playlist.entries.size())) {
            playIndex(ctx, windows, index);
        }
    };
    int64_t wait = ctx.playback.lastOpenTick + kOpenDebounceMs + 1 - tickCount();
    if (wait <= 0) {
        playNow();
    } else {
        QTimer::singleShot(static_cast<int>(wait), windows.form1, playNow);
    }
}

}  // namespace

void handleOpenRequests(AppContext& ctx, Windows& windows, const std::vector<std::string>& lines) {
    std::vector<std::string> paths = openRequestPaths(lines);
    if (paths.empty()) {
        return;
    }
    for (const std::string& path : paths) {
        playlistAdd(ctx, windows, path);
    }
    refreshWithEditor(ctx, windows);
    int last = static_cast<int>(ctx.playlist.entries.size()) - 1;
    if (last < 0) {
        return;
    }
    if (ctx.playlist.current < 0) {
        playWhenNothingCurrent(ctx, windows, last);
    }
    ctx.playlist.selected = last;
    ctx.playlist.keyIndex = last;
    windows.form1->edtPlaylist->setCurrentRow(last);
}

std::unique_ptr<ChannelServer> startShellOpen(AppContext& ctx, Windows& windows,
                                              InstanceClaim& claim,
                                              const std::vector<std::string>& lines) {
    std::unique_ptr<ChannelServer> server;
    if (claim.listener.isOpen()) {
        server = std::make_unique<ChannelServer>(
            std::move(claim.listener), [&ctx, &windows](const std::vector<std::string>& received) {
                handleOpenRequests(ctx, windows, received);
            });
    }
    if (!lines.empty()) {
        QTimer::singleShot(0, windows.form1,
                           [&ctx, &windows, lines] { handleOpenRequests(ctx, windows, lines); });
    }
    return server;
}

}  // namespace brisk
