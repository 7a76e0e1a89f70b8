#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/app_setup.h"
#include "bench/bench_support.h"
#include "context/context.h"

namespace brisk::bench {

// Guards against a hang; a run that reaches them counts as failed.
inline constexpr int kOpenBoundMs = 30000;
inline constexpr int kIdleBoundMs = 30000;

// Whether the application runs on an X display through xcb; says why not.
bool onXcbDisplay();

// A benchmark's workspace, which copies the program; nothing, said why, when the copy fails.
template <class W>
std::unique_ptr<W> makeWorkspace() {
    try {
        return std::make_unique<W>();
    } catch (const std::filesystem::filesystem_error& e) {
        std::fprintf(stderr, "cannot set up the program folder: %s\n", e.what());
        return nullptr;
    }
}

// Writes a file with ffmpeg from its input and codec arguments; whether it was written.
bool ffmpeg(const std::string& args, const std::string& out);

// A benchmark's temporary folder for its media, beside a copy of the program; both are removed
// on destruction.
struct BenchFolder {
    explicit BenchFolder(const std::string& label);
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::string root;  // ends with '/'
    ProgramCopy program;
};

// The player's windows on a program folder, driven as the program drives them.
struct Player {
    std::unique_ptr<AppContext> ctx = std::make_unique<AppContext>();
    Windows windows;
    double lastCallMs = 0;  // spent inside the open call itself

    // Shows the main window and waits for its start-up; says so and shuts down when it fails.
    bool start(const std::string& programFolder);
    void shutdown();
    void setPlaylist(const std::string& path);
    // Opens the first entry; the time until media started, or nothing on failure.
    std::optional<double> open();
    bool stop();
};

// User plus system time of another process, from /proc.
std::optional<double> childCpuSeconds(pid_t pid);

}  // namespace brisk::bench
