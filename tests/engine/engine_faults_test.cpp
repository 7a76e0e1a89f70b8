#include <QTimer>

#include "tests/engine/engine_fixture.h"

namespace brisk {
namespace {

using test::EngineTest;
using test::waitFor;

const std::string kClip = "/nonexistent/clip.avi";

TEST_F(EngineTest, SilentEngineIsKilledInsteadOfAskedToQuit) {
    startPlayer(Engine::Fake, "silent");
    setPlaylist({kClip});
    playIndex(*ctx, windows, 0);
    ASSERT_TRUE(ctx->playbackEngine->running());
    stopPlayback(*ctx, windows);
    ASSERT_TRUE(waitIdle());
    EXPECT_FALSE(ctx->playback.playing);
    EXPECT_EQ(windows.form1->lblProgress->text(), "00:00:00/00:00:00");
}

TEST_F(EngineTest, CrashMidPlayEndsTheItemAndTheNextStarts) {
    startPlayer(Engine::Fake, "crash");
    setPlaylist({kClip, kClip + "2"});
    windows.form1->RepeatMedia1->setChecked(false);
    playIndex(*ctx, windows, 0);
    ASSERT_TRUE(waitMediaBegan());
    // The crash counts as the end of the media: the next item starts.
    ASSERT_TRUE(waitFor([&] { return ctx->playlist.current == 1; }, 30000));
    // ... and crashes too; at the last item the player stays idle.
    ASSERT_TRUE(waitFor([&] { return !ctx->playbackEngine->running(); }, 30000));
    EXPECT_FALSE(ctx->playback.playing);
    EXPECT_EQ(ctx->playlist.current, 1);
}

TEST_F(EngineTest, FloodingEngineLeavesTheWindowResponsive) {
    startPlayer(Engine::Fake, "flood");
    setPlaylist({kClip});
    playIndex(*ctx, windows, 0);
    ASSERT_TRUE(waitMediaBegan());
    // Timers and posted events still get their turn between chunks.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    ASSERT_TRUE(waitFor([&] { return ticks >= 20; }, 30000));
    EXPECT_GT(lines.size(), 100u);
    stopPlayback(*ctx, windows);
    ASSERT_TRUE(waitIdle());
}

TEST_F(EngineTest, LineWithoutEndKeepsMemoryBounded) {
    startPlayer(Engine::Fake, "noeol");
    setPlaylist({kClip});
    playIndex(*ctx, windows, 0);
    // Megabytes arrive without a line end; none of it becomes a line, and the window goes on.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    ASSERT_TRUE(waitFor([&] { return ticks >= 50; }, 30000));
    EXPECT_TRUE(lines.empty());
    stopPlayback(*ctx, windows);
    ASSERT_TRUE(waitIdle());
}

TEST_F(EngineTest, OldInstanceEndingLateDoesNotDisturbTheNewOne) {
    startPlayer(Engine::Fake, "slowquit");
    setPlaylist({kClip});
    playIndex(*ctx, windows, 0);
    ASSERT_TRUE(waitMediaBegan());
    ASSERT_TRUE(waitFor([&] { return ctx->playback.engineSpoke; }));
    pid_t old = ctx->playbackEngine->pid();
    int oldInstance = ctx->playbackEngine->instanceNumber();
    // A restart asks the old engine to quit and does not kill it; it ends 3 s later.
    restartAtPosition(*ctx, windows);
    ASSERT_EQ(ctx->playbackEngine->instanceNumber(), oldInstance + 1);
    pid_t fresh = ctx->playbackEngine->pid();
    ASSERT_NE(fresh, old);
    ASSERT_TRUE(waitFor([&] { return ::kill(old, 0) != 0; }, 30000));
    ASSERT_TRUE(waitFor([&] { return !ctx->playback.restarting; }, 30000));
    EXPECT_TRUE(ctx->playbackEngine->running());
    EXPECT_EQ(ctx->playbackEngine->pid(), fresh);
    EXPECT_TRUE(ctx->playback.playing);
    // The new engine answers; the old one's end changed nothing.
    lines.clear();
    ctx->playbackEngine->send("get_percent_pos");
    ASSERT_TRUE(waitFor(
        [&] {
            for (const auto& l : lines) {
                if (l.rfind("ANS_PERCENT_POSITION=", 0) == 0) {
                    return true;
                }
            }
            return false;
        },
        30000));
}

TEST_F(EngineTest, PathReachesTheEngineByteForByte) {
    startPlayer(Engine::Fake, "normal");
    const std::string hostile = dir.path() + "-dash \"quoted\" new\nline \xff\xfe caf\xc3\xa9.avi";
    test::writeText(hostile, "not really a video");
    setPlaylist({hostile});
    playIndex(*ctx, windows, 0);
    ASSERT_TRUE(waitMediaBegan());
    std::vector<std::string> args = fakeArguments();
    ASSERT_FALSE(args.empty());
    EXPECT_EQ(args.back(), hostile);
    EXPECT_EQ(args.front(), engineHome() + "zozedezuzev");
    stopPlayback(*ctx, windows);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(fakeCommands().back(), "quit");
}

TEST_F(EngineTest, ShutdownLeavesNoEngineBehind) {
    startPlayer(Engine::Fake, "slowquit");
    setPlaylist({"/nonexistent/clip.avi"});
    playIndex(*ctx, windows, 0);
    ASSERT_TRUE(waitMediaBegan());
    ASSERT_TRUE(waitFor([&] { return ctx->playback.engineSpoke; }));
    pid_t engine = ctx->playbackEngine->pid();
    // Asked to quit, this engine would take 3 s; shutdown does not wait for it.
    runShutdown(*ctx, windows);
    destroyWindows(windows);
    ASSERT_TRUE(waitFor([&] { return ::kill(engine, 0) != 0; }, 30000));
    EXPECT_EQ(fakeCommands().back(), "quit");
}

}  // namespace
}  // namespace brisk
