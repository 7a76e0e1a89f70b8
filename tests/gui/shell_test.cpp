/*
 * Checks main-window behaviour of a started player with no playback engine: dropped files joining
 * the playlist, the minimise question window, the full-screen control bar and the on-screen
 * message text. The tests call the handlers directly, such as filesDropped, videoSurfaceMoved,
 * fullScreenBarTick and osdTick. They also set playback fields in ctx by hand, so each timer's
 * count is stepped tick by tick rather than waited for.
 */
#include <gtest/gtest.h>

#include <QCheckBox>

#include "prefs/tform2.h"
#include "tests/support/mouse.h"
#include "tests/support/player_fixture.h"
#include "video/full_screen.h"
#include "video/osd.h"
#include "windows/tform14.h"

namespace brisk {
namespace {

// The player with no engine installed; what it reports of that is not looked at here.
class ShellTest : public test::PlayerTest {
protected:
    void SetUp() override { startPlayer(); }
    // The file holds one byte, "x", so that it exists on disk when dropped.
    std::string file(const char* name) {
        std::string path = dir.path() + name;
        test::writeText(path, "x");
        return path;
    }
    QUrl url(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)); }
};

TEST_F(ShellTest, DroppedLocalFilesJoinThePlaylistAndTheFirstPlaysOnceIdle) {
    TForm1& m = *windows.form1;
    m.ClearPlaylistonfileOpen1->setChecked(false);
    emit m.filesDropped({url(file("one.avi"))});
    // The first entry's play is queued, so it starts only once pending events run.
    QCoreApplication::processEvents();
    ASSERT_EQ(ctx->playlist.current, 0);

    m.ClearPlaylistonfileOpen1->setChecked(true);
    // 7 is not a row of the new playlist, so it shows whether the play has run yet.
    ctx->playlist.current = 7;
    const std::string a = file("a b.avi"), b = file("-b\xc3\xa9.mp3");
    // The web address is skipped, and the odd names (a leading '-', a space, non-ASCII bytes) must
    // come through unchanged.
    emit m.filesDropped({url(a), QUrl("https://example.org/c.mp3"), url(b)});
    ASSERT_EQ(ctx->playlist.entries.size(), 2u);  // replaced; the address is not a local file
    EXPECT_EQ(ctx->playlist.entries[0].path, a);
    EXPECT_EQ(ctx->playlist.entries[1].path, b);
    EXPECT_EQ(ctx->viewMode, ViewPlaylist);
    EXPECT_EQ(ctx->playlist.current, 7);  // not yet: the drop is handled first
    QCoreApplication::processEvents();
    EXPECT_EQ(ctx->playlist.current, 0);
}

TEST_F(ShellTest, MinimiseAsksFirstWhileTheQuestionIsOn) {
    TForm1& m = *windows.form1;
    TForm14& q = *windows.form14;
    // With the question on, the minimise button opens the question window instead of minimising.
    ctx->settings.minft = true;
    m.MinimizeToSystemTray1->setChecked(false);
    test::clickOn(m.Image19);  // the minimise button
    EXPECT_TRUE(q.isVisible());
    EXPECT_FALSE(m.isMinimized());
    EXPECT_FALSE(q.Image->pixmap().isNull());
    EXPECT_FALSE(q.Image1->pixmap().isNull());  // its buttons are drawn once it is shown

    test::clickOn(q.Label3);  // the label ticks the box
    EXPECT_TRUE(q.CheckBox1->isChecked());
    // Answering yes with the box ticked turns on tray minimising and turns the question off.
    test::clickOn(q.Image1);  // yes
    EXPECT_FALSE(q.isVisible());
    EXPECT_TRUE(m.MinimizeToSystemTray1->isChecked());
    EXPECT_FALSE(ctx->settings.minft);
}

