/*
 * Drives the real player windows from a benchmark. ffmpeg writes media into a BenchFolder, a
 * per-process temporary folder. Player then shows the windows on a program folder, opens the first
 * playlist entry and stops it. pollUntil bounds the start, the open and the stop, so a hang counts
 * as a failure rather than blocking the run. childCpuSeconds reads another process's CPU time from
 * /proc.
 */
#include "bench/bench_player.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "app/startup.h"
#include "app/tform1.h"
#include "bench/bench_support.h"
#include "engine/engine_instance.h"
#include "engine/playback.h"
#include "platform/clock.h"

namespace brisk::bench {

bool ffmpeg(const std::string& args, const std::string& out) {
    // The output path goes in single quotes so that folder names with spaces pass to the shell as
    // one argument; -y overwrites an earlier file and -nostdin keeps ffmpeg off the terminal.
    const std::string cmd = "ffmpeg -nostdin -v error -y " + args + " '" + out + "'";
    // Success needs both a zero exit status and the file on disk.
    return std::system(cmd.c_str()) == 0 && std::filesystem::exists(out);
}

BenchFolder::BenchFolder(const std::string& label) : program(label) {
    namespace fs = std::filesystem;
    // The process id in the name keeps runs started at the same time apart.
    root = (fs::temp_directory_path() / ("brisk " + label + " " + std::to_string(::getpid())))
               .string() +
           "/";
    fs::create_directories(root);
}

BenchFolder::~BenchFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(root, ec);
}

bool onXcbDisplay() {
    if (std::getenv("DISPLAY") == nullptr || QGuiApplication::platformName() != "xcb") {
        std::fprintf(stderr, "needs an X display and QT_QPA_PLATFORM=xcb\n");
        return false;
    }
    return true;
}

bool Player::start(const std::string& programFolder) {
    ctx->system.programFolder = programFolder;
    ctx->reportError = [](const std::string& m) {
        std::fprintf(stderr, "player: %s\n", m.c_str());
    };
    // Alerts take the same path as errors, to stderr, so nothing waits on a dialog.
    ctx->alertNow = ctx->reportError;
    windows = createWindows(*ctx);
    wireWindows(*ctx, windows);
    windows.form1->show();
    if (!pollUntil([&] { return ctx->firstShowDone; }, kOpenBoundMs)) {
        std::fprintf(stderr, "the main window was not shown\n");
        shutdown();
        return false;
    }
    return true;
}

void Player::shutdown() {
    if (windows.form1) {
        runShutdown(*ctx, windows);
        destroyWindows(windows);
        // Reset, so that a second shutdown, such as the one inside a failed start, does nothing.
        windows = Windows{};
    }
}

void Player::setPlaylist(const std::string& path) {
    ctx->playlist.entries.clear();
    BTPlaylist entry;
    entry.path = path;
    ctx->playlist.entries.push_back(entry);
    // The index is -1 until the open picks entry 0.
    ctx->playlist.current = -1;
}

std::optional<double> Player::open() {
    // The debounce drops an open within 2 s of the last one.
    ctx->playback.lastOpenTick = tickCount() - 5000;
    // The same instance number afterwards means that playIndex started no new engine.
    int before = ctx->playbackEngine->instanceNumber();
    auto start = Clock::now();
    playIndex(*ctx, 0);
    // Only the call itself; the returned time also covers the wait for mediaBegan.
    lastCallMs = msSince(start);
    if (ctx->playbackEngine->instanceNumber() == before) {
        std::fprintf(stderr, "the open started no engine\n");
        return std::nullopt;
    }
    bool began = pollUntil([&] { return ctx->playback.mediaBegan; }, kOpenBoundMs);
    double ms = msSince(start);
    if (!began) {
        std::fprintf(stderr, "media did not start\n");
        return std::nullopt;
    }
    return ms;
}

bool Player::stop() {
    stopPlayback(*ctx);
    return pollUntil([&] { return !ctx->playbackEngine->running(); }, kIdleBoundMs);
}

std::optional<double> childCpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The last ')' is used because the process name inside the parentheses may contain ')' or
    // spaces.
    std::size_t close = stat.rfind(')');
    if (close == std::string::npos) {
        return std::nullopt;
    }
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    // Ticks become seconds through _SC_CLK_TCK: 150 utime plus 100 stime at 100 per second give
    // 2.5 s.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) {
            utime = std::stoull(field);
        } else if (i == 15) {
            stime = std::stoull(field);
            return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
        }
    }
    // A process that has ended leaves an empty read without ')', or too few fields, and gives
    // nothing.
    return std::nullopt;
}

}  // namespace brisk::bench
