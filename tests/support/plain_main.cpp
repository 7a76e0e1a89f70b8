/*
 * Initialises Google Test, arms reportHungTests, then runs all tests while a UserFoldersAway
 * lives.
 */
#include <gtest/gtest.h>

#include "tests/support/hang_report.h"
#include "tests/support/test_support.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    brisk::test::reportHungTests();
    const brisk::test::UserFoldersAway userFolders;
    return RUN_ALL_TESTS();
}
