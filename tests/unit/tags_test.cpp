/*
 * Checks the tag lookups on the clipInfo slots of a StreamInfob. Genre, album, artist and year are
 * found by a tag name containing the word in any case; empty values are skipped, and the fallback
 * is "Unknown". The tile's artist line needs an exact name and cuts the value to 20 characters.
 * The library title prefers a title tag, and otherwise uses the file name cut to 30.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "library/tags.h"

namespace brisk {
namespace {

// Fills the slots from 0 in the given order and leaves the rest default, so the order decides
// which match comes first.
StreamInfob withTags(const std::vector<std::pair<std::string, std::string>>& pairs) {
    StreamInfob entry;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        entry.clipInfo[i] = {pairs[i].first, pairs[i].second};
    }
    return entry;
}

TEST(Tags, UnscannedEntryGivesUnknownAndTitleFromFileName) {
    StreamInfob entry;
    entry.path = "/music/a.mp3";
    EXPECT_EQ(genreOf(entry), "Unknown");
    EXPECT_EQ(albumOf(entry), "Unknown");
    EXPECT_EQ(artistOrAuthorOf(entry), "Unknown");
    EXPECT_EQ(yearOf(entry), "Unknown");
    EXPECT_EQ(tileArtistLine(entry), "Artist: Unknown");
    EXPECT_EQ(libraryTitleOf(entry, "a.mp3"), "a.mp3");
    // A file name of more than 30 characters is cut to its first 30.
    std::string longName = "0123456789abcdefghijABCDEFGHIJtail.ogg";
    EXPECT_EQ(libraryTitleOf(entry, longName), "0123456789abcdefghijABCDEFGHIJ");
}

TEST(Tags, LookupsMatchNameSubstringsInAnyCaseAndSkipEmptyValues) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> pairs;
        std::string genre, album, artist, year;
    };
    // "TrackGenre" matches because the rule is containment, and the empty "genre" before it is
    // passed over. "ALBUM ARTIST" contains both words, so one slot answers two lookups. The year
    // also accepts names containing "date", and the first such name wins.
    const std::vector<Case> cases = {
        {"plain names",
         {{"Genre", "Rock"}, {"Album", "Blue"}, {"Artist", "Ann"}, {"Year", "1999"}},
         "Rock",
         "Blue",
         "Ann",
         "1999"},
        {"empty value does not stop the search",
         {{"genre", ""}, {"x", "y"}, {"TrackGenre", "Jazz"}, {"genre", "Later"}},
         "Jazz",
         "Unknown",
         "Unknown",
         "Unknown"},
        {"album artist feeds album and artist",
         {{"ALBUM ARTIST", "Band"}, {"album", "Second"}},
         "Unknown",
         "Band",
         "Band",
         "Unknown"},
        {"author counts as artist, first match wins",
         {{"Author", "Writer"}, {"artist", "Singer"}},
         "Unknown",
         "Unknown",
         "Writer",
         "Unknown"},
        {"values keep their case and spaces",
         {{"date/YEAR", " mcmXCIX "}},
         "Unknown",
         "Unknown",
         "Unknown",
         " mcmXCIX "},
        {"the engine's names for a year",
         {{"date", "1999"}, {"Creation Date", "2001"}},
         "Unknown",
         "Unknown",
         "Unknown",
         "1999"},
        {"DATE of a Matroska tag, after an empty year",
         {{"Year", ""}, {"DATE", "2004-05-06"}},
         "Unknown",
         "Unknown",
         "Unknown",
         "2004-05-06"},
        {"a name near the word does not match",
         {{"genr", "x"}, {"alb um", "x"}, {"arti st", "x"}, {"yea", "x"}, {"dat", "x"}},
         "Unknown",
         "Unknown",
         "Unknown",
         "Unknown"},
    };
    for (const Case& c : cases) {
        // Names the case in every failure inside the loop body.
        SCOPED_TRACE(c.what);
        StreamInfob entry = withTags(c.pairs);
        EXPECT_EQ(genreOf(entry), c.genre);
        EXPECT_EQ(albumOf(entry), c.album);
        EXPECT_EQ(artistOrAuthorOf(entry), c.artist);
        EXPECT_EQ(yearOf(entry), c.year);
    }
}

TEST(Tags, LastSlotIsSearched) {
    StreamInfob entry;
    // Slot 9 is the last one the lookups read.
    entry.clipInfo[9] = {"Year", "2010"};
    EXPECT_EQ(yearOf(entry), "2010");
}

TEST(Tags, LibraryTitleUsesTitleTagBeforeFileName) {
    // An empty Title is passed over in favour of TrackTitle, by the same containment rule.
    EXPECT_EQ(libraryTitleOf(withTags({{"Title", ""}, {"TrackTitle", "Song"}}), "file.mp3"),
              "Song");
    // When the only title value is empty, the file name is used.
    EXPECT_EQ(libraryTitleOf(withTags({{"Title", ""}}), "file.mp3"), "file.mp3");
    std::string longTitle(40, 't');
    // A 40-character title tag is kept whole; only a file name is cut.
    EXPECT_EQ(libraryTitleOf(withTags({{"title", longTitle}}), "f"), longTitle);
}

TEST(Tags, TileArtistLineNeedsAnExactNameAndCutsTo20) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> pairs;
        uint8_t hasVideo;
        std::string line;
    };
    // The prefix reads Author only when hasVideo is exactly 1, whatever the tag's name. The name
    // must equal artist or author in any case, so "album artist" is passed over here although
    // containment would match it.
    const std::vector<Case> cases = {
        {"artist on audio", {{"ARTIST", "Ann"}}, 0, "Artist: Ann"},
        {"author on video", {{"author", "Bo"}}, 1, "Author: Bo"},
        {"prefix follows video flag, not the name", {{"Author", "Cy"}}, 0, "Artist: Cy"},
        {"only value 1 means video", {{"artist", "Di"}}, 2, "Artist: Di"},
        {"name that merely contains the word", {{"album artist", "Band"}}, 0, "Artist: Unknown"},
        {"empty exact slot is skipped",
         {{"Artist", ""}, {"album artist", "Band"}, {"Author", "Ed"}},
         0,
         "Artist: Ed"},
        {"cut to 20", {{"artist", "0123456789abcdefghijKLMN"}}, 0, "Artist: 0123456789abcdefghij"},
        {"nothing", {}, 1, "Author: Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StreamInfob entry = withTags(c.pairs);
        entry.hasVideo = c.hasVideo;
        EXPECT_EQ(tileArtistLine(entry), c.line);
    }
    // The contains-rule lookup sees the long value whole.
    EXPECT_EQ(artistOrAuthorOf(withTags({{"artist", "0123456789abcdefghijKLMN"}})),
              "0123456789abcdefghijKLMN");
}

TEST(Tags, LowerCasingLeavesNonAsciiBytesAlone) {
    // "GENRÉ" in UTF-8 still contains "genr" but not "genre"; a Latin-1 capital stays as it is.
    StreamInfob entry = withTags({{"GENR\xC3\x89", "x"}, {"\xC4GENRE", "Pop"}});
    EXPECT_EQ(genreOf(entry), "Pop");
}

}  // namespace
}  // namespace brisk
