#include "app/shell_open.h"

#include <QTimer>

#include "app/open_request.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "context/context.h"
#include "engine/playback.h"
#include "engine/playback_rules.h"
#include "engine/scanner.h"
#include "platform/system.h"
#include "playlist/playlist_box.h"
#include "playlist/playlist_ops.h"

namespace brisk {

namespace {

// While the file an open request plays is starting, the entries the request added wait to be
// scanned: a scanning engine starting beside the playback engine slows the open down.
constexpr int kScanHoldCheckMs = 10;
constexpr int kScanHoldBoundMs = 10000;

// Nothing plays, opens or shows: an entry may be current all the same (a restored playlist), but
// a file opened from the desktop then plays.
bool nothingPlays(const PlaybackState& st) {
    return !st.playing && !st.opening && !st.engineOpen && !st.stillPicture;
}

// Plays the entry unless something started meanwhile. An open right after another one
// (or right after start-up) would be dropped as a repeat, so it waits for that window to pass.
void playWhenNothingCurrent(AppContext& ctx, Windows& windows, int index, bool scansHeld) {
    auto playNow = [&ctx, &windows, index, scansHeld] {
        if (nothingPlays(ctx.playback) && index < static_cast<int>(ctx.playlist.entries.size())) {
            playIndex(ctx, index);
        }
        if (scansHeld) {
            allowScanningOnceOpened(ctx, windows);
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

void allowScanningOnceOpened(AppContext& ctx, Windows& windows) {
    const int64_t deadline = tickCount() + kScanHoldBoundMs;
    auto* check = new QTimer(windows.form1);
    QObject::connect(check, &QTimer::timeout, check, [&ctx, check, deadline] {
        if (ctx.playback.opening && tickCount() < deadline) {
            return;
        }
        check->deleteLater();
        allowScanning(ctx);
    });
    check->start(kScanHoldCheckMs);
}

void handleOpenRequests(AppContext& ctx, Windows& windows, const std::vector<std::string>& lines) {
    std::vector<std::string> paths = openRequestPaths(lines);
    if (paths.empty()) {
        return;
    }
    const bool idle = nothingPlays(ctx.playback);
    const bool holdScans = idle && ctx.scanner.allowed;
    if (holdScans) {
        ctx.scanner.allowed = false;
    }
    for (const std::string& path : paths) {
        playlistAdd(ctx, path);
    }
    refreshWithEditor(ctx);
    int last = static_cast<int>(ctx.playlist.entries.size()) - 1;
    if (last >= 0 && idle) {
        playWhenNothingCurrent(ctx, windows, last, holdScans);
    } else if (holdScans) {
        allowScanning(ctx);
    }
    if (last < 0) {
        return;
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
