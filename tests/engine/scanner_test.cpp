#include <algorithm>

#include "playlist/playlist_ops.h"
#include "tests/engine/engine_fixture.h"

namespace brisk {
namespace {

using test::EngineTest;
using test::mediaFixtures;
using test::waitFor;

bool scanned(const BTPlaylist& entry) {
    return !entry.demuxer.empty();
}

TEST_F(EngineTest, ScannerWorksFromTheEndAndFillsTheEntries) {
    const auto& media = mediaFixtures();
    startPlayer(Engine::Real);
    // A is queued alone and starts at once; C and B follow, the last added first.
    playlistAdd(*ctx, windows, media.short1);
    playlistAdd(*ctx, windows, media.audio);
    playlistAdd(*ctx, windows, media.video);
    refreshPlaylistRows(*ctx, windows);
    std::vector<std::string> order;
    ASSERT_TRUE(waitFor(
        [&] {
            for (const auto& e : ctx->playlist.entries) {
                if (scanned(e) && std::find(order.begin(), order.end(), e.path) == order.end()) {
                    order.push_back(e.path);
                }
            }
            return order.size() == 3;
        },
        60000));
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
    playlistAdd(*ctx, windows, media.video);   // A: being scanned
    playlistAdd(*ctx, windows, media.short1);  // B
    playlistAdd(*ctx, windows, media.audio);   // C
    refreshPlaylistRows(*ctx, windows);
    ASSERT_TRUE(ctx->scanner.busy);
    playlistRemove(*ctx, windows, 1);
    ASSERT_EQ(ctx->playlist.entries.size(), 2u);
    ASSERT_TRUE(waitFor([&] { return !ctx->scanner.busy && ctx->scanner.queue.empty(); }, 60000));
    EXPECT_EQ(ctx->playlist.entries[0].path, media.video);
    EXPECT_EQ(ctx->playlist.entries[0].hasVideo, 1);
    EXPECT_EQ(ctx->playlist.entries[1].path, media.audio);
    EXPECT_EQ(ctx->playlist.entries[1].hasVideo, 0);
    EXPECT_FALSE(ctx->playlist.entries[1].audioCodec.empty());
}

TEST_F(EngineTest, ScanThatNeverEndsIsBoundedAndACrashMovesOn) {
    for (const char* script : {"silent", "crashearly"}) {
        SCOPED_TRACE(script);
        startPlayer(Engine::Fake, script);
        ctx->scanner.boundMs = 1500;
        playlistAdd(*ctx, windows, "/nonexistent/a.avi");
        playlistAdd(*ctx, windows, "/nonexistent/b.avi");
        ASSERT_TRUE(
            waitFor([&] { return !ctx->scanner.busy && ctx->scanner.queue.empty(); }, 60000));
        EXPECT_FALSE(ctx->scanner.engine->running());
        runShutdown(*ctx, windows);
        destroyWindows(windows);
        ctx = std::make_unique<AppContext>();
        std::filesystem::remove(engineHome() + "zozedezuzev");
    }
}

}  // namespace
}  // namespace brisk
