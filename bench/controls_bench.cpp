// Measures what the colour controls and snapshots cost: the engine's CPU time on a 1280x720 clip
// with the colour filters in its chain against the same command line without them, and the time
// from pressing Capture to the file in the save folder against the bare engine's own time to
// write its shot after the command.
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/dispatcher.h"
#include "bench/bench_player.h"
#include "bench/bench_support.h"
#include "engine/line_splitter.h"
#include "platform/process.h"
#include "platform/system.h"
#include "prefs/tform2.h"
#include "video/snapshot_files.h"
#include "video/tform3.h"

namespace fs = std::filesystem;

namespace {

using brisk::bench::childCpuSeconds;
using brisk::bench::Clock;
using brisk::bench::kOpenBoundMs;
using brisk::bench::median;
using brisk::bench::msSince;
using brisk::bench::Player;
using brisk::bench::pollUntil;

// Each round makes three CPU runs of kCpuWindowMs each after the first picture, so five rounds
// measure for at least 150 s.
constexpr int kCpuRounds = 5;
constexpr int kCpuWindowMs = 10000;
constexpr int kCaptureRounds = 5;
// Replaces the player's -vf value in the floor run, keeping scaling and the screenshot filter but
// no colour filter.
constexpr const char* kWithoutColourFilters = "scale,screenshot";

// The clip beside a copy of the program.
struct Workspace : brisk::bench::BenchFolder {
    // The base is built first, so root, which ends with '/', is already set here.
    std::string clip = root + "clip 720p.avi";

    Workspace() : BenchFolder("controls bench") {}
    bool makeClip() const {
        // A 60 s 1280x720 test pattern at 25 fps with a 440 Hz tone, long enough for the 10 s
        // window plus start-up; -shortest ends the file with the shorter stream.
        return brisk::bench::ffmpeg(
            "-f lavfi -i testsrc=size=1280x720:rate=25:duration=60 -f lavfi -i "
            "sine=frequency=440:duration=60 -c:v mpeg4 -q:v 4 -c:a libmp3lame -shortest",
            clip);
    }
};

// The bare engine on the player's arguments, in its own window, its output drained.
class BareEngine {
public:
    // A failed spawn is only reported; the pid stays at 0 or below, and waitForVideo then answers
    // false.
    BareEngine(const std::vector<std::string>& args, const Workspace& ws) {
        p_ = brisk::spawnWithPipes(args, ws.program.folder(),
                                   {{"MPLAYER_HOME", ws.program.engineHome()}});
        if (p_.pid <= 0) {
            std::fprintf(stderr, "cannot start the engine: %s\n", p_.error.c_str());
        }
    }
    // SIGKILL, then a wait and a reap, so no zombie outlives the object; the descriptors are
    // closed whether or not the spawn worked.
    ~BareEngine() {
        if (p_.pid > 0) {
            ::kill(p_.pid, SIGKILL);
            brisk::waitUntilEnded(p_.pid);
            brisk::reap(p_.pid);
        }
        brisk::closeDescriptor(p_.inputWrite);
        brisk::closeDescriptor(p_.outputRead);
    }
    BareEngine(const BareEngine&) = delete;
    BareEngine& operator=(const BareEngine&) = delete;

    pid_t pid() const { return p_.pid; }

    // Reads its output until the condition holds; false at the bound or its end.
    bool drainUntil(const std::function<bool()>& condition, int boundMs) {
        const auto start = Clock::now();
        char buffer[4096];
        pollfd pfd{p_.outputRead, POLLIN, 0};
        // The condition is checked before each read, so one that already holds returns at once
        // without reading.
        while (!condition()) {
            if (msSince(start) > boundMs) {
                return false;
            }
            // A 1 ms poll keeps time-based conditions accurate and keeps the pipe emptied, so the
            // engine never stalls on a full pipe.
            if (::poll(&pfd, 1, 1) <= 0) {
                continue;
            }
            const long n = brisk::readSome(p_.outputRead, buffer, sizeof buffer);
            if (n <= 0) {
                // At the end of the output the answer is whatever the condition says now.
                return condition();
            }
            splitter_.feed(std::string_view(buffer, static_cast<std::size_t>(n)),
                           [&](const std::string& line) {
                               // The flag stays set across later reads once any line has begun
                               // with "VO: [".
                               videoShown_ = videoShown_ || line.rfind("VO: [", 0) == 0;
                           });
        }
        return true;
    }

