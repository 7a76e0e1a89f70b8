/*
 * Keeps the scanner's work list as a vector worked from its back, with a current index marking the
 * entry under scan and a list of removed names that waits until that scan ends. startLast marks
 * the back entry; finishCurrent applies the removals and hands out the current entry; dropWaiting
 * and clear thin or empty the list in between. Deferring removals keeps the scanned entry in place
 * until its result is stored.
 */
#include "engine/scan_queue.h"

#include <algorithm>
#include <iterator>

namespace brisk {

bool ScanQueue::append(const ScanItem& item) {
    if (items_.size() >= kCapacity) {
        return false;
    }
    items_.push_back(item);
    return true;
}

// removalKind_ holds the kind of the latest note and is applied to every pending name.
void ScanQueue::noteRemoval(const std::string& name, ScanKind kind) {
    if (items_.empty() || removals_.size() >= kMaxRemovals) {
        return;
    }
    removals_.push_back(name);
    removalKind_ = kind;
}

std::optional<ScanItem> ScanQueue::startLast() {
    if (items_.empty()) {
        return std::nullopt;
    }
    // The entry stays in the vector; only finishCurrent takes it out.
    current_ = static_cast<int>(items_.size()) - 1;
    return items_.back();
}

std::optional<ScanItem> ScanQueue::finishCurrent() {
    for (const std::string& name : removals_) {
        const auto found = std::find_if(items_.begin(), items_.end(),
                                        [&](const ScanItem& item) { return item.name == name; });
        if (found == items_.end()) {
            continue;
        }
        const auto index = static_cast<int>(std::distance(items_.begin(), found));
        // Later entries of the removed kind move up one in their list: a queued listIndex 7 after
        // the removed entry becomes 6.
        for (auto later = std::next(found); later != items_.end(); ++later) {
            if (later->kind == removalKind_) {
                --later->listIndex;
            }
        }
        items_.erase(found);
        // Removing the current entry means no result is returned; removing one before it shifts
        // current_ down to follow it.
        if (index == current_) {
            current_ = -1;
        } else if (index < current_) {
            --current_;
        }
    }
    removals_.clear();

    if (current_ < 0) {
        return std::nullopt;
    }
    const auto at = items_.begin() + current_;
    ScanItem item = *at;
    items_.erase(at);
    current_ = -1;
    return item;
}

void ScanQueue::dropWaiting(ScanKind kind) {
    std::vector<ScanItem> kept;
    int current = -1;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // Kept entries keep their order and current_ is rebuilt among them: current 3 with one
        // dropped entry before it becomes 2.
        bool isCurrent = static_cast<int>(i) == current_;
        if (isCurrent || items_[i].kind != kind) {
            if (isCurrent) {
                current = static_cast<int>(kept.size());
            }
            kept.push_back(std::move(items_[i]));
        }
    }
    items_ = std::move(kept);
    current_ = current;
}

void ScanQueue::clear() {
    items_.clear();
    current_ = -1;
    removals_.clear();
    removalKind_ = ScanKind::Playlist;
}

}  // namespace brisk
