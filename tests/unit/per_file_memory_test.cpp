/*
 * Checks the per-file memory store: the fixed-size record codec, the bookmark rules, and the save
 * and load cycle against a real file under a temporary program folder. RawRecord lays out record
 * bytes by offset, so the decoder and encoder are compared with hand-built layouts rather than
 * with each other. MemoryFixture points the context at its own folder and a one-entry playlist,
 * and installs a view whose remember choices the tests change between calls. In these tests,
 * applyPerFileMemory must run before savePerFileMemory, because a save writes once per load and
 * never before one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "context/context.h"
#include "library/file_data_records.h"
#include "library/per_file_memory.h"
#include "platform/files.h"
#include "tests/support/test_support.h"

namespace brisk {
namespace {

// A record's bytes written field by field, as another writer may have left them.
struct RawRecord {
    // Starts all zero, so any field a test leaves unset decodes as zero.
    std::string bytes = std::string(kFileDataRecordSize, '\0');

    // Writes little-endian, lowest byte first: 0x01020304 at offset 0 becomes bytes 04 03 02 01.
    // Going through uint32_t makes -2 (0xFFFFFFFE) come out as FE FF FF FF.
    RawRecord& int32(std::size_t at, int32_t value) {
        const auto v = static_cast<uint32_t>(value);
        for (std::size_t i = 0; i < 4; ++i) {
            bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        }
        return *this;
    }
    RawRecord& path(const std::string& p, int length = -1) {
        // Byte 400 holds the path length and the path starts at 401, with room for at most 255
        // bytes before the bookmark count at 656. A non-negative length overrides p.size(), so the
        // length byte can disagree with the bytes written.
        bytes[400] = static_cast<char>(length < 0 ? static_cast<int>(p.size()) : length);
        bytes.replace(401, p.size(), p);
        return *this;
    }
    // Slot i sits at 4 * i, so 100 slots fill bytes 0 to 399. The count at 656 is written
    // separately and need not equal marks.size(), which lets cases store counts above 100 or below
    // zero.
    RawRecord& bookmarks(std::vector<int32_t> marks, int32_t count) {
        for (std::size_t i = 0; i < marks.size(); ++i) {
            int32(4 * i, marks[i]);
        }
        return int32(656, count);
    }
    // Bands first, first + step, ...
    RawRecord& bands(int32_t first, int32_t step = 1) {
        // Ten 4-byte bands fill bytes 660 to 699, and bands(500, 0) gives ten bands of 500.
        for (std::size_t i = 0; i < 10; ++i) {
            int32(660 + 4 * i, first + step * static_cast<int32_t>(i));
        }
        return *this;
    }
    // Four values at 700, 704, 708 and 712 in argument order, just before the volume at 716.
    RawRecord& colours(int32_t hue, int32_t saturation, int32_t contrast, int32_t brightness) {
        return int32(700, hue).int32(704, saturation).int32(708, contrast).int32(712, brightness);
    }
    RawRecord& volume(int32_t v) { return int32(716, v); }
};

// Builds the decoded form of RawRecord::bands(first, step) for expected records.
std::array<int, 10> bandsFrom(int first, int step = 1) {
    std::array<int, 10> b{};
    for (std::size_t i = 0; i < b.size(); ++i) {
        b[i] = first + step * static_cast<int>(i);
    }
    return b;
}

TEST(FileDataRecord, ReadsHandMadeBytes) {
    struct Case {
        const char* name;
        std::string bytes;
        FileDataRecord expected;
        bool writesBack;  // encoding the record gives the same bytes
    };
    const std::string longPath(300, 'p');
    // "/m/a.avi" is 8 bytes, so the '#' run starts at 409, right after the path the length byte
    // describes. Offsets 4 to 11 are bookmark slots 1 and 2, past the stored count of 1.
    std::string garbage = RawRecord{}.path("/m/a.avi").bookmarks({7}, 1).volume(5).bytes;
    garbage.replace(401 + 8, 20, std::string(20, '#'));  // past the path's length
    garbage.replace(4, 8, std::string(8, '\x7f'));       // slots past the count
    // Cases with writesBack false hold bytes the encoder would not produce, so only decoding is
    // checked. In the clamping case, -5 reads as 0, 5000 and 99999 as 1000, and a volume of -70 as
    // 0. The 255-byte path is the longest one length byte can describe, and 719 bytes, one short
    // of a full record, decode to a default record.
    const Case cases[] = {
        {"every field",
         RawRecord{}
             .path("/m/b c.avi")
             .bookmarks({0, 500, 1000}, 3)
             .bands(100)
             .colours(10, 20, 30, 40)
             .volume(420)
             .bytes,
         {"/m/b c.avi", {0, 500, 1000}, bandsFrom(100), {10, 20, 30, 40}, 420},
         true},
        {"a path of 255 bytes",
         RawRecord{}.path(longPath.substr(0, 255)).bands(500).volume(0).bytes,
         {longPath.substr(0, 255), {}, bandsFrom(500), {0, 0, 0, 0}, 0},
         true},
        {"bytes past the path and the count ignored",
         garbage,
         {"/m/a.avi", {7}, bandsFrom(0, 0), {0, 0, 0, 0}, 5},
         false},
        {"values out of range clamped",
         RawRecord{}
             .path("x")
             .bookmarks({-5, 5000, 999}, 3)
             .bands(990)
             .colours(-1, 1001, 99999, 1000)
             .volume(-70)
             .bytes,
         {"x", {0, 1000, 999}, bandsFrom(990), {0, 1000, 1000, 1000}, 0},
         false},
        {"a count above 100 reads 100 slots",
         RawRecord{}.path("y").bookmarks({}, 250).volume(1000).bytes,
         {"y", std::vector<int>(100, 0), bandsFrom(0, 0), {0, 0, 0, 0}, 1000},
         false},
        {"a negative count reads none",
         RawRecord{}.path("z").bookmarks({3}, -2).volume(1000).bytes,
         {"z", {}, bandsFrom(0, 0), {0, 0, 0, 0}, 1000},
         false},
        {"a truncated record reads as none", RawRecord{}.path("t").bytes.substr(0, 719), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Decodes first, then re-encodes where writesBack is set, so the encoder must reproduce
        // every byte, zeros included.
        EXPECT_EQ(decodeFileDataRecord(c.bytes), c.expected);
        if (c.writesBack) {
            EXPECT_EQ(encodeFileDataRecord(c.expected), c.bytes);
        }
    }
}

TEST(FileDataRecord, WritesZerosWhereNothingIsStored) {
    FileDataRecord r;
    r.path = std::string(300, 'q');  // only its first 255 bytes are kept
    r.bookmarks = {250};
    // A record with only a path and one mark encodes with every band at 500, volume 1000 and
    // colours zero, the same values idle() sets.
    EXPECT_EQ(encodeFileDataRecord(r), RawRecord{}
                                           .path(std::string(255, 'q'))
                                           .bookmarks({250}, 1)
                                           .bands(500, 0)
                                           .volume(1000)
                                           .bytes);
}

// The first call has neither a path nor playing set and adds nothing. After that, a repeat of 300
// is ignored and the list stops growing at kMaxBookmarks.
TEST(Bookmarks, AddsOnlyWhileAFileIsLoadedAndOncePerPosition) {
    AppContext ctx;
    ctx.playback.positionValue = 300;
    addBookmark(ctx);  // no file loaded
    EXPECT_TRUE(ctx.fileMemory.bookmarks.empty());

    ctx.fileMemory.path = "/m/a.avi";
    ctx.playback.playing = true;
    addBookmark(ctx);
    addBookmark(ctx);  // the same position again
    EXPECT_EQ(ctx.fileMemory.bookmarks, std::vector<int>{300});
    EXPECT_EQ(bookmarksToDraw(ctx), std::vector<int>{300});

    // The loop stops as soon as the list is full, so 1000 is a fresh position that is refused only
    // because of the cap, as canAddBookmark confirms.
    for (int p = 0; ctx.fileMemory.bookmarks.size() < kMaxBookmarks; ++p) {
        ctx.playback.positionValue = p;
        addBookmark(ctx);
    }
    ctx.playback.positionValue = 1000;  // the 101st
    addBookmark(ctx);
    EXPECT_EQ(ctx.fileMemory.bookmarks.size(), kMaxBookmarks);
    EXPECT_FALSE(canAddBookmark(ctx.fileMemory.bookmarks, 1000));

    ctx.playback.stillPicture = true;  // a picture shown instead of the file
    EXPECT_TRUE(bookmarksToDraw(ctx).empty());
    ctx.playback.stillPicture = false;
    ctx.playback.playing = false;  // ended: the list stays, but no mark is drawn
    EXPECT_TRUE(bookmarksToDraw(ctx).empty());
    EXPECT_EQ(ctx.fileMemory.bookmarks.size(), kMaxBookmarks);
    // Clearing empties the stored list even while no mark is being drawn.
    clearBookmarks(ctx);
    EXPECT_TRUE(ctx.fileMemory.bookmarks.empty());
}

// Returns a copy of the fixture's choices on each call, so assigning to choices between calls
// changes what the next apply or save sees.
class ChoicesView : public PerFileMemoryView {
public:
    explicit ChoicesView(RememberChoices& c) : choices_(c) {}
    RememberChoices rememberChoices() override { return choices_; }

private:
    RememberChoices& choices_;
};

// A context on a program folder of its own, playing nothing, with one playlist entry current.
struct MemoryFixture : ::testing::Test {
    test::TempFolder dir;
    AppContext ctx;
    RememberChoices choices;
    // The record file that the tests inspect through stored() and overwrite or corrupt directly.
    std::string fd;

    MemoryFixture() {
        ctx.system.programFolder = dir.path();
        // makeDirectories returns an error value, so false means the folder now exists.
        EXPECT_FALSE(makeDirectories(dir.path() + "bin/save"));
        fd = dir.path() + "bin/save/fd.dat";
        ctx.perFileMemoryView = std::make_unique<ChoicesView>(choices);
        play("/media/first.avi");
    }

    // Leaves exactly one entry at index 0, so the current path is always the one given.
    void play(const std::string& path) {
        ctx.playlist.entries.clear();
        BTPlaylist e;
        e.path = path;
        ctx.playlist.entries.push_back(e);
        ctx.playlist.current = 0;
    }

    // What the player shows between files.
    void idle() {
        ctx.volume = 1000;
        ctx.settings.equalizer.fill(500);
        ctx.colourSliders.fill(0);
        ctx.settings.lastColours = ColourValues{};
    }

    // Only whole records are decoded, and a trailing partial record is skipped.
    std::vector<FileDataRecord> stored() const {
        std::string data = test::readText(fd);
        std::vector<FileDataRecord> records;
        for (std::size_t at = 0; at + kFileDataRecordSize <= data.size();
             at += kFileDataRecordSize) {
            records.push_back(decodeFileDataRecord(data.substr(at, kFileDataRecordSize)));
        }
        return records;
    }
};

TEST_F(MemoryFixture, RemembersEachGroupOnlyWhenItsBoxIsChecked) {
    struct Case {
        bool volume, colours, equalizer;
    };
    const Case cases[] = {{false, false, false},
                          {true, false, false},
                          {false, true, false},
                          {false, false, true},
                          {true, true, true}};
    const std::array<int, 10> bands = bandsFrom(600);
    const std::array<int, 4> colours{100, 250, 700, 1000};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << ", colours " << c.colours
                                        << ", equalizer " << c.equalizer);
        // Removing the file first makes the record about to be written the only one.
        std::filesystem::remove(fd);
        // In order: volume, colours, equalizer.
        choices = {c.volume, c.colours, c.equalizer};
        idle();
        // With no stored record, the idle values stay and the bookmark list is empty.
        applyPerFileMemory(ctx);  // nothing stored yet
        EXPECT_TRUE(ctx.fileMemory.bookmarks.empty());
        ctx.playback.playing = true;
        for (int p : {120, 870}) {
            ctx.playback.positionValue = p;
            addBookmark(ctx);
        }
        ctx.playback.playing = false;
        ctx.volume = 420;
        ctx.settings.equalizer = bands;
        ctx.colourSliders = colours;
        savePerFileMemory(ctx);

        FileDataRecord expected;
        expected.path = "/media/first.avi";
        expected.bookmarks = {120, 870};
        // Bookmarks are stored whatever the choices. An unchecked group keeps the default record's
        // values, such as volume 1000.
        expected.volume = c.volume ? 420 : 1000;
        if (c.colours) {
            expected.colours = colours;
        }
        if (c.equalizer) {
            expected.equalizer = bands;
        }
        EXPECT_EQ(stored(), std::vector<FileDataRecord>{expected});

        // The next start of the file brings back its bookmarks and the remembered groups.
        idle();
        applyPerFileMemory(ctx);
        EXPECT_EQ(ctx.fileMemory.bookmarks, (std::vector<int>{120, 870}));
        EXPECT_EQ(ctx.volume, c.volume ? 420 : 1000);
        EXPECT_EQ(ctx.colourSliders, c.colours ? colours : (std::array<int, 4>{0, 0, 0, 0}));
        // The first slider value, 100, is expected back in lastColours.brightness, or zero from
        // idle() when colours are not remembered.
        EXPECT_EQ(ctx.settings.lastColours.brightness, c.colours ? 100 : 0);
        EXPECT_EQ(ctx.settings.equalizer, c.equalizer ? bands : bandsFrom(500, 0));
    }
}

TEST_F(MemoryFixture, SavesOncePerLoadUnderThePathItWasLoadedFor) {
    // A stop before any file has started saves nothing over what is stored.
    RawRecord saved;
    saved.path("/media/first.avi").bookmarks({10, 20}, 2).bands(500, 0).volume(1000);
    test::writeText(fd, saved.bytes);
    // No load has happened yet, so the stored file stays byte for byte.
    savePerFileMemory(ctx);
    EXPECT_EQ(test::readText(fd), saved.bytes);

    applyPerFileMemory(ctx);
    EXPECT_EQ(ctx.fileMemory.bookmarks, (std::vector<int>{10, 20}));
    ctx.fileMemory.bookmarks.push_back(30);
    // The save still files the bookmarks under first.avi, so the path is fixed when
    // applyPerFileMemory runs and is not read at save time.
    play("/media/other.avi");  // the list changed under the playing file
    savePerFileMemory(ctx);
    ctx.fileMemory.bookmarks.push_back(40);
    savePerFileMemory(ctx);  // once per load
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].path, "/media/first.avi");
    // 40 was added after the one allowed save, so it is absent.
    EXPECT_EQ(stored()[0].bookmarks, (std::vector<int>{10, 20, 30}));
}

TEST_F(MemoryFixture, KeepsRecordsAlignedAfterATruncatedTailAndSharesLongPaths) {
    const std::string first = encodeFileDataRecord({"/media/kept.avi", {5}, {}, {}, 1000});
    // 300 bytes is less than a record, so this leaves a partial second record.
    test::writeText(fd, first + std::string(300, '\x55'));  // a write cut short
    // 7 + 260 = 267 bytes, so both full paths agree in their first 255 bytes and map to one stored
    // path.
    const std::string stem = "/media/" + std::string(260, 'n');
    play(stem + "-one.avi");
    applyPerFileMemory(ctx);
    ctx.fileMemory.bookmarks = {700};
    savePerFileMemory(ctx);
    // The new record overwrites the partial tail starting at kFileDataRecordSize instead of
    // following it, so records keep their fixed offsets.
    EXPECT_EQ(std::filesystem::file_size(fd), 2 * kFileDataRecordSize);
    EXPECT_EQ(test::readText(fd).substr(0, kFileDataRecordSize), first);

    // Another path with the same first 255 bytes finds the same record.
    play(stem + "-two.avi");
    applyPerFileMemory(ctx);
    EXPECT_EQ(ctx.fileMemory.bookmarks, std::vector<int>{700});
    ctx.fileMemory.bookmarks.push_back(800);
    savePerFileMemory(ctx);
    ASSERT_EQ(stored().size(), 2u);
    EXPECT_EQ(stored()[1].bookmarks, (std::vector<int>{700, 800}));
}

TEST_F(MemoryFixture, AFileErrorLosesOnlyThisSave) {
    std::filesystem::create_directories(fd);  // fd.dat cannot be opened as a file
    applyPerFileMemory(ctx);
    ctx.fileMemory.bookmarks = {1};
    // The failed save must not throw or remove the directory, and clearSavedGroup reports the same
    // failure as a returned error.
    savePerFileMemory(ctx);
    EXPECT_TRUE(std::filesystem::is_directory(fd));
    EXPECT_TRUE(clearSavedGroup(fd, FileDataGroup::Volume).has_value());
}

TEST_F(MemoryFixture, ClearSavedRewritesOneGroupOfEveryRecord) {
    std::string file;
    for (int i = 0; i < 3; ++i) {
        RawRecord r;
        r.path("/media/" + std::to_string(i) + ".avi")
            .bookmarks({100 * i, 7}, 1)
            .bands(10 * i)
            .colours(i, 2 * i + 1, 3, 4)
            .volume(300 + i);
        r.bytes[401 + 20] = '#';  // a byte past the path that must stay
        file += r.bytes;
    }
    const struct {
        FileDataGroup group;
        std::size_t from, to;
        int32_t value;
    } cases[] = {
        {FileDataGroup::Volume, 716, 720, 1000},
        {FileDataGroup::Colours, 700, 716, 0},
        {FileDataGroup::Equalizer, 660, 700, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        test::writeText(fd, file);
        // An empty result means no error.
        ASSERT_FALSE(clearSavedGroup(fd, c.group));
        const std::string after = test::readText(fd);
        ASSERT_EQ(after.size(), file.size());
        for (std::size_t r = 0; r < 3; ++r) {
            // Starts from the original bytes and overwrites only the group's range, so any other
            // changed byte fails the comparison.
            RawRecord expected{file.substr(r * kFileDataRecordSize, kFileDataRecordSize)};
            for (std::size_t at = c.from; at < c.to; at += 4) {
                expected.int32(at, c.value);
            }
            EXPECT_EQ(after.substr(r * kFileDataRecordSize, kFileDataRecordSize), expected.bytes);
        }
    }
}

}  // namespace
}  // namespace brisk
