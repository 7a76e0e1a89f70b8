#include "app/shell_open.h"

#include <QTimer>

#include "app/context.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "engine/playback.h"
#include "engine/playback_rules.h"
#include "platform/system.h"
#include "playlist/playlist_box.h"
#include "playlist/playlist_ops.h"

namespace brisk {

namespace {

constexpr std::string_view kOpenPrefix = "[Open(";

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

std::optional<std::string> openRequestPath(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    if (line.substr(0, kOpenPrefix.size()) != kOpenPrefix) {
        return std::nullopt;
    }
    std::size_t first = line.find('"');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    std::size_t second = line.find('"', first + 1);
    std::string_view path = second == std::string_view::npos
                                ? line.substr(first + 1)
                                : line.substr(first + 1, second - first - 1);
    if (path.empty() || path.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(path);
}

std::vector<std::string> openRequestPaths(const std::vector<std::string>& lines) {
    std::vector<std::string> paths;
    for (const std::string& line : lines) {
        if (auto path = openRequestPath(line)) {
            paths.push_back(std::move(*path));
        }
    }
    return paths;
}

std::optional<std::string> openRequestLine(const std::string& path) {
    if (path.empty() || path.find_first_of(std::string_view("\"\n\0", 3)) != std::string::npos) {
        return std::nullopt;
    }
    return std::string(kOpenPrefix) + '"' + path + "\")]";
}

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

}  // namespace brisk
