#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace brisk::bench {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start);
double median(std::vector<double> values);
// "12.3 ms", or "FAILED" for a run that gave nothing.
std::string msText(const std::optional<double>& ms);

// The bare engine with the given arguments, started in the program folder with its engine
// configuration: the time from the spawn to its first video output line, or nothing within
// the bound.
std::optional<double> bareEngineFirstVideo(const std::vector<std::string>& args,
                                           const std::string& programFolder,
                                           const std::string& engineHome, int boundMs);

}  // namespace brisk::bench
