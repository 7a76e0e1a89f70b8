// Measures the player's cost around the engine: the time to open a video against the bare engine
// started with the same arguments, and the player's own CPU time while a video and an audio file
// play against the engine's CPU time over the same window.
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_setup.h"
#include "app/startup.h"
#include "app/tform1.h"
#include "bench/bench_player.h"
#include "bench/bench_support.h"
#include "context/context.h"
#include "engine/line_splitter.h"
#include "engine/playback.h"
#include "platform/process.h"
#include "platform/system.h"
#include "playlist/playlist_ops.h"

namespace fs = std::filesystem;

namespace {

using brisk::AppContext;
using brisk::Windows;
using brisk::bench::bareEngineFirstVideo;
using brisk::bench::childCpuSeconds;
using brisk::bench::Clock;
using brisk::bench::kOpenBoundMs;
using brisk::bench::median;
using brisk::bench::msSince;
using brisk::bench::msText;
using brisk::bench::Player;
using brisk::bench::pollUntil;

// Number of open rounds used when none is given on the command line.
constexpr int kDefaultRounds = 7;
// Media length in seconds, longer than the 30 s CPU window, so playback is still under way when
// the window closes.
constexpr int kMediaSeconds = 35;
// Length of each CPU sampling window. It is printed in whole seconds as 30.
constexpr int kCpuWindowMs = 30000;

using brisk::bench::ffmpeg;

// The media beside a copy of the program.
struct Workspace : brisk::bench::BenchFolder {
    // The BenchFolder base sets root before these initialisers run, so both files land inside the
    // bench folder.
    std::string video = root + "clip.avi";
    std::string audio = root + "tone.mp3";

    Workspace() : BenchFolder("engine bench") {}

    // Makes a video with sound and a bare audio file of equal length. The && means the audio file
    // is not attempted when the video fails.
    bool makeMedia() const {
        const std::string seconds = std::to_string(kMediaSeconds);
        return ffmpeg("-f lavfi -i testsrc=size=320x240:rate=25:duration=" + seconds +
                          " -f lavfi -i sine=frequency=440:duration=" + seconds +
                          " -c:v mpeg4 -q:v 6 -c:a libmp3lame -shortest",
                      video) &&
               ffmpeg("-f lavfi -i sine=frequency=440:duration=" + seconds + " -c:a libmp3lame",
                      audio);
    }
};

// User plus system CPU time of this process alone, in seconds. For example, 1 s 250000 µs of user
// time and 0 s 500000 µs of system time give 1.75. RUSAGE_SELF leaves out children, so the engine
// is counted separately.
double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Each round opens the video in the player, stops it, then starts the bare engine with the
// arguments the player last used. A round missing either time is printed but left out of the
// medians, and it makes the result false.
bool runOpenRounds(Player& player, const Workspace& ws, int rounds) {
    player.setPlaylist(ws.video);
    std::vector<double> playerMs, floorMs;
    bool failed = false;
    for (int round = 1; round <= rounds; ++round) {
        std::optional<double> p = player.open();
        // The player's engine has to be gone before the bare one starts, so the two never compete.
        // A failed stop ends the rounds at once.
        if (!player.stop()) {
            std::fprintf(stderr, "the engine did not stop\n");
            return false;
        }
        std::optional<double> f;
        // With no recorded arguments there is nothing to replay, so the floor stays empty for that
        // round.
        if (!player.ctx->playCommandLine.args.empty()) {
            f = bareEngineFirstVideo(player.ctx->playCommandLine.args, ws.program.folder(),
                                     ws.program.engineHome(), kOpenBoundMs);
        }
        std::printf("open round %d: player %s (%.1f ms in the open call), bare engine %s\n", round,
                    msText(p).c_str(), player.lastCallMs, msText(f).c_str());
        std::fflush(stdout);
        if (p) {
            playerMs.push_back(*p);
        }
        if (f) {
            floorMs.push_back(*f);
        }
        failed = failed || !p || !f;
    }
    // Medians need at least one sample on each side. With some samples present, the medians are
    // printed even though other rounds failed.
    if (playerMs.empty() || floorMs.empty()) {
        std::printf("open: no successful rounds to compare\n");
        return false;
    }
    double pm = median(playerMs), fm = median(floorMs);
    std::printf("open: player median %.1f ms, bare engine median %.1f ms, ratio %.2f\n", pm, fm,
                fm > 0 ? pm / fm : 0);
    std::fflush(stdout);
    return !failed;
}

bool runCpu(Player& player, const std::string& media, const char* label) {
    player.setPlaylist(media);
    if (!player.open()) {
        return false;
    }
    // The engine's pid and instance number are taken before the window, so a restart during the
    // window is noticed afterwards.
    auto& engine = *player.ctx->playbackEngine;
    pid_t pid = engine.pid();
    int instance = engine.instanceNumber();
    double player0 = processCpuSeconds();
    // The engine's CPU time is read from outside the process. An empty result, at either end,
    // fails the measurement.
    std::optional<double> engine0 = childCpuSeconds(pid);

    // Runs the Qt event loop for the window instead of sleeping. The player keeps doing its normal
    // work during the window, and that work is what its CPU time counts.
    QEventLoop loop;
    QTimer::singleShot(kCpuWindowMs, &loop, &QEventLoop::quit);
    loop.exec();

    double player1 = processCpuSeconds();
    std::optional<double> engine1 = childCpuSeconds(pid);
    // The same running engine, with the same pid and instance number, shows both readings belong
    // to one process.
    bool same = engine.running() && engine.instanceNumber() == instance && engine.pid() == pid;
    // Stopped before the verdict, so the engine does not play on into the next measurement.
    bool stopped = player.stop();
    if (!engine0 || !engine1 || !same) {
        std::printf("cpu %s %d s: FAILED, the engine did not play through the window\n", label,
                    kCpuWindowMs / 1000);
        return false;
    }
    // Overhead is the player's time as a percentage of the engine's. For example, 0.30 s against
    // 6.00 s prints 5.0 %.
    double p = player1 - player0, e = *engine1 - *engine0;
    std::printf("cpu %s %d s: player %.2f s, engine %.2f s, overhead %.1f %%\n", label,
                kCpuWindowMs / 1000, p, e, e > 0 ? 100.0 * p / e : 0);
    std::fflush(stdout);
    // The printed figures stand even when the stop failed. The failed stop still makes the result
    // false.
    return stopped;
}

}  // namespace

