#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/main_thread.h"

namespace brisk {

// How one copy into the library ended: the new file's name, or an error (no file then).
struct LibraryCopyOutcome {
    std::string source;
    std::string fileName;
    std::string error;
};

// Copies files into the library folder on a worker thread, one after another. Each copy is
// written under an unfinished-copy name and then renamed to a free name (the source's name, or
// with a number before its first dot), never replacing a file. Progress and outcomes reach the
// main thread through the gate. Ending the copier stops the running copy and removes its part.
class LibraryCopier {
public:
    using Progress = std::function<void(int percent)>;
    using Done = std::function<void(const LibraryCopyOutcome&)>;

    LibraryCopier(MainThreadGate gate, std::string folder, Progress progress, Done done);
    ~LibraryCopier();
    LibraryCopier(const LibraryCopier&) = delete;
    LibraryCopier& operator=(const LibraryCopier&) = delete;

    void add(const std::string& source);
    // Copies queued or running.
    bool busy() const;
    // Stops the running copy, drops the waiting ones and ends the worker; main thread.
    void stop();

private:
    void work();
    LibraryCopyOutcome copyOne(const std::string& source);

    MainThreadGate gate_;
    std::string folder_;
    Progress progress_;
    Done done_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> waiting_;
    int running_ = 0;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> ended_{false};
    std::thread worker_;
};

}  // namespace brisk
