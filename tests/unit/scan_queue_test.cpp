/*
 * Exercises ScanQueue, a bounded list of playlist and library scan entries of which at most one is
 * current at a time. The calls follow the scanner's cycle: append adds entries, startLast makes
 * the newest one current, and finishCurrent takes the current one off and returns it. noteRemoval
 * only records a name; the removal is applied when the current scan finishes, and it shifts the
 * listIndex of later entries of the recorded kind. Each test checks which entries remain and their
 * indexes, or the limits kCapacity and kMaxRemovals, clear and dropWaiting.
 */
#include "engine/scan_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brisk {
namespace {

// The third field is the entry's position in its list; the removal tests expect it to drop by one
// when an earlier entry of the same kind goes.
ScanItem playlistItem(const std::string& name, int listIndex) {
    return {ScanKind::Playlist, name, listIndex};
}

ScanItem libraryItem(const std::string& name, int listIndex) {
    return {ScanKind::Library, name, listIndex};
}

// Copies names in queue order so one assertion can compare the whole queue.
std::vector<std::string> names(const ScanQueue& queue) {
    std::vector<std::string> result;
    for (const ScanItem& item : queue.items()) {
        result.push_back(item.name);
    }
    return result;
}

// Runs the queue as the scanner does: finish the current scan, then start the last entry.
std::vector<std::string> scanOrder(ScanQueue& queue) {
    std::vector<std::string> order;
    // The loop ends once finishCurrent finds nothing current. Calling startLast after each finish
    // means the newest waiting entry always runs next.
    while (const auto finished = queue.finishCurrent()) {
        order.push_back(finished->name);
        queue.startLast();
    }
    return order;
}

TEST(ScanQueue, NewestEntryIsScannedNext) {
    ScanQueue queue;
    ASSERT_TRUE(queue.append(playlistItem("A", 0)));
    // startLast returns the entry it made current, or nothing when the queue is empty.
    const auto first = queue.startLast();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "A");
    EXPECT_EQ(queue.currentIndex(), 0);

    queue.append(playlistItem("B", 1));
    queue.append(playlistItem("C", 2));
    // Trace: A is current before B and C arrive. Finishing A and calling startLast picks C, the
    // last entry, then B, giving A, C, B.
    EXPECT_EQ(scanOrder(queue), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_TRUE(queue.empty());
    // An index of -1 means no entry is current.
    EXPECT_EQ(queue.currentIndex(), -1);
}

TEST(ScanQueue, StartLastOnEmptyQueue) {
    ScanQueue queue;
    EXPECT_FALSE(queue.startLast());
    EXPECT_EQ(queue.currentIndex(), -1);
    // With nothing current, finishCurrent returns nothing rather than taking an entry off.
    EXPECT_FALSE(queue.finishCurrent());
}

TEST(ScanQueue, EntryRemovedWhileAnotherIsScanned) {
    ScanQueue queue;
    queue.append(playlistItem("A", 0));
    queue.startLast();
    queue.append(playlistItem("B", 1));
    queue.append(playlistItem("C", 2));

    // B is only waiting, so its removal is held in pendingRemovals and applied when A finishes.
    queue.noteRemoval("B", ScanKind::Playlist);
    EXPECT_EQ(queue.size(), 3u);  // kept until the scan ends

    const auto finished = queue.finishCurrent();
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->name, "A");
    EXPECT_TRUE(queue.pendingRemovals().empty());
    ASSERT_EQ(names(queue), (std::vector<std::string>{"C"}));
    // C drops from 2 to 1 because B, a playlist entry with a lower index, was removed.
    EXPECT_EQ(queue.items()[0].listIndex, 1);
}

TEST(ScanQueue, RemovingTheCurrentEntryDropsItsResult) {
    ScanQueue queue;
    queue.append(playlistItem("A", 0));
    queue.append(playlistItem("B", 1));
    // B is the last entry, so it becomes current while A waits.
    queue.startLast();
    queue.noteRemoval("B", ScanKind::Playlist);

    // Removing the entry that is being scanned makes finishCurrent return nothing, so its result
    // is dropped.
    EXPECT_FALSE(queue.finishCurrent());
    EXPECT_EQ(queue.currentIndex(), -1);
    EXPECT_EQ(names(queue), (std::vector<std::string>{"A"}));
    // A keeps 0 because the removed B had the higher index.
    EXPECT_EQ(queue.items()[0].listIndex, 0);
}

