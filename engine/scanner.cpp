/*
 * Runs a second engine instance in the background to read each queued file's details and store
 * them into its playlist or library entry. queueForScan and allowScanning start the back entry of
 * the queue; each engine line goes through parseScanLine, which may start the poll timer or stop
 * the engine. The engine's exit runs onScanExit, which may launch a tags-only pass, else stores
 * the result and starts the next entry. ScannerState in ctx holds the queue, the records being
 * filled and the busy and allowed flags these functions share.
 */
#include "engine/scanner.h"

#include <QTimer>

#include "context/context.h"
#include "engine/command_line.h"
#include "engine/output_parser.h"
#include "engine/scan_parser.h"
#include "engine/scanner_view.h"
#include "library/library_ops.h"
#include "library/ratings.h"
#include "playlist/playlist_model.h"

namespace brisk {

namespace {

constexpr int kQuitWaitMs = 1000;
constexpr int kPollMs = 1000;

void scanEntry(AppContext& ctx, const ScanItem& item);

// Library entries are named relative to bin/library/ under ctx.path; playlist entries already hold
// a full path.
std::string scanPath(const AppContext& ctx, const ScanItem& item) {
    if (item.kind == ScanKind::Library) {
        return ctx.path("bin/library/" + item.name);
    }
    return item.name;
}

// The result goes to the entry that holds the scanned file. Sorting may have moved it since it
// was queued, so it is found by path, its queued index first.
void storeResult(AppContext& ctx, const ScanItem& item) {
    if (item.kind == ScanKind::Library) {
        auto& items = ctx.library.items;
        const int index = libraryItemIndexOf(ctx.library, item.name, item.listIndex);
        if (index < 0) {
            return;
        }
        StreamInfob& info = items[static_cast<std::size_t>(index)].info;
        copyToStreamInfo(ctx.scanner.media, info);
        // The rating is looked up by the full scanned path, as playlist entries do with their
        // name.
        info.rating = static_cast<uint8_t>(ratingOf(ctx, scanPath(ctx, item)));
        libraryItemScanned(ctx, index);
        return;
    }
    auto& entries = ctx.playlist.entries;
    const int index = entryIndexOf(ctx.playlist, item.name, item.listIndex);
    if (index < 0) {
        return;
    }
    StreamInfob& entry = entries[static_cast<std::size_t>(index)];
    copyToStreamInfo(ctx.scanner.media, entry);
    entry.rating = static_cast<uint8_t>(ratingOf(ctx, item.name));
    ctx.scanner.view->playlistEntryScanned(index);
}

void startScan(AppContext& ctx, const FileArgument& file, const std::string& demuxer) {
    ScannerState& sc = ctx.scanner;
    // A fresh parser state per pass, so engineSpoke and the last position do not carry over from
    // the previous file or pass.
    sc.parser = ScanParserState{};
    EngineCommandLine line =
        buildScanCommandLine(ctx.system.programFolder, sc.view->scanSurfaceId(), file, demuxer);
    EnvironmentOverrides env{{"MPLAYER_HOME", ctx.shippedPath("bin/res/mpl/")}};
    // The bound timer caps the whole pass; on timeout the handler in initScanner sends quit and
    // kills the engine if it has not ended within a second.
    sc.view->boundTimer().start(sc.boundMs);
    if (sc.engine->start(line.args, ctx.dataRoot(), env)) {
        // Mute is sent only after a successful start, so the scan plays no sound.
        sc.engine->send("mute");
    }
}

// A file the scan opened without finding tags gets a second scan that only reads them, when
// its kind has one.
bool startTagsPass(AppContext& ctx) {
    ScannerState& sc = ctx.scanner;
    // No second pass when one already ran, the file kind has no tags demuxer, scanning is not
    // allowed, the first pass found no demuxer, or clip info was already found.
    if (sc.tagsPass || sc.tagsDemuxer.empty() || !sc.allowed || sc.media.demuxer.empty() ||
        hasClipInfo(sc.media)) {
        return false;
    }
    sc.tagsPass = true;
    startScan(ctx, buildFileArgument(sc.scanning), sc.tagsDemuxer);
    return true;
}

void onScanExit(AppContext& ctx) {
    ScannerState& sc = ctx.scanner;
    sc.view->pollTimer().stop();
    sc.view->boundTimer().stop();
    // The tags pass ends through this same function: its exit finds tagsPass set and goes on to
    // store the merged result.
    if (startTagsPass(ctx)) {
        return;
    }
    // Tags from the second pass fill the main record only where it has none; both records are then
    // reset for the next file.
    takeTagsIfNone(sc.media, sc.tagsMedia);
    resetMediaRecord(sc.tagsMedia);
    sc.tagsPass = false;
    sc.tagsDemuxer.clear();
    sc.busy = false;
    // finishCurrent returns nothing when the entry left its list during the scan, and the record
    // is then discarded unstored.
    if (auto finished = sc.queue.finishCurrent()) {
        storeResult(ctx, *finished);
    }
    resetMediaRecord(sc.media);
    sc.scanning.clear();
    // The next scan starts from the back again, so entries queued during this scan go first.
    if (!sc.queue.empty() && sc.allowed) {
        if (auto next = sc.queue.startLast()) {
            scanEntry(ctx, *next);
        }
    }
}

void onScanLine(AppContext& ctx, const std::string& line) {
    ScannerState& sc = ctx.scanner;
    // Lines of the tags pass fill tagsMedia, leaving the first pass's record untouched until the
    // merge in onScanExit.
    switch (parseScanLine(line, sc.tagsPass ? sc.tagsMedia : sc.media, sc.parser)) {
        case ScanLineEffect::StartPositionTimer:
            sc.view->pollTimer().start(kPollMs);
            break;
        case ScanLineEffect::StopEngine:
            stopScanningEngine(ctx);
            break;
        case ScanLineEffect::None:
            break;
    }
}

void scanEntry(AppContext& ctx, const ScanItem& item) {
    ScannerState& sc = ctx.scanner;
    sc.busy = true;
    sc.scanning = scanPath(ctx, item);
    stopScanningEngine(ctx);
    stopScanningEngine(ctx);
    sc.engine->awaitEndHandled(100);
    // The main demuxer drives the first pass; the tags demuxer is kept for a possible second pass.
    const FileArgument file = buildFileArgument(sc.scanning);
    const ScanDemuxers demuxers = scanDemuxersFor(file);
    sc.tagsDemuxer = demuxers.tags;
    sc.tagsPass = false;
    startScan(ctx, file, demuxers.main);
}

}  // namespace

void initScanner(AppContext& ctx, std::unique_ptr<ScannerView> view) {
    ScannerState& sc = ctx.scanner;
    sc.view = std::move(view);
    sc.engine = std::make_unique<EngineInstance>(ctx.gate);
    // The callbacks capture ctx by reference, so ctx must outlive the engine and both timers.
    sc.engine->setSinks([&ctx](const std::string& line) { onScanLine(ctx, line); },
                        [&ctx](int) { onScanExit(ctx); });
    QObject::connect(&sc.view->pollTimer(), &QTimer::timeout, [&ctx] {
        if (ctx.scanner.engine) {
            // The answer to this poll is a position line, which makes parseScanLine stop the
            // engine.
            ctx.scanner.engine->send("get_percent_pos");
        }
    });
    // A scan that learns nothing in time is ended; the entry keeps what was learned.
    QObject::connect(&sc.view->boundTimer(), &QTimer::timeout, [&ctx] {
        ScannerState& s = ctx.scanner;
        if (s.engine && s.engine->running()) {
            s.engine->send("quit");
            if (!s.engine->waitForEnd(kQuitWaitMs)) {
                s.engine->kill();
            }
        }
    });
}

void queueForScan(AppContext& ctx, int listIndex, ScanKind kind) {
    ScannerState& sc = ctx.scanner;
    std::string name;
    if (kind == ScanKind::Playlist) {
        // Out-of-range indexes queue nothing.
        if (listIndex < 0 || listIndex >= static_cast<int>(ctx.playlist.entries.size())) {
            return;
        }
        name = ctx.playlist.entries[static_cast<std::size_t>(listIndex)].path;
    } else {
        if (!ctx.library.valid(listIndex)) {
            return;
        }
        name = ctx.library.items[static_cast<std::size_t>(listIndex)].info.path;
    }
    if (!sc.queue.append({kind, name, listIndex})) {
        return;  // full: the entry keeps its empty record
    }
    // While a scan runs, the new entry waits; onScanExit reaches it as it works the queue from the
    // back.
    if (!sc.busy && sc.allowed) {
        if (auto item = sc.queue.startLast()) {
            scanEntry(ctx, *item);
        }
    }
}

void noteScanRemoval(AppContext& ctx, const std::string& path, ScanKind kind) {
    ctx.scanner.queue.noteRemoval(path, kind);
}

void allowScanning(AppContext& ctx) {
    ScannerState& sc = ctx.scanner;
    sc.allowed = true;
    if (!sc.busy && !sc.queue.empty()) {
        if (auto item = sc.queue.startLast()) {
            scanEntry(ctx, *item);
        }
    }
}

void stopScanningEngine(AppContext& ctx) {
    ScannerState& sc = ctx.scanner;
    if (!sc.engine || !sc.engine->running()) {
        return;
    }
    sc.engine->send("quit");
    // An unanswered quit leads to a second quit when the engine has printed anything, and to a
    // kill when it has printed nothing.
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
    // allowed is cleared first, so an exit during shutdown starts neither a tags pass nor another
    // scan.
    ctx.scanner.allowed = false;
    ctx.scanner.engine->shutdown(kShutdownQuitMs);
}

}  // namespace brisk
