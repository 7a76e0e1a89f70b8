/*
 * Exercises the media library view through the player fixture: adding files copies them into the
 * library folder under bin/library/, and the tests also cover taken names, failed copies, shutting
 * down mid-copy, clicks on a scrolled canvas, rating and the grouped view. Copies run in the
 * background, so each test polls with test::waitFor until the item count and the pending-copy
 * counter settle, and only then inspects ctx->library and the folder. The fixture helpers read the
 * folder listing and the item paths in a stable form. WithoutPermissionOverrides makes a chmod to
 * 0555 really refuse writes even when the tests run with privileges.
 */
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QWheelEvent>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "library/library_ops.h"
#include "library/rating_records.h"
#include "library/tform11.h"
#include "playlist/playlist_actions.h"
#include "playlist/playlist_ops.h"
#include "tests/support/mouse.h"
#include "tests/support/player_fixture.h"
#include "windows/tform6.h"

namespace brisk {
namespace {

namespace fs = std::filesystem;

// Takes the file-permission overrides out of this thread's effective capabilities, so that a
// privileged user meets a read-only folder as anyone else does, and threads started meanwhile
// inherit that. Restored at the end of the scope.
class WithoutPermissionOverrides {
public:
    // Reads the thread's current capability sets into saved_, so the destructor can put them back
    // exactly.
    WithoutPermissionOverrides() {
        syscall(SYS_capget, &header_, saved_);
        // Works on a copy so that saved_ keeps the original sets for the restore.
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        // Only the first data word is masked, because all three capabilities have numbers below
        // 32. Only the effective set is lowered and the permitted set is kept, which is what lets
        // the destructor raise them again.
        reduced[0].effective &=
            ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        syscall(SYS_capset, &header_, reduced);
    }
    ~WithoutPermissionOverrides() { syscall(SYS_capset, &header_, saved_); }

private:
    // Version 3 of the header expects two data structs; a pid of 0 names the calling thread.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    // Holds the 64-bit capability sets as two 32-bit halves, as version 3 requires.
    __user_cap_data_struct saved_[2]{};
};

class LibraryWindowTest : public test::PlayerTest {
protected:
    // The trailing slash lets callers append a file name directly.
    std::string folder() const { return dir.path() + "bin/library/"; }
    std::string source(const std::string& name) const { return dir.path() + "in/" + name; }

    // Creates the in/ directory first, so any test can write a source without preparing the
    // directory.
    void writeSource(const std::string& name, const std::string& data) {
        fs::create_directories(dir.path() + "in");
        test::writeText(source(name), data);
    }

