#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace brisk {

// The guide keeps at most this many addresses; a page that keeps navigating pushes the oldest
// ones out.
inline constexpr std::size_t kGuideHistoryLimit = 100;

// The guide's own history for its Back and Forward buttons. Addresses compare without regard
// to case.
struct GuideHistory {
    std::vector<std::string> entries;
    int position = -1;  // index into entries, -1 while empty
};

// A navigation the browser starts: an address already held only moves the position onto its
// first occurrence; a new one drops the entries after the position and is appended.
void recordNavigation(GuideHistory& history, const std::string& address);

// The entries before and after the position, if any.
std::optional<std::string> backAddress(const GuideHistory& history);
std::optional<std::string> forwardAddress(const GuideHistory& history);

}  // namespace brisk