    bool waitForVideo() {
        // Without a pid there is nothing to read, so it answers false at once.
        return p_.pid > 0 && drainUntil([&] { return videoShown_; }, kOpenBoundMs);
    }

    bool send(const std::string& command) {
        // The engine reads one command per line.
        return brisk::writeWithoutBlocking(p_.inputWrite, command + "\n");
    }

private:
    brisk::SpawnedProcess p_;
    brisk::LineSplitter splitter_;
    bool videoShown_ = false;
};

// The player's arguments with the video filter chain replaced and without the panel's window.
std::vector<std::string> engineArguments(const std::vector<std::string>& player,
                                         const char* filters) {
    std::vector<std::string> args;
    for (std::size_t i = 0; i < player.size(); ++i) {
        // -wid and its value are dropped, so the engine opens its own window instead of the
        // panel's.
        if (player[i] == "-wid" && i + 1 < player.size()) {
            ++i;
            continue;
        }
        args.push_back(player[i]);
        // The value after -vf is swapped for the filters; null keeps the player's chain. {"-vf",
        // X, "-wid", "42", "f"} with filters F becomes {"-vf", F, "f"}.
        if (filters && player[i] == "-vf" && i + 1 < player.size()) {
            args.push_back(filters);
            ++i;
        }
    }
    return args;
}

// The engine's CPU seconds over the window, from its first picture on, after the commands.
std::optional<double> engineCpu(const std::vector<std::string>& args, const Workspace& ws,
                                const std::vector<std::string>& commands) {
    BareEngine engine(args, ws);
    if (!engine.waitForVideo()) {
        return std::nullopt;
    }
    for (const std::string& command : commands) {
        engine.send(command);
    }
    // Sampled after the commands are sent, so the window measures the steady cost of the settings.
    const std::optional<double> before = childCpuSeconds(engine.pid());
    const auto start = Clock::now();
    // The bound is one second past the window, so the time condition ends the drain in the normal
    // case.
    engine.drainUntil([&] { return msSince(start) >= kCpuWindowMs; }, kCpuWindowMs + 1000);
    const std::optional<double> after = childCpuSeconds(engine.pid());
    if (!before || !after) {
        return std::nullopt;
    }
    // CPU seconds over about 10 s of wall time: 4.2 - 1.0 = 3.2 s is about a third of one core.
    return *after - *before;
}

// Without the colour filters (the floor), with them at neutral, and with every colour moved.
bool runColourFilterCpu(const std::vector<std::string>& playerArgs, const Workspace& ws) {
    const std::vector<std::string> moved{"hue +50", "saturation +20", "contrast +20",
                                         "brightness +20"};
    std::vector<double> floor, neutral, active;
    for (int round = 1; round <= kCpuRounds; ++round) {
        // Each run is a fresh engine, so the three cases start from the same state.
        const std::optional<double> f =
            engineCpu(engineArguments(playerArgs, kWithoutColourFilters), ws, {});
        const std::optional<double> n = engineCpu(engineArguments(playerArgs, nullptr), ws, {});
        const std::optional<double> a = engineCpu(engineArguments(playerArgs, nullptr), ws, moved);
        if (!f || !n || !a) {
            std::printf("colour filters round %d: FAILED\n", round);
            return false;
        }
        std::printf(
            "colour filters round %d (%d s): engine %.2f s without, %.2f s neutral, %.2f s "
            "moved\n",
            round, kCpuWindowMs / 1000, *f, *n, *a);
        std::fflush(stdout);
        floor.push_back(*f);
        neutral.push_back(*n);
        active.push_back(*a);
    }
    // Ratios are taken against the floor and are 0 when the floor is 0: 2.0 s without and 2.2 s at
    // neutral give 1.100.
    const double f = median(floor), n = median(neutral), a = median(active);
    std::printf(
        "colour filters: engine CPU median %.2f s without them, %.2f s at neutral (ratio %.3f), "
        "%.2f s with the colours moved (ratio %.3f)\n",
        f, n, f > 0 ? n / f : 0, a, f > 0 ? a / f : 0);
    std::fflush(stdout);
    return true;
}

// Capture pressed in the options window until the snapshot is in the save folder.
bool runPlayerCapture(Player& player, const Workspace& ws, std::vector<double>& times) {
    const std::string folder = ws.root + "shots/";
    fs::create_directories(folder);
    brisk::Windows& w = player.windows;
    w.form2->SaveFolder->setText(QString::fromStdString(folder));
    w.form3->CheckBox->setChecked(false);
    for (int round = 1; round <= kCaptureRounds; ++round) {
        // The same command the snapshot options button sends opens the window afresh in each
        // round.
        brisk::dispatchCommand(*player.ctx, w, brisk::Command::SnapshotOptions);
        if (!pollUntil([&] { return w.form3->isVisible(); }, kOpenBoundMs)) {
            std::printf("capture round %d: the options window did not open\n", round);
            return false;
        }
        // The file count is compared, so the test does not need to know the snapshot's file name.
        const std::size_t before = brisk::listFolderFiles(folder).size();
        const auto start = Clock::now();
        w.form3->Button3->click();
        const bool saved =
            pollUntil([&] { return brisk::listFolderFiles(folder).size() > before; }, kOpenBoundMs);
        const double ms = msSince(start);
        // The timer must also stop before the next round; that wait is outside the measured time.
        if (!saved || !pollUntil([&] { return !player.ctx->snapshotTimerRunning; }, kOpenBoundMs)) {
            std::printf("capture round %d: FAILED\n", round);
            return false;
        }
        times.push_back(ms);
    }
    return true;
}

// The "screenshot" command to the bare engine until its file is in its folder.
bool runEngineShots(const std::vector<std::string>& playerArgs, const Workspace& ws,
                    std::vector<double>& times) {
    // The player's own filter chain, without -wid.
    BareEngine engine(engineArguments(playerArgs, nullptr), ws);
    if (!engine.waitForVideo()) {
        return false;
    }
    const auto settle = Clock::now();
    // One second of draining lets playback settle before the first shot.
    engine.drainUntil([&] { return msSince(settle) >= 1000; }, 2000);
    for (int n = 1; n <= kCaptureRounds; ++n) {
        // The engine writes numbered shots into its working folder, the program folder; removing
        // each one afterwards keeps that folder tidy between rounds.
        const std::string shot = ws.program.folder() + brisk::engineShotName(n);
        const auto start = Clock::now();
        if (!engine.send("screenshot") ||
            !engine.drainUntil([&] { return fs::exists(shot); }, kOpenBoundMs)) {
            std::printf("engine shot %d: FAILED\n", n);
            return false;
        }
        times.push_back(msSince(start));
        std::error_code ec;
        fs::remove(shot, ec);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    brisk::ignoreBrokenPipes();
    // Set before QApplication is constructed, as Qt requires; it keeps a native video panel from
    // making its sibling widgets native too.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication app(argc, argv);
    // Hiding or closing windows during the run must not end the application.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!brisk::bench::onXcbDisplay()) {
        // Exit status 2 marks a missing display, apart from the status 1 of a failed measurement.
        return 2;
    }
    const std::unique_ptr<Workspace> workspace = brisk::bench::makeWorkspace<Workspace>();
    if (!workspace) {
        return 1;
    }
    Workspace& ws = *workspace;
    if (!ws.makeClip()) {
        std::fprintf(stderr, "ffmpeg could not generate the clip\n");
        return 1;
    }

    Player player;
    if (!player.start(ws.program.folder())) {
        return 1;
    }
    player.setPlaylist(ws.clip);
    bool ok = player.open().has_value();
    // Copied while the player is still open, so the bare-engine runs reuse the exact command line
    // the player built.
    const std::vector<std::string> args = player.ctx->playCommandLine.args;
    std::vector<double> captured, written;
    ok = ok && runPlayerCapture(player, ws, captured);
    // stop runs even after a failure, so the engine is idle before shutdown.
    ok = player.stop() && ok;
    player.shutdown();
    // Runs after the player's engine has stopped, so the two engines never compete.
    ok = ok && runEngineShots(args, ws, written);
    if (ok) {
        const double c = median(captured), e = median(written);
        std::printf(
            "snapshot: Capture to file in the folder median %.1f ms, engine's own shot median "
            "%.1f ms, ratio %.1f\n",
            c, e, e > 0 ? c / e : 0);
        std::fflush(stdout);
    }
    // The CPU measurement comes last; it takes the longest, and it runs only if the snapshot part
    // succeeded.
    ok = ok && runColourFilterCpu(args, ws);
    return ok ? 0 : 1;
}