TEST(ScanQueue, RemovalBeforeTheCurrentEntryMovesItDown) {
    ScanQueue queue;
    queue.append(playlistItem("A", 0));
    queue.append(playlistItem("B", 1));
    queue.append(playlistItem("C", 2));
    queue.startLast();  // C, at 2
    queue.append(playlistItem("D", 3));
    queue.noteRemoval("A", ScanKind::Playlist);

    const auto finished = queue.finishCurrent();
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->name, "C");
    // Removing A (index 0) lowers C from 2 to 1, B from 1 to 0 and D from 3 to 2. The returned
    // current entry is shifted too.
    EXPECT_EQ(finished->listIndex, 1);
    EXPECT_EQ(names(queue), (std::vector<std::string>{"B", "D"}));
    EXPECT_EQ(queue.items()[0].listIndex, 0);
    EXPECT_EQ(queue.items()[1].listIndex, 2);
}

TEST(ScanQueue, RemovalAfterTheCurrentEntryKeepsIt) {
    ScanQueue queue;
    queue.append(playlistItem("A", 0));
    queue.startLast();
    queue.append(playlistItem("B", 1));
    queue.append(playlistItem("C", 2));
    queue.noteRemoval("C", ScanKind::Playlist);

    const auto finished = queue.finishCurrent();
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->name, "A");
    EXPECT_EQ(finished->listIndex, 0);
    EXPECT_EQ(names(queue), (std::vector<std::string>{"B"}));
    EXPECT_EQ(queue.items()[0].listIndex, 1);
}

TEST(ScanQueue, OnlyEntriesOfTheRemovalKindShift) {
    ScanQueue queue;
    queue.append(libraryItem("lib0", 0));
    queue.startLast();
    queue.append(libraryItem("lib1", 1));
    queue.append(playlistItem("pl5", 5));
    queue.append(libraryItem("lib2", 2));
    queue.append(playlistItem("pl6", 6));
    // Only library entries above index 1 shift: lib2 goes from 2 to 1, and pl5 and pl6 keep 5 and
    // 6.
    queue.noteRemoval("lib1", ScanKind::Library);

    ASSERT_TRUE(queue.finishCurrent());
    const std::vector<ScanItem>& items = queue.items();
    ASSERT_EQ(names(queue), (std::vector<std::string>{"pl5", "lib2", "pl6"}));
    EXPECT_EQ(items[0].listIndex, 5);
    EXPECT_EQ(items[1].listIndex, 1);
    EXPECT_EQ(items[2].listIndex, 6);
}

TEST(ScanQueue, LastRemovalKindAppliesToAllPendingNames) {
    ScanQueue queue;
    queue.append(playlistItem("A", 0));
    queue.startLast();
    queue.append(playlistItem("B", 1));
    queue.append(libraryItem("L", 0));
    queue.append(playlistItem("C", 2));
    queue.noteRemoval("B", ScanKind::Playlist);
    // Both names are removed, but the shift follows the last kind given, Library. So playlist C
    // keeps index 2 even though playlist B below it went.
    queue.noteRemoval("L", ScanKind::Library);

    ASSERT_TRUE(queue.finishCurrent());
    ASSERT_EQ(names(queue), (std::vector<std::string>{"C"}));
    EXPECT_EQ(queue.items()[0].listIndex, 2);
}

TEST(ScanQueue, RemovalTakesTheFirstEntryOfThatNameOnly) {
    ScanQueue queue;
    queue.append(playlistItem("A", 0));
    queue.startLast();
    queue.append(playlistItem("same", 1));
    queue.append(playlistItem("same", 2));
    queue.append(playlistItem("Same", 3));
    queue.append(playlistItem("missing-not", 4));
    // Only the first "same" (index 1) goes. The match is case-sensitive and whole-name, and
    // "missing" matches nothing, so it shifts nothing.
    queue.noteRemoval("same", ScanKind::Playlist);
    queue.noteRemoval("missing", ScanKind::Playlist);

    ASSERT_TRUE(queue.finishCurrent());
    ASSERT_EQ(names(queue), (std::vector<std::string>{"same", "Same", "missing-not"}));
    EXPECT_EQ(queue.items()[0].listIndex, 1);
    EXPECT_EQ(queue.items()[1].listIndex, 2);
    EXPECT_EQ(queue.items()[2].listIndex, 3);
}