    // Sorted, because directory_iteration order is unspecified. The listing throws if the folder
    // does not exist, so tests create it or rely on the player to create it.
    std::vector<std::string> folderNames() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder())) {
            names.push_back(e.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Items hold names relative to the library folder, for example "song.live.mp3", not full
    // paths.
    std::vector<std::string> itemNames() const {
        std::vector<std::string> names;
        for (const LibraryItem& item : ctx->library.items) {
            names.push_back(item.info.path);
        }
        return names;
    }

    // Zero means no background copy is still in flight; a nonzero count means the folder may still
    // change.
    bool copiesDone() const { return ctx->libraryCopiesPending == 0; }
};

// A file already named song.live.mp3 sits in the library, and a different source with the same
// name is added. The copy must get another name and leave the first file untouched.
TEST_F(LibraryWindowTest, AddingATakenNameMakesANumberedCopyAndKeepsTheFirst) {
    fs::create_directories(folder());
    test::writeText(folder() + "song.live.mp3", "first");
    writeSource("song.live.mp3", "second");
    startPlayer();
    ASSERT_EQ(itemNames(), (std::vector<std::string>{"song.live.mp3"}));
    playlistAdd(*ctx, source("song.live.mp3"));
    refreshPlaylistRows(*ctx);
    // The row's add-to-library icon.
    onPlaylistRowPressed(*ctx, 0, 340);
    EXPECT_EQ(ctx->viewMode, ViewLibrary);
    // Waits for both conditions because the copy runs in the background, so the item list alone
    // does not show that the file is complete.
    ASSERT_TRUE(test::waitFor([&] { return ctx->library.items.size() == 2 && copiesDone(); }));
    const std::string added = ctx->library.items[1].info.path;
    // The number goes between "song" and ".live.mp3", so the whole double suffix survives.
    EXPECT_TRUE(added.starts_with("song") && added.ends_with(".live.mp3")) << added;
    EXPECT_NE(added, "song.live.mp3");
    EXPECT_EQ(test::readText(folder() + "song.live.mp3"), "first");
    EXPECT_EQ(test::readText(folder() + added), "second");
    // Exactly the two whole files; any leftover partial file would make this three.
    EXPECT_EQ(folderNames().size(), 2u);  // no part left behind
    // form6 shows while a copy is pending (see the failed-copy test) and must be gone once none
    // is.
    EXPECT_FALSE(windows.form6->isVisible());
    EXPECT_TRUE(reported.empty());
    // A free name is kept as it is, and the same source may come again.
    writeSource("other.ogg", "third");
    // The same source is added twice. The first copy takes the free name and the second must be
    // numbered, so four files result.
    addToLibrary(*ctx, source("other.ogg"));
    addToLibrary(*ctx, source("other.ogg"));
    ASSERT_TRUE(test::waitFor([&] { return ctx->library.items.size() == 4 && copiesDone(); }));
    // Only the first copy of other.ogg keeps the plain name.
    EXPECT_EQ(ctx->library.items[2].info.path, "other.ogg");
    EXPECT_EQ(folderNames().size(), 4u);
}

TEST_F(LibraryWindowTest, AFailedCopyAddsNothingLeavesNothingAndSaysSo) {
    fs::create_directories(folder());
    // 3 << 20 is 3 MiB of 'a'.
    writeSource("a.mp3", std::string(3 << 20, 'a'));
    startPlayer();
    {
        // A folder the user may not write to.
        WithoutPermissionOverrides plainUser;
        ::chmod(folder().c_str(), 0555);
        // The copy into the read-only folder must fail; form6 is checked at once because it is
        // shown before the copy finishes.
        addToLibrary(*ctx, source("a.mp3"));
        EXPECT_TRUE(windows.form6->isVisible());
        // The wait stays inside the scope so the copy thread, which inherits the lowered
        // capabilities, runs as a plain user.
        ASSERT_TRUE(test::waitFor([&] { return copiesDone(); }));
        ::chmod(folder().c_str(), 0755);
    }
    // A source that is gone.
    addToLibrary(*ctx, source("gone.mp3"));
    // Copying from a missing source fails in the same way as writing to a read-only folder.
    ASSERT_TRUE(test::waitFor([&] { return copiesDone(); }));
    EXPECT_TRUE(ctx->library.items.empty());
    EXPECT_TRUE(folderNames().empty());
    EXPECT_FALSE(windows.form6->isVisible());
    // Each failure is reported once and in order, naming its source.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_NE(reported[0].find("a.mp3"), std::string::npos) << reported[0];
    EXPECT_NE(reported[1].find("gone.mp3"), std::string::npos) << reported[1];
}

// 8 << 20 bytes is 8 MiB. The player is stopped and the context destroyed right after the add,
// while the copy may still be running.
TEST_F(LibraryWindowTest, ClosingDuringACopyLeavesNoPart) {
    const std::string data(8 << 20, 'x');
    writeSource("big.avi", data);
    startPlayer();
    addToLibrary(*ctx, source("big.avi"));
    stopPlayer();
    ctx.reset();
    // Whatever is in the folder is whole: the copy finished, or nothing is there.
    for (const std::string& name : folderNames()) {
        EXPECT_EQ(name, "big.avi");
        EXPECT_EQ(fs::file_size(folder() + name), data.size());
    }
}

// Twelve files named f10 to f21. Two digits each keep the title order the same as the numeric
// order.
TEST_F(LibraryWindowTest, ScrolledCanvasTakesClicksAtTheTileUnderThePointer) {
    fs::create_directories(folder());
    for (int i = 0; i < 12; ++i) {
        test::writeText(folder() + "f" + std::to_string(10 + i) + ".mp3", "x");
    }
    startPlayer();
    toggleView(*ctx, ViewLibrary);
    pressLibrarySort(*ctx, 25);  // by title: f10, f11, ... in order
    LibraryCanvas* canvas = windows.form1->MLImage;
    QScrollBar* scroll = windows.form1->MLScroll;
    ASSERT_TRUE(scroll->isVisible());
    // The scroll range is the canvas height minus the height of the visible edtMLibrary area.
    EXPECT_EQ(scroll->maximum(), ctx->library.canvasHeight - windows.form1->edtMLibrary->height());
    // Two notches of the wheel scroll a row.
    QWheelEvent away(QPointF(50, 50), canvas->mapToGlobal(QPointF(50, 50)), QPoint(),
                     QPoint(0, -240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // An angle delta of -240 is two wheel notches of 120 each, downward, and it must move the view
    // by exactly one row of 109 pixels.
    QApplication::sendEvent(canvas, &away);
    EXPECT_EQ(scroll->value(), 109);
    scroll->setValue(2 * 109);
    // The canvas offset follows the scroll bar value directly.
    EXPECT_EQ(canvas->offset(), 2 * 109);
    // The delete zone of the first tile in view: the third row's first tile.
    const int columns = canvas->width() / 210;
    const std::string third = ctx->library.items[static_cast<std::size_t>(2 * columns)].info.path;
    // The point is in viewport coordinates. pointerTarget resolves which window actually receives
    // it, so the click passes through the offset mapping.
    const test::PointerTarget target = test::pointerTarget(canvas, QPoint(10, 35));
    QTest::mouseClick(target.window, Qt::LeftButton, {}, target.at);
    // The tile's file is deleted and its item dropped, leaving 11 of the 12.
    EXPECT_FALSE(test::exists(folder() + third)) << third;
    EXPECT_EQ(ctx->library.items.size(), 11u);
    // Hints follow the zone under the pointer.
    test::moveOnto(canvas, QPoint(40, 78));
    // (40, 78) is the rate zone of a tile (the next test clicks there to rate), and its hint is
    // message slot 19.
    EXPECT_EQ(ctx->playlistView->statusText(), ctx->messages[19]);
}

TEST_F(LibraryWindowTest, TheRateZoneRatesTheItemAndRedrawsItsStars) {
    fs::create_directories(folder());
    for (const char* name : {"a.mp3", "b.mp3"}) {
        test::writeText(folder() + name, "x");
    }
    startPlayer();
    toggleView(*ctx, ViewLibrary);
    pressLibrarySort(*ctx, 25);
    LibraryCanvas* canvas = windows.form1->MLImage;
    const LibraryItem& b = ctx->library.items[1];
    ASSERT_EQ(b.info.path, "b.mp3");
    auto click = [](QWidget* control, QPoint at) {
        const test::PointerTarget target = test::pointerTarget(control, at);
        ASSERT_NE(target.window, nullptr);
        QTest::mouseClick(target.window, Qt::LeftButton, {}, target.at);
    };
    // Tile coordinates are canvas coordinates, so the current scroll offset is subtracted to get a
    // viewport point.
    click(canvas, QPoint(b.tileLeft + 40, b.tileTop + 78 - canvas->offset()));
    TForm11& rate = *windows.form11;
    ASSERT_TRUE(rate.isVisible());
    EXPECT_EQ(rate.lblFileName->text(), "b.mp3");
    click(rate.Image3, QPoint(190, 20));  // four stars
    EXPECT_FALSE(rate.isVisible());
    // The ratings file holds exactly one record, for the full path of b.mp3 with four stars.
    EXPECT_EQ(test::readText(savedFile("ratings.dat")), encodeRatingRecord(folder() + "b.mp3", 4));
    // Only the clicked item changes; item a keeps rating 0.
    EXPECT_EQ(b.info.rating, 4);
    EXPECT_EQ(ctx->library.items[0].info.rating, 0);
    // ratings[0][4] is the four-star picture of the first look kind, which the redrawn tile is
    // expected to show.
    const Bitmap& four = ctx->libraryLook.ratings[0][4];
    ASSERT_FALSE(four.empty());
    ASSERT_TRUE(test::waitFor([&] {
        // Both images are converted to RGB32 so that a difference in pixel format alone cannot
        // fail the comparison. The repaint may come later, so the check is polled.
        const QImage shot = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return shot.copy(b.tileLeft + 30, b.tileTop + 73 - canvas->offset(), four.width(),
                         four.height()) == four.view().convertToFormat(QImage::Format_RGB32);
    }));
}

// Builds five items with artist, title, length and rating, selects one, groups by artist (sort
// code 23), and checks the headers and the pixel colour of the selected tile.
TEST_F(LibraryWindowTest, GroupedByArtistWithASelectedTile) {
    fs::create_directories(folder());
    const struct {
        const char* name;
        const char* artist;
        const char* title;
        const char* length;
        int rating;
    } items[] = {
        {"a.mp3", "Ann Arbor", "Morning", "0:03:12", 4},
        {"b.mp3", "Bo Bell", "Harbour Lights", "0:04:40", 2},
        {"c.mp3", "Ann Arbor", "Evening", "0:02:58", 5},
        {"d.avi", "", "", "0:12:01", 0},
        {"e.mp3", "Bo Bell", "Tide", "0:05:05", 3},
    };
    for (const auto& i : items) {
        test::writeText(folder() + i.name, "x");
    }
    startPlayer();
    // The table is paired with the items by index, which relies on the library listing them in the
    // table's name order a to e.
    ASSERT_EQ(ctx->library.items.size(), std::size(items));
    for (std::size_t n = 0; n < std::size(items); ++n) {
        StreamInfob& info = ctx->library.items[n].info;
        info.lengthText = items[n].length;
        info.rating = static_cast<uint8_t>(items[n].rating);
        info.hasVideo = std::string(items[n].name).ends_with(".avi") ? 1 : 0;
        // d.avi gets no clip info at all, so it lands in the "Unknown" group.
        if (*items[n].artist != '\0') {
            info.clipInfo[0] = {"Artist", items[n].artist};
            info.clipInfo[1] = {"Title", items[n].title};
        }
    }
    ctx->library.items[2].selected = true;
    // Both the item flag and the library's selected index are set, so the drawing sees the
    // selection either way.
    ctx->library.selected = 2;
    toggleView(*ctx, ViewLibrary);
    pressLibrarySort(*ctx, 23);
    // Three groups: the two artists and "Unknown".
    ASSERT_EQ(ctx->library.headers.size(), 3u);
    EXPECT_EQ(ctx->library.headers[0].text, "Ann Arbor");
    EXPECT_EQ(ctx->library.headers[2].text, "Unknown");
    // Lets pending layout and paint events run, so that grab captures the grouped layout.
    QApplication::processEvents();
    const QImage shot = windows.form1->grab().toImage();
    EXPECT_TRUE(shot.save(QStringLiteral(BRISK_BUILD_DIR "/library_view.png")));
    // The selected tile is drawn in the selected fill.
    const LibraryItem& selected = ctx->library.items[2];
    // The shot is of form1, so a point well inside the tile is mapped from canvas to form1
    // coordinates.
    const QPoint inTile = windows.form1->MLImage->mapTo(
        windows.form1, QPoint(selected.tileLeft + 150, selected.tileTop + 90));
    // fill[1] is the fill used for selected tiles.
    const Rgb fill = ctx->libraryLook.fill[1];
    EXPECT_EQ(shot.pixelColor(inTile), QColor(fill.r, fill.g, fill.b));
}

}  // namespace
}  // namespace brisk
