#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace brisk {

// Hands work from a background thread to the main thread and waits until it has run. Once
// closed (the program is ending) it runs nothing more and releases every waiting thread, so a
// thread blocked in a hand-over never deadlocks a main thread that waits for it to end.
class MainThreadGate {
public:
    MainThreadGate();

    // Runs fn on the main thread and waits for it. Returns false when it was not run or ended
    // by throwing: the exception stops here, out of the event loop, and the waiter goes on.
    bool run(std::function<void()> fn) const;
    void close();
    bool closed() const;

private:
    struct State {
        std::mutex mutex;
        std::condition_variable done;
        bool closed = false;
    };
    std::shared_ptr<State> state_;
};

}  // namespace brisk
