/*
 * Exercises the playlist operations on an AppContext with no windows. A RecordingPlaylistView
 * stands in for the playlist's view and keeps what it is told to show. ForwardingScannerView lets
 * the real scanning engine push each finished entry back into those rows through
 * refreshPlaylistRow. Each test compares the recorded rows with the model's entries after adds,
 * scans, sorts, editor removals, clears, pointer hints and loading the remembered playlist. SetUp
 * must install the engine and the recording view before initScanner, and TearDown shuts the
 * scanner down before the base fixture goes.
 */
#include <QTimer>
#include <QWidget>

#include "engine/playback_rules.h"
#include "engine/scanner.h"
#include "engine/scanner_view.h"
#include "playlist/playlist_actions.h"
#include "playlist/playlist_ops.h"
#include "playlist/playlist_view.h"
#include "playlist/remembered_playlist.h"
#include "tests/engine/engine_fixture.h"

namespace brisk {
namespace {

using test::EngineTest;
using test::mediaFixtures;
using test::waitFor;

// What the playlist shows, kept as plain records; the editor's selection is set by the test.
class RecordingPlaylistView : public PlaylistView {
public:
    void showRows(const std::vector<PlaylistRow>& r) override { rows = r; }
    // Updates one row in place. An index outside the recorded rows is ignored, so a scan result
    // for an entry that was cleared leaves the rows empty instead of touching memory past them.
    void showRow(int index, const PlaylistRow& row) override {
        if (index >= 0 && index < static_cast<int>(rows.size())) {
            rows[static_cast<std::size_t>(index)] = row;
        }
    }
    // erase has no bounds check, so callers must pass an index inside rows.
    void removeRow(int index) override { rows.erase(rows.begin() + index); }
    // Rebuilds the editor with every row unselected, so a test marks rows as selected only after
    // the editor has been shown. The caption is how tests read the item count, for example
    // "Playlist - [3] Items".
    void showEditor(const std::vector<PlaylistRow>& r, const std::string& c) override {
        editor.clear();
        for (const PlaylistRow& row : r) {
            editor.push_back({row.path, false});
        }
        caption = c;
    }
    std::vector<EditorRow> editorRows() override { return editor; }
    std::vector<std::string> chooseFiles(const std::string&, const std::string&) override {
        return {};
    }
    bool clearsPlaylistOnOpen() override { return true; }
    // The remembers flag decides whether loadRememberedPlaylist reads the saved list, as the last
    // test shows.
    bool remembersPlaylist() override { return remembers; }
    void showViewMode() override {}
    std::string statusText() override { return status; }
    void setStatusText(const std::string& text) override { status = text; }
    void showMediaInformation(int) override {}

    std::vector<PlaylistRow> rows;
    std::vector<EditorRow> editor;
    std::string caption;
    std::string status;
    bool remembers = true;
};

// Hands every scanned entry on to the playlist's rows, as the main window does.
class ForwardingScannerView : public ScannerView {
public:
    // winId creates a native window on first use; the scanning engine is handed that id through
    // scanSurfaceId.
    explicit ForwardingScannerView(AppContext& ctx) : ctx_(ctx) { surface.resize(9, 9); }
    uint64_t scanSurfaceId() override { return static_cast<uint64_t>(surface.winId()); }
    QTimer& pollTimer() override { return poll; }
    QTimer& boundTimer() override { return bound; }
    // Each finished scan refreshes the matching playlist row, which is how the recorded rows gain
    // their lengths.
    void playlistEntryScanned(int index) override { refreshPlaylistRow(ctx_, index); }

private:
    AppContext& ctx_;
    QWidget surface;
    QTimer poll;
    QTimer bound;
};

// The playlist on a context of its own: no windows, a recording view, and the real engine for
// the scans.
class PlaylistOpsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        installEngine(Engine::Real);
        list.system.programFolder = dir.path();
        auto owned = std::make_unique<RecordingPlaylistView>();
        // Keeps a raw pointer before ownership moves into the context; it stays valid for as long
        // as list holds the view.
        view = owned.get();
        list.playlistView = std::move(owned);
        // The scanner view keeps a reference to list, so list must outlive the scanner;
        // shutdownScanner in TearDown ends that.
        initScanner(list, std::make_unique<ForwardingScannerView>(list));
    }
    void TearDown() override {
        shutdownScanner(list);
        EngineTest::TearDown();
    }

    // Both conditions are needed: an idle scanner with entries still queued has not finished.
    bool scansDone() const { return !list.scanner.busy && list.scanner.queue.empty(); }
    std::vector<std::string> rowPaths() const {
        std::vector<std::string> out;
        for (const PlaylistRow& row : view->rows) {
            out.push_back(row.path);
        }
        return out;
    }
    std::vector<std::string> entryPaths() const {
        std::vector<std::string> out;
        for (const BTPlaylist& e : list.playlist.entries) {
            out.push_back(e.path);
        }
        return out;
    }

    AppContext list;
    RecordingPlaylistView* view = nullptr;
};

