#include "engine/scanner.h"

#include <QTimer>

#include "app/context.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "engine/command_line.h"
#include "engine/output_parser.h"
#include "engine/scan_parser.h"
#include "library/ratings.h"
#include "playlist/playlist_ops.h"

namespace brisk {

namespace {

constexpr int kQuitWaitMs = 1000;

void scanEntry(AppContext& ctx, Windows& windows, const ScanItem& item);

std::string scanPath(const AppContext& ctx, const ScanItem& item) {
    if (item.kind == ScanKind::Library) {
        return ctx.path("bin/library/" + item.name);
    }
    return item.name;
}

// The result goes to the entry that holds the scanned file. Sorting may have moved it since it
// was queued, so an index whose path differs is looked up by path.
void storeResult(AppContext& ctx, Windows& windows, const ScanItem& item) {
    if (item.kind != ScanKind::Playlist) {
        return;  // the media library takes its results once it exists
    }
    auto& entries = ctx.playlist.entries;
    int index = item.listIndex;
    if (index < 0 || index >= static_cast<int>(entries.size()) ||
        entries[static_cast<std::size_t>(index)].path != item.name) {
        index = -1;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].path == item.name) {
                index = static_cast<int>(i);
                break;
            }
        }
    }
    if (index < 0) {
        return;
    }
    StreamInfob& entry = entries[static_cast<std::size_t>(index)];
    copyToStreamInfo(ctx.scanner.media, entry);
    entry.rating = static_cast<uint8_t>(ratingOf(ctx, item.name));
    refreshPlaylistRow(ctx, windows, index);
}

void startScan(AppContext& ctx, Windows& windows, const FileArgument& file,
               const std::string& demuxer) {
    ScannerState& sc = ctx.scanner;
    sc.parser = ScanParserState{};
    EngineCommandLine line =
        buildScanCommandLine(ctx.system.programFolder,
                             static_cast<uint64_t>(windows.form1->Buffer->winId()), file, demuxer);
    EnvironmentOverrides env{{"MPLAYER_HOME", ctx.path("bin/res/mpl/")}};
    windows.form1->ScanBound->start(sc.boundMs);
    if (sc.engine->start(line.args, ctx.system.programFolder, env)) {
        sc.engine->send("mute");
    }
}

// A file the scan opened without finding tags gets a second scan that only reads them, when
// its kind has one.
bool startTagsPass(AppContext& ctx, Windows& windows) {
    ScannerState& sc = ctx.scanner;
    if (sc.tagsPass || sc.tagsDemuxer.empty() || !sc.allowed || sc.media.demuxer.empty() ||
        hasClipInfo(sc.media)) {
        return false;
    }
    sc.tagsPass = true;
    startScan(ctx, windows, buildFileArgument(sc.scanning), sc.tagsDemuxer);
    return true;
}

void onScanExit(AppContext& ctx, Windows& windows) {
    ScannerState& sc = ctx.scanner;
    windows.form1->Timere->stop();
    windows.form1->ScanBound->stop();
    if (startTagsPass(ctx, windows)) {
        return;
    }
    takeTagsIfNone(sc.media, sc.tagsMedia);
    resetMediaRecord(sc.tagsMedia);
    sc.tagsPass = false;
    sc.tagsDemuxer.clear();
    sc.busy = false;
    if (auto finished = sc.queue.finishCurrent()) {
        storeResult(ctx, windows, *finished);
    }
    resetMediaRecord(sc.media);
    sc.scanning.clear();
    if (!sc.queue.empty() && sc.allowed) {
        if (auto next = sc.queue.startLast()) {
            scanEntry(ctx, windows, *next);
        }
    }
}

