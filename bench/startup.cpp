// Measures time to first paint and peak memory of a whole process, for the player and for a
// minimal Qt Widgets window run alternately on the same X display.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_support.h"

// Passed to posix_spawn so each child inherits this process's environment, including the
// BRISK_CHANNEL_DIR that main sets before any run.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Counted from just before the spawn and shared by mapping and painting, since runOnce gives both
// the same deadline.
constexpr auto kPaintBound = std::chrono::seconds(30);
constexpr auto kExitBound = std::chrono::seconds(10);
// Also used as the poll timeout in milliseconds and as the sleep between paint checks and wait4
// tries.
constexpr auto kPollInterval = std::chrono::milliseconds(1);
// The sampled square is clamped to the window, so a 3x200 window is sampled as 3x3.
constexpr int kSampleSide = 5;

// ok is true only when a paint was seen and reap neither failed nor had to kill. exitStatus holds
// the signal number when signalled is set. width and height are those of the last viewable check.
struct RunResult {
    bool ok = false;
    std::string error;
    double firstPaintMs = 0;
    long maxRssKiB = 0;
    int exitStatus = 0;
    bool signalled = false;
    int width = 0;
    int height = 0;
};

int xErrors = 0;

// Installed as the Xlib error handler, so an X error such as one from XGetImage on a window that
// went away is counted instead of reaching the default handler, which ends the process.
int countXError(Display*, XErrorEvent*) {
    ++xErrors;
    return 0;
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// stdout and stderr of the child go to /dev/null so its output does not mix with the report. argv
// holds only the program path. nullopt only when posix_spawn itself returns an error.
std::optional<pid_t> spawn(const std::string& program) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        return std::nullopt;
    }
    return pid;
}

// WNOWAIT leaves the exited child waitable, so reap's wait4 still gets its status and resource
// usage. With WNOHANG and nothing exited, waitid returns 0 and leaves si_pid zero, which is why
// si_pid is compared too.
bool childGone(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

// Waits for the first non-override-redirect top-level window created after the spawn to be
// mapped. Returns 0 on failure.
Window waitForMap(Display* display, pid_t pid, Clock::time_point deadline, std::string& error) {
    // Only windows whose CreateNotify arrived after runOnce selected root substructure events, so
    // a window that existed before the spawn and is mapped again is not taken for the child's.
    std::set<Window> created;
    pollfd pfd{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        // All queued events are handled before the child and the deadline are checked.
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify) {
                created.insert(event.xcreatewindow.window);
            } else if (event.type == MapNotify && !event.xmap.override_redirect &&
                       created.count(event.xmap.window) > 0) {
                return event.xmap.window;
            }
        }
        if (childGone(pid)) {
            error = "exited before mapping a window";
            return 0;
        }
        if (Clock::now() >= deadline) {
            error = "no window mapped within the bound";
            return 0;
        }
        // Wakes as soon as the X connection has data, or after at most one millisecond.
        poll(&pfd, 1, static_cast<int>(kPollInterval.count()));
    }
}

