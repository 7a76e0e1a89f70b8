/*
 * Checks the skin picture prefetcher against the plain loader. A SkinPrefetch is built with a list
 * of paths, and each take() must give the same error, bitmap and budget entries as loadSkinImage
 * does with a twin budget. The second test removes a file after the first take and still expects
 * its picture, so the list must be decoded before taking begins.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "skin/skin_prefetch.h"
#include "tests/support/test_support.h"

namespace brisk {
namespace {

// A picture taken from the worker is what a plain load gives, errors and budget included.
TEST(SkinPrefetch, TakingGivesWhatAPlainLoadGives) {
    test::TempFolder dir;
    const std::string folder = dir.path();
    ASSERT_TRUE(test::writeSolidPng(folder + "bg4.png", 30, 20, {10, 20, 30}));
    ASSERT_TRUE(test::writeSolidPng(folder + "bg5.png", 30, 30, {40, 50, 60}));
    ASSERT_TRUE(test::writeSolidPng(folder + "bg6.png", 30, 30, {70, 80, 90}));
    test::writeText(folder + "bg7.png", "not a picture");
    // bg9.png is listed but never written, and bg8.png is asked for without being listed. The
    // worker therefore meets a missing file, and take meets a path it was never given.
    SkinPrefetch ahead({folder + "bg4.png", folder + "bg5.png", folder + "bg6.png",
                        folder + "bg7.png", folder + "bg9.png"});

    struct Case {
        const char* file;
        const char* why;
    };
    const Case cases[] = {
        {"bg4.png", "decoded ahead"},
        {"bg4.png", "taken already: loaded again"},
        {"bg5.png", "decoded ahead, fills the budget"},
        {"bg6.png", "decoded ahead, over the budget"},
        {"bg7.png", "not a PNG"},
        {"bg9.png", "missing"},
        {"bg8.png", "not asked for"},
    };
    SkinBudget taken;
    SkinBudget plain;
    // The limit is 600 + 900 = 1500 pixels. bg4 (30 x 20) and bg5 (30 x 30) fill it exactly, so
    // bg6's 900 more would pass it.
    taken.limit = plain.limit = 30 * 20 + 30 * 30;
    for (const Case& c : cases) {
        // The plain load runs first with its own budget, so both budgets see the same paths in the
        // same order.
        SkinImage expected = loadSkinImage(folder + c.file, plain);
        SkinImage got = ahead.take(folder + c.file, taken);
        EXPECT_EQ(got.error, expected.error) << c.why;
        EXPECT_TRUE(got.bitmap == expected.bitmap) << c.why;
        EXPECT_EQ(taken.pixels, plain.pixels) << c.why;
    }
    // A picture refused for the budget leaves no entry for its path.
    EXPECT_FALSE(taken.pixels.count(folder + "bg6.png"));
}

// The worker has read every file by the first take: a file removed since is still there.
TEST(SkinPrefetch, PicturesAreDecodedBeforeTheyAreTaken) {
    test::TempFolder dir;
    const std::string first = dir.path() + "bset0.png";
    const std::string second = dir.path() + "bset1.png";
    ASSERT_TRUE(test::writeSolidPng(first, 8, 32, {1, 2, 3}));
    ASSERT_TRUE(test::writeSolidPng(second, 8, 32, {4, 5, 6}));
    SkinPrefetch ahead({first, second});
    SkinBudget budget;
    ASSERT_TRUE(ahead.take(first, budget).ok());
    // The second file is removed only after the first take. A take that read lazily would find it
    // gone.
    std::filesystem::remove(second);
    SkinImage image = ahead.take(second, budget);
    ASSERT_TRUE(image.ok()) << image.error;
    EXPECT_EQ(image.bitmap.width(), 8);
    // Both 8 x 32 pictures are counted: 2 * 256 = 512 pixels.
    EXPECT_EQ(budget.total(), 2 * 8 * 32);
}

}  // namespace
}  // namespace brisk