void onScanLine(AppContext& ctx, Windows& windows, const std::string& line) {
    ScannerState& sc = ctx.scanner;
    switch (parseScanLine(line, sc.tagsPass ? sc.tagsMedia : sc.media, sc.parser)) {
        case ScanLineEffect::StartPositionTimer:
            windows.form1->Timere->start(1000);
            break;
        case ScanLineEffect::StopEngine:
            stopScanningEngine(ctx);
            break;
        case ScanLineEffect::None:
            break;
    }
}

void scanEntry(AppContext& ctx, Windows& windows, const ScanItem& item) {
    ScannerState& sc = ctx.scanner;
    sc.busy = true;
    sc.scanning = scanPath(ctx, item);
    stopScanningEngine(ctx);
    stopScanningEngine(ctx);
    sc.engine->awaitEndHandled(100);
    const FileArgument file = buildFileArgument(sc.scanning);
    const ScanDemuxers demuxers = scanDemuxersFor(file);
    sc.tagsDemuxer = demuxers.tags;
    sc.tagsPass = false;
    startScan(ctx, windows, file, demuxers.main);
}

}  // namespace

void initScanner(AppContext& ctx, Windows& windows) {
    ScannerState& sc = ctx.scanner;
    sc.engine = std::make_unique<EngineInstance>(ctx.gate);
    sc.engine->setSinks(
        [&ctx, &windows](const std::string& line) { onScanLine(ctx, windows, line); },
        [&ctx, &windows](int) { onScanExit(ctx, windows); });
    TForm1& form = *windows.form1;
    QObject::connect(form.Timere, &QTimer::timeout, [&ctx] {
        if (ctx.scanner.engine) {
            ctx.scanner.engine->send("get_percent_pos");
        }
    });
    // A scan that learns nothing in time is ended; the entry keeps what was learned.
    QObject::connect(form.ScanBound, &QTimer::timeout, [&ctx] {
        ScannerState& s = ctx.scanner;
        if (s.engine && s.engine->running()) {
            s.engine->send("quit");
            if (!s.engine->waitForEnd(kQuitWaitMs)) {
                s.engine->kill();
            }
        }
    });
}

void queueForScan(AppContext& ctx, Windows& windows, int listIndex, ScanKind kind) {
    ScannerState& sc = ctx.scanner;
    std::string name;
    if (kind == ScanKind::Playlist) {
        if (listIndex < 0 || listIndex >= static_cast<int>(ctx.playlist.entries.size())) {
            return;
        }
        name = ctx.playlist.entries[static_cast<std::size_t>(listIndex)].path;
    }
    if (!sc.queue.append({kind, name, listIndex})) {
        return;  // full: the entry keeps its empty record
    }
    if (!sc.busy && sc.allowed) {
        if (auto item = sc.queue.startLast()) {
            scanEntry(ctx, windows, *item);
        }
    }
}

void noteScanRemoval(AppContext& ctx, const std::string& path, ScanKind kind) {
    ctx.scanner.queue.noteRemoval(path, kind);
}

void allowScanning(AppContext& ctx, Windows& windows) {
    ScannerState& sc = ctx.scanner;
    sc.allowed = true;
    if (!sc.busy && !sc.queue.empty()) {
        if (auto item = sc.queue.startLast()) {
            scanEntry(ctx, windows, *item);
        }
    }
}

void stopScanningEngine(AppContext& ctx) {
    ScannerState& sc = ctx.scanner;
    if (!sc.engine || !sc.engine->running()) {
        return;
    }
    sc.engine->send("quit");
    if (sc.engine->waitForEnd(kQuitWaitMs)) {
        return;
    }
    if (sc.parser.engineSpoke) {
        sc.parser.engineSpoke = false;
        sc.engine->send("quit");
        sc.engine->waitForEnd(kQuitWaitMs);
    } else {
        sc.engine->kill();
    }
}

void shutdownScanner(AppContext& ctx) {
    if (!ctx.scanner.engine) {
        return;
    }
    ctx.scanner.allowed = false;
    ctx.scanner.engine->shutdown(kShutdownQuitMs);
}

}  // namespace brisk
