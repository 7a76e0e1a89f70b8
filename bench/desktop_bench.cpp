// Measures the desktop's media controls: the time from a PlayPause call on the session bus to
// the engine's answer that it is paused, against the player pausing it directly, each followed
// by the same question to the engine. Runs on a session bus (scripts wrap it in
// dbus-run-session).
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/desktop_hooks.h"
#include "bench/bench_player.h"
#include "bench/bench_support.h"
#include "desktop/desktop_bus.h"
#include "engine/engine_instance.h"
#include "engine/playback.h"
#include "platform/process.h"

namespace fs = std::filesystem;

namespace {

using brisk::bench::Clock;
using brisk::bench::median;
using brisk::bench::msSince;
using brisk::bench::Player;
using brisk::bench::pollUntil;

// Each round takes one direct pause and one pause over the bus, so both medians come from the same
// number of samples, fifteen each.
constexpr int kRounds = 15;
// Upper bound in milliseconds on each wait, both for the player's paused state and for an engine
// answer. Reaching it fails the round and ends the run.
constexpr int kAnswerBoundMs = 10000;

// The clip beside a copy of the program.
struct Workspace : brisk::bench::BenchFolder {
    // The BenchFolder base is built before this member initialiser runs, so root is already set
    // and the clip lands inside the bench folder.
    std::string clip = root + "clip.avi";

    Workspace() : BenchFolder("desktop bench") {}
    // Two minutes of test picture and tone keep the clip playing through every round of pausing
    // and resuming. Returns false when the encoder fails.
    bool makeClip() const {
        return brisk::bench::ffmpeg(
            "-f lavfi -i testsrc=size=320x240:rate=25:duration=120 -f lavfi -i "
            "sine=frequency=440:duration=120 -c:v mpeg4 -c:a libmp3lame -shortest",
            clip);
    }
};

// The engine's lines, kept for the answers the rounds wait for.
struct Lines {
    std::vector<std::string> seen;
    // Polls until this exact line has arrived. It then forgets every line seen, whether found or
    // not, so a later wait cannot match an answer left over from an earlier question.
    bool waitFor(const std::string& line) {
        const bool found =
            pollUntil([&] { return std::find(seen.begin(), seen.end(), line) != seen.end(); },
                      kAnswerBoundMs);
        seen.clear();
        return found;
    }
};

// One pause: `pause` makes it happen; then the engine is asked and its answer awaited.
bool timedPause(Player& player, Lines& lines, const std::function<void()>& pause, double& ms) {
    brisk::AppContext& ctx = *player.ctx;
    // Drops lines that arrived before the pause, so only the answer to this round's question can
    // satisfy the wait below.
    lines.seen.clear();
    const auto start = Clock::now();
    pause();
    // The player's own state must flip first. Only then is the engine asked, so the question never
    // goes out before the pause has reached the player.
    if (!pollUntil([&] { return ctx.playback.paused; }, kAnswerBoundMs)) {
        return false;
    }
    // The answer arrives as an ANS_pause line on the engine's output. The sink set in main appends
    // it to lines.seen.
    ctx.playbackEngine->send("pausing_keep_force get_property pause");
    if (!lines.waitFor("ANS_pause=yes")) {
        return false;
    }
    // The clock stops only on the engine's confirmation, so the time covers the control path plus
    // the engine's round trip.
    ms = msSince(start);
    // Resuming is outside the timed span. Waiting for ANS_pause=no makes the next round start from
    // playback rather than from a pause still in flight.
    brisk::pauseToggle(ctx);  // plays on for the next round
    ctx.playbackEngine->send("get_property pause");
    return lines.waitFor("ANS_pause=no");
}

}  // namespace

int main(int argc, char** argv) {
    brisk::ignoreBrokenPipes();
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // Exit code 2 marks an environment the bench cannot run in. Code 1 marks a failed measurement.
    if (!brisk::bench::onXcbDisplay()) {
        return 2;
    }
    if (!QDBusConnection::sessionBus().isConnected()) {
        std::fprintf(stderr, "needs a session bus: run it under dbus-run-session\n");
        return 2;
    }
    const std::unique_ptr<Workspace> workspace = brisk::bench::makeWorkspace<Workspace>();
    if (!workspace || !workspace->makeClip()) {
        std::fprintf(stderr, "ffmpeg could not generate the clip\n");
        return 1;
    }
    Player player;
    if (!player.start(workspace->program.folder())) {
        return 1;
    }
    brisk::AppContext& ctx = *player.ctx;
    Lines lines;
    // Every engine line is recorded for the waits and also passed to the player's own handling,
    // which keeps the paused state that timedPause polls up to date.
    ctx.playbackEngine->setSinks(
        [&](const std::string& line) {
            lines.seen.push_back(line);
            brisk::onPlaybackLine(ctx, line);
        },
        [&](int) { brisk::onPlaybackExit(ctx); });
    // Publishes the media controls on the session bus. The separately named client connection
    // below sends the PlayPause calls, so each call travels through the bus daemon.
    brisk::DesktopBus desktop(ctx, brisk::desktopHooks(ctx, player.windows),
                              QDBusConnection::sessionBus());
    QDBusConnection client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "client");
    player.setPlaylist(workspace->clip);
    // Rounds run only if the controls were registered on the bus and the clip opened.
    bool ok = desktop.mediaControls().registered() && player.open().has_value();

    std::vector<double> direct, overBus;
    for (int i = 0; ok && i < kRounds; ++i) {
        double ms = 0;
        // Calling pauseToggle directly gives the floor that the bus result is compared with.
        ok = timedPause(
            player, lines, [&] { brisk::pauseToggle(ctx); }, ms);
        direct.push_back(ms);
        // The bus pause is skipped once the direct one has failed. Times pushed in a failed round
        // are never reported, because the run then returns 1 before the medians.
        ok = ok && timedPause(
                       player, lines,
                       [&] {
                           // The call is sent without waiting for a reply. Completion is detected
                           // by the poll on the player's paused state.
                           client.send(QDBusMessage::createMethodCall(
                               brisk::kMediaControlsBusName, brisk::kMediaControlsPath,
                               "org.mpris.MediaPlayer2.Player", "PlayPause"));
                       },
                       ms);
        overBus.push_back(ms);
    }
    // The player is stopped and shut down before the verdict, so this happens on failure too.
    player.stop();
    player.shutdown();
    if (!ok) {
        std::fprintf(stderr, "a pause was not answered\n");
        return 1;
    }
    const double floor = median(direct);
    const double bus = median(overBus);
    std::printf("pause answered, direct (floor): %.2f ms\n", floor);
    std::printf("pause answered, PlayPause over the session bus: %.2f ms\n", bus);
    // For example, a 2.0 ms floor and 3.0 ms over the bus print 1.50.
    std::printf("ratio: %.2f\n", bus / floor);
    return 0;
}