TEST_F(PlaylistOpsTest, RowsFollowScansSortsAndRemovals) {
    const auto& media = mediaFixtures();
    for (const std::string& p : {media.video, media.audio, media.short1}) {
        playlistAdd(list, p);
    }
    // Scanning is not yet allowed, so the rows exist but their lengths are still empty.
    refreshWithEditor(list);
    ASSERT_EQ(rowPaths(), entryPaths());
    EXPECT_EQ(view->rows[0].name, fileNameOf(media.video));
    EXPECT_EQ(view->rows[0].length, "");
    EXPECT_EQ(view->caption, "Playlist - [3] Items");

    allowScanning(list);
    ASSERT_TRUE(waitFor([&] { return scansDone(); }, 60000));
    EXPECT_EQ(view->rows[0].length, "0:00:10.040");
    for (const PlaylistRow& row : view->rows) {
        EXPECT_FALSE(row.length.empty()) << row.path;
    }

    // By length: the one-second clip first, each row still showing its own entry.
    playlistSort(list, 5);
    ASSERT_EQ(rowPaths(), entryPaths());
    EXPECT_EQ(view->rows[0].path, media.short1);
    for (std::size_t i = 0; i < view->rows.size(); ++i) {
        EXPECT_EQ(view->rows[i].length, list.playlist.entries[i].lengthText);
    }

    // The editor removes the entries of its selected rows, found by path.
    refreshWithEditor(list);
    // Selects the first and third rows, so only the middle entry survives the removal.
    view->editor[0].selected = true;
    view->editor[2].selected = true;
    const std::string kept = view->editor[1].path;
    removeEditorRows(list, true);
    EXPECT_EQ(entryPaths(), std::vector<std::string>{kept});
    EXPECT_EQ(rowPaths(), entryPaths());
    EXPECT_EQ(view->caption, "Playlist - [1] Items");

    // A removal out of range leaves the rows alone.
    playlistRemove(list, 1);
    playlistRemove(list, -1);
    EXPECT_EQ(rowPaths(), std::vector<std::string>{kept});
    playlistRemove(list, 0);
    EXPECT_TRUE(view->rows.empty());
}

// A clear while scans are queued: the waiting entries are dropped and the running scan's
// result finds no row to fill.
TEST_F(PlaylistOpsTest, ClearDuringScansLeavesNoRows) {
    const auto& media = mediaFixtures();
    allowScanning(list);
    for (const std::string& p : {media.video, media.audio, media.short1}) {
        playlistAdd(list, p);
    }
    refreshWithEditor(list);
    // The first scan is already running when the clear comes, with the other entries still queued.
    ASSERT_TRUE(list.scanner.busy);
    clearFromEditor(list);
    EXPECT_TRUE(view->rows.empty());
    EXPECT_TRUE(view->editor.empty());
    EXPECT_EQ(view->caption, "Playlist - [0] Items");
    ASSERT_TRUE(waitFor([&] { return scansDone(); }, 60000));
    EXPECT_TRUE(view->rows.empty());
    EXPECT_TRUE(list.playlist.entries.empty());

    // The list works on as before.
    playlistAdd(list, media.short1);
    refreshPlaylistRows(list);
    // The wait also needs a length on the row, because the row is filled only when the scan
    // reports back.
    ASSERT_TRUE(waitFor([&] { return scansDone() && !view->rows[0].length.empty(); }, 60000));
    EXPECT_EQ(rowPaths(), std::vector<std::string>{media.short1});
}

TEST_F(PlaylistOpsTest, PointerHintsLeaveOpeningAlone) {
    playlistAdd(list, "/m/a.mp3");
    // The hint text comes from list.messages; setting this slot makes the expected status known.
    list.messages[22] = "Remove from playlist";
    // A third argument of 430 falls in a hint zone, while 100 falls in none. An "Opening ..."
    // status is not overwritten, and a row of -1 clears the status.
    onPlaylistPointerMoved(list, 0, 430);
    EXPECT_EQ(view->status, "Remove from playlist");
    onPlaylistPointerMoved(list, 0, 100);  // no zone: the hint stays
    EXPECT_EQ(view->status, "Remove from playlist");
    view->status = "Opening ...";
    onPlaylistPointerMoved(list, 0, 430);
    EXPECT_EQ(view->status, "Opening ...");
    view->status.clear();
    onPlaylistPointerMoved(list, -1, 430);
    EXPECT_EQ(view->status, "");
}

// Two CRLF-separated paths are saved. With remembers false nothing is loaded; with it true, both
// lines become entries and rows, and the current entry is 0.
TEST_F(PlaylistOpsTest, RememberedPlaylistIsReadOnlyWhenTheMenuSaysSo) {
    test::writeText(list.path(kRememberedPlaylistFile), "/m/a.mp3\r\n/m/b.mp3\r\n");
    view->remembers = false;
    loadRememberedPlaylist(list);
    EXPECT_TRUE(list.playlist.entries.empty());
    EXPECT_TRUE(view->rows.empty());
    view->remembers = true;
    loadRememberedPlaylist(list);
    EXPECT_EQ(rowPaths(), (std::vector<std::string>{"/m/a.mp3", "/m/b.mp3"}));
    EXPECT_EQ(view->caption, "Playlist - [2] Items");
    EXPECT_EQ(list.playlist.current, 0);
}

}  // namespace
}  // namespace brisk
