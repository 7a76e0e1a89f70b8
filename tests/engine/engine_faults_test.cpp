#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <algorithm>

#include <csignal>
#include <filesystem>

#include "engine/scanner.h"
#include "playlist/playlist_ops.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/process.h"

namespace brisk {
namespace {

using test::EngineTest;
using test::processRunning;
using test::waitFor;

const std::string kClip = "/nonexistent/clip.avi";

TEST_F(EngineTest, SilentEngineIsKilledInsteadOfAskedToQuit) {
    startPlayer(Engine::Fake, "silent");
    setPlaylist({kClip});
    playIndex(*ctx, 0);
    ASSERT_TRUE(ctx->playbackEngine->running());
    stopPlayback(*ctx);
    ASSERT_TRUE(waitIdle());
    EXPECT_FALSE(ctx->playback.playing);
    EXPECT_EQ(windows.form1->lblProgress->text(), "00:00:00/00:00:00");
}

TEST_F(EngineTest, CrashMidPlayEndsTheItemAndTheNextStarts) {
    startPlayer(Engine::Fake, "crash");
    setPlaylist({kClip, kClip + "2"});
    windows.form1->RepeatMedia1->setChecked(false);
    playIndex(*ctx, 0);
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
    playIndex(*ctx, 0);
    ASSERT_TRUE(waitMediaBegan());
    // Timers and posted events still get their turn between chunks.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    ASSERT_TRUE(waitFor([&] { return ticks >= 20; }, 30000));
    EXPECT_GT(lines.size(), 100u);
    stopPlayback(*ctx);
    ASSERT_TRUE(waitIdle());
}

TEST_F(EngineTest, LineWithoutEndKeepsMemoryBounded) {
    startPlayer(Engine::Fake, "noeol");
    setPlaylist({kClip});
    playIndex(*ctx, 0);
    // Megabytes arrive without a line end; none of it becomes a line, and the window goes on.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    ASSERT_TRUE(waitFor([&] { return ticks >= 50; }, 30000));
    EXPECT_TRUE(lines.empty());
    stopPlayback(*ctx);
    ASSERT_TRUE(waitIdle());
}

TEST_F(EngineTest, OldInstanceEndingLateDoesNotDisturbTheNewOne) {
    startPlayer(Engine::Fake, "slowquit");
    setPlaylist({kClip});
    playIndex(*ctx, 0);
    ASSERT_TRUE(waitMediaBegan());
    ASSERT_TRUE(waitFor([&] { return ctx->playback.engineSpoke; }));
    pid_t old = ctx->playbackEngine->pid();
    int oldInstance = ctx->playbackEngine->instanceNumber();
    // A restart asks the old engine to quit and does not kill it; it ends 3 s later.
    restartAtPosition(*ctx);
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

// The aspect menu restarts the engine where it was. What the old engine says on its way out
// (here an answer to a position query already sent) neither ends the restart nor counts as
// the end of the item.
TEST_F(EngineTest, AspectRestartIsNotEndedByTheOldEnginesLastWords) {
    startPlayer(Engine::Fake, "answerquit");
    setPlaylist({kClip, kClip + "2"});
    windows.form1->RepeatMedia1->setChecked(false);
    playIndex(*ctx, 0);
    ASSERT_TRUE(waitMediaBegan());
    ASSERT_TRUE(waitFor([&] { return ctx->playback.engineSpoke; }));
    const int instance = ctx->playbackEngine->instanceNumber();
    windows.form1->Force1691->trigger();
    EXPECT_EQ(ctx->playbackEngine->instanceNumber(), instance + 1);
    // Had the old engine's answer ended the restart, its end could count as the item's end
    // and start the next item while the restart starts this one again.
    EXPECT_TRUE(ctx->playback.restarting);
    const auto& args = ctx->playCommandLine.args;
    const auto aspect = std::find(args.begin(), args.end(), "-aspect");
    ASSERT_NE(aspect, args.end());
    EXPECT_EQ(aspect[1], "16:9");
    // The new engine's first answer ends the restart; the same item plays on.
    ASSERT_TRUE(waitFor([&] { return !ctx->playback.restarting; }));
    EXPECT_EQ(ctx->playlist.current, 0);
    EXPECT_EQ(ctx->playbackEngine->instanceNumber(), instance + 1);
    EXPECT_TRUE(ctx->playbackEngine->running());
    EXPECT_EQ(windows.form1->windowTitle().toStdString(), "clip.avi - Brisk Player 2.0.0.1");
}

// A restarted engine that dies before its first answer ends the item; the next file still
// starts as usual (the player is not left waiting for a restart forever).
TEST_F(EngineTest, RestartedEngineThatDiesEarlyLeavesThePlayerUsable) {
    startPlayer(Engine::Fake, "normal");
    setPlaylist({kClip});
    windows.form1->RepeatMedia1->setChecked(false);
    playIndex(*ctx, 0);
    ASSERT_TRUE(waitMediaBegan());
    test::writeText(engineHome() + "fake-script", "crashearly");
    windows.form1->Force431->trigger();
    ASSERT_TRUE(waitIdle());
    EXPECT_FALSE(ctx->playback.restarting);
    EXPECT_FALSE(ctx->playback.playing);

    test::writeText(engineHome() + "fake-script", "normal");
    allowNextOpen();
    playIndex(*ctx, 0);
    ASSERT_TRUE(waitMediaBegan());
    EXPECT_EQ(windows.form1->windowTitle().toStdString(), "clip.avi - Brisk Player 2.0.0.1");
    EXPECT_TRUE(waitFor([&] { return windows.form1->lblProgress->text().startsWith("0:00:"); }));
}

TEST_F(EngineTest, PathReachesTheEngineByteForByte) {
    startPlayer(Engine::Fake, "normal");
    const std::string hostile = dir.path() + "-dash \"quoted\" new\nline \xff\xfe caf\xc3\xa9.avi";
    test::writeText(hostile, "not really a video");
    setPlaylist({hostile});
    playIndex(*ctx, 0);
    ASSERT_TRUE(waitMediaBegan());
    std::vector<std::string> args = fakeArguments();
    ASSERT_FALSE(args.empty());
    EXPECT_EQ(args.back(), hostile);
    EXPECT_EQ(args.front(), engineHome() + "zozedezuzev");
    stopPlayback(*ctx);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(fakeCommands().back(), "quit");
}

TEST_F(EngineTest, ShutdownLeavesNoEngineBehind) {
    startPlayer(Engine::Fake, "slowquit");
    setPlaylist({"/nonexistent/clip.avi"});
    playIndex(*ctx, 0);
    ASSERT_TRUE(waitMediaBegan());
    ASSERT_TRUE(waitFor([&] { return ctx->playback.engineSpoke; }));
    pid_t engine = ctx->playbackEngine->pid();
    // Asked to quit, this engine would take 3 s; shutdown does not wait for it.
    stopPlayer();
    ASSERT_TRUE(waitFor([&] { return ::kill(engine, 0) != 0; }, 30000));
    EXPECT_EQ(fakeCommands().back(), "quit");
}

// The engine replaced by a shell script that starts a process of its own, as a user's wrapper
// script would. The script writes the ids of what it started to "children" in its folder.
class WrappedEngineTest : public EngineTest {
protected:
    // The script starts a long sleep in the background, then runs `rest`.
    void wrapEngine(const std::string& rest) {
        namespace fs = std::filesystem;
        const std::string engine = engineHome() + "zozedezuzev";
        fs::remove(engine);
        fs::remove(engineHome() + "children");
        test::writeText(
            engine,
            "#!/bin/sh\nsleep 86400 &\necho $! >> \"$MPLAYER_HOME/children\"\n" + rest + "\n");
        fs::permissions(engine, fs::perms::owner_all);
    }

    std::vector<pid_t> children() const {
        std::vector<pid_t> out;
        for (const std::string& line : splitLines(test::readText(engineHome() + "children"))) {
            if (!line.empty()) {
                out.push_back(static_cast<pid_t>(std::stol(line)));
            }
        }
        return out;
    }

    bool childrenRunning(std::size_t count) const {
        std::vector<pid_t> pids = children();
        return pids.size() == count && std::all_of(pids.begin(), pids.end(), processRunning);
    }

    bool childrenGone() const {
        std::vector<pid_t> pids = children();
        return !pids.empty() && std::none_of(pids.begin(), pids.end(), processRunning);
    }

    void TearDown() override {
        EngineTest::TearDown();
        // Whatever the player failed to end must not outlive the test.
        for (pid_t child : children()) {
            if (processRunning(child)) {
                ::kill(child, SIGKILL);
            }
        }
    }

    // Ends the player and what it left running, and readies a fresh one for the next case.
    void nextCase() {
        TearDown();
        freshContext();
    }
};

constexpr const char* kRealEngine = "exec /usr/bin/mplayer \"$@\"";
// Says one line, so a stop asks it to quit, then never reads its input nor ends.
constexpr const char* kHungEngine = "echo ID_VIDEO_ID=0\nwait";

TEST_F(WrappedEngineTest, WhatTheEngineStartedEndsAtAStop) {
    const struct {
        const char* name;
        const char* rest;
    } cases[] = {{"engine that quits when asked", kRealEngine},
                 {"silent engine, killed at the stop", "wait"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startPlayer(Engine::Real);
        wrapEngine(c.rest);
        setPlaylist({test::mediaFixtures().video});
        playIndex(*ctx, 0);
        ASSERT_TRUE(waitFor([&] { return childrenRunning(1); }, 30000));
        ASSERT_TRUE(ctx->playbackEngine->running());
        stopPlayback(*ctx);
        ASSERT_TRUE(waitIdle());
        EXPECT_TRUE(waitFor([&] { return childrenGone(); }, 30000));
        nextCase();
    }
}

TEST_F(WrappedEngineTest, WhatTheScanEngineStartedEndsAtTheScanBound) {
    startPlayer(Engine::Real);
    wrapEngine(kHungEngine);
    ctx->scanner.boundMs = 1500;
    playlistAdd(*ctx, test::mediaFixtures().video);
    ASSERT_TRUE(waitFor([&] { return childrenRunning(1); }, 30000));
    ASSERT_TRUE(waitFor([&] { return !ctx->scanner.busy; }, 60000));
    EXPECT_TRUE(waitFor([&] { return childrenGone(); }, 30000));
}

TEST_F(WrappedEngineTest, ShutdownEndsHungEnginesAndWhatTheyStarted) {
    startPlayer(Engine::Real);
    wrapEngine(kHungEngine);
    playlistAdd(*ctx, "/nonexistent/clip.avi");  // the scan hangs too
    playIndex(*ctx, 0);
    ASSERT_TRUE(waitFor([&] { return ctx->playback.engineSpoke && childrenRunning(2); }, 30000));
    ASSERT_TRUE(ctx->scanner.engine->running());
    const pid_t engines[] = {ctx->playbackEngine->pid(), ctx->scanner.engine->pid()};
    stopPlayer();
    EXPECT_TRUE(waitFor([&] { return childrenGone(); }, 30000));
    for (pid_t engine : engines) {
        EXPECT_FALSE(processRunning(engine));
    }
}

TEST(EngineInstanceShutdown, EndsTheReaderOfAPipeHeldOutsideTheEngineGroup) {
    test::TempFolder dir;
    const std::string escapedFile = dir.path() + "escaped";
    MainThreadGate gate;
    std::vector<std::string> lines;
    {
        EngineInstance engine(gate);
        engine.setSinks([&](const std::string& line) { lines.push_back(line); }, [](int) {});
        // A process in a session of its own keeps the output pipe open; the engine never ends.
        ASSERT_TRUE(engine.start(
            {"/bin/sh", "-c", "setsid sleep 86400 & echo $! > \"$0\"; echo up; exec sleep 86401",
             escapedFile},
            dir.path(), {}));
        ASSERT_TRUE(waitFor([&] { return !lines.empty(); }));
        const pid_t pid = engine.pid();
        EXPECT_TRUE(engine.shutdown(0)) << "a thread of the engine is left";
        EXPECT_FALSE(processRunning(pid));
    }
    // It left the group on purpose: not the player's to end.
    ::kill(static_cast<pid_t>(std::stol(test::readText(escapedFile))), SIGKILL);
}

// The threads of the current process, this test's own included.
std::size_t threadCount() {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                      std::filesystem::directory_iterator{}));
}

// A context that ends while one of its engines cannot be ended (the process left the engine's
// group, so the group kill misses it): shutdown gives up on the engine's threads and they
// outlive the context. When the process ends at last, they still hand its end over, and must
// find the gate closed rather than gone.
TEST(EngineInstanceShutdown, ThreadsLeftBehindOutliveTheContextSafely) {
    test::TempFolder dir;
    test::writeText(dir.path() + "fake-script", "ungrouped");
    const std::size_t threadsBefore = threadCount();
    auto ctx = std::make_unique<AppContext>();
    ctx->scanner.engine = std::make_unique<EngineInstance>(ctx->gate);
    ASSERT_TRUE(ctx->scanner.engine->start({BRISK_BUILD_DIR "/brisk-fake-engine"}, dir.path(),
                                           {{"MPLAYER_HOME", dir.path()}}));
    const pid_t pid = ctx->scanner.engine->pid();
    ASSERT_TRUE(waitFor([&] { return test::exists(dir.path() + "fake-ungrouped"); }));
    ctx.reset();
    EXPECT_TRUE(processRunning(pid)) << "the group kill was expected to miss it";
    ::kill(pid, SIGKILL);
    EXPECT_TRUE(waitFor([&] { return threadCount() == threadsBefore; }, 30000))
        << "a thread of the engine is left";
}

// A drop that arrives while an open waits for the old engine's end is handled after that open,
// not inside it: the open starts its file with the playlist as it was, then the drop adds its
// file and plays it, and one engine is left.
TEST_F(EngineTest, DropDuringAnOpenIsHandledAfterIt) {
    startPlayer(Engine::Fake, "normal");
    windows.form1->ClearPlaylistonfileOpen1->setChecked(false);
    const std::string a = dir.path() + "a.avi", b = dir.path() + "b.avi", c = dir.path() + "c.avi";
    setPlaylist({a, b});
    playIndex(*ctx, 0);
    ASSERT_TRUE(waitMediaBegan());
    const pid_t first = ctx->playbackEngine->pid();

    // A drop as the window system delivers it: the drag enters, then the files are dropped.
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(QString::fromStdString(c))});
    const QPointF at(10, 10);
    QCoreApplication::postEvent(
        windows.form1, new QDragEnterEvent(at.toPoint(), Qt::CopyAction, &dropped, Qt::LeftButton,
                                           Qt::NoModifier));
    QCoreApplication::postEvent(windows.form1, new QDropEvent(at, Qt::CopyAction, &dropped,
                                                              Qt::LeftButton, Qt::NoModifier));
    allowNextOpen();
    playIndex(*ctx, 1);  // waits for the end of the first engine
    EXPECT_EQ(ctx->playlist.entries.size(), 2u) << "the drop was handled inside the open";
    EXPECT_EQ(ctx->playlist.current, 1);
    ASSERT_TRUE(ctx->playbackEngine->running());
    EXPECT_EQ(ctx->playCommandLine.args.back(), b);
    const pid_t second = ctx->playbackEngine->pid();