// Scanner throughput: 20 files added to the playlist and scanned in the background, against
// a loop of the bare engine identifying the same files with "-identify -frames 0".
bool runScan(Player& player, const Workspace& ws) {
    // Even indices give a 3-second video (.avi) and odd ones a 3-second tone (.mp3), ten of each.
    constexpr int kFiles = 20;
    std::vector<std::string> files;
    for (int i = 0; i < kFiles; ++i) {
        std::string out = ws.root + "scan" + std::to_string(i) + (i % 2 ? ".mp3" : ".avi");
        std::string args = i % 2 ? "-f lavfi -i sine=frequency=330:duration=3 -c:a libmp3lame"
                                 : "-f lavfi -i testsrc=size=160x120:rate=25:duration=3 -c:v "
                                   "mpeg4 -q:v 8";
        if (!ffmpeg(args, out)) {
            std::fprintf(stderr, "ffmpeg could not generate the scan media\n");
            return false;
        }
        files.push_back(out);
    }
    AppContext& ctx = *player.ctx;
    // The playlist is cleared first, so the fill count below covers only these files.
    brisk::playlistClear(ctx);
    auto start = Clock::now();
    for (const auto& f : files) {
        brisk::playlistAdd(ctx, f);
    }
    // Scanning counts as done once the scanner is idle and its queue is empty. The bound is twenty
    // times the open bound, one per file.
    bool done = pollUntil([&] { return !ctx.scanner.busy && ctx.scanner.queue.empty(); },
                          20 * kOpenBoundMs);
    double playerMs = msSince(start);
    // An entry counts as filled once the scan has recorded its demuxer. Success needs all twenty
    // filled.
    int filled = 0;
    for (const auto& e : ctx.playlist.entries) {
        filled += e.demuxer.empty() ? 0 : 1;
    }

    start = Clock::now();
    for (const auto& f : files) {
        // Each identify runs from the program folder with the copy's engine home. The single
        // quotes keep paths that contain spaces as one argument.
        std::string cmd =
            "cd '" + ws.program.folder() + "' && MPLAYER_HOME='" + ws.program.engineHome() +
            "' /usr/bin/mplayer -identify -frames 0 -vo null -ao null '" + f + "' >/dev/null 2>&1";
        // A failing file is reported but still counted in the loop time, and it does not fail the
        // run.
        if (std::system(cmd.c_str()) != 0) {
            std::fprintf(stderr, "the bare engine failed on %s\n", f.c_str());
        }
    }
    double floorMs = msSince(start);
    // Rate in files per second: 20 files in 4000 ms give 5.0.
    double playerRate = kFiles / (playerMs / 1000.0);
    double floorRate = kFiles / (floorMs / 1000.0);
    std::printf(
        "scan %d files: player %.1f files/s (%d filled), bare engine loop %.1f files/s, "
        "ratio %.2f\n",
        kFiles, playerRate, filled, floorRate, floorRate > 0 ? playerRate / floorRate : 0);
    return done && filled == kFiles;
}

int main(int argc, char** argv) {
    if (argc > 1 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help")) {
        std::printf("usage: %s [rounds]\n", argv[0]);
        return 0;
    }
    // atoi yields 0 for text that is not a number. The check below rejects that, along with
    // negatives.
    int rounds = argc > 1 ? std::atoi(argv[1]) : kDefaultRounds;
    if (rounds < 1) {
        std::fprintf(stderr, "the round count must be at least 1\n");
        return 2;
    }
    brisk::ignoreBrokenPipes();
    // As the program does: only the windows that need it are native.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // Without an X display the bench cannot run, so it exits with the environment code 2.
    if (!brisk::bench::onXcbDisplay()) {
        return 2;
    }

    const std::unique_ptr<Workspace> workspace = brisk::bench::makeWorkspace<Workspace>();
    if (!workspace) {
        return 1;
    }
    Workspace& ws = *workspace;
    if (!ws.makeMedia()) {
        std::fprintf(stderr, "ffmpeg could not generate the media\n");
        return 1;
    }

    Player player;
    if (!player.start(ws.program.folder())) {
        return 1;
    }
    // Every stage runs even when an earlier one failed. Putting ok after && means the call itself
    // is never short-circuited away.
    bool ok = runOpenRounds(player, ws, rounds);
    ok = runCpu(player, ws.video, "video") && ok;
    ok = runCpu(player, ws.audio, "audio") && ok;
    ok = runScan(player, ws) && ok;
    // Shutdown runs regardless of the results, before the exit code is chosen.
    player.shutdown();
    return ok ? 0 : 1;
}
