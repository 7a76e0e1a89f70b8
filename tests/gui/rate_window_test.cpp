#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>

#include "library/rating_records.h"
#include "library/tform11.h"
#include "playlist/playlist_box.h"
#include "playlist/playlist_ops.h"
#include "tests/support/mouse.h"
#include "tests/support/player_fixture.h"

namespace brisk {
namespace {

QImage comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// The player with a two-row playlist; no engine, so the first row's play fails at once.
class RateWindowTest : public test::PlayerTest {
protected:
    void SetUp() override {
        startPlayer();
        windows.form1->ClearPlaylistonfileOpen1->setChecked(false);
        importChosenFiles(*ctx, {"/m/first.mp3", "/m/second song.mp3"});
        ASSERT_TRUE(windows.form1->edtPlaylist->isVisible());
    }

    // A real press and release at x of a playlist row, where the list box's viewport shows it.
    void clickRow(int row, int x) {
        test::clickListRow(windows.form1->edtPlaylist, row, PlaylistBox::kRowHeight, x);
    }
    void clickStars(int x) {
        QLabel* stars = windows.form11->Image3;
        const test::PointerTarget target = test::pointerTarget(stars, QPoint(x, 20));
        ASSERT_NE(target.window, nullptr);
        QTest::mouseClick(target.window, Qt::LeftButton, {}, target.at);
    }
    // The stars the rate window shows now, as the picture of the current skin's lr<n>.png.
    QImage skinStars(int n) const {
        return comparable(
            QImage(QString::fromStdString(ctx->skin.folder + "lr" + std::to_string(n) + ".png")));
    }
    QImage shownStars() const { return comparable(windows.form11->Image3->pixmap().toImage()); }
    // The rating picture as the playlist draws it on a row.
    QImage drawnRating(int row, const Bitmap& piece) const {
        const QImage shot = windows.form1->edtPlaylist->viewport()->grab().toImage();
        return comparable(
            shot.copy(260, row * PlaylistBox::kRowHeight + 3, piece.width(), piece.height()));
    }
    std::string ratingsBytes() const { return test::readText(savedFile("ratings.dat")); }
};

TEST_F(RateWindowTest, ClickOnTheStarsStoresTheRatingAndRepaintsTheRow) {
    TForm11& rate = *windows.form11;
    const Bitmap& selectedFour = ctx->skin.playlist.ratings[2][4];
    ASSERT_FALSE(selectedFour.empty());
    ASSERT_NE(drawnRating(1, selectedFour), comparable(selectedFour.view()));

    clickRow(1, 280);
    ASSERT_TRUE(rate.isVisible());
    EXPECT_EQ(rate.lblFileName->text(), "second song.mp3");
    EXPECT_EQ(rate.size(), QSize(287, 111));
    EXPECT_EQ(shownStars(), skinStars(0));

    // Moves preview, leaving the stars shows the rating the entry has.
    test::moveOnto(rate.Image3, QPoint(120, 20));
    EXPECT_EQ(shownStars(), skinStars(3));
    rate.grab().save(QStringLiteral(BRISK_BUILD_DIR "/rate_window.png"));
    test::moveOnto(rate.Image3, QPoint(256, 20));
    EXPECT_EQ(shownStars(), skinStars(5));
    test::moveOnto(rate.Image, QPoint(140, 104));
    EXPECT_EQ(shownStars(), skinStars(0));

    clickStars(190);  // 74 %: four stars
    EXPECT_FALSE(rate.isVisible());
    EXPECT_EQ(ratingsBytes(), encodeRatingRecord("/m/second song.mp3", 4));
    EXPECT_EQ(ctx->playlist.entries[1].rating, 4);
    EXPECT_EQ(ctx->playlist.entries[0].rating, 0);
    ASSERT_TRUE(test::waitFor(
        [&] { return drawnRating(1, selectedFour) == comparable(selectedFour.view()); }));

    // Rated again from the very left of the stars: one record, one star.
    clickRow(1, 260);
    ASSERT_TRUE(rate.isVisible());
    EXPECT_EQ(shownStars(), skinStars(4));
    clickStars(0);
    EXPECT_EQ(ratingsBytes(), encodeRatingRecord("/m/second song.mp3", 1));
    EXPECT_EQ(ctx->playlist.entries[1].rating, 1);
}

TEST_F(RateWindowTest, CloseButtonClosesWithoutRating) {
    TForm11& rate = *windows.form11;
    clickRow(0, 312);
    ASSERT_TRUE(rate.isVisible());
    ASSERT_FALSE(rate.Image1->pixmap().isNull());  // button 54 is drawn
    test::moveOnto(rate.Image1, rate.Image1->rect().center());
    EXPECT_TRUE(ctx->skin.buttons[54].hovered);
    test::clickOn(rate.Image1);
    EXPECT_FALSE(rate.isVisible());
    EXPECT_EQ(ratingsBytes(), "");
    EXPECT_EQ(ctx->playlist.entries[0].rating, 0);

    clickRow(0, 313);  // just past the rating zone
    EXPECT_FALSE(rate.isVisible());
}

}  // namespace
}  // namespace brisk
