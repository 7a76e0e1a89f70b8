#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/app_setup.h"
#include "context/context.h"

namespace brisk::bench {

// Guards against a hang; a run that reaches them counts as failed.
inline constexpr int kOpenBoundMs = 30000;
inline constexpr int kIdleBoundMs = 30000;

// Lets the event loop run until the condition holds, checking about every millisecond.
bool pollUntil(const std::function<bool()>& condition, int boundMs);

// The player's windows on a program folder, driven as the program drives them.
struct Player {
    std::unique_ptr<AppContext> ctx = std::make_unique<AppContext>();
    Windows windows;
    double lastCallMs = 0;  // spent inside the open call itself

    // Shows the main window and waits for its start-up.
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
