#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace brisk {

// Hands work from a background thread to the main thread and waits until it has run. Once
// closed (the program is ending) it runs nothing more and releases every waiting thread, so a
// thread blocked in a hand-over never deadlocks a main thread that waits for it to end.
//
// A gate is a handle: copies share one gate, and it lives as long as any copy. A thread keeps
// its own copy, so it may outlive the object that made the gate; once that owner has closed
// it, the thread's hand-overs give up.
class MainThreadGate {
public:
    MainThreadGate();

    // Runs fn on the main thread and waits for it. Returns false when it was not run or ended
    // by throwing: the exception stops here, out of the event loop, and the waiter goes on.
    bool run(std::function<void()> fn) const;
    // Main thread: runs the hand-overs that wait now, and nothing else of the event loop, so
    // a wait for a thread's hand-over lets no window event, timer or request in.
    void runWaiting() const;
    // Main thread only.
    void close();
    bool closed() const;

private:
    struct Job;
    struct State {
        std::mutex mutex;
        std::condition_variable done;
        bool closed = false;
        std::deque<std::shared_ptr<Job>> waiting;
    };
    static void runJobs(State& state);

    std::shared_ptr<State> state_;
};

}  // namespace brisk