    allowNextOpen();
    ASSERT_TRUE(
        waitFor([&] { return ctx->playlist.current == 2 && ctx->playback.mediaBegan; }, 30000));
    EXPECT_EQ(ctx->playlist.entries.size(), 3u);
    EXPECT_EQ(ctx->playCommandLine.args.back(), c);
    EXPECT_TRUE(waitFor([&] { return !processRunning(first) && !processRunning(second); }, 30000));
}

// An engine that reads nothing for a while: commands go in until its input is full, and the
// first that does not fit is refused and not counted as sent. Once it reads, it gets exactly the
// commands that went in, each whole. A command too long to go in at once is always refused.
TEST(EngineInstanceInput, FullInputRefusesWholeCommands) {
    test::TempFolder dir;
    test::writeText(dir.path() + "fake-script", "deaf");
    MainThreadGate gate;
    EngineInstance engine(gate);
    bool ended = false;
    engine.setSinks([](const std::string&) {}, [&](int) { ended = true; });
    ASSERT_TRUE(engine.start({BRISK_BUILD_DIR "/brisk-fake-engine"}, dir.path(),
                             {{"MPLAYER_HOME", dir.path()}}));

    // Each command as its number and length, so a mismatch reads well.
    const auto summary = [](const std::vector<std::string>& commands) {
        std::vector<std::string> out;
        for (const std::string& c : commands) {
            out.push_back(c.substr(0, c.find(' ', 14)) + " (" + std::to_string(c.size()) + ")");
        }
        return out;
    };
    std::vector<std::string> accepted;
    std::size_t refusedLong = 0;
    // Commands of several lengths, every third too long to go in at once, until one meets the
    // full input: a pipe with room for part of a long one would take that part alone.
    for (int i = 0;; ++i) {
        ASSERT_LT(i, 100000) << "the input never filled up";
        const bool isLong = i % 3 == 2;
        const std::string command = "osd_show_text " + std::to_string(i) + " " +
                                    std::string(isLong ? 9000 : 700 + i % 3 * 900, 'x');
        if (engine.send(command)) {
            EXPECT_FALSE(isLong);
            accepted.push_back(command);
        } else if (isLong) {
            ++refusedLong;
        } else {
            break;  // full
        }
    }
    EXPECT_GT(refusedLong, 0u);
    EXPECT_EQ(summary(engine.sentCommands()), summary(accepted));

    // What the engine read, once it has recorded at least that many whole lines.
    const auto received = [&](std::size_t count) {
        const std::string text = test::readText(dir.path() + "fake-commands");
        std::vector<std::string> lines = splitLines(text);
        return text.ends_with('\n') && lines.size() >= count ? lines : std::vector<std::string>{};
    };
    test::writeText(dir.path() + "fake-listen", "");
    ASSERT_TRUE(waitFor([&] { return !received(accepted.size()).empty(); }, 30000));
    EXPECT_EQ(summary(received(accepted.size())), summary(accepted));
    EXPECT_TRUE(engine.send("quit"));
    ASSERT_TRUE(waitFor([&] { return ended; }, 30000));
    const std::vector<std::string> all = received(accepted.size() + 1);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back(), "quit");
}

}  // namespace
}  // namespace brisk
