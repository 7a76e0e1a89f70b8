#pragma once

namespace brisk::test {

// A test that has not ended after this many seconds is taken as hung: the stacks of every
// thread of the process are printed (through gdb, when installed) and the process ends with a
// failure, shortly before the test runner would kill it without a word.
inline constexpr int kHungTestSeconds = 540;

// Watches every test of the run from now on.
void reportHungTests(int seconds = kHungTestSeconds);

}  // namespace brisk::test
