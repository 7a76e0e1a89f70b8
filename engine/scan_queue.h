#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace brisk {

// Which list a queued entry belongs to.
enum class ScanKind { Playlist, Library };

struct ScanItem {
    ScanKind kind = ScanKind::Playlist;
    std::string name;    // full path to scan
    int listIndex = -1;  // index of the entry in its list
};

// Files waiting for the background scanner. Worked from its end: the most recently added file
// is scanned first. Neither the queue nor the pending removals ever grow past their capacity.
class ScanQueue {
public:
    static constexpr std::size_t kCapacity = 100001;
    static constexpr std::size_t kMaxRemovals = 101;

    // Appends an entry; false (and nothing queued) when the queue is full.
    bool append(const ScanItem& item);

    // An entry was removed from its list: remembered by name until the current scan ends.
    // Does nothing while the queue is empty or when the removal list is full.
    void noteRemoval(const std::string& name, ScanKind kind);

    // Makes the last entry current and returns it; nothing when the queue is empty.
    std::optional<ScanItem> startLast();

    // The end of the current scan: applies the pending removals (dropping entries, shifting
    // later list indexes of the removal kind, moving the current index), empties them, and
    // returns the current entry if it is still queued — the result is to be stored there —
    // after taking it off the queue.
    std::optional<ScanItem> finishCurrent();

    // A list was emptied: its waiting entries go; the one being scanned stays.
    void dropWaiting(ScanKind kind);

    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    int currentIndex() const { return current_; }
    const std::vector<ScanItem>& items() const { return items_; }
    const std::vector<std::string>& pendingRemovals() const { return removals_; }
    void clear();

private:
    std::vector<ScanItem> items_;
    int current_ = -1;
    std::vector<std::string> removals_;
    ScanKind removalKind_ = ScanKind::Playlist;
};

}  // namespace brisk
