#include "platform/main_thread.h"

#include <QCoreApplication>
#include <QThread>

namespace brisk {

namespace {

// False when fn throws; nothing it throws may reach the event loop.
bool runCatching(const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

struct MainThreadGate::Job {
    std::function<void()> fn;
    bool finished = false;
    bool succeeded = false;
};

MainThreadGate::MainThreadGate() : state_(std::make_shared<State>()) {}

bool MainThreadGate::run(std::function<void()> fn) const {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || closed()) {
        return false;
    }
    if (QThread::currentThread() == app->thread()) {
        return runCatching(fn);
    }
    auto job = std::make_shared<Job>();
    job->fn = std::move(fn);
    std::shared_ptr<State> state = state_;
    {
        std::lock_guard lock(state->mutex);
        if (state->closed) {
            return false;
        }
        state->waiting.push_back(job);
    }
    // The event loop runs it, unless a runWaiting() on the main thread comes first.
    QMetaObject::invokeMethod(
        app, [state] { runJobs(*state); }, Qt::QueuedConnection);
    std::unique_lock lock(state->mutex);
    state->done.wait(lock, [&] { return job->finished || state->closed; });
    return job->succeeded;
}

void MainThreadGate::runWaiting() const {
    runJobs(*state_);
}

// Runs the jobs that wait at the start; later ones have their own turn, so a thread that hands
// over without pause cannot keep the main thread here.
void MainThreadGate::runJobs(State& state) {
    std::deque<std::shared_ptr<Job>> jobs;
    {
        std::lock_guard lock(state.mutex);
        jobs.swap(state.waiting);
    }
    for (const auto& job : jobs) {
        {
            std::lock_guard lock(state.mutex);
            if (state.closed) {
                return;
            }
        }
        const bool succeeded = runCatching(job->fn);
        std::lock_guard lock(state.mutex);
        job->finished = true;
        job->succeeded = succeeded;
        state.done.notify_all();
    }
}

void MainThreadGate::close() {
    std::lock_guard lock(state_->mutex);
    state_->closed = true;
    state_->waiting.clear();
    state_->done.notify_all();
}

bool MainThreadGate::closed() const {
    std::lock_guard lock(state_->mutex);
    return state_->closed;
}

}  // namespace brisk
