// Measures opening a file through the shell open channel: with an instance running, the time from
// starting the program with a file argument to media started in the instance (its title changes),
// against the bare engine started on the same file with the instance's engine arguments, up to its
// first video-output line. The time to the instance's engine process is printed as well.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_support.h"
#include "engine/line_splitter.h"
#include "engine/playback_rules.h"
#include "platform/process.h"

// Passed to posix_spawn so each child inherits this process's environment, including the channel
// directory set in main.
extern char** environ;

namespace fs = std::filesystem;

namespace {

using brisk::bench::bareEngineFirstVideo;
using brisk::bench::Clock;
using brisk::bench::median;
using brisk::bench::msSince;
using brisk::bench::msText;

// Number of rounds used when none is given on the command line.
constexpr int kDefaultRounds = 7;
// The player's main window carries this title while nothing plays. It is used to pick out the main
// window, and a change away from it marks media as started.
constexpr const char* kIdleTitle = "Brisk Player 2.0.0.2";
// Guards against a hang; a run that reaches one counts as failed.
constexpr int kBoundMs = 30000;

// Returns the whole file as raw bytes. A path that cannot be opened gives an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// /proc cmdline ends each argument with a NUL, so splitting at each NUL yields the arguments. For
// example, "a\0b\0" gives {"a", "b"}. A process that has already gone gives none.
std::vector<std::string> argumentsOf(pid_t pid) {
    std::string raw = readFile("/proc/" + std::to_string(pid) + "/cmdline");
    std::vector<std::string> args;
    std::size_t start = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\0') {
            args.push_back(raw.substr(start, i - start));
            start = i + 1;
        }
    }
    return args;
}

// Children of every thread of the process.
std::vector<pid_t> childrenOf(pid_t pid) {
    std::vector<pid_t> children;
    std::error_code ec;
    // The error_code form makes a vanished process yield an empty list instead of throwing. Each
    // thread's children file lists PIDs separated by spaces.
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::istringstream list(readFile(task.path().string() + "/children"));
        pid_t child;
        while (list >> child) {
            children.push_back(child);
        }
    }
    return children;
}

// Starts the program with stdout and stderr sent to /dev/null, so its prints do not mix with the
// bench's output. argv[0] is the program path itself. The result is empty when posix_spawn fails.
std::optional<pid_t> spawn(const std::string& program, const std::vector<std::string>& args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn takes the path as given, with no search on PATH.
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        return std::nullopt;
    }
    return pid;
}

// Waits for the exit; the exit code, or -1 (the process is then killed).
int waitExit(pid_t pid, int boundMs) {
    auto start = Clock::now();
    for (;;) {
        int status = 0;
        // WNOHANG returns at once, so the loop polls every millisecond. Death by a signal also
        // gives -1.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        // On timeout the process is killed and then reaped, so it does not linger as a zombie.
        if (msSince(start) > boundMs) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string windowName(Display* display, Window window) {
    char* name = nullptr;
    std::string text;
    // Returns an empty string when the window has no name.
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
        text = name;
        XFree(name);
    }
    return text;
}

// The top-level window of the process that carries the idle title.
Window mainWindow(Display* display, pid_t pid) {
    // Only the root's direct children are examined. A match needs _NET_WM_PID equal to the pid and
    // the idle title.
    Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    // Returns 0, meaning no window, when the tree cannot be queried.
    if (XQueryTree(display, root, &root, &parent, &children, &count) == 0) {
        return 0;
    }
    for (unsigned i = 0; i < count && found == 0; ++i) {
        Atom type;
        int format;
        unsigned long items, after;
        unsigned char* data = nullptr;
        // Reads one item of the PID property. Xlib hands back 32-bit-format data as longs, which
        // is why it is read as an unsigned long.
        if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type,
                               &format, &items, &after, &data) == Success &&
            data != nullptr) {
            unsigned long owner = *reinterpret_cast<unsigned long*>(data);
            XFree(data);
            if (owner == static_cast<unsigned long>(pid) &&
                windowName(display, children[i]) == kIdleTitle) {
                found = children[i];
            }
        }
    }
    XFree(children);
    return found;
}

