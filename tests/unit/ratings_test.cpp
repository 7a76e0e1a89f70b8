/*
 * Covers ratings from the stored bytes up to the playlist. Each rating is a fixed 260-byte record:
 * a length byte, up to 255 path bytes, and at byte 256 a four-byte little-endian rating. The
 * record file appends such records, and storing a path again replaces its record. The star picture
 * maps a pointer position to a percentage and then to star counts. The controller tests run
 * openRateWindow, applyRating and the target builders on an AppContext whose views only record
 * what they are given. This shows how the stored file, the playlist entries and the shown rows
 * stay in step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "context/context.h"
#include "library/rate_stars.h"
#include "library/rating_records.h"
#include "library/ratings.h"
#include "playlist/playlist_actions.h"
#include "playlist/playlist_model.h"
#include "tests/support/test_support.h"

namespace brisk {
namespace {

// A record as the file holds it, written out byte by byte.
std::string handMadeRecord(unsigned char length, const std::string& pathBytes,
                           std::array<unsigned char, 4> rating) {
    // Parts not written stay zero. The length byte is set apart from pathBytes, so a test can put
    // bytes past the length, as a careless writer might.
    std::string bytes(260, '\0');
    bytes[0] = static_cast<char>(length);
    bytes.replace(1, pathBytes.size(), pathBytes);
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[256 + i] = static_cast<char>(rating[i]);
    }
    return bytes;
}

// A path longer than 255 bytes is cut to its first 255, and the length byte then says 255. An
// empty path still gets a record with length 0. The rating is held to 1..5 before it is written,
// so 0 becomes 1 and 300 becomes 5.
TEST(RatingRecords, EncodeCutsThePathAndZeroesTheRest) {
    const std::string exact(255, 'e');
    const std::string longer = exact + "/more.mp3";
    struct Case {
        std::string path;
        int rating;
        std::string bytes;
    };
    const Case cases[] = {
        {"/m/a.mp3", 3, handMadeRecord(8, "/m/a.mp3", {3, 0, 0, 0})},
        {exact, 5, handMadeRecord(255, exact, {5, 0, 0, 0})},
        {longer, 1, handMadeRecord(255, exact, {1, 0, 0, 0})},
        {"", 2, handMadeRecord(0, "", {2, 0, 0, 0})},
        // Ratings outside 1..5 are never written.
        {"/m/a.mp3", 0, handMadeRecord(8, "/m/a.mp3", {1, 0, 0, 0})},
        {"/m/a.mp3", 300, handMadeRecord(8, "/m/a.mp3", {5, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeRatingRecord(c.path, c.rating), c.bytes)
            << c.path.size() << " " << c.rating;
    }
}

// Only `length` path bytes are read, so the 200 filler bytes after "/m/a.mp3" never reach the
// path. The four rating bytes are read as a little-endian signed integer and then held to 1..5.
// For example, FF FF FF FF is -1 and gives 1, and 03 00 00 01 is 16777219 and gives 5.
TEST(RatingRecords, DecodeIgnoresBytesPastTheLengthAndHoldsTheRating) {
    std::string garbage = "/m/a.mp3";
    garbage += std::string(200, '\xAB');  // whatever the writer's buffer held
    struct Case {
        std::string bytes;
        std::string path;
        int rating;
    };
    const Case cases[] = {
        {handMadeRecord(8, garbage, {4, 0, 0, 0}), "/m/a.mp3", 4},
        {handMadeRecord(255, std::string(255, 'x'), {2, 0, 0, 0}), std::string(255, 'x'), 2},
        {handMadeRecord(8, "/m/a.mp3", {0, 0, 0, 0}), "/m/a.mp3", 1},
        {handMadeRecord(8, "/m/a.mp3", {6, 0, 0, 0}), "/m/a.mp3", 5},
        {handMadeRecord(8, "/m/a.mp3", {0xFF, 0xFF, 0xFF, 0xFF}), "/m/a.mp3", 1},  // -1
        {handMadeRecord(8, "/m/a.mp3", {0, 0, 0, 0x80}), "/m/a.mp3", 1},           // INT32_MIN
        {handMadeRecord(8, "/m/a.mp3", {3, 0, 0, 1}), "/m/a.mp3", 5},              // 2^24 + 3
    };
    for (const Case& c : cases) {
        const RatingRecord r = decodeRatingRecord(c.bytes);
        EXPECT_EQ(r.path, c.path);
        EXPECT_EQ(r.rating, c.rating) << c.path;
    }
}

class RatingFileTest : public testing::Test {
protected:
    // Each test starts with an empty ratings file in its own temporary folder. A false result from
    // open means it succeeded, as the later failing-open test shows by expecting true.
    void SetUp() override { ASSERT_FALSE(file.open(path, kRatingRecordSize)); }
    std::string bytes() const { return test::readText(path); }

    test::TempFolder dir;
    std::string path = dir.path() + "ratings.dat";
    RecordFile file;
};

// Both long paths share their first 255 characters, so they encode to the same stored path.
// Storing the second replaces the first one's record instead of adding one. Storing B again also
// replaces it in place, so the file ends with two records in the order they were first stored: B,
// then the shared path.
TEST_F(RatingFileTest, StoreReplacesTheRecordOfItsPathAndLookupIsExact) {
    const std::string a = "/music/" + std::string(260, 'a') + ".mp3";
    const std::string aShared = "/music/" + std::string(260, 'a') + ".ogg";
    // A path with no record looks up as 0. Stored ratings are always 1..5, so 0 can only mean "not
    // rated".
    EXPECT_EQ(lookupRating(file, a), 0);
    ASSERT_FALSE(storeRating(file, "/m/B.mp3", 2));
    ASSERT_FALSE(storeRating(file, a, 4));
    ASSERT_FALSE(storeRating(file, aShared, 3));     // the same first 255 characters
    ASSERT_FALSE(storeRating(file, "/m/B.mp3", 5));  // rated again
    EXPECT_EQ(bytes(), encodeRatingRecord("/m/B.mp3", 5) + encodeRatingRecord(a, 3));
    EXPECT_EQ(lookupRating(file, a), 3);
    EXPECT_EQ(lookupRating(file, aShared), 3);
    EXPECT_EQ(lookupRating(file, "/m/B.mp3"), 5);
    // Lookup compares the stored path byte for byte. A different case, a shorter prefix or a
    // longer path finds nothing.
    EXPECT_EQ(lookupRating(file, "/m/b.mp3"), 0);  // case counts
    EXPECT_EQ(lookupRating(file, "/m/B.mp"), 0);   // a prefix is another path
    EXPECT_EQ(lookupRating(file, "/m/B.mp3x"), 0);
}

// The file holds one whole record and 100 bytes of a second. open counts only whole records, so
// the count is 1 and the cut record cannot be looked up. The next store writes over the partial
// bytes instead of after them, so every record starts at a multiple of kRatingRecordSize again.
TEST_F(RatingFileTest, TruncatedTailIsIgnoredAndTheNextStoreLandsAligned) {
    const std::string kept = encodeRatingRecord("/m/kept.mp3", 4);
    // A crash in the middle of appending the second record, then a new run.
    file.close();
    test::writeText(path, kept + encodeRatingRecord("/m/cut.mp3", 2).substr(0, 100));
    ASSERT_FALSE(file.open(path, kRatingRecordSize));
    EXPECT_EQ(file.count(), 1);
    EXPECT_EQ(lookupRating(file, "/m/kept.mp3"), 4);
    EXPECT_EQ(lookupRating(file, "/m/cut.mp3"), 0);
    ASSERT_FALSE(storeRating(file, "/m/new.mp3", 1));
    EXPECT_EQ(bytes(), kept + encodeRatingRecord("/m/new.mp3", 1));
    ASSERT_FALSE(storeRating(file, "/m/next.mp3", 5));
    // Two stores after the single kept record give three records, with no stray bytes from the cut
    // tail in between.
    EXPECT_EQ(std::filesystem::file_size(path), 3 * kRatingRecordSize);
    EXPECT_EQ(lookupRating(file, "/m/new.mp3"), 1);
    EXPECT_EQ(lookupRating(file, "/m/next.mp3"), 5);
}

// starPercent rounds x*100/width to the nearest whole number. For example, 52 of 257 is 20.2 and
// gives 20, and 53 of 257 is 20.6 and gives 21. Every 20 percent adds a star, with 0 counted as
// one star. Negative x gives 0, and so does a width of 0. Past the picture the percent can go
// above 100: 259 of 257 gives 101. There the preview shows 0 stars, while a press still counts as
// 5.
TEST(RateStars, PointerOnTheStarPicture) {
    struct Case {
        int x;
        int width;
        int percent;
        int preview;
        int pressed;
    };
    const Case cases[] = {
        {0, 257, 0, 1, 1},     {52, 257, 20, 1, 1},   {53, 257, 21, 2, 2},   {104, 257, 40, 2, 2},
        {105, 257, 41, 3, 3},  {154, 257, 60, 3, 3},  {155, 257, 60, 3, 3},  {156, 257, 61, 4, 4},
        {206, 257, 80, 4, 4},  {207, 257, 81, 5, 5},  {256, 257, 100, 5, 5}, {257, 257, 100, 5, 5},
        {258, 257, 100, 5, 5}, {259, 257, 101, 0, 5}, {-1, 257, 0, 1, 1},    {50, 100, 50, 3, 3},
        {10, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        const int p = starPercent(c.x, c.width);
        EXPECT_EQ(p, c.percent) << c.x << " of " << c.width;
        EXPECT_EQ(previewStars(p), c.preview) << c.x;
        EXPECT_EQ(pressedStars(p), c.pressed) << c.x;
    }
}

// The playlist's rows as plain records.
class RowsView : public PlaylistView {
public:
    // Keeps the rows as plain data so tests can compare them with the playlist entries. The other
    // overrides do nothing or return empty results.
    void showRows(const std::vector<PlaylistRow>& r) override { rows = r; }
    void showRow(int index, const PlaylistRow& row) override {
        // An index outside the rows is dropped instead of written, so a repaint for a row that is
        // gone changes nothing.
        if (index >= 0 && index < static_cast<int>(rows.size())) {
            rows[static_cast<std::size_t>(index)] = row;
        }
    }
    void removeRow(int index) override { rows.erase(rows.begin() + index); }
    void showEditor(const std::vector<PlaylistRow>&, const std::string&) override {}
    std::vector<EditorRow> editorRows() override { return {}; }
    std::vector<std::string> chooseFiles(const std::string&, const std::string&) override {
        return {};
    }
    bool clearsPlaylistOnOpen() override { return false; }
    bool remembersPlaylist() override { return false; }
    void showViewMode() override {}
    std::string statusText() override { return {}; }
    void setStatusText(const std::string&) override {}
    void showMediaInformation(int) override {}

    std::vector<PlaylistRow> rows;
};

class TargetsView : public RateView {
public:
    // Every requested window is kept, so a test can check the target and later pass it back to
    // applyRating as the window would.
    void showRateWindow(const RateTarget& target) override { shown.push_back(target); }
    std::vector<RateTarget> shown;
};

// Ratings on a context of their own: a playlist of three unrated files, no windows.
struct RatedPlaylist {
    // The program folder is the temporary folder, so library paths built from it land there. Error
    // reports are collected instead of shown. The context owns both views, and the raw pointers
    // stay valid as long as ctx lives.
    RatedPlaylist() {
        ctx.system.programFolder = dir.path();
        ctx.reportError = [this](const std::string& m) { reported.push_back(m); };
        EXPECT_FALSE(ctx.ratings.open(dir.path() + "ratings.dat", kRatingRecordSize));
        auto rows = std::make_unique<RowsView>();
        view = rows.get();
        ctx.playlistView = std::move(rows);
        auto targets = std::make_unique<TargetsView>();
        windows = targets.get();
        ctx.rateView = std::move(targets);
        for (const char* p : {"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"}) {
            addEntry(ctx.playlist, p);
        }
        // The rows are filled by hand to match the three entries, all unrated, so any later change
        // in rowRatings must come from a repaint.
        view->showRows({{"/m/a.mp3", "a.mp3", "", 0},
                        {"/m/b.mp3", "b.mp3", "", 0},
                        {"/m/c.mp3", "c.mp3", "", 0}});
    }
    // Entry paths in playlist order, used to see how a removal or a sort reordered the list.
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (const auto& e : ctx.playlist.entries) {
            out.push_back(e.path);
        }
        return out;
    }
    std::vector<int> ratings() const {
        std::vector<int> out;
        for (const auto& e : ctx.playlist.entries) {
            out.push_back(e.rating);
        }
        return out;
    }
    // The ratings as the view shows them, to compare with ratings() from the model.
    std::vector<int> rowRatings() const {
        std::vector<int> out;
        for (const auto& r : view->rows) {
            out.push_back(r.rating);
        }
        return out;
    }

    test::TempFolder dir;
    AppContext ctx;
    RowsView* view = nullptr;
    TargetsView* windows = nullptr;
    std::vector<std::string> reported;
};

// Mixing in RatedPlaylist lets each TEST_F body use ctx, view and windows directly.
class RatingsControllerTest : public testing::Test, public RatedPlaylist {};

// Rows 3 and -1 do not exist, so no window opens. For row 1, the target takes its paths and file
// name from the entry and its current rating from the entry's rating field, set to 2 just above.
TEST_F(RatingsControllerTest, PlaylistRowOpensTheWindowAndAPressStoresAndRepaints) {
    ctx.playlist.entries[1].rating = 2;
    openRateWindow(ctx, 3);  // no such row
    openRateWindow(ctx, -1);
    EXPECT_TRUE(windows->shown.empty());
    openRateWindow(ctx, 1);
    ASSERT_EQ(windows->shown.size(), 1u);
    const RateTarget t = windows->shown[0];
    EXPECT_EQ(t.source, RateSource::Playlist);
    EXPECT_EQ(t.index, 1);
    EXPECT_EQ(t.entryPath, "/m/b.mp3");
    EXPECT_EQ(t.storePath, "/m/b.mp3");
    EXPECT_EQ(t.fileName, "b.mp3");
    EXPECT_EQ(t.rating, 2);

    // The second rating, 9, is held to 5 and replaces the first record, so the file holds a single
    // record for b.mp3. The entry and its row both show 5, and the other two stay 0.
    applyRating(ctx, t, 4);
    applyRating(ctx, t, 9);  // held to 5
    EXPECT_EQ(test::readText(dir.path() + "ratings.dat"), encodeRatingRecord("/m/b.mp3", 5));
    EXPECT_EQ(ratings(), (std::vector<int>{0, 5, 0}));
    EXPECT_EQ(rowRatings(), (std::vector<int>{0, 5, 0}));
    EXPECT_EQ(ratingOf(ctx, "/m/b.mp3"), 5);
    EXPECT_TRUE(reported.empty());
}

// The window keeps its target while the playlist changes under it.
TEST(RatingsController, ChangedPlaylistNeverRatesAnotherEntry) {
    struct Case {
        const char* change;
        std::function<void(PlaylistTable&)> apply;
        std::vector<std::string> paths;
        std::vector<int> ratings;
    };
    const Case cases[] = {
        {"row removed",
         [](PlaylistTable& t) { removeEntry(t, 1); },
         {"/m/a.mp3", "/m/c.mp3"},
         {0, 0}},
        {"list cleared", [](PlaylistTable& t) { clearEntries(t); }, {}, {}},
        {"list sorted",
         [](PlaylistTable& t) {
             // a.mp3 gets 5 while the other two have 0, so sorting by key 6 sends it last. Index 1
             // then holds c.mp3.
             t.entries[0].rating = 5;  // b.mp3 moves to the front
             sortEntries(t, 6);
         },
         {"/m/b.mp3", "/m/c.mp3", "/m/a.mp3"},
         {3, 0, 5}},
    };
    for (const Case& c : cases) {
        RatedPlaylist w;
        openRateWindow(w.ctx, 1);
        ASSERT_EQ(w.windows->shown.size(), 1u);
        c.apply(w.ctx.playlist);
        applyRating(w.ctx, w.windows->shown[0], 3);
        EXPECT_EQ(w.paths(), c.paths) << c.change;
        EXPECT_EQ(w.ratings(), c.ratings) << c.change;
        EXPECT_EQ(ratingOf(w.ctx, "/m/b.mp3"), 3) << c.change;  // stored all the same
        EXPECT_EQ(ratingOf(w.ctx, "/m/c.mp3"), 0) << c.change;
    }
}

TEST_F(RatingsControllerTest, SortByRatingFollowsWhatTheUserRated) {
    // The ratings 4, 1 and 2 go to a, b and c. Key 6 then orders them by rating, lowest first: b
    // (1), c (2), a (4).
    for (auto [index, stars] : {std::pair{0, 4}, {1, 1}, {2, 2}}) {
        applyRating(ctx, *playlistRateTarget(ctx, index), stars);
    }
    sortEntries(ctx.playlist, 6);
    EXPECT_EQ(paths(), (std::vector<std::string>{"/m/b.mp3", "/m/c.mp3", "/m/a.mp3"}));
}

// The stored path is the program folder plus "bin/library/" plus the file name, so library ratings
// share the one ratings file with playlist entries.
TEST_F(RatingsControllerTest, LibraryItemIsStoredUnderTheLibraryFolder) {
    const RateTarget t = libraryRateTarget(ctx, 7, "4821.mp3", 0);
    EXPECT_EQ(t.storePath, dir.path() + "bin/library/4821.mp3");
    EXPECT_EQ(t.fileName, "4821.mp3");
    applyRating(ctx, t, 2);
    EXPECT_EQ(ratingOf(ctx, dir.path() + "bin/library/4821.mp3"), 2);
    EXPECT_EQ(ratings(), (std::vector<int>{0, 0, 0}));  // no playlist entry is touched
}

// Reopening on a folder that does not exist fails, which leaves the record file unusable for the
// next store.
TEST_F(RatingsControllerTest, FailedStoreIsReportedAndLeavesTheEntry) {
    // As when ratings.dat could not be opened at start-up.
    ASSERT_TRUE(ctx.ratings.open(dir.path() + "missing/ratings.dat", kRatingRecordSize));
    applyRating(ctx, *playlistRateTarget(ctx, 0), 4);
    // The failed store is reported exactly once, and the message names the file. The entry keeps
    // 0, so a rating reaches the entry only after it is stored.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("missing/ratings.dat"), std::string::npos) << reported[0];
    EXPECT_EQ(ratings(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(ratingOf(ctx, "/m/a.mp3"), 0);
}

}  // namespace
}  // namespace brisk
