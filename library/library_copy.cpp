/*
 * A single worker thread drains a queue of source paths. add() queues a path under the mutex and
 * starts the worker on first use, and work() takes paths one at a time while copyOne() copies each
 * to an unfinished-copy name and then renames it. Progress and outcomes are posted through gate_,
 * and each posted call checks cancel_ again, so no callback runs after stop(). stop() sets
 * stopping_ under the lock and cancel_ outside it, then runs the gate's waiting calls until the
 * worker sets ended_, and only then joins.
 */
#include "library/library_copy.h"

#include <cerrno>
#include <cstdio>
#include <random>

#include "engine/playback_rules.h"
#include "library/library_model.h"
#include "platform/files.h"

namespace brisk {

namespace {

// Range for the random starting number used in the part name and in the numbered names tried
// later.
constexpr int kNameNumbers = 100000;

}  // namespace

LibraryCopier::LibraryCopier(MainThreadGate gate, std::string folder, Progress progress, Done done)
    : gate_(std::move(gate)),
      folder_(std::move(folder)),
      progress_(std::move(progress)),
      done_(std::move(done)) {}

LibraryCopier::~LibraryCopier() {
    stop();
}

void LibraryCopier::add(const std::string& source) {
    std::lock_guard lock(mutex_);
    // Once stop() has run, no new copy is queued and the joined worker is never started again.
    if (stopping_) {
        return;
    }
    waiting_.push_back(source);
    if (!worker_.joinable()) {
        worker_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
}

bool LibraryCopier::busy() const {
    std::lock_guard lock(mutex_);
    // running_ covers a copy from the moment it leaves the queue until it ends, so busy stays true
    // while the queue is empty but a copy is running.
    return running_ > 0 || !waiting_.empty();
}

void LibraryCopier::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_.clear();
        wake_.notify_all();
    }
    // Once set, the progress callback returns false and no posted callback reaches progress_ or
    // done_.
    cancel_ = true;
    if (!worker_.joinable()) {
        return;
    }
    // The worker may wait for the main thread to take a hand-over: let it through.
    while (!ended_) {
        gate_.runWaiting();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    worker_.join();
}

void LibraryCopier::work() {
    while (true) {
        std::string source;
        {
            std::unique_lock lock(mutex_);
            // The predicate guards against spurious wake-ups and also wakes the worker when stop()
            // is called.
            wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_) {
                break;
            }
            source = std::move(waiting_.front());
            waiting_.pop_front();
            // Incremented under the same lock as the pop, so busy() never sees the copy in neither
            // place.
            ++running_;
        }
        LibraryCopyOutcome outcome = copyOne(source);
        // cancel_ is read once, so the hand-over and the loop exit below agree even if stop() sets
        // it in between.
        const bool stopped = cancel_;
        if (!stopped) {
            // The inner check covers a stop() that comes after the post but before the main thread
            // runs it.
            gate_.run([this, &outcome] {
                if (!cancel_) {
                    done_(outcome);
                }
            });
        }
        std::lock_guard lock(mutex_);
        --running_;
        if (stopped) {
            break;
        }
    }
    ended_ = true;
}

LibraryCopyOutcome LibraryCopier::copyOne(const std::string& source) {
    LibraryCopyOutcome outcome{source, {}, {}};
    std::random_device seed;
    std::mt19937 random(seed());
    // The part name and the numbered retries both start from this number in 0..99999.
    const int first = static_cast<int>(random() % kNameNumbers);
    const std::string name = fileNameOf(source);
    const std::string part = folder_ + unfinishedCopyName(name, first);
    int lastPercent = -1;
    CopyResult copy =
        copyToNewFile(source, part, [this, &lastPercent](int64_t done, int64_t total) {
            // An empty source (total 0) counts as 100 percent; otherwise 3 of 8 bytes gives 37.
            const int percent = total > 0 ? static_cast<int>(done * 100 / total) : 100;
            // A post is made only when the whole percent changes, so a copy makes at most 101
            // posts.
            if (percent != lastPercent && !cancel_) {
                lastPercent = percent;
                gate_.run([this, percent] {
                    if (!cancel_) {
                        progress_(percent);
                    }
                });
            }
            return !cancel_;
        });
    if (copy.stopped) {
        outcome.error = "stopped";
        return outcome;
    }
    if (copy.error) {
        outcome.error = *copy.error;
        return outcome;
    }
    // The file's own name when it is free, else a number before its first dot.
    for (int attempt = 0; attempt <= kNameNumbers; ++attempt) {
        const std::string candidate =
            attempt == 0 ? name : numberedLibraryName(name, (first + attempt) % kNameNumbers);
        const int err = renameWithoutReplacing(part, folder_ + candidate);
        if (err == 0) {
            outcome.fileName = candidate;
            return outcome;
        }
        // Any error other than an existing name stops the search, and that error is reported for
        // the name tried.
        if (err != EEXIST) {
            outcome.error = fileErrorText(folder_ + candidate, err);
            break;
        }
    }
    // Reached with no error only when every name was taken, which is reported as EEXIST on the
    // plain name.
    if (outcome.error.empty()) {
        outcome.error = fileErrorText(folder_ + name, EEXIST);
    }
    // Each failed rename ends here, so the part file never stays behind.
    std::remove(part.c_str());
    return outcome;
}

}  // namespace brisk
