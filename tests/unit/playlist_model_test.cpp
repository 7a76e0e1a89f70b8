/*
 * Checks the playlist table: entries paired with a path set that refuses exact duplicates, the
 * current and keyIndex cursors across removal, clearing and sorting, stable sorting by key kind,
 * and the remembered-playlist text format. Tables are built either through addEntry or directly by
 * tableFromEntries, which bypasses it to keep preset tags and ratings. After each change,
 * expectIndexInStep checks that the path set still matches the entries. A seeded random test
 * compares sortEntries with a reference insertion sort.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/files.h"
#include "playlist/playlist_model.h"
#include "tests/support/test_support.h"

namespace brisk {
namespace {

PlaylistTable tableOf(const std::vector<std::string>& paths) {
    PlaylistTable table;
    for (const std::string& p : paths) {
        // Each path must be new, or the table would come out shorter than the list.
        EXPECT_TRUE(addEntry(table, p)) << p;
    }
    return table;
}

std::vector<std::string> pathsOf(const PlaylistTable& table) {
    std::vector<std::string> out;
    for (const StreamInfob& e : table.entries) {
        out.push_back(e.path);
    }
    return out;
}

// The path index must hold exactly the entries' paths.
void expectIndexInStep(const PlaylistTable& table) {
    // Equal sizes plus membership of every entry path means the set holds no stale paths, given
    // that entries are unique.
    EXPECT_EQ(table.paths.size(), table.entries.size());
    for (const StreamInfob& e : table.entries) {
        EXPECT_TRUE(table.paths.contains(e.path)) << e.path;
    }
}

TEST(PlaylistModel, AddSkipsExactDuplicatesOnly) {
    PlaylistTable table;
    // Paths compare as exact bytes, so a different case or a trailing space makes a new path.
    EXPECT_TRUE(addEntry(table, "/m/Song.mp3"));
    EXPECT_FALSE(addEntry(table, "/m/Song.mp3"));
    EXPECT_TRUE(addEntry(table, "/m/song.mp3"));
    EXPECT_TRUE(addEntry(table, "/m/Song.mp3 "));
    EXPECT_EQ(pathsOf(table),
              (std::vector<std::string>{"/m/Song.mp3", "/m/song.mp3", "/m/Song.mp3 "}));
    expectIndexInStep(table);
}

TEST(PlaylistModel, AddedEntryHoldsOnlyItsPath) {
    PlaylistTable table;
    addEntry(table, "/m/a.avi");
    const StreamInfob& e = table.entries.at(0);
    EXPECT_EQ(e.path, "/m/a.avi");
    EXPECT_EQ(e.lengthText, "");
    EXPECT_EQ(e.hasVideo, 0);
    EXPECT_EQ(e.rating, 0);
    EXPECT_EQ(e.videoWidth, 0);
    for (const ClipInfo& c : e.clipInfo) {
        EXPECT_TRUE(c.name.empty() && c.value.empty());
    }
    // A new table has no current entry and no key index, both -1.
    EXPECT_EQ(table.current, -1);
    EXPECT_EQ(table.keyIndex, -1);
}

TEST(PlaylistModel, GrowsPastAnyFixedSize) {
    PlaylistTable table;
    for (int i = 0; i < 100000; ++i) {
        ASSERT_TRUE(addEntry(table, "/m/" + std::to_string(i)));
    }
    EXPECT_FALSE(addEntry(table, "/m/99999"));
    EXPECT_EQ(table.entries.size(), 100000u);
    // Removing index 50000 shifts later entries down by one and frees the path, which is then
    // appended at the end.
    auto out = removeEntry(table, 50000);
    EXPECT_TRUE(out.removed);
    EXPECT_EQ(table.entries[50000].path, "/m/50001");
    EXPECT_TRUE(addEntry(table, "/m/50000"));
    EXPECT_EQ(table.entries.back().path, "/m/50000");
}

TEST(PlaylistModel, RemoveKeepsCurrentNumberAndClampsKeyIndex) {
    struct Case {
        const char* what;
        int count, current, keyIndex, remove;
        bool removed, wasCurrent;
        int currentAfter, keyIndexAfter;
        std::vector<std::string> left;
    };
    // Removing the current entry resets current to 0, or to -1 when the list becomes empty.
    // Removing another entry leaves current's number unchanged even when it now points elsewhere
    // or past the end, as with 2 on a two-entry list. keyIndex is clamped to the new last index,
    // so 3 becomes 2 after the fourth entry goes, and it becomes -1 on an empty list. Indices
    // outside the list remove nothing.
    const std::vector<Case> cases = {
        {"before current", 4, 2, 1, 0, true, false, 2, 1, {"b", "c", "d"}},
        {"at current", 4, 2, 2, 2, true, true, 0, 2, {"a", "b", "d"}},
        {"after current", 4, 1, 3, 3, true, false, 1, 2, {"a", "b", "c"}},
        {"current now past the end", 3, 2, -1, 0, true, false, 2, -1, {"b", "c"}},
        {"last entry, was current", 1, 0, 0, 0, true, true, -1, -1, {}},
        {"last entry, none current", 1, -1, 0, 0, true, false, -1, -1, {}},
        {"first entry is current", 3, 0, 0, 0, true, true, 0, 0, {"b", "c"}},
        {"key index stays when inside", 5, -1, 2, 4, true, false, -1, 2, {"a", "b", "c", "d"}},
        {"below range", 3, 1, 1, -1, false, false, 1, 1, {"a", "b", "c"}},
        {"past the end", 3, 1, 2, 3, false, false, 1, 2, {"a", "b", "c"}},
        {"empty list", 0, -1, -1, 0, false, false, -1, -1, {}},
    };
    const std::vector<std::string> names = {"a", "b", "c", "d", "e"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaylistTable table =
            tableOf(std::vector<std::string>(names.begin(), names.begin() + c.count));
        table.current = c.current;
        table.keyIndex = c.keyIndex;
        RemoveOutcome out = removeEntry(table, c.remove);
        EXPECT_EQ(out.removed, c.removed);
        EXPECT_EQ(out.wasCurrent, c.wasCurrent);
        EXPECT_EQ(table.current, c.currentAfter);
        EXPECT_EQ(table.keyIndex, c.keyIndexAfter);
        EXPECT_EQ(pathsOf(table), c.left);
        expectIndexInStep(table);
    }
}

TEST(PlaylistModel, RemovedPathCanBeAddedAgain) {
    PlaylistTable table = tableOf({"a", "b", "c"});
    removeEntry(table, 1);
    EXPECT_TRUE(addEntry(table, "b"));
    EXPECT_EQ(pathsOf(table), (std::vector<std::string>{"a", "c", "b"}));
}

TEST(PlaylistModel, ClearKeepsCursorsAndForgetsPaths) {
    PlaylistTable table = tableOf({"a", "b", "c"});
    table.current = 2;
    table.keyIndex = 1;
    // Only the entries and the path set are emptied, and the cursors keep their values.
    clearEntries(table);
    EXPECT_TRUE(table.entries.empty());
    EXPECT_TRUE(table.paths.empty());
    EXPECT_EQ(table.current, 2);
    EXPECT_EQ(table.keyIndex, 1);
    EXPECT_TRUE(addEntry(table, "a"));
}

StreamInfob entryWith(const std::string& path, const std::string& tagName = "",
                      const std::string& tagValue = "") {
    StreamInfob e;
    e.path = path;
    // Every other clipInfo slot stays empty.
    e.clipInfo[0] = {tagName, tagValue};
    return e;
}

// Fills entries and the path set directly, keeping any tags or ratings set beforehand. Paths must
// be unique for the set to match the entries.
PlaylistTable tableFromEntries(const std::vector<StreamInfob>& entries) {
    PlaylistTable table;
    for (const StreamInfob& e : entries) {
        table.paths.insert(e.path);
        table.entries.push_back(e);
    }
    return table;
}

TEST(PlaylistSort, KeysOfEachKind) {
    StreamInfob e;
    e.path = "/music/dir.with/Some Very Long File Name That Goes On.mp3";
    e.lengthText = "1:02:03";
    e.rating = 7;
    e.clipInfo[0] = {"Genre", "Rock"};
    e.clipInfo[1] = {"Album Artist", "Band"};
    e.clipInfo[2] = {"Year", "2001"};
    // Kind 0 reads Genre and kind 3 reads Year, while the "Album Artist" tag answers both kinds 1
    // and 2. Kind 4 is the name after the last slash cut to 30 bytes, so the dot in "dir.with"
    // does not matter. Kind 5 is the length text and kind 6 the rating in decimal.
    EXPECT_EQ(sortKey(e, 0), "Rock");
    EXPECT_EQ(sortKey(e, 1), "Band");
    EXPECT_EQ(sortKey(e, 2), "Band");
    EXPECT_EQ(sortKey(e, 3), "2001");
    EXPECT_EQ(sortKey(e, 4), "Some Very Long File Name That ");
    EXPECT_EQ(sortKey(e, 5), "1:02:03");
    EXPECT_EQ(sortKey(e, 6), "7");
    e.rating = 255;
    EXPECT_EQ(sortKey(e, 6), "255");
    e.path = "no-slash.ogg";
    EXPECT_EQ(sortKey(e, 4), "no-slash.ogg");
    e.path = "/trailing/";
    // A path ending in a slash has an empty name.
    EXPECT_EQ(sortKey(e, 4), "");
    StreamInfob unscanned;
    // A missing tag reads "Unknown", a missing length "" and a zero rating "0".
    EXPECT_EQ(sortKey(unscanned, 0), "Unknown");
    EXPECT_EQ(sortKey(unscanned, 5), "");
    EXPECT_EQ(sortKey(unscanned, 6), "0");
}

TEST(PlaylistSort, OrdersByLowerCasedKeyAndKeepsEqualKeysInOrder) {
    struct Case {
        const char* what;
        int kind;
        std::vector<StreamInfob> entries;
        std::vector<std::string> order;
    };
    auto withLength = [](const std::string& path, const std::string& length) {
        StreamInfob e;
        e.path = path;
        e.lengthText = length;
        return e;
    };
    auto withRating = [](const std::string& path, uint8_t rating) {
        StreamInfob e;
        e.path = path;
        e.rating = rating;
        return e;
    };
    // Keys compare lower-cased and byte by byte, and ties keep their input order. "ab" sorts
    // before "abc", which sorts before "abc ". Byte 0x7F sorts before 0xC3 and 0xFF, so bytes
    // compare as unsigned. Durations and ratings compare as text, putting "10:00:00" before
    // "2:00:00" and "10" before "2". Names cut to 30 bytes become equal, so the two long names
    // keep their input order.
    const std::vector<Case> cases = {
        {"year, missing one sorts as unknown",
         3,
         {entryWith("a", "Year", "2001"), entryWith("b", "Year", "1999"), entryWith("c")},
         {"b", "a", "c"}},
        {"equal keys keep their order",
         0,
         {entryWith("p", "genre", "Pop"), entryWith("r", "genre", "Jazz"),
          entryWith("q", "genre", "pop"), entryWith("s", "genre", "JAZZ"),
          entryWith("t", "genre", "Pop")},
         {"r", "s", "p", "q", "t"}},
        {"mixed case compares lower-cased",
         2,
         {entryWith("1", "artist", "beta"), entryWith("2", "artist", "Alpha"),
          entryWith("3", "artist", "ZULU"), entryWith("4", "artist", "_x")},
         // '_' lies between the upper and lower case letters, so it sorts first only when
         // the keys are lower-cased
         {"4", "2", "1", "3"}},
        {"prefix sorts first",
         1,
         {entryWith("1", "album", "abc"), entryWith("2", "album", "ab"),
          entryWith("3", "album", "abc ")},
         {"2", "1", "3"}},
        {"bytes from 0x80 sort after ASCII",
         0,
         {entryWith("1", "genre", "\xC3\xA9tude"), entryWith("2", "genre", "zz"),
          entryWith("3", "genre", "\x7F"), entryWith("4", "genre", "\xFF")},
         {"2", "3", "1", "4"}},
        {"duration as text",
         5,
         {withLength("2h", "2:00:00"), withLength("10h", "10:00:00"), withLength("none", ""),
          withLength("3m", "3:00")},
         {"none", "10h", "2h", "3m"}},
        {"rating as decimal text",
         6,
         {withRating("r9", 9), withRating("r10", 10), withRating("r0", 0), withRating("r2", 2)},
         {"r0", "r10", "r2", "r9"}},
        {"title cut to 30 leaves the rest unsorted",
         4,
         {entryWith("/x/" + std::string(30, 'n') + "b.mp3"),
          entryWith("/y/" + std::string(30, 'N') + "a.mp3"), entryWith("/z/M.mp3")},
         {"/z/M.mp3", "/x/" + std::string(30, 'n') + "b.mp3",
          "/y/" + std::string(30, 'N') + "a.mp3"}},
        {"title ignores the folder",
         4,
         {entryWith("/a/zebra.mp3"), entryWith("/b/Apple.mp3")},
         {"/b/Apple.mp3", "/a/zebra.mp3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaylistTable table = tableFromEntries(c.entries);
        // The cursors are preset to show that sorting moves entries without touching current or
        // keyIndex, while recording the kind in sortKind.
        table.current = 1;
        table.keyIndex = 2;
        sortEntries(table, c.kind);
        EXPECT_EQ(pathsOf(table), c.order);
        EXPECT_EQ(table.sortKind, c.kind);
        EXPECT_EQ(table.current, 1);
        EXPECT_EQ(table.keyIndex, 2);
        expectIndexInStep(table);
    }
}

TEST(PlaylistSort, EntriesMoveWhole) {
    PlaylistTable table =
        tableFromEntries({entryWith("/b.mp3", "Genre", "B"), entryWith("/a.mp3", "Genre", "A")});
    table.entries[0].rating = 5;
    table.entries[0].lengthText = "1:00";
    sortEntries(table, 0);
    // The whole entry moves with its key, and the path set still refuses the moved path and frees
    // a removed one.
    EXPECT_EQ(table.entries[1].path, "/b.mp3");
    EXPECT_EQ(table.entries[1].rating, 5);
    EXPECT_EQ(table.entries[1].lengthText, "1:00");
    EXPECT_EQ(table.entries[1].clipInfo[0].value, "B");
    EXPECT_FALSE(addEntry(table, "/b.mp3"));
    removeEntry(table, 0);
    EXPECT_TRUE(addEntry(table, "/a.mp3"));
}

TEST(PlaylistSort, UnknownKindChangesNothing) {
    PlaylistTable table =
        tableFromEntries({entryWith("z", "genre", "b"), entryWith("a", "genre", "a")});
    // Presetting sortKind to 3 shows that an unknown kind neither resets nor overwrites it.
    table.sortKind = 3;
    for (int kind : {-1, 7, 100}) {
        sortEntries(table, kind);
        EXPECT_EQ(pathsOf(table), (std::vector<std::string>{"z", "a"}));
        EXPECT_EQ(table.sortKind, 3);
    }
}

std::string lowered(std::string s) {
    // Lower-cases only ASCII A to Z, so the expectation leaves bytes from 0x80 up as they are.
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c + 32);
        }
    }
    return s;
}

// The slot-by-slot insertion sort the table order must agree with.
void referenceInsertionSort(std::vector<StreamInfob>& v, int kind) {
    // An entry moves left only past keys strictly greater than its own, so equal keys keep their
    // order, which is the stability sortEntries must match.
    for (std::size_t i = 1; i < v.size(); ++i) {
        StreamInfob held = v[i];
        std::string k = lowered(sortKey(held, kind));
        std::size_t j = i;
        while (j > 0) {
            std::string other = lowered(sortKey(v[j - 1], kind));
            // std::string_view comparison goes through char_traits<char>, which compares bytes as
            // unsigned char, so 0xE4 sorts after 'z'.
            if (!(std::string_view(k) < std::string_view(other))) {
                break;
            }
            v[j] = v[j - 1];
            --j;
        }
        v[j] = held;
    }
}

TEST(PlaylistSort, MatchesInsertionSortOnRandomTags) {
    // A fixed seed makes every run generate the same entries.
    std::mt19937 rng(12345);
    const std::vector<std::string> words = {"",     "a",       "A",       "ab",   "Ab",
                                            "b",    "Unknown", "unknown", "\xE4", "\xC3\xA4",
                                            "1999", "2001",    "10:00",   "2:00"};
    const std::vector<std::string> names = {"genre", "Album",        "ARTIST", "author",
                                            "year",  "Album Artist", "x"};
    std::vector<StreamInfob> entries;
    for (int i = 0; i < 300; ++i) {
        StreamInfob e;
        // The index suffix keeps every path distinct, so the set built by tableFromEntries matches
        // the entries.
        e.path = "/d" + std::to_string(rng() % 3) + "/" + words[rng() % words.size()] +
                 std::to_string(i);
        e.lengthText = words[rng() % words.size()];
        e.rating = static_cast<uint8_t>(rng() % 12);
        for (int s = 0; s < 4; ++s) {
            // Slots are drawn from ten with repeats, so an entry may end up with fewer than four
            // tags. The empty word and both cases of "unknown" force ties with missing tags.
            e.clipInfo[rng() % 10] = {names[rng() % names.size()], words[rng() % words.size()]};
        }
        entries.push_back(e);
    }
    for (int kind = 0; kind < kSortKinds; ++kind) {
        SCOPED_TRACE(kind);
        PlaylistTable table = tableFromEntries(entries);
        sortEntries(table, kind);
        std::vector<StreamInfob> expected = entries;
        referenceInsertionSort(expected, kind);
        std::vector<std::string> expectedPaths;
        for (const StreamInfob& e : expected) {
            expectedPaths.push_back(e.path);
        }
        EXPECT_EQ(pathsOf(table), expectedPaths);
    }
}

TEST(PlaylistFile, ReadKeepsLinesLongerThanTwoCharacters) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> paths;
    };
    const std::string longPath = "/" + std::string(5000, 'x') + ".mp3";
    // Lines end at CR, LF or CR LF. A line is kept only when it is longer than two bytes and holds
    // no NUL, and kept lines, spaces and other bytes included, are taken as they are. The explicit
    // length 47 makes the string constructor keep the embedded NULs rather than stop at the first.
    const std::vector<Case> cases = {
        {"empty file", "", {}},
        {"CR LF", "/a.mp3\r\n/b.mp3\r\n", {"/a.mp3", "/b.mp3"}},
        {"LF and no last end", "/a.mp3\n/b.mp3", {"/a.mp3", "/b.mp3"}},
        {"short and blank lines", "a\r\nab\r\n\r\n\r\nabc\r\n  \r\n   \r\n", {"abc", "   "}},
        {"trailing spaces kept", "/m/song.mp3  \r\n", {"/m/song.mp3  "}},
        {"garbage taken as it is",
         "\x01\x02\x03\r\n\xFF\xFE\xFD\xFC\r\nnot a path\r\n",
         {"\x01\x02\x03", "\xFF\xFE\xFD\xFC", "not a path"}},
        {"very long line", "/a\r\n" + longPath + "\r\n", {longPath}},
        {"bare CR ends a line", "/a.mp3\r/b.mp3\r", {"/a.mp3", "/b.mp3"}},
        // The engine would be handed the path up to the NUL: another file.
        {"a NUL byte drops the line",
         std::string("/m/a.mp3\0/etc/x.mp3\r\n/m/b.mp3\r\n\0\0\0\r\n/m/c.mp3\0\r\n", 47),
         {"/m/b.mp3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rememberedPaths(c.text), c.paths);
    }
}

TEST(PlaylistFile, WriteEndsEveryPathWithCrLf) {
    // An empty table gives empty text, not a lone line ending.
    EXPECT_EQ(rememberedPlaylistText(PlaylistTable{}), "");
    PlaylistTable table = tableOf({"/a.mp3", "/b c.mp3 "});
    EXPECT_EQ(rememberedPlaylistText(table), "/a.mp3\r\n/b c.mp3 \r\n");
}

TEST(PlaylistFile, RoundTripThroughAFile) {
    PlaylistTable table = tableOf({"/m/one.mp3", "/m/Two Words.ogg", "/m/trailing  ",
                                   "/m/\xC3\xA9t\xC3\xA9.flac", "/m/ONE.mp3"});
    test::TempFolder dir;
    const std::string file = dir.path() + "pl.txt";
    // writeFileAtomically returns an error value, false on success, and readWholeFile reports
    // failure through read.error.
    ASSERT_FALSE(writeFileAtomically(file, rememberedPlaylistText(table)));
    ReadResult read = readWholeFile(file);
    ASSERT_FALSE(read.error);
    PlaylistTable loaded;
    // Trailing spaces, UTF-8 bytes and names differing only in case must all survive the write and
    // read.
    for (const std::string& p : rememberedPaths(read.data)) {
        addEntry(loaded, p);
    }
    EXPECT_EQ(pathsOf(loaded), pathsOf(table));
}

}  // namespace
}  // namespace brisk
