#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <chrono>

#include "app/windows.h"
#include "playlist/playlist_ops.h"
#include "skin/image_files.h"
#include "tests/engine/engine_fixture.h"
#include "video/full_screen.h"

namespace brisk {
namespace {

using test::EngineTest;
using test::mediaFixtures;
using test::waitFor;

// What the screen shows of the main window, as a user would see it.
QImage onScreen(TForm1& form) {
    QCoreApplication::processEvents();
    return form.screen()->grabWindow(0, form.x(), form.y(), form.width(), form.height()).toImage();
}

void saveShot(const QImage& image, const char* name) {
    QDir().mkpath(BRISK_BUILD_DIR "/screenshots");
    image.save(QString(BRISK_BUILD_DIR "/screenshots/") + name);
}

QColor skinColour(const AppContext& ctx, const char* key) {
    Rgb c = ctx.skin.colours.get(key);
    return QColor(c.r, c.g, c.b);
}

// Equal but for the rounding of a 24-bit picture on its way to the screen.
bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

bool sent(const AppContext& ctx, const std::string& command) {
    const auto& all = ctx.playbackEngine->sentCommands();
    return std::find(all.begin(), all.end(), command) != all.end();
}

// The test clip's picture fills the engine's window on screen: most of it strongly coloured,
// and its rainbow band, low in the frame, reaching both sides (the engine has taken the
// window's present size). An empty or dead window shows one flat colour.
bool showsPicture(TForm1& form) {
    if (!form.VideoPanel->isVisible()) {
        return false;
    }
    QCoreApplication::processEvents();
    const QRect r(form.VideoPanel->mapToGlobal(QPoint(0, 0)), form.VideoPanel->size());
    const QImage shot = form.screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    auto saturated = [&](int x, int y) {
        const QColor c = shot.pixelColor(x, y);
        return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) >
               100;
    };
    int strong = 0, total = 0;
    for (int y = 0; y < shot.height(); y += 8) {
        for (int x = 0; x < shot.width(); x += 8) {
            strong += saturated(x, y) ? 1 : 0;
            ++total;
        }
    }
    bool band = false;
    for (int y = shot.height() * 7 / 10; y < shot.height() * 9 / 10 && !band; ++y) {
        band = saturated(2, y) && saturated(shot.width() - 3, y);
    }
    return total > 0 && strong * 3 > total && band;
}

TEST_F(EngineTest, SkinnedWindowIdleAndWithAScannedPlaylist) {
    const auto& media = mediaFixtures();
    startPlayer(Engine::Real);
    TForm1& m = *windows.form1;
    ASSERT_EQ(m.size(), QSize(480, 160));
    // The background is drawn once the window is mapped and painted, and the play button shows
    // its skin picture where the layout put it. Each may reach the screen on its own.
    QImage idle;
    const QPoint play = m.Image1->geometry().center();
    EXPECT_TRUE(waitFor([&] {
        idle = onScreen(m);
        return near(idle.pixelColor(240, 100),
                    m.Image58->pixmap().toImage().pixelColor(240, 100)) &&
               near(idle.pixelColor(play), m.Image1->pixmap().toImage().pixelColor(25, 25));
    }));
    saveShot(idle, "idle-480x160.png");

    for (const std::string& p : {media.video, media.audio, media.short1, media.short2}) {
        playlistAdd(*ctx, p);
    }
    refreshWithEditor(*ctx);
    toggleView(*ctx, ViewPlaylist);
    ASSERT_TRUE(waitPlaylistScanned());
    m.edtPlaylist->setCurrentRow(2);
    ASSERT_EQ(m.size(), QSize(480, 400));
    // Both rows on screen in their looks: row 1 was drawn before the selection moved to row 2,
    // so the selection's repaint is waited for on its own row.
    QImage list;
    const QRect row1 = m.edtPlaylist->visualItemRect(m.edtPlaylist->item(1));
    const QPoint inRow1 = m.edtPlaylist->viewport()->mapTo(&m, row1.topLeft() + QPoint(200, 8));
    const QRect row2 = m.edtPlaylist->visualItemRect(m.edtPlaylist->item(2));
    const QPoint inRow2 = m.edtPlaylist->viewport()->mapTo(&m, row2.topLeft() + QPoint(200, 8));
    EXPECT_TRUE(waitFor([&] {
        list = onScreen(m);
        return near(list.pixelColor(inRow1), skinColour(*ctx, "plofill")) &&
               near(list.pixelColor(inRow2), skinColour(*ctx, "plsfill"));
    }));
    saveShot(list, "playlist-480x400.png");
}

TEST_F(EngineTest, KeysPauseSeekStopAndToggleFullScreen) {
    const auto& media = mediaFixtures();
    startPlayer(Engine::Real);
    TForm1& m = *windows.form1;
    setPlaylist({media.video});
    ctx->playlist.current = 0;
    refreshWithEditor(*ctx);
    QTest::keyClick(&m, Qt::Key_Return);  // play
    ASSERT_TRUE(waitMediaBegan());
    ASSERT_TRUE(waitFor([&] { return ctx->viewMode == ViewVideo && m.size() == QSize(480, 400); }));
    EXPECT_TRUE(m.VideoPanel->isVisible());

    QTest::keyClick(&m, Qt::Key_Return);  // pause
    ASSERT_TRUE(ctx->playback.paused);
    EXPECT_TRUE(m.OSD1->isVisible());
    EXPECT_EQ(m.OSD1->text(), "[Paused]");
    EXPECT_EQ(m.OSD2->pos(), m.OSD1->pos() + QPoint(1, 1));
    const auto shown = std::chrono::steady_clock::now();
    QTest::keyClick(&m, Qt::Key_Left);
    QTest::keyClick(&m, Qt::Key_Right, Qt::ShiftModifier);  // only Alt counts
    EXPECT_TRUE(sent(*ctx, "pausing_keep seek -10"));
    EXPECT_TRUE(sent(*ctx, "pausing_keep seek +10"));
    ASSERT_TRUE(waitFor([&] { return !m.OSD1->isVisible(); }, 30000));
    EXPECT_GE(std::chrono::steady_clock::now() - shown, std::chrono::seconds(5));

    QTest::keyClick(&m, Qt::Key_Return, Qt::AltModifier);  // full screen
    ASSERT_TRUE(ctx->fullScreen);
    const QRect screen = m.screen()->geometry();
    EXPECT_EQ(m.geometry(), screen.adjusted(-1, -1, 1, 1));
    EXPECT_EQ(m.VHouse->geometry(), QRect(QPoint(0, 0), m.size()));
    EXPECT_TRUE(m.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(m.mask(), QRegion(m.rect()));  // square corners
    wakeFullScreenControls(*ctx);            // as a mouse move over the black area does
    QWidget* leave = m.findChild<QWidget*>("Image47");
    EXPECT_TRUE(leave->isVisible());
    const QColor leaveCentre = leave->grab().toImage().pixelColor(leave->rect().center());
    QImage full;
    EXPECT_TRUE(waitFor([&] {
        full = m.screen()->grabWindow(0).toImage();
        return near(full.pixelColor(leave->mapToGlobal(leave->rect().center())), leaveCentre);
    }));
    saveShot(full, "fullscreen.png");
    QTest::keyClick(&m, Qt::Key_Escape);  // leaves full screen, does not stop
    ASSERT_FALSE(ctx->fullScreen);
    EXPECT_FALSE(m.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(m.size(), QSize(480, 400));
    EXPECT_TRUE(ctx->playbackEngine->running());

    QTest::keyClick(&m, Qt::Key_Space);  // the playlist view
    EXPECT_EQ(ctx->viewMode, ViewPlaylist);
    QTest::keyClick(&m, Qt::Key_Escape);  // stop
    ASSERT_TRUE(waitIdle());
    EXPECT_FALSE(ctx->playback.playing);
}

// Full screen and back keep the engine's window: the picture stays on screen in both, the bar
// comes up on mouse moves over the picture, the playlist view shows its rows afterwards, and the
// next file plays into the same window.
TEST_F(EngineTest, FullScreenKeepsTheEnginesWindowAndPicture) {
    startPlayer(Engine::Real);
    TForm1& m = *windows.form1;
    m.OnTopwhileplayig1->setChecked(true);  // each start and end changes the stacking too
    setPlaylist({mediaFixtures().longVideo, mediaFixtures().longVideo});
    ctx->playlist.current = 0;
    refreshWithEditor(*ctx);
    QTest::keyClick(&m, Qt::Key_Return);  // play
    ASSERT_TRUE(waitMediaBegan());
    EXPECT_TRUE(m.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const WId panel = m.VideoPanel->winId();
    ASSERT_TRUE(test::xWindowExists(panel));
    ASSERT_TRUE(waitFor([&] { return showsPicture(m); }));

    QTest::keyClick(&m, Qt::Key_Return, Qt::AltModifier);
    ASSERT_TRUE(ctx->fullScreen);
    EXPECT_TRUE(test::xWindowExists(panel));
    EXPECT_EQ(m.VideoPanel->winId(), panel);
    EXPECT_TRUE(waitFor([&] { return showsPicture(m); }));
    // Moving the pointer over the picture brings the bar (the server may merge moves, so the
    // pointer keeps moving as a hand would until the bar shows).
    QWidget* leave = m.findChild<QWidget*>("Image47");
    int step = 0;
    ASSERT_TRUE(waitFor([&] {
        QTest::mouseMove(m.VideoPanel, QPoint(40 + (step++ % 100) * 2, 40));
        return leave->isVisible();
    }));
    const QColor leaveCentre = leave->grab().toImage().pixelColor(leave->rect().center());
    QImage full;
    EXPECT_TRUE(waitFor([&] {
        full = m.screen()->grabWindow(0).toImage();
        return near(full.pixelColor(leave->mapToGlobal(leave->rect().center())), leaveCentre) &&
               showsPicture(m);
    }));
    saveShot(full, "fullscreen-playing.png");

    QTest::keyClick(&m, Qt::Key_Return, Qt::AltModifier);
    ASSERT_FALSE(ctx->fullScreen);
    EXPECT_TRUE(test::xWindowExists(panel));
    EXPECT_TRUE(waitFor([&] { return showsPicture(m); }));
    saveShot(onScreen(m), "after-fullscreen.png");

    QTest::keyClick(&m, Qt::Key_Space);  // the playlist view shows its rows, not the backdrop
    ASSERT_EQ(ctx->viewMode, ViewPlaylist);
    const QRect row = m.edtPlaylist->visualItemRect(m.edtPlaylist->item(1));
    const QPoint inRow = m.edtPlaylist->viewport()->mapTo(&m, row.topLeft() + QPoint(200, 8));
    EXPECT_TRUE(
        waitFor([&] { return near(onScreen(m).pixelColor(inRow), skinColour(*ctx, "plofill")); }));

    allowNextOpen();  // a user's opens within 2 s of each other are dropped
    const int first = ctx->playbackEngine->instanceNumber();
    QTest::keyClick(&m, Qt::Key_Down);  // the next file, into the same window
    ASSERT_TRUE(waitFor(
        [&] { return ctx->playbackEngine->instanceNumber() > first && ctx->playback.mediaBegan; }));
    EXPECT_EQ(ctx->playlist.current, 1);
    EXPECT_TRUE(test::xWindowExists(panel));
    EXPECT_TRUE(waitFor([&] { return showsPicture(m); }));

    // Should the panel ever get a new native window, the engine follows it, where it was.
    const int second = ctx->playbackEngine->instanceNumber();
    QEvent replaced(QEvent::WinIdChange);
    QCoreApplication::sendEvent(m.VideoPanel, &replaced);
    EXPECT_EQ(ctx->playbackEngine->instanceNumber(), second + 1);
    const auto& commands = ctx->playbackEngine->sentCommands();
    EXPECT_TRUE(std::any_of(commands.begin(), commands.end(),
                            [](const std::string& c) { return c.starts_with("seek "); }));
    EXPECT_TRUE(waitFor([&] { return showsPicture(m); }));
}

TEST_F(EngineTest, UpperCaseJpegIsShownWithoutTheEngine) {
    startPlayer(Engine::Real);
    TForm1& m = *windows.form1;
    Bitmap picture(200, 100);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            picture.row(y)[3 * x] = 0xE0;  // red
        }
    }
    const std::string jpeg = dir.path() + "Holiday Pic.JPG";
    ASSERT_EQ(saveJpeg(picture, jpeg), "");
    const std::string broken = dir.path() + "broken.png";
    test::writeText(broken, "\x89PNG\r\n\x1a\n but nothing after");
    setPlaylist({jpeg, broken});
    refreshWithEditor(*ctx);
    playIndex(*ctx, 0);
    EXPECT_FALSE(ctx->playback.engineOpen);
    EXPECT_FALSE(ctx->playbackEngine->running());
    EXPECT_EQ(ctx->viewMode, ViewVideo);
    EXPECT_TRUE(m.DImage->isVisible());
    EXPECT_FALSE(m.VideoPanel->isVisible());
    EXPECT_EQ(m.DImage->size(), QSize(200, 100));  // its own size, centred, never enlarged
    EXPECT_EQ(m.DImage->geometry().center(), m.VHouse->rect().center());
    EXPECT_GT(m.DImage->pixmap().toImage().pixelColor(100, 50).red(), 200);

    allowNextOpen();
    playIndex(*ctx, 1);  // cannot be decoded: the skin's picture for it
    EXPECT_FALSE(ctx->playbackEngine->running());
    SkinImage ierr = loadSkinImage(dir.path() + "bin/skin/default/ierr.png");
    ASSERT_TRUE(ierr.ok());
    EXPECT_EQ(m.DImage->pixmap().size(), QSize(ierr.bitmap.width(), ierr.bitmap.height()));

    stopPlayback(*ctx);  // stop ends the picture like any playback
    EXPECT_FALSE(ctx->playback.playing);
    EXPECT_FALSE(m.DImage->isVisible());
    EXPECT_FALSE(m.VImage->pixmap().isNull());  // the backdrop with the skin's logo
}

}  // namespace
}  // namespace brisk
