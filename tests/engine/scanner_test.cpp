/*
 * Checks the background scanner, which runs the real or scripted engine over playlist entries to
 * fill in their length, codecs, video and tag fields. An entry counts as scanned once its demuxer
 * field is set; small helpers look entries up by path and turn length text into seconds. One test
 * drives the scanner through RecordingScannerView on a bare AppContext. The others use the player
 * started by the fixture and cover when scanning starts and in what order, removals while queued,
 * tags of each file type, tag sorts, and engine scans that hang or crash.
 */
#include <algorithm>
#include <cstdio>

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "engine/scanner.h"
#include "engine/scanner_view.h"
#include "library/tags.h"
#include "playlist/playlist_ops.h"
#include "tests/engine/engine_fixture.h"

namespace brisk {
namespace {

using test::ClipTags;
using test::EngineTest;
using test::mediaFixtures;
using test::waitFor;
using test::writeTaggedClip;

// An unscanned entry keeps an empty demuxer; the scan sets it.
bool scanned(const BTPlaylist& entry) {
    return !entry.demuxer.empty();
}

// "H:MM:SS" or "H:MM:SS.mmm" in seconds; -1 for anything else.
double secondsOf(const std::string& lengthText) {
    int hours = 0;
    int minutes = 0;
    double seconds = 0;
    if (std::sscanf(lengthText.c_str(), "%d:%d:%lf", &hours, &minutes, &seconds) != 3) {
        return -1;
    }
    return hours * 3600.0 + minutes * 60.0 + seconds;
}

// Returns the first entry with exactly this path, or null. The pointer is valid only until the
// entries vector changes.
const BTPlaylist* entryFor(const AppContext& ctx, const std::string& path) {
    for (const BTPlaylist& e : ctx.playlist.entries) {
        if (e.path == path) {
            return &e;
        }
    }
    return nullptr;
}

std::vector<std::string> playlistPaths(const AppContext& ctx) {
    std::vector<std::string> paths;
    for (const BTPlaylist& e : ctx.playlist.entries) {
        paths.push_back(e.path);
    }
    return paths;
}

// The scanner's whole view of the windows: a native surface for the engine, two timers and the
// rows it reports as filled.
class RecordingScannerView : public ScannerView {
public:
    // winId on this widget makes a native surface the engine can render its scan into.
    RecordingScannerView() { surface.resize(9, 9); }
    uint64_t scanSurfaceId() override { return static_cast<uint64_t>(surface.winId()); }
    QTimer& pollTimer() override { return poll; }
    QTimer& boundTimer() override { return bound; }
    // Records indices in the order the scanner reports them, so a test can check the scan order.
    void playlistEntryScanned(int index) override { filledRows.push_back(index); }

