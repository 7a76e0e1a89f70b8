/*
 * Checks the library layout and naming helpers without a window. layOutLibrary takes a
 * LibraryTable, its sortKind and a canvas width. It sorts or groups the items, then writes each
 * tile's corner, the canvas size and the group headers. libraryTileAt and libraryZoneAt map a
 * point back to a tile index and an icon zone. The helpers below read corners and names in table
 * order, so every expectation also fixes the item order the layout leaves.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "library/library_layout.h"

namespace brisk {
namespace {

// An item named `name` whose genre tag is `genre` (none when empty) and whose length is `length`.
LibraryItem item(const std::string& name, const std::string& genre = "",
                 const std::string& length = "") {
    LibraryItem i;
    i.info.path = name;
    i.info.lengthText = length;
    if (!genre.empty()) {
        // Group kind 0 reads the genre from this Genre pair, and an item left without one falls
        // into the Unknown group.
        i.info.clipInfo[0] = {"Genre", genre};
    }
    return i;
}

LibraryTable tableOf(std::vector<LibraryItem> items, int sortKind) {
    LibraryTable t;
    t.items = std::move(items);
    t.sortKind = sortKind;
    return t;
}

// Corners come back in table order, so any reordering by the layout shows up here as well as in
// names.
std::vector<std::pair<int, int>> corners(const LibraryTable& t) {
    std::vector<std::pair<int, int>> out;
    for (const LibraryItem& i : t.items) {
        out.emplace_back(i.tileLeft, i.tileTop);
    }
    return out;
}

std::vector<std::string> names(const LibraryTable& t) {
    std::vector<std::string> out;
    for (const LibraryItem& i : t.items) {
        out.push_back(i.info.path);
    }
    return out;
}

// The widths bracket where the column count steps: 419 still gives one column and 420 gives two.
// Columns sit 220 apart and rows 109 apart, so three rows make a canvas 327 high and one row makes
// it 109.
TEST(LibraryLayout, FlatColumnsFollowTheCanvasWidth) {
    const struct {
        int width;
        std::vector<std::pair<int, int>> corners;
        int height;
    } cases[] = {
        {210, {{0, 0}, {0, 109}, {0, 218}}, 327},
        {419, {{0, 0}, {0, 109}, {0, 218}}, 327},
        {420, {{0, 0}, {220, 0}, {0, 109}}, 218},
        {660, {{0, 0}, {220, 0}, {440, 0}}, 109},
    };
    for (const auto& c : cases) {
        LibraryTable t = tableOf({item("a"), item("b"), item("c")}, 4);
        layOutLibrary(t, c.width);
        EXPECT_EQ(corners(t), c.corners) << c.width;
        EXPECT_EQ(t.canvasHeight, c.height) << c.width;
        EXPECT_EQ(t.canvasWidth, c.width);
        EXPECT_TRUE(t.headers.empty());
    }
}

TEST(LibraryLayout, FlatKindsSortStablyByTheLowerCasedKey) {
    // Title (the file name without a title tag), then duration: equal keys keep their order.
    LibraryTable t = tableOf({item("b.ogg", "", "0:02"), item("C.ogg", "", "0:01"),
                              item("a.ogg", "", "0:02"), item("A.ogg", "", "0:01")},
                             4);
    // a.ogg and A.ogg share the lower-cased key, so they keep their input order.
    layOutLibrary(t, 420);
    EXPECT_EQ(names(t), (std::vector<std::string>{"a.ogg", "A.ogg", "b.ogg", "C.ogg"}));
    // The duration pass starts from the title order, so A stays before C at 0:01 and a stays
    // before b at 0:02.
    t.sortKind = 5;
    layOutLibrary(t, 420);
    EXPECT_EQ(names(t), (std::vector<std::string>{"A.ogg", "C.ogg", "a.ogg", "b.ogg"}));
}

TEST(LibraryLayout, GroupsOpenInFirstOccurrenceOrderAndKeepTheTableOrder) {
    // Genres differing only in case are two groups; items without one are "Unknown".
    LibraryTable t = tableOf({item("1", "rock"), item("2"), item("3", "Rock"), item("4", "rock"),
                              item("5"), item("6", "rock")},
                             0);
    layOutLibrary(t, 420);
    ASSERT_EQ(t.headers.size(), 3u);
    EXPECT_EQ(t.headers[0].text, "rock");
    EXPECT_EQ(t.headers[1].text, "Unknown");
    EXPECT_EQ(t.headers[2].text, "Rock");
    // rock: 1, 4, 6 in two rows from y 30; Unknown: 2, 5 from 30+109+139; Rock: 3.
    EXPECT_EQ(t.headers[0].y, 30);
    // Each group adds 30 above its first row. Rock's two rows run from 30 to 30 + 2 × 109 = 248,
    // so Unknown starts at 248 + 30 = 278. Unknown has one row, so Rock starts at 278 + 109 + 30 =
    // 417, and the canvas ends at 417 + 109 = 526.
    EXPECT_EQ(t.headers[1].y, 30 + 109 + 139);
    EXPECT_EQ(t.headers[2].y, 30 + 109 + 139 + 139);
    // Grouping places tiles but leaves the table order alone; item 6, rock's third tile, wraps to
    // the second row at (0, 139).
    EXPECT_EQ(names(t), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(corners(t), (std::vector<std::pair<int, int>>{
                              {0, 30}, {0, 278}, {0, 417}, {220, 30}, {220, 278}, {0, 139}}));
    EXPECT_EQ(t.canvasHeight, 3 * 139 + 109);
}

TEST(LibraryLayout, GroupHeadersTakeTheFirstFiftyBytesOfTheKey) {
    const std::string longGenre(70, 'g');
    LibraryTable t = tableOf({item("a", longGenre), item("b", longGenre + "x")}, 0);
    layOutLibrary(t, 210);
    ASSERT_EQ(t.headers.size(), 2u);  // the keys differ past the header's end
    EXPECT_EQ(t.headers[0].text, std::string(50, 'g'));
}

TEST(LibraryLayout, AnEmptyLibraryHasNoCanvas) {
    LibraryTable t = tableOf({}, 0);
    layOutLibrary(t, 420);
    EXPECT_EQ(t.canvasHeight, 0);
    EXPECT_TRUE(t.headers.empty());
}

TEST(LibraryLayout, PointsFindTheirTileAndZone) {
    LibraryTable t = tableOf({item("a"), item("b")}, 4);
    layOutLibrary(t, 420);
    // Tile 0 still takes x 210 and y 99. x 215 falls between it and tile 1 at 220, and (100, 105)
    // lies below the only row.
    EXPECT_EQ(libraryTileAt(t, 0, 0), 0);
    EXPECT_EQ(libraryTileAt(t, 210, 99), 0);   // edges included
    EXPECT_EQ(libraryTileAt(t, 215, 50), -1);  // between the tiles
    EXPECT_EQ(libraryTileAt(t, 220, 0), 1);
    EXPECT_EQ(libraryTileAt(t, 100, 105), -1);

    const struct {
        int dx, dy;
        LibraryZone zone;
        int hintSlot;
    } zones[] = {
        {5, 30, LibraryZone::Delete, 23},      {15, 40, LibraryZone::Delete, 23},
        {5, 50, LibraryZone::Information, 20}, {15, 60, LibraryZone::Information, 20},
        {30, 73, LibraryZone::Rate, 19},       {82, 82, LibraryZone::Rate, 19},
        {16, 35, LibraryZone::Play, 18},       {10, 10, LibraryZone::Play, 18},
        {83, 82, LibraryZone::Play, 18},       {200, 90, LibraryZone::Play, 18},
        {211, 10, LibraryZone::None, -1},
    };
    // Offsets are relative to a tile's corner, and each pair tests a border. (15, 40) is Delete
    // but (16, 35) is Play, (82, 82) is Rate but (83, 82) is Play, and x 211 is past the tile.
    for (const auto& z : zones) {
        EXPECT_EQ(libraryZoneAt(z.dx, z.dy), z.zone) << z.dx << "," << z.dy;
        EXPECT_EQ(libraryZoneHintSlot(z.zone), z.hintSlot);
    }
}

TEST(LibraryNames, ACollisionNumbersTheNameBeforeItsFirstDot) {
    // Only the first dot splits the name. Without a dot the number goes at the end, and a leading
    // dot puts the number in front.
    EXPECT_EQ(numberedLibraryName("song.live.mp3", 42), "song42.live.mp3");
    EXPECT_EQ(numberedLibraryName("noext", 7), "noext7");
    EXPECT_EQ(numberedLibraryName(".hidden", 3), "3.hidden");
    EXPECT_TRUE(isUnfinishedCopy(unfinishedCopyName("a.mp3", 5)));
    EXPECT_FALSE(isUnfinishedCopy("a.mp3"));
}

}  // namespace
}  // namespace brisk
