#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brisk::bench {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start);
double median(std::vector<double> values);
// Median time of `work` over the rounds; `prepare` runs untimed before each round.
double timeMs(int rounds, const std::function<void()>& prepare, const std::function<void()>& work);
// Lets the event loop run until the condition holds, checking about every millisecond; false
// when it does not hold within the bound.
bool pollUntil(const std::function<bool()>& condition, int boundMs);
// "12.3 ms", or "FAILED" for a run that gave nothing.
std::string msText(const std::optional<double>& ms);

// The proportional memory (Pss) of this process and every process below it, in KiB: a web
// engine's helper processes count, the pages they share with each other only once.
long processTreePssKiB();

// The assembled program copied into a temporary folder: the executable beside its run-time
// folder with the engine, the language files and the skins, and the settings files of a fresh
// install (so neither the user's settings nor a remembered playlist change what is measured,
// and a run changes nothing in the build). Removed on destruction. The constructor throws
// std::filesystem::filesystem_error when the copy fails.
class ProgramCopy {
public:
    explicit ProgramCopy(const std::string& label);
    ~ProgramCopy();
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    // The folder holding the executable and bin/, ending with '/'.
    const std::string& folder() const { return folder_; }
    std::string executable() const { return folder_ + "brisk-player"; }
    std::string engineHome() const { return folder_ + "bin/res/mpl/"; }

private:
    std::string folder_;
};

// The bare engine with the given arguments, started in the program folder with its engine
// configuration: the time from the spawn to its first video output line, or nothing within
// the bound.
std::optional<double> bareEngineFirstVideo(const std::vector<std::string>& args,
                                           const std::string& programFolder,
                                           const std::string& engineHome, int boundMs);

}  // namespace brisk::bench