TEST_F(ShellTest, FullScreenBarWakesOnTheThirdMoveAndHidesOnTheSixthTick) {
    TForm1& m = *windows.form1;
    toggleFullScreen(*ctx);
    ASSERT_TRUE(ctx->fullScreen);
    EXPECT_TRUE(ctx->skin.buttons[4].latched);
    QWidget* leave = m.findChild<QWidget*>("Image47");
    // The first two moves after entering full screen are ignored, and only the third wakes the
    // bar.
    for (int move = 1; move <= 2; ++move) {
        videoSurfaceMoved(*ctx);
        EXPECT_FALSE(m.Timerf->isActive()) << move;
    }
    videoSurfaceMoved(*ctx);
    EXPECT_TRUE(m.Timerf->isActive());
    EXPECT_TRUE(leave->isVisible());
    EXPECT_TRUE(m.Image55->isVisible());
    // The leave button sits 80 pixels above the bottom of the video house.
    EXPECT_EQ(leave->y(), m.VHouse->height() - 80);
    for (int tick = 1; tick <= 5; ++tick) {
        fullScreenBarTick(*ctx);
    }
    EXPECT_TRUE(m.Timerf->isActive());
    fullScreenBarTick(*ctx);
    EXPECT_FALSE(m.Timerf->isActive());
    EXPECT_FALSE(leave->isVisible());
    // After the bar hides, the ignored-move count restarts, so one move is not enough to wake it.
    videoSurfaceMoved(*ctx);  // the count of ignored moves starts again
    EXPECT_FALSE(m.Timerf->isActive());

    m.OnTopwhileplayig1->setChecked(true);
    // Nothing is playing, so leaving full screen does not set stays-on-top even with the menu item
    // checked, and the window returns to 480 by 160.
    toggleFullScreen(*ctx);
    EXPECT_FALSE(ctx->fullScreen);
    EXPECT_FALSE(ctx->skin.buttons[4].latched);
    EXPECT_FALSE(m.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(m.size(), QSize(480, 160));
}

TEST_F(ShellTest, OnScreenTextOnlyOverPlayingVideoAndGoneOnTheSixthTick) {
    TForm1& m = *windows.form1;
    showOsdMessage(*ctx, "[Paused]");
    EXPECT_FALSE(m.OSD1->isVisible());  // nothing plays
    // Text is shown only while video plays and the display is enabled, so both are turned on here.
    ctx->playback.playing = ctx->playback.hasVideo = true;
    windows.form2->OSDEnabled->setChecked(false);
    showOsdMessage(*ctx, "[Paused]");
    EXPECT_FALSE(m.OSD1->isVisible());
    windows.form2->OSDEnabled->setChecked(true);
    toggleFullScreen(*ctx);  // the video area is shown in full screen
    showOsdMessage(*ctx, "[Volume 50%]");
    EXPECT_EQ(m.OSD1->text(), "[Volume 50%]");
    EXPECT_EQ(m.OSD1->parentWidget(), m.VideoPanel);
    // The second label sits one pixel down and right of the first.
    EXPECT_EQ(m.OSD1->pos(), QPoint(5, 5));
    EXPECT_EQ(m.OSD2->pos(), QPoint(6, 6));
    for (int tick = 1; tick <= 5; ++tick) {
        osdTick(*ctx);
    }
    // Five ticks leave the text up, and a new message restarts the count of six.
    EXPECT_FALSE(m.OSD1->isHidden());
    showOsdMessage(*ctx, "[Playing]");  // a new message starts the count again
    for (int tick = 1; tick <= 5; ++tick) {
        osdTick(*ctx);
    }
    EXPECT_FALSE(m.OSD1->isHidden());
    // The sixth tick after the last message hides both labels and stops the timer.
    osdTick(*ctx);
    EXPECT_TRUE(m.OSD1->isHidden());
    EXPECT_TRUE(m.OSD2->isHidden());
    EXPECT_FALSE(m.TimerOSD->isActive());
}

}  // namespace
}  // namespace brisk
