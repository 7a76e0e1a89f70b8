#include <algorithm>

#include "app/open_request.h"
#include "app/shell_open.h"
#include "tests/engine/engine_fixture.h"

namespace brisk {
namespace {

using test::EngineTest;
using test::mediaFixtures;
using test::waitFor;

// Files handed over by a later start: the last one plays, and the entries are scanned only once
// it has started, so the scanning engine does not start beside the playback engine.
TEST_F(EngineTest, HandedOverFilesAreScannedOnceTheLastHasStarted) {
    const auto& media = mediaFixtures();
    startPlayer(Engine::Real);
    handleOpenRequests(*ctx, windows,
                       {*openRequestLine(media.short1), *openRequestLine(media.video)});
    ASSERT_EQ(ctx->playlist.entries.size(), 2u);
    EXPECT_TRUE(ctx->playbackEngine->running());
    EXPECT_EQ(ctx->playlist.current, 1);
    bool scannedEarly = false;
    auto scanned = [&] {
        scannedEarly = scannedEarly || (ctx->scanner.busy && !ctx->playback.mediaBegan);
        return ctx->scanner.queue.empty() && !ctx->scanner.busy && ctx->playback.mediaBegan;
    };
    ASSERT_TRUE(waitFor(scanned, 60000));
    EXPECT_FALSE(scannedEarly);
    EXPECT_FALSE(ctx->playlist.entries[0].demuxer.empty());
    EXPECT_EQ(ctx->playlist.entries[1].lengthText, "0:00:10.040");
}

// A restored playlist has a current entry but plays nothing: a file opened from the desktop then
// plays, and one opened while something plays only joins the list.
TEST_F(EngineTest, HandedOverFilePlaysWhenTheRestoredPlaylistIsIdle) {
    const auto& media = mediaFixtures();
    auto engineHas = [&](const std::string& path) {
        const std::vector<std::string>& args = ctx->playCommandLine.args;
        return std::find(args.begin(), args.end(), path) != args.end();
    };
    test::writeText(savedFile("pl.txt"), media.short1 + "\r\n");
    startPlayer(Engine::Real);
    ASSERT_EQ(ctx->playlist.current, 0);
    ASSERT_FALSE(ctx->playback.playing);

    handleOpenRequests(*ctx, windows, {*openRequestLine(media.video)});
    ASSERT_EQ(ctx->playlist.entries.size(), 2u);
    EXPECT_EQ(ctx->playlist.current, 1);
    ASSERT_TRUE(waitFor([&] { return ctx->playback.mediaBegan; }, 30000));
    EXPECT_TRUE(engineHas(media.video)) << ctx->playCommandLine.text;

    handleOpenRequests(*ctx, windows, {*openRequestLine(media.middle)});
    EXPECT_EQ(ctx->playlist.entries.size(), 3u);
    EXPECT_EQ(ctx->playlist.current, 1);
    EXPECT_TRUE(engineHas(media.video)) << ctx->playCommandLine.text;
}

}  // namespace
}  // namespace brisk