    QWidget surface;
    QTimer poll;
    QTimer bound;
    std::vector<int> filledRows;
};

TEST_F(EngineTest, ScannerFillsEntriesThroughItsViewWithoutTheWindows) {
    const auto& media = mediaFixtures();
    installEngine(Engine::Real);
    AppContext scan;
    scan.system.programFolder = dir.path();
    auto owned = std::make_unique<RecordingScannerView>();
    RecordingScannerView& view = *owned;
    initScanner(scan, std::move(owned));
    playlistAdd(scan, media.video);
    playlistAdd(scan, media.audio);
    EXPECT_FALSE(scan.scanner.busy);  // nothing runs before scanning is allowed
    allowScanning(scan);
    ASSERT_TRUE(waitFor([&] { return !scan.scanner.busy && scan.scanner.queue.empty(); }, 60000));
    // The last queued entry goes first.
    EXPECT_EQ(view.filledRows, (std::vector<int>{1, 0}));
    EXPECT_EQ(scan.playlist.entries[0].videoWidth, 320);
    EXPECT_EQ(scan.playlist.entries[1].hasVideo, 0);
    EXPECT_FALSE(scan.playlist.entries[1].audioCodec.empty());
    // Once idle, neither the poll timer nor the bound timer is left running.
    EXPECT_FALSE(view.poll.isActive());
    EXPECT_FALSE(view.bound.isActive());
    shutdownScanner(scan);
}

// Sees whether a widget has painted.
struct PaintSeen : QObject {
    bool seen = false;
    // seen latches on the first Paint event. Returning false lets the widget still handle every
    // event.
    bool eventFilter(QObject*, QEvent* e) override {
        seen = seen || e->type() == QEvent::Paint;
        return false;
    }
};

// A restored playlist is scanned once the main window is on screen: the scanning engine does not
// start beside the window's first paint.
TEST_F(EngineTest, RestoredPlaylistIsScannedAfterTheFirstPaint) {
    const auto& media = mediaFixtures();
    test::writeText(savedFile("pl.txt"), media.short1 + "\r\n" + media.audio + "\r\n");
    installEngine(Engine::Real);
    createPlayer();
    PaintSeen paint;
    windows.form1->installEventFilter(&paint);
    windows.form1->show();
    ASSERT_TRUE(ctx->firstShowDone);
    ASSERT_EQ(ctx->playlist.entries.size(), 2u);
    // The restored entries are in the model right after show, but no scan has started yet.
    EXPECT_FALSE(ctx->scanner.busy);
    bool scannedBeforePaint = false;
    ASSERT_TRUE(waitFor(
        [&] {
            // Latches any poll in which the scanner was busy before the window had painted.
            scannedBeforePaint = scannedBeforePaint || (ctx->scanner.busy && !paint.seen);
            return std::all_of(ctx->playlist.entries.begin(), ctx->playlist.entries.end(), scanned);
        },
        60000));
    EXPECT_FALSE(scannedBeforePaint);
    windows.form1->removeEventFilter(&paint);
}

TEST_F(EngineTest, ScannerWorksFromTheEndAndFillsTheEntries) {
    const auto& media = mediaFixtures();
    startPlayer(Engine::Real);
    // A is queued alone and starts at once; C and B follow, the last added first.
    playlistAdd(*ctx, media.short1);
    playlistAdd(*ctx, media.audio);
    playlistAdd(*ctx, media.video);
    refreshPlaylistRows(*ctx);
    std::vector<std::string> order;
    ASSERT_TRUE(waitFor(
        [&] {
            for (const auto& e : ctx->playlist.entries) {
                // Records each path the first time it shows up as scanned, so order holds the
                // completion order across polls.
                if (scanned(e) && std::find(order.begin(), order.end(), e.path) == order.end()) {
                    order.push_back(e.path);
                }
            }
            return order.size() == 3;
        },
        60000));
    // The first entry added, then the last added, then the middle one.
    EXPECT_EQ(order, (std::vector<std::string>{media.short1, media.video, media.audio}));
    ASSERT_TRUE(waitFor([&] { return !ctx->scanner.busy; }));

    const BTPlaylist& video = ctx->playlist.entries[2];
    EXPECT_EQ(video.path, media.video);  // the scan never touches the path
    EXPECT_EQ(video.hasVideo, 1);
    EXPECT_EQ(video.videoWidth, 320);
    EXPECT_EQ(video.lengthText, "0:00:10.040");
    const BTPlaylist& audio = ctx->playlist.entries[1];
    EXPECT_EQ(audio.hasVideo, 0);
    EXPECT_FALSE(audio.lengthText.empty());
    EXPECT_FALSE(audio.audioCodec.empty());
    EXPECT_EQ(audio.audioRate, 44100);
    // The rows show what was learned.
    EXPECT_EQ(windows.form1->edtPlaylist->item(2)->data(PlaylistBox::LengthRole).toString(),
              "0:00:10.040");
}

TEST_F(EngineTest, EntryRemovedWhileQueuedIsDroppedAndLaterResultsLandRight) {
    const auto& media = mediaFixtures();
    startPlayer(Engine::Real);
    playlistAdd(*ctx, media.video);   // A: being scanned
    playlistAdd(*ctx, media.short1);  // B
    playlistAdd(*ctx, media.audio);   // C
    refreshPlaylistRows(*ctx);
    ASSERT_TRUE(ctx->scanner.busy);
    // Removes the middle entry while the first is being scanned and the others wait; the removed
    // one must be dropped and the third's result must land at its new index 1.
    playlistRemove(*ctx, 1);
    ASSERT_EQ(ctx->playlist.entries.size(), 2u);
    ASSERT_TRUE(waitFor([&] { return !ctx->scanner.busy && ctx->scanner.queue.empty(); }, 60000));
    EXPECT_EQ(ctx->playlist.entries[0].path, media.video);
    EXPECT_EQ(ctx->playlist.entries[0].hasVideo, 1);
    EXPECT_EQ(ctx->playlist.entries[1].path, media.audio);
    EXPECT_EQ(ctx->playlist.entries[1].hasVideo, 0);
    EXPECT_FALSE(ctx->playlist.entries[1].audioCodec.empty());
}

// Tags as ffmpeg writes them, read back through the scan for every audio type and a video.
TEST_F(EngineTest, ScanStoresTheTagsAndLengthOfEveryFileType) {
    // Nine files, each tagged with its own name and year 1990 + i; for example, tone.mp3 gets
    // "1990" and clip.wmv gets "1998".
    const std::vector<std::string> names{"tone.mp3",  "tone.mp2", "tone.ogg",
                                         "tone.m4a",  "tone.wma", "tone.wav",
                                         "tone.flac", "tone.ac3", "clip.wmv"};
    const std::string folder = dir.path() + "media/";
    std::filesystem::create_directories(folder);
    auto tagsOf = [](const std::string& name, std::size_t i) {
        return ClipTags{"Title " + name, "Artist " + name, "Album " + name, "Genre " + name,
                        std::to_string(1990 + i)};
    };
    for (std::size_t i = 0; i < names.size(); ++i) {
        writeTaggedClip(folder + names[i], tagsOf(names[i], i));
    }
    startPlayer(Engine::Real);
    for (const std::string& name : names) {
        playlistAdd(*ctx, folder + name);
    }
    // The bound is doubled here because nine files are scanned in turn.
    ASSERT_TRUE(waitFor([&] { return !ctx->scanner.busy && ctx->scanner.queue.empty(); }, 120000));

    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const BTPlaylist* entry = entryFor(*ctx, folder + names[i]);
        ASSERT_NE(entry, nullptr);
        const ClipTags tags = tagsOf(names[i], i);
        EXPECT_EQ(libraryTitleOf(*entry, names[i]), tags.title);
        EXPECT_EQ(artistOrAuthorOf(*entry), tags.artist);
        EXPECT_EQ(albumOf(*entry), tags.album);
        EXPECT_EQ(genreOf(*entry), tags.genre);
        EXPECT_EQ(yearOf(*entry), tags.year);
        // Every length text must parse to within 0.1 s of two seconds.
        EXPECT_NEAR(secondsOf(entry->lengthText), 2.0, 0.1) << entry->lengthText;
        // Only the .wmv clip is expected to carry video.
        EXPECT_EQ(entry->hasVideo, names[i].ends_with(".wmv") ? 1 : 0);
    }
}

TEST_F(EngineTest, TagSortsOrderScannedFiles) {
    const std::string folder = dir.path() + "media/";
    std::filesystem::create_directories(folder);
    const std::string a = folder + "a.mp3";
    const std::string b = folder + "b.ogg";
    const std::string c = folder + "c.wma";
    writeTaggedClip(a, {"A", "Cyan", "Alpha", "Jazz", "2003"});
    writeTaggedClip(b, {"B", "Amber", "Gamma", "Rock", "1985"});
    writeTaggedClip(c, {"C", "Bronze", "Beta", "Folk", "1971"});
    startPlayer(Engine::Real);
    for (const std::string& path : {a, b, c}) {
        playlistAdd(*ctx, path);
    }
    ASSERT_TRUE(waitFor([&] { return !ctx->scanner.busy && ctx->scanner.queue.empty(); }, 60000));

    struct Sort {
        const char* what;
        int kind;
        std::vector<std::string> order;
    };
    // Kinds as labelled by what. The expected orders follow the tags: artist Amber, Bronze, Cyan
    // gives b, c, a; genre Folk, Jazz, Rock gives c, a, b; album Alpha, Beta, Gamma gives a, c, b;
    // year 1971, 1985, 2003 gives c, b, a.
    const std::vector<Sort> sorts{
        {"artist", 2, {b, c, a}},
        {"genre", 0, {c, a, b}},
        {"album", 1, {a, c, b}},
        {"year", 3, {c, b, a}},
    };
    for (const Sort& sort : sorts) {
        SCOPED_TRACE(sort.what);
        playlistSort(*ctx, sort.kind);
        EXPECT_EQ(playlistPaths(*ctx), sort.order);
    }
}

TEST_F(EngineTest, ScanThatNeverEndsIsBoundedAndACrashMovesOn) {
    // Runs once per scripted engine behaviour, each on a freshly started player.
    for (const char* script : {"silent", "crashearly"}) {
        SCOPED_TRACE(script);
        startPlayer(Engine::Fake, script);
        // A 1.5 s bound keeps the script that never answers from holding the queue.
        ctx->scanner.boundMs = 1500;
        playlistAdd(*ctx, "/nonexistent/a.avi");
        playlistAdd(*ctx, "/nonexistent/b.avi");
        ASSERT_TRUE(
            waitFor([&] { return !ctx->scanner.busy && ctx->scanner.queue.empty(); }, 60000));
        // Whether the scan hung or crashed, both entries are finished and no scanning engine is
        // left running.
        EXPECT_FALSE(ctx->scanner.engine->running());
        // Gives the next script a player of its own.
        restartPlayer();
    }
}

}  // namespace
}  // namespace brisk
