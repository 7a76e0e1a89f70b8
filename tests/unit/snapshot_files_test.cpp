/*
 * Tests the snapshot file helpers: engine shot names, the folder with its fallbacks, a free target
 * name, and storeSnapshot, which writes the engine's PNG in the chosen format and removes it. The
 * SnapshotStore fixture makes a 40 x 30 two-colour picture. shot() writes it as shot0001.png in a
 * temporary folder, so each store starts from a fresh source file.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/files.h"
#include "skin/image_files.h"
#include "tests/support/test_support.h"
#include "video/snapshot_files.h"

namespace brisk {
namespace {

TEST(SnapshotFiles, EngineShotNamesArePaddedToFourDigits) {
    // Numbers past four digits are not cut: 12345 keeps all five.
    const struct {
        int counter;
        const char* name;
    } cases[] = {
        {1, "shot0001.png"},   {7, "shot0007.png"},    {42, "shot0042.png"},
        {512, "shot0512.png"}, {9999, "shot9999.png"}, {12345, "shot12345.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engineShotName(c.counter), c.name) << c.counter;
    }
}

TEST(SnapshotFiles, FolderFallsBackToPicturesThenHome) {
    // The first non-empty one of the configured folder, Pictures and home is chosen.
    EXPECT_EQ(snapshotFolder("/data/shots", "/home/u/Pictures", "/home/u"), "/data/shots");
    EXPECT_EQ(snapshotFolder("", "/home/u/Pictures", "/home/u"), "/home/u/Pictures");
    EXPECT_EQ(snapshotFolder("", "", "/home/u"), "/home/u");
    // With nothing configured, the default folder is still not empty.
    EXPECT_FALSE(snapshotFolderOrDefault("").empty());
}

TEST(SnapshotFiles, TargetNameIsFreeAndHasOneSeparator) {
    // A trailing slash in the folder does not double the separator. A taken name gets -2, then -3,
    // and so on, and only a name with the same extension counts as taken.
    const struct {
        const char* folder;
        SnapshotFormat format;
        std::set<std::string> taken;
        const char* path;
    } cases[] = {
        {"/p", SnapshotFormat::Png, {}, "/p/snapshot77.png"},
        {"/p/", SnapshotFormat::Bmp, {}, "/p/snapshot77.bmp"},
        {"/p", SnapshotFormat::Jpeg, {"/p/snapshot77.jpg"}, "/p/snapshot77-2.jpg"},
        {"/p",
         SnapshotFormat::Gif,
         {"/p/snapshot77.gif", "/p/snapshot77-2.gif"},
         "/p/snapshot77-3.gif"},
        {"/p", SnapshotFormat::Png, {"/p/snapshot77.gif"}, "/p/snapshot77.png"},
    };
    for (const auto& c : cases) {
        // The taken check reads the case's set, so no file system is touched.
        auto exists = [&](const std::string& p) { return c.taken.count(p) > 0; };
        EXPECT_EQ(freeSnapshotPath(c.folder, 77, c.format, exists), c.path) << c.folder;
    }
}

class SnapshotStore : public ::testing::Test {
protected:
    test::TempFolder dir;
    // Red on the left half, blue on the right.
    Bitmap picture = [] {
        // Rows hold three bytes per pixel. Byte 0 is set for x < 20 and byte 2 for x >= 20.
        Bitmap b(40, 30);
        for (int y = 0; y < 30; ++y) {
            for (int x = 20; x < 40; ++x) {
                b.row(y)[x * 3 + 2] = 255;
            }
            for (int x = 0; x < 20; ++x) {
                b.row(y)[x * 3] = 255;
            }
        }
        return b;
    }();
    std::string shot() {
        const std::string path = dir.path() + "shot0001.png";
        // An empty string means success here, as it does from storeSnapshot.
        EXPECT_EQ(savePng(picture, path), "");
        return path;
    }
};

TEST_F(SnapshotStore, EachFormatIsWrittenReadableAndTheEngineFileIsRemoved) {
    for (SnapshotFormat f :
         {SnapshotFormat::Png, SnapshotFormat::Bmp, SnapshotFormat::Jpeg, SnapshotFormat::Gif}) {
        const std::string from = shot();
        // Here the taken check reads the real folder.
        const std::string to =
            freeSnapshotPath(dir.path(), 5, f, [](const std::string& p) { return fileExists(p); });
        ASSERT_EQ(storeSnapshot(from, to, f), "") << to;
        // The engine's file is gone after each store, so shot() writes it afresh for the next
        // format.
        EXPECT_FALSE(fileExists(from));
        ImageLoad back = loadImageFile(to);
        ASSERT_TRUE(back.ok()) << back.error;
        EXPECT_EQ(back.bitmap.width(), 40);
        EXPECT_EQ(back.bitmap.height(), 30);
        const uint8_t* left = back.bitmap.row(15) + 5 * 3;
        const uint8_t* right = back.bitmap.row(15) + 35 * 3;
        // The thresholds are loose so that JPEG and GIF losses pass. Row 15 at x = 5 and x = 35
        // lies well away from the colour edge at 20.
        EXPECT_GT(left[0], 200) << to;
        EXPECT_LT(left[2], 60) << to;
        EXPECT_GT(right[2], 200) << to;
        EXPECT_LT(right[0], 60) << to;
    }
}

TEST_F(SnapshotStore, PngIsAByteCopyAndBmpHas24Bits) {
    const std::string from = shot();
    const std::string bytes = readWholeFile(from).data;
    ASSERT_EQ(storeSnapshot(from, dir.path() + "a.png", SnapshotFormat::Png), "");
    // A PNG is stored as the same bytes, not encoded again.
    EXPECT_EQ(readWholeFile(dir.path() + "a.png").data, bytes);

    ASSERT_EQ(storeSnapshot(shot(), dir.path() + "b.bmp", SnapshotFormat::Bmp), "");
    const std::string bmp = readWholeFile(dir.path() + "b.bmp").data;
    ASSERT_GT(bmp.size(), 30u);
    // Byte 28 of a BMP file is its header's bits-per-pixel field.
    EXPECT_EQ(static_cast<unsigned char>(bmp[28]), 24);
}

TEST_F(SnapshotStore, AFolderThatCannotTakeTheFileIsNamedAndTheEngineFileStillGoes) {
    // /proc takes no new files, not even from root.
    for (const std::string& folder : {dir.path() + "gone", std::string("/proc")}) {
        for (SnapshotFormat f : {SnapshotFormat::Png, SnapshotFormat::Jpeg}) {
            const std::string from = shot();
            const std::string error = storeSnapshot(from, folder + "/snapshot1.x", f);
            EXPECT_NE(error.find(folder), std::string::npos) << error;
            // The engine file is removed even when storing fails.
            EXPECT_FALSE(fileExists(from));
        }
    }
}

}  // namespace
}  // namespace brisk
