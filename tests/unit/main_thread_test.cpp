#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "platform/main_thread.h"
#include "tests/support/test_support.h"

namespace brisk {
namespace {

// A handed-over function that throws is a failed hand-over: its waiter goes on, the exception
// stays out of the event loop, and the next hand-over runs as usual.
TEST(MainThreadGate, ThrowingHandOverReleasesItsWaiterAndTheLoopGoesOn) {
    int argc = 1;
    char name[] = "brisk_unit_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    MainThreadGate gate;

    EXPECT_FALSE(gate.run([] { throw std::runtime_error("thrown on the main thread"); }));

    std::atomic<int> thrown{-1};  // -1 while the worker waits
    std::atomic<int> plain{-1};
    bool ranOnMainThread = false;
    std::thread worker([&] {
        thrown = gate.run([] { throw std::runtime_error("handed over"); }) ? 1 : 0;
        plain = gate.run([&] { ranOnMainThread = QThread::currentThread() == app.thread(); });
    });
    bool escaped = false;
    bool workerDone = false;
    try {
        workerDone = test::waitFor([&] { return plain != -1; });
    } catch (...) {
        escaped = true;
    }
    gate.close();  // releases a worker left waiting, so a failure cannot hang the test
    worker.join();
    EXPECT_FALSE(escaped) << "the exception reached the event loop";
    ASSERT_TRUE(workerDone) << "the worker was left waiting";
    EXPECT_EQ(thrown, 0);
    EXPECT_EQ(plain, 1);
    EXPECT_TRUE(ranOnMainThread);
}

}  // namespace
}  // namespace brisk