// Each time stays empty when its stage was not reached within the bound.
struct Round {
    std::optional<double> engineMs;   // to the instance's engine process
    std::optional<double> startedMs;  // to media started in the instance
    std::optional<double> floorMs;    // the bare engine to its video output line
};

// Starts an instance and waits until it serves, then opens the file through a second start with
// the file argument and times that open. Afterwards it ends the instance and replays the observed
// engine arguments on the bare engine.
Round runRound(Display* display, const std::string& player, const std::string& programFolder,
               const std::string& socketPath, const std::string& media) {
    Round round;
    auto instance = spawn(player, {});
    if (!instance) {
        std::fprintf(stderr, "cannot start %s\n", player.c_str());
        return round;
    }
    // Serving: its socket is up, and a start without files has been answered.
    auto start = Clock::now();
    // Waits for the open channel's socket to appear. After the bound the round carries on anyway.
    while (!fs::exists(socketPath) && msSince(start) < kBoundMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A start without files hands over to the running instance and exits 0 once answered. This
    // confirms the instance serves before any timing begins.
    auto plain = spawn(player, {});
    if (!plain || waitExit(*plain, kBoundMs) != 0) {
        std::fprintf(stderr, "the instance did not answer\n");
    }
    // Right after its start an open waits out the repeat guard; that wait is not measured.
    std::this_thread::sleep_for(std::chrono::milliseconds(brisk::kOpenDebounceMs + 500));
    // The title change can only be seen through this window. With no window the timed loop is
    // skipped and the round records no times.
    Window window = mainWindow(display, *instance);
    if (window == 0) {
        std::fprintf(stderr, "the instance shows no main window\n");
    }

    std::set<pid_t> seen;
    pid_t engine = 0;
    start = Clock::now();
    // The clock runs from spawning the launcher, whose file goes through the channel to the
    // instance.
    auto launcher = spawn(player, {media});
    while (launcher && window != 0 && msSince(start) < kBoundMs) {
        if (!round.engineMs) {
            // Each marked child is inspected only once. A child still showing the player's own
            // path is left unmarked so it is checked again on the next pass.
            for (pid_t child : childrenOf(*instance)) {
                if (seen.count(child) > 0) {
                    continue;
                }
                // A child shows the player's arguments until it has started its own program.
                std::vector<std::string> args = argumentsOf(child);
                if (args.empty() || args[0] == player) {
                    continue;
                }
                seen.insert(child);
                // The first child whose arguments include -idx is taken as the engine and gives
                // engineMs.
                if (std::find(args.begin(), args.end(), "-idx") != args.end()) {
                    round.engineMs = msSince(start);
                    engine = child;
                }
            }
        }
        // Checked on every pass, even before the engine is found. A title other than the idle one
        // ends the loop with startedMs.
        if (windowName(display, window) != kIdleTitle) {
            round.startedMs = msSince(start);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (launcher && window != 0 && !round.startedMs) {
        std::fprintf(stderr, "the instance did not start the file within %d s (%s)\n",
                     kBoundMs / 1000,
                     round.engineMs ? "its engine started" : "no engine was started");
    }
    // The launcher is reaped whether or not the title changed.
    if (launcher && waitExit(*launcher, kBoundMs) != 0) {
        std::fprintf(stderr, "the start with a file did not end cleanly\n");
    }
    // The engine's arguments are read while it still runs, before the instance is ended.
    std::vector<std::string> engineArgs;
    if (engine != 0) {
        engineArgs = argumentsOf(engine);
    }
    // SIGTERM lets the instance end normally. waitExit kills it if it outlasts the bound.
    kill(*instance, SIGTERM);
    if (waitExit(*instance, kBoundMs) != 0) {
        std::fprintf(stderr, "the instance did not end cleanly\n");
    }

    // The instance's window is gone; the bare engine gets no window to draw into.
    auto wid = std::find(engineArgs.begin(), engineArgs.end(), "-wid");
    // Removes -wid together with the value after it. The guard ensures a value follows before
    // erasing two elements.
    if (wid != engineArgs.end() && wid + 1 != engineArgs.end()) {
        engineArgs.erase(wid, wid + 2);
    }
    if (!engineArgs.empty()) {
        // The engine home is the copy's bin/res/mpl/ folder.
        round.floorMs = bareEngineFirstVideo(engineArgs, programFolder,
                                             programFolder + "bin/res/mpl/", kBoundMs);
    }
    return round;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help")) {
        std::printf("usage: %s [rounds]\n", argv[0]);
        return 0;
    }
    int rounds = argc > 1 ? std::atoi(argv[1]) : kDefaultRounds;
    if (rounds < 1) {
        std::fprintf(stderr, "the round count must be at least 1\n");
        return 2;
    }
    brisk::ignoreBrokenPipes();
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "needs an X display\n");
        return 2;
    }

    std::unique_ptr<brisk::bench::ProgramCopy> program;
    try {
        program = std::make_unique<brisk::bench::ProgramCopy>("instance bench");
    } catch (const fs::filesystem_error& e) {
        std::fprintf(stderr, "cannot set up the program folder: %s\n", e.what());
        return 1;
    }
    const std::string player = program->executable();
    const std::string programFolder = program->folder();
    // The folder name includes this process's PID, so concurrent runs use separate channel and
    // media paths.
    const std::string root =
        (fs::temp_directory_path() / ("brisk instance bench " + std::to_string(::getpid())))
            .string() +
        "/";
    fs::create_directories(root);
    const std::string channel = root + "channel";
    ::setenv("BRISK_CHANNEL_DIR", channel.c_str(), 1);
    const std::string media = root + "clip.avi";
    // Encodes a 10-second clip with picture and tone. The output path is single-quoted for the
    // shell.
    std::string cmd =
        "ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=320x240:rate=25:duration=10 "
        "-f lavfi -i sine=frequency=440:duration=10 -c:v mpeg4 -q:v 6 -c:a libmp3lame "
        "-shortest '" +
        media + "'";
    if (std::system(cmd.c_str()) != 0) {
        std::fprintf(stderr, "ffmpeg could not generate the media\n");
        return 1;
    }

    std::vector<double> engineMs, startedMs, floorMs;
    bool failed = false;
    for (int i = 1; i <= rounds; ++i) {
        // Each round waits for open.sock inside the channel directory exported above.
        Round r = runRound(display, player, programFolder, channel + "/open.sock", media);
        std::printf("round %d: to the engine %s, to media started %s, bare engine %s\n", i,
                    msText(r.engineMs).c_str(), msText(r.startedMs).c_str(),
                    msText(r.floorMs).c_str());
        std::fflush(stdout);
        if (r.engineMs) {
            engineMs.push_back(*r.engineMs);
        }
        if (r.startedMs) {
            startedMs.push_back(*r.startedMs);
        }
        if (r.floorMs) {
            floorMs.push_back(*r.floorMs);
        }
        // Any missing stage fails the run, but the medians still use the samples that exist.
        failed = failed || !r.engineMs || !r.startedMs || !r.floorMs;
    }
    XCloseDisplay(display);
    std::error_code ec;
    // The error_code form ignores removal errors instead of throwing.
    fs::remove_all(root, ec);
    if (startedMs.empty() || floorMs.empty()) {
        std::printf("shell open: no successful rounds to compare\n");
        return 1;
    }
    // The ratio is the open-through-the-instance time over the bare engine's: 600 ms against 400
    // ms prints 1.50.
    double e = median(engineMs), s = median(startedMs), f = median(floorMs);
    std::printf(
        "shell open: start with a file to the instance's engine median %.1f ms, to media started "
        "median %.1f ms, bare engine to video output median %.1f ms, ratio %.2f\n",
        e, s, f, f > 0 ? s / f : 0);
    return failed ? 1 : 0;
}
