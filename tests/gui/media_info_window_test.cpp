#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include "app/tform1.h"
#include "playlist/playlist_box.h"
#include "playlist/playlist_ops.h"
#include "tests/support/mouse.h"
#include "tests/support/player_fixture.h"
#include "windows/button_label.h"
#include "windows/tform7.h"

namespace brisk {
namespace {

// The player with an audio and a video entry whose records are filled as a scan fills them.
class MediaInfoWindowTest : public test::PlayerTest {
protected:
    void SetUp() override {
        startPlayer();
        windows.form1->ClearPlaylistonfileOpen1->setChecked(false);
        importChosenFiles(*ctx, {"/m/song.mp3", "/m/clip.avi"});
        ASSERT_TRUE(
            test::waitFor([&] { return !ctx->scanner.busy && ctx->scanner.queue.empty(); }));
        StreamInfob& audio = ctx->playlist.entries[0];
        audio.audioCodec = "mp3";
        audio.clipInfo[0] = {"Title", "Song"};
        audio.clipInfo[1] = {"Artist", ""};
        StreamInfob& video = ctx->playlist.entries[1];
        video.hasVideo = 1;
        video.videoWidth = 320;
        video.videoHeight = 240;
        // What a hostile file may report.
        video.videoCodec = std::string(10240, 'c');
        video.clipInfo[0] = {"Comment", "\xff\xfe not text \x01\x02"};
        video.audioBitrate = -2147483647 - 1;
    }

    void clickRow(int row, int x) {
        test::clickListRow(windows.form1->edtPlaylist, row, PlaylistBox::kRowHeight, x);
    }

    // Whether anything but the page's fill is drawn in a band of the text bitmap.
    bool drawnIn(int x, int y, int w, int h) const {
        const QImage page = windows.form7->Image->pixmap().toImage();
        const QRgb fill = page.pixel(page.width() - 1, page.height() - 1);
        for (int row = y; row < y + h && row < page.height(); ++row) {
            for (int col = x; col < x + w && col < page.width(); ++col) {
                if (page.pixel(col, row) != fill) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(MediaInfoWindowTest, RowIconAndInfoButtonShowTheRecordAndCloseButtonCloses) {
    TForm7& info = *windows.form7;
    clickRow(0, 320);
    ASSERT_TRUE(info.isVisible());
    EXPECT_EQ(info.size(), QSize(337, 357));
    EXPECT_FALSE(info.Image1->pixmap().isNull());      // bg5.png
    EXPECT_FALSE(info.ImageClose->pixmap().isNull());  // button 29
    // Audio: no video section, the clip heading 30 below the codec row and one pair.
    EXPECT_EQ(info.Image->height(), 280);
    EXPECT_FALSE(info.ScrollBar->isVisible());
    EXPECT_TRUE(drawnIn(100, 177, 200, 12));  // codec
    EXPECT_TRUE(drawnIn(2, 207, 100, 12));    // clip heading
    EXPECT_TRUE(drawnIn(100, 222, 100, 12));  // the one pair
    EXPECT_FALSE(drawnIn(0, 236, 305, 44));
    info.grab().save(QStringLiteral(BRISK_BUILD_DIR "/info_audio.png"));

    // The info button takes the current entry and redraws the same window, which now scrolls.
    ctx->playlist.current = 1;
    const QPoint placed = info.pos();
    test::clickOn(windows.form1->Image5);
    ASSERT_TRUE(info.isVisible());
    EXPECT_EQ(info.pos(), placed);
    EXPECT_EQ(info.Image->height(), 420);
    ASSERT_TRUE(info.ScrollBar->isVisible());
    EXPECT_EQ(info.ScrollBar->maximum(), 420 - 313);
    EXPECT_TRUE(drawnIn(2, 207, 100, 12));    // video heading
    EXPECT_TRUE(drawnIn(100, 297, 200, 12));  // codec, cut
    EXPECT_TRUE(drawnIn(100, 342, 200, 12));  // the hostile pair
    info.ScrollBar->setValue(50);
    EXPECT_EQ(info.Image->y(), -50);
    info.grab().save(QStringLiteral(BRISK_BUILD_DIR "/info_video.png"));

    test::moveOnto(info.ImageClose, info.ImageClose->rect().center());
    EXPECT_TRUE(ctx->skin.buttons[29].hovered);
    test::clickOn(info.ImageClose);
    EXPECT_FALSE(info.isVisible());
}

TEST_F(MediaInfoWindowTest, KeyMShowsTheCurrentEntry) {
    ctx->playlist.current = 0;
    windows.form1->activateWindow();
    QTest::keyClick(windows.form1, Qt::Key_M);
    ASSERT_TRUE(windows.form7->isVisible());
    EXPECT_EQ(windows.form7->Image->height(), 280);
}

}  // namespace
}  // namespace brisk