// True once a block of pixels in the window's middle is not all black.
bool painted(Display* display, Window window, RunResult& result) {
    XWindowAttributes attrs;
    // A window not yet viewable, for example with an unmapped parent, cannot be read with
    // XGetImage.
    if (XGetWindowAttributes(display, window, &attrs) == 0 || attrs.map_state != IsViewable) {
        return false;
    }
    result.width = attrs.width;
    result.height = attrs.height;
    int side = std::min({kSampleSide, attrs.width, attrs.height});
    // The square is centred: a 480-wide window with side 5 gives x = 237.
    int x = (attrs.width - side) / 2;
    int y = (attrs.height - side) / 2;
    XImage* image = XGetImage(display, window, x, y, static_cast<unsigned>(side),
                              static_cast<unsigned>(side), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    bool any = false;
    for (int j = 0; j < side && !any; ++j) {
        for (int i = 0; i < side && !any; ++i) {
            // Any nonzero pixel value counts as paint; both loops stop at the first one.
            any = XGetPixel(image, i, j) != 0;
        }
    }
    XDestroyImage(image);
    return any;
}

// Ends the child politely, then by force, and collects its resource usage.
void reap(pid_t pid, RunResult& result) {
    kill(pid, SIGTERM);
    auto deadline = Clock::now() + kExitBound;
    int status = 0;
    rusage usage{};
    for (;;) {
        // With WNOHANG, wait4 returns 0 while the child still runs.
        pid_t r = wait4(pid, &status, WNOHANG, &usage);
        if (r == pid) {
            break;
        }
        if (r < 0) {
            result.ok = false;
            result.error = "wait4 failed";
            return;
        }
        if (Clock::now() >= deadline) {
            kill(pid, SIGKILL);
            // Blocks after SIGKILL, so the status and usage come from the killed child.
            wait4(pid, &status, 0, &usage);
            // A separator only after an earlier failure, whose message is already in error.
            result.error += result.ok ? "" : "; ";
            result.error += "did not exit within 10 s of SIGTERM; killed";
            result.ok = false;
            break;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    // Peak resident size of this child alone, which Linux reports in KiB.
    result.maxRssKiB = usage.ru_maxrss;
    result.signalled = WIFSIGNALED(status);
    result.exitStatus = result.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
}

// Opens its own display connection per run. Root substructure events are selected and synced
// before the spawn so the child's CreateNotify cannot be missed, and the clock starts before the
// spawn so first paint includes process start.
RunResult runOnce(const std::string& program) {
    RunResult result;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        result.error = "cannot open the X display";
        return result;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    auto start = Clock::now();
    auto deadline = start + kPaintBound;
    auto pid = spawn(program);
    if (!pid) {
        result.error = "cannot start " + program;
        XCloseDisplay(display);
        return result;
    }

    Window window = waitForMap(display, *pid, deadline, result.error);
    if (window != 0) {
        for (;;) {
            if (painted(display, window, result)) {
                result.firstPaintMs = msSince(start);
                result.ok = true;
                break;
            }
            if (childGone(*pid)) {
                result.error = "exited before painting";
                break;
            }
            if (Clock::now() >= deadline) {
                result.error = "no paint within the bound";
                break;
            }
            std::this_thread::sleep_for(kPollInterval);
        }
    }
    // Runs on every path after a successful spawn, so no child is left and its peak memory is
    // still read after a failure.
    reap(*pid, result);
    XCloseDisplay(display);
    return result;
}

template <typename T>
double median(std::vector<T> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    std::size_t n = values.size();
    return n % 2 == 1
               ? static_cast<double>(values[n / 2])
               : (static_cast<double>(values[n / 2 - 1]) + static_cast<double>(values[n / 2])) /
                     2.0;
}

// 0 when the denominator is not positive, instead of dividing by it.
double ratio(double a, double b) {
    return b > 0 ? a / b : 0;
}

void printRun(const char* name, int run, const RunResult& r) {
    // Names how the child ended: "signal 15" when SIGTERM ended it, else "exit" and its exit code.
    std::string end = (r.signalled ? "signal " : "exit ") + std::to_string(r.exitStatus);
    if (r.ok) {
        std::printf("run %d %-6s first paint %8.1f ms, peak memory %7ld KiB, window %dx%d, %s\n",
                    run, name, r.firstPaintMs, r.maxRssKiB, r.width, r.height, end.c_str());
    } else {
        std::printf("run %d %-6s FAILED: %s (%s)\n", run, name, r.error.c_str(), end.c_str());
    }
    std::fflush(stdout);
}

}  // namespace

// Arguments in order: player, floor program, run count (7 by default).
int main(int argc, char** argv) {
    if (argc > 1 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help")) {
        std::printf("usage: %s [player [floor [runs]]]\n", argv[0]);
        return 0;
    }
    // Without a player given, a copy of the built one with the settings of a fresh install.
    std::unique_ptr<brisk::bench::ProgramCopy> program;
    // With no arguments the player is the executable of a ProgramCopy; a filesystem_error while
    // making it ends with status 2.
    if (argc <= 1) {
        try {
            program = std::make_unique<brisk::bench::ProgramCopy>("startup bench");
        } catch (const std::filesystem::filesystem_error& e) {
            std::fprintf(stderr, "cannot set up the program folder: %s\n", e.what());
            return 2;
        }
    }
    std::string player = program ? program->executable() : argv[1];
    std::string floor = argc > 2 ? argv[2] : BRISK_BENCH_FLOOR;
    // atoi gives 0 for text that is not a number, which the check below turns away.
    int runs = argc > 3 ? std::atoi(argv[3]) : 7;
    if (runs < 1) {
        std::fprintf(stderr, "the run count must be at least 1\n");
        return 2;
    }
    if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "DISPLAY is not set; an X display is needed\n");
        return 2;
    }
    // Set before any display is opened, so it covers every connection the runs make.
    XSetErrorHandler(countXError);
    // A channel folder of our own, so a player already running for this user does not take
    // over the starts measured here.
    char channel[] = "/tmp/brisk-bench-startup-XXXXXX";
    // mkdtemp replaces the XXXXXX in the array itself, which setenv then passes on.
    if (::mkdtemp(channel) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    ::setenv("BRISK_CHANNEL_DIR", channel, 1);
    // Removes the channel folder on every return from here on; the error_code overload does not
    // throw.
    struct RemoveChannel {
        std::string folder;
        ~RemoveChannel() {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        }
    } removeChannel{channel};

    std::printf("player: %s\nfloor:  %s\nruns:   %d\n", player.c_str(), floor.c_str(), runs);
    std::vector<double> playerMs, floorMs;
    std::vector<long> playerRss, floorRss;
    bool failed = false;
    // Player and floor alternate within each run so both see the same conditions of the machine
    // over time.
    for (int run = 1; run <= runs; ++run) {
        RunResult p = runOnce(player);
        printRun("player", run, p);
        if (p.ok) {
            playerMs.push_back(p.firstPaintMs);
            playerRss.push_back(p.maxRssKiB);
        }
        RunResult f = runOnce(floor);
        printRun("floor", run, f);
        if (f.ok) {
            floorMs.push_back(f.firstPaintMs);
            floorRss.push_back(f.maxRssKiB);
        }
        // One failed run of either makes the exit status 1, though the medians are still printed.
        failed = failed || !p.ok || !f.ok;
    }

    // Each median needs at least one successful run; the two lists can differ in length.
    if (playerMs.empty() || floorMs.empty()) {
        std::printf("startup: no successful runs to compare\n");
        return 1;
    }
    double pm = median(playerMs), fm = median(floorMs);
    double pr = median(playerRss), fr = median(floorRss);
    std::printf("startup: player median %.1f ms, floor median %.1f ms, ratio %.2f\n", pm, fm,
                ratio(pm, fm));
    std::printf("peak memory: player %.0f KiB, floor %.0f KiB, ratio %.2f\n", pr, fr,
                ratio(pr, fr));
    return failed ? 1 : 0;
}
