#include <cstdio>
#include <exception>

#include "tests/support/media_fixtures.h"

// Makes the tests' media anew: the setup step of every test run that plays media.
int main() {
    try {
        brisk::test::remakeMediaFixtures();
        std::printf("media in %s\n", brisk::test::mediaFixtures().folder.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
