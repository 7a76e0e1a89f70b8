/*
 * Timing, memory and process helpers for the benchmarks. Durations come from steady_clock in
 * milliseconds and are summed up by their median. pollUntil turns the Qt event loop while it
 * waits, so the application under test keeps running. processTreePssKiB walks /proc to add up
 * memory over this process's tree. ProgramCopy builds a throwaway install, and
 * bareEngineFirstVideo times a spawned engine until its first video output line.
 */
#include "bench/bench_support.h"

#include <poll.h>
#include <signal.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include <QCoreApplication>

#include "engine/line_splitter.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/process.h"

namespace brisk::bench {

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    std::size_t n = values.size();
    // The copy is sorted. {3,1,2} gives the middle value 2, while {4,1,3,2} gives (2 + 3) / 2 =
    // 2.5; an empty list gives 0.
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

bool pollUntil(const std::function<bool()>& condition, int boundMs) {
    auto start = Clock::now();
    for (;;) {
        // Events run before the check, so queued signals and timers can make the condition true;
        // the check comes before the bound, so a condition that already holds wins even with a
        // bound of 0.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (condition()) {
            return true;
        }
        if (msSince(start) > boundMs) {
            return false;
        }
        // The 1 ms sleep keeps the wait from spinning a core.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

double timeMs(int rounds, const std::function<void()>& prepare, const std::function<void()>& work) {
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        // prepare runs before the clock starts, so its cost never enters the median.
        prepare();
        auto start = Clock::now();
        work();
        times.push_back(msSince(start));
    }
    return median(times);
}

std::string msText(const std::optional<double>& ms) {
    if (!ms) {
        return "FAILED";
    }
    char text[32];
    // One decimal place: 12.345 becomes "12.3 ms".
    std::snprintf(text, sizeof text, "%.1f ms", *ms);
    return text;
}

namespace {

// Takes the number after the first line that begins with the field; strtol skips the spaces and
// stops at the unit, so "Pss:   1234 kB" gives 1234. A file that cannot be opened, or has no such
// line, gives 0.
long statusField(const std::string& file, const char* field) {
    std::FILE* f = std::fopen(file.c_str(), "r");
    if (f == nullptr) {
        return 0;
    }
    char line[256];
    long value = 0;
    const std::size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f) != nullptr) {
        if (std::strncmp(line, field, n) == 0) {
            value = std::strtol(line + n, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return value;
}

pid_t parentOf(const std::string& pid) {
    return static_cast<pid_t>(statusField("/proc/" + pid + "/status", "PPid:"));
}

}  // namespace

long processTreePssKiB() {
    namespace fs = std::filesystem;
    std::vector<pid_t> tree{::getpid()};
    std::vector<std::pair<pid_t, pid_t>> all;  // pid, parent
    std::error_code ec;
    // The error_code form yields no entries when /proc cannot be read; a process that ends before
    // its status is read gets parent 0.
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        // Only all-digit names are process directories.
        if (!name.empty() && std::all_of(name.begin(), name.end(), ::isdigit)) {
            all.emplace_back(static_cast<pid_t>(std::stol(name)), parentOf(name));
        }
    }
    // The list grows while it is walked, so an index is used; push_back would invalidate
    // iterators. With self 100, child 200 and grandchild 300 whose parent is 200, the list becomes
    // 100, 200, 300.
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (const auto& [pid, parent] : all) {
            if (parent == tree[i]) {
                tree.push_back(pid);
            }
        }
    }
    long total = 0;
    for (pid_t pid : tree) {
        // A process without smaps_rollup adds 0.
        total += statusField("/proc/" + std::to_string(pid) + "/smaps_rollup", "Pss:");
    }
    return total;
}

ProgramCopy::ProgramCopy(const std::string& label) {
    namespace fs = std::filesystem;
    // Named like BenchFolder's root plus " program", so the two folders of one run never meet.
    folder_ = (fs::temp_directory_path() /
               ("brisk " + label + " " + std::to_string(::getpid()) + " program"))
                  .string() +
              "/";
    // The build folder macro is pasted to "/" at compile time.
    const std::string built = BRISK_BUILD_DIR "/";
    const auto tree = fs::copy_options::recursive | fs::copy_options::copy_symlinks |
                      fs::copy_options::overwrite_existing;
    // The save and library folders start out empty; save then receives the shipped settings files.
    fs::create_directories(folder_ + "bin/save");
    fs::create_directories(folder_ + "bin/library");
    for (const char* name : {"brisk-player", "brisk-player-window", "brisk-guide-browser.so"}) {
        fs::copy_file(built + name, folder_ + name, fs::copy_options::overwrite_existing);
    }
    for (const char* part : {"res", "lang", "skin", "guide"}) {
        // copy_symlinks keeps links as links, and overwrite_existing lets a leftover folder be
        // refreshed.
        fs::copy(built + "bin/" + part, folder_ + "bin/" + part, tree);
    }
    for (const char* name : {"sk.txt", "pl.txt"}) {
        fs::copy_file(std::string(BRISK_SOURCE_DIR "/data/save/") + name,
                      folder_ + "bin/save/" + name, fs::copy_options::overwrite_existing);
    }
    // Every start after the first: the shipped settings open the start-up wizard, whose window
    // would be the first one painted.
    IniDocument pref =
        IniDocument::parse(readWholeFile(BRISK_SOURCE_DIR "/data/save/pref.INI").data);
    pref.write("general", "wiz", "FALSE");
    if (const FileError err =
            writeFileAtomically(folder_ + "bin/save/pref.INI", pref.serialize())) {
        // A failed write becomes the same exception type as a failed copy, carrying the error
        // text, so makeWorkspace reports both.
        throw fs::filesystem_error(*err, std::error_code());
    }
}

ProgramCopy::~ProgramCopy() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

std::optional<double> bareEngineFirstVideo(const std::vector<std::string>& args,
                                           const std::string& programFolder,
                                           const std::string& engineHome, int boundMs) {
    auto start = Clock::now();
    // MPLAYER_HOME points the engine at the copy's configuration rather than the user's.
    SpawnedProcess p = spawnWithPipes(args, programFolder, {{"MPLAYER_HOME", engineHome}});
    if (p.pid <= 0) {
        std::fprintf(stderr, "cannot start the engine: %s\n", p.error.c_str());
        return std::nullopt;
    }
    LineSplitter splitter;
    std::optional<double> result;
    bool ended = false;
    char buffer[1024];
    pollfd pfd{p.outputRead, POLLIN, 0};
    // Ends at the first video output line, at the end of the output or at the bound; the 100 ms
    // poll timeout means the bound is checked at least that often.
    while (!result && !ended && msSince(start) < boundMs) {
        if (::poll(&pfd, 1, 100) <= 0) {
            continue;
        }
        long n = readSome(p.outputRead, buffer, sizeof buffer);
        // A read of 0 or less means the pipe closed or failed, so the engine has ended.
        if (n <= 0) {
            ended = true;
            break;
        }
        splitter.feed(std::string_view(buffer, static_cast<std::size_t>(n)),
                      [&](const std::string& line) {
                          // rfind at position 0 is a prefix test; only the first matching line
                          // sets the time.
                          if (!result && line.rfind("VO: [", 0) == 0) {
                              result = msSince(start);
                          }
                      });
    }
    ::kill(p.pid, SIGKILL);
    waitUntilEnded(p.pid);
    reap(p.pid);
    closeDescriptor(p.inputWrite);
    closeDescriptor(p.outputRead);
    if (!result) {
        std::fprintf(stderr, "the bare engine printed no video output line\n");
    }
    return result;
}

}  // namespace brisk::bench