TEST(ScanQueue, NoteRemovalOnEmptyQueueIsIgnored) {
    ScanQueue queue;
    // With nothing in the queue the removal is not even recorded.
    queue.noteRemoval("A", ScanKind::Playlist);
    EXPECT_TRUE(queue.pendingRemovals().empty());

    // A later entry of that name is not dropped by the ignored removal.
    queue.append(playlistItem("A", 0));
    queue.startLast();
    const auto finished = queue.finishCurrent();
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->name, "A");
}

TEST(ScanQueue, RemovalsBeyondCapacityAreIgnored) {
    ScanQueue queue;
    queue.append(playlistItem("A", 0));
    queue.startLast();
    queue.append(playlistItem("X", 1));
    queue.append(playlistItem("B", 2));
    queue.noteRemoval("X", ScanKind::Playlist);
    // X plus these names fill all kMaxRemovals slots, so the Library removal of B that follows is
    // dropped.
    for (std::size_t i = 1; i < ScanQueue::kMaxRemovals; ++i) {
        queue.noteRemoval("gone" + std::to_string(i), ScanKind::Playlist);
    }
    queue.noteRemoval("B", ScanKind::Library);
    ASSERT_EQ(queue.pendingRemovals().size(), ScanQueue::kMaxRemovals);
    EXPECT_EQ(queue.pendingRemovals().back(), "gone" + std::to_string(ScanQueue::kMaxRemovals - 1));

    // The ignored removal neither drops B nor changes the removal kind.
    ASSERT_TRUE(queue.finishCurrent());
    ASSERT_EQ(names(queue), (std::vector<std::string>{"B"}));
    // B drops from 2 to 1 as a playlist entry, which shows the kind stayed Playlist.
    EXPECT_EQ(queue.items()[0].listIndex, 1);
}

TEST(ScanQueue, AppendRefusedWhenFull) {
    ScanQueue queue;
    for (std::size_t i = 0; i < ScanQueue::kCapacity; ++i) {
        ASSERT_TRUE(queue.append(playlistItem("f", static_cast<int>(i))));
    }
    EXPECT_FALSE(queue.append(playlistItem("over", 0)));
    EXPECT_EQ(queue.size(), ScanQueue::kCapacity);
    // A refused append leaves the queue as it was, with the last "f" still at the end.
    EXPECT_EQ(queue.items().back().name, "f");

    // Room again once the current entry is taken off.
    queue.startLast();
    // Finishing the current entry frees one slot, so the next append succeeds.
    ASSERT_TRUE(queue.finishCurrent());
    EXPECT_TRUE(queue.append(playlistItem("next", 0)));
}

TEST(ScanQueue, ClearEmptiesEverything) {
    ScanQueue queue;
    queue.append(playlistItem("A", 0));
    queue.append(playlistItem("B", 1));
    queue.startLast();
    queue.noteRemoval("A", ScanKind::Library);
    // Resets entries, the current index and the pending removals together.
    queue.clear();
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(queue.currentIndex(), -1);
    EXPECT_TRUE(queue.pendingRemovals().empty());
    EXPECT_FALSE(queue.finishCurrent());
}

}  // namespace
}  // namespace brisk

namespace brisk {
namespace {

TEST(ScanQueueDrop, EmptiedListDropsItsWaitingEntriesButNotTheCurrentScan) {
    ScanQueue q;
    q.append({ScanKind::Playlist, "/a", 0});
    q.append({ScanKind::Library, "lib1", 0});
    ASSERT_EQ(q.startLast()->name, "lib1");
    q.append({ScanKind::Playlist, "/b", 1});
    q.append({ScanKind::Playlist, "/c", 2});
    // Removes the waiting playlist entries /a, /b and /c, but lib1 stays because it is current and
    // of the other kind.
    q.dropWaiting(ScanKind::Playlist);
    ASSERT_EQ(q.size(), 1u);
    auto done = q.finishCurrent();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->name, "lib1");
    EXPECT_TRUE(q.empty());

    q.append({ScanKind::Playlist, "/d", 0});
    ASSERT_EQ(q.startLast()->name, "/d");
    // /d is current, so dropping waiting playlist entries leaves it in place.
    q.dropWaiting(ScanKind::Playlist);
    EXPECT_EQ(q.finishCurrent()->name, "/d");  // the scan under way keeps its place
}

}  // namespace
}  // namespace brisk
