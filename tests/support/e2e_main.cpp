#include <gtest/gtest.h>

#include "tests/support/test_support.h"

#include "tests/support/display.h"

// The programs these tests start connect to the display: it must take connections first.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const brisk::test::UserFoldersAway userFolders;
    brisk::test::waitForDisplay();
    return RUN_ALL_TESTS();
}
