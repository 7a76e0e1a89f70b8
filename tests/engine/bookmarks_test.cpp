#include <QDir>
#include <QScreen>
#include <QTest>

#include "library/file_data_records.h"
#include "library/per_file_memory.h"
#include "prefs/tform2.h"
#include "skin/slider_math.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/mouse.h"
#include "video/full_screen.h"

namespace brisk {
namespace {

using test::EngineTest;
using test::mediaFixtures;
using test::waitFor;

QImage onScreen(const QWidget& w) {
    QCoreApplication::processEvents();
    const QPoint at = w.mapToGlobal(QPoint(0, 0));
    return w.screen()->grabWindow(0, at.x(), at.y(), w.width(), w.height()).toImage();
}

bool blackColumn(const QImage& shot, int x) {
    for (int y = 0; y < shot.height(); ++y) {
        const QColor c = shot.pixelColor(x, y);
        if (c.red() > 8 || c.green() > 8 || c.blue() > 8) {
            return false;
        }
    }
    return true;
}

// What the screen shows of a seek bar: black from top to bottom at every mark of the given
// positions, and only there.
bool showsMarksAt(const QWidget& bar, const std::vector<int>& marks) {
    const QImage shot = onScreen(bar);
    std::vector<bool> marked(static_cast<std::size_t>(shot.width()), false);
    for (int p : marks) {
        const SliderRect r = bookmarkMark(p, bar.width(), bar.height());
        for (int x = std::max(r.left, 0); x < std::min(r.right, shot.width()); ++x) {
            marked[static_cast<std::size_t>(x)] = true;
        }
    }
    for (int x = 0; x < shot.width(); ++x) {
        if (blackColumn(shot, x) != marked[static_cast<std::size_t>(x)]) {
            return false;
        }
    }
    return true;
}

class BookmarkTest : public EngineTest {
protected:
    // Plays an entry as a user's choice and waits until its memory is loaded.
    void playAndWait(int index) {
        allowNextOpen();
        playIndex(*ctx, index);
        const std::string path = ctx->playlist.entries[static_cast<std::size_t>(index)].path;
        ASSERT_TRUE(waitFor(
            [&] { return ctx->playback.mediaBegan && ctx->fileMemory.path == path; }, 30000));
    }
};

TEST_F(BookmarkTest, TwoMarksComeBackWithTheirFileOnBothSeekBars) {
    const auto& media = mediaFixtures();
    startPlayer(Engine::Real);
    TForm1& m = *windows.form1;
    EXPECT_EQ(m.Image23->toolTip(), "Bookmark this point in playback");
    EXPECT_EQ(m.Image24->toolTip(), "Clear this file's bookmarks");
    setPlaylist({media.longVideo, media.middle});
    ASSERT_NO_FATAL_FAILURE(playAndWait(0));
    ASSERT_TRUE(m.Image23->isVisible());

    // Two places picked on the seek bar, each bookmarked by a click on the bookmark button
    // once playback has gone on from there.
    for (double at : {0.3, 0.7}) {
        const test::PointerTarget bar =
            test::pointerTarget(m.Image15, QPoint(static_cast<int>(m.Image15->width() * at), 4));
        QTest::mouseClick(bar.window, Qt::LeftButton, {}, bar.at);
        const int sought = static_cast<int>(at * 1000);
        ASSERT_TRUE(waitFor([&] { return ctx->playback.positionValue > sought; }, 30000));
        const std::size_t before = ctx->fileMemory.bookmarks.size();
        test::clickOn(m.Image23);
        ASSERT_EQ(ctx->fileMemory.bookmarks.size(), before + 1);
    }
    const std::vector<int> marks = ctx->fileMemory.bookmarks;
    EXPECT_GT(marks[1], marks[0] + 300);
    EXPECT_TRUE(waitFor([&] { return showsMarksAt(*m.Image15, marks); }));

    // Another file has none of them.
    ASSERT_NO_FATAL_FAILURE(playAndWait(1));
    EXPECT_TRUE(ctx->fileMemory.bookmarks.empty());
    EXPECT_TRUE(waitFor([&] { return showsMarksAt(*m.Image15, {}); }));
    const std::string stored = test::readText(savedFile("fd.dat"));
    ASSERT_EQ(stored.size(), kFileDataRecordSize);
    EXPECT_EQ(decodeFileDataRecord(stored).bookmarks, marks);

    // Back to the first: its marks again, on the main seek bar and the full-screen bar's.
    ASSERT_NO_FATAL_FAILURE(playAndWait(0));
    EXPECT_EQ(ctx->fileMemory.bookmarks, marks);
    EXPECT_TRUE(waitFor([&] { return showsMarksAt(*m.Image15, marks); }));
    EXPECT_TRUE(waitFor([&] { return m.lblProgress->text() != "00:00:00/00:00:00"; }));
    QDir().mkpath(BRISK_BUILD_DIR "/screenshots");
    onScreen(m).save(BRISK_BUILD_DIR "/screenshots/bookmarks.png");

    toggleFullScreen(*ctx);
    ASSERT_TRUE(ctx->fullScreen);
    wakeFullScreenControls(*ctx);
    ASSERT_TRUE(waitFor([&] { return m.Image55->isVisible(); }));
    EXPECT_TRUE(waitFor([&] { return showsMarksAt(*m.Image55, marks); }));
    toggleFullScreen(*ctx);

    // Clearing takes the marks off at once.
    test::clickOn(m.Image24);
    EXPECT_TRUE(ctx->fileMemory.bookmarks.empty());
    EXPECT_TRUE(waitFor([&] { return showsMarksAt(*m.Image15, {}); }));
}

TEST_F(BookmarkTest, RememberedEqualizerRestartsAtStartAndColoursReachTheEngine) {
    const auto& media = mediaFixtures();
    FileDataRecord record;
    record.path = media.longVideo;
    record.bookmarks = {400};
    record.equalizer = {1000, 1000, 500, 500, 500, 500, 500, 500, 500, 0};
    record.colours = {300, 0, 0, 0};
    record.volume = 250;
    makeDirectories(dir.path() + "bin/save");
    test::writeText(savedFile("fd.dat"), encodeFileDataRecord(record));
    startPlayer(Engine::Real);
    windows.form2->RemGEqualizer->setChecked(true);
    windows.form2->RemVidColour->setChecked(true);
    windows.form2->RemVolume->setChecked(true);
    setPlaylist({media.longVideo});
    const int instance = ctx->playbackEngine->instanceNumber();
    ASSERT_NO_FATAL_FAILURE(playAndWait(0));

    // The gains went to a new engine at the same place, and it plays on.
    EXPECT_EQ(ctx->playbackEngine->instanceNumber(), instance + 2);
    EXPECT_NE(ctx->playCommandLine.text.find("equalizer=-12:-12:0:0:0:0:0:0:0:12"),
              std::string::npos)
        << ctx->playCommandLine.text;
    const auto& sent = ctx->playbackEngine->sentCommands();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "hue +30"), sent.end());
    EXPECT_EQ(ctx->volume, 250);
    EXPECT_EQ(ctx->skin.sliders[17].value, 250);
    EXPECT_EQ(ctx->fileMemory.bookmarks, std::vector<int>{400});
    ASSERT_TRUE(waitFor([&] { return !ctx->playback.restarting; }, 30000));
    EXPECT_TRUE(ctx->playback.playing);
    EXPECT_TRUE(ctx->playbackEngine->running());

    // The user's own equalizer change restarts the engine again; the stop after it still
    // stores what plays at the end.
    ctx->settings.equalizer[4] = 800;
    ctx->playback.lastRestartTick = 0;
    equalizerApply(*ctx);
    ASSERT_TRUE(waitFor([&] { return !ctx->playback.restarting; }, 30000));
    ctx->settings.equalizer[5] = 900;
    test::clickOn(windows.form1->Image2);
    ASSERT_TRUE(waitIdle());
    const FileDataRecord after = decodeFileDataRecord(test::readText(savedFile("fd.dat")));
    EXPECT_EQ(after.equalizer[4], 800);
    EXPECT_EQ(after.equalizer[5], 900);
    EXPECT_EQ(after.colours, record.colours);
    EXPECT_EQ(after.volume, 250);
    EXPECT_EQ(after.bookmarks, record.bookmarks);
}

}  // namespace
}  // namespace brisk
