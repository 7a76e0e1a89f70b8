/*
 * Keeps the guide's back and forward list as a vector and a position. recordNavigation either
 * jumps to an address already held, or drops the forward entries, appends, trims the oldest past
 * the limit and points at the end. backAddress and forwardAddress only read the position's
 * neighbours.
 */
#include "windows/guide_history.h"

#include <QString>
#include <algorithm>

namespace brisk {

namespace {

// Compared as UTF-8 text without regard to case, so addresses differing only in case are one
// entry.
bool sameAddress(const std::string& a, const std::string& b) {
    return QString::fromUtf8(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

std::optional<std::string> entryAt(const GuideHistory& history, int index) {
    if (index < 0 || index >= static_cast<int>(history.entries.size())) {
        return std::nullopt;
    }
    return history.entries[static_cast<std::size_t>(index)];
}

}  // namespace

void recordNavigation(GuideHistory& history, const std::string& address) {
    auto& entries = history.entries;
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const std::string& e) { return sameAddress(e, address); });
    if (found != entries.end()) {
        history.position = static_cast<int>(found - entries.begin());
        return;
    }
    // Entries A B C at position 0 with new address D: B and C go, leaving A D at position 1.
    if (history.position >= 0 && history.position < static_cast<int>(entries.size()) - 1) {
        entries.erase(entries.begin() + history.position + 1, entries.end());
    }
    entries.push_back(address);
    if (entries.size() > kGuideHistoryLimit) {
        // A 101st entry removes exactly the oldest one, and the position then lands on index 99.
        entries.erase(entries.begin(),
                      entries.begin() + static_cast<long>(entries.size() - kGuideHistoryLimit));
    }
    history.position = static_cast<int>(entries.size()) - 1;
}

std::optional<std::string> backAddress(const GuideHistory& history) {
    return entryAt(history, history.position - 1);
}

std::optional<std::string> forwardAddress(const GuideHistory& history) {
    // Guarded because position -1 plus one would otherwise read entry 0 of a history that has no
    // position.
    return history.position < 0 ? std::nullopt : entryAt(history, history.position + 1);
}

}  // namespace brisk
