#include "tests/support/hang_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace brisk::test {

namespace {

using Clock = std::chrono::steady_clock;

class HangWatch : public testing::EmptyTestEventListener {
public:
    explicit HangWatch(int seconds) : limit_(seconds) {
        std::thread([this] { watch(); }).detach();
    }

    void OnTestStart(const testing::TestInfo& info) override {
        std::lock_guard lock(mutex_);
        name_ = std::string(info.test_suite_name()) + "." + info.name();
        started_ = Clock::now();
        running_ = true;
    }
    void OnTestEnd(const testing::TestInfo&) override {
        std::lock_guard lock(mutex_);
        running_ = false;
    }

private:
    // The watcher lives as long as the process: the listener is never deleted before exit.
    void watch() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait_for(lock, std::chrono::seconds(1));
            if (running_ && Clock::now() - started_ > limit_) {
                break;
            }
        }
        std::fprintf(stderr, "\n%s has run for %lld s without ending; the stacks of its threads:\n",
                     name_.c_str(), static_cast<long long>(limit_.count()));
        std::fflush(stderr);
        const std::string command = "gdb -batch -nx -p " + std::to_string(::getpid()) +
                                    " -ex 'thread apply all bt' 1>&2 </dev/null";
        if (std::system(command.c_str()) != 0) {
            std::fprintf(stderr, "(gdb could not print them)\n");
        }
        std::_Exit(3);
    }

    const std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string name_;
    Clock::time_point started_;
    bool running_ = false;
};

}  // namespace

void reportHungTests(int seconds) {
    testing::UnitTest::GetInstance()->listeners().Append(new HangWatch(seconds));
}

}  // namespace brisk::test
