/*
 * Reports a test that runs too long: a detached thread wakes every second and reads the shared
 * Watch under its mutex, which HangListener fills at each test's start and clears at its end. When
 * the running test has passed the limit, the thread prints its name, runs gdb on the process to
 * print every thread's stack, and ends the process with status 3. reportHungTests sets the limit,
 * starts the thread and adds the listener.
 */
#include "tests/support/hang_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace brisk::test {

namespace {

using Clock = std::chrono::steady_clock;

// What the watcher reads. It is never freed: the watcher runs until the process ends, past the
// test framework's deletion of its listeners at exit.
struct Watch {
    std::chrono::seconds limit{0};
    std::mutex mutex;
    std::string name;
    Clock::time_point started;
    bool running = false;
};

Watch* const watch = new Watch;

[[noreturn]] void reportAndEnd() {
    std::fprintf(stderr, "\n%s has run for %lld s without ending; the stacks of its threads:\n",
                 watch->name.c_str(), static_cast<long long>(watch->limit.count()));
    std::fflush(stderr);
    const std::string command = "gdb -batch -nx -p " + std::to_string(::getpid()) +
                                " -ex 'thread apply all bt' 1>&2 </dev/null";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "(gdb could not print them)\n");
    }
    // _Exit ends the process at once, without exit handlers or static destructors, while this
    // thread still holds the mutex.
    std::_Exit(3);
}

void watchTests() {
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        std::lock_guard lock(watch->mutex);
        // The check runs once a second, so a hung test is reported up to about a second after the
        // limit.
        if (watch->running && Clock::now() - watch->started > watch->limit) {
            reportAndEnd();
        }
    }
}

class HangListener : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& info) override {
        std::lock_guard lock(watch->mutex);
        watch->name = std::string(info.test_suite_name()) + "." + info.name();
        watch->started = Clock::now();
        watch->running = true;
    }
    void OnTestEnd(const testing::TestInfo&) override {
        std::lock_guard lock(watch->mutex);
        watch->running = false;
    }
};

}  // namespace

void reportHungTests(int seconds) {
    {
        std::lock_guard lock(watch->mutex);
        watch->limit = std::chrono::seconds(seconds);
    }
    std::thread(watchTests).detach();
    testing::UnitTest::GetInstance()->listeners().Append(new HangListener);
}

}  // namespace brisk::test
