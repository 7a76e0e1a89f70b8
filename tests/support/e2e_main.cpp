#include <gtest/gtest.h>

#include "tests/support/test_support.h"

#include "tests/support/display.h"
#include "tests/support/hang_report.h"

// The programs these tests start connect to the display: it must take connections first.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    brisk::test::reportHungTests();
    const brisk::test::UserFoldersAway userFolders;
    brisk::test::waitForDisplay();
    return RUN_ALL_TESTS();
}
